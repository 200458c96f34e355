/*
 * Puts state marks on units and runs the costs of the two harmful ones, fire on boats and poison.
 * Both take their loss through Apply, which can end with the carrier leaving the map, so code
 * after it must not count on the unit still standing there. Boat fire also breeds: at a round's
 * end it creates new buffs of its own kind on neighbouring boats. The remaining marks just attach,
 * count down or follow their carrier.
 */
#include "map/buff/CMarkerBuffs.h"

#include "common/GameRandom.h"
#include "map/CBoatFireEffect.h"
#include "map/CImpactEffects.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/IBattleLayer.h"
#include "map/buff/CControlBuffs.h"
#include "map/formulacalc1/FormulaCalc.h"

#include <array>

int CDefendBuffer::Attach(CMapSprite* unit)
{
    if (unit)
        unit->SetAnimationAction(20);
    return AttachTo(unit, "effect_holdground.txt", 0, 16, 1);
}

bool CDefendBuffer::OnRoundEnd()
{
    // Counts for itself instead of using CountDownAndEnd, which would merely deactivate the buff.
    // From 3 rounds the count goes 2, 1, 0, and the third round end removes it.
    m_rounds -= 1;
    if (m_rounds > 0)
        return true;
    Remove(0);
    return false;
}

bool CDefendBuffer::Update(float)
{
    return m_active ? FollowOwner(*this) : false;
}

void CDefendBuffer::Undo(int atBattleEnd)
{
    // The standing animation is restored only when the stance ends during the battle.
    if (atBattleEnd == 0)
        if (CMapSprite* owner = Owner())
            owner->SetAnimationAction(0);
}

CBoatFireBuff::CBoatFireBuff(CTileManager* tiles) : CBuffer(kBuffBoatFire, tiles)
{
    // The upper bound is not drawn, so the result is 3 to 9.
    m_rounds = randomRange(3, 10);
}

const char* CBoatFireBuff::FireFile(int boatType)
{
    return CBoatFireEffect::FireFile(boatType);
}

int CBoatFireBuff::Attach(CMapTile* tile, int boatType)
{
    CMapSprite* unit = tile ? tile->unit : nullptr;
    if (unit == nullptr) {
        // The buff owns itself until it is attached, so with no unit to carry it, it must delete
        // itself; the caller may not use the pointer after a 0.
        delete this;
        return 0;
    }
    BindTile(tile);
    IBattleLayer* layer = CurrentBattleLayer();
    if (layer && FireFile(boatType))
        if (CBoatFireEffect* effect = CMapObjectPool::getInstance()->acquireBoatFireEffect()) {
            effect->ShowForBoat(tile, unit, boatType);
            layer->AddEffectSprite(effect, unit);
            LinkEffect(effect);
        }
    const int attached = unit->AddBuff(this, 1);
    Apply();
    return attached;
}

void CBoatFireBuff::Apply()
{
    CMapSprite* owner = Owner();
    if (owner == nullptr)
        return;
    owner->TakeDamage(nullptr, CalcFireHurtValue(owner), 0);
    RemoveIfDefeated(owner);
}

bool CBoatFireBuff::OnRoundEnd()
{
    // Counting comes first, so the round end that brings the count to 0 neither burns nor spreads.
    // A fire of 3 rounds burns when attached and at the next two round ends, then goes out at the
    // third.
    if (!CountDownAndEnd(*this))
        return false;
    CMapSprite* owner = Owner();
    if (!m_active || owner == nullptr)
        return true;
    // Read before Apply, which may take a defeated boat off the map; the spread starts from this
    // tile.
    CMapTile* here = owner->m_tile;
    Apply();
    if (here == nullptr || m_tileManager == nullptr)
        return true;
    static constexpr std::array<std::array<int, 2>, 4> kNeighbours = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    for (const auto& [dc, dr] : kNeighbours) {
        // Every neighbour draws, whether it can catch or not: the draws do not depend on the field.
        if (!(randomFloatBelow(1.0f) <= 0.5f))
            continue;
        CMapTile* tile = m_tileManager->GetTile(here->column + dc, here->row + dr);
        CMapSprite* boat = tile ? tile->unit : nullptr;
        // Fire passes only to a unit on water that is not yet burning, so two adjacent boats do
        // not keep relighting each other. A unit without a member counts as boat type 32.
        if (boat == nullptr || tile->terrain != kTerrainWater || boat->HasBuff(kBuffBoatFire))
            continue;
        (new CBoatFireBuff(m_tileManager))->Attach(tile, boat->m_member ? boat->m_member->getBoatType() : 32);
    }
    return true;
}

bool CBoatFireBuff::Update(float)
{
    return FollowOwner(*this);
}

int CAppointBuff::Attach(CMapSprite* unit)
{
    return AttachTo(unit, nullptr, 0, 0, 1);
}

int CPoisoningBuff::Attach(CMapSprite* unit)
{
    // Draws 2, 3 or 4. Put on in mid-round with 3, the poison costs soldiers at once and at the
    // next two round starts, since the third round end finishes it.
    m_rounds = randomRange(2, 5);
    const int attached = AttachTo(unit, "effect_toxic.txt", 0, 34, 1);
    // A refused buff is already deleted, so the first loss is taken only after a successful
    // attach.
    if (attached)
        Apply();
    return attached;
}

int CPoisoningBuff::OnRoundBegin()
{
    Apply();
    return 1;
}

void CPoisoningBuff::Apply()
{
    CMapSprite* owner = Owner();
    if (owner == nullptr)
        return;
    owner->TakeDamage(nullptr, CalcPoisonHurtValue(owner), 0);
    RemoveIfDefeated(owner);
}

bool CPoisoningBuff::OnRoundEnd()
{
    return CountDownAndEnd(*this);
}

bool CPoisoningBuff::Update(float)
{
    return FollowOwner(*this);
}

int CBuildingBuff::Attach(CMapSprite* unit)
{
    return AttachTo(unit, nullptr, 0, 0, 1);
}

int CValuableBuff::Attach(CMapSprite* unit)
{
    return AttachTo(unit, "effect_valuable.txt", -1, 40, 1);
}

bool CValuableBuff::OnRoundEnd()
{
    return CountDownAndEnd(*this);
}

bool CValuableBuff::Update(float)
{
    return FollowOwner(*this);
}
