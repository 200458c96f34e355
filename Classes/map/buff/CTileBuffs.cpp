/*
 * Runs what lies on map tiles: fires, miasma, marsh and traps. Each such buff sits in its tile's
 * single buff slot, taken in BindTile and given back in Undo. Fires burn the unit on their tile
 * when lit and at round starts, and may then light the tile downwind. A sprung trap hurts its
 * victim at once, but its picture and any fire it starts come later, in Undo. Fires share one
 * looping sound through a counter kept by the battle layer, so the counting in BindTile and Undo
 * must stay paired.
 */
#include "map/buff/CTileBuffs.h"

#include "common/GameRandom.h"
#include "map/BattleEffects.h"
#include "map/BattleSounds.h"
#include "map/CImpactEffects.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/IBattleLayer.h"
#include "map/buff/CControlBuffs.h"
#include "map/buff/CMarkerBuffs.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "weather/WeatherServices.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kFireSound = 33;

// Without a battle layer the weather reads as 0, which lets tiles burn.
int currentWeather()
{
    const IBattleLayer* layer = CurrentBattleLayer();
    return layer ? layer->CurrentWeather() : 0;
}

// The gate way of a city whose gate still stands never burns.
bool isStandingGateWay(const CMapTile& tile)
{
    // Whether the gate stands is read from the unit on tile (11, 9). While it does, the four tiles
    // of columns 11 and 12, rows 8 and 9 are protected; once it is gone, or the layer ignores
    // gates, they burn like others.
    const IBattleLayer* layer = CurrentBattleLayer();
    if (layer == nullptr || layer->IgnoreGate() != 0 || layer->GetTileManager() == nullptr)
        return false;
    const CMapTile* gate = layer->GetTileManager()->GetTile(11, 9);
    if (gate == nullptr || gate->unit == nullptr || gate->unit->m_armyType != kArmyTypeCityGate)
        return false;
    return (tile.column == 11 || tile.column == 12) && (tile.row == 8 || tile.row == 9);
}

// The neighbour the wind blows toward: winds 1..8 turn clockwise from up-right; 0 for a calm.
bool downwind(int wind, int& dc, int& dr)
{
    // Rows grow downward, so wind 3 gives (1, 1), the tile down and to the right. For a calm dc
    // and dr are left untouched.
    static constexpr std::array<std::array<int, 2>, 8> kSteps = {
        {{1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}}};
    if (wind < 1 || wind > 8)
        return false;
    dc = kSteps[static_cast<std::size_t>(wind - 1)][0];
    dr = kSteps[static_cast<std::size_t>(wind - 1)][1];
    return true;
}

// A trap in a fire's way burns with it, unsprung.
void burnTrapOn(CMapTile& tile)
{
    if (auto* trap = dynamic_cast<CTrapBuff*>(tile.buff))
        trap->Destroy();
}

// The pictures of the sprung traps, by kind.
const char* sprungFile(int kind)
{
    static constexpr std::array<const char*, 5> kFiles = {"effect_poisontrap1.txt", "effect_firetrap0.txt",
                                                          "effect_watertrap.txt", "effect_fallstone.txt",
                                                          "effect_luoxue.txt"};
    return kind >= 0 && kind < 5 ? kFiles[static_cast<std::size_t>(kind)] : nullptr;
}

} // namespace

// ---- the common tile binding

void CTileBuff::BindTile(CMapTile* tile)
{
    CBuffer::BindTile(tile);
    m_tile = tile;
    // Takes the slot whatever was in it, so a caller replacing a trap must destroy the trap first.
    if (tile)
        tile->buff = this;
}

void CTileBuff::Undo(int)
{
    // The slot is cleared only while it still holds this buff; a fire lit there in the meantime
    // stays bound.
    if (m_tile && m_tile->buff == this)
        m_tile->buff = nullptr;
}

