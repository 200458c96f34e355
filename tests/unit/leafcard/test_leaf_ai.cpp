#include "common/GameRandom.h"
#include "common/GuideMode.h"
#include "leafcard/CAITable.h"
#include "leafcard/LeafCardAI.h"
#include "world/CCampManager.h"
#include "world/GameSettings.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// The cards laid out: rest is the place of every card not named; played lies in the battle.
TLeafChoiceView lay(int rest, std::initializer_list<int> computerHand, int played, std::initializer_list<int> playerHand,
                    std::initializer_list<int> playerWon, std::initializer_list<int> computerWon)
{
    TLeafChoiceView v;
    for (int& p : v.place)
        p = rest;
    const struct {
        std::initializer_list<int> cards;
        int place;
    } groups[] = {{computerHand, PLACE_OPPONENT_HAND},
                  {playerHand, PLACE_PLAYER_HAND},
                  {playerWon, PLACE_PLAYER_WON},
                  {computerWon, PLACE_OPPONENT_WON}};
    for (const auto& g : groups)
        for (int k : g.cards)
            v.place[k] = g.place;
    v.place[played] = PLACE_BATTLE;
    v.played = played;
    return v;
}

// Every card not named lies in the player's hand.
TLeafChoiceView view(std::initializer_list<int> computerHand, int played, std::initializer_list<int> playerWon = {},
                     std::initializer_list<int> computerWon = {})
{
    return lay(PLACE_PLAYER_HAND, computerHand, played, {}, playerWon, computerWon);
}

// Only the named cards with the player; the rest in the computer's won pile.
TLeafChoiceView narrow(std::initializer_list<int> computerHand, int played, std::initializer_list<int> playerHand)
{
    return lay(PLACE_OPPONENT_WON, computerHand, played, playerHand, {}, {});
}

class LeafAI : public ::testing::Test {
protected:
    void SetUp() override { m_saved = randomState(); }
    void TearDown() override { setRandomState(m_saved); }
    std::uint32_t m_saved = 0;
};

TEST_F(LeafAI, TheWeightsOfEachLevel)
{
    struct Row {
        int level;
        float yielding, dominant, mostBeaten, handRules, mostOrLeast, cheapestWin;
    };
    const Row rows[] = {
        {0, 0.2f, 0.8f, 0.f, 0.f, 0.f, 0.f},          {1, 0.2f, 0.5f, 0.1f, 0.1f, 0.1f, 0.f},
        {2, 0.1f, 0.3f, 0.2f, 0.2f, 0.2f, 0.f},       {3, 0.05f, 0.15f, 0.25f, 0.25f, 0.25f, 0.05f},
        {4, 0.f, 0.05f, 0.25f, 0.3f, 0.3f, 0.1f},     {5, 0.f, 0.f, 0.25f, 0.25f, 0.25f, 0.25f},
        {-1, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f},           {6, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f},
    };
    for (const Row& r : rows) {
        const TLeafChoosingWeights w = leafChoosingWeights(r.level);
        EXPECT_FLOAT_EQ(w.yielding, r.yielding) << r.level;
        EXPECT_FLOAT_EQ(w.dominant, r.dominant) << r.level;
        EXPECT_FLOAT_EQ(w.mostBeaten, r.mostBeaten) << r.level;
        EXPECT_FLOAT_EQ(w.handRules, r.handRules) << r.level;
        EXPECT_FLOAT_EQ(w.mostOrLeast, r.mostOrLeast) << r.level;
        EXPECT_FLOAT_EQ(w.cheapestWin, r.cheapestWin) << r.level;
    }
}

