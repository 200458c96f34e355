// The machines' attack routines: step machines over m_step and m_wakeTime that the attack action calls once a
// frame; each answers 3 once finished (m_step back to 0) and 0 while it runs.

#include "map/BattleEffects.h"
#include "map/CFollowUpAction.h"
#include "map/CImpactEffects.h"
#include "map/CMapTile.h"
#include "map/IBattleLayer.h"
#include "map/mapsprite/CPilicheAttackAction.h"
#include "map/mapsprite/CWeapon.h"
#include "map/mapsprite/UnitFeedback.h"

namespace {

constexpr int kAnimationIdle = 0;
constexpr int kAnimationAttack = 8;
constexpr int kRangedKind = 9;

constexpr int kSoundRamHit = 26;
constexpr int kSoundStoneThrow = 27;
constexpr int kSoundStoneHit = 28;
constexpr int kSoundBoltLaunch = 29;
constexpr int kSoundHeldGroundHit = 18;

constexpr int kArmyTypeCampBanner = 45;

void Sound(int sound)
{
    unitFeedback()->BattleSound(sound, false);
}

// The shot has landed and the machine stands idle again.
bool Landed(const CMapSprite& machine)
{
    return machine.m_attackPhase == 2 && machine.GetAnimationAction() == kAnimationIdle;
}

} // namespace

// The attack walks m_step through 0, 44, 1, 21 and 3: wind-up, a wait of half a second, flight,
// impact, and the target's hurt animation. A call does one step's work and returns, so waiting
// means answering 0 and being called again next frame.
int CChuangNu::StepWeaponAttack()
{
    switch (m_step) {
    case 0:
        Sound(kSoundBoltLaunch);
        SetAnimationAction(kAnimationAttack);
        Sleep(44, 500);
        return 0;
    case 44:
        if (!Awake())
            return 0;
        // The phase must be 0 before step 1. A 2 left from an earlier shot would pass for a
        // landing, and no bolt would fly.
        m_attackPhase = 0;
        m_step = 1;
        return 0;
    case 1:
        // This branch is taken on each frame that finds the phase at 0, so a single launch depends
        // on LaunchShot moving the phase on.
        if (m_attackPhase == 0) {
            LaunchShot("arrow_chuanglu.txt");
        } else if (Landed(*this)) {
            ShowImpact("chaungnu_attackeffect.txt");
            m_step = 21;
        }
        return 0;
    case 21: {
        if (ImpactPlaying())
            return 0;
        m_impactWatch.Link(nullptr);
        SpringTrap(false);
        CMapSprite* target = m_targetUnit;
        // The trap on the tile is dealt with before this test, so a shot at a tile without a unit
        // still springs it and then ends without damage.
        if (target == nullptr)
            return Finish();
        if (target->m_armyClass != 4) {
            if (target->HasBuff(kBuffDefend))
                Sound(kSoundHeldGroundHit);
            else
                PlayHitSound(kRangedKind);
        }
        return FinalBlow(Hurt(1));
    }
    case 3:
        return WaitTargetHurt();
    default:
        return Finish();
    }
}

int CGongChengChe::StepWeaponAttack()
{
    switch (m_step) {
    case 0:
        SetAnimationAction(kAnimationAttack);
        Sound(kSoundRamHit);
        m_step = 1;
        return 0;
    case 1: {
        // The blow waits for the swing to play out; effect and damage then come in the same frame.
        if (GetAnimationAction() == kAnimationAttack)
            return 0;
        CMapSprite* target = m_targetUnit;
        if (target == nullptr)
            return Finish();
        PlayTileEffect(target->m_tile, "effect_gongchengcheattack.txt", target);
        target->TakeDamage(this, Hurt(0), 0);
        // The ram deals its damage directly instead of through FinalBlow and then waits a fixed
        // two seconds, so step 2 never touches the target, which may have fallen by then.
        Sleep(2, 2000);
        return 0;
    }
    case 2:
        return Awake() ? Finish() : 0;
    default:
        return Finish();
    }
}

int CJinNan::StepWeaponAttack()
{
    switch (m_step) {
    case 0:
        SetAnimationAction(kAnimationAttack);
        // No wait lies between the wind-up and the flight here, so the phase is cleared at once
        // and the arrow leaves on the next frame.
        m_attackPhase = 0;
        PlayAttackSound(kRangedKind);
        m_step = 1;
        return 0;
    case 1:
        if (m_attackPhase == 0) {
            LaunchShot("arrow_common.txt");
            return 0;
        }
        // The arrow has no impact effect to wait for: trap, sound and damage all follow in the
        // frame that finds it landed and the cart idle.
        if (!Landed(*this))
            return 0;
        SpringTrap(true);
        if (m_targetUnit == nullptr)
            return Finish();
        // Only the sound depends on the battle speed; the damage is dealt at any speed.
        if (followups::AtNormalSpeed())
            PlayHitSound(kRangedKind);
        return FinalBlow(Hurt(1));
    case 3:
        return WaitTargetHurt();
    default:
        return Finish();
    }
}

