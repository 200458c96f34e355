#pragma once

#include "story/CSubMission.h"

// Kind 2: the speech box with the speaker's portrait; waits until it is closed.
class CTalkMission : public CSubMission {
public:
    using CSubMission::CSubMission;
    void enter() override;
    void leave() override;
    int update(float) override { return m_running; }

    // The speaker is a general id in decimal; anything else in the script names no general (-1).
    static int speakerIdOf(const std::string& text);

private:
    // Where the step keeps its operands, in their order in the script.
    enum Slot { kIcon, kText };
};
