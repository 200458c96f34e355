#pragma once

#include "horserace/CHRAIObjectBase.h"

// Level 0, the one the race makes: starts with a short speed bonus, charges most times and casts by his
// skill's usage mode.
class CHRSimpleAIObject : public CHRAIObjectBase {
public:
    void Init(CHorseRacePlayer* rider) override;
    void ThinkCharge() override { chargeMostTimes(); }
    void ThinkSkill() override;
};

// The computer riders' start: 10,000 speed points more for their first 5 s of race steps.
void giveStartBonus(CHorseRacePlayer* rider);
