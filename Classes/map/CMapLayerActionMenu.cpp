// The action menu of the selected unit: the targets of every action kind from the tile it acts from, the
// entries with their costs, and the target highlight of the kind the player chose.

#include "map/CMapLayer.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/TextById.h"
#include "general/CBattleSkillTable.h"
#include "general/CSpecialSkillManager.h"
#include "map/COverlayBatch.h"
#include "map/CTileManager.h"
#include "map/IBattleRoundParts.h"

#include <algorithm>

namespace {

constexpr int kArmyTypeGuard = 31; // its second attack is kind 19
// This army type alone skips the CanUseTactics condition on its special skill entry in
// BuildActionMenu.
constexpr int kArmyTypeFreeSkill = 50;
// Strategy n reads its cost from skill 401 + n and its label from text 4110 + n, so the last one,
// n = 5, uses 406 and 4115.
constexpr int kStrategySkillBase = 401;
constexpr int kStrategyTextBase = 4110;
constexpr int kStrategies = 6;
// Both skills stay disabled in the menu unless IsOutnumbered holds for the unit.
constexpr int kSkillNeedsOutnumbered1 = 107;
constexpr int kSkillNeedsOutnumbered2 = 157;

using TexRect = COverlayBatch::TexRect;
// The cell bounds are exact multiples of 1/1024: this one runs from 1/1024 to 129/1024, an extent
// of 128/1024, and the two cells below have the same extent.
constexpr TexRect kRangeCell{0.0009765625f, 0.0009765625f, 0.1259765625f, 0.1259765625f};
constexpr TexRect kHoverCell{0.3759765625f, 0.0009765625f, 0.5009765625f, 0.1259765625f};
constexpr TexRect kSecondTargetCell{0.837890625f, 0.1396484375f, 0.962890625f, 0.2646484375f};

// Built on the first call and then shared by drawTiles and PickTile. Each user must reset it, fill
// it and copy it out before another user runs, because the quads of the previous user are still in
// it.
COverlayBatch& rangeBatch()
{
    static COverlayBatch batch = [] {
        COverlayBatch b;
        b.InitBatch();
        return b;
    }();
    return batch;
}

// Draws each tile with the cell into the geometry; the number of quads drawn.
int drawTiles(const std::vector<CMapTile*>& tiles, const TexRect& cell, CEffectGeometry* geometry)
{
    COverlayBatch& batch = rangeBatch();
    batch.ResetBatch();
    for (const CMapTile* tile : tiles)
        batch.AddTileQuad(*tile, cell, 1.0f, 0.0f, 0.0f);
    batch.CopyTo(geometry);
    return batch.GetCount();
}

// The label form is name, then cost in brackets: "Charge" with cost 12 becomes "Charge(12)".
std::string costed(const char* name, int cost)
{
    char line[256];
    formatText(line, sizeof line, "%s(%d)", name, cost);
    return line;
}

// The general skills whose mastery makes a tactic available, and the action kind each gives.
constexpr std::pair<int, int> kTactics[] = {{6, 7},   {7, 8},   {8, 9},   {9, 10},  {10, 11}, {11, 12},
                                            {12, 13}, {14, 14}, {15, 15}, {16, 16}, {18, 17}};

bool skillBarredOnActivityMaps(int skill)
{
    return skill == 9 || skill == 35 || skill == 48 || skill == 49 || skill == 106;
}

} // namespace

// Water overrides the category: whatever the unit is, it attacks as class 4 there. A null tile
// falls back to the unit's own category.
int CMapLayer::AttackClassOn(const CMapSprite& unit, const CMapTile* tile)
{
    return tile && tile->terrain == kTerrainWater ? 4 : unit.m_category;
}

