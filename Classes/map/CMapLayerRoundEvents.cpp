// The opening of a battle's first round and the chain of events between the player side's appointment and
// the player's first pick: accident deaths, reinforcements called by special skills, thunder, fire, the XuanWu
// events and the generals' talks.

#include "map/CMapLayer.h"

#include "common/GameRandom.h"
#include "general/CGameItemManager.h"
#include "general/EquipmentTables.h"
#include "map/ArmySetupFile.h"
#include "map/CMapObjectPool.h"
#include "map/CTileManager.h"
#include "map/IBattleRoundParts.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/formulacalc1/FormulaTables.h"

#include "base/CCConsole.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

constexpr int kSuperThunderGeneral = 9591;
constexpr int kActivityGeneral = 9597;
constexpr int kLingyuAnchorGeneral = 9608;
constexpr int kSkillThunder = 9;
constexpr int kEquipEffectReinforce = 38;
constexpr int kLastEquipSkillRow = 12;

// Without a player leader the answer is false, so the events that depend on it are skipped.
bool leaderSideHas(const CMapLayer& layer, int skill)
{
    const CMapSprite* leader = layer.m_playerLeaderUnit;
    return leader && leader->SideHasSpecialSkill(skill);
}

// The opposing side is also found from the player's leader, so losing that unit silences the
// events of both sides.
bool opponentsHave(const CMapLayer& layer, int skill)
{
    const CMapSprite* leader = layer.m_playerLeaderUnit;
    return leader && battleRoundParts()->OpposingSideHasSpecialSkill(*leader, skill);
}

// Fire does not take in a rainstorm or snow.
bool fireWeather(const CMapLayer& layer)
{
    return layer.m_todayWeather != 4 && layer.m_todayWeather != 5;
}

// One link of the event chain. The position in the table decides the order, not the state number:
// state 56 comes before 54. The state must be unique, because ContinueEvents finds the running
// step by it.
struct TEventStep {
    int state;
    ERoundAction action;
    // Asked when the chain reaches the step, so an earlier event of the same round can still
    // change the answer.
    bool (*due)(const CMapLayer&);
};

// The events in the order they run, each in its own state.
constexpr std::array<TEventStep, 11> kEvents = {{
    {46, ERoundAction::RedThunder, [](const CMapLayer& l) { return leaderSideHas(l, kSkillThunder); }},
    {49, ERoundAction::BlueThunder, [](const CMapLayer& l) { return opponentsHave(l, kSkillThunder); }},
    {51, ERoundAction::SuperThunder, [](const CMapLayer& l) { return l.m_specialBattle[0] != 0; }},
    {56, ERoundAction::PhoenixFire, [](const CMapLayer& l) { return l.m_roundWords.phoenixFire == 1; }},
    {54, ERoundAction::XuanWu, [](const CMapLayer& l) { return l.m_roundWords.xuanWu == 1; }},
    {61, ERoundAction::XuanWuPattern, [](const CMapLayer& l) { return l.m_roundWords.xuanWuPattern == 1; }},
    {57, ERoundAction::RedFire,
     [](const CMapLayer& l) { return (leaderSideHas(l, 106) || leaderSideHas(l, 158)) && fireWeather(l); }},
    {58, ERoundAction::BlueFire,
     [](const CMapLayer& l) { return (opponentsHave(l, 106) || opponentsHave(l, 158)) && fireWeather(l); }},
    {59, ERoundAction::RedAccident, [](const CMapLayer& l) { return l.m_roundWords.accidentDeaths[0] > 0; }},
    {60, ERoundAction::BlueAccident, [](const CMapLayer& l) { return l.m_roundWords.accidentDeaths[1] > 0; }},
    {19, ERoundAction::Talk, [](const CMapLayer&) { return true; }},
}};

// How one kind of reinforcement is raised: the army set-up to load, then the side and flag handed
// to each unit as it is created.
struct TArrival {
    const char* setup;
    int side;
    int flag;
};

// Indexed by the reinforcement kind, so the rows must stay in the order of the kind constants.
constexpr std::array<TArrival, kReinforceKinds> kArrivals = {{
    {"ShujingInfo", kSideSecond, 0},
    {"LingyuInfo", kSideSecond, 2},
    {"QiangzuJR", kSideFirst, 0},
    {"SaDcb", kSideFirst, 0},
    {"QgJn", kSideFirst, 0},
}};

