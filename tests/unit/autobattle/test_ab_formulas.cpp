/*
 * Checks the auto-battle formulas for quality, damage, chances and formations by building single
 * sprites over the fixture's generals and units and comparing the results with worked figures.
 * Side 0 attacks and side 1 defends, and several formulas depend on which side a sprite is on.
 * Damage tests freeze the random draws first, because a critical roll would otherwise multiply a
 * blow by 1.5 at random. Where a blow has many factors, it is divided by a plain blow so that only
 * the factor under test remains. Sprites get a null field, except in the last test, where the
 * field brings in the siege.
 */
#include "AutoBattleFixture.h"

#include "../game/works/ScriptedDraws.h"

#include "autobattle/CSprite.h"
#include "duel/CAutoBattleFiled.h"
#include "general/CArmyType.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/SettingFactor.h"

#include <cmath>

using namespace kiwa::mebattle;

namespace {

// The raw draws that make every critical roll miss (0.99997) or hit (0).
constexpr int kNoCritical = 32767;
constexpr int kCritical = 0;

} // namespace

class AutoBattleFormulas : public AutoBattleFixture {
protected:
    // The test framework runs this even after a failed ASSERT has ended the test body, so a frozen
    // draw cannot leak into the next test. The draws are released before the base class tears down
    // its own state.
    void TearDown() override
    {
        releaseDraws();
        AutoBattleFixture::TearDown();
    }
};

TEST_F(AutoBattleFormulas, QualityOfTheAbilitiesAndOfAWeapon)
{
    CSprite plain(nullptr, unitOf(fighter(700, {}), kFoot, 100), 0, 0, 0, 0, 7, 1);
    EXPECT_NEAR(plain.GetQuality(), 0.938f, 0.001f) << "every ability 0";
    CWeaponSprite weapon(nullptr, fighter(701, {}), 0, 3);
    EXPECT_NEAR(weapon.GetQuality(), 1.765f, 0.001f) << "a weapon counts as p = s = 100";

    // Each type reads its own pair of abilities: (primary, secondary) at 100 gives 1.765, the others stay 0.
    struct Case {
        int type, primary, secondary;
    };
    // Only the two named abilities are raised, so a type that read another pair would fall short
    // of 1.765. The rows cover types 0, 1 and 2, each with its own general.
    for (const Case c : {Case{0, 0, 8}, Case{1, 2, 11}, Case{2, 1, 10}}) {
        CSprite sprite(nullptr, unitOf(fighter(702 + c.type, {{c.primary, 100}, {c.secondary, 100}}), kFoot, 100), 0,
                       c.type, 0, 0, 7, 1);
        EXPECT_NEAR(sprite.GetQuality(), 1.765f, 0.001f) << "type " << c.type;
    }
}

TEST_F(AutoBattleFormulas, ExperienceAndMoraleScaleTheBlowAsTheirTables)
{
    freezeDraws(kNoCritical);
    CGeneral* enemy = fighter(710, {});
    CSprite target(nullptr, unitOf(enemy, kFoot, 400), 1, 0, 0, 0, 7, 1);
    // Ability 0, the 400 men and the target stay the same on every call, so two results differ
    // only through experience and morale.
    auto blow = [&](int exp, int morale) {
        CSprite sprite(nullptr, unitOf(fighter(711, {{0, 80}}), kFoot, 400, exp, morale), 0, 0, 0, 0, 7, 1);
        return sprite.CalcBaseDamage(target);
    };
    // Experience 100 and morale 100 both carry a factor of 1, which makes this blow the divisor
    // for every row. The assertion below keeps a zero out of the division.
    const float plain = blow(100, 100);
    ASSERT_GT(plain, 0);
    struct Case {
        int exp, morale;
        float factor;
    };
    // The rows sit on both sides of the steps. Experience 999 gives 1.16 and 1000 gives 1.2, while
    // 101 still gives 1. Morale is flat from 60 to 100. Below that it loses 0.01 a point, so 40
    // gives 1 - 20 x 0.01 = 0.8; above it gains 0.005 a point, so 120 gives 1.1.
    const Case cases[] = {{1000, 100, 1.2f}, {999, 100, 1.16f}, {100, 100, 1.0f}, {55, 100, 0.5f}, {101, 100, 1.0f},
                          {250, 100, 1.02f}, {100, 40, 0.8f},   {100, 60, 1.0f},  {100, 59, 0.99f}, {100, 120, 1.1f},
                          {100, 101, 1.005f}};
    for (const Case& c : cases)
        EXPECT_NEAR(blow(c.exp, c.morale) / plain, c.factor, 1e-4f) << "experience " << c.exp << ", morale " << c.morale;
}

