/*
 * Checks the growth that skill 130 builds up, the rounds an item set adds to a hold, and the layer
 * value that skill 150 clears. Growth moves on in BeginBattleDay while roundEnd uses up the hold,
 * so the first test drives both by hand.
 */
#include <gtest/gtest.h>

#include "SkillFixtures.h"
#include "map/CMapLayer.h"

#include <string>

// The marker skills among 127 to 211: what they do when used and when they end (their effect where the battle
// asks for them is in the formula hooks).

namespace {

class MarkerSkills : public SkillTest {};

TEST_F(MarkerSkills, Skill130GrowsAttackAndDefenceEveryRoundStartAndItsEndPutsThemBackToOne)
{
    useSkillRows({{130, R"("KeepDay": 3, "Parmar0": 1.1, "Parmar1": 1.2)"}});
    CBattleUnit* holder = unitOf(kSideFirst, 1, 2, 2);
    cast(holder, 130);
    EXPECT_FLOAT_EQ(holder->m_attackGrowth, 1.0f) << "the round of use";
    // Growth multiplies at each day start: attack goes 1.1, then 1.1 * 1.1 = 1.21, and defence
    // reaches 1.2 * 1.2 = 1.44 on the second.
    layer->BeginBattleDay(2);
    EXPECT_NEAR(holder->m_attackGrowth, 1.1, 1e-6);
    layer->BeginBattleDay(3);
    EXPECT_NEAR(holder->m_attackGrowth, 1.21, 1e-6);
    EXPECT_NEAR(holder->m_defenceGrowth, 1.44, 1e-6);
    for (int round = 0; round < 3; ++round)
        roundEnd();
    ASSERT_FALSE(holder->HasSpecialSkill(130));
    // The comparison is exact, so the end has to restore 1 itself and leave no rounding rest.
    EXPECT_EQ(holder->m_attackGrowth, 1.0f);
    EXPECT_EQ(holder->m_defenceGrowth, 1.0f);
}

TEST_F(MarkerSkills, TheCastersItemSetLengthensTheHoldOnlyFromItsPieces)
{
    struct Case {
        // Four pieces give 127 the hold 2 + 250 = 252 and 129 the hold 2 + 2 = 4, as 2.5 is cut to
        // whole rounds; 169 gets 2 + 3 = 5 from two pieces. Too few pieces, or a skill that takes
        // nothing from them such as 135, leave KeepDay 2.
        int id, set, pieces, rounds;
    };
    // KeepDay 2; every set gives 3 from 2 pieces and 250 from 4 (hundredths for 129 and 163).
    const Case cases[] = {{127, 9, 4, 252},  {127, 9, 3, 2},    {129, 11, 4, 4}, {163, 56, 4, 4},
                          {139, 32, 4, 252}, {169, 62, 2, 5},   {170, 63, 1, 2}, {211, 104, 4, 252},
                          {135, 28, 4, 2},   {164, 57, 4, 252}, {200, 93, 2, 2}};
    std::map<int, std::string> rows;
    std::string sets;
    for (const Case& c : cases) {
        rows[c.id] = R"("KeepDay": 2)";
        sets += (sets.empty() ? "" : ", ") + std::string(R"({"ID": )") + std::to_string(c.set) +
                R"(, "EffectParam": 3, "EffectParam1": 250})";
    }
    useSkillRows(rows);
    useItemSets(sets);
    for (const Case& c : cases) {
        CBattleUnit* holder = unitOf(kSideFirst, 1, 2, 2);
        // The pieces must be counted before the cast, because m_rounds is read straight after it.
        holder->m_setPieces[static_cast<std::size_t>(c.set)] = c.pieces;
        CSpecialSkill* skill = cast(holder, c.id);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->m_rounds, c.rounds) << "skill " << c.id << " with " << c.pieces << " pieces";
        clearUnits();
    }
}

TEST_F(MarkerSkills, Skill150ClearsTheLayersConditionValue)
{
    useSkillRows({{150, R"("KeepDay": 2)"}});
    // Starts away from 0, so that the 0 below can only come from the cast.
    layer->m_conditionValue = 4;
    CBattleUnit* holder = unitOf(kSideFirst, 1, 2, 2);
    cast(holder, 150);
    EXPECT_EQ(layer->m_conditionValue, 0);
    EXPECT_TRUE(holder->HasSpecialSkill(150));
}

} // namespace
