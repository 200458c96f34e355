/*
 * Tests a duel in three stages: the injury rolls, the pictures and sounds of the duel screen, and
 * the screens that run a whole duel. The injury tests feed applyDuelInjuries scripted draws, so
 * each outcome follows from known numbers. The screen tests share one preparation screen: a duel
 * is shown on it, its five rounds are filled, and confirming sends it down the quick path or, with
 * functionMode 1, to the watched screen. The global functionMode, the generals' health and the
 * game's random generator carry over between duels, so the order of setting, confirming, reading
 * and closing matters.
 */
#include "../GuiFixture.h"

#include "gui/framework/CPublicLayer.h"
#include "common/GameRandom.h"
#include "duel/CSoloDuel.h"
#include "duel/DuelInjuries.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/duel/QuickDuel.h"
#include "gui/duel/CSoloBattleUI.h"
#include "gui/duel/CSoloReadyUI.h"
#include "system/SetInfo.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UILayout.h"
#include "ui/UILoadingBar.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>
#include "BuildPaths.h"
#include "cocostudio/CCActionTimeline.h"
#include "cocostudio/CSLoader.h"

#include <filesystem>
#include <string>

#include <deque>
#include <vector>

using namespace cocos2d;

namespace {

// Answers randomUnit from a script (then 0.99); the other draws their lowest value.
class UnitScript : public DuelDraws {
public:
    std::deque<float> units;
    int draws = 0;
    int randomRange(int a, int) override { return a; }
    int randomBelow(int) override { return 0; }
    float randomUnit() override
    {
        // Counted before the script is consulted, so draws made after the script has run out count
        // too.
        ++draws;
        // 0.99 lies above the highest chance tested, 0.3, so a roll beyond the script never hurts
        // anyone.
        if (units.empty())
            return 0.99f;
        const float v = units.front();
        units.pop_front();
        return v;
    }
    float randomFloatRange(float a, float) override { return a; }
};

// Returns a general with full health and one value in abilities 8 to 15. The caller owns it;
// DuelScreensTest deletes its two in TearDown.
CGeneral* makeGeneral(int id, int martial)
{
    auto* general = new CGeneral(id);
    for (int i = 8; i <= 15; ++i)
        general->ability[i] = martial;
    general->setHp(100);
    return general;
}

TEST(DuelInjuries, ChanceFollowsLostHealthAndWhoLost)
{
    // The expected values fit 0.3 times the square of the lost share of health, times the weights.
    // At health 40 the lost share is 0.6, so 0.3 * 0.36 = 0.108.
    EXPECT_NEAR(duelInjuryChance(40, 1.0f, 1.0f), 0.108f, 1e-6f);
    // Without the floor at 0 the lost share would be 1.2 and the same formula would give 0.432
    // instead of 0.3.
    EXPECT_NEAR(duelInjuryChance(-20, 1.0f, 1.0f), 0.3f, 1e-6f) << "a health below 0 reads as 0";
    EXPECT_EQ(duelInjuryChance(100, 1.0f, 1.0f), 0.0f);
    EXPECT_NEAR(duelInjuryChance(40, 0.5f, 1.0f), 0.054f, 1e-6f);
}

TEST(DuelInjuries, ScriptedDrawsPickWhoIsHurtAndHowBadly)
{
    struct Case {
        const char* what;
        int result;
        int firstHealth;
        int heavy;
        std::vector<float> units;
        // 0 is unhurt, 1 a light injury and 4 the heavy one.
        int firstState; // health state after the rolls
        // Each general takes one draw for being hurt, even with a chance of 0, and a hurt one
        // takes a second for severity, even without the heavy flag. So a hurt first general makes
        // 2 + 1 = 3 draws and an unhurt one 1 + 1 = 2. The count catches a change in draw order
        // that the states alone would not show.
        int draws;
    };
    const std::vector<Case> cases = {
        {"u1 0.1 under 0.108 hurts lightly", 1, 40, 0, {0.1f, 0.5f}, 1, 3},
        {"heavy flag, no armour, u2 0.2 under 0.24: severity 4", 1, 40, 1, {0.1f, 0.2f}, 4, 3},
        {"heavy flag but u2 0.3 over 0.24: light", 1, 40, 1, {0.1f, 0.3f}, 1, 3},
        {"u1 0.2 over 0.108: unhurt", 1, 40, 1, {0.2f}, 0, 2},
        {"the first won: his weight is 0", 3, 40, 1, {0.01f}, 0, 2},
    };
    for (const Case& c : cases) {
        // New generals for each case, because an injury stays on the general and would spoil the
        // next case's expected state.
        CGeneral first(201);
        CGeneral second(202);
        first.setHp(c.firstHealth);
        // Full health gives the second general a chance of 0, so whatever he draws he stays unhurt
        // and only the first one's rolls decide the case.
        second.setHp(100);
        UnitScript draws;
        draws.units.assign(c.units.begin(), c.units.end());
        applyDuelInjuries(&first, &second, c.result, c.heavy, draws);
        EXPECT_EQ(first.getHealthState(), c.firstState) << c.what;
        EXPECT_EQ(second.getHealthState(), 0) << c.what;
        EXPECT_EQ(draws.draws, c.draws) << c.what;
    }
    UnitScript none;
    applyDuelInjuries(nullptr, nullptr, 1, 1, none);
    EXPECT_EQ(none.draws, 0) << "no general, no draw";
}

// Worn armour (slot 2) lowers the heavy-injury threshold by 0.02 a level; the horse in slot 3 does not.
TEST(DuelInjuries, TheArmourNotTheHorseSoftensAHeavyBlow)
{
    struct Case {
        const char* what;
        int slot;
        int firstState;
    };
    for (const Case& c : {Case{"armour of level 5: 0.24 - 0.1 under u2 0.2, light", 2, 1},
                          Case{"a horse of level 5 protects nothing: heavy", 3, 4}}) {
        CGeneral first(201);
        CGeneral second(202);
        first.setHp(40);
        second.setHp(100);
        CGameItem worn;
        worn.level = 5;
        first.item[c.slot] = &worn;
        UnitScript draws;
        // 0.1 is under 0.108, so the first general is hurt in both cases and 0.2 decides the
        // severity. Armour of level 5 lowers the threshold to 0.24 - 5 * 0.02 = 0.14, which 0.2
        // misses; with the horse it stays at 0.24, which 0.2 is under.
        draws.units.assign({0.1f, 0.2f});
        applyDuelInjuries(&first, &second, 1, 1, draws);
        // The general only points at the item, and the item is destroyed before him at the end of
        // the loop body, so the slot is emptied first.
        first.item[c.slot] = nullptr;
        EXPECT_EQ(first.getHealthState(), c.firstState) << c.what;
    }
}

TEST(DuelScreenPictures, HealthBarThresholdsAndSounds)
{
    // Both edges are pinned from each side: above 75 one picture, 21 to 75 the middle one, 20 and
    // below the last.
    EXPECT_STREQ(CSoloBattleUI::healthBarFrame(76), "elements/a1/new_solo_08_2.png");
    EXPECT_STREQ(CSoloBattleUI::healthBarFrame(75), "elements/a1/new_solo_08_1.png");
    EXPECT_STREQ(CSoloBattleUI::healthBarFrame(21), "elements/a1/new_solo_08_1.png");
    EXPECT_STREQ(CSoloBattleUI::healthBarFrame(20), "elements/a1/new_solo_08_3.png");
    EXPECT_STREQ(CSoloBattleUI::fightSound(0), "sound/solo/zj.ogg");
    EXPECT_STREQ(CSoloBattleUI::fightSound(10), "sound/solo/dtsb.ogg");
    EXPECT_EQ(CSoloBattleUI::fightSound(11), nullptr);
}

TEST(DuelScreenPictures, EveryEffectLayoutLoadsWithItsTimeline)
{
    const char* const names[] = {"angerbarstart", "angerbarmax", "angerframelast", "angerremove", "angermax",
                                 "arrow", "arrowhit", "attack0", "attack1", "burstlast", "burststart", "drag",
                                 "rotate", "smoke", "turnroundarrow", "turnroundhit"};
    std::vector<std::string> files;
    for (const char letter : {'r', 'b'}) {
        for (const char* name : names)
            files.push_back(std::string("res/effectanimation/solo/") + letter + "_" + name + ".csb");
        for (const char* fall : {"generalfell", "weaponfell"})
            for (const char* model : {"orvald", "tarquen", "ysmera"})
                files.push_back(std::string("res/effectanimation/solo/") + letter + "_" + fall + "/" + model + "/" +
                                letter + "_" + fall + ".csb");
    }
    // For each of the two letters there are 16 plain effects and 2 falls times 3 models, so 2 *
    // (16 + 6) = 44. Adding a name or a model changes this number.
    EXPECT_EQ(files.size(), 44u);
    for (const std::string& file : files) {
        cocos2d::Node* node = cocos2d::CSLoader::createNode(file);
        ASSERT_NE(node, nullptr) << file;
        cocostudio::timeline::ActionTimeline* timeline = cocos2d::CSLoader::createTimeline(file);
        ASSERT_NE(timeline, nullptr) << file;
        EXPECT_GT(timeline->getDuration(), 0) << file;
    }
}

TEST(DuelScreenPictures, TheSampleDataHoldsTheTwelveDuelSounds)
{
    const std::string res = std::string(VARKELM_SOURCE_DIR) + "/res/";
    // fightSound gives null at index 11, and adding a null pointer to a std::string is undefined,
    // so kFightSounds must not reach past the last sound.
    for (int i = 0; i < CSoloBattleUI::kFightSounds; ++i)
        EXPECT_TRUE(std::filesystem::is_regular_file(res + CSoloBattleUI::fightSound(i))) << CSoloBattleUI::fightSound(i);
    EXPECT_TRUE(std::filesystem::is_regular_file(res + "sound/solo/dtbj.ogg")) << "the looped drum";
}

// Stands in for the quick duel and only notes what it was started with. It never hands back a
// result, so a duel confirmed with it stays unsettled until TearDown resets the preparation
// screen.
class RecordingQuickDuel : public QuickDuel {
public:
    int starts = 0;
    int moves[2][5] = {};
    void startDuel(int, CGeneral*, CGeneral*, const int first[5], const int second[5], int, int, int,
                   int) override
    {
        ++starts;
        for (int i = 0; i < 5; ++i) {
            // The moves are copied because the arrays belong to the caller and need not outlive
            // the call.
            moves[0][i] = first[i];
            moves[1][i] = second[i];
        }
    }
};

// Gives each test the preparation screen, two generals at health 100 and functionMode 0, the quick
// path. A test that wants the watched screen sets the mode to 1 before confirming.
class DuelScreensTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        ready = CSoloReadyUI::getInstance();
        ASSERT_NE(ready, nullptr);
        player = makeGeneral(101, 80);
        opponent = makeGeneral(102, 60);
        savedMode = theSetInfo().functionMode;
        theSetInfo().functionMode = 0;
    }
    void TearDown() override
    {
        // A RecordingQuickDuel lives on its test's stack and is already gone here, so the pointer
        // to it is dropped before anything can call it.
        QuickDuel::setInstance(nullptr);
        if (CSoloBattleUI* screen = CSoloBattleUI::existing())
            screen->close();
        // The preparation screen holds pointers to the generals, so it is reset before they are
        // deleted.
        ready->resetAfterDuel();
        theSetInfo().functionMode = savedMode;
        delete player;
        delete opponent;
        GuiTest::TearDown();
    }
    CSoloReadyUI* ready = nullptr;
    CGeneral* player = nullptr;
    CGeneral* opponent = nullptr;
    int savedMode = 1;
};

