#pragma once

#include "horserace/CHRSkillBase.h"
#include "horserace/HRSkillSupport.h"

// Kind 7. Instant: a speed bonus of 50,000 for P / 100,000 s.
class CHRSkillWenJin : public CHRSkillBase {
public:
    CHRSkillWenJin() { m_kind = 7; }

    int Start(CHorseRacePlayer* caster) override { return startInstant(caster); }
    void Apply() override;
    int GetCost() override { return raceSkillCost(m_kind); }
};
