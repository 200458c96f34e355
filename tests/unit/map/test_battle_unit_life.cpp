/*
 * Follows a battle unit from its set-up out of a member, through turning and animation changes, to
 * its death and removal, and checks the special skills it holds on the way. Ownership runs through
 * many of the tests: units and buffs go back to a pool, skills are deleted by the layer, and weak
 * links must read null in either case. Deactivating a buff or skill only marks it; the layer's
 * next Update ends it, so raw pointers are read before that call and weak links after it.
 */
#include <gtest/gtest.h>

#include "../common/LogLines.h"
#include "UnitFixtures.h"
#include "map/buff/CControlBuffs.h"
#include "map/buff/CMarkerBuffs.h"
#include "map/mapsprite/UnitPresentation.h"

#include <memory>

namespace {

class BattleUnitLife : public UnitTest {};

} // namespace

TEST_F(BattleUnitLife, FaceTileTurnsTowardEachNeighbourAndTheHorizontalWinsOnADiagonal)
{
    CBattleUnit* unit = unitOf(kSideFirst, 1, 5, 5);
    // Offsets from the unit's tile and the facing expected: 0 toward smaller y, 1 toward larger x,
    // 2 toward larger y, 3 toward smaller x. The horizontal wins when both distances are equal, as
    // in (1, 1) giving 1; a longer vertical wins, as in (2, 3) giving 2. The unit's own tile gives
    // 0.
    struct Case {
        int dx, dy, facing;
    } cases[] = {{0, -1, 0}, {1, -1, 1},  {1, 0, 1}, {1, 1, 1},  {0, 1, 2}, {-1, 1, 3},
                 {-1, 0, 3}, {-1, -1, 3}, {0, 0, 0}, {1, -2, 0}, {2, 3, 2}};
    for (const Case& c : cases) {
        unit->SetDirection(c.facing == 2 ? 0 : 2); // start elsewhere so the turn shows
        unit->FaceTile(5 + c.dx, 5 + c.dy);
        EXPECT_EQ(unit->m_facing, c.facing) << c.dx << "," << c.dy;
    }
}

TEST_F(BattleUnitLife, TheDeadAnimationEndsInSkill5AndTheNextStepStartsAThreeSecondFade)
{
    CBattleUnit* unit = unitOf(kSideFirst, 1, 4, 4);
    EXPECT_EQ(unit->GetAnimationAction(), 0) << "a new unit stands";
    // The first step only starts action 7. StepDeath keeps answering 0 until that animation has
    // ended, so it can be called repeatedly while the unit dies.
    EXPECT_EQ(unit->StepDeath(), 0);
    EXPECT_EQ(unit->GetAnimationAction(), 7);
    EXPECT_EQ(unit->StepDeath(), 0) << "the dead animation still runs";
    unit->Update(0.05f);
    EXPECT_EQ(unit->GetAnimationAction(), 7) << "half of its one frame";
    // 0.05 + 0.1 = 0.15 seconds in total, past the end of the single frame, so the end handler
    // moves the unit on to action 15.
    unit->Update(0.1f);
    EXPECT_EQ(unit->GetAnimationAction(), 15);
    // Still -1: the end of the animation alone starts no fade, the next StepDeath does.
    EXPECT_FLOAT_EQ(unit->m_fadeTime, -1.0f);
    EXPECT_EQ(unit->StepDeath(), 3);
    EXPECT_FLOAT_EQ(unit->m_fadeTime, 3.0f);
    EXPECT_EQ(unit->m_step, 0);
    // The fade time counts down in seconds: 3.0 - 1.0 = 2.0.
    unit->Update(1.0f);
    EXPECT_FLOAT_EQ(unit->m_fadeTime, 2.0f);
    unit->m_step = 9;
    EXPECT_EQ(unit->StepDeath(), 3) << "an unknown phase ends at once";
    EXPECT_EQ(unit->m_step, 0);
}

