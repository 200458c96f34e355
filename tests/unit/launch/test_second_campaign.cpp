// Leaving a campaign tears it down so that a second one starts clean: the desk and the big map's screen go,
// the map's sprites of the old cities are given back, and the next campaign runs its month on fresh ones.
#include "../common/CommonTestFiles.h"
#include "SampleStageFolder.h"
#include "FlagPictures.h"
#include "HeadlessDirector.h"
#include "autoplay/HeadlessCampaign.h"

#include "bigmap/BigMapWorldScreen.h"
#include "bigmap/CBigMapUI.h"
#include "bigmap/CMapCitySprite.h"
#include "bigmap/CMapCitySpriteList.h"
#include "city/CMainUI.h"
#include "game/TurnServices.h"
#include "gui/framework/OpenScreenStack.h"
#include "launch/MainScreenSetup.h"
#include "launch/StageGame.h"
#include "launch/GameData.h"
#include "launch/StartupTables.h"
#include "render/CGeometryRegistry.h"
#include "world/CCityManager.h"

#include "2d/CCScene.h"

#include <string>
#include "BuildPaths.h"

namespace {

class SecondCampaign : public HeadlessDirectorTest {
protected:
    // The city sprites' flags read their pictures once a process: these known ones come first.
    TempFolder m_folder{"secondcampaign"};
    TestFlagPictures m_pictures{m_folder.path()};

    void TearDown() override
    {
        removeMainScreen();
        resetWorldState();
        resetOpenScreenStack();
        HeadlessDirectorTest::TearDown();
    }
};

TEST_F(SecondCampaign, AfterTheTeardownTheNextCampaignGetsAFreshDeskAndMapAndRunsAMonth)
{
    if (startupTablesLoaded() && !CCityManager::getInstance()->findCity(1))
        loadCityTable();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("campaign " + std::to_string(round + 1));
        autoplay::HeadlessCampaign campaign;
        autoplay::Options options;
        options.stageFolder = sampleStageFolder();
        options.months = 1;
        options.seed = 5;
        std::string error;
        ASSERT_TRUE(campaign.start(options, error)) << error;
        ASSERT_EQ(CMainUI::existing(), nullptr) << "the last campaign's desk is gone";
        ASSERT_NE(installMainScreen(), nullptr);
        CBigMapUI* map = CBigMapUI::getInstance();
        ASSERT_NE(map, nullptr);
        scene->addChild(map);
        map->loadMapResources();
        turnservices::setBigMap(map);
        ASSERT_FALSE(CMapCitySpriteList::getInstance()->sprites().empty());
        for (const CMapCitySprite* sprite : CMapCitySpriteList::getInstance()->sprites())
            ASSERT_EQ(CCityManager::getInstance()->findCity(sprite->getCity()->getId()), sprite->getCity());

        autoplay::MonthReport report;
        ASSERT_TRUE(campaign.runMonth(report));
        EXPECT_FALSE(report.camps.empty());

        CMainUI::clearGameState();
        EXPECT_EQ(CMainUI::existing(), nullptr);
        EXPECT_EQ(CBigMapUI::existing(), nullptr);
        EXPECT_FALSE(bigmapworld::resourcesLoaded());
        EXPECT_TRUE(CMapCitySpriteList::getInstance()->sprites().empty());
        EXPECT_EQ(getBigMapGeometries()->size(), 0u);
        EXPECT_NE(static_cast<void*>(turnservices::bigMap()), static_cast<void*>(map)) << "the month's calls fell back";
        resetWorldState();
    }
}

} // namespace
