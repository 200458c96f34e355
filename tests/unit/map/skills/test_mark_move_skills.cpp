/*
 * Checks that the move points gained from a skill survive a rebuild of the unit and are gone when
 * the hold ends. A cast raises m_movePoints and, for 131 and 133, leaves a mark or a share count
 * on the unit; LoadSpriteRes must then bring the same total back, and roundEnd must remove both
 * gain and record. Base march, skill rows and item sets are installed before the units are made
 * and the skills cast.
 */
#include <gtest/gtest.h>

#include "SkillFixtures.h"
#include "map/CMapLayer.h"

#include <string>

// The move-point skills with the skill mark (131, 184) and the shared bonus (133, 188 to 192).

namespace {

class MarkMoveSkills : public SkillTest {};

TEST_F(MarkMoveSkills, TheSkillMarkHoldsItsShareThroughRebuildsAndItsEndHealsItsPartOfTheField)
{
    useMovePoints(6);
    useSkillRows({{131, R"("KeepDay": 1, "Parmar1": 1.5)"}});
    CBattleUnit* holder = unitOf(kSideFirst, 1, 2, 2);
    CBattleUnit* ally = unitOf(kSideFirst, 1, 3, 2);
    CBattleUnit* neutral = unitOf(kSideNone, 1, 4, 2);
    CBattleUnit* enemy = unitOf(kSideSecond, 1, 9, 9);
    // Equal wounds leave the side as the only difference between these three. The holder gets
    // none, so its empty list shows that the healing passes over a unit without wounded even on
    // its own side.
    for (CBattleUnit* unit : {ally, neutral, enemy})
        memberOf(unit)->wounded = 100;
    // Every later number rests on this base, 6 * 1.5 = 9, so the test stops here if it is wrong.
    ASSERT_EQ(holder->m_movePoints, 6);
    cast(holder, 131);
    EXPECT_EQ(holder->m_movePoints, 9);
    EXPECT_EQ(holder->m_skill131Mark, 1);
    // Two rebuilds in a row tell a share that is given again from one that piles up, which would
    // go beyond 9.
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        holder->LoadSpriteRes(0);
        EXPECT_EQ(holder->m_movePoints, 9) << "rebuild " << rebuild;
    }
    roundEnd();
    ASSERT_FALSE(holder->HasSpecialSkill(131));
    EXPECT_EQ(holder->m_movePoints, 6);
    EXPECT_EQ(holder->m_skill131Mark, 0);
    EXPECT_EQ(memberOf(ally)->healed, (std::vector<float>{1.0f}));
    EXPECT_EQ(memberOf(neutral)->healed, (std::vector<float>{1.0f}));
    EXPECT_TRUE(memberOf(enemy)->healed.empty());
    EXPECT_TRUE(memberOf(holder)->healed.empty()) << "no wounded";
}

TEST_F(MarkMoveSkills, TheSharedBonusDividesItsMoveGainAmongTheCastersPartAndKeepsItThroughRebuilds)
{
    useMovePoints(10);
    useSkillRows({{133, R"("KeepDay": 1, "Parmar2": 1.6)"}});
    CBattleUnit* caster = unitOf(kSideFirst, 1, 2, 2);
    // These two and the caster make the three sharers; the enemy must stay out of the count.
    unitOf(kSideFirst, 1, 3, 2);
    unitOf(kSideFirst, 1, 4, 2);
    unitOf(kSideSecond, 1, 9, 9);
    cast(caster, 133);
    EXPECT_EQ(caster->m_movePoints, 12) << "factor (1.6 - 1) / 3 + 1 = 1.2";
    EXPECT_EQ(caster->m_skillShareCount, 3);
    // A fourth ally joins after the cast. Dividing anew would lower the factor to 0.6 / 4 + 1 =
    // 1.15, so an unchanged 12 shows that the rebuild keeps the count of 3 from the cast.
    unitOf(kSideFirst, 1, 5, 2);
    caster->LoadSpriteRes(0);
    EXPECT_EQ(caster->m_movePoints, 12) << "the share is given again as it stands";
    roundEnd();
    EXPECT_EQ(caster->m_movePoints, 10);
    EXPECT_EQ(caster->m_skillShareCount, 0);
}

