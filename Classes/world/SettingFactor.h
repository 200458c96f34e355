#pragma once

#include "general/RelationRules.h"

class CCamp;

// The value a campaign setting stands for: a multiplier, a number of months, a share, a chance or a
// percentage. kind 0..32; a non-zero forPlayer picks the player's value of the settings kept in pairs. The
// settings are read from the camp manager on every call. Any other kind gives 1.0.
float getSettingFactor(int kind, int forPlayer);

// The level tables behind the factors: level 0..5, anything else gives 0.
float rateOfLevel(unsigned int level);
float monthsOfLevel(unsigned int level);
float shareOfLevel(unsigned int level);
float gainRateOfLevel(unsigned int level);
float percentOfLevel(unsigned int level);
float marryChanceOfLevel(unsigned int level);
float hurtShareOfLevel(unsigned int level);

// rateOfLevel of one stored setting, chosen by side: playerSetting when the camp is the player's, else
// aiSetting (the moulve, employ and carriage rates of the chance formulas).
float rateOfSetting(int setting);
float sideRate(const CCamp* camp, int playerSetting, int aiSetting);

// 0 when a is the player's camp, else 2 when b is, else 1. Null camps are never the player's.
int playerInvolvement(const CCamp* a, const CCamp* b);
