/*
 * Supplies the round parts and the player's phase that are used while none is installed, together
 * with the base rules by which a round changes a unit. A getter hands out the installed object, or
 * the built-in static one while its slot is null. The unit rules go through the unit's member
 * record for soldiers, morale and energy, and through the unit's own fields for its tile, side and
 * acted flag. Without a member, morale reads as 0 and changes to the record are dropped.
 */
#include "map/ScriptedRoundParts.h"

#include "common/TextById.h"
#include "map/BattleMapCore.h"
#include "map/BattleSounds.h"
#include "map/CBattleFieldMessageManager.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"

#include <algorithm>

namespace {

constexpr int kUnitActsMessage = 679;

CScriptedRoundParts s_scriptedParts;
CScriptedPlayerPhase s_scriptedPhase;
IBattleRoundParts* s_parts = nullptr;
IBattlePlayerPhase* s_phase = nullptr;

// Neither object is deleted here, so ownership stays with the callers. Putting the returned value
// back, null included, restores what was in force before.
template <typename T> T* swapIn(T*& slot, T* value)
{
    T* previous = slot;
    slot = value;
    return previous;
}

} // namespace

IBattleRoundParts* battleRoundParts()
{
    return s_parts ? s_parts : &s_scriptedParts;
}

IBattleRoundParts* setBattleRoundParts(IBattleRoundParts* parts)
{
    return swapIn(s_parts, parts);
}

IBattlePlayerPhase* battlePlayerPhase()
{
    return s_phase ? s_phase : &s_scriptedPhase;
}

IBattlePlayerPhase* setBattlePlayerPhase(IBattlePlayerPhase* phase)
{
    return swapIn(s_phase, phase);
}

std::unique_ptr<IRoundAction> CScriptedRoundParts::CreateAction(ERoundAction kind, CMapLayer*, const TRoundActionArgs&)
{
    // The count is copied into the new action, so a later SetSteps affects the actions made after
    // it and not this one. With 3 steps the action answers 0, 0 and then kDone.
    return std::make_unique<CScriptedAction>(m_steps[static_cast<std::size_t>(kind)]);
}

int CScriptedPlayerPhase::Step(CMapLayer* layer, float)
{
    // Tested ahead of the count, so a request ends the phase at once, whatever steps are left.
    if (layer->m_phaseEndRequested || layer->m_endRequested)
        return 1;
    // Begin must refill m_left first: a phase that was never begun holds 0 and ends on its first
    // step.
    return --m_left <= 0 ? 1 : 0;
}

// ---- what the rounds do to a unit, on the member's record and the unit's own fields

bool IBattleRoundParts::IsDefeated(const CMapSprite& unit) const
{
    if (unit.Soldiers() <= 0)
        return true;
    // A unit that still has soldiers is also out of the battle once it stands on an exit tile with
    // the escape buff; either one alone is not enough.
    return unit.m_tile && unit.m_tile->role == kTileRoleExit && unit.HasBuff(kBuffEscape);
}

int IBattleRoundParts::Morale(const CMapSprite& unit) const
{
    return unit.m_member ? unit.m_member->getMorale() : 0;
}

void IBattleRoundParts::ChangeMorale(CMapSprite& unit, int delta)
{
    // The sum is held within 0 to 120: 110 plus 20 gives 120, and 5 minus 10 gives 0. SetMorale
    // passes its value on without this clamp.
    if (unit.m_member)
        unit.m_member->setMorale(std::clamp(unit.m_member->getMorale() + delta, 0, 120));
}

void IBattleRoundParts::SetMorale(CMapSprite& unit, int morale)
{
    if (unit.m_member)
        unit.m_member->setMorale(morale);
}

void IBattleRoundParts::TakeDamage(CMapSprite& unit, CMapSprite*, int amount, int)
{
    if (unit.m_member == nullptr || amount <= 0)
        return;
    // Limited to the soldiers left, so that the log tells the real loss: a blow of 500 on 300
    // soldiers takes and logs 300.
    const int lost = std::min(amount, unit.m_member->getSoldiers());
    unit.m_member->addSoldiers(-lost);
    CBattleFieldMessageManager::getInstance()->LogDamage(&unit, false, false, lost);
}

void IBattleRoundParts::PlayOrderSound(const CMapSprite& unit)
{
    unit.PlaySelectSound();
}

void IBattleRoundParts::StopMoveSounds(const CMapSprite& unit)
{
    stopUnitMoveSound(unit);
}

