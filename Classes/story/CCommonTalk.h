#pragma once

#include "story/CSubMission.h"

// Kind 9: the talk box; waits until it closes.
class CCommonTalk : public CSubMission {
public:
    using CSubMission::CSubMission;
    void enter() override;
    void leave() override;
    int update(float) override { return m_running; }

private:
    // Where the step keeps its operands, in their order in the script.
    enum Slot { kIcon, kText };
};