int CPiLiChe::StepWeaponAttack()
{
    switch (m_step) {
    case 0:
        SetAnimationAction(kAnimationAttack);
        m_attackPhase = 0;
        Sound(kSoundStoneThrow);
        // The stone leaves at the eleventh frame of the throw.
        Sleep(36, 11 * AttackFrameMilliseconds());
        return 0;
    case 36:
        // Waking only changes the step; the stone itself is launched on the following call.
        if (Awake())
            m_step = 1;
        return 0;
    case 1:
        if (m_attackPhase == 0) {
            LaunchShot("piliche_stone.txt");
        } else if (Landed(*this)) {
            ShowImpact("piliche_attackeffect.txt");
            // The crash sounds once the stone breaks (frame 6); the effect drops the callback when it ends or
            // goes back to the pool, so it never outlives its own use.
            if (auto* effect = dynamic_cast<CBomoEffect*>(m_impactWatch.Get()))
                effect->SetOnFrame([](CBomoEffect* self, int frame) {
                    // Frames 0 to 5 pass in silence. Testing for below 6 rather than for 6 itself
                    // keeps the crash even if the count jumps from 5 to 7.
                    if (frame < 6)
                        return;
                    // The callback removes itself, otherwise frame 7 and those after it would
                    // sound the crash again.
                    self->SetOnFrame(nullptr);
                    Sound(kSoundStoneHit);
                });
            m_step = 21;
        }
        return 0;
    case 21:
        if (ImpactPlaying())
            return 0;
        m_impactWatch.Link(nullptr);
        SpringTrap(false);
        return FinalBlow(Hurt(1));
    case 3:
        return WaitTargetHurt();
    default:
        return Finish();
    }
}

CTouShiJi::~CTouShiJi() = default;

int CTouShiJi::StepWeaponAttack()
{
    switch (m_step) {
    case 0: {
        // The scatter is settled before the throw, because the flight, the trap and the damage
        // later work from m_actionTargetTile and m_targetUnit. Both are replaced together, so a
        // stone that drifts to a neighbouring tile hits whoever stands there, or nobody when that
        // tile is empty.
        m_scatter = std::make_unique<CPilicheAttackAction>();
        m_scatter->Setup(this, m_actionTargetTile);
        m_scatter->Scatter();
        m_actionTargetTile = m_scatter->GetAimTile();
        m_targetUnit = m_actionTargetTile ? m_actionTargetTile->unit : nullptr;
        SetAnimationAction(kAnimationAttack);
        m_attackPhase = 0;
        Sound(kSoundStoneThrow);
        // The wait is counted in animation frames, so it follows the battle's speed: at 50 ms a
        // frame the stone leaves after 400 ms.
        Sleep(36, 8 * AttackFrameMilliseconds());
        return 0;
    }
    case 36:
        if (Awake())
            m_step = 1;
        return 0;
    case 1: {
        if (m_attackPhase == 0) {
            LaunchShot("toushiji_stone.txt");
            return 0;
        }
        if (!Landed(*this))
            return 0;
        CMapTile* tile = m_actionTargetTile;
        // On the wall's passages the scatter action shows the impact; both show the same picture.
        if (tile && tile->kind != 5 && tile->kind != kTileKindPassage)
            PlayTileEffect(tile, "effect_toushijiattack0.txt", this);
        else if (m_scatter)
            m_scatter->Step(tile);
        // The scatter action is released once the impact has been shown and before the exit for an
        // empty tile, so neither way out keeps it for the next attack.
        m_scatter.reset();
        SpringTrap(true);
        CMapSprite* target = m_targetUnit;
        if (target == nullptr)
            return Finish();
        Sound(kSoundStoneHit);
        // A camp banner loses exactly one soldier to a stone.
        return FinalBlow(target->m_armyType == kArmyTypeCampBanner ? 1 : Hurt(1));
    }
    case 3:
        return WaitTargetHurt();
    default:
        // An unexpected step ends the attack and drops the scatter action too, rather than holding
        // up the round.
        m_scatter.reset();
        return Finish();
    }
}
