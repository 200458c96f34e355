// Two years of a campaign played as a person plays them, through the desk alone: a research started in the
// first month from the events panel, and every month the capital's first idle officer sent to raise men in the
// barracks while recruits and money last; each month ended with the date box. At the end the date on the
// desk, the research finished, the garrison grown by the men raised and the report log's heading of every month
// are checked where the player reads them. Then the grown force goes to war from the desk's troop dispatch: two
// marches on the two nearest cities of other camps, the first fight left to the automatic battle and the second
// fought on the battle map, both cities taken and the big map's city list and the report log saying so; the campaign is saved into a slot, left for the
// title, loaded from "Load game" and played on for a month.
// The world moves meanwhile: once the start's peace is over, the other camps march on each other, a march of
// theirs is drawn on the big map where the player drags the view to it, and a city taken between them is in the
// big map's news.
#include "BattleMapSteps.h"
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "bigmap/CBattleWorkGeneralDrawer.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapUI.h"
#include "bigmap/CWorkDrawerList.h"
#include "bigmap/CWorldMessageInfo.h"
#include "city/CMainUI.h"
#include "common/ReportLog.h"
#include "game/BattleReportList.h"
#include "gui/battle/CBattleStatementUI.h"
#include "gui/battle/CFormationUI.h"
#include "general/CGeneral.h"
#include "general/CWork.h"
#include "gui/buildings/CTechnologyUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/framework/DateLine.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/military/CConscriptionUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/reports/ReportLogPages.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CampaignInPlay.h"

#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kMonths = 24;
constexpr const char* kFirstCampSeat = "Nysford";
constexpr int kMonthsOfPeaceOption = 17;
constexpr int kSixMonthsOfPeace = 1;
// The other camps change hands of a city within the first year.
constexpr int kRivalWarMonths = 12;
constexpr int kConscriptionWork = 5;
// The month's days in frames of a game second: two years in fewer frames than the usual quarter second takes.
constexpr float kDayFrameSeconds = 1.f;

// The events panel's research item, the first technology of the first hall that can be researched now, the
// leader's head and the first two officers of the pick table, the frame's OK: the technology chosen, or 0.
int startResearch(journey::Journey& j)
{
    if (!j.pressText("Events", "events for the research") ||
        !j.pressPath("qingbao_ui2/technology", "research item"))
        return 0;
    CTechnologyUI* page = CTechnologyUI::getInstance();
    if (!(page && page->isVisible())) {
        ADD_FAILURE() << "the research item opened no page; top " << j.topScreenName();
        return 0;
    }
    int chosen = 0;
    for (int id = 1; id <= 81 && chosen == 0; id += 4)
        if (!page->researched(id) && page->prerequisitesMet(id))
            chosen = id;
    if (chosen == 0 || !j.press(page->techButton(chosen), "technology " + std::to_string(chosen)) ||
        !j.press(page->head(0), "research leader head"))
        return 0;
    CGameElementList* table = CGameElementList::getMain();
    if (!(table && table->isOpen()) || table->getInnerList()->getItemCount() < 2) {
        ADD_FAILURE() << "no pick table of two officers for the research";
        return 0;
    }
    for (int i = 0; i < 2; ++i) {
        auto* officer = static_cast<CGeneral*>(table->getInnerList()->getItem(i));
        if (!j.press(j.findText(journey::fullNameOf(officer), table), "research officer " + std::to_string(i)))
            return 0;
    }
    if (!j.press(table->getConfirmButton(), "research pick OK") || !j.press(getFrameButton(0), "research OK"))
        return 0;
    journey::clickThroughIllustration(j);
    journey::backToTheDesk(j, "close the technology page");
    return page->researchRunning() ? chosen : 0;
}

