/*
 * Replaces what the start-up sections reach outside themselves by recorders and counters, and
 * takes it all away after each test. Each setter that returns the previous object has it saved for
 * TearDown.
 */
#include "SectionFixture.h"

#include "gui/framework/CPublicLayer.h"
#include "bigmap/CWorldUI_0.h"
#include "gui/framework/CMouseEventManager.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "gui/flow/CampaignStarts.h"
#include "launch/CampaignStartsLink.h"
#include "launch/CLogoUI.h"
#include "launch/CSection.h"
#include "platform/NoticeRequest.h"
#include "system/SetInfo.h"

#include "base/CCDirector.h"

#include <filesystem>

int SectionFixture::tableLoads = 0;

void SectionFixture::SetUp()
{
    HeadlessDirectorTest::SetUp();
    log = std::make_unique<LogLines>();
    cocos2d::setLogToStderr(false);
    tableLoads = 0;
    setStartupTableLoader([] { ++tableLoads; });
    platform.writable = folder.path("user") + "/";
    std::filesystem::create_directories(platform.writable);
    m_previousPlatform = CPlatformSdk::setInstance(&platform);
    m_previousDialogs = setStartupDialogs(&dialogs);
    m_previousStarts = installCampaignStarts();
    // The hook captures this fixture, so TearDown must clear it before the fixture is gone.
    setFrameSoundHook([this](int kind) { sounds.push_back(kind); });
    resetOpenScreenStack();
    resetNoticeClient();
    theSetInfo().guideLevel = 0;
}

void SectionFixture::TearDown()
{
    // The section ends first, while the frames, pages and dialogs it may use still exist.
    endCurrentSection();
    destroyTabFrames();
    resetTabPageDescriptors();
    CWorldUI_0::destroyInstance();
    CPublicLayer::destroyInstance();
    resetOpenScreenStack();
    CMouseEventManager::destroyInstance();
    setFrameSoundHook(nullptr);
    setFrameTalkHook(nullptr);
    setStartupDialogs(m_previousDialogs);
    setCampaignStarts(m_previousStarts);
    setStartupTableLoader(nullptr);
    CPlatformSdk::setInstance(m_previousPlatform);
    platform.logoHandOver = nullptr;
    resetNoticeClient();
    theSetInfo().guideLevel = 0;
    HeadlessDirectorTest::TearDown();
    cocos2d::setLogToStderr(true);
    log.reset();
}

float SectionFixture::stepUntil(const std::function<bool()>& done, float limitSeconds, float dt)
{
    // The predicate is asked before each frame, so one that already holds returns 0 without a
    // step. On a timeout the result is at least limitSeconds, which lets callers tell it from
    // success.
    float elapsed = 0.f;
    while (!done() && elapsed < limitSeconds) {
        step(1, dt);
        elapsed += dt;
    }
    return elapsed;
}
