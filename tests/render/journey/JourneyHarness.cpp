#include "JourneyHarness.h"

#include "../../unit/common/CommonTestFiles.h"
#include "../RenderHarness.h"
#include "gui/framework/CPublicLayer.h"
#include "common/GuideMode.h"
#include "gui/guide/CGuideAskUI.h"
#include "gui/guide/CGuideConfig.h"
#include "gui/guide/CGuideSelUI.h"
#include "ai/AiGuideServices.h"
#include "gui/guide/CNewGame4EeventUI.h"
#include "gui/guide/CNoviceGuidanceTalkUI.h"
#include "bigmap/CWorldUI_0.h"
#include "common/LanguageManager.h"
#include "common/MissingPictureFallbacks.h"
#include "common/TaskManager.h"
#include "launch/ProcessWideObjects.h"
#include "game/CCampTurnController.h"
#include "game/CDeputeAffairs.h"
#include "game/CTurnBased.h"
#include "gui/flow/CGameNoticeUI.h"
#include "gui/flow/CGameStartUI.h"
#include "gui/dialogs/CIllustrationsUI.h"
#include "gui/framework/CMouseEventManager.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/setsystemui/DisplayModes.h"
#include "gui/dialogs/CADQueryMissionUI.h"
#include "gui/flow/CAchievementUI.h"
#include "gui/generals/COshmereListUI.h"
#include "gui/military/CTroopsDetailinfoUI.h"
#include "gui/state/CCampDetailUI.h"
#include "gui/state/CUpgradeCityUI.h"
#include "launch/AppDelegate.h"
#include "launch/CSection.h"
#include "launch/MainScreenSetup.h"
#include "launch/StageGame.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "platform/Platform.h"

#include "2d/CCActionManager.h"
#include "2d/CCClippingNode.h"
#include "2d/CCLabel.h"
#include "2d/CCScene.h"
#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "extensions/CCScrollView.h"
#include "platform/CCGLViewImpl.h"
#include "platform/CCImage.h"
#include "renderer/CCTextureCache.h"
#include "ui/UIButton.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"
#include "ui/UITextField.h"
#include "ui/UIWidget.h"

#include <SDL2/SDL.h>
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include "BuildPaths.h"

