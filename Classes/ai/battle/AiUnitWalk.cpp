#include "ai/battle/AiUnitWalk.h"

#include "ai/battle/CBattleAIManager.h"
#include "map/CMapLayer.h"

#include <algorithm>

int BattleCommandKind(const CMapSprite& unit, bool appointOrder)
{
    if (unit.HasBuff(kBuffEscape))
        return kCommandEscape;
    const int second = appointOrder ? kBuffDupe : kBuffFrantic;
    const int third = appointOrder ? kBuffFrantic : kBuffDupe;
    if (unit.HasBuff(second))
        return second == kBuffFrantic ? kCommandFrantic : kCommandDeceived;
    if (unit.HasBuff(third))
        return third == kBuffFrantic ? kCommandFrantic : kCommandDeceived;
    if (unit.HasBuff(kBuffChaos))
        return kCommandChaos;
    if (unit.HasBuff(kBuffProvocation))
        return kCommandProvoked;
    if (unit.HasBuff(kBuffGrounded) || unit.HasBuff(kBuffLinkGrounded) || unit.HasBuff(kBuffBuilding))
        return kCommandPinned;
    if (unit.HasBuff(kBuffAppoint))
        return kCommandNormal;
    return unit.HasBuff(kBuffInfighting) ? kCommandInfighting : kCommandNormal;
}

CMapSprite* CAiUnitWalk::NextUnit(CMapLayer& layer) const
{
    for (CMapSprite* unit : layer.UnitSprites())
        if (!unit->m_acted && unit->m_tile && Takes(*unit) &&
            std::find(m_done.begin(), m_done.end(), unit->m_serial) == m_done.end())
            return unit;
    return nullptr;
}

int CAiUnitWalk::Step(CMapLayer* layer, float dt)
{
    if (layer == nullptr)
        return kDone;
    if (!m_running) {
        CMapSprite* next = NextUnit(*layer);
        if (next == nullptr)
            return kDone;
        m_unit.Link(next);
        m_kind = BattleCommandKind(*next, m_appointOrder);
        m_running = true;
    }
    if (m_manager.RunUnitAI(m_unit.Get(), m_kind, dt) != kDone)
        return 0;
    m_running = false;
    CMapSprite* unit = m_manager.LastUnit() ? m_manager.LastUnit() : m_unit.Get();
    if (unit) {
        m_done.push_back(unit->m_serial);
        Finish(*unit);
    }
    m_unit.Link(nullptr);
    return 0;
}

void CAiUnitWalk::Finish(CMapSprite& unit)
{
    battleRoundParts()->MarkActed(unit);
}

void CAiUnitWalk::ForgetDone(const CMapSprite& unit)
{
    m_done.erase(std::remove(m_done.begin(), m_done.end(), unit.m_serial), m_done.end());
}
