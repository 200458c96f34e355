/*
 * Runs a full CRaceGround on the headless director, one frame at a time. Setup fixes the random
 * seeds, moves the track into a scroll view and supplies pictures and anchors; a test then makes
 * generals, builds or starts a race from them and advances it. One race is held at a time, and
 * making another deletes the one before.
 */
#include "RaceGroundHarness.h"

#include "platform/FileIO.h"
#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "horserace/CHRAIObjectMgr.h"
#include "horserace/CHRBuffManager.h"
#include "horserace/CHRLogMgr.h"
#include "platform/Platform.h"

#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "ui/UIScrollView.h"

namespace {

constexpr const char* kActions[] = {"b_stand",          "b_run",  "b_attack1", "b_arrow", "b_darts", "b_turnroundarrow",
                                    "b_turnrounddarts", "b_burst"};

// The first entry of each action is a header and the rest are frames, so 13 gives one header and
// twelve frames, matching the 13 pictures added per action in SetUp.
std::string anchorFile(int frames)
{
    std::string text;
    for (const char* action : kActions) {
        text += std::string("<") + action + ">";
        for (int i = 0; i < frames; ++i)
            text += i == 0 ? "<header value=\"0.5,0.05\"/>" : "<frame value=\"0.5,0.05\"/>";
        text += std::string("</") + action + ">\n";
    }
    return text;
}

} // namespace

void RaceGroundHarness::SetUp()
{
    RaceFixture::SetUp();
    CGlobalNode::getInstance();
    // Both random sources get a fixed seed, so that draws repeat from run to run.
    seedRandom(11);
    platform::crtSrand(11);
    scroll = cocos2d::ui::ScrollView::create();
    scene->addChild(scroll);
    // Removing the track drops its parent's reference, which could free it; the extra reference
    // holds it until the scroll view has taken its own.
    track->retain();
    track->removeFromParent();
    scroll->addChild(track);
    track->release();
    // Real pictures behind the test frames: a missing texture would be looked for on disk at every frame shown.
    const std::string picture = readResourceText("res/horserace/plist/Plist_hr_effect_fly_dust.png");
    // These are the texture names the fixture gives its sprite frames.
    writeDataFile("frames.png", picture);
    writeDataFile("standby.png", picture);
    writeDataFile(std::string("res/generalactionimage/") + kModel + "/maodian.xml", anchorFile(13));
    for (const char* action : kActions)
        addAction(action, 13);
}

void RaceGroundHarness::TearDown()
{
    // Must come before the base teardown, because it still uses the track.
    deleteRace();
    RaceFixture::TearDown();
}

std::vector<CGeneral*> RaceGroundHarness::generals(std::initializer_list<int> speeds, std::initializer_list<int> skills,
                                                   int ability)
{
    std::vector<CGeneral*> list;
    auto skill = skills.begin();
    for (int speed : speeds) {
        // Speeds {10, 20, 30} with skills {1, 2} give kinds 1, 2 and 7, and ids 200, 201 and 202.
        // Ids start at 200 again on each call.
        const int kind = skill != skills.end() ? *skill++ : 7;
        list.push_back(makeGeneral(200 + static_cast<int>(list.size()), ability, 15, 10, speed, kind));
    }
    return list;
}

CRaceGround* RaceGroundHarness::makeRace(const std::vector<CGeneral*>& list)
{
    deleteRace();
    ground = new CRaceGround(scroll, track);
    ground->InitRace(list);
    return ground;
}

CRaceGround* RaceGroundHarness::startRace(const std::vector<CGeneral*>& list)
{
    makeRace(list);
    ground->setRunning(1);
    // The frame that first returns non-zero has already been played when this returns.
    while (frame() == 0) {
    }
    return ground;
}

int RaceGroundHarness::frame(float dt)
{
    step(1, dt);
    return ground->Update(dt);
}

int RaceGroundHarness::runFor(float seconds)
{
    int result = 0;
    // Adding a half rounds to the nearest frame, so a quotient of 29.99 runs 30 frames, not 29.
    for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i)
        result = frame();
    return result;
}

// Returns the number of frames played, counting the finishing one, or -1 if the limit came first.
int RaceGroundHarness::runToEnd(int maxFrames)
{
    for (int i = 1; i <= maxFrames; ++i)
        if (frame() == ITask::TASK_FINISHED)
            return i;
    return -1;
}

void RaceGroundHarness::deleteRace()
{
    delete ground;
    // Cleared so that a repeated call, as from makeRace and then TearDown, deletes null and does
    // nothing.
    ground = nullptr;
    // As the race screen takes its track away: the riders' bodies stay on it.
    track->removeAllChildren();
}

void RaceGroundHarness::quietRace()
{
    for (CHorseRacePlayer* rider : lanes())
        CHRBuffManager::getInstance()->RemoveRiderBuffs(rider);
    CHRAIObjectMgr::getInstance()->Clear();
    CHRLogMgr::getInstance()->ClearLogs();
}