TEST_F(BattleUnitLife, OnAnimationEndDecidesWhatFollows)
{
    CBattleUnit* unit = unitOf(kSideFirst, 1, 4, 4);
    // Each row plays an animation with one to resume, then ends it. Actions 8, 12 and 19 go on to
    // the resume value, so 8 with 20 gives 20. Action 3 returns to the hold pose 20 when the buff
    // is carried, but 6 stands at 0 despite the buff. Action 7 becomes 15, and 0, 1, 15, 21, 23
    // and 24 stay as they are.
    struct Case {
        int ended, resume;
        bool holding; // carries the hold-ground buff
        int next, answer;
    } cases[] = {
        {0, 0, false, 0, 0},  {1, 0, false, 1, 0},   {2, 0, false, 0, 1},   {3, 0, true, 20, 1},   {5, 0, false, 0, 1},
        {6, 0, true, 0, 1},   {7, 0, false, 15, 0},  {15, 0, false, 15, 0}, {8, 20, false, 20, 0}, {12, 1, false, 1, 0},
        {19, 0, false, 0, 0}, {21, 0, false, 21, 0}, {23, 0, false, 23, 0}, {24, 0, false, 24, 1},
    };
    for (const Case& c : cases) {
        if (c.holding)
            unit->AddBuff(new CBuffer(kBuffDefend));
        unit->PlayAnimationThen(c.ended, c.resume);
        EXPECT_EQ(unit->OnAnimationEnd(), c.answer) << c.ended;
        EXPECT_EQ(unit->GetAnimationAction(), c.next) << c.ended;
        // The resume value turns into 15 as well, although the row asked for 0, so resuming cannot
        // make the dead unit stand.
        if (c.ended == 7) {
            EXPECT_EQ(unit->m_resumeAnimation, 15);
        }
        // Clears the buff for the next row, since one unit serves the whole table.
        unit->RemoveBuff(kBuffDefend);
    }
}

TEST_F(BattleUnitLife, InitFromMemberTakesTheArmyTypeTheTileAndASideNumber)
{
    CBattleUnit* unit = unitOf(kSideSecond, 26, 3, 7, 2);
    const CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(26);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(unit->m_armyClass, type->Class);
    EXPECT_EQ(unit->m_movePoints, type->MovePoint);
    EXPECT_EQ(unit->m_range, type->Range);
    EXPECT_EQ(unit->m_tile, grid->GetTile(3, 7));
    // Unit and tile point at each other, so both directions are checked.
    EXPECT_EQ(grid->GetTile(3, 7)->unit, unit);
    EXPECT_EQ(unit->m_facing, 2);
    EXPECT_EQ(unit->m_unitId, 2000) << "side 1 numbers from 2000 in pool mode 0";
    EXPECT_EQ(memberOf(unit)->energy, memberOf(unit)->morale) << "a battle starts with energy = morale";
    EXPECT_FLOAT_EQ(unit->m_tint[0], 255 * 2 / 255.0f);
    EXPECT_EQ(unit->GetMovePoints(), type->MovePoint);
    unit->m_movePoints = 9; // skills change the field, and the field counts
    EXPECT_EQ(unit->GetMovePoints(), 9);
}

TEST_F(BattleUnitLife, StoryGeneralsFightWithTheirOwnSpecialSkill)
{
    // General id and the skill expected after set-up. The last row has no skill of its own and
    // must keep the 7 given below.
    const int cases[][2] = {{9604, 109}, {9608, 116}, {9619, 120}, {9620, 124}, {9605, 7}};
    for (const auto& c : cases) {
        members.push_back(std::make_unique<FakeMember>());
        // The fixture's list owns the member, so the pointer stays valid while the list grows and
        // the member outlives the unit built in this pass.
        FakeMember* member = members.back().get();
        member->generalId = c[0];
        member->specialSkill = 7;
        member->m_armyTypeId = 1;
        // Built by hand, since the general id must be in the member before InitFromMember reads
        // it.
        CBattleUnit unit(grid);
        unit.m_side = kSideFirst;
        unit.InitFromMember(member, 0, -1, -1);
        EXPECT_EQ(member->specialSkill, c[1]) << c[0];
    }
}

TEST_F(BattleUnitLife, WeakLinksReadNullOnceTheirObjectIsDestroyedOrPooled)
{
    CBattleUnit* pooled = unitOf(kSideFirst, 1, 1, 1);
    auto* destroyed = new CBattleUnit(grid);
    CUnitLink toPooled(pooled);
    CUnitLink toDestroyed(destroyed);
    // A copy is a link in its own right and must go null together with the one it came from.
    CUnitLink copy = toPooled;
    EXPECT_EQ(copy.Get(), pooled);
    delete destroyed;
    EXPECT_EQ(toDestroyed.Get(), nullptr);
    // The unit goes to the pool here and is not deleted, yet its links must read null just as
    // after a delete.
    layer->RemoveUnit(pooled);
    EXPECT_EQ(toPooled.Get(), nullptr);
    EXPECT_EQ(copy.Get(), nullptr);

    CBattleUnit* carrier = unitOf(kSideFirst, 1, 2, 2);
    auto* fear = new CFearBuff(grid);
    ASSERT_TRUE(fear->Attach(carrier));
    TWeakLink<CBuffer> toBuff(fear);
    TWeakLink<CMapSprite> owner = fear->m_owner;
    EXPECT_EQ(owner.Get(), carrier);
    fear->Deactivate();
    layer->Update(0.016f); // the layer ends it and hands it to the pool
    EXPECT_EQ(toBuff.Get(), nullptr);
    auto* loose = new CBuffer(kBuffDefend);
    TWeakLink<CBuffer> toLoose(loose);
    delete loose;
    EXPECT_EQ(toLoose.Get(), nullptr);

    auto* skill = new CSpecialSkill(7);
    TWeakLink<CSpecialSkill> toSkill(skill);
    carrier->addSpecialSkill(skill);
    EXPECT_TRUE(carrier->HasSpecialSkill(7));
    // The unit links to the skill's held part, others to the skill itself: one anchor, and each link reads its
    // own object whichever type bound it last.
    TWeakLink<CSpecialSkill> later(skill);
    ASSERT_EQ(carrier->m_skills.size(), 1u);
    // The cast matters: the list links to the CHeldSkill part of the object, and SpecialSkill()
    // leads from that part back to the whole skill.
    EXPECT_EQ(carrier->m_skills.front().Get(), static_cast<CHeldSkill*>(skill));
    EXPECT_EQ(carrier->m_skills.front().Get()->SpecialSkill(), skill);
    carrier->RemoveSpecialSkill(skill);
    EXPECT_FALSE(carrier->HasSpecialSkill(7));
    layer->Update(0.016f); // an inactive skill is ended and deleted
    EXPECT_EQ(toSkill.Get(), nullptr);
    EXPECT_EQ(later.Get(), nullptr);
}

