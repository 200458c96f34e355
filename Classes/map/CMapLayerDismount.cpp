// A mounted unit that dismounts is replaced on its tile by the foot unit of its army: the new unit keeps the
// old one's side, marks, counters, buffs and special skills.

#include "map/CMapLayer.h"

#include "map/mapsprite/CBattleUnit.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/formulacalc1/FormulaCalc.h"

#include <algorithm>

namespace {

CBattleUnit* makeDismounted(int armyType, CTileManager* tiles)
{
    if (armyType == 13 || armyType == 16 || armyType == 17)
        return new CXiaMaQingQi(tiles);
    if (armyType == 19)
        return new CNanMan(tiles);
    return new CXiaMaZhongQi(tiles);
}

void eraseFirst(std::vector<CMapSprite*>& list, const CMapSprite* unit)
{
    const auto it = std::find(list.begin(), list.end(), unit);
    if (it != list.end())
        list.erase(it);
}

void copyCounters(const CMapSprite& from, CMapSprite& to)
{
    to.m_calledWeapon = from.m_calledWeapon;
    to.m_startSoldiers = from.m_startSoldiers;
    to.m_skill131Mark = from.m_skill131Mark;
    to.m_skillShareCount = from.m_skillShareCount;
    to.m_attackGrowth = from.m_attackGrowth;
    to.m_defenceGrowth = from.m_defenceGrowth;
    to.m_lastTargetGeneral = from.m_lastTargetGeneral;
    to.m_layoutMark = from.m_layoutMark;
    to.m_allyGroup = from.m_allyGroup;
    to.m_skillNumber = from.m_skillNumber;
    to.m_countdown = from.m_countdown;
    to.m_skillLabelSet = from.m_skillLabelSet;
    to.m_hasSkillLabel = from.m_hasSkillLabel;
    to.m_skillLabelShown = from.m_skillLabelShown;
    to.m_skillCounter = from.m_skillCounter;
    to.m_trackedMainForce = from.m_trackedMainForce;
}

} // namespace

void CMapLayer::DismountUnit(CMapSprite*& unit)
{
    if (unit == nullptr || unit->m_member == nullptr)
        return;
    CMapSprite* old = unit;
    CCorpsMember* member = old->m_member;
    // Setting up the new unit resets the member's energy: the dismounted troops keep what they had.
    const int energy = member->getEnergy();
    CBattleUnit* foot = makeDismounted(old->m_armyType, m_tileManager);
    member->m_dismounted = 1;
    foot->m_side = old->m_side;
    foot->InitFromCorps(member, old->m_facing, old->m_column, old->m_row);
    foot->m_isCommander = old->m_isCommander;
    foot->m_appointMark = old->m_appointMark;
    copyCounters(*old, *foot);
    foot->RefreshSetPieces();
    old->HandBuffsTo(*foot);
    for (const TWeakLink<CHeldSkill>& link : old->m_skills)
        if (CHeldSkill* skill = link.Get())
            foot->m_skills.emplace_back(skill);
    old->m_skills.clear();
    for (CSpecialSkill* skill : m_specialSkills)
        if (skill->m_owner.Get() == old)
            skill->m_owner.Link(foot);
    // Its base values again, now with the skills it took over: each adds its share once.
    foot->LoadSpriteRes(foot->m_onWater);
    if (m_selectedUnit.Get() == old)
        m_selectedUnit.Link(foot);
    for (int side : {1, 0})
        eraseFirst(m_sideUnits[static_cast<std::size_t>(side)], old);
    eraseFirst(m_unitSprites, old);
    if (m_focusUnit == old)
        m_focusUnit = foot;
    if (m_playerLeaderUnit == old)
        m_playerLeaderUnit = foot;
    ApplyEquipSkillEffects(foot);
    foot->m_tile = old->m_tile;
    foot->m_sortKey = old->m_sortKey;
    if (foot->m_tile)
        foot->m_tile->unit = foot;
    m_unitSprites.push_back(foot);
    old->m_tile = nullptr;
    old->RemoveFromBattle(1);
    member->addEnergy(energy - member->getEnergy());
    // Parked rather than deleted: a rule of this frame may still hold the old unit's address.
    CMapObjectPool::getInstance()->releaseUnitSprite(old);
    foot->m_acted = 1;
    unit = foot;
}
