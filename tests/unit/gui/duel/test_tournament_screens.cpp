/*
 * Plays whole tournaments through the real bracket and entrance screens, with the quick duel, the
 * save writer and the platform replaced by recorders. The fixture seats sixteen generals and steps
 * a CTournamentTask of its own, while run advances the game clock and answers the dialogs as a
 * player would. When the player's general has a match, the ready screen calls the scripted quick
 * duel, which hands a result back to that screen. The replaced instances are globals, so TearDown
 * has to put them back. Most tests seed the random generators first to make the outcome
 * repeatable.
 */
#include "../PageFixture.h"

#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "common/TaskManager.h"
#include "game/CGameSaveTask.h"
#include "general/CGeneral.h"
#include "general/CItemManager.h"
#include "general/CItemRewardTables.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/duel/QuickDuel.h"
#include "gui/duel/CSoloReadyUI.h"
#include "system/SetInfo.h"
#include "gui/duel/CTournamentEntranceUI.h"
#include "gui/duel/CTournamentUI.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "platform/CPlatformSdk.h"
#include "platform/Platform.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <vector>

using namespace cocos2d;

namespace {

// Records the reported numbers, so a test can check both the milestone and that it was reported
// once.
class MilestonePlatform : public CPlatformSdk {
public:
    std::vector<int> milestones;
    void reportMilestone(int number) override { milestones.push_back(number); }
};

// The quick duel answering each of the player's tournament duels with the next scripted result.
class ScriptedQuickDuel : public QuickDuel {
public:
    std::deque<int> results;
    int starts = 0;
    void startDuel(int, CGeneral*, CGeneral*, const int*, const int*, int, int, int, int) override
    {
        ++starts;
        // Result 1 makes the player lose and 3 makes him win. An empty script therefore wins duel
        // after duel, which the champion test relies on.
        const int result = results.empty() ? 3 : results.front();
        if (!results.empty())
            results.pop_front();
        // The result goes back through the ready screen before startDuel returns, so the match is
        // decided within the same call. The screen is reset first and only then given the result.
        CSoloReadyUI* ready = CSoloReadyUI::existing();
        ready->resetAfterDuel();
        ready->deliverResult(result);
    }
};

// Holds the entrants and the replacements for the global services. The replacements are members,
// so they must be unregistered before the fixture is destroyed.
class TournamentTest : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        pagetest::PageTest::SetUp();
        // The shipped item table (a test before may have left a table of its own), which holds the prizes.
        CItemManager::getInstance()->loadItems();
        // The ids run from 200 to 215, the camps alternate between 1 and 2, and abilities 8 to 15
        // rise by 3 with each entrant, from 40 for the first to 85 for the last. No entrant is in
        // camp 0 unless a test moves him there.
        for (int i = 0; i < CTournamentUI::kEntrants; ++i) {
            CGeneral* g = general(200 + i);
            g->setCamp(camp(1 + i % 2));
            for (int a = 8; a <= 15; ++a)
                g->ability[a] = 40 + i * 3;
            entrants.push_back(g);
        }
        // The instance that was set before is kept, because TearDown gives it back.
        platformWas = CPlatformSdk::setInstance(&platform);
        CGameSaveTask::setWriter([this] {
            ++saves;
            return 0;
        });
        QuickDuel::setInstance(&quick);
        // The player's duels go straight to the quick duel, with no question whether to watch.
        savedMode = theSetInfo().functionMode;
        theSetInfo().functionMode = 0;
        bracket = CTournamentUI::getInstance();
        ASSERT_NE(bracket, nullptr);
    }
    void TearDown() override
    {
        // The task works on the bracket, so it goes before the bracket is closed. Deleting is
        // harmless when a test started no task.
        delete task;
        theSetInfo().functionMode = savedMode;
        QuickDuel::setInstance(nullptr);
        CGameSaveTask::setWriter(nullptr);
        CPlatformSdk::setInstance(platformWas);
        if (bracket != nullptr)
            bracket->closeTournament();
        pagetest::PageTest::TearDown();
    }

    // A task of its own on the bracket (the screen's own one is not stepped here).
    void start(CGeneral* player)
    {
        // The bracket is emptied before the task is made, so nothing from an earlier tournament
        // stays in its slots. A test that starts a second time must delete the previous task
        // itself, as this only overwrites the pointer.
        bracket->resetBracket();
        task = new CTournamentTask(bracket, entrants, player);
    }
    static constexpr float kFrame = 1.0f / 60;
    // Steps the task on the game clock until it finishes or the seconds run out; the seconds it took.
    float run(float limit, const std::function<bool()>& stop = {})
    {
        float t = 0;
        while (t < limit) {
            if (stop && stop())
                return t;
            // The task gets a step of 0 because its waits follow the game clock, which is advanced
            // at the end of the loop.
            if (task->Update(0) == ITask::TASK_FINISHED)
                return t;
            // Only a box with something waiting on its closing is closed here; without this the
            // tournament would stand still at the first such talk.
            if (CCommonTalkUI* talk = CCommonTalkUI::getInstance(); talk && talk->isVisible() && talk->hasOnCloseDelegate())
                talk->closeBox();
            // A player's match: his rounds filled at random and confirmed, as a hurried player would.
            if (CSoloReadyUI* ready = CSoloReadyUI::existing(); ready && ready->isVisible() && ready->awaitsResult()) {
                // The rounds have to be filled before they can be confirmed. Confirming leads to
                // the scripted quick duel, which delivers the result.
                ready->fillRandomRounds();
                ready->confirmDuelRounds();
            }
            CGlobalNode::getInstance()->update(kFrame);
            t += kFrame;
        }
        return t;
    }

    std::vector<CGeneral*> entrants;
    MilestonePlatform platform;
    CPlatformSdk* platformWas = nullptr;
    ScriptedQuickDuel quick;
    CTournamentUI* bracket = nullptr;
    CTournamentTask* task = nullptr;
    int saves = 0;
    int savedMode = 0;
};

