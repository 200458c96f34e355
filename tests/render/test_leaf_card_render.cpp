// The leaf-card screen drawn at the showdown of the third round against its stored picture: both generals, the
// hands, the two played cards with their captions, the round's banner and the markers of the rounds before.
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "common/GameRandom.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/cards/CLeafCardCanvas.h"
#include "gui/cards/CLeafCardUI.h"
#include "leafcard/CLeafTable.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"

using namespace cocos2d;

namespace {

constexpr int kLeafShotTolerance = 24;
constexpr double kLeafShotShare = 0.02;

class LeafCardRender : public SampleSceneTest {
protected:
    renderharness::SizedWindow window{960, 540};
    void TearDown() override
    {
        if (CLeafCardUI* screen = CLeafCardUI::existing())
            screen->closeWithoutResult();
        SampleSceneTest::TearDown();
    }
};

TEST_F(LeafCardRender, TheShowdownOfTheThirdRound)
{
    seedRandom(12);
    CGeneralManager* generals = CGeneralManager::getInstance();
    CLeafCardUI* screen = CLeafCardUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->startGame(0, generals->getGeneral(1), generals->getGeneral(2));
    // The scene is shown once, so that the canvas's step and the bubbles' fades run from here on.
    if (Image* start = renderharness::renderScene(scene, "leaf_cards_start"))
        start->release();
    CTable* table = screen->canvas()->table();
    ASSERT_NE(table, nullptr);
    for (int step = 0; step < 3000; ++step) {
        if (table->state() == TABLE_SHOWDOWN && table->roundNumber() == 3)
            break;
        if (table->state() == TABLE_CHOOSING) {
            if (!screen->playButton()->isEnabled())
                screen->canvas()->Click(1535.f, 915.f);
            else
                screen->onPlayClicked();
        }
        runFrames(1.0f / 30);
    }
    ASSERT_EQ(table->state(), TABLE_SHOWDOWN);
    ASSERT_EQ(table->roundNumber(), 3);
    runFrames(1.0f);
    Image* shot = renderharness::renderScene(scene, "leaf_cards_round_three");
    ASSERT_NE(shot, nullptr);
    renderharness::compareWithReference(shot, "leaf_cards_round_three", kLeafShotTolerance, kLeafShotShare);
    shot->release();
}

} // namespace
