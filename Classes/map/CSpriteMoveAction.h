#pragma once

// A unit's move on the battle map and its aftermath: the walk, the command given with it (defend or hide),
// the traps and fires of the arrival tile, the ambushes of hidden enemies next to it with the mover's
// counter-raids, and the ladders and gates of siege maps. Each raid is one basic attack of a raider against a
// victim. Both hold their units by weak links and are stepped by their owner until they answer 3.

#include "map/BattleMapCore.h"
#include "map/IBattleRoundParts.h"

#include <cstdint>
#include <memory>
#include <vector>

class CMapLayer;

class CSpriteRaidAction : public IRoundAction {
public:
    void Setup(CMapSprite* raider, CMapSprite* victim, CMapTile* tile);
    int Step(CMapLayer* layer, float dt) override;

private:
    int m_step = 0;
    CUnitLink m_raider;
    CUnitLink m_victim;
    CMapTile* m_raidTile = nullptr;
};

class CSpriteMoveAction : public IRoundAction {
public:
    // Commands given with a move: defend after arriving (2 or 19), hide after arriving (7).
    static constexpr int kCommandDefend = 2;
    static constexpr int kCommandDefendWall = 19;
    static constexpr int kCommandHide = 7;

    void Setup(CMapSprite* unit, CMapTile* destination, int command);
    int Step(CMapLayer* layer, float dt) override;

private:
    int Start(CMapLayer& layer);
    int Walking(CMapLayer& layer);
    void CarryOutCommand(CMapSprite& unit);
    int AfterWalk(CMapLayer& layer, CMapSprite& unit);
    int ArrivalTile(CMapLayer& layer, CMapSprite& unit);
    int TrapSpotted(CMapSprite& unit);
    int CollectAmbushes(CMapLayer& layer, CMapSprite& unit);
    int NextRaider(CMapLayer& layer, CMapSprite& unit);
    int BeginRaid(CMapSprite& unit);
    int AfterRaid(CMapLayer& layer, CMapSprite& unit);
    int CounterRaid(CMapLayer& layer, CMapSprite& unit);
    int ArrivalChecks(CMapLayer& layer, CMapSprite& unit);
    int End(CMapLayer& layer);
    int Wait(int phase, int milliseconds);
    bool Awake() const;

    int m_step = 0;
    std::int64_t m_wakeTime = 0;
    std::vector<CUnitLink> m_raiders;
    CBuffer* m_dustBuff = nullptr;
    std::unique_ptr<CSpriteRaidAction> m_raid;
    std::unique_ptr<CSpriteRaidAction> m_counterRaid;
    CUnitLink m_unit;
    CUnitLink m_survivor;
    CUnitLink m_raider;  // the raider of the raid under way
    CUnitLink m_fogUnit; // the fogged enemy on the wall top a climb was stopped by
    CMapTile* m_targetTile = nullptr;
    int m_command = 0;
    int m_movedAway = 0;
};
