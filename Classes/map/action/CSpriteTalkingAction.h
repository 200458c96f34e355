#pragma once

// The short pause after a round's events, in which the generals' talk is read: 2 s, then as long again as
// the battlefield program asks for (its answer to command 6, which is 0: no further wait).

#include "map/IBattleRoundParts.h"

#include <cstdint>

class CSpriteTalkingAction : public IRoundAction {
public:
    static constexpr int kDefaultDelayMs = 2000;
    void SetDefaultDelay() { m_delay = kDefaultDelayMs; }
    int Step(CMapLayer* layer, float dt) override;
    // The battlefield program's further delay of the talk pause in milliseconds.
    static int ProgramExtraDelay() { return 0; }

private:
    int m_step = 0;
    std::int64_t m_wakeTime = 0;
    int m_delay = kDefaultDelayMs;
};
