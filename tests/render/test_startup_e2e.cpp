// The whole start of the game in a real window: the launch, the logo, the caching, the title menu, a new game
// on the sample stage, the loading, the world section, one month and a save; then a month that puts a
// foreign envoy's proposal to the player in the proposal box over the world map. On the way every file the game
// reads must be shipped: a "not found" or "not loaded" line fails the test unless it names a file that only a
// piece of the game still to come reads.
#include "RenderHarness.h"

#include "../unit/common/CommonTestFiles.h"
#include "2d/CCSprite.h"
#include "bigmap/CBigMapUI.h"
#include "gui/framework/CPublicLayer.h"
#include "bigmap/CWorldUI_0.h"
#include "city/CCityScence.h"
#include "city/CMainUI.h"
#include "city/MainScreenLinks.h"
#include "launch/MainScreenSetup.h"
#include "cocostudio/CCActionTimeline.h"
#include "ui/UIText.h"
#include "game/CampaignSaveSource.h"
#include "common/SaveSlot.h"
#include "platform/FileIO.h"
#include "common/FormatText.h"
#include "game/CManualAffairs.h"
#include "game/CTurnBased.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/flow/CGameStartUI.h"
#include "gui/dialogs/CQueryMissionUI3.h"
#include "gui/flow/CCampSelectUI.h"
#include "gui/flow/CScriptselectUI.h"
#include "story/CStoryManager.h"
#include "gui/framework/OpenScreenStack.h"
#include "launch/AppDelegate.h"
#include "launch/CLaunch.h"
#include "launch/CLaunchUI.h"
#include "launch/CSection.h"
#include "launch/StageGame.h"
#include "gui/dialogs/StartupDialogs.h"
#include "platform/CPlatformSdk.h"
#include "platform/Platform.h"
#include "story/CAchievementManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "platform/CCImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <thread>
#include <vector>
#include "BuildPaths.h"

using namespace cocos2d;

namespace {

class E2EPlatform : public CPlatformSdk {
public:
    std::string writable;
    std::string getWritablePath() const override { return writable; }
};

class QuietDialogs : public IStartupDialogs {
public:
    void askTutorial() override { ++tutorialQuestions; }
    void askQuit(std::function<void(int)>) override {}
    void closeQuit() override {}
    void showError(const std::string& text) override { errors.push_back(text); }
    int tutorialQuestions = 0;
    std::vector<std::string> errors;
};

// Files the start-up names that only a piece still to come reads, with that piece. The list shrinks as they land.
const std::vector<std::pair<const char*, const char*>> kAwaitedFiles = {};

// The log's lines about a file it looked for and did not get, less the awaited ones.
std::vector<std::string> missingFileLines(const std::vector<std::string>& lines)
{
    static const std::regex missing("not found|not loaded|not read|cannot read|cannot load");
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (!std::regex_search(line, missing))
            continue;
        bool awaited = false;
        for (const auto& [file, piece] : kAwaitedFiles)
            awaited = awaited || line.find(file) != std::string::npos;
        if (!awaited)
            found.push_back(line);
    }
    return found;
}

int kindNow()
{
    return currentSection() ? currentSection()->kind : -1;
}

// Frames of dt until done or the limit; false when the limit came first.
bool runUntil(const std::function<bool()>& done, float limitSeconds, float dt = 0.05f)
{
    for (float t = 0.f; t < limitSeconds; t += dt) {
        if (done())
            return true;
        Director::getInstance()->mainLoop(dt);
    }
    return done();
}

// Frames of dt until done or a wall-clock limit: the caching screen's pictures load on a thread, which a busy
// machine may hold back for more frames than any frame count allows.
bool runUntilLoaded(const std::function<bool()>& done, double wallSeconds, float dt = 0.05f)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (std::chrono::steady_clock::now() < until) {
        if (done())
            return true;
        Director::getInstance()->mainLoop(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// The frame as it is drawn now, saved under the screenshot folder and read back.
Image* capture(const std::string& name)
{
    return renderharness::captureFrame(name);
}

// How many different colours (at 4-bit depth per channel) the picture shows, and the share of pixels that
// are not near black.
void describeContent(Image* image, int& colours, double& lit)
{
    std::set<int> seen;
    int bright = 0;
    const int w = image->getWidth();
    const int h = image->getHeight();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color4B c = renderharness::pixelAt(image, x, y);
            seen.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4));
            if (c.r + c.g + c.b > 60)
                ++bright;
        }
    colours = static_cast<int>(seen.size());
    lit = static_cast<double>(bright) / (w * h);
}

// The share of pixels that differ clearly between two captures of the same size.
double differingShare(Image* a, Image* b)
{
    const int w = std::min(a->getWidth(), b->getWidth());
    const int h = std::min(a->getHeight(), b->getHeight());
    int differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            differing += !renderharness::near(renderharness::pixelAt(a, x, y), renderharness::pixelAt(b, x, y), 24);
    return w * h > 0 ? static_cast<double>(differing) / (w * h) : 0;
}