namespace journey {

using namespace cocos2d;

namespace {

// A node's class without its namespace, as messages name screens.
std::string className(const Node* node)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(*node).name();
    std::free(demangled);
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

bool shownWithAncestors(const Node* node)
{
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

// The nodes below root that are shown, in the order they are drawn (children below zero first, then the
// node, then the rest; a higher global z later whatever its place), as the event dispatcher orders them.
std::vector<Node*> shownInDrawOrder(Node* root)
{
    std::vector<std::pair<float, Node*>> order;
    std::function<void(Node*)> walk = [&](Node* node) {
        if (!node->isVisible())
            return;
        node->sortAllChildren();
        const auto& children = node->getChildren();
        const auto count = children.size();
        decltype(children.size()) i = 0;
        for (; i < count && children.at(i)->getLocalZOrder() < 0; ++i)
            walk(children.at(i));
        order.emplace_back(node->getGlobalZOrder(), node);
        for (; i < count; ++i)
            walk(children.at(i));
    };
    if (root)
        walk(root);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Node*> nodes;
    nodes.reserve(order.size());
    for (const auto& entry : order)
        nodes.push_back(entry.second);
    return nodes;
}

bool isScreenOfStack(const Node* node)
{
    for (int i = 0; i < openScreenCount(); ++i)
        if (openScreenAt(i)->screen == node)
            return true;
    return false;
}

bool matchesSegment(const Node* node, const std::string& segment)
{
    if (node->getName() == segment || className(node) == segment)
        return true;
    char* end = nullptr;
    const long tag = std::strtol(segment.c_str(), &end, 10);
    return !segment.empty() && end && *end == '\0' && node->getTag() == tag;
}

// Every node below root (root excluded) matching the segment, breadth first, so that the nearest match wins.
std::vector<Node*> matchesBelow(Node* root, const std::string& segment)
{
    std::vector<Node*> found;
    std::vector<Node*> level(root->getChildren().begin(), root->getChildren().end());
    while (!level.empty()) {
        std::vector<Node*> next;
        for (Node* node : level) {
            if (matchesSegment(node, segment))
                found.push_back(node);
            next.insert(next.end(), node->getChildren().begin(), node->getChildren().end());
        }
        level = std::move(next);
    }
    return found;
}

bool widgetAncestorsEnabled(const ui::Widget* widget)
{
    for (const Node* node = widget; node; node = node->getParent())
        if (const auto* w = dynamic_cast<const ui::Widget*>(node); w && !w->isEnabled())
            return false;
    return true;
}

// The maps that scroll under the window, by class.
bool isScrollingMap(const Node* node)
{
    static const char* const kMaps[] = {"CWorldMapUI"};
    const std::string name = className(node);
    return std::any_of(std::begin(kMaps), std::end(kMaps), [&](const char* map) { return name == map; });
}

std::string stepFileName(const std::string& step)
{
    std::string out;
    for (char c : step)
        out += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '_';
    return out;
}

// What the idle check compares from frame to frame.
struct IdleState {
    int section = -1;
    const Node* top = nullptr;
    int screens = 0;
    int phase = -1;
    int day = -1;
    long actions = 0;
    std::size_t tasks = 0;
    bool decoding = false;
    bool operator==(const IdleState& o) const
    {
        return section == o.section && top == o.top && screens == o.screens && phase == o.phase && day == o.day &&
               actions == o.actions && tasks == o.tasks && decoding == o.decoding;
    }
};

} // namespace

struct Journey::Saved {
    TempFolder folder{"journey"};
    std::string xdgBefore;
    bool hadXdg = false;
    platform::LocalTimeSource clockWas;
    LogSink sinkWas;
    std::unique_ptr<AppDelegate> app;
};

Journey::Journey(const std::string& name, TutorialOffer offer, const std::string& noticeServer)
    : m_saved(std::make_unique<Saved>()), m_name(name), m_noticeServer(noticeServer)
{
    Saved& s = *m_saved;
    // Saves and settings go to the journey's own folder, never the user's.
    if (const char* xdg = std::getenv("XDG_DATA_HOME")) {
        s.hadXdg = true;
        s.xdgBefore = xdg;
    }
    setenv("XDG_DATA_HOME", s.folder.path("xdg").c_str(), 1);
    std::filesystem::create_directories(s.folder.path("xdg"));
    // The settings a player brings to the title: whether he was offered the tutorial, and no page's first
    // visit yet (the process's settings outlive an earlier journey).
    std::filesystem::create_directories(dataFolder());
    std::ofstream(dataFolder() + "setinfo.json")
        << "{\"setInfo\":{\"guideLevel\":" << (offer == TutorialOffer::Shown ? 0 : 1)
        << ",\"isAutoShowHelp\":1,\"nd0\":0,\"nd1\":0,\"nd2\":0,\"noticeServer\":\"" << noticeServer << "\"}}";
    // A new game seeds the rules from the clock: a journey replays the same way on every run.
    s.clockWas = platform::setLocalTimeSource([] { return platform::LocalTime{2026, 3, 14, 10, 20, 30, 6}; });
    s.sinkWas = setLogSink([this](const std::string& line) { m_log.push_back(line); });
    // The offscreen driver reports no monitor of its own: the journey's has the default window's size.
    setDisplayModeSource([] { return std::vector<MonitorMode>{{kWindowWidth, kWindowHeight, 32}}; });

    // The language manager lives as long as the process: only what this journey asks for counts.
    m_missingAtStart = CLanguageManager::getInstance()->missingTextCount();
    m_missingSeen = m_missingAtStart;
    // As the program does: the process-wide objects, then the application, whose launch opens the window.
    renderharness::closeSharedView();
    createProcessWideObjects();
    installMissingPictureFallbacks();
    s.app = std::make_unique<AppDelegate>();
    s.app->initGLContextAttrs();
    if (!s.app->applicationDidFinishLaunching()) {
        ADD_FAILURE() << "the launch failed";
        return;
    }
    auto* view = dynamic_cast<GLViewImpl*>(Director::getInstance()->getOpenGLView());
    if (!view || !view->getWindow()) {
        ADD_FAILURE() << "the launch opened no window";
        return;
    }
    // As the program's loop runs it: a frame that would show the same picture again is not drawn (a shot still
    // draws its own).
    Director::getInstance()->setSkipUnchangedFrames(true);
    // Only the frames a step reads back (its screenshot) reach the GL driver: the others are made as the game
    // makes them, but drawing each by software GL was most of a journey's time.
    Director::getInstance()->setDrawDemandedFramesOnly(true);
    // Nor are they made at all unless a step counts them (framesDrawnIn).
    Director::getInstance()->setCountUnreadFrames(false);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(view->getWindow(), &width, &height);
    if (width != kWindowWidth || height != kWindowHeight) {
        ADD_FAILURE() << "the window is " << width << " x " << height;
        return;
    }
    // The logo and the caching screen only wait out their timers and ask nothing of the player: they run on
    // long frames (their actions and timers count game time whatever the frame), and while the caching screen's
    // pictures are read on their thread the game waits for them in wall time rather than running its bar ahead
    // of them, so the title always comes with every picture in place, as on a machine that reads them quickly.
    // A busy machine may hold the thread back: the wall clock limits this wait, not the game's.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    auto atTitle = [] { return currentSection() && currentSection()->kind == CSection::kLaunch; };
    auto inTimedWait = [] {
        const int kind = currentSection() ? currentSection()->kind : -1;
        return kind == CSection::kLogo || kind == CSection::kCaching;
    };
    while (!atTitle() && std::chrono::steady_clock::now() < until) {
        if (inTimedWait() && TextureCache::getInstance()->isDecoding()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        Director::getInstance()->mainLoop(inTimedWait() ? kTimedWaitFrameSeconds : kFrameSeconds);
    }
    if (!atTitle()) {
        ADD_FAILURE() << "the title menu did not come; section " << (currentSection() ? currentSection()->kind : -1);
        return;
    }
    settle();
    // The title's first showing opens the notice board over it when the settings name a notice server, and
    // only then; every journey starts at the title itself.
    if (CGameNoticeUI* board = CGameNoticeUI::getInstance(); board && board->isVisible()) {
        EXPECT_FALSE(m_noticeServer.empty()) << "the title opened the notice board with no notice server named";
        const WindowPoint middle{kWindowWidth / 2, kWindowHeight / 2};
        moveTo(middle);
        pushMouse(SDL_MOUSEBUTTONDOWN, middle, SDL_BUTTON_RIGHT);
        Director::getInstance()->mainLoop(kFrameSeconds);
        pushMouse(SDL_MOUSEBUTTONUP, middle, SDL_BUTTON_RIGHT);
        Director::getInstance()->mainLoop(kFrameSeconds);
        settle();
    }
    m_started = true;
    afterStep("title");
}

Journey::~Journey()
{
    tearDown();
}

void Journey::tearDown()
{
    Saved& s = *m_saved;
    if (m_lastShot)
        m_lastShot->release();
    m_lastShot = nullptr;
    Director* director = Director::getInstance();
    director->setSkipUnchangedFrames(false);
    director->setDrawDemandedFramesOnly(false);
    director->setCountUnreadFrames(true);
    endCurrentSection();
    removeMainScreen();
    CWorldUI_0::destroyInstance();
    CIllustrationsUI::destroyInstance();
    CGameStartUI::destroyInstance();
    // The information screens are made in one journey's window and drawn with its textures: the next journey
    // makes its own.
    CAchievementUI::destroyInstance();
    COshmereListUI::destroyInstance();
    CUpgradeCityUI::destroyInstance();
    CCampDetailUI::destroyInstance();
    CTroopsDetailinfoUI::destroyInstance();
    CADQueryMissionUI::destroyInstance();
    CGuideConfig::closeTutorial();
    guideRunning = guideMode = false;
    CGuideAskUI::destroyInstance();
    CGuideSelUI::destroyInstance();
    CNewGame4EeventUI::destroyInstance();
    CNoviceGuidanceTalkUI::destroyInstance();
    resetGuideTalkBoxRecord();
    CPublicLayer::destroyInstance();
    resetOpenScreenStack();
    resetWorldState();
    director->reset();
    // The reset dropped every event listener, the mouse manager's too: the next journey makes a manager that
    // listens again.
    CMouseEventManager::destroyInstance();
    if (GLView* view = director->getOpenGLView()) {
        view->end();
        director->setOpenGLView(nullptr);
    }
    s.app.reset();
    renderharness::reopenSharedView();
    setDisplayModeSource(nullptr);
    setLogSink(s.sinkWas);
    platform::setLocalTimeSource(s.clockWas);
    if (s.hadXdg)
        setenv("XDG_DATA_HOME", s.xdgBefore.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

std::string Journey::dataFolder() const
{
    return m_saved->folder.path("xdg") + "/varkelm/";
}

// ---- running ------------------------------------------------------------------------------------------------

namespace {

// What is left of a wait of the month's turn that only counts out its time and asks nothing of the player; 0
// when none runs. Such a wait runs as one long frame, as on a machine that took that long to draw it, instead
// of being drawn again and again: the pause after a day's works (a paused game keeps the frames asked for), and
// the second the deputy takes over the player's other cities after his turn (its work is done on its first
// frame, before any time has counted).
float timedWaitLeft(const CTurnBased& turn)
{
    if (turn.phase == 3 && !turn.paused)
        return turn.countdown;
    const CCampTurnController* player = turn.playerController;
    if (turn.phase != 1 || !player || player->state != 2)
        return 0.f;
    const auto* deputy = dynamic_cast<const CDeputeAffairs*>(player->secondAffairs);
    return deputy && deputy->elapsed > 0.f ? CDeputeAffairs::kTurnSeconds - deputy->elapsed : 0.f;
}

} // namespace

bool Journey::runUntil(const std::function<bool()>& done, float limitSeconds, float step)
{
    const auto wallUntil = std::chrono::steady_clock::now() + std::chrono::duration<double>(4.0 * limitSeconds + 5);
    for (float t = 0.f; t < limitSeconds && std::chrono::steady_clock::now() < wallUntil;) {
        if (done())
            return true;
        // Asked anew each frame: leaving a campaign replaces the driver.
        const float left = timedWaitLeft(*CTurnBased::getInstance());
        const float frame = left > step ? left : step;
        Director::getInstance()->mainLoop(frame);
        t += frame;
    }
    return done();
}

unsigned Journey::framesDrawnIn(float seconds, float step)
{
    Director* director = Director::getInstance();
    director->setCountUnreadFrames(true);
    const unsigned before = director->getDrawnFrames();
    runUntil([] { return false; }, seconds, step);
    const unsigned drawn = director->getDrawnFrames() - before;
    director->setCountUnreadFrames(false);
    return drawn;
}

bool Journey::settle(float limitSeconds)
{
    auto now = [this] {
        IdleState state;
        state.section = currentSection() ? currentSection()->kind : -1;
        state.top = topScreen();
        state.screens = openScreenCount();
        const CTurnBased* turn = CTurnBased::getInstance();
        state.phase = turn->phase;
        state.day = turn->day;
        state.actions = static_cast<long>(Director::getInstance()->getActionManager()->getNumberOfRunningActions());
        state.tasks = CTaskManager::getInstance()->getLiveCount();
        state.decoding = TextureCache::getInstance()->isDecoding();
        return state;
    };
    // Endless animations keep the count of running actions steady; one that finishes changes it.
    constexpr int kSteadyFrames = 12;
    IdleState last = now();
    int steady = 0;
    return runUntil(
        [&] {
            const IdleState state = now();
            steady = state == last && !state.decoding ? steady + 1 : 0;
            last = state;
            return steady >= kSteadyFrames;
        },
        limitSeconds);
}

// ---- finding ------------------------------------------------------------------------------------------------

Node* Journey::find(const std::string& path) const
{
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene)
        return nullptr;
    std::vector<std::string> segments;
    std::stringstream in(path);
    for (std::string segment; std::getline(in, segment, '/');)
        if (!segment.empty())
            segments.push_back(segment);
    // Every way down the segments; the first whole way whose end is shown wins, else the first hidden one.
    std::function<Node*(Node*, std::size_t, bool)> walk = [&](Node* from, std::size_t index, bool shownOnly) -> Node* {
        if (index == segments.size())
            return !shownOnly || shownWithAncestors(from) ? from : nullptr;
        for (Node* match : matchesBelow(from, segments[index]))
            if (Node* end = walk(match, index + 1, shownOnly))
                return end;
        return nullptr;
    };
    if (segments.empty())
        return nullptr;
    if (Node* shown = walk(scene, 0, true))
        return shown;
    return walk(scene, 0, false);
}

Node* Journey::findText(const std::string& text, const Node* within) const
{
    Node* root = within ? const_cast<Node*>(within) : Director::getInstance()->getRunningScene();
    const std::vector<Node*> nodes = shownInDrawOrder(root);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (shownWithAncestors(*it) && textOf(*it) == text)
            return *it;
    return nullptr;
}

ui::Widget* Journey::widgetAt(WindowPoint point) const
{
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view)
        return nullptr;
    const Rect& port = view->getViewPortRect();
    const Vec2 ui((point.x - port.origin.x) / view->getScaleX(), (point.y - port.origin.y) / view->getScaleY());
    const Vec2 world = Director::getInstance()->convertToGL(ui);
    const std::vector<Node*> nodes = shownInDrawOrder(Director::getInstance()->getRunningScene());
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        auto* widget = dynamic_cast<ui::Widget*>(*it);
        // A greyed control that swallows still covers what lies beneath it.
        if (widget && widget->isTouchEnabled() && (widgetAncestorsEnabled(widget) || widget->isSwallowTouches()) &&
            widget->hitTest(world) &&
            widget->isClippingParentContainsPoint(world))
            return widget;
    }
    return nullptr;
}

Node* Journey::topScreen() const
{
    if (OpenScreenEntry* top = topOpenScreen())
        return top->screen;
    return Director::getInstance()->getRunningScene();
}

std::string Journey::topScreenName() const
{
    const Node* top = topScreen();
    if (!top)
        return "(no scene)";
    // A panel that is a bare node is told by its name.
    const std::string name = className(top);
    return name == "Node" && !top->getName().empty() ? name + ":" + top->getName() : name;
}

Rect Journey::windowRect(const Node* node) const
{
    if (!node)
        return Rect();
    const Size size = node->getContentSize();
    return windowBoxOf(node, Rect(0, 0, size.width, size.height));
}

WindowPoint Journey::centreOf(const Node* node) const
{
    const Rect box = windowRect(node);
    const float x0 = std::max(box.getMinX(), 0.f);
    const float x1 = std::min(box.getMaxX(), float(kWindowWidth));
    const float y0 = std::max(box.getMinY(), 0.f);
    const float y1 = std::min(box.getMaxY(), float(kWindowHeight));
    return {static_cast<int>((x0 + x1) / 2), static_cast<int>((y0 + y1) / 2)};
}

std::string Journey::describe(const Node* node) const
{
    if (!node)
        return "nothing";
    std::vector<std::string> parts;
    const Node* screen = nullptr;
    for (const Node* n = node; n && !dynamic_cast<const Scene*>(n); n = n->getParent()) {
        if (!screen && isScreenOfStack(n))
            screen = n;
        std::string part = !n->getName().empty() ? n->getName() : className(n);
        if (n->getTag() != Node::INVALID_TAG)
            part += "#" + std::to_string(n->getTag());
        parts.push_back(part);
    }
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        path += (path.empty() ? "" : "/") + *it;
    const std::string text = textOf(node);
    return (screen ? className(screen) : std::string("(no screen)")) + ": " + path +
           (text.empty() ? "" : " \"" + text + "\"");
}

// ---- the way into a campaign ---------------------------------------------------------------------------------

bool Journey::chooseSampleScenario(const std::string& tag, const std::vector<std::string>& contents)
{
    const std::string prefix = tag.empty() ? "" : tag + " ";
    // The official tab opens with the sample story current: its start loads the stage under the camp selection.
    if (!pressPath("CScriptselectUI/lower_area/start", prefix + "scenario selection start"))
        return false;
    if (topScreenName() != "CCampSelectUI") {
        ADD_FAILURE() << prefix << "the scenario's start shows no camp selection; top " << topScreenName();
        return false;
    }
    // The first camp in play is taken by a click on its capital on the world map.
    const std::vector<CCamp*>& camps = CCampManager::getInstance()->getCampsInPlay();
    CCity* capital = camps.empty() ? nullptr : camps.front()->getCapital();
    if (capital == nullptr || !press(capital->getMapNode(), prefix + "camp selection capital")) {
        ADD_FAILURE() << prefix << "no capital of the first camp to click";
        return false;
    }
    // The campaign's optional contents, switched on by their names in the camp selection's contents list.
    if (!contents.empty()) {
        if (!pressPath("CCampSelectUI/contents", prefix + "contents"))
            return false;
        for (const std::string& content : contents)
            if (!pressText(content, prefix + "content " + content))
                return false;
        if (!pressPath("CSelDLCUI/confirm", prefix + "contents confirm"))
            return false;
    }
    if (!pressPath("CCampSelectUI/summary/start", prefix + "camp selection start"))
        return false;
    if (topScreenName() != "CSetSystemUI") {
        ADD_FAILURE() << prefix << "the camp's start shows no settings; top " << topScreenName();
        return false;
    }
    return pressPath("CSetSystemUI/panel/confirm", prefix + "new game settings confirm");
}

bool Journey::startNewGame(const std::vector<std::string>& contents)
{
    const auto section = [] { return currentSection() ? currentSection()->kind : -1; };
    if (!pressText("New game", "title new game"))
        return false;
    if (section() != CSection::kStageSelect) {
        ADD_FAILURE() << "\"New game\" led to section " << section() << ", top screen " << topScreenName();
        return false;
    }
    if (!chooseSampleScenario("", contents))
        return false;
    // The opening's skip button shows once the loading hands over.
    if (!runUntil([this] { return find("CGameStartUI/3") != nullptr; }, 20.f)) {
        ADD_FAILURE() << "no opening; section " << section() << ", top screen " << topScreenName();
        return false;
    }
    settle();
    if (!pressPath("CGameStartUI/3", "opening skip"))
        return false;
    const CTurnBased* turn = CTurnBased::getInstance();
    if (!runUntil([&] { return section() == CSection::kWorld && turn->phase == 1; }, 20.f)) {
        ADD_FAILURE() << "the player's turn did not come; section " << section() << ", phase " << turn->phase;
        return false;
    }
    settle();
    if (topScreenName() != "CMainUI") {
        ADD_FAILURE() << "the player's turn does not start on the desk: the top screen is " << topScreenName();
        return false;
    }
    return true;
}

// ---- input --------------------------------------------------------------------------------------------------

void Journey::pushMouse(unsigned type, WindowPoint point, unsigned button)
{
    SDL_Event event{};
    event.type = type;
    auto* view = dynamic_cast<GLViewImpl*>(Director::getInstance()->getOpenGLView());
    const Uint32 window = view && view->getWindow() ? SDL_GetWindowID(view->getWindow()) : 0;
    if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = window;
        event.motion.x = point.x;
        event.motion.y = point.y;
        event.motion.state = button ? SDL_BUTTON(button) : 0;
    } else {
        event.button.windowID = window;
        event.button.button = static_cast<Uint8>(button);
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = point.x;
        event.button.y = point.y;
    }
    SDL_PushEvent(&event);
}

void Journey::moveTo(WindowPoint point)
{
    pushMouse(SDL_MOUSEMOTION, point, 0);
    Director::getInstance()->mainLoop(kFrameSeconds);
}

void Journey::clickAt(WindowPoint point)
{
    moveTo(point);
    pushMouse(SDL_MOUSEBUTTONDOWN, point, SDL_BUTTON_LEFT);
    Director::getInstance()->mainLoop(kFrameSeconds);
    pushMouse(SDL_MOUSEBUTTONUP, point, SDL_BUTTON_LEFT);
    Director::getInstance()->mainLoop(kFrameSeconds);
}

bool Journey::press(Node* control, const std::string& step)
{
    if (!control) {
        ADD_FAILURE() << "step \"" << step << "\": the control is not drawn; the top screen is " << topScreenName();
        return false;
    }
    if (!shownWithAncestors(control)) {
        ADD_FAILURE() << "step \"" << step << "\": " << describe(control) << " is hidden";
        return false;
    }
    // A text names its control: the touch-enabled widget around it takes the press.
    Node* expected = control;
    for (Node* n = control; n; n = n->getParent())
        if (auto* w = dynamic_cast<ui::Widget*>(n); w && w->isTouchEnabled()) {
            expected = n;
            break;
        }
    const WindowPoint point = centreOf(expected);
    const Rect box = windowRect(expected);
    if (point.x < 0 || point.y < 0 || point.x >= kWindowWidth || point.y >= kWindowHeight || box.getMaxX() <= 0 ||
        box.getMaxY() <= 0 || box.getMinX() >= kWindowWidth || box.getMinY() >= kWindowHeight) {
        ADD_FAILURE() << "step \"" << step << "\": " << describe(expected) << " is drawn outside the window at ("
                      << box.origin.x << ", " << box.origin.y << ", " << box.size.width << " x " << box.size.height
                      << ")";
        return false;
    }
    // Which widget takes the touch is what the window's dispatch decides, not what is drawn on top: the one
    // that lights up between the press and the release took it.
    const std::vector<Node*> before = shownInDrawOrder(Director::getInstance()->getRunningScene());
    std::vector<const Node*> litBefore;
    for (Node* n : before)
        if (auto* w = dynamic_cast<ui::Widget*>(n); w && w->isHighlighted())
            litBefore.push_back(n);
    ui::Widget* drawnThere = widgetAt(point);
    // A press may close a screen that deletes itself: what is read after the press is held until then.
    struct Held {
        explicit Held(Node* node) : node(node)
        {
            if (node)
                node->retain();
        }
        ~Held()
        {
            if (node)
                node->release();
        }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        Node* node;
    };
    const Held holdExpected(expected), holdDrawn(drawnThere);
    moveTo(point);
    pushMouse(SDL_MOUSEBUTTONDOWN, point, SDL_BUTTON_LEFT);
    Director::getInstance()->mainLoop(kFrameSeconds);
    Node* taker = nullptr;
    for (Node* n : shownInDrawOrder(Director::getInstance()->getRunningScene()))
        if (auto* w = dynamic_cast<ui::Widget*>(n);
            w && w->isHighlighted() && std::find(litBefore.begin(), litBefore.end(), n) == litBefore.end())
            taker = n;
    const Held holdTaker(taker);
    pushMouse(SDL_MOUSEBUTTONUP, point, SDL_BUTTON_LEFT);
    Director::getInstance()->mainLoop(kFrameSeconds);
    bool ok = true;
    // A control the screen has switched off lets the press through to what lies under it: that is the screen
    // refusing the choice, not something drawn over the control.
    const auto* expectedWidget = dynamic_cast<ui::Widget*>(expected);
    const bool switchedOff =
        expectedWidget && (!expectedWidget->isTouchEnabled() || !widgetAncestorsEnabled(expectedWidget));
    if (switchedOff && !(drawnThere && isBelow(drawnThere, expected))) {
        ADD_FAILURE() << "step \"" << step << "\": " << describe(expected)
                      << " is switched off and takes no presses; at (" << point.x << ", " << point.y << ") "
                      << (drawnThere ? describe(drawnThere) : std::string("nothing")) << " takes them";
        ok = false;
    } else if (drawnThere && !isBelow(drawnThere, expected)) {
        ADD_FAILURE() << "step \"" << step << "\": at (" << point.x << ", " << point.y << ") " << describe(drawnThere)
                      << " is drawn over " << describe(expected);
        ok = false;
    } else if (taker && !isBelow(taker, expected)) {
        ADD_FAILURE() << "step \"" << step << "\": the press at (" << point.x << ", " << point.y << ") meant for "
                      << describe(expected) << " was taken by " << describe(taker);
        ok = false;
    } else if (!taker && dynamic_cast<ui::Widget*>(expected)) {
        ADD_FAILURE() << "step \"" << step << "\": the press at (" << point.x << ", " << point.y << ") did not reach "
                      << describe(expected);
        ok = false;
    }
    settle();
    afterStep(step);
    return ok;
}

void Journey::drag(WindowPoint from, WindowPoint to, const std::string& step)
{
    constexpr int kSteps = 8;
    moveTo(from);
    pushMouse(SDL_MOUSEBUTTONDOWN, from, SDL_BUTTON_LEFT);
    Director::getInstance()->mainLoop(kFrameSeconds);
    for (int k = 1; k <= kSteps; ++k) {
        const WindowPoint at{from.x + (to.x - from.x) * k / kSteps, from.y + (to.y - from.y) * k / kSteps};
        pushMouse(SDL_MOUSEMOTION, at, SDL_BUTTON_LEFT);
        Director::getInstance()->mainLoop(kFrameSeconds);
    }
    pushMouse(SDL_MOUSEBUTTONUP, to, SDL_BUTTON_LEFT);
    Director::getInstance()->mainLoop(kFrameSeconds);
    settle();
    afterStep(step);
}

bool Journey::hold(Node* control, float seconds, const std::string& step)
{
    if (!control || !shownWithAncestors(control)) {
        ADD_FAILURE() << "step \"" << step << "\": the control is not drawn; the top screen is " << topScreenName();
        return false;
    }
    const WindowPoint point = centreOf(control);
    moveTo(point);
    pushMouse(SDL_MOUSEBUTTONDOWN, point, SDL_BUTTON_LEFT);
    for (float held = 0.f; held < seconds; held += kFrameSeconds)
        Director::getInstance()->mainLoop(kFrameSeconds);
    pushMouse(SDL_MOUSEBUTTONUP, point, SDL_BUTTON_LEFT);
    Director::getInstance()->mainLoop(kFrameSeconds);
    afterStep(step);
    return true;
}

void Journey::pressRight(WindowPoint point, const std::string& step)
{
    moveTo(point);
    pushMouse(SDL_MOUSEBUTTONDOWN, point, SDL_BUTTON_RIGHT);
    Director::getInstance()->mainLoop(kFrameSeconds);
    pushMouse(SDL_MOUSEBUTTONUP, point, SDL_BUTTON_RIGHT);
    Director::getInstance()->mainLoop(kFrameSeconds);
    settle();
    afterStep(step);
}

void Journey::pressKey(SDL_Keycode key, const std::string& step)
{
    holdKey(key, kFrameSeconds, step);
}

void Journey::holdKey(SDL_Keycode key, float seconds, const std::string& step)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&event);
    for (float held = 0.f; held < seconds; held += kFrameSeconds)
        Director::getInstance()->mainLoop(kFrameSeconds);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
    Director::getInstance()->mainLoop(kFrameSeconds);
    settle();
    afterStep(step);
}

