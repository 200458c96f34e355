#pragma once

#include "horserace/CHRSkillBase.h"
#include "horserace/HRSkillSupport.h"

// Kind 15. Thunder on every rival: mana and P / 10 stamina lost.
class CHRSkillTianLei : public CHRSkillBase {
public:
    CHRSkillTianLei() { m_kind = 15; }

    int Start(CHorseRacePlayer* caster) override { return startAnimated(caster, "b_darts"); }
    void OnActionDone(std::string) override;
    void OnEffectDone(unsigned) override;
    void Apply() override;

private:
    HRVolley m_volley;
    int GetCost() override { return raceSkillCost(m_kind); }
};