// Yields the unit's two attack kinds, or -1 for both when its class has none, so callers must skip
// negative kinds before indexing m_actionTargets.
void CMapLayer::AttackKinds(const CMapSprite& unit, const CMapTile* tile, int& first, int& second)
{
    first = second = -1;
    switch (AttackClassOn(unit, tile)) {
    case 1:
        first = 1, second = 2;
        break;
    case 2:
        first = 3, second = 4;
        break;
    case 3:
    case 4:
        first = 5, second = 6;
        break;
    default:
        return;
    }
    // Replaces only the second kind, after the terrain has been considered: a guard of category 1
    // gets 1 and 19 on land, but 5 and 19 on water.
    if (unit.m_armyType == kArmyTypeGuard)
        second = 19;
}

// A tactic counts as mastered from level 50 upwards. The result keeps the order of kTactics, which
// is also the order of the menu entries.
std::vector<int> CMapLayer::TacticKinds(const CMapSprite& unit)
{
    std::vector<int> kinds;
    const IBattleRoundParts& parts = *battleRoundParts();
    for (const auto& [skill, kind] : kTactics)
        if (parts.BestSkillLevel(unit, skill) >= 50)
            kinds.push_back(kind);
    return kinds;
}

// Rebuilds the target lists first, since most entries are enabled only if their kind has a target.
// An entry that opens a submenu carries a number as its third argument, and the entries of that
// submenu repeat it as their last number: 1 for attacks and the special skill, 2 for tactics, 6
// for strategies.
void CMapLayer::BuildActionMenu()
{
    ClearMenu();
    CMapSprite* unit = SelectedUnit();
    if (unit == nullptr)
        return;
    IBattleRoundParts& parts = *battleRoundParts();
    // Done before the buff check below, so a unit that gets the short menu is left with no targets
    // of any kind.
    for (auto& list : m_actionTargets)
        list.clear();
    // With this buff the usual labels still appear, but greyed out; entry 7 is the only one
    // enabled, and it carries text 684 instead of 721.
    if (unit->CarriesBuff(kBuffAppoint)) {
        for (int id : {71, 6634, 6327, 7101, 752, 6027, 770})
            AddMenuEntry(0, 0, 0, 0, 0, textById(id));
        AddMenuEntry(7, 1, 0, 0, 0, textById(684));
        AddMenuEntry(0, 0, 0, 0, 0, textById(71382));
        ShowMenuLevel(0, 0, true);
        return;
    }
    const CMapTile* acting = m_actionTile;
    // True only when a city gate unit stands on the gate tile, the unit's side has siege role 3
    // and it acts from row 8, column 11 or 12. It then loses its move and attack targets and
    // cannot call a weapon.
    const bool gateFlag = m_gateTile && m_gateTile->unit && m_gateTile->unit->m_armyType == kArmyTypeCityGate &&
                          SiegeRole(unit->m_side) == 3 && acting && acting->row == 8 &&
                          (acting->column == 11 || acting->column == 12);
    // In link move mode the lists stay empty, which disables every entry that depends on
    // hasTargets.
    if (!m_linkMoveMode) {
        for (int kind = 0; kind < kActionKinds; ++kind)
            parts.CollectActionTargets(*unit, kind, acting, m_moveRange,
                                       m_actionTargets[static_cast<std::size_t>(kind)]);
        if (gateFlag)
            for (int kind : {0, 1, 2, 3, 4, 5, 6, 19})
                m_actionTargets[static_cast<std::size_t>(kind)].clear();
    }
    auto hasTargets = [this](int kind) { return !m_actionTargets[static_cast<std::size_t>(kind)].empty(); };
    // Evaluated once; it gates tactics, attacks and, except for one army type, the special skill.
    const bool tactics = CanUseTactics(unit);
    for (int kind : TacticKinds(*unit)) {
        const std::string name = parts.ActionName(*unit, kind);
        const bool enabled = !(parts.ActionNumber(*unit, kind) == 6 && m_online) && hasTargets(kind) && tactics;
        // Kind 12 shows no cost of its own because it leads to the six strategies, which each show
        // theirs.
        const std::string label = kind == 12 ? name : costed(name.c_str(), parts.ActionCost(*unit, kind));
        AddMenuEntry(kind, enabled ? 1 : 0, kind == 12 ? 6 : 0, 1, 2, label.c_str());
    }
    if (unit->m_category != kCategoryMachine) {
        int first = 0;
        int second = 0;
        AttackKinds(*unit, acting, first, second);
        for (int kind : {first, second})
            if (kind >= 0) {
                // An attack needs a target, the strong ability for that kind and the right to use
                // tactics; missing any one greys the entry out but keeps it visible.
                const bool enabled = hasTargets(kind) && parts.HasStrongAbility(*unit, kind) && tactics;
                AddMenuEntry(kind, enabled ? 1 : 0, 0, 1, 1,
                             costed(parts.ActionName(*unit, kind).c_str(), parts.ActionCost(*unit, kind)).c_str());
            }
    }
    if (const int skill = parts.MainSpecialSkill(*unit); skill > 0) {
        const int cost = parts.ActionCost(*unit, 20);
        // The skill's row names the category that may cast it and whether it needs a target.
        const TSpecialSkill* row = CSpecialSkillManager::getInstance()->getSkill(skill);
        // A skill whose SelectTarget is 0 passes without targets, so link move mode has to be
        // tested explicitly here. Energy equal to the cost is enough.
        bool enabled = row && unit->MayCastSpecialSkill(*row) && (row->SelectTarget == 0 || hasTargets(20)) &&
                       parts.Energy(*unit) >= cost && m_linkMoveMode == 0;
        // Three independent bars: listed skills on activity maps or special battles 2 and 3, skill
        // 94 for category 3, and the two skills that need the unit to be outnumbered.
        if ((skillBarredOnActivityMaps(skill) &&
             (m_mapFileName == "activitie1.sgm" || m_specialBattle[2] || m_specialBattle[3])) ||
            (unit->m_category == 3 && skill == 94) ||
            ((skill == kSkillNeedsOutnumbered1 || skill == kSkillNeedsOutnumbered2) && !IsOutnumbered(unit)))
            enabled = false;
        if (unit->m_armyType != kArmyTypeFreeSkill && !tactics)
            enabled = false;
        AddMenuEntry(20, enabled ? 1 : 0, 0, 1, 1, costed(parts.ActionName(*unit, 20).c_str(), cost).c_str());
    }
    // These entries are added for every unit that reaches this point, but they sit in submenu 6,
    // which only the kind 12 entry refers to. A strategy without a skill row is shown with cost 0.
    for (int n = 0; n < kStrategies; ++n) {
        const TBattleSkill* skill = CBattleSkillTable::getInstance()->getSkill(kStrategySkillBase + n);
        const int cost = skill ? skill->SkillPoint : 0;
        const bool enabled = !m_strategyFlag && parts.Energy(*unit) >= cost;
        AddMenuEntry(n, enabled ? 1 : 0, 0, 2, 6, costed(textById(kStrategyTextBase + n), cost).c_str());
    }
    const bool machine = unit->m_category == kCategoryMachine;
    AddMenuEntry(0, 1, 0, 0, 0, textById(71));
    // The cursor is on a passage end while the unit acts from elsewhere; a null acting tile counts
    // as elsewhere. Category 1 may not move there.
    const bool cursorOnWall =
        m_cursorTile && m_cursorTile->kind == kTileKindPassageEnd && !(acting && acting->kind == kTileKindPassageEnd);
    AddMenuEntry(1, hasTargets(0) && !(unit->m_category == 1 && cursorOnWall) ? 1 : 0, 0, 0, 0, textById(6634));
    // A unit without a member gets weapon type 0, which matches none of the three accepted types.
    const int weapon = unit->m_member ? unit->m_member->m_weaponType : 0;
    // The first two siege flags are per side: index 0 for the first side, 1 for the other.
    // CanCallWeapon comes last, so it runs only once all the cheaper conditions hold.
    const bool weaponCall = !m_online && m_siegeFlags[static_cast<std::size_t>(unit->m_side == kSideFirst ? 0 : 1)] &&
                            (weapon == 38 || weapon == 39 || weapon == 40) && !unit->m_calledWeapon && acting &&
                            acting->terrain != kTerrainWater && m_cursorTile && m_cursorTile->kind == 0 && !gateFlag &&
                            CanCallWeapon(*unit);
    AddMenuEntry(2, weaponCall ? 1 : 0, 0, 0, 0, textById(6327));
    AddMenuEntry(0, machine ? 0 : 1, 1, 0, 0, textById(7101));
    AddMenuEntry(4, hasTargets(18) && !machine ? 1 : 0, 0, 0, 0,
                 costed(textById(752), parts.ActionCost(*unit, 18)).c_str());
    AddMenuEntry(0, machine ? 0 : 1, 2, 0, 0, textById(6027));
    AddMenuEntry(6, m_siegeFlags[2] && unit->m_category == 2 ? 1 : 0, 0, 0, 0, textById(770));
    // Disabled only online and only for a unit whose member is a commander.
    AddMenuEntry(7, !m_online || !(unit->m_member && unit->m_member->m_commander) ? 1 : 0, 0, 0, 0, textById(721));
    AddMenuEntry(8, machine ? 0 : 1, 0, 0, 0, textById(71382));
    ShowMenuLevel(0, 0, true);
}

