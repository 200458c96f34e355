/*
 * Moves food as a skill is used: one skill heals the caster's side and books the food that side
 * uses, the other cuts the food of an enemy. Both link the owner, do their work at once and attach
 * afterwards. The garrison test decides where the food goes in the first and whether a city battle
 * allows the cut in the second.
 */
#include "map/skills/CSupplySkills.h"

#include "map/BattleEffects.h"
#include "map/IBattleLayer.h"
#include "map/IBattleRoundParts.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/formulacalc1/FormulaUnit.h"
#include "map/skills/SkillFamilies.h"
#include "map/skills/SkillRegistry.h"
#include "map/skills/SkillTargets.h"
#include "general/CArmyType.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCity.h"

#include <cmath>

namespace {

constexpr int kFoodSettingFactor = 31;

} // namespace

// Goes from the unit to its main general and on to that general's city; a missing link anywhere, a
// null unit included, means no food is given.
void GiveCityFood(const CMapSprite* unit, int food)
{
    const int id = unit ? unit->MainGeneralId() : 0;
    CGeneral* main = id > 0 ? CGeneralManager::getInstance()->getGeneral(id) : nullptr;
    if (CCity* city = main ? main->getCity() : nullptr)
        city->addCityFood(food, 0);
}

void InstallSupplySkills(CSkillRegistry& registry)
{
    registry.Register(70, MakeSkill<CFieldHospitalSkill>);
    registry.Register(89, MakeSkill<CCutSuppliesSkill>);
}

bool IsGarrisonSide(const CMapSprite& unit)
{
    const IBattleLayer* layer = CurrentBattleLayer();
    return layer && layer->IgnoreGate() == 0 && layer->SideHasArmyType45(unit.m_side);
}

void CFieldHospitalSkill::Activate()
{
    LinkOwner();
    if (const CMapSprite* owner = Owner()) {
        const float factor = battleRoundWorld()->SettingFactor(kFoodSettingFactor, IsPlayerCampUnit(owner) ? 1 : 0);
        float use = 0.0f;
        for (CMapSprite* unit : FightingAllies(*owner))
            use += Heal(*unit, factor);
        // The use is summed as a fraction and truncated once at booking, so small units do not
        // each lose their remainder.
        const double food = use * Param(1);
        // The city's garrison feeds its city; every other army, the field battle's included, its work.
        if (IsGarrisonSide(*owner))
            GiveCityFood(owner, static_cast<int>(std::trunc(food)));
        else
            battleRoundWorld()->AddWorkFood(*owner, static_cast<int>(std::trunc(food)));
    }
    AttachWithCastEffect();
}

// The food use is taken from the soldiers after healing, so the healed ones eat too. A unit whose
// army type is not found uses none.
float CFieldHospitalSkill::Heal(CMapSprite& unit, float settingFactor) const
{
    if (unit.m_member && unit.m_member->getWounded() > 0) {
        const int before = unit.Soldiers();
        unit.m_member->healWounded(static_cast<float>(Param(0)));
        FloatNumberOver(&unit, unit.Soldiers() - before, 2);
    }
    const CArmyType* type = FindArmyType(unit.m_armyType);
    return static_cast<float>(unit.Soldiers()) * (type ? type->FightCost : 0.0f) * settingFactor;
}

CMapSprite* CCutSuppliesSkill::Victim(const CMapSprite& caster)
{
    const IMapLayerQueries* layer = CurrentMapLayer();
    if (layer == nullptr)
        return nullptr;
    int food = 0;
    // WorkFood's answer is the test here; the amount it writes is ignored. The order of the
    // layer's unit list decides which enemy comes first.
    for (CMapSprite* unit : layer->UnitSprites())
        if (unit && unit->m_side != caster.m_side && battleRoundWorld()->WorkFood(*unit, food))
            return unit;
    return nullptr;
}

void CCutSuppliesSkill::Activate()
{
    LinkOwner();
    const CMapSprite* owner = Owner();
    const IBattleLayer* layer = CurrentBattleLayer();
    // In a field battle either side may cut supplies; at a city only the garrison's side may.
    if (owner && layer && (layer->IgnoreGate() != 0 || IsGarrisonSide(*owner)))
        if (CMapSprite* victim = Victim(*owner)) {
            IBattleRoundWorld& world = *battleRoundWorld();
            int food = 0;
            world.WorkFood(*victim, food);
            // The remainder is truncated, not the share: 1001 food with Param(0) 0.25 leaves
            // 750.75, stored as 750.
            world.SetWorkFood(*victim, static_cast<int>(std::trunc(food - food * Param(0))));
        }
    AttachWithCastEffect();
}
