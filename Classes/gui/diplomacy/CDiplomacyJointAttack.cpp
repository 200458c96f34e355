/*
 * Carries a march request from the choice of a city to the ally's answer. The world map pick and
 * the table opened from it both lead to onTargetCityChosen, which stores the target, derives the
 * launching city and refreshes the panels and the chance; onCityPickClosed then gives the map
 * back. requestJointAttack hands both cities and the offered goods to the visit rules and shows
 * the outcome as a picture or as words from the ally's leader. While either city is missing, the
 * figures stay dashes and the request does nothing.
 */
#include "gui/diplomacy/CDiplomacyUI.h"

// The joint attack page: a city of a third camp picked on the world map or in the city table, and the ally's
// city that would march on it.

#include "bigmap/CWorldMapNodes.h"
#include "city/MilitaryLinks.h"
#include "common/Delegate.h"
#include "common/IllustrationManager.h"
#include "common/ReportLog.h"
#include "game/DiplomacyVisit.h"
#include "gui/diplomacy/DiplomacyScreenParts.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageWidgets.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace cocos2d;

namespace {

constexpr int kJointAttackCaption = 71953;
constexpr int kLaunchingLabel = 71943;
constexpr int kOfficersLabel = 5614;
constexpr int kTroopsLabel = 5633;
constexpr int kEnemyLabel = 71948;
constexpr int kMarchText = 6672;
constexpr int kCityLayout = 49;
constexpr int kTargetPickMode = 39;
constexpr int kTargetPickHint = 3;

} // namespace

// The chance is not part of this redraw: code that changes the cities has to call updateChance as
// well, as onTargetCityChosen does.
void CDiplomacyUI::refreshJointAttackPage()
{
    refreshGoods(pagePanel(diplomacyvisit::kJointAttack), 11, 21, 31);
    refreshTargetCityPanel();
    refreshJointAttackTerms();
}

void CDiplomacyUI::refreshTargetCityPanel()
{
    Node* panel = pagePanel(diplomacyvisit::kJointAttack)->getChildByTag(3);
    if (panel == nullptr)
        return;
    setPageText(frameChild<ui::Text>(panel->getChildByTag(100), 2),
                m_targetCity ? std::string(m_targetCity->getName()) : pagetext::text(diplomacyscreen::kNoItemText));
    // Cleared before the test below, so an early return cannot leave the figures of an earlier
    // city. The name above is shown even when the ally has no city to launch from.
    for (int tag = 250; tag <= 254; ++tag)
        setPageText(frameChild<ui::Text>(panel, tag), "---");
    if (m_targetCity == nullptr || m_launchingCity == nullptr)
        return;
    const int columns[] = {173, 174, 179, 192};
    // Tags 250 to 253 take the four columns in turn; 254 is kept for the march time.
    for (int k = 0; k < 4; ++k)
        setPageText(frameChild<ui::Text>(panel, 250 + k), pagetext::cellText(m_targetCity, columns[k]));
    // Measured from the ally's launching city, as that is where the march starts, and turned into
    // months by marchMonths.
    const int distance = CCityManager::getInstance()->getDistance(m_launchingCity, m_targetCity);
    setPageText(frameChild<ui::Text>(panel, 254),
                pagetext::formatTextPlain(kMarchText, diplomacyvisit::marchMonths(distance)));
}

void CDiplomacyUI::refreshJointAttackTerms()
{
    Node* terms = pagePanel(diplomacyvisit::kJointAttack)->getChildByTag(4);
    if (terms == nullptr)
        return;
    for (int row = 1; row <= 4; ++row)
        for (int child = 0; child < 2; ++child)
            setPageText(frameChild<ui::Text>(terms->getChildByTag(row), child), "---");
    if (m_targetCity == nullptr || m_launchingCity == nullptr)
        return;
    const std::string launching = m_launchingCity->getName();
    // A style of -1 leaves the value's look alone. Below, 21 marks too few officers, too few
    // troops or an alliance state of 0, and 18 the other cases.
    const auto row = [terms](int n, const std::string& label, const std::string& value, int style) {
        Node* line = terms->getChildByTag(n);
        setPageText(frameChild<ui::Text>(line, 0), label);
        setPageText(frameChild<ui::Text>(line, 1), value);
        if (style >= 0)
            applyTextStyle(frameChild<ui::Text>(line, 1), style);
    };
    row(1, pagetext::text(kLaunchingLabel), launching, -1);
    const int officers = static_cast<int>(m_launchingCity->getOfficerList().size());
    row(2, launching + pagetext::text(kOfficersLabel), pagetext::cellText(m_launchingCity, 179),
        officers < diplomacyvisit::kMinOfficers ? 21 : 18);
    // The limit itself is enough: exactly kMinTroops gives style 18, one soldier fewer gives 21.
    row(3, launching + pagetext::text(kTroopsLabel), pagetext::cellText(m_launchingCity, 192),
        m_launchingCity->getTotalTroops() < diplomacyvisit::kMinTroops ? 21 : 18);
    const CCamp* enemy = m_targetCity->getCityOwner();
    const int state = CCampRelationManager::getInstance()->getAllianceState(m_launchingCity->getCityOwner(), enemy);
    // The state is added to the first text id, so the state texts must have consecutive ids in the
    // order of the states: state 2 takes the id two above the first.
    row(4, pagetext::formatTextPlain(kEnemyLabel, diplomacyscreen::campName(enemy)),
        pagetext::formatPlain("%s", pagetext::text(diplomacyscreen::kAllianceStateText + state)), state == 0 ? 21 : 18);
}

