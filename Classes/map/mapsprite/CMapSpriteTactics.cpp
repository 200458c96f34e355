// The tactics a unit plays against a target: discord, inspiration, chaining boats, setting fire, falling
// stones, deceit, provocation, calming and the charge. Each is a step machine on the unit's step and wake
// time; the phases are the step's own, 0 the start. A tactic that needs a target ends at once without one.

#include "map/BattleEffects.h"
#include "map/BattleSounds.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/CImpactEffects.h"
#include "map/CMapEffectSprite.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/buff/CControlBuffs.h"
#include "map/buff/CTileBuffs.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/mapsprite/ArchetypeSteps.h"
#include "map/mapsprite/UnitFeedback.h"

#include <algorithm>

using namespace archetype;

namespace {

constexpr int kSkillSpreadFire = 28;
constexpr int kSkillFireProof = 72;
constexpr int kArmyTypeElephants = 19;
constexpr int kSkillTextShieldwall = 52;

// At normal speed the general says the bubble with his voice.
void Speak(CMapSprite& unit, int bubble, int voice)
{
    // A bubble of 0, the default in TOpening, silences the voice as well.
    if (!NormalSpeed() || bubble == 0)
        return;
    unit.ShowSpeechBubble(bubble);
    unit.PlayGeneralVoice(voice);
}

void TacticSound(const CMapSprite& unit)
{
    unitFeedback()->BattleSound(actionSoundEntry(unit.m_actionKind), false);
}

void Effect(const char* file, CMapTile* tile, CMapSprite* owner)
{
    unitFeedback()->PlayEffect(file, tile, owner, 0);
}

// The morale a tactic costs; the loss tells itself in the log.
void LoseMorale(CMapSprite& target, int loss)
{
    target.ChangeMorale(-loss);
}

bool Playing(const CMapSprite* unit, int animation)
{
    return unit && unit->GetAnimationAction() == animation;
}

// Army type 8 shrugs the control tactics off and shows why.
bool ShieldwallRefuses(CMapSprite& unit, CMapSprite& target)
{
    if (target.m_armyType != kArmyTypeShieldwall)
        return false;
    // Only the text depends on m_hitSucceeded; the refusal itself holds for every shieldwall.
    if (unit.m_hitSucceeded)
        target.ShowSkillText(kSkillTextShieldwall);
    return true;
}

// Both counters go back to 0 with the links, because CollectChainCandidates appends at
// m_chainCount and step 41 of ChainBoats reads from m_chainIndex.
void ClearChain(CMapSprite& unit)
{
    for (CUnitLink& link : unit.m_chainCandidates)
        link.Link(nullptr);
    unit.m_chainCount = 0;
    unit.m_chainIndex = 0;
}

// Every step ends here: the phase back at 0 and nothing the tactic kept left behind.
int Done(CMapSprite& unit)
{
    ClearChain(unit);
    unit.m_tacticEffect.Link(nullptr);
    // A tactic returns 0 while it is still running and the value of Finish when it is over.
    return Finish(unit);
}

// What opens most tactics, phases 0, 30, 1 and 3: at normal speed the general calls out (bubble and voice),
// the pause, the tactic's sound and the unit's own picture when asked, then the cheer (animation 4) to its
// end, with a picture of its own from its fourth frame when asked. True once it has ended (the step is then 2).
struct TOpening {
    int bubble = 0;
    int voice = 0;
    // Milliseconds before the cheer; it counts only together with a bubble, since Opening waits 0
    // without one.
    int pause = 0;
    bool sound = false;
    const char* effect = nullptr;
    const char* cheerEffect = nullptr;
};

// False means the opening is still running and must be called again with the same settings. Phase
// 30 returns right after asking for animation 4, so phase 1 looks at that animation on a later
// call.
bool Opening(CMapSprite& unit, const TOpening& o)
{
    switch (unit.m_step) {
    case 0:
        Speak(unit, o.bubble, o.voice);
        Sleep(unit, 30, o.bubble ? o.pause : 0);
        [[fallthrough]];
    case 30:
        if (!Awake(unit))
            return false;
        if (o.sound)
            TacticSound(unit);
        if (o.effect)
            Effect(o.effect, unit.m_tile, &unit);
        unit.SetAnimationAction(4);
        unit.m_step = 1;
        return false;
    case 1:
        if (o.cheerEffect) {
            // Frames count from 0, so index 3 is the fourth. If the cheer has already stopped, the
            // picture is shown at once instead of being waited for.
            if (Playing(&unit, 4) && unit.m_frameIndex < 3)
                return false;
            Effect(o.cheerEffect, unit.m_tile, &unit);
        }
        // Leaving phase 1 here keeps the cheer picture from being started again on each call while
        // phase 3 waits for the animation to end.
        unit.m_step = 3;
        [[fallthrough]];
    case 3:
        if (Playing(&unit, 4))
            return false;
        unit.m_step = 2;
        return true;
    default:
        return true;
    }
}

// Step 2 already counts as opened, so a tactic must move to a step of its own or end in the same
// call in which Opening returns true. Its own steps must avoid 0, 1, 3 and 30, or it would fall
// back into the opening.
bool Opened(const CMapSprite& unit)
{
    return unit.m_step != 0 && unit.m_step != 30 && unit.m_step != 1 && unit.m_step != 3;
}

int SowDiscord(CMapSprite& unit, CMapSprite& target)
{
    // No check of Opened is needed: everything after the opening happens in the one call that ends
    // it.
    if (!Opening(unit, {}))
        return 0;
    // TrainTactic stands first so that it runs even against a target that the later tests turn
    // away.
    if (!unit.TrainTactic(8, &target) || target.m_armyType == kArmyTypeShieldwall || target.HasBuff(kBuffInfighting) ||
        target.HasBuff(kBuffFrantic) || target.IsImmuneToControl())
        return Done(unit);
    Speak(unit, 8045, 98);
    Speak(target, 8046, 99);
    TacticSound(unit);
    LoseMorale(target, 5);
    (new CInfightingBuff(unit.m_tileManager))->Attach(&target, 0);
    return Done(unit);
}

int Inspire(CMapSprite& unit, CMapSprite& target)
{
    if (!Opened(unit)) {
        if (!Opening(unit, {8047, 100, 1500, true, nullptr, "effect_Inspire.txt"}))
            return 0;
        if (!unit.TrainTactic(9, &target))
            return Done(unit);
        const int morale = target.m_member ? target.m_member->getMorale() : 0;
        if (morale <= 100) {
            // The gain is cut to a whole number and capped so that morale stops at 100: at morale
            // 92 with a factor of 1, 15 becomes 8. A target already above 100 skips this block, as
            // the cap would turn its gain negative.
            const int gain = std::min(static_cast<int>(15.0 * GetAttackKindFactor(9, &unit)), 100 - morale);
            if (gain > 0) {
                target.ChangeMorale(gain);
                unitFeedback()->Log(644, &target, nullptr, gain, 0);
            }
        }
        Effect("effect_encourage.txt", target.m_tile, &target);
        target.SetAnimationAction(4);
        unit.m_step = 40;
        return 0;
    }
    return Playing(&target, 4) ? 0 : Done(unit);
}

// The enemy boats beside the target that are not bound yet, in the order column +1, -1, row +1, -1.
void CollectChainCandidates(CMapSprite& unit, const CMapSprite& target)
{
    ClearChain(unit);
    if (unit.m_tileManager == nullptr || target.m_tile == nullptr)
        return;
    // One boat at most for each of the four neighbours, so m_chainCandidates needs no more than
    // four places.
    for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const CMapTile* tile = unit.m_tileManager->GetTile(target.m_column + dc, target.m_row + dr);
        CMapSprite* boat = tile ? tile->unit : nullptr;
        if (boat == nullptr || boat == &unit || !boat->m_onWater || boat->m_side == unit.m_side ||
            boat->HasBuff(kBuffLinkGrounded))
            continue;
        unit.m_chainCandidates[static_cast<std::size_t>(unit.m_chainCount++)].Link(boat);
    }
}

