#include "map/CBattleInputController.h"

#include "map/BattleCamera.h"
#include "map/CMapLayer.h"
#include "map/CTileManager.h"
#include "map/IBattleDeployment.h"

namespace {

CBattleInputController*& currentController()
{
    static CBattleInputController* controller = nullptr;
    return controller;
}

constexpr int kArmyTypeUnselectable = 45;
constexpr int kArmyTypeFixedEngine = 43;

// The class a unit fights as on a tile: on water every unit counts as a boat.
int classOnTile(const CMapSprite& unit, const CMapTile& tile)
{
    return tile.terrain == kTerrainWater ? 4 : unit.m_category;
}

} // namespace

CBattleInputController* GetInputController()
{
    CBattleInputController*& controller = currentController();
    if (controller == nullptr) {
        controller = new CBattleInputController;
        controller->InitController(CMapLayer::GetCurrent());
    }
    return controller;
}

void DestroyInputController()
{
    CBattleInputController*& controller = currentController();
    if (controller)
        controller->SetMarkedUnit(nullptr);
    delete controller;
    controller = nullptr;
}

void CBattleInputController::InitController(CMapLayer* layer)
{
    m_layer = layer;
    m_mode = kIdle;
    m_command = kNoCommand;
    m_actionKind = -1;
    m_markedUnit.Link(nullptr);
}

void CBattleInputController::SetMode(int mode)
{
    // On hold the battle waits to be released: nothing else may wake it.
    if (m_mode == kHold && mode != kReleased)
        return;
    m_mode = mode;
    if (mode == kBusy)
        m_markedUnit.Link(nullptr);
}

void CBattleInputController::OnMapTap(float screenX, float screenY)
{
    CMapLayer* layer = m_layer ? m_layer : CMapLayer::GetCurrent();
    if (layer == nullptr)
        return;
    layer->m_lastMouse = {screenX, screenY};
    const TMapPoint point = ScreenToMap(screenX, screenY);
    CTileManager* tiles = layer->GetTileManager();
    CMapTile* tile = tiles ? tiles->TileAtPoint(point.x, point.y) : nullptr;
    if (m_mode == kDeploy && layer->m_fieldLayout) {
        layer->m_fieldLayout->OnTap(tile, screenX, screenY);
        return;
    }
    if (m_mode == kPickUnit || m_mode == kPickDestination || m_mode == kPickTarget)
        layer->m_pressPosition = {screenX, screenY};
    if (m_mode == kPickUnit && layer->MayAct()) {
        PickUnit(tile);
    } else if (m_mode == kPickDestination) {
        layer->m_cursorTile = tile;
        layer->m_linkMoveMode = 0;
        // The move ends where it really can: a wall top is climbed from its foot, an unreachable tile is no pick.
        if (tile && layer->SelectedUnit())
            layer->m_actionTile = layer->ResolveMoveTarget(layer->SelectedUnit(), tile);
    } else if (m_mode == kPickTarget) {
        PickTarget(tile);
    }
}

void CBattleInputController::PickUnit(CMapTile* tile)
{
    CMapSprite* unit = tile ? tile->unit : nullptr;
    if (unit == nullptr || unit->m_side != kSideFirst)
        return;
    // An appointed unit may be picked again; others only while they have not acted.
    if (!unit->CarriesBuff(kBuffAppoint) && unit->m_acted)
        return;
    if (unit->m_armyType == kArmyTypeUnselectable)
        return;
    m_layer->m_overlayShown.path = false;
    m_layer->SetSelectedUnit(unit);
    if (classOnTile(*unit, *tile) == kCategoryMachine && unit->EffectiveArmyType() == kArmyTypeFixedEngine)
        m_layer->SetSelectedUnit(nullptr);
}

void CBattleInputController::PickTarget(CMapTile* tile)
{
    if (tile == nullptr || m_actionKind < 0 || m_actionKind >= CMapLayer::kActionKinds)
        return;
    CTileManager* tiles = m_layer->GetTileManager();
    for (CMapTile* target : m_layer->m_actionTargets[m_actionKind]) {
        // A passage stands for the wall top it leads to.
        CMapTile* stands =
            target && target->kind == kTileKindPassage && tiles ? tiles->FindPassageTarget(target) : target;
        if (stands == tile) {
            m_layer->m_targetTile = target;
            m_layer->m_targetUnit = tile->unit;
            return;
        }
    }
}
