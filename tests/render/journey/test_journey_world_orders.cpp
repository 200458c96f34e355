// The orders picked on the world map, as a player reaches them: the intrigue button's frame with the
// sowing-discord tab (two camps picked on the map) and the strike tab (a city picked on the map), the state
// button's frame with the moving tab (a town picked on the map), and the outpost plate's intelligence tab with
// the world map inside the page. Each ends with its work started and the map's handlers back.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapMiniMap.h"
#include "bigmap/CWorldUI_0.h"
#include "common/ReportLog.h"
#include "game/BattleReportList.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "gui/diplomacy/CAlienateUI.h"
#include "gui/diplomacy/CDestoryCityUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/duel/CTournamentEntranceUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/state/CCityDetailInfoUI.h"
#include "bigmap/CWorldMapUI.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/state/CIntelligenceUI.h"
#include "gui/state/CIntrusionUI.h"
#include "game/orders/Intrusion.h"
#include "gui/state/CMoveCapitalUI.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CampaignInPlay.h"

#include "2d/CCNode.h"
#include "ui/UIButton.h"

#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using journey::clickThroughIllustration;
using journey::fullNameOf;
using journey::nearestTo;
using journey::squaredDistance;
using journey::viewCities;

// The first idle officer the list shows, other than the one given.
CGeneral* listedOfficer(CGeneralListVertical* list, const CGeneral* besides = nullptr)
{
    for (int i = 0; i < list->getItemCount(); ++i)
        if (auto* g = static_cast<CGeneral*>(list->getItem(i)); g && g != besides)
            return g;
    return nullptr;
}

// The capitals of the camps in play but the player's, with a map button, the nearest to `from` first.
std::vector<CCity*> otherCapitals(const CCity* from)
{
    std::vector<CCity*> capitals;
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
        if (camp != player && camp->getCapital() && camp->getCapital()->getMapNode())
            capitals.push_back(camp->getCapital());
    std::sort(capitals.begin(), capitals.end(),
              [from](const CCity* a, const CCity* b) { return squaredDistance(a, from) < squaredDistance(b, from); });
    return capitals;
}

// The first camp's seat, the difficulty option of the player's intelligence gain and the months its spy
// needs at the highest gain.
constexpr const char* kStrikersSeat = "Nysford";
constexpr int kSpyingGainOption = 23;
constexpr int kMonthsToKnowACity = 12;

// A governed city of another camp is known well enough to be struck.
bool aGovernedCityIsKnown()
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
        if (camp != player)
            for (CCity* city : camp->getCities())
                if (city && city->getIntelLevel() >= 2 && city->getSatrap() != nullptr && city->getMapNode())
                    return true;
    return false;
}

// The ruler's work of moving the capital and his party's, and the months a walk between two towns of a camp
// takes at most.
constexpr int kRelocationWork = 18;
constexpr int kRelocationFollowerWork = 22;
constexpr int kMonthsOfTheMove = 3;
// The raider's work, and the months the walks of the two intrigues there and back take at most.
constexpr int kStrikeWork = 36;
constexpr int kMonthsOfTheIntrigues = 3;

} // namespace

