// The desk's command dispatcher, its information tables and its world-map picks over the test world (camp 0
// the player's with cities 1 and 2, capital 1), the world screen answered by a recording double and the pages
// of other screens by the page opener's recording default.
#include "MainScreenFixture.h"

#include "bigmap/CWorldUI_0.h"
#include "bigmap/WorldScreenPicks.h"
#include "city/MilitaryLinks.h"
#include "gui/pages/PageOpener.h"
#include "gui/diplomacy/CCajoleUI.h"
#include "gui/military/CIntegrationUI.h"
#include "gui/officers/CEmployGeneralUI.h"
#include "launch/CampaignWindowScreens.h"
#include "launch/CommandPageOpener.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "common/TextById.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/pages/CBaseLayerMapUI.h"
#include "gui/pages/CBaseLayerUI.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/elements/ElementCellText.h"
#include "gui/elements/ElementRecords.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "gui/setsystemui/CSetSystemUI.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/GameSettings.h"

#include <algorithm>
#include <functional>

namespace {

using mainscreentest::MainScreenTest;
using mainscreentest::talkWords;

// The world screen during a pick: what it was asked, and its list and cancel controls for the test to press.
class RecordedPicks final : public militaryui::IWorldPicks {
public:
    void clearSelection() override { calls.push_back("clear"); }
    void open(int mode, int hint, std::function<void()> list) override
    {
        // The mode and hint are logged as text, so `open(40, 3, ...)` is found later as "open 40
        // 3". The list callback is kept, not run, so a test decides when the list button is
        // pressed.
        calls.push_back("open " + std::to_string(mode) + " " + std::to_string(hint));
        onList = std::move(list);
    }
    void close() override { calls.push_back("close"); }
    void disableFilterButton() override { calls.push_back("filter off"); }
    // Leaves no entry in `calls`; a test sees it through `onCancel`. `browse` writes the same
    // member, so whichever of the two ran last decides what a cancel press does.
    void setCancel(std::function<void()> cancel) override { onCancel = std::move(cancel); }
    void setConfirmEnabled(bool enabled) override { calls.push_back(enabled ? "confirm on" : "confirm off"); }
    void browse(std::function<void()> detail, std::function<void()> cancel) override
    {
        calls.push_back("browse");
        onDetail = std::move(detail);
        onCancel = std::move(cancel);
    }
    // Matches the whole logged string and ignores order and repeats: "open 4" would not find "open
    // 40 3".
    bool opened(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

    std::vector<std::string> calls;
    std::function<void()> onList;
    std::function<void()> onCancel;
    std::function<void()> onDetail;
};

// A city click handler that counts its calls through a pointer. The int belongs to the test, so it
// has to live as long as the handler can still be invoked.
struct CountingHandler final : galehold::IDelegate1<CCity*> {
    int* count;
    explicit CountingHandler(int* c) : count(c) {}
    void invoke(CCity*) override { ++*count; }
    bool equals(const galehold::IDelegate1<CCity*>*) const override { return false; }
};

// Null gives an empty string. The characters are copied into the returned string before the local
// buffer goes out of scope.
std::string nameOf(const CGeneral* g)
{
    char name[128] = "";
    return g ? g->getFullName(name, sizeof name) : "";
}

// Rows come back as untyped pointers, so the caller must cast to the type that the table in
// question holds. A null table or one without an inner list gives an empty vector.
std::vector<void*> rowsOf(CGameElementList* table)
{
    std::vector<void*> rows;
    if (table && table->getInnerList())
        table->getInnerList()->getAllItems(rows);
    return rows;
}

// Compares addresses, not contents: an equal but separate object does not count as listed. With no
// table the answer is false.
bool listed(CGameElementList* table, const void* element)
{
    const std::vector<void*> rows = rowsOf(table);
    return std::find(rows.begin(), rows.end(), element) != rows.end();
}

// Runs the desk against the recording world screen in `picks`. Tests change shared managers and
// singletons, so whatever a body may leave behind is put back in TearDown.
class DeskCommands : public MainScreenTest {
protected:
    void SetUp() override
    {
        MainScreenTest::SetUp();
        militaryui::setWorldPicks(&picks);
        // Officer 2 becomes the one who speaks the camp's refusals; the talk checks below compare
        // the speaker with his name.
        camp(0)->setDs(officer(2));
        // Both get the same `strname` but different surnames, so a speaker check can tell officer
        // 2 from general 9000.
        for (CGeneral* g : {officer(2), general(9000)}) {
            g->strsurname = g == officer(2) ? "Orsa" : "Narr";
            g->strname = "Vel";
        }
    }
    void TearDown() override
    {
        // Tables a test left open are closed while they still exist; the pool is destroyed after
        // that.
        for (CGameElementList* table : CGameElementList::pool())
            table->closeList();
        CGameElementList::destroyPool();
        if (CCommonTalkUI* talk = CCommonTalkUI::getInstance())
            talk->hide();
        // A failed ASSERT leaves a test body at once, before its own clean-up. The loop over the
        // state commands, for instance, resets the leader's work after an ASSERT, so the reset is
        // repeated here.
        leader(0)->getWork()->reset();
        campaignInPlay().battleWork = nullptr;
        // `picks` is a member of this fixture and dies with it, so the global pointer to it must
        // not outlast the test.
        militaryui::setWorldPicks(nullptr);
        // `madeItem` replaced the id the manager had given. The old one is put back first, so that
        // the manager deletes the item under the id it created it with.
        for (auto& [item, id] : made) {
            item->id = id;
            CGameItemManager::getInstance()->deleteItem(item);
        }
        // Runs last, since the steps above still reach the leader and the item manager of the test
        // world.
        MainScreenTest::TearDown();
    }
    // Leaves the camp with its capital alone. The caller has to add city 2 back. A failing ASSERT
    // in here ends this helper but not the test that called it.
    void holdOneCity()
    {
        camp(0)->removeCity(city(2));
        ASSERT_EQ(camp(0)->getCityCount(), 1);
    }
    static const std::vector<pages::PageCall>& pagesOpened() { return pages::recordingOpener().calls(); }
    // An item of the manager with that id and class, flagged as new; taken away again by TearDown.
    CGameItem* madeItem(int id, int itemClass)
    {
        TItemTemplate custom;
        custom.itemClass = itemClass;
        CGameItem* item = CGameItemManager::getInstance()->createImportedItem(custom);
        // The id is noted before it is overwritten below; noted any later, it would be the test's
        // own id, and TearDown could not restore the manager's.
        made.emplace_back(item, item->id);
        item->isnew = 1;
        item->itemclass = itemClass;
        item->id = id;
        return item;
    }
    static bool talkShown()
    {
        CCommonTalkUI* talk = CCommonTalkUI::getInstance();
        return talk && talk->isVisible();
    }
    // Reads the talk without a null check, so call it once `talkShown` has returned true.
    static std::string speaker() { return CCommonTalkUI::getInstance()->nameText()->getString(); }

