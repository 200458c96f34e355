#pragma once

#include "RoundFixtures.h"
#include "map/CPlayerPhase.h"

#include <set>

// The scripted unit parts with the unit queries the player's phase reads given by the test: range values, a
// tactic mastery, special-skill parameters and, for kind 0, the listed enemy tiles as targets.
class PhaseParts : public TracingParts {
public:
    void RangeValues(const CMapSprite&, int& first, int& second) const override
    {
        first = ranges[0];
        second = ranges[1];
    }
    int BestSkillLevel(const CMapSprite&, int skill) const override { return masteries.count(skill) ? 50 : 0; }
    float SpecialSkillParameter(const CMapSprite&, int type) const override
    {
        auto it = parameters.find(type);
        return it == parameters.end() ? 0.0f : it->second;
    }
    void CollectActionTargets(const CMapSprite& unit, int kind, const CMapTile* from,
                              const std::vector<CMapTile*>& range, std::vector<CMapTile*>& out) const override
    {
        auto it = targets.find(kind);
        if (it == targets.end())
            return TracingParts::CollectActionTargets(unit, kind, from, range, out);
        out = it->second;
    }
    // The tiles the unit's attacks of the kind were aimed at, in order.
    std::vector<CMapTile*> attacked() const
    {
        std::vector<CMapTile*> tiles;
        for (std::size_t i = 0; i < created.size(); ++i)
            if (created[i] == "attack")
                tiles.push_back(createdArgs[i].tile);
        return tiles;
    }

    // What a case within one test set up is forgotten.
    void Reset()
    {
        created.clear();
        createdArgs.clear();
        ranges[0] = ranges[1] = 1;
        masteries.clear();
        parameters.clear();
        targets.clear();
    }

    int ranges[2] = {1, 1};
    std::set<int> masteries;
    std::map<int, float> parameters;
    std::map<int, std::vector<CMapTile*>> targets;
};

// The round fixture with the real player's phase and unit parts of the test's own.
class PlayerPhaseTest : public RoundTest {
protected:
    void SetUp() override
    {
        RoundTest::SetUp();
        phaseParts.Reset();
        setBattleRoundParts(&phaseParts);
        setBattlePlayerPhase(&playerPhase);
        controller = GetInputController();
        // Tile centres for the controller's taps.
        grid->DeriveTileGeometry();
    }
    // Steps the phase once; what it answered.
    int step(float dt = 0.1f) { return playerPhase.Step(layer, dt); }
    void begin() { playerPhase.Begin(layer); }
    // Picks the unit with the controller, as a tap on its tile does.
    void pick(const CMapSprite* unit)
    {
        tapTile(unit->m_tile);
        step();
    }
    void tapTile(const CMapTile* tile)
    {
        const TScreenPoint p = MapToScreen(tile->centerX, tile->centerY);
        controller->OnMapTap(static_cast<float>(p.x), static_cast<float>(p.y));
    }
    void command(int value)
    {
        controller->SetCommand(value);
        step();
    }

    PhaseParts phaseParts;
    CPlayerPhase playerPhase;
    CBattleInputController* controller = nullptr;
};
