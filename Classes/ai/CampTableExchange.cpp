/*
 * Settles one exchange from lookup tables and random draws. runTableExchange values both sides,
 * turns the ratio of the values into a band, draws a grade for each side and spreads the losses of
 * that grade over the fighting slots. Both records are reset at the start and then filled step by
 * step, with the special attack last. The draws come in a fixed order, so moving one changes what
 * a seeded game yields. copyRandomSlot stands apart and shares only the side's troops with the
 * rest.
 */
#include "ai/CampTableExchange.h"

#include "ai/AiRuntime.h"
#include "world/SettingFactor.h"

#include <algorithm>
#include <iterator>

namespace tableexchange {

namespace {

using fightexchange::kSlots;
using fightexchange::TExchangeSide;

// Inclusive upper limits of bands 1 to 8. A ratio above the last one falls into band 9, so
// kGradeTable must have one row more than there are limits here.
constexpr float kBandTops[] = {0.3f, 0.5f, 0.8f, 1.0f, 1.2f, 1.5f, 2.0f, 3.0f};

// Per band, the three percentages of side A and of side B, as the module keeps them (not all of them grow).
constexpr int kGradeTable[9][2][3] = {
    {{0, 2, 34}, {29, 53, 13}},   {{64, 1, 4}, {5, 22, 48}},    {{37, 58, 2}, {22, 8, 18}},
    {{11, 41, 46}, {44, 28, 10}}, {{9, 24, 33}, {14, 40, 33}},  {{34, 14, 33}, {13, 11, 33}},
    {{30, 23, 18}, {40, 16, 8}},  {{39, 27, 16}, {31, 38, 23}}, {{20, 49, 21}, {6, 27, 37}},
};

struct LossRange {
    float low;
    float high;
};

// Indexed by grade, then 0 for the killed and 1 for the wounded percentage. A higher grade loses
// less: grade 0 draws 4.5 to 5 percent killed, grade 3 only 1.5 to 2.
constexpr LossRange kLossRanges[4][2] = {
    {{4.5f, 5.0f}, {8.5f, 9.0f}},
    {{3.5f, 4.0f}, {6.5f, 7.0f}},
    {{2.5f, 3.0f}, {4.5f, 5.0f}},
    {{1.5f, 2.0f}, {2.5f, 3.0f}},
};

constexpr int kSkillFloor = 50;
constexpr int kJoinedForce = 7;
constexpr int kFightSetting = 22;

// Row n - 1: the shares of n fighting slots, in slot order. The module's rows begin with all to one slot and
// half each to two; the longer rows, which it gives only as like these, are the game's own, falling from the
// first slot to the last.
constexpr int kLossShares[kSlots][kSlots] = {
    {100, 0, 0, 0, 0, 0},   {50, 50, 0, 0, 0, 0},    {60, 20, 20, 0, 0, 0},
    {40, 20, 20, 20, 0, 0}, {30, 20, 20, 15, 15, 0}, {25, 15, 15, 15, 15, 15},
};

// Spreads the side's losses of one exchange: killed and wounded in percent of its fighting soldiers.
void spreadLosses(const TExchangeSide& side, float killedPercent, float woundedPercent, TFightDayRecord& record)
{
    // The fighting slots are packed to the front so that k can index the share row, while
    // fighting[k] leads back to the real slot.
    int fighting[kSlots];
    int n = 0;
    long long soldiers = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!fightexchange::isFighting(side, slot))
            continue;
        fighting[n++] = slot;
        soldiers += side.troops.units[slot].soldiers;
    }
    if (n == 0)
        return;
    float scale = getSettingFactor(kFightSetting, side.camp.player ? 1 : 0);
    if (side.troops.type == kJoinedForce)
        scale *= 0.5f;
    // The division by 100 is done here, so total times a percentage is a head count. 10000
    // soldiers at scale 1 give a total of 100; 5 percent killed with a share of 50 then costs the
    // slot 250 men.
    const float total = static_cast<float>(soldiers) * scale / 100.0f;
    for (int k = 0; k < n; ++k) {
        const float share = static_cast<float>(lossShare(n, k)) / 100.0f;
        const int slot = fighting[k];
        const int own = side.troops.units[slot].soldiers;
        // The share is taken from the whole side's loss, so a small unit can be asked for more men
        // than it has. The killed are capped at its soldiers and the wounded at those the killed
        // leave over.
        const int killed = std::min(own, static_cast<int>(total * killedPercent * share));
        record.setKilled(slot, record.killed(slot) + killed);
        record.setWounded(slot, record.wounded(slot) +
                                    std::min(own - killed, static_cast<int>(total * woundedPercent * share)));
    }
}

float weaponShare(int weaponType)
{
    switch (weaponType) {
    case 38:
        return 0.15f;
    case 39:
        return 0.2f;
    case 40:
        return 0.3f;
    default:
        return 0.0f;
    }
}

} // namespace

// Starts at 1 and only adds. A class 2 unit with weapon 39, whose general has skills 2 and 3 at 50
// or more and the skills from 6 on below it, gets 1 + 0.2 + 0.2 + 0.2 = 1.6.
float skillMultiplier(const TExchangeSide& side, int slot)
{
    const GeneralInfo& main = side.troops.mainGenerals[slot];
    const int armyClass = side.types[slot].armyClass;
    float m = 1.0f;
    if (armyClass >= 1 && armyClass <= 3) {
        // The class's two special skills: 0 and 1, 2 and 3, 4 and 5.
        const int first = 2 * (armyClass - 1);
        if (main.skills[first] >= kSkillFloor)
            m += 0.2f;
        if (main.skills[first + 1] >= kSkillFloor)
            m += 0.2f;
    }
    // The skills from 6 on count for every class, each a tenth of a special skill.
    for (int skill = 6; skill < GeneralInfo::kSkills; ++skill)
        if (main.skills[skill] >= kSkillFloor)
            m += 0.02f;
    return m + weaponShare(side.troops.units[slot].weaponType);
}

