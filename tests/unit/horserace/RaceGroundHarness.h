#pragma once

#include "RaceFixture.h"

#include "horserace/CRaceGround.h"

#include <initializer_list>
#include <vector>

namespace cocos2d::ui {
class ScrollView;
}

// A race ground on the headless director as the race screen holds it: a scroll view whose inner container
// holds the track, the riders' anchor file and action frames in the data folder (every cast action plays
// 13 frames, 0.5 s), and both random generators seeded. Each frame runs the director (actions and the game
// clock) and then the race's step with the same fixed dt.
class RaceGroundHarness : public RaceFixture {
protected:
    static constexpr float kDt = 0.05f;

    void SetUp() override;
    void TearDown() override;

    // One general per horse value 3 (speed), with the skill kinds in order (kind 7 when the list is short).
    std::vector<CGeneral*> generals(std::initializer_list<int> speeds, std::initializer_list<int> skills = {},
                                    int ability = 20);
    CRaceGround* makeRace(const std::vector<CGeneral*>& list);
    // The race made running and stepped until its riders have started.
    CRaceGround* startRace(const std::vector<CGeneral*>& list);
    // One frame: the director, then the race's Update.
    int frame(float dt = kDt);
    // Frames for about seconds of race time; the last Update's result.
    int runFor(float seconds);
    // Frames until Update returns 3 (at most maxFrames); the number of frames, -1 when it never ended.
    int runToEnd(int maxFrames = 20000);
    // Deletes the race and clears the track of its riders' bodies, as the race screen takes its track away.
    void deleteRace();
    // The riders of the current race in lane order.
    std::vector<CHorseRacePlayer*> lanes() const { return ground->GetRiders(); }
    // Buffs, AI objects and log cleared, for a skill case that counts exactly what a cast changes.
    void quietRace();

    cocos2d::ui::ScrollView* scroll = nullptr;
    CRaceGround* ground = nullptr;
};
