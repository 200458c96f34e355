#pragma once

// The archers' volley: the archer that calls it and every allied archer or boat free to help that can hit the
// target tile from where it stands shoot at the same target together. The archer owns the action and steps it
// from its own step; the action steps each shooter's shot until all have ended.

#include "map/BattleMapCore.h"
#include "map/IBattleRoundParts.h"

#include <cstdint>
#include <vector>

class CBowMen;

class CVolleysAction : public IRoundAction {
public:
    using TParticipant = CMapSprite::TSupporter;

    void Setup(CMapSprite* target, CBowMen* caster);
    // 3 once every shooter's shot has ended; 1 while they shoot, 0 before.
    int Step(CMapLayer* layer, float dt) override;
    // The shooters, in the order of the battle's unit list: each one starts its shot from the beginning, and
    // an ally that helps shoots with less force and cannot help again this round.
    void CollectParticipants();
    const std::vector<TParticipant>& Participants() const { return m_participants; }

    // The units that would shoot a volley of the caster at the target tile, the caster acting from its tile:
    // free to help, of the caster's side, archers or on water, not hidden, with no abnormal status, and able
    // to hit the target tile from where they stand without moving.
    static std::vector<CMapSprite*> Shooters(const CMapSprite& caster, const CMapTile* casterTile,
                                             const CMapTile* target);

private:
    bool Awake() const;
    void Wait(int phase, int milliseconds);

    int m_step = 0;
    std::int64_t m_wakeTime = 0;
    std::vector<TParticipant> m_participants;
    CBowMen* m_caster = nullptr;
    CUnitLink m_target;
};
