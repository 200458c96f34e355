// The general details screen and its pop-up drawn with real GL from the bundled screen files: the attribute
// page, the equipment page with an upgraded portrait, the profile page and the pop-up.
#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "RenderHarness.h"
#include "WorldFixture.h"
#include "gui/framework/CPublicLayer.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/generals/CGeneralPopInfoUI.h"
#include "gui/generals/CGernalDetailsUI.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "launch/GameData.h"
#include "platform/CCImage.h"
#include "system/SetInfo.h"
#include "world/CCampManager.h"

using namespace cocos2d;
using renderharness::describe;
using renderharness::near;
using renderharness::pixelAt;

namespace {

// The screen file's colours: the panel and the pages.
const Color4B kPanel(38, 44, 60, 255);
const Color4B kPage(48, 56, 76, 255);
const Color4B kPopPanel(44, 52, 72, 255);
// The background the sample world's upgraded portraits stand on (a hanging in one colour, its folds a little
// paler).
const Color4B kBackground(70, 44, 32, 255);

// Whether some pixel of the box differs clearly from the ground: drawn text, rows or pictures.
bool hasDrawnPixel(Image* image, int x0, int y0, int x1, int y1, const Color4B& ground)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (!near(pixelAt(image, x, y), ground, 40))
                return true;
    return false;
}

// The 1920 x 1080 screen fits the 320 x 240 window at a sixth, 30 pixels from the bottom: a page point (x, y)
// of the pages (placed at panel point 250, 0) is window pixel (42 + x / 6, 30 + y / 6).
class GeneralDetailsRender : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        renderharness::prepareScreens();
        settingsWas = theSetInfo();
        s = Scene::create();
        CPublicLayer::getInstance()->moveToScene(s);
        screen = CGernalDetailsUI::getInstance();
        shown = leader(0);
    }
    void TearDown() override
    {
        if (CGeneralPopInfoUI::getInstance()->isVisible())
            CGeneralPopInfoUI::getInstance()->onCloseButton(nullptr);
        screen->close();
        CCampManager::getInstance()->setDlcBit(4, false);
        theSetInfo() = settingsWas;
        resetOpenScreenStack();
        StyleTables::get().clear();
        WorldFixture::TearDown();
    }
    Image* render(const char* name) { return renderharness::renderScene(s, name); }
    SetInfo settingsWas;
    Scene* s = nullptr;
    CGernalDetailsUI* screen = nullptr;
    CGeneral* shown = nullptr;
};

TEST_F(GeneralDetailsRender, TheAttributePage)
{
    screen->showGeneral({leader(0), officer(1), officer(2)}, shown, true);
    Image* image = render("general_details_attributes");
    ASSERT_NE(image, nullptr);
    const Color4B panel = pixelAt(image, 20, 200);
    EXPECT_TRUE(near(panel, kPanel, 10)) << "panel: " << describe(panel);
    EXPECT_TRUE(hasDrawnPixel(image, 45, 35, 200, 135, kPage)) << "no ability rows drawn";
    EXPECT_TRUE(hasDrawnPixel(image, 2, 40, 40, 200, kPanel)) << "no general list drawn";
    image->release();
}

TEST_F(GeneralDetailsRender, TheEquipmentPageWithAnUpgradedPortrait)
{
    CCampManager::getInstance()->setDlcBit(4, true);
    theSetInfo().DLCportrait = 1;
    // General 1 of the sample world has four variants; the test world's leader takes his record.
    auto& table = CGeneralManager::getInstance()->getPortraitUpgradeMap();
    const auto saved = table;
    loadPortraitInfoTable();
    theSetInfo().DLCportrait = 1;
    ASSERT_TRUE(table.count(1) == 1) << "the sample world's record of general 1";
    table[shown->getId()] = table[1];
    theSetInfo().dlcPortraitIndexMap[shown->getId()] = 0;
    screen->showGeneral({shown}, shown, true);
    screen->selectPage(4);
    Image* image = render("general_details_equipment");
    ASSERT_NE(image, nullptr);
    // The variant picture (300 x 500 at picture point 12, 30 of the panel at page point 40, 20).
    const Color4B picture = pixelAt(image, 42 + (40 + 12 + 150) / 6, 30 + (20 + 30 + 250) / 6);
    EXPECT_FALSE(near(picture, kBackground, 30)) << "variant picture: " << describe(picture);
    // Its background shows right of the picture.
    const Color4B background = pixelAt(image, 42 + (40 + 450) / 6, 30 + (20 + 200) / 6);
    EXPECT_TRUE(near(background, kBackground, 16)) << "background: " << describe(background);
    EXPECT_TRUE(hasDrawnPixel(image, 150, 40, 300, 140, kPage)) << "no slots or item panel drawn";
    image->release();
    table = saved;
}

TEST_F(GeneralDetailsRender, TheProfilePage)
{
    screen->showGeneral({shown}, shown, true);
    screen->selectPage(5);
    Image* image = render("general_details_profile");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(hasDrawnPixel(image, 45, 40, 180, 140, kPage)) << "no profile rows drawn";
    image->release();
}

TEST_F(GeneralDetailsRender, ThePopUp)
{
    screen->showGeneral({shown}, shown, true);
    CGeneralPopInfoUI::getInstance()->show(shown, 0);
    Image* image = render("general_details_pop_up");
    ASSERT_NE(image, nullptr);
    // The 900 x 600 panel at a sixth: x 85..235, y 70..170.
    const Color4B panel = pixelAt(image, 88, 160);
    EXPECT_TRUE(near(panel, kPopPanel, 10)) << "pop-up panel: " << describe(panel);
    EXPECT_TRUE(hasDrawnPixel(image, 90, 75, 230, 150, kPopPanel)) << "no ability rows drawn";
    image->release();
}

} // namespace
