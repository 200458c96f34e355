#pragma once

#include "horserace/CHRSkillBase.h"
#include "horserace/HRSkillSupport.h"

// Kind 1. Instant: his charge bonus of the moment as a speed bonus for P / 200,000 s.
class CHRSkillXunJie : public CHRSkillBase {
public:
    CHRSkillXunJie() { m_kind = 1; }

    int Start(CHorseRacePlayer* caster) override { return startInstant(caster); }
    void Apply() override;
    int GetCost() override { return raceSkillCost(m_kind); }
};
