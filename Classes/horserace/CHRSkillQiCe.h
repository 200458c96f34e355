#pragma once

#include "horserace/CHRSkillBase.h"
#include "horserace/HRSkillSupport.h"

// Kind 3. A soldier 300 track units ahead of every rival still racing.
class CHRSkillQiCe : public CHRSkillBase {
public:
    CHRSkillQiCe() { m_kind = 3; }

    int Start(CHorseRacePlayer* caster) override { return startAnimated(caster, "b_darts"); }
    void OnActionDone(std::string) override;
    void Apply() override;

private:
    HRRiders m_targets;
    int GetCost() override { return raceSkillCost(m_kind); }
};
