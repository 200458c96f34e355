/*
 * Applies the buff's value to its rider once per whole elapsed second; the base class's countdown
 * decides when the buff is over.
 */
#include "horserace/CHRDotBuff.h"

#include "horserace/CHorseRacePlayer.h"

int CHRDotBuff::Update(float dt)
{
    m_tickTime += dt;
    const int ticks = static_cast<int>(m_tickTime);
    if (ticks > 0) {
        // Keeps the fraction for the next step: 0.75 plus a step of 1.5 gives 2.25, so two ticks
        // now and 0.25 carried over.
        m_tickTime -= static_cast<float>(ticks);
        for (int i = 0; i < ticks; ++i)
            Tick();
    }
    // Counted down after the ticks, so a second completed in the buff's last step still takes
    // effect.
    return countDown(dt);
}

void CHRDotBuff::Tick()
{
    switch (m_type) {
    case kBuffMana:
        m_rider->AddMana(m_value);
        break;
    case kBuffStamina:
        m_rider->AddStamina(m_value);
        break;
    case kBuffStaminaDrain:
        m_rider->SubStamina(m_value);
        break;
    default:
        break;
    }
}