// An idle officer in the capital of the computer camp nearest to the city.
CGeneral* nearestForeignDiplomat(const CCity* city)
{
    CGeneral* best = nullptr;
    int bestDistance = 0;
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay()) {
        CCity* capital = camp->getCapital();
        if (camp->isPlayerCamp() || !capital)
            continue;
        const int distance = CCityManager::getInstance()->getDistance(capital, city);
        for (CGeneral* g : capital->officers)
            if (g->isIdle() && !g->isCampLeader() && (!best || distance < bestDistance)) {
                best = g;
                bestDistance = distance;
            }
    }
    return best;
}

} // namespace

TEST(StartupEndToEnd, BootsToTheTitleStartsTheSampleStageRunsAMonthAndSaves)
{
    TempFolder folder("startup-e2e");
    // Saves and settings go to the test's own folder, never the user's.
    const char* xdgWas = std::getenv("XDG_DATA_HOME");
    const std::string xdgBefore = xdgWas ? xdgWas : "";
    setenv("XDG_DATA_HOME", folder.path("xdg").c_str(), 1);
    E2EPlatform platform;
    platform.writable = writablePath();
    std::filesystem::create_directories(platform.writable);
    CPlatformSdk* previousPlatform = CPlatformSdk::setInstance(&platform);
    QuietDialogs dialogs;
    IStartupDialogs* previousDialogs = setStartupDialogs(&dialogs);
    std::vector<std::string> logLines;
    LogSink previousSink = setLogSink([&logLines](const std::string& line) { logLines.push_back(line); });

    // The harness's window stands in for the launch's own: the launch takes the view it finds.
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    ASSERT_EQ(kindNow(), CSection::kLogo);
    ASSERT_TRUE(runUntilLoaded([] { return kindNow() == CSection::kLaunch; }, 120.0)) << "section " << kindNow();
    runUntil([] { return false; }, 0.2f);
    EXPECT_EQ(dialogs.tutorialQuestions, 1); // no save yet and no tutorial level

    Image* title = capture("startup_title");
    ASSERT_NE(title, nullptr);
    int colours = 0;
    double lit = 0;
    describeContent(title, colours, lit);
    EXPECT_GT(colours, 12) << "the title menu looks blank";
    EXPECT_GT(lit, 0.3) << "the title menu is mostly black";
    title->release();

    auto* launch = dynamic_cast<CLaunch*>(currentSection());
    ASSERT_NE(launch, nullptr);
    ASSERT_NE(launch->screen(), nullptr);
    launch->screen()->onNewGame(nullptr);
    ASSERT_EQ(kindNow(), CSection::kStageSelect);
    runUntil([] { return false; }, 0.1f);
    CScriptselectUI* selection = CScriptselectUI::shown();
    ASSERT_NE(selection, nullptr);
    ASSERT_EQ(selection->currentScenario().category, 0);
    ASSERT_NE(selection->currentScenario().story, nullptr);
    ASSERT_EQ(selection->currentScenario().story->path, "varkelm_first");
    // The play clock starts anew with the world screen: the menus' time is not play time.
    const double beforeWorld =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    // A new game seeds the rules from the clock: the test's months replay the same way on every run.
    platform::LocalTime startTime{2026, 3, 14, 10, 20, 30, 6};
    const platform::LocalTimeSource clockWas = platform::setLocalTimeSource([startTime] { return startTime; });
    const int chosen = CScriptselectUI::startScenario(selection->currentScenario());
    platform::setLocalTimeSource(clockWas);
    ASSERT_EQ(chosen, kLoadDone);
    CCampSelectUI* campSelection = CCampSelectUI::existing();
    ASSERT_NE(campSelection, nullptr);
    ASSERT_FALSE(CCampManager::getInstance()->getCampsInPlay().empty());
    campSelection->selectCamp(CCampManager::getInstance()->getCampsInPlay().front());
    campSelection->beginNewGame();
    ASSERT_EQ(chosen, kLoadDone);
    ASSERT_EQ(kindNow(), CSection::kLoadingGame);
    // A new game of the sample stage opens with its story; the skip button enters the world.
    CGameStartUI* story = CGameStartUI::getInstance();
    ASSERT_NE(story, nullptr);
    ASSERT_TRUE(runUntil([story] { return story->isVisible(); }, 5.f)) << "section " << kindNow();
    EXPECT_EQ(story->entries().size(), 3u);
    runUntil([] { return false; }, 0.2f);
    Image* opening = capture("startup_opening_story");
    ASSERT_NE(opening, nullptr);
    describeContent(opening, colours, lit);
    EXPECT_GT(colours, 12) << "the opening story looks blank";
    opening->release();
    // As the window's loop draws: the frame in which the world's scene comes in, before its screens had their
    // first update, is not shown (it showed the cities' layer of the map on a black ground, with no desk, for
    // as long as the next frame took to build); the first picture of the world is a whole one.
    Director* director = Director::getInstance();
    director->setSkipUnchangedFrames(true);
    const unsigned drawnBeforeWorld = director->getDrawnFrames();
    story->onSkip(story);
    director->mainLoop(1.0f / 60);
    EXPECT_EQ(kindNow(), CSection::kWorld);
    EXPECT_EQ(director->getDrawnFrames(), drawnBeforeWorld) << "the world's scene was shown before its first update";
    Image* firstWorld = capture("startup_world_first_frame");
    ASSERT_NE(firstWorld, nullptr);
    describeContent(firstWorld, colours, lit);
    EXPECT_GT(lit, 0.6) << "the first picture of the world is mostly black";
    firstWorld->release();
    director->setSkipUnchangedFrames(false);
    ASSERT_TRUE(runUntil([] { return kindNow() == CSection::kWorld; }, 5.f)) << "section " << kindNow();
    if (const CCamp* player = CCampManager::getInstance()->getPlayerCamp()) {
        EXPECT_EQ(CCityManager::getInstance()->getSelectedCity(), player->getCapital());
    }
    runUntil([] { return false; }, 0.2f);
    EXPECT_GE(CAchievementManager::getInstance()->lastTick, beforeWorld);

    Image* world = capture("startup_world");
    ASSERT_NE(world, nullptr);
    describeContent(world, colours, lit);
    EXPECT_GT(colours, 12) << "the world map looks blank";
    EXPECT_GT(lit, 0.3) << "the world map is mostly black";
    for (const std::string& line : missingFileLines(logLines))
        ADD_FAILURE() << "the sample world lacks a file the game reads: " << line;
    for (const auto& [file, piece] : kAwaitedFiles)
        EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(),
                                [file = std::string(file)](const std::string& l) { return l.find(file) != l.npos; }))
            << file << " is no longer missed: take it off the awaited list (" << piece << ")";

    // The player ends his turn; the month runs to its end.
    CTurnBased* turn = CTurnBased::getInstance();
    ASSERT_TRUE(runUntil([turn] { return turn->phase == 1; }, 10.f)) << "phase " << turn->phase;
    // The player's turn shows the desk over the world map, with the date on its end-turn button.
    CMainUI* desk = CMainUI::existing();
    ASSERT_NE(desk, nullptr);
    runUntil([] { return false; }, 0.2f);
    EXPECT_TRUE(desk->isVisible());
    EXPECT_FALSE(desk->yearText()->getString().empty());
    // Behind the desk, the capital's city scene that the start-up installed.
    auto* cityScene = dynamic_cast<CCityScence*>(&mainscreen::cityScene());
    ASSERT_NE(cityScene, nullptr) << "the main screen's city scene is the quiet default";
    ASSERT_NE(cityScene->sceneRoot(), nullptr);
    EXPECT_EQ(cityScene->cityId(), CCampManager::getInstance()->getPlayerCamp()->getCapital()->getId());
    EXPECT_FALSE(cityScene->walkers().empty());
    Image* deskShot = capture("startup_main_screen");
    ASSERT_NE(deskShot, nullptr);
    deskShot->release();
    // The month has begun: the next month's start is the end of this one. The player ends his turn with the
    // big map's turn button: the autosave is written, the desk gives way to the map with its turning marker.
    const int startMonth = campaignInPlay().getMonthsElapsed();
    ASSERT_NE(CManualAffairs::getCurrent(), nullptr);
    CBigMapUI* map = CBigMapUI::existing();
    ASSERT_NE(map, nullptr);
    std::filesystem::remove(platform.writable + saveFileName(0));
    for (int i = 0; i < CMainUI::kDynamicCount; ++i)
        desk->setDynamicNewFlag(i, 0);
    map->onTurnButton(nullptr);
    ASSERT_TRUE(runUntil([turn] { return turn->phase == 3; }, 60.f)) << "phase " << turn->phase;
    EXPECT_TRUE(std::filesystem::exists(platform.writable + saveFileName(0))) << "no autosave at the turn's end";
    EXPECT_FALSE(desk->isVisible());
    EXPECT_TRUE(map->isVisible());
    const Node* marker = map->markerHost()->getChildByTag(CBigMapUI::kMarkerTag);
    ASSERT_NE(marker, nullptr) << "no continue marker";
    EXPECT_EQ(marker->getNumberOfRunningActions(), 1) << "the continue marker does not turn";
    ASSERT_TRUE(runUntil([turn] { return turn->day >= 20; }, 600.f, 0.25f)) << "day " << turn->day;
    EXPECT_EQ(turn->day, 20);
    EXPECT_TRUE(map->dayDial()->isVisible());
    EXPECT_EQ(map->dialTimeline()->getCurrentFrame(), 30);
    char dayText[128];
    formatText(dayText, sizeof dayText, CMainUI::languageText(164), 20);
    EXPECT_EQ(map->dayText()->getString(), dayText);
    Image* days = capture("startup_big_map_day20");
    ASSERT_NE(days, nullptr);
    days->release();
    ASSERT_TRUE(runUntil([&] { return campaignInPlay().getMonthsElapsed() > startMonth; }, 600.f, 0.25f))
        << "the month did not end; phase " << turn->phase;
    EXPECT_EQ(kindNow(), CSection::kWorld);
    ASSERT_TRUE(runUntil([turn] { return turn->phase == 1; }, 10.f)) << "phase " << turn->phase;
    runUntil([] { return false; }, 0.2f);
    EXPECT_TRUE(desk->isVisible()) << "the next turn starts on the desk";
    EXPECT_NE(map->satrapPortrait()->getTexture(), nullptr) << "the map's satrap panel shows the capital's satrap";
    EXPECT_FALSE(map->isVisible());
    for (int i = 0; i < CMainUI::kDynamicCount; ++i)
        EXPECT_EQ(desk->dynamicNewFlag(i), 1) << "dynamic button " << i;

    const CCampaignSaveSource source;
    EXPECT_EQ(saveGameToSlot(source, nullptr, 1), 0);
    EXPECT_TRUE(std::filesystem::exists(platform.writable + saveFileName(1)));
    EXPECT_TRUE(dialogs.errors.empty());

    // The next month a computer camp's envoy brings the player a gift: the proposal box opens over the world
    // map and holds the month until the player answers.
    ASSERT_TRUE(runUntil([turn] { return turn->phase == 1; }, 10.f)) << "phase " << turn->phase;
    CCity* ownCapital = CCampManager::getInstance()->getPlayerCamp()->getCapital();
    CGeneral* envoy = nearestForeignDiplomat(ownCapital);
    ASSERT_NE(envoy, nullptr);
    envoy->getCity()->getMoneyRef() += 5000;
    envoy->startGiftDiplomacyWork(CCampManager::getInstance()->getPlayerCamp(), 3000, 0);
    ASSERT_NE(envoy->getWork()->getType(), CWork::kIdle);
    const int moneyBefore = ownCapital->getMoney();
    const int secondMonth = campaignInPlay().getMonthsElapsed();
    CManualAffairs::getCurrent()->onEndTurnClicked();
    CQueryMissionUI3* box = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            // A talk box that an event of the month opens holds the days until the player clicks it away.
            CCommonTalkUI* talk = CCommonTalkUI::getInstance();
            if (talk && talk->isVisible() && talk->getParent() && talk->userCanClose)
                talk->onBackdropClicked(nullptr);
            box = CQueryMissionUI3::getInstance();
            return (box && box->isVisible() && box->getParent()) || campaignInPlay().getMonthsElapsed() > secondMonth;
        },
        600.f, 0.25f));
    ASSERT_EQ(campaignInPlay().getMonthsElapsed(), secondMonth) << "the month ended without asking";
    runUntil([] { return false; }, 0.2f);
    Image* asked = capture("envoy_proposal_over_world");
    ASSERT_NE(asked, nullptr);
    EXPECT_GT(differingShare(asked, world), 0.1) << "the proposal box does not show over the world map";
    asked->release();
    world->release();
    // The month waits for the answer; accepting it lets the month go on, and the gift arrives.
    runUntil([] { return false; }, 2.f);
    EXPECT_EQ(campaignInPlay().getMonthsElapsed(), secondMonth);
    box->pressButton(CQueryMissionUI3::kAcceptTag);
    ASSERT_TRUE(runUntil([&] { return campaignInPlay().getMonthsElapsed() > secondMonth; }, 600.f, 0.25f))
        << "the month did not go on after the answer; phase " << turn->phase;
    EXPECT_FALSE(box->isVisible());
    // The month also takes the capital's upkeep, which the campaign rules of a new game may set above its
    // income.
    const int upkeep = ownCapital->getGarrisonMoneyCost() + ownCapital->getSalarySum();
    EXPECT_GE(ownCapital->getMoney(), moneyBefore + 3000 - upkeep) << "the accepted gift did not arrive";

    endCurrentSection();
    removeMainScreen();
    CWorldUI_0::destroyInstance();
    CPublicLayer::destroyInstance();
    resetOpenScreenStack();
    resetWorldState();
    Director::getInstance()->reset();
    setStartupDialogs(previousDialogs);
    setLogSink(previousSink);
    CPlatformSdk::setInstance(previousPlatform);
    if (xdgWas)
        setenv("XDG_DATA_HOME", xdgBefore.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}
