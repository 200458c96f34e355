#include "map/skills/SkillUseSequence.h"

#include "common/GlobalNode.h"
#include "map/BattleEffects.h"
#include "map/BattleSounds.h"
#include "map/IBattleLayer.h"
#include "map/mapsprite/ArchetypeSteps.h"
#include "map/skills/CSpecialSkill.h"
#include "map/skills/SkillRegistry.h"

namespace {

constexpr int kNegatingSkill = 81;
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

CMapSprite* findNegator(const CMapSprite& unit)
{
    const IMapLayerQueries* layer = CurrentMapLayer();
    if (layer == nullptr)
        return nullptr;
    for (CMapSprite* other : layer->UnitSprites())
        if (other && other->m_side != unit.m_side && IsCombatCategory(other->m_armyClass) &&
            other->HasSpecialSkill(kNegatingSkill))
            return other;
    return nullptr;
}

int cast(CMapSprite& unit)
{
    CastSpecialSkill(unit);
    unit.m_step = 0;
    return 3;
}

} // namespace

CSpecialSkill* CastSpecialSkill(CMapSprite& unit)
{
    if (CMapSprite* negator = findNegator(unit)) {
        if (IBattleLayer* layer = CurrentBattleLayer())
            layer->RemoveUnitSkill(kNegatingSkill, negator);
        return nullptr;
    }
    const int id = unit.m_member ? unit.m_member->MainSpecialSkill() : 0;
    CSpecialSkill* skill = SpecialSkillRegistry().Create(id, &unit);
    if (skill == nullptr)
        return nullptr;
    skill->Activate();
    if (skill->IsKept())
        return skill;
    // A recast only refreshed the held skill: what this object holds would never be taken back.
    skill->TakeBackHeld();
    delete skill;
    return nullptr;
}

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
