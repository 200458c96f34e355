/*
 * Waits for the weapon type dialog; an answer outside 0..9 ends the wait without writing the
 * variable.
 */
#include "story/CWeaponType.h"

#include "story/MissionScreens.h"

#include <string>

void CWeaponType::enter()
{
    m_running = 1;
    missionscreens::screens()->chooseWeaponType(guard([this](int type) {
        m_running = 0;
        if (type >= 0 && type <= 9)
            setVariable(operand(0), std::to_string(type));
    }));
}
