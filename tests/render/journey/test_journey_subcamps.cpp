// A player forms and sets up a sub-camp: the state button's frame has the sub-camp tab; its first tab picks
// cities of the main sub-camp on the world map (the legend's "Done" ends the pick), a seat and a leader from
// their tables, and the frame's OK forms it; the second tab shows it among the six slots, the third sets its
// policy. The desk's command 507 then opens the same page in the state frame. After the month the sub-camp's AI
// has run its city toward the plan, which the sub-camps' details show.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "gui/pages/PageOpener.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/CBaseLayerUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/state/CSubCampDetailUI.h"
#include "gui/state/CSubCampUI.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CSubcamp.h"

#include "2d/CCNode.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Every shown node below the root that shows a text.
void forEachShownText(const cocos2d::Node* root, const std::function<void(const cocos2d::Node*)>& visit)
{
    for (const cocos2d::Node* child : root->getChildren()) {
        if (!child->isVisible())
            continue;
        if (!journey::Journey::textOf(child).empty())
            visit(child);
        forEachShownText(child, visit);
    }
}

// The row of the open table pressed on the text it shows.
bool pressRow(journey::Journey& j, CGameElementList* table, const std::string& words, const std::string& step)
{
    return j.press(j.findText(words, table), step);
}

// The city of the camp nearest to the capital that may form a sub-camp, drawn on the map.
CCity* nearestSubcampCity(const CCity* capital)
{
    std::vector<CCity*> onTheMap;
    for (CCity* c : CSubCampUI::newSubcampCandidates())
        if (c->getMapNode())
            onTheMap.push_back(c);
    return onTheMap.empty() ? nullptr : journey::nearestTo(capital, onTheMap);
}

// The city's officer seasoned enough to lead a sub-camp, as the sample world makes the governors of the player
// camp's cities but the capital.
CGeneral* seasonedOfficer(CCity* city)
{
    for (CGeneral* g : city->getOfficerList())
        if (g->getExpLevel() > 10)
            return g;
    return nullptr;
}

// The state button's sub-camp tab: the city picked on the world map, the seat and the leader from their tables,
// the frame's OK forms the sub-camp and its leader's answer is clicked away. The page stays open.
CSubcamp* formSubcampOnTheStatePage(journey::Journey& j, CCamp* player, CCity* city, CGeneral* leader)
{
    if (!j.pressPath("CMainUI/func_node/290/0", "state button") || !j.pressText("Sub-camps", "sub-camp tab"))
        return nullptr;
    CSubCampUI* page = CSubCampUI::existingInstance();
    EXPECT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    if (page == nullptr || !page->isVisible())
        return nullptr;
    EXPECT_EQ(page->currentTab(), 0);
    EXPECT_FALSE(getFrameButton(0)->isEnabled()) << "an empty draft cannot be confirmed";

    // The cities on the world map, ended with the legend's "Done".
    if (!j.press(page->buttonAt({0, 0, 0}), "pick cities"))
        return nullptr;
    EXPECT_EQ(j.topScreenName(), "CWorldUI_0");
    EXPECT_TRUE(page->session().running());
    journey::viewCities(j, {city});
    if (!j.press(city->getMapNode(), "sub-camp city on the map"))
        return nullptr;
    EXPECT_EQ(page->selection().size(), 1u);
    if (!j.pressText("Done", "pick done"))
        return nullptr;
    EXPECT_FALSE(page->session().running());
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->newCities(), std::vector<CCity*>{city});
    EXPECT_NE(j.findText(city->getName(), page), nullptr) << "the short list names the city";

    // Seat and leader from their tables.
    if (!j.press(page->buttonAt({0, 0, 2}), "seat button"))
        return nullptr;
    CGameElementList* cities = CGameElementList::getCityList();
    if (!cities->isOpen() || !pressRow(j, cities, city->getName(), "seat row") ||
        !j.press(cities->getConfirmButton(), "seat confirm"))
        return nullptr;
    EXPECT_EQ(page->newSeat(), city);
    if (!j.press(page->buttonAt({0, 1, 0}), "leader button"))
        return nullptr;
    CGameElementList* generals = CGameElementList::getMain();
    if (!generals->isOpen() || !pressRow(j, generals, journey::fullNameOf(leader), "leader row") ||
        !j.press(generals->getConfirmButton(), "leader confirm"))
        return nullptr;
    EXPECT_EQ(page->newPost(1), leader);
    j.shot("new sub-camp drafted");
    EXPECT_TRUE(getFrameButton(0)->isEnabled());
    if (!j.press(getFrameButton(0), "form the sub-camp"))
        return nullptr;
    CSubcamp* formed = player->findSubcamp(2);
    EXPECT_NE(formed, nullptr);
    if (formed == nullptr)
        return nullptr;
    EXPECT_EQ(formed->getSeat(), city);
    EXPECT_EQ(formed->getSubcampOfficer(0), leader);
    EXPECT_EQ(city->subcampid, 2);
    EXPECT_EQ(j.topScreenName(), "CCommonTalkUI") << "the sub-camp's leader answers";
    if (!j.press(CCommonTalkUI::getInstance()->backdrop(), "talk closed"))
        return nullptr;
    EXPECT_TRUE(page->isVisible());
    return formed;
}

