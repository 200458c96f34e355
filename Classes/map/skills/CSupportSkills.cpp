/*
 * Applies the skills that support the caster's own side, mark a target, plan weather or set the
 * ground on fire. Each activation links the owner first, because the later steps work through it.
 * Rounds gained from item sets must be in m_rounds before weather or marks are planned from it.
 * The skills that undo something at their end do so before the base deactivation, while the owner
 * is still linked.
 */
#include "map/skills/CSupportSkills.h"

#include "map/BattleEffects.h"
#include "map/CTileManager.h"
#include "map/IBattleLayer.h"
#include "map/buff/CHurtEffectBuffs.h"
#include "map/buff/CMoveBuffs.h"
#include "map/buff/CTileBuffs.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/skills/CControlSkills.h"
#include "map/skills/CEnemyControlSkills.h"
#include "map/skills/CSideSupportSkills.h"
#include "map/skills/SkillFamilies.h"
#include "map/skills/SkillRegistry.h"
#include "map/skills/SkillTargets.h"

#include <cmath>

namespace {

constexpr int kTwinSkill = 92;
constexpr int kCountdownShown = 100;
constexpr int kNoCountdown = 99999;
constexpr int kSnow = 5;

int truncated(double v)
{
    return static_cast<int>(std::trunc(v));
}

// Takes a negative number as well, which is how borrowed troops are given back. The number floated
// is the amount asked for.
void giveSoldiers(CMapSprite& unit, int soldiers)
{
    if (unit.m_member == nullptr)
        return;
    unit.m_member->addSoldiers(soldiers);
    FloatNumberOver(&unit, soldiers, 2);
}

} // namespace

void InstallSupportSkills(CSkillRegistry& registry)
{
    registry.Register(55, MakeSkill<CTwinSkill>);
    registry.Register({62, 63, 64, 66, 74, 80, 108, 113, 183}, MakeSkill<CSideCareSkill>);
    registry.Register(88, MakeSkill<CHideSkill>);
    registry.Register(102, MakeSkill<CJointMarkSkill>);
    registry.Register({106, 158}, MakeSkill<CFireWeatherSkill>);
    registry.Register(116, MakeSkill<CRingOfFireSkill>);
    registry.Register(122, MakeSkill<CBorrowedTroopsSkill>);
}

// Starts with the round after the current one. Were the table 30 entries long, a count of 3 in
// round 28 would cover rounds 29, 30 and 31: without wrapping only entry 29 is set, with it 29, 0
// and 1.
void PlanComingWeatherKind(int count, int kind, bool wrapAround)
{
    IBattleLayer* layer = CurrentBattleLayer();
    if (layer == nullptr)
        return;
    const int r = layer->CurrentRound();
    for (int round = r + 1; round <= r + count; ++round) {
        const int entry = wrapAround ? round % IBattleLayer::kWeatherPlanRounds : round;
        if (entry >= 0 && entry < IBattleLayer::kWeatherPlanRounds)
            layer->PlanWeatherKind(entry, kind);
    }
}

int FourPieceRounds(const CMapSprite* caster, int set)
{
    return truncated(WornSetParam(caster, set, 4, 1));
}

void CTwinSkill::Activate()
{
    LinkOwner();
    Attach();
    if (CMapSprite* owner = Owner()) {
        // Skill 92 is held beside 55 on its own rounds; a 92 already held is only refreshed.
        auto* twin = new CSpecialSkill(kTwinSkill, owner);
        twin->LinkOwner();
        // A twin that was not attached has no holder, so it is deleted here. Its own Activate is
        // never run, which leaves a single cast effect for both skills.
        if (!twin->Attach())
            delete twin;
    }
    PlayCastEffect();
}

// The set's extra rounds are added to those of the row already at construction, so they count by
// the time the skill is attached.
CSideCareSkill::CSideCareSkill(int id, CMapSprite* caster) : CSpecialSkill(id, caster)
{
    if (id == 108 || id == 183)
        m_rounds += FourPieceRounds(caster, id == 108 ? 20 : 76);
}

// Skill 66 is attached before its marks are handed out, the other ids after their work. Skill 63
// serves Param(0) randomly picked allies; the rest go through the whole fighting side.
void CSideCareSkill::Activate()
{
    LinkOwner();
    if (AttachedFirst())
        Attach();
    if (const CMapSprite* owner = Owner()) {
        const std::vector<CMapSprite*> side = FightingAllies(*owner);
        if (m_id == 63) {
            for (CMapSprite* unit : PickRandomUnits(side, Param(0)))
                (new CHurtEffect3Buff(unit->m_tileManager, Owner(), m_id))->Attach(unit);
        } else {
            for (CMapSprite* unit : side)
                Care(*unit);
        }
        // The current round counts as the first of the skill's rounds: with 3 rounds the next 2
        // are planned, with 1 there is nothing to plan.
        if (m_id == 113 && m_rounds >= 2)
            PlanComingWeatherKind(m_rounds - 1, truncated(Param(0)));
    }
    if (!AttachedFirst())
        Attach();
    PlayCastEffect();
}