bool CanTileBurn(const CMapTile* tile)
{
    if (tile == nullptr || tile->block != 0)
        return false;
    // A trap does not shield its tile from fire, while any other tile buff does, including a fire
    // already burning.
    if (tile->buff && tile->buff->m_type != kBuffTrap)
        return false;
    const int weather = currentWeather();
    if (!(weather == 0 || weather == 1 || weather == 2 || weather == 5))
        return false;
    const int t = tile->terrain;
    // Terrain matters only for kind 0: terrain 4 of kind 0 cannot burn, but a tile of kind 4 can
    // on any terrain.
    const bool burnableGround = tile->kind == 0 && (t == 0 || t == 1 || t == 2 || t == 3 || t == 5 || t == 6 || t == 9);
    const bool burnableKind = tile->kind == 1 || tile->kind == 4 || tile->kind == 6;
    if (!burnableGround && !burnableKind)
        return false;
    return !isStandingGateWay(*tile);
}

double FireSpreadChance(const CMapTile& tile)
{
    // Kind is asked before terrain, so a tile of kind 1 on terrain 0 gives 0.3 and not 0.5. Kind 4
    // has no chance of its own and falls through to its terrain's.
    if (tile.kind == 1)
        return 0.3;
    if (tile.kind == 6)
        return 0.1;
    static constexpr std::array<double, 10> kByTerrain = {0.5, 0.3, 0.4, 0.3, 0.0, 0.1, 0.1, 0.0, 0.0, 0.8};
    return tile.terrain >= 0 && tile.terrain <= 9 ? kByTerrain[static_cast<std::size_t>(tile.terrain)] : 0.0;
}

// ---- fire

CTileFireBuff::CTileFireBuff(CMapTile* tile, int rounds, int spreads)
    : CTileBuff(kType, rounds > 0 ? rounds : randomRange(3, 10), tile), m_spreads(spreads)
{
}

// The unit on the tile takes its first burn inside BindTile, before the layer receives the fire.
// The caller must have checked CanTileBurn where it matters, as nothing is checked here but a null
// tile.
CTileFireBuff* CTileFireBuff::Ignite(CMapTile* tile)
{
    if (tile == nullptr)
        return nullptr;
    auto* fire = new CTileFireBuff(tile);
    fire->BindTile(tile);
    if (IBattleLayer* layer = CurrentBattleLayer())
        layer->AddTileBuff(fire);
    return fire;
}

void CTileFireBuff::BindTile(CMapTile* tile)
{
    CTileBuff::BindTile(tile);
    IBattleLayer* layer = CurrentBattleLayer();
    if (layer && tile) {
        if (CPersistentEffect* effect = CMapObjectPool::getInstance()->acquirePersistentEffect()) {
            effect->ShowOnTile(tile, "effect_tilefire.txt", 0);
            effect->SetAlpha(tile->role == 4 ? 0.7f : 0.9f);
            layer->AddEffectSprite(effect, nullptr);
            LinkEffect(effect);
            layer->TileFireEffectIds().push_back(effect->m_serial);
        }
        ++layer->BurningTiles();
        // Records that this fire was counted, so that Undo takes off exactly what was added.
        // Without a layer nothing is counted, though the sound and the first burn still happen.
        m_burning = true;
    }
    weatherSounds().playBattleSound(kFireSound, true);
    Apply();
}

void CTileFireBuff::Apply()
{
    CMapSprite* unit = m_tile ? m_tile->unit : nullptr;
    if (unit == nullptr)
        return;
    int loss = CalcFireHurtValue(unit);
    // Fire costs a climbing unit a fifth more and takes it off the ladder: a loss of 101 becomes
    // 121, the fraction being dropped. This comes before the gate rule below, which overrides any
    // amount with 1.
    if (CBuffer* ladder = unit->GetBuff(kBuffLadder)) {
        loss = static_cast<int>(loss * 1.2);
        unit->RemoveBuffObject(ladder);
    }
    if (unit->m_armyType == kArmyTypeCityGate || unit->m_armyType == kArmyTypeUnpassable)
        loss = 1;
    unit->TakeDamage(nullptr, loss, 0);
    // Burning drives army type 19 into frenzy unless it is already frantic or has skill 72. It is
    // done before a defeated unit is taken off the map.
    if (unit->m_armyType == 19 && !unit->HasBuff(kBuffFrantic) && !unit->HasSpecialSkill(72))
        (new CFranticbuff(m_tileManager))->Attach(unit);
    RemoveIfDefeated(unit);
}

