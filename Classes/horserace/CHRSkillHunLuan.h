#pragma once

#include "horserace/CHRSkillBase.h"
#include "horserace/HRSkillSupport.h"

// Kind 5. Falling stones on every rider behind: mana lost and a slow of P / 300,000 s.
class CHRSkillHunLuan : public CHRSkillBase {
public:
    CHRSkillHunLuan() { m_kind = 5; }

    int Start(CHorseRacePlayer* caster) override { return startAnimated(caster, "b_darts"); }
    void OnActionDone(std::string) override;
    void OnEffectDone(unsigned) override;
    void Apply() override;

private:
    HRVolley m_volley;
    int GetCost() override { return raceSkillCost(m_kind); }
};
