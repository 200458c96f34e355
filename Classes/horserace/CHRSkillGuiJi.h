#pragma once

#include "horserace/CHRSkillBase.h"
#include "horserace/HRSkillSupport.h"

// Kind 11. Hands the caster's hostile buffs on to the leader (to second place when he leads himself).
class CHRSkillGuiJi : public CHRSkillBase {
public:
    CHRSkillGuiJi() { m_kind = 11; }

    int Start(CHorseRacePlayer* caster) override { return startAnimated(caster, "b_darts"); }
    void OnActionDone(std::string) override;
    void OnEffectDone(unsigned) override { Apply(); }
    void Apply() override;

private:
    CHorseRacePlayer* m_target = nullptr;
    int GetCost() override { return raceSkillCost(m_kind); }
};
