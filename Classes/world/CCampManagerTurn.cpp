// The camp manager's month steps: one camp operation run on every camp in play,
// in the list's order.
#include "world/CCampManager.h"

#include "world/CCamp.h"

#include <vector>

namespace {

// Over a copy of the list, so a step that changes which camps are in play
// cannot upset the walk.
void forEachCampInPlay(const std::vector<CCamp*>& camps, void (CCamp::*step)())
{
    const std::vector<CCamp*> snapshot = camps;
    for (CCamp* camp : snapshot)
        (camp->*step)();
}

} // namespace

void CCampManager::stepSpecialProduce()
{
    forEachCampInPlay(m_campsInPlay, &CCamp::grantSpecialProduce);
}

void CCampManager::stepSubcamps()
{
    forEachCampInPlay(m_campsInPlay, &CCamp::subcampMonthStep);
}

void CCampManager::stepTeachers()
{
    forEachCampInPlay(m_campsInPlay, &CCamp::validateTeachers);
}

void CCampManager::stepInheritOrder()
{
    forEachCampInPlay(m_campsInPlay, &CCamp::validateInheritOrder);
}
