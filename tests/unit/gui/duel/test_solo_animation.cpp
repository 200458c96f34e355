/*
 * Checks the solo duel animation from its data up to its loading task, without a real screen. The
 * first tests feed text and numbers straight to the path, sheet and anchor readers. The fixture
 * tests then build a CSoloAnimation from two TSoloSide values, play it on a stage node and collect
 * the triggers it fires. The last tests drive CSoloResLoadTask by hand with chosen time steps. The
 * expected numbers are linked: outcome 0 is a path of 317 frames in the path, playback and build
 * tests alike.
 */
#include "HeadlessDirector.h"

#include "common/ITask.h"
#include "duel/DuelTables.h"
#include "duel/TSoloSide.h"
#include "gui/duel/CSoloAnimation.h"
#include "gui/duel/CSoloFrameTigger.h"
#include "gui/duel/CSoloResLoadTask.h"
#include "gui/duel/SoloFrameFiles.h"
#include "gui/duel/SoloMovement.h"

#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "2d/CCSpriteFrameCache.h"
#include "cocostudio/CCActionTimeline.h"
#include "platform/CCFileUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A plist sheet listing the given frame names (no picture: the cache logs and adds nothing for it).
std::string sheetText(const std::vector<std::string>& names)
{
    std::string text = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
    for (const std::string& name : names)
        text += "<key>" + name + "</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>\n";
    return text + "</dict></dict></plist>\n";
}

std::vector<std::string> clipFrames(const std::string& folder, const std::string& clip, int count)
{
    std::vector<std::string> out;
    for (int c = 0; c < count; ++c) {
        char name[96];
        // The folder, clip, "bin" and three-digit number must match the names readSoloAnchors
        // looks up, such as "m/r_start/bin/000.png"; any other pattern would leave the frame
        // unlisted.
        std::snprintf(name, sizeof name, "%s/%s/bin/%03d.png", folder.c_str(), clip.c_str(), c);
        out.push_back(name);
    }
    return out;
}

// One clip element: a header child and count - 1 further children, anchors "0.5,<c / 100>".
std::string clipElement(const std::string& clip, int count)
{
    std::string text = "<" + clip + ">";
    for (int c = 0; c < count; ++c) {
        char child[96];
        // The second value tells the children apart, so a test can see which child a frame took
        // its anchor from: child 35 carries 0.35. The reader refuses a clip whose first child is
        // not a header, hence the special name for child 0.
        std::snprintf(child, sizeof child, "<%s value=\"0.5,%g\"/>", c == 0 ? "header" : "f", c / 100.0);
        text += child;
    }
    return text + "</" + clip + ">\n";
}

// A duel model folder in a temporary data folder that the file search finds first.
class SoloModelFolder {
public:
    SoloModelFolder()
    {
        // The process id keeps test programs running side by side out of each other's folder. What
        // an earlier process with the same id left behind is removed before use.
        m_root = (fs::temp_directory_path() / ("varkelm-solo-" + std::to_string(getpid()))).string();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        // The search paths are read before the folder is added, so the destructor can put back the
        // exact list the other tests rely on.
        m_previous = cocos2d::FileUtils::getInstance()->getSearchPaths();
        cocos2d::FileUtils::getInstance()->addSearchPath(m_root, true);
    }
    ~SoloModelFolder()
    {
        // The paths are restored before the folder goes, so no search path is left pointing at a
        // deleted folder.
        cocos2d::FileUtils::getInstance()->setSearchPaths(m_previous);
        fs::remove_all(m_root);
    }
    void write(const std::string& folder, const std::string& file, const std::string& text)
    {
        // This is the prefix the animation puts before the model name, as the build test's
        // "res/generalactionimage/duelist/solo_00.plist" shows. The search path supplies the part
        // before it.
        const fs::path dir = fs::path(m_root) / "res/generalactionimage" / folder;
        fs::create_directories(dir);
        std::ofstream(dir / file, std::ios::binary) << text;
    }

private:
    std::string m_root;
    std::vector<std::string> m_previous;
};

