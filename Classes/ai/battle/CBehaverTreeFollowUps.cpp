// The attacks that follow a unit's attack on its target: the chain attacks on the target's neighbours, the
// skill-56 bonus attacks and the skill-68 strikes.
#include "ai/battle/CBehaverTree.h"

#include "ai/battle/AiAttackOptions.h"
#include "ai/battle/AiTileScoring.h"
#include "ai/battle/CBattleGlobal.h"
#include "ai/battle/IBattleAiActions.h"
#include "common/GameRandom.h"
#include "general/CBattleSkillTable.h"
#include "general/CSpecialSkillManager.h"
#include "map/BattleOnlineOps.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"

#include <algorithm>

namespace {

constexpr int kSkillBonus56 = 56;
constexpr int kSkillStrike68 = 68;

// The troops and skills whose attack carries on to the target's neighbours.
bool chainsAttack(const CMapSprite& unit, int kind)
{
    // The action kind counts as much as the troop or skill: class 3 with skill 14 chains on kind
    // 6, yet on kind 0 only if it also has skill 36.
    return (unit.m_armyType == 17 && kind == 3) || (unit.m_armyType == 29 && kind == 0) ||
           (unit.m_armyClass == 3 && unit.HasSpecialSkill(36) && kind == 0) ||
           (unit.m_armyClass == 3 && unit.HasSpecialSkill(14) && kind == 6) ||
           (unit.m_armyClass == 1 && unit.HasSpecialSkill(12) && kind == 0);
}

// Under these skills the chain is not held to two further targets.
bool unlimitedChain(const CMapSprite& unit)
{
    // Only the skills are asked, not what set off the chain, so a type 17 unit that also has skill
    // 12 is not limited either.
    return unit.HasSpecialSkill(36) || unit.HasSpecialSkill(14) || unit.HasSpecialSkill(12);
}

std::vector<CMapTile*>* kindTargets(CMapLayer& layer, int kind)
{
    // The kind is used as an index, so it is checked first; a kind outside the range gives null
    // and FollowUps then skips the chain. The result points at the layer's own list, and whatever
    // the caller writes there changes the layer.
    if (kind < 0 || kind >= CMapLayer::kActionKinds)
        return nullptr;
    return &layer.m_actionTargets[static_cast<std::size_t>(kind)];
}

} // namespace

const TSpecialSkill* SpecialSkillRecord(int n)
{
    return CSpecialSkillManager::getInstance()->getSkill(n);
}

int MainSpecialSkillId(const CMapSprite& unit)
{
    // Gives 0 when there is no member, no positive skill number or no record for it. Otherwise the
    // id comes from the record, not from the number used to look it up.
    const int number = unit.m_member ? unit.m_member->MainSpecialSkill() : 0;
    const TSpecialSkill* record = number > 0 ? SpecialSkillRecord(number) : nullptr;
    return record ? record->ID : 0;
}

