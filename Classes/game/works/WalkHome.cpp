#include "game/works/WalkHome.h"

#include "base/CCConsole.h"
#include "general/CWork.h"
#include "world/CCity.h"

namespace walkhome {

void placeAtHome(CWork& work)
{
    const CCity* home = work.getCity();
    if (!CCity::isValid(home))
        return;
    const auto at = home->getMapPosition();
    work.setPosition(at.first, at.second);
}

Result step(CWork& work, std::unique_ptr<CBackWalkPath>& path)
{
    if (!path) {
        path = std::make_unique<CBackWalkPath>();
        path->build(&work);
    }
    // Standing at home already ends the walk: whatever is left of the route only leads onto the city tile.
    if (path->hasArrived())
        return kHome;
    for (int recomputes = 0;; ++recomputes) {
        if (path->step() == 0)
            return kStepped;
        if (path->hasArrived())
            return kHome;
        if (recomputes == kMaxRecomputes)
            break;
        path->build(&work);
    }
    cocos2d::log("work of general %d: no road leads home; set down in his city", work.getGeneralId());
    placeAtHome(work);
    return kHome;
}

} // namespace walkhome
