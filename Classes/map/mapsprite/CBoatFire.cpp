/*
 * Puts a burning ship on the map and lets it set the boats around it alight. Launch builds the
 * member first, initialises the unit from it and only then hands the unit to the layer. The unit
 * reads the member through a raw pointer, so the member has to live as long as that pointer is
 * set.
 */
#include "map/mapsprite/CBoatFire.h"

#include "common/GameRandom.h"
#include "map/CCorps.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/IBattleLayer.h"
#include "map/buff/CMarkerBuffs.h"
#include "map/mapsprite/ArchetypeSteps.h"

#include <array>

namespace {

constexpr float kSpreadChance = 0.8f;
constexpr int kArmyClassBoat = 4;

} // namespace

CBoatFire::CBoatFire(CTileManager* tiles) : CBattleUnit(tiles) {}

// The member goes before the unit's own end, which no longer reads it.
CBoatFire::~CBoatFire()
{
    // The base destructor runs after this body, so the pointer is cleared before the member it
    // points to is freed.
    m_member = nullptr;
    m_ownMember.reset();
}

void CBoatFire::InitFromMember(CCorpsMember* member, int direction, int column, int row)
{
    CBattleUnit::InitFromMember(member, direction, column, row);
}

CBoatFire* CBoatFire::Launch(CMapTile* tile)
{
    IBattleLayer* layer = CurrentBattleLayer();
    if (layer == nullptr || tile == nullptr || tile->unit)
        return nullptr;
    auto* ship = new CBoatFire(layer->GetTileManager());
    ship->m_ownMember = std::make_unique<CWeaponMember>();
    ship->m_ownMember->initWeaponUnit(kSoldiers, kArmyTypeFireShip, nullptr);
    ship->m_side = kSideNeutral;
    ship->InitFromMember(ship->m_ownMember.get(), 0, tile->column, tile->row);
    ship->ApplySideTint();
    layer->AddUnitSprite(ship, tile->column, tile->row);
    return ship;
}

void CBoatFire::SpreadFire()
{
    if (m_tileManager == nullptr)
        return;
    static constexpr std::array<std::array<int, 2>, 4> kBeside = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    for (const auto& [dc, dr] : kBeside) {
        // Every side draws, whatever stands there: the draws do not depend on the field.
        if (randomFloatBelow(1.0f) > kSpreadChance)
            continue;
        CMapTile* tile = m_tileManager->GetTile(m_column + dc, m_row + dr);
        CMapSprite* boat = tile ? tile->unit : nullptr;
        // Land troops that are afloat count as boats too. A boat that burns already is passed
        // over, so it gets no second fire from here.
        if (boat == nullptr || !(boat->m_armyClass == kArmyClassBoat || boat->m_onWater) ||
            boat->HasBuff(kBuffBoatFire))
            continue;
        (new CBoatFireBuff(m_tileManager))->Attach(tile, archetype::BoatTypeOf(*boat));
    }
}