TEST(SoloMovement, PathsFollowTheRoundOutcomes)
{
    struct Case {
        std::vector<int> outcomes;
        int startSide;
        int total;
        SoloKeyframe probe; // a keyframe that must be there
    };
    // Path lengths add up over the outcomes. Outcome 0 twice takes 2 * 317 = 634 frames: out to
    // (1154, 553) at frame 317 and back to (147, 102) at frame 634. The length can also depend on
    // the starting end: outcome 4 takes 343 frames from side 0 and 342 from side 1.
    const Case cases[] = {
        {{0, 0}, 0, 634, {147, 102, 0}}, // crosses and comes back
        {{0, 0}, 0, 634, {147, 102, 634}},
        {{0, 0}, 0, 634, {1154, 553, 317}},
        {{1}, 1, 323, {-5, -8, 251}}, // truncated toward zero
        {{4}, 0, 343, {1725, 878, 343}},
        {{4}, 1, 342, {-681, -330, 342}},
        {{2, 3}, 0, 288 + 243, {413, 196, 288 + 243}}, // the second path starts from the other end
        {{7}, 0, 0, {0, 0, -1}},                       // no table: no keyframe
    };
    for (const Case& c : cases) {
        std::vector<SoloKeyframe> keys;
        EXPECT_EQ(buildSoloMovement(c.outcomes, c.startSide, keys), c.total);
        // A probe at frame -1 marks the case that must give no keyframe, so there is nothing to
        // search for.
        if (c.probe.frame < 0) {
            EXPECT_TRUE(keys.empty());
            continue;
        }
        // The probe may stand anywhere in the list. Neither the other keyframes nor their order is
        // checked here.
        bool found = false;
        for (const SoloKeyframe& k : keys)
            found = found || (k.x == c.probe.x && k.y == c.probe.y && k.frame == c.probe.frame);
        EXPECT_TRUE(found) << c.total << " at " << c.probe.frame;
    }
}

TEST(SoloFrameFiles, AnchorsFollowTheClipListAndTheSheets)
{
    SoloFrameSheets names;
    std::vector<std::string> first = clipFrames("m", "r_start", 36);
    // Frame 000 of b_run is put in this sheet as well as in solo_01.plist, to test which sheet
    // wins when a name is listed twice.
    first.push_back("m/b_run/bin/000.png");
    readPlistFrameNamesFromText(sheetText(first), "solo_00.plist", names);
    readPlistFrameNamesFromText(sheetText(clipFrames("m", "b_run", 36)), "solo_01.plist", names);
    readPlistFrameNamesFromText("<plist><dict", "solo_02.plist", names); // does not parse: nothing
    // The r_run element has one child fewer than the 36 that the full clips carry, so clip 2 must
    // add no record below.
    const std::string anchors =
        clipElement("r_start", 36) + clipElement("b_run", 36) + clipElement("r_run", 35) + clipElement("b_end", 64);
    const std::vector<SoloFrameRecord> records = readSoloAnchors(anchors, "m", 'r', {1, 30, 2}, names);
    // Clips 1 and 30 give 36 records each and clip 2 gives none: 36 + 36 + 0 = 72. Records 0 to 35
    // are therefore r_start and 36 to 71 are b_run.
    ASSERT_EQ(records.size(), 72u);
    EXPECT_EQ(records[0].frameName, "m/r_start/bin/000.png");
    EXPECT_EQ(records[35].frameName, "m/r_start/bin/035.png");
    EXPECT_FLOAT_EQ(records[35].anchorY, 0.35f);
    EXPECT_EQ(records[36].frameName, "m/b_run/bin/000.png");
    EXPECT_EQ(records[36].plistFile, "solo_00.plist"); // listed in two sheets: the lower one
    EXPECT_EQ(records[37].plistFile, "solo_01.plist");
    // The index counts within the clip and starts again at 0 for the next one: record 71 is 71 -
    // 36 = 35 in b_run.
    EXPECT_EQ(records[71].index, 35);

    // A clip element whose child count is not the clip's frame count adds nothing; so does a missing one.
    EXPECT_TRUE(readSoloAnchors(anchors, "m", 'r', {2, 13}, names).empty());
    // Clip 22 is drawn from the other set: r in use gives b_run.
    EXPECT_EQ(readSoloAnchors(anchors, "m", 'r', {22}, names).size(), 36u);
    EXPECT_TRUE(readSoloAnchors("<r_start", "m", 'r', {1}, names).empty());
    // A frame no sheet lists is skipped and keeps its anchor for the next frame.
    names.erase("m/r_start/bin/001.png");
    // With frame 001 gone, 35 of 36 frames remain. The second record is frame 002, but it takes
    // the anchor of child 1, which is 0.01 and not 0.02.
    const std::vector<SoloFrameRecord> gap = readSoloAnchors(anchors, "m", 'r', {1}, names);
    ASSERT_EQ(gap.size(), 35u);
    EXPECT_EQ(gap[1].index, 2);
    EXPECT_FLOAT_EQ(gap[1].anchorY, 0.01f);
}

