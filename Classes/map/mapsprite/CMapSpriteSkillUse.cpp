// The unit's use of its general's special skill: the cry, the skill sound, the casting animation and the
// inspiration effect over a few frames; the cast itself is the skills' (map/skills/SkillUseSequence.h), which
// the battle layer carries out.

#include "map/BattleEffects.h"
#include "map/BattleSounds.h"
#include "map/IBattleLayer.h"
#include "map/mapsprite/ArchetypeSteps.h"

namespace {

constexpr int kStepCry = 40;
constexpr int kStepAnimating = 1;
constexpr int kStepSkillAnimation = 62;
constexpr int kStepEncourage = 2;
constexpr int kSkillAnimation = 10;
constexpr int kEncourageAnimation = 4;
constexpr int kCastFrame = 3;

int castAnimation(int armyType)
{
    return armyType >= 48 && armyType <= 57 && armyType != 55 ? kSkillAnimation : kEncourageAnimation;
}

int cast(CMapSprite& unit)
{
    if (IBattleLayer* layer = CurrentBattleLayer())
        layer->CastUnitSkill(unit);
    unit.m_step = 0;
    return 3;
}

} // namespace

int CMapSprite::RunSkillSequence()
{
    switch (m_step) {
    case 0: {
        const IMapLayerQueries* layer = CurrentMapLayer();
        if ((layer == nullptr || layer->GetBattleSpeed() == 1) && IsCombatCategory(m_armyClass))
            PlayGeneralVoice(100);
        archetype::Sleep(*this, kStepCry, 500);
        [[fallthrough]];
    }
    case kStepCry:
        if (!archetype::Awake(*this))
            return 0;
        listenSoundStopAll();
        PlayActionSound();
        SetAnimationAction(castAnimation(m_armyType));
        m_step = kStepAnimating;
        [[fallthrough]];
    case kStepAnimating: {
        // A casting animation shorter than four frames ends first: the cast must not wait for ever.
        const int expected = castAnimation(m_armyType);
        if (m_frameIndex < kCastFrame && m_animation == expected)
            return 0;
        PlayTileEffect(m_tile, "effect_Inspire.txt", this);
        if (m_animation == kSkillAnimation)
            m_step = kStepSkillAnimation;
        else if (m_animation == kEncourageAnimation)
            m_step = kStepEncourage;
        else
            return cast(*this);
        return 0;
    }
    case kStepSkillAnimation:
        return m_animation == kSkillAnimation ? 0 : cast(*this);
    case kStepEncourage:
        return m_animation == kEncourageAnimation ? 0 : cast(*this);
    default:
        m_step = 0;
        return 3;
    }
}
