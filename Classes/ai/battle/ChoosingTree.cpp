// The steps the pinned, field and siege trees share once their move tile is fixed: the area pre-actions, the
// option checks and filters, the weakest target and the final choice over the chosen options.
#include "ai/battle/BehaverTrees.h"

#include "ai/battle/AiTileScoring.h"
#include "ai/battle/AiTreeSupport.h"
#include "ai/battle/AiUnitSearches.h"
#include "ai/battle/CBattleGlobal.h"
#include "ai/battle/SpecialSkillTiming.h"
#include "common/GameRandom.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/formulacalc1/FormulaCalc.h"

#include <algorithm>

namespace {

constexpr int kKindSpecialSkill = 20;
constexpr int kWeatherNoFire = 3;
constexpr float kTacticFloor = 0.29999f;
constexpr float kActionFloor = 0.49999f;

bool isTactic(int kind)
{
    return kind >= 1 && kind <= 6;
}
bool isAction(int kind)
{
    return kind >= 7 && kind <= 19;
}

int currentWeather()
{
    const CMapLayer* layer = CBattleGlobal::getInstance()->m_layer;
    return layer ? layer->CurrentWeather() : 0;
}

const std::string& mapFileName()
{
    static const std::string none;
    const CMapLayer* layer = CBattleGlobal::getInstance()->m_layer;
    return layer ? layer->m_mapFileName : none;
}

int mainAbility(const CMapSprite& unit, int index)
{
    return unit.m_member ? unit.m_member->MainAbility(index) : 0;
}

// remove_if keeps the survivors in order; the erase can make pointers into the list stale, so hold
// none across a call.
template <typename Drop> void dropOptions(TOptionList& options, Drop drop)
{
    options.erase(std::remove_if(options.begin(), options.end(), drop), options.end());
}

} // namespace

bool SelfCastBlockedOnMap(const CMapSprite& unit)
{
    const int id = MainSpecialSkillId(unit);
    return (id == 9 || id == 35 || id == 48 || id == 49) && mapFileName() == "activitie1.sgm";
}

// Both leads must reach 10: with 80 and 75 against 70 and 65 the unit passes, with 80 and 74 it
// does not. A unit without a member counts as 0 in both.
bool HasAbilityLead(const CMapSprite& unit, const CMapSprite& target)
{
    return mainAbility(unit, 8) - mainAbility(target, 8) >= 10 && mainAbility(unit, 9) - mainAbility(target, 9) >= 10;
}

bool AdmitsKind15Literally(const CMapSprite& unit, const CMapSprite& target)
{
    const float t = Kind15Strength(target);
    const float o = Kind15Strength(unit);
    return t <= 0.8f * o && o <= 0.6f * t;
}

int UnitEnergy(const CMapSprite& unit)
{
    return unit.m_member ? unit.m_member->getEnergy() : 0;
}

bool IsBurningTile(const CMapTile* tile)
{
    return tile && tile->buff && tile->buff->m_type == kBuffFire;
}

float Kind15Strength(const CMapSprite& unit)
{
    // Soldiers count in thousands with the fraction kept: a factor of 1, a weight of 2 and 1500
    // soldiers give 3.5.
    return GetCommandFactor(&unit) *
           (static_cast<float>(ArmyTypeWeight(unit.m_armyType)) + static_cast<float>(unit.Soldiers()) / 1000.0f);
}

// The admission is ours to fix: the option stays against a clearly weaker target (at most 0.8 of the unit's
// strength), never when the unit is itself clearly the weaker (at most 0.6 of the target's).
bool AdmitsKind15(const CMapSprite& unit, const CMapSprite& target)
{
    const float t = Kind15Strength(target);
    const float o = Kind15Strength(unit);
    // With a unit strength of 50, a target of 30 is admitted (30 is within 40, and 50 is above
    // 18), and one of 45 is not.
    return t <= 0.8f * o && !(o <= 0.6f * t);
}

// A rate equal to the floor is kept. A rate of 0.4 keeps a kind 3 option but drops a kind 9 one;
// kinds outside 1 to 18 are kept at any rate.
bool KeepsSuccessRate(int kind, float rate)
{
    if (isTactic(kind))
        return !(rate < kTacticFloor);
    if (kind >= 7 && kind <= 18)
        return !(rate < kActionFloor);
    return true;
}

