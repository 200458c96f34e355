#pragma once

#include "story/CSubMission.h"

// Kind 6: continues at the step bearing the jump id.
class CGotoMission : public CSubMission {
public:
    using CSubMission::CSubMission;
    void enter() override;
    int update(float) override { return 0; }
};