void Journey::turnWheel(WindowPoint point, int clicks, const std::string& step)
{
    moveTo(point);
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    auto* view = dynamic_cast<GLViewImpl*>(Director::getInstance()->getOpenGLView());
    event.wheel.windowID = view && view->getWindow() ? SDL_GetWindowID(view->getWindow()) : 0;
    // One event a notch, a frame after each, as a wheel turned by hand delivers them.
    event.wheel.y = clicks > 0 ? 1 : -1;
    event.wheel.preciseY = static_cast<float>(event.wheel.y);
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    event.wheel.mouseX = point.x;
    event.wheel.mouseY = point.y;
    for (int notch = 0; notch < std::abs(clicks); ++notch) {
        SDL_PushEvent(&event);
        Director::getInstance()->mainLoop(kFrameSeconds);
    }
    settle();
    afterStep(step);
}

// ---- reading ------------------------------------------------------------------------------------------------

std::string Journey::textOf(const Node* node)
{
    return nodeText(node);
}

std::vector<std::string> Journey::shownTexts(const Node* root) const
{
    std::vector<std::string> texts;
    for (Node* node : shownInDrawOrder(const_cast<Node*>(root)))
        if (std::string text = textOf(node); !text.empty())
            texts.push_back(text);
    return texts;
}