TEST(Journey, SowingDiscordAndAStrikeArePickedOnTheWorldMapFromTheIntrigueButton)
{
    journey::Journey j("world_orders_intrigue");
    ASSERT_TRUE(j.started());
    // The first camp, with the new game's intelligence gain at its highest: the outpost's spy makes a city of
    // another camp known enough to be struck within months.
    ASSERT_TRUE(journey::startSampleCampaignAs(j, kStrikersSeat, {{kSpyingGainOption, 5}}, "strike"));
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    CCityManager* cities = CCityManager::getInstance();
    CityHandler* mapHandler = cities->getMainCityHandler();
    EXPECT_FALSE(aGovernedCityIsKnown()) << "a new game knows a city of another camp";
    ASSERT_NE(journey::sendSpyFromTheOutpost(j, "strike"), nullptr);
    for (int month = 0; month < kMonthsToKnowACity && !aGovernedCityIsKnown(); ++month)
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, "spying month " + std::to_string(month)));
    ASSERT_TRUE(aGovernedCityIsKnown()) << "the spy made no city of another camp known";

    // Sowing discord: the intrigue button, its first tab, the camp button, two capitals and the detail button.
    ASSERT_TRUE(j.pressPath("CMainUI/func_node/293/0", "intrigue button"));
    ASSERT_TRUE(j.pressText("Alienate", "sowing discord tab"));
    CAlienateUI* discord = CAlienateUI::getInstance();
    ASSERT_TRUE(discord && discord->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.pressPath("CAlienateUI/campA", "camp button"));
    EXPECT_EQ(j.topScreenName(), "CWorldUI_0");
    // Its Cancel with no camp picked leaves the choice: the page is on top again, the map's handler back.
    ASSERT_TRUE(j.press(CWorldUI_0::existing()->cancelButton(), "camp choice cancel with nothing picked"));
    EXPECT_NE(j.topScreenName(), "CWorldUI_0");
    EXPECT_FALSE(CWorldUI_0::existing()->isVisible());
    EXPECT_TRUE(discord->isVisible());
    EXPECT_EQ(cities->getMainCityHandler(), mapHandler) << "the map's own handler is back";
    ASSERT_TRUE(j.pressPath("CAlienateUI/campA", "camp button again"));
    EXPECT_EQ(j.topScreenName(), "CWorldUI_0");
    EXPECT_TRUE(journey::stepHintShown(j, 0)) << "the map opens with no word of what to pick";
    // Past the map's edge the world screen's own backdrop shows, not the desk and the page beneath.
    cocos2d::Node* backdrop = j.find("CWorldUI_0/backdrop");
    cocos2d::Node* map = j.find("CWorldUI_0/map");
    ASSERT_TRUE(backdrop && map && backdrop->getParent() == map->getParent());
    EXPECT_TRUE(backdrop->isVisible());
    EXPECT_LT(backdrop->getParent()->getChildren().getIndex(backdrop), map->getParent()->getChildren().getIndex(map))
        << "the backdrop is drawn over the map";
    const cocos2d::Rect covered = j.windowRect(backdrop);
    EXPECT_TRUE(covered.getMinX() <= 0 && covered.getMinY() <= 0 && covered.getMaxX() >= journey::Journey::kWindowWidth &&
                covered.getMaxY() >= journey::Journey::kWindowHeight);
    EXPECT_EQ(backdrop->getOpacity(), 255);
    std::vector<CCity*> capitals = otherCapitals(capital);
    ASSERT_GE(capitals.size(), 2u);
    capitals.resize(1);
    capitals.push_back(nearestTo(capitals[0], otherCapitals(capitals[0])));
    viewCities(j, {capitals[0], capitals[1]});
    ASSERT_TRUE(j.press(capitals[0]->getMapNode(), "camp A on the map"));
    // With a camp picked the Cancel clears the pick and the choice goes on.
    ASSERT_TRUE(j.press(CWorldUI_0::existing()->cancelButton(), "camp choice cancel after camp A"));
    EXPECT_EQ(j.topScreenName(), "CWorldUI_0");
    EXPECT_EQ(discord->campA(), nullptr);
    ASSERT_TRUE(j.press(capitals[0]->getMapNode(), "camp A on the map again"));
    ASSERT_TRUE(j.press(capitals[1]->getMapNode(), "camp B on the map"));
    ASSERT_TRUE(j.press(CWorldUI_0::existing()->detailButton(), "world screen detail"));
    ASSERT_EQ(discord->campA(), capitals[0]->getCityOwner());
    ASSERT_EQ(discord->campB(), capitals[1]->getCityOwner());
    EXPECT_EQ(cities->getMainCityHandler(), mapHandler) << "the map's own handler is back";
    CGeneral* agent = listedOfficer(discord->list(), player->getLeader());
    ASSERT_NE(agent, nullptr);
    ASSERT_TRUE(j.press(j.findText(fullNameOf(agent), discord->list()), "agent " + fullNameOf(agent)));
    j.shot("sowing discord two camps and agent");
    // Each camp's leader stands in his frame, clear of the camp's figures beside him.
    for (const char* side : {"leaderA", "leaderB"}) {
        cocos2d::Node* holder = j.find(std::string("CAlienateUI/") + side);
        ASSERT_NE(holder, nullptr) << side;
        ASSERT_FALSE(holder->getChildren().empty()) << side;
        const cocos2d::Rect head = j.windowRect(holder->getChildren().at(0));
        const cocos2d::Rect frame = j.windowRect(holder);
        EXPECT_TRUE(frame.containsPoint(cocos2d::Vec2(head.getMidX(), head.getMidY()))) << side;
        for (cocos2d::Node* text : holder->getParent()->getChildren())
            if (dynamic_cast<cocos2d::ui::Text*>(text) && text->isVisible()) {
                EXPECT_FALSE(head.intersectsRect(j.windowRect(text))) << side << " covers " << text->getName();
            }
    }
    const int money = capital->getMoney();
    ASSERT_TRUE(j.press(getFrameButton(0), "sowing discord OK"));
    clickThroughIllustration(j);
    EXPECT_EQ(agent->getWork()->getType(), CAlienateUI::kWorkType);
    EXPECT_EQ(capital->getMoney(), money - 500);

    // The strike, on the city the spy's months made known.
    ASSERT_TRUE(j.pressText("Raid a city", "strike tab"));
    CDestoryCityUI* strike = CDestoryCityUI::getInstance();
    ASSERT_TRUE(strike && strike->isVisible());
    ASSERT_TRUE(strike->targetButton()->isEnabled()) << "no city can be struck";
    ASSERT_TRUE(j.press(strike->targetButton(), "strike target button"));
    std::vector<CCity*> targets;
    for (CCity* c : strike->collectTargetCities())
        if (c->getMapNode())
            targets.push_back(c);
    CCity* target = nearestTo(capital, targets);
    ASSERT_NE(target, nullptr);
    viewCities(j, {target});
    ASSERT_TRUE(j.press(target->getMapNode(), "strike target on the map"));
    ASSERT_EQ(strike->target(), target);
    EXPECT_EQ(cities->getMainCityHandler(), mapHandler);
    CGeneral* raider = listedOfficer(strike->list(), agent);
    ASSERT_NE(raider, nullptr);
    ASSERT_TRUE(j.press(j.findText(fullNameOf(raider), strike->list()), "raider " + fullNameOf(raider)));
    j.shot("strike target and raider");
    CArmyUnit* army = CDestoryCityUI::findStrikeArmy(capital);
    ASSERT_NE(army, nullptr);
    const int soldiers = army->getSoldiers();
    ASSERT_TRUE(j.press(getFrameButton(0), "strike OK"));
    clickThroughIllustration(j);
    EXPECT_EQ(raider->getWork()->getType(), kStrikeWork);
    EXPECT_EQ(army->getSoldiers(), soldiers - 300);
    ASSERT_TRUE(j.press(getFrameButton(2), "intrigue close"));
    EXPECT_EQ(j.topScreenName(), "CMainUI");

    // The months of their walks: each tries where he went, the report log tells how it went, and each who is
    // still free walks home and is told back.
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    CCamp* turned = capitals[0]->getCityOwner();
    CCamp* against = capitals[1]->getCityOwner();
    const int discordBefore = relations->getRelationValue(turned, against);
    const int ownBefore = relations->getRelationValue(turned, player);
    const auto landOf = [](const CCity* c) { return c->getAgriculture() + c->getBusiness() + c->getIrrigation(); };
    const int landBefore = landOf(target);
    const auto away = [&] {
        return agent->getWork()->getType() == CAlienateUI::kWorkType || raider->getWork()->getType() == kStrikeWork;
    };
    for (int month = 1; month <= kMonthsOfTheIntrigues && away(); ++month)
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, "intrigue month " + std::to_string(month)));
    EXPECT_NE(agent->getWork()->getType(), CAlienateUI::kWorkType) << fullNameOf(agent) << " is still away";
    EXPECT_NE(raider->getWork()->getType(), kStrikeWork) << fullNameOf(raider) << " is still away";

    char turnedName[256] = "";
    char againstName[256] = "";
    turned->getName(turnedName, sizeof turnedName);
    against->getName(againstName, sizeof againstName);
    const std::string sown = journey::reportText(8643, turnedName, againstName);
    const std::string unsown = journey::reportText(8644, turnedName, againstName);
    const bool discordTookHold = journey::reportLogHolds(sown);
    ASSERT_TRUE(discordTookHold || journey::reportLogHolds(unsown)) << "no word of the discord in the report log";
    if (discordTookHold) {
        EXPECT_LT(relations->getRelationValue(turned, against), discordBefore - 5)
            << "the two camps' relation fell by the discord's 10 to 15 (and a month's drift at most)";
    } else {
        EXPECT_LT(relations->getRelationValue(turned, player), ownBefore) << "a failed discord costs our relation";
    }
    EXPECT_TRUE(journey::reportLogShowsFromTheDesk(j, discordTookHold ? sown : unsown, journey::kReportSummaryTab, "discord"));
    EXPECT_EQ(agent->getCity(), capital);
    EXPECT_TRUE(journey::reportLogHolds(journey::reportText(1718, fullNameOf(agent))));

    const std::string raiderName = fullNameOf(raider);
    const std::string laidWaste = journey::reportText(71901, raiderName, target->getName());
    const std::string drivenOff = journey::reportText(71902);
    const std::string gotAway = journey::reportText(71903, target->getName(), raiderName);
    const std::string taken = journey::reportText(71904, target->getName(), raiderName);
    std::string outcome;
    for (const std::string* line : {&laidWaste, &drivenOff, &gotAway, &taken})
        if (outcome.empty() && journey::reportLogHolds(*line))
            outcome = *line;
    ASSERT_FALSE(outcome.empty()) << "no word of the raid on " << target->getName() << " in the report log";
    if (outcome == laidWaste || outcome == drivenOff) {
        EXPECT_LT(landOf(target), landBefore) << "the raid left " << target->getName() << "'s land as it was";
    }
    if (outcome == taken) {
        EXPECT_EQ(raider->getPersonalState(), 4) << raiderName << " is not held in " << target->getName();
    } else {
        EXPECT_EQ(raider->getCity(), capital) << raiderName << " did not come home";
        EXPECT_TRUE(journey::reportLogHolds(journey::reportText(1718, raiderName)));
    }
    EXPECT_TRUE(journey::reportLogShowsFromTheDesk(j, outcome, journey::kReportSummaryTab, "raid"));
    EXPECT_EQ(j.missingTexts(), 0u);
}

