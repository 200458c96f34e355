#pragma once

#include "story/CSubMission.h"

// Kind 17: ends the plague when it is left.
class CBlockPestilence : public CSubMission {
public:
    using CSubMission::CSubMission;
    int update(float) override { return 0; }
    void leave() override;
};