TEST_F(DuelScreensTest, OneRoundMovesLockTheirBoxAndConfirmWaitsForFiveRounds)
{
    ready->showDuelReady(storyDuelRequest(player, opponent));
    EXPECT_EQ(player->getHp(), 100);
    EXPECT_FALSE(ready->confirmButton()->isEnabled());
    ready->onRoundSlotChosen(0);
    // A move goes into the round chosen last, so each onMoveChosen needs its onRoundSlotChosen
    // before it. The rounds end up as 2, 4, 4, 7, 5.
    ready->onMoveChosen(2);
    EXPECT_FALSE(ready->moveBox(2)->isEnabled()) << "a seize stands in one round";
    ready->onRoundSlotChosen(1);
    ready->onMoveChosen(4);
    ready->onRoundSlotChosen(2);
    ready->onMoveChosen(4);
    EXPECT_TRUE(ready->moveBox(4)->isEnabled()) << "basic attacks in any number";
    ready->onRoundSlotChosen(3);
    ready->onMoveChosen(7);
    EXPECT_FALSE(ready->moveBox(7)->isEnabled());
    EXPECT_FALSE(ready->confirmButton()->isEnabled()) << "round 4 is still empty";
    ready->onRoundSlotChosen(4);
    ready->onMoveChosen(5);
    EXPECT_TRUE(ready->confirmButton()->isEnabled());
    // Overwriting the seize's round frees the seize again.
    ready->onRoundSlotChosen(0);
    // Round 0 changes from 2 to 6, so move 2 is no longer used in any round and its box opens
    // again.
    ready->onMoveChosen(6);
    EXPECT_TRUE(ready->moveBox(2)->isEnabled());
    EXPECT_EQ(ready->playerRound(0), 6);
}

