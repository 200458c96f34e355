#pragma once

#include "horserace/CHRBuffBase.h"

// Types 4, 6 and 7: a change at every whole second, the first one second after the start.
class CHRDotBuff : public CHRBuffBase {
public:
    using CHRBuffBase::CHRBuffBase;

    int Update(float dt) override;
    // One per-second change of the buff's type.
    void Tick();

private:
    float m_tickTime = 0.0f;
};
