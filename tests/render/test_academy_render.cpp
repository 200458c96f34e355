// The academy student page drawn on the sample stage in its frame: a child of the player's camp chosen, his
// ability rows shown with their grade frames and progress bars.
#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "gui/framework/CPublicLayer.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "gui/buildings/CAcademyUI1.h"
#include "gui/pages/CBaseLayerUI.h"
#include "gui/pages/CTabFrameBase.h"
#include "2d/CCLabel.h"
#include "ui/UIText.h"
#include "base/CCDirector.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/widgets/CGeneralHead.h"
#include "ui/UIImageView.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "launch/StageGame.h"
#include "common/StagePaths.h"
#include "launch/StartupTables.h"
#include "platform/CCImage.h"
#include "ui/UICheckBox.h"
#include "ui/UIScrollView.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

// Names of the engine by using-declarations, not the whole namespace: its SpriteFrame would meet the game's.
using cocos2d::Color4B;
using cocos2d::Director;
using cocos2d::Image;
using cocos2d::Scene;
using cocos2d::Size;
using cocos2d::Vec2;
using renderharness::describe;
using renderharness::pixelAt;

namespace {

class AcademyRender : public SampleSceneTest {
protected:
    void TearDown() override
    {
        CAcademyUI1::unregisterPage();
        destroyTabFrames();
        resetTabPageDescriptors();
        CAcademyUI1::destroyInstance();
        SampleSceneTest::TearDown();
    }
};

TEST_F(AcademyRender, TheStudentPageWithAChildChosen)
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    // The sample stage has no children yet: one of the capital's officers stands in as a child of ten.
    CGeneral* child = nullptr;
    for (CGeneral* g : capital->getOfficerList())
        if (g && g != player->getLeader())
            child = g;
    ASSERT_NE(child, nullptr);
    child->birth = campaignInPlay().year - 10;
    child->personalstate = 1;
    player->setStrengthenSize(3);
    CAcademyUI1::registerPage();
    CBaseLayerUI::getInstance()->openPages(6, frameMenuRow(6).titlePicture, {&tabPageDescriptor(CAcademyUI1::kPageKind)},
                                           0, capital, 0);
    CAcademyUI1* page = CAcademyUI1::getInstance();
    ASSERT_NE(page, nullptr);
    page->showPage(0);
    ASSERT_EQ(page->list()->getItemCount(), 1);
    page->onStudentSelected(child);
    ASSERT_EQ(page->view(), 1);
    Image* shot = renderharness::renderScene(scene, "academy_student_page");
    ASSERT_NE(shot, nullptr);
    // The first ability row's grade frame and box stand at the top of the ability view.
    const Vec2 box = page->abilityBox(0)->convertToWorldSpace(page->abilityBox(0)->getContentSize() / 2);
    const Size design = Director::getInstance()->getWinSize();
    const int x = static_cast<int>(box.x / design.width * static_cast<float>(shot->getWidth()));
    const int y = static_cast<int>(box.y / design.height * static_cast<float>(shot->getHeight()));
    ASSERT_TRUE(x >= 0 && y >= 0 && x < shot->getWidth() && y < shot->getHeight()) << x << " " << y;
    const Color4B boxColour = pixelAt(shot, x, y);
    const Color4B corner = pixelAt(shot, 1, 1);
    EXPECT_FALSE(renderharness::near(boxColour, corner, 12)) << describe(boxColour) << " against " << describe(corner);
    shot->release();

    // The pupils' list, the chosen pupil's portrait and chart and his skill boxes stand side by side, each
    // clear of the others, inside the window (the journey through the academy's tabs checks them against the
    // city frame the plate opens).
    const cocos2d::Rect inside(Vec2::ZERO, design);
    struct Part {
        const char* name;
        cocos2d::Rect box;
    };
    const Part parts[] = {{"list", renderharness::worldBox(page->list())},
                          {"portrait", renderharness::worldBox(page->portrait()->getFrame())},
                          {"chart", renderharness::worldBox(page->chart())},
                          {"skills", renderharness::worldBox(page->skillGroup())}};
    for (const Part& a : parts) {
        EXPECT_TRUE(inside.containsPoint(a.box.origin) &&
                    inside.containsPoint(Vec2(a.box.getMaxX(), a.box.getMaxY())))
            << a.name << " runs out of the window";
        for (const Part& b : parts)
            if (&a < &b) {
                EXPECT_FALSE(a.box.intersectsRect(b.box)) << a.name << " overlaps " << b.name;
            }
    }
}

// A page name of several words too long for its tab goes on two lines at nearly its neighbours' size, inside the
// tab, instead of shrinking onto one line; a short one keeps its size.
TEST_F(AcademyRender, ALongTabCaptionGoesOnTwoLinesInsideItsTab)
{
    CAcademyUI1::registerPage();
    CBaseLayerUI::getInstance()->openPages(6, frameMenuRow(6).titlePicture, {&tabPageDescriptor(CAcademyUI1::kPageKind)},
                                           0, CCampManager::getInstance()->getPlayerCamp()->getCapital(), 0);
    cocos2d::ui::CheckBox* tab = CBaseLayerUI::getInstance()->tab(0);
    ASSERT_NE(tab, nullptr);
    auto* caption = dynamic_cast<cocos2d::ui::Text*>(tab->getChildByTag(0));
    ASSERT_NE(caption, nullptr);
    const Size room = tab->getContentSize();
    const struct {
        const char* words;
        int lines;
        float smallestScale;
    } cases[] = {{"Seat of government", 2, 0.75f}, {"Personnel office", 2, 0.75f}, {"Pupils", 1, 1.f}};
    for (const auto& c : cases) {
        caption->setString(c.words);
        applyTabStyle(tab);
        EXPECT_EQ(caption->getString(), c.words) << "the caption keeps its words for whoever reads it";
        EXPECT_EQ(caption->getLabel()->getStringNumLines(), c.lines) << c.words;
        EXPECT_GE(caption->getScale(), c.smallestScale) << c.words;
        const Size drawn = caption->getVirtualRendererSize() * caption->getScale();
        EXPECT_LE(drawn.width, room.width) << c.words;
        EXPECT_LE(drawn.height, room.height) << c.words;
    }
}

} // namespace
