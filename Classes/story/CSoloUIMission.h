#pragma once

#include "story/CSubMission.h"

// Kind 12: the duel preparation between two generals; writes "1" won, "0" lost, "2" drawn.
class CSoloUIMission : public CSubMission {
public:
    using CSubMission::CSubMission;
    void enter() override;
    int update(float) override { return m_running; }

    // The result written for a duel outcome code, or null for codes that write nothing.
    static const char* resultText(int code);

private:
    // Where the step keeps its operands, in their order in the script.
    enum Slot { kGeneral0, kGeneral1, kReturn };
};
