/*
 * Gives one-time help to the caster's side and repairs its machines. The support skill goes
 * through the fighting allies and lets the id decide what each of them gets, then attaches itself
 * to the owner. The repair goes through all units of the map layer, picks its own targets and
 * never attaches, so nothing of it stays on the owner.
 */
#include "map/skills/CSideSupportSkills.h"

#include "map/BattleEffects.h"
#include "map/skills/SkillFamilies.h"
#include "map/skills/SkillRegistry.h"
#include "map/skills/SkillTargets.h"

#include <cmath>

namespace {

constexpr int kCheer = 120;
constexpr int kNoCountdown = 99999;
constexpr int kCountdownShown = 100;

void cheer(CMapSprite& unit, int amount)
{
    unit.ChangeMorale(amount);
    unit.RefreshValuableBuff();
}

// A countdown of 3 becomes 99999, while one of 100 or more is left as it is.
void liftCountdown(CMapSprite& unit)
{
    if (unit.m_countdown < kCountdownShown)
        unit.m_countdown = kNoCountdown;
}

void healAllWounded(CMapSprite& unit)
{
    if (unit.m_member == nullptr)
        return;
    // The number shown is the real gain in soldiers, so the count is taken before the healing; a
    // unit without wounded returns early and shows no zero.
    const int before = unit.m_member->getSoldiers();
    if (unit.m_member->getWounded() <= 0)
        return;
    unit.m_member->healWounded(1.0f);
    FloatNumberOver(&unit, unit.m_member->getSoldiers() - before, 2);
}

} // namespace

void InstallSideSupportSkills(CSkillRegistry& registry)
{
    registry.Register({1, 10, 27, 32, 42}, MakeSkill<CSideSupportSkill>);
    registry.Register(22, MakeSkill<CSiegeRepairSkill>);
}

void CleanseControl(CMapSprite& unit)
{
    for (int type : {kBuffChaos, kBuffFear, kBuffDupe, kBuffProvocation, kBuffInfighting})
        unit.RemoveBuff(type);
}

CSideSupportSkill::CSideSupportSkill(int id, CMapSprite* caster) : CSpecialSkill(id, caster)
{
    if (id == 42)
        m_value0 = Param(0);
}

void CSideSupportSkill::Activate()
{
    LinkOwner();
    if (const CMapSprite* owner = Owner())
        for (CMapSprite* unit : FightingAllies(*owner))
            Help(*unit);
    // For skill 1 the cast effect plays before the skill is attached, for the others after it.
    AttachWithCastEffect(m_id == 1);
}

void CSideSupportSkill::Help(CMapSprite& unit) const
{
    switch (m_id) {
    // Skills 1 and 10 differ only in the healing, which 10 adds between the morale and the
    // countdown.
    case 1:
    case 10:
        CleanseControl(unit);
        cheer(unit, kCheer);
        if (m_id == 10)
            healAllWounded(unit);
        liftCountdown(unit);
        break;
    case 27:
        CleanseControl(unit);
        break;
    case 32: {
        // The caster gets the morale but neither the energy nor the tile effect, which go to its
        // allies alone.
        const bool other = &unit != Owner();
        if (other && unit.m_member)
            unit.m_member->addEnergy(static_cast<int>(std::trunc(Param(0))));
        cheer(unit, kCheer);
        if (other)
            PlayTileEffect(unit.m_tile, "effect_calm.txt", &unit);
        break;
    }
    case 42:
        cheer(unit, static_cast<int>(std::trunc(m_value0)));
        break;
    default:
        break;
    }
}

void CSiegeRepairSkill::Activate()
{
    LinkOwner();
    const CMapSprite* owner = Owner();
    const IMapLayerQueries* layer = CurrentMapLayer();
    if (owner && layer)
        for (CMapSprite* unit : layer->UnitSprites()) {
            if (unit == nullptr || unit->m_side != owner->m_side || unit->m_armyClass != 5 || !unit->m_member)
                continue;
            // The soldiers a machine was set up with are its full strength.
            const int soldiers = unit->m_member->getSoldiers();
            // A machine set up with 800 soldiers and now at 500 gets 300 back.
            const int missing = unit->m_startSoldiers - soldiers;
            // A machine with no soldiers left is not brought back by the repair.
            if (soldiers > 0 && missing != 0) {
                unit->m_member->addSoldiers(missing);
                FloatNumberOver(unit, missing, 2);
            }
        }
    PlayCastEffect();
}
