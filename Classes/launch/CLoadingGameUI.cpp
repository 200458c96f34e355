/*
 * Shows the loading picture with a tip while a chain of one-shot timers prepares the campaign. The
 * first step counts the lines of the city scene list, the second refreshes the world, binds the
 * camps and installs the main screen, and the third plays the opening or enters the world. Each
 * step schedules the next, so their order holds whatever the delays are.
 */
#include "launch/CLoadingGameUI.h"

#include "gui/flow/CGameStartUI.h"

#include "common/LoadingTips.h"
#include "game/CTurnBased.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/WindowFit.h"
#include "launch/CSection.h"
#include "launch/MainScreenSetup.h"
#include "system/SetInfo.h"
#include "world/CCampManager.h"

#include "2d/CCScene.h"
#include "platform/CCFileUtils.h"
#include "ui/UIText.h"

#include <sstream>

namespace {

using namespace cocos2d;

constexpr int kTipTag = 270;
constexpr int kUpgradedCityContent = 4;

} // namespace

Scene* CLoadingGameUI::createScene()
{
    Scene* scene = Scene::create();
    if (CLoadingGameUI* screen = CLoadingGameUI::create())
        scene->addChild(screen);
    return scene;
}

CLoadingGameUI* CLoadingGameUI::create()
{
    auto* screen = new CLoadingGameUI();
    if (screen->init()) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

std::string CLoadingGameUI::citySceneListFile()
{
    // The upgraded list needs both the enabled content and a setting of 1; if either is missing,
    // the standard list is used.
    if (CCampManager::getInstance()->isDlcEnabled(kUpgradedCityContent) && theSetInfo().DLCMainCity == 1)
        return "res/cityscene/path_dlc_artupgrade.txt";
    return "res/cityscene/path.txt";
}

bool CLoadingGameUI::init()
{
    if (!Layer::init())
        return false;
    Node* root = loadScreenLayout(this, "loading.csb");
    Node* background = root ? root->getChildByTag(kBackdropTag) : nullptr;
    Node* content = root ? root->getChildByTag(kPanelTag) : nullptr;
    if (background != nullptr)
        centerOnScreen(background, true);
    if (content != nullptr)
        fitChildrenToWindow(content);
    // Scheduled even when the layout or its panel is missing, so loading goes on without the
    // picture.
    scheduleOnce([this](float dt) { countLoadingSteps(dt); }, kCountDelay, "countLoadingSteps");
    if (content != nullptr)
        if (auto* tip = dynamic_cast<ui::Text*>(content->getChildByTag(kTipTag))) {
            char text[512];
            tip->setString(CToast::getInstance()->nextTipText(text, sizeof text));
        }
    return true;
}

void CLoadingGameUI::countLoadingSteps(float)
{
    const std::string text = FileUtils::getInstance()->getStringFromFile(citySceneListFile());
    int lines = 0;
    std::istringstream in(text);
    // Empty lines count too, and so does a last line without a line break: two lines with one
    // break between them give 2.
    for (std::string line; std::getline(in, line);)
        ++lines;
    // An empty or unreadable list leaves the totals as they were, and loading still continues.
    if (lines > 0) {
        m_stepTotal = lines;
        m_stepsDone = 0;
    }
    scheduleOnce([this](float dt) { initWorld(dt); }, kWorldDelay, "initWorld");
}

void CLoadingGameUI::initWorld(float)
{
    CCampManager::getInstance()->refreshWorld();
    CTurnBased::getInstance()->bindCamps();
    // The desk is made here, once the camps are bound; the world section adds it to its scene.
    installMainScreen();
    scheduleOnce([this](float dt) { handOver(dt); }, kHandOverDelay, "handOver");
}

void CLoadingGameUI::handOver(float)
{
    // A new game of a story with an opening plays it first; its end (or its absence) enters the world.
    CGameStartUI::playOpeningOrEnterWorld();
}