TEST(SoloFrameFiles, MalformedAnchorFilesGiveClearlyFewerFrames)
{
    SoloFrameSheets names;
    readPlistFrameNamesFromText(sheetText(clipFrames("m", "r_start", 36)), "solo_00.plist", names);
    std::string oddValues = "<r_start><header value=\"nan,inf\"/>";
    // The children cover a missing value, a value that is no number and a value with the second
    // half missing. The element still has a header and 36 children, so the clip is accepted and
    // its first anchor falls back to 0, 0 in place of nan and inf.
    for (int c = 1; c < 36; ++c)
        oddValues += c == 1 ? "<f/>" : c == 2 ? "<f value=\"x\"/>" : "<f value=\"0.5\"/>";
    oddValues += "</r_start>";
    std::string noHeader = "<r_start>";
    for (int c = 0; c < 36; ++c)
        noHeader += "<f value=\"1,1\"/>";
    noHeader += "</r_start>";
    struct Case {
        const char* name;
        std::string text;
        size_t frames;
        float firstX, firstY;
    };
    // The frame count is all or nothing for these texts: 0 when the XML does not parse or the
    // children do not fit the clip, otherwise 36. Cutting the good clip at 200 characters keeps
    // the header and 8 more children but loses the closing tag, so nothing of it is used.
    const Case cases[] = {
        {"empty text", "", 0, 0, 0},
        {"not XML", "r_start 0.5,0.5", 0, 0, 0},
        {"cut short", clipElement("r_start", 36).substr(0, 200), 0, 0, 0},
        {"no header child", noHeader, 0, 0, 0},
        {"too many children", clipElement("r_start", 37), 0, 0, 0},
        {"values that are no numbers", oddValues, 36, 0, 0},
        {"a good clip", clipElement("r_start", 36), 36, 0.5f, 0},
    };
    for (const Case& c : cases) {
        const std::vector<SoloFrameRecord> records = readSoloAnchors(c.text, "m", 'r', {1}, names);
        EXPECT_EQ(records.size(), c.frames) << c.name;
        // The expected anchor matters only where a record exists; in the cases with 0 frames it is
        // just a filler.
        if (!records.empty()) {
            EXPECT_FLOAT_EQ(records[0].anchorX, c.firstX) << c.name;
            EXPECT_FLOAT_EQ(records[0].anchorY, c.firstY) << c.name;
        }
    }
}

