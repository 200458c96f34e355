/*
 * Lists what a computer unit can do from its candidate stand tiles and picks one option or target
 * tile from that list. The collector asks for the unit's action kinds, lets the map layer try them
 * from each usable tile and fills the caller's list, on which the choosers then work. Most results
 * point into that list, so it must not be changed while one is in use. The preset choosers share
 * one layered pick by target test and skill type; the soldier and morale choosers share a search
 * for the best target followed by a random draw.
 */
#include "ai/battle/AiAttackOptions.h"

#include "ai/battle/AiGrid.h"
#include "ai/battle/AiTileScoring.h"
#include "common/GameRandom.h"
#include "general/CBattleSkillTable.h"

#include <algorithm>
#include <array>

using namespace aigrid;

namespace {

constexpr int kAlways = 100;
constexpr int kKindSpecialSkill = 20;
constexpr int kKindTileAction = 18;
constexpr int kUnlockLevel = 50;

// Indexed by action kind: kind 4 asks for skill 2, and kind 18 needs no skill. Kind 20 holds 99,
// so the table loop in UnitActionKinds passes it over and only the unit's own special skill can
// add it.
constexpr std::array<int, 21> kUnlockSkill = {100, 0,  1,  3,  2,  4,  5,  6,   7, 8, 9,
                                              10,  11, 12, 14, 15, 16, 18, 100, 1, 99};

CMapSprite* targetOf(const TAICanAttackInfo& option)
{
    return option.pTargetTile ? option.pTargetTile->unit : nullptr;
}

TAICanAttackInfo* pickRandom(const std::vector<TAICanAttackInfo*>& options)
{
    // The empty list is caught first, so the generator is never asked for a number below 0.
    return options.empty() ? nullptr : options[static_cast<std::size_t>(randomBelow(static_cast<int>(options.size())))];
}

std::vector<TAICanAttackInfo*> optionsOnTile(TAiOptionList& options, const CMapTile* tile)
{
    std::vector<TAICanAttackInfo*> out;
    for (TAICanAttackInfo& o : options)
        if (o.pTargetTile == tile)
            out.push_back(&o);
    return out;
}

// The first option whose target has the strictly best value names the target; one of that target's options is
// drawn.
template <class Value> TAICanAttackInfo* chooseByTarget(TAiOptionList& options, bool largest, Value value)
{
    const CMapTile* best = nullptr;
    int bestValue = largest ? -100000 : 100000;
    for (const TAICanAttackInfo& o : options) {
        // Targets without a member are left out because Soldiers and Morale read 0 for them, which
        // would win every search for the lowest value.
        const CMapSprite* target = targetOf(o);
        if (target == nullptr || target->m_member == nullptr)
            continue;
        const int v = value(*target);
        if (largest ? v > bestValue : v < bestValue) {
            bestValue = v;
            best = o.pTargetTile;
        }
    }
    return best ? pickRandom(optionsOnTile(options, best)) : nullptr;
}

// The tests dereference the target unchecked. That relies on ChooseOptionByPreference skipping
// options without a target before it runs a test.
TAICanAttackInfo* choosePreset(CMapSprite* unit, TAiOptionList& options,
                               std::initializer_list<bool (*)(const CMapSprite&)> tests)
{
    std::vector<TAiOptionTest> list;
    for (auto test : tests)
        list.push_back([test](const TAICanAttackInfo& o) { return test(*targetOf(o)); });
    return ChooseOptionByPreference(unit, list, options);
}

bool isGate(const CMapSprite& t)
{
    return t.m_armyType == kArmyTypeCityGate;
}
bool isNotGate(const CMapSprite& t)
{
    return !isGate(t);
}
bool isUnpassable(const CMapSprite& t)
{
    return t.m_armyType == kArmyTypeUnpassable;
}
bool isCommander(const CMapSprite& t)
{
    return IsCommander(&t);
}
bool isAny(const CMapSprite&)
{
    return true;
}
// Gates are excluded here so that a gate of the engine class is left for a later gate test.
bool isEngineNotGate(const CMapSprite& t)
{
    return IsEngine(&t) && !isGate(t);
}

// Matches two exact moves, (15, 9) to (10, 5) and (5, 9) to (0, 5), given as column and row.
bool isLadderOpening(const TAICanAttackInfo& o)
{
    const CMapTile* s = o.pStandTile;
    const CMapTile* t = o.pTargetTile;
    return s && t &&
           ((s->column == 15 && s->row == 9 && t->column == 10 && t->row == 5) ||
            (s->column == 5 && s->row == 9 && t->column == 0 && t->row == 5));
}

} // namespace