TEST_F(LeafAI, TheDrawPicksTheRuleWhoseShareItFallsIn)
{
    struct Case {
        int level;
        float x;
        int rule;
    };
    const Case cases[] = {
        {0, 0.f, LEAF_RULE_YIELDING},        {0, 0.2f, LEAF_RULE_YIELDING},      {0, 0.21f, LEAF_RULE_DOMINANT},
        {0, 0.99f, LEAF_RULE_DOMINANT},      {1, 0.75f, LEAF_RULE_MOST_BEATEN},  {1, 0.85f, LEAF_RULE_HAND_RULES},
        {1, 0.95f, LEAF_RULE_MOST_OR_LEAST}, {3, 0.97f, LEAF_RULE_CHEAPEST_WIN}, {5, 0.f, LEAF_RULE_CHEAPEST_WIN},
        {5, 0.1f, LEAF_RULE_MOST_BEATEN},    {5, 0.6f, LEAF_RULE_MOST_OR_LEAST}, {5, 0.8f, LEAF_RULE_CHEAPEST_WIN},
        {6, 0.1f, LEAF_RULE_CHEAPEST_WIN},   {-3, 0.9f, LEAF_RULE_CHEAPEST_WIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(leafPickRule(leafChoosingWeights(c.level), c.x), c.rule) << c.level << " at " << c.x;
}

TEST_F(LeafAI, TheCheapestWinTakesThePlainCardsFirst)
{
    struct Case {
        TLeafChoiceView v;
        int card;
    };
    const Case cases[] = {
        {view({0, 5, 9, 12}, 4), 5},  // 5, 9 and 12 win: the lowest plain one
        {view({0, 5, 9, 12}, 14), 0}, // only the special card beats 14
        {view({5, 9, 11}, 13), 5},    // nothing wins: the lowest plain card is given
        {view({0, 1}, 9), 0},         // nothing wins and no plain card: the lowest special
    };
    for (const Case& c : cases)
        EXPECT_EQ(leafChooseCheapestWin(c.v), c.card) << "against " << c.v.played;
}

TEST_F(LeafAI, TheYieldingRuleGivesASpecialCardOrTheStrongest)
{
    EXPECT_EQ(leafChooseYielding(view({1, 2, 9, 12}, 5)), 2);
    EXPECT_EQ(leafChooseYielding(view({1, 9, 12}, 4)), 12) << "4 beats none of them";
}

TEST_F(LeafAI, TheDominantRule)
{
    // 9 and 10 beat both of the player's cards: the lower.
    EXPECT_EQ(leafChooseDominant(narrow({3, 9, 10}, 5, {6})), 9);
    // Nothing beats 13: the first plain card.
    EXPECT_EQ(leafChooseDominant(narrow({3, 4, 12}, 14, {13})), 4);
    // 0 beats 14 and 1 beats 13 but neither beats both: a hand card at random.
    for (int seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        const int k = leafChooseDominant(narrow({0, 1}, 14, {13}));
        EXPECT_TRUE(k == 0 || k == 1) << "seed " << seed << " chose " << k;
    }
}

TEST_F(LeafAI, TheMostBeatenRuleTakesOneOfTheWidestWinners)
{
    // 7 and 8 beat all three of 4, 5 and 6; 1 beats two.
    for (int seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        const int k = leafChooseMostBeaten(narrow({1, 7, 8}, 4, {5, 6}));
        EXPECT_TRUE(k == 7 || k == 8) << "seed " << seed << " chose " << k;
    }
}

TEST_F(LeafAI, TheMostOrLeastRuleFollowsItsDraw)
{
    // 9 beats all three of 4, 1 and 3; 5 beats two; 0 beats one.
    for (int seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        const bool most = randomUnit() > 0.3f;
        seedRandom(seed);
        EXPECT_EQ(leafChooseMostOrLeast(narrow({0, 5, 9}, 4, {1, 3})), most ? 9 : 0) << "seed " << seed;
    }
}

TEST_F(LeafAI, WhenNoHandCardBeatsAnythingTheLeastSetFallsBackToTheBest)
{
    // 4 and 5 beat none of 12, 13 and 14: both count 0, and the least set (counts above 0) is empty.
    for (int seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        const int k = leafChooseMostOrLeast(narrow({4, 5}, 14, {12, 13}));
        EXPECT_TRUE(k == 4 || k == 5) << "seed " << seed << " chose " << k;
    }
}

TEST_F(LeafAI, TheHandRules)
{
    struct Case {
        TLeafChoiceView v;
        int card;
        const char* why;
    };
    const Case cases[] = {
        {view({3, 4, 5, 12}, 6, {14}, {13}), 12, "every card that beats 12 is out of the player's reach"},
        {view({0, 4, 14}, 6, {2, 3}), 14, "every card that beats 14 is out of the player's reach"},
        {view({4, 5, 9, 10}, 6), 10, "without special cards the points go to 10"},
        {view({0, 4, 6}, 7), 0, "card 0 when 14 and 11 are with the player"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(leafChooseByHandRules(c.v), c.card) << c.why;
    // 13 may still come, so 12 is no sure winner: 3 and 12 get a point each and the draw decides.
    for (int seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        const int k = leafChooseByHandRules(view({3, 4, 5, 12}, 6, {14}));
        EXPECT_TRUE(k == 3 || k == 12) << "seed " << seed << " chose " << k;
    }
}

TEST_F(LeafAI, TheLevelIsTheSettingsAiStrategyAndZeroWhileTheTutorialRuns)
{
    CCampManager* manager = CCampManager::getInstance();
    const int savedLevel = manager->getSetting(kAiMoulveRate);
    const bool savedGuide = guideRunning;
    manager->setSetting(kAiMoulveRate, 4);
    guideRunning = false;
    EXPECT_EQ(leafAiLevel(), 4);
    guideRunning = true;
    EXPECT_EQ(leafAiLevel(), 0);
    guideRunning = savedGuide;
    manager->setSetting(kAiMoulveRate, savedLevel);
}

// Plays a whole match against a computer of the level, always the first hand card; the rules it used.
std::vector<int> rulesOfAMatch(int level, int seed)
{
    seedRandom(seed);
    CAITable table(level);
    table.m_onGameOver = [](unsigned) {};
    table.m_onPlayEnabled = [](unsigned) {};
    table.m_onScore = [](int, int) {};
    table.m_onCardClicked = [] {};
    table.m_onTalk = [](int) {};
    table.m_onCountdown = [](int) {};
    table.Init();
    table.StartWithSums(100, 100);
    std::vector<int> rules;
    for (int i = 0; i < 400 && table.state() != TABLE_IDLE; ++i) {
        if (table.state() == TABLE_CHOOSING) {
            table.OnClick(1535.f, 900.f);
            table.PlayCard();
            rules.push_back(table.lastRule());
        }
        table.Update(0.25f);
    }
    leafRoundsPlayed = 0;
    leafInputLocked = false;
    return rules;
}

TEST_F(LeafAI, ALevelOutsideTheTableAlwaysPlaysTheCheapestWinAndTheTopLevelNeverYields)
{
    for (int seed = 1; seed <= 5; ++seed) {
        const std::vector<int> outside = rulesOfAMatch(9, seed);
        ASSERT_EQ(outside.size(), 5u) << "seed " << seed;
        for (int rule : outside)
            EXPECT_EQ(rule, LEAF_RULE_CHEAPEST_WIN) << "seed " << seed;
        const std::vector<int> top = rulesOfAMatch(5, seed);
        ASSERT_EQ(top.size(), 5u) << "seed " << seed;
        for (int rule : top)
            EXPECT_NE(rule, LEAF_RULE_YIELDING) << "seed " << seed;
    }
}

} // namespace
