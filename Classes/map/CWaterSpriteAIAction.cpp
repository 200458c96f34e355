/*
 * Carries the units on water along the current, one after another, and settles the damage. Step is
 * called again and again with m_step as its memory: PickNext finds a unit, Drift starts its walk,
 * and Moving ends in water damage, a ram or the next pick. A ram goes on through BoatFlying and
 * VictimHurt, and AwaitDeath removes the beaten. Steps answer 0 while work remains and kDone at
 * the end. Units are held through links between calls, and each is fetched again and tested for
 * null before use.
 */
#include "map/CWaterSpriteAIAction.h"

#include "common/GameRandom.h"
#include "map/CFireBoatSprite.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/CSpriteMoveAction.h"
#include "map/CTileManager.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/mapsprite/ArchetypeSteps.h"

#include <array>

namespace {

constexpr int kStepStart = 0;
constexpr int kStepPick = 1;
constexpr int kStepBoatFlying = 2;
constexpr int kStepVictimHurt = 4;
constexpr int kStepDriftDeath = 7;
constexpr int kStepRamDeath = 19;
constexpr int kStepMoving = 21;
constexpr int kStepDone = 30;

// A boat's drift by its type, the smallest drifting furthest; the fire ship drifts like the smallest.
constexpr std::array<CWaterSpriteAIAction::TDriftRow, 5> kDriftRows = {
    {{32, 1, 5}, {33, 1, 4}, {34, 1, 3}, {35, 1, 2}, {kArmyTypeFireShip, 1, 5}}};

bool IsFireShip(const CMapSprite& unit)
{
    return unit.m_armyType == kArmyTypeFireShip;
}

// Null counts as closed, so DriftPath can pass on what GetTile gives beyond the edge of the grid.
bool OpenWater(const CMapTile* tile)
{
    return tile && !tile->block && tile->terrain == kTerrainWater;
}

// The drift's walk follows its own course: only the tiles it covers are open to the path search.
void OpenCourse(CTileManager& tiles, const CMapTile* start, const std::vector<CMapTile*>& course)
{
    // The whole grid is closed first, so marks left by an earlier computation cannot offer the
    // walk a shortcut. Moving clears this state again through ResetTurnMarks.
    for (int r = 0; r < tiles.Height(); ++r)
        for (int c = 0; c < tiles.Width(); ++c)
            tiles.GetTile(c, r)->pathExcluded = 1;
    for (CMapTile* tile : course) {
        tile->pathExcluded = 0;
        tile->moveCost = 1;
    }
    if (CMapTile* from = tiles.GetTile(start->column, start->row))
        from->pathExcluded = 0;
}

} // namespace

// Returns null for an unknown key. The pointer leads into a constant table and stays valid.
const CWaterSpriteAIAction::TDriftRow* CWaterSpriteAIAction::DriftRow(int key)
{
    for (const TDriftRow& row : kDriftRows)
        if (row.key == key)
            return &row;
    return nullptr;
}

CWaterSpriteAIAction::CWaterSpriteAIAction() = default;
CWaterSpriteAIAction::~CWaterSpriteAIAction() = default;