TEST_F(AutoBattleFormulas, AWeaponShotAndASkillSixStrike)
{
    freezeDraws(kNoCritical);
    CWeaponSprite catapult(nullptr, fighter(720, {{4, 90}}), 0, 3);
    armyType(kFoot)->LongDefense = 100;
    CSprite target(nullptr, unitOf(fighter(721, {}), kFoot, 400), 1, 0, 0, 0, 7, 1);
    // The 330 below holds only if the target's formation adds no defence, so the test stops here
    // if it does.
    ASSERT_EQ(target.GetDefenceFormationFactor(), 1.0f);
    EXPECT_EQ(catapult.CalcWeaponDamage(target), 330.0f);
    // Against the attacker the weapon aims with ability 5, here 0.
    CSprite attacker(nullptr, unitOf(fighter(722, {}), kFoot, 400), 0, 0, 0, 0, 7, 1);
    const float weak = catapult.CalcWeaponDamage(attacker);
    EXPECT_LT(weak, 330.0f);
    freezeDraws(kCritical);
    // 60 to the power 1.5 is about 464.76. Halved and multiplied by 1.4222 it gives 330.49, which
    // is cut to the 330 of the plain shot. With the critical 1.5 it gives 495.73, cut to 495.
    EXPECT_EQ(catapult.CalcWeaponDamage(target), std::floor(0.5f * std::pow(60.0f, 1.5f) * 1.5f * (1.1222f + 0.3f)))
        << "a critical shot is half as strong again";

    freezeDraws(kNoCritical);
    // The skill-six strike drops attack and defence: 2 x sqrt(400) + 300, then the setting of the striker's side.
    CSprite striker(nullptr, unitOf(fighter(723, {{0, 100}}), kFoot, 900), 0, 0, 0, 0, 7, 1);
    // The root is taken of the target's 400 men, not of the striker's 900, which would give 360
    // instead of 340.
    EXPECT_FLOAT_EQ(striker.CalcSkillDamage(6, target), 340.0f * getDamageSettingFactor(striker));
    // Skill 5 adds the square root and 100 to the blow.
    const float blow = striker.CalcBaseDamage(target);
    // The 20 is again the root of the target's 400. The setting factor multiplies the whole sum,
    // because CalcBaseDamage does not include it.
    EXPECT_FLOAT_EQ(striker.CalcSkillDamage(5, target), (blow + 20 + 100) * getDamageSettingFactor(striker));
}

