/*
 * Covers skills that do their work at the moment of use: some write the battle layer's shared
 * state, such as the condition value, the round words and the count of fallen units, and others
 * strike, ground, confuse or frighten units. Most tests load parameter rows, place units, cast,
 * and compare soldiers, energy, buffs or layer fields with values worked out from those rows. A
 * few call the rule itself, such as getBattleSkillFarRange or NextSkill, without a cast. Tests
 * that run several cases on one layer clear the units between them, because the skills depend on
 * who else is on the map.
 */
#include <gtest/gtest.h>

#include "SkillFixtures.h"
#include "common/TextBuffer.h"
#include "common/GameRandom.h"
#include "general/CBattleSkillTable.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/BattleRoundWords.h"
#include "map/buff/CControlBuffs.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/mapsprite/ArchetypeSteps.h"
#include "map/skills/CRotatingStrikeSkills.h"

#include <string>
#include <vector>

// The skills of 54 to 126 and 151 to 153 that act when they are used, on a bare battle layer.

namespace {

class LaterSkills : public SkillTest {
protected:
    // Fills consecutive columns of one row, starting at the given column; the returned order is
    // the order of placing.
    std::vector<CBattleUnit*> fighters(int side, int count, int column, int row)
    {
        std::vector<CBattleUnit*> out;
        for (int k = 0; k < count; ++k)
            out.push_back(fighter(side, column + k, row));
        return out;
    }
    // Reads every unit through its pointer, so it suits only blows that leave the victims on the
    // map. A unit still at its starting strength counts as missed.
    static int struck(const std::vector<CBattleUnit*>& units)
    {
        int n = 0;
        for (CBattleUnit* unit : units)
            n += unit->Soldiers() < unit->m_startSoldiers ? 1 : 0;
        return n;
    }
    // Compares pointers and never looks inside the unit, so it can be asked about one that has
    // already been taken off the map.
    bool onMap(const CMapSprite* unit) const
    {
        const std::vector<CMapSprite*>& units = layer->m_unitSprites;
        return std::find(units.begin(), units.end(), unit) != units.end();
    }
    // A general record of the unit's own behind its member, as the campaign keeps it.
    CGeneral& generalOf(CMapSprite* unit) { return pooledGeneral(memberOf(unit)->generalId); }
};

// ---- the skills that change a little of the layer's state

TEST_F(LaterSkills, Skill75CountsEveryFightingUnitItsSideLosesAndEachActivationStartsAgain)
{
    useSkillRows({{75, R"("KeepDay": 3, "Parmar0": 1.1)"}});
    CBattleUnit* holder = fighter(kSideFirst, 1, 1);
    CBattleUnit* foe = fighter(kSideSecond, 20, 20);
    cast(holder, 75);
    ASSERT_TRUE(holder->HasSpecialSkill(75));
    std::vector<CBattleUnit*> falling = fighters(kSideFirst, 3, 5, 5);
    falling.push_back(fighter(kSideSecond, 5, 8));
    for (CBattleUnit* unit : falling) {
        // The unit is emptied before it is removed, so it leaves the map as a fallen one.
        memberOf(unit)->soldiers = 0;
        layer->RemoveUnit(unit);
    }
    EXPECT_EQ(layer->RemovedUnderSkill75(kSideFirst), 3);
    EXPECT_EQ(layer->RemovedUnderSkill75(kSideSecond), 0) << "the other side does not hold the skill";
    const float with = CalcArmyFinalAttackVaule(100, holder, 0, kFinalAttack, foe);
    // The same attack is worked out twice with only the count changed. In the ratio all other
    // factors cancel, which leaves 1 + 3 * (1.1 - 1) = 1.3.
    layer->m_fallenSkill75Count = {};
    const float without = CalcArmyFinalAttackVaule(100, holder, 0, kFinalAttack, foe);
    EXPECT_NEAR(with / without, 1.0 + 3 * 0.1, 1e-4);

    // Both sides get a count by hand, so the cast by the other side has something to clear in each
    // slot.
    layer->m_fallenSkill75Count = {3, 2};
    cast(foe, 75);
    EXPECT_EQ(layer->m_fallenSkill75Count, (std::array<int, 2>{0, 0})) << "a cast by either side clears both";
}

TEST_F(LaterSkills, Skill56MakesTheNextActionOfAnyUnitFree)
{
    useSkillRows({{56, R"("KeepDay": 2, "Parmar0": 0.5)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* enemy = fighter(kSideSecond, 3, 1);
    CBattleUnit* ally = fighter(kSideFirst, 1, 3);
    layer->m_conditionValue = 11;
    cast(caster, 56);
    EXPECT_EQ(layer->m_conditionValue, 4);
    EXPECT_EQ(layer->m_freeNextActionBySkill, 1);
    // The cost is read and required to be positive first. With a free action, unchanged energy
    // would prove nothing about the skill.
    const int cost = enemy->GetSkillCost(1);
    ASSERT_GT(cost, 0) << "an action that costs energy";
    memberOf(enemy)->energy = memberOf(ally)->energy = 50;
    // The order of the two actions matters: the enemy goes first and uses up the flag, so the ally
    // after it pays in full.
    enemy->BeginAction(1, caster->m_tile);
    EXPECT_EQ(memberOf(enemy)->energy, 50) << "the very next action, even of the other side, is free";
    EXPECT_EQ(layer->m_freeNextActionBySkill, 0);
    ally->BeginAction(1, enemy->m_tile);
    EXPECT_EQ(memberOf(ally)->energy, 50 - ally->GetSkillCost(1)) << "only that one";
}

TEST_F(LaterSkills, Skills54And93SetTheConditionValueAndOnly54ShowsNoCastEffect)
{
    useSkillRows({{54, R"("KeepDay": 1)"}, {93, R"("KeepDay": 1, "Parmar0": 3)"}});
    for (int id : {54, 93}) {
        SCOPED_TRACE(id);
        CBattleUnit* caster = fighter(kSideFirst, 1, 1);
        layer->m_conditionValue = 6;
        // Only growth is looked at, since the list may already hold sprites from the pass before.
        const std::size_t effects = layer->m_effectSprites.size();
        cast(caster, id);
        EXPECT_EQ(layer->m_conditionValue, 0);
        EXPECT_TRUE(caster->HasSpecialSkill(id));
        EXPECT_EQ(layer->m_effectSprites.size() > effects, id != 54);
        clearUnits();
    }
}

TEST_F(LaterSkills, Skill112RequestsTheSummonsOfItsOwnKindOnly)
{
    useSkillRows({{112, R"("KeepDay": 2, "Parmar2": 5)"}});
    CBattleUnit* caster = fighter(kSideSecond, 20, 20);
    cast(caster, 112);
    // Each kind of summons has its own slot in the round words. The neighbouring slot and the
    // phoenix flag are read as well, to catch a request written to the wrong place.
    EXPECT_EQ(layer->m_roundWords.reinforce[kReinforceShujing], 1);
    EXPECT_EQ(layer->m_roundWords.reinforce[kReinforceLingyu], 0);
    EXPECT_EQ(layer->m_roundWords.phoenixFire, 0);
    EXPECT_TRUE(caster->HasSpecialSkill(112));
}

TEST_F(LaterSkills, EventFlagsAreHeldWhileTheSkillLastsAndFallWithIt)
{
    useSkillRows({{117, R"("KeepDay": 1, "Parmar0": 10)"}, {124, R"("KeepDay": 1)"}, {126, R"("KeepDay": 1)"}});
    const struct {
        int id;
        // A pointer to member lets one loop body read a different flag for each skill.
        int TBattleRoundWords::*flag;
    } cases[] = {{117, &TBattleRoundWords::phoenixFire},
                 {124, &TBattleRoundWords::xuanWu},
                 {126, &TBattleRoundWords::xuanWuPattern}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CBattleUnit* caster = fighter(kSideSecond, 20, 20);
        cast(caster, c.id);
        EXPECT_EQ(layer->m_roundWords.*c.flag, 1);
        if (c.id == 117) {
            EXPECT_EQ(layer->m_roundWords.reinforce[kReinforceLingyu], 1) << "the phoenix calls its summons too";
        }
        // With KeepDay 1 a single round ends the skill, and its end has to put the flag back to 0.
        // A flag left standing would outlast its holder.
        roundEnd();
        EXPECT_FALSE(caster->HasSpecialSkill(c.id));
        EXPECT_EQ(layer->m_roundWords.*c.flag, 0);
        clearUnits();
    }
}

TEST_F(LaterSkills, Skills99And107HoldLongerByTheCastersItemSet)
{
    // Each row carries a 9 in the field that must not be used. Skill 99 adds EffectParam of set 15
    // from two pieces on: 2 + 2 = 4 rounds. Skill 107 adds EffectParam1 of set 7 at four pieces: 2
    // + 3 = 5, and with three pieces it stays at 2 instead of gaining the 9.
    useItemSets(R"({"ID": 15, "EffectParam": 2, "EffectParam1": 9}, {"ID": 7, "EffectParam": 9, "EffectParam1": 3})");
    useSkillRows({{99, R"("KeepDay": 2)"}, {107, R"("KeepDay": 2)"}});
    const struct {
        int id, set, pieces, rounds;
    } cases[] = {{99, 15, 2, 4}, {99, 15, 1, 2}, {107, 7, 4, 5}, {107, 7, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " with " + std::to_string(c.pieces));
        CBattleUnit* caster = fighter(kSideFirst, 1, 1);
        // The piece counts are indexed by the set's ID, so they can be written directly without
        // giving the unit any items.
        caster->m_setPieces[static_cast<std::size_t>(c.set)] = c.pieces;
        CSpecialSkill* skill = cast(caster, c.id);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->m_rounds, c.rounds);
        clearUnits();
    }
}

TEST_F(LaterSkills, Skill104sLoneStandReachShrinksByTheFourPieceValueOfItsSets)
{
    // The 10 in EffectParam would shrink the reach to nothing if it were read for three pieces;
    // the case {3, 0} shows that it is not.
    useItemSets(
        R"({"ID": 19, "EffectParam": 10, "EffectParam1": 1}, {"ID": 72, "EffectParam": 10, "EffectParam1": 2})");
    useSkillRows({{104, R"("KeepDay": 2, "Parmar0": 3)"}});
    CBattleUnit* unit = fighter(kSideFirst, 10, 10);
    // Exactly at the reach of 3, so the unit is not alone. Set 19 cuts the reach to 3 - 1 = 2 and
    // set 72 to 3 - 2 = 1, and either is enough to leave this ally outside.
    fighter(kSideFirst, 13, 10);  // three tiles off
    fighter(kSideSecond, 11, 10); // enemies never spoil it
    const struct {
        int set19, set72;
        bool alone;
    } cases[] = {{0, 0, false}, {4, 0, true}, {3, 0, false}, {0, 4, true}, {4, 4, true}};
    for (const auto& c : cases) {
        unit->m_setPieces[19] = c.set19;
        unit->m_setPieces[72] = c.set72;
        EXPECT_EQ(layer->HasNoAllyNear(unit), c.alone) << c.set19 << " " << c.set72;
    }
}

TEST_F(LaterSkills, Skill67LengthensTheReachOfBattleSkills122And123ForArmyType29)
{
    useSkillRows({{67, R"("KeepDay": 2, "Parmar0": 1.2, "Parmar1": 2)"}});
    TBattleSkill record;
    record.FarRange = 3;
    const struct {
        int battleSkill, armyType;
        bool holds;
        // Parmar1 is added to the record's range: 3 + 2 = 5. Each of the last three cases breaks
        // one condition only, first the skill, then the army type, then the battle skill, and
        // falls back to 3.
        int far;
    } cases[] = {{122, 29, true, 5}, {123, 29, true, 5}, {122, 29, false, 3}, {122, 28, true, 3}, {26, 29, true, 3}};
    for (const auto& c : cases) {
        record.ID = c.battleSkill;
        TBattleSkillUser user;
        user.armyType = c.armyType;
        user.hasSkill67 = c.holds;
        EXPECT_EQ(getBattleSkillFarRange(record, user), c.far) << c.battleSkill << " " << c.armyType << " " << c.holds;
    }
}

TEST_F(LaterSkills, Skill100SpreadsTheLastBlowToOthersOfTheStruckSide)
{
    for (const char* chance : {"1", "0"}) {
        SCOPED_TRACE(chance);
        useSkillRows({{100, std::string(R"("KeepDay": 2, "Parmar0": 2.5, "Parmar1": )") + chance}});
        CBattleUnit* striker = fighter(kSideFirst, 1, 1);
        cast(striker, 100);
        CBattleUnit* struckUnit = fighter(kSideSecond, 10, 10);
        std::vector<CBattleUnit*> others = fighters(kSideSecond, 3, 12, 12);
        CBattleUnit* ally = fighter(kSideFirst, 2, 1);
        // Stands for a blow that has just landed. AfterBlow passes this amount on to the drawn
        // units, 5000 - 400 = 4600, and resets it to 0 even when the chance fails, so the same
        // blow cannot be spread twice.
        striker->m_lastHitDamage = 400;
        archetype::AfterBlow(*striker, struckUnit);
        EXPECT_EQ(striker->m_lastHitDamage, 0);
        EXPECT_EQ(struckUnit->Soldiers(), 5000) << "the struck unit took its blow already";
        // The count is cut down here, so 2.5 gives two. Skill 76 makes three of the same number,
        // so the two must not share one rounding.
        EXPECT_EQ(struck(others), std::string(chance) == "1" ? 2 : 0) << "2.5 draws two";
        for (CBattleUnit* other : others)
            EXPECT_TRUE(other->Soldiers() == 5000 || other->Soldiers() == 4600);
        EXPECT_EQ(ally->Soldiers(), 5000);
        clearUnits();
    }
}

TEST_F(LaterSkills, Skill65CarriesTheShoreAssaultOfItsFootmenUpTheirLink)
{
    useSkillRows({{65, R"("KeepDay": 2)"}});
    CBattleUnit* caster = fighter(kSideFirst, 3, 3);
    CBattleUnit* target = fighter(kSideSecond, 3, 5);
    CBattleUnit* aside = fighter(kSideSecond, 6, 6);
    caster->m_tile->kind = kTileKindLink;
    target->m_tile->kind = kTileKindPassageEnd;
    // The two tiles belong together through their equal p1, one as the link and the other as the
    // passage's end.
    caster->m_tile->p1 = target->m_tile->p1 = 1;
    const float plain = GetTacticsSuccessRate(1, caster, target);
    // The rate must start below 1, or the rise to certainty could not be seen.
    ASSERT_LT(plain, 1.0f);
    cast(caster, 65);
    EXPECT_FLOAT_EQ(GetTacticsSuccessRate(1, caster, target), 1.0f);
    EXPECT_LT(GetTacticsSuccessRate(1, caster, aside), 1.0f) << "only against the unit on its linked tile";
    // Only the class changes while the skill is still held, so the return to the plain rate comes
    // from the class test alone.
    caster->m_armyClass = 2;
    EXPECT_FLOAT_EQ(GetTacticsSuccessRate(1, caster, target), plain) << "footmen only";
}

// ---- striking

TEST_F(LaterSkills, Skill76HitsItsCountOfEnemiesAndTheCastersOwnLossEarnsNothing)
{
    // Parmar0 is the caster's own share, 5000 * 0.1 = 500. Parmar1 multiplies that loss for each
    // victim, 500 * 2 = 1000, and Parmar2 is the number of victims, rounded up.
    useSkillRows({{76, R"("KeepDay": 1, "Parmar0": 0.1, "Parmar1": 2, "Parmar2": 2.5)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    std::vector<CBattleUnit*> enemies = fighters(kSideSecond, 4, 10, 10);
    cast(caster, 76);
    EXPECT_EQ(struck(enemies), 3) << "2.5 picks three";
    EXPECT_EQ(caster->Soldiers(), 4500);
    for (CBattleUnit* enemy : enemies)
        if (enemy->Soldiers() < 5000) {
            EXPECT_EQ(enemy->Soldiers(), 5000 - 1000) << "its share times the second factor";
        }
    EXPECT_TRUE(caster->HasSpecialSkill(76));
    clearUnits();

    CBattleUnit* alone = fighter(kSideFirst, 1, 1);
    CBattleUnit* one = fighter(kSideSecond, 10, 10);
    // Taken from a fresh unit before it fights, as the starting value for the unit in the last
    // part.
    const int experience = memberOf(alone)->experience;
    cast(alone, 76);
    EXPECT_EQ(one->Soldiers(), 4000) << "with one enemy it hits that one";
    clearUnits();

    // No enemy is on the map now, so the caster's own 500 is the only loss. Any experience gained,
    // by the member or by its general, could come from nothing else.
    CBattleUnit* lonely = fighter(kSideFirst, 1, 1);
    memberOf(lonely)->experience = experience;
    CGeneral& general = generalOf(lonely);
    general.setExp(0);
    cast(lonely, 76);
    EXPECT_EQ(lonely->Soldiers(), 4500);
    EXPECT_EQ(memberOf(lonely)->experience, experience) << "its own loss is no blow of an enemy";
    EXPECT_EQ(general.getExp(), 0);
}

TEST_F(LaterSkills, Skill110TruncatesItsCountAndGroundsItsVictims)
{
    // With both thresholds at 0 no draw can lie below them, so the rotation has to stay on 110.
    // The damage is a fixed 300, hence the 4700 looked for below.
    useSkillRows({{110, R"("KeepDay": 1, "Parmar0": 2.9, "Parmar1": 300, "Parmar2": 0, "Parmar3": 0)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    std::vector<CBattleUnit*> enemies = fighters(kSideSecond, 4, 10, 10);
    cast(caster, 110);
    EXPECT_EQ(struck(enemies), 2) << "2.9 hits two, unlike a pick count";
    // Ties the buff to the blow both ways: each struck enemy is grounded, and each one missed is
    // not.
    for (CBattleUnit* enemy : enemies)
        EXPECT_EQ(enemy->HasBuff(kBuffGrounded), enemy->Soldiers() == 4700);
    EXPECT_EQ(memberOf(caster)->specialSkill, 110) << "neither test held: the same skill again";
}

TEST_F(LaterSkills, TheRotationOfSkill109FollowsItsTwoParameters)
{
    // Each skill reads the thresholds from its own row, and 110 keeps them one parameter later
    // than the other two, in Parmar2 and Parmar3.
    useSkillRows({{109, R"("KeepDay": 1, "Parmar0": 100, "Parmar1": 0.3, "Parmar2": 0.6)"},
                  {110, R"("KeepDay": 1, "Parmar2": 0.3, "Parmar3": 0.6)"},
                  {111, R"("KeepDay": 1, "Parmar1": 0.3, "Parmar2": 0.6)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    // A draw below the first threshold leads to one of the other skills, a draw from there up to
    // the second leads to the remaining one, and the rest repeats the skill. Both comparisons are
    // strict: for 109, 0.29 gives 110 but 0.3 already gives 111, and 0.6 stays at 109.
    const struct {
        int id;
        double x;
        int next;
    } cases[] = {{109, 0.0, 110}, {109, 0.29, 110}, {109, 0.3, 111},  {109, 0.59, 111},
                 {109, 0.6, 109}, {109, 0.99, 109}, {110, 0.29, 109}, {110, 0.3, 111},
                 {110, 0.6, 110}, {111, 0.29, 110}, {111, 0.3, 109},  {111, 0.6, 111}};
    for (const auto& c : cases) {
        CRotatingStrikeSkill skill(c.id, caster);
        // The draw is a single-precision fraction, as the table's parameters are.
        EXPECT_EQ(skill.NextSkill(static_cast<float>(c.x)), c.next) << c.id << " at " << c.x;
    }
}

TEST_F(LaterSkills, TheRotatedSkillIsTheGeneralsOwnAfterTheBattleAndInTheSave)
{
    // Every fraction is below a first threshold of 1, so the step from 109 to 110 is certain and
    // needs no seed.
    useSkillRows({{109, R"("KeepDay": 1, "Parmar0": 100, "Parmar1": 1, "Parmar2": 1)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* enemy = fighter(kSideSecond, 10, 10);
    CGeneral& general = generalOf(caster);
    general.specialskill = 109;
    cast(caster, 109);
    EXPECT_EQ(enemy->Soldiers(), 4900);
    EXPECT_TRUE(enemy->HasBuff(kBuffChaos));
    EXPECT_EQ(memberOf(caster)->specialSkill, 110) << "the next use in this battle";
    // The units go before the general is read, so the 110 found there does not depend on the
    // battle's member.
    clearUnits();
    EXPECT_EQ(general.specialskill, 110) << "and in the later ones";
    CTextBuffer out;
    general.save(out);
    EXPECT_NE(std::string(out.data(), out.size()).find("specialskill=\"110\""), std::string::npos);
}

TEST_F(LaterSkills, Skill115HitsTheNearestEnemyAndTheEarlierOneOnATie)
{
    useSkillRows({{115, R"("KeepDay": 1)"}});
    CBattleUnit* caster = fighter(kSideFirst, 10, 10);
    // This unit and the next are both two tiles away, in different directions. The one placed
    // first has to win; reversing these two lines would change which one is hit.
    CBattleUnit* first = fighter(kSideSecond, 12, 10);
    CBattleUnit* second = fighter(kSideSecond, 10, 12);
    CBattleUnit* far = fighter(kSideSecond, 20, 20);
    cast(caster, 115);
    EXPECT_LT(first->Soldiers(), 5000);
    EXPECT_EQ(second->Soldiers(), 5000);
    EXPECT_EQ(far->Soldiers(), 5000);
    EXPECT_TRUE(caster->HasSpecialSkill(115));
}

TEST_F(LaterSkills, Skill119TakesTheCasterOffTheMapEvenWithNoEnemyInReach)
{
    useSkillRows({{119, R"("KeepDay": 1, "Parmar0": 2, "Parmar1": 700)"}});
    // Column 12 is two tiles from the caster, just within the reach of Parmar0, and loses 700.
    // Column 16 is six tiles off, so there the skill finds nobody and the caster must still leave.
    for (const int column : {12, 16}) {
        SCOPED_TRACE(column);
        CBattleUnit* caster = fighter(kSideFirst, 10, 10);
        CBattleUnit* enemy = fighter(kSideSecond, column, 10);
        // Stands right beside the caster, well within reach, so only its side can spare it.
        CBattleUnit* ally = fighter(kSideFirst, 11, 10);
        cast(caster, 119);
        EXPECT_FALSE(onMap(caster));
        EXPECT_EQ(enemy->Soldiers(), column == 12 ? 4300 : 5000);
        EXPECT_EQ(ally->Soldiers(), 5000) << "its own side is spared";
        clearUnits();
    }
}

TEST_F(LaterSkills, Skill123ConfusesTheVictimsThatStandAfterTheirHitByItsChance)
{
    for (const char* chance : {"1", "0"}) {
        SCOPED_TRACE(chance);
        useSkillRows({{123, std::string(R"("KeepDay": 1, "Parmar0": 2, "Parmar1": 300, "Parmar2": )") + chance}});
        CBattleUnit* caster = fighter(kSideFirst, 10, 10);
        CBattleUnit* near = fighter(kSideSecond, 11, 10);
        // Its 200 soldiers cannot survive a hit of 300, so this victim is gone before the
        // confusion would be dealt out.
        CBattleUnit* weak = fighter(kSideSecond, 10, 11, 200);
        // The link answers null once its unit has been removed. The raw pointer must not be
        // followed after the cast, so the test asks the link instead.
        CUnitLink weakLink(weak);
        CBattleUnit* far = fighter(kSideSecond, 15, 15);
        cast(caster, 123);
        EXPECT_EQ(near->Soldiers(), 4700);
        EXPECT_EQ(near->HasBuff(kBuffChaos), std::string(chance) == "1");
        EXPECT_EQ(weakLink.Get(), nullptr) << "a wiped-out victim is taken off the map";
        EXPECT_FALSE(far->HasBuff(kBuffChaos));
        clearUnits();
    }
}

TEST_F(LaterSkills, Skill57AvengesTheCastersLossOnItsTarget)
{
    useSkillRows({{57, R"("KeepDay": 1, "Parmar0": 0.5)"}});
    const struct {
        const char* name;
        int casterSoldiers;
        bool target;
        int targetAfter;
        bool held;
    } cases[] = {
        {"a loss of 1,000", 4000, true, 4500, true},
        {"above its starting strength", 6000, true, 5000, true},
        {"no target", 4000, false, 5000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBattleUnit* caster = fighter(kSideFirst, 1, 1);
        memberOf(caster)->soldiers = c.casterSoldiers;
        CBattleUnit* target = fighter(kSideSecond, 2, 1);
        caster->m_targetUnit = c.target ? target : nullptr;
        const std::size_t effects = layer->m_effectSprites.size();
        cast(caster, 57);
        EXPECT_EQ(target->Soldiers(), c.targetAfter);
        EXPECT_EQ(caster->HasSpecialSkill(57), c.held);
        EXPECT_EQ(layer->m_effectSprites.size() > effects, c.casterSoldiers <= 5000 && c.target)
            << "the volley shows only where it strikes; there is no cast effect";
        caster->m_targetUnit = nullptr;
        clearUnits();
    }
}

TEST_F(LaterSkills, Skill120LowersTheEnergyOfAResistingEnemyToo)
{
    useSkillRows({{120, R"("KeepDay": 1, "Parmar0": 0.1, "Parmar1": 20)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* plain = fighter(kSideSecond, 10, 10);
    CBattleUnit* resisting = fighter(kSideSecond, 12, 10);
    // Set on the finished unit, which otherwise matches the plain one, so a difference in outcome
    // can come only from the army type.
    resisting->m_armyType = 8;
    memberOf(plain)->energy = memberOf(resisting)->energy = 50;
    cast(caster, 120);
    for (CBattleUnit* enemy : {plain, resisting}) {
        // Both lose a tenth of 5000 soldiers and 20 of their 50 energy. Type 8 keeps off the fear
        // alone, so the drain must not depend on whether the buff took hold.
        EXPECT_EQ(enemy->Soldiers(), 4500);
        EXPECT_EQ(memberOf(enemy)->energy, 30);
    }
    EXPECT_TRUE(plain->HasBuff(kBuffFear));
    EXPECT_FALSE(resisting->HasBuff(kBuffFear));
}

} // namespace
