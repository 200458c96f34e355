#pragma once

#include "story/CSubMission.h"

// Kind 15: the two-button query; a yes sets the shared choice flag that "additems" reads.
class CADCommonTalk : public CSubMission {
public:
    using CSubMission::CSubMission;
    void enter() override;
    int update(float) override { return m_running; }

    // The process-wide choice flag.
    static int& choiceFlag();
};
