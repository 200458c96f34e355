// The round calls the layer makes of its buffs, and the bookkeeping of the machines units call.

#include "map/CMapLayer.h"
#include "map/IBattleRoundParts.h"

#include <algorithm>

void CMapLayer::BuffsRoundBegin()
{
    IBattleRoundParts& parts = *battleRoundParts();
    // Index walk: a round's begin may lay new buffs, which wait for the next round.
    const std::size_t count = m_tileBuffs.size();
    for (std::size_t i = 0; i < count && i < m_tileBuffs.size(); ++i)
        parts.BuffRoundBegin(m_tileBuffs[i]);
}

void CMapLayer::BuffsRoundEnd()
{
    IBattleRoundParts& parts = *battleRoundParts();
    // A hook may remove entries: the list is walked as it stood.
    const std::vector<CBuffer*> listed = m_tileBuffs;
    for (CBuffer* buff : listed)
        parts.BuffRoundEnd(buff);
}

void CMapLayer::ReleaseCalledMachine(int armyType, int side)
{
    if (armyType < 38 || armyType > 40 || side < 0 || side > 1)
        return;
    int& count = m_siegeWeaponCount[static_cast<std::size_t>(armyType - 38)][static_cast<std::size_t>(side)];
    count = std::max(0, count - 1);
}
