#pragma once

#include "horserace/CHRSkillBase.h"
#include "horserace/HRSkillSupport.h"

// Kind 13. A nail on every rival's lane level with the caster: only riders behind him can meet one.
class CHRSkillXianJin : public CHRSkillBase {
public:
    CHRSkillXianJin() { m_kind = 13; }

    int Start(CHorseRacePlayer* caster) override { return startAnimated(caster, "b_turnrounddarts"); }
    void OnActionDone(std::string) override { Apply(); }
    void Apply() override;
    int GetCost() override { return raceSkillCost(m_kind); }
};
