#pragma once

#include "horserace/CHRSkillBase.h"
#include "horserace/HRSkillSupport.h"

// Kind 17. Arrows at the riders ahead, or back at every rival when the caster leads: stamina lost, then a
// speed bonus for the caster.
class CHRSkillBenShe : public CHRSkillBase {
public:
    CHRSkillBenShe() { m_kind = 17; }

    int Start(CHorseRacePlayer* caster) override;
    void OnActionDone(std::string) override;
    void OnEffectDone(unsigned) override;
    void Apply() override;

private:
    int m_backward = 0;
    HRVolley m_volley;
    int GetCost() override { return raceSkillCost(m_kind); }
};
