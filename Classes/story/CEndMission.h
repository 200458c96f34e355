#pragma once

#include "story/CSubMission.h"

// Kind 4: stops the mission after this step.
class CEndMission : public CSubMission {
public:
    using CSubMission::CSubMission;
    void enter() override;
    int update(float) override { return 0; }
};
