// What the deployment layout puts on the map: the units of both sides, the traps, the barricades and the
// gate cart, and the taps of the player's manual placement.

#include "map/CFieldFightLayout.h"

#include "base/CCConsole.h"
#include "common/GameRandom.h"
#include "common/SoundManager.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/CCorps.h"
#include "map/mapsprite/CFieldUnits.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CTileManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>

namespace {

constexpr int kArmyTypeTigerGuard = 50;
constexpr int kArmyTypeEliteGuard = 51;
constexpr int kArmyTypeAzureBeast = 52;
constexpr int kArmyTypeGateCart = 42;
constexpr int kArmyTypeBarricade = 43;
constexpr int kBarricadeSoldiers = 600;
constexpr int kGateCartSoldiers = 1000;

bool isEmpty(const CMapTile* tile)
{
    return tile && tile->unit == nullptr && tile->buff == nullptr;
}

// Tiles of the list without a unit and without a buff, in list order.
std::vector<CMapTile*> emptyTilesOf(const std::vector<CMapTile*>& tiles)
{
    std::vector<CMapTile*> out;
    std::copy_if(tiles.begin(), tiles.end(), std::back_inserter(out), isEmpty);
    return out;
}

template <typename T> T* drawFrom(const std::vector<T*>& list, int (*draw)(int))
{
    return list.empty() ? nullptr : list[static_cast<std::size_t>(draw(static_cast<int>(list.size())))];
}

} // namespace

std::vector<CMapTile*> CFieldFightLayout::FreeTilesOf(const std::vector<CMapTile*>& tiles) const
{
    std::vector<CMapTile*> out;
    std::copy_if(tiles.begin(), tiles.end(), std::back_inserter(out),
                 [](const CMapTile* t) { return t && t->unit == nullptr; });
    return out;
}

// Kind-6 tiles go to foot and bowmen first; the others never stand on them. Both sides draw with the game's
// generator: where a unit stands decides the battle, and the cosmetic generator is shared with the picture
// loading thread, so a draw from it would make a replay of the same seed place the units elsewhere.
static CMapTile* chooseDeployTile(const std::vector<CMapTile*>& free, const CMapSprite* unit, int (*draw)(int))
{
    std::vector<CMapTile*> walls, others;
    for (CMapTile* tile : free)
        (tile->kind == kTileKindPassageEnd ? walls : others).push_back(tile);
    if ((unit->m_armyClass == 1 || unit->m_armyClass == 3) && !walls.empty())
        return drawFrom(walls, draw);
    return drawFrom(others, draw);
}

bool CFieldFightLayout::PlaceOwnUnitAutomatically(CMapSprite* unit)
{
    CMapTile* tile = unit ? chooseDeployTile(FreeTilesOf(m_ownTiles), unit, randomBelow) : nullptr;
    if (tile == nullptr)
        return false; // parked and reported when the layout finishes
    m_layer->AddUnitSprite(unit, tile->column, tile->row);
    return true;
}

bool CFieldFightLayout::PlaceEnemyUnit(CMapSprite* unit)
{
    CTileManager* tiles = m_layer->GetTileManager();
    if (unit == nullptr || tiles == nullptr)
        return false;
    if (m_layer->m_specialBattle[1] && unit->m_armyType == kArmyTypeTigerGuard) {
        m_layer->AddUnitSprite(unit, 13, 4);
        return true;
    }
    if (m_layer->m_specialBattle[1] && unit->m_armyType == kArmyTypeEliteGuard) {
        static constexpr int kSpots[5][2] = {{10, 6}, {16, 6}, {10, 8}, {16, 8}, {10, 10}};
        int column = 16, row = 10;
        for (const auto& spot : kSpots) {
            const CMapTile* tile = tiles->GetTile(spot[0], spot[1]);
            if (tile && tile->unit == nullptr) {
                column = spot[0];
                row = spot[1];
                break;
            }
        }
        m_layer->AddUnitSprite(unit, column, row);
        return true;
    }
    if (!m_layer->m_specialBattle[1] && unit->m_armyType == kArmyTypeAzureBeast) {
        m_layer->AddUnitSprite(unit, 12, 3);
        for (auto [c, r] : {std::pair{12, 3}, {13, 3}, {13, 4}, {12, 4}})
            if (CMapTile* tile = tiles->GetTile(c, r))
                tile->unit = unit;
        return true;
    }
    CMapTile* tile = chooseDeployTile(FreeTilesOf(m_enemyTiles), unit, randomBelow);
    if (tile == nullptr)
        return false;
    m_layer->AddUnitSprite(unit, tile->column, tile->row);
    return true;
}

