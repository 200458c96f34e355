// Entry point of Varkelm Chronicle on Linux.
//
// Until the start-up sections exist, the program checks its data and writable folders, opens the window and
// shows a still scene drawn from the shipped data, so a broken install is found at once.
#include <cstdio>
#include <string>

#include "2d/CCDrawNode.h"
#include "2d/CCLabel.h"
#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "base/CCDirector.h"
#include "math/CCGeometry.h"
#include "platform/CCApplication.h"
#include "platform/CCCommon.h"
#include "platform/CCFileUtils.h"
#include "platform/CCGLView.h"
#include "platform/Platform.h"
#include "common/MissingPictureFallbacks.h"

namespace {

using namespace cocos2d;

const char* const kTitle = "Varkelm Chronicle";
const int kWidth = 1024;
const int kHeight = 768;

// Files without which nothing can start; each is named in the message when it is missing.
const char* const kRequiredFiles[] = {"config/gameInfo.json", "res/elements/000000.png", "res/font/font0.ttf"};

class StartupApp : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        installMissingPictureFallbacks();
        auto* view = openGameWindow(kTitle, false, kWidth, kHeight);
        if (view == nullptr) {
            platform::showMessageBox("Cannot open the game window.", "error");
            return false;
        }
        auto* director = Director::getInstance();
        director->setOpenGLView(view);
        view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::SHOW_ALL);
        director->setAnimationInterval(1.0f / 60.0f);
        director->runWithScene(buildScene());
        return true;
    }
    void applicationDidEnterBackground() override { Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { Director::getInstance()->startAnimation(); }

private:
    static Scene* buildScene()
    {
        auto* scene = Scene::create();
        auto* frame = DrawNode::create();
        frame->drawSolidRect(Vec2(40, 40), Vec2(kWidth - 40, kHeight - 40), Color4F(0.12f, 0.16f, 0.22f, 1.0f));
        frame->drawRect(Vec2(40, 40), Vec2(kWidth - 40, kHeight - 40), Color4F(0.85f, 0.7f, 0.35f, 1.0f));
        scene->addChild(frame);

        if (auto* picture = Sprite::create("res/elements/000000.png")) {
            picture->setPosition(Vec2(kWidth / 2.0f, kHeight / 2.0f));
            scene->addChild(picture);
        }
        if (auto* title = Label::createWithTTF(kTitle, "res/font/font0.ttf", 48)) {
            title->setPosition(Vec2(kWidth / 2.0f, kHeight - 140.0f));
            title->setTextColor(Color4B(240, 220, 170, 255));
            scene->addChild(title);
        }
        return scene;
    }
};

// Returns an empty text when the install is usable, else what is wrong, naming the file or folder.
std::string checkInstall()
{
    auto* files = FileUtils::getInstance();
    for (const char* name : kRequiredFiles) {
        if (!files->isFileExist(name)) {
            return std::string("A game data file is missing: \"") + name + "\" (looked in " VARKELM_DATA_DIR ").";
        }
    }
    files->getWritablePath();
    if (!files->isWritablePathAvailable()) {
        return "The folder for saves and settings cannot be used: " + files->getWritablePathError();
    }
    return std::string();
}

} // namespace

int main(int, char**)
{
    const std::string problem = checkInstall();
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        cocos2d::MessageBox(problem.c_str(), kTitle);
        return 1;
    }
    StartupApp app;
    return app.run();
}
