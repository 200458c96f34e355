#pragma once

// A battle played to its end by script: the rounds' actions are scripted (the computer's turn unsettles one
// of its units and, in the decisive round, takes its own commander off the field) and the player plays his
// phase through the input controller, tap by tap.

#include "common/GameRandom.h"
#include "general/CGeneral.h"
#include "map/BattleCamera.h"
#include "map/CBattleInputController.h"
#include "map/CCorps.h"
#include "map/CMapLayer.h"
#include "map/CTileManager.h"
#include "map/IBattleRoundParts.h"
#include "map/ScriptedRoundParts.h"

#include <memory>
#include <string>

namespace battlescripts {

// The scripted actions, with a computer turn that draws from the game generator (it unsettles one of its own
// units) and, in the decisive round, takes the enemy commander off the field. Each round's line of the trace
// holds the round, the actions made and the generator's state.
class ScriptedBattle : public CScriptedRoundParts {
public:
    // The enemy commander falls in that round: general `commander`, or the second corps' commander for 0.
    ScriptedBattle(int decisiveRound, int commander) : m_decisiveRound(decisiveRound), m_commander(commander) {}
    std::unique_ptr<IRoundAction> CreateAction(ERoundAction kind, CMapLayer* layer,
                                               const TRoundActionArgs& args) override
    {
        trace += RoundActionName(kind);
        trace += ",";
        if (kind != ERoundAction::EnemyAi)
            return CScriptedRoundParts::CreateAction(kind, layer, args);
        return std::make_unique<Turn>(*this);
    }
    std::string trace;

private:
    struct Turn : IRoundAction {
        explicit Turn(ScriptedBattle& battle) : m_battle(battle) {}
        int Step(CMapLayer* layer, float) override
        {
            if (CMapSprite* unit = layer->PickRandomUnit(kSideSecond))
                m_battle.ChangeMorale(*unit, -randomBelow(5));
            if (layer->m_round == m_battle.m_decisiveRound)
                layer->RemoveUnit(layer->FindUnitByGeneral(m_battle.commanderId(layer)));
            m_battle.trace += " round " + std::to_string(layer->m_round) + " random " + std::to_string(randomState()) +
                              " units " + std::to_string(layer->m_unitSprites.size()) + "\n";
            return kDone;
        }
        ScriptedBattle& m_battle;
    };
    int commanderId(const CMapLayer* layer) const
    {
        if (m_commander != 0)
            return m_commander;
        const CCorps* enemy = layer->m_corps[1];
        return enemy && enemy->getCommander() ? enemy->getCommander()->getId() : 0;
    }
    int m_decisiveRound;
    int m_commander;
};

// The player at the map: in each round he taps two of his units in turn, taps a tile of each one's reach and
// has it stand by from the menu, then ends his phase with the button. Every pick goes through the input
// controller, as a tap on the battle map does.
class TappingPlayer {
public:
    void Step(CMapLayer* layer)
    {
        CBattleInputController* controller = GetInputController();
        if (layer->m_roundWords.state != 11 && layer->m_roundWords.state != 12 && layer->m_roundWords.state != 13)
            return;
        if (layer->m_round != m_round) {
            m_round = layer->m_round;
            m_picked = 0;
        }
        if (controller->IsMode(CBattleInputController::kPickUnit)) {
            CMapSprite* unit = nullptr;
            for (CMapSprite* candidate : layer->m_unitSprites)
                if (!unit && m_picked < 2 && candidate->m_side == kSideFirst && !candidate->m_acted &&
                    candidate->m_tile && candidate->m_armyType != 45 && candidate->m_category != 5)
                    unit = candidate;
            if (unit == nullptr || unit->m_tile == nullptr) {
                layer->RequestPhaseEnd();
                return;
            }
            ++m_picked;
            tap(unit->m_tile);
        } else if (controller->IsMode(CBattleInputController::kPickDestination)) {
            // A free tile of the reach, else the unit's own (a short-legged troop may reach no other).
            CMapSprite* unit = layer->SelectedUnit();
            CMapTile* chosen = nullptr;
            for (CMapTile* tile : layer->m_reachTiles)
                if ((tile->unit == nullptr || (!chosen && tile->unit == unit)) &&
                    layer->ResolveMoveTarget(unit, tile) == tile)
                    chosen = tile;
            if (chosen) {
                tap(chosen);
                ++moves;
                return;
            }
            controller->SetCommand(0); // nowhere to go: the pick ends without a tile
        } else if (controller->IsMode(CBattleInputController::kPickCommand)) {
            for (const CMenuEntry& entry : layer->MenuEntries())
                if (entry.page == 0 && entry.group == 0 && entry.commandId == 0 && entry.variant == 0) {
                    layer->OnMenuEntryClicked(static_cast<int>(entry.position));
                    ++standBys;
                    return;
                }
        }
    }
    int moves = 0;
    int standBys = 0;

private:
    static void tap(const CMapTile* tile)
    {
        const TScreenPoint p = MapToScreen(tile->centerX, tile->centerY);
        GetInputController()->OnMapTap(static_cast<float>(p.x), static_cast<float>(p.y));
    }
    int m_round = -1;
    int m_picked = 0;
};

} // namespace battlescripts