TEST(SoloFrameFiles, OnlyPlainModelFoldersAreUsed)
{
    // Two dots in a row are refused even inside a name, as in "x..y", while the single dot of
    // "m.1" is accepted.
    for (const char* bad : {"", "../res", "a/b", "a\\b", "..", "x..y"})
        EXPECT_FALSE(isPlainSoloModelFolder(bad)) << bad;
    for (const char* good : {"orvald", "zhongyuan_dadao", "m.1"})
        EXPECT_TRUE(isPlainSoloModelFolder(good)) << good;
}

// The values are copied out of the trigger, so the checks after a step or a close do not depend on
// how long the trigger object lives.
struct FiredTrigger {
    int side;
    int frame;
    int value;
};

class RecordingScreen : public ISoloFrameEventSink {
public:
    std::vector<FiredTrigger> fired;
    void onFrameEvent(CSoloFrameTigger* trigger) override
    {
        fired.push_back({trigger->side, trigger->frame, trigger->value});
    }
};

TSoloEvent event(int frame, int value, int kind = kSoloEffect)
{
    TSoloEvent e;
    e.frame = frame;
    e.kind = kind;
    e.value = value;
    return e;
}

// Gives each test a stage node in a running scene and two sides with outcome 0, which is a path of
// 317 frames. The sides have no model name or clips, so a test about triggers needs no files.
class SoloAnimationTest : public HeadlessDirectorTest {
protected:
    void SetUp() override
    {
        HeadlessDirectorTest::SetUp();
        stage = cocos2d::Node::create();
        scene->addChild(stage);
        // The hook is a global, so it is cleared before and after each test. Otherwise a lambda
        // that refers to a finished test's local variables could be called later.
        soloTaskStartHook = nullptr;
        left.outcomes = {0};
        right.outcomes = {0};
        step();
    }
    void TearDown() override
    {
        soloTaskStartHook = nullptr;
        HeadlessDirectorTest::TearDown();
    }

    cocos2d::Node* stage = nullptr;
    TSoloSide left;
    TSoloSide right;
    RecordingScreen screen;
};

TEST_F(SoloAnimationTest, ALongStepFiresEveryPassedTriggerOnceInFrameOrder)
{
    // The list holds frame 5 twice, the end frame 317 and one frame past the end. With the late
    // entry and the right side's one that makes 11 + 1 + 1 = 13 triggers; frame 318 is kept in the
    // list although it never fires.
    for (int frame : {0, 3, 5, 5, 9, 12, 13, 14, 40, 317, 318})
        left.events.push_back(event(frame, frame));
    left.events.push_back(event(2, 2)); // listed late, fires in frame order
    right.events.push_back(event(6, 600));
    auto animation = std::make_unique<CSoloAnimation>();
    animation->build(&screen, left, right);
    ASSERT_EQ(animation->triggers().size(), 13u);
    animation->placeSides(stage);
    animation->play(stage);
    EXPECT_FLOAT_EQ(animation->length(), 317.0f / 26.0f);
    step(1, 0.5f); // 13 of the animation's frames at 26 a second, from frame -1
    std::vector<int> leftFrames;
    for (const FiredTrigger& t : screen.fired)
        if (t.side == 1)
            leftFrames.push_back(t.frame);
    // Half a second is 13 frames, and from -1 that reaches frame 12. So 12 fires in this step and
    // 13 waits for the next, while both triggers on frame 5 fire.
    EXPECT_EQ(leftFrames, (std::vector<int>{0, 2, 3, 5, 5, 9, 12}));
    // The right side's frame 6 is recorded after the left side's frame 12. Frame order holds
    // within a side and not between the two sides.
    ASSERT_EQ(screen.fired.back().side, 0);
    EXPECT_EQ(screen.fired.back().value, 600);
    screen.fired.clear();
    // Another 15 seconds is more than the roughly 11.7 left of 317 / 26 = 12.19, so the animation
    // runs well past its end.
    step(30, 0.5f);
    std::vector<int> rest;
    for (const FiredTrigger& t : screen.fired)
        rest.push_back(t.frame);
    // The end frame fires once; a trigger beyond the side's frames never does.
    EXPECT_EQ(rest, (std::vector<int>{13, 14, 40, 317}));
    EXPECT_EQ(animation->left().node->getPosition(), cocos2d::Vec2(1154, 553));
    // Closing takes both generals off the stage.
    ASSERT_EQ(stage->getChildrenCount(), 2);
    animation.reset();
    EXPECT_EQ(stage->getChildrenCount(), 0);
    // Stepping on after the close shows that nothing still scheduled reaches for the destroyed
    // animation.
    step(2, 0.5f);
}

