// The politics pages as a player reaches them: the intrigue button's frame with the rumour tab (a city picked
// on the world map, an officer sent) and the union tab (the target portrait, which explains the peace), and the
// seat of government's plate with the resign tab (a successor chosen, the question answered, the realm handed
// over inside the announcement).
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/generals/CGernalDetailsUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/diplomacy/CResignUI.h"
#include "gui/diplomacy/CResistanceUnionUI.h"
#include "gui/diplomacy/CRumourUI.h"
#include "gui/diplomacy/CTributaryuiUI.h"
#include "gui/officers/CGeneralDispatchUI.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "general/CGameItemManager.h"
#include "general/works/DispatchWorkData.h"
#include "ui/UIImageView.h"
#include "ui/UIListView.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/state/CIntelligenceUI.h"
#include "gui/widgets/CGeneralHead.h"
#include "world/CCamp.h"
#include "world/GameSettings.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "2d/CCNode.h"
#include "2d/CCSprite.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

using journey::clickThroughIllustration;
using journey::fullNameOf;
using journey::squaredDistance;
using journey::viewCities;

// The first camp's seat, and the difficulty option of the player's intelligence gain.
constexpr const char* kFirstCampSeat = "Nysford";
constexpr int kIntelligenceGain = 23;
constexpr int kMonthsOfSpying = 12;
// The months a rumour-monger's walk there and back takes at most.
constexpr int kMonthsOfTheRumour = 3;

// The target city with a map button nearest to the player's capital.
CCity* nearestTarget()
{
    const CCity* capital = CCampManager::getInstance()->getPlayerCamp()->getCapital();
    std::vector<CCity*> cities;
    CRumourUI::collectTargetCities(cities);
    CCity* best = nullptr;
    for (CCity* c : cities)
        if (c->getMapNode() && (!best || squaredDistance(c, capital) < squaredDistance(best, capital)))
            best = c;
    return best;
}

CGeneral* firstListed(CGeneralListVertical* list)
{
    return list->getItemCount() > 0 ? static_cast<CGeneral*>(list->getItem(0)) : nullptr;
}

// On the tributaries tab: the number pad's maximum key takes the most the capital may pay, the first envoy of
// the list carries it, and the frame's OK offers it. The money offered, or 0 (with the failure named) when a step
// did not come.
int offerTheMostTribute(journey::Journey& j, CTributaryuiUI* page, const std::string& tag)
{
    if (!j.press(page->amountButton(CTributaryuiUI::kTribute, 0), tag + " money"))
        return 0;
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    if (!pad || !pad->isVisible()) {
        ADD_FAILURE() << tag << ": no number pad; top " << j.topScreenName();
        return 0;
    }
    if (!j.pressPath("CNumberInputdlgUI/" + std::to_string(CNumberInputdlgUI::kMaximumKey), tag + " pad maximum") ||
        !j.pressPath("CNumberInputdlgUI/" + std::to_string(CNumberInputdlgUI::kOkKey), tag + " pad OK"))
        return 0;
    const int money = page->money();
    CGeneral* envoy = firstListed(page->envoyList());
    if (money <= 0 || envoy == nullptr) {
        ADD_FAILURE() << tag << ": " << money << " money offered, " << (envoy ? "" : "nobody at home to carry it");
        return 0;
    }
    if (!j.press(j.findText(fullNameOf(envoy), page->envoyList()), tag + " envoy " + fullNameOf(envoy)))
        return 0;
    EXPECT_EQ(page->chosenGeneral(), envoy);
    j.shot(tag + " with an envoy");
    if (!j.press(getFrameButton(0), tag + " OK"))
        return 0;
    j.settle();
    return money;
}

} // namespace

