/*
 * Plays the events that strike units or tiles between the fighting: thunder, fires, water traps
 * and the morale loss after accidental deaths. Constructors choose the targets from the current
 * layer, and Step is then called until it answers kDone, with m_step telling where the event
 * stands. The blow falls after a pause, so targets may have changed since they were chosen. Losses
 * are counted in the layer's round words, and MoraleClose turns such a count into a morale wave,
 * which clears the thunder and strike counts again.
 */
#include "map/action/CBattleEventActions.h"
#include "map/BattlePacing.h"

#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "common/IllustrationManager.h"
#include "map/BattleEffects.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/buff/CControlBuffs.h"
#include "map/buff/CTileBuffs.h"

#include <algorithm>

namespace {

constexpr int kPauseMs = 1000;
constexpr int kFallIllustration = 54;
constexpr int kAnimationHurt = 5;
constexpr int kSkillThunder = 9;
constexpr int kSkillSuperThunder = 49;
constexpr int kSkillXuanWu = 124;
constexpr int kSkillXuanWuTrap = 126;
constexpr int kXuanWuTrapGeneral = 9620;

bool fights(const CMapSprite& unit)
{
    return unit.m_armyClass >= 1 && unit.m_armyClass <= 4;
}

CMapLayer* currentLayer()
{
    return CMapLayer::GetCurrent();
}

// A city's gate way: thunder does not fall there while the battle is at the city.
bool onGateWay(const CMapLayer& layer, const CMapSprite& unit)
{
    // This covers four tiles, columns 11 and 12 on rows 8 and 9. A unit without a tile is not on
    // the gate way, and a non-zero m_ignoreGate switches the exception off.
    const CMapTile* tile = unit.m_tile;
    return layer.m_ignoreGate == 0 && tile && (tile->column == 11 || tile->column == 12) &&
           (tile->row == 8 || tile->row == 9);
}

// n distinct entries drawn one by one from those left.
template <typename T> std::vector<T> drawDistinct(std::vector<T> pool, int n)
{
    // The pool is a copy, so erasing each pick keeps it from being drawn twice without touching
    // the caller's list. Asking for 5 out of 3 returns all 3 in random order; zero or less returns
    // none.
    std::vector<T> drawn;
    while (n-- > 0 && !pool.empty()) {
        const int pick = randomBelow(static_cast<int>(pool.size()));
        drawn.push_back(pool[static_cast<std::size_t>(pick)]);
        pool.erase(pool.begin() + pick);
    }
    return drawn;
}

int param(int skill, int index)
{
    // Fractions are cut off toward zero; callers that need them read SkillParam directly.
    return static_cast<int>(CMapSprite::SkillParam(skill, index));
}

bool onMap(const CMapLayer& layer, const CMapSprite* unit)
{
    const auto& units = layer.UnitSprites();
    // The pointer is compared and not read, so the question can be asked about a unit that has
    // since left the list.
    return unit && std::find(units.begin(), units.end(), unit) != units.end();
}

} // namespace

// ---- common steps

void CBattleEventAction::Pause(int step, int ms)
{
    m_step = step;
    m_wakeTime = BattlePauseEnd(ms);
}

bool CBattleEventAction::Paused() const
{
    return elapsedMilliseconds() < m_wakeTime;
}

int CBattleEventAction::MoraleClose(CMapLayer& layer, int side, int count, int illustrationStep)
{
    CIllustrationManager* illustrations = CIllustrationManager::getInstance();
    // m_shown lets the illustration start once. Setting m_step here also moves the caller off its
    // earlier steps, so the blow is not repeated while the illustration runs.
    if (!m_shown) {
        m_shown = true;
        layer.InstallIllustrationWriter();
        illustrations->showIllustration(kFallIllustration);
        m_step = illustrationStep;
    }
    if (!m_wave) {
        if (!illustrations->isIllustrationDone())
            return 0;
        illustrations->clearTextCallback();
        // A count of 0 or 1 gives the same wave, -3 and +3; a count of 3 gives -9 and +9. The wave
        // keeps its own copy of side and count, so it does not matter that its first step clears
        // the layer's counts.
        m_wave = std::make_unique<CAOEMoraleAction>(CAOEMoraleAction::EMode::Run, side, count <= 1 ? 0 : count);
        m_wave->BindLayer();
    }
    if (m_wave->Step(&layer, 0.0f) != kDone)
        return 0;
    m_wave.reset();
    layer.RefreshInfoPanel();
    m_step = 0;
    return kDone;
}