// The barracks plate, its conscription tab, the first officer of the list and the frame's OK: the officer sent,
// or null when the capital has nobody idle, no recruits or no money for it (the page says so and the player
// leaves it).
CGeneral* raiseMen(journey::Journey& j, CCity* capital, int month)
{
    const std::string tag = "month " + std::to_string(month) + " ";
    if (!j.pressPath("plate2000", tag + "barracks plate") || !j.pressText("Conscription", tag + "conscription tab"))
        return nullptr;
    CConscriptionUI* page = CConscriptionUI::getInstance();
    CGeneral* sent = nullptr;
    if (page && page->isVisible() && page->list()->getItemCount() > 0 && capital->getSoldiers() > 0 &&
        capital->getMoney() > 0) {
        auto* officer = static_cast<CGeneral*>(page->list()->getItem(0));
        if (j.press(j.findText(journey::fullNameOf(officer), page->list()), tag + "officer") &&
            j.press(getFrameButton(0), tag + "conscription OK") && officer->getWork()->type == kConscriptionWork)
            sent = officer;
        journey::clickThroughIllustration(j);
    }
    journey::backToTheDesk(j, tag + "leave the barracks");
    return sent;
}

constexpr int kSaveSlot = 1;
// The report log's tab of the cities' lines.
constexpr int kCitiesReportKind = 3;

// The cities of other camps in play that officers hold and that border one of the camp's own (the dispatch's
// map lights no other target), nearest the capital first (by map cells): the two a player marches on first.
std::vector<CCity*> twoNearestHeldCities(const CCity* capital)
{
    const std::vector<CCity*>& own = capital->getCityOwner()->getCities();
    std::vector<CCity*> held;
    for (int id = 1; id <= 107; ++id) {
        CCity* city = CCityManager::getInstance()->findCity(id);
        if (city && CCamp::isValid(city->getCityOwner()) && city->getCityOwner() != capital->getCityOwner() &&
            !city->getOfficerList().empty() &&
            std::any_of(own.begin(), own.end(), [city](const CCity* c) { return c->isNeighbour(city); }))
            held.push_back(city);
    }
    std::sort(held.begin(), held.end(), [capital](const CCity* a, const CCity* b) {
        return journey::squaredDistance(capital, a) < journey::squaredDistance(capital, b);
    });
    if (held.size() > 2)
        held.resize(2);
    return held;
}

// The big map's "List" from the desk: how many of its rows name a city, the list closed and the desk back.
int citiesListedOnTheBigMap(journey::Journey& j, const std::string& tag)
{
    if (!j.pressText("Leave", tag + " leave for the big map") || !j.pressText("List", tag + " big map list"))
        return -1;
    CBigMapUI* map = CBigMapUI::existing();
    if (!(map && map->sideListShown())) {
        ADD_FAILURE() << tag << ": the big map's list did not open";
        return -1;
    }
    // The rows alone: the list's search field shows a city's name too.
    int named = 0;
    for (const cocos2d::ui::Button* row : map->sideListRows()) {
        if (!row->isVisible())
            continue;
        for (const std::string& shown : j.shownTexts(row))
            for (int id = 1; id <= 107; ++id)
                if (const CCity* city = CCityManager::getInstance()->findCity(id); city && shown == city->getName()) {
                    ++named;
                    break;
                }
    }
    j.shot(tag + " city list");
    j.press(map->sidePanel()->getChildByTag(3), tag + " close the list");
    journey::leaveTheBigMapForTheCity(j, tag);
    return named;
}

// The date box's text of the month in play, as the desk should show it.
std::string dateLineNow()
{
    char date[256];
    formatDateLine(campaignInPlay().year, campaignInPlay().month, date, sizeof date);
    return date;
}

// The new month may open the report log and bring the court's tournament over the desk: the log closed, the
// tournament left to be decided at once, its last words clicked away, as a player who only wants his desk.
bool answerTheMonthsStart(journey::Journey& j, const std::string& tag)
{
    const std::string top = j.topScreenName();
    if (top == "CReportLogScreen")
        return j.pressText("X", tag + " report log");
    if (top == "CTournamentEntranceUI")
        return j.pressText("Decide at once", tag + " tournament");
    return false;
}

bool deskAfterTheMonthsStart(journey::Journey& j, const std::string& tag)
{
    journey::clickThroughIllustration(j);
    for (int stop = 0; stop < 8 && j.topScreenName() != "CMainUI"; ++stop) {
        if (!answerTheMonthsStart(j, tag + " " + std::to_string(stop)))
            j.clickAt({journey::Journey::kWindowWidth / 2, journey::Journey::kWindowHeight / 2});
        j.settle();
    }
    if (j.topScreenName() != "CMainUI") {
        ADD_FAILURE() << tag << ": the desk is not on top but " << j.topScreenName();
        return false;
    }
    return true;
}