// Reduces the menu to its first two entries, with kind 0 as the only kind that has targets. Tiles
// held by the unit's own side are removed from the move range itself, not just from the drawing.
void CMapLayer::ResetActionMenu()
{
    for (auto& list : m_actionTargets)
        list.clear();
    const CMapSprite* unit = SelectedUnit();
    if (unit)
        m_moveRange.erase(
            std::remove_if(m_moveRange.begin(), m_moveRange.end(),
                           [unit](const CMapTile* t) { return t->unit && t->unit->m_side == unit->m_side; }),
            m_moveRange.end());
    // A copy, so the filtering in ShowActionTargets can shrink this list without changing
    // m_moveRange.
    m_actionTargets[0] = m_moveRange;
    DrawMoveRange();
    ClearMenu();
    AddMenuEntry(0, 1, 0, 0, 0, textById(71));
    AddMenuEntry(1, 1, 0, 0, 0, textById(6634));
    ShowMenuLevel(0, 0, true);
}

void CMapLayer::DrawMoveRange()
{
    m_rangeShown = drawTiles(m_moveRange, kRangeCell, m_geoMoveRange) > 0 ? 1 : 0;
    m_overlayShown.moveRange = m_rangeShown != 0;
}

// Draws one kind's targets over the move range geometry. The filters erase from the stored list,
// so dropped tiles stay gone for ShowAllActionTargets too, until BuildActionMenu collects the
// targets again.
void CMapLayer::ShowActionTargets(int kind)
{
    m_rangeShown = 0;
    m_overlayShown.extended = false;
    if (kind < 0 || kind >= kActionKinds)
        return;
    CMapSprite* unit = SelectedUnit();
    std::vector<CMapTile*>& targets = m_actionTargets[static_cast<std::size_t>(kind)];
    CTileManager* tiles = m_tileManager;
    if (unit && unit->m_tile && tiles) {
        const CMapTile* own = unit->m_tile;
        if (own->kind == kTileKindPassageEnd) {
            if (unit->m_category == kCategoryMachine) {
                const CMapTile* source = tiles->FindLinkSource(own);
                auto lost = [&](const CMapTile* t) {
                    // Besides the link source, two fixed pairs are cut: from column 10, row 5 the
                    // tile at column 15, row 9, and from column 16, row 7 the tile at column 18,
                    // row 11.
                    return t == source || (own->column == 10 && own->row == 5 && t->column == 15 && t->row == 9) ||
                           (own->column == 16 && own->row == 7 && t->column == 18 && t->row == 11);
                };
                targets.erase(std::remove_if(targets.begin(), targets.end(), lost), targets.end());
            }
        } else if (!m_ignoreGate) {
            const int skill = battleRoundParts()->MainSpecialSkill(*unit);
            // Only moving, and special skills 94 and 12, lose the passage ends; other kinds may
            // still target units up there.
            if (kind == 0 || (kind == 20 && (skill == 94 || skill == 12))) {
                // A unit with the ladder buff keeps the one passage end linked to its tile,
                // provided it acts from where it stands. Otherwise this is null, matches no tile,
                // and every passage end is dropped.
                const CMapTile* ownLadder =
                    unit->HasBuff(kBuffLadder) && own == m_actionTile ? tiles->FindLinkedTile(own) : nullptr;
                targets.erase(std::remove_if(targets.begin(), targets.end(),
                                             [ownLadder](const CMapTile* t) {
                                                 return t->kind == kTileKindPassageEnd && t != ownLadder;
                                             }),
                              targets.end());
            }
        }
    }
    drawTiles(targets, kRangeCell, m_geoMoveRange);
    m_rangeShown = 1;
    // Kind 11 draws the same tiles a second time, with another cell, into a separate geometry.
    if (kind == 11) {
        drawTiles(targets, kSecondTargetCell, m_geoExtra[2]);
        m_overlayShown.extended = true;
    }
}

