#pragma once

#include "horserace/CHRSkillBase.h"
#include "horserace/HRSkillSupport.h"

// Kind 12. Instant: a charge bonus of 50,000 while the caster leads, 30,000 otherwise, for P / 200,000 s in
// all; the buff is made again for the time left whenever he gains or loses the lead.
class CHRSkillShenSu : public CHRSkillBase {
public:
    CHRSkillShenSu() { m_kind = 12; }

    int Start(CHorseRacePlayer* caster) override { return startInstant(caster); }
    int Update(float dt) override;
    void Apply() override;

private:
    void makeBuff();

    int m_buffId = 0;
    int m_leader = 0;
    float m_remaining = 0.0f;
    int GetCost() override { return raceSkillCost(m_kind); }
};
