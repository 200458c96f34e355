#pragma once

#include "story/CSubMission.h"

// Kind 11: opens the caravan visit page for an NPC record. That page tells no step when it is done, so the step
// finishes once the page is shown.
class CTradeUIMission : public CSubMission {
public:
    using CSubMission::CSubMission;
    void enter() override;
    void leave() override;
    int update(float) override { return 0; }

private:
    // Where the step keeps its operands, in their order in the script.
    enum Slot { kNpcId, kNpcGuid, kItem };
};
