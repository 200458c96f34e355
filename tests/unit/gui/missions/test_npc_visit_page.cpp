// The NPC visit page: which NPCs each tab lists and in what order, the card visitor's stake against the
// capital's money, his game's prizes (an unknown prize id passed over), and the NPC rows of the list.
#include "../ListTestSupport.h"
#include "../PageFixture.h"
#include "../RecruitPageSupport.h"

#include "platform/FileIO.h"
#include "common/GameRandom.h"
#include "common/ReportLog.h"
#include "game/works/AwayServices.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CItemManager.h"
#include "general/CItemRewardTables.h"
#include "gui/framework/PageMarkup.h"
#include "gui/dialogs/MissionWindowScreens.h"
#include "gui/lists/CNpcTaskSelectList.h"
#include "gui/missions/CNPCTaskUI.h"
#include "gui/missions/CNpcVisitUI.h"
#include "story/MissionScreens.h"
#include "gui/pages/TabPages.h"
#include "launch/CampaignWindowScreens.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "story/TMissionInfo.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include "ui/UIText.h"

#include <string>
#include <vector>

namespace {

using recruittest::talkWords;

// Answers the page's calls for questions and card contests. A question stays open in pending until
// the test calls it, while a contest reports result before the call returns, so result has to be
// set before the step that starts a game.
class CardAway final : public IAwayScreens {
public:
    void askQuestion(CGeneral*, const std::string& words, std::function<void(int)> onAnswer) override
    {
        asked.push_back(words);
        // Held back instead of called, so a test can change the capital's money between the
        // question and its answer.
        pending = std::move(onAnswer);
    }
    void startCardGame(bool, CGeneral*, CGeneral* b, int, std::function<void(int)> onResult) override
    {
        ++games;
        opponent = b;
        onResult(result);
    }
    void startCardMatch(CGeneral*, CGeneral* b, std::function<void(int)> onResult,
                        std::function<void(int, int)> onMatchResult) override
    {
        ++games;
        opponent = b;
        // One of the two callbacks runs, not both: with a match callback the outcome goes there
        // with 0 as its second value, otherwise to the plain one.
        if (onMatchResult)
            onMatchResult(result, 0);
        else
            onResult(result);
    }
    std::vector<std::string> asked;
    std::function<void(int)> pending;
    int games = 0;
    int result = 0;
    CGeneral* opponent = nullptr;
};

// Starts with every NPC out of all cities and without a task, so a list holds just those a test
// brings in through place(), plus whatever the page adds itself.
class NpcVisitPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        awayservices::setScreens(&away);
        // One bare element per task id gives a full table of tasks that carry nothing from the
        // real list; place() and the tests then set the few fields they need.
        std::string list = "<tasklist>";
        for (int t = 0; t < CNpcTaskManager::kTaskCount; ++t)
            list += "<task/>";
        ASSERT_TRUE(CNpcTaskManager::getInstance()->loadTaskListText(list + "</tasklist>"));
        CNpcInfoManager::getInstance()->reset();
        for (int slot = 0; slot < CNpcInfoManager::kCount; ++slot) {
            CNpcInfo* n = npc(slot);
            // Id and slot are made equal, and the general follows from the slot: slot 13 gets
            // general(53). That lets the tests name an NPC by his slot throughout.
            n->id = slot;
            n->city = nullptr;
            n->currentTask = CNpcInfo::kNoTask;
            n->generalId = general(40 + slot)->getId();
        }
        page = CNpcVisitUI::getInstance();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        // Both screens go before the NPC records are reset, because their list rows are bare
        // pointers to those records.
        CNpcVisitUI::destroyInstance();
        CNPCTaskUI::destroyInstance();
        CNpcInfoManager::getInstance()->reset();
        CNpcTaskManager::getInstance()->loadTaskListText("<tasklist/>");
        // One test loads its own prize rows into this shared table, so the real file is read back
        // for whatever runs next.
        CItemRewardTables::getInstance()->load([](const char* path) { return readResourceText(path); });
        camp(0)->getItemList().clear();
        // The fixture owns away, so the pointer to it must be withdrawn before the fixture is
        // destroyed.
        awayservices::setScreens(nullptr);
        PageTest::TearDown();
    }
    static CNpcInfo* npc(int slot) { return CNpcInfoManager::getInstance()->getNpc(slot); }
    // In the capital with a task that is offered (or, with no task, none).
    CNpcInfo* place(int slot, int taskId)
    {
        CNpcInfo* n = npc(slot);
        n->city = city(1);
        n->active = 1;
        n->currentTask = taskId;
        // Task records are shared by id: two NPCs placed with the same id would offer the same
        // record, so the tests give each one his own. The NPC is returned so that a caller can
        // spoil one condition on the same line, such as his city.
        if (TMissionInfo* task = CNpcTaskManager::getInstance()->getTask(taskId)) {
            task->publish = 1;
            task->complate = 0;
        }
        return n;
    }
    void show(int row, int tab)
    {
        // The row has to be attached before a tab is shown, since the group listed depends on
        // both: tab 3 is group 2 on row 13 but group 1 on row 6.
        page->attachPage(row, city(1), 0);
        page->showPage(tab);
    }
    std::vector<const CNpcInfo*> listed() const
    {
        std::vector<const CNpcInfo*> out;
        // The list keeps untyped pointers, so rows compare by identity with the records npc()
        // returns.
        for (int i = 0; i < page->npcList()->getItemCount(); ++i)
            out.push_back(static_cast<const CNpcInfo*>(page->npcList()->getItem(i)));
        return out;
    }
    std::vector<bool> markedRows() const
    {
        std::vector<bool> out;
        for (int i = 0; i < page->npcList()->getItemCount(); ++i)
            out.push_back(page->npcList()->isIndexMarked(i));
        return out;
    }
    CardAway away;
    CNpcVisitUI* page = nullptr;
};

