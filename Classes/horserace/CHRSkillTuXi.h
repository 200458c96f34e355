#pragma once

#include "horserace/CHRSkillBase.h"
#include "horserace/HRSkillSupport.h"

// Kind 8. Fog and a slow on up to three rivals drawn at random.
class CHRSkillTuXi : public CHRSkillBase {
public:
    CHRSkillTuXi() { m_kind = 8; }

    static constexpr int kMaxTargets = 3;

    int Start(CHorseRacePlayer* caster) override { return startAnimated(caster, "b_darts"); }
    void OnActionDone(std::string) override { Apply(); }
    void Apply() override;

private:
    HRRiders m_targets;
    int m_maxTargets = kMaxTargets;
    int GetCost() override { return raceSkillCost(m_kind); }
};
