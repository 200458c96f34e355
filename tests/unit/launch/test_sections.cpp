/*
 * Drives the program's section switches on the fixture's director and checks what each one leaves
 * current, on screen and in memory. A switch through changeSection hands back the entered section,
 * or null for a kind it refuses, and currentSection has to agree with that result. Frames run only
 * when a test steps, so a state between switch and frame can be looked at too. The battle tests
 * also swap shared state, the round machine and the set-up lists, and put it back at their end.
 */
#include "SectionFixture.h"

#include "gui/framework/CMouseEventManager.h"
#include "launch/CLaunch.h"
#include "launch/CLaunchUI.h"
#include "gui/battle/CBattleTestUI.h"
#include "battlefield/CArmyCorps.h"
#include "battlefield/CBattleFieldManager.h"
#include "launch/BattleSetup.h"
#include "launch/CBattleTest.h"
#include "launch/CSection.h"
#include "map/CMapLayer.h"
#include "map/IBattleRounds.h"

#include <string>

#include "2d/CCScene.h"
#include "base/CCAutoreleasePool.h"
#include "platform/CCGLViewHeadless.h"
#include "base/CCDirector.h"

class Sections : public SectionFixture {};

TEST_F(Sections, OnlyTheTableKindsNameASection)
{
    // Each kind from -1 to 12 has a row, so both ends of the range and the gap at 6 are covered: 5
    // and 7 are sections, 6 between them is not.
    const struct {
        int kind;
        bool section;
    } cases[] = {{-1, false}, {0, false}, {1, false}, {2, false}, {3, true},  {4, true},  {5, true},
                 {6, false},  {7, true},  {8, true},  {9, true},  {10, true}, {11, true}, {12, false}};
    for (const auto& c : cases)
        EXPECT_EQ(isSectionKind(c.kind), c.section) << "kind " << c.kind;
}

TEST_F(Sections, AnUnknownKindIsRefusedAndTheCurrentSectionStays)
{
    // A real section has to be current first; otherwise "stays" would only compare null with null.
    CSection* title = changeSection(CSection::kLaunch);
    ASSERT_NE(title, nullptr);
    for (int kind : {0, 1, 2, 6, 12, -5}) {
        EXPECT_EQ(changeSection(kind), nullptr) << "kind " << kind;
        EXPECT_EQ(currentSection(), title) << "kind " << kind;
    }
    EXPECT_TRUE(log->contains("no section of kind 6"));
}

TEST_F(Sections, TheFirstSwitchLeavesNothingAndItsSceneRunsNext)
{
    // With no section current, the switch below has nothing to leave, which is the case under
    // test.
    endCurrentSection();
    ASSERT_EQ(currentSection(), nullptr);
    CSection* logo = changeSection(CSection::kLogo);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->kind, CSection::kLogo);
    // Read after the switch but before a frame: the director puts a new scene in place only in its
    // next loop, so the old one is still running here and can be compared after the step.
    cocos2d::Scene* before = cocos2d::Director::getInstance()->getRunningScene();
    step();
    EXPECT_NE(cocos2d::Director::getInstance()->getRunningScene(), before);
}

TEST_F(Sections, EachKindEntersItsOwnSection)
{
    // The title stands in the list twice, so it is also entered by coming back from the stage
    // selection.
    for (int kind : {CSection::kLaunch, CSection::kStageSelect, CSection::kLaunch, CSection::kDlc1}) {
        CSection* section = changeSection(kind);
        ASSERT_NE(section, nullptr) << "kind " << kind;
        EXPECT_EQ(section->kind, kind);
        EXPECT_EQ(currentSection(), section);
        step();
    }
}

TEST_F(Sections, TheStandAloneBattleFightsRoundsUntilThePlayerLeavesAndTearsItDown)
{
    // The setter hands back the rounds that were set before; they are kept to be put back in the
    // last line.
    IBattleRounds* previousRounds = setBattleRounds(battleRoundMachine());
    ASSERT_NE(changeSection(CSection::kBattleTest), nullptr);
    CBattleTestUI* screen = CBattleTestUI::getInstance();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(CBattleAllUiManager::getCurrent(), screen);
    EXPECT_TRUE(screen->isVisible());
    CMapLayer* layer = CMapLayer::GetCurrent();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), screen->mapHolder);
    EXPECT_EQ(CurrentMapLayer(), layer) << "the battle rules reach the layer";
    EXPECT_FALSE(layer->SetupFailed());
    EXPECT_EQ(layer->m_mapFileName, "battlefiled1.sgm");
    EXPECT_NE(layer->GetTileManager(), nullptr);
    EXPECT_FALSE(layer->m_deployTiles[0].empty());
    EXPECT_TRUE(CMapLayer::IsBattleOpen());
    // The set-up lists are empty: the rounds go on, undecided, from battle day to battle day.
    stepUntil([layer] { return layer->m_round >= 3; }, 30.f, 0.1f);
    // Asked again after the wait, so a wait that ended before round 3 fails here.
    EXPECT_GE(layer->m_round, 3);
    ASSERT_NE(currentSection(), nullptr);
    EXPECT_EQ(currentSection()->kind, CSection::kBattleTest);
    // The player leaves: the round ends without a decision and the title comes back.
    layer->ConfirmRetreat(1);
    // The null test comes first because there may be no current section, as after
    // endCurrentSection.
    stepUntil([] { return currentSection() && currentSection()->kind == CSection::kLaunch; }, 10.f, 0.1f);
    ASSERT_NE(currentSection(), nullptr);
    EXPECT_EQ(currentSection()->kind, CSection::kLaunch);
    // The screen and the layer are still read after their section was left: leaving hides the one
    // and takes the other off its parent, but does not delete the layer.
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_FALSE(CMapLayer::IsBattleOpen());
    EXPECT_EQ(layer->GetTileManager(), nullptr) << "torn down";
    // Only now may the layer go, since the checks above read through the pointer to it.
    CMapLayer::DestroyInstance();
    setBattleRounds(previousRounds);
}

