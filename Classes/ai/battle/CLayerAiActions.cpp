/*
 * Answers the battle AI's requests by passing them on to the battle layer, the round parts and the
 * message log. The three Create calls meet in one helper that packs unit, side, tile and kind for
 * the round parts' factory. The lookups report failure as null, false or -1, which a caller has to
 * test for. The class holds no data of its own.
 */
#include "ai/battle/CLayerAiActions.h"

#include "base/CCConsole.h"
#include "common/GameRandom.h"
#include "game/CCombatStatistics.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/CCorps.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"

#include <algorithm>

namespace {

constexpr int kWorkFollower = 21; // a general marching in another's force: the force is the other's work

// A null unit gives side 0 instead of being dereferenced; the null itself still goes on to the
// factory in args.
std::unique_ptr<IRoundAction> unitAction(ERoundAction kind, CMapLayer* layer, CMapSprite* unit, CMapTile* tile,
                                         int actionKind)
{
    TRoundActionArgs args;
    args.side = unit ? unit->m_side : 0;
    args.unit = unit;
    args.kind = actionKind;
    args.tile = tile;
    return battleRoundParts()->CreateAction(kind, layer, args);
}

} // namespace

std::unique_ptr<IRoundAction> CLayerAiActions::CreateMove(CMapLayer* layer, CMapSprite* unit, CMapTile* tile, int kind)
{
    return unitAction(ERoundAction::UnitMove, layer, unit, tile, kind);
}

std::unique_ptr<IRoundAction> CLayerAiActions::CreateAttack(CMapLayer* layer, int kind, CMapSprite* unit,
                                                            CMapTile* tile)
{
    return unitAction(ERoundAction::UnitAttack, layer, unit, tile, kind);
}

std::unique_ptr<IRoundAction> CLayerAiActions::CreateSpell(CMapLayer* layer, int kind, CMapSprite* unit, CMapTile* tile)
{
    return unitAction(ERoundAction::UnitSpell, layer, unit, tile, kind);
}

CMapSprite* CLayerAiActions::PickEngineTarget(CMapLayer* layer, CMapSprite* unit)
{
    if (layer == nullptr || unit == nullptr || unit->m_tile == nullptr)
        return nullptr;
    std::vector<CMapTile*> range;
    layer->CollectMoveRange(unit->m_tile, unit, range, false);
    std::vector<CMapSprite*> candidates;
    // Own-side units and hidden ones are skipped, so a tile with a hidden enemy counts like an
    // empty one.
    for (CMapTile* tile : range)
        if (tile->unit && tile->unit->m_side != unit->m_side && !tile->unit->HasBuff(kBuffHidden))
            candidates.push_back(tile->unit);
    if (candidates.empty())
        return nullptr;
    const auto tower = std::find_if(candidates.begin(), candidates.end(),
                                    [](const CMapSprite* u) { return u->m_armyType == kArmyTypeSiegeTower; });
    // Only the first tower in range order matters: when one is there, the other candidates have no
    // chance.
    if (tower != candidates.end()) {
        while (randomUnit() >= 0.66f) {
        }
        return *tower;
    }
    return candidates[static_cast<std::size_t>(randomBelow(static_cast<int>(candidates.size())))];
}

void CLayerAiActions::DeploySiegeEngine(CMapLayer* layer, CMapSprite* unit, CMapTile* tile)
{
    // A unit that has already called its weapon is left alone, so a repeated request does nothing.
    if (layer && unit && !unit->HasCalledWeapon())
        layer->CallWeapon(unit, tile);
}

void CLayerAiActions::FloatText(CMapSprite& unit, int textId)
{
    cocos2d::log("battle ai: text %d over unit %d", textId, unit.m_unitId);
}

void CLayerAiActions::LogSkillUse(const CMapSprite& unit, int skill)
{
    CBattleFieldMessageManager::getInstance()->LogSkillUse(&unit, skill);
}

void CLayerAiActions::LogSpecialSkillUse(const CMapSprite& unit, int skill)
{
    CBattleFieldMessageManager::getInstance()->LogSkillUse(&unit, skill);
}

bool CLayerAiActions::WorkSoldiers(const CMapLayer* layer, const CMapSprite& unit, int& origin, int& current) const
{
    const int generalId = unit.MainGeneralId();
    const CGeneral* general = generalId > 0 ? CGeneralManager::getInstance()->getGeneral(generalId) : nullptr;
    // origin and current are written only after the last check, so on false the caller's values
    // stand as they were.
    if (layer == nullptr || layer->m_statistics == nullptr || general == nullptr)
        return false;
    const CWork* work = general->getWork();
    // A follower's soldiers are counted in its master's work; that one may be null, which the next
    // check catches.
    if (work->getType() == kWorkFollower)
        work = work->getMasterWork();
    if (work == nullptr || work->isIdle())
        return false;
    CCombatStatistics::TArmyInfo info;
    layer->m_statistics->sumArmyInfo(work, info);
    // The start figure comes from the statistics and the present one from the troops, both for the
    // same work, so the two can be compared.
    origin = info.origin;
    current = work->troops.getSoldierTotal();
    return true;
}

int CLayerAiActions::CorpsNumber(const CMapLayer* layer, const CMapSprite& unit) const
{
    if (layer == nullptr || unit.m_member == nullptr)
        return -1;
    // The member is matched by pointer, and the first corps holding it settles the answer, even if
    // it has no commander and the result is -1.
    for (const CCorps* corps : layer->m_corps) {
        if (corps == nullptr)
            continue;
        const auto& members = corps->m_members;
        if (std::find(members.begin(), members.end(), unit.m_member) != members.end())
            return corps->getCommander() ? corps->getCommander()->getId() : -1;
    }
    return -1;
}