float sideValue(const TExchangeSide& side, float bonusPercent)
{
    float sum = 0.0f;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!fightexchange::isFighting(side, slot))
            continue;
        const ArmyUnitInfo& unit = side.troops.units[slot];
        const GeneralInfo& main = side.troops.mainGenerals[slot];
        const fightexchange::TPowerAbilities own{main.abilities[0], main.abilities[1],  main.abilities[2],
                                                 main.abilities[8], main.abilities[10], main.abilities[11]};
        const float attack =
            fightexchange::attackPower(side.types[slot], unit.armyType, side.camp, unit.experience, unit.morale, own);
        const float defence =
            fightexchange::defencePower(side.types[slot], side.camp, unit.experience, unit.morale, main);
        // Both powers enter squared while soldiers count linearly. 1000 soldiers with attack and
        // defence of 100 and a multiplier of 1 add 2000.
        sum += skillMultiplier(side, slot) * static_cast<float>(unit.soldiers) * (attack * attack + defence * defence) /
               10000.0f;
    }
    return sum * (1.0f + bonusPercent / 100.0f);
}

int ratioBand(float ratio)
{
    int band = 1;
    for (float top : kBandTops) {
        // A ratio exactly on a limit belongs to the lower band: 1.0 gives band 4, 1.1 gives band
        // 5.
        if (ratio <= top)
            return band;
        ++band;
    }
    return band;
}

int drawGrade(int band, bool sideB)
{
    const int* row = kGradeTable[std::clamp(band, 1, 9) - 1][sideB ? 1 : 0];
    const int d = aiRandomBelow(100);
    int grade = 0;
    // The percentages are thresholds tested in turn and are not added up. With the row 11, 41, 46
    // a draw of 30 passes the first, stops at the second and gives grade 1.
    while (grade < 3 && d >= row[grade])
        ++grade;
    return grade;
}

void drawLossPercents(int grade, float& first, float& second)
{
    const LossRange* ranges = kLossRanges[std::clamp(grade, 0, 3)];
    first = aiRandomFloatRange(ranges[0].low, ranges[0].high);
    second = aiRandomFloatRange(ranges[1].low, ranges[1].high);
}

int drawSpecialAttacker(bool aIsPlayer, bool bIsPlayer)
{
    if (!aiChance(0.51f))
        return -1;
    if (aIsPlayer != bIsPlayer) {
        const bool player = aiChance(0.7f);
        // The draw says whether the player attacks, not which side does. Comparing it with
        // aIsPlayer turns it into a side: if B is the player and the draw is true, the result is
        // 1.
        return (player == aIsPlayer) ? 0 : 1;
    }
    return aiChance(0.5f) ? 0 : 1;
}

int lossShare(int n, int k)
{
    // A slot number outside the row takes no share, which also keeps the table index in range.
    if (n < 1 || n > kSlots || k < 0 || k >= n)
        return 0;
    return kLossShares[n - 1][k];
}

void runTableExchange(const TExchangeSide& a, const TExchangeSide& b, float bonusA, float bonusB, TFightDayRecord& ra,
                      TFightDayRecord& rb)
{
    ra = TFightDayRecord();
    rb = TFightDayRecord();
    const float va = sideValue(a, bonusA);
    const float vb = sideValue(b, bonusB);
    // A side worth nothing stands in the last band against any other, and two such sides in the middle one.
    const float ratio = vb > 0.0f ? va / vb : va > 0.0f ? 1000.0f : 1.0f;
    const int band = ratioBand(ratio);
    const int gradeA = drawGrade(band, false);
    // The ratio stays A over B for both sides. B does not invert it but reads its own column of
    // the same band.
    const int gradeB = drawGrade(band, true);
    float killed = 0.0f;
    float wounded = 0.0f;
    drawLossPercents(gradeA, killed, wounded);
    spreadLosses(a, killed, wounded, ra);
    drawLossPercents(gradeB, killed, wounded);
    spreadLosses(b, killed, wounded, rb);
    ra.values[TFightDayRecord::kStrength] = fightexchange::sideStrength(a);
    rb.values[TFightDayRecord::kStrength] = fightexchange::sideStrength(b);
    // The routs are settled on the records that spreadLosses has filled, so these calls must stay
    // behind it.
    fightexchange::settleRouts(a, ra);
    fightexchange::settleRouts(b, rb);
    fightexchange::strengthenBonds(a);
    fightexchange::strengthenBonds(b);
    const int attacker = drawSpecialAttacker(a.camp.player, b.camp.player);
    if (attacker == 0)
        fightexchange::specialAttackOf(a, b, rb);
    else if (attacker == 1)
        fightexchange::specialAttackOf(b, a, ra);
}

int copyRandomSlot(const TExchangeSide& side, ArmyUnitInfo& unit, GeneralInfo& main, GeneralInfo& vice)
{
    int filled[kSlots];
    int n = 0;
    // Any filled slot can be drawn, fighting or not, each with the same chance. When none is
    // filled, the three output records keep what they held.
    for (int slot = 0; slot < kSlots; ++slot)
        if (side.troops.slotFilled[slot])
            filled[n++] = slot;
    if (n == 0)
        return -1;
    const int slot = filled[aiRandomBelow(n)];
    unit = side.troops.units[slot];
    main = side.troops.mainGenerals[slot];
    vice = side.troops.viceGenerals[slot];
    return slot;
}

} // namespace tableexchange
