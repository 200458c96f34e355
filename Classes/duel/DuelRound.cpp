/*
 * Works out one round of a duel from the stats of both fighters. duelFighterOf takes a snapshot of
 * a general, resolveDuelRound computes candidate hits for each side from two snapshots, and the
 * beat table picks which of them land and when. All the random factors are drawn whatever the
 * moves are, so a round uses the same number of draws in every case. The fighters are only read
 * here: taking damage off health and updating anger is left to the caller.
 */
#include "duel/DuelRound.h"

#include "common/FormulaFloat.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"

#include <algorithm>
#include <cstdint>

namespace {

DuelGearReader g_gearReader = nullptr;

// Move against move multipliers, rows the attacker's move 0..6, columns the defender's move 0..7.
constexpr float kMultiplier[7][8] = {
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
    {0.6f, 0.0f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 1.0f},    {1.5f, 0.0f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.0f},
    {0.55f, 0.0f, 1.1f, 0.55f, 0.9f, 1.2f, 0.45f, 1.0f}, {0.55f, 0.0f, 1.1f, 0.55f, 0.45f, 0.9f, 1.2f, 1.0f},
    {0.55f, 0.0f, 1.1f, 0.55f, 1.2f, 0.45f, 0.9f, 1.0f},
};

enum class Hit { Main, Technique, Pursuit, Kill };

// Packs a list of moves into a bit mask, bit m for move m: moves({0, 3}) is 1 + 8 = 9. Entries
// must lie in 0..31.
constexpr std::uint32_t moves(std::initializer_list<int> list)
{
    std::uint32_t mask = 0;
    for (int m : list)
        mask |= 1u << m;
    return mask;
}

// At which beat a move hurts the opponent's move, and with which hit. A pair not listed hurts nobody: a parry
// is never hurt by a strike, a seize hurts nobody (the capture roll decides it), a flee only meets a pursuit.
struct BeatRule {
    int attacker;
    std::uint32_t defenders;
    Hit hit;
    int beat;
};
// The strikes. Parry (1) is left out, and seize (2) is added rule by rule, because a special
// strike lands only its technique hit on a seize, without the main hit at beat 3.
constexpr std::uint32_t kStruck = moves({0, 3, 4, 5, 6});
constexpr BeatRule kBeats[] = {
    {0, kStruck, Hit::Technique, 2},         {0, kStruck, Hit::Main, 3},
    {0, moves({2}), Hit::Technique, 2},      {1, moves({0, 1, 2, 3, 4, 5, 6}), Hit::Technique, 4},
    {3, kStruck | moves({2}), Hit::Main, 3}, {4, kStruck | moves({2}), Hit::Main, 3},
    {5, kStruck | moves({2}), Hit::Main, 3}, {6, kStruck | moves({2}), Hit::Main, 3},
    {10, moves({7, 8, 9}), Hit::Pursuit, 2}, {11, moves({12}), Hit::Kill, 3},
};
constexpr int kOpeningKillDamage = 100;

struct Hits {
    int main = 0;
    int technique = 0;
    int pursuit = 0;

