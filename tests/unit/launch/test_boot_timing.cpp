#include "SectionFixture.h"

#include "LoopbackHttpServer.h"

#include "launch/CLaunch.h"
#include "launch/CLogoUI.h"
#include "launch/CSection.h"
#include "launch/LoadingCachingUI.h"
#include "platform/CPlatformSdk.h"
#include "platform/NoticeRequest.h"
#include "system/SetInfo.h"

#include "2d/CCSpriteFrameCache.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "renderer/CCTextureCache.h"

#include <chrono>
#include <thread>

namespace {

constexpr float kTick = 0.05f;

int currentKind()
{
    return currentSection() ? currentSection()->kind : -1;
}

// Ticks a caching screen by hand until it switches: the number of ticks taken, or -1 after 1000.
int ticksUntilSwitch(LoadingCachingUI* screen, int allLoadedAtTick)
{
    for (int tick = 1; tick <= 1000; ++tick) {
        if (tick == allLoadedAtTick + 1)
            screen->loads()->allLoaded = true;
        screen->tickProgress(0.1f);
        if (screen->hasSwitched())
            return tick;
    }
    return -1;
}

// A notice server on the loopback for the caching screen to ask, installed in the settings while it lives.
class NoticeServer {
public:
    NoticeServer()
        : server([](const testing_net::LoopbackHttpServer::Request&) {
              testing_net::LoopbackHttpServer::Reply reply;
              reply.body = "{\"0\": []}";
              return reply;
          })
    {
        theSetInfo().noticeServer = server.url("");
    }
    ~NoticeServer()
    {
        theSetInfo().noticeServer.clear();
        resetNoticeClient();
    }
    // The requests the server has had once the network thread has sent what it was given (a request
    // arrives within a few milliseconds; a second one would have had time to follow).
    std::vector<testing_net::LoopbackHttpServer::Request> requests()
    {
        for (int i = 0; i < 400 && server.requests().empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return server.requests();
    }

    testing_net::LoopbackHttpServer server;
};

} // namespace

class BootTiming : public SectionFixture {};

TEST_F(BootTiming, TheLogoFadesInStandsThreeSecondsThenTheTablesLoadAndTheFadeOutSwitchesToCaching)
{
    changeSection(CSection::kLogo);
    step(1, 0.f);
    CLogoUI* logo = CLogoUI::getCurrent();
    ASSERT_NE(logo, nullptr);
    // The plain platform's logo comes first, then the game's own.
    EXPECT_EQ(logo->shownPictures(), (std::vector<std::string>{CPlatformSdk::kPlainLogo, CLogoUI::kGameLogo}));
    ASSERT_NE(logo->nodeToFade(), nullptr);

    // An action takes its first frame to start, so the times below may run one frame late. The platform's
    // logo fades in, stands and fades out (3.8 s) before the game's fades in.
    const float fadeIn = stepUntil([logo] { return logo->nodeToFade()->getOpacity() == 255; }, 6.f, kTick);
    EXPECT_NEAR(fadeIn, 4.2f, 2 * kTick + 1e-3f);
    const float shown = fadeIn + stepUntil([] { return tableLoads > 0; }, 10.f, kTick);
    EXPECT_NEAR(shown, 7.2f, 2 * kTick + 1e-3f);
    EXPECT_EQ(tableLoads, 1);
    EXPECT_EQ(currentKind(), CSection::kLogo);
    EXPECT_TRUE(log->contains("SetCanEnter ===1 1"));

    const float fade = stepUntil([] { return currentKind() == CSection::kCaching; }, 2.f, kTick);
    EXPECT_NEAR(fade, 0.4f, 2 * kTick + 1e-3f);
    EXPECT_EQ(tableLoads, 1);
}

TEST_F(BootTiming, ASecondHandOverOrOneBeforeTheTablesDoesNothing)
{
    changeSection(CSection::kLogo);
    step(1, 0.f);
    CLogoUI* logo = CLogoUI::getCurrent();
    ASSERT_NE(logo, nullptr);
    logo->SetCanEnter();
    EXPECT_TRUE(log->contains("SetCanEnter ===1 0"));
    EXPECT_NE(logo->nodeToFade(), nullptr);
    stepUntil([] { return tableLoads > 0; }, 10.f, kTick);
    EXPECT_EQ(logo->nodeToFade(), nullptr);
    logo->SetCanEnter();
    EXPECT_TRUE(log->contains("SetCanEnter ===0 0"));
    stepUntil([] { return currentKind() == CSection::kCaching; }, 2.f, kTick);
    EXPECT_EQ(currentKind(), CSection::kCaching);
}

TEST_F(BootTiming, SheetsLoadedByTheTwentiethTickJumpTo52AndTheTitleOpens72TicksLater)
{
    NoticeServer notices;
    LoadingCachingUI* screen = LoadingCachingUI::create();
    ASSERT_NE(screen, nullptr);
    screen->retain();
    for (int tick = 1; tick <= 20; ++tick)
        screen->tickProgress(0.1f);
    EXPECT_NEAR(screen->progress(), 12.f, 1e-3f);
    screen->loads()->allLoaded = true;
    screen->tickProgress(0.1f);
    EXPECT_NEAR(screen->progress(), 52.f, 1e-3f);
    int ticks = 0;
    while (!screen->hasSwitched() && ticks < 1000) {
        screen->tickProgress(0.1f);
        ++ticks;
    }
    EXPECT_EQ(ticks, 72);
    EXPECT_FLOAT_EQ(screen->progress(), 100.f);
    EXPECT_EQ(currentKind(), CSection::kLaunch);
    const auto asked = notices.requests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].method, "GET");
    EXPECT_EQ(asked[0].target, "/notice/st/en.txt");
    screen->release();
}