TEST(Journey, ARumourIsSentAndTheUnionExplainsThePeaceFromTheIntrigueButton)
{
    journey::Journey j("politics_intrigue");
    ASSERT_TRUE(j.started());
    // The first camp, with the new game's intelligence gain at its highest: the outpost's spy at 400 a month
    // makes the best placed city of another camp known enough for a rumour within months.
    ASSERT_TRUE(journey::startSampleCampaignAs(j, kFirstCampSeat, {{kIntelligenceGain, 5}}, "intrigue"));
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    CityHandler* mapHandler = CCityManager::getInstance()->getMainCityHandler();
    std::vector<CCity*> known;
    CRumourUI::collectTargetCities(known);
    EXPECT_TRUE(known.empty()) << "a new game knows a city of another camp";
    CGeneral* spy = journey::sendSpyFromTheOutpost(j, "intrigue");
    ASSERT_NE(spy, nullptr);
    int months = 0;
    for (; months < kMonthsOfSpying && nearestTarget() == nullptr; ++months)
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, "spying month " + std::to_string(months)));
    ASSERT_NE(nearestTarget(), nullptr) << "no city of another camp is known after " << months << " months" << [&] {
        std::string best;
        for (int id = 1; id <= CCityManager::kMaxCityId; ++id)
            if (CCity* c = CCityManager::getInstance()->findCity(id); c && c->intellige > 100)
                best += std::string(c->getName()) + "=" + std::to_string(c->intellige) + (c->getSatrap() ? "s " : " ");
        return best + " spy work " + std::to_string(spy->getWork()->getType()) + " setting " +
               std::to_string(CCampManager::getInstance()->getSetting(kPlayerGetInformation));
    }();
    EXPECT_EQ(spy->getWork()->getType(), CIntelligenceUI::kWorkType) << "the spy went on through the months";

    ASSERT_TRUE(j.pressPath("CMainUI/func_node/293/0", "intrigue button"));
    ASSERT_TRUE(j.pressText("Spread rumours", "rumour tab"));
    CRumourUI* rumour = CRumourUI::getInstance();
    ASSERT_TRUE(rumour && rumour->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(rumour->targetButton()->isEnabled()) << "no city can be a target";
    ASSERT_TRUE(j.press(rumour->targetButton(), "rumour target button"));
    EXPECT_EQ(j.topScreenName(), "CWorldUI_0");
    CCity* target = nearestTarget();
    ASSERT_NE(target, nullptr);
    viewCities(j, {target});
    ASSERT_TRUE(j.press(target->getMapNode(), "rumour target on the map"));
    ASSERT_EQ(rumour->target(), target);
    EXPECT_TRUE(rumour->isVisible()) << "the intrigue frame's rumour tab is not back; top " << j.topScreenName();
    EXPECT_NE(j.findText(target->getName(), rumour), nullptr) << "the rumour tab does not show the target";
    EXPECT_EQ(CCityManager::getInstance()->getMainCityHandler(), mapHandler) << "the map's own handler is back";
    CGeneral* agent = firstListed(rumour->list());
    ASSERT_NE(agent, nullptr);
    ASSERT_TRUE(j.press(j.findText(fullNameOf(agent), rumour->list()), "agent " + fullNameOf(agent)));
    j.shot("rumour target and agent");
    const int money = capital->getMoney();
    ASSERT_TRUE(j.press(getFrameButton(0), "rumour OK"));
    clickThroughIllustration(j);
    EXPECT_EQ(agent->getWork()->getType(), CRumourUI::kWorkType);
    EXPECT_EQ(agent->getWork()->getMoney(), 250);
    EXPECT_EQ(capital->getMoney(), money - 250);

    // The union: the target portrait tells of the initial peace of the stage's first months.
    ASSERT_TRUE(j.pressText("Alliance", "union tab"));
    CResistanceUnionUI* alliance = CResistanceUnionUI::getInstance();
    ASSERT_TRUE(alliance && alliance->isVisible()) << "top " << j.topScreenName();
    ASSERT_GT(CCampManager::getInstance()->getPeaceMonthsLeft(), 0);
    ASSERT_TRUE(j.press(alliance->targetHead(), "union target portrait"));
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    ASSERT_TRUE(talk && talk->isVisible()) << "the talk box explains";
    EXPECT_FALSE(alliance->session().running()) << "no pick during the peace";
    j.shot("union during the peace");
    if (talk->isVisible()) {
        ASSERT_TRUE(j.press(talk->backdrop(), "union talk read"));
    }
    ASSERT_TRUE(j.press(getFrameButton(2), "intrigue close"));
    ASSERT_EQ(j.topScreenName(), "CMainUI");

    // The agent's walk: on his arrival the rumour spreads or is traced back, the report log tells which, and
    // he walks home.
    CCamp* targetCamp = target->getCityOwner();
    ASSERT_TRUE(targetCamp && targetCamp->getLeader());
    const int standingBefore = target->getSupport() + target->getSafety();
    const int relationBefore = CCampRelationManager::getInstance()->getRelationValue(targetCamp, player);
    for (int month = 1; month <= kMonthsOfTheRumour && agent->getWork()->getType() == CRumourUI::kWorkType; ++month)
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, "rumour month " + std::to_string(month)));
    EXPECT_NE(agent->getWork()->getType(), CRumourUI::kWorkType) << fullNameOf(agent) << " is still away";
    const std::string spread = journey::reportText(8647, target->getName(), fullNameOf(targetCamp->getLeader()));
    const std::string traced = journey::reportText(8648, fullNameOf(targetCamp->getLeader()));
    const bool spreading = journey::reportLogHolds(spread);
    ASSERT_TRUE(spreading || journey::reportLogHolds(traced)) << "no word of the rumour in the report log";
    if (spreading) {
        // Each falls by a quarter of a hundred and more, far past a month's growth of the support.
        EXPECT_LT(target->getSupport() + target->getSafety(), standingBefore - 25)
            << target->getName() << "'s support and safety stand as they were";
    } else {
        EXPECT_LT(CCampRelationManager::getInstance()->getRelationValue(targetCamp, player), relationBefore)
            << "a rumour traced back costs our relation";
    }
    EXPECT_TRUE(journey::reportLogShowsFromTheDesk(j, spreading ? spread : traced, journey::kReportSummaryTab, "rumour"));
    EXPECT_EQ(agent->getCity(), capital) << fullNameOf(agent) << " did not come home";
    EXPECT_TRUE(journey::reportLogHolds(journey::reportText(1718, fullNameOf(agent))));
    EXPECT_EQ(j.missingTexts(), 0u);
}

