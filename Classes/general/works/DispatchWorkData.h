#pragma once

#include "general/works/CBackWalkPath.h"
#include "general/works/CWalkPath.h"

#include <memory>

class CCity;

// A dispatch task (38): the leader's share of the task, the group's ids and where in the area he stands.
struct TDispatchData {
    static constexpr int kGroupSize = 5;
    int workarea = 0;
    int taskid = 0;
    int remaindtime = 0;
    int workgeneral[kGroupSize] = {}; // the group's ids, the leader's first; 0 for an empty slot
    int cityx = 0;
    int cityy = 0;
    CCity* target = nullptr;
    int inTargetCity = 0;
    std::unique_ptr<CWalkPath> path;
    std::unique_ptr<CBackWalkPath> backPath;
};
