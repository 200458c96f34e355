// The field layout on the shipped battle screen: its prompt, rows and bubble, answered through the screen's
// own buttons, and nothing left bound to a layout once the battle is torn down.
#include <gtest/gtest.h>

#include "../GuiFixture.h"
#include "common/LanguageManager.h"
#include "general/CArmyTypeManager.h"
#include "gui/battle/CBattleAllUiManager.h"
#include "map/ArmySetupFile.h"
#include "map/CCorps.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CReinforcementMember.h"
#include "map/FieldLayoutDeployment.h"
#include "platform/CCFileUtils.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <memory>
#include <vector>

using namespace cocos2d;

namespace {

// Presses a widget as a finished touch would.
class ClickProbe : public ui::Widget {
public:
    // Naming the member through the derived class gives access to the protected release handler.
    // The call goes straight to the widget, with no touch, hit test or visibility check, so it
    // also works on a hidden button.
    static void click(ui::Widget* widget)
    {
        void (ui::Widget::*release)() = &ClickProbe::releaseUpEvent;
        (widget->*release)();
    }
};

class DeploymentHud : public CBattleAllUiManager {};

class BattleDeploymentScreenTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/elements/a1.plist");
        // Saved before "res" is added, so TearDown can put back the list without it.
        paths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->addSearchPath("res");
        previousLayer = CurrentMapLayer();
        previousHud = CurrentBattleHud();
        // The setter returns the maker it replaces, which TearDown hands back; InstallFieldLayouts
        // runs later, once the hud is built.
        previousMaker = SetDeploymentMaker(nullptr);
        CMapLayer::DestroyInstance();
        CArmyTypeManager::getInstance()->load();
        hud = new DeploymentHud;
        ASSERT_TRUE(hud->init());
        ASSERT_TRUE(hud->BuildUI());
        scene->addChild(hud);
        // The scene retained the hud in addChild, so this drops the creating reference and leaves
        // the scene as owner. The raw pointer stays usable until TearDown removes the hud from its
        // parent.
        hud->release();
        InstallFieldLayouts();
        // Two armies for each side: ids 0 and 1, then 10 and 11, with army types 1 and 23. The
        // first test's count of four placed units rests on these loops.
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 2; ++i) {
                battleArmy army;
                army.id = 10 * side + i;
                army.armyType = i ? 23 : 1;
                army.number = 2000;
                members.push_back(std::make_unique<CReinforcementMember>(army));
                // The corps gets a bare pointer; the members vector keeps ownership and must
                // outlast the battle.
                sides[side].m_members.push_back(members.back().get());
            }
    }
    void TearDown() override
    {
        CMapLayer::DestroyInstance();
        CMapObjectPool::releaseAllMapObjects();
        SetDeploymentMaker(previousMaker);
        hud->removeFromParent();
        // Restored after the layer and the hud are gone, so that nothing their removal does to the
        // current pointers carries over into the next test.
        SetCurrentMapLayer(previousLayer);
        SetCurrentBattleHud(previousHud);
        FileUtils::getInstance()->setSearchPaths(paths);
        GuiTest::TearDown();
    }
    // Looked up afresh on each call: child 4 of the forecast group is the prompt, and its child 0
    // holds the text at tag 0 and the buttons at tags 1 and 2.
    Node* prompt() const { return hud->forecastGroup->getChildByTag(4); }
    ui::Button* promptButton(int tag) const
    {
        return dynamic_cast<ui::Button*>(prompt()->getChildByTag(0)->getChildByTag(tag));
    }
    std::string promptText() const
    {
        auto* text = dynamic_cast<ui::Text*>(prompt()->getChildByTag(0)->getChildByTag(0));
        return text ? text->getString() : "";
    }

    CBattleAllUiManager* hud = nullptr;
    IMapLayerQueries* previousLayer = nullptr;
    IBattleHud* previousHud = nullptr;
    DeploymentMaker previousMaker;
    std::vector<std::string> paths;
    std::vector<std::unique_ptr<CReinforcementMember>> members;
    CCorps sides[2];
};

} // namespace

TEST_F(BattleDeploymentScreenTest, ThePlayerAnswersTheLayoutThroughTheScreensPrompt)
{
    CMapLayer* layer = CMapLayer::GetInstance();
    ASSERT_NE(layer, nullptr);
    layer->Init("battlefiled1.sgm", &sides[0], 1, &sides[1], 2, 0, 0, 1, -1, nullptr, nullptr);
    ASSERT_FALSE(layer->SetupFailed());
    layer->Update(0);
    ASSERT_NE(prompt(), nullptr);
    EXPECT_TRUE(prompt()->isVisible());
    EXPECT_EQ(promptText(), CLanguageManager::getInstance()->getText(2856));
    ASSERT_NE(promptButton(1), nullptr);
    ClickProbe::click(promptButton(1)); // automatic
    EXPECT_FALSE(prompt()->isVisible());
    // The click only hides the first question; the second, with text 2860, is up after the next
    // update.
    layer->Update(0);
    EXPECT_TRUE(prompt()->isVisible());
    EXPECT_EQ(promptText(), CLanguageManager::getInstance()->getText(2860));
    ClickProbe::click(promptButton(1)); // keep
    layer->Update(0);
    EXPECT_EQ(layer->m_deployDone, 1);
    // Counts only sprites that stand on a tile and belong to side 0 or 1: two sides with two
    // armies each make 4.
    int placed = 0;
    for (const CMapSprite* unit : layer->m_unitSprites)
        placed += unit->m_tile && unit->m_side < 2 ? 1 : 0;
    EXPECT_EQ(placed, 4);
    EXPECT_FALSE(prompt()->isVisible());
    layer->ReleaseBattle();
}

TEST_F(BattleDeploymentScreenTest, ABattleEndedDuringThePromptLeavesNoButtonBoundToItsLayout)
{
    CMapLayer* layer = CMapLayer::GetInstance();
    ASSERT_NE(layer, nullptr);
    layer->Init("battlefiled1.sgm", &sides[0], 1, &sides[1], 2, 0, 0, 1, -1, nullptr, nullptr);
    layer->Update(0);
    ASSERT_TRUE(prompt()->isVisible());
    // Ends the battle with the question still unanswered. The hud belongs to the scene, so its
    // buttons outlive the layout and can still be pressed below.
    layer->ReleaseBattle();
    EXPECT_FALSE(prompt()->isVisible()) << "the prompt goes with the layout";
    ClickProbe::click(promptButton(1)); // would reach the deleted layout if it were still bound
    ClickProbe::click(promptButton(2));
}