void CDiplomacyUI::pickTargetCity()
{
    const std::vector<CCity*> candidates = diplomacyvisit::jointAttackCandidates(m_target, envoyCamp());
    militaryui::IWorldPicks& picks = militaryui::worldPicks();
    // m_pickHandlers doubles as the mark of a running pick. It is emptied here and filled again
    // below, before the cancel callback is set; without it onCityPickClosed would return at once
    // and leave the page hidden and the map limited.
    m_pickHandlers.reset();
    picks.clearSelection();
    picks.open(kTargetPickMode, kTargetPickHint, [this] { openTargetCityList(); });
    CCityManager* cities = CCityManager::getInstance();
    // Limits the map to the candidates until onCityPickClosed enables all cities again.
    CWorldMapNodes::getInstance()->enableOnlyCities(candidates);
    m_pickHandlers.emplace();
    cities->setWorldCityHandler(picks.newCityMarker());
    cities->setMainCityHandler(
        new galehold::CFunctionDelegate<CCity*>([this](CCity* city) { onTargetCityChosen(city); }));
    picks.setCancel([this] { onCityPickClosed(); });
    setVisible(false);
}

void CDiplomacyUI::onCityPickClosed()
{
    // The pick may already be over: the table's answer and the world screen's close both come here.
    if (!m_pickHandlers)
        return;
    // The mark goes first and the cancel callback is removed before close, so a close that calls
    // back here finds nothing left to do.
    m_pickHandlers.reset();
    setVisible(true);
    CWorldMapNodes::getInstance()->enableAllCities();
    militaryui::IWorldPicks& picks = militaryui::worldPicks();
    picks.setCancel(nullptr);
    picks.close();
}

void CDiplomacyUI::openTargetCityList()
{
    CGameElementList* table = CGameElementList::getCityList();
    if (table == nullptr)
        return;
    // The same rule as for the map, so table and map offer the same cities.
    const std::vector<CCity*> candidates = diplomacyvisit::jointAttackCandidates(m_target, envoyCamp());
    std::vector<void*> elements(candidates.begin(), candidates.end());
    std::vector<void*> preselected;
    // The former target is preselected only while it is still a candidate.
    if (m_targetCity && std::find(candidates.begin(), candidates.end(), m_targetCity) != candidates.end())
        preselected.push_back(m_targetCity);
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int answer, int* keep) {
            *keep = 0;
            // Confirming with nothing selected counts as a cancel and ends the pick.
            if (answer == CGameElementList::kConfirm && list->getSelectedCount() > 0)
                onTargetCityChosen(static_cast<CCity*>(list->getSelected(0)));
            else
                onCityPickClosed();
        }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kCityLayout, groups);
    table->openList(elements, groups, 1, &preselected, nullptr, 0, true, false, 0);
}

void CDiplomacyUI::onTargetCityChosen(CCity* city)
{
    // An unsuitable city changes nothing: the former choice stays and the pick is not closed.
    if (!CCity::isValid(city) || !CCamp::isValid(city->getCityOwner()))
        return;
    m_targetCity = city;
    // Depends on the target, so it is derived anew with each choice. If it is null, the panels
    // keep their dashes and requestJointAttack stops early.
    m_launchingCity = diplomacyvisit::launchingCityFor(m_target, city);
    refreshJointAttackPage();
    updateChance();
    onCityPickClosed();
    // onCityPickClosed returns early when no pick is running, so the page is shown here as well.
    setVisible(true);
}

void CDiplomacyUI::requestJointAttack()
{
    // Both flags are cleared ahead of the early return, so the result of a former request cannot
    // be read as this one's.
    m_attempted = false;
    m_success = false;
    if (m_targetCity == nullptr || m_launchingCity == nullptr)
        return;
    const diplomacyvisit::JointAttackOutcome outcome = diplomacyvisit::requestJointAttack(
        envoyCamp(), m_launchingCity, m_targetCity, m_money, m_food, chosenItemId(), chosenItemCount());
    m_attempted = outcome.attempted;
    m_success = outcome.success;
    if (m_success) {
        const std::string words = pagetext::formatTextPlain(kJointAttackCaption, m_targetCity->getName());
        showPageIllustration(kJointAttackIllustration, [words](const TIllustrationInfo&) {
            CReportLog::getInstance()->addReport(nullptr, 4, words.c_str(), false);
            return words;
        });
        return;
    }
    std::string words;
    // The arguments follow the message: 71950 takes the camp's name and then the city's, 71949 the
    // city's alone, and others take none.
    if (outcome.message == 71950)
        words = pagetext::formatTextPlain(outcome.message, diplomacyscreen::campName(m_targetCity->getCityOwner()),
                                          m_targetCity->getName());
    else if (outcome.message == 71949)
        words = pagetext::formatTextPlain(outcome.message, m_targetCity->getName());
    else
        words = pagetext::formatTextPlain(outcome.message);
    if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
        talk->setMarkup(pagetext::codelist("<code>" + pagetext::markupText(words) + "</code>").c_str());
        const CCamp* ally = m_launchingCity->getCityOwner();
        talk->setSpeaker(ally ? ally->getLeader() : nullptr);
        // The visit holds the turn: closing the box must not resume it.
        talk->show(new galehold::CFunctionDelegate<>([] {}), false);
    }
    // A request turned down before it was attempted is answered in the talk box but leaves no
    // report.
    if (m_attempted)
        CReportLog::getInstance()->addReport(nullptr, 4, words.c_str(), false);
}