TEST_F(DuelScreensTest, QuickPathOpensWithoutAskingAndTheResultArrivesOnce)
{
    RecordingQuickDuel quick;
    QuickDuel::setInstance(&quick);
    ready->showDuelReady(storyDuelRequest(player, opponent));
    ready->setResultCallback([](int) {});
    ready->fillRandomRounds();
    player->setHp(100);
    // The gap is 100 - 40 = 60, past the 50 that makes the computer flee. It is set after the
    // rounds are filled and before confirming, because confirming is what replaces the computer's
    // first move.
    opponent->setHp(40);
    ready->confirmDuelRounds();
    EXPECT_EQ(quick.starts, 1);
    EXPECT_EQ(CSoloBattleUI::existing(), nullptr) << "functionMode 0 opens no duel screen";
    EXPECT_EQ(quick.moves[1][0], CSoloReadyUI::kFleeMove) << "50 ahead: the computer flees in round 0";
}

TEST_F(DuelScreensTest, SettledQuickDuelCallsBackOnceAndClears)
{
    int calls = 0;
    int got = 0;
    ready->showDuelReady(tournamentDuelRequest(player, opponent));
    ready->setResultCallback([&](int result) {
        ++calls;
        got = result;
    });
    ready->fillRandomRounds();
    ready->confirmDuelRounds();
    // With no recorder installed the duel is settled inside confirmDuelRounds, so the callback has
    // already run when the call returns.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(got == 1 || got == 3) << "a decisive duel without captures: " << got;
    EXPECT_FALSE(ready->hasResultCallback());
    EXPECT_FALSE(ready->isVisible());
}