// ---- pictures and checks ------------------------------------------------------------------------------------

Image* Journey::shot(const std::string& step)
{
    char number[8];
    std::snprintf(number, sizeof number, "%02d", m_step);
    return renderharness::captureFrame("journey_" + m_name + "_" + number + "_" + stepFileName(step));
}

void Journey::afterStep(const std::string& step)
{
    ++m_step;
    if (m_lastShot)
        m_lastShot->release();
    m_lastShot = shot(step);
    if (!m_lastShot)
        ADD_FAILURE() << "step \"" << step << "\": no screenshot";
    checkScreens(step, m_lastShot);
}

std::size_t Journey::missingTexts() const
{
    return CLanguageManager::getInstance()->missingTextCount() - m_missingAtStart;
}

void Journey::checkScreens(const std::string& step, const Image* frame)
{
    const Rect window(0, 0, kWindowWidth, kWindowHeight);
    constexpr float kSlack = 1.f;
    std::vector<std::string> outside;
    std::vector<std::string> marked;
    for (int i = 0; i < openScreenCount(); ++i) {
        Node* screen = openScreenAt(i)->screen;
        if (!screen || !shownWithAncestors(screen))
            continue;
        // A clipper shows only its own box: its children may scroll beyond the window; so does a map.
        std::vector<const Node*> clippers;
        for (Node* node : shownInDrawOrder(screen)) {
            const std::string text = textOf(node);
            if (text.find(kNoText) != std::string::npos)
                marked.push_back(describe(node));
            bool clipped = false;
            for (const Node* c : clippers)
                clipped = clipped || (node != c && isBelow(node, c));
            if (clipped || node == screen)
                continue;
            // A map the player drags holds more than the window shows: its places come into view as it moves.
            if (isScrollingMap(node)) {
                clippers.push_back(node);
                continue;
            }
            if (isClipping(node))
                clippers.push_back(node);
            const Size size = node->getContentSize();
            if (size.width <= 0 || size.height <= 0)
                continue;
            const Rect box = windowRect(node);
            // A backdrop of the window's size covers it or scrolls across it.
            if (box.size.width >= kWindowWidth - kSlack && box.size.height >= kWindowHeight - kSlack)
                continue;
            if (box.getMinX() < -kSlack || box.getMinY() < -kSlack || box.getMaxX() > window.getMaxX() + kSlack ||
                box.getMaxY() > window.getMaxY() + kSlack) {
                std::ostringstream line;
                line << describe(node) << " at (" << box.origin.x << ", " << box.origin.y << ", " << box.size.width
                     << " x " << box.size.height << ")";
                outside.push_back(line.str());
            }
        }
    }
    auto list = [](const std::vector<std::string>& lines) {
        std::string out;
        for (std::size_t i = 0; i < lines.size() && i < 12; ++i)
            out += "\n  " + lines[i];
        if (lines.size() > 12)
            out += "\n  ... and " + std::to_string(lines.size() - 12) + " more";
        return out;
    };
    if (!outside.empty())
        ADD_FAILURE() << "step \"" << step << "\": " << outside.size()
                      << " nodes lie outside the window:" << list(outside);
    if (!marked.empty())
        ADD_FAILURE() << "step \"" << step << "\": texts show the missing-text marker:" << list(marked);
    CLanguageManager* texts = CLanguageManager::getInstance();
    if (texts->missingTextCount() > m_missingSeen) {
        std::string ids;
        for (std::uint32_t id : texts->missingTextIds())
            ids += " " + std::to_string(id);
        ADD_FAILURE() << "step \"" << step << "\": " << texts->missingTextCount() - m_missingSeen
                      << " texts were asked for and not found; ids so far:" << ids;
        m_missingSeen = texts->missingTextCount();
    }
    m_reading.check(step, frame);
}

