/*
 * Puts conditions on units and runs them from round to round: an Attach checks whether the unit
 * can take the condition, sets what the buff needs and passes picture and sound to AttachTo.
 * Afterwards Update moves the picture with the owner and OnRoundEnd counts the rounds down, both
 * through shared helpers. A refused buff is deleted, so it must be created with new and its
 * pointer dropped after a refusal.
 */
#include "map/buff/CControlBuffs.h"

#include "common/GameRandom.h"
#include "map/BattleEffects.h"
#include "map/CImpactEffects.h"
#include "map/IBattleLayer.h"
#include "map/formulacalc1/FormulaCalc.h"

#include <algorithm>

namespace {

// Army type 8 shrugs confusion and infighting off, and shows it does.
bool shrugsOff(CMapSprite& unit)
{
    if (unit.m_armyType != 8)
        return false;
    unit.ShowSkillText(52);
    return true;
}

int refuse(CBuffer* buff)
{
    delete buff;
    return 0;
}

} // namespace

// A buff with 2 rounds answers true at the first round end, with 1 left, and is deactivated at the
// second. The buff is not touched after Deactivate, which detaches it from its owner.
bool CountDownAndEnd(CBuffer& buff)
{
    buff.m_rounds -= 1;
    if (buff.m_rounds > 0)
        return true;
    buff.Deactivate();
    return false;
}

// With no owner or no picture nothing moves, but the answer is still the active flag, which the
// Update methods pass on.
bool FollowOwner(CBuffer& buff, float lift)
{
    CMapSprite* owner = buff.Owner();
    CMapEffectSprite* effect = buff.Effect();
    if (owner && effect)
        effect->SetPosition(owner->m_x, owner->m_y - lift);
    return buff.IsActive() != 0;
}

void RemoveIfDefeated(CMapSprite* unit)
{
    if (unit == nullptr || !unit->IsDefeated())
        return;
    if (IBattleLayer* layer = CurrentBattleLayer())
        layer->RemoveUnit(unit);
}

// With the draw at 1, ability 0 gives 3 + 1 = 4 rounds, 40 gives 3, and 80 or more gives 2, since
// the first part never falls below 1.
int CChaosBuff::RoundsFor(int ability15)
{
    // The draw answers 1 whatever happens, but it is taken like every other so a replay stays in step.
    return std::min(5, std::max(1, 3 - ability15 / 40) + randomRange(1, 2));
}

int CChaosBuff::Attach(CMapSprite* unit)
{
    // The order matters because shrugsOff shows a text: a unit already in chaos is refused
    // silently, while one of army type 8 shows the text even if it is also immune.
    if (unit == nullptr || unit->HasBuff(kBuffChaos) || shrugsOff(*unit) || unit->IsImmuneToControl() ||
        unit->HasBuff(kBuffFrantic))
        return refuse(this);
    m_rounds = RoundsFor(unit->m_member ? unit->m_member->MainAbility(15) : 0);
    return AttachTo(unit, "effect_chaos.txt", 0, 38, 1);
}

bool CChaosBuff::OnRoundEnd()
{
    return CountDownAndEnd(*this);
}

bool CChaosBuff::Update(float)
{
    return FollowOwner(*this);
}

int CEscapeBuff::Attach(CMapSprite* unit)
{
    if (unit && unit->HasBuff(kBuffHidden))
        unit->RemoveBuff(kBuffHidden);
    return AttachTo(unit, "effect_fearlaunch.txt", 0, 0, 1);
}

bool CEscapeBuff::Update(float)
{
    return FollowOwner(*this);
}

int CDupeBuff::Attach(CMapSprite* unit)
{
    m_rounds = randomRange(2, 5);
    return AttachTo(unit, "effect_chaos.txt", 0, 0, 1);
}

bool CDupeBuff::OnRoundEnd()
{
    return CountDownAndEnd(*this);
}

bool CDupeBuff::Update(float)
{
    return FollowOwner(*this);
}

int CProvocationBuff::Attach(CMapSprite* victim, CMapSprite* provoker)
{
    m_rounds = randomRange(3, 6);
    m_provoker.Link(provoker);
    return AttachTo(victim, "effect_provocation.txt", 0, 37, 1);
}

bool CProvocationBuff::OnRoundEnd()
{
    return CountDownAndEnd(*this);
}