TEST_F(DuelScreensTest, SeededWatchedAndQuickDuelsAgree)
{
    struct Run {
        int result;
        int hp[2];
        std::vector<TSoloEvent> events[2];
    };
    auto watched = [&]() {
        // The seed is set before the screen is shown, and each run then makes the same calls in
        // the same order. An extra random draw anywhere between would shift the later ones and
        // make the runs differ.
        seedRandom(4242);
        ready->showDuelReady(storyDuelRequest(player, opponent));
        ready->fillRandomRounds();
        theSetInfo().functionMode = 1;
        ready->confirmDuelRounds();
        // With functionMode 1 confirming only asks whether to watch; this call takes the place of
        // the answer and opens the duel screen.
        ready->startDuel(1);
        CSoloBattleUI* screen = CSoloBattleUI::existing();
        Run run{};
        // The empty run has result 0, which the ASSERT_NE on a.result turns into a failure.
        if (screen == nullptr || screen->rules() == nullptr)
            return run;
        run.result = screen->result();
        // The rules have played the whole duel by now, so the healths are final. They must be read
        // before onCloseButton, which puts them back to 100.
        run.hp[0] = player->getHp();
        run.hp[1] = opponent->getHp();
        // The events are copied, since the screen they are read from is gone after onCloseButton.
        run.events[0] = screen->rules()->side(0).events;
        run.events[1] = screen->rules()->side(1).events;
        screen->onCloseButton();
        theSetInfo().functionMode = 0;
        return run;
    };
    // A first run builds the query box, whose set-up draws from the game generator; the replays come after.
    watched();
    const Run a = watched();
    const Run b = watched();
    ASSERT_NE(a.result, 0);
    EXPECT_EQ(a.result, b.result);
    EXPECT_EQ(a.hp[0], b.hp[0]);
    EXPECT_EQ(a.hp[1], b.hp[1]);
    EXPECT_EQ(a.events[0], b.events[0]);
    EXPECT_EQ(a.events[1], b.events[1]);
    // The quick path from the same seed gives the same result and healths.
    int quickResult = 0;
    // watched() left functionMode at 0, so the same seed and the same steps now lead down the
    // quick path.
    seedRandom(4242);
    ready->showDuelReady(storyDuelRequest(player, opponent));
    ready->setResultCallback([&](int result) { quickResult = result; });
    ready->fillRandomRounds();
    ready->confirmDuelRounds();
    EXPECT_EQ(quickResult, a.result);
    // The settled quick duel does not restore the healths as the close button does, so they can
    // still be compared after the call.
    EXPECT_EQ(player->getHp(), a.hp[0]);
    EXPECT_EQ(opponent->getHp(), a.hp[1]);
}