const CMapSprite* firstReinforcingUnit(const std::vector<CMapSprite*>& units)
{
    // The first fitting unit in list order is taken, whichever side it is on.
    for (const CMapSprite* unit : units)
        if (IsCombatCategory(unit->m_category) && unit->m_equipEffects.Effect(kEquipEffectReinforce) != 0.0f)
            return unit;
    return nullptr;
}

// Condition 0 fits every unit, 1 to 3 must equal the unit's category, and 4 needs the unit to
// stand on water. Any other number fits nothing.
bool equipConditionHolds(int condition, const CMapSprite& unit)
{
    if (condition == 0)
        return true;
    if (condition >= 1 && condition <= 3)
        return unit.m_category == condition;
    if (condition == 4)
        return unit.m_tile && unit.m_tile->terrain == kTerrainWater;
    return false;
}

} // namespace

const char* RoundActionName(ERoundAction kind)
{
    // Indexed by the action's number, so a new action needs its name at the same position. A
    // number past the end gives an empty string.
    static constexpr const char* kNames[] = {
        "opening",       "water",         "appoint",      "morale wave",    "red thunder", "blue thunder",
        "super thunder", "phoenix fire",  "xuanwu",       "xuanwu pattern", "red fire",    "blue fire",
        "red accident",  "blue accident", "talk",         "enemy ai",       "move",        "attack",
        "spell",         "escape",        "appoint unit", "call weapon",    "dismount",    "fall morale"};
    const auto index = static_cast<std::size_t>(kind);
    return index < std::size(kNames) ? kNames[index] : "";
}

// Prepares what the rest of the battle relies on: starting strengths, special-battle marks, the
// player's leader and the first reinforcement call. The round machine runs it once the opening
// action is done and before the first round's upkeep.
void CMapLayer::RunOpening()
{
    m_openingPending = 0;
    IBattleRoundParts& parts = *battleRoundParts();
    for (CMapSprite* unit : m_unitSprites) {
        unit->m_startSoldiers = unit->Soldiers();
        switch (unit->MainGeneralId()) {
        case kSuperThunderGeneral:
            // This mark is what later makes the super thunder event due.
            m_specialBattle[0] = 1;
            break;
        case kActivityGeneral:
            m_roundWords.unit9597 = unit;
            break;
        case 9604:
            m_specialBattle[4] = 1;
            break;
        case 9620:
            m_specialBattle[5] = 1;
            break;
        default:
            break;
        }
    }
    const auto leader = std::find_if(m_unitSprites.begin(), m_unitSprites.end(), [](const CMapSprite* unit) {
        return unit->m_isCommander == 1 && unit->m_side == kSideFirst;
    });
    // The thunder and fire events look up both sides through this pointer, so it must be set
    // before the event chain starts. It is null when the player has no commander on the map.
    m_playerLeaderUnit = leader != m_unitSprites.end() ? *leader : nullptr;
    FindBannerSide();
    for (CMapSprite* unit : m_unitSprites)
        if (IsCombatCategory(unit->m_category))
            parts.Refresh(*unit);
    // One caller is enough: the flag and the anchor tile wait here until PlayerSideAppointed
    // spawns the units and clears both.
    if (const CMapSprite* caller = firstReinforcingUnit(m_unitSprites)) {
        m_roundWords.reinforce[kReinforceQgJn] = 1;
        m_roundWords.reinforceAnchor[kReinforceQgJn] = caller->m_tile;
    }
    const CGameItemManager* equipment = BattleFormulaTables().equipment;
    for (CMapSprite* unit : m_unitSprites) {
        if (unit->m_side != kSideFirst || !IsCombatCategory(unit->m_category) || !equipment || !unit->m_member)
            continue;
        // The last row is included, so 13 rows are looked at, 0 to 12.
        for (int row = 0; row <= kLastEquipSkillRow; ++row) {
            const TEquipSkillInfo* info = equipment->getEquipSkill(row);
            if (info == nullptr)
                continue;
            // The conditions are alternatives. The first that holds shows the text, and the break
            // keeps a row from being shown twice for one unit.
            for (int condition : info->armyClasses) {
                if (equipConditionHolds(condition, *unit) && unit->m_member->MainEquipSkillLevel(row) > 0) {
                    parts.ShowEquipSkillText(*unit, row);
                    break;
                }
            }
        }
    }
}

