/*
 * Runs the persuasion order on top of CGiftOrderPage: this class supplies the candidates, the
 * filter entries, the success rate, two result lines and the final order, working on the agent,
 * target, money and gift members it inherits. One page object hangs on s_cajoleUI and is built on
 * demand through screenSingleton. hasTargets and openFromCommand both rest on collectTargets, so
 * the availability test and the refusal agree on who can be persuaded.
 */
#include "gui/diplomacy/CCajoleUI.h"

#include "general/CWork.h"
#include "game/RecruitChances.h"
#include "general/RelationRules.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageSingleton.h"
#include "gui/pages/PageTalk.h"
#include "gui/framework/ScreenSingleton.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <new>

namespace {

CCajoleUI* s_cajoleUI = nullptr;

constexpr int kMedicineClass = 9;
constexpr const char* kValueLine = "<codelist><code ts=\"2\">%s%d</code></codelist>";
constexpr const char* kPlainLine = "<codelist><code ts=\"2\">%s</code></codelist>";
// The filter entries after "all": captives, free generals, officers of a camp (by personal state).
constexpr int kFilterEntries[][2] = {{5616, 4}, {515, 2}, {8657, 3}};

CGiftOrderPage::Traits cajoleTraits()
{
    CGiftOrderPage::Traits t;
    t.screenFile = CCajoleUI::kScreenFile;
    // refreshExtraLines fills indexes 1 and 2 of these three lines and leaves index 0 alone.
    t.richLines = 3;
    t.agentSortColumn = 68;
    t.rowSound = 2;
    t.clearSound = 1;
    t.firstNonGiftClass = 11;
    t.lastNonGiftClass = 11;
    return t;
}

} // namespace

CCajoleUI::CCajoleUI() : CGiftOrderPage(cajoleTraits()) {}

CCajoleUI* CCajoleUI::getInstance()
{
    return screenSingleton(
        s_cajoleUI, [] { return new (std::nothrow) CCajoleUI(); }, [](CCajoleUI* page) { return page->initPage(); });
}

void CCajoleUI::registerPage()
{
    registerTabPage<CCajoleUI>(true);
}

void CCajoleUI::unregisterPage()
{
    registerTabPage<CCajoleUI>(false);
}

void CCajoleUI::destroyInstance()
{
    dropScreenSingleton(s_cajoleUI);
}

void CCajoleUI::collectTargets(std::vector<CGeneral*>& out) const
{
    std::vector<CGeneral*> candidates;
    CCampManager::getInstance()->collectRecruitCandidates(candidates);
    // One persuasion at a time per target from the capital.
    std::vector<const CGeneral*> persuaded;
    if (CCity* capital = playerCapital())
        for (const CGeneral* officer : capital->getOfficerList())
            if (officer && officer->getWork()->getType() == kPersuasionWork)
                persuaded.push_back(officer->getWork()->getTargetGeneral());
    // Candidates keep the manager's order. out is appended to and not cleared, so callers hand in
    // an empty vector.
    for (CGeneral* g : candidates)
        if (std::find(persuaded.begin(), persuaded.end(), g) == persuaded.end())
            out.push_back(g);
}

void CCajoleUI::addFilterEntries()
{
    // The first number of a pair is the caption's text id, the second the value handed to the
    // list: {515, 2} offers text 515 with value 2.
    for (const auto& entry : kFilterEntries)
        list()->addFilterOption(pagetext::text(entry[0]), static_cast<std::uint64_t>(entry[1]));
}

float CCajoleUI::chance() const
{
    if (m_agent == nullptr || m_target == nullptr)
        return 0.f;
    // A medicine is not weighed: the work takes it when it cures the target and is refused otherwise.
    if (const CGameItem* item = giftItem(); item && item->getClass() == kMedicineClass)
        return m_target->canUseMedicine(item) ? 1.f : 0.f;
    // When giftTraits returns false a null pointer is passed, so unfilled traits never reach the
    // rate.
    ItemTraits traits;
    return getCajoleRate(m_agent, m_target, giftTraits(traits) ? &traits : nullptr);
}

void CCajoleUI::refreshExtraLines()
{
    if (m_agent == nullptr || m_target == nullptr) {
        setLine(1, pagetext::formatMarkup(kPlainLine, "---"));
        setLine(2, pagetext::formatMarkup(kPlainLine, "---"));
        return;
    }
    ItemTraits traits;
    const ItemTraits* gift = giftTraits(traits) ? &traits : nullptr;
    // The loss the work takes on arrival, a medicine's by the target's health.
    if (CCamp::isValid(m_target->getCamp()))
        setLine(1, pagetext::formatMarkup(kValueLine, "-", persuasionLoyaltyLoss(m_agent, m_target, gift)));
    else
        setLine(1, pagetext::formatMarkup(kPlainLine, "---"));
    // The cast drops the fraction, so a gain of 3.7 reads +3.
    setLine(2, pagetext::formatMarkup(kValueLine, "+", static_cast<int>(giftRelationGain(m_agent, m_target, gift))));
}

void CCajoleUI::startWork()
{
    // Both people must be chosen before this runs, as m_agent is used without a test.
    m_agent->startCajoleWork(m_target, m_cost, m_gift, 0);
}

std::string CCajoleUI::captionText() const
{
    return pagetext::formatTextPlain(kCaptionText, pagetext::fullName(m_agent), pagetext::fullName(m_target));
}

bool CCajoleUI::hasTargets() const
{
    std::vector<CGeneral*> targets;
    collectTargets(targets);
    return !targets.empty();
}

void CCajoleUI::openFromCommand()
{
    std::vector<CGeneral*> targets;
    collectTargets(targets);
    if (targets.empty()) {
        speakPageRefusal(playerCamp(), 0, pagetext::formatTextPlain(kNoTargetText));
        return;
    }
    // The old choice and filters go first, so the refill is not narrowed by an earlier visit; the
    // panel and the button come last because they show the state the refill leaves.
    resetChoice();
    list()->resetFilters();
    fillTargetList();
    refreshPanel();
    updateConfirmButton();
}
