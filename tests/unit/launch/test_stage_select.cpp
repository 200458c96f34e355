/*
 * Drives the stage list the way a player would: enter the kStageSelect section, call chooseStage,
 * then look at the section that follows. A good name leads to kLoadingGame with a player camp set,
 * a bad one to kLaunch with one error shown and no camps.
 */
#include "SectionFixture.h"

#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "gui/flow/CScriptselectUI.h"
#include "gui/framework/OpenScreenStack.h"
#include "launch/CSection.h"
#include "launch/StageGame.h"
#include "world/CCampManager.h"
#include "world/CCityManager.h"
#include "world/CityTable.h"

#include <algorithm>

class StageSelect : public SectionFixture {
protected:
    void SetUp() override
    {
        SectionFixture::SetUp();
        setLanguageCode("en");
        loadCityTables();
    }
    void TearDown() override
    {
        // The world, the cities and the clock are singletons, so they are emptied here before the
        // base class takes its own part down.
        resetWorldState();
        CCityManager::getInstance()->removeAllCities();
        *CTurnBased::getInstance() = CTurnBased{};
        SectionFixture::TearDown();
    }
};

TEST_F(StageSelect, OnlyAPlainFolderNameIsTaken)
{
    for (const char* name : {"", ".", "..", "../varkelm_first", "story/varkelm_first", "/etc", "a\\b"}) {
        // A refused name leaves the section for kLaunch, so each round enters the list again and
        // clears the errors to count just its own.
        changeSection(CSection::kStageSelect);
        dialogs.errors.clear();
        EXPECT_EQ(CScriptselectUI::chooseStage(name), kStageMissing) << name;
        EXPECT_EQ(dialogs.errors.size(), 1u) << name;
        EXPECT_EQ(currentSection()->kind, CSection::kLaunch) << name;
        EXPECT_TRUE(CCampManager::getInstance()->getCampsInPlay().empty()) << name;
    }
}

TEST_F(StageSelect, TheSampleStageStartsWithThePlayersCampAndGoesToTheLoading)
{
    changeSection(CSection::kStageSelect);
    const std::vector<std::string> stages = CScriptselectUI::listStages();
    ASSERT_NE(std::find(stages.begin(), stages.end(), "varkelm_first"), stages.end());
    // The list itself is the one open screen, which gives the 0 below its meaning.
    EXPECT_EQ(openScreenCount(), 1);
    EXPECT_EQ(CScriptselectUI::chooseStage("varkelm_first"), kLoadDone);
    EXPECT_EQ(currentSection()->kind, CSection::kLoadingGame);
    EXPECT_NE(CCampManager::getInstance()->getPlayerCamp(), nullptr);
    // The list is off the stack, so the mouse does not go to a screen that is about to go.
    EXPECT_EQ(openScreenCount(), 0);
}

TEST_F(StageSelect, AStageWithoutItsFolderReturnsToTheTitleMenu)
{
    changeSection(CSection::kStageSelect);
    EXPECT_EQ(CScriptselectUI::chooseStage("no_such_stage"), kStageMissing);
    EXPECT_EQ(currentSection()->kind, CSection::kLaunch);
}
