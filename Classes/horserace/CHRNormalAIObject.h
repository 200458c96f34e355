#pragma once

#include "horserace/CHRAIObjectBase.h"

// Level 1: casts by his place against the place he started from. Nothing in the game asks for this level.
class CHRNormalAIObject : public CHRAIObjectBase {
public:
    void Init(CHorseRacePlayer* rider) override;
    void ThinkCharge() override { chargeMostTimes(); }
    void ThinkSkill() override;

    int getStartPlace() const { return m_startPlace; }

private:
    int m_startPlace = 0;
};
