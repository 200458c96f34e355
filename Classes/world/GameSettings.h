#pragma once

// The forty game settings, in their stored order (the bulk copy from the settings record and the preset table
// rely on it).
enum EGameSetting {
    kGameDifficulty,
    kGameLife,
    kGameGeneralGrown,
    kGameHurt,
    kGameExpRank,
    kGameDevelopmentSpeed,
    kGameIsCanModify,
    kGameIsSave,
    kHaveChild,
    kAiInitialFoodMoney,
    kPlayerInitialFoodMoney,
    kAiInitialSoldierNum,
    kPlayerInitialSoldierNum,
    kAiFoodMoneyIncome,
    kPlayerFoodMoneyIncome,
    kAiEmployRate,
    kPlayerEmployRate,
    kAiZhanfaRate,
    kPlayerZhanfaRate,
    kAiCarriageRate,
    kPlayerCarriageRate,
    kAiMoulveRate,
    kPlayerMoulveRate,
    kAiSoldierRecover,
    kPlayerSoldierRecover,
    kInitialPeaceTime,
    kChuzhengProtectTime,
    kAiChuzhengRate,
    kAiFightIntensity,
    kAiDefenceIntensity,
    kAiEmployProtectTime,
    kPlayerGetInformation,
    kPlayerGetCollegeExp,
    kDisasterProtectTime,
    kLongluoSize,
    kAllDifficulty,
    kAiMarryRate,
    kSoldierHurtPercent,
    kSoldierConsume,
    kDisasterRate,
    kGameSettingCount
};

// The names the settings are saved under, in the order above.
extern const char* const kGameSettingNames[kGameSettingCount];