// After the opening, steps 41 and 42 alternate, one boat at a time: 41 lets it speak, 42 binds it
// and moves the index on. With two boats the steps run 40, 41, 42, 41, 42, 41, and the last finds
// the list used up.
int ChainBoats(CMapSprite& unit, CMapSprite& target)
{
    if (!Opened(unit)) {
        if (!Opening(unit, {}))
            return 0;
        if (!unit.TrainTactic(10, &target))
            return Done(unit);
        Speak(unit, 8048, 101);
        Sleep(unit, 40, 500);
        return 0;
    }
    if (!Awake(unit))
        return 0;
    switch (unit.m_step) {
    case 40:
        TacticSound(unit);
        CollectChainCandidates(unit, target);
        unit.m_step = 41;
        [[fallthrough]];
    case 41: {
        if (unit.m_chainIndex >= unit.m_chainCount)
            return Done(unit);
        CMapSprite* boat = unit.m_chainCandidates[static_cast<std::size_t>(unit.m_chainIndex)].Get();
        // The boat may have gone since it was collected; its place is passed over and the next
        // call tries the following one.
        if (boat == nullptr) {
            ++unit.m_chainIndex;
            return 0;
        }
        Speak(*boat, 8049, 102);
        Sleep(unit, 42, NormalSpeed() ? 100 : 0);
        return 0;
    }
    case 42:
        // Looked up again because the boat may have gone during the wait. Two buffs are attached
        // so that each of the pair is bound to the other.
        if (CMapSprite* boat = unit.m_chainCandidates[static_cast<std::size_t>(unit.m_chainIndex)].Get()) {
            (new CLinkGroundedBuff(unit.m_tileManager))->Attach(&target, boat);
            (new CLinkGroundedBuff(unit.m_tileManager))->Attach(boat, &target);
        }
        ++unit.m_chainIndex;
        Sleep(unit, 41, 500);
        return 0;
    default:
        return Done(unit);
    }
}

