// The duel and tournament screens drawn on the sample stage at the player's window size: the preparation with
// five rounds filled, a duel frame with a damage number and both bars, the result panel, the bracket with the
// player's red path, and the prize list.
#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "duel/TSoloSide.h"
#include "general/CGeneral.h"
#include "common/ITask.h"
#include "gui/duel/QuickDuel.h"
#include "gui/duel/CSoloAnimation.h"
#include "gui/duel/CSoloBattleUI.h"
#include "gui/duel/CSoloFrameTigger.h"
#include "gui/duel/CSoloReadyUI.h"
#include "gui/duel/CTournamentUI.h"
#include "platform/CCImage.h"
#include "platform/Platform.h"
#include "system/SetInfo.h"
#include "gui/framework/ScreenPattern.h"
#include "ui/UIButton.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <cstdio>
#include <deque>
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrameCache.h"
#include "2d/CCSpriteFrame.h"
#include <vector>

using namespace cocos2d;

namespace {

class WinningQuickDuel : public QuickDuel {
public:
    void startDuel(int, CGeneral*, CGeneral*, const int*, const int*, int, int, int, int) override
    {
        CSoloReadyUI* ready = CSoloReadyUI::existing();
        ready->resetAfterDuel();
        ready->deliverResult(3);
    }
};

class DuelScreensRender : public SampleSceneTest {
protected:
    renderharness::GameSizedWindow window;
    void SetUp() override
    {
        SampleSceneTest::SetUp();
        if (HasFatalFailure())
            return;
        CCamp* player = CCampManager::getInstance()->getPlayerCamp();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(player->getCapital(), nullptr);
        ASSERT_FALSE(player->getCapital()->getOfficerList().empty());
        mine = player->getCapital()->getOfficerList().front();
        generals.push_back(mine);
        for (int id = 1; id <= 107 && generals.size() < 16; ++id) {
            CCity* city = CCityManager::getInstance()->findCity(id);
            if (!CCity::isValid(city))
                continue;
            for (CGeneral* g : city->getOfficerList())
                if (g != nullptr && g != mine && generals.size() < 16) {
                    generals.push_back(g);
                    if (theirs == nullptr && !g->isInPlayerCamp())
                        theirs = g;
                }
        }
        ASSERT_EQ(generals.size(), 16u);
        ASSERT_NE(theirs, nullptr);
        savedMode = theSetInfo().functionMode;
    }
    void TearDown() override
    {
        theSetInfo().functionMode = savedMode;
        QuickDuel::setInstance(nullptr);
        if (CSoloBattleUI* screen = CSoloBattleUI::existing())
            screen->close();
        if (CSoloReadyUI* ready = CSoloReadyUI::existing()) {
            ready->resetAfterDuel();
            ready->setResultCallback(nullptr);
        }
        if (CTournamentUI* bracket = CTournamentUI::getInstance())
            bracket->closeTournament();
        SampleSceneTest::TearDown();
    }
    CSoloBattleUI* openDuelScreen()
    {
        // Only a few sample generals duel with a model of the sample data; these two borrow two of them.
        mine->solores = "tarquen";
        theirs->solores = "orvald";
        CSoloReadyUI* ready = CSoloReadyUI::getInstance();
        ready->showDuelReady(storyDuelRequest(mine, theirs));
        ready->fillRandomRounds();
        // The scene runs from here on, so that the generals' animations run once they start.
        if (Image* before = renderharness::renderScene(scene, "duel_before_start"))
            before->release();
        theSetInfo().functionMode = 1;
        ready->confirmDuelRounds();
        // The generals' sheets load as in the game, stepped here; their completion places both on the stage.
        ITask* loading = nullptr;
        soloTaskStartHook = [&loading](ITask* task) { loading = task; };
        ready->startDuel(1);
        CSoloBattleUI* screen = CSoloBattleUI::existing();
        if (loading != nullptr) {
            for (int i = 0; i < 4000 && loading->Update(1.0f / 60) != ITask::TASK_FINISHED; ++i) {
            }
            delete loading;
        }
        soloTaskStartHook = nullptr;
        if (screen != nullptr)
            screen->startPlay(0);
        return screen;
    }
    std::vector<CGeneral*> generals;
    CGeneral* mine = nullptr;
    CGeneral* theirs = nullptr;
    int savedMode = 1;
};

TEST_F(DuelScreensRender, ThePreparationWithFiveRounds)
{
    CSoloReadyUI* ready = CSoloReadyUI::getInstance();
    ASSERT_NE(ready, nullptr);
    ready->showDuelReady(storyDuelRequest(mine, theirs));
    ready->fillRandomRounds();
    Image* shot = renderharness::renderScene(scene, "duel_ready");
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(shot), 20000);
    for (int slot = 0; slot < CSoloReadyUI::kRounds; ++slot)
        EXPECT_NE(ready->roundText(slot)->getString(), "---") << slot;
    EXPECT_TRUE(ready->confirmButton()->isEnabled());
    shot->release();
}

