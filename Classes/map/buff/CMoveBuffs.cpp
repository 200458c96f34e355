/*
 * Attaches the buffs of moving units and switches the unit's attachments and extra pictures to
 * match. Hiding and the ladder turn the attachments visible again in Undo, unless the battle is
 * ending.
 */
#include "map/buff/CMoveBuffs.h"

#include "map/CImpactEffects.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/IBattleLayer.h"
#include "map/buff/CControlBuffs.h"

int CHideBuff::Attach(CMapSprite* unit)
{
    // Only units outside the first side lose their attachments from view and get no ambush
    // picture, so nothing on the field gives them away.
    if (unit && unit->m_side != kSideFirst)
        unit->SetAttachmentsVisible(false);
    return AttachTo(unit, unit && unit->m_side == kSideFirst ? "effect_ambush.txt" : nullptr, 0, 0, 1);
}

void CHideBuff::Undo(int atBattleEnd)
{
    if (atBattleEnd == 0)
        if (CMapSprite* owner = Owner())
            owner->SetAttachmentsVisible(true);
}

int CLadderBuff::Attach(CMapSprite* unit, int towardUpperRows)
{
    // A climbing unit cannot stay in ambush, so hiding ends before the ladder goes on.
    if (unit && unit->CarriesBuff(kBuffHidden))
        unit->RemoveBuff(kBuffHidden);
    m_sideFlag = towardUpperRows;
    const int attached = AttachTo(unit, nullptr, 0, 63, 1);
    IBattleLayer* layer = CurrentBattleLayer();
    // The ladder picture is linked only after a successful attach, because a refused buff is
    // deleted and cannot hold an effect.
    if (attached && layer && unit)
        if (CLadderEffect* ladder = CMapObjectPool::getInstance()->acquireLadderEffect()) {
            ladder->Show(unit->m_tile, towardUpperRows);
            layer->AddEffectSprite(ladder, unit);
            LinkEffect(ladder);
        }
    return attached;
}

void CLadderBuff::Undo(int atBattleEnd)
{
    if (atBattleEnd == 0)
        if (CMapSprite* owner = Owner())
            owner->SetAttachmentsVisible(true);
}

int CMoveDustBuff::AttachToTile(CMapTile* tile)
{
    return AttachTo(tile ? tile->unit : nullptr, "effect_cavalrymanmove.txt", -1, 0, 1);
}

bool CHideBuff::Update(float)
{
    return FollowOwner(*this);
}

bool CMoveDustBuff::Update(float)
{
    return FollowOwner(*this);
}