bool CBattleEventAction::RemoveIfFallen(CMapLayer& layer, CMapSprite& unit, int& counter)
{
    if (!unit.IsDefeated())
        return false;
    // The counter belongs to the layer and adds up over events until ClearMoraleEvent. Callers go
    // on with the unit only when this returns false, since it has been taken off the layer
    // otherwise.
    ++counter;
    layer.RemoveUnit(&unit);
    return true;
}

void CBattleEventAction::ConfuseStruck(CMapSprite& unit, double chance)
{
    // The roll comes first, so a shieldwall shows its skill text only when the confusion would
    // have reached it.
    if (!randomChance(static_cast<float>(chance)))
        return;
    if (unit.m_armyType == kArmyTypeShieldwall) {
        unit.ShowSkillText(52);
        return;
    }
    if (unit.HasBuff(kBuffFrantic) || unit.HasBuff(kBuffChaos) || unit.IsImmuneToControl())
        return;
    // The turn is used up only if the buff really took hold.
    if ((new CChaosBuff(unit.m_tileManager))->Attach(&unit))
        unit.MarkActed();
}

// ---- thunder

CSpriteThunderAction::CSpriteThunderAction(bool struckPlayerSide) : m_blue(struckPlayerSide)
{
    const CMapLayer* layer = currentLayer();
    if (layer == nullptr)
        return;
    // True for m_blue gathers units of kSideFirst, false those of every other side. They are drawn
    // now and struck later, which is why Step looks them up again before the blow.
    std::vector<CMapSprite*> candidates;
    for (CMapSprite* unit : layer->UnitSprites())
        if (fights(*unit) && (unit->m_side == kSideFirst) == m_blue && !onGateWay(*layer, *unit))
            candidates.push_back(unit);
    m_struck = drawDistinct(candidates, param(kSkillThunder, 3));
}

int CSpriteThunderAction::LossOf(int soldiers, double coefficient)
{
    // The cap applies before the coefficient and the minimum after it, and the loss never exceeds
    // the soldiers present. If the cap were 5000, the minimum 300 and the coefficient 0.5, then
    // 8000 soldiers would lose 2500, 400 would lose 300 and 200 would lose 200.
    const double capped = std::min(CMapSprite::SkillParam(kSkillThunder, 4), static_cast<double>(soldiers));
    const int loss = std::max(static_cast<int>(coefficient * capped), param(kSkillThunder, 5));
    return std::min(soldiers, loss);
}

double CSpriteThunderAction::Coefficient(CMapLayer& layer, CMapSprite&, CMapSprite* source) const
{
    const double p0 = CMapSprite::SkillParam(kSkillThunder, 0);
    const CMapSprite* commander = layer.m_playerLeaderUnit;
    // Without a player leader the flat 0.6 applies even when a source was found.
    if (commander == nullptr)
        return p0 * 0.6;
    const CMapSprite* strength = source ? source : commander;
    // The strength grows up to 10000 soldiers and stays at 1 beyond that: 5000 soldiers give half
    // of p0. The source's numbers count if there is one, else the leader's.
    double c = p0 * std::min(1.0, std::min(strength->Soldiers(), 20000) / 10000.0);
    if (source && source->m_member)
        c += 0.1 * source->m_member->MainEquipmentEffect(119);
    return c;
}

int CSpriteThunderAction::Step(CMapLayer* layer, float)
{
    if (layer == nullptr)
        return kDone;
    const int closeStep = m_blue ? 412 : 270;
    // With nobody drawn there is no effect and no pause, and the step goes straight to the closing
    // test below.
    if (m_step == 0 && !m_struck.empty()) {
        for (CMapSprite* unit : m_struck)
            PlayTileEffect(unit->m_tile, "effect_qxfl.txt", unit);
        Pause(4, kPauseMs);
        return 0;
    }
    if (m_step == 4) {
        if (Paused())
            return 0;
        for (CMapSprite* unit : m_struck) {
            // A unit may have left the battle during the pause or through an earlier blow in this
            // loop.
            if (!onMap(*layer, unit))
                continue;
            unit->SetAnimationAction(kAnimationHurt);
            CMapSprite* source = unit->FindEnemyWithSpecialSkill(kSkillThunder);
            unit->TakeDamage(source, LossOf(unit->Soldiers(), Coefficient(*layer, *unit, source)), 0);
            if (!RemoveIfFallen(*layer, *unit, layer->m_roundWords.thunderLoss))
                ConfuseStruck(*unit, CMapSprite::SkillParam(kSkillThunder, 2));
        }
        m_step = 1;
    }
    // m_shown has to be asked first: the wave clears m_unitFallen on its first step, and the
    // layer's flags alone would then cut off its remaining wait.
    if (m_shown || (layer->m_unitFallen && !layer->m_type55Removed))
        return MoraleClose(*layer, layer->m_lastFallenSide, layer->m_roundWords.thunderLoss, closeStep);
    layer->RefreshInfoPanel();
    m_step = 0;
    return kDone;
}