TEST_F(BootTiming, TheSwitchTickDependsOnWhenTheSheetsAreIn)
{
    const struct {
        int loadedAtTick;
        int switchTick;
    } cases[] = {
        {20, 93},   // 12 -> 52 at tick 21, then 72 more
        {95, 96},   // 57: the jump reaches 95 in the same tick
        {1000, 159} // never: 0.6 a tick reaches 95 at the 159th
    };
    NoticeServer notices;
    for (const auto& c : cases) {
        LoadingCachingUI* screen = LoadingCachingUI::create();
        ASSERT_NE(screen, nullptr);
        screen->retain();
        EXPECT_EQ(ticksUntilSwitch(screen, c.loadedAtTick), c.switchTick) << "loaded at " << c.loadedAtTick;
        screen->release();
    }
    EXPECT_EQ(notices.requests().size(), 1u) << "no second request while the first is pending";
    EXPECT_TRUE(noticeRequestPending());
}

TEST_F(BootTiming, LoadsStillPendingWhenTheScreenIsGoneCountWithoutTouchingIt)
{
    LoadingCachingUI* screen = LoadingCachingUI::create();
    ASSERT_NE(screen, nullptr);
    std::shared_ptr<TCachingLoads> loads = screen->loads();
    screen->startLoading();
    // The screen goes before any completion is delivered: every completion comes on a later frame, after the
    // picture loader has read the sheet.
    screen->retain();
    screen->release();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    for (int frame = 0; frame < 1000 && !loads->allLoaded; ++frame) {
        step(1, kTick);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(loads->loaded, static_cast<int>(LoadingCachingUI::sheetNames().size()));
    EXPECT_TRUE(loads->allLoaded);
}

TEST_F(BootTiming, TheSheetListHasFortyOneNamesInThreeFolders)
{
    const std::vector<std::string> names = LoadingCachingUI::sheetNames();
    ASSERT_EQ(names.size(), 41u);
    EXPECT_EQ(names[0], "Plist001");
    EXPECT_EQ(names[25], "Plist029"); // 26, 27 and 28 are not sheets
    EXPECT_EQ(names[33], "Plist_101_en");
    EXPECT_EQ(LoadingCachingUI::sheetDescription(names, 37), "res/elements/plist/Plist040.plist");
    EXPECT_EQ(LoadingCachingUI::sheetDescription(names, 38), "res/worldmap/cityarea/CityArea_1.plist");
    EXPECT_EQ(LoadingCachingUI::sheetDescription(names, 40), "res/worldmap/cityline/CityLine.plist");
}

TEST_F(BootTiming, FromTheLogoToTheTitleMenuOnTheSampleData)
{
    changeSection(CSection::kLogo);
    // The sheets are read on the picture loader's thread: each tick waits for it, so the game clock sees the
    // loads land as on a machine of any speed, never later because this one is busy.
    float seconds = 0.f;
    while (currentKind() != CSection::kLaunch && seconds < 30.f) {
        step(1, kTick);
        seconds += kTick;
        for (int wait = 0; wait < 2000 && cocos2d::TextureCache::getInstance()->isDecoding(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(currentKind(), CSection::kLaunch);
    // 3.8 s of logo, 0.5 s before the loads, then the 40 boost and the climb to 95 in 0.1 s ticks.
    EXPECT_GT(seconds, 3.8f + 0.5f);
    EXPECT_LT(seconds, 3.8f + 15.9f);
    // The game's own logo frame stays in the cache.
    EXPECT_NE(cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(CLogoUI::kGameLogo), nullptr);
}
