#pragma once

#include "horserace/CHRSkillBase.h"
#include "horserace/HRSkillSupport.h"

// Kind 14. Instant: stamina every second for 10 s, P / 20 from last place, else P / 50, decided at the cast.
class CHRSkillFenQi : public CHRSkillBase {
public:
    CHRSkillFenQi() { m_kind = 14; }

    int Start(CHorseRacePlayer* caster) override { return startInstant(caster); }
    void Apply() override;
    int GetCost() override { return raceSkillCost(m_kind); }
};