TEST(Journey, TheRulerResignsToAnOfficerFromTheSeatOfGovernment)
{
    journey::Journey j("politics_resign");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CGeneral* ruler = player->getLeader();

    ASSERT_TRUE(j.pressPath("plate2001", "seat of government plate"));
    j.settle();
    ASSERT_TRUE(j.pressText("Resign", "resign tab"));
    CResignUI* page = CResignUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    CGeneral* heir = firstListed(page->list());
    ASSERT_NE(heir, nullptr) << "nobody at home in the capital";
    ASSERT_TRUE(j.press(j.findText(fullNameOf(heir), page->list()), "successor " + fullNameOf(heir)));
    ASSERT_EQ(page->successor(), heir);
    j.shot("resign successor chosen");
    ASSERT_TRUE(j.press(getFrameButton(0), "resign OK"));
    ASSERT_EQ(j.topScreenName(), "CQueryMissionUI");
    ASSERT_TRUE(j.pressPath("CQueryMissionUI/" + std::to_string(CQueryMissionUI::kOkTag), "resign question yes"));
    clickThroughIllustration(j);
    EXPECT_EQ(player->getLeader(), heir);
    EXPECT_EQ(player->getCapital()->getSatrap(), heir);
    EXPECT_EQ(ruler->getLoyalty(), 100);
    j.shot("resign done");

    // A month later the heir still rules: the camp and the capital keep him, the old ruler serves him, and the
    // desk's capital panel shows the heir's portrait, which opens his details.
    journey::backToTheDesk(j, "leave the seat of government");
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "the heir's first month"));
    EXPECT_EQ(player->getLeader(), heir);
    EXPECT_EQ(player->getCapital()->getSatrap(), heir);
    EXPECT_EQ(ruler->getCamp(), player) << "the old ruler left the camp";
    cocos2d::Node* icon = j.find("CMainUI/satrapIcon");
    ASSERT_TRUE(icon && !icon->getChildren().empty());
    const auto* portrait = dynamic_cast<const cocos2d::Sprite*>(icon->getChildren().at(0));
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->getTexture(), heir->getPortraitTexture()) << "the capital panel shows another portrait";
    EXPECT_EQ(journey::deskPanelNumber(j, "prestige_num"), heir->getTotalPrestige());
    ASSERT_TRUE(j.press(icon, "the ruler's portrait"));
    CGernalDetailsUI* details = CGernalDetailsUI::getInstance();
    ASSERT_TRUE(details && details->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(details->getGeneral(), heir);
    char surname[128] = "";
    const std::string shownName = details->nameText()->getString();
    EXPECT_EQ(shownName.rfind(heir->getSurnameChar(surname, sizeof surname), 0), 0u) << "the details name " << shownName;
    ASSERT_TRUE(j.press(j.findText("Close", details), "details close"));
    EXPECT_EQ(j.missingTexts(), 0u);
}

