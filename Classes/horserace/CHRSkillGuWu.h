#pragma once

#include "horserace/CHRSkillBase.h"
#include "horserace/HRSkillSupport.h"

// Kind 4. Instant: P / 10 stamina and a 4 s charge bonus of 50,000.
class CHRSkillGuWu : public CHRSkillBase {
public:
    CHRSkillGuWu() { m_kind = 4; }

    int Start(CHorseRacePlayer* caster) override { return startInstant(caster); }
    void Apply() override;
    int GetCost() override { return raceSkillCost(m_kind); }
};