int CTileFireBuff::OnRoundBegin()
{
    const int weather = currentWeather();
    // Weather 4 puts the fire out before it can burn or spread this round.
    if (weather == 4) {
        Deactivate();
        return 1;
    }
    Apply();
    const IBattleLayer* layer = CurrentBattleLayer();
    int dc = 0;
    int dr = 0;
    // Spreading is stricter than burning: under weather 5 a tile may still be lit and a fire keeps
    // burning, but it does not pass on. With wind 0 it stays where it is as well.
    if (m_spreads != 1 || weather > 2 || m_tile == nullptr || layer == nullptr || layer->GetTileManager() == nullptr ||
        !downwind(layer->TodayWind(), dc, dr))
        return 1;
    CMapTile* next = layer->GetTileManager()->GetTile(m_tile->column + dc, m_tile->row + dr);
    if (next == nullptr || !CanTileBurn(next))
        return 1;
    if (randomFloatBelow(1.0f) <= FireSpreadChance(*next)) {
        // The trap must leave the slot before the new fire takes it; being marked destroyed, it
        // will not go off in its own Undo.
        burnTrapOn(*next);
        Ignite(next);
    }
    return 1;
}

bool CTileFireBuff::OnRoundEnd()
{
    return CountDownAndEnd(*this);
}

void CTileFireBuff::Undo(int atBattleEnd)
{
    CTileBuff::Undo(atBattleEnd);
    // A second Undo, or one for a fire that was never counted, must not lower the shared counter.
    if (!m_burning)
        return;
    m_burning = false;
    IBattleLayer* layer = CurrentBattleLayer();
    // The sound is shared by every burning tile: only the last fire out stops it.
    if (layer == nullptr || --layer->BurningTiles() <= 0) {
        if (layer)
            layer->BurningTiles() = 0;
        weatherSounds().stopBattleSound(kFireSound);
    }
}

// ---- miasma and marsh

int CMiasmalplaceTileBuff::OnRoundBegin()
{
    // A unit that stays here is poisoned anew each round, so it takes the immediate loss again and
    // the duration is redrawn.
    if (CMapSprite* unit = m_tile ? m_tile->unit : nullptr)
        (new CPoisoningBuff(m_tileManager))->Attach(unit);
    return 1;
}

int CMarshlandTileBuff::OnRoundBegin()
{
    CMapSprite* unit = m_tile ? m_tile->unit : nullptr;
    // A 20 in 100 chance, drawn only when a unit stands on the tile.
    if (unit && randomBelow(100) < 20)
        (new CGroundedBuff(m_tileManager))->Attach(unit);
    return 1;
}

// ---- traps

void CTrapBuff::BindTile(CMapTile* tile)
{
    CTileBuff::BindTile(tile);
    m_noFireSpread = 0;
    IBattleLayer* layer = CurrentBattleLayer();
    // Only the first side's traps get a marker on the map; those of others lie there without a
    // picture.
    if (m_ownerSide != kSideFirst || layer == nullptr || tile == nullptr)
        return;
    if (CTrapEffect* marker = CMapObjectPool::getInstance()->acquireTrapEffect()) {
        marker->ShowTrap(tile, m_kind);
        layer->AddEffectSprite(marker, nullptr);
        LinkEffect(marker);
    }
}