TEST(Journey, TheSeatOfGovernmentsTributariesTabPaysATributeOnceAMonth)
{
    journey::Journey j("politics_tribute");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    const int money = capital->getMoney();
    ASSERT_GT(money, 0);
    auto& counters = CCampManager::getInstance()->counters;
    const int points = counters.contribute;

    // The court's tab opens while the emperor sits in a city: the sample world keeps him in an allied capital.
    const CGeneral* emperor = CGeneralManager::getInstance()->getFigureheadGeneral();
    ASSERT_TRUE(emperor && emperor->getCity()) << "a new game seats the emperor";
    EXPECT_NE(emperor->getCity(), capital);
    ASSERT_TRUE(j.pressPath("plate2001", "seat of government plate"));
    j.settle();
    ASSERT_TRUE(j.pressText("Tributaries", "tributaries tab"));
    CTributaryuiUI* page = CTributaryuiUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    ASSERT_EQ(page->currentTab(), CTributaryuiUI::kTribute);
    j.shot("tribute tab");

    const int paid = offerTheMostTribute(j, page, "tribute");
    ASSERT_GT(paid, 0);
    EXPECT_GT(counters.contribute, points);
    EXPECT_EQ(counters.iscontribute, 1);
    EXPECT_EQ(capital->getMoney(), money - paid);
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    ASSERT_TRUE(talk && talk->isVisible()) << "the emperor thanks the camp";
    j.shot("tribute paid");
    ASSERT_TRUE(j.pressPath("CCommonTalkUI/1000", "talk box away"));
    j.runUntil([talk] { return !talk->isVisible(); }, 3.f);

    // Each of the other tabs as the player finds it.
    for (const char* tab : {"Fame", "Office", "Court enemy", "Armistice"}) {
        ASSERT_TRUE(j.pressText(tab, std::string("tab ") + tab));
        EXPECT_TRUE(page->tabBox(page->currentTab())->isSelected());
        EXPECT_FALSE(getFrameButton(0)->isEnabled()) << tab << ": nothing is chosen yet";
    }
    EXPECT_EQ(page->currentTab(), CTributaryuiUI::kArmistice);

    // A second tribute in the same month: the court says it has had this month's, and nothing is paid.
    const std::string thanks = journey::reportText(9958, counters.contribute - points);
    EXPECT_TRUE(journey::reportLogHolds(thanks)) << "no report of the tribute: " << thanks;
    ASSERT_TRUE(j.press(page->tabBox(CTributaryuiUI::kTribute), "back to the tribute tab"));
    const int pointsPaid = counters.contribute;
    const int moneyPaid = capital->getMoney();
    ASSERT_GT(offerTheMostTribute(j, page, "second tribute"), 0);
    ASSERT_TRUE(talk->isVisible()) << "the court says nothing";
    EXPECT_NE(j.findText(journey::languageTextOf(9952), talk), nullptr) << "the court does not refuse";
    const CGeneral* herald = CGeneralManager::getInstance()->getGeneral(CCommonTalkUI::kDefaultSpeaker);
    ASSERT_NE(herald, nullptr);
    EXPECT_EQ(talk->nameText()->getString(), fullNameOf(herald)) << "the court's herald does not speak";
    EXPECT_EQ(counters.contribute, pointsPaid);
    EXPECT_EQ(capital->getMoney(), moneyPaid);
    ASSERT_TRUE(j.pressPath("CCommonTalkUI/1000", "refusal read"));
    j.runUntil([talk] { return !talk->isVisible(); }, 3.f);

    // The month's end frees the tribute, and the month's summary in the report log tells of the one paid: the
    // court takes the next month's.
    journey::backToTheDesk(j, "leave the seat of government");
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "the tribute's month"));
    EXPECT_EQ(counters.iscontribute, 0) << "the month's end kept the tribute paid";
    EXPECT_TRUE(journey::reportLogShowsFromTheDesk(j, thanks, journey::kReportSummaryTab, "the tribute's month")) << "the month's summary lacks: " << thanks;
    const int pointsBefore = counters.contribute;
    ASSERT_TRUE(j.pressPath("plate2001", "seat of government plate next month"));
    j.settle();
    ASSERT_TRUE(j.pressText("Tributaries", "tributaries tab next month"));
    const int moneyBefore = capital->getMoney();
    const int paidAgain = offerTheMostTribute(j, page, "next month's tribute");
    ASSERT_GT(paidAgain, 0);
    EXPECT_GT(counters.contribute, pointsBefore);
    EXPECT_EQ(counters.iscontribute, 1);
    EXPECT_EQ(capital->getMoney(), moneyBefore - paidAgain);
    ASSERT_TRUE(talk->isVisible()) << "the emperor's thanks";
    ASSERT_TRUE(j.pressPath("CCommonTalkUI/1000", "next month's thanks read"));
    j.runUntil([talk] { return !talk->isVisible(); }, 3.f);
    EXPECT_TRUE(journey::reportLogHolds(journey::reportText(9958, counters.contribute - pointsBefore)));
    EXPECT_EQ(j.missingTexts(), 0u);
}