// The news menu's sub-camps table, and a click on the player's camp: the detail screen on the camp's
// sub-camps, or null (with the failure named).
CSubCampDetailUI* openSubcampDetails(journey::Journey& j, CCamp* player)
{
    if (!j.pressText("News", "news") || !j.pressPath("qingbao_ui/2000/2/13", "sub-camps table"))
        return nullptr;
    auto* table = dynamic_cast<CGameElementList*>(j.topScreen());
    EXPECT_NE(table, nullptr) << "the top screen is " << j.topScreenName();
    char name[128] = "";
    if (table == nullptr || !j.press(j.findText(player->getName(name, sizeof name), table), "the player's camp"))
        return nullptr;
    CSubCampDetailUI* screen = CSubCampDetailUI::existingInstance();
    EXPECT_TRUE(screen && screen->isVisible()) << "top " << j.topScreenName();
    if (screen == nullptr || !screen->isVisible())
        return nullptr;
    EXPECT_EQ(screen->currentCamp(), player);
    return screen;
}

} // namespace

TEST(Journey, ASubcampIsFormedFromTheStateButtonAndItsPolicySet)
{
    journey::Journey j("subcamps");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    CCity* city = nearestSubcampCity(capital);
    ASSERT_NE(city, nullptr) << "the sample camp holds no city but its capital";
    CGeneral* leader = seasonedOfficer(city);
    ASSERT_NE(leader, nullptr) << "no officer of the city is seasoned enough to lead";
    CSubcamp* formed = formSubcampOnTheStatePage(j, player, city, leader);
    ASSERT_NE(formed, nullptr);
    CSubCampUI* page = CSubCampUI::existingInstance();

    // The slots tab shows the main sub-camp and the new one.
    ASSERT_TRUE(j.press(page->tabBox(1), "slots tab"));
    EXPECT_EQ(page->currentTab(), 1);
    EXPECT_EQ(page->slot(1).seat, city);
    EXPECT_NE(j.findText(journey::fullNameOf(leader), page), nullptr) << "the slot names its leader";
    j.shot("sub-camps tab");

    // The policy tab: the sub-camp chosen from its table, kind 2 checked, OK applies it.
    ASSERT_TRUE(j.press(page->tabBox(2), "policy tab"));
    EXPECT_EQ(page->currentTab(), 2);
    EXPECT_FALSE(getFrameButton(0)->isEnabled());
    ASSERT_TRUE(j.press(page->buttonAt({2, 368, 101, 0}), "choose the sub-camp"));
    CGameElementList* subcamps = CGameElementList::getSubCampList();
    ASSERT_TRUE(subcamps->isOpen());
    ASSERT_EQ(subcamps->getInnerList()->getItemCount(), 1);
    ASSERT_TRUE(pressRow(j, subcamps, pagetext::text(25036), "sub-camp row"));
    ASSERT_TRUE(j.press(subcamps->getConfirmButton(), "sub-camp confirm"));
    EXPECT_EQ(page->editedSubcamp(), formed);
    ASSERT_TRUE(j.press(page->policyBox(101, 202), "kind 2"));
    EXPECT_EQ(page->workingPolicy().subcamppolicytype, 2);
    j.shot("policy tab");
    ASSERT_TRUE(getFrameButton(0)->isEnabled());
    ASSERT_TRUE(j.press(getFrameButton(0), "policy OK"));
    EXPECT_EQ(formed->getSubcampPolicy(), 2);
    ASSERT_TRUE(j.press(CCommonTalkUI::getInstance()->backdrop(), "policy talk closed"));
    ASSERT_TRUE(j.press(getFrameButton(2), "state frame close"));
    EXPECT_FALSE(page->isVisible());

    // The state button again: the same page in the state frame, on its first tab.
    ASSERT_TRUE(j.pressPath("CMainUI/func_node/290/0", "state button again"));
    ASSERT_TRUE(j.pressText("Sub-camps", "sub-camp tab again"));
    EXPECT_TRUE(page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(page->currentTab(), 0);
    EXPECT_TRUE(CBaseLayerUI::getInstance()->isVisible());
    for (const pages::PageCall& call : pages::recordingOpener().calls())
        EXPECT_NE(call.page, "CSubCampUI::open") << "the sub-camp page opened for real";

    // The sub-camp outlasts the month with its seat, leader and policy.
    ASSERT_TRUE(j.press(getFrameButton(2), "state frame closed again"));
    const int agriculture = city->getAgriculture();
    const int business = city->getBusiness();
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month of the sub-camp"));
    ASSERT_EQ(player->findSubcamp(2), formed);
    EXPECT_EQ(formed->getSeat(), city);
    EXPECT_EQ(formed->getSubcampOfficer(0), leader);
    EXPECT_EQ(formed->getSubcampPolicy(), 2);
    EXPECT_EQ(city->subcampid, 2);
    // Its AI ran its city through the month: the city's policy holds the targets the sub-camp plans, and the
    // works its officers were given raised the city toward them.
    EXPECT_GT(city->getPolicy().agriculture, 0) << "the sub-camp planned no agriculture target";
    EXPECT_GT(city->getAgriculture(), agriculture) << "nothing developed the sub-camp's agriculture";
    EXPECT_GT(city->getBusiness(), business) << "nothing developed the sub-camp's business";
    const int gained = formed->getDevelopmentGain(0);
    EXPECT_EQ(gained, city->getAgriculture() - agriculture);
    // The sub-camps' details, as the news menu opens them, show what the month did against the plan.
    CSubCampDetailUI* screen = openSubcampDetails(j, player);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(j.press(screen->tab(1), "second tab after the month"));
    ASSERT_EQ(screen->currentSubcamp(), formed);
    const std::vector<std::string> plan = screen->drawnPlanCells();
    // Five cells a row, the development rows first, agriculture the first of them: what, kind, planned, done,
    // the share done.
    ASSERT_GE(plan.size(), 5u);
    EXPECT_EQ(plan[3], std::to_string(gained)) << "the plan's agriculture row shows " << plan[3] << " done";
    j.shot("the sub-camp's month against its plan");
    ASSERT_TRUE(j.press(j.find("CSubCampDetailUI/close"), "detail close after the month"));
    EXPECT_EQ(j.missingTexts(), 0u);
}

// The news menu's sub-camps table: a click on the player's camp opens the detail screen on the camp's
// sub-camps; the second tab shows the sub-camp formed before, the close button leaves for the table.
TEST(Journey, TheSubcampsTableOpensTheDetailScreenOnTheCampsSubcamps)
{
    journey::Journey j("subcamp_details");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    // A sub-camp formed on the state page first, its frame closed.
    CCity* seat = nearestSubcampCity(player->getCapital());
    ASSERT_NE(seat, nullptr);
    CGeneral* leader = seasonedOfficer(seat);
    ASSERT_NE(leader, nullptr);
    CSubcamp* formed = formSubcampOnTheStatePage(j, player, seat, leader);
    ASSERT_NE(formed, nullptr);
    ASSERT_TRUE(j.press(getFrameButton(2), "state frame close"));

    CSubCampDetailUI* screen = openSubcampDetails(j, player);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->tab(0)->isSelected());
    EXPECT_EQ(screen->drawnPlanCells().front(), "---") << "the player's own main sub-camp plans nothing here";
    j.shot("main sub-camp details");
    ASSERT_TRUE(j.press(screen->tab(1), "second tab"));
    EXPECT_EQ(screen->currentSubcamp(), formed);
    EXPECT_EQ(screen->textAt({0, 1}), pagetext::text(25036));
    j.shot("sub-camp 2 details");
    ASSERT_TRUE(j.press(screen->tableButton(1000), "city table"));
    CGameElementList* cities = CGameElementList::getCityList();
    ASSERT_TRUE(cities->isOpen());
    ASSERT_TRUE(j.press(j.findText(seat->getName(), cities), "the seat's row"));
    EXPECT_EQ(j.topScreenName(), "CCityDetailInfoUI") << "the city's details open over the table";
    j.pressRight({journey::Journey::kWindowWidth / 2, journey::Journey::kWindowHeight / 2}, "city details closed");
    ASSERT_TRUE(cities->isOpen()) << "the city table stays";
    ASSERT_TRUE(j.press(cities->getCancelButton(), "city table closed"));
    // The officers of the sub-camp's cities: every caption and cell the table's view shows is whole, the
    // columns it cannot hold wait beside it behind its arrow.
    ASSERT_TRUE(j.press(screen->tableButton(1002), "officers table"));
    CGameElementList* officers = CGameElementList::getMain();
    ASSERT_TRUE(officers && officers->isOpen()) << "top " << j.topScreenName();
    EXPECT_GT(officers->getInnerList()->getItemCount(), 0);
    const cocos2d::Rect view = j.windowRect(officers->getInnerList());
    int texts = 0;
    for (const cocos2d::Node* part : {static_cast<const cocos2d::Node*>(officers->getHeaderNode()),
                                      static_cast<const cocos2d::Node*>(officers->getInnerList())})
        forEachShownText(part, [&](const cocos2d::Node* text) {
            const cocos2d::Rect box = j.windowRect(text);
            if (box.getMaxX() <= view.getMinX() || box.getMinX() >= view.getMaxX())
                return;
            ++texts;
            EXPECT_TRUE(box.getMinX() >= view.getMinX() - 1 && box.getMaxX() <= view.getMaxX() + 1)
                << "the view cuts " << j.describe(text) << " \"" << journey::Journey::textOf(text) << "\"";
        });
    EXPECT_GT(texts, 0);
    if (officers->minColumnScroll() < 0) {
        EXPECT_TRUE(officers->getColumnArrow(true)->isVisible()) << "columns lie beside the view with no arrow";
    }
    ASSERT_TRUE(j.press(officers->getCancelButton(), "officers table closed"));
    ASSERT_TRUE(j.press(j.find("CSubCampDetailUI/close"), "detail close"));
    EXPECT_FALSE(screen->isVisible());
    for (const pages::PageCall& call : pages::recordingOpener().calls())
        EXPECT_NE(call.page, "CSubCampDetailUI::showSubCamp") << "the detail screen opened for real";
    EXPECT_EQ(j.missingTexts(), 0u);
}
