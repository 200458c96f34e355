#include "map/buff/CControlBuffs.h"

#include "common/GameRandom.h"

#include <algorithm>

bool CountDownAndEnd(CBuffer& buff)
{
    buff.m_rounds -= 1;
    if (buff.m_rounds > 0)
        return true;
    buff.Deactivate();
    return false;
}

int CChaosBuff::RoundsFor(int ability15)
{
    // The draw answers 1 whatever happens, but it is taken like every other so a replay stays in step.
    return std::min(5, std::max(1, 3 - ability15 / 40) + randomRange(1, 2));
}

int CChaosBuff::Attach(CMapSprite* unit)
{
    // Army type 8 shrugs confusion off, and shows it does.
    if (unit && unit->m_armyType == 8 && !unit->HasBuff(kBuffChaos))
        unit->ShowSkillText(52);
    if (unit == nullptr || unit->HasBuff(kBuffChaos) || unit->m_armyType == 8 || unit->IsImmuneToControl() ||
        unit->HasBuff(kBuffFrantic)) {
        delete this;
        return 0;
    }
    m_rounds = RoundsFor(unit->m_member ? unit->m_member->MainAbility(15) : 0);
    return AttachTo(unit, "effect_chaos.txt", 0, 38, 1);
}

bool CChaosBuff::OnRoundEnd()
{
    return CountDownAndEnd(*this);
}

int CEscapeBuff::Attach(CMapSprite* unit)
{
    if (unit)
        unit->RemoveBuff(kBuffHidden);
    return AttachTo(unit, "effect_fearlaunch.txt", 0, 0, 1);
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

int CFranticbuff::Attach(CMapSprite* unit)
{
    return AttachTo(unit, "effect_provocation.txt", 0, 35, 1);
}

bool CFranticbuff::OnRoundEnd()
{
    return CountDownAndEnd(*this);
}

int CLinkGroundedBuff::Attach(CMapSprite* unit, const CMapSprite* partner)
{
    if (unit == nullptr || (partner && partner->IsImmuneToControl())) {
        delete this;
        return 0;
    }
    return AttachTo(unit, "effect_serialkeep.txt", 0, 48, 0);
}

bool CLinkGroundedBuff::OnRoundEnd()
{
    return CountDownAndEnd(*this);
}
