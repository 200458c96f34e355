#pragma once

#include "horserace/CHRSkillBase.h"
#include "horserace/HRSkillSupport.h"

// Kind 10. Speeds the caster and slows the rider right ahead, when there is one.
class CHRSkillGanRao : public CHRSkillBase {
public:
    CHRSkillGanRao() { m_kind = 10; }

    int Start(CHorseRacePlayer* caster) override { return startAnimated(caster, "b_darts"); }
    void OnActionDone(std::string) override;
    void OnEffectDone(unsigned) override { Apply(); }
    void Apply() override;

private:
    CHorseRacePlayer* m_target = nullptr;
    int GetCost() override { return raceSkillCost(m_kind); }
};
