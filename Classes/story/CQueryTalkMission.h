#pragma once

#include "story/CSubMission.h"

// Kind 0: the yes/no box; writes "1" for yes and "0" for no into the return variable.
class CQueryTalkMission : public CSubMission {
public:
    using CSubMission::CSubMission;
    void enter() override;
    void leave() override;
    int update(float) override { return m_running; }

private:
    // Where the step keeps its operands, in their order in the script.
    enum Slot { kIcon, kReturn, kText };

    void onAnswer(int answer);
};
