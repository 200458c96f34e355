#include "duel/DuelRound.h"

#include "common/GameRandom.h"
#include "general/CGeneral.h"

#include <algorithm>

namespace {

DuelGearReader g_gearReader = nullptr;

// Move against move multipliers, rows the attacker's move 0..6, columns the defender's move 0..7.
constexpr float kMultiplier[7][8] = {
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
    {0.6f, 0.0f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 1.0f},    {1.5f, 0.0f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.0f},
    {0.55f, 0.0f, 1.1f, 0.55f, 0.9f, 1.2f, 0.45f, 1.0f}, {0.55f, 0.0f, 1.1f, 0.55f, 0.45f, 0.9f, 1.2f, 1.0f},
    {0.55f, 0.0f, 1.1f, 0.55f, 1.2f, 0.45f, 0.9f, 1.0f},
};

float multiplier(int attacker, int defender)
{
    return attacker >= 0 && attacker < 7 && defender >= 0 && defender < 8 ? kMultiplier[attacker][defender] : 0.0f;
}

struct Hits {
    int main = 0;
    int technique = 0;
    int pursuit = 0;
};

float f(int v)
{
    return static_cast<float>(v);
}

// An opponent without the ability would divide by zero; he counts as 1.
float divisor(int value)
{
    return f(std::max(1, value));
}

float criticalFactor(const DuelFighter& side)
{
    const int chance = static_cast<int>(std::max(0.0f, f(side.ability9 - 50) / 500.0f) * 100.0f);
    return chance >= randomRange(0, 100) ? 1.2f : 1.0f;
}

float defenceFactor(const DuelFighter& side)
{
    return 200.0f / (0.3f * f(side.ability15) + 0.7f * f(side.ability9) + 150.0f + f(side.armourLevel));
}

float moveBonus(const DuelFighter& side, int move)
{
    static const int kEffectOfMove[7] = {114, 113, 0, 112, 109, 110, 111};
    float bonus = move == 4 + side.soloType ? 1.1f : 1.0f;
    if (move >= 0 && move < 7)
        bonus += side.effectOf(kEffectOfMove[move]);
    return bonus;
}

// The damage of one side's hits at the beats the beat table gives them.
void fillBeats(int attackerMove, int defenderMove, const Hits& hits, int damage[7])
{
    std::fill(damage, damage + 7, 0);
    const bool strikes = defenderMove == 0 || (defenderMove >= 2 && defenderMove <= 6);
    if (attackerMove == 0 && strikes) {
        damage[2] = hits.technique;
        if (defenderMove != 2)
            damage[3] = hits.main;
    } else if (attackerMove == 1 && defenderMove >= 0 && defenderMove <= 6) {
        damage[4] = hits.technique;
    } else if (attackerMove >= 3 && attackerMove <= 6 && strikes) {
        damage[3] = hits.main;
    } else if (attackerMove == 10 && defenderMove >= 7 && defenderMove <= 9) {
        damage[2] = hits.pursuit;
    } else if (attackerMove == 11 && defenderMove == 12) {
        damage[3] = 100;
    }
}

} // namespace

DuelFighter duelFighterOf(const CGeneral* general)
{
    DuelFighter fighter;
    if (!general)
        return fighter;
    fighter.ability8 = general->getAbility(8);
    fighter.ability9 = general->getAbility(9);
    fighter.ability10 = general->getAbility(10);
    fighter.ability11 = general->getAbility(11);
    fighter.ability15 = general->getAbility(15);
    fighter.soloType = general->getSoloType();
    for (int kind = 109; kind <= 117; ++kind)
        fighter.effect[kind - 109] = general->getEquipmentEffect(kind);
    if (g_gearReader)
        g_gearReader(general, fighter);
    return fighter;
}

void setDuelGearReader(DuelGearReader reader)
{
    g_gearReader = reader;
}

void resolveDuelRound(const DuelFighter& a, const DuelFighter& b, int& moveA, int& moveB, int damageToFirst[7],
                      int damageToSecond[7])
{
    const float criticalA = criticalFactor(a);
    const float criticalB = criticalFactor(b);
    const float angerA = a.anger >= 10 ? 1.5f : 1.0f;
    const float angerB = b.anger >= 10 ? 1.5f : 1.0f;
    const float defA = defenceFactor(a);
    const float defB = defenceFactor(b);
    const float bonusA = moveBonus(a, moveA);
    const float bonusB = moveBonus(b, moveB);
    const float multA = multiplier(moveA, moveB);
    const float multB = multiplier(moveB, moveA);

    Hits hitA;
    Hits hitB;
    float r = randomFloatRange(0.9f, 1.1f);
    hitA.main = static_cast<int>(
        f(static_cast<int>(r * f(a.ability8) / divisor(b.ability8) * 25.0f * defB * (1.0f - b.effectOf(116)))) * multA *
        angerA * bonusA * criticalA);
    r = randomFloatRange(0.9f, 1.1f);
    hitB.main = static_cast<int>(
        f(static_cast<int>(r * f(b.ability8) / divisor(a.ability8) * 25.0f * defA * (1.0f - a.effectOf(116)))) * multB *
        angerB * bonusB * criticalB);
    r = randomFloatRange(0.9f, 1.1f);
    hitA.technique = static_cast<int>(f(static_cast<int>(r * f(a.ability11) / divisor(b.ability10) *
                                                         f(a.weaponLevel + 20) * defB * (1.0f - b.effectOf(117)))) *
                                      multA * angerA * bonusA * criticalA);
    r = randomFloatRange(0.9f, 1.1f);
    hitB.technique = static_cast<int>(f(static_cast<int>(r * f(b.ability11) / divisor(a.ability10) *
                                                         f(b.weaponLevel + 20) * defA * (1.0f - a.effectOf(117)))) *
                                      multB * angerB * bonusB * criticalB);
    r = randomFloatRange(0.9f, 1.1f);
    hitA.pursuit = static_cast<int>(r * f(a.ability11) / divisor(b.ability10) * f(2 * a.weaponLevel + 16) * defB *
                                    (1.0f - b.effectOf(117)) * bonusA * criticalA);
    r = randomFloatRange(0.9f, 1.1f);
    hitB.pursuit = static_cast<int>(r * f(b.ability11) / divisor(a.ability10) * f(2 * b.weaponLevel + 16) * defA *
                                    (1.0f - a.effectOf(117)) * bonusB * criticalB);
    if (b.escaped == 1)
        hitA.pursuit = 0;
    if (a.escaped == 1)
        hitB.pursuit = 0;

    if (moveB == 7)
        moveB = hitA.pursuit != 0 && b.health - hitA.pursuit <= 0 ? 9 : 8;
    if (moveA == 7)
        moveA = hitB.pursuit != 0 && a.health - hitB.pursuit <= 0 ? 9 : 8;

    if (moveA == 0 && moveB != 1 && b.health - hitA.technique <= 0)
        hitB.main = 0;
    else if (moveB == 0 && moveA != 1 && a.health - hitB.technique <= 0)
        hitA.main = 0;

    fillBeats(moveA, moveB, hitA, damageToSecond);
    fillBeats(moveB, moveA, hitB, damageToFirst);
}