// Kills the units whose countdown stands at exactly zero. RoundEnd lowers it by one a round, so a
// unit at 1 reaches 0 at the end of this round and dies here in the next. A countdown already
// below zero has no effect.
void CMapLayer::AccidentDeaths()
{
    IBattleRoundParts& parts = *battleRoundParts();
    // Walks a copy, so a change to the unit list while damage is dealt cannot break the loop.
    const std::vector<CMapSprite*> units = m_unitSprites;
    for (CMapSprite* unit : units) {
        if (unit->m_countdown != 0)
            continue;
        // The damage equals all the soldiers the unit has left.
        parts.TakeDamage(*unit, nullptr, unit->Soldiers(), 0);
        // These counts make the red and blue accident events due; ContinueEvents clears them once
        // the events have been shown.
        if (unit->m_side == kSideFirst || unit->m_side == kSideSecond)
            ++m_roundWords.accidentDeaths[static_cast<std::size_t>(unit->m_side)];
    }
    RemoveDefeatedUnits();
}

// Starts the first due event at or after the given table position. The talk step is due every
// time, so the player's phase is reached only when the chain is asked to go on past the last row.
int CMapLayer::StartEvents(int from)
{
    for (std::size_t i = static_cast<std::size_t>(from); i < kEvents.size(); ++i) {
        const TEventStep& step = kEvents[i];
        if (!step.due(*this))
            continue;
        m_roundWords.slots[static_cast<std::size_t>(step.action)] =
            battleRoundParts()->CreateAction(step.action, this, {});
        m_roundWords.state = step.state;
        // Steps the new action at once with no time passed. The machine finds no case for the
        // state and hands it to ContinueEvents.
        return UpdateBattleRound(0);
    }
    return BeginPlayerPhase();
}

int CMapLayer::ContinueEvents(int state, float dt)
{
    const auto step =
        std::find_if(kEvents.begin(), kEvents.end(), [state](const TEventStep& s) { return s.state == state; });
    // A state that belongs to no event sends the machine back to the round start.
    if (step == kEvents.end()) {
        m_roundWords.state = 0;
        return 3;
    }
    std::unique_ptr<IRoundAction>& slot = m_roundWords.slots[static_cast<std::size_t>(step->action)];
    // An empty slot counts as finished, so an event for which no action was made does not hold up
    // the chain.
    if (slot && slot->Step(this, dt) != IRoundAction::kDone)
        return 0;
    slot.reset();
    // The accident actions have shown the round's deaths.
    if (step->action == ERoundAction::RedAccident)
        m_roundWords.accidentDeaths[0] = 0;
    if (step->action == ERoundAction::BlueAccident)
        m_roundWords.accidentDeaths[1] = 0;
    // An event may have decided the battle; the remaining events are then dropped and the end
    // check takes over.
    if (IsDecisiveLoss())
        return EndCheck();
    // Goes on from the next row: after state 46 at position 0, the search begins at position 1
    // with state 49.
    return StartEvents(static_cast<int>(step - kEvents.begin()) + 1);
}

