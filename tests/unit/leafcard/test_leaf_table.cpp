/*
 * Drives the card table and the match against the computer without a screen: lambdas stand in for
 * the screen and record its callbacks, and time advances only through Update. One group lays out
 * hands directly and tests clicking, slotting and movement. The other starts a seeded match and
 * steps it from the opening through reply, choosing, showdown and round end to game over. The
 * random state, the count of rounds played and the input lock are globals, so the fixture resets
 * them around each test.
 */
#include "common/GameRandom.h"
#include "leafcard/CAITable.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

namespace {

static_assert(std::has_virtual_destructor_v<CTable>, "the canvas deletes a table through its base");

// The screen's side of a table: every callback recorded.
struct LeafCalls {
    std::vector<unsigned> gameOver;
    std::vector<unsigned> playEnabled;
    std::vector<std::pair<int, int>> scores;
    int clicks = 0;
    std::vector<int> talks;

    // The lambdas capture this, so the recorder has to stay at its address while the table can
    // still call back.
    void attach(CTable& t)
    {
        t.m_onGameOver = [this](unsigned w) { gameOver.push_back(w); };
        t.m_onPlayEnabled = [this](unsigned e) { playEnabled.push_back(e); };
        t.m_onScore = [this](int p, int o) { scores.emplace_back(p, o); };
        t.m_onCardClicked = [this] { ++clicks; };
        t.m_onTalk = [this](int k) { talks.push_back(k); };
        // The countdown gets an empty handler, so its calls are accepted but leave no trace.
        t.m_onCountdown = [](int) {};
    }
};

// A bare table in its choosing phase with hands laid out by the test.
struct ChoosingTable : CTable {
    // Sets the places by hand, then lets LayoutCards assign the slots before choosing begins. A
    // card named in neither list stays where Init put it; the tests here name all 15, for example
    // 4 for the player and 11 for the opponent.
    void lay(std::initializer_list<int> player, std::initializer_list<int> opponent)
    {
        Init();
        for (int k : player)
            m_cards[k]->place = PLACE_PLAYER_HAND;
        for (int k : opponent)
            m_cards[k]->place = PLACE_OPPONENT_HAND;
        LayoutCards();
        m_state = TABLE_CHOOSING;
        beginChoosing();
    }
};

// These heights fall well inside the three bands of the hit test: middle 760 to 1010, lower 1010
// to 1070, upper 700 to 760.
constexpr float kMiddleY = 900.f;
constexpr float kLowerY = 1040.f;
constexpr float kUpperY = 730.f;
// The middle of a strip: strip 0 is 200 units wide, the others 100.
float stripX(int h) { return h == 0 ? 1535.f : 1485.f - 100.f * static_cast<float>(h); }

class LeafTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = randomState();
        // A full match leaves this at five, and at five the table refuses selections, so a
        // leftover count would break the next test.
        leafRoundsPlayed = 0;
        leafInputLocked = false;
    }
    void TearDown() override
    {
        setRandomState(m_saved);
        leafRoundsPlayed = 0;
        leafInputLocked = false;
    }
    std::uint32_t m_saved = 0;
};

TEST_F(LeafTable, AMiddleClickRaisesAHandCardAndASecondLowersItWithoutTheSound)
{
    ChoosingTable t;
    LeafCalls calls;
    calls.attach(t);
    t.lay({1, 5, 7, 9}, {0, 2, 3, 4, 6, 8, 10, 11, 12, 13, 14});

    // Strips count through the hand in ascending card order: with 1, 5, 7 and 9 in hand, strip 0
    // is card 1 and strip 1 is card 5.
    t.SelectHandCard(1, stripX(1), kMiddleY);
    EXPECT_EQ(t.card(5)->place, PLACE_SELECTED) << "strip 1 holds the second lowest card";
    EXPECT_EQ(calls.playEnabled.back(), 1u);
    EXPECT_EQ(calls.clicks, 1);
    // The opponent's cards show bright where card 5 wins, dim where it loses.
    for (int k : {0, 2, 4})
        EXPECT_EQ(t.card(k)->highlight, 1) << k;
    for (int k : {3, 6, 14})
        EXPECT_EQ(t.card(k)->highlight, 0) << k;

    t.SelectHandCard(1, stripX(1), kMiddleY);
    EXPECT_EQ(t.card(5)->place, PLACE_PLAYER_HAND);
    EXPECT_EQ(calls.playEnabled.back(), 0u);
    EXPECT_EQ(calls.clicks, 1);
    EXPECT_EQ(t.rememberedIndex(), -1);
    // Highlight 2 is the neutral state, which every card returns to once nothing is raised.
    for (int k = 0; k < kLeafCardCount; ++k)
        EXPECT_EQ(t.card(k)->highlight, 2) << k;
}

