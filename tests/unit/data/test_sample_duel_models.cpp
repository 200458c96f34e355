/*
 * Builds the duel animation from three sample models and checks its frame total, its number of
 * sheets, and that a sheet enters the sprite frame cache and leaves it with the animation. The
 * loading task is caught by soloTaskStartHook, and the test steps it by hand until it finishes.
 */
#include "BuildPaths.h"
#include "HeadlessDirector.h"

#include "common/ITask.h"
#include "duel/DuelTables.h"
#include "duel/TSoloSide.h"
#include "gui/duel/CSoloAnimation.h"

#include "2d/CCSpriteFrameCache.h"
#include "platform/CCFileUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The sample duel models load through the duel animation's own readers: every clip of both sets has its frames.

namespace {

class SampleDuelModels : public HeadlessDirectorTest {
protected:
    void SetUp() override
    {
        HeadlessDirectorTest::SetUp();
        m_previous = cocos2d::FileUtils::getInstance()->getSearchPaths();
        // The true puts the sample folder in front, so its files win over files of the same name
        // in other paths.
        cocos2d::FileUtils::getInstance()->addSearchPath(VARKELM_DATA_DIR, true);
    }
    void TearDown() override
    {
        // The hook captures a local of the test by reference, so it is cleared here even when an
        // assertion ends the test early.
        soloTaskStartHook = nullptr;
        cocos2d::FileUtils::getInstance()->setSearchPaths(m_previous);
        HeadlessDirectorTest::TearDown();
    }

private:
    std::vector<std::string> m_previous;
};

TEST_F(SampleDuelModels, EveryClipOfBothSetsHasItsFramesAndSheetsLoad)
{
    // Two passes over all clips, each closed by the round marker, which adds nothing to the
    // expected frame total.
    std::vector<int> clips;
    int frames = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (int clip = 0; clip < kSoloRoundMarker; ++clip) {
            clips.push_back(clip);
            frames += soloClipFrames(clip);
        }
        clips.push_back(kSoloRoundMarker);
    }
    struct Model {
        const char* folder;
        int sheets;
    };
    for (const Model& model : {Model{"orvald", 2}, Model{"tarquen", 3}, Model{"ysmera", 2}}) {
        SCOPED_TRACE(model.folder);
        TSoloSide left;
        left.modelName = model.folder;
        left.clips = clips;
        auto animation = std::make_unique<CSoloAnimation>();
        animation->build(nullptr, left, TSoloSide{});
        EXPECT_EQ(static_cast<int>(animation->left().frames.size()), frames);

        std::unique_ptr<ITask> task;
        soloTaskStartHook = [&task](ITask* started) { task.reset(started); };
        int done = 0;
        animation->completionCallback = [&done] { ++done; };
        animation->startLoading();
        ASSERT_TRUE(task);
        EXPECT_EQ(animation->fileCount, model.sheets);
        // The condition does the stepping; the bound of 200 keeps a task that never finishes from
        // hanging the test.
        for (int n = 0; n < 200 && task->Update(0.1f) != ITask::TASK_FINISHED; ++n) {
        }
        EXPECT_EQ(done, 1);
        // A copy, because the name is needed after the animation is gone.
        const std::string first = animation->plistFiles.front();
        EXPECT_TRUE(cocos2d::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(first));
        animation.reset();
        EXPECT_FALSE(cocos2d::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(first));
    }
}

} // namespace