bool CFieldFightLayout::LayTrapAutomatically(int group, CMapSprite* unit, int side)
{
    if (unit == nullptr)
        return false;
    const CPlacePreview& preview = m_layer->m_placePreview;
    std::vector<int> kinds;
    for (int kind = 0; kind < CPlacePreview::kTrapKinds; ++kind) {
        const auto& list = preview.GetTrapTiles(group, kind);
        if (std::any_of(list.begin(), list.end(), isEmpty))
            kinds.push_back(kind);
    }
    if (kinds.empty())
        return false;
    const int kind = kinds[static_cast<std::size_t>(randomBelow(static_cast<int>(kinds.size())))];
    CMapTile* tile = drawFrom(emptyTilesOf(preview.GetTrapTiles(group, kind)), randomBelow);
    CBuffer* trap = m_layer->LayTrapForUnit(unit, tile, kind);
    if (trap && side == kSideFirst)
        m_ownTraps.push_back(trap);
    return trap != nullptr;
}

CMapSprite* CFieldFightLayout::CreateBarricade()
{
    // Barricades are bought only while the battle holds both its corps.
    if (m_ownCorps == nullptr || m_enemyCorps == nullptr)
        return nullptr;
    auto* barricade = new CLuJiaoJuMa(m_layer->GetTileManager());
    barricade->m_side = kSideNeutral;
    barricade->InitFromCorps(m_layer->MakeWeaponMember(kBarricadeSoldiers, kArmyTypeBarricade, nullptr), 0, -1, -1);
    barricade->m_armyType = kArmyTypeBarricade;
    barricade->m_category = kCategoryMachine;
    // It joins the neutral units when it is put on the map; one that finds no site is parked.
    return barricade;
}

bool CFieldFightLayout::PlaceBarricadeOnSite(int group, CMapSprite* barricade)
{
    CMapTile* tile = drawFrom(emptyTilesOf(m_layer->m_placePreview.GetSiteTiles(group)), randomBelow);
    if (tile == nullptr) {
        DropBarricade(barricade);
        return false;
    }
    m_layer->AddUnitSprite(barricade, tile->column, tile->row);
    if (group == CPlacePreview::kGroupA)
        m_ownBarricades.push_back(barricade);
    return true;
}

void CFieldFightLayout::DropBarricade(CMapSprite* barricade)
{
    if (barricade == nullptr)
        return;
    auto erase = [barricade](std::vector<CMapSprite*>& list) {
        list.erase(std::remove(list.begin(), list.end(), barricade), list.end());
    };
    erase(m_layer->m_neutralUnits);
    erase(m_layer->m_unitSprites);
    if (barricade->m_tile && barricade->m_tile->unit == barricade)
        barricade->m_tile->unit = nullptr;
    barricade->m_tile = nullptr;
    CMapObjectPool::getInstance()->releaseUnitSprite(barricade);
}

void CFieldFightLayout::TakeOwnBarricadesBack()
{
    *m_ownMoney += m_barricadesCharged;
    m_barricadesCharged = 0;
    for (CMapSprite* barricade : m_ownBarricades)
        DropBarricade(barricade);
    m_ownBarricades.clear();
}

bool CFieldFightLayout::PlaceGateCart(int side, CCamp* camp)
{
    if (m_gateTiles.size() < 2 || m_gateTiles[0] == nullptr)
        return false;
    CCity* capital = camp ? camp->getCapital() : nullptr;
    CCorps* corps = side == kSideFirst ? m_ownCorps : m_enemyCorps;
    auto* cart = new CSaiMenDaoChe(m_layer->GetTileManager());
    cart->m_side = side;
    CWeaponMember* member = m_layer->MakeWeaponMember(kGateCartSoldiers, kArmyTypeGateCart, corps);
    member->m_hasCamp = capital && capital->getCityOwner();
    cart->InitFromCorps(member, 0, m_gateTiles[0]->column, m_gateTiles[0]->row);
    cart->m_armyType = kArmyTypeGateCart;
    cart->m_category = kCategoryMachine;
    m_layer->AddUnitSprite(cart, m_gateTiles[0]->column, m_gateTiles[0]->row);
    cart->SetTiles(m_gateTiles[0], m_gateTiles[1]);
    cart->AttachBuildingBuff();
    return true;
}