void CSideCareSkill::Care(CMapSprite& unit) const
{
    switch (m_id) {
    case 62:
        (new CHideBuff(unit.m_tileManager))->Attach(&unit);
        break;
    case 64:
    case 74:
        CleanseControl(unit);
        // Only a countdown below 100 is lifted, by setting it to 99999; larger values stay as they
        // are.
        if (unit.m_countdown < kCountdownShown)
            unit.m_countdown = kNoCountdown;
        break;
    case 66:
        (new CHurtEffect5Buff(unit.m_tileManager))->Attach(&unit, m_id);
        break;
    case 80: {
        const IMapLayerQueries* layer = CurrentMapLayer();
        const double factor = Param(layer && layer->CurrentWeather() == kSnow ? 1 : 0);
        const float lost = static_cast<float>(unit.m_startSoldiers - unit.Soldiers());
        // With 10000 soldiers at the start, 6000 left and a factor of 0.25, the unit gets 1000
        // back. A unit above its starting strength has a negative loss and gets nothing.
        if (const int back = static_cast<int>(lost * static_cast<float>(factor)); back > 0)
            giveSoldiers(unit, back);
        break;
    }
    case 108:
    case 183:
        GrantExtraActions(unit, Param(0));
        break;
    // Skill 113 ends up here; its weather is planned once in Activate, not per unit.
    default:
        (new CHurtEffect9Buff(unit.m_tileManager))->Attach(&unit);
        break;
    }
}

void CSideCareSkill::Deactivate()
{
    // Every hidden unit of the side is revealed, whatever hid it.
    if (const CMapSprite* owner = Owner(); owner && m_id == 62)
        for (CMapSprite* unit : FightingAllies(*owner))
            if (unit->HasBuff(kBuffHidden))
                unit->RemoveBuff(kBuffHidden);
    CSpecialSkill::Deactivate();
}

void CJointMarkSkill::Activate()
{
    LinkOwner();
    // Set before Attach and handed on to the mark, so that skill and mark start with the same
    // rounds. Without a target the skill is still held.
    m_rounds = KeepDay() + FourPieceRounds(m_caster, 17);
    Attach();
    CMapSprite* target = SkillTarget(*this);
    if (target)
        (new CHurtEffect8Buff(target->m_tileManager))->Attach(target, m_rounds);
    PlayCastEffect();
    if (target)
        PlayTileEffect(target->m_tile, "effect_valuable.txt", nullptr);
}

void CFireWeatherSkill::Activate()
{
    LinkOwner();
    // The weather call of 158 reads the table round by round as the battle goes on past its end.
    m_rounds = KeepDay() + FourPieceRounds(m_caster, m_id == 106 ? 8 : 51);
    if (m_rounds >= 2)
        PlanComingWeatherKind(m_rounds - 1, truncated(Param(0)), m_id == 158);
    AttachWithCastEffect();
}

void CRingOfFireSkill::Activate()
{
    LinkOwner();
    IBattleLayer* layer = CurrentBattleLayer();
    const CMapSprite* owner = Owner();
    if (layer && owner && owner->m_tile) {
        std::vector<CMapTile*> tiles;
        layer->CollectAllTiles(tiles);
        // Neither the caster's own tile nor the tiles its side stands on are spared.
        for (CMapTile* tile : tiles)
            if (CTileManager::TileDistance(tile, owner->m_tile) <= Param(0) && CanTileBurn(tile))
                CTileFireBuff::Ignite(tile);
    }
    AttachWithCastEffect();
}

void CBorrowedTroopsSkill::Activate()
{
    LinkOwner();
    if (CMapSprite* owner = Owner())
        giveSoldiers(*owner, truncated(Param(0)));
    AttachWithCastEffect();
}

void CBorrowedTroopsSkill::Deactivate()
{
    // With Param(2) 5000 an owner of 8200 soldiers gives back 3200, while one of 4000 receives
    // 1000. This must precede the base call, which unlinks the owner.
    if (CMapSprite* owner = Owner())
        giveSoldiers(*owner, -truncated(owner->Soldiers() - Param(2)));
    CSpecialSkill::Deactivate();
}