TEST_F(SoloAnimationTest, BuildingGivesEachSideItsFramesPathAndEndTrigger)
{
    // The files must be in place before build is called, because build reads the sheets and the
    // anchors. The object has to live until the end of the test, since its destructor deletes
    // them.
    SoloModelFolder files;
    files.write("duelist", "solo_00.plist", sheetText(clipFrames("duelist", "r_start", 36)));
    files.write("duelist", "solo_01.plist", sheetText(clipFrames("duelist", "b_run", 36)));
    // There is no solo_02.plist, and numbering stops at the first missing sheet. That is why clip
    // r_run gives no frames although maodian.xml lists it, leaving 36 + 36 = 72, and why fileCount
    // below is 2 and not 3.
    files.write("duelist", "solo_03.plist", sheetText(clipFrames("duelist", "r_run", 36))); // after a gap: unread
    files.write("duelist", "maodian.xml",
                clipElement("r_start", 36) + clipElement("b_run", 36) + clipElement("r_run", 36));
    left.modelName = "duelist";
    left.clips = {1, 30, 2};
    left.outcomes = {0, 0};
    right.modelName = "../duelist"; // not a plain folder: no sheet is read
    right.clips = {1, 30, 2};
    right.outcomes = {1};
    right.events.push_back(event(300, 1003, kSoloResult));
    CSoloAnimation animation;
    animation.build(&screen, left, right);
    ASSERT_EQ(animation.left().frames.size(), 72u);
    EXPECT_EQ(animation.left().frames.front().frameName, "duelist/r_start/bin/000.png");
    EXPECT_EQ(animation.left().frames.back().frameName, "duelist/b_run/bin/035.png");
    EXPECT_TRUE(animation.right().frames.empty());
    EXPECT_EQ(animation.left().totalFrames, 634);
    EXPECT_EQ(animation.right().totalFrames, 323);
    // Only the right side was given a result event, so the trigger found must carry side 0, the
    // number of the right side.
    ASSERT_NE(animation.findEndTrigger(), nullptr);
    EXPECT_EQ(animation.findEndTrigger()->value, 1003);
    EXPECT_EQ(animation.findEndTrigger()->side, 0);

    ITask* started = nullptr;
    // The hook takes the task that startLoading would start, which leaves the test to own it and
    // delete it at the end.
    soloTaskStartHook = [&](ITask* task) { started = task; };
    animation.startLoading();
    ASSERT_NE(started, nullptr);
    EXPECT_FALSE(soloTaskStartHook); // used once
    EXPECT_EQ(animation.fileCount, 2);
    EXPECT_EQ(animation.plistFiles.front(), "res/generalactionimage/duelist/solo_00.plist");
    delete started;
}

// A task driven by hand over an animation that lists n sheets.
struct LoadingRun {
    // The animation is held by pointer so that a test can destroy it in the middle of a run. It is
    // declared before the task, so at the end the task is destroyed first.
    std::unique_ptr<CSoloAnimation> animation = std::make_unique<CSoloAnimation>();
    std::unique_ptr<ITask> task;
    std::vector<std::pair<int, int>> progress;
    std::vector<float> progressAt;
    int completions = 0;
    float completedAt = -1.0f;
    float clock = 0.0f;