// A kind outside the table gets 99, the same answer as a kind the table never unlocks.
int ActionKindUnlockSkill(int kind)
{
    return kind >= 0 && kind < static_cast<int>(kUnlockSkill.size()) ? kUnlockSkill[static_cast<std::size_t>(kind)]
                                                                     : 99;
}

std::vector<int> UnitActionKinds(const CMapSprite& unit)
{
    const int type = unit.m_armyType;
    if (type == 36 || (type >= 42 && type <= 45))
        return {};
    // Kind 0 is there before the tactics check, so a unit that may not use tactics still has it.
    std::vector<int> kinds{0};
    const CMapLayer* layer = Layer();
    if (layer == nullptr || !layer->CanUseTactics(&unit))
        return kinds;
    for (int kind = 1; kind <= kKindSpecialSkill; ++kind) {
        const int skill = ActionKindUnlockSkill(kind);
        // The limit of 18 keeps the marker 99 from being looked up as a skill. A real skill needs
        // a member whose best level in it is at least 50.
        if (skill == kAlways ||
            (skill <= 18 && unit.m_member && unit.m_member->getBestSkillLevel(skill) >= kUnlockLevel))
            kinds.push_back(kind);
    }
    // A skill its row keeps from this unit's category is not aimed either, as the player's menu offers it not.
    if (unit.MayCastOwnSpecialSkill())
        kinds.push_back(kKindSpecialSkill);
    // This comes after the loop, which adds the tile action to every unit that gets that far.
    if (type == 48 || type == 49)
        std::erase(kinds, kKindTileAction);
    return kinds;
}

void CollectUnitActionOptions(CMapSprite* unit, const std::vector<CMapTile*>& standTiles, TAiOptionList& out)
{
    // Cleared before any early return, so the caller never reads options left from another unit.
    out.clear();
    CMapLayer* layer = Layer();
    if (unit == nullptr || layer == nullptr)
        return;
    const std::vector<int> kinds = UnitActionKinds(*unit);
    std::vector<CMapLayer::TAttackOption> found;
    if (kinds.empty())
        return;
    // Stand tiles are filtered before the main loop so that from.back() is a tile really asked
    // about. If the last raw tile were skipped inside that loop, no call would carry the save
    // flag.
    std::vector<CMapTile*> from;
    for (CMapTile* stand : standTiles)
        if (stand && (stand->unit == nullptr || stand->unit == unit) && stand->inMoveRange != 1)
            from.push_back(stand);
    for (CMapTile* stand : from) {
        found.clear();
        // Each range replaces the last: only the last one asked needs saving.
        layer->CollectAttackOptions(unit, kinds, stand, found, stand == from.back());
        for (const CMapLayer::TAttackOption& o : found)
            out.push_back({o.target, o.tile, o.kind});
    }
    // The tile action (putting out fire) is never aimed at an enemy.
    std::erase_if(out, [unit](const TAICanAttackInfo& o) {
        // Options on an empty tile or on the unit's own side stay.
        const CMapSprite* target = targetOf(o);
        return o.nActionKind == kKindTileAction && target && target->m_side != unit->m_side;
    });
}

TAICanAttackInfo* PickWeakestOptionInBucket(CMapSprite* unit, const std::vector<TAICanAttackInfo*>& bucket)
{
    if (unit == nullptr)
        return nullptr;
    TAICanAttackInfo* best = nullptr;
    // These zeros never compete: the first eligible option is taken because best is null.
    int bestSoldiers = 0;
    int bestDistance = 0;
    for (TAICanAttackInfo* o : bucket) {
        const CMapSprite* target = targetOf(*o);
        if (target == nullptr || o->pStandTile == nullptr)
            continue;
        // The siege tower rolls one way: it never turns on a target behind it.
        if (unit->m_armyType == kArmyTypeSiegeTower && unit->m_tile && o->pTargetTile->row > unit->m_tile->row)
            continue;
        const int soldiers = Soldiers(target);
        // Measured to the stand tile, not the target, so a tie goes to the shorter walk. A unit
        // off the grid has the same huge distance to every tile, and the later option then wins.
        const int distance = Distance(unit->m_tile, o->pStandTile);
        if (best == nullptr || soldiers < bestSoldiers || (soldiers == bestSoldiers && distance <= bestDistance)) {
            best = o;
            bestSoldiers = soldiers;
            bestDistance = distance;
        }
    }
    return best;
}