TEST(Journey, TheCapitalMovesToATownPickedOnTheWorldMapFromTheStateButton)
{
    journey::Journey j("world_orders_capital");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    CityHandler* mapHandler = CCityManager::getInstance()->getMainCityHandler();

    ASSERT_TRUE(j.pressPath("CMainUI/func_node/290/0", "state button"));
    ASSERT_TRUE(j.pressText("Move the capital", "moving tab"));
    CMoveCapitalUI* page = CMoveCapitalUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    const std::vector<CCity*> towns = page->eligibleTowns();
    std::vector<CCity*> shown;
    for (CCity* c : towns)
        if (c->getMapNode())
            shown.push_back(c);
    CCity* town = nearestTo(capital, shown);
    ASSERT_NE(town, nullptr) << "no town of the camp lies on the capital's roads";
    ASSERT_TRUE(j.pressPath("CMoveCapitalUI/target", "moving target button"));
    EXPECT_EQ(j.topScreenName(), "CWorldUI_0");
    viewCities(j, {town});
    ASSERT_TRUE(j.press(town->getMapNode(), "new capital on the map"));
    ASSERT_EQ(page->target(), town);
    EXPECT_EQ(CCityManager::getInstance()->getMainCityHandler(), mapHandler);
    ASSERT_TRUE(j.pressPath("CMoveCapitalUI/officers", "officers going"));
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen());
    CGeneral* going = nullptr;
    for (int i = 0; i < table->getInnerList()->getItemCount() && !going; ++i)
        if (auto* g = static_cast<CGeneral*>(table->getInnerList()->getItem(i)); g && g != player->getLeader())
            going = g;
    ASSERT_NE(going, nullptr);
    ASSERT_TRUE(j.press(j.findText(fullNameOf(going), table), "officer " + fullNameOf(going)));
    ASSERT_TRUE(j.press(table->getConfirmButton(), "officers OK"));
    ASSERT_EQ(page->chosenOfficers(), std::vector<CGeneral*>{going});
    j.shot("moving target and officer");
    const int cost = page->cost();
    ASSERT_GT(cost, 0);
    const int money = capital->getMoney();
    ASSERT_TRUE(j.press(getFrameButton(0), "moving OK"));
    ASSERT_EQ(j.topScreenName(), "CQueryMissionUI");
    ASSERT_TRUE(j.pressPath("CQueryMissionUI/" + std::to_string(CQueryMissionUI::kOkTag), "moving question yes"));
    CGeneral* ruler = player->getLeader();
    EXPECT_EQ(ruler->getWork()->getType(), kRelocationWork);
    EXPECT_EQ(capital->getMoney(), money - cost);

    CCommonTalkUI* told = CCommonTalkUI::getInstance();
    ASSERT_TRUE(told && told->isVisible()) << "the move is not told; top " << j.topScreenName();
    ASSERT_TRUE(j.press(told->backdrop(), "the move told"));
    journey::backToTheDesk(j, "leave the state frame");

    // The capital moves on the month's first day; the ruler's walk there ends the move, within the months the
    // road takes him.
    for (int month = 1; month <= kMonthsOfTheMove && ruler->getWork()->getType() == kRelocationWork; ++month)
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, "moving month " + std::to_string(month)));
    EXPECT_NE(ruler->getWork()->getType(), kRelocationWork) << "the ruler is still on his way";
    EXPECT_NE(going->getWork()->getType(), kRelocationFollowerWork) << fullNameOf(going) << " is still on his way";
    ASSERT_EQ(player->getCapital(), town) << "the capital is " << player->getCapital()->getName();
    EXPECT_EQ(player->getLeader(), ruler);
    EXPECT_EQ(town->getSatrap(), ruler);
    EXPECT_EQ(ruler->getCity(), town);
    EXPECT_EQ(going->getCity(), town);
    EXPECT_NE(capital->getSatrap(), ruler) << "the old capital keeps the ruler as its governor";
    // The desk stands over the new capital: its panel names it and counts the officers who came along.
    EXPECT_EQ(journey::Journey::textOf(j.find("CMainUI/cityname")), town->getName());
    EXPECT_EQ(journey::deskPanelNumber(j, "general"), static_cast<long long>(town->getOfficerList().size()));
    j.shot("the new capital on the desk");
    EXPECT_EQ(j.missingTexts(), 0u);
}

