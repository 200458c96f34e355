/*
 * Carries out skills that hit enemies at the moment of use. Activation links the owner, picks the
 * targets, strikes them one after another and only then attaches the skill. The id selects a rule
 * row that filters the targets, and further tests on the id decide the loss formula, the order of
 * effects and whether fear, chaos or fire follows. The row parameters change their meaning with
 * the id, so an index is only valid for the ids that reach that line.
 */
#include "map/skills/CStrikingSkills.h"

#include "common/GameRandom.h"
#include "map/BattleEffects.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/IBattleLayer.h"
#include "map/buff/CControlBuffs.h"
#include "map/buff/CTileBuffs.h"
#include "map/formulacalc1/FormulaUnit.h"
#include "map/skills/SkillFamilies.h"
#include "map/skills/SkillRegistry.h"
#include "map/skills/SkillTargets.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFireKind = 11;
constexpr int kResistingType = 8;
constexpr int kResistSkillName = 52; // the skill name floated over a unit that shrugs control off

// Which ability a target's general must fall short of (-1: none), and the classes struck.
struct StrikeRule {
    int id;
    int ability;
    int lastClass;
    const char* effect;
};

constexpr StrikeRule kRules[] = {
    {7, 8, 4, nullptr},
    {13, 14, 3, "effect_gxws.txt"},
    {43, 14, 4, "effect_ys.txt"},
    {35, -1, 4, "effect_thly.txt"},
    {48, -1, 4, "effect_thly.txt"},
};

// An id without a row falls back to the first one, that of skill 7, so a newly registered id needs
// its own row here.
const StrikeRule& ruleOf(int id)
{
    for (const StrikeRule& rule : kRules)
        if (rule.id == id)
            return rule;
    return kRules[0];
}

// The four tiles where columns 11 and 12 cross rows 8 and 9; skill 35 spares units on them in a
// city battle.
bool onGateTile(const CMapSprite& unit)
{
    return (unit.m_column == 11 || unit.m_column == 12) && (unit.m_row == 8 || unit.m_row == 9);
}

void resist(CMapSprite& target)
{
    target.ShowSkillText(kResistSkillName);
}

} // namespace

void InstallStrikingSkills(CSkillRegistry& registry)
{
    registry.Register({7, 13, 35, 43, 48}, MakeSkill<CStrikingSkill>);
}

CStrikingSkill::CStrikingSkill(int id, CMapSprite* caster) : CSpecialSkill(id, caster)
{
    if (id == 7 || id == 13) {
        m_value0 = Param(0);
        m_value1 = Param(1);
    }
}

// Gathers every eligible enemy first and draws at random afterwards, so a spared unit never uses
// up one of the picks. Skill 48 skips the draw and strikes all of them.
std::vector<CMapSprite*> CStrikingSkill::Targets() const
{
    const CMapSprite* owner = Owner();
    if (owner == nullptr)
        return {};
    const StrikeRule& rule = ruleOf(m_id);
    std::vector<CMapSprite*> candidates;
    const IBattleLayer* layer = CurrentBattleLayer();
    const bool cityBattle = layer && layer->IgnoreGate() == 0;
    for (CMapSprite* enemy : FightingEnemies(*owner)) {
        if (enemy->m_armyClass > rule.lastClass)
            continue;
        // An equal ability also spares the target: with 90 on both sides the enemy is left out,
        // with 89 against the owner's 90 it can be struck.
        if (rule.ability >= 0 && MainAbility(enemy, rule.ability) >= MainAbility(owner, rule.ability))
            continue;
        if (m_id == 35 && cityBattle && onGateTile(*enemy))
            continue;
        candidates.push_back(enemy);
    }
    if (m_id == 48)
        return candidates;
    return PickRandomUnits(candidates, Param(m_id == 35 ? 7 : 4));
}

void CStrikingSkill::Activate()
{
    LinkOwner();
    // The list is complete before the first strike, so taking a wiped-out unit off the map does
    // not disturb the choice of the others.
    for (CMapSprite* target : Targets())
        Strike(*target);
    AttachWithCastEffect(m_id == 7);
}

void CStrikingSkill::Strike(CMapSprite& target)
{
    CMapSprite* owner = Owner();
    const StrikeRule& rule = ruleOf(m_id);
    if (m_id == 35 || m_id == 48)
        PlayTileEffect(target.m_tile, rule.effect, &target);
    if (m_id == 7 && target.m_armyType == kResistingType)
        resist(target);
    // Skill 48 has its own loss rule and ends here; the steps below serve 7, 13, 35 and 43.
    if (m_id == 48) {
        target.TakeDamage(owner, FractionDamage(target), 0);
        Confuse(target);
        SetFiresAround(target);
        return;
    }
    target.TakeDamage(owner, ScaledDamage(target), 0);
    // A wiped-out target has left the map, so nothing after this line may act on it.
    if (WipeOut(target))
        return;
    if (m_id == 13 || m_id == 43)
        PlayTileEffect(target.m_tile, rule.effect, nullptr);
    if (m_id == 43 && target.m_armyType == kResistingType)
        resist(target);
    if (m_id == 7 || m_id == 43)
        Frighten(target);
    if (m_id == 35) {
        Confuse(target);
        SetFiresAround(target);
    }
}