TAICanAttackInfo* ChooseOptionByPreference(CMapSprite* unit, const std::vector<TAiOptionTest>& tests,
                                           TAiOptionList& options)
{
    struct TBuckets {
        std::vector<TAICanAttackInfo*> a, b, c;
    };
    std::vector<TBuckets> buckets(tests.size());
    for (TAICanAttackInfo& o : options) {
        if (targetOf(o) == nullptr)
            continue;
        // An option is filed under one test only, so a commander that also passes a later
        // catch-all test counts just for the first.
        for (std::size_t i = 0; i < tests.size(); ++i) {
            if (!tests[i] || !tests[i](o))
                continue;
            // Without a unit or a skill for the action the type is -1, which puts the option in
            // the third bucket.
            const TBattleSkill* skill = unit ? unit->GetActionSkill(o.nActionKind, o.pStandTile) : nullptr;
            const int type = skill ? skill->SkillType1 : -1;
            (type == 1 ? buckets[i].a : type == 0 ? buckets[i].b : buckets[i].c).push_back(&o);
            break;
        }
    }
    for (TBuckets& set : buckets) {
        // Options of the third bucket alone do not hold a test's place; the next test gets its
        // turn.
        if (set.a.empty() && set.b.empty())
            continue;
        // The bounds add up over the buckets present. With all three they are 50, 80 and 100, so
        // draws of 1..50 take a, 51..80 take b and 81..99 take c. With only b and c they are 0, 30
        // and 50.
        const int a = set.a.empty() ? 0 : 50;
        const int b = set.b.empty() ? a : a + 30;
        const int c = set.c.empty() ? b : b + 20;
        // The draw runs from 1 to c - 1: the last bucket has one chance fewer than its weight.
        const int e = randomRange(1, c);
        // A draw above b happens only when the third bucket has options, since otherwise c equals
        // b. The chosen bucket is therefore never empty.
        const std::vector<TAICanAttackInfo*>& chosen =
            !set.a.empty() && e <= a ? set.a : (!set.b.empty() && e <= b ? set.b : set.c);
        // The first test to draw a bucket settles the matter: if each option in it is refused, the
        // result is null and later tests are not tried.
        return PickWeakestOptionInBucket(unit, chosen);
    }
    return nullptr;
}

TAICanAttackInfo* ChooseOptionExceptGate(CMapSprite* unit, TAiOptionList& options)
{
    return choosePreset(unit, options, {isNotGate});
}

TAICanAttackInfo* ChooseOptionType45(CMapSprite* unit, TAiOptionList& options)
{
    return choosePreset(unit, options, {isUnpassable});
}

TAICanAttackInfo* ChooseOptionGate(CMapSprite* unit, TAiOptionList& options)
{
    return choosePreset(unit, options, {isGate});
}

TAICanAttackInfo* ChooseOptionCommanderFirst(CMapSprite* unit, TAiOptionList& options)
{
    return choosePreset(unit, options, {isCommander, isAny});
}

// Engines other than gates come first; gates are considered only when no such engine can be hit
// with an action of SkillType1 1 or 0.
TAICanAttackInfo* ChooseOptionEngineThenGate(CMapSprite* unit, TAiOptionList& options)
{
    return choosePreset(unit, options, {isEngineNotGate, isGate});
}

TAICanAttackInfo* ChooseOptionEngineThenCommander(CMapSprite* unit, TAiOptionList& options)
{
    return choosePreset(unit, options, {isEngineNotGate, isCommander});
}