// The stages run in a fixed order: chain, then skill 56, then skill 68, each passing on to the
// next when it does not apply or has run out. A stage that creates an attack returns through
// Enter, and the matching After method picks the work up again, so progress is kept in members
// rather than locals.
CBehaverTree::Next CBehaverTree::FollowUps(CMapLayer& layer, CMapSprite& unit)
{
    const int kind = m_nActionKind;
    std::vector<CMapTile*>* targets = kindTargets(layer, kind);
    if (!chainsAttack(unit, kind) || targets == nullptr)
        return Bonus56(layer, unit);
    // Collecting the stand tiles selects the unit, which refreshes the layer's reachable tiles the range rules
    // below read; the options are those from where the unit stands.
    m_lstMoveRange.clear();
    CollectStandTiles(&unit, m_lstMoveRange);
    CollectUnitActionOptions(&unit, m_lstMoveRange, m_lstOptions);
    KeepOptionsFromTile(unit.m_tile, m_lstOptions);
    m_chainCount = 0;
    const int number = unit.m_member ? unit.m_member->MainSpecialSkill() : 0;
    const TSpecialSkill* record = number > 0 ? SpecialSkillRecord(number) : nullptr;
    // Stays null when the unit has no usable main special skill.
    m_specialBattleSkill = record ? CBattleSkillTable::getInstance()->getSkill(record->SelectSkillID) : nullptr;
    m_chainRange.clear();
    CMapTile* from = m_pMoveTargetTitle ? m_pMoveTargetTitle : unit.m_tile;
    if (from)
        layer.CollectMoveRange(from, &unit, m_chainRange, true);
    // The layer's own list for this kind is emptied and refilled in place.
    targets->clear();
    battleRoundParts()->CollectActionTargets(unit, kind, unit.m_tile, m_chainRange, *targets);
    // The emplace succeeds only for a tile not seen before, so no tile is queued twice by this
    // loop.
    for (CMapTile* tile : *targets)
        if (m_chainSeen.emplace(tile, tile).second)
            m_lstChainTargets.push_back(tile);
    m_chainIndex = 0;
    return ChainWalk(layer, unit);
}

CBehaverTree::Next CBehaverTree::ChainWalk(CMapLayer& layer, CMapSprite& unit)
{
    while (m_chainIndex < m_lstChainTargets.size()) {
        // The index moves on before the tile is judged, so a skipped tile is not looked at again
        // and the next call resumes behind the one just attacked.
        m_chainTile = m_lstChainTargets[m_chainIndex++];
        const CMapSprite* occupant = m_chainTile->unit;
        // The chain leaves out empty tiles, units outside the combat categories, the tile of the
        // original target and anyone not on that target's side.
        if (occupant == nullptr || !IsCombatCategory(occupant->m_category) || m_chainTile == m_targetTile ||
            occupant->m_side != m_targetSide)
            continue;
        // Clearing the defeated can take away the acting unit or the one on this tile. Both are
        // therefore checked again, and the occupant pointer read earlier is no longer used.
        layer.RemoveDefeatedUnits();
        if (Sprite() == nullptr)
            return Next::Finish;
        if (m_chainTile->unit == nullptr)
            continue;
        // Counted only once an attack is certain, so skipped tiles do not use up the limit. The
        // text below appears for the first attack alone.
        ++m_chainCount;
        layer.m_freeNextAction = 1;
        if (m_chainCount == 1)
            layer.ShowDefenceSkillText(&unit, Target());
        ApplyOnlineBattleSeed();
        m_attackAction =
            CBattleGlobal::getInstance()->Actions()->CreateAttack(&layer, m_nActionKind, &unit, m_chainTile);
        return Enter(kStateChainAttack);
    }
    // The flag set for the chain attacks is lowered before moving on; AfterChainAttack does the
    // same when it stops at the limit.
    layer.m_freeNextAction = 0;
    return Bonus56(layer, unit);
}

CBehaverTree::Next CBehaverTree::AfterChainAttack(CMapLayer& layer, CMapSprite& unit)
{
    layer.RemoveDefeatedUnits();
    if (Sprite() == nullptr)
        return Next::Finish;
    // After the first attack the count is 1 and the walk goes on; after the second it is 2 and the
    // chain ends, unless one of the unlimited skills is held.
    if (m_chainCount < 2 || unlimitedChain(unit))
        return ChainWalk(layer, unit);
    layer.m_freeNextAction = 0;
    return Bonus56(layer, unit);
}

CBehaverTree::Next CBehaverTree::Bonus56(CMapLayer& layer, CMapSprite& unit)
{
    if (!(unit.m_armyClass == 2 && unit.HasSpecialSkill(kSkillBonus56) && m_nActionKind == 4))
        return Strike68(layer, unit);
    // Raised before the first draw, so even a draw that fails at once must leave through
    // EndBonus56, which lowers it again.
    CBattleGlobal::getInstance()->m_bonusAttack = 1;
    m_bonusSkill = SpecialSkillRecord(kSkillBonus56);
    m_bonusAttacks = 0;
    return Bonus56Draw(layer, unit);
}