    // A kill has no computed value: it leaves the switch and returns the fixed damage, equal to a
    // fighter's default health.
    int of(Hit hit) const
    {
        switch (hit) {
        case Hit::Main:
            return main;
        case Hit::Technique:
            return technique;
        case Hit::Pursuit:
            return pursuit;
        case Hit::Kill:
            break;
        }
        return kOpeningKillDamage;
    }
};

using formula::f;

// A general whose health state set the ability to 0 would divide by zero; he counts as 1. The guard changes no
// draw: every factor is drawn all the same.
float divisor(int value)
{
    return f(std::max(1, value));
}

float criticalFactor(const DuelFighter& side, DuelDraws& draws)
{
    // Ability 75 gives 25 / 500 x 100 = 5, so draws 0 to 5 are critical. At 50 or below the chance
    // is 0 and only a draw of 0 is.
    const int chance = static_cast<int>(std::max(0.0f, f(side.ability9 - 50) / 500.0f) * 100.0f);
    return chance >= draws.randomRange(0, 100) ? 1.2f : 1.0f;
}

float defenceFactor(const DuelFighter& side)
{
    // Multiplies the damage this side receives, so lower protects better. Both abilities at 50
    // without armour give 200 / 200 = 1; both at 100 give 200 / 250 = 0.8.
    return 200.0f / (0.3f * f(side.ability15) + 0.7f * f(side.ability9) + 150.0f + f(side.armourLevel));
}

float moveBonus(const DuelFighter& side, int move)
{
    // Indexed by move. Seize has kind 0, which effectOf answers with 0, so equipment adds nothing
    // to it.
    static const int kEffectOfMove[7] = {114, 113, 0, 112, 109, 110, 111};
    // Solo types 0, 1 and 2 favour moves 4, 5 and 6. The equipment effect is added, not
    // multiplied: 1.1 with an effect of 0.2 gives 1.3.
    float bonus = move == 4 + side.soloType ? 1.1f : 1.0f;
    if (move >= 0 && move < 7)
        bonus += side.effectOf(kEffectOfMove[move]);
    return bonus;
}

// The damage of one side's hits at the beats the beat table gives them.
void fillBeats(int attackerMove, int defenderMove, const Hits& hits, int damage[7])
{
    // Clears all seven beats first, so the caller's array needs no initial values and beats
    // without a rule stay 0.
    std::fill(damage, damage + 7, 0);
    // Shifting by a negative count or by 32 and more would be undefined.
    if (defenderMove < 0 || defenderMove >= 32)
        return;
    for (const BeatRule& rule : kBeats) {
        if (rule.attacker == attackerMove && (rule.defenders & (1u << defenderMove)) != 0)
            damage[rule.beat] = hits.of(rule.hit);
    }
}

DuelCampRole campRoleOf(const CGeneral* general)
{
    const CCamp* camp = general->getCamp();
    if (!camp)
        return DuelCampRole::None;
    return camp->getLeader() == general ? DuelCampRole::Leader : DuelCampRole::Member;
}

} // namespace

float duelMultiplier(int attacker, int defender)
{
    // Attackers' moves from 7 up get 0, which wipes their main and technique hits. Pursuit and
    // opening kill still hurt, since neither uses this multiplier.
    return attacker >= 0 && attacker < 7 && defender >= 0 && defender < 8 ? kMultiplier[attacker][defender] : 0.0f;
}

DuelFighter duelFighterOf(const CGeneral* general)
{
    DuelFighter fighter;
    // A null general yields the default fighter: abilities 0, health 100.
    if (!general)
        return fighter;
    fighter.ability8 = general->getAbility(8);
    fighter.ability9 = general->getAbility(9);
    fighter.ability10 = general->getAbility(10);
    fighter.ability11 = general->getAbility(11);
    fighter.ability12 = general->getAbility(12);
    fighter.ability15 = general->getAbility(15);
    fighter.soloType = general->getSoloType();
    fighter.mainWeaponType = general->mainweapontype;
    fighter.subWeaponType = general->subweapontype;
    fighter.id = general->getId();
    fighter.campRole = campRoleOf(general);
    for (int kind = 109; kind <= 117; ++kind)
        fighter.effect[kind - 109] = general->getEquipmentEffect(kind);
    // Runs last, so the reader sees the filled fighter and what it writes stands.
    if (g_gearReader)
        g_gearReader(general, fighter);
    return fighter;
}

void setDuelGearReader(DuelGearReader reader)
{
    g_gearReader = reader;
}

