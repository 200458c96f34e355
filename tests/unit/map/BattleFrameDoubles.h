#pragma once

#include "map/mapsprite/CBattleUnit.h"
#include "map/CMapEffectSprite.h"
#include "map/CMapLayer.h"
#include "map/IBattleRounds.h"
#include "weather/CWeather.h"

#include <string>
#include <vector>

// A unit that remembers its frame steps and the drawing passes it was asked for.
class RecordingUnit : public CBattleUnit {
public:
    using CBattleUnit::CBattleUnit;
    void Update(float dt) override { steps.push_back(dt); }
    void Draw(int pass, CEffectShader*) override
    {
        passes.push_back(pass);
        // Without a trace only passes is filled; with one, unit 3 drawn in pass 1 adds "unit3.1".
        if (trace)
            trace->push_back("unit" + std::to_string(m_unitId) + "." + std::to_string(pass));
    }
    std::vector<float> steps;
    std::vector<int> passes;
    std::vector<std::string>* trace = nullptr;
};

class RecordingBuff : public CBuffer {
public:
    bool Update(float dt) override
    {
        steps.push_back(dt);
        return true;
    }
    std::vector<float> steps;
};

class RecordingSkill : public CSpecialSkill {
public:
    RecordingSkill() : CSpecialSkill(1) {}
    bool Update(float dt) override
    {
        steps.push_back(dt);
        return true;
    }
    std::vector<float> steps;
};

class RecordingEffect : public CMapEffectSprite {
public:
    explicit RecordingEffect(int layer) : CMapEffectSprite(kEffectPersistent) { m_drawLayer = layer; }
    // True means still running: the frame loop in AttackFixtures.h finishes an effect that returns
    // false and hands it to the pool.
    bool Update(float dt) override
    {
        steps.push_back(dt);
        return true;
    }
    void Draw(CEffectShader*) override
    {
        // Layer 0 counts as above; only negative layers are below.
        if (trace)
            trace->push_back(m_drawLayer < 0 ? "effect.below" : "effect.above");
    }
    std::vector<float> steps;
    std::vector<std::string>* trace = nullptr;
};

class RecordingWeather : public CWeather {
public:
    RecordingWeather() : CWeather(kRain, kBattleMap) {}
    void update(float dt) override { steps.push_back(dt); }
    void draw(CEffectShader*) override
    {
        if (trace)
            trace->push_back("weather.draw");
    }
    std::vector<float> steps;
    std::vector<std::string>* trace = nullptr;
};

class RecordingRounds : public IBattleRounds {
public:
    void BeginBattleDay(CMapLayer*, int day) override { days.push_back(day); }
    void UpdateBattleRound(CMapLayer*, float dt) override { steps.push_back(dt); }
    std::vector<int> days;
    std::vector<float> steps;
};