TAICanAttackInfo* ChooseNearestOption(CMapSprite* unit, TAiOptionList& options)
{
    if (unit == nullptr)
        return nullptr;
    const bool frantic = unit->HasBuff(kBuffFrantic);
    // This shortens the caller's own list, so choosers called afterwards see the reduced one and
    // pointers taken earlier no longer hold.
    if (frantic)
        std::erase_if(options,
                      [](const TAICanAttackInfo& o) { return !IsFighting(targetOf(o)) || IsWallTop(o.pTargetTile); });
    const CMapTile* best = nullptr;
    int bestDistance = 100000;
    for (const TAICanAttackInfo& o : options) {
        // Measured from where the unit is now, not from the option's stand tile. A missing tile
        // gives a distance far above 100000, so such an option is never nearest.
        const int d = Distance(unit->m_tile, o.pTargetTile);
        if (d < bestDistance) {
            bestDistance = d;
            best = o.pTargetTile;
        }
    }
    std::vector<TAICanAttackInfo*> near;
    // A frantic unit uses only kind 0. If the nearest target has no such option the result is
    // null, not the next nearest target.
    for (TAICanAttackInfo& o : options)
        if (best && o.pTargetTile == best && (!frantic || o.nActionKind == 0))
            near.push_back(&o);
    return pickRandom(near);
}

TAICanAttackInfo* ChooseOptionMostSoldiers(CMapSprite*, TAiOptionList& options)
{
    return chooseByTarget(options, true, [](const CMapSprite& t) { return Soldiers(&t); });
}

TAICanAttackInfo* ChooseOptionFewestSoldiers(CMapSprite*, TAiOptionList& options)
{
    return chooseByTarget(options, false, [](const CMapSprite& t) { return Soldiers(&t); });
}

TAICanAttackInfo* ChooseOptionHighestMorale(CMapSprite*, TAiOptionList& options)
{
    return chooseByTarget(options, true, [](const CMapSprite& t) { return Morale(&t); });
}

TAICanAttackInfo* ChooseOptionLowestMorale(CMapSprite*, TAiOptionList& options)
{
    return chooseByTarget(options, false, [](const CMapSprite& t) { return Morale(&t); });
}

// The draw runs over options, not commanders, so a commander that can be hit in more ways has more
// entries in it.
TAICanAttackInfo* ChooseCommanderOption(CMapSprite* unit, TAiOptionList& options)
{
    std::vector<TAICanAttackInfo*> commanders;
    for (TAICanAttackInfo& o : options)
        if (IsCommander(targetOf(o)))
            commanders.push_back(&o);
    return commanders.empty() ? ChooseNearestOption(unit, options) : pickRandom(commanders);
}

// The list is taken by value, so the removals below leave the caller's options alone.
CMapTile* ChooseWeakestTargetTile(CMapSprite* unit, TAiOptionList options)
{
    if (unit == nullptr)
        return nullptr;
    if (unit->HasBuff(kBuffLadder) && unit->m_armyClass == 1) {
        std::erase_if(options, isLadderOpening);
    } else if (unit->m_armyClass == 3) {
        CTileManager* tiles = Tiles();
        // On a wall top whose linked foot tile holds a unit of another side, options against
        // targets one tile away are dropped.
        std::erase_if(options, [&](const TAICanAttackInfo& o) {
            const CMapTile* foot = tiles && IsWallTop(o.pStandTile) ? tiles->FindLinkSource(o.pStandTile) : nullptr;
            return foot && foot->unit && foot->unit->m_side != unit->m_side &&
                   Distance(o.pTargetTile, o.pStandTile) == 1;
        });
    }
    CMapTile* best = nullptr;
    // Only strengths below 500 can be chosen. An engine at 499 gives way to anything weaker, and
    // the first of equal targets stays.
    float bestStrength = 500.0f;
    for (const TAICanAttackInfo& o : options) {
        const CMapSprite* target = targetOf(o);
        if (target == nullptr)
            continue;
        const float strength = IsEngine(target) ? 499.0f : UnitStrength(*target);
        if (strength < bestStrength) {
            bestStrength = strength;
            best = o.pTargetTile;
        }
    }
    return best;
}

void KeepOptionsFromTile(const CMapTile* tile, TAiOptionList& options)
{
    // The options kept move forward in the list, so pointers taken before this call may name a
    // different option.
    std::erase_if(options, [tile](const TAICanAttackInfo& o) { return o.pStandTile != tile; });
}
