#include "horserace/CHRSkillMgr.h"

// The eighteen skill classes are not in the game yet: no kind makes a skill, so every cast is refused.
CHRSkillBase* makeRaceSkill(int)
{
    return nullptr;
}
