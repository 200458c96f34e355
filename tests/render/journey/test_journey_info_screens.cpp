// The information screens reached as a player reaches them on the desk: a row of the camps table opens the camp
// details, a row of the marching forces table the troops details of the capital's march, and the title's
// achievements button the achievement page; none of them goes to the page opener's record. Every step keeps its screenshot.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapHotspots.h"
#include "bigmap/CBigMapSprite.h"
#include "bigmap/CBigMapUI.h"

#include "gui/pages/PageOpener.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "gui/elements/CGameElementList.h"
#include "gui/flow/CAchievementUI.h"
#include "gui/generals/CGernalDetailsUI.h"
#include "gui/lists/CAbilityListVertical.h"
#include "gui/lists/CSkillListVertical.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/elements/RecordCellText.h"
#include "gui/military/CArmyDetailinfoUI.h"
#include "gui/military/CTroopsDetailinfoUI.h"
#include "game/ArmyStrength.h"
#include "general/CArmyType.h"
#include "gui/pages/TabPages.h"
#include "gui/state/CCampDetailUI.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "2d/CCNode.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

std::string campName(const CCamp* camp)
{
    char name[256] = "";
    const char* words = camp->getName(name, sizeof name);
    return words ? words : "";
}

bool boxesMeet(const cocos2d::Rect& a, const cocos2d::Rect& b)
{
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

bool boxWithin(const cocos2d::Rect& inner, const cocos2d::Rect& outer)
{
    return inner.getMinX() >= outer.getMinX() - 1 && inner.getMaxX() <= outer.getMaxX() + 1 &&
           inner.getMinY() >= outer.getMinY() - 1 && inner.getMaxY() <= outer.getMaxY() + 1;
}

// The leader's details from the desk's portrait: the name clear of the information lines, each row list inside
// its page below the tabs and beside its group buttons, no bar button that would open an empty frame, and the
// "Close" button drawn over the page and closing it.
void leadersDetailsLaidOutInTheirFrame(journey::Journey& j, CCamp* player)
{
    ASSERT_TRUE(j.pressPath("satrapIcon", "leader's portrait"));
    CGernalDetailsUI* details = CGernalDetailsUI::getInstance();
    ASSERT_TRUE(details->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(details->getGeneral(), player->getLeader());
    const cocos2d::Rect window(0, 0, journey::Journey::kWindowWidth, journey::Journey::kWindowHeight);
    const cocos2d::Rect name = j.windowRect(details->nameText()->getVirtualRenderer());
    for (int child : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 741}) {
        cocos2d::ui::Text* value = details->infoText(child);
        ASSERT_NE(value, nullptr) << child;
        EXPECT_FALSE(boxesMeet(name, j.windowRect(value->getParent()))) << "the name is drawn over line " << child;
    }
    float tabsBottom = 0;
    for (int tab = 0; tab < 8; ++tab)
        tabsBottom = std::max(tabsBottom, j.windowRect(details->pageTab(tab)).getMaxY());
    struct ListPage {
        int tab;
        cocos2d::Node* list;
        CGameListVertical4* bar;
        int groups;
    };
    const ListPage pages[] = {{0, details->abilityList(), details->abilityList(), 6},
                              {1, details->skillList(), details->skillList(), 4}};
    for (const ListPage& page : pages) {
        SCOPED_TRACE("page " + std::to_string(page.tab));
        ASSERT_TRUE(j.press(details->pageTab(page.tab), "details tab " + std::to_string(page.tab)));
        const cocos2d::Rect list = j.windowRect(page.list);
        EXPECT_TRUE(boxWithin(list, j.windowRect(details->pageNode(page.tab)))) << "the list leaves its page";
        EXPECT_TRUE(boxWithin(list, window));
        EXPECT_GE(list.getMinY(), tabsBottom - 1) << "the list starts under the tab strip";
        for (int g = 0; g < page.groups; ++g) {
            cocos2d::Node* box = page.tab == 0 ? static_cast<cocos2d::Node*>(details->attributeTab(g))
                                               : static_cast<cocos2d::Node*>(details->skillTab(g));
            EXPECT_FALSE(boxesMeet(list, j.windowRect(box))) << "group button " << g << " lies on the list";
        }
        EXPECT_FALSE(page.bar->getFilterButton()->isVisible()) << "a filter with nothing to filter";
        EXPECT_FALSE(page.bar->getExpandButton()->isVisible()) << "a table button with no table";
    }
    ASSERT_TRUE(j.press(details->pageTab(1), "skills tab again"));
    ASSERT_TRUE(j.press(details->skillTab(1), "advanced skills"));
    EXPECT_EQ(details->skillRows().size(), 13u);
    // A skill's row opens its description from the row's own button, and closes it again.
    cocos2d::Node* firstRow = nullptr;
    for (cocos2d::Node* row : details->skillList()->getRowPool())
        if (row->isVisible() && row->getTag() == 0)
            firstRow = row;
    ASSERT_NE(firstRow, nullptr);
    cocos2d::Node* description = firstRow->getChildByTag(CGameListVertical4::kDetailPanelTag);
    auto* describe = dynamic_cast<cocos2d::ui::Button*>(firstRow->getChildByTag(CGameListVertical4::kDetailButtonTag));
    ASSERT_TRUE(description != nullptr && describe != nullptr);
    EXPECT_FALSE(description->isVisible());
    ASSERT_TRUE(j.press(describe, "first skill's description"));
    EXPECT_TRUE(description->isVisible()) << "the skill's description opens under its row";
    auto* words = dynamic_cast<cocos2d::ui::Text*>(description->getChildByTag(CSkillListVertical::kDescriptionChild));
    ASSERT_NE(words, nullptr);
    EXPECT_FALSE(words->getString().empty());
    ASSERT_TRUE(j.press(describe, "first skill's description closed"));
    EXPECT_FALSE(description->isVisible());
    cocos2d::ui::Button* close = details->closeButton(5);
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(boxWithin(j.windowRect(close), window));
    ASSERT_TRUE(j.press(close, "details Close"));
    EXPECT_FALSE(details->isVisible());
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    ASSERT_TRUE(j.pressPath("satrapIcon", "leader's portrait again"));
    ASSERT_TRUE(j.press(details->closeButton(4), "details corner cross"));
    EXPECT_FALSE(details->isVisible());
}

} // namespace

