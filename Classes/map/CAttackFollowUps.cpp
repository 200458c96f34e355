/*
 * Supplies the fallback behaviour for an attack's follow-ups and keeps the pointer to the
 * installed set. The default rolls 0 and hands out actions that are done at their first step, so
 * an attack can step them like real ones.
 */
#include "map/CAttackFollowUps.h"

namespace {

// Answers done at its first step.
class CFinishedAtOnce : public IRoundAction {
public:
    int Step(CMapLayer*, float) override { return kDone; }
};

std::unique_ptr<IRoundAction> finished()
{
    return std::make_unique<CFinishedAtOnce>();
}

IAttackFollowUps s_default;
IAttackFollowUps* s_installed = nullptr;

} // namespace

int IAttackFollowUps::ViceGeneralJoinRoll(const CMapSprite&)
{
    return 0;
}

std::unique_ptr<IRoundAction> IAttackFollowUps::CreateViceStrike(CMapSprite*)
{
    return finished();
}

std::unique_ptr<IRoundAction> IAttackFollowUps::CreateSniper(int, CMapSprite*, CMapSprite*)
{
    return finished();
}

std::unique_ptr<IRoundAction> IAttackFollowUps::CreateAddStatus(const TBattleSkill*, CMapSprite*, CMapSprite*)
{
    return finished();
}

std::unique_ptr<IRoundAction> IAttackFollowUps::CreateDuel(CMapSprite*, CMapSprite*)
{
    return finished();
}

std::unique_ptr<IRoundAction> IAttackFollowUps::CreateJointAttack(CMapSprite*, CMapSprite*)
{
    return finished();
}

IAttackFollowUps* attackFollowUps()
{
    // Chosen at each call, so a newly installed set takes effect from the next request; it is not
    // owned here and must outlive its installation.
    return s_installed ? s_installed : &s_default;
}

IAttackFollowUps* setAttackFollowUps(IAttackFollowUps* followUps)
{
    IAttackFollowUps* previous = s_installed;
    s_installed = followUps;
    return previous;
}