void IBattleRoundParts::LogUnit(const CMapSprite& unit, int message)
{
    if (message == kUnitActsMessage)
        CBattleFieldMessageManager::getInstance()->LogUnitTurn(&unit);
}

void IBattleRoundParts::HealWounded(CMapSprite& unit, float fraction)
{
    if (unit.m_member)
        unit.m_member->healWounded(fraction);
}

void IBattleRoundParts::AddSoldiers(CMapSprite& unit, int soldiers)
{
    if (unit.m_member)
        unit.m_member->addSoldiers(soldiers);
}

void IBattleRoundParts::AddEnergy(CMapSprite& unit, int energy)
{
    if (unit.m_member)
        unit.m_member->addEnergy(energy);
}

void IBattleRoundParts::AddEscapeBuff(CMapSprite& unit)
{
    // Tested before the buff is created, so a unit that already escapes gets no second one.
    if (!unit.CarriesBuff(kBuffEscape))
        unit.AddBuff(new CBuffer(kBuffEscape));
}

void IBattleRoundParts::BuffRoundBegin(CBuffer* buff)
{
    // An inactive buff misses its round begin, while BuffRoundEnd still reaches it.
    if (buff != nullptr && buff->IsActive())
        buff->OnRoundBegin();
}

void IBattleRoundParts::BuffRoundEnd(CBuffer* buff)
{
    if (buff != nullptr)
        buff->OnRoundEnd();
}

void IBattleRoundParts::MarkActed(CMapSprite& unit)
{
    unit.m_acted = 1;
}

void IBattleRoundParts::ResetTint(CMapSprite& unit)
{
    unit.m_acted = 0;
}

void IBattleRoundParts::ShowSkillText(CMapSprite& unit, int textId)
{
    if (CMapLayer* layer = CMapLayer::GetCurrent())
        layer->ShowUnitSkillText(&unit, textId);
}

int IBattleRoundParts::MainSpecialSkill(const CMapSprite& unit) const
{
    return unit.m_member ? unit.m_member->MainSpecialSkill() : 0;
}

float IBattleRoundParts::SpecialSkillParameter(const CMapSprite& unit, int id) const
{
    return unit.HasSpecialSkill(id) ? static_cast<float>(CMapSprite::SkillParam(id, 0)) : 0.0f;
}

bool IBattleRoundParts::OpposingSideHasSpecialSkill(const CMapSprite& unit, int skill) const
{
    const IMapLayerQueries* layer = CurrentMapLayer();
    if (layer == nullptr)
        return false;
    const auto& units = layer->UnitSprites();
    return std::any_of(units.begin(), units.end(), [&unit, skill](const CMapSprite* other) {
        return other->m_side != unit.m_side && IsCombatCategory(other->m_category) && other->HasSpecialSkill(skill);
    });
}

// ---- what the player's phase asks of a unit, from its own fields

void IBattleRoundParts::RangeValues(const CMapSprite& /*unit*/, int& first, int& second) const
{
    first = 1;
    second = 1;
}

void IBattleRoundParts::CollectActionTargets(const CMapSprite& unit, int kind, const CMapTile* /*from*/,
                                             const std::vector<CMapTile*>& range, std::vector<CMapTile*>& out) const
{
    // Emptied before the range is read, so the two arguments must not be the same vector.
    out.clear();
    int first = -1;
    int second = -1;
    CMapLayer::AttackKinds(unit, unit.m_tile, first, second);
    for (CMapTile* tile : range) {
        const CMapSprite* other = tile->unit;
        // Kind 0 offers free tiles and the unit's own; an attack kind offers tiles held by another
        // side that is not neutral. The attack kinds are those of the tile the unit stands on now.
        if (kind == 0 && (other == nullptr || other == &unit))
            out.push_back(tile);
        else if ((kind == first || kind == second) && other && other->m_side != unit.m_side &&
                 other->m_side != kSideNeutral)
            out.push_back(tile);
    }
}

std::string IBattleRoundParts::ActionName(const CMapSprite& /*unit*/, int kind) const
{
    // Without the units' own records the actions take the menu's own words.
    return textById(kind == 0 ? 6634 : 7101);
}

void IBattleRoundParts::OccupiedTiles(const CMapSprite& unit, std::vector<CMapTile*>& out) const
{
    out.clear();
    if (unit.m_tile)
        out.push_back(unit.m_tile);
}
