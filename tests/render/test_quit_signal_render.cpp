// A quit asked by a signal (SIGTERM from the desktop's session or a packager's script) ends the run loop even
// when the quit event SDL makes of it never reaches the window: a start-up section waiting for frames used to
// go on until a second signal.
#include "RenderHarness.h"

#include "base/CCDirector.h"
#include "platform/CCGLViewImpl.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <csignal>

using namespace cocos2d;

TEST(QuitSignal, AQuitSignalIsKeptWhenItsEventIsLostOnTheWay)
{
    auto* view = dynamic_cast<GLViewImpl*>(Director::getInstance()->getOpenGLView());
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->windowShouldClose());
    ASSERT_EQ(std::raise(SIGTERM), 0);
    // The event SDL queued for the signal is taken away before the view polls.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_QUIT);
    for (int frame = 0; frame < 3; ++frame)
        Director::getInstance()->mainLoop();
    EXPECT_TRUE(view->windowShouldClose()) << "the run loop ends on the first signal";
    GLViewImpl::forgetQuitSignal();
    EXPECT_FALSE(view->windowShouldClose());
}
