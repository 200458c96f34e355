#pragma once

#include "horserace/HRRaceObjects.h"

#include "horserace/CHREffect.h"

#include <string>
#include <vector>

// The effects of one race. Created on first use; the race deletes it with itself.
class CHREffectManager : public HRRaceSingleton<CHREffectManager> {
public:
    static void destroyInstance();

    virtual ~CHREffectManager();

    // persistent 0 plays once, 1 loops until stopped; the new effect's id, 0 for a null name or another flag.
    int PlayEffect(const char* name, int persistent, CHorseRacePlayer* rider, CHREffect::Completion completion);
    // Ends, and reports to their completions, the effects that are no longer alive.
    void Update();
    // Ends and deletes every effect, also those a completion starts meanwhile.
    void Clear();
    // Mark effects as no longer alive: they go, with their completions, at the next step.
    int StopRiderEffects(CHorseRacePlayer* rider);
    int StopEffect(int effectId);

    const std::vector<CHREffect*>& effects() const { return m_effects; }

private:
    friend class HRRaceSingleton<CHREffectManager>;
    CHREffectManager() = default;

    std::vector<CHREffect*> m_effects;
};
