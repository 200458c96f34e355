/*
 * Turns stored campaign settings into the numbers the rules calculate with. getSettingFactor first
 * asks levelKind for a setting pair and a level table; a kind without one falls through to
 * modeKind, which maps a mode number straight to a value. Settings come from the camp manager on
 * each call, so a changed setting takes effect at the next request. rateOfSetting and sideRate
 * skip the kinds and read the rate table by setting index.
 */
#include "world/SettingFactor.h"

#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/GameSettings.h"

namespace {

using LevelTable = float (*)(unsigned int);

// These values are row indexes into kLevelTables, so the order here and the order of the rows must
// change together.
enum LevelTableIndex { kRate, kMonths, kShare, kGainRate, kPercent, kMarryChance, kHurtShare };

// One row per table, one column per level 0..5.
constexpr float kLevelTables[7][6] = {
    {0.3f, 0.7f, 1.0f, 1.3f, 1.5f, 2.8f}, {1, 6, 9, 12, 18, 24},    {0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f},
    {0.3f, 0.7f, 1.0f, 1.3f, 1.5f, 2.0f}, {75, 80, 85, 90, 95, 99}, {0.0f, 0.01f, 0.03f, 0.05f, 0.1f, 0.3f},
    {0.1f, 0.2f, 0.3f, 0.5f, 0.7f, 0.8f},
};

float fromLevels(const float (&levels)[6], unsigned int level)
{
    // The level is unsigned, so this single test guards both ends of the array.
    return level <= 5 ? levels[level] : 0.0f;
}

// Says how one kind is read: which setting supplies the level, and which table turns that level
// into a value. With the table for months, for example, level 2 gives 9.
struct KindRow {
    int ai;     // setting read for the computer's side, -1 for none
    int player; // setting read for the player's side
    LevelTable table;
};

// Kinds read through a level table; the mode kinds (7..10, 19, 21) are handled apart.
bool levelKind(int kind, KindRow& row)
{
    // A case that names the same setting twice gives both sides the same value, so forPlayer makes
    // no difference there. Where the two differ, each side has its own level: for kind 16 with a
    // non-zero forPlayer, a kPlayerCarriageRate of 4 gives 1.5. A kind that is not listed leaves
    // row untouched and returns false.
    switch (kind) {
    case 0:
        row = {kAiFoodMoneyIncome, kPlayerFoodMoneyIncome, rateOfLevel};
        return true;
    case 1:
    case 12:
    case 13:
    case 14:
        row = {kAiEmployRate, kPlayerEmployRate, rateOfLevel};
        return true;
    case 2:
        row = {kAiZhanfaRate, kPlayerZhanfaRate, rateOfLevel};
        return true;
    case 3:
        // This is the one kind read through the share table, where level 0 still gives 0.5.
        row = {kAiChuzhengRate, kAiChuzhengRate, shareOfLevel};
        return true;
    case 4:
        row = {kAiEmployProtectTime, kAiEmployProtectTime, monthsOfLevel};
        return true;
    case 5:
        row = {kInitialPeaceTime, kInitialPeaceTime, monthsOfLevel};
        return true;
    case 6:
        row = {kChuzhengProtectTime, kChuzhengProtectTime, monthsOfLevel};
        return true;
    case 15:
        row = {kPlayerGetInformation, kPlayerGetInformation, gainRateOfLevel};
        return true;
    case 16:
        row = {kAiCarriageRate, kPlayerCarriageRate, rateOfLevel};
        return true;
    case 17:
        row = {kAiMoulveRate, kPlayerMoulveRate, rateOfLevel};
        return true;
    case 18:
        row = {kAiInitialFoodMoney, kPlayerInitialFoodMoney, rateOfLevel};
        return true;
    case 20:
        row = {kAiInitialSoldierNum, kPlayerInitialSoldierNum, rateOfLevel};
        return true;
    case 22:
    case 27:
        row = {kAiDefenceIntensity, kAiDefenceIntensity, rateOfLevel};
        return true;
    case 23:
        row = {kAiSoldierRecover, kPlayerSoldierRecover, rateOfLevel};
        return true;
    case 24:
        row = {kDisasterProtectTime, kDisasterProtectTime, monthsOfLevel};
        return true;
    case 25:
        row = {kLongluoSize, kLongluoSize, percentOfLevel};
        return true;
    case 26:
        row = {kAiFightIntensity, kAiFightIntensity, rateOfLevel};
        return true;
    case 28:
        row = {kPlayerGetCollegeExp, kPlayerGetCollegeExp, gainRateOfLevel};
        return true;
    case 29:
        row = {kAiMarryRate, kAiMarryRate, marryChanceOfLevel};
        return true;
    case 30:
        row = {kSoldierHurtPercent, kSoldierHurtPercent, hurtShareOfLevel};
        return true;
    case 31:
        row = {kSoldierConsume, kSoldierConsume, rateOfLevel};
        return true;
    case 32:
        row = {kDisasterRate, kDisasterRate, rateOfLevel};
        return true;
    default:
        return false;
    }
}

int setting(int index)
{
    return CCampManager::getInstance()->getSetting(index);
}

float modeKind(int kind, int forPlayer)
{
    // Modes are matched by exact number, and each case has its own fallback for the others. Kinds
    // 8, 9 and 10 fall back to 0, while 7, 19 and 21 fall back to the neutral 1.
    switch (kind) {
    case 7: {
        if (!forPlayer)
            return 1.0f; // injuries are eased or worsened on the player's side only
        const int mode = setting(kGameHurt);
        return mode == 1 ? 0.5f : mode == 3 ? 1.5f : 1.0f;
    }
    case 8: {
        const int mode = setting(kGameLife);
        // Mode 2 gives 20 and mode 3 gives 9999; any other mode adds nothing.
        return mode == 2 ? 20.0f : mode == 3 ? 9999.0f : 0.0f;
    }
    case 9: {
        const int mode = setting(kGameGeneralGrown);
        return mode == 2 ? 1.0f : mode == 3 ? 1.3f : 0.0f;
    }
    case 10: {
        const int mode = setting(kGameExpRank);
        // Unlike kind 9, mode 1 has a value of its own here, 0.7, so the result is 0 just for
        // modes outside 1 to 3.
        return mode == 1 ? 0.7f : mode == 2 ? 1.0f : mode == 3 ? 1.3f : 0.0f;
    }
    case 11:
        return 0.0f;
    case 19: {
        const int mode = setting(kGameDevelopmentSpeed);
        return mode == 2 ? 1.5f : mode == 3 ? 2.0f : 1.0f;
    }
    // Reads the same setting as kind 19 with milder values: mode 3 gives 1.5 here and 2.0 there.
    case 21: {
        const int mode = setting(kGameDevelopmentSpeed);
        return mode == 2 ? 1.2f : mode == 3 ? 1.5f : 1.0f;
    }
    default:
        return 1.0f;
    }
}

} // namespace

