/*
 * Shows battle events as short-lived objects on the current layer. Each launcher first checks the
 * layer and its pointers, then takes an object from the pool, sets it up and hands it to the layer
 * last. That order means a refused call takes nothing from the pool, and the layer receives only
 * objects that are already started.
 */
#include "map/BattleEffects.h"

#include "map/CFloatingTexts.h"
#include "map/CImpactEffects.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/CProjectileEffects.h"
#include "map/IBattleLayer.h"

#include <cstring>

namespace {

// Floating texts start this far above the unit's foot point.
constexpr float kFloatLift = 50.0f;

} // namespace

// The whole name must match, case and ending included: "arrow_fire.txt" flies as an arrow,
// "arrow_fire" as a stone.
bool IsArrowFile(const char* file)
{
    static const char* const kArrows[] = {"arrow_common.txt", "arrow_fire.txt", "arrow_volleys.txt",
                                          "arrow_surpriseattack.txt", "arrow_chuanglu.txt"};
    if (file == nullptr)
        return false;
    for (const char* arrow : kArrows)
        if (std::strcmp(file, arrow) == 0)
            return true;
    return false;
}

CBomoEffect* PlayTileEffect(const CMapTile* tile, const char* file, CMapSprite* owner)
{
    IMapLayerQueries* layer = CurrentMapLayer();
    if (layer == nullptr || tile == nullptr || file == nullptr)
        return nullptr;
    CBomoEffect* effect = CMapObjectPool::getInstance()->acquireBomoEffect();
    effect->ShowOnTile(tile, file);
    layer->AddEffectSprite(effect, owner);
    return effect;
}

// When this answers null, onArrive is dropped without running, so a caller that waits for the
// landing must check the result.
CParabloaobjectManager* LaunchProjectile(const char* file, const CMapTile* from, const CMapTile* to,
                                         CMapSprite* shooter, CMapEffectSprite::FinishCallback onArrive)
{
    IMapLayerQueries* layer = CurrentMapLayer();
    if (layer == nullptr || from == nullptr || to == nullptr || file == nullptr)
        return nullptr;
    CMapObjectPool* pool = CMapObjectPool::getInstance();
    CParabloaobjectManager* projectile =
        IsArrowFile(file) ? static_cast<CParabloaobjectManager*>(pool->acquireArrow()) : pool->acquireStoneEffect();
    // Set before the launch, so the callback is in place when the flight begins.
    projectile->SetOnFinished(std::move(onArrive));
    projectile->Launch(file, from->column, from->row, to->column, to->row);
    layer->AddEffectSprite(projectile, shooter);
    return projectile;
}

// Asks for the battle layer, not the map layer the tile effects use; the two are installed
// separately, so one can be present without the other. Map y grows downwards: a unit at y 600
// starts its number at 550.
void FloatNumberOver(const CMapSprite* unit, int value, int mode)
{
    IBattleLayer* layer = CurrentBattleLayer();
    if (layer == nullptr || unit == nullptr)
        return;
    CFloatingNumber* number = CMapObjectPool::getInstance()->acquireFloatingNumber();
    number->Start(unit->m_x, unit->m_y - kFloatLift, mode,
                  mode == CFloatingNumber::kGain ? CFloatingNumber::kGainLayout : CFloatingNumber::kDamageLayout);
    number->SetValue(value);
    layer->AddFloatingNumber(number);
}

namespace {

// The flag picks the start call and the layer's list together, because skills and equipment skills
// number their names separately: index 5 means a different name in each.
void floatName(const CMapSprite* unit, int index, bool equipment)
{
    IBattleLayer* layer = CurrentBattleLayer();
    if (layer == nullptr || unit == nullptr)
        return;
    CSkillNameText* name = CMapObjectPool::getInstance()->acquireSkillName();
    if (equipment) {
        name->StartEquipment(unit->m_x, unit->m_y - kFloatLift, index);
        layer->AddEquipSkillText(name);
    } else {
        name->Start(unit->m_x, unit->m_y - kFloatLift, index);
        layer->AddSkillText(name);
    }
}

} // namespace

void FloatSkillNameOver(const CMapSprite* unit, int index)
{
    floatName(unit, index, false);
}

void FloatEquipmentNameOver(const CMapSprite* unit, int index)
{
    floatName(unit, index, true);
}