TEST_F(NpcVisitPage, EachTabShowsItsGroupInThePagesOrder)
{
    // The groups do not run in step with the tabs, which is why each pair is spelled out rather
    // than computed.
    const std::pair<int, int> tabs[] = {{2, 5}, {3, 2}, {4, 3}, {5, 6}};
    for (const auto& [tab, group] : tabs)
        EXPECT_EQ(CNpcVisitUI::groupOf(13, tab), group) << tab;
    EXPECT_EQ(CNpcVisitUI::groupOf(6, 3), 1) << "the academy's row";

    // Slot 13 is placed first and has the lower number, yet slot 14 must lead because he has an
    // open task; 13 follows as a marked row that is not selected.
    place(13, CNpcInfo::kNoTask);
    place(14, 4);
    show(13, 3);
    EXPECT_EQ(listed(), (std::vector<const CNpcInfo*>{npc(14), npc(13)}));
    EXPECT_EQ(page->selected(), npc(14));
    EXPECT_EQ(markedRows(), (std::vector<bool>{false, true})) << "no open task: shown, marked";

    // Five NPCs of one group are placed and two drop out, 17 for his city and 19 for his work. The
    // order left, 16, 20, 18, is neither that of the slots nor that of the placing, so it must
    // come from the page.
    place(16, 5);
    place(18, 6);
    place(20, 7);
    place(17, 8)->city = city(2); // another city
    place(19, 9);
    npc(19)->getGeneral()->startConscriptWork(1, 10, 0, 0, 0); // busy
    show(13, 4);
    EXPECT_EQ(listed(), (std::vector<const CNpcInfo*>{npc(16), npc(20), npc(18)}));
    EXPECT_EQ(page->selected(), npc(16));
    // The work is ended here so that the general does not stay busy after this step.
    npc(19)->getGeneral()->getWork()->reset();

    // Slot 14 leaves the capital, while 13 still stands there without a task from the first step.
    npc(14)->city = nullptr;
    place(15, CNpcInfo::kNoTask);
    show(13, 5);
    // The visitor heads the list, but with card players present the selection falls on the last
    // row, slot 13. The next test shows the visitor selected when he is alone.
    EXPECT_EQ(listed(), (std::vector<const CNpcInfo*>{page->cardVisitor(), npc(15), npc(13)}));
    EXPECT_EQ(page->selected(), npc(13));
    EXPECT_EQ(page->taskName(), pagetext::text(72227));
}