TEST_F(LeafTable, AClickBeyondTheLastHandCardLowersTheRaisedOne)
{
    ChoosingTable t;
    LeafCalls calls;
    calls.attach(t);
    t.lay({1, 5, 7}, {0, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14});
    t.SelectHandCard(0, stripX(0), kMiddleY);
    ASSERT_EQ(t.card(1)->place, PLACE_SELECTED);
    // Three cards fill strips 0 to 2, so strip 3 is empty. The click still counts, as a request to
    // lower what is raised.
    t.SelectHandCard(3, stripX(3), kMiddleY);
    EXPECT_EQ(t.card(1)->place, PLACE_PLAYER_HAND);
    EXPECT_EQ(calls.playEnabled.back(), 0u);
    EXPECT_EQ(calls.clicks, 1);
}

TEST_F(LeafTable, TheLowerBandOfTheRaisedStripRaisesTheNextCardAndTheUpperBandLowers)
{
    ChoosingTable t;
    LeafCalls calls;
    calls.attach(t);
    t.lay({1, 5, 7}, {0, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14});
    // With nothing raised, the lower band raises its own card just as the middle does. Only the
    // second click, on the strip already raised, moves on to the next card.
    t.SelectHandCard(1, stripX(1), kLowerY);
    EXPECT_EQ(t.card(5)->place, PLACE_SELECTED);
    t.SelectHandCard(1, stripX(1), kLowerY);
    EXPECT_EQ(t.card(5)->place, PLACE_PLAYER_HAND);
    EXPECT_EQ(t.card(7)->place, PLACE_SELECTED);
    // The remembered index is a position in the sorted hand, not a card number: card 7 is third
    // among 1, 5 and 7.
    EXPECT_EQ(t.rememberedIndex(), 2);
    EXPECT_EQ(calls.clicks, 1) << "moving to the next card makes no click";
    // The last card's lower band only lowers it.
    t.SelectHandCard(2, stripX(2), kLowerY);
    EXPECT_EQ(t.card(7)->place, PLACE_PLAYER_HAND);
    EXPECT_EQ(t.rememberedIndex(), -1);

    t.SelectHandCard(0, stripX(0), kMiddleY);
    ASSERT_EQ(t.card(1)->place, PLACE_SELECTED);
    t.SelectHandCard(2, stripX(2), kUpperY);
    EXPECT_EQ(t.card(1)->place, PLACE_SELECTED) << "the upper band of a far strip does nothing";
    t.SelectHandCard(0, stripX(0), kUpperY);
    EXPECT_EQ(t.card(1)->place, PLACE_PLAYER_HAND);
    EXPECT_EQ(t.rememberedIndex(), -1);
    EXPECT_EQ(calls.playEnabled.back(), 0u);
}

TEST_F(LeafTable, NoSelectionOutsideTheChoosingPhaseOrAfterFiveRounds)
{
    ChoosingTable t;
    LeafCalls calls;
    calls.attach(t);
    t.lay({1, 5, 7}, {0, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14});
    // The table is still in its choosing state, so the spent round count alone must stop the
    // click, and without any report to the screen.
    leafRoundsPlayed = kLeafRounds;
    t.SelectHandCard(0, stripX(0), kMiddleY);
    EXPECT_EQ(t.card(1)->place, PLACE_PLAYER_HAND);
    EXPECT_TRUE(calls.playEnabled.empty());
}

