#include "horserace/CHRNormalBuff.h"

#include "horserace/CHorseRacePlayer.h"

int CHRNormalBuff::Start(int hostile, const char* name, int type, int value, float duration)
{
    if (!CHRBuffBase::Start(hostile, name, type, value, duration))
        return 0;
    change(1);
    return 1;
}

void CHRNormalBuff::End()
{
    change(-1);
    CHRBuffBase::End();
}

void CHRNormalBuff::change(int sign)
{
    switch (m_type) {
    case kBuffSpeedUp:
        m_rider->AddSpeedModifier(sign * m_value);
        break;
    case kBuffSpeedDown:
        m_rider->AddSpeedModifier(-sign * m_value);
        break;
    case kBuffState:
        // Ending removes every entry of the state, also one that an overlapping buff of the same state added.
        if (sign > 0)
            m_rider->AddState(m_value);
        else
            m_rider->RemoveState(m_value);
        break;
    case kBuffChargeBonus:
        m_rider->AddChargeBonus(sign * m_value);
        break;
    default:
        break;
    }
}
