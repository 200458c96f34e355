#pragma once

// The follow-ups of an attack as the battle builds them: the vice general's strike, the sniper, the added
// statuses, the duel and the joint attack. The start-up installs it in place of the default that does nothing.

#include "map/CAttackFollowUps.h"

class CBattleFollowUps : public IAttackFollowUps {
public:
    int ViceGeneralJoinRoll(const CMapSprite& unit) override;
    std::unique_ptr<IRoundAction> CreateViceStrike(CMapSprite* unit) override;
    std::unique_ptr<IRoundAction> CreateSniper(int kind, CMapSprite* shooter, CMapSprite* target) override;
    std::unique_ptr<IRoundAction> CreateAddStatus(const TBattleSkill* record, CMapSprite* actor,
                                                  CMapSprite* target) override;
    std::unique_ptr<IRoundAction> CreateDuel(CMapSprite* first, CMapSprite* second) override;
    std::unique_ptr<IRoundAction> CreateJointAttack(CMapSprite* actor, CMapSprite* target) override;
};
