#include "story/CFunctionMission.h"

#include "story/MissionBuiltins.h"
#include "story/TMissionInfo.h"

void CFunctionMission::enter()
{
    // Any other name does nothing and writes nothing.
    if (MissionBuiltin builtin = findMissionBuiltin(m_step.name))
        builtin(*this);
}