TEST(Journey, TheIntelligenceOrderIsGivenBesideTheWorldMapFromTheOutpostPlate)
{
    journey::Journey j("world_orders_intelligence");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCityManager* cities = CCityManager::getInstance();
    CityHandler* mapHandler = cities->getMainCityHandler();

    ASSERT_TRUE(j.pressPath("plate2003", "outpost plate"));
    j.settle();
    ASSERT_TRUE(j.pressText("Intelligence", "intelligence tab"));
    CIntelligenceUI* page = CIntelligenceUI::getInstance();
    ASSERT_TRUE(page && page->isOpen() && page->isVisible()) << "top " << j.topScreenName();
    j.shot("intelligence with the map inside");
    const cocos2d::Vec2 mapAt = CWorldMapUI::existing()->mapRoot()->getPosition();
    ASSERT_TRUE(j.pressPath("CIntelligenceUI/head", "officer head"));
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen());
    ASSERT_GT(table->getInnerList()->getItemCount(), 0);
    auto* officer = static_cast<CGeneral*>(table->getInnerList()->getItem(0));
    ASSERT_TRUE(j.press(j.findText(fullNameOf(officer), table), "officer " + fullNameOf(officer)));
    ASSERT_TRUE(j.press(table->getConfirmButton(), "officer OK"));
    ASSERT_EQ(page->chosenOfficer(), officer);
    EXPECT_EQ(CWorldMapUI::existing()->getParent(), page->mapHolder()) << "the officer table leaves the map borrowed";
    // The officer's portrait lies over the corner where the big map keeps its overview: the press chose the
    // officer and left the borrowed map where it was.
    EXPECT_EQ(CWorldMapUI::existing()->mapRoot()->getPosition(), mapAt);
    ASSERT_TRUE(j.press(page->optionButton(2), "300 a month"));
    j.shot("intelligence officer and amount");
    // A city of the borrowed map opens its details.
    const std::vector<CCity*> capitals = otherCapitals(player->getCapital());
    ASSERT_FALSE(capitals.empty());
    const cocos2d::Rect where = j.windowRect(capitals[0]->getMapNode());
    if (!cocos2d::Rect(0, 0, 640, 560).containsPoint(where.origin))
        viewCities(j, {capitals[0]});
    ASSERT_TRUE(j.press(capitals[0]->getMapNode(), "city on the borrowed map"));
    CCityDetailInfoUI* details = CCityDetailInfoUI::getInstance();
    ASSERT_TRUE(details->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(j.findText("Close", details), "details close"));
    EXPECT_EQ(j.topScreenName(), "CBaseLayerUI2");

    ASSERT_TRUE(j.press(getFrameButton(0), "intelligence OK"));
    clickThroughIllustration(j);
    EXPECT_EQ(officer->getWork()->getType(), CIntelligenceUI::kWorkType);
    EXPECT_EQ(officer->getWork()->getMoney(), 300);

    // The close leaves the page for the outpost's own, which names the officer sent; its close ends the frame.
    ASSERT_TRUE(j.press(getFrameButton(2), "intelligence close"));
    EXPECT_FALSE(page->isOpen());
    EXPECT_EQ(cities->getMainCityHandler(), mapHandler) << "the world screen's handler is back";
    EXPECT_NE(j.findText(fullNameOf(officer)), nullptr) << "the outpost names its officer";
    ASSERT_TRUE(j.press(getFrameButton(2), "outpost close"));
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_EQ(j.missingTexts(), 0u);
}