TEST_F(DuelScreensRender, ADuelFrameWithADamageNumberAndBars)
{
    CSoloBattleUI* screen = openDuelScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->loadingShown());
    Node* node = Node::create();
    node->setPosition(300, 200);
    // One playback event of that kind and value, fired at the node for the side.
    auto fire = [screen](Node* at, int kind, int value, int side) {
        TSoloEvent event;
        event.kind = kind;
        event.value = value;
        CSoloFrameTigger trigger(event, at, nullptr, screen, side);
        screen->onFrameEvent(&trigger);
    };
    fire(node, kSoloDamage, 30, 0);
    fire(node, kSoloAnger, 4, 1);
    // A burst and a fall play from the effect layouts on the effect layer.
    const std::size_t before = screen->effectLayer()->getChildrenCount();
    Node* elsewhere = Node::create();
    elsewhere->setPosition(300, 60);
    fire(elsewhere, kSoloEffect, 11, 0);
    fire(elsewhere, kSoloEffect, 17, 1);
    EXPECT_EQ(screen->effectLayer()->getChildrenCount(), before + 2) << "both effect layouts load";
    ASSERT_NE(screen->animation(), nullptr);
    EXPECT_FALSE(screen->animation()->left().frames.empty()) << mine->solores;
    EXPECT_NE(screen->animation()->left().node->getParent(), nullptr) << "placed on the stage";
    // A few frames of the playback, so that both generals stand in their first pictures.
    for (int i = 0; i < 3; ++i)
        Director::getInstance()->getScheduler()->update(1.0f / 60);
    EXPECT_NE(screen->animation()->left().sprite->getTexture(), nullptr);
    Image* shot = renderharness::renderScene(scene, "duel_frame");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(screen->rightHealth(), 70);
    EXPECT_EQ(screen->barPicture(1), "elements/a1/new_solo_08_1.png");
    EXPECT_NE(screen->effectLayer()->getChildByTag(CSoloBattleUI::kDamageNumberTag), nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(shot), 20000);
    shot->release();
}

TEST_F(DuelScreensRender, TheResultPanel)
{
    CSoloBattleUI* screen = openDuelScreen();
    ASSERT_NE(screen, nullptr);
    TSoloEvent end;
    end.kind = kSoloResult;
    end.value = 1003;
    Node* node = Node::create();
    CSoloFrameTigger endTrigger(end, node, nullptr, screen, 1);
    screen->showResult(&endTrigger);
    Image* shot = renderharness::renderScene(scene, "duel_result");
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(screen->resultPanel()->isVisible());
    EXPECT_EQ(screen->resultPicture(), "elements/a1/new_solo_25_en.png");
    shot->release();
}

TEST_F(DuelScreensRender, TheBracketWithARedPathAndThePrizeList)
{
    WinningQuickDuel quick;
    QuickDuel::setInstance(&quick);
    theSetInfo().functionMode = 0;
    CTournamentUI* bracket = CTournamentUI::getInstance();
    ASSERT_NE(bracket, nullptr);
    platform::crtSrand(12);
    seedRandom(12); // the prize list and the seats are draws of the game generator
    bracket->resetBracket();
    bracket->showPrizePreview();
    showScreen(bracket, bracket);
    CTournamentTask task(bracket, generals, mine);
    for (int i = 0; i < 60 * 60 && task.currentMatch() < 24; ++i) {
        task.Update(0);
        // The player's matches: his rounds filled at random and confirmed.
        if (CSoloReadyUI* ready = CSoloReadyUI::existing(); ready && ready->isVisible() && ready->awaitsResult()) {
            ready->fillRandomRounds();
            ready->confirmDuelRounds();
        }
        CGlobalNode::getInstance()->update(1.0f / 60);
    }
    Image* shot = renderharness::renderScene(scene, "tournament_bracket");
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(shot), 20000);
    shot->release();
    bracket->onPrizeListClicked();
    Image* list = renderharness::renderScene(scene, "tournament_prizes");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(bracket->prizeItems().empty());
    list->release();
    bracket->onPrizeListClosed();
}

} // namespace