TEST_F(TournamentTest, FifteenAutomaticMatchesTakeAboutFortyEightSecondsThenTheAward)
{
    platform::crtSrand(7);
    start(nullptr);
    bool awarded = false;
    // Sixteen entrants need 8 + 4 + 2 + 1 = 15 matches. The limit of 120 seconds is far above the
    // expected 48, so a stuck task shows up as a failed check with its last state.
    const float seconds = run(120.0f, [&] {
        if (task->m_state == CTournamentTask::kAward)
            awarded = true;
        return awarded;
    });
    EXPECT_TRUE(awarded) << task->m_state << " after " << seconds;
    // 48 s of waits and a frame for each of the other steps.
    EXPECT_NEAR(seconds, 48.0f, 1.5f);
    EXPECT_NE(bracket->slot(CTournamentUI::kChampionSlot).general, nullptr);
    EXPECT_EQ(quick.starts, 0) << "no player general: every match is automatic";
    // Five more seconds let the loop close the award talk, which brings the save and hides the
    // bracket.
    run(5.0f);
    EXPECT_EQ(saves, 1) << "closing the award writes the automatic save once";
    EXPECT_FALSE(bracket->isVisible());
}

TEST_F(TournamentTest, APlayerLosingHisFirstMatchFightsNoMore)
{
    platform::crtSrand(3);
    CGeneral* player = entrants[5];
    // One scripted defeat is enough. If the player wrongly fought again, the empty script would
    // answer and the start count would be 2.
    quick.results = {1};
    start(player);
    run(120.0f);
    EXPECT_EQ(quick.starts, 1);
    // The first slots are the seats, where the player stays visible as an entrant even after his
    // defeat.
    for (int k = 0; k < CTournamentUI::kEntrants; ++k)
        if (bracket->slot(k).general == player) {
            EXPECT_FALSE(bracket->slot(k).departure->isVisible()) << "the loser's line is hidden again";
        }
    // The slots after the seats are filled by match winners, so a player beaten in his first match
    // may not appear in any of them.
    for (int k = CTournamentUI::kEntrants; k < CTournamentUI::kSlots; ++k)
        EXPECT_NE(bracket->slot(k).general, player) << k;
}

