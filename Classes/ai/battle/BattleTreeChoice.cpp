// The think step: which tree a unit's turn takes, and the rout check that may send its whole corps fleeing.
#include "ai/battle/CBattleAIManager.h"

#include "ai/battle/CBattleGlobal.h"
#include "ai/battle/IBattleAiActions.h"
#include "base/CCConsole.h"
#include "common/GameRandom.h"
#include "map/CMapLayer.h"

#include <cstdint>
#include <vector>

namespace {

constexpr int kTreeFlee = 8;
constexpr int kTreeChaos = 0;
constexpr int kTreeDefault = 3;

int treeOfKind(int kind)
{
    switch (kind) {
    case kCommandEscape:
        return kTreeFlee;
    case kCommandChaos:
        return kTreeChaos;
    case kCommandDeceived:
        return 10;
    case kCommandProvoked:
        return 7;
    case kCommandPinned:
        return 12;
    case kCommandUnused:
        return 13;
    case kCommandFrantic:
        return 20;
    case kCommandInfighting:
        return 1;
    default:
        return kTreeDefault;
    }
}

// The field, siege and wall trees of a normal turn, by side, battle mode, army type and class.
int treeOfNormalTurn(const CMapLayer& layer, const CMapSprite& unit, int randomType)
{
    const int side = unit.m_side;
    const int t = unit.m_armyType;
    const bool engine = unit.m_armyClass == kArmyClassEngine;
    if (side != kSideFirst && side != kSideSecond)
        return randomType;
    const int mode = layer.SiegeRole(side);
    if (side == kSideFirst) {
        if (mode == 0)
            return 30;
        if (mode == 1)
            return engine ? 17 : 31;
        return mode == 2 ? (engine ? 18 : 32) : randomType;
    }
    if (mode == 0) {
        if (t == 48 || t == 49 || t == 54 || t == 56 || t == 57)
            return 33;
        if (t == 50 || t == 51 || t == 55)
            return 34;
        return t == 52 || t == 53 ? 35 : 30;
    }
    if (mode == 1)
        return engine ? 17 : 31;
    if (mode == 2) {
        if (t == 52 || t == 53)
            return 35;
        if (t == 55)
            return 34;
        if (t == 54 || t == 56 || t == 57)
            return 33;
        return engine ? 18 : 32;
    }
    return randomType;
}

// The special battle's generals hold their place until their leader's troops have shrunk.
int specialGeneralKind(const CMapLayer& layer, int generalId, int kind)
{
    const int round = layer.m_round;
    const int leaderSoldiers = layer.m_unit9597Soldiers;
    if (generalId == 9598 || generalId == 9599)
        return leaderSoldiers >= 350000 || round == 1 ? kCommandPinned : kind;
    if (generalId == 9600 || generalId == 9601)
        return leaderSoldiers >= 250000 || round == 1 ? kCommandPinned : kind;
    if (generalId == 9597 || generalId == 9604)
        return round <= 5 ? kCommandPinned : kind;
    if (generalId == 9602 || generalId == 9603) {
        if (leaderSoldiers >= 200000)
            return kCommandPinned;
        return layer.m_activityStage == 1 ? kCommandNormal : kCommandPinned;
    }
    return kind;
}

// The tree class a type makes: the unused types make tree 0, type 6 the class of type 5.
int createdType(int type)
{
    if (type < 0 || (type >= 21 && type <= 29) || type > 38 || type == 11)
        return 0;
    return type == 6 ? 5 : type;
}

// The rout chance by the share lost, while the remaining soldiers are at most half of the player's. Kept in
// whole numbers so that a loss of exactly 70 % is in the band that ends there.
float routChance(std::int64_t origin, std::int64_t current, std::int64_t playerSoldiers)
{
    if (origin <= 0 || playerSoldiers <= 0 || 2 * current > playerSoldiers)
        return 0.0f;
    const std::int64_t lost = origin - current;
    if (lost * 10 > 9 * origin)
        return 1.0f;
    if (lost * 10 > 8 * origin)
        return 0.9f;
    if (lost * 10 > 7 * origin)
        return 0.75f;
    return lost * 10 > 6 * origin ? 0.6f : 0.0f;
}

} // namespace

int CBattleAIManager::ChooseTreeType(CMapSprite* unit, int commandKind)
{
    const CMapLayer* layer = CBattleGlobal::getInstance()->m_layer;
    if (layer == nullptr || unit == nullptr)
        return kTreeDefault;
    const int kind = specialGeneralKind(*layer, unit->MainGeneralId(), commandKind);
    int type = kTreeFlee;
    if (CheckRout(unit) != 1) {
        type = treeOfKind(kind);
        if (kind == kCommandNormal) {
            const int randomType = randomRange(0, 6);
            type = treeOfNormalTurn(*layer, *unit, randomType);
        }
    }
    return unit->HasBuff(kBuffEscape) ? kTreeFlee : type;
}

std::unique_ptr<CBehaverTree> CBattleAIManager::ThinkBeaverTree(CMapSprite* unit, int commandKind)
{
    const int type = ChooseTreeType(unit, commandKind);
    if (type >= 0 && type <= 6)
        cocos2d::log("ThinkBeaverTree EBehaverTreeType_%d", type);
    std::unique_ptr<CBehaverTree> tree = makeBehaverTree(createdType(type));
    tree->Think(unit);
    notifyTreeDecision(*tree);
    return tree;
}

int CBattleAIManager::CheckRout(CMapSprite* unit)
{
    CMapLayer* layer = CBattleGlobal::getInstance()->m_layer;
    if (layer == nullptr || unit == nullptr || unit->IsSpecialArmyType() || unit->m_armyType == 54 ||
        layer->SideHasArmyType45(unit->m_side) || unit->m_side != kSideSecond ||
        unit->m_armyClass == kArmyClassEngine || unit->HasBuff(kBuffEscape))
        return 0;
    IBattleAiActions* actions = CBattleGlobal::getInstance()->Actions();
    // A garrison's defender or a placeholder has no fight work: it never routs, but the draw is made all the
    // same, so the draws that follow stay where they are.
    int origin = 0;
    int current = 0;
    const bool hasWork = actions->WorkSoldiers(layer, *unit, origin, current);
    int playerSoldiers = 0;
    int ownSoldiers = 0;
    layer->SumSideSoldiers(playerSoldiers, ownSoldiers);
    const float chance = hasWork ? routChance(origin, current, playerSoldiers) : 0.0f;
    if (!randomChance(chance))
        return 0;
    const int corps = actions->CorpsNumber(layer, *unit);
    const std::vector<CMapSprite*> units = layer->UnitSprites();
    for (CMapSprite* member : units) {
        if (!IsCombatCategory(member->m_armyClass) || member->m_side != unit->m_side || member->HasBuff(kBuffEscape) ||
            actions->CorpsNumber(layer, *member) != corps)
            continue;
        if (member->m_member && member->m_member->m_commander)
            actions->FloatText(*member, kTextRout);
        member->AddEscapeBuff();
    }
    return 1;
}