TEST(Journey, TheInformationScreensOpenFromTheTitleAndTheDesksTables)
{
    journey::Journey j("info_screens");
    ASSERT_TRUE(j.started());
    pages::recordingOpener().clear();
    // The title's achievements button: the page that the desk's achievement command also opens.
    ASSERT_TRUE(j.pressText("Achievements", "title achievements"));
    CAchievementUI* achievements = CAchievementUI::getInstance();
    ASSERT_TRUE(achievements && achievements->isVisible());
    EXPECT_EQ(j.topScreenName(), "CAchievementUI");
    // The page factory of the game hands out the same page for its kind.
    cocos2d::Node* page = nullptr;
    CComboProtocol* pageInterface = nullptr;
    createTabPage(CAchievementUI::kPageKind, page, pageInterface);
    EXPECT_EQ(page, achievements);
    ASSERT_TRUE(j.pressText("Battles", "battles tab"));
    EXPECT_EQ(achievements->currentTab(), 3);
    ASSERT_TRUE(j.press(j.find("achievementui/close"), "close achievements"));
    EXPECT_FALSE(achievements->isVisible());

    ASSERT_TRUE(j.startNewGame());
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);

    leadersDetailsLaidOutInTheirFrame(j, player);
    ASSERT_FALSE(testing::Test::HasFatalFailure());

    // The camps table: a click on another camp's row opens its details.
    ASSERT_TRUE(j.pressText("News", "news"));
    ASSERT_TRUE(j.pressPath("qingbao_ui/camps", "camps table"));
    CGameElementList* camps = CGameElementList::getCampList();
    ASSERT_TRUE(camps && camps->isOpen()) << "top " << j.topScreenName();
    CCamp* other = nullptr;
    for (int i = 0; i < camps->getInnerList()->getItemCount() && other == nullptr; ++i) {
        auto* camp = static_cast<CCamp*>(camps->getInnerList()->getItem(i));
        if (camp && camp != player)
            other = camp;
    }
    ASSERT_NE(other, nullptr);
    // What the player does not know of a camp reads "***" under a caption that says what is hidden: the
    // storehouse's items, never a "Rank" over that count.
    const std::vector<std::string> texts = j.shownTexts(camps);
    const auto shown = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
    EXPECT_TRUE(shown("Items") && shown("Coalition") && !shown("Rank")) << "the camps table's captions";
    if (other->getCapital() && other->getCapital()->getIntelLevel() < 1) {
        EXPECT_TRUE(shown("***")) << campName(other) << " is known at level 0, yet nothing is hidden";
    }
    ASSERT_TRUE(j.press(j.findText(campName(other), camps), "camp row " + campName(other)));
    CCampDetailUI* campDetails = CCampDetailUI::getInstance();
    ASSERT_TRUE(campDetails && campDetails->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(j.topScreenName(), "CCampDetailUI");
    EXPECT_EQ(campDetails->shownCamp(), other);
    ASSERT_TRUE(j.pressText("Relations", "relations tab"));
    EXPECT_EQ(campDetails->currentTab(), CCampDetailUI::kFirstTab + 1);
    ASSERT_TRUE(j.pressText("Technologies", "technologies tab"));
    ASSERT_TRUE(j.press(j.find("camp_detailUi/close"), "close camp details"));
    EXPECT_FALSE(campDetails->isVisible());
    ASSERT_TRUE(j.press(j.findText("Cancel", camps), "close camps table"));
    EXPECT_FALSE(camps->isOpen());

    // The marching forces table: a click on the force's row.
    CCity* target = journey::neighbourTarget(player->getCapital());
    ASSERT_NE(target, nullptr) << "the capital has no neighbour of another camp";
    CWork* march = journey::dispatchFromTheDesk(j, player->getCapital(), target);
    ASSERT_NE(march, nullptr);
    ASSERT_TRUE(j.pressText("News", "news again"));
    ASSERT_TRUE(j.pressPath("qingbao_ui/marches", "marching forces table"));
    CGameElementList* forces = CGameElementList::getTroopsList();
    ASSERT_TRUE(forces && forces->isOpen()) << "top " << j.topScreenName();
    char leader[256] = "";
    getTroopsCellText(&march->troops, 558, leader, sizeof leader);
    cocos2d::Node* row = j.findText(leader, forces);
    ASSERT_NE(row, nullptr) << "the force's row names its leader: " << leader;
    ASSERT_TRUE(j.press(row, "force row"));
    CTroopsDetailinfoUI* troops = CTroopsDetailinfoUI::getInstance();
    ASSERT_TRUE(troops && troops->isVisible());
    EXPECT_EQ(troops->currentTroops(), &march->troops);
    // A row for each unit of the force, none past them.
    const int units = march->troops.usedCount();
    ASSERT_GE(units, 1);
    for (int row = 0; row < units; ++row)
        EXPECT_TRUE(troops->unitRow(row)->isVisible()) << "unit row " << row;
    if (units < CTroops::kMaxArmies) {
        EXPECT_FALSE(troops->unitRow(units)->isVisible()) << "unit row " << units;
    }
    // The force's days of food as the formation and the battle count them, not a reckoning of the table's own.
    const std::string days = std::to_string(foodDays(march->troops, march->troops.food));
    EXPECT_EQ(troops->totalLabel(3)->getString(), days + " days");
    j.shot("troops details");
    ASSERT_TRUE(j.press(j.find("troopsdetailinfo/close"), "close troops details"));
    EXPECT_FALSE(troops->isVisible());
    ASSERT_TRUE(j.press(j.findText("Cancel", forces), "close forces table"));
    EXPECT_FALSE(forces->isOpen());

    for (const pages::PageCall& call : pages::recordingOpener().calls())
        ADD_FAILURE() << "the page opener only recorded " << call.page;
    EXPECT_EQ(j.missingTexts(), 0u);
}