CBehaverTree::Next CBehaverTree::Bonus56Draw(CMapLayer& layer, CMapSprite& unit)
{
    // Each hit earns another draw, so this cap is what bounds the run when the draws keep
    // succeeding.
    if (m_bonusAttacks >= kRepeatCap)
        return EndBonus56(layer, unit);
    // The number is drawn before the record and the tile are checked, so a draw is used up even if
    // either is missing. With a parameter of 0.3, a draw of 0.25 attacks and one of 0.3 does not.
    const float draw = randomUnit();
    if (!(m_bonusSkill && m_bonusSkill->Param(0) > draw) || unit.m_tile == nullptr)
        return EndBonus56(layer, unit);
    m_bonusOrigin = unit.m_tile;
    m_bonusRange.clear();
    layer.CollectMoveRange(m_bonusOrigin, &unit, m_bonusRange, true);
    m_bonusTargets.clear();
    battleRoundParts()->CollectActionTargets(unit, 4, m_bonusOrigin, m_bonusRange, m_bonusTargets);
    std::vector<CMapTile*> copy = m_bonusTargets;
    // The target is picked anew for each bonus attack, from the targets within reach of the unit's
    // current tile; none at all ends the stage.
    m_bonusTarget = CMapLayer::PickRandomTileAndFree(copy);
    m_bonusTargets.clear();
    if (m_bonusTarget == nullptr)
        return EndBonus56(layer, unit);
    layer.m_freeNextActionBySkill = 1;
    ++m_bonusAttacks;
    m_attackAction = CBattleGlobal::getInstance()->Actions()->CreateAttack(&layer, m_nActionKind, &unit, m_bonusTarget);
    return Enter(kStateBonus56);
}

CBehaverTree::Next CBehaverTree::AfterBonus56(CMapLayer& layer, CMapSprite& unit)
{
    layer.RemoveDefeatedUnits();
    if (Sprite() == nullptr)
        return Next::Finish;
    // Only a hit leads to another draw; a miss ends the bonus attacks.
    if (unit.m_hitSucceeded)
        return Bonus56Draw(layer, unit);
    return EndBonus56(layer, unit);
}

CBehaverTree::Next CBehaverTree::EndBonus56(CMapLayer& layer, CMapSprite& unit)
{
    layer.m_freeNextActionBySkill = 0;
    CBattleGlobal::getInstance()->m_bonusAttack = 0;
    return Strike68(layer, unit);
}

CBehaverTree::Next CBehaverTree::Strike68(CMapLayer& layer, CMapSprite& unit)
{
    // The target is fetched afresh because the attacks of the earlier stages may have removed it.
    // Without a target on a tile there is nothing to strike and the follow-ups end.
    CMapSprite* target = Target();
    if (!(target && target->m_tile && unit.HasSpecialSkill(kSkillStrike68) && m_nActionKind == 0))
        return Next::Finish;
    m_bonusSkill = SpecialSkillRecord(kSkillStrike68);
    m_strikes = 0;
    return Strike68Draw(layer, unit);
}

CBehaverTree::Next CBehaverTree::Strike68Draw(CMapLayer& layer, CMapSprite& unit)
{
    if (m_strikes >= kRepeatCap)
        return Next::Finish;
    const float draw = randomUnit();
    CMapSprite* target = Target();
    // Here a draw equal to the parameter still strikes, unlike the strict test for skill 56. The
    // strike goes to the tile the target holds now.
    if (!(m_bonusSkill && m_bonusSkill->Param(0) >= draw) || target == nullptr || target->m_tile == nullptr)
        return Next::Finish;
    m_attackAction =
        CBattleGlobal::getInstance()->Actions()->CreateAttack(&layer, m_nActionKind, &unit, target->m_tile);
    return Enter(kStateStrike68);
}