TEST_F(MarkMoveSkills, AShareIsGivenAgainOnlyToItsOwner)
{
    useMovePoints(10);
    useSkillRows({{188, R"("KeepDay": 2, "Parmar2": 1.5)"}, {184, R"("KeepDay": 2, "Parmar1": 1.5)"}});
    CBattleUnit* caster = unitOf(kSideFirst, 1, 2, 2);
    CBattleUnit* other = unitOf(kSideFirst, 1, 3, 2);
    CSpecialSkill* shared = cast(caster, 188);
    CSpecialSkill* marked = cast(caster, 184);
    // 188 splits its 0.5 between two units, so 10 * 1.25 = 12.5 adds 2 whole points; 184 then
    // takes the raised 12 times 1.5 and adds 6.
    ASSERT_EQ(caster->m_movePoints, 10 + 2 + 6);
    // ReapplyModifier is called directly with a unit that did not cast, which must leave both
    // units as they were.
    for (CSpecialSkill* skill : {shared, marked})
        skill->ReapplyModifier(other);
    EXPECT_EQ(other->m_movePoints, 10);
    EXPECT_EQ(caster->m_movePoints, 18);
}

} // namespace

namespace {

// The later members of the march family: the area attack (147 to 149), the plain move (172 to 174) and the
// assault (154 to 156) hold their share through a rebuild and end at the army type's march; their item sets
// lengthen the hold from four pieces.
TEST_F(MarkMoveSkills, TheLaterMarchesHoldTheirShareThroughARebuildAndTheirSetsLengthenTheHold)
{
    struct Case {
        // rounds is KeepDay plus the set's 2 where the set counts, and 1 where even four pieces
        // change nothing, as for 149, 173 and 154 to 156.
        int id, set, rounds;
    };
    // KeepDay 1; each set gives 2 from four pieces.
    const Case cases[] = {{147, 40, 3}, {148, 41, 3}, {149, 42, 1}, {172, 65, 3}, {173, 66, 1},
                          {174, 67, 3}, {154, 47, 1}, {155, 48, 1}, {156, 49, 1}};
    std::map<int, std::string> rows;
    std::string sets;
    for (const Case& c : cases) {
        rows[c.id] = R"("KeepDay": 1, "Parmar0": 1.5)";
        sets += (sets.empty() ? "" : ", ") + std::string(R"({"ID": )") + std::to_string(c.set) +
                R"(, "EffectParam": 1, "EffectParam1": 2})";
    }
    useMovePoints(4);
    useSkillRows(rows);
    useItemSets(sets);
    for (const Case& c : cases) {
        SCOPED_TRACE("skill " + std::to_string(c.id));
        CBattleUnit* unit = unitOf(kSideFirst, 1, 2, 2);
        unit->m_setPieces[static_cast<std::size_t>(c.set)] = 4;
        memberOf(unit)->effects[125] = 0.5f; // the area attack's equipment factor, read by its share
        CSpecialSkill* skill = cast(unit, c.id);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->m_rounds, c.rounds);
        // Effect 125 is set for every case, but only 147 to 149 use it and reach 8; the others
        // stop at 4 * 1.5 = 6.
        const int held = c.id >= 147 && c.id <= 149 ? 8 : 6;
        EXPECT_EQ(unit->m_movePoints, held);
        unit->LoadSpriteRes(0);
        EXPECT_EQ(unit->m_movePoints, held) << "a rebuild gives the share again";
        // Plays as many round ends as the hold should last. The skill may be gone afterwards, so
        // the checks below ask the unit and not the pointer.
        for (int round = 0; round < c.rounds; ++round)
            roundEnd();
        EXPECT_FALSE(unit->HasSpecialSkill(c.id));
        EXPECT_EQ(unit->m_movePoints, 4);
        clearUnits();
    }
}

} // namespace