TEST_F(LeafTable, ReSlottingOrdersTheHandsDimsTheWonPilesAndReleasesTheLock)
{
    ChoosingTable t;
    LeafCalls calls;
    calls.attach(t);
    t.lay({9, 1, 5}, {0, 2, 3, 4, 6, 8, 10, 11, 12, 13, 14, 7});
    // The lock is set after the first layout, so its release can only come from the second.
    leafInputLocked = true;
    t.LayoutCards();
    EXPECT_FALSE(leafInputLocked);
    EXPECT_EQ(t.card(1)->slot, 0);
    EXPECT_EQ(t.card(5)->slot, 1);
    EXPECT_EQ(t.card(9)->slot, 2);
    EXPECT_EQ(t.card(1)->targetX, 1430.f) << "the lowest card lies furthest right";
    // The cap of 200 steps, 4 seconds in all, makes a card that never arrives fail the checks
    // below instead of hanging the test. Slot 2 lies at 1430 - 200 = 1230.
    for (int k = 0; k < 200 && t.card(9)->moving; ++k)
        t.Update(0.02f);
    EXPECT_EQ(t.card(9)->x, 1230.f);
    EXPECT_EQ(t.card(9)->y, 750.f);
    EXPECT_FALSE(t.card(9)->dimmed);
}

TEST_F(LeafTable, ACardFliesAtItsPaceAndStopsOnItsTarget)
{
    CLeafCard c;
    c.x = 100.f;
    c.y = 200.f;
    c.sendTo(100.f, 200.f);
    EXPECT_FALSE(c.moving) << "nothing to cover";
    // 90 units is deliberately no multiple of the 36 covered per frame: after two frames 18
    // remain, less than one full step.
    c.sendTo(190.f, 200.f);
    ASSERT_TRUE(c.moving);
    // 36 units a 20 ms frame; the third frame would overshoot and lands on the target instead.
    for (float expected : {136.f, 172.f, 190.f}) {
        c.step(0.02f);
        EXPECT_FLOAT_EQ(c.x, expected);
    }
    EXPECT_EQ(c.y, 200.f);
    EXPECT_FALSE(c.moving);
}

// A match against the computer, stepped on a fake clock of quarter seconds.
class LeafMatch : public LeafTable {
protected:
    // A quarter is exact in binary floating point, so the summed times carry no rounding error.
    static constexpr float kDt = 0.25f;

    // The seed is set first so that the match's random draws repeat, and the callbacks are
    // attached before the start because the first talk line is reported during it. The default
    // equal sums give the player 7 cards.
    void begin(int level, int seed, int playerSum = 200, int opponentSum = 200)
    {
        seedRandom(seed);
        table = std::make_unique<CAITable>(level);
        calls.attach(*table);
        table->Init();
        table->StartWithSums(playerSum, opponentSum);
    }
    // Steps until the state leaves the given one; the seconds it took.
    float stepWhile(int state)
    {
        float t = 0.f;
        // Returns 0 if the table is already in another state. The cap of 200 steps, or 50 seconds,
        // ends the wait for a state that never changes.
        for (int i = 0; i < 200 && table->state() == state; ++i) {
            table->Update(kDt);
            t += kDt;
        }
        return t;
    }
    // Plays the card on strip h of the hand.
    void play(int h)
    {
        // Expects no raised card: a click on a strip already raised would lower it and leave
        // nothing to play.
        table->OnClick(stripX(h), kMiddleY);
        table->PlayCard();
    }

    std::unique_ptr<CAITable> table;
    LeafCalls calls;
};