// Loads one arrival's army, creates its units, gathers the free tiles around an anchor and puts
// each unit on a random one. A set-up that fails to load leaves no units, and the rest runs
// without effect.
void CMapLayer::SpawnReinforcements(int kind)
{
    if (kind < 0 || kind >= kReinforceKinds)
        return;
    const auto k = static_cast<std::size_t>(kind);
    const TArrival& arrival = kArrivals[k];
    std::vector<CMapSprite*> arriving;
    // An arrival fields only the set-up it reads, never members left from an earlier one.
    m_reinforcements.clear();
    if (LoadArmyConfig(this, arrival.setup)) {
        std::size_t used = m_reinforcements.size();
        // At least one unit is fielded here even when the count is 0. The limit below keeps it
        // within the set-up: a count of 5 with 3 members loaded fields 3.
        if (kind == kReinforceQiangzu)
            used = static_cast<std::size_t>(std::max(1, m_roundWords.reinforceCount));
        else if (kind == kReinforceSaDcb)
            used = 3;
        else if (kind == kReinforceQgJn)
            used = 2;
        used = std::min(used, m_reinforcements.size());
        for (std::size_t i = 0; i < used; ++i) {
            if (CMapSprite* unit = m_reinforcements[i]->CreateUnitSprite(arrival.side, arrival.flag, m_tileManager)) {
                arriving.push_back(unit);
                // The member moves to the fielded list and leaves an empty entry behind, which the
                // erase below removes. A member whose sprite could not be created stays where it
                // is.
                m_fieldedMembers.push_back(std::move(m_reinforcements[i]));
            }
        }
        m_reinforcements.erase(std::remove(m_reinforcements.begin(), m_reinforcements.end(), nullptr),
                               m_reinforcements.end());
    }
    CMapTile* anchor = nullptr;
    // The default reach, which the first three kinds replace with a skill value under a fixed cap.
    int limit = 7;
    bool plainGround = true;
    switch (kind) {
    case kReinforceShujing:
        anchor = m_tileManager ? m_tileManager->GetTile(12, 3) : nullptr;
        // The skill can shorten the reach but not stretch it past 5: a value of 3 gives 3, a value
        // of 8 gives 5.
        limit = std::min(5, static_cast<int>(SkillParam(112, 2)));
        plainGround = false;
        break;
    case kReinforceLingyu: {
        const CMapSprite* lead = FindUnitByGeneral(kLingyuAnchorGeneral);
        // The general must stand on the second side. Otherwise there is no anchor, no tile is
        // collected and all arriving units stay unplaced.
        anchor = lead && lead->m_side == kSideSecond ? lead->m_tile : nullptr;
        limit = std::min(10, static_cast<int>(SkillParam(117, 0)));
        plainGround = false;
        break;
    }
    case kReinforceQiangzu:
        anchor = m_roundWords.reinforceAnchor[k];
        limit = std::min(7, static_cast<int>(SkillParam(128, 1)));
        break;
    default:
        anchor = m_roundWords.reinforceAnchor[k];
        break;
    }
    std::vector<CMapTile*> candidates;
    if (anchor) {
        std::vector<CMapTile*> tiles;
        CollectAllTiles(tiles);
        for (CMapTile* tile : tiles) {
            const int distance = CTileManager::TileDistance(tile, anchor);
            // The anchor and the tiles next to it stay free. With a limit of 7, distances 2 to 7
            // are open; a limit of 1 or less leaves no room.
            if (tile->block || tile->unit || distance <= 1 || distance > limit)
                continue;
            // Around the fixed anchor at column 12, row 3, these three tiles are kept free as
            // well.
            if (kind == kReinforceShujing &&
                ((tile->column == 13 && (tile->row == 3 || tile->row == 4)) || (tile->column == 12 && tile->row == 4)))
                continue;
            // Three of the five kinds may not arrive on tiles of kind 5 to 9; the first two set
            // plainGround to false and may.
            if (plainGround && tile->kind >= 5 && tile->kind <= 9)
                continue;
            candidates.push_back(tile);
        }
    }
    int unplaced = 0;
    for (CMapSprite* unit : arriving) {
        if (candidates.empty()) {
            // Nothing stands on a tile for it: the pool keeps it until the tear-down.
            CMapObjectPool::getInstance()->releaseUnitSprite(unit);
            ++unplaced;
            continue;
        }
        // Applied before the unit is placed, for the two kinds that bring equipment effects with
        // them.
        if (kind == kReinforceSaDcb || kind == kReinforceQgJn)
            ApplyEquipSkillEffects(unit);
        const int pick = randomBelow(static_cast<int>(candidates.size()));
        CMapTile* tile = candidates[static_cast<std::size_t>(pick)];
        // Takes the tile out of the draw so that two arrivals cannot land on the same one.
        candidates.erase(candidates.begin() + pick);
        AddUnitSprite(unit, tile->column, tile->row);
    }
    // Replaced by each arrival, so it tells of the latest one and is not a total for the round.
    m_roundWords.unplacedReinforcements = unplaced;
    if (unplaced > 0)
        cocos2d::log("SpawnReinforcements %d: %d units found no tile", kind, unplaced);
    RemoveDefeatedUnits();
}
