/*
 * Turns a stored game setting into the number the game calculates with. settingOfKind finds the
 * setting's index for the computer's or the player's side, the camp manager supplies the level
 * stored there, and convertLevel translates the level by the table or rule of that kind.
 * compatibilityDistance stands apart and measures how far two generals are from each other.
 */
#include "game/SettingFactor.h"

#include "general/CGeneral.h"
#include "world/CCampManager.h"
#include "world/GameSettings.h"

#include <cstdlib>

namespace {

// Both members are indices for CCampManager::getSetting, not values.
struct KindSetting {
    int ai;
    int player; // the same as ai for the settings that are not kept in pairs
};

KindSetting settingOfKind(int kind)
{
    switch (kind) {
    case 0: return {kAiFoodMoneyIncome, kPlayerFoodMoneyIncome};
    case 1: case 12: case 13: case 14: return {kAiEmployRate, kPlayerEmployRate};
    case 2: return {kAiZhanfaRate, kPlayerZhanfaRate};
    case 3: return {kAiChuzhengRate, kAiChuzhengRate};
    case 4: return {kAiEmployProtectTime, kAiEmployProtectTime};
    case 5: return {kInitialPeaceTime, kInitialPeaceTime};
    case 6: return {kChuzhengProtectTime, kChuzhengProtectTime};
    case 7: return {kGameHurt, kGameHurt};
    case 8: return {kGameLife, kGameLife};
    case 9: return {kGameGeneralGrown, kGameGeneralGrown};
    case 10: return {kGameExpRank, kGameExpRank};
    case 15: return {kPlayerGetInformation, kPlayerGetInformation};
    case 16: return {kAiCarriageRate, kPlayerCarriageRate};
    case 17: return {kAiMoulveRate, kPlayerMoulveRate};
    case 18: return {kAiInitialFoodMoney, kPlayerInitialFoodMoney};
    case 19: case 21: return {kGameDevelopmentSpeed, kGameDevelopmentSpeed};
    case 20: return {kAiInitialSoldierNum, kPlayerInitialSoldierNum};
    case 22: case 27: return {kAiDefenceIntensity, kAiDefenceIntensity};
    case 23: return {kAiSoldierRecover, kPlayerSoldierRecover};
    case 24: return {kDisasterProtectTime, kDisasterProtectTime};
    case 25: return {kLongluoSize, kLongluoSize};
    case 26: return {kAiFightIntensity, kAiFightIntensity};
    case 28: return {kPlayerGetCollegeExp, kPlayerGetCollegeExp};
    case 29: return {kAiMarryRate, kAiMarryRate};
    case 30: return {kSoldierHurtPercent, kSoldierHurtPercent};
    case 31: return {kSoldierConsume, kSoldierConsume};
    case 32: return {kDisasterRate, kDisasterRate};
    // Kind 11 and unknown kinds have no setting; -1 makes getSettingFactor answer before it reads
    // one.
    default: return {-1, -1};
    }
}

float fromLevels(const float (&levels)[6], int level)
{
    return level >= 0 && level <= 5 ? levels[level] : 0.0f;
}

// The kinds that share the economic table. convertLevel asks this before its switch, which has no
// case for them: a kind taken off this list without a case of its own would fall to the default
// 1.0.
bool isEconomicKind(int kind)
{
    switch (kind) {
    case 0: case 1: case 2: case 12: case 13: case 14: case 16: case 17: case 18:
    case 20: case 22: case 23: case 26: case 27: case 31: case 32: return true;
    default: return false;
    }
}

float convertLevel(int kind, int level)
{
    static const float economic[6] = {0.3f, 0.7f, 1.0f, 1.3f, 1.5f, 2.8f};
    static const float months[6] = {1, 6, 9, 12, 18, 24};
    static const float training[6] = {0.3f, 0.7f, 1.0f, 1.3f, 1.5f, 2.0f};
    static const float expedition[6] = {0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    static const float longluo[6] = {75, 80, 85, 90, 95, 99};
    static const float marriage[6] = {0.0f, 0.01f, 0.03f, 0.05f, 0.1f, 0.3f};
    static const float casualties[6] = {0.1f, 0.2f, 0.3f, 0.5f, 0.7f, 0.8f};
    if (isEconomicKind(kind))
        return fromLevels(economic, level);
    switch (kind) {
    case 4: case 5: case 6: case 24: return fromLevels(months, level);
    case 15: case 28: return fromLevels(training, level);
    case 3: return fromLevels(expedition, level);
    case 25: return fromLevels(longluo, level);
    case 29: return level >= 1 ? fromLevels(marriage, level) : 0.0f;
    case 30: return fromLevels(casualties, level);
    // Unlike the table kinds, a level other than 1 or 3 gives the neutral 1.0 here, not 0.
    case 7: return level == 1 ? 0.5f : level == 3 ? 1.5f : 1.0f;
    case 8: return level == 2 ? 20.0f : level == 3 ? 9999.0f : 0.0f;
    case 9: return level == 2 ? 1.0f : level == 3 ? 1.3f : 0.0f;
    case 10: return level == 1 ? 0.7f : level == 2 ? 1.0f : level == 3 ? 1.3f : 0.0f;
    case 11: return 0.0f;
    case 19: return level == 2 ? 1.5f : level == 3 ? 2.0f : 1.0f;
    case 21: return level == 2 ? 1.2f : level == 3 ? 1.5f : 1.0f;
    default: return 1.0f;
    }
}

} // namespace

float getSettingFactor(int kind, bool forPlayer)
{
    const KindSetting setting = settingOfKind(kind);
    // Testing one side is enough, because both are -1 together.
    if (setting.ai < 0)
        return kind == 11 ? 0.0f : 1.0f;
    if (kind == 7 && !forPlayer)
        return 1.0f; // injuries are eased or worsened on the player's side only
    // For kind 0 and the player this is kPlayerFoodMoneyIncome; a stored level of 3 then gives
    // 1.3, a level of 6 gives 0.
    const int index = forPlayer ? setting.player : setting.ai;
    return convertLevel(kind, CCampManager::getInstance()->getSetting(index));
}

int compatibilityDistance(const CGeneral* a, const CGeneral* b)
{
    // The same answer as for two equal values, so a caller cannot tell a missing general from a
    // perfect match.
    if (!a || !b)
        return 0;
    // The shorter way round the circle counts: 10 and 140 differ by 130, which is more than half
    // of 150, so the distance is 20.
    int d = std::abs(a->compatibility - b->compatibility) % 150;
    return d > 75 ? 150 - d : d;
}
