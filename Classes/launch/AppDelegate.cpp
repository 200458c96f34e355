/*
 * Starts and stops the game around the engine's application callbacks. The launch brings up the
 * platform, installs the services other modules call through, opens a window if the director has
 * no view and enters the logo section. From then on the director's frame hook drives the task
 * manager. The destructor undoes the hook and the campaign services before the platform shuts
 * down, and the background and foreground callbacks work as a pair on drawing, music and weather.
 */
#include "launch/AppDelegate.h"

#include "gui/guide/CGuideAskUI.h"
#include "gui/guide/CNoviceGuidanceTalkUI.h"
#include "gui/dialogs/StartupQueryBoxes.h"
#include "gui/flow/CampaignStarts.h"
#include "gui/setsystemui/CSetSystemUI.h"
#include "gui/setsystemui/DisplayModes.h"
#include "gui/setsystemui/GameInfo.h"

#include "city/MainScreenLinks.h"
#include "common/GlobalNode.h"
#include "common/SoundManager.h"
#include "common/TaskManager.h"
#include "launch/CSection.h"
#include "launch/CampaignStartsLink.h"
#include "launch/CampaignServices.h"
#include "launch/EditorIconSources.h"
#include "launch/GeneralEditorHooks.h"
#include "launch/ItemImportHooks.h"
#include "launch/LaunchLanguage.h"
#include "launch/NetMatchLinks.h"
#include "launch/PlatformServices.h"
#include "launch/WindowPlacement.h"
#include "map/CMapLayer.h"
#include "platform/CPlatformSdk.h"
#include "system/SetInfo.h"
#include "vm/SystemCalls.h"

#include "2d/CCAction.h"
#include "2d/CCActionManager.h"
#include "base/CCDirector.h"
#include "base/ccTypes.h"
#include "platform/CCFileUtils.h"
#include "platform/CCGLView.h"
#include "renderer/CCRenderer.h"

namespace {

using namespace cocos2d;

} // namespace

// The system-call table is filled before the engine starts and before any script machine exists.
AppDelegate::AppDelegate()
{
    registerSystemCalls();
}

AppDelegate::~AppDelegate()
{
    // The director outlives the delegate: its hook must not call into a delegate that is gone.
    Director::getInstance()->setFrameHook(nullptr);
    // The section ends while the campaign services are still installed, and the platform goes
    // last, after the parts that may lean on it.
    endCurrentSection();
    // The seams point at services of this run: nothing may call them once the game is over.
    removeCampaignServices();
    setCampaignStarts(nullptr);
    CPlatformSdk::getInstance()->shutdownPlatform();
}

void AppDelegate::initGLContextAttrs()
{
    // The attributes take effect when a GL context is created, so they have to be in place before
    // a window is opened.
    GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    GLView::setGLContextAttrs(attrs);
}

// Must be called before the launch to have an effect, because openWindow reads both openers there.
void AppDelegate::setWindowOpeners(FullScreenOpener fullScreen, WindowOpener window)
{
    m_fullScreenOpener = std::move(fullScreen);
    m_windowOpener = std::move(window);
}

bool AppDelegate::applicationDidFinishLaunching()
{
    CGlobalNode::getInstance();
    CPlatformSdk* platform = CPlatformSdk::getInstance();
    Director* director = Director::getInstance();
    // A platform that does not start ends the director and refuses the launch before a service is
    // installed.
    if (platform->initPlatform() != 0) {
        director->end();
        return false;
    }
    installPlatformServices();
    // A view set by the host beforehand is kept: openWindow is then skipped and m_title stays
    // empty.
    const bool hadView = director->getOpenGLView() != nullptr;
    theSetInfo().setStoryBasePath(platform->getWritablePath());
    CSetSystemUI::readConfig();
    // The dialog is looked up when the query runs, not at installation, and nothing is shown if
    // there is none.
    installStartupQueryBoxes([] {
        if (CGuideAskUI* offer = CGuideAskUI::getInstance())
            offer->show();
    });
    CNoviceGuidanceTalkUI::install();
    installCampaignStarts();
    installNetMatchStarts();
    installCampaignServices(CampaignFront::Window);
    installEditorIconSources();
    installItemImportHooks();
    installGeneralEditorHooks();
    CTaskManager::getInstance();
    director->setFrameHook([this](float dt) { updateTaskManager(dt); });
    refreshLanguageCode();
    if (!hadView)
        openWindow();
    // Asked for again because openWindow reports failure only by leaving the director without a
    // view.
    GLView* view = director->getOpenGLView();
    if (view == nullptr)
        return false;
    // Design size and frame size are equal, so one design unit is one frame unit: a 1280 x 720
    // frame is laid out as 1280 x 720 at scale 1.
    const Size frame = view->getFrameSize();
    view->setDesignResolutionSize(frame.width, frame.height, ResolutionPolicy::NO_BORDER);
    director->setDisplayStats(false);
    // The engine draws 2-D only and keeps no depth test to switch on.
    director->getRenderer()->setClearColor(Color4F(0, 0, 0, 1));
    director->setAnimationInterval(1.0f / 60.0f);
    FileUtils::getInstance()->setPopupNotify(false);
    FileUtils::getInstance()->addSearchPath("res", false);
    // The first section is entered last, once the view, the search path and the services are ready
    // for it.
    changeSection(CSection::kLogo);
    return true;
}

void AppDelegate::openWindow()
{
    m_title = kProductTitle;
    readGameInfo(m_title);
    int width = 0;
    int height = 0;
    int windowed = 1;
    resolveStartupDisplayMode(width, height, windowed);
    // Any value other than 1 counts as full screen; the initial 1 makes a window the default.
    const bool fullScreen = windowed != 1;
    GLView* view = openGameWindow(m_title, fullScreen, width, height, m_fullScreenOpener, m_windowOpener);
    if (view == nullptr)
        return;
    Director::getInstance()->setOpenGLView(view);
    // Only the windowed start is centred; the 800 x 600 fallback of a failed full screen is not.
    if (!fullScreen)
        centreWindowOnWorkArea(view);
}

// Drawing, music and weather stopped here are started again in applicationWillEnterForeground; a
// step added to one callback needs its counterpart in the other.
void AppDelegate::applicationDidEnterBackground()
{
    Director::getInstance()->stopAnimation();
    SoundManager::getInstance()->pauseMusic();
    if (CMapLayer* battle = CMapLayer::GetCurrent())
        battle->PauseWeather(true);
    if (mainscreen::cityScene().hasWeather())
        mainscreen::cityScene().pauseWeather();
}

void AppDelegate::applicationWillEnterForeground()
{
    Director::getInstance()->startAnimation();
    SoundManager::getInstance()->resumeMusic();
    if (CMapLayer* battle = CMapLayer::GetCurrent())
        battle->PauseWeather(false);
    if (mainscreen::cityScene().hasWeather())
        mainscreen::cityScene().resumeWeather();
}

// The held flags are written anew on each call: the eye-catcher flag while the idle watch returns
// true, 0 otherwise, so the animations run on as soon as it returns false.
void AppDelegate::updateTaskManager(float dt)
{
    CTaskManager::getInstance()->updateTasks(dt);
    // A page that waits for the player is then not drawn again until the next input.
    Director::getInstance()->getActionManager()->setHeldFlags(m_idle.step(dt) ? Action::kEyeCatcherFlag : 0);
}