// The army type table: a click on a row opens that type's details, with the table's types to browse; a click
// on another type in the browse list shows that one, and the close button leaves the table open behind.
TEST(Journey, TheArmyTypeTablesRowsOpenTheArmyTypeDetails)
{
    journey::Journey j("army_details");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    pages::recordingOpener().clear();
    ASSERT_TRUE(j.pressText("News", "news"));
    ASSERT_TRUE(j.pressPath("qingbao_ui/armytypes", "army type table"));
    CGameElementList* table = CGameElementList::getArmyTypeList();
    ASSERT_TRUE(table && table->isOpen()) << "top " << j.topScreenName();
    ASSERT_GT(table->getInnerList()->getItemCount(), 2);
    j.shot("army type table");
    CArmyDetailinfoUI* details = journey::openArmyTypeDetailsFromRow(j, 1);
    ASSERT_NE(details, nullptr);
    j.shot("army type details");
    // The list scrolls the picked type to its top: the one below it is in view.
    auto* other = static_cast<CArmyType*>(table->getInnerList()->getItem(2));
    ASSERT_TRUE(j.press(j.findText(other->getName(), details->browseList()), "browse to " + std::string(other->getName())));
    EXPECT_EQ(details->shownType(), other);
    j.shot("army type details browsed");
    ASSERT_TRUE(j.press(j.find("armydetailinfo/close"), "close army type details"));
    EXPECT_FALSE(details->isVisible());
    EXPECT_TRUE(table->isOpen());
    ASSERT_TRUE(j.press(j.findText("Cancel", table), "close army type table"));
    EXPECT_FALSE(table->isOpen());
    for (const pages::PageCall& call : pages::recordingOpener().calls())
        ADD_FAILURE() << "the page opener only recorded " << call.page;
    EXPECT_EQ(j.missingTexts(), 0u);
}

