/*
 * Answers an attack's requests for follow-ups with concrete action classes, so the asking code
 * needs only the IAttackFollowUps interface. Each Create method makes one action, hands it its
 * units or record and gives it away; the caller owns it from then on.
 */
#include "map/CBattleFollowUps.h"

#include "map/CAddAbnormalAction.h"
#include "map/CInlineaAction.h"
#include "map/COutreachAction.h"
#include "map/CSniperAction.h"
#include "map/CSoloAction.h"

// The roll is kept in the class that also carries out the strike, so both change together.
int CBattleFollowUps::ViceGeneralJoinRoll(const CMapSprite& unit)
{
    return CInlineaAction::ViceGeneralJoinRoll(unit);
}

std::unique_ptr<IRoundAction> CBattleFollowUps::CreateViceStrike(CMapSprite* unit)
{
    // Held by its concrete type because SetUnit is called on that class; the return turns it into
    // an IRoundAction pointer.
    auto action = std::make_unique<CInlineaAction>();
    action->SetUnit(unit);
    return action;
}

std::unique_ptr<IRoundAction> CBattleFollowUps::CreateSniper(int kind, CMapSprite* shooter, CMapSprite* target)
{
    auto action = std::make_unique<CSniperAction>();
    action->SetUnits(kind, shooter, target);
    return action;
}

std::unique_ptr<IRoundAction> CBattleFollowUps::CreateAddStatus(const TBattleSkill* record, CMapSprite* actor,
                                                                CMapSprite* target)
{
    auto action = std::make_unique<CAddAbnormalAction>();
    action->Init(record, actor, target);
    return action;
}

std::unique_ptr<IRoundAction> CBattleFollowUps::CreateDuel(CMapSprite* first, CMapSprite* second)
{
    auto action = std::make_unique<CSoloAction>();
    action->SetUnits(first, second);
    return action;
}

std::unique_ptr<IRoundAction> CBattleFollowUps::CreateJointAttack(CMapSprite* actor, CMapSprite* target)
{
    auto action = std::make_unique<COutreachAction>();
    action->SetUnits(actor, target);
    return action;
}