TEST_F(TournamentTest, AChampionPlayerHasARedPathToTheTopAndReportsTheMilestone)
{
    platform::crtSrand(11);
    CGeneral* player = entrants[0];
    // Camp 0 is the player's camp, the one whose generals the entrance screen marks as his own.
    player->setCamp(camp(0));
    start(player);
    run(120.0f);
    EXPECT_EQ(quick.starts, 4) << "four rounds to the title";
    const CTournamentUI::Slot& top = bracket->slot(CTournamentUI::kChampionSlot);
    EXPECT_EQ(top.general, player);
    EXPECT_TRUE(top.playerMarker->isVisible());
    EXPECT_EQ(top.arrival->getColor(), Color3B(255, 0, 0));
    // He enters one new slot for each win, 16 to 8 to 4 to 2 to 1, so there are four red arrivals
    // with the champion's slot as the last.
    int redArrivals = 0;
    for (int k = CTournamentUI::kEntrants; k < CTournamentUI::kSlots; ++k)
        if (bracket->slot(k).general == player) {
            EXPECT_EQ(bracket->slot(k).arrival->getColor(), Color3B(255, 0, 0)) << k;
            ++redArrivals;
        }
    EXPECT_EQ(redArrivals, 4);
    // Comparing the whole list also shows that the milestone was reported once and no other came
    // with it.
    EXPECT_EQ(platform.milestones, std::vector<int>{6});
}

TEST_F(TournamentTest, ThePrizeListPausesAtTheNextWait)
{
    platform::crtSrand(5);
    start(nullptr);
    run(1.0f);
    ASSERT_EQ(task->m_state, CTournamentTask::kMarkerWait);
    // Opening the list stops the bracket in the middle of a wait, which is the case of interest:
    // the wait itself may run out, but the next step must not be taken.
    bracket->onPrizeListClicked();
    EXPECT_EQ(bracket->running(), 0);
    run(10.0f);
    EXPECT_EQ(task->m_state, CTournamentTask::kMarkerOff) << "the deadline ran on; the marker waits for the list";
    // Slot 16 is the first one after the sixteen seats, the place the first match is played for.
    EXPECT_TRUE(bracket->slot(16).marker->isVisible());
    bracket->onPrizeListClosed();
    // A single step without any time passing is enough, since the deadline ran out while the list
    // was open.
    task->Update(0);
    EXPECT_FALSE(bracket->slot(16).marker->isVisible());
}

TEST_F(TournamentTest, FixedSeedsGiveTheSameBracketAndChampion)
{
    auto once = [&] {
        // Both generators are seeded, the cosmetic one and the game's own, so that the second run
        // starts from the same point as the first.
        platform::crtSrand(21);
        seedRandom(99);
        delete task;
        task = nullptr;
        start(nullptr);
        // The seats are copied before the tournament is played, and the champion is added as a
        // seventeenth entry, so one comparison covers both.
        std::vector<CGeneral*> seeded = task->seeded();
        run(120.0f);
        seeded.push_back(bracket->slot(CTournamentUI::kChampionSlot).general);
        return seeded;
    };
    const std::vector<CGeneral*> a = once();
    const std::vector<CGeneral*> b = once();
    EXPECT_EQ(a, b);
}