bool CProvocationBuff::Update(float)
{
    return FollowOwner(*this);
}

int CFearBuff::Attach(CMapSprite* unit)
{
    m_rounds = randomRange(3, 6);
    return AttachTo(unit, "effect_fearlaunch.txt", 0, 38, 1);
}

bool CFearBuff::OnRoundEnd()
{
    return CountDownAndEnd(*this);
}

bool CFearBuff::Update(float)
{
    return FollowOwner(*this);
}

int CGroundedBuff::Attach(CMapSprite* unit)
{
    if (unit == nullptr || unit->IsImmuneToControl())
        return refuse(this);
    return AttachDespiteImmunity(unit);
}

int CGroundedBuff::AttachDespiteImmunity(CMapSprite* unit)
{
    if (unit == nullptr)
        return refuse(this);
    m_rounds = randomRange(2, 5);
    return AttachTo(unit, "effect_footcheck.txt", -1, 39, 1);
}

bool CGroundedBuff::OnRoundEnd()
{
    return CountDownAndEnd(*this);
}

bool CGroundedBuff::Update(float)
{
    return FollowOwner(*this);
}

// Columns decide before rows: from column 4, row 4 toward column 6, row 1 the answer is 0. Only in
// the same column do rows choose between 1 and 3, and the same tile gives 3.
int CLinkGroundedBuff::DirectionToward(const CMapSprite& unit, const CMapSprite& partner)
{
    const int dx = partner.m_column - unit.m_column;
    if (dx != 0)
        return dx > 0 ? 0 : 2;
    return partner.m_row - unit.m_row <= 0 ? 3 : 1;
}

int CLinkGroundedBuff::Attach(CMapSprite* unit, const CMapSprite* partner)
{
    if (unit == nullptr || (partner && partner->IsImmuneToControl()))
        return refuse(this);
    const int attached = AttachTo(unit, "effect_serialkeep.txt", 0, 48, 0);
    // The picture is turned toward the partner.
    if (attached && partner)
        if (auto* effect = dynamic_cast<CPersistentEffect*>(Effect()))
            effect->ShowOnTileAs(unit->m_tile, "effect_serialkeep.txt", 0, DirectionToward(*unit, *partner), 0);
    return attached;
}

bool CLinkGroundedBuff::OnRoundEnd()
{
    return CountDownAndEnd(*this);
}

int CInfightingBuff::Attach(CMapSprite* unit, int rounds)
{
    // With rounds 0 the draw is taken before the refusals, so a refused unit uses one up too;
    // moving it below them would shift the later draws of a replay.
    m_rounds = rounds != 0 ? rounds : randomRange(1, 3);
    if (unit == nullptr || unit->HasBuff(kBuffInfighting) || shrugsOff(*unit) || unit->IsImmuneToControl() ||
        unit->HasBuff(kBuffFrantic))
        return refuse(this);
    return AttachTo(unit, "effect_internal.txt", 0, 46, 1);
}

int CInfightingBuff::PlayHitEffect()
{
    CMapSprite* owner = Owner();
    if (owner == nullptr)
        return 0;
    // The played effect takes over the link, so Update moves that one from now on; if none is
    // played the earlier link stays.
    if (CMapEffectSprite* effect = PlayTileEffect(owner->m_tile, "effect_internal.txt", owner))
        LinkEffect(effect);
    return 1;
}

bool CInfightingBuff::OnRoundEnd()
{
    return CountDownAndEnd(*this);
}

bool CInfightingBuff::Update(float)
{
    return FollowOwner(*this);
}

int CFranticbuff::Attach(CMapSprite* unit)
{
    return AttachTo(unit, "effect_provocation.txt", 0, 35, 1);
}

int CFranticbuff::OnRoundBegin()
{
    Apply();
    return 1;
}

void CFranticbuff::Apply()
{
    CMapSprite* owner = Owner();
    if (owner == nullptr)
        return;
    owner->TakeDamage(nullptr, CalcFrenzyLoss(owner), 0);
    // Must follow the damage, which can leave the owner defeated; the owner is not used after it.
    RemoveIfDefeated(owner);
}

bool CFranticbuff::OnRoundEnd()
{
    return CountDownAndEnd(*this);
}

bool CFranticbuff::Update(float)
{
    return FollowOwner(*this);
}