// With no target there is nobody to compute a rate against, so the option passes.
bool PassesSuccessRate(int kind, const CMapSprite& unit, const CMapSprite* target)
{
    if (target == nullptr)
        return true;
    if (isTactic(kind))
        return KeepsSuccessRate(kind, GetTacticsSuccessRate(kind, &unit, target));
    if (kind >= 7 && kind <= 18)
        return KeepsSuccessRate(kind, GetActionSuccessRate(kind, &unit, target));
    return true;
}

// The stand tiles are collected first because the options are built from them. The ally list
// serves the partner check and the enemy list the field scoring, so this must run before either.
void CChoosingTree::CollectWorkLists(CMapSprite& unit)
{
    m_lstMoveRange.clear();
    CollectStandTiles(&unit, m_lstMoveRange);
    CollectUnitActionOptions(&unit, m_lstMoveRange, m_lstOptions);
    m_allies.clear();
    m_enemies.clear();
    CollectAllies(&unit, m_allies);
    CollectEnemies(&unit, m_enemies);
}

CMapTile* CChoosingTree::OpenOnField(CMapSprite& unit)
{
    CollectWorkLists(unit);
    ScoreFieldTiles(&unit, m_enemies);
    return DefaultMoveTile(unit);
}

// True means a pre-action has already set the target and kind, and the later checks are skipped.
// The narrowing to moveTile comes first so that the rest works only on options usable from there.
bool CChoosingTree::StepsFromMoveTile(CMapSprite& unit, CMapTile* moveTile, const TFieldSteps& steps)
{
    KeepOptionsFromTile(moveTile, m_lstOptions);
    if (steps.dropTileAction)
        DropOptionsOfKind(18, m_lstOptions);
    if (steps.preActions && AddPreActions(unit, moveTile, steps.boatBranch, steps.fireDecision))
        return true;
    CheckPartnersAndHidden(unit, steps.partnerCheck, steps.hiddenCheck);
    // The self-cast goes straight into m_lstChosen, so the success filter below, which works on
    // m_lstOptions, can't drop it.
    AddSelfCast(unit, moveTile, steps.layerCheck, steps.mapException);
    if (steps.successFilter)
        FilterBySuccess(unit);
    return false;
}

CMapSprite* CChoosingTree::WeakestTarget(CMapSprite& unit)
{
    CMapTile* weakest = ChooseWeakestTargetTile(&unit, m_lstOptions);
    return weakest ? weakest->unit : nullptr;
}

// Relinks the tree to the pointer as it stands after the dismount, then ends the decision with no
// move tile and no action.
void CChoosingTree::DismountAndEnd(CMapLayer& layer, CMapSprite* unit)
{
    CMapSprite* replaced = unit;
    layer.DismountUnit(replaced);
    m_pSprite.Link(replaced);
    m_pMoveTargetTitle = nullptr;
    DecideNothing();
}

// The best scored tile may lie out of reach; then the best reachable one is taken, and the unit's
// own tile is the last resort, so the unit stays put.
CMapTile* CChoosingTree::DefaultMoveTile(CMapSprite& unit) const
{
    CMapTile* best = PickBestScoredTile();
    if (best && IsTileInMoveRange(&unit, best))
        return best;
    CMapTile* reachable = PickBestReachableTile(&unit);
    return reachable ? reachable : unit.m_tile;
}

// Adds its options straight to m_lstChosen, past the checks on m_lstOptions. It returns true only
// when the fire decision is taken; a group attack or own-tile action is merely offered to the
// final choice.
bool CChoosingTree::AddPreActions(CMapSprite& unit, CMapTile* moveTile, bool boatBranch, bool fireDecision)
{
    std::vector<CMapSprite*> grouped;
    if (boatBranch && unit.m_onBoat) {
        DropOptionsOfKind(11, m_lstOptions);
        if (CollectGroupedWaterEnemies(&unit, grouped))
            if (CMapSprite* most = FindUnitMostSoldiersSimple(grouped))
                m_lstChosen.push_back({most->m_tile, moveTile, 10});
        // On a boat the steps below are left out: no kind 8, no kind 2 and no fire decision.
        return false;
    }
    if (CollectGroupedEnemies(&unit, grouped))
        if (CMapSprite* most = FindUnitMostSoldiersSimple(grouped))
            m_lstChosen.push_back({most->m_tile, moveTile, 8});
    if (CanActOnOwnTile(&unit, moveTile))
        m_lstChosen.push_back({moveTile, moveTile, 2});
    // The tests run left to right: army type 3 acts for certain once the tile burns and energy is
    // at least 10, other types in about one case out of five.
    if (fireDecision && IsBurningTile(moveTile) && UnitEnergy(unit) >= 10 &&
        (unit.m_armyType == 3 || randomChance(0.2f))) {
        m_pTarget.Link(&unit);
        m_nActionKind = 18;
        return true;
    }
    return false;
}

