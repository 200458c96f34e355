#pragma once

#include "story/CSubMission.h"

// Kind 16: the troop dispatch screen for the player's capital, its mode from the definition's type remembered
// at creation. That screen tells no step when it is done, so the step finishes once the screen is shown.
class CMilitaryUIMission : public CSubMission {
public:
    CMilitaryUIMission(CMission& mission, const TMissionStepInfo& step);
    void enter() override;
    int update(float) override { return 0; }

private:
    int m_type = 0;
};