void CTrapBuff::ShowTrapText(CMapSprite* unit, int spotted) const
{
    static constexpr std::array<int, 5> kTexts = {8057, 8059, 8058, 8055, 8060};
    static constexpr std::array<int, 5> kVoices = {110, 112, 111, 0, 113};
    if (unit == nullptr)
        return;
    // A spotted trap gives the same text for every kind and no voice. A sprung one speaks by kind,
    // and kind 3 has text but no voice, its entry being 0.
    if (spotted != 0) {
        unit->ShowSpeechBubble(8056);
        return;
    }
    if (m_kind < 0 || m_kind > 4)
        return;
    unit->ShowSpeechBubble(kTexts[static_cast<std::size_t>(m_kind)]);
    if (const int voice = kVoices[static_cast<std::size_t>(m_kind)])
        unit->PlayGeneralVoice(voice);
}

void CTrapBuff::TriggerTrap(CMapSprite* unit)
{
    if (unit == nullptr || !IsActive())
        return;
    unit->LogBattleMessage(654, 729 + m_kind);
    // Deactivated before any harm is done, so a second call finds the trap inactive and returns.
    // The damage and the loss of 5 morale follow without a roll; only the status below depends on
    // one.
    Deactivate();
    unit->TakeDamage(nullptr, CalcBuffAmount(unit, m_kind), 0);
    unit->ChangeMorale(-5);
    playTrapSound(m_kind);
    if (RollBuffChance(m_kind) != 1)
        return;
    // Whether a unit can be confused or frightened: not army type 8, not frantic, not immune to
    // control and not already under the status passed in. Poison and grounding skip this test and
    // leave any refusal to their own Attach.
    auto control = [unit](int excluded) {
        return unit->m_armyType != 8 && !unit->HasBuff(kBuffFrantic) && !unit->HasBuff(excluded) &&
               !unit->IsImmuneToControl();
    };
    switch (m_kind) {
    case 0:
        (new CPoisoningBuff(m_tileManager))->Attach(unit);
        break;
    case 1:
    case 2:
        if (control(kBuffChaos))
            (new CChaosBuff(m_tileManager))->Attach(unit);
        break;
    case 3:
        if (control(kBuffFear))
            (new CFearBuff(m_tileManager))->Attach(unit);
        break;
    case 4:
        (new CGroundedBuff(m_tileManager))->Attach(unit);
        break;
    default:
        break;
    }
}

void CTrapBuff::Destroy()
{
    // The mark makes Undo return before the picture and the fire. The slot is freed here at once,
    // not in Undo, so that the caller can light the tile right away.
    m_destroyed = true;
    Deactivate();
    if (m_tile && m_tile->buff == this)
        m_tile->buff = nullptr;
}

void CTrapBuff::Undo(int atBattleEnd)
{
    // Frees the slot first; otherwise the check below would find this trap still in it and a fire
    // trap could not light its own tile.
    CTileBuff::Undo(atBattleEnd);
    if (atBattleEnd != 0 || m_destroyed || m_tile == nullptr || CurrentBattleLayer() == nullptr)
        return;
    CTileManager* tiles = CurrentBattleLayer()->GetTileManager();
    if (m_kind == 1 && m_tile->buff == nullptr)
        CTileFireBuff::Ignite(m_tile);
    if (const char* file = sprungFile(m_kind))
        PlayTileEffect(m_tile, file, nullptr);
    // Only kind 1 reaches beyond its tile, to as many as eight neighbours. Each must be able to
    // burn and then pass its own roll, so tiles that cannot burn use up no draw.
    if (m_kind != 1 || m_noFireSpread != 0 || tiles == nullptr)
        return;
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
            CMapTile* tile = tiles->GetTile(m_tile->column + dc, m_tile->row + dr);
            if (tile == nullptr || tile == m_tile || !CanTileBurn(tile) || RollTileEffectChance(tile) != 1)
                continue;
            // A neighbouring trap is destroyed rather than triggered, so one fire trap does not
            // set off a chain of others.
            burnTrapOn(*tile);
            CTileFireBuff::Ignite(tile);
        }
}