TEST_F(Sections, TheStandAloneBattleFieldsTheSetUpListsAndGradesTheSecondSide)
{
    IBattleRounds* previousRounds = setBattleRounds(battleRoundMachine());
    TBattleSetup& setup = battleSetup();
    // A copy, not a second reference: the lists changed below are the shared ones, and the copy
    // restores them at the end.
    const TBattleSetup kept = setup;
    setup.clearArmies();
    setup.sideA = {battleArmy{1, 0, 0, 2, 500, 0, 32}};
    setup.sideB = {battleArmy{2, 0, 0, 2, 1000, 0, 32}, battleArmy{3, 0, 0, 2, 2000, 0, 32}};
    ASSERT_NE(changeSection(CSection::kBattleTest), nullptr);
    CBattleFieldManager* manager = CBattleFieldManager::getCurrent();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(CBattleFieldManager::isTestBattle());
    ASSERT_NE(manager->firstCorps(), nullptr);
    EXPECT_EQ(manager->firstCorps()->members().size(), 1u);
    EXPECT_EQ(manager->secondCorps()->members().size(), 2u);
    // Side B has two entries with 1000 and 2000 in the fifth place, so the expected grade is that
    // of 2 and 1000 + 2000 = 3000.
    EXPECT_EQ(manager->rateSecondCorps(), CBattleFieldManager::gradeOf(2, 3000));
    CMapLayer* layer = CMapLayer::GetCurrent();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->m_corps[0], manager->firstCorps());
    layer->ConfirmRetreat(1);
    stepUntil([] { return currentSection() && currentSection()->kind == CSection::kLaunch; }, 30.f, 0.1f);
    EXPECT_EQ(CBattleFieldManager::getCurrent(), nullptr) << "the manager went with the battle";
    // The grade has to outlive the battle: the manager that rated the corps is already gone, so
    // the result is asked for outside it.
    EXPECT_EQ(lastBattleTestGrade(), CBattleFieldManager::gradeOf(2, 3000));
    CMapLayer::DestroyInstance();
    setup = kept;
    setBattleRounds(previousRounds);
}

// At the program's end the director drops its running scene (and every screen in it) first; the application
// leaves the current section only afterwards. Leaving must not reach into a screen that went with the scene:
// the title's leaving once closed the tools panel through a freed screen.
TEST_F(Sections, EverySectionIsLeftSafelyAfterTheDirectorHasDroppedItsScene)
{
    IBattleRounds* previousRounds = setBattleRounds(battleRoundMachine());
    cocos2d::Director* director = cocos2d::Director::getInstance();
    for (int kind : {CSection::kLogo, CSection::kCaching, CSection::kLaunch, CSection::kStageSelect,
                     CSection::kLoadingGame, CSection::kDlc1, CSection::kBattleTest}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        CSection* section = changeSection(kind);
        ASSERT_NE(section, nullptr);
        step();
        // The cast succeeds only for the title; for the other kinds it gives null and the block is
        // skipped.
        if (auto* title = dynamic_cast<CLaunch*>(section)) {
            ASSERT_NE(title->screen(), nullptr);
            title->screen()->onTools(nullptr); // an open panel is what leaving closes through the screen
            ASSERT_NE(title->screen()->toolsPanel(), nullptr);
        }
        // The end of the program's main loop, then the application's own end.
        director->end();
        // The director's end() only asks for the shutdown; the scene is dropped in the next loop,
        // which this step runs.
        step();
        // Objects waiting in the autorelease pool are freed here, so that leaving the section
        // below meets screens that are really gone and not merely released.
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
        EXPECT_EQ(director->getRunningScene(), nullptr);
        endCurrentSection();
        EXPECT_EQ(currentSection(), nullptr);
        if (kind == CSection::kBattleTest)
            CMapLayer::DestroyInstance();
        // The next section starts on a director as the fixture gave it.
        director->setOpenGLView(view);
        // runWithScene may be called only while no scene is running, which the check for a null
        // running scene above has confirmed.
        director->runWithScene(cocos2d::Scene::create());
        step();
    }
    setBattleRounds(previousRounds);
}