TEST_F(BattleUnitLife, RemoveFromBattleEndsBuffsAndSkillsAndLeavesTheTile)
{
    CBattleUnit* unit = unitOf(kSideFirst, 1, 6, 6);
    CUnitLink link(unit);
    ASSERT_TRUE((new CFearBuff(grid))->Attach(unit));
    CBuffer* fear = unit->GetBuff(kBuffFear);
    auto* skill = new CSpecialSkill(3);
    unit->addSpecialSkill(skill);
    unit->RemoveFromBattle(0);
    EXPECT_TRUE(unit->m_buffs.empty());
    // Both raw pointers are still readable here: the buff and the skill have been ended, but no
    // layer Update has run to pool or delete them.
    EXPECT_FALSE(fear->IsActive());
    EXPECT_EQ(skill->m_active, 0);
    EXPECT_FALSE(unit->HasSpecialSkill(3));
    EXPECT_EQ(grid->GetTile(6, 6)->unit, nullptr);
    EXPECT_EQ(link.Get(), nullptr);
}

TEST_F(BattleUnitLife, ASecondSkillOfAnIdRefreshesTheHeldOneInsteadOfJoining)
{
    useSpecialSkills(R"({"ID": 1, "KeepDay": 4}, {"ID": 2, "KeepDay": 6})");
    CBattleUnit* unit = unitOf(kSideFirst, 1, 6, 6);
    auto* first = new CSpecialSkill(2);
    unit->addSpecialSkill(first);
    // Lowers the count below the table's 6 so that the refresh is visible.
    first->SetRounds(1);
    // Lives on the stack, so the layer must not take it: the layer deletes skills once they are
    // inactive. A return of 1 tells the caller that the held skill was refreshed and the new one
    // not adopted.
    CSpecialSkill second(2);
    EXPECT_EQ(unit->addSpecialSkill(&second), 1);
    EXPECT_EQ(first->m_rounds, 6) << "back to its KeepDay";
    EXPECT_EQ(unit->m_skills.size(), 1u);
    EXPECT_EQ(unit->m_skillNumber, 6);
    EXPECT_EQ(layer->m_specialSkills.size(), 1u) << "the second is not the layer's";
}

TEST_F(BattleUnitLife, ARowBeyondTheSkillTableReadsZeroAndIsReportedOnce)
{
    useSpecialSkills(R"({"ID": 1, "KeepDay": 2, "Parmar0": 0.5, "Parmar7": 3})");
    EXPECT_DOUBLE_EQ(CMapSprite::SkillParam(1, 0), 0.5);
    EXPECT_DOUBLE_EQ(CMapSprite::SkillParam(1, 7), 3.0);
    // Valid parameter indexes are 0 to 7; index 8 reads as 0 and not as memory past the row.
    EXPECT_DOUBLE_EQ(CMapSprite::SkillParam(1, 8), 0.0) << "there are eight parameters";
    // Must listen before the first lookup of the id, because the report comes only once.
    LogLines log;
    // Six lookups of the same id through two functions must leave one line between them. The
    // search is for the number itself, so a report about id -3 would not count.
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(CMapSprite::SkillParam(987654, 2), 0.0);
        EXPECT_EQ(CMapSprite::SkillKeepDay(987654), 0);
    }
    EXPECT_DOUBLE_EQ(CMapSprite::SkillParam(-3, 0), 0.0);
    int reports = 0;
    for (const std::string& line : log.lines)
        reports += line.find("987654") != std::string::npos ? 1 : 0;
    EXPECT_EQ(reports, 1);
}