// The prize list and the seats decide the prize and the champion: the game seed alone gives them, whatever
// the cosmetic generator was seeded with, prizes first and then a draw for each seat but the first.
TEST_F(TournamentTest, TheGameSeedAloneGivesThePrizeListAndTheBracket)
{
    // This is a reference to the live list and not a copy, so filling it here and shuffling it in
    // the preview both show up in it.
    std::vector<int>& prizes = CCampManager::getInstance()->counters.tournamentitems;
    prizes.clear();
    CItemRewardTables::getInstance()->seedTournamentItems();
    const std::vector<int> table = prizes;
    ASSERT_GT(table.size(), 2u);
    struct Draw {
        std::vector<int> prizes;
        std::vector<CGeneral*> seats;
    };
    auto draw = [&](int gameSeed, unsigned cosmetic) {
        // The preview shuffles the list in place, so each draw has to start again from the same
        // unshuffled table.
        prizes = table;
        seedRandom(gameSeed);
        platform::crtSrand(cosmetic);
        bracket->showPrizePreview();
        delete task;
        task = nullptr;
        start(nullptr);
        const std::uint32_t after = randomState();
        seedRandom(gameSeed);
        // Going back to the seed and skipping the expected number of draws must lead to the same
        // generator state. With 8 prizes that would be 7 + 15 = 22 draws; one draw more or less
        // anywhere would shift the state.
        skipRandomDraws(static_cast<int>(table.size()) - 1 + CTournamentUI::kEntrants - 1);
        EXPECT_EQ(randomState(), after) << "a draw for each prize and each seat but the first";
        return Draw{prizes, task->seeded()};
    };
    const Draw a = draw(13, 1);
    // Only the cosmetic seed differs between these two draws, so any difference in prizes or seats
    // would mean that the cosmetic generator had a say.
    const Draw b = draw(13, 77);
    EXPECT_EQ(a.prizes, b.prizes);
    EXPECT_EQ(a.seats, b.seats);
    EXPECT_NE(a.prizes, table) << "the prizes are shuffled";
    EXPECT_NE(a.seats, entrants) << "the seats are shuffled";
    const Draw other = draw(14, 1);
    EXPECT_NE(other.seats, a.seats) << "another game seed, another bracket";
}

TEST_F(TournamentTest, TheBracketRefusesAnyOtherCountThanSixteen)
{
    // One entrant too few is tried on the bracket and one too many on the entrance; both refuse
    // and stay hidden.
    std::vector<CGeneral*> fifteen(entrants.begin(), entrants.end() - 1);
    EXPECT_FALSE(bracket->showTournament(fifteen, nullptr));
    EXPECT_FALSE(bracket->isVisible());
    CTournamentEntranceUI* entrance = CTournamentEntranceUI::getInstance();
    ASSERT_NE(entrance, nullptr);
    std::vector<CGeneral*> seventeen = entrants;
    seventeen.push_back(general(300));
    EXPECT_FALSE(entrance->showEntrants(seventeen));
    EXPECT_FALSE(entrance->isVisible());
}

TEST_F(TournamentTest, TheEntranceListsThePlayersOwnFirstByIdAndDecidesWithOneSave)
{
    CTournamentEntranceUI* entrance = CTournamentEntranceUI::getInstance();
    ASSERT_NE(entrance, nullptr);
    // Thirteen entrants and the player's three make the sixteen that the screen requires.
    std::vector<CGeneral*> list(entrants.begin(), entrants.begin() + 13);
    for (int id : {120, 45, 300}) {
        CGeneral* mine = general(id);
        mine->setCamp(camp(0));
        // Inserting at the same place each time leaves the three in the order 300, 45, 120 in the
        // middle of the list. Neither their position nor their order is the expected one, so the
        // screen has to move and sort them.
        list.insert(list.begin() + 4, mine);
    }
    // The flag is set so that the test can see it cleared by the showing of the entrants and not
    // by the later decision.
    CCampManager::getInstance()->counters.isopentournament = 1;
    ASSERT_TRUE(entrance->showEntrants(list));
    EXPECT_EQ(CCampManager::getInstance()->counters.isopentournament, 0);
    ASSERT_EQ(entrance->entrants().size(), 16u);
    EXPECT_EQ(entrance->entrants()[0]->getId(), 45);
    EXPECT_EQ(entrance->entrants()[1]->getId(), 120);
    EXPECT_EQ(entrance->entrants()[2]->getId(), 300);
    EXPECT_EQ(entrance->entrants()[3], entrants[0]) << "the others keep their given order";
    EXPECT_TRUE(entrance->row(0).playerMarker->isVisible());
    EXPECT_FALSE(entrance->row(3).playerMarker->isVisible());

    seedRandom(4); // the seats are a draw of the game generator
    entrance->decideWithoutPlayer();
    if (CCommonTalkUI* talk = CCommonTalkUI::getInstance(); talk && talk->isVisible())
        talk->closeBox();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(entrance->isVisible());
    EXPECT_NE(entrance->lastChampion(), nullptr);
}