// The news line of a city that a camp took: the camp's name and the city's.
constexpr int kCityTakenNews = 2204;

// The towns that the camps in play other than the player's hold, by id, with their owner's id.
std::map<int, int> rivalTowns(const CCamp* player)
{
    std::map<int, int> owners;
    for (int id = 1; id <= 107; ++id)
        if (const CCity* city = CCityManager::getInstance()->findCity(id);
            city && CCamp::isValid(city->getCityOwner()) && city->getCityOwner() != player)
            owners[id] = city->getCityOwner()->id;
    return owners;
}

// A town that passed from one of those camps to another that was in play before it (not a camp that rose in
// it), with its taker; {null, null} when none did.
std::pair<CCity*, CCamp*> takenBetweenRivals(const std::map<int, int>& before, const CCamp* player)
{
    for (const auto& [id, owner] : before) {
        CCity* city = CCityManager::getInstance()->findCity(id);
        CCamp* now = city ? city->getCityOwner() : nullptr;
        if (!CCamp::isValid(now) || now == player || now->id == owner)
            continue;
        const bool wasInPlay = std::any_of(before.begin(), before.end(), [now](const auto& held) {
            return held.second == now->id;
        });
        if (wasInPlay)
            return {city, now};
    }
    return {nullptr, nullptr};
}

// From the desk to the big map: whether its news log shows the line's drawn words, the desk back.
bool newsShowsOnTheBigMap(journey::Journey& j, const std::string& line, const std::string& tag)
{
    if (!j.pressText("Leave", tag + " leave for the big map"))
        return false;
    j.settle();
    const CBigMapUI* map = CBigMapUI::existing();
    const MyRichScrollView2* news = map && map->worldMessages() ? map->worldMessages()->textView() : nullptr;
    bool found = false;
    if (news) {
        const std::string wanted = journey::drawnWords(line);
        std::string shown;
        for (const std::string& row : j.shownTexts(news))
            shown += journey::drawnWords(row);
        found = shown.find(wanted) != std::string::npos;
    }
    j.shot(tag + " news");
    journey::leaveTheBigMapForTheCity(j, tag);
    return found;
}

// A march of another camp that the big map holds this frame (its minimap marks every march), or null.
CWork* rivalMarch(const CCamp* player)
{
    for (CWork* march : CWorkDrawerList::getInstance()->marches())
        if (const CGeneral* leader = march->getGeneral(); march->type == journey::kMarchWork && leader &&
                                                          CCamp::isValid(leader->getCamp()) &&
                                                          leader->getCamp() != player)
            return march;
    return nullptr;
}

// Whether the big map draws the march this frame inside the window.
bool drawnInTheWindow(const CWork* march)
{
    const CWorkDrawerList* list = CWorkDrawerList::getInstance();
    const std::vector<CBigMapSprite*> drawn = list->drawOrder();
    for (int i = 0; i < list->marchDrawersInUse(); ++i) {
        const CBattleWorkGeneralDrawer* drawer = list->marchDrawers()[static_cast<std::size_t>(i)].get();
        if (drawer->getWork() != march || std::find(drawn.begin(), drawn.end(), drawer) == drawn.end())
            continue;
        float sx = 0, sy = 0;
        CBigMapDrawer::getInstance()->mapToScreen(march->curposx, march->curposy, sx, sy);
        return sx >= 0 && sy >= 0 && sx < journey::Journey::kWindowWidth && sy < journey::Journey::kWindowHeight;
    }
    return false;
}

