#include "map/buff/CMoveBuffs.h"

#include "map/CMapTile.h"

int CHideBuff::Attach(CMapSprite* unit)
{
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
    if (unit && unit->CarriesBuff(kBuffHidden))
        unit->RemoveBuff(kBuffHidden);
    m_sideFlag = towardUpperRows;
    return AttachTo(unit, "effect_ladder.txt", 0, 63, 1);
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