// ---- super thunder

CSpriteSuperThunderAction::CSpriteSuperThunderAction()
{
    const CMapLayer* layer = currentLayer();
    if (layer == nullptr)
        return;
    const auto& units = layer->UnitSprites();
    // The first fitting unit in list order is the caster, and its side decides who can be struck.
    // Without one m_struck stays empty.
    const auto caster = std::find_if(units.begin(), units.end(), [](const CMapSprite* unit) {
        return fights(*unit) && unit->HasSpecialSkill(kSkillSuperThunder);
    });
    if (caster == units.end())
        return;
    m_casterSide = (*caster)->m_side;
    std::vector<CMapSprite*> candidates;
    for (CMapSprite* unit : units)
        if (fights(*unit) && unit->m_side != m_casterSide)
            candidates.push_back(unit);
    m_struck = drawDistinct(candidates, param(kSkillSuperThunder, 3));
}

int CSpriteSuperThunderAction::Step(CMapLayer* layer, float)
{
    if (layer == nullptr)
        return kDone;
    if (m_step == 0 && !m_struck.empty()) {
        for (CMapSprite* unit : m_struck)
            PlayTileEffect(unit->m_tile, "effect_qxfl.txt", unit);
        Pause(6, kPauseMs);
        return 0;
    }
    if (m_step == 6) {
        if (Paused())
            return 0;
        const double low = CMapSprite::SkillParam(kSkillSuperThunder, 0);
        const double high = CMapSprite::SkillParam(kSkillSuperThunder, 1);
        for (CMapSprite* unit : m_struck) {
            if (!onMap(*layer, unit))
                continue;
            unit->SetAnimationAction(kAnimationHurt);
            const double share = randomFloatRange(static_cast<float>(low), static_cast<float>(high));
            // The share is taken of soldiers and wounded together but paid in soldiers alone. With
            // 1000 soldiers, 500 wounded and a share of 0.4 the loss is 600, unless the minimum is
            // higher; it stops at 1000.
            const int whole = unit->Soldiers() + (unit->m_member ? unit->m_member->getWounded() : 0);
            const int loss =
                std::min(unit->Soldiers(), std::max(static_cast<int>(whole * share), param(kSkillSuperThunder, 4)));
            // Without a caster on another side the strike has no attacker: the unit never counts as its own.
            unit->TakeDamage(unit->FindEnemyWithSpecialSkill(kSkillSuperThunder), loss, 0);
            if (!RemoveIfFallen(*layer, *unit, layer->m_roundWords.strikeLoss))
                ConfuseStruck(*unit, CMapSprite::SkillParam(kSkillSuperThunder, 2));
        }
        m_step = 1;
    }
    // The count is the layer's, so losses CXuanWuAction left in strikeLoss also bring on the
    // close, even if this strike felled nobody.
    if (m_shown || layer->m_roundWords.strikeLoss > 0)
        return MoraleClose(*layer, layer->m_lastFallenSide, layer->m_roundWords.strikeLoss, 532);
    layer->RefreshInfoPanel();
    m_step = 0;
    return kDone;
}

// ---- fires

CSpriteFireEventAction::CSpriteFireEventAction(EKind kind) : m_kind(kind)
{
    const CMapLayer* layer = currentLayer();
    if (layer == nullptr)
        return;
    // Red takes the tiles of the sides other than kSideFirst, the other kinds those of kSideFirst.
    // Tiles are kept rather than units, so a tile can still burn after its unit has moved on.
    for (CMapSprite* unit : layer->UnitSprites())
        if (fights(*unit) && (unit->m_side == kSideFirst) == (kind != EKind::Red) && CanTileBurn(unit->m_tile))
            m_tiles.push_back(unit->m_tile);
}

int CSpriteFireEventAction::Step(CMapLayer* layer, float)
{
    if (layer == nullptr)
        return kDone;
    if (m_step == 0) {
        Pause(m_kind == EKind::Red ? 21 : 22, kPauseMs);
        return 0;
    }
    if (Paused())
        return 0;
    for (CMapTile* tile : m_tiles) {
        // The phoenix burns every listed tile; a tile already burning keeps its one fire.
        const bool burns =
            m_kind == EKind::Phoenix ? !(tile->buff && tile->buff->m_type == kBuffFire) : CanTileBurn(tile);
        if (burns)
            CTileFireBuff::Ignite(tile);
    }
    layer->RemoveDefeatedUnits();
    m_step = 0;
    return kDone;
}

// ---- XuanWu

