#pragma once

// The joint attack: units of the actor's side that are moved to join (a skill, a buff, the forced-join bonus or
// their general's bond with the actor's) and can reach the target call out one after the other, then strike
// it together. While they strike, the target cannot be picked by anyone else.

#include "map/CFollowUpAction.h"
#include "map/WeakLink.h"

#include <vector>

class CMapSprite;

class COutreachAction : public CFollowUpAction {
public:
    struct TJoiner {
        int kind = 0;
        int announce = 1;
        TWeakLink<CMapSprite> unit;
    };

    void SetUnits(CMapSprite* actor, CMapSprite* target);
    // 0 or 1 while running, 3 when done.
    int Step(CMapLayer* layer, float dt) override;

    // The units that join, in the order of the battle's unit list.
    std::vector<CMapSprite*> FindJoiners(CMapLayer& layer);
    const std::vector<TJoiner>& Joiners() const { return m_joiners; }

    // The chance that a general of bond kind k joins the actor's (0 for enemies, none and the same general,
    // else at most 0.3), from B's relation toward A and their compatibility distance.
    static double RelationJoinChance(int kind, int relation, int distance);

private:
    bool Joins(CMapLayer& layer, CMapSprite& unit, bool& forced);
    bool Reaches(CMapLayer& layer, CMapSprite& unit, const CMapSprite& target);
    int Announce();
    int Begin(CMapLayer* layer);
    int Strike(CMapLayer* layer);
    int End(CMapLayer* layer);

    std::size_t m_cursor = 0;
    std::vector<TJoiner> m_joiners;
    TWeakLink<CMapSprite> m_actor;
    TWeakLink<CMapSprite> m_target;
};