// The dispatch content switched on in the camp selection's contents list: the first month's turn draws the
// boards of the player's areas and opens the troop slots his leader's prestige reaches. A troop sent on the
// shortest task is out until its months have passed, then its slot offers the collect button, and collecting
// brings the rewards into the capital.
TEST(Journey, TheSeatOfGovernmentsDispatchTabSendsATroopAndCollectsItsRewards)
{
    journey::Journey j("politics_dispatch");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame({"Forged equipment tables"}));
    CCampManager* camps = CCampManager::getInstance();
    CCamp* player = camps->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(camps->isDlcEnabled(5));
    EXPECT_GT(std::count(std::begin(camps->counters.dispatchtroopsstate),
                         std::end(camps->counters.dispatchtroopsstate), 1),
              0)
        << "the first month opens the slots the leader's prestige reaches";
    int area = -1;
    for (int a = 0; a < CGeneralDispatchUI::kAreas && area < 0; ++a)
        if (CCityManager::getInstance()->areaHasPlayerCity(a) && camps->counters.dispatchAreaTasks[a][0] != 0)
            area = a;
    ASSERT_GE(area, 0) << "the first month draws the board of an area where the player holds a city";

    // A task the troop can meet: its requirements are a head count, the capital's stores or none.
    auto meetable = [](const TDispatchTaskInfo& task) {
        if (CGeneralDispatchUI::troopSizeOf(task) == 0)
            return false;
        for (const TDispatchTriple& r : task.requirements)
            if (r.first != 3 && r.first != 4 && r.first != 5)
                return false;
        return true;
    };
    // The shortest such task on the drawn boards, so the journey plays as few months as it can.
    int taskId = 0;
    int chosenArea = -1;
    int months = 0;
    auto findTask = [&] {
        taskId = 0;
        chosenArea = -1;
        months = 0;
        for (int a = 0; a < CGeneralDispatchUI::kAreas; ++a)
            for (int id : camps->counters.dispatchAreaTasks[a]) {
                const TDispatchTaskInfo* task = CGameItemManager::getInstance()->findDispatchTask(id);
                if (task && CCityManager::getInstance()->areaHasPlayerCity(a) &&
                    CGameItemManager::getInstance()->isDispatchTaskOpen(id) && meetable(*task) &&
                    (!taskId || task->duration < months)) {
                    taskId = id;
                    chosenArea = a;
                    months = task->duration;
                }
            }
    };
    // The board is drawn at random; while it offers nothing this troop can meet, months pass from the desk
    // until the board is drawn again.
    findTask();
    for (int wait = 0; taskId == 0 && wait < 24; ++wait) {
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, "dispatch board wait " + std::to_string(wait + 1)));
        findTask();
    }
    ASSERT_TRUE(j.pressPath("plate2001", "seat of government plate"));
    j.settle();
    ASSERT_TRUE(j.pressText("Dispatch task", "dispatch tab"));
    CGeneralDispatchUI* page = CGeneralDispatchUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(page->countText(), "0/6");
    j.shot("dispatch overview");

    ASSERT_TRUE(j.press(page->areaPicture(area), "area picture"));
    ASSERT_TRUE(page->areaPanel()->isVisible());
    ASSERT_GT(taskId, 0) << "no open task a troop can meet";
    if (chosenArea != area) {
        ASSERT_TRUE(j.press(CBaseLayerUI2::getInstance()->tab(4), "resign tab"));
        ASSERT_TRUE(j.press(CBaseLayerUI2::getInstance()->tab(5), "back to the overview"));
        ASSERT_TRUE(j.press(page->areaPicture(chosenArea), "area of the task"));
    }
    const TDispatchTaskInfo* task = CGameItemManager::getInstance()->findDispatchTask(taskId);
    const int size = CGeneralDispatchUI::troopSizeOf(*task);
    ASSERT_TRUE(j.press(page->taskEntry(taskId), "task entry"));
    ASSERT_EQ(page->selectedTask(), taskId);
    j.shot("dispatch task view");
    ASSERT_TRUE(j.press(page->troopHead(0), "troop portrait"));
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen()) << "top " << j.topScreenName();
    ASSERT_GE(table->getInnerList()->getItemCount(), size);
    std::vector<CGeneral*> troop;
    for (int k = 0; k < size; ++k) {
        auto* g = static_cast<CGeneral*>(table->getInnerList()->getItem(k));
        ASSERT_TRUE(j.press(j.findText(fullNameOf(g), table), "troop member " + fullNameOf(g)));
        troop.push_back(g);
    }
    ASSERT_TRUE(j.press(table->getConfirmButton(), "pick table OK"));
    ASSERT_EQ(page->chosenGenerals().size(), static_cast<std::size_t>(size));
    CGeneral* first = page->chosenGenerals().front();
    j.shot("dispatch troop chosen");
    ASSERT_TRUE(page->confirmAllowed()) << "the troop meets the task";
    ASSERT_TRUE(j.press(getFrameButton(0), "dispatch OK"));
    clickThroughIllustration(j);
    ASSERT_EQ(first->getWork()->type, CGeneralDispatchUI::kLeaderWork);

    // The task's months pass: the slot offers the collect button, and collecting brings the rewards home.
    journey::backToTheDesk(j, "leave the seat of government");
    for (int month = 0; month < months; ++month)
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, "dispatch month " + std::to_string(month + 1)));
    ASSERT_TRUE(j.pressPath("plate2001", "seat of government plate again"));
    j.settle();
    ASSERT_TRUE(j.pressText("Dispatch task", "dispatch tab again"));
    ASSERT_TRUE(page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(page->countText(), "1/6");
    cocos2d::Node* row = page->slotRow(0);
    ASSERT_NE(row, nullptr);
    cocos2d::Node* collect = row->getChildByTag(0)->getChildByTag(1)->getChildByTag(6);
    ASSERT_TRUE(collect && collect->isVisible()) << "the troop's months have passed";
    j.shot("dispatch troop back");
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    const int moneyBefore = capital->getMoney();
    ASSERT_TRUE(j.press(collect, "collect"));
    EXPECT_TRUE(page->rewardPanel()->isVisible());
    EXPECT_EQ(page->countText(), "0/6");
    EXPECT_GT(capital->getMoney(), moneyBefore) << "the task's money reward";
    j.shot("dispatch rewards");
    EXPECT_EQ(j.missingTexts(), 0u);
}