void resolveDuelRound(const DuelFighter& a, const DuelFighter& b, int& moveA, int& moveB, int damageToFirst[7],
                      int damageToSecond[7], DuelDraws& draws)
{
    const float criticalA = criticalFactor(a, draws);
    const float criticalB = criticalFactor(b, draws);
    // Full anger, 10 or more, raises main and technique hits by half; pursuits ignore it.
    const float angerA = a.anger >= 10 ? 1.5f : 1.0f;
    const float angerB = b.anger >= 10 ? 1.5f : 1.0f;
    const float defA = defenceFactor(a);
    const float defB = defenceFactor(b);
    const float bonusA = moveBonus(a, moveA);
    const float bonusB = moveBonus(b, moveB);
    // Looked up while a flee is still 7, the last column of the table; the 8 or 9 it becomes below
    // lies outside.
    const float multA = duelMultiplier(moveA, moveB);
    const float multB = duelMultiplier(moveB, moveA);

    Hits hitA;
    Hits hitB;
    float r = draws.randomFloatRange(0.9f, 1.1f);
    // Cut to a whole number twice, so regrouping the factors changes results. With r 1, abilities
    // 80 against 100, defB 0.83 and no effect, the inner part is 16.6, cut to 16; a multiplier of
    // 0.55 makes it 8.8, cut to 8.
    hitA.main = static_cast<int>(
        f(static_cast<int>(r * f(a.ability8) / divisor(b.ability8) * 25.0f * defB * (1.0f - b.effectOf(116)))) * multA *
        angerA * bonusA * criticalA);
    r = draws.randomFloatRange(0.9f, 1.1f);
    hitB.main = static_cast<int>(
        f(static_cast<int>(r * f(b.ability8) / divisor(a.ability8) * 25.0f * defA * (1.0f - a.effectOf(116)))) * multB *
        angerB * bonusB * criticalB);
    r = draws.randomFloatRange(0.9f, 1.1f);
    // Technique sets ability 11 against ability 10 and grows with the weapon level; effect 117
    // reduces it, where 116 reduces the main hit.
    hitA.technique = static_cast<int>(f(static_cast<int>(r * f(a.ability11) / divisor(b.ability10) *
                                                         f(a.weaponLevel + 20) * defB * (1.0f - b.effectOf(117)))) *
                                      multA * angerA * bonusA * criticalA);
    r = draws.randomFloatRange(0.9f, 1.1f);
    hitB.technique = static_cast<int>(f(static_cast<int>(r * f(b.ability11) / divisor(a.ability10) *
                                                         f(b.weaponLevel + 20) * defA * (1.0f - a.effectOf(117)))) *
                                      multB * angerB * bonusB * criticalB);
    r = draws.randomFloatRange(0.9f, 1.1f);
    // No move multiplier and no anger here, and a single cut to a whole number. A level 10 weapon
    // counts 2 x 10 + 16 = 36, against 30 in a technique hit.
    hitA.pursuit = static_cast<int>(r * f(a.ability11) / divisor(b.ability10) * f(2 * a.weaponLevel + 16) * defB *
                                    (1.0f - b.effectOf(117)) * bonusA * criticalA);
    r = draws.randomFloatRange(0.9f, 1.1f);
    hitB.pursuit = static_cast<int>(r * f(b.ability11) / divisor(a.ability10) * f(2 * b.weaponLevel + 16) * defA *
                                    (1.0f - a.effectOf(117)) * bonusB * criticalB);
    // An escaped side takes no pursuit damage. The hit is cleared only after its factor was drawn,
    // which keeps the draw order fixed.
    if (b.escaped == 1)
        hitA.pursuit = 0;
    if (a.escaped == 1)
        hitB.pursuit = 0;

    // With 12 health left, a pursuit hit of 15 means caught (9) and one of 10 means fled (8). A
    // hit of 0 never catches.
    if (moveB == 7)
        moveB = hitA.pursuit != 0 && b.health - hitA.pursuit <= 0 ? 9 : 8;
    if (moveA == 7)
        moveA = hitB.pursuit != 0 && a.health - hitB.pursuit <= 0 ? 9 : 8;

    // A special strike whose technique hit kills at beat 2 leaves the victim no main hit at beat 3.
    if (moveA == 0 && moveB != 1 && b.health - hitA.technique <= 0)
        hitB.main = 0;
    else if (moveB == 0 && moveA != 1 && a.health - hitB.technique <= 0)
        hitA.main = 0;

    // Runs last, once moves and hits are final. The arrays cross over: A's hits fill what the
    // second side takes.
    fillBeats(moveA, moveB, hitA, damageToSecond);
    fillBeats(moveB, moveA, hitB, damageToFirst);
}