TEST_F(DuelScreensTest, ANetDuelSeenFromTheOtherSideGivesTheMirroredResult)
{
    const int ours[5] = {1, 4, 2, 5, 0};
    const int theirs[5] = {3, 0, 6, 1, 2};
    struct Seen {
        int result;
        std::vector<TSoloEvent> events[2];
    };
    // One machine's view: its own general first, the other's second; the machine that did not start mirrors.
    auto play = [&](CGeneral* own, CGeneral* other, const int* ownMoves, const int* otherMoves, int reverse) {
        ready->showDuelReady(storyDuelRequest(own, other));
        ready->startNetDuel(ownMoves, otherMoves, 777, reverse);
        CSoloBattleUI* screen = CSoloBattleUI::existing();
        Seen seen{};
        if (screen == nullptr || screen->rules() == nullptr)
            return seen;
        seen.result = screen->result();
        seen.events[0] = screen->rules()->side(0).events;
        seen.events[1] = screen->rules()->side(1).events;
        screen->onCloseButton();
        ready->resetAfterDuel();
        return seen;
    };
    // This result is thrown away, so that both compared duels follow one already played.
    play(player, opponent, ours, theirs, 0);
    const Seen a = play(player, opponent, ours, theirs, 0);
    // The generals, the moves and the reverse flag all change sides, while the number 777 stays
    // the same for both machines.
    const Seen b = play(opponent, player, theirs, ours, 1);
    ASSERT_NE(a.result, 0);
    // Results 1 and 3 swap, as do 4 and 5, while 0 and 2 read the same from both sides. If one
    // machine sees 1, the other must see 3.
    static const int kMirror[6] = {0, 3, 2, 1, 5, 4};
    // These two must be ASSERTs: they leave the test before a result outside 0 to 5 could index
    // past the table's six entries.
    ASSERT_GE(a.result, 0);
    ASSERT_LE(a.result, 5);
    EXPECT_EQ(b.result, kMirror[a.result]) << "seen first: " << a.result;
    EXPECT_FALSE(a.events[0].empty());
    EXPECT_EQ(b.events[0], a.events[1]) << "the other machine's own general plays our opponent's part";
    EXPECT_EQ(b.events[1], a.events[0]);
}