// The factor grows with the caster's soldiers and reaches its full value at 10000. With Param(0)
// 0.5 and 5000 soldiers it is 0.25; a target of 8000 under a cap of 6000 then loses 0.25 * 6000 =
// 1500.
int CStrikingSkill::ScaledDamage(const CMapSprite& target) const
{
    const bool thunder = m_id == 35;
    const float p = static_cast<float>(Param(0));
    const float scaled = p * static_cast<float>(std::min(Soldiers(Owner()), 20000)) / 10000.0f;
    const float f = scaled < p ? scaled : p;
    const int soldiers = Soldiers(&target);
    const double cap = Param(thunder ? 5 : 2);
    double v = std::trunc(static_cast<double>(f) * std::min(cap, static_cast<double>(soldiers)));
    if (thunder && target.m_onWater == 1)
        v = std::trunc(v * Param(4));
    const int d = static_cast<int>(std::trunc(std::max(Param(thunder ? 6 : 3), v)));
    // The floor may be larger than a small unit, so the limit to the target's soldiers has to come
    // last.
    return std::min(d, soldiers);
}

// Takes a random share of the target between Param(0) and Param(1), scales it for class 4 and
// applies the floor last. Unlike ScaledDamage, it does not limit the result to the target's
// soldiers.
int CStrikingSkill::FractionDamage(const CMapSprite& target) const
{
    const float c = randomFloatRange(static_cast<float>(Param(0)), static_cast<float>(Param(1)));
    double v = std::trunc(static_cast<float>(Soldiers(&target)) * c);
    if (target.m_armyClass == 4)
        v = std::trunc(v * Param(4));
    return static_cast<int>(std::trunc(std::max(Param(5), v)));
}

bool CStrikingSkill::WipeOut(CMapSprite& target)
{
    if (!target.IsDefeated())
        return false;
    if (IBattleLayer* layer = CurrentBattleLayer())
        layer->RemoveWipedOutUnit(&target);
    return true;
}

void CStrikingSkill::Frighten(CMapSprite& target) const
{
    if (target.IsDefeated() || target.m_armyType == kResistingType || target.HasBuff(kBuffFrantic) ||
        target.HasBuff(kBuffFear) || target.IsImmuneToControl())
        return;
    (new CFearBuff(target.m_tileManager))->Attach(&target);
}

void CStrikingSkill::Confuse(CMapSprite& target) const
{
    if (m_id == 35 && target.IsDefeated())
        return;
    // The chance is rolled before the resistance is looked at, so the resisting type shows its
    // text only when chaos would have struck.
    if (!randomChance(static_cast<float>(Param(2))))
        return;
    if (target.m_armyType == kResistingType) {
        resist(target);
        return;
    }
    // Skill 35 passes over a target already in chaos, skill 48 one already in fear.
    const int excluded = m_id == 35 ? kBuffChaos : kBuffFear;
    if (target.HasBuff(kBuffFrantic) || target.HasBuff(excluded) || target.IsImmuneToControl())
        return;
    (new CChaosBuff(target.m_tileManager))->Attach(&target);
}

void CStrikingSkill::SetFiresAround(const CMapSprite& target) const
{
    IBattleLayer* layer = CurrentBattleLayer();
    const IMapLayerQueries* queries = CurrentMapLayer();
    if (layer == nullptr || queries == nullptr || layer->ActionTargets(kFireKind).empty())
        return;
    const int weather = queries->CurrentWeather();
    const CTileManager* tiles = queries->Tiles();
    if ((weather != 0 && weather != 1) || tiles == nullptr || target.m_tile == nullptr)
        return;
    const int c = target.m_tile->column;
    const int r = target.m_tile->row;
    static constexpr int kAround[9][2] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}, {-1, -1}, {-1, 0}, {0, -1}, {1, -1}, {-1, 1}};
    std::vector<CMapTile*> burnable;
    for (const auto& d : kAround)
        if (CMapTile* tile = tiles->GetTile(c + d[0], r + d[1]); tile && CanTileBurn(tile))
            burnable.push_back(tile);
    // Each tile gets its own roll with the chance Param(3). Whether it can burn is asked again, as
    // a fire lit earlier in this loop may have changed the answer.
    for (CMapTile* tile : burnable) {
        if (!randomChance(static_cast<float>(Param(3))) || !CanTileBurn(tile))
            continue;
        CTileFireBuff::Ignite(tile);
    }
}
