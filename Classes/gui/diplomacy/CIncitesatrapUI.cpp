/*
 * Supplies the rules of the inciting order to the gift-order page it derives from: which governors
 * can be chosen, how likely the attempt is, and which work it starts. Camps are filtered first and
 * their cities second, so the candidates are governors of larger rival camps who sit away from
 * their own capital. The base class holds the agent, target, cost and gift, and the overrides here
 * read them when asked. While the campaign's peace lasts a choice is refused before the base class
 * sees it.
 */
#include "gui/diplomacy/CIncitesatrapUI.h"

#include "game/DiplomacyChances.h"
#include "general/RelationRules.h"
#include "general/CGeneral.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageSingleton.h"
#include "gui/pages/PageTalk.h"
#include "gui/framework/ScreenSingleton.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <new>

namespace {

CIncitesatrapUI* s_incitesatrapUI = nullptr;

// Only a camp of more than this many cities has a governor worth turning.
constexpr int kMinCities = 4;

CGiftOrderPage::Traits inciteTraits()
{
    CGiftOrderPage::Traits t;
    t.screenFile = CIncitesatrapUI::kScreenFile;
    t.richLines = 1;
    t.agentSortColumn = 76;
    t.rowSound = 0;
    t.clearSound = 0;
    t.firstNonGiftClass = 11;
    t.lastNonGiftClass = 14;
    return t;
}

// The governor must have a nonzero id and be at home, and the city must be neither besieged, nor
// the capital, nor next to it. For a camp without a capital both capital tests pass.
bool incitable(const CCity* city, const CCamp* camp)
{
    const CCity* capital = camp->getCapital();
    const CGeneral* satrap = city ? city->getSatrap() : nullptr;
    return city && !city->isMinorSite() && city != capital && satrap && satrap->getId() != 0 &&
           !satrap->isAwayOnWork() && city->getSiege() == 0 && !(capital && capital->isNeighbour(city));
}

} // namespace

CIncitesatrapUI::CIncitesatrapUI() : CGiftOrderPage(inciteTraits()) {}

CIncitesatrapUI* CIncitesatrapUI::getInstance()
{
    return screenSingleton(
        s_incitesatrapUI, [] { return new (std::nothrow) CIncitesatrapUI(); },
        [](CIncitesatrapUI* page) { return page->initPage(); });
}

void CIncitesatrapUI::registerPage()
{
    registerTabPage<CIncitesatrapUI>(true);
}

void CIncitesatrapUI::unregisterPage()
{
    registerTabPage<CIncitesatrapUI>(false);
}

void CIncitesatrapUI::destroyInstance()
{
    dropScreenSingleton(s_incitesatrapUI);
}

void CIncitesatrapUI::collectTargets(std::vector<CGeneral*>& out) const
{
    for (const auto& camp : CCampManager::getInstance()->getCamps()) {
        // A camp of 4 cities is skipped, one of 5 is searched.
        if (!CCamp::isValid(camp.get()) || camp->isPlayerCamp() || camp->getCityCount() <= kMinCities)
            continue;
        for (CCity* city : camp->getCities())
            if (incitable(city, camp.get()))
                out.push_back(city->getSatrap());
    }
}

void CIncitesatrapUI::onTargetChosen(CGeneral* general)
{
    const int months = CCampManager::getInstance()->getPeaceMonthsLeft();
    // Returning here keeps the base handler from running, so with 3 months left the player only
    // hears the refusal.
    if (months > 0) {
        speakPageRefusal(playerCamp(), 0, pagetext::formatTextPlain(kPeaceText, months));
        return;
    }
    CGiftOrderPage::onTargetChosen(general);
}

float CIncitesatrapUI::chance() const
{
    if (m_target == nullptr)
        return 0.f;
    // Declared outside the call because its address is passed on; when giftTraits returns false
    // the chance is worked out with a null pointer instead.
    ItemTraits traits;
    return getInciteChance(m_agent, m_target, m_target->getCity(), giftTraits(traits) ? &traits : nullptr);
}

void CIncitesatrapUI::startWork()
{
    m_agent->startInciteSatrapWork(m_target, m_cost, m_gift, 0);
}

std::string CIncitesatrapUI::captionText() const
{
    // Reads the target unchecked, so one must be chosen before a caption is asked for.
    const CCity* city = m_target->getCity();
    char name[256] = "";
    return pagetext::formatTextPlain(kCaptionText, pagetext::fullName(m_agent),
                                     city ? city->formatName(name, sizeof name) : "---", pagetext::fullName(m_target));
}
