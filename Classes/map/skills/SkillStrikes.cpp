/*
 * Supplies the shared steps of skills that strike enemies: finding victims by distance, removing
 * the defeated, testing resistance and changing a general's skill. The layer is looked up afresh
 * at each use, and without one no victims are found and nobody is removed. A strike has to stop
 * handling a victim once WipeOutIfDefeated answers true.
 */
#include "map/skills/SkillStrikes.h"

#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/IBattleLayer.h"

namespace {

constexpr int kResistingType = 8;
constexpr int kResistSkillName = 52; // the skill name floated over a unit that shrugs control off
constexpr int kHurtAnimation = 5;

} // namespace

std::vector<CMapSprite*> EnemiesWithin(const CMapSprite& caster, double radius)
{
    std::vector<CMapSprite*> victims;
    const IBattleLayer* layer = CurrentBattleLayer();
    if (layer == nullptr || caster.m_tile == nullptr)
        return victims;
    std::vector<CMapTile*> tiles;
    layer->CollectAllTiles(tiles);
    for (const CMapTile* tile : tiles) {
        CMapSprite* unit = tile->unit;
        // Only army classes 1 to 4 count as victims; other units on a tile are passed over.
        if (unit == nullptr || unit->m_side == caster.m_side || unit->m_armyClass < 1 || unit->m_armyClass > 4)
            continue;
        // The radius is inclusive: at radius 2 a unit at distance 2 is hit.
        if (CTileManager::TileDistance(caster.m_tile, tile) <= radius)
            victims.push_back(unit);
    }
    return victims;
}

bool WipeOutIfDefeated(CMapSprite& victim)
{
    if (!victim.IsDefeated())
        return false;
    // The answer stays true without a layer, though no removal takes place then.
    if (IBattleLayer* layer = CurrentBattleLayer())
        layer->RemoveWipedOutUnit(&victim);
    return true;
}

bool ResistsControl(CMapSprite& victim)
{
    if (victim.m_armyType != kResistingType)
        return false;
    victim.ShowSkillText(kResistSkillName);
    return true;
}

void PlayHurt(CMapSprite& victim)
{
    victim.SetAnimationAction(kHurtAnimation);
}

void SetGeneralSpecialSkill(CMapSprite& unit, int id)
{
    if (unit.m_member == nullptr)
        return;
    // Both the member and the general's record are written, so that the two agree; an id of 0 or
    // below has no record to change.
    unit.m_member->SetMainSpecialSkill(id);
    const int generalId = unit.m_member->MainGeneralId();
    if (CGeneral* general = generalId > 0 ? CGeneralManager::getInstance()->getGeneral(generalId) : nullptr)
        general->specialskill = id;
}