// The tiles the fire takes: with skill 28 every burnable tile within its reach of the target tile (not across
// a passage from its foot to its top), else the target tile.
void SetTilesOnFire(CMapSprite& unit, CMapTile* target)
{
    CTileManager* tiles = unit.m_tileManager;
    if (target == nullptr || tiles == nullptr)
        return;
    if (!unit.HasSpecialSkill(kSkillSpreadFire)) {
        if (CanTileBurn(target))
            CTileFireBuff::Ignite(target);
        return;
    }
    const int reach = static_cast<int>(CMapSprite::SkillParam(kSkillSpreadFire, 0));
    const int barred = target->kind == kTileKindLink         ? kTileKindPassageEnd
                       : target->kind == kTileKindPassageEnd ? kTileKindLink
                                                             : -1;
    // The whole board is scanned and the distance decides, so a target near the edge needs no
    // clamping of ranges.
    for (int c = 0; c < kBattleMapSide; ++c)
        for (int r = 0; r < kBattleMapSide; ++r) {
            CMapTile* tile = tiles->GetTile(c, r);
            if (tile == nullptr || CTileManager::TileDistance(tile, target) > reach || tile->kind == barred)
                continue;
            if (CanTileBurn(tile))
                CTileFireBuff::Ignite(tile);
        }
}

// The fire bottle flies to the target tile; its landing sets the unit's attack phase to 2 (at once when no
// battle shows it).
void LaunchBottle(CMapSprite& unit)
{
    // Written before the launch, so that the 2 from the landing, or from the fallback below, is
    // not overwritten.
    unit.m_attackPhase = 1;
    // The landing may come after the unit is gone, and phase points into the unit. The link is
    // therefore asked first, and the phase is written only while the unit still exists.
    CUnitLink thrower(&unit);
    int* phase = &unit.m_attackPhase;
    const auto landed = [thrower, phase](CMapEffectSprite*) {
        if (thrower.Get())
            *phase = 2;
    };
    // With no projectile there is no landing to report, and step 1 of SetFire would wait for ever
    // without this.
    if (LaunchProjectile("firebottle.txt", unit.m_tile, unit.m_actionTargetTile, &unit, landed) == nullptr)
        unit.m_attackPhase = 2;
}

// Works on m_actionTargetTile, so the target unit may be null and is used just for the frenzy at
// the end. It does not go through Opening; steps 1 and 30 have their own meaning here.
int SetFire(CMapSprite& unit, CMapSprite* target)
{
    switch (unit.m_step) {
    case 0:
        if (!unit.TrainTactic(11, target))
            return Done(unit);
        Speak(unit, 8050, 103);
        Sleep(unit, 30, NormalSpeed() ? 500 : 0);
        return 0;
    case 30:
        if (!Awake(unit))
            return 0;
        unit.SetAnimationAction(4);
        // The bottle leaves the hand after 22 frames of the unit's own animation: at 40
        // milliseconds a frame that would be 880.
        Sleep(unit, 31, 22 * FrameMilliseconds(unit));
        return 0;
    case 31:
        if (!Awake(unit))
            return 0;
        LaunchBottle(unit);
        unit.m_step = 1;
        return 0;
    case 1: {
        const int standing = unit.HasBuff(kBuffDefend) ? 20 : 0;
        // Waits for both the landing and the end of the throw. The unit is back at rest in
        // animation 20 when it defends and in 0 otherwise, so the buff decides which one to look
        // for.
        if (unit.m_attackPhase != 2 || unit.GetAnimationAction() != standing)
            return 0;
        Sleep(unit, 40, 1000);
        return 0;
    }
    case 40:
        if (!Awake(unit))
            return 0;
        TacticSound(unit);
        SetTilesOnFire(unit, unit.m_actionTargetTile);
        // The same rule as in CMapSprite::BurnOnTile: army type 19 turns frantic unless it already
        // is or holds skill 72.
        if (target && target->m_armyType == kArmyTypeElephants && !target->HasBuff(kBuffFrantic) &&
            !target->HasSpecialSkill(kSkillFireProof))
            (new CFranticbuff(unit.m_tileManager))->Attach(target);
        return Done(unit);
    default:
        return Done(unit);
    }
}