namespace {

// From the first January to the end of the third year's July.
constexpr int kMonthsBeforeTheIntruders = 31;
// The months from a paid intrusion to its fight at the target at most, and the news of a city razed by the
// raiders of the wilds or of the hills.
constexpr int kMonthsOfTheIntruders = 2;
constexpr int kRaidedByTheWildsText = 72056;
constexpr int kRaidedByTheHillsText = 72057;

// The node and every node above it are shown.
bool shownOnScreen(const cocos2d::Node* node)
{
    for (; node != nullptr; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

// What a new month shows before the desk: the report log is closed, the court's tournament of the third January
// left to the court, the horse show's question declined, talk boxes and pages (the coalition's) clicked away.
void answerTheNewMonth(journey::Journey& j, int month)
{
    int boxes = 0;
    for (int stop = 0; stop < 8; ++stop) {
        const std::string top = j.topScreenName();
        const std::string step = "month " + std::to_string(month) + " stop " + std::to_string(stop);
        if (top == "CTournamentEntranceUI")
            ASSERT_TRUE(j.press(CTournamentEntranceUI::getInstance()->decideButton(), step + " tournament decided"));
        else if (top == "CQueryMissionUI")
            ASSERT_TRUE(j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kCancelTag), step + " no"));
        else if (top == "CReportLogScreen")
            ASSERT_TRUE(j.pressText("X", step + " report log"));
        else if (journey::answerDayStop(j, step, boxes))
            continue;
        else if (cocos2d::Node* page = j.find("CIllustrationsUI/backdrop"); page && shownOnScreen(page))
            // The coalition's page lies under the talk that tells of it, with the desk named on top.
            ASSERT_TRUE(j.press(page, step + " page"));
        else
            return;
        j.settle();
    }
}

} // namespace

