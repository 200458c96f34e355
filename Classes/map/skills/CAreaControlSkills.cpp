/*
 * Carries out four families of battle skills that disable or weaken enemies by burning ground,
 * flooding tiles, turning units on each other or frightening weaker ones. The registry ties
 * several skill ids to each class, and the id later selects the item set that strengthens the
 * skill. An Activate links the owner first, because the caster is read through that link, then
 * applies its effects, and ends by attaching the skill with its cast effect even when there was no
 * caster to act for. The fire field also sets flags on units, which its Deactivate lowers again
 * unless another active field still needs them.
 */
#include "map/skills/CAreaControlSkills.h"

#include "common/GameRandom.h"
#include "map/BattleEffects.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/IBattleLayer.h"
#include "map/buff/CControlBuffs.h"
#include "map/buff/CHurtEffectBuffs.h"
#include "map/buff/CTileBuffs.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/skills/SkillFamilies.h"
#include "map/skills/SkillRegistry.h"
#include "map/skills/SkillStrikes.h"
#include "map/skills/SkillTargets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kFireReach = 5;

// These ids must match the ones registered for the fire field: the overlap checks use them to
// recognise other fields among the active skills.
bool IsFireField(int id)
{
    return id == 136 || id == 197;
}
// Fractions are cut towards zero: 7.9 becomes 7 and -7.9 becomes -7.
int Truncated(double v)
{
    return static_cast<int>(std::trunc(v));
}

// The item set of a skill and what its pieces give: a value from 2 pieces (first value, as a fraction or a
// count) and one from 4 pieces (second value).
struct SetGift {
    int skill, set;
    bool twoPieces, fourPieces;
};

// Water trap: hundredths of damage from 2 pieces, tiles of reach from 4.
constexpr SetGift kTrapGifts[] = {
    {97, 14, true, true}, {166, 59, true, true}, {167, 60, true, false}, {168, 61, false, true}};
// Infighting strike: rounds from 2 pieces (195: from 4), hundredths of damage from 4 (195: none).
constexpr SetGift kStrikeGifts[] = {
    {134, 24, true, true}, {193, 86, true, true}, {194, 87, false, true}, {195, 88, false, false}};

// An id missing from the table gets the first entry, so the table must not be empty, and a newly
// registered id needs its own row or it takes over another skill's set.
const SetGift& GiftOf(const SetGift* begin, const SetGift* end, int id)
{
    const SetGift* gift = std::find_if(begin, end, [id](const SetGift& g) { return g.skill == id; });
    return gift != end ? *gift : *begin;
}

// A control buff of the type, unless the victim resists as army type 8 (shown), is frantic, already carries
// it or is immune.
bool MayTake(CMapSprite& victim, int type)
{
    // Resisting is not enough by itself: a resisting unit of another army type goes on to the
    // tests below.
    if (ResistsControl(victim) && victim.m_armyType == kArmyTypeShieldwall)
        return false;
    return !victim.HasBuff(kBuffFrantic) && !victim.HasBuff(type) && !victim.IsImmuneToControl();
}

} // namespace

void InstallAreaControlSkills(CSkillRegistry& registry)
{
    registry.Register({136, 197}, MakeSkill<CFireFieldSkill>);
    registry.Register({97, 166, 167, 168}, MakeSkill<CWaterTrapSkill>);
    registry.Register({134, 193, 194, 195}, MakeSkill<CInfightingStrikeSkill>);
    registry.Register({132, 185, 186, 187}, MakeSkill<CFearSkill>);
}

// ---- fire field

std::vector<CMapTile*> CFireFieldSkill::CollectFireTiles(const CMapTile* centre)
{
    std::vector<CMapTile*> area;
    const IMapLayerQueries* layer = CurrentMapLayer();
    const CTileManager* tiles = layer ? layer->Tiles() : nullptr;
    if (tiles == nullptr || centre == nullptr)
        return area;
    // The area is a diamond, not a square: an offset of 3 and 2 adds up to 5 and is in, 3 and 3 is
    // out. That makes at most 61 tiles, fewer where a tile is missing or cannot burn.
    for (int i = -kFireReach; i <= kFireReach; ++i)
        for (int j = -kFireReach; j <= kFireReach; ++j)
            if (std::abs(i) + std::abs(j) <= kFireReach)
                if (CMapTile* tile = tiles->GetTile(centre->column + i, centre->row + j); tile && CanTileBurn(tile))
                    area.push_back(tile);
    return area;
}

