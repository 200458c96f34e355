#pragma once

#include "story/CSubMission.h"

// Kind 1: compares two operands (equal as texts, greater and less as numbers) and jumps to then or else.
class CIfMission : public CSubMission {
public:
    using CSubMission::CSubMission;
    void enter() override;
    int update(float) override { return 0; }

private:
    // Where the step keeps its operands and numbers, in their order in the script.
    enum Slot { kVar, kValue };
    enum Number { kTest, kThen, kElse };
};
