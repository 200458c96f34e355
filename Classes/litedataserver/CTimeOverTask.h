#pragma once

#include "litedataserver/CPlayTimeDialogTask.h"

// The request for the parent code when play must stop: m_nResult ends 1 when the right code was typed, 0
// when the player declined. A wrong code asks again.
class CTimeOverTask : public CPlayTimeDialogTask {
public:
    // kind 1: the day's allowance is used up; 0: the hour is outside the allowed ones.
    CTimeOverTask(std::string storedCode, int kind);

    int Update(float dt) override;

    int kind;
    std::string typedCode;
    std::string storedCode;
};