// Replaces m_moveRange with the union of all lists, each tile once in order of first appearance:
// {A, B} and {B, C} give A, B, C. Without the check, shared tiles would be drawn repeatedly.
void CMapLayer::ShowAllActionTargets()
{
    m_moveRange.clear();
    for (const auto& list : m_actionTargets)
        for (CMapTile* tile : list)
            if (std::find(m_moveRange.begin(), m_moveRange.end(), tile) == m_moveRange.end())
                m_moveRange.push_back(tile);
    DrawMoveRange();
}

void CMapLayer::ShowPath(const CMapSprite* unit, const CMapTile* tile)
{
    m_pathShown = 0;
    if (unit == nullptr || tile == nullptr || m_tileManager == nullptr)
        return;
    std::vector<CMapTile*> path;
    m_tileManager->FindPath(unit, tile, path);
    // An empty path draws no quads, so the path counts as not shown.
    m_pathShown = drawTiles(path, kHoverCell, m_geoPath) > 0 ? 1 : 0;
    m_overlayShown.path = m_pathShown != 0;
}

// Returns the tile under the point, or null, and remembers it in m_hoverTile. The batch is copied
// out in both cases, so a miss hands over an empty one rather than leaving the copy out.
CMapTile* CMapLayer::PickTile(float x, float y)
{
    COverlayBatch& batch = rangeBatch();
    batch.ResetBatch();
    m_hoverTile = nullptr;
    CMapTile* tile = m_tileManager ? m_tileManager->TileAtPoint(x, y) : nullptr;
    if (tile) {
        m_hoverTile = tile;
        std::vector<CMapTile*> occupied;
        if (tile->unit && tile->unit->m_armyType == kArmyTypeSiegeTower)
            battleRoundParts()->OccupiedTiles(*tile->unit, occupied);
        // A siege tower covering exactly four tiles is highlighted as one area, whichever of them
        // is hit; anything else highlights just the picked tile.
        if (occupied.size() == 4) {
            const CMapTile* const corners[4] = {occupied[0], occupied[1], occupied[2], occupied[3]};
            batch.AddAreaQuad(corners, kHoverCell);
        } else {
            batch.AddTileQuad(*tile, kHoverCell, 1.0f, 0.0f, 0.0f);
        }
    }
    batch.CopyTo(m_geoHover);
    return tile;
}