TEST(Journey, AnIntruderIsPaidToRaidANeighbourOfItsSeatPickedOnTheWorldMapFromTheIntrigueButton)
{
    journey::Journey j("world_orders_intrusion");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame({"Extra heroes' portraits"}));
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    CityHandler* mapHandler = CCityManager::getInstance()->getMainCityHandler();
    // The intruders come with the first added content, switched on in the camp selection's content list, and
    // take their seats at the end of the third year's July: the months are ended from the desk until then.
    ASSERT_TRUE(CCampManager::getInstance()->isDlcEnabled(0));
    const CCamp* intruders = nullptr;
    for (const auto& camp : CCampManager::getInstance()->getCamps())
        if (camp->isSpecialCamp() && intrusionSeat(camp.get()) != nullptr && intruders == nullptr)
            intruders = camp.get();
    ASSERT_NE(intruders, nullptr) << "the sample world has no intruder camp";
    const CCity* seatCity = intrusionSeat(intruders);
    ASSERT_TRUE(seatCity->isEmptySpecialCity()) << "the intruders are seated from the start";
    for (int month = 1; month <= kMonthsBeforeTheIntruders && seatCity->isEmptySpecialCity(); ++month) {
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month " + std::to_string(month), {}, 1.f));
        answerTheNewMonth(j, month);
        if (HasFatalFailure())
            return;
    }
    ASSERT_FALSE(seatCity->isEmptySpecialCity()) << "no intruder seated in " << kMonthsBeforeTheIntruders << " months";
    EXPECT_EQ(campaignInPlay().month, 8) << "the intruders come at the end of July";

    ASSERT_TRUE(j.pressPath("CMainUI/func_node/293/0", "intrigue button"));
    ASSERT_TRUE(j.pressText("Intrusion", "intrusion tab"));
    CIntrusionUI* page = CIntrusionUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    EXPECT_FALSE(page->targetButton()->isEnabled()) << "no intruder yet, no target";
    // The page's panels stand below the frame's tabs, which they once covered in part ("Spread rumours").
    for (const char* tab : {"Intrusion", "Spread rumours"}) {
        cocos2d::Node* caption = j.findText(tab);
        ASSERT_NE(caption, nullptr) << tab;
        for (const char* panel : {"CIntrusionUI/left", "CIntrusionUI/right"})
            EXPECT_GE(j.windowRect(j.find(panel)).getMinY(), j.windowRect(caption->getParent()).getMaxY())
                << panel << " over the tab " << tab;
    }

    // The intruder: its portrait, then one of the seats on the world map.
    cocos2d::Node* head = j.find("CIntrusionUI/left/intruderHead");
    ASSERT_TRUE(head && !head->getChildren().empty());
    // The page asks for an intruder until one is picked, and only then.
    EXPECT_NE(j.findText("Click the portrait to pick one", page), nullptr) << "no hint before the intruder";
    ASSERT_TRUE(j.press(head->getChildren().at(0), "intruder portrait"));
    EXPECT_EQ(j.topScreenName(), "CWorldUI_0");
    std::vector<CCity*> seats;
    for (CCity* c : page->collectPickCities(0))
        if (c->getMapNode())
            seats.push_back(c);
    // The intruder city nearest the capital whose camp's seat borders a city of another camp.
    auto raidable = [player](const CCity* at) {
        std::vector<CCity*> neighbours, out;
        CCity::collectForeignNeighbours(at, neighbours);
        for (CCity* c : neighbours)
            if (c && c->getMapNode() && CCamp::isValid(c->getCityOwner()) && c->getCityOwner() != player &&
                !c->getCityOwner()->isSpecialCamp())
                out.push_back(c);
        return out;
    };
    seats.erase(std::remove_if(seats.begin(), seats.end(), [&](CCity* c) {
                    const CCity* at = intrusionSeat(c->getCityOwner());
                    return at == nullptr || raidable(at).empty();
                }), seats.end());
    CCity* seat = nearestTo(capital, seats);
    ASSERT_NE(seat, nullptr) << "the sample world has no intruder seat on the map next to another camp";
    viewCities(j, {seat});
    ASSERT_TRUE(j.press(seat->getMapNode(), "intruder seat on the map"));
    ASSERT_EQ(page->intruder(), seat->getCityOwner());
    EXPECT_EQ(j.findText("Click the portrait to pick one", page), nullptr) << "the hint stays beside the intruder";
    EXPECT_NE(j.findText("The intruder", page), nullptr) << "the intruder's portrait lost its caption";
    EXPECT_EQ(CCityManager::getInstance()->getMainCityHandler(), mapHandler) << "the map's own handler is back";
    ASSERT_TRUE(page->targetButton()->isEnabled());

    // The target: a neighbour of the seat.
    ASSERT_TRUE(j.press(page->targetButton(), "target button"));
    std::vector<CCity*> targets;
    for (CCity* c : page->collectPickCities(1))
        if (c->getMapNode())
            targets.push_back(c);
    CCity* target = nearestTo(intrusionSeat(page->intruder()), targets);
    ASSERT_NE(target, nullptr) << "no city of another camp borders the seat";
    viewCities(j, {target});
    ASSERT_TRUE(j.press(target->getMapNode(), "target on the map"));
    ASSERT_EQ(page->target(), target);

    // The price: 15,000 money typed on the pad, more than the raiders of these years ask in full, so the page's
    // chance is whole and the raid does not hang on a draw.
    ASSERT_TRUE(j.pressPath("CIntrusionUI/right/money", "money button"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/1", "pad 1"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/5", "pad 5"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/1000", "pad x1000"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/10004", "pad OK"));
    ASSERT_EQ(page->money(), 15000);
    EXPECT_EQ(page->rightText({20, 0}), "15000");
    EXPECT_FLOAT_EQ(page->chance(), 1.f);
    ASSERT_TRUE(page->confirmAllowed());
    j.shot("intrusion intruder target and price");

    const int money = capital->getMoney();
    ASSERT_TRUE(j.press(getFrameButton(0), "intrusion OK"));
    j.settle();
    EXPECT_EQ(capital->getMoney(), money - 15000) << "the price is paid whatever comes of it";
    EXPECT_EQ(page->money(), 0);
    ASSERT_EQ(j.topScreenName(), "CCommonTalkUI") << "the intruder's answer is told";
    j.shot("intrusion answered");
    // Accepted, the offer empties the page; refused, the intruder and the target stay on it.
    const bool accepted = page->intruder() == nullptr;
    ASSERT_TRUE(j.press(CCommonTalkUI::getInstance()->backdrop(), "answer read"));
    ASSERT_TRUE(j.press(getFrameButton(2), "intrigue close"));
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    ASSERT_TRUE(accepted) << "the intruder took the offer but will not march";

    // The intruders march from their seat and fight at the target within the month.
    const auto foughtAt = [](const CCity* city) {
        const auto& fights = battlereports::all();
        return std::any_of(fights.begin(), fights.end(),
                           [city](const TBattleReport& fight) { return fight.cityId == city->getId(); });
    };
    CCamp* targetOwner = target->getCityOwner();
    ASSERT_NE(targetOwner, nullptr);
    const auto landOf = [](const CCity* c) { return c->getAgriculture() + c->getBusiness() + c->getIrrigation(); };
    const int landBefore = landOf(target);
    ASSERT_FALSE(foughtAt(target));
    for (int month = 1; month <= kMonthsOfTheIntruders && !foughtAt(target); ++month) {
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, "the intruders' month " + std::to_string(month), {}, 1.f));
        answerTheNewMonth(j, kMonthsBeforeTheIntruders + month);
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(foughtAt(target)) << "no fight at " << target->getName() << " in the battle reports";
    bool won = false;
    for (const TBattleReport& fight : battlereports::all())
        won = won || (fight.cityId == target->getId() && fight.result == 3);
    if (!won) {
        EXPECT_EQ(target->getCityOwner(), targetOwner) << target->getName() << " held off the raid and changed hands";
        EXPECT_EQ(j.missingTexts(), 0u);
        return;
    }
    // The raiders take nothing: the city is razed, left to nobody with half its land and walls, and the big
    // map's news tells whom they took it from.
    EXPECT_EQ(target->getCityOwner(), nullptr) << target->getName() << " was not razed";
    EXPECT_LT(landOf(target), landBefore * 3 / 4) << "the raid left " << target->getName() << "'s land as it was";
    char loser[256] = "";
    targetOwner->getName(loser, sizeof loser);
    ASSERT_TRUE(j.pressText("Leave", "the big map"));
    // The news break their lines to the box's width: the words are read across the rows.
    std::string news;
    for (const std::string& shown : j.shownTexts(j.topScreen()))
        news += shown + " ";
    const auto told = [&](int raiders) {
        std::string words = journey::reportText(raiders, loser, target->getName());
        std::string drawn;
        for (char c : news)
            if (c != ' ')
                drawn += c;
        words.erase(std::remove(words.begin(), words.end(), ' '), words.end());
        return drawn.find(words) != std::string::npos;
    };
    EXPECT_TRUE(told(kRaidedByTheWildsText) || told(kRaidedByTheHillsText))
        << "the big map's news do not tell of the raid on " << target->getName();
    j.shot("the raid in the big map's news");
    ASSERT_TRUE(journey::leaveTheBigMapForTheCity(j, "back from the news"));
    EXPECT_EQ(j.missingTexts(), 0u);
}
