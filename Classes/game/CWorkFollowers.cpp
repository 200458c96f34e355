#include "general/CWork.h"

#include "base/CCConsole.h"
#include "general/CGeneral.h"

namespace {

// The work types a follower of each kind may serve.
bool masterMatches(int followerType, int masterType)
{
    switch (followerType) {
    case 21: return masterType == 6 || masterType == 7 || masterType == 11;
    case 22: return masterType == 18;
    case 23: return masterType == 9;
    default: return false;
    }
}

} // namespace

void CWork::startFightFollower(CGeneral* master, int armyindex)
{
    setType(21);
    typeData = TFollowerData{master, armyindex};
}

void CWork::startRelocationFollower(CGeneral* leader)
{
    setType(22);
    typeData = TFollowerData{leader, 0};
}

void CWork::startResearchAssistant(CGeneral* master)
{
    // The research start has already made him its assistant when the general's order asks again.
    if (const auto* d = data<TFollowerData>(); type == 23 && d && d->master == master)
        return;
    setType(23);
    typeData = TFollowerData{master, 0};
}

int CWork::cancelFollower()
{
    CWork* master = getMasterWork();
    if (master && !master->isIdle() && masterMatches(type, master->type))
        return master->cancel();
    // A master who is idle or moved on to another order has nothing of this follower's to cancel: the
    // follower is released, or it would stay busy for good.
    if (master && !master->isIdle())
        cocos2d::log("follower %d: general %d now holds a type-%d work; the follower is released", generalId,
                     master->generalId, master->type);
    return reset();
}