    explicit LoadingRun(int sheets)
    {
        for (int n = 0; n < sheets; ++n)
            animation->plistFiles.push_back("res/generalactionimage/none/solo_0" + std::to_string(n) + ".plist");
        animation->fileCount = sheets;
        // The callbacks capture this object's address, so a LoadingRun must not be moved after it
        // is built.
        animation->progressCallback = [this](int index, int total) {
            progress.emplace_back(index, total);
            progressAt.push_back(clock);
        };
        animation->completionCallback = [this] {
            ++completions;
            completedAt = clock;
        };
        task = std::make_unique<CSoloResLoadTask>(animation->weakHandle());
    }
    int step(float dt)
    {
        // The clock moves first, so a callback made during Update is stamped with the time at the
        // end of that step.
        clock += dt;
        return task->Update(dt);
    }
};

TEST(SoloResLoadTask, LoadsOneSheetAStepThenWaitsASecond)
{
    LoadingRun run(3);
    EXPECT_EQ(run.step(1.0f / 60.0f), 1); // setting up only
    EXPECT_TRUE(run.progress.empty());
    int status = 0;
    // The limit of 600 steps, 10 seconds of task time, turns a task that never finishes into a
    // failed check in place of an endless loop.
    for (int n = 0; n < 600 && status != ITask::TASK_FINISHED; ++n)
        status = run.step(1.0f / 60.0f);
    EXPECT_EQ(status, ITask::TASK_FINISHED);
    EXPECT_EQ(run.progress, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
    EXPECT_EQ(run.completions, 1);
    // The last sheet's pause and then the final second.
    EXPECT_NEAR(run.completedAt - run.progressAt.back(), 1.2f, 0.05f);
    EXPECT_FALSE(run.animation->completionCallback);
    EXPECT_EQ(run.animation->loadedIndex, 3);
}

TEST(SoloResLoadTask, ALongStepLoadsSeveralSheets)
{
    LoadingRun run(2);
    run.step(1.0f / 60.0f);
    // Both sheets fit in this one step and are still reported one by one in order, but completion
    // has to wait for a later step.
    EXPECT_EQ(run.step(0.5f), 0);
    EXPECT_EQ(run.progress, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
    EXPECT_EQ(run.completions, 0);
    EXPECT_EQ(run.step(0.5f), ITask::TASK_FINISHED);
    EXPECT_EQ(run.completions, 1);

    // With no sheets only the final second is left after the setup step: 0.5 is too short, and 0.5
    // + 0.6 = 1.1 passes it. Completion is still reported once.
    LoadingRun none(0);
    none.step(0.1f);
    EXPECT_EQ(none.step(0.5f), 0);
    EXPECT_EQ(none.step(0.6f), ITask::TASK_FINISHED);
    EXPECT_TRUE(none.progress.empty());
    EXPECT_EQ(none.completions, 1);
}

TEST(SoloResLoadTask, EndsWithoutCallbacksOnceTheAnimationIsGone)
{
    LoadingRun run(3);
    run.step(1.0f / 60.0f);
    run.step(1.0f / 60.0f);
    ASSERT_EQ(run.progress.size(), 1u);
    // The task holds a weak handle and not the animation itself, so it can notice the loss on its
    // next step and finish.
    run.animation.reset(); // the duel screen closed
    EXPECT_EQ(run.step(1.0f), ITask::TASK_FINISHED);
    EXPECT_EQ(run.progress.size(), 1u);
    EXPECT_EQ(run.completions, 0);

    // A progress callback that closes the screen ends the task in the same step.
    LoadingRun closing(3);
    // Checking the handle once at the start of a step would not be enough. The step is long enough
    // to load more sheets, so the task has to look again after the callback returns.
    closing.animation->progressCallback = [&closing](int, int) { closing.animation.reset(); };
    closing.step(0.01f);
    EXPECT_EQ(closing.step(1.0f), ITask::TASK_FINISHED);
    EXPECT_EQ(closing.completions, 0);
}

} // namespace
