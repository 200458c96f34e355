#pragma once

#include "horserace/CHRSkillBase.h"
#include "horserace/HRSkillSupport.h"

// Kind 2. A rope on the lane of the rider right behind, level with the caster; nothing from last place.
class CHRSkillJiMou : public CHRSkillBase {
public:
    CHRSkillJiMou() { m_kind = 2; }

    int Start(CHorseRacePlayer* caster) override { return startAnimated(caster, "b_turnrounddarts"); }
    void OnActionDone(std::string) override { Apply(); }
    void Apply() override;
    int GetCost() override { return raceSkillCost(m_kind); }
};