void CFireFieldSkill::Activate()
{
    LinkOwner();
    CMapSprite* caster = Owner();
    IBattleLayer* layer = CurrentBattleLayer();
    if (caster && layer) {
        if (IsFightingUnit(*caster))
            caster->m_fireProof = 1;
        const std::vector<CMapSprite*> enemies = FightingEnemies(*caster);
        // Each fighting enemy becomes vulnerable to fire, however far it stands from the burning
        // area.
        for (CMapSprite* enemy : enemies)
            enemy->m_fireVulnerable = 1;
        const std::vector<CMapTile*> area = CollectFireTiles(caster->m_tile);
        const int weather = layer->CurrentWeather();
        // Weather decides only whether the ground is lit; the confusion rolls below take place in
        // any weather.
        if (weather == 0 || weather == 1)
            for (CMapTile* tile : area)
                if (CanTileBurn(tile))
                    CTileFireBuff::Ignite(tile);
        for (CMapSprite* enemy : enemies)
            for (const CMapTile* tile : area) {
                // An enemy matches at most one tile of the area, so it gets a single roll, and
                // none when it stands on ground that cannot burn. The comparison is strict: with
                // Param(1) at 0.5 a draw of 0.4 confuses and a draw of 0.5 does not.
                if (tile != enemy->m_tile || !(Param(1) > randomUnit()))
                    continue;
                // Army type 8 shrugs the confusion off here without a word.
                if (enemy->m_armyType != kArmyTypeShieldwall && !enemy->HasBuff(kBuffFrantic) &&
                    !enemy->HasBuff(kBuffChaos) && !enemy->IsImmuneToControl())
                    (new CChaosBuff(enemy->m_tileManager))->Attach(enemy);
            }
    }
    AttachWithCastEffect();
}

// This skill is left out of the search because it is the one ending; counting it would keep the
// caster's flag up for good.
bool CFireFieldSkill::OtherFieldHeldBy(const CMapSprite& unit) const
{
    const IBattleLayer* layer = CurrentBattleLayer();
    if (layer == nullptr)
        return false;
    return std::any_of(layer->SpecialSkills().begin(), layer->SpecialSkills().end(), [&](const CSpecialSkill* s) {
        return s != this && s && s->IsActive() && IsFireField(s->m_id) && s->Owner() == &unit;
    });
}

bool CFireFieldSkill::OtherFieldAgainst(const CMapSprite& unit) const
{
    const IBattleLayer* layer = CurrentBattleLayer();
    if (layer == nullptr)
        return false;
    return std::any_of(layer->SpecialSkills().begin(), layer->SpecialSkills().end(), [&](const CSpecialSkill* s) {
        // A field whose owner link is gone has no holder and so protects no flag.
        const CMapSprite* holder = s && s != this && s->IsActive() && IsFireField(s->m_id) ? s->Owner() : nullptr;
        return holder && holder->m_side != unit.m_side;
    });
}

void CFireFieldSkill::Deactivate()
{
    // The caster made at construction: the flags fall also once the owner link has gone.
    const IBattleLayer* layer = CurrentBattleLayer();
    if (layer && m_caster) {
        const int side = m_caster->m_side;
        // Each flag has its own test. A unit on the caster's side stays fireproof only if it holds
        // another field itself, while an enemy stays vulnerable as long as any field of a side
        // other than its own is active. With two fields on one side, the end of the first leaves
        // the enemies vulnerable.
        for (CMapSprite* unit : layer->UnitSprites()) {
            if (unit == nullptr || !IsFightingUnit(*unit))
                continue;
            if (unit->m_side == side && !OtherFieldHeldBy(*unit))
                unit->m_fireProof = 0;
            else if (unit->m_side != side && !OtherFieldAgainst(*unit))
                unit->m_fireVulnerable = 0;
        }
    }
    // The base class ends the skill even when the layer or the caster is gone and no flag could be
    // lowered.
    CSpecialSkill::Deactivate();
}

// ---- water trap

void CWaterTrapSkill::Activate()
{
    LinkOwner();
    CMapSprite* caster = Owner();
    IBattleLayer* layer = CurrentBattleLayer();
    if (caster && layer && caster->m_actionTargetTile) {
        const SetGift& gift = GiftOf(std::begin(kTrapGifts), std::end(kTrapGifts), m_id);
        // The set value is in hundredths and is added to the damage share, not multiplied with it:
        // 15 raises a share of 0.30 to 0.45.
        const double bonus = gift.twoPieces ? WornSetParam(caster, gift.set, 2, 0) * 0.01 : 0.0;
        const double reach = gift.fourPieces ? WornSetParam(caster, gift.set, 4, 1) : 0.0;
        std::vector<CMapTile*> tiles;
        layer->CollectAllTiles(tiles);
        // The whole map is searched by distance from the target tile, and each tile in reach rolls
        // for itself. With Param(0) at 2 and one tile from the set, tiles up to distance 3 can
        // flood.
        for (CMapTile* tile : tiles)
            if (CTileManager::TileDistance(tile, caster->m_actionTargetTile) <= reach + Param(0) &&
                Param(1) > randomUnit())
                Flood(*tile, bonus);
    }
    AttachWithCastEffect();
}

