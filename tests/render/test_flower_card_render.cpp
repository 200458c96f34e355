// The flower-card screen drawn mid-game against its stored picture: both hands (the player's faces, the
// computer's backs), the table cards, the deck and the highlight around a table card the player may take.
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "common/GlobalNode.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/cards/HuaPaiCanvas.h"
#include "gui/cards/HuaPaiUI.h"
#include "huapai/CGameTable.h"
#include "platform/CCImage.h"

using namespace cocos2d;

namespace {

constexpr int kCardShotTolerance = 24;
constexpr double kCardShotShare = 0.02;
constexpr int kCardShotSeed = 4;

class FlowerCardRender : public SampleSceneTest {
protected:
    // Large enough to tell the cards' pictures and the highlight apart.
    renderharness::SizedWindow window{960, 540};
    void TearDown() override
    {
        if (HuaPaiUI* screen = HuaPaiUI::existing())
            screen->onLeave();
        Director::getInstance()->getScheduler()->update(0);
        HuaPaiCanvas::setGameSeed(std::nullopt);
        SampleSceneTest::TearDown();
    }
};

TEST_F(FlowerCardRender, MidGameWithBothHandsTheTableAndAHighlightedCard)
{
    HuaPaiCanvas::setGameSeed(kCardShotSeed);
    CGeneralManager* generals = CGeneralManager::getInstance();
    CGeneral* red = generals->getGeneral(1);
    CGeneral* blue = generals->getGeneral(2);
    ASSERT_TRUE(red && blue);
    HuaPaiUI* screen = HuaPaiUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->startGame(0, red, blue);
    CGameTable* table = screen->canvas()->table();
    ASSERT_NE(table, nullptr);
    // The scene is shown once, so that the canvas's step runs from here on.
    if (Image* start = renderharness::renderScene(scene, "flower_cards_deal"))
        start->release();
    runFrames(9.5f);
    ASSERT_EQ(table->redSelecting, 1) << "the deal is over and the player's turn waits";
    // The first hand card with a match, raised: the table cards of its suit light up.
    CGameCard* chosen = nullptr;
    for (CGameCard* c : table->area(AREA_RED_HAND)->cards())
        if (c->dim == 0.f && !cardsOfSameSuit(c, table->area(AREA_TABLE)->cards()).empty())
            chosen = c;
    ASSERT_NE(chosen, nullptr);
    screen->canvas()->click(chosen->x + kCardWidth / 2, chosen->y + kCardHeight / 2);
    runFrames(0.5f);
    ASSERT_FALSE(table->tableArea()->highlighted().empty()) << "a table card is highlighted";
    Image* shot = renderharness::renderScene(scene, "flower_cards_mid_game");
    ASSERT_NE(shot, nullptr);
    renderharness::compareWithReference(shot, "flower_cards_mid_game", kCardShotTolerance, kCardShotShare);
    shot->release();
}

} // namespace
