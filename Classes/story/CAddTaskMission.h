#pragma once

#include "story/CSubMission.h"

// Kind 7: hands the mission to a general, who starts the mission work; a class-9 mission is finished at once.
class CAddTaskMission : public CSubMission {
public:
    using CSubMission::CSubMission;
    void enter() override;
    int update(float) override { return 0; }
};
