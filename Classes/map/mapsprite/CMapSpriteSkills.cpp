// The special skills a unit holds and the ones its side and its enemies hold. The skill table's parameters as
// the battle reads them stand lower, with the formulas' tables (formulacalc1/SkillRows.cpp).

#include "general/CSpecialSkillManager.h"
#include "map/BattleMapCore.h"
#include "map/IBattleLayer.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/mapsprite/CHeldSkill.h"

#include <algorithm>

namespace {

// With sameSide false this accepts fighters of any side other than the given one; units outside
// the combat categories fail either way.
bool FightsFor(const CMapSprite* unit, int side, bool sameSide)
{
    return unit && IsCombatCategory(unit->m_armyClass) && (unit->m_side == side) == sameSide;
}

} // namespace

// The links are weak, so a skill object that is gone leaves an entry that yields null and is
// passed over, as is one marked inactive.
bool CMapSprite::HasSpecialSkill(int id) const
{
    return std::any_of(m_skills.begin(), m_skills.end(), [id](const TWeakLink<CHeldSkill>& link) {
        const CHeldSkill* skill = link.Get();
        return skill && skill->m_active && skill->m_id == id;
    });
}

bool CMapSprite::SideHasSpecialSkill(int id) const
{
    if (const IMapLayerQueries* layer = CurrentMapLayer())
        for (const CMapSprite* unit : layer->UnitSprites())
            if (FightsFor(unit, m_side, true) && unit->HasSpecialSkill(id))
                return true;
    // Covers a battle without a layer, and a unit the loop passed over because its class is not a
    // combat category.
    return HasSpecialSkill(id);
}

CMapSprite* CMapSprite::FindEnemyWithSpecialSkill(int id) const
{
    if (const IMapLayerQueries* layer = CurrentMapLayer())
        for (CMapSprite* unit : layer->UnitSprites())
            if (FightsFor(unit, m_side, false) && unit->HasSpecialSkill(id))
                return unit;
    return nullptr;
}

bool CMapSprite::EnemyHasSpecialSkill(int id) const
{
    return FindEnemyWithSpecialSkill(id) != nullptr;
}

bool CMapSprite::OpposingSideHasSpecialSkill(int id) const
{
    return EnemyHasSpecialSkill(id);
}

int CMapSprite::addSpecialSkill(CHeldSkill* skill)
{
    if (skill == nullptr)
        return 0;
    const int id = skill->m_id;
    const int keepDay = SkillKeepDay(id);
    m_skillNumber = keepDay + static_cast<int>(GetEquipmentSetBonus(this, id));
    m_hasSkillLabel = 1;
    // Army types 50 to 57 keep the label number they already show; only m_skillNumber changes for
    // them.
    if (m_armyType < 50 || m_armyType > 57)
        m_skillLabelShown = m_skillNumber;
    m_skillLabelSet = 1;
    bool held = false;
    for (const TWeakLink<CHeldSkill>& link : m_skills) {
        if (CHeldSkill* same = link.Get(); same && same->m_id == id) {
            same->SetRounds(keepDay);
            held = true;
        }
    }
    // The same skill again refreshes the one held; the caller sees it was not attached.
    if (held)
        return 1;
    // The unit keeps just a weak link, which does not hold the skill object alive.
    m_skills.emplace_back(skill);
    if (IBattleLayer* layer = CurrentBattleLayer())
        layer->AddSpecialSkill(skill->SpecialSkill());
    return 1;
}

int CMapSprite::RemoveSpecialSkill(CHeldSkill* skill)
{
    const auto it = std::find_if(m_skills.begin(), m_skills.end(),
                                 [skill](const TWeakLink<CHeldSkill>& link) { return link.Get() == skill; });
    // A link whose skill is gone also yields null, so a null argument could match one in the
    // search above. The null test keeps that entry from being erased and the pointer from being
    // used.
    if (skill == nullptr || it == m_skills.end())
        return 0;
    m_skills.erase(it);
    m_skillLabelSet = 0;
    skill->SetInactive();
    return 1;
}

// Skills 1, 27 and 103 protect the unit when any fighter of its side holds them. Skill 104 may
// also be held by another, but works only while no ally is near this unit. The six in the last
// loop must be its own.
bool CMapSprite::IsImmuneToControl() const
{
    if (IsSpecialArmyType(m_armyType))
        return true;
    if (SideHasSpecialSkill(1) || SideHasSpecialSkill(27) || SideHasSpecialSkill(103))
        return true;
    const IMapLayerQueries* layer = CurrentMapLayer();
    if (layer && SideHasSpecialSkill(104) && layer->HasNoAllyNear(this))
        return true;
    for (int id : {135, 178, 179, 180, 181, 182})
        if (HasSpecialSkill(id))
            return true;
    return false;
}

// Asks for the main general's skill number, not the skills held in m_skills, so it can be true
// while HasSpecialSkill finds none.
bool CMapSprite::GeneralHasSpecialSkill(const CMapSprite* unit)
{
    return unit && unit->m_member && unit->m_member->MainSpecialSkill() > 0;
}

// An ArmyClass of 0 in the row admits every category.
bool CMapSprite::MayCastSpecialSkill(const TSpecialSkill& row) const
{
    return (row.ArmyClass == 0 || row.ArmyClass == m_category) && row.SelectTarget <= 1;
}

bool CMapSprite::MayCastOwnSpecialSkill() const
{
    const int number = m_member ? m_member->MainSpecialSkill() : 0;
    const TSpecialSkill* row = number > 0 ? CSpecialSkillManager::getInstance()->getSkill(number) : nullptr;
    return row && MayCastSpecialSkill(*row);
}

// Only action kind 20 gets a cut. The row's SelectSkillID decides it, not the special skill's own
// number: 149, 152 and 161 give 20, 175 gives 15, and the rest, or a missing row, give 0.
int CMapSprite::GetSpecialSkillCostCut(int kind) const
{
    if (kind != 20 || m_member == nullptr)
        return 0;
    const TSpecialSkill* row = CheckedSpecialSkillRow(m_member->MainSpecialSkill());
    const int battleSkill = row ? row->SelectSkillID : 0;
    if (battleSkill == 149 || battleSkill == 152 || battleSkill == 161)
        return 20;
    return battleSkill == 175 ? 15 : 0;
}
