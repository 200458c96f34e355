#pragma once

#include "horserace/CHRSkillBase.h"
#include "horserace/HRSkillSupport.h"

// Kind 0. Instant: the caster is defended for P / 200,000 s.
class CHRSkillTieBi : public CHRSkillBase {
public:
    CHRSkillTieBi() { m_kind = 0; }

    int Start(CHorseRacePlayer* caster) override { return startInstant(caster); }
    void Apply() override;
    int GetCost() override { return raceSkillCost(m_kind); }
};
