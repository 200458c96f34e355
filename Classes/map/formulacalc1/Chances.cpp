// The yes-or-no rolls of unit actions and buffs. A chance p compares p x 10000 with one per-ten-thousand draw.
#include "common/GameRandom.h"
#include "general/CArmyType.h"
#include "general/CSpecialSkillManager.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/formulacalc1/UnitSkillRows.h"
#include "map/formulacalc1/FormulaUnit.h"

#include <algorithm>
#include <cmath>

namespace {

int rollPerTenThousand(float p)
{
    return p * 10000.0f > static_cast<float>(randomBelow10000()) ? 1 : 0;
}

// Looks at the unit standing on the tile, not at the tile itself; an empty tile gives false.
bool classFiveOn(const CMapTile* tile)
{
    return tile && tile->unit && tile->unit->m_armyClass == kArmyClassEngine;
}

} // namespace

int RollBoostChance(const CMapSprite* unit)
{
    // Two points of ability above 80 add one percent, by integer division: 100 gives 0.2, and 81
    // still gives 0.1. Lower abilities rest on the floor of 0.1.
    const float p = std::max(0.1f, static_cast<float>((BestAbility(unit, 9) - 80) / 2) * 0.01f + 0.1f);
    return rollPerTenThousand(p);
}

// Ability 100 gives 0.8 x 0.8 + 0.3 = 0.94 on plain conditions, and ability 0 still gives 0.3.
// Weather and place then multiply this, and the result is held to 1: terrain 9 would make it
// 1.128.
float GetTileSkillChance(const CMapSprite* unit, const CMapTile* target)
{
    const float g = static_cast<float>(BestAbility(unit, 14)) / 100.0f;
    const float w = LayerWeather() == 5 ? 0.8f : 1.0f;
    float s = 1.0f;
    if (target) {
        switch (target->terrain) {
        case 1:
        case 3:
            s = 0.8f;
            break;
        case 2:
            s = 0.6f;
            break;
        case 4:
            s = 0.4f;
            break;
        case 5:
        case 6:
            s = 0.5f;
            break;
        case 9:
            s = 1.2f;
            break;
        default:
            break;
        }
        // Overwrites the terrain factor instead of multiplying it, and an engine on the tile
        // overwrites both, so the last match decides.
        if (target->kind == kTileKindFiltered)
            s = 0.4f;
        else if (target->kind == kTileKindPassageEnd)
            s = 0.8f;
        if (classFiveOn(target))
            s = 0.7f;
    }
    const float k = ((1.4f * g * g - 0.66f * g * g * g + 0.06f * g) * 0.8f + 0.3f) * (w * s);
    return std::min(1.0f, k);
}

int RollTileSkillChance(const CMapSprite* unit, const CMapTile* target)
{
    // Certain success, decided before the ability, weather and tile are looked at.
    if (OwnSkill(unit, 28))
        return 1;
    const float c = GetTileSkillChance(unit, target);
    return c > randomUnit() ? 1 : 0;
}

// The tile alone decides; no unit's ability enters. As in GetTileSkillChance, tile kind replaces
// the terrain's chance and an engine on the tile replaces both. A null tile fails.
int RollTileEffectChance(const CMapTile* tile)
{
    if (!tile)
        return 0;
    float p = 0.1f;
    switch (tile->terrain) {
    case 0:
        p = 0.5f;
        break;
    case 1:
    case 3:
        p = 0.3f;
        break;
    case 2:
        p = 0.4f;
        break;
    case 9:
        p = 0.8f;
        break;
    default:
        break;
    }
    if (tile->kind == kTileKindFiltered || tile->kind == kTileKindLink)
        p = 0.3f;
    else if (tile->kind == kTileKindPassageEnd)
        p = 0.1f;
    if (classFiveOn(tile))
        p = 0.6f;
    return rollPerTenThousand(p);
}