namespace {

// The box cut to the picture, as pixel bounds.
void boundsIn(const Image* image, const Rect& box, int& x0, int& y0, int& x1, int& y1)
{
    x0 = std::max(0, static_cast<int>(box.getMinX()));
    y0 = std::max(0, static_cast<int>(box.getMinY()));
    x1 = std::min(image->getWidth(), static_cast<int>(box.getMaxX()));
    y1 = std::min(image->getHeight(), static_cast<int>(box.getMaxY()));
}

const unsigned char* pixelOf(Image* image, int x, int y)
{
    return image->getData() + (std::size_t(y) * image->getWidth() + x) * 4;
}

} // namespace

int changedInBox(Image* before, Image* after, const Rect& box)
{
    if (!before || !after || before->getWidth() != after->getWidth() || before->getHeight() != after->getHeight())
        return -1;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    boundsIn(after, box, x0, y0, x1, y1);
    int changed = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned char* a = pixelOf(before, x, y);
            const unsigned char* b = pixelOf(after, x, y);
            changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 48;
        }
    return changed;
}

int drawnInBox(Image* image, const Rect& box)
{
    std::map<int, int> counts;
    auto key = [](const unsigned char* p) { return (p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4); };
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    boundsIn(image, box, x0, y0, x1, y1);
    auto at = [image](int x, int y) { return pixelOf(image, x, y); };
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            ++counts[key(at(x, y))];
    int common = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            most = count;
            common = colour;
        }
    int drawn = 0;
    for (const auto& [colour, count] : counts)
        drawn += colour == common ? 0 : count;
    return drawn;
}

} // namespace journey
