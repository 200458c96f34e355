#include "horserace/HRRaceManagers.h"

#include "horserace/CHRAIObjectMgr.h"
#include "horserace/CHRAvatarManager.h"
#include "horserace/CHRBuffManager.h"
#include "horserace/CHREffectManager.h"
#include "horserace/CHRSkillMgr.h"

#include "base/CCConsole.h"

#include <cassert>

namespace {

void deleteManagers()
{
    // The effects end first, while the buff manager and the riders are still there: a projectile's completion
    // applies its skill, which makes buffs. Deleting the buffs first would have had the skill make a new
    // buff manager holding buffs on riders about to go, and the next race would inherit it.
    if (CHREffectManager* effects = CHREffectManager::peekInstance())
        effects->Clear();
    delete CHRAIObjectMgr::peekInstance();
    delete CHRBuffManager::peekInstance();
    delete CHRAvatarManager::peekInstance();
    delete CHREffectManager::peekInstance();
    delete CHRSkillMgr::peekInstance();
}

} // namespace

int destroyRaceManagers()
{
    deleteManagers();
    if (!raceManagersAlive())
        return 0;
    // A completion run while the effects went made a manager anew; it must not carry into the next race.
    assert(!"a race manager outlives its race");
    cocos2d::log("A race manager was made again while the race's managers were deleted");
    for (int pass = 0; pass < 4 && raceManagersAlive(); ++pass)
        deleteManagers();
    return 1;
}

int raceManagersAlive()
{
    return CHRAIObjectMgr::peekInstance() || CHRBuffManager::peekInstance() || CHRAvatarManager::peekInstance() ||
                   CHREffectManager::peekInstance() || CHRSkillMgr::peekInstance()
               ? 1
               : 0;
}
