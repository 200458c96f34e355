#pragma once

// The statuses a successful blow may add to its target, in order: confusion, fear, grounding, provocation,
// infighting, poisoning. Each is tried on a fresh draw against the battle skill's Buff0 to Buff6 (Buff3 is
// not read); some skills force confusion or fear. At the normal battle speed the target calls out before each
// status and a short pause follows.

#include "map/CFollowUpAction.h"
#include "map/WeakLink.h"

class CMapSprite;
struct TBattleSkill;

class CAddAbnormalAction : public CFollowUpAction {
public:
    enum EStatus { kChaos, kFear, kGrounding, kProvocation, kInfighting, kPoisoning, kStatusCount };

    void Init(const TBattleSkill* record, CMapSprite* actor, CMapSprite* target);
    int Step(CMapLayer* layer, float dt) override;

    int ForcedChaos() const { return m_forceChaos; }
    int ForcedFear() const { return m_forceFear; }

private:
    enum class ETry { Skip, Add, End };
    ETry Try(EStatus status);
    void Add(EStatus status);
    // Goes on from the status under way; 0 while a pause runs.
    int Advance();

    const TBattleSkill* m_skillRecord = nullptr;
    // Weak: either may leave the battle during a pause.
    TWeakLink<CMapSprite> m_actorLink;
    TWeakLink<CMapSprite> m_targetLink;
    CMapSprite* m_actor = nullptr;
    CMapSprite* m_target = nullptr;
    int m_forceChaos = 0;
    int m_forceFear = 0;
    int m_status = kChaos;
};