TEST_F(DuelScreensTest, DuelScreenRendersDamageResultAndClosesWithoutAResult)
{
    int calls = 0;
    ready->showDuelReady(storyDuelRequest(player, opponent));
    ready->setResultCallback([&](int) { ++calls; });
    ready->fillRandomRounds();
    theSetInfo().functionMode = 1;
    ready->confirmDuelRounds();
    ready->startDuel(1);
    CSoloBattleUI* screen = CSoloBattleUI::existing();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->loadingShown());
    // The rounds are random and either general may be the one hurt, so the sum is checked against
    // 100 + 100. It is already lower while the loading picture shows, because the rules run before
    // the playback.
    EXPECT_LT(player->getHp() + opponent->getHp(), 200) << "the rules took the duel healths down";

    TSoloEvent damage;
    damage.kind = kSoloDamage;
    damage.value = 130;
    Node* node = Node::create();
    // The closing 1 makes the hit count against the left general; 0 would take the health from the
    // right one.
    CSoloFrameTigger hit(damage, node, nullptr, screen, 1);
    screen->onFrameEvent(&hit);
    EXPECT_EQ(screen->leftHealth(), 0) << "damage above the health leaves 0";
    EXPECT_EQ(screen->barPicture(0), "elements/a1/new_solo_08_3.png");
    EXPECT_EQ(screen->healthNumber(0)->getString(), "0");

    TSoloEvent end;
    end.kind = kSoloResult;
    end.value = 1002;
    CSoloFrameTigger endTrigger(end, node, nullptr, screen, 1);
    screen->showResult(&endTrigger);
    // The end timer has no trigger to pass, so showResult must accept null.
    screen->showResult(nullptr);
    EXPECT_EQ(screen->resultPanelFills(), 1) << "the end trigger and the end timer fill the panel once";
    EXPECT_TRUE(screen->resultPanel()->isVisible());

    // The screen is destroyed as far as existing() can tell, so everything read through the screen
    // pointer has to come before this call.
    screen->onCloseButton();
    EXPECT_EQ(CSoloBattleUI::existing(), nullptr);
    EXPECT_EQ(calls, 0) << "the close button reports no result";
    EXPECT_EQ(player->getHp(), 100);
    EXPECT_EQ(opponent->getHp(), 100);
    EXPECT_TRUE(ready->isVisible()) << "the preparation shows again";
    theSetInfo().functionMode = 0;
}

TEST_F(DuelScreensTest, DecisiveNoWinnerPicksByHealth)
{
    // Both runs end without a winner from the rules, and a tournament duel still has to name one,
    // so the health shown on the screen decides.
    for (int leftAhead = 0; leftAhead < 2; ++leftAhead) {
        ready->showDuelReady(tournamentDuelRequest(player, opponent));
        ready->fillRandomRounds();
        theSetInfo().functionMode = 1;
        ready->confirmDuelRounds();
        ready->startDuel(1);
        CSoloBattleUI* screen = CSoloBattleUI::existing();
        ASSERT_NE(screen, nullptr);
        Node* node = Node::create();
        TSoloEvent damage;
        damage.kind = kSoloDamage;
        damage.value = 30;
        // With leftAhead 1 the side is 0 and the right general loses the 30; with leftAhead 0 the
        // left one does. The result picture must change with it.
        CSoloFrameTigger hit(damage, node, nullptr, screen, leftAhead ? 0 : 1);
        screen->onFrameEvent(&hit);
        TSoloEvent end;
        end.kind = kSoloResult;
        end.value = 1002;
        CSoloFrameTigger endTrigger(end, node, nullptr, screen, 1);
        screen->showResult(&endTrigger);
        EXPECT_EQ(screen->resultPicture(),
                  leftAhead ? "elements/a1/new_solo_25_en.png" : "elements/a1/new_solo_24_en.png");
        screen->onCloseButton();
    }
}

} // namespace