void CChoosingTree::CheckPartnersAndHidden(CMapSprite& unit, bool partnerCheck, bool hiddenCheck)
{
    // Kind 5 survives the partner check only if m_allies, filled by CollectWorkLists, yields a
    // partner for its target tile.
    dropOptions(m_lstOptions, [&](const TAICanAttackInfo& o) {
        if (partnerCheck && o.nActionKind == 5 && !HasPartnerInRange(&unit, o.pTargetTile, m_allies))
            return true;
        const CMapSprite* target = OptionTarget(o);
        return hiddenCheck && target && target->HasBuff(kBuffHidden);
    });
}

void CChoosingTree::AddSelfCast(CMapSprite& unit, CMapTile* moveTile, bool layerCheck, bool mapException)
{
    if (!ShouldCastSpecialSkill(unit))
        return;
    const CMapLayer* layer = CBattleGlobal::getInstance()->m_layer;
    if (layerCheck && !(layer && layer->CanUseTactics(&unit)))
        return;
    if (mapException && SelfCastBlockedOnMap(unit))
        return;
    // The cast is aimed at the tile the unit will stand on after its move, so target and stand
    // tile are the same.
    m_lstChosen.push_back({moveTile, moveTile, kKindSpecialSkill});
    m_pAttackTitle = moveTile;
}

void CChoosingTree::FilterBySuccess(CMapSprite& unit)
{
    dropOptions(m_lstOptions, [&](const TAICanAttackInfo& o) {
        if (!PassesSuccessRate(o.nActionKind, unit, OptionTarget(o)))
            return true;
        return o.nActionKind == 11 && IsBurningTile(o.pTargetTile);
    });
    const int weather = currentWeather();
    dropOptions(m_lstOptions, [weather](const TAICanAttackInfo& o) {
        const CMapSprite* target = OptionTarget(o);
        if (o.nActionKind == 15 && target && target->HasBuff(kBuffProvocation))
            return true;
        if (o.nActionKind == 14 && target && target->HasBuff(kBuffDupe))
            return true;
        return o.nActionKind == 11 && weather == kWeatherNoFire;
    });
}

// Unlike FilterBySuccess, this weighs each option against the one target passed in. m_lstOptions
// is narrowed in place and the survivors are appended to m_lstChosen, so a self-cast or pre-action
// already there stays in the running.
void CChoosingTree::AddOptionsOnTarget(CMapSprite& unit, CMapSprite& target, const TTargetRule& rule)
{
    m_pTarget.Link(&target);
    KeepOptionsOnTarget(target.m_tile, m_lstOptions);
    if (rule.dropDupedKinds && (target.HasBuff(kBuffProvocation) || target.HasBuff(kBuffDupe))) {
        DropOptionsOfKind(14, m_lstOptions);
        DropOptionsOfKind(15, m_lstOptions);
    }
    const int weather = currentWeather();
    dropOptions(m_lstOptions, [&](const TAICanAttackInfo& o) {
        if (o.nActionKind == 17 && !HasAbilityLead(unit, target))
            return true;
        if (o.nActionKind == 11 && weather == kWeatherNoFire)
            return true;
        return !PassesSuccessRate(o.nActionKind, unit, &target);
    });
    for (const TAICanAttackInfo& o : m_lstOptions) {
        if (o.nActionKind == rule.lastDropA || o.nActionKind == rule.lastDropB)
            continue;
        if (o.nActionKind == 15) {
            const bool admitted = rule.literalKind15 ? AdmitsKind15Literally(unit, target) : AdmitsKind15(unit, target);
            if (!admitted)
                continue;
        }
        m_lstChosen.push_back(o);
    }
}

void CChoosingTree::Take(const TAICanAttackInfo& option)
{
    m_pTarget.Link(OptionTarget(option));
    m_nActionKind = option.nActionKind;
}