int FallingStones(CMapSprite& unit, CMapSprite& target)
{
    if (!Opened(unit)) {
        if (!Opening(unit, {}))
            return 0;
        if (!unit.TrainTactic(13, &target))
            return Done(unit);
        Speak(unit, 8053, 106);
        Sleep(unit, 40, NormalSpeed() ? 1000 : 0);
        return 0;
    }
    switch (unit.m_step) {
    case 40:
        if (!Awake(unit))
            return 0;
        Speak(target, 8054, 107);
        Sleep(unit, 41, 100);
        return 0;
    case 41:
        if (!Awake(unit))
            return 0;
        TacticSound(unit);
        // The effect is kept so that step 42 can hold the damage back until the stones have
        // finished. If none was created the link is empty and the damage follows on the next call.
        unit.m_tacticEffect.Link(PlayTileEffect(target.m_tile, "effect_fallstone.txt", &target));
        unit.m_step = 42;
        return 0;
    case 42:
        if (const CMapEffectSprite* stones = unit.m_tacticEffect.Get(); stones && stones->IsAlive())
            return 0;
        unit.m_tacticEffect.Link(nullptr);
        target.SetAnimationAction(5);
        target.TakeDamage(&unit, CalcStoneHurtValue(&unit, &target), 0);
        unit.m_step = 43;
        return 0;
    case 43:
        return Playing(&target, 5) ? 0 : Done(unit);
    default:
        return Done(unit);
    }
}

// Deceit and provocation: a shieldwall shows why it shrugs them off; otherwise they land when the tactic did,
// on a target that carries neither the status itself nor frenzy (and, for provocation, is not immune).
int Deceive(CMapSprite& unit, CMapSprite& target)
{
    if (!Opened(unit)) {
        if (!Opening(unit, {8061, 114, NormalSpeed() ? 1000 : 0, false, "effect_valuable.txt"}))
            return 0;
        // Worked out on its own line, and TrainTactic comes first in the condition below, so a
        // shieldwall both shows its text and still lets the attempt run.
        const bool refused = ShieldwallRefuses(unit, target);
        if (unit.TrainTactic(14, &target) && !refused && !target.HasBuff(kBuffDupe) && !target.HasBuff(kBuffFrantic)) {
            Speak(target, 8063, 116);
            Sleep(unit, 40, NormalSpeed() ? 100 : 0);
            return 0;
        }
        if (!NormalSpeed())
            return Done(unit);
        Speak(target, 8062, 115);
        Effect("effect_dupefailed.txt", target.m_tile, &target);
        // The failure waits in step 41; past the wait only step 40 applies the deceit, so this
        // path goes straight to Done.
        Sleep(unit, 41, 100);
        return 0;
    }
    if (!Awake(unit))
        return 0;
    if (unit.m_step == 40) {
        TacticSound(unit);
        Effect("effect_dupesucceed.txt", target.m_tile, &target);
        LoseMorale(target, 5);
        // Immunity is tested only here, so an immune target still loses the 5 morale. Provoke
        // tests it before landing and spares such a target both.
        if (!target.IsImmuneToControl())
            (new CDupeBuff(unit.m_tileManager))->Attach(&target);
    }
    return Done(unit);
}

int Provoke(CMapSprite& unit, CMapSprite& target)
{
    if (!Opened(unit)) {
        if (!Opening(unit, {8064, 117, 500, true}))
            return 0;
        const bool refused = ShieldwallRefuses(unit, target);
        if (unit.TrainTactic(15, &target) && !refused && !target.HasBuff(kBuffProvocation) &&
            !target.HasBuff(kBuffFrantic) && !target.IsImmuneToControl()) {
            Speak(target, 8066, 119);
            Sleep(unit, 40, NormalSpeed() ? 100 : 0);
            return 0;
        }
        Speak(target, 8065, 118);
        return Done(unit);
    }
    // Only a provocation that landed gets as far as a step of its own, so no step needs to be told
    // apart below.
    if (!Awake(unit))
        return 0;
    LoseMorale(target, 5);
    (new CProvocationBuff(unit.m_tileManager))->Attach(&target, &unit);
    return Done(unit);
}

