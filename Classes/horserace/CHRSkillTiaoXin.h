#pragma once

#include "horserace/CHRSkillBase.h"
#include "horserace/HRSkillSupport.h"

// Kind 16. Mana for the caster and a slow on two rivals (drawn when there are more than two).
class CHRSkillTiaoXin : public CHRSkillBase {
public:
    CHRSkillTiaoXin() { m_kind = 16; }

    int Start(CHorseRacePlayer* caster) override { return startAnimated(caster, "b_attack1"); }
    void OnActionDone(std::string) override;
    void Apply() override;

private:
    HRRiders m_targets;
    int m_targetCount = 0;
    int GetCost() override { return raceSkillCost(m_kind); }
};