// The player's own march on the big map: a click on it (through the chooser where it stands over its city)
// opens its menu, and the menu's "View" the troops details of that force.
TEST(Journey, AMarchsMenuOnTheBigMapOpensItsTroopsDetails)
{
    journey::Journey j("march_menu");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    pages::recordingOpener().clear();
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    CCity* capital = player ? player->getCapital() : nullptr;
    ASSERT_NE(capital, nullptr) << "no player's capital to march from";
    CCity* target = journey::neighbourTarget(capital);
    ASSERT_NE(target, nullptr) << "the capital has no neighbour of another camp";
    CWork* march = journey::dispatchFromTheDesk(j, capital, target);
    ASSERT_NE(march, nullptr);

    ASSERT_TRUE(j.pressPath("CMainUI/outcity", "leave the city"));
    CBigMapUI* map = CBigMapUI::existing();
    ASSERT_TRUE(map && map->isVisible()) << "top " << j.topScreenName();
    j.settle();
    j.shot("big map with the march");
    float sx = 0, sy = 0;
    CBigMapDrawer::getInstance()->mapToScreen(march->curposx, march->curposy, sx, sy);
    // The map counts from the bottom of the window, the mouse from its top.
    const journey::WindowPoint at{static_cast<int>(sx), journey::Journey::kWindowHeight - static_cast<int>(sy)};
    ASSERT_TRUE(at.x >= 0 && at.x < journey::Journey::kWindowWidth && at.y >= 0 &&
                at.y < journey::Journey::kWindowHeight)
        << "the march stands outside the window at (" << at.x << ", " << at.y << ")";
    j.clickAt(at);
    j.settle();
    ASSERT_TRUE(map->isChooserShown()) << "a click on the march at (" << at.x << ", " << at.y << ") showed nothing";
    const auto chooserEntries = [map] {
        std::vector<cocos2d::ui::Button*> entries;
        for (cocos2d::Node* child : map->chooserList()->getChildren())
            if (auto* entry = dynamic_cast<cocos2d::ui::Button*>(child))
                entries.push_back(entry);
        return entries;
    };
    // Over its city the map first asks which of the two was meant.
    if (j.findText("View", map->chooserList()) == nullptr) {
        const auto& hits = CBigMapHotspots::getInstance()->hits();
        const std::vector<cocos2d::ui::Button*> entries = chooserEntries();
        cocos2d::ui::Button* marchEntry = nullptr;
        for (std::size_t i = 0; i < hits.size() && i < entries.size(); ++i)
            if (hits[i].sprite && hits[i].sprite->kind() == CBigMapSprite::kMarch)
                marchEntry = entries[i];
        ASSERT_NE(marchEntry, nullptr) << "the chooser offers no march among " << hits.size() << " hits";
        j.shot("chooser over the city");
        ASSERT_TRUE(j.press(marchEntry, "chooser march entry"));
        j.settle();
    }
    j.shot("march menu");
    ASSERT_TRUE(j.pressText("View", "march menu view"));
    CTroopsDetailinfoUI* troops = CTroopsDetailinfoUI::getInstance();
    ASSERT_TRUE(troops && troops->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(troops->currentTroops(), &march->troops);
    EXPECT_TRUE(troops->unitRow(0)->isVisible());
    j.shot("troops details from the march menu");
    ASSERT_TRUE(j.press(j.find("troopsdetailinfo/close"), "close troops details"));
    EXPECT_FALSE(troops->isVisible());

    for (const pages::PageCall& call : pages::recordingOpener().calls())
        ADD_FAILURE() << "the page opener only recorded " << call.page;
    EXPECT_EQ(j.missingTexts(), 0u);
}
