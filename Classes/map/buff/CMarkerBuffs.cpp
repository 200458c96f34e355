#include "map/buff/CMarkerBuffs.h"

#include "common/GameRandom.h"
#include "map/buff/CControlBuffs.h"

int CDefendBuffer::Attach(CMapSprite* unit)
{
    if (unit)
        unit->SetAnimationAction(20);
    return AttachTo(unit, "effect_holdground.txt", 0, 16, 1);
}

bool CDefendBuffer::OnRoundEnd()
{
    m_rounds -= 1;
    if (m_rounds > 0)
        return true;
    Remove(0);
    return false;
}

void CDefendBuffer::Undo(int atBattleEnd)
{
    if (atBattleEnd == 0)
        if (CMapSprite* owner = Owner())
            owner->SetAnimationAction(0);
}

int CPoisoningBuff::Attach(CMapSprite* unit)
{
    m_rounds = randomRange(2, 5);
    const int attached = AttachTo(unit, "effect_toxic.txt", 0, 34, 1);
    if (attached)
        Apply();
    return attached;
}

int CPoisoningBuff::OnRoundBegin()
{
    Apply();
    return 1;
}

bool CPoisoningBuff::OnRoundEnd()
{
    return CountDownAndEnd(*this);
}

int CValuableBuff::Attach(CMapSprite* unit)
{
    return AttachTo(unit, "effect_valuable.txt", -1, 40, 1);
}

bool CValuableBuff::OnRoundEnd()
{
    return CountDownAndEnd(*this);
}