TEST_F(AutoBattleFormulas, OnlyAComputerCampsDefenderGetsItsCityAndAbilityFive)
{
    freezeDraws(kNoCritical);
    CCity* walls = city(3);
    walls->defence = 4000;
    walls->DefenseEnhancement = 1;
    const float f = walls->getDefenceFactor();
    // With a factor of 1 the row with walls and the row without a city would expect the same
    // ratio, and the test could not tell them apart.
    ASSERT_GT(f, 1.0f);
    CSprite target(nullptr, unitOf(fighter(730, {}), kFoot, 400), 0, 0, 0, 0, 7, 1);
    // Ability 5 is 100 in every case, the plain one included, so a ratio above 1 shows that the
    // ability was used and not merely present. The city is set on each call, null included, so no
    // case relies on one left by another.
    auto blowOf = [&](CCamp* camp, CCity* home, int side) {
        CGeneral* g = fighter(731, {{0, 80}, {5, 100}}, camp);
        g->setCity(home);
        CSprite sprite(nullptr, unitOf(g, kFoot, 400), side, 0, 0, 0, 7, 1);
        return sprite.CalcBaseDamage(target);
    };
    const float plain = blowOf(camp(1), walls, 0);
    struct Case {
        const char* what;
        CCamp* camp;
        CCity* home;
        int side;
        float ratio;
    };
    // Ability 5 at 100 counts as 1.2 and the city as f. Both act before the power of 1.5, so
    // without a city the ratio is 1.2 to the 1.5, about 1.315. A general without a camp is treated
    // like the computer's.
    const Case cases[] = {
        {"a computer camp's defender", camp(1), walls, 1, std::pow(1.2f * f, 1.5f)},
        {"the player's defender", camp(0), city(1), 1, 1.0f},
        {"a computer camp's attacker", camp(1), walls, 0, 1.0f},
        // Nothing to defend: a general out in the field has no city, and the city's factor counts as 1.
        {"a computer defender without a city", camp(1), nullptr, 1, std::pow(1.2f, 1.5f)},
        {"a defender of no camp", nullptr, nullptr, 1, std::pow(1.2f, 1.5f)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(blowOf(c.camp, c.home, c.side) / plain, c.ratio, 1e-3f) << c.what;
}

TEST_F(AutoBattleFormulas, SkillChancesAndCriticalRolls)
{
    CSprite weak(nullptr, unitOf(fighter(740, {{11, 50}}), kFoot, 100), 0, 0, 0, 0, 7, 1);
    CSprite strong(nullptr, unitOf(fighter(741, {{0, 100}, {8, 100}, {9, 100}, {11, 100}}), kFoot, 100), 1, 0, 0, 0,
                   7, 1);
    EXPECT_EQ(weak.GetSkillChance(0, strong), 1.0f);
    for (int skill = 1; skill <= 5; ++skill) {
        EXPECT_FLOAT_EQ(weak.GetSkillChance(skill, strong), 0.6f) << skill;
        EXPECT_FLOAT_EQ(strong.GetSkillChance(skill, weak), 0.6f) << skill;
    }
    // Skill six: at least 0.3 however strong the target, up to 0.1 + 0.2 + the lead.
    EXPECT_FLOAT_EQ(weak.GetSkillChance(6, strong), 0.3f);
    EXPECT_FLOAT_EQ(strong.GetSkillChance(6, weak), 0.8f);
    EXPECT_EQ(weak.GetSkillChance(9, strong), 0.0f) << "no such skill";

    // Ability 9 at 100 gives a chance of 0.2, at 0 the floor of 0.05.
    freezeDraws(6000); // 0.183
    // A roll hits when the draw is below the chance: 0.183 is under the strong sprite's 0.2 but
    // over the weak one's 0.05. The next draw, 0.049, just gets under that floor.
    EXPECT_EQ(strong.RollCritical(), 1.5f);
    EXPECT_EQ(weak.RollCritical(), 1.0f);
    freezeDraws(1600); // 0.049
    EXPECT_EQ(weak.RollCritical(), 1.5f);
    freezeDraws(kNoCritical);
    EXPECT_EQ(strong.RollCritical(), 1.0f);
}

TEST_F(AutoBattleFormulas, FormationFactorsAndSkillBonuses)
{
    struct Case {
        int formation, kind, commander;
        float defence, attack;
        int bonus;
    };
    // Most formations favour one kind: formation 2 gives kind 2 an attack of 1.1 and kind 0
    // nothing. The commander's 1.2 defence applies in formation 0 and in the out-of-range -1 and
    // 12, but not in 1 or 6. Kind 0 in formation 1 gets no factor at all, which keeps the sprites
    // of the other tests neutral.
    const Case cases[] = {
        {0, 0, 1, 1.2f, 1, 0},  {0, 1, 0, 1, 1, 0},      {1, 2, 0, 1, 1, 5},     {1, 0, 1, 1, 1, 0},
        {2, 2, 0, 1, 1.1f, 0},  {2, 0, 0, 1, 1, 0},      {3, 0, 0, 1, 1.05f, 5}, {3, 1, 0, 1, 1, 0},
        {4, 0, 0, 1, 1.08f, 0}, {5, 1, 0, 1, 1.05f, 5},  {5, 0, 0, 1, 1, 0},     {6, 2, 0, 1.1f, 1, 0},
        {6, 0, 1, 1, 1, 0},     {7, 0, 0, 1.1f, 1, 0},   {8, 1, 0, 1, 1.08f, 0}, {9, 1, 0, 1.1f, 1, 0},
        {9, 2, 0, 1, 1, 0},     {-1, 0, 1, 1.2f, 1, 0},  {12, 1, 1, 1.2f, 1, 0}, {12, 1, 0, 1, 1, 0},
    };
    CGeneral* g = fighter(750, {});
    for (const Case& c : cases) {
        CSprite sprite(nullptr, unitOf(g, kFoot, 100), 0, c.kind, c.commander, 0, 7, c.formation);
        EXPECT_FLOAT_EQ(sprite.GetDefenceFormationFactor(), c.defence) << c.formation << "/" << c.kind;
        EXPECT_FLOAT_EQ(sprite.GetAttackFormationFactor(), c.attack) << c.formation << "/" << c.kind;
        EXPECT_EQ(getFormationSkillBonus(sprite), c.bonus) << c.formation << "/" << c.kind;
    }
    // A weapon stands in formation 10: no factor of any formation.
    CWeaponSprite weapon(nullptr, g, 1, 5);
    EXPECT_EQ(weapon.GetDefenceFormationFactor(), 1.0f);
    EXPECT_EQ(weapon.GetAttackFormationFactor(), 1.0f);
}

TEST_F(AutoBattleFormulas, StrikeBackAndTheSiegeOnTheAttacker)
{
    freezeDraws(kNoCritical);
    CSprite attacker(nullptr, unitOf(fighter(760, {{0, 90}}), kFoot, 400), 0, 0, 0, 0, 7, 1);
    CSprite defender(nullptr, unitOf(fighter(761, {{0, 70}}, camp(0)), kFoot, 400), 1, 0, 0, 0, 7, 4);
    // CalcCounterDamage is called on the one who struck first and returns what the other deals
    // back, so the expected value starts from the defender's own blow. Formation 4 gives its kind
    // 0 an attack of 1.08, which must be multiplied in by hand along with the setting.
    const float back = defender.CalcBaseDamage(attacker) * defender.GetAttackFormationFactor() *
                       getDamageSettingFactor(defender);
    EXPECT_FLOAT_EQ(attacker.CalcCounterDamage(0, defender), back * 0.6f);
    EXPECT_FLOAT_EQ(attacker.CalcCounterDamage(1, defender), back * 0.3f);
    EXPECT_FLOAT_EQ(attacker.CalcCounterDamage(2, defender), back * 0.3f);
    for (int skill : {3, 4, 5, 6})
        EXPECT_EQ(attacker.CalcCounterDamage(skill, defender), 0.0f) << skill;
    // The player's general strikes with the player's setting, the computer's with its own.
    EXPECT_EQ(getDamageSettingFactor(defender), getSettingFactor(27, 1));
    EXPECT_EQ(getDamageSettingFactor(attacker), getSettingFactor(26, 1));

    // During a siege every blow on the attacker is a fifth stronger, and no blow on the defender is.
    CAutoBattleFiled siege;
    CArmyUnit* const none[CAutoBattleFiled::kSlots] = {};
    // Both sides are set up with null slots, since the sprites below reach the field through their
    // constructor argument and not through a slot.
    siege.setUp(none, none, 0, 500, 1);
    // These two repeat the abilities, men and formations of the pair above, so back can be reused
    // and the field is the only difference. The counter to skill 0 becomes 0.6 x 1.2 = 0.72 of it.
    CSprite besieger(&siege, unitOf(fighter(762, {{0, 90}}), kFoot, 400), 0, 0, 0, 0, 7, 1);
    CSprite holder(&siege, unitOf(fighter(763, {{0, 70}}, camp(0)), kFoot, 400), 1, 0, 0, 0, 7, 4);
    EXPECT_FLOAT_EQ(besieger.CalcCounterDamage(0, holder), back * 0.6f * 1.2f);
    EXPECT_FLOAT_EQ(holder.CalcSkillDamage(6, besieger), 340.0f * getDamageSettingFactor(holder) * 1.2f);
    EXPECT_FLOAT_EQ(besieger.CalcSkillDamage(6, holder), 340.0f * getDamageSettingFactor(besieger));
}