TEST_F(TournamentTest, AnAwardWithoutAPrizeNamesItWithDashes)
{
    // A prize id that names no item definition: the champion's prize is null.
    CCampManager::getInstance()->counters.tournamentitems = {987654};
    platform::crtSrand(9);
    start(nullptr);
    bool talked = false;
    const float seconds = run(120.0f, [&] {
        if (task->m_state == CTournamentTask::kAward) {
            talked = true;
            return true;
        }
        return false;
    });
    // The message gives the state, the time and the match, because a tournament that stops early
    // would otherwise leave no hint where it stood.
    ASSERT_TRUE(talked) << "state " << task->m_state << " after " << seconds << " match " << task->currentMatch();
    EXPECT_EQ(task->awardedPrizeName(), "---");
}

TEST_F(TournamentTest, TheSamplePrizesAreRealItemsForTheChampionAndTheRunnerUp)
{
    // The sample table holds the prizes 90130..90137 the award draws.
    CCampManager::getInstance()->counters.tournamentitems = {90133};
    // The entrants are all in camps 1 and 2, so the sum over both catches the two prizes whichever
    // of them the finalists belong to.
    const int storedBefore = camp(1)->getTotalStoredItems() + camp(2)->getTotalStoredItems();
    platform::crtSrand(11);
    start(nullptr);
    // The run ends before the award state is stepped, so the items counted below were already
    // given when the task reached that state.
    run(120.0f, [&] { return task->m_state == CTournamentTask::kAward; });
    ASSERT_EQ(task->m_state, CTournamentTask::kAward);
    EXPECT_EQ(task->awardedPrizeName(), "Silver Stirrups");
    CGeneral* champion = bracket->slot(CTournamentUI::kChampionSlot).general;
    ASSERT_NE(champion, nullptr);
    EXPECT_EQ(champion->getCamp()->getItemCount(90133), 1);
    // The runner-up's camp got the drawn definition as well: two items more in the two camps.
    EXPECT_EQ(camp(1)->getTotalStoredItems() + camp(2)->getTotalStoredItems(), storedBefore + 2);
}

} // namespace

namespace {

TEST_F(TournamentTest, ThePreviewRefillsAnEmptyListAndTheListSkipsUnknownIds)
{
    std::vector<int>& prizes = CCampManager::getInstance()->counters.tournamentitems;
    prizes.clear();
    bracket->showPrizePreview();
    ASSERT_FALSE(prizes.empty()) << "refilled from the prize table";
    const std::size_t known = prizes.size();
    // The unknown id is added after the count was taken, so the list of cells must stay one
    // shorter than the list of prizes.
    prizes.push_back(987654);
    bracket->onPrizeListClicked();
    EXPECT_EQ(bracket->prizeItems().size(), known) << "an id without a definition gets no cell";
    EXPECT_TRUE(bracket->prizePanel()->isVisible());
    EXPECT_EQ(bracket->running(), 0);
    // Closing the list sets the bracket running again; the pause would otherwise hold up the
    // tournament.
    bracket->onPrizeListClosed();
    EXPECT_EQ(bracket->running(), 1);
}

} // namespace
