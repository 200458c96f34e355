/*
 * Owns the running effects and ends them in one place. PlayEffect starts an effect and appends it
 * to the list; the stop calls only clear its alive flag, and a later Update ends and deletes it.
 * Completions run inside End, before the delete, so they can call back into the manager while the
 * list is being swept.
 */
#include "horserace/CHREffectManager.h"

namespace {

void endEffect(CHREffect* effect)
{
    effect->End();
    delete effect;
}

} // namespace

void CHREffectManager::destroyInstance()
{
    delete peekInstance();
}

CHREffectManager::~CHREffectManager()
{
    // Completions still run here, so whatever they reach must outlive the manager.
    Clear();
}

int CHREffectManager::PlayEffect(const char* name, int persistent, CHorseRacePlayer* rider,
                                 CHREffect::Completion completion)
{
    if (!name)
        return 0;
    CHREffect* effect = nullptr;
    if (persistent == 0)
        effect = new CHRBombEffect();
    else if (persistent == 1)
        effect = new CHRRersistEffect();
    else
        return 0;
    effect->Start(name, rider, persistent == 1);
    // Can follow Start because only End runs the completion.
    effect->setCompletion(std::move(completion));
    m_effects.push_back(effect);
    return effect->getId();
}

void CHREffectManager::Update()
{
    removeEach(
        m_effects, [](CHREffect* e) { return !e->IsAlive(); }, endEffect);
}

void CHREffectManager::Clear()
{
    // Also the effects that a completion plays meanwhile (a projectile's hit): none is skipped or left behind.
    removeEach(
        m_effects, [](CHREffect*) { return true; }, endEffect);
}

int CHREffectManager::StopRiderEffects(CHorseRacePlayer* rider)
{
    int found = 0;
    for (CHREffect* effect : m_effects)
        if (effect->getRider() == rider) {
            // Goes on after a match, since one rider can carry several effects.
            effect->stop();
            found = 1;
        }
    return found;
}

int CHREffectManager::StopEffect(int effectId)
{
    // An effect already stopped but not yet swept by Update still counts as found.
    for (CHREffect* effect : m_effects)
        if (effect->getId() == effectId) {
            effect->stop();
            return 1;
        }
    return 0;
}