void RemoveAbnormalBuffs(CMapSprite& target)
{
    // A copy of the list, because RemoveBuffObject takes buffs out of m_buffs while the loop is
    // running.
    const std::vector<CBuffer*> carried(target.m_buffs.begin(), target.m_buffs.end());
    for (CBuffer* buff : carried)
        if (buff->IsAbnormal()) {
            buff->Deactivate();
            target.RemoveBuffObject(buff);
        }
}

int Calm(CMapSprite& unit, CMapSprite& target)
{
    if (!Opened(unit)) {
        if (!Opening(unit, {}))
            return 0;
        Effect("effect_calm.txt", unit.m_actionTargetTile, &target);
        target.SetAnimationAction(4);
        unit.m_step = 40;
        return 0;
    }
    switch (unit.m_step) {
    case 40:
        if (Playing(&target, 4))
            return 0;
        // The attempt is made after the target's cheer has ended, so the cheer and the calming
        // picture are seen even when it fails.
        if (!unit.TrainTactic(16, &target))
            return Done(unit);
        Speak(unit, 8067, 120);
        Sleep(unit, 41, 100);
        return 0;
    case 41:
        if (!Awake(unit))
            return 0;
        Speak(target, 8068, 121);
        if (target.m_countdown < 100)
            target.m_countdown = 99999;
        Sleep(unit, 42, 500);
        return 0;
    case 42:
        if (!Awake(unit))
            return 0;
        TacticSound(unit);
        RemoveAbnormalBuffs(target);
        return Done(unit);
    default:
        return Done(unit);
    }
}

// The charge's blow: the full charge damage and 10 morale when it broke through, half the damage otherwise.
void ChargeBlow(CMapSprite& unit, CMapSprite& target, bool broke)
{
    const int damage = CalcRushHurtValue(&unit, &target);
    // Halving drops the fraction: a damage of 75 becomes 37 when the charge did not break through.
    target.TakeDamage(&unit, broke ? damage : damage / 2, 0);
    if (broke)
        LoseMorale(target, 10);
}

// Has no Opening, so steps 3 and 30 belong to the charge itself: 30 and 35 are the pauses for the
// two speeches, and 3 waits for the target's animation 5 to end.
int Charge(CMapSprite& unit, CMapSprite& target)
{
    switch (unit.m_step) {
    case 0:
        Effect("effect_rush.txt", unit.m_tile, &unit);
        target.SetAnimationAction(5);
        // Rolled once, in step 0. A failed roll strikes at once for half and goes to step 3; a
        // successful one strikes in step 35, after both sides have spoken.
        if (!RollRushChance(&unit, &target)) {
            ChargeBlow(unit, target, false);
            unit.m_step = 3;
            return 0;
        }
        Speak(unit, 8070, 123);
        Sleep(unit, 30, NormalSpeed() ? 500 : 0);
        return 0;
    case 30:
        if (!Awake(unit))
            return 0;
        Speak(target, 8071, 124);
        Sleep(unit, 35, 100);
        return 0;
    case 35:
        if (!Awake(unit))
            return 0;
        TacticSound(unit);
        ChargeBlow(unit, target, true);
        unit.m_step = 3;
        return 0;
    case 3:
        return Playing(&target, 5) ? 0 : Done(unit);
    default:
        return Done(unit);
    }
}

} // namespace

// Reads m_targetUnit anew on each call, so a target that becomes null midway ends the tactic
// through Done, which also clears the chain and the effect link.
int CMapSprite::StepTactic(int kind)
{
    CMapSprite* target = m_targetUnit;
    // Stands before the null check because fire is set to a tile and needs no unit on it.
    if (kind == 11)
        return SetFire(*this, target);
    if (target == nullptr)
        return Done(*this);
    switch (kind) {
    case 8:
        return SowDiscord(*this, *target);
    case 9:
        return Inspire(*this, *target);
    case 10:
        return ChainBoats(*this, *target);
    case 13:
        return FallingStones(*this, *target);
    case 14:
        return Deceive(*this, *target);
    case 15:
        return Provoke(*this, *target);
    case 16:
        return Calm(*this, *target);
    case 17:
        return Charge(*this, *target);
    // Kinds without a tactic here, 12 among them, end at once.
    default:
        return Done(*this);
    }
}
