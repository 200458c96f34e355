// Whether a tactic or an action lands, and the bonus a general's equipment gives an action kind.
#include "common/GameRandom.h"
#include "general/CBattleSkillTable.h"
#include "general/CSpecialSkillManager.h"
#include "map/CTileManager.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/formulacalc1/FormulaLog.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/formulacalc1/UnitSkillRows.h"
#include "map/formulacalc1/FormulaUnit.h"

#include <algorithm>
#include <cmath>

// Kinds outside the switch and a missing general give 0, which changes neither rate: the tactics
// rate multiplies by 1 plus this value, the action rate adds it.
float GetActionEquipBonus(int kind, const CCorpsMember* general)
{
    if (!general)
        return 0;
    int effect = 0;
    switch (kind) {
    case 1:
        effect = 29;
        break;
    case 4:
        effect = 30;
        break;
    case 6:
        effect = 31;
        break;
    case 10:
        effect = 36;
        break;
    case 14:
        effect = 33;
        break;
    case 15:
        effect = 32;
        break;
    case 16:
        effect = 37;
        break;
    case 17:
        effect = 34;
        break;
    default:
        return 0;
    }
    return general->MainEquipmentEffect(effect);
}

namespace {

// The target must stand on the very tile linked to the caster's. A null target answers false, so
// the shore formula can rely on having one.
bool isShoreAssault(int kind, const CMapSprite* caster, const CMapSprite* target)
{
    if (kind != 1 || !target || !caster->m_tile || caster->m_tile->kind != kTileKindLink)
        return false;
    const IMapLayerQueries* layer = CurrentMapLayer();
    CTileManager* tiles = layer ? layer->Tiles() : nullptr;
    return tiles && target->m_tile && tiles->FindLinkedTile(caster->m_tile) == target->m_tile;
}

// With no layer the battle counts as offline, so side 1 still gets the bonus.
bool computerBonusApplies(const CMapSprite* caster)
{
    const IMapLayerQueries* layer = CurrentMapLayer();
    return caster->m_side == 1 && !(layer && layer->IsOnlineBattle());
}

} // namespace

float GetTacticsSuccessRate(int kind, const CMapSprite* caster, const CMapSprite* target)
{
    const int h = MainAbility(caster, 9);
    const int a4 = MainAbility(caster, 4);
    int l = a4;
    int m = target ? a4 : 0;
    if (caster->m_armyClass >= 1 && caster->m_armyClass <= 3) {
        l = MainAbility(caster, caster->m_armyClass - 1);
        m = target ? MainAbility(target, caster->m_armyClass - 1) : 0;
    }
    if (target && target->m_onBoat)
        m = MainAbility(target, 3);
    if (caster->m_onBoat)
        l = MainAbility(caster, 3);
    const CMapTile* referenceTile = target ? target->m_tile : caster->m_actionTargetTile;
    const int t = referenceTile ? referenceTile->height : 0;

    const TBattleSkill& skill = ActionSkill(caster, kind);
    // A rate of exactly 1 leaves here, before height, settings or equipment can lower it.
    if (skill.Rate == 1.0f)
        return 1.0f;
    float v = 0;
    if (isShoreAssault(kind, caster, target)) {
        // The tanh holds the base between about 0.05 and 0.31 whatever the abilities: 80 in both
        // gives an argument of 0.2 and a base of about 0.21. The troop ratio can then raise it but
        // not lower it.
        const double arg = (a4 * 1.1 + h * 0.9 - 140.0) / 100.0;
        v = std::max(1.0f, GetTroopRatioFactor(caster, target)) * static_cast<float>((std::tanh(arg) + 1.4) * 0.13);
        if (caster->m_armyType == 4)
            v *= 2.0f;
        if (computerBonusApplies(caster))
            v += 0.35f;
        // This replaces the value built so far, yet the equipment and setting factors below still
        // apply to it.
        if (caster->m_armyClass == 1 && OwnSkill(caster, 65))
            v = 1.0f;
    } else {
        // Whole-number division makes steps of 0.01: an ability of 85 gives 25 / 2 = 12, so 0.12,
        // and the cap is reached at 100.
        float d = std::min(0.2f, static_cast<float>((l - 60) / 2) * 0.01f);
        if (!(d > 0))
            d = 0;
        // An m of 100 takes off 0.10, 61 to 99 takes off 0.01, and 60 or less, as with no target,
        // takes off nothing.
        float f = std::min(0.1f, static_cast<float>(9 * ((m - 80) / 20) + 1) * 0.01f);
        if (!(f > 0))
            f = 0;
        const int own = caster->m_tile ? caster->m_tile->height : 0;
        v = static_cast<float>(own - t) * 0.05f + (d + skill.Rate - f);
        if (computerBonusApplies(caster))
            v += 0.2f;
    }
    v *= 1.0f + GetActionEquipBonus(kind, caster->m_member);
    const float result = std::min(1.0f, LayerSettingFactor(2, IsPlayerCampUnit(caster) ? 1 : 0) * v);
    FORMULA_LOG("GetTacticsSuccessRate %f", result);
    return result;
}

float GetActionSuccessRate(int kind, const CMapSprite* caster, const CMapSprite* target)
{
    const TBattleSkill& skill = ActionSkill(caster, kind);
    if (skill.Rate >= 1.0f)
        return 1.0f;
    const int i = skill.SkillType;
    // A negative SkillType reads no ability on either side, so the rate starts from the floor of
    // 0.016667.
    const int c = i >= 0 ? BestAbility(caster, i) : 0;
    const int e = target && i >= 0 ? BestAbility(target, i) : 0;
    const int g = target && kind != 18 ? BestAbility(target, 15) : 0;
    // An ability of 90 against 50 gives 396 - 140 = 256, and 0.00390625 is 1/256, so with l at 1
    // that pair keeps the skill's own rate.
    const float h = static_cast<float>(c) * 4.4f - static_cast<float>(e) * 2.8f;
    const int l = 1 - (g - 60) / 180;
    const float p = std::max(h * skill.Rate * 0.00390625f * static_cast<float>(l), 0.016667f);
    const float u = std::clamp(LayerSettingFactor(2, IsPlayerCampUnit(caster) ? 1 : 0) * p, 0.01f, 0.9f);
    // The bonuses come after the clamp, so only the final cap of 0.9 limits them.
    float w = u + GetActionEquipBonus(kind, caster->m_member);
    if (kind == 8 || kind == 14 || kind == 15)
        if (const TSpecialSkill* row = SideSkill(caster, 15))
            w += static_cast<float>(row->Param(0));
    return std::min(0.9f, w);
}

int CheckTacticsSuccess(int kind, const CMapSprite* caster, const CMapSprite* target)
{
    // The number is drawn before the rate is known, so a certain tactic uses one up too.
    const float draw = randomUnit();
    return draw < GetTacticsSuccessRate(kind, caster, target) ? 1 : 0;
}

int CheckActionSuccess(int kind, const CMapSprite* caster, const CMapSprite* target)
{
    if (kind == 9)
        return 1;
    const float draw = randomUnit();
    return draw < GetActionSuccessRate(kind, caster, target) ? 1 : 0;
}
