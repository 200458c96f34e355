#pragma once

#include "story/CSubMission.h"

// Kind 13: the weapon type dialog; writes the chosen type as one digit.
class CWeaponType : public CSubMission {
public:
    using CSubMission::CSubMission;
    void enter() override;
    int update(float) override { return m_running; }
};