CXuanWuAction::CXuanWuAction()
{
    const CMapLayer* layer = currentLayer();
    if (layer == nullptr)
        return;
    const auto& units = layer->UnitSprites();
    // A random unit is asked for only when the side has at least one that fights.
    if (std::any_of(units.begin(), units.end(),
                    [](const CMapSprite* u) { return u->m_side == kSideFirst && fights(*u); }))
        m_unit.Link(layer->PickRandomUnit(kSideFirst));
}

int CXuanWuAction::Step(CMapLayer* layer, float)
{
    if (layer == nullptr)
        return kDone;
    if (m_step == 0) {
        Pause(22, kPauseMs);
        return 0;
    }
    if (Paused())
        return 0;
    // The weak link reads null if the unit's anchor was detached during the pause; the event then
    // strikes nobody.
    if (CMapSprite* unit = m_unit.Get()) {
        PlayTileEffect(unit->m_tile, "effect_watertrap.txt", unit);
        unit->TakeDamage(nullptr, param(kSkillXuanWu, 0), 0);
        // A survivor faces no chance roll here, unlike in ConfuseStruck: fear is attached unless
        // the unit is a shieldwall, frantic, already afraid or immune. The loss is counted, but
        // this action starts no morale wave itself.
        if (!RemoveIfFallen(*layer, *unit, layer->m_roundWords.strikeLoss)) {
            if (unit->m_armyType == kArmyTypeShieldwall)
                unit->ShowSkillText(52);
            else if (!unit->HasBuff(kBuffFrantic) && !unit->HasBuff(kBuffFear) && !unit->IsImmuneToControl())
                (new CFearBuff(unit->m_tileManager))->Attach(unit);
        }
    }
    layer->RemoveDefeatedUnits();
    m_step = 0;
    return kDone;
}

CXuanWuTZSLBAction::CXuanWuTZSLBAction()
{
    CMapLayer* layer = currentLayer();
    const CMapSprite* caster = layer ? layer->FindUnitByGeneral(kXuanWuTrapGeneral) : nullptr;
    if (caster == nullptr || caster->m_tile == nullptr)
        return;
    std::vector<CMapTile*> all;
    layer->CollectAllTiles(all);
    std::vector<CMapTile*> candidates;
    const double reach = CMapSprite::SkillParam(kSkillXuanWuTrap, 0);
    // The caster's own tile is left out and the reach is inclusive: a reach of 2 takes tiles at
    // distance 1 and 2.
    for (CMapTile* tile : all)
        if (tile != caster->m_tile && CTileManager::TileDistance(tile, caster->m_tile) <= reach)
            candidates.push_back(tile);
    m_tiles = drawDistinct(candidates, param(kSkillXuanWuTrap, 1));
}

int CXuanWuTZSLBAction::Step(CMapLayer* layer, float)
{
    if (layer == nullptr)
        return kDone;
    if (m_step == 0) {
        Pause(22, kPauseMs);
        return 0;
    }
    if (Paused())
        return 0;
    for (CMapTile* tile : m_tiles) {
        PlayTileEffect(tile, "effect_watertrap.txt", nullptr);
        // The unit is read at the moment of the blow, so whoever stands there now is hit, whatever
        // its side. An empty tile shows the effect alone.
        CMapSprite* unit = tile->unit;
        if (unit == nullptr)
            continue;
        unit->TakeDamage(nullptr, param(kSkillXuanWuTrap, 2), 0);
        if (!unit->IsDefeated())
            continue;
        layer->RemoveWipedOutUnit(unit);
    }
    layer->RemoveDefeatedUnits();
    m_step = 0;
    return kDone;
}

// ---- accident deaths

CAccidentDeadAction::CAccidentDeadAction(int side) : m_side(side)
{
    // Copied once, so the close works with a fixed number. Slot 0 holds the deaths of kSideFirst
    // and slot 1 those of any other side.
    if (const CMapLayer* layer = currentLayer())
        m_count = layer->m_roundWords.accidentDeaths[static_cast<std::size_t>(side == kSideFirst ? 0 : 1)];
}

int CAccidentDeadAction::Step(CMapLayer* layer, float)
{
    if (layer == nullptr)
        return kDone;
    if (m_step == 0) {
        Pause(24, kPauseMs);
        return 0;
    }
    if (m_step == 24 && Paused())
        return 0;
    // With no deaths there is neither illustration nor wave, though the pause has still been
    // waited out.
    if (m_count <= 0) {
        layer->RefreshInfoPanel();
        m_step = 0;
        return kDone;
    }
    return MoraleClose(*layer, m_side, m_count, m_side == kSideFirst ? 649 : 686);
}