// Follows p1 as the direction of the current: 1 right, 2 down, 3 left, 4 up. A 0 on a later tile
// keeps the direction. From (3,5) with p1 = 1 and n = 3, over (4,5) with 0 and (5,5) with 2, the
// path is (4,5), (5,5), (5,6). It may be shorter than n, and is empty off the water.
std::vector<CMapTile*> CWaterSpriteAIAction::DriftPath(const CMapSprite& unit, int n)
{
    std::vector<CMapTile*> path;
    CTileManager* tiles = unit.m_tileManager;
    const CMapTile* tile = unit.m_tile;
    if (tiles == nullptr || tile == nullptr || tile->terrain != kTerrainWater)
        return path;
    static constexpr std::array<std::array<int, 2>, 5> kCurrent = {{{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    int direction = tile->p1;
    for (int i = 0; i < n; ++i) {
        // On the start tile 0 means no current and ends the drift at once; a value above 4 ends it
        // on any tile.
        if (direction <= 0 || direction > 4)
            break;
        const auto& [dc, dr] = kCurrent[static_cast<std::size_t>(direction)];
        CMapTile* next = tiles->GetTile(tile->column + dc, tile->row + dr);
        if (!OpenWater(next))
            break;
        if (next->unit) {
            // For a fire ship the occupied tile closes the path, which is how Drift recognises a
            // ram. Other units stop one tile short.
            if (IsFireShip(unit))
                path.push_back(next);
            break;
        }
        next->waterVisited = 1;
        path.push_back(next);
        tile = next;
        if (next->p1 != 0)
            direction = next->p1;
    }
    return path;
}

int CWaterSpriteAIAction::Step(CMapLayer* layer, float dt)
{
    if (layer == nullptr)
        return kDone;
    switch (m_step) {
    case kStepStart:
        if (CTileManager* tiles = layer->GetTileManager())
            tiles->ResetTurnMarks();
        // m_drifted allows one drift per unit in this action, so marks from before must go first.
        for (CMapSprite* unit : layer->m_unitSprites)
            unit->m_drifted = 0;
        m_step = kStepPick;
        [[fallthrough]];
    case kStepPick:
        return PickNext(*layer);
    case kStepMoving:
        return Moving(*layer, dt);
    case kStepBoatFlying:
        return BoatFlying();
    case kStepVictimHurt:
        return VictimHurt();
    case kStepDriftDeath:
        return AwaitDeath(*layer, m_unit);
    case kStepRamDeath:
        return AwaitDeath(*layer, m_victim);
    default:
        return kDone;
    }
}

// The search starts at the front each time and keeps no position in m_unitSprites, from which
// units may be removed between picks. The loop ends because Drift sets m_drifted on every way out;
// grounded units are skipped without the mark.
int CWaterSpriteAIAction::PickNext(CMapLayer& layer)
{
    // Units that hold against the current or find nothing to drift over are passed in the same frame.
    for (;;) {
        CMapSprite* next = nullptr;
        for (CMapSprite* unit : layer.m_unitSprites)
            if (unit->m_onWater && !unit->m_drifted && !unit->HasBuff(kBuffLinkGrounded)) {
                next = unit;
                break;
            }
        if (next == nullptr) {
            for (CMapSprite* unit : layer.m_unitSprites)
                unit->m_drifted = 0;
            m_step = kStepDone;
            return kDone;
        }
        if (const int result = Drift(layer, *next); result >= 0)
            return result;
    }
}

// -1 when the unit stays where it is (the next one is picked), else the step's answer.
int CWaterSpriteAIAction::Drift(CMapLayer& layer, CMapSprite& unit)
{
    const bool ship = IsFireShip(unit);
    // Fire ships are not asked whether they resist, so they drift whenever a current carries them.
    if (!ship && unit.ResistsDrift()) {
        unit.m_drifted = 1;
        return -1;
    }
    // A unit without a member looks up key 0, which has no row; its length becomes 0, its path
    // empty, and it is passed over.
    const TDriftRow* row = DriftRow(ship ? kArmyTypeFireShip : (unit.m_member ? unit.m_member->getBoatType() : 0));
    m_row = row ? *row : TDriftRow{0, 0, 0};
    m_length = row ? randomRange(row->lower, row->upper) : 0;
    m_path = DriftPath(unit, m_length);
    unit.m_drifted = 1;
    if (m_path.empty())
        return -1;
    m_unit.Link(&unit);
    // Reset for every unit, as the value of an earlier ship would otherwise send this one into a
    // ram after its walk.
    m_ram = 0;
    m_tile = m_path.back();
    if (ship && m_tile->unit) {
        // With the victim on the very next tile there is nothing to walk, so the ram starts at
        // once. With a path of 3 the ship walks to the second tile and rams the third.
        if (m_path.size() == 1)
            return Ram(layer, unit, m_tile);
        m_ram = 1;
        m_victim.Link(m_tile->unit);
        m_tile = m_path[m_path.size() - 2];
    }
    if (CTileManager* tiles = layer.GetTileManager())
        OpenCourse(*tiles, unit.m_tile, m_path);
    m_move = std::make_unique<CSpriteMoveAction>();
    m_move->Setup(&unit, m_tile, -1);
    m_step = kStepMoving;
    return 0;
}

// The marks are reset before the outcome is settled, so no later step sees the narrowed course. If
// the unit is gone after its walk, the next one is picked.
int CWaterSpriteAIAction::Moving(CMapLayer& layer, float dt)
{
    if (m_move && m_move->Step(&layer, dt) != kDone)
        return 0;
    m_move.reset();
    if (CTileManager* tiles = layer.GetTileManager())
        tiles->ResetTurnMarks();
    CMapSprite* unit = m_unit.Get();
    if (unit == nullptr) {
        m_step = kStepPick;
        return 0;
    }
    if (IsFireShip(*unit)) {
        CMapSprite* victim = m_victim.Get();
        // The victim's present tile is used, not the one noted when the drift began.
        if (m_ram && victim && victim->m_tile)
            return Ram(layer, *unit, victim->m_tile);
        m_step = kStepPick;
        return 0;
    }
    // The damage goes by the tiles in the path, not by the length drawn: a draw of 5 cut short
    // after 2 tiles counts as 2.
    unit->TakeDamage(nullptr, CalcWaterAmount(unit, static_cast<float>(m_path.size())), 0);
    m_step = unit->IsDefeated() ? kStepDriftDeath : kStepPick;
    return 0;
}

// Replaces the ship with a flying boat sprite. The damage and the ship's position are taken before
// RemoveUnit, because the ship must not be read after it has left the map.
int CWaterSpriteAIAction::Ram(CMapLayer& layer, CMapSprite& ship, CMapTile* tile)
{
    m_tile = tile;
    m_victim.Link(tile->unit);
    m_damage = tile->unit ? CalcCommandAmount(&ship, tile->unit) : 0;
    const int column = ship.m_column;
    const int row = ship.m_row;
    layer.RemoveUnit(&ship);
    CFireBoatSprite* boat = CMapObjectPool::getInstance()->acquireFireBoat();
    boat->m_tileManager = layer.GetTileManager();
    boat->Launch(column, row, tile->column, tile->row);
    layer.AddEffectSprite(boat, nullptr);
    m_boat.Link(boat);
    m_step = kStepBoatFlying;
    return 0;
}

int CWaterSpriteAIAction::BoatFlying()
{
    auto* boat = static_cast<CFireBoatSprite*>(m_boat.Get());
    // A lost boat link counts as arrived, so the action cannot wait forever for a sprite that is
    // gone.
    if (boat && !boat->m_arrived)
        return 0;
    if (boat)
        boat->Kill();
    m_boat.Link(nullptr);
    CMapSprite* victim = m_victim.Get();
    if (victim == nullptr) {
        m_step = kStepPick;
        return 0;
    }
    victim->TakeDamage(nullptr, m_damage, 0);
    if (victim->IsDefeated()) {
        m_step = kStepRamDeath;
        return 0;
    }
    // VictimHurt waits until the animation action is no longer 5, so this must be set before the
    // step changes.
    victim->SetAnimationAction(5);
    m_step = kStepVictimHurt;
    return 0;
}

int CWaterSpriteAIAction::VictimHurt()
{
    CMapSprite* victim = m_victim.Get();
    if (victim && victim->GetAnimationAction() == 5)
        return 0;
    if (victim)
        archetype::SetBoatOnFire(*victim);
    // Defeat is tested again after the fire is set, so a victim beaten by then still goes through
    // its death step.
    m_step = victim && victim->IsDefeated() ? kStepRamDeath : kStepPick;
    return 0;
}

// A unit the water has beaten plays its death and leaves the map once; then the next unit drifts.
int CWaterSpriteAIAction::AwaitDeath(CMapLayer& layer, CUnitLink& link)
{
    // Serves both the drifting unit and the rammed one through the link passed in. StepDeath runs
    // once per call until it reports kDone; an empty link simply moves on to the next pick.
    CMapSprite* unit = link.Get();
    if (unit && unit->StepDeath() != kDone)
        return 0;
    if (unit)
        layer.RemoveUnit(unit);
    link.Link(nullptr);
    m_step = kStepPick;
    return 0;
}