TEST_F(NpcVisitPage, TheCardVisitorPlaysForTheCapitalsThousand)
{
    // Nobody has been placed, so the visitor's row does not depend on any NPC being in the city.
    show(13, 5);
    ASSERT_EQ(listed().size(), 1u) << "no card player in the capital: the visitor alone";
    EXPECT_EQ(page->selected(), page->cardVisitor());
    EXPECT_EQ(page->cardVisitor()->generalId, 9037);
    EXPECT_EQ(page->taskName(), pagetext::text(72233));
    // Confirming on the visitor's tab just asks the question; no game starts until the stored
    // answer is called.
    page->confirmPage(5);
    ASSERT_EQ(away.asked, (std::vector<std::string>{reportLineMarkup(pagetext::text(72234))})) << "plain words go in as markup";

    // One short of the stake. The yes goes through the stored callback, so the money is checked
    // when the answer comes and not when the question is put.
    city(1)->money = 999;
    away.pending(1);
    EXPECT_EQ(city(1)->money, 999) << "nothing is taken";
    EXPECT_EQ(away.games, 0);
    EXPECT_EQ(talkWords(), pagetext::text(9036));

    // Exactly the stake is enough. The 1000 goes down to 0 and result 1 pays 2000, which leaves
    // 2000; a check that wanted more than 1000 would start no game.
    city(1)->money = 1000;
    away.result = 1;
    page->onVisitorAnswer(1);
    EXPECT_EQ(away.games, 1);
    EXPECT_EQ(city(1)->money, 2000) << "1000 staked, 2000 won";
    EXPECT_EQ(talkWords(), pagetext::text(72237));
    // The capital now holds 2000, so it is the answer 0 and not a lack of money that keeps the
    // count at 1.
    page->onVisitorAnswer(0);
    EXPECT_EQ(away.games, 1) << "declined";
}

TEST_F(NpcVisitPage, TheVisitorsPrizeDrawPassesOverUnknownIdsAndMayGiveNothing)
{
    // The item records are needed so that prize id 62 can be found while 77777 cannot.
    CItemManager::getInstance()->loadItems();
    // Replaces the rows of the flower card file alone; any other path the loader asks for is read
    // from the real resources.
    auto tables = [](const std::string& rows) {
        CItemRewardTables::getInstance()->load([rows](const char* path) {
            return std::string(path) == CItemRewardTables::kFlowerCardPath ? "{\"flowercard_reward\": [" + rows + "]}"
                                                                             : readResourceText(path);
        });
    };
    show(13, 5);
    // A rate no draw reaches: the 2000 still come, and nothing is said.
    tables("{\"ID\": 62, \"rate\": -1, \"type\": 3}, {\"ID\": 63, \"rate\": -1, \"type\": 3}");
    // The result is handed in directly, so no stake is taken and the treasury just rises: three
    // rounds of 2000 from 0 make 6000.
    city(1)->money = 0;
    const std::size_t itemsBefore = camp(0)->getItemList().size();
    for (int seed : {1, 2, 3}) {
        seedRandom(seed);
        // Emptied before each round, otherwise words left by an earlier step could hide or fake
        // the silence being tested.
        if (CCommonTalkUI* box = CCommonTalkUI::getInstance())
            box->setText("");
        page->onVisitorGameResult(3);
        EXPECT_EQ(talkWords(), "") << seed;
    }
    EXPECT_EQ(city(1)->money, 6000);
    EXPECT_EQ(camp(0)->getItemList().size(), itemsBefore);

    // Sure rates: the unknown id gives nothing and the draw goes on to the known one.
    tables("{\"ID\": 77777, \"rate\": 100, \"type\": 3}, {\"ID\": 62, \"rate\": 100, \"type\": 3}");
    // The store is emptied each round, so a size of 1 means this round's prize alone. The unknown
    // id stands first in the table, where a draw that stopped at it would give nothing.
    for (int seed : {1, 2, 3, 4}) {
        seedRandom(seed);
        camp(0)->getItemList().clear();
        page->onVisitorGameResult(3);
        ASSERT_EQ(camp(0)->getItemList().size(), 1u) << seed;
        EXPECT_NE(talkWords().find(camp(0)->getItemList().front().item->getNameString()), std::string::npos)
            << talkWords();
    }
    // Result 0 must replace the prize words still in the box from the loop with its own line.
    page->onVisitorGameResult(0);
    EXPECT_EQ(talkWords(), pagetext::text(72238));
}

TEST_F(NpcVisitPage, AnNpcsTaskStartsOnConfirmUnlessTheCapitalLacksItsMoney)
{
    // place() offers this same record, so the price set here is the one the page reads.
    TMissionInfo* task = CNpcTaskManager::getInstance()->getTask(4);
    task->money = 500;
    place(13, 4);
    show(13, 3);
    ASSERT_EQ(page->selected(), npc(13));
    EXPECT_TRUE(page->confirmAllowed());
    // 499 against 500 is refused and 500 is accepted, so an equal sum is enough. The second
    // confirm works on the same selection, without showing the page again.
    city(1)->money = 499;
    page->confirmPage(3);
    EXPECT_EQ(CNpcTaskManager::getInstance()->getRunningMission(), nullptr) << "refused for the money";
    city(1)->money = 500;
    page->confirmPage(3);
    EXPECT_NE(CNpcTaskManager::getInstance()->getRunningMission(), nullptr);
    EXPECT_EQ(city(1)->money, 500) << "the page takes nothing; the script decides";
}