float rateOfLevel(unsigned int level)
{
    return fromLevels(kLevelTables[kRate], level);
}

float monthsOfLevel(unsigned int level)
{
    return fromLevels(kLevelTables[kMonths], level);
}

float shareOfLevel(unsigned int level)
{
    return fromLevels(kLevelTables[kShare], level);
}

float gainRateOfLevel(unsigned int level)
{
    return fromLevels(kLevelTables[kGainRate], level);
}

float percentOfLevel(unsigned int level)
{
    return fromLevels(kLevelTables[kPercent], level);
}

float marryChanceOfLevel(unsigned int level)
{
    return fromLevels(kLevelTables[kMarryChance], level);
}

float hurtShareOfLevel(unsigned int level)
{
    return fromLevels(kLevelTables[kHurtShare], level);
}

float getSettingFactor(int kind, int forPlayer)
{
    // The row is filled only when levelKind returns true, so its table pointer must not be called
    // before that check.
    KindRow row{};
    if (!levelKind(kind, row))
        return modeKind(kind, forPlayer);
    // A negative stored level converts to a huge unsigned one and so reads as 0, like any level above 5.
    return row.table(static_cast<unsigned int>(setting(forPlayer ? row.player : row.ai)));
}

float rateOfSetting(int index)
{
    // A stored value outside 0 to 5, negative ones included, gives a rate of 0.
    return rateOfLevel(static_cast<unsigned int>(setting(index)));
}

float sideRate(const CCamp* camp, int playerSetting, int aiSetting)
{
    // The null test matters while there is no player camp: without it a null camp would equal the
    // null player and take the player's setting.
    const bool players = camp && camp == CCampManager::getInstance()->getPlayerCamp();
    return rateOfSetting(players ? playerSetting : aiSetting);
}

int playerInvolvement(const CCamp* a, const CCamp* b)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    // The first camp is tested first, so the answer is 0 even when both arguments are the player's
    // camp.
    if (a && a == player)
        return 0;
    return b && b == player ? 2 : 1;
}
