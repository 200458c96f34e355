#pragma once

#include "common/IdleWatch.h"
#include "common/MissingPictureFallbacks.h"
#include "platform/CCApplication.h"

#include <string>

// The game's application: its launch brings up the clock, the platform, the settings, the per-frame tasks,
// the language, the window and the director, then switches to the logo section.
class AppDelegate : public cocos2d::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The per-frame hook: steps the task manager, and holds the eye-catching animations (a list's arrows)
    // still while nobody is at the game.
    void updateTaskManager(float dt);

    // The window openers of the launch (the engine's by default); tests give headless ones.
    void setWindowOpeners(FullScreenOpener fullScreen, WindowOpener window);
    // The title the window was opened with.
    const std::string& windowTitle() const { return m_title; }

private:
    void openWindow();

    FullScreenOpener m_fullScreenOpener;
    WindowOpener m_windowOpener;
    std::string m_title;
    IdleWatch m_idle;
};
