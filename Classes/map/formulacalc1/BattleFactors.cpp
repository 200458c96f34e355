// The factors a hit is built from: the generals' command, the troop ratio, the ground and the attack kind.
#include "general/CArmyType.h"
#include "general/CBattleSkillTable.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/formulacalc1/FormulaUnit.h"

#include <algorithm>
#include <cmath>

// Maps abilities to a factor on a tanh curve that stays between 0.4 and about 1.84, so callers may
// divide by it. The main general's ability weighs three times as much as the best one: 90 in both
// gives x = 0 and a factor of about 1.12.
float GetCommandFactor(const CMapSprite* unit)
{
    int mainIndex = -1;
    int bestIndex = -1;
    // Tested first: on a boat, ability 3 replaces the one that belongs to the army class.
    if (unit->m_onBoat) {
        mainIndex = bestIndex = 3;
    } else if (unit->m_armyClass == 1) {
        mainIndex = 0;
        bestIndex = 8;
    } else if (unit->m_armyClass == 2) {
        mainIndex = 1;
        bestIndex = 10;
    } else if (unit->m_armyClass == 3) {
        mainIndex = 2;
        bestIndex = 11;
    } else if (unit->m_armyClass == kArmyClassEngine && unit->m_member && unit->m_member->HasMainGeneral()) {
        mainIndex = bestIndex = 4;
    }
    // An index still at -1 means no ability applies, as for an engine without a main general. Both
    // then count as 0 and the factor is about 0.44.
    const int d = mainIndex < 0 ? 0 : MainAbility(unit, mainIndex);
    const int c = bestIndex < 0 ? 0 : BestAbility(unit, bestIndex);
    const float x = (0.5f * static_cast<float>(c) + 1.5f * static_cast<float>(d) - 180.0f) / 100.0f;
    const double t = std::tanh(x);
    return static_cast<float>((((t + 1.4) * 1.3 - 1.0) / 1.2 + 1.0) / 1.5);
}

namespace {

// Differs from capOwnSoldiers only for types 52, 54, 56 and 57, which count up to 84,000 as the
// enemy but 25,000 as the own side.
int capEnemySoldiers(int type, int n)
{
    switch (type) {
    case 48:
        return std::min(n, 168750);
    case 50:
    case 51:
    case 53:
        return std::min(n, 20000);
    case 52:
    case 54:
    case 56:
    case 57:
        return std::min(n, 84000);
    default:
        return n;
    }
}

int capOwnSoldiers(int type, int n)
{
    switch (type) {
    case 48:
        return std::min(n, 168750);
    case 50:
    case 51:
    case 53:
        return std::min(n, 20000);
    case 52:
    case 54:
    case 56:
    case 57:
        return std::min(n, 25000);
    default:
        return n;
    }
}

} // namespace

// Equal counted numbers give 1. With 75,000 own soldiers against 25,000 the ratio is 100,000 /
// 50,000, and 2 to the power 0.33 is about 1.26. The added 25,000 softens small armies' ratios and
// keeps the divisor above 0 for an empty enemy.
float GetTroopRatioFactor(const CMapSprite* own, const CMapSprite* enemy)
{
    const float a = static_cast<float>(capEnemySoldiers(enemy->m_armyType, Soldiers(enemy)));
    const float b = static_cast<float>(capOwnSoldiers(own->m_armyType, Soldiers(own)));
    return static_cast<float>(std::pow(static_cast<double>((b + 25000.0f) / (a + 25000.0f)), 0.33));
}

// Column of the skill table's terrain factors. The order is the priority: tile kind, then the
// charge buff, then terrain. A unit without a tile is treated as terrain 0, which is column 1; a
// terrain out of range gives column 0.
int GetTerrainColumn(const CMapSprite* unit)
{
    const CMapTile* tile = unit->m_tile;
    if (tile && tile->kind == kTileKindFiltered)
        return 9;
    if (tile && tile->kind == kTileKindPassageEnd)
        return 8;
    if (unit->HasBuff(kBuffCharge))
        return 7;
    static constexpr int kColumnOfTerrain[kTerrainCount] = {1, 3, 3, 0, 1, 4, 4, 5, 6, 2};
    const int terrain = tile ? tile->terrain : 0;
    return terrain >= 0 && terrain < kTerrainCount ? kColumnOfTerrain[terrain] : 0;
}

// A handicap on either side wins: 1.2 and 0.8 give 0.8. Only when both are at least 1 does the
// larger count, so 1.2 and 1.1 give 1.2.
float GetTerrainFactor(int kind, const CMapSprite* attacker, const CMapSprite* target)
{
    const TBattleSkill& skill = ActionSkill(attacker, kind);
    const float fa = skill.A[GetTerrainColumn(attacker)];
    const float ft = skill.A[GetTerrainColumn(target)];
    return fa < 1.0f || ft < 1.0f ? std::min(fa, ft) : std::max(fa, ft);
}

int GetCampSettingKind(const CMapSprite* unit)
{
    // These two types are judged by their linked unit, and with the numbers the other way round: a
    // link to a player unit gives 26, no link gives 27.
    if (unit->m_armyType == 37 || unit->m_armyType == 41)
        return unit->m_linkedUnit && IsPlayerCampUnit(unit->m_linkedUnit) ? 26 : 27;
    return IsPlayerCampUnit(unit) ? 27 : 26;
}

// The effects are added before the layer setting multiplies them, so 0.1 and 0.2 make 1.3, not
// 1.32. CalcStoneHurtValue builds the same sum as kind 13 on its own, so a change here has to be
// matched there.
float GetAttackKindFactor(int kind, const CMapSprite* unit)
{
    float g = 1.0f;
    // Kinds 2 and 9 get no bonus from the army class.
    if (kind != 2 && kind != 9) {
        if (unit->m_armyClass >= 1 && unit->m_armyClass <= 3)
            g += MainEffect(unit, 45 + unit->m_armyClass);
    }
    g += MainEffect(unit, 118);
    switch (kind) {
    case 1:
        g += MainEffect(unit, 39);
        break;
    case 2:
        g += MainEffect(unit, 49);
        break;
    case 3:
        g += MainEffect(unit, 41);
        break;
    case 4:
        g += MainEffect(unit, 40);
        break;
    case 5:
        g += MainEffect(unit, 42);
        break;
    case 6:
        g += MainEffect(unit, 43);
        break;
    case 9:
        g += MainEffect(unit, 51);
        break;
    case 13:
        g += MainEffect(unit, 44);
        break;
    default:
        break;
    }
    return g * LayerSettingFactor(GetCampSettingKind(unit), 1);
}

// Being lower costs five times what being higher gains: 2 steps up give +0.05, 2 steps down give
// -0.25. A unit without a tile stands at height 0.
float GetHeightTerm(const CMapSprite* attacker, const CMapSprite* defender)
{
    const int ha = attacker->m_tile ? std::abs(attacker->m_tile->combatHeight) : 0;
    const int hd = defender->m_tile ? std::abs(defender->m_tile->combatHeight) : 0;
    const int d = ha - hd;
    return static_cast<float>(d < 0 ? 5 : 1) * static_cast<float>(d) * 0.025f;
}
