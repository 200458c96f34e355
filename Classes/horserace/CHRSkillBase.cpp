/*
 * Carries the steps race skills share: Start marks the caster as casting and takes his mana,
 * action and effect callbacks lead on to the result, and End lets him cast again. The manager
 * keeps a skill until Update returns 0, so a subclass must clear m_alive when it is done.
 * Callbacks can arrive after the skill is deleted, so they hold a weak reference to m_life and do
 * nothing once it has expired.
 */
#include "horserace/CHRSkillBase.h"

#include "common/RaceObjectId.h"
#include "horserace/CHorseRacePlayer.h"
#include "horserace/HRSkillSupport.h"

CHRSkillBase::CHRSkillBase() : m_id(nextRaceObjectId()) {}

int CHRSkillBase::Start(CHorseRacePlayer* caster)
{
    m_caster = caster;
    m_caster->AddState(kRiderCasting);
    // The default cost of 50 takes 500,000 mana. The balance is not checked here; the skill
    // manager does that before Start.
    m_caster->SubMana(GetCost() * 10000);
    return 1;
}

int CHRSkillBase::End()
{
    if (m_caster)
        m_caster->RemoveState(kRiderCasting);
    return 1;
}

int CHRSkillBase::Update(float)
{
    return m_alive;
}

void CHRSkillBase::OnActionDone(std::string) {}

void CHRSkillBase::OnEffectDone(unsigned) {}

void CHRSkillBase::Apply() {}

void CHRSkillBase::PlayCastAction(const std::string& action, std::function<void(const std::string&)> done)
{
    if (!m_caster)
        return;
    m_caster->PlayAction(action, false,
                         [life = std::weak_ptr<char>(m_life), done = std::move(done)](const std::string& name) {
                             // The token dies with the skill, so it is tested before done, which
                             // may hold a bare pointer to that skill.
                             if (!life.expired() && done)
                                 done(name);
                         });
}

void CHRSkillBase::playCastAction(const std::string& action)
{
    PlayCastAction(action, [this](const std::string& name) { OnActionDone(name); });
}

CHREffect::Completion CHRSkillBase::effectDone()
{
    return [this, life = std::weak_ptr<char>(m_life)](unsigned effectId) {
        if (!life.expired())
            OnEffectDone(effectId);
    };
}

int CHRSkillBase::startInstant(CHorseRacePlayer* caster)
{
    CHRSkillBase::Start(caster);
    logCast(m_kind, caster, {});
    // Runs before the manager has the skill in its list; an Apply that clears m_alive gets it
    // removed at the next Update.
    Apply();
    return 1;
}

int CHRSkillBase::startAnimated(CHorseRacePlayer* caster, const std::string& action)
{
    CHRSkillBase::Start(caster);
    playCastAction(action);
    return 1;
}
