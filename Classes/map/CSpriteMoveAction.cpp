/*
 * Carries a move through many Step calls: a handler either stores the phase to resume in m_step
 * and returns 0, or calls the next handler at once within the same tick. The usual chain is Start,
 * Walking, AfterWalk, ArrivalTile and CollectAmbushes, then a loop of NextRaider, BeginRaid,
 * AfterRaid and CounterRaid until the raider list is empty, and finally ArrivalChecks and End. The
 * unit's m_moveState steers the branches: 1 is still walking, 6 was stopped by a fogged enemy, 7
 * is a full arrival. Setup has to run before the first Step. Units can disappear between or during
 * steps, so they are fetched again through their links.
 */
#include "map/CSpriteMoveAction.h"
#include "map/BattlePacing.h"

#include "common/GlobalNode.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/mapsprite/CFieldUnits.h"
#include "map/CMapEffectSprite.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/buff/CMarkerBuffs.h"
#include "map/buff/CMoveBuffs.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/mapsprite/UnitFeedback.h"

#include <algorithm>

namespace {

// Values of CSpriteMoveAction::m_step. The names ending in Wait, except the two animation-free
// raid waits, lead on to a further phase; kHurt is shared by the sprung and the spotted trap.
enum Phase {
    kStart = 0,
    kTrapSpotted = 2,
    kRaid = 6,
    kCounterRaid = 13,
    kTrapWait = 22,
    kWalking = 23,
    kHurt = 27,
    kBubbleWait = 36,
    kRaiderWait = 37,
    kTrapSpringWait = 40,
    kTrapSpotWait = 41,
    kWalkBack = 42,
};

// The raid's head marker is the one of the tactics (marker kind 1); the marker is chosen by action kind.
constexpr int kRaidMarkerKind = 8;

// Column and row offsets of the four adjacent tiles; diagonal neighbours do not ambush.
constexpr int kNeighbours[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

bool LayerAtNormalSpeed(const CMapLayer& layer)
{
    return layer.GetBattleSpeed() == 1;
}

// Covers 37 and 40 to 45, so 38 and 39 are not exempt. It is asked about a tile's trapMark, while
// trap buffs in ArrivalTile are handled without it.
bool IsMachineWithoutTraps(int armyType)
{
    return armyType == 37 || (armyType >= 40 && armyType <= 45);
}

// Answers null unless the unit's tile holds an active trap, so callers can ask again after a
// pause, when the trap may be gone.
CTrapBuff* TrapUnder(const CMapSprite& unit)
{
    CMapTile* tile = unit.m_tile;
    if (tile == nullptr || tile->buff == nullptr || !tile->buff->IsActive() || tile->buff->m_type != kBuffTrap)
        return nullptr;
    return dynamic_cast<CTrapBuff*>(tile->buff);
}

bool Contains(const std::vector<CUnitLink>& links, const CMapSprite* unit)
{
    return std::any_of(links.begin(), links.end(), [unit](const CUnitLink& l) { return l.Get() == unit; });
}

// Keeps the list free of nulls and duplicates: a fogged enemy that is also a hidden neighbour
// strikes once. The order of adding is the order of striking.
void AddRaider(std::vector<CUnitLink>& raiders, CMapSprite* unit)
{
    if (unit && !Contains(raiders, unit))
        raiders.emplace_back(unit);
}

// Moves the unit onto the tile at once; a fire there burns it.
void PutOn(CMapSprite& unit, const CMapTile* tile)
{
    if (tile == nullptr)
        return;
    unit.SetTile(tile->column, tile->row);
    if (tile->buff && tile->buff->IsActive() && tile->buff->m_type == kBuffFire)
        unit.BurnOnTile();
}

} // namespace

// ---- the raid

void CSpriteRaidAction::Setup(CMapSprite* raider, CMapSprite* victim, CMapTile* tile)
{
    m_step = 0;
    m_raider.Link(raider);
    m_victim.Link(victim);
    m_raidTile = tile;
}

// Steps 0, 18 and 19 are start, attack and aftermath. They fall through, so an attack that
// finishes at once is settled in the same call; otherwise 0 is returned and the stored step
// resumes.
int CSpriteRaidAction::Step(CMapLayer* layer, float)
{
    if (layer)
        layer->m_moveBusy = 1;
    CMapSprite* raider = m_raider.Get();
    CMapSprite* victim = m_victim.Get();
    // The raider may vanish in mid-attack; the raid then counts as done and its owner can go on.
    if (raider == nullptr) {
        m_step = 0;
        return kDone;
    }
    switch (m_step) {
    case 0:
        if (raider->CarriesBuff(kBuffHidden)) {
            raider->RemoveBuff(kBuffHidden);
            // The voice is for normal battle speed, and a raid stepped without a layer is treated
            // as normal.
            if (victim && (layer == nullptr || LayerAtNormalSpeed(*layer)))
                victim->PlayGeneralVoice(97);
        }
        raider->BeginAttack(m_raidTile, victim);
        unitFeedback()->RefreshMinimap();
        // Set between BeginAttack and the first StepAttack. Special skill 11 makes the raid
        // critical, and a raid does not count as a flank strike.
        raider->m_hitSucceeded = 0;
        raider->m_critical = raider->HasSpecialSkill(11) ? 1 : 0;
        raider->m_flankStrike = 0;
        if (victim)
            unitFeedback()->TargetMarker(*victim, kRaidMarkerKind);
        m_step = 18;
        [[fallthrough]];
    case 18:
        if (raider->StepAttack() != 3)
            return 0;
        m_step = 19;
        [[fallthrough]];
    case 19:
        // Holds the raid at step 19 until the victim's death has played out; removing it earlier
        // would cut that short.
        if (victim && victim->IsDefeated() && victim->StepDeath() != 3)
            return 0;
        if (layer && raider->IsDefeated())
            layer->RemoveUnit(raider);
        // Read through the link again, because removing the raider comes between this use and the
        // pointer taken at the start of the call.
        victim = m_victim.Get();
        if (victim && victim->IsDefeated()) {
            if (layer)
                layer->RemoveUnit(victim);
        } else if (victim) {
            // A surviving victim gets marker 0 in place of the raid marker set at step 0.
            unitFeedback()->TargetMarker(*victim, 0);
        }
        m_step = 0;
        return kDone;
    default:
        m_step = 0;
        return kDone;
    }
}

// ---- the move

void CSpriteMoveAction::Setup(CMapSprite* unit, CMapTile* destination, int command)
{
    m_step = kStart;
    m_unit.Link(unit);
    if (unit) {
        // AfterRaid walks the unit back over these tiles, so tiles left from an earlier move would
        // send it along a wrong path.
        unit->m_visitedTiles.clear();
        if (unit->m_armyType == 16)
            unit->ShowSkillText(56);
    }
    m_targetTile = destination;
    m_command = command;
}

// Returns 0 so that a handler can end with "return Wait(...)". Wait(kTrapWait, 500) stores phase
// 22, and Step keeps answering 0 there until Awake. Even a wait of 0 resumes on a later Step, not
// in the current one.
int CSpriteMoveAction::Wait(int phase, int milliseconds)
{
    m_step = phase;
    m_wakeTime = BattlePauseEnd(milliseconds);
    return 0;
}

bool CSpriteMoveAction::Awake() const
{
    return elapsedMilliseconds() >= m_wakeTime;
}

int CSpriteMoveAction::Step(CMapLayer* layer, float)
{
    if (layer == nullptr) {
        m_step = 0;
        return kDone;
    }
    // Raised on each step and lowered by End, which is why a unit that is gone also leaves through
    // End.
    layer->m_moveBusy = 1;
    CMapSprite* unit = m_unit.Get();
    if (unit == nullptr)
        return End(*layer);
    switch (m_step) {
    case kStart:
        return Start(*layer);
    case kWalking:
        return Walking(*layer);
    case kTrapWait:
        return Awake() ? ArrivalTile(*layer, *unit) : 0;
    case kBubbleWait:
        return Awake() ? NextRaider(*layer, *unit) : 0;
    case kRaiderWait:
        return Awake() ? BeginRaid(*unit) : 0;
    case kTrapSpringWait:
        if (!Awake())
            return 0;
        // Looked up afresh after the pause. With or without a trap the move goes on to kHurt,
        // which waits for animation 5 to finish.
        if (CTrapBuff* trap = TrapUnder(*unit))
            trap->TriggerTrap(unit);
        m_step = kHurt;
        return 0;
    case kTrapSpotWait:
        if (!Awake())
            return 0;
        unitFeedback()->PlayEffect("effect_trapseet.txt", unit->m_tile, unit, 0);
        unit->SetAnimationAction(4);
        m_step = kTrapSpotted;
        return 0;
    case kTrapSpotted:
        return unit->GetAnimationAction() == 4 ? 0 : TrapSpotted(*unit);
    case kHurt:
        if (unit->GetAnimationAction() == 5)
            return 0;
        // State 4 replaces 6 or 7, so after a trap CollectAmbushes skips the enemy ahead and
        // ArrivalChecks skips ladders and gates.
        unit->m_moveState = 4;
        return CollectAmbushes(*layer, *unit);
    case kRaid:
        return AfterRaid(*layer, *unit);
    case kWalkBack:
        return unit->m_moveState == 1 ? 0 : CounterRaid(*layer, *unit);
    case kCounterRaid:
        if (m_counterRaid && m_counterRaid->Step(layer, 0.0f) != kDone)
            return 0;
        m_counterRaid.reset();
        if (CMapSprite* survivor = m_survivor.Get())
            unitFeedback()->StopMoveSound(*survivor);
        return NextRaider(*layer, *unit);
    default:
        m_step = 0;
        return kDone;
    }
}

int CSpriteMoveAction::Start(CMapLayer& layer)
{
    CMapSprite& unit = *m_unit.Get();
    CTileManager* tiles = layer.GetTileManager();
    // Must be taken before the unit is placed anywhere, since it compares the target with the tile
    // the unit still stands on. ArrivalTile uses it so that a unit that stayed put is not burned
    // by arriving.
    m_movedAway = m_targetTile != unit.m_tile ? 1 : 0;
    if (m_movedAway)
        unit.RemoveBuff(kBuffLadder);
    // How the move enters a linked tile, as the move's target was resolved: 2 climbs the ladder the unit
    // stands at.
    if (layer.m_linkMoveMode == 2) {
        // A free top is climbed at once. A fogged enemy of the second side there stops the climb
        // and is linked as first raider. In the remaining cases the unit stays below and its move
        // state is left as it was.
        CMapTile* top = tiles ? tiles->FindLinkedTile(unit.m_tile) : nullptr;
        if (top && top->unit == nullptr) {
            unit.SetTile(top->column, top->row);
            unit.m_moveState = 7;
            unit.RemoveBuff(kBuffLadder);
            PutOn(unit, top);
        } else if (top && top->unit && top->unit->m_side == kSideSecond && top->unit->m_inFog) {
            unit.m_moveState = 6;
            m_fogUnit.Link(top->unit);
            return CollectAmbushes(layer, unit);
        }
        return AfterWalk(layer, unit);
    }
    if (unit.m_armyType == kArmyTypeSiegeTower) {
        unit.SetTile(unit.m_column, unit.m_row);
        unit.m_moveState = 7;
    } else if (unit.HasSpecialSkill(79) && unit.m_tile && unit.m_tile->kind != kTileKindLink && m_targetTile) {
        unit.SetTile(m_targetTile->column, m_targetTile->row);
        // The sprite is reloaded just when terrain and m_onWater disagree: a water target with
        // m_onWater 0 loads with 1, a land target with m_onWater 1 loads with 0.
        const bool water = m_targetTile->terrain == kTerrainWater;
        if (water != (unit.m_onWater != 0))
            unit.LoadSpriteRes(water ? 1 : 0);
        unitFeedback()->PlayEffect("effect_usual.txt", m_targetTile, nullptr, 0);
        unit.m_moveState = 7;
    } else {
        unit.MoveTo(m_targetTile);
    }
    // State 7 here means there is no walk to wait for. Walking is then skipped, so the command has
    // to be carried out here.
    if (unit.m_moveState == 7) {
        unitFeedback()->StopMoveSound(unit);
        CarryOutCommand(unit);
        return AfterWalk(layer, unit);
    }
    unitFeedback()->StartMoveSound(unit);
    // Units on water raise no dust. The pointer is kept just when attaching succeeded, so Walking
    // has nothing to remove otherwise.
    if (!unit.m_onWater) {
        auto* dust = new CMoveDustBuff(tiles);
        m_dustBuff = dust->AttachToTile(unit.m_tile) ? dust : nullptr;
    }
    m_step = kWalking;
    return 0;
}

int CSpriteMoveAction::Walking(CMapLayer& layer)
{
    CMapSprite& unit = *m_unit.Get();
    if (unit.m_moveState == 1)
        return 0;
    unitFeedback()->StopMoveSound(unit);
    // m_dustBuff is a plain pointer, so it is used only while the unit still carries a dust buff,
    // and is cleared right after.
    if (m_dustBuff && unit.CarriesBuff(kBuffMoveDust))
        unit.RemoveBuffObject(m_dustBuff);
    m_dustBuff = nullptr;
    // A full arrival carries out the command. A unit stopped short loses its hiding instead, which
    // opens it to the neighbour ambushes in CollectAmbushes.
    if (unit.m_moveState == 7)
        CarryOutCommand(unit);
    else
        unit.RemoveBuff(kBuffHidden);
    return AfterWalk(layer, unit);
}

// Runs before ambushes are collected and before the arrival checks, both of which read the unit's
// buffs. Commands other than these three do nothing here.
void CSpriteMoveAction::CarryOutCommand(CMapSprite& unit)
{
    if (m_command == kCommandDefend || m_command == kCommandDefendWall) {
        if (unit.m_side == kSideSecond)
            unit.BeginAction(m_command, m_targetTile);
        (new CDefendBuffer(unit.m_tileManager))->Attach(&unit);
    } else if (m_command == kCommandHide) {
        (new CHideBuff(unit.m_tileManager))->Attach(&unit);
    }
}

int CSpriteMoveAction::AfterWalk(CMapLayer& layer, CMapSprite& unit)
{
    // The trapMark damage comes first, with a pause of 500 before the tile's buff is looked at;
    // ArrivalTile then catches a unit that died of it.
    if (!IsMachineWithoutTraps(unit.m_armyType) && unit.m_tile && unit.m_tile->trapMark) {
        unitFeedback()->Log(641, &unit, nullptr, 0, 3040);
        unit.TakeDamage(nullptr, CalcBuffAmount(&unit, 0), 0);
        return Wait(kTrapWait, 500);
    }
    return ArrivalTile(layer, unit);
}

// The tile the unit ended on: an enemy trap springs or is spotted, a fire burns it.
int CSpriteMoveAction::ArrivalTile(CMapLayer& layer, CMapSprite& unit)
{
    if (unit.IsDefeated())
        return End(layer);
    CMapTile* tile = unit.m_tile;
    CBuffer* buff = tile && tile->buff && tile->buff->IsActive() ? tile->buff : nullptr;
    if (CTrapBuff* trap = TrapUnder(unit)) {
        // A trap of the unit's own side does not spring, but it still sets state 4, with the same
        // effect on later checks as a sprung one.
        if (trap->m_ownerSide == unit.m_side) {
            unit.m_moveState = 4;
            return CollectAmbushes(layer, unit);
        }
        unit.SetAnimationAction(5);
        const bool normal = LayerAtNormalSpeed(layer);
        // A successful roll leads through kTrapSpotWait and TrapSpotted, which disarms the trap; a
        // failed one leads through kTrapSpringWait, which triggers it. Both meet in kHurt. Away
        // from normal speed the pause is 0 and the texts are left out.
        if (RollTrapCheck(&unit)) {
            if (normal) {
                unitFeedback()->TrapText(tile, 1);
                unit.PlayGeneralVoice(109);
            }
            return Wait(kTrapSpotWait, normal ? 100 : 0);
        }
        if (normal)
            unitFeedback()->TrapText(tile, 0);
        return Wait(kTrapSpringWait, normal ? 100 : 0);
    }
    if (buff && buff->m_type == kBuffFire && m_movedAway) {
        // In fog the fire under the arriving unit shows again.
        if (layer.CurrentWeather() == 2)
            if (CMapEffectSprite* fire = buff->Effect())
                for (CMapEffectSprite* effect : layer.m_effectSprites)
                    if (effect->m_x == fire->m_x && effect->m_y == fire->m_y)
                        effect->m_visible = true;
        // Should the burn defeat the unit, the check at the head of CollectAmbushes ends the move.
        unit.BurnOnTile();
    }
    unitFeedback()->StopMoveSound(unit);
    return CollectAmbushes(layer, unit);
}

int CSpriteMoveAction::TrapSpotted(CMapSprite& unit)
{
    if (CTrapBuff* trap = TrapUnder(unit)) {
        // The last argument picks the text by trap kind: kind 2 gives 731.
        unitFeedback()->Log(655, &unit, nullptr, 0, 729 + trap->m_kind);
        // Main and vice general each gain 50 in ability 13; an id of 0 or less means an empty post
        // and is skipped.
        if (unit.m_member)
            for (int id : {unit.m_member->MainGeneralId(), unit.m_member->ViceGeneralId()})
                if (CGeneral* general = id > 0 ? CGeneralManager::getInstance()->getGeneral(id) : nullptr)
                    general->addAbilityExp(13, 50);
        // Set before Deactivate, so that the flag is already in place when the trap goes out.
        trap->SetNoFireSpread(1);
        trap->Deactivate();
    }
    m_step = kHurt;
    return 0;
}

// A: the enemies that ambush the unit where it stopped.
int CSpriteMoveAction::CollectAmbushes(CMapLayer& layer, CMapSprite& unit)
{
    if (unit.IsDefeated())
        return End(layer);
    m_raiders.clear();
    // Raiders strike in the order added: the enemy on the wall top, the fogged enemy ahead, then
    // hidden neighbours.
    AddRaider(m_raiders, m_fogUnit.Get());
    CMapSprite* ahead = unit.m_nextTile ? unit.m_nextTile->unit : nullptr;
    if (unit.m_moveState == 6 && ahead && ahead->m_side != unit.m_side && ahead->m_inFog)
        AddRaider(m_raiders, ahead);
    CTileManager* tiles = layer.GetTileManager();
    // Either scripted flag, or the mover being hidden itself, rules out the neighbours. The two
    // raiders above are not affected by this.
    if (!layer.m_scriptedFlags[0] && !layer.m_scriptedFlags[1] && !unit.CarriesBuff(kBuffHidden) && tiles &&
        unit.m_tile)
        for (const auto& offset : kNeighbours) {
            const CMapTile* next = tiles->GetTile(unit.m_tile->column + offset[0], unit.m_tile->row + offset[1]);
            CMapSprite* other = next ? next->unit : nullptr;
            if (other && other->m_side != unit.m_side && other->HasBuff(kBuffHidden))
                AddRaider(m_raiders, other);
        }
    // Becomes null when the unit is removed during a raid; AfterRaid and CounterRaid rely on it to
    // tell whether the mover is still there.
    m_survivor.Link(&unit);
    if (m_raiders.empty())
        return NextRaider(layer, unit);
    unit.ShowSpeechBubble(8044);
    return Wait(kBubbleWait, 100);
}

// B: the next raider strikes, or the arrival checks once none is left.
int CSpriteMoveAction::NextRaider(CMapLayer& layer, CMapSprite& unit)
{
    // A listed raider may have vanished since the list was made, so dead links go before the front
    // is read.
    m_raiders.erase(std::remove_if(m_raiders.begin(), m_raiders.end(), [](const CUnitLink& l) { return !l.Get(); }),
                    m_raiders.end());
    if (m_raiders.empty())
        return ArrivalChecks(layer, unit);
    CMapSprite* raider = m_raiders.front().Get();
    m_raider.Link(raider);
    unitFeedback()->Log(9805, raider, &unit, 0, 0);
    const bool hidden = raider->CarriesBuff(kBuffHidden);
    if (hidden) {
        // Being struck from hiding costs 10 morale, or the first parameter of skill 88, cut to a
        // whole number, if the raider has it. This must precede BeginRaid, which takes the hidden
        // buff away.
        const int loss = raider->HasSpecialSkill(88) ? static_cast<int>(CMapSprite::SkillParam(88, 0)) : 10;
        unit.ChangeMorale(-loss); // the loss tells itself in the log
    }
    if (hidden && LayerAtNormalSpeed(layer)) {
        raider->ShowSpeechBubble(8043);
        raider->PlayGeneralVoice(96);
        return Wait(kRaiderWait, 100);
    }
    return BeginRaid(unit);
}

int CSpriteMoveAction::BeginRaid(CMapSprite& unit)
{
    CMapSprite* raider = m_raider.Get();
    // Taking the raider off the list before its raid makes each one strike once and lets the loop
    // come to an end. m_raider still holds it for the counter-raid.
    if (!m_raiders.empty())
        m_raiders.erase(m_raiders.begin());
    if (raider == nullptr) {
        m_step = kRaid;
        return 0;
    }
    m_raid = std::make_unique<CSpriteRaidAction>();
    m_raid->Setup(raider, &unit, unit.m_tile);
    raider->RemoveBuff(kBuffHidden);
    m_step = kRaid;
    return 0;
}

int CSpriteMoveAction::AfterRaid(CMapLayer& layer, CMapSprite& unit)
{
    // An empty m_raid, left when the raider vanished during the pause, counts as a finished raid.
    if (m_raid && m_raid->Step(&layer, 0.0f) != kDone)
        return 0;
    m_raid.reset();
    // Has to come before any use of unit, which the raid may have removed from the layer.
    if (m_survivor.Get() == nullptr)
        return End(layer);
    if (unit.m_tile == nullptr || unit.m_tile->unit == &unit)
        return CounterRaid(layer, unit);
    // The unit stands on a tile another holds: it walks back over the tiles it passed to the nearest free one.
    unit.m_path.clear();
    // Goes from the latest visited tile backwards and includes the first free one. With A, B, C
    // visited and B and C taken, the path becomes C, B, A. If none is free, it holds all the
    // visited tiles.
    for (auto it = unit.m_visitedTiles.rbegin(); it != unit.m_visitedTiles.rend(); ++it) {
        unit.m_path.push_back(*it);
        if ((*it)->unit == nullptr || (*it)->unit == &unit)
            break;
    }
    unit.m_moveOrigin = unit.m_tile;
    unit.MoveStep();
    m_step = kWalkBack;
    return 0;
}

// F: the mover strikes back at the raider.
int CSpriteMoveAction::CounterRaid(CMapLayer& layer, CMapSprite& unit)
{
    // State 2 means that a unit that was raided no longer climbs a ladder or passes a gate in
    // ArrivalChecks.
    unit.m_moveState = 2;
    CMapSprite* raider = m_raider.Get();
    if (m_survivor.Get() == nullptr)
        return End(layer);
    unitFeedback()->Log(9806, &unit, raider, 0, 0);
    m_counterRaid = std::make_unique<CSpriteRaidAction>();
    // The roles are swapped: the mover attacks and the former raider is the victim, on the tile
    // where it stands now. When this is over NextRaider takes the next one, so each raid is
    // answered before another begins.
    m_counterRaid->Setup(&unit, raider, raider ? raider->m_tile : nullptr);
    m_step = kCounterRaid;
    return 0;
}

// H: ladders and gates of siege maps, and the stance of a defending unit.
int CSpriteMoveAction::ArrivalChecks(CMapLayer& layer, CMapSprite& unit)
{
    // Only a full arrival gets here with 7; traps and raids have replaced it with 4 or 2.
    if (unit.m_moveState == 7) {
        unitFeedback()->StopMoveSound(unit);
        CTileManager* tiles = layer.GetTileManager();
        CMapTile* tile = unit.m_tile;
        // A move toward a wall top ends at its ladder foot, where the ladder goes up; a gate is passed through.
        if (layer.m_linkMoveMode == 1 && tile && tile->kind == kTileKindLink)
            (new CLadderBuff(unit.m_tileManager))->Attach(&unit, m_targetTile && m_targetTile->row > 9 ? 1 : 0);
        // From the second tile of a pair the unit crosses to its partner and then on to the tile
        // linked with that one; from the first it goes just to the partner. PutOn ignores a null
        // tile and burns the unit at each stop that is on fire.
        if (layer.m_linkMoveMode == 3 && tiles && tile) {
            if (tile->kind == kTileKindPairSecond) {
                CMapTile* beyond = tiles->FindPairedTile(tile);
                PutOn(unit, beyond);
                if (CMapTile* linked = beyond ? tiles->FindLinkedTile(beyond) : nullptr)
                    PutOn(unit, linked);
            } else if (tile->kind == kTileKindPairFirst) {
                PutOn(unit, tiles->FindPairedTile(tile));
            }
        }
    }
    // Outside the check for state 7, so a defender also takes up its stance again after traps and
    // counter-raids.
    if (unit.CarriesBuff(kBuffDefend))
        unit.SetAnimationAction(20);
    return End(layer);
}

// Common way out that closes an open gate, lowers the busy flag raised by Step and puts the phase
// back to kStart. Handlers return its answer directly, so the owner learns at once that the move
// is over.
int CSpriteMoveAction::End(CMapLayer& layer)
{
    m_survivor.Link(nullptr);
    if (layer.GateTile())
        unitFeedback()->CloseGate();
    layer.m_moveBusy = 0;
    m_step = 0;
    return kDone;
}
