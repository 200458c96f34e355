/*
 * Changes the battle layer's shared state around the attaching of a skill, and lengthens the hold
 * of two skills by the caster's item set. RaiseBeforeAttach runs first, so the rounds and flags
 * are in place when the skill attaches. Deactivate lowers the flags of 117, 124 and 126; the
 * condition value and the reinforcement requests are not taken back there.
 */
#include "map/skills/CLayerFlagSkills.h"

#include "map/BattleRoundWords.h"
#include "map/IBattleLayer.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/skills/SkillFamilies.h"
#include "map/skills/SkillRegistry.h"

namespace {

// Item set and pieces that lengthen the hold of skills 99 and 107: the set's first value from 2 pieces, its
// second from 4.
struct LongerHold {
    int skill, set, pieces;
};

constexpr LongerHold kLongerHolds[] = {{99, 15, 2}, {107, 7, 4}};

} // namespace

void InstallLayerFlagSkills(CSkillRegistry& registry)
{
    // Attach and show the cast effect, nothing more: the battle asks whether a unit or its side holds them.
    registry.Register({65, 67, 68, 71, 72, 73, 77, 79, 81, 83, 84, 85, 86, 87, 100, 103, 104, 125},
                      MakeSkill<CSpecialSkill>);
    registry.Register({54, 56, 75, 93, 94, 99, 107, 112, 117, 124, 126, 150, 153}, MakeSkill<CLayerFlagSkill>);
}

CLayerFlagSkill::CLayerFlagSkill(int id, CMapSprite* caster) : CSpecialSkill(id, caster) {}

void CLayerFlagSkill::Activate()
{
    LinkOwner();
    RaiseBeforeAttach();
    // Skill 54 attaches without the cast effect.
    if (m_id == 54) {
        Attach();
        return;
    }
    if (m_id != 56) {
        AttachWithCastEffect();
        return;
    }
    Attach();
    // Skill 56 changes the layer only after attaching, unlike the cases in RaiseBeforeAttach.
    if (IBattleLayer* layer = CurrentBattleLayer()) {
        layer->SetConditionValue(4);
        layer->FreeNextActionBySkill() = 1;
    }
    PlayCastEffect();
}

void CLayerFlagSkill::RaiseBeforeAttach()
{
    // The last argument picks the set's value: 2 pieces gives index 0 for skill 99, and 4 gives
    // index 1 for 107. With a KeepDay of 2 and a set value of 1 the skill holds 3 rounds. This
    // stands before the layer test, so the rounds are set even without a battle layer.
    for (const LongerHold& hold : kLongerHolds)
        if (m_id == hold.skill)
            m_rounds = KeepDay() + static_cast<int>(WornSetParam(Owner(), hold.set, hold.pieces, hold.pieces >= 4));
    IBattleLayer* layer = CurrentBattleLayer();
    if (layer == nullptr)
        return;
    TBattleRoundWords& words = layer->RoundWords();
    switch (m_id) {
    case 54:
    case 93:
    case 94:
    case 150:
    case 153:
        layer->SetConditionValue(0);
        break;
    case 75:
        // Starts the counts afresh at each use, dropping whatever had been counted before.
        layer->FallenSkill75Count() = {};
        break;
    case 112:
        words.reinforce[kReinforceShujing] = 1;
        break;
    case 117:
        words.phoenixFire = 1;
        words.reinforce[kReinforceLingyu] = 1;
        break;
    case 124:
        words.xuanWu = 1;
        break;
    case 126:
        words.xuanWuPattern = 1;
        break;
    default:
        break;
    }
}

void CLayerFlagSkill::Deactivate()
{
    if (IBattleLayer* layer = CurrentBattleLayer()) {
        TBattleRoundWords& words = layer->RoundWords();
        if (m_id == 117)
            words.phoenixFire = 0;
        else if (m_id == 124)
            words.xuanWu = 0;
        else if (m_id == 126)
            words.xuanWuPattern = 0;
    }
    CSpecialSkill::Deactivate();
}
