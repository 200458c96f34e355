/*
 * Prepares and undoes the process-wide state that a stage launch touches. SetUp points the
 * platform object at a per-test folder and keeps the previous platform and story base path;
 * TearDown clears or reloads the shared managers first and then puts those two back. The managers
 * are singletons that outlive a test, so a manager left out of TearDown would carry one test's
 * stage into the next. The text helpers build small stage files inside that same folder.
 */
#include "LaunchFixture.h"

#include "common/LanguageManager.h"
#include "common/XMLDocment.h"
#include "game/CTurnBased.h"
#include "general/CArmyTypeManager.h"
#include "general/CItemManager.h"
#include "launch/StageGame.h"
#include "story/CAchievementManager.h"
#include "story/CMissionManager.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "story/CStoryManager.h"
#include "story/GameEventInfoManager.h"
#include "platform/FileIO.h"
#include "system/SetInfo.h"
#include "world/CCampManager.h"
#include "world/CCityManager.h"
#include "world/CityTable.h"

#include "base/CCConsole.h"

#include <filesystem>

void LaunchFixture::SetUp()
{
    log = std::make_unique<LogLines>();
    cocos2d::setLogToStderr(false);
    setLanguageCode("en");
    loadCityTables();
    platform.writable = folder.path("user") + "/";
    platform.workshop = folder.path("workshop");
    std::filesystem::create_directories(platform.writable);
    // The platform is a member of this fixture, so the previous instance is kept here and put back
    // in TearDown, before the member is destroyed.
    m_previousPlatform = CPlatformSdk::setInstance(&platform);
    m_previousRoot = theSetInfo().storyBasePath;
}

void LaunchFixture::TearDown()
{
    resetWorldState();
    CMissionManager::getInstance()->clear();
    CNpcTaskManager::getInstance()->loadTaskListText("<tasklist/>");
    CNpcInfoManager::getInstance()->reset();
    GameEventInfoManager::getInstance()->clear();
    CAchievementManager::getInstance()->reset();
    CStoryManager::getInstance()->readTable(readResourceText("story/storyconfig.xml"));
    CStoryManager::getInstance()->currentIndex = 0;
    CItemManager::getInstance()->applyStageItems(CXMLNode());
    CArmyTypeManager::getInstance()->restoreFileValues();
    CLanguageManager::getInstance()->clearStageNameTables();
    CCityManager::getInstance()->removeAllCities();
    *CTurnBased::getInstance() = CTurnBased{};
    campaignInPlay().startAfresh();
    stageInPlay() = TStageInPlay{};
    setAchievementsOff(0);
    theSetInfo().setStoryBasePath(m_previousRoot);
    CPlatformSdk::setInstance(m_previousPlatform);
    cocos2d::setLogToStderr(true);
    log.reset();
}

void LaunchFixture::writeStage(const std::string& name, const std::string& stageXml, bool withSummary) const
{
    // The "user/" prefix is the folder SetUp gives out as the writable one, so stage "a" lands at
    // the writable path plus "a/stage.xml".
    folder.write("user/" + name + "/stage.xml", stageXml);
    if (withSummary)
        folder.write("user/" + name + "/summary.xml",
                     "<kestrumqeltstage><header storyname=\"A test\" guid=\"00000000000000AA\"/></kestrumqeltstage>");
}

std::string LaunchFixture::stageText(const std::string& body, const std::string& header)
{
    // A given header replaces the default whole; nothing is merged, so it must carry its own guid
    // and start date.
    const std::string head = header.empty() ? "<header startyear=\"190\" startmonth=\"1\" guid=\"0123456789ABCDEF\" "
                                              "versioncode=\"3\"/>"
                                            : header;
    return "<?xml version=\"1.0\"?>\n<kestrumqeltstage>" + head + body + "</kestrumqeltstage>\n";
}

platform::LocalTime LaunchFixture::at(int hour, int minute, int second)
{
    platform::LocalTime time;
    time.year = 2026;
    time.month = 3;
    time.day = 9;
    time.hour = hour;
    time.minute = minute;
    time.second = second;
    return time;
}
