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
    for (CBattleUnit* unit : {ally, neutral, enemy})
        memberOf(unit)->wounded = 100;
    ASSERT_EQ(holder->m_movePoints, 6);
    cast(holder, 131);
    EXPECT_EQ(holder->m_movePoints, 9);
    EXPECT_EQ(holder->m_skill131Mark, 1);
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
    unitOf(kSideFirst, 1, 3, 2);
    unitOf(kSideFirst, 1, 4, 2);
    unitOf(kSideSecond, 1, 9, 9);
    cast(caster, 133);
    EXPECT_EQ(caster->m_movePoints, 12) << "factor (1.6 - 1) / 3 + 1 = 1.2";
    EXPECT_EQ(caster->m_skillShareCount, 3);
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
    ASSERT_EQ(caster->m_movePoints, 10 + 2 + 6);
    for (CSpecialSkill* skill : {shared, marked})
        skill->ReapplyModifier(other);
    EXPECT_EQ(other->m_movePoints, 10);
    EXPECT_EQ(caster->m_movePoints, 18);
}

} // namespace