void CFieldFightLayout::ArrangeEnemy()
{
    for (CMapSprite* unit : m_enemyUnits)
        PlaceEnemyUnit(unit);
    CPlacePreview& preview = m_layer->m_placePreview;
    int* money = m_enemyMoney;
    if (m_enemySiegeRole == 0 && preview.HasPlacementArea(CPlacePreview::kGroupB) && m_enemyTrapsAllowed) {
        m_enemyTrapCount = std::min(m_enemyCount, *money / kTrapPrice);
        if (m_enemyTrapCount > 0 && preview.CountFreeTrapTiles(CPlacePreview::kGroupB, m_enemyTrapCount)) {
            int n = m_enemyTrapCount;
            for (CMapSprite* unit : m_enemyUnits) {
                if (n <= 0 || *money < kTrapPrice)
                    break;
                if (LayTrapAutomatically(CPlacePreview::kGroupB, unit, kSideSecond))
                    *money -= kTrapPrice;
                --n;
            }
        }
        m_enemyBarricadeCount = std::min(m_enemyCount, *money / kBarricadePrice);
        if (m_enemyBarricadeCount > 0 && preview.CountFreeSiteTiles(CPlacePreview::kGroupB, m_enemyBarricadeCount)) {
            for (int i = 0; i < m_enemyBarricadeCount && *money >= kBarricadePrice; ++i) {
                CMapSprite* barricade = CreateBarricade();
                if (barricade && PlaceBarricadeOnSite(CPlacePreview::kGroupB, barricade))
                    *money -= kBarricadePrice;
            }
        }
    } else if (m_enemySiegeRole == 2 && m_enemyCorps) {
        if (m_enemyCorps->m_workCity)
            m_enemyMoney = &m_enemyCorps->m_workCity->getMoneyRef();
        if (GateCartOffered(kSideSecond) && PlaceGateCart(kSideSecond, m_enemyCamp))
            *m_enemyMoney -= kGateCartPrice;
    }
}

void CFieldFightLayout::StartTrapPlacement(int kind)
{
    CPlacePreview& preview = m_layer->m_placePreview;
    preview.SetMode(CPlacePreview::kModeTrap);
    preview.SetTrapKind(kind);
    preview.ShowAllowedTiles();
    preview.SetActive(1);
    preview.LoadPreviewSprite(preview.PreviewFileName(), 0);
    m_trapKindChosen = 1;
}

void CFieldFightLayout::OnTileTapped(CMapTile* tile, float, float)
{
    // One tap places one thing: a step already done waits for the next update.
    if (m_promptShown || tile == nullptr || m_finished || m_stepDone)
        return;
    CPlacePreview& preview = m_layer->m_placePreview;
    // A tap is where the pointer is: the preview judges the tapped tile.
    preview.SetCursorTile(tile);
    const bool allowed = preview.CanPlaceAt(tile);
    if (m_clickMode == 0) {
        if (!allowed || tile->p0 != m_ownGroup || m_index >= m_ownCount || m_state != 2)
            return;
        m_layer->AddUnitSprite(m_rows[static_cast<std::size_t>(m_index)].unit, tile->column, tile->row);
        m_stepDone = 1;
        preview.ResetPreview();
    } else if (m_clickMode == 1) {
        if (!m_trapKindChosen || !allowed || m_index >= m_ownCount || m_state != 5)
            return;
        if (CBuffer* trap =
                m_layer->LayTrapForUnit(m_rows[static_cast<std::size_t>(m_index)].unit, tile, preview.GetTrapKind()))
            m_ownTraps.push_back(trap);
        m_stepDone = 1;
        preview.ResetPreview();
    } else if (m_clickMode == 2) {
        if (!allowed || m_allBarricadesPlaced || m_state != 10)
            return;
        m_stepDone = 1;
        if (CMapSprite* barricade = CreateBarricade()) {
            m_layer->AddUnitSprite(barricade, tile->column, tile->row);
            m_ownBarricades.push_back(barricade);
            m_barricadePlaced = true;
        }
        preview.ResetPreview();
    }
}
