#pragma once

#include "story/CSubMission.h"

// Kind 14: opens the weapon making page for an NPC record; finishes once the page is shown, which tells no step when it
// is done.
class CWeaponMakeUIMission : public CSubMission {
public:
    using CSubMission::CSubMission;
    void enter() override;
    void leave() override;
    int update(float) override { return 0; }

private:
    // Where the step keeps its operands, in their order in the script.
    enum Slot { kNpcId, kNpcGuid };
};