// No action leaves no tile to act on either: the self-cast's tile would otherwise be attacked with no kind.
void CChoosingTree::DecideNothing()
{
    m_pTarget.Link(nullptr);
    m_pAttackTitle = nullptr;
    m_nActionKind = -1;
}

// An empty list decides nothing. Next an allowed special skill wins over the rest, then comes a
// random pick if the rule doesn't weigh kinds; otherwise kind 0 or waiting gets its chance before
// that pick.
void CChoosingTree::FinalChoice(CMapSprite& unit, const TFinalRule& rule)
{
    if (m_lstChosen.empty()) {
        DecideNothing();
        return;
    }
    const TAICanAttackInfo* cast = FirstOptionOfKind(kKindSpecialSkill, m_lstChosen);
    if (cast && (!rule.askSkillRound || IsSkillRound(unit))) {
        Take(*cast);
        return;
    }
    if (!rule.weighsKinds) {
        TOptionList copy = m_lstChosen;
        Take(PickRandomOption(copy));
        return;
    }
    const TAICanAttackInfo* lastPlain = nullptr;
    bool tactic = false;
    bool action = false;
    for (const TAICanAttackInfo& o : m_lstChosen) {
        if (o.nActionKind == 0)
            lastPlain = &o;
        tactic = tactic || isTactic(o.nActionKind);
        action = action || isAction(o.nActionKind);
    }
    // If several kind 0 options exist, the last one is tried. A failed draw doesn't rule kind 0
    // out: with kinds 0 and 8 chosen, the pick at the end can still return either.
    if (lastPlain) {
        if (randomChance(rule.plainChance)) {
            Take(*lastPlain);
            return;
        }
    } else if (!tactic && action && rule.onlyActionsMayWait && randomChance(0.5f) &&
               !(rule.ladderNeverWaits && unit.HasBuff(kBuffLadder))) {
        DecideNothing();
        return;
    }
    TOptionList copy = m_lstChosen;
    Take(PickRandomOption(copy));
}

// Fire comes first, and only for a unit that isn't leaving its tile, since the fire tile is looked
// for next to where it stands now.
void CChoosingTree::DecideWithoutTarget(CMapSprite& unit, CMapTile* moveTile, bool askSkillRound, bool castOnOptionTile)
{
    m_pTarget.Link(nullptr);
    CMapTile* fire = nullptr;
    if (unit.m_tile == moveTile && PickAdjacentFireTile(&unit, fire) && fire && UnitEnergy(unit) >= 10) {
        m_pAttackTitle = fire;
        m_nActionKind = 18;
        return;
    }
    const TAICanAttackInfo* cast = FirstOptionOfKind(kKindSpecialSkill, m_lstChosen);
    if (cast && (!askSkillRound || IsSkillRound(unit))) {
        m_pTarget.Link(castOnOptionTile ? OptionTarget(*cast) : &unit);
        m_nActionKind = kKindSpecialSkill;
        return;
    }
    DecideNothing();
}

// Ignores the skill round, so a cast that AddSelfCast has put in m_lstChosen is taken at once.
void CChoosingTree::CastOrNothing()
{
    const TAICanAttackInfo* cast = FirstOptionOfKind(kKindSpecialSkill, m_lstChosen);
    if (cast == nullptr) {
        DecideNothing();
        return;
    }
    m_pTarget.Link(OptionTarget(*cast));
    m_nActionKind = kKindSpecialSkill;
}

// Trees 33 and 36 decide like the field tree on the scored tile, with fewer checks: no skill round, and
// no kind 17 or 18 on the target.
void CChoosingTree::DecideOnScoredTile(CMapSprite& unit, const TFieldSteps& steps, const TTargetRule& rule,
                                       const TFinalRule& final)
{
    // The order matters: the move tile limits the options, the limited options yield the target,
    // and the target decides what else reaches m_lstChosen. Without a target only the self-cast is
    // left.
    CMapTile* move = OpenOnField(unit);
    m_pMoveTargetTitle = move;
    StepsFromMoveTile(unit, move, steps);
    CMapSprite* target = WeakestTarget(unit);
    if (target == nullptr) {
        CastOrNothing();
        return;
    }
    AddOptionsOnTarget(unit, *target, rule);
    FinalChoice(unit, final);
}