TEST_F(LeafMatch, TheTimedSequenceOfAFullMatch)
{
    begin(0, 5);
    EXPECT_EQ(table->state(), TABLE_OPENING);
    EXPECT_EQ(calls.talks, (std::vector<int>{0}));
    // The timers fire once they pass their time: 2.75 s still waits, the next quarter moves on.
    EXPECT_FLOAT_EQ(stepWhile(TABLE_OPENING), 3.f);
    EXPECT_EQ(calls.talks, (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(stepWhile(TABLE_REPLY), 3.f);
    EXPECT_EQ(calls.talks, (std::vector<int>{0, 1, 2, 3}));
    ASSERT_EQ(table->state(), TABLE_CHOOSING);
    EXPECT_EQ(table->roundNumber(), 1);
    int hand[kLeafCardCount];
    EXPECT_EQ(table->cardsIn(PLACE_PLAYER_HAND, hand), 7);

    for (int round = 1; round <= kLeafRounds; ++round) {
        ASSERT_EQ(table->state(), TABLE_CHOOSING) << round;
        // Nothing is timed while the player chooses.
        for (int i = 0; i < 20; ++i)
            table->Update(kDt);
        ASSERT_EQ(table->state(), TABLE_CHOOSING) << round;
        play(0);
        ASSERT_EQ(table->state(), TABLE_SHOWDOWN) << round;
        // The round is counted when the card is played, while the win is only awarded once the
        // showdown ends.
        EXPECT_EQ(leafRoundsPlayed, round);
        EXPECT_EQ(table->showdown(), 1);
        EXPECT_FLOAT_EQ(stepWhile(TABLE_SHOWDOWN), 3.25f) << round;
        EXPECT_EQ(table->playerWins() + table->opponentWins(), round);
        ASSERT_EQ(calls.scores.size(), static_cast<std::size_t>(round));
        // The fifth showdown skips the round end and goes straight to game over.
        if (round < kLeafRounds) {
            EXPECT_FLOAT_EQ(stepWhile(TABLE_ROUND_END), 1.25f) << round;
        }
    }
    ASSERT_EQ(table->state(), TABLE_GAME_OVER);
    EXPECT_EQ(calls.talks.back(), table->playerWins() >= 3 ? 4 : 5);
    EXPECT_TRUE(calls.gameOver.empty());
    // The result goes out when the game over state ends, not when it begins, which is why no
    // report was there above.
    EXPECT_FLOAT_EQ(stepWhile(TABLE_GAME_OVER), 3.25f);
    EXPECT_EQ(table->state(), TABLE_IDLE);
    ASSERT_EQ(calls.gameOver.size(), 1u);
    EXPECT_EQ(calls.gameOver[0], static_cast<unsigned>(table->playerWins()));
    for (int i = 0; i < 40; ++i)
        table->Update(kDt);
    EXPECT_EQ(calls.gameOver.size(), 1u) << "the result is reported once";
}

TEST_F(LeafMatch, TheStripClickedLastRoundRaisesItsCardInTheNext)
{
    begin(0, 11);
    stepWhile(TABLE_OPENING);
    stepWhile(TABLE_REPLY);
    play(1);
    stepWhile(TABLE_SHOWDOWN);
    stepWhile(TABLE_ROUND_END);
    ASSERT_EQ(table->state(), TABLE_CHOOSING);
    // The new round must have forgotten the earlier click. Otherwise this click on the same strip
    // could pass for the second one, which lowers the card.
    EXPECT_EQ(table->rememberedIndex(), -1);
    table->OnClick(stripX(1), kMiddleY);
    int selected[kLeafCardCount];
    EXPECT_EQ(table->cardsIn(PLACE_SELECTED, selected), 1);
    EXPECT_EQ(calls.playEnabled.back(), 1u);
}

TEST_F(LeafMatch, ClicksWaitWhileThePlayedCardIsOnItsWayAndPlayWithoutACardChangesNothing)
{
    begin(0, 3);
    stepWhile(TABLE_OPENING);
    stepWhile(TABLE_REPLY);
    table->PlayCard();
    EXPECT_EQ(table->state(), TABLE_CHOOSING);
    EXPECT_FALSE(leafInputLocked);
    play(0);
    // Playing takes the lock, and the click that follows is dropped. The computer's card is laid
    // at the same moment, so two cards are in battle.
    EXPECT_TRUE(leafInputLocked);
    table->OnClick(stripX(0), kMiddleY);
    int selected[kLeafCardCount];
    EXPECT_EQ(table->cardsIn(PLACE_SELECTED, selected), 0);
    int battle[kLeafCardCount];
    ASSERT_EQ(table->cardsIn(PLACE_BATTLE, battle), 2);
    stepWhile(TABLE_SHOWDOWN);
    EXPECT_FALSE(leafInputLocked) << "the settlement's re-slotting releases it";
}

TEST_F(LeafMatch, TheSplitComesFromTheGeneralsAbilitySums)
{
    // A lead of 80 reaches the top step of the split, 10 cards against 5.
    begin(0, 1, 280, 200);
    stepWhile(TABLE_OPENING);
    stepWhile(TABLE_REPLY);
    int hand[kLeafCardCount];
    EXPECT_EQ(table->cardsIn(PLACE_PLAYER_HAND, hand), 10);
    EXPECT_EQ(table->cardsIn(PLACE_OPPONENT_HAND, hand), 5);
}

TEST(LeafMatchResult, TheCodeOfEachScore)
{
    // Indexed by wins: up to two give 0, and from three on the code is wins minus 2, so 5 wins
    // give 3.
    const int codes[] = {0, 0, 0, 1, 2, 3};
    for (unsigned wins = 0; wins <= 5; ++wins)
        EXPECT_EQ(leafMatchResultCode(wins), codes[wins]) << wins;
}

} // namespace