void CWaterTrapSkill::Flood(CMapTile& tile, double bonus)
{
    // The splash is shown on every flooded tile, before it is known whether an enemy stands there.
    PlayTileEffect(&tile, "effect_watertrap.txt", nullptr);
    CMapSprite* caster = Owner();
    CMapSprite* victim = tile.unit;
    if (caster == nullptr || victim == nullptr || victim->m_side == caster->m_side || !IsFightingUnit(*victim))
        return;
    const int soldiers = victim->Soldiers();
    // Param(4) caps the soldiers that count, and the outer limit keeps the loss within those
    // present. With a share of 0.5 and a cap of 1000, a unit of 3000 loses 500 and a unit of 400
    // loses 200.
    const int damage =
        std::min(Truncated((bonus + Param(2)) * std::min(Param(4), static_cast<double>(soldiers))), soldiers);
    victim->TakeDamage(caster, damage, 0);
    // A unit wiped out by the flood must not be given buffs or a hurt animation.
    if (WipeOutIfDefeated(*victim))
        return;
    // Resistance or immunity spares the victim the confusion only; the hurt buff and the animation
    // below follow regardless.
    if (MayTake(*victim, kBuffChaos))
        (new CChaosBuff(victim->m_tileManager))->Attach(victim);
    (new CHurtEffect7Buff(victim->m_tileManager))->Attach(victim);
    PlayHurt(*victim);
}

// ---- infighting strike

void CInfightingStrikeSkill::Activate()
{
    LinkOwner();
    CMapSprite* caster = Owner();
    const SetGift& gift = GiftOf(std::begin(kStrikeGifts), std::end(kStrikeGifts), m_id);
    // 195 takes its extra rounds from the second value of four pieces and needs this branch
    // because its table flags are both off. 194 matches neither branch and leaves m_rounds as it
    // was.
    if (m_id == 195)
        m_rounds = KeepDay() + Truncated(WornSetParam(caster, gift.set, 4, 1));
    else if (gift.twoPieces)
        m_rounds = KeepDay() + Truncated(WornSetParam(caster, gift.set, 2, 0));
    const double bonus = gift.fourPieces ? WornSetParam(caster, gift.set, 4, 1) * 0.01 : 0.0;
    std::vector<CMapSprite*> enemies = caster ? FightingEnemies(*caster) : std::vector<CMapSprite*>{};
    if (enemies.size() == 1) {
        // A lone enemy has no one to turn on: it loses heart and soldiers instead.
        CMapSprite* enemy = enemies.front();
        // The loss is cut towards zero after the sign change, so 7.5 takes 7 energy.
        if (enemy->m_member)
            enemy->m_member->addEnergy(Truncated(-Param(0)));
        enemy->TakeDamage(nullptr, Truncated((bonus + Param(1)) * enemy->Soldiers()), 0);
        PlayHurt(*enemy);
    } else if (enemies.size() >= 2) {
        // The first victim is removed from the list before the second is drawn, so the same unit
        // cannot be picked twice; with at least two enemies the second draw always has a
        // candidate.
        const auto first = static_cast<std::size_t>(randomBelow(static_cast<int>(enemies.size())));
        CMapSprite* victims[2] = {enemies[first], nullptr};
        enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(first));
        victims[1] = enemies[static_cast<std::size_t>(randomBelow(static_cast<int>(enemies.size())))];
        // A victim that cannot take the buff is not replaced by another enemy, so the strike may
        // reach two units, one or none.
        for (CMapSprite* victim : victims)
            if (MayTake(*victim, kBuffInfighting))
                (new CInfightingBuff(victim->m_tileManager))->Attach(victim, m_rounds);
    }
    AttachWithCastEffect();
}

// ---- fear on the weaker

void CFearSkill::Activate()
{
    LinkOwner();
    if (const CMapSprite* caster = Owner()) {
        const int strength = caster->Soldiers();
        // There is no roll and no limit of distance: every fighting enemy with fewer soldiers is
        // tried. Equal strength is spared, so a caster with 500 frightens a unit of 499 but not
        // one of 500.
        for (CMapSprite* enemy : FightingEnemies(*caster))
            if (enemy->Soldiers() < strength && MayTake(*enemy, kBuffFear))
                (new CFearBuff(enemy->m_tileManager))->Attach(enemy);
    }
    AttachWithCastEffect();
}
