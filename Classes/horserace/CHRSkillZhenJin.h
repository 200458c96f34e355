#pragma once

#include "horserace/CHRSkillBase.h"
#include "horserace/HRSkillSupport.h"

// Kind 6. Instant: every hostile buff on the caster ends (a charge's stamina drain too).
class CHRSkillZhenJin : public CHRSkillBase {
public:
    CHRSkillZhenJin() { m_kind = 6; }

    int Start(CHorseRacePlayer* caster) override { return startInstant(caster); }
    void Apply() override;
    int GetCost() override { return raceSkillCost(m_kind); }
};
