/*
 * Runs an application against a headless view and checks its exit codes, its pacing between frames
 * and its language lookup. The launch callback wires the shared Director to the view, an interval
 * and a frame hook, and that hook ends the loop, so the run needs no window or user. The pacing
 * test feeds one FramePace a sequence in which each answer depends on the frames before it. The
 * language test edits process-wide environment variables and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <iterator>

#include "2d/CCScene.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "platform/CCApplication.h"
#include "platform/CCGLViewHeadless.h"

using namespace cocos2d;

namespace {

class TestApp : public Application {
public:
    explicit TestApp(bool launches) : _launches(launches) {}
    bool applicationDidFinishLaunching() override
    {
        if (!_launches) return false;
        Director* d = Director::getInstance();
        // The Director is shared by the whole process, so leftovers from earlier tests go first,
        // before the view, interval and hook of this run are set.
        d->reset();
        view = GLViewHeadless::create("app", 320.f, 240.f);
        // This extra reference keeps the view readable after the director has let go of it; the
        // test releases it once its checks are done.
        view->retain();
        d->setOpenGLView(view);
        d->setAnimationInterval(1.f / 240.f);
        d->setFrameHook([this, d](float) {
            // The count rises before the comparison, so the hook calls 1 and 2 continue and call 3
            // ends the run. A final count of 3 also shows that no frame follows end().
            if (++frames == 3) d->end();
        });
        d->runWithScene(Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    GLViewHeadless* view = nullptr;
    int frames = 0;

private:
    bool _launches;
};

TEST(Application, RunsFramesUntilTheViewClosesAndReportsAFailedLaunch)
{
    {
        TestApp app(false);
        EXPECT_EQ(Application::getInstance(), &app);
        EXPECT_EQ(app.run(), 1);
    }
    // The inner scope has destroyed the first app, which must clear the instance before the second
    // one registers itself.
    EXPECT_EQ(Application::getInstance(), nullptr);

    TestApp app(true);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.frames, 3);
    EXPECT_FLOAT_EQ(app.getAnimationInterval(), 1.f / 240.f); // the director passes its interval on
    EXPECT_TRUE(app.view->windowShouldClose());
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(Director::getInstance()->getOpenGLView(), nullptr);
    app.view->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
}

// The wait after each frame: the animation interval while pictures change or are read in, four times as long
// once the same picture stayed three seconds with nothing read in, and the interval again from the first new
// picture or picture read.
TEST(Application, FramesComeLessOftenWhileThePictureStaysTheSame)
{
    constexpr float kInterval = 1.f;
    FramePace pace;
    // Rows are consecutive frames, so their order matters. With a 1 s interval the third unchanged
    // frame in a row reaches three seconds and waits 4 s; a changed picture or a read restarts
    // that count.
    const struct {
        bool unchanged;
        bool reading;
        float wait;
    } frames[] = {{false, false, kInterval}, {true, false, kInterval},     {true, false, kInterval},
                  {true, false, 4 * kInterval}, {true, false, 4 * kInterval}, {false, false, kInterval},
                  {true, false, kInterval},  {true, false, kInterval},     {true, true, kInterval},
                  {true, false, kInterval},  {true, false, kInterval},     {true, false, 4 * kInterval},
                  {true, true, kInterval}};
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        EXPECT_FLOAT_EQ(pace.afterFrame(frames[i].unchanged, kInterval, frames[i].reading), frames[i].wait)
            << "frame " << i;
        EXPECT_EQ(pace.resting(), frames[i].wait > kInterval) << "frame " << i;
    }
}

TEST(Application, LanguageFromTheLocale)
{
    struct Case {
        const char* lang;
        LanguageType type;
        const char* code;
    } cases[] = {{"de_DE.UTF-8", LanguageType::GERMAN, "de"},
                 {"zh_CN.UTF-8", LanguageType::CHINESE, "zh"},
                 {"C", LanguageType::ENGLISH, "en"},
                 {"", LanguageType::ENGLISH, "en"},
                 {"xx", LanguageType::ENGLISH, "xx"}};
    const char* saved[3];
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string keep[3];
    for (int i = 0; i < 3; ++i) {
        saved[i] = std::getenv(names[i]);
        // The text is copied because a pointer from getenv may stop being valid once the
        // environment changes. Afterwards saved[i] only tells whether the variable was set.
        if (saved[i] != nullptr) keep[i] = saved[i];
        // LC_ALL and LC_MESSAGES outrank LANG in the usual locale lookup, so a value left in
        // either could hide the cases below.
        unsetenv(names[i]);
    }
    {
        TestApp app(false);
        for (const auto& c : cases) {
            setenv("LANG", c.lang, 1);
            EXPECT_EQ(app.getCurrentLanguage(), c.type) << c.lang;
            // Type and code can differ: "xx" falls back to ENGLISH as a type but keeps "xx" as its
            // code.
            EXPECT_EQ(app.getCurrentLanguageCode(), c.code) << c.lang;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (saved[i] != nullptr) {
            setenv(names[i], keep[i].c_str(), 1);
        } else {
            unsetenv(names[i]);
        }
    }
}

} // namespace
