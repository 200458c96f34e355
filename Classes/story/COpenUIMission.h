#pragma once

#include "story/CSubMission.h"

// Kind 10: opens the month'\''s follow-up screen; built by the mission manager only.
class COpenUIMission : public CSubMission {
public:
    using CSubMission::CSubMission;
    void enter() override;
    int update(float) override { return 0; }
};
