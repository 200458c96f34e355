/*
 * Carries a skill through its life on a unit: linking the owner, attaching, counting down the
 * rounds and coming off again. The constructor only remembers the caster; the owner link that the
 * other steps rely on is made at activation. The number shown over the owner is lowered along with
 * the rounds, and a toggle shared by all skills lets it fall at half speed for some owners.
 */
#include "map/skills/CSpecialSkill.h"

#include "general/CSpecialSkillManager.h"
#include "map/BattleEffects.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/skills/SkillRegistry.h"
#include "map/skills/SkillTargets.h"

namespace {

int g_countdownToggle = 0;

} // namespace

CSpecialSkill::CSpecialSkill(int id, CMapSprite* caster) : CHeldSkill(id), m_caster(caster)
{
    // An id without a row leaves this null; Param() and KeepDay() then give 0.
    m_record = FindSpecialSkillRow(id);
    m_rounds = KeepDay();
}

CSpecialSkill::~CSpecialSkill()
{
    m_weakAnchor.DetachAll();
    m_owner.Link(nullptr);
}

void CSpecialSkill::Activate()
{
    LinkOwner();
    AttachWithCastEffect();
}

void CSpecialSkill::AttachWithCastEffect(bool effectFirst)
{
    if (effectFirst)
        PlayCastEffect();
    Attach();
    if (!effectFirst)
        PlayCastEffect();
}

void CSpecialSkill::Deactivate()
{
    // What is held is taken back first, while the skill is still on its owner; overrides do their
    // own work and then end here.
    TakeBackHeld();
    if (CMapSprite* owner = Owner())
        owner->RemoveSpecialSkill(this);
}

void CSpecialSkill::LinkOwner()
{
    m_owner.Link(m_caster);
}

bool CSpecialSkill::Attach()
{
    CMapSprite* owner = Owner();
    if (owner == nullptr)
        return false;
    owner->addSpecialSkill(this);
    // The owner's list is searched after the call, so the result tells whether the unit really
    // holds this skill.
    m_kept = false;
    for (const TWeakLink<CHeldSkill>& link : owner->m_skills)
        m_kept = m_kept || link.Get() == this;
    return m_kept;
}

void CSpecialSkill::PlayCastEffect() const
{
    if (const CMapSprite* owner = Owner())
        PlayTileEffect(owner->m_tile, "effect_usual.txt", nullptr);
}

double CSpecialSkill::Param(int k) const
{
    return m_record ? m_record->Param(k) : 0.0;
}

int CSpecialSkill::KeepDay() const
{
    return m_record ? m_record->KeepDay : 0;
}

int CSpecialSkill::CountDownRound()
{
    CMapSprite* owner = Owner();
    --m_rounds;
    if (owner)
        LowerShownNumber(*owner);
    // A skill already taken off its unit stays ended: counting it again must not bring it back.
    m_active = m_active != 0 && m_rounds != 0 ? 1 : 0;
    if (m_active && owner && owner->HasSpecialSkill(24))
        GroundFightingEnemies(*owner);
    return m_active;
}

void CSpecialSkill::LowerShownNumber(CMapSprite& owner) const
{
    // While the owner holds skill 55, one call sets the toggle and the next lowers the number: a
    // shown 3 stays 3, then becomes 2.
    const bool halved = owner.HasSpecialSkill(55);
    if (!halved) {
        --owner.m_skillNumber;
    } else if (g_countdownToggle == 1) {
        --owner.m_skillNumber;
        g_countdownToggle = 0;
    } else {
        g_countdownToggle = 1;
    }
    const int number = owner.m_skillNumber;
    if (number > 0 && owner.m_armyType != 50 && owner.m_armyType != 51) {
        if (owner.m_hasSkillLabel)
            owner.m_skillLabelShown = number;
    } else if (number == 0 && !halved) {
        owner.m_hasSkillLabel = 0;
        owner.m_skillLabelShown = 0;
    }
}

void CSpecialSkill::ResetCountdownToggle()
{
    g_countdownToggle = 0;
}

int CSpecialSkill::CountdownToggle()
{
    return g_countdownToggle;
}

// The toggle outlives any single skill, so it is cleared here too; a half step left over would
// otherwise shift the next countdown.
void ResetUnitConstruction()
{
    ResetUnitSerials();
    ForgetMissingSkillRows();
    CSpecialSkill::ResetCountdownToggle();
}