// While the month's days run on the big map: once it holds a march of another camp, the view dragged to that
// march's way, as a player goes to look, and whether the map draws it there (kept in a screenshot). The view
// goes back to the capital.
bool lookAtARivalMarch(journey::Journey& j, const CCity* capital, int monthsBefore, const std::string& tag)
{
    const CCamp* player = capital->getCityOwner();
    const std::string top = j.topScreenName();
    CWork* march = nullptr;
    j.runUntil(
        [&] {
            march = rivalMarch(player);
            return march || campaignInPlay().getMonthsElapsed() > monthsBefore || j.topScreenName() != top;
        },
        900.f, kDayFrameSeconds);
    if (!march || !march->getCity() || !march->getTargetCity())
        return false;
    journey::viewCities(j, {march->getCity(), march->getTargetCity()});
    const bool drawn = j.runUntil([&] { return march->type != journey::kMarchWork || drawnInTheWindow(march); }, 3.f, 0.1f);
    // One that arrived meanwhile is not looked at: the next one is.
    const bool looked = march->type == journey::kMarchWork;
    if (looked) {
        EXPECT_TRUE(drawn) << tag << ": the march of " << march->getCity()->getName() << " is not drawn on its way";
        j.shot(tag + " a march of " + march->getCity()->getName() + " on " + march->getTargetCity()->getName());
    }
    journey::viewCities(j, {capital});
    return looked;
}

} // namespace