    RecordedPicks picks;
    std::vector<std::pair<CGameItem*, int>> made;
};

// The rows run one after another in the same world, so each pass has to undo its city, its
// leader's work, its talk and its pick before the next starts.
TEST_F(DeskCommands, TheRefusalsAndOpeningsOfTheStateCommands)
{
    struct Case {
        const char* what;
        int id;
        bool oneCity;
        bool leaderMarching;
        int talkText; // 0: no talk
        bool narrator;
        const char* pick; // world screen call, or null
        const char* page; // page opened, or null
    };
    // The first row sets both obstacles and expects 8874, which fixes the order of the checks for
    // 500: a marching leader is reported before the single city, whose own refusal is 8209.
    const Case cases[] = {
        {"500 marching, one city", 500, true, true, 8874, false, nullptr, nullptr},
        {"500 idle, one city", 500, true, false, 8209, false, nullptr, nullptr},
        {"500 idle, two cities", 500, false, false, 0, false, "open 40 3", nullptr},
        {"501 one city", 501, true, false, 8208, true, nullptr, nullptr},
        {"501 two cities", 501, false, false, 0, false, "open 41 3", nullptr},
        {"507 one city", 507, true, false, 25027, false, nullptr, nullptr},
        {"507 two cities", 507, false, false, 0, false, nullptr, "CSubCampUI::open"},
        {"102", 102, false, false, 0, false, "open 36 3", nullptr},
        {"104", 104, false, false, 0, false, nullptr, "CAppointmentUI::open"},
        {"506", 506, false, false, 0, false, nullptr, nullptr},
        {"809", 809, false, false, 0, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        if (c.oneCity)
            holdOneCity();
        if (c.leaderMarching)
            leader(0)->getWork()->type = 6;
        // Cleared after the world is arranged and right before the command, so the counts below
        // belong to this row alone.
        pages::recordingOpener().clear();
        picks.calls.clear();
        CMainUI::runCommand(c.id);
        EXPECT_EQ(talkShown(), c.talkText != 0) << c.what;
        if (c.talkText != 0 && talkShown()) {
            EXPECT_EQ(talkWords(), textById(c.talkText)) << c.what;
            EXPECT_EQ(speaker(), nameOf(c.narrator ? CGeneralManager::getInstance()->getGeneral(9000) : officer(2)))
                << c.what;
        }
        // The double never logs "none", so for a row without a pick this compares false with
        // false. The check after it is the stricter one: such a row must not touch the world
        // screen in any logged way.
        EXPECT_EQ(picks.opened(c.pick ? c.pick : "none"), c.pick != nullptr) << c.what;
        if (!c.pick) {
            EXPECT_TRUE(picks.calls.empty()) << c.what;
        }
        ASSERT_EQ(pagesOpened().size(), c.page ? 1u : 0u) << c.what;
        if (c.page) {
            EXPECT_EQ(pagesOpened()[0].page, c.page) << c.what;
        }
        // A pick stays active on the desk until it is cancelled. `onCancel` alone would not tell,
        // because it stays set from earlier rows; a non-zero pick command shows that one is
        // running now.
        if (desk->pickCommand() != 0 && picks.onCancel)
            picks.onCancel();
        CCommonTalkUI::getInstance()->hide();
        leader(0)->getWork()->reset();
        if (c.oneCity)
            camp(0)->addCity(city(2));
    }
    // The last row, 809, opens no page and the recorder was cleared before it, so the page found
    // after the next command can only come from that command.
    EXPECT_EQ(pages::recordingOpener().calls().size(), 0u);
    CMainUI::runCommand(104);
    EXPECT_EQ(pagesOpened().back().numbers, std::vector<int>{0}) << "the appointment page on tab 0";
}

// No drawn control sends these ids (the desk's buttons and the buildings open the same pages), so the journeys
// reach the pages by those controls; the dispatcher's own table is held here.
TEST_F(DeskCommands, EachPageCommandOpensItsOwnPage)
{
    struct Case {
        int id;
        const char* page;
        std::vector<int> numbers;
    };
    // The recorder answers here, so 100, 202 and 402 count as opened by name alone; the next test
    // shows them in their frames. The numbers matter too: 103 passes a 0, while the other rows
    // must pass nothing.
    const Case cases[] = {
        {0, "CGovernmentAffairsUI::open", {}}, {2, "CTechnologyUI::open", {}},  {3, "CAcademyUI::open", {}},
        {100, "CEmployGeneralUI::open", {}},   {101, "CSearchUI::open", {}},    {103, "CTreasureRewardUI::open", {0}},
        {105, "CHandleUI::open", {}},          {201, "CConscriptionUI::open", {}}, {202, "CIntegrationUI::open", {}},
        {203, "CTrainUI::open", {}},           {204, "CIntelligenceUI::open", {}}, {400, "CAlienateUI::open", {}},
        {401, "CRumourUI::open", {}},          {402, "CCajoleUI::open", {}},    {502, "CInheritUI::open", {}},
        {503, "CLoanUI::open", {}},            {504, "CGeneralContactUI::open", {}}, {505, "CCallNpcUI::open", {}},
        {802, "CAchievementUI::open", {}},
    };
    for (const Case& c : cases) {
        pages::recordingOpener().clear();
        CMainUI::runCommand(c.id);
        ASSERT_EQ(pagesOpened().size(), 1u) << c.id;
        EXPECT_EQ(pagesOpened()[0].page, c.page) << c.id;
        EXPECT_EQ(pagesOpened()[0].numbers, c.numbers) << c.id;
    }
    pages::recordingOpener().clear();
}

// The employing, integration and persuasion pages live only inside frames: their commands open the capital's
// frame on the page's tab, as a press on the building or the intrigue button and then the tab would.
TEST_F(DeskCommands, TheEmployingIntegrationAndPersuasionCommandsShowTheirPagesInTheirFrames)
{
    // The campaign's screens are installed before the game's opener takes over from the recorder.
    // The end of the test undoes both in reverse order.
    installCampaignWindowScreens();
    pages::setPageOpener(&gamePageOpener());
    // A node's own visible flag says nothing about its parents, so the whole chain up to the root
    // is checked. A page without a parent counts as not shown, even if its own flag is set.
    const auto shown = [](const cocos2d::Node* node) {
        if (!node->getParent())
            return false;
        for (; node; node = node->getParent())
            if (!node->isVisible())
                return false;
        return true;
    };
    // The page instances are fetched while this table is built, after the screens were installed,
    // and checked for null in the loop.
    struct Case {
        int id;
        cocos2d::Node* page;
        int frameKind;
    } cases[] = {{100, CEmployGeneralUI::getInstance(), 1},
                 {202, CIntegrationUI::getInstance(), 1},
                 {402, CCajoleUI::getInstance(), 0}};
    for (const Case& c : cases) {
        ASSERT_NE(c.page, nullptr) << c.id;
        pages::recordingOpener().clear();
        CMainUI::runCommand(c.id);
        // The game's opener is in place, so the recorder has to stay empty; an entry would mean
        // that the command never reached the real page.
        EXPECT_TRUE(pagesOpened().empty()) << c.id << " only recorded its page";
        // Persuasion depends on the world: without targets the command must leave the page hidden.
        // No frame is expected then, so the frame checks and the clean-up are skipped.
        if (c.id == 402 && !CCajoleUI::getInstance()->hasTargets()) {
            EXPECT_FALSE(shown(c.page)) << "nobody to persuade: only the refusal";
            continue;
        }
        EXPECT_TRUE(shown(c.page)) << c.id;
        EXPECT_EQ(topFrameKind(), c.frameKind) << c.id;
        // Removed after each case, so that `topFrameKind` in the next one reads the frame its own
        // command opened.
        destroyTabFrames();
    }
    // Null brings back the recording default for the tests that follow.
    pages::setPageOpener(nullptr);
    pages::recordingOpener().clear();
    removeCampaignWindowScreens();
}

TEST_F(DeskCommands, HandingTheCampOverAsksOnceAndLeavesTheCommandsQuiet)
{
    // A default `CWork` is enough, since what the test needs is a non-null `battleWork`. It lives
    // on the stack, so the pointer is cleared again before the body ends.
    CWork fight;
    campaignInPlay().battleWork = &fight;
    CMainUI::runCommand(808);
    EXPECT_TRUE(talkShown());
    EXPECT_EQ(talkWords(), textById(25147));
    EXPECT_FALSE(CQueryMissionUI::getInstance()->isVisible()) << "nothing is asked during a fight";
    CCommonTalkUI::getInstance()->hide();
    campaignInPlay().battleWork = nullptr;

    CMainUI::runCommand(808);
    CQueryMissionUI* query = CQueryMissionUI::getInstance();
    ASSERT_TRUE(query->isVisible());
    // Confirming gives the camp away: afterwards neither the player's camp nor a player camp with
    // a capital can be found.
    query->pressButton(CQueryMissionUI::kOkTag);
    EXPECT_FALSE(query->isVisible());
    EXPECT_EQ(CCampManager::getInstance()->getPlayerCamp(), nullptr);
    EXPECT_EQ(CMainUI::playerCampWithCapital(), nullptr);
    // In the world with a player camp these ids open a pick, open a page or are refused with a
    // talk. Without one they must return silently, so neither a pick nor a talk may appear.
    for (int id : {102, 500, 501, 507}) {
        picks.calls.clear();
        CMainUI::runCommand(id);
        EXPECT_TRUE(picks.calls.empty()) << id;
        EXPECT_FALSE(talkShown()) << id;
    }
    // The recorder is not cleared anywhere in this test, so this covers both runs of 808 as well
    // as the loop.
    EXPECT_TRUE(pagesOpened().empty());
    // The question of 807 shows nobody without a player camp.
    CMainUI::runCommand(807);
    EXPECT_TRUE(query->isVisible());
    query->pressButton(CQueryMissionUI::kCancelTag);
}

TEST_F(DeskCommands, TheInformationTablesFilterTheirRows)
{
    CGameItem* plain = madeItem(1200, 2);
    // The ids probe the edges of the excluded range: 93000 and 94000 are both left out while 94001
    // is listed, so the upper bound itself belongs to the range. The class is 2 for all of them,
    // so the id alone makes the difference.
    CGameItem* excludedLow = madeItem(93000, 2);
    CGameItem* excludedHigh = madeItem(94000, 2);
    CGameItem* justAbove = madeItem(94001, 2);
    CGameItem* treasure = madeItem(1201, 11);
    CGameItem* horse = madeItem(1202, 14);
    CMainUI::runCommand(603);
    CGameElementList* equipment = CGameElementList::getEquipList();
    EXPECT_TRUE(listed(equipment, plain));
    EXPECT_TRUE(listed(equipment, justAbove));
    for (CGameItem* out : {excludedLow, excludedHigh, treasure, horse})
        EXPECT_FALSE(listed(equipment, out)) << out->id;
    // The same table object is filled again, so `equipment` stays valid, but rows read before this
    // command are out of date.
    CMainUI::runCommand(611);
    EXPECT_TRUE(listed(equipment, treasure));
    for (void* row : rowsOf(equipment))
        EXPECT_EQ(static_cast<CGameItem*>(row)->getClass(), 11) << "only class 11";
    // System item 4: the new items only.
    plain->isnew = 0;
    desk->runSystemItem(4);
    EXPECT_FALSE(listed(equipment, plain));
    EXPECT_TRUE(listed(equipment, horse));

    // 604: the garrisons of fully known cities, units with soldiers, never slot 0.
    for (int id : {1, 3}) {
        city(id)->getArmySlot(0).soldiers = 100;
        city(id)->getArmySlot(4).soldiers = 700;
        city(id)->getArmySlot(5).soldiers = 0;
    }
    city(3)->intellige = 2500;
    city(1)->intellige = 3000;
    CMainUI::runCommand(604);
    CGameElementList* units = CGameElementList::getUnitList();
    EXPECT_EQ(rowsOf(units), std::vector<void*>{&city(1)->getArmySlot(4)});
    EXPECT_EQ(city(1)->getArmySlot(4).cityId, 1);
    EXPECT_EQ(city(1)->getArmySlot(4).campId, camp(0)->id);

    // 601: no city above id 58, none at table index 0.
    CMainUI::runCommand(601);
    const std::vector<void*> cities = rowsOf(CGameElementList::getCityList());
    EXPECT_EQ(cities.size(), static_cast<std::size_t>(kCityCount));
    EXPECT_FALSE(listed(CGameElementList::getCityList(), CCityManager::getInstance()->findCity(0)));

    // Tag 2 of the information panel is the persons' table, tag 3 the cities'.
    CGameElementList::getCityList()->closeList();
    desk->onPanelItem(2);
    EXPECT_TRUE(CGameElementList::getMain()->isOpen());
    EXPECT_FALSE(CGameElementList::getCityList()->isOpen());
    desk->onPanelItem(3);
    EXPECT_TRUE(CGameElementList::getCityList()->isOpen());
}

TEST_F(DeskCommands, ViewOnlyTablesStayOpenOnConfirmAndDetailTablesOpenTheirPage)
{
    // Gives the unit table a row to show: a fully known city with soldiers in a slot other than 0.
    city(1)->intellige = 3000;
    city(1)->getArmySlot(4).soldiers = 700;
    struct Case {
        int id;
        // A getter instead of a pointer, so that the table is looked up after its command has run.
        CGameElementList* (*table)();
    };
    const Case viewOnly[] = {{604, &CGameElementList::getUnitList},
                             {605, &CGameElementList::getTechnologyList},
                             {606, &CGameElementList::getOfficeList},
                             {610, &CGameElementList::getArmyTypeList}};
    for (const Case& c : viewOnly) {
        CMainUI::runCommand(c.id);
        CGameElementList* table = c.table();
        ASSERT_TRUE(table->isOpen()) << c.id;
        // Confirming has nothing to do in these tables and leaves them open; cancelling is what
        // closes them.
        table->confirm(false);
        EXPECT_TRUE(table->isOpen()) << c.id;
        table->cancel();
        EXPECT_FALSE(table->isOpen()) << c.id;
    }
    // A detail table: no choice closes it; a choice opens the details with the rows to browse.
    CMainUI::runCommand(601);
    CGameElementList* cities = CGameElementList::getCityList();
    // Row 0 is chosen, so the first confirm opens the details and hands over all rows for
    // browsing. It also empties the selection, which is why the second confirm counts as no choice
    // and closes the table.
    cities->getInnerList()->addToSelection(0);
    cities->confirm(false);
    EXPECT_TRUE(cities->isOpen());
    ASSERT_EQ(pagesOpened().size(), 1u);
    EXPECT_EQ(pagesOpened()[0].page, "CCityDetailInfoUI::showCity");
    EXPECT_EQ(pagesOpened()[0].list.size(), rowsOf(cities).size());
    EXPECT_EQ(cities->getSelectedCount(), 0);
    cities->confirm(false);
    EXPECT_FALSE(cities->isOpen());
}

TEST_F(DeskCommands, TheSkillsItemListsTheNamedSkillsTheTableDoesNotHide)
{
    desk->onPanelItem(14);
    CGameElementList* skills = CGameElementList::getAttributeInfoList();
    ASSERT_TRUE(skills->isOpen());
    const std::vector<void*> rows = rowsOf(skills);
    std::vector<int> names;
    for (void* row : rows)
        names.push_back(static_cast<TAttributeInfoRecord*>(row)->nameText);
    // Index 66 is read below, so a shorter list must stop the test here.
    ASSERT_GE(names.size(), 67u);
    // In index order: the nineteen skills, then the special skills; special skills 48..54 are hidden, so
    // special skill 47 (9446) is followed by 55 (9500). The last named row is special skill 134.
    EXPECT_EQ(names[0], 6041);
    // The nineteen skills fill indexes 0 to 18, so the special skills start at 19 with text 9400.
    // Special skill 47 is then at 19 + 46 = 65 with text 9400 + 46 = 9446.
    EXPECT_EQ(names[19], 9400);
    EXPECT_EQ(names[65], 9446);
    EXPECT_EQ(names[66], 9500);
    EXPECT_EQ(names.back(), 9578);
    // 9447 and 9453 are the two ends of the hidden run 48..54: 9400 + 47 and 9400 + 53.
    for (int hidden : {9447, 9453, 9553, 9570})
        EXPECT_EQ(std::count(names.begin(), names.end(), hidden), 0) << hidden;
    // The cells read the sample's texts of the row.
    CLanguageManager* language = CLanguageManager::getInstance();
    char buffer[128];
    // The buffer is shared by all four calls, so each result is compared before the next call may
    // overwrite it.
    EXPECT_EQ(std::string(getElementCellText(rows[0], 863, buffer, sizeof buffer, nullptr)), language->getText(6041));
    EXPECT_EQ(std::string(getElementCellText(rows[19], 863, buffer, sizeof buffer, nullptr)), "Iron Wall");
    EXPECT_STREQ(getElementCellText(rows[19], 864, buffer, sizeof buffer, nullptr), "60");
    EXPECT_EQ(std::string(getElementCellText(rows[19], 865, buffer, sizeof buffer, nullptr)), language->getText(9600));
    // Nothing to choose: confirming closes it.
    skills->confirm(false);
    EXPECT_FALSE(skills->isOpen());
}

TEST_F(DeskCommands, TheRankTableShowsTheFirstOfficeOfEachRank)
{
    COfficialManager* offices = COfficialManager::getInstance();
    // Offices 0 to 3 are addressed by index below, so at least four must exist.
    ASSERT_GT(offices->count(), 3);
    // The offices belong to a shared manager, so their ranks are saved and written back at the
    // end. Use EXPECT, not ASSERT, while they are changed: an early return would skip the
    // restoring loop.
    std::vector<int> levels;
    for (int i = 0; i < offices->count(); ++i)
        levels.push_back(offices->getOfficial(i)->Level);
    // With one rank for all offices the table must shrink to a single row, and that row is the
    // first office.
    for (int i = 0; i < offices->count(); ++i)
        offices->getOfficial(i)->Level = -1;
    CMainUI::runCommand(607);
    EXPECT_EQ(rowsOf(CGameElementList::getOfficeBriefList()), std::vector<void*>{offices->getOfficial(0)});
    // Offices 1 and 2 share rank 2, so 1 is shown and 2 dropped; office 3 brings rank 1, and
    // office 0 still stands for rank -1. Offices after 3 are at -1 again and must add no row, so a
    // rank counts once for the whole table, not once per run.
    offices->getOfficial(1)->Level = 2;
    offices->getOfficial(2)->Level = 2;
    offices->getOfficial(3)->Level = 1;
    CMainUI::runCommand(607);
    const std::vector<void*> rows = rowsOf(CGameElementList::getOfficeBriefList());
    EXPECT_EQ(rows.size(), 3u) << "rank -1 first, then ranks 2 and 1";
    EXPECT_TRUE(listed(CGameElementList::getOfficeBriefList(), offices->getOfficial(1)));
    EXPECT_FALSE(listed(CGameElementList::getOfficeBriefList(), offices->getOfficial(2)));
    for (int i = 0; i < offices->count(); ++i)
        offices->getOfficial(i)->Level = levels[std::size_t(i)];
}

TEST_F(DeskCommands, PicksOfferTheirCitiesAndCancellingRestoresTheMap)
{
    ASSERT_TRUE(loadTinyRoad());
    // City 3 joins the player's camp but sits in sub-camp 2, which lets the checks tell the
    // sub-camp rule from the ownership rule. Both changes are undone at the end of the test.
    camp(0)->addCity(city(3));
    city(3)->setSubcampId(2);
    // Move capital: the sub-camp 1 cities the capital reaches, never one of another sub-camp.
    EXPECT_EQ(desk->pickClickableCities(500), std::vector<CCity*>{city(2)});
    EXPECT_EQ(desk->pickListCities(500), std::vector<CCity*>{city(2)});
    // Policy: the map offers sub-camp 1 cities but the capital, the list every city but the capital.
    EXPECT_EQ(desk->pickClickableCities(501), std::vector<CCity*>{city(2)});
    EXPECT_EQ(desk->pickListCities(501), (std::vector<CCity*>{city(2), city(3)}));

    int earlierClicks = 0;
    CCityManager* cities = CCityManager::getInstance();
    // Stands for a handler that was in place before the pick. Its counter shows who hears a click:
    // 0 while the pick runs, 1 after the pick has been cancelled.
    cities->setMainCityHandler(new CountingHandler(&earlierClicks));
    CMainUI::runCommand(501);
    EXPECT_TRUE(picks.opened("open 41 3"));
    EXPECT_NE(cities->getMainCityHandler(), nullptr);
    cities->getMainCityHandler()->invoke(city(2));
    EXPECT_EQ(earlierClicks, 0) << "the pick's handler hears the click";
    ASSERT_EQ(pagesOpened().size(), 1u);
    EXPECT_EQ(pagesOpened()[0].page, "CPolicyUI::open");
    // Calling an empty `std::function` throws, so the callback is checked before it is used.
    ASSERT_TRUE(picks.onList);
    picks.onList();
    // The list button follows `pickListCities`, so city 3 is offered here although the map does
    // not offer it for a click.
    EXPECT_TRUE(listed(CGameElementList::getCityList(), city(3)));
    ASSERT_TRUE(picks.onCancel);
    picks.onCancel();
    EXPECT_EQ(desk->pickCommand(), 0);
    ASSERT_NE(cities->getMainCityHandler(), nullptr);
    cities->getMainCityHandler()->invoke(city(2));
    EXPECT_EQ(earlierClicks, 1) << "the handler from before the pick is back";
    // The handler points at a local counter, so it is taken out before the body ends.
    cities->setMainCityHandler(nullptr);
    camp(0)->removeCity(city(3));
    city(3)->setSubcampId(1);
}

TEST_F(DeskCommands, TheDiplomacyTargetIsNeverThePlayerCampOrNobody)
{
    // Starting the pick sets the action to 300 and clears the diplomacy page. That clearing is
    // recorded as a page call, so later checks look at the last call, not the first.
    desk->startDiplomacyPick();
    EXPECT_TRUE(picks.opened("open 42 0"));
    EXPECT_TRUE(picks.opened("filter off"));
    EXPECT_EQ(desk->diplomacyAction(), 300);
    ASSERT_EQ(pagesOpened().size(), 1u);
    EXPECT_EQ(pagesOpened()[0].page, "CDiplomacyUI::clear");
    // Neither choice may set a target or open the envoy table; the pick simply goes on waiting.
    desk->chooseDiplomacyCamp(camp(0));
    desk->chooseDiplomacyCamp(nullptr);
    EXPECT_EQ(desk->diplomacyTarget(), nullptr);
    EXPECT_FALSE(CGameElementList::getMain()->isOpen());
    ASSERT_TRUE(picks.onList);
    picks.onList();
    EXPECT_FALSE(listed(CGameElementList::getCampList(), camp(0)));
    EXPECT_TRUE(listed(CGameElementList::getCampList(), camp(1)));
    // A real target opens the envoy table: the capital's idle officers but the leader.
    desk->chooseDiplomacyCamp(camp(1));
    EXPECT_EQ(desk->diplomacyTarget(), camp(1));
    // The envoys use the main table, the same one the persons' item of the information panel
    // opens.
    CGameElementList* envoys = CGameElementList::getMain();
    ASSERT_TRUE(envoys->isOpen());
    EXPECT_FALSE(listed(envoys, leader(0)));
    EXPECT_TRUE(listed(envoys, officer(1)));
    envoys->confirm(false);
    EXPECT_TRUE(envoys->isOpen()) << "no envoy chosen: the reminder, the table stays";
    EXPECT_EQ(talkWords(), textById(8189));
    // With a row chosen the same confirm goes through: the table closes, the diplomacy page opens
    // and the pick ends without a cancel.
    envoys->getInnerList()->addToSelection(0);
    envoys->confirm(false);
    EXPECT_FALSE(envoys->isOpen());
    EXPECT_EQ(pagesOpened().back().page, "CDiplomacyUI::open");
    EXPECT_EQ(desk->pickCommand(), 0);
}

TEST_F(DeskCommands, EveryWayOutOfTheEnvoyPickGivesTheClickHandlersAndTheDeskBackOnce)
{
    // A handler from before the pick counts the clicks it hears.
    int earlierClicks = 0;
    CCityManager* cities = CCityManager::getInstance();
    struct Exit {
        const char* name;
        std::function<void()> leave;
    };
    // The lambdas run later, inside the loop, and reach `picks` and the desk as they are at that
    // moment. So `onList` and `onCancel` are the callbacks installed by the pick just started.
    const Exit exits[] = {
        {"pick",
         [&] {
             desk->chooseDiplomacyCamp(camp(1));
             CGameElementList* envoys = CGameElementList::getMain();
             envoys->getInnerList()->addToSelection(0);
             envoys->confirm(false);
         }},
        {"table",
         [&] {
             picks.onList();
             CGameElementList::getCampList()->cancel();
         }},
        {"cancel", [&] { picks.onCancel(); }},
        // The world screen's right click runs the same close the pick installed as its cancel.
        {"right click", [&] { picks.onCancel(); }},
    };
    for (const Exit& exit : exits) {
        SCOPED_TRACE(exit.name);
        // Every exit starts with a new handler and a counter of 0, so the single click at the end
        // has to give exactly 1, whatever the earlier exits did.
        cities->setMainCityHandler(new galehold::CFunctionDelegate<CCity*>([&](CCity*) { ++earlierClicks; }));
        earlierClicks = 0;
        desk->startDiplomacyPick();
        EXPECT_EQ(cities->getMainCityHandler(), nullptr) << "the pick put the desk's handler aside";
        EXPECT_FALSE(desk->isVisible()) << "the city scene under the map would hear the map's clicks";
        exit.leave();
        EXPECT_EQ(desk->pickCommand(), 0);
        EXPECT_TRUE(desk->isVisible()) << "the desk is back";
        ASSERT_NE(cities->getMainCityHandler(), nullptr) << "the handler from before is back";
        // Ending again gives nothing back a second time: the handler stays.
        desk->endWorldPick(nullptr);
        ASSERT_NE(cities->getMainCityHandler(), nullptr);
        cities->getMainCityHandler()->invoke(city(2));
        EXPECT_EQ(earlierClicks, 1);
        // An exit may leave a table open, which would change the start of the next one.
        for (CGameElementList* table : CGameElementList::pool())
            table->closeList();
    }
    // The last handler holds a reference to the local counter and must be gone before that counter
    // is.
    cities->setMainCityHandler(nullptr);
}

namespace {

// One counter per page kind at namespace scope, because the getters are plain functions and cannot
// carry state of their own.
int s_pageKindsMade[kTabPageKinds] = {};

// Counts the request and hands back no page, so a frame can be opened without building the real
// one. `kind` is used as an index unchecked and must lie below `kTabPageKinds`.
void recordingGetter(int kind, cocos2d::Node*& page, CComboProtocol*& pageInterface)
{
    ++s_pageKindsMade[kind];
    page = nullptr;
    pageInterface = nullptr;
}

// A getter is not told its kind, so the template makes a separate function for each:
// `recordKind<9>` raises counter 9.
template <int Kind> void recordKind(cocos2d::Node*& page, CComboProtocol*& pageInterface)
{
    recordingGetter(Kind, page, pageInterface);
}

// Follows the panel's tree by tag: the panel, its child 2000, that child's child 2, then the
// button. A missing step gives null instead of a crash, so a caller can test the result.
cocos2d::ui::Button* panelButton(cocos2d::Node* panel, int tag)
{
    cocos2d::Node* frame = panel ? panel->getChildByTag(2000) : nullptr;
    cocos2d::Node* items = frame ? frame->getChildByTag(2) : nullptr;
    return items ? dynamic_cast<cocos2d::ui::Button*>(items->getChildByTag(tag)) : nullptr;
}

} // namespace

TEST_F(DeskCommands, TheEventsPanelOpensTheMapFrameRowsAndClearsTheNewFlags)
{
    // Registering returns the getter that was there before. Braced initialisers run from left to
    // right, so `previous[0]` belongs to page 9 and `previous[1]` to page 0.
    const TabPageGetter previous[] = {registerTabPageGetter(9, &recordKind<9>),
                                      registerTabPageGetter(0, &recordKind<0>)};
    // Reset after the recording getters are registered and again at the end, so descriptors made
    // with one set of getters are not used with the other.
    resetTabPageDescriptors();
    std::fill(std::begin(s_pageKindsMade), std::end(s_pageKindsMade), 0);
    // The flag is raised first, so that reading 0 after the item was pressed proves the item
    // cleared it.
    desk->setDynamicNewFlag(6, 1);
    desk->openPanel(1);
    ASSERT_NE(desk->openPanel(), nullptr);
    EXPECT_TRUE(panelButton(desk->openPanel(), 11)->isVisible()) << "the chronicle is offered in every language";
    desk->onEventsItem(panelButton(desk->openPanel(), 7));
    EXPECT_EQ(desk->openPanel(), nullptr) << "the item closes the panel first";
    EXPECT_EQ(s_pageKindsMade[9], 1) << "row 22 holds page 9";
    EXPECT_TRUE(CBaseLayerMapUI::getInstance()->closesOnConfirm()) << "107 keeps the frame's flag";
    EXPECT_EQ(desk->dynamicNewFlag(6), 0);
    // Flags count from the first item: 101 clears flag 0, as 107 cleared flag 6. Called directly,
    // since the panel is already closed.
    desk->onPanelItem(101);
    EXPECT_FALSE(CBaseLayerMapUI::getInstance()->closesOnConfirm());
    EXPECT_EQ(desk->dynamicNewFlag(0), 0);
    registerTabPageGetter(9, previous[0]);
    registerTabPageGetter(0, previous[1]);
    destroyTabFrames();
    resetTabPageDescriptors();
}

TEST_F(DeskCommands, SystemButtonsFollowTheCampaignsModificationSetting)
{
    CCampManager* camps = CCampManager::getInstance();
    const int kept = camps->getSetting(kGameIsCanModify);
    for (int modifiable : {0, 1}) {
        // Set before the panel opens, and the panel is closed after each value, so both passes
        // look at a newly opened one.
        camps->setSetting(kGameIsCanModify, modifiable);
        desk->openPanel(2);
        for (int tag = 1; tag <= 4; ++tag) {
            ASSERT_NE(panelButton(desk->openPanel(), tag), nullptr) << tag;
            EXPECT_EQ(panelButton(desk->openPanel(), tag)->isEnabled(), modifiable == 1) << tag;
        }
        desk->closePanel(nullptr);
        EXPECT_EQ(desk->openPanel(), nullptr);
    }
    camps->setSetting(kGameIsCanModify, kept);
}

TEST_F(DeskCommands, TheCommandButtonOpensRowFourOnlyWithSwitchZero)
{
    CCampManager* camps = CCampManager::getInstance();
    const int kept = camps->dlcinfo;
    for (bool on : {false, true}) {
        resetTabPageDescriptors();
        // All bits are cleared before bit 0 is set, so the two passes differ in that switch alone.
        camps->dlcinfo = 0;
        camps->setDlcBit(0, on);
        desk->onFunctionButton(desk->functionButton(293));
        // Row 4 is row 3 with page 29 at its end.
        const std::vector<TabPageDescriptor*>& tabs = CBaseLayerUI::getInstance()->pageList();
        // `back()` on an empty vector is undefined, so an empty page list must stop the test
        // first.
        ASSERT_FALSE(tabs.empty()) << on;
        EXPECT_EQ(tabs.back()->kind == 29, on) << on;
        destroyTabFrames();
    }
    camps->dlcinfo = kept;
    resetTabPageDescriptors();
}

} // namespace

namespace {

// The same picks on the world screen itself.
class DeskOnTheWorldScreen : public MainScreenTest {
protected:
    void SetUp() override
    {
        // The base world comes first, then the world screen, and the picks are installed last,
        // when the screen they drive is known to exist.
        MainScreenTest::SetUp();
        world = CWorldUI_0::getInstance();
        ASSERT_NE(world, nullptr);
        militaryui::setWorldPicks(&worldScreenPicks());
    }
    void TearDown() override
    {
        for (CGameElementList* table : CGameElementList::pool())
            table->closeList();
        CGameElementList::destroyPool();
        // The picks are unhooked before the world screen is destroyed, so nothing can reach a
        // destroyed screen through them.
        militaryui::setWorldPicks(nullptr);
        CWorldUI_0::destroyInstance();
        MainScreenTest::TearDown();
    }
    CWorldUI_0* world = nullptr;
};

TEST_F(DeskOnTheWorldScreen, APickShowsTheMapItsListButtonOpensTheTableAndBackEndsIt)
{
    CMainUI::runCommand(102);
    EXPECT_TRUE(world->isVisible());
    EXPECT_TRUE(world->stepHintImage()->isVisible());
    EXPECT_EQ(desk->pickCommand(), 102);
    ASSERT_TRUE(world->selectionCallback());
    // The first pair of parentheses fetches the callback, the second runs it, as the list button
    // would.
    world->selectionCallback()();
    EXPECT_TRUE(CGameElementList::getCityList()->isOpen());
    CGameElementList::getCityList()->closeList();
    // Closing the list did not end the pick, so its click handler is still installed. The click
    // opens the move page, and the pick goes on until the back button ends it.
    CCityManager::getInstance()->getMainCityHandler()->invoke(city(2));
    ASSERT_EQ(pages::recordingOpener().calls().size(), 1u);
    EXPECT_EQ(pages::recordingOpener().calls()[0].page, "CGeneralMoveUI::open");
    world->onCancelButton(nullptr);
    EXPECT_EQ(desk->pickCommand(), 0);
    EXPECT_FALSE(world->isVisible());
    EXPECT_TRUE(desk->isVisible());
}

TEST_F(DeskOnTheWorldScreen, BrowsingShowsTheChosenCitysDetailsAndBackReturnsToTheCapital)
{
    // Browsing differs from a pick: a click just notes the city and enables the confirm button,
    // and it is the confirm that opens the details.
    desk->browseWorldMap(0);
    EXPECT_FALSE(desk->isVisible());
    EXPECT_TRUE(world->isVisible());
    EXPECT_TRUE(world->pickMode());
    CCityManager::getInstance()->getMainCityHandler()->invoke(city(3));
    EXPECT_EQ(desk->browsedCity(), city(3));
    EXPECT_TRUE(world->confirmButton()->isEnabled());
    world->onConfirmButton(nullptr);
    ASSERT_EQ(pages::recordingOpener().calls().size(), 1u);
    EXPECT_EQ(pages::recordingOpener().calls()[0].page, "CCityDetailInfoUI::showCity");
    world->onCancelButton(nullptr);
    EXPECT_TRUE(desk->isVisible());
    EXPECT_FALSE(world->isVisible());
    // The desk returns to the capital, city 1, although city 3 was the one being browsed.
    EXPECT_EQ(desk->currentCity(), city(1));
    EXPECT_EQ(desk->pickCommand(), 0);
}

} // namespace