int RollSnipeTrigger(const CMapSprite* unit, float snipeRate)
{
    // For action kinds 5 and 6 this skill makes the snipe certain.
    if (OwnSkill(unit, 33) && (unit->m_actionKind == 5 || unit->m_actionKind == 6))
        return 1;
    // With skill 44 a class 3 unit rolls the skill's own chance, and neither its ability nor
    // snipeRate counts.
    if (unit->m_armyClass == 3)
        if (const TSpecialSkill* row = OwnSkill(unit, 44))
            return randomChance(static_cast<float>(row->Param(0))) ? 1 : 0;
    // Integer division first, so ability moves the chance in steps of 4. Ability 100 gives 25 x 25
    // = 625 at a rate of 1, which is 6.25 %; an effect of 0.2 lifts it to 750.
    const int quarter = BestAbility(unit, 11) / 4;
    const int c = static_cast<int>(snipeRate * static_cast<float>(quarter * quarter));
    const int chance = static_cast<int>(static_cast<float>(c) * (1.0f + MainEffect(unit, 38)));
    return randomBelow10000() < chance ? 1 : 0;
}

int RollRushChance(const CMapSprite* unit, const CMapSprite* target)
{
    // Ability counts in steps of 5. Ability 100 against a defence of 30 gives 400 / 10 / 50 = 0.8.
    const int fifth = BestAbility(unit, 8) / 5;
    const int divisor = ShortDefenceOf(target) + 20;
    if (divisor <= 0) // a table defence of -20 or less would divide by zero or turn the chance round
        return 0;
    const float p = static_cast<float>(fifth * fifth) / 10.0f / static_cast<float>(divisor);
    return rollPerTenThousand(p);
}

// The two abilities weigh 0.6 and 0.4. A sense of 100 gives 0.4 and 80 gives 0.26; below about 57
// the chance stays at 0.1.
int RollTrapCheck(const CMapSprite* unit)
{
    const float sense =
        0.6f * static_cast<float>(BestAbility(unit, 17)) + 0.4f * static_cast<float>(BestAbility(unit, 15));
    const float p = std::clamp(0.4f - (100.0f - sense) * 0.007f, 0.1f, 0.5f);
    return rollPerTenThousand(p);
}

// Returns 1 when the unit holds. Here q is the chance to fail: ability 54 gives 36 to the power
// 1.5, or 216, over 600 = 0.36. From ability 90 it is 0, and at ability 0 it exceeds 1, so the
// unit fails for certain.
int RollWaterCheck(const CMapSprite* unit)
{
    const double q = std::pow(static_cast<double>(std::max(0, 90 - BestAbility(unit, 3))), 1.5) / 600.0;
    // A master of the water always holds: a draw of 0 would otherwise set him adrift one time in 10,000.
    const int draw = randomBelow10000();
    return q <= 0.0 || static_cast<double>(draw) > q * 10000.0 ? 1 : 0;
}

// Each level of the equipped item takes 0.02 off 0.24: level 3 leaves 0.18, and from level 12
// nothing is left. The layer setting scales the rest, with a different argument for the player's
// camp.
int RollSnipeChance(const CCorpsMember* general)
{
    if (!general)
        return 0;
    const int level = general->MainEquippedItemLevel(3);
    const bool player = general->HasCamp() && general->IsPlayerCamp();
    const float p = LayerSettingFactor(7, player ? 1 : 0) * ((0.24f - 0.02f * static_cast<float>(level)) * 10000.0f);
    return p > static_cast<float>(randomBelow10000()) ? 1 : 0;
}

int RollBuffChance(int buffKind)
{
    switch (buffKind) {
    case 0:
    case 4:
        return randomBelow10000() < 8000 ? 1 : 0;
    case 1:
        return randomBelow10000() < 3000 ? 1 : 0;
    // Certain, and without a draw, so this kind leaves the random sequence where it was.
    case 2:
        return 1;
    case 3:
        return randomBelow10000() < 5000 ? 1 : 0;
    default:
        return 0;
    }
}