TEST(Journey, TwoYearsOfOrdersFromTheDeskShowInTheRecordsAndTheReportLog)
{
    journey::Journey j("campaign_years");
    ASSERT_TRUE(j.started());
    // The first camp, with the difficulty page's shortest peace but one: the other camps may march from the
    // seventh month (the page's first preset keeps them at peace for two years).
    ASSERT_TRUE(journey::startSampleCampaignAs(j, kFirstCampSeat, {{kMonthsOfPeaceOption, kSixMonthsOfPeace}},
                                               "campaign"));
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_TRUE(camp && camp->getCapital());
    CCity* capital = camp->getCapital();
    const int startYear = campaignInPlay().year;
    const int startMonth = campaignInPlay().month;
    const int garrisonBefore = capital->getTotalTroops();

    const int research = startResearch(j);
    ASSERT_NE(research, 0) << "no research started";
    // No camp marches before the start's peace is over.
    const int peaceMonths = CCampManager::getInstance()->getPeaceMonthsLeft();
    ASSERT_LT(peaceMonths, kMonths) << "the peace outlasts the journey";
    std::map<int, int> rivalsBefore = rivalTowns(camp);
    std::pair<CCity*, CCamp*> takenByRival{nullptr, nullptr};
    bool rivalMarchSeen = false;
    int raised = 0;
    for (int month = 1; month <= kMonths; ++month) {
        const std::string tag = "month " + std::to_string(month);
        // The month's first page, when one comes, read and clicked away.
        journey::clickThroughIllustration(j);
        ASSERT_EQ(j.topScreenName(), "CMainUI") << tag;
        if (raiseMen(j, capital, month))
            ++raised;
        const int monthsBefore = campaignInPlay().getMonthsElapsed();
        const auto lookOut = [&] {
            rivalMarchSeen = lookAtARivalMarch(j, capital, monthsBefore, tag);
        };
        const bool watch = month > peaceMonths && !rivalMarchSeen;
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, tag, watch ? lookOut : std::function<void()>{}, kDayFrameSeconds));
        // The first city that changes hands between two other camps: the big map's news tells of it.
        if (!takenByRival.first && month <= kRivalWarMonths) {
            takenByRival = takenBetweenRivals(rivalsBefore, camp);
            rivalsBefore = rivalTowns(camp);
            if (takenByRival.first) {
                ASSERT_TRUE(deskAfterTheMonthsStart(j, tag + " taken"));
                char taker[256] = "";
                takenByRival.second->getName(taker, sizeof taker);
                const std::string line = journey::reportText(kCityTakenNews, taker, takenByRival.first->getName());
                EXPECT_TRUE(newsShowsOnTheBigMap(j, line, tag)) << "the big map's news does not show \"" << line << "\"";
            }
        }
    }
    // The Ember League holds its border cities from the first day and has the stores for war: once the peace is
    // over it marches on a neighbour of another camp and takes a city from it within the year, the march drawn
    // on its way and the taking told in the news (both checked above when they come).
    EXPECT_TRUE(rivalMarchSeen) << "no march of another camp was seen on the big map";
    ASSERT_NE(takenByRival.first, nullptr) << "no city changed hands between the other camps in the first "
                                           << kRivalWarMonths << " months";
    EXPECT_NE(takenByRival.first->getCityOwner(), camp);
    EXPECT_EQ(takenByRival.first->getCityOwner(), takenByRival.second) << takenByRival.first->getName();
    ASSERT_TRUE(deskAfterTheMonthsStart(j, "after the last month"));

    // The date, on the desk as in the records.
    const int months = (campaignInPlay().year - startYear) * 12 + campaignInPlay().month - startMonth;
    EXPECT_EQ(months, kMonths);
    EXPECT_EQ(CMainUI::existing()->yearText()->getString(), dateLineNow());
    // The research is done, as the technology page shows it.
    ASSERT_TRUE(j.pressText("Events", "events at the end"));
    ASSERT_TRUE(j.pressPath("qingbao_ui2/technology", "research item at the end"));
    CTechnologyUI* technologies = CTechnologyUI::getInstance();
    ASSERT_TRUE(technologies->isVisible()) << "top " << j.topScreenName();
    EXPECT_TRUE(technologies->researched(research)) << "technology " << research << " after " << kMonths << " months";
    journey::backToTheDesk(j, "close the technology page at the end");
    // Men were raised most months, and the garrison holds them.
    EXPECT_GE(raised, kMonths / 2);
    EXPECT_GT(capital->getTotalTroops(), garrisonBefore);
    EXPECT_EQ(journey::deskPanelNumber(j, "general"), static_cast<long long>(capital->getOfficerList().size()));
    // The report log keeps a heading for every month played, back to the oldest row its summary holds: a full
    // summary has dropped its oldest rows, and the first months' headings with them, never a later one's.
    const bool summaryFull = ReportLogPages::getInstance()->tab(0).lineCount() >= CReportLog::kMaxLinesPerTab;
    bool dropped = false;
    for (int later = kMonths; later >= 1; --later) {
        const int month = (startMonth - 1 + later) % 12 + 1;
        const int year = startYear + (startMonth - 1 + later) / 12;
        const int headings = journey::reportLogMonthHeadings(year, month);
        dropped = dropped || (summaryFull && later < kMonths && headings == 0);
        EXPECT_EQ(headings, dropped ? 0 : 1) << "the report log's heading of " << year << "/" << month;
    }

    // To war: the capital's first three armies march on the nearest city of another camp, the rest on the next;
    // each statement's first command garrisons the city taken.
    const std::vector<CCity*> targets = twoNearestHeldCities(capital);
    ASSERT_EQ(targets.size(), 2u) << "fewer than two cities of other camps hold officers";
    const int citiesBefore = camp->getCityCount();
    CWork* first = journey::dispatchFromTheDesk(j, capital, targets[0], 3);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(journey::dispatchFromTheDesk(j, capital, targets[1]));
    std::vector<CWork*> marches;
    for (CGeneral* officer : capital->officers)
        if (officer->getWork()->type == journey::kMarchWork)
            marches.push_back(officer->getWork());
    ASSERT_GE(marches.size(), 2u) << "the two marches did not both leave";
    const std::size_t fightsBefore = battlereports::all().size();
    const int warMonth = campaignInPlay().getMonthsElapsed();
    ASSERT_TRUE(journey::endTurnFromTheDesk(j, "war"));
    const auto warOver = [&] {
        for (const CWork* march : marches)
            if (march->type == journey::kMarchWork)
                return false;
        return journey::onTheDesk() && j.topScreenName() == "CMainUI";
    };
    // The first garrison to meet a march is left to the automatic battle; the second is fought on the battle
    // map, its units handed to the battle AI and its phases ended with "End".
    int formations = 0;
    bool onTheBattleMap = false;
    bool appointed = false;
    int battleSteps = 0;
    ASSERT_TRUE(journey::runDaysUntil(j, warOver, 7200.f, "war", [&](int& boxes) {
        if (journey::statementShown()) {
            j.settle();
            j.shot("war statement " + std::to_string(boxes));
            onTheBattleMap = false;
            return j.press(CBattleStatementUI::existing()->slot(0), "war statement " + std::to_string(boxes++));
        }
        if (CFormationUI::isShown()) {
            const bool toTheMap = formations++ > 0;
            onTheBattleMap = toTheMap;
            return j.press(CFormationUI::existing()->answerButton(toTheMap ? CFormationUI::kBattleMapTag
                                                                          : CFormationUI::kAutoBattleTag),
                           "war formation " + std::to_string(boxes++));
        }
        if (onTheBattleMap && journey::answerTheBattle(j, appointed, battleSteps))
            return true;
        return answerTheMonthsStart(j, "war " + std::to_string(boxes++)) ||
               journey::answerTheSiegeMonth(j, "war", boxes) || journey::answerDayStop(j, "war", boxes);
    }));
    EXPECT_EQ(formations, 2) << "both garrisons met their march";
    EXPECT_TRUE(appointed) << "the second fight was not fought on the battle map";
    j.settle();
    char campName[256] = "";
    camp->getName(campName, sizeof campName);
    for (const CCity* taken : targets) {
        SCOPED_TRACE(taken->getName());
        EXPECT_EQ(taken->getCityOwner(), camp) << "not taken";
        bool fought = false;
        for (std::size_t i = fightsBefore; i < battlereports::all().size(); ++i)
            fought = fought || battlereports::all()[i].cityId == taken->getId();
        EXPECT_TRUE(fought) << "no fight in the battle reports";
        // The report log tells of the taking on its cities tab.
        const std::string line = journey::reportText(journey::kCityTakenLine, campName, taken->getName());
        EXPECT_TRUE(journey::reportLogHolds(line)) << line;
        EXPECT_TRUE(journey::reportLogShowsFromTheDesk(j, line, kCitiesReportKind, "taken"))
            << "the report log's cities tab does not show \"" << line << "\"";
    }
    EXPECT_EQ(camp->getCityCount(), citiesBefore + 2);
    EXPECT_EQ(citiesListedOnTheBigMap(j, "after the war"), citiesBefore + 2);
    const int warMonths = campaignInPlay().getMonthsElapsed() - warMonth;
    EXPECT_GE(warMonths, 1);

    // Saved into a slot from SET, left for the title, loaded from "Load game": the same month and cities.
    const int savedYear = campaignInPlay().year;
    const int savedMonth = campaignInPlay().month;
    const int savedCities = camp->getCityCount();
    const std::string savedDate = dateLineNow();
    ASSERT_FALSE(journey::saveFromSet(j, kSaveSlot).empty());
    ASSERT_TRUE(j.pressText("Close", "save list close"));
    ASSERT_TRUE(journey::leaveForTheTitle(j, "leave"));
    ASSERT_TRUE(j.pressText("Load game", "title load game"));
    ASSERT_TRUE(journey::loadTheRowOfTheLoadTab(j, std::to_string(kSaveSlot), "load"));
    ASSERT_TRUE(deskAfterTheMonthsStart(j, "loaded"));
    EXPECT_EQ(campaignInPlay().year, savedYear);
    EXPECT_EQ(campaignInPlay().month, savedMonth);
    EXPECT_EQ(CMainUI::existing()->yearText()->getString(), savedDate);
    CCamp* loaded = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getCityCount(), savedCities);
    EXPECT_EQ(citiesListedOnTheBigMap(j, "loaded"), savedCities);

    // And the campaign goes on: a further month, its date on the desk and its heading in the report log.
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "after the load", {}, kDayFrameSeconds));
    ASSERT_TRUE(deskAfterTheMonthsStart(j, "after the load"));
    EXPECT_EQ((campaignInPlay().year - savedYear) * 12 + campaignInPlay().month - savedMonth, 1);
    EXPECT_EQ(CMainUI::existing()->yearText()->getString(), dateLineNow());
    EXPECT_EQ(journey::reportLogMonthHeadings(campaignInPlay().year, campaignInPlay().month), 1);
    EXPECT_EQ(journey::reportLogMonthHeadings(savedYear, savedMonth), 1);
    EXPECT_EQ(citiesListedOnTheBigMap(j, "month after the load"), loaded->getCityCount());
    EXPECT_EQ(j.missingTexts(), 0u);
}
