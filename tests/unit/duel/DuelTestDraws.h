#pragma once

// Draw doubles for the duel rules: one that answers from a script and defaults, one that logs every draw's kind
// and bounds before passing it on.

#include "duel/DuelDraws.h"
#include "duel/DuelRound.h"
#include "duel/DuelTables.h"
#include "duel/TSoloSide.h"

#include <deque>
#include <string>
#include <vector>

// Every percentage roll answers 99 (no special strike, no critical, no escape) unless scripted; the hit factors
// answer 1, the opening strike roll 0.99, the clip variants their lowest values.
class ScriptedDraws : public DuelDraws {
public:
    std::deque<int> percent; // answers of randomRange(0, 100), in order; 99 once used up
    int percentDefault = 99;
    float unit = 0.99f;
    float factor = 1.0f;

    int randomRange(int a, int b) override
    {
        if (a == 0 && b == 100) {
            if (percent.empty())
                return percentDefault;
            const int v = percent.front();
            percent.pop_front();
            return v;
        }
        return a;
    }
    int randomBelow(int) override { return 0; }
    float randomUnit() override { return unit; }
    float randomFloatRange(float, float) override { return factor; }
};

class RecordingDraws : public DuelDraws {
public:
    explicit RecordingDraws(DuelDraws& inner) : m_inner(inner) {}
    std::vector<std::string> log;

    int randomRange(int a, int b) override
    {
        log.push_back("range " + std::to_string(a) + " " + std::to_string(b));
        return m_inner.randomRange(a, b);
    }
    int randomBelow(int n) override
    {
        log.push_back("below " + std::to_string(n));
        return m_inner.randomBelow(n);
    }
    float randomUnit() override
    {
        log.push_back("unit");
        return m_inner.randomUnit();
    }
    float randomFloatRange(float a, float b) override
    {
        log.push_back("float " + std::to_string(a).substr(0, 3) + " " + std::to_string(b).substr(0, 3));
        return m_inner.randomFloatRange(a, b);
    }

private:
    DuelDraws& m_inner;
};

// A fighter with the six duel abilities 8, 9, 10, 11, 12 and 15.
inline DuelFighter duelist(int a8, int a9 = 50, int a10 = 50, int a11 = 50, int a12 = 50, int a15 = 50)
{
    DuelFighter f;
    f.ability8 = a8;
    f.ability9 = a9;
    f.ability10 = a10;
    f.ability11 = a11;
    f.ability12 = a12;
    f.ability15 = a15;
    return f;
}

// The clips of one round of a side, its marker dropped (the extra deadend clips of a fall kept).
inline std::vector<int> roundClips(const TSoloSide& side, int round)
{
    std::vector<int> out;
    int seen = -1;
    for (int clip : side.clips) {
        if (clip == kSoloRoundMarker)
            ++seen;
        else if (seen == round)
            out.push_back(clip);
    }
    return out;
}