TEST_F(NpcVisitPage, TheRowsNameAndShowTheNpcsGeneralAndTheKindsAreBuiltInTheGame)
{
    place(14, 4);
    show(13, 3);
    director.frames(1);
    cocos2d::Node* row = shownRow(page->npcList(), 0);
    ASSERT_NE(row, nullptr);
    // The cast checks the kind of the cell as well as its presence: a node of another type gives
    // null and the test stops before using it.
    auto* name = dynamic_cast<cocos2d::ui::Text*>(row->getChildByTag(CNpcTaskSelectList::kNameCell));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), pagetext::fullName(npc(14)->getGeneral()));
    ASSERT_NE(row->getChildByTag(CNpcTaskSelectList::kHeadCell), nullptr);
    EXPECT_NE(row->getChildByTag(CNpcTaskSelectList::kHeadCell)->getChildByTag(0), nullptr) << "the portrait";
    EXPECT_EQ(page->npcList()->getCellSize().width, 774.f);
    EXPECT_EQ(page->npcList()->getCellSize().height, 155.f);

    installCampaignWindowScreens();
    for (int kind : {45, 48, 49, 50, 51, 54, 62}) {
        // Set to null in each round, so that a page made for the kind before cannot pass for this
        // one.
        cocos2d::Node* made = nullptr;
        CComboProtocol* protocol = nullptr;
        createTabPage(kind, made, protocol);
        EXPECT_NE(made, nullptr) << kind;
    }
    removeCampaignWindowScreens();
}

// The hidden task screen keeps the market's NPCs who stay in the capital, carry no work and offer a task, in
// table order; a finished task's refresh in the window fills it again, and a row starts its task unchecked.
TEST_F(NpcVisitPage, TheTaskScreenKeepsTheMarketsNpcsWithATaskAndARowStartsItUnchecked)
{
    CNPCTaskUI* screen = CNPCTaskUI::getInstance();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isVisible());
    // Reads the list afresh on each call, so the same lambda serves before and after a refresh.
    auto listedOnScreen = [screen] {
        std::vector<const CNpcInfo*> out;
        for (int i = 0; i < screen->npcList()->getItemCount(); ++i)
            out.push_back(static_cast<const CNpcInfo*>(screen->npcList()->getItem(i)));
        return out;
    };
    screen->refreshList();
    EXPECT_TRUE(listedOnScreen().empty()) << "no NPC of the group kept";

    // Slot 5 is placed before slot 1, yet 1 must come first. Slots 2, 3, 4 and 7 each miss one
    // condition: free of work, in the capital, with a task, in this group.
    place(5, 6);
    place(1, 4);
    place(2, 5)->getGeneral()->getWork()->type = 6;
    place(3, 7)->city = city(2);
    place(4, CNpcInfo::kNoTask);
    place(7, 8);
    screen->refreshList();
    EXPECT_EQ(listedOnScreen(), (std::vector<const CNpcInfo*>{npc(1), npc(5)}))
        << "busy, elsewhere, taskless and other groups' NPCs left out";
    EXPECT_EQ(screen->group(), 0);
    EXPECT_EQ(screen->npcList()->getCellSize().width, 774.f);

    // The window's refresh after a finished task, as the task script's last step asks it.
    installCampaignWindowScreens();
    // The refresh now goes through the window's mission screens instead of a direct refreshList(),
    // so slot 0 can appear only if that route reaches this list.
    missionscreens::setScreens(&windowMissionScreens());
    place(0, 9);
    missionscreens::screens()->refreshNpcs();
    EXPECT_EQ(listedOnScreen(), (std::vector<const CNpcInfo*>{npc(0), npc(1), npc(5)}));
    missionscreens::setScreens(nullptr);
    removeCampaignWindowScreens();
    EXPECT_FALSE(screen->isVisible()) << "refreshed, never shown";

    // A row starts the task though the capital cannot pay what it asks.
    CNpcTaskManager::getInstance()->getTask(4)->money = 500;
    // With 0 against a price of 500 the visit page's confirm would refuse; this screen starts the
    // mission regardless and leaves the money as it is.
    city(1)->money = 0;
    screen->startTaskOf(npc(1));
    EXPECT_NE(CNpcTaskManager::getInstance()->getRunningMission(), nullptr);
    EXPECT_EQ(city(1)->money, 0);
}

} // namespace
