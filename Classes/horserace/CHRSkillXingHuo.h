#pragma once

#include "horserace/CHRSkillBase.h"
#include "horserace/HRSkillSupport.h"

// Kind 9. Sparks on every rival: mana lost and a slow of P / 200,000 s.
class CHRSkillXingHuo : public CHRSkillBase {
public:
    CHRSkillXingHuo() { m_kind = 9; }

    int Start(CHorseRacePlayer* caster) override { return startAnimated(caster, "b_darts"); }
    void OnActionDone(std::string) override;
    void OnEffectDone(unsigned) override;
    void Apply() override;

private:
    HRVolley m_volley;
    int GetCost() override { return raceSkillCost(m_kind); }
};
