/*
 * Draws a one-row general list above a one-row city list in a single scene, then compares two
 * pixels to see that an equipment icon shows at the right end of the general's row. SetUp loads
 * the sprite sheet first, because the icon and badge frames are borrowed from it, and TearDown
 * clears the screen stack and style tables that outlive a test. The rows reach the lists as
 * untyped pointers to locals of the test, so those objects have to stay alive until the picture is
 * taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/CCScene.h"
#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"
#include "RenderHarness.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/lists/CCityListVertical.h"
#include "gui/lists/CGeneralListVertical.h"
#include "common/GuideMode.h"
#include "gui/widgets/MyRichText.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "platform/CCImage.h"
#include "world/CCamp.h"
#include "world/CCity.h"

using namespace cocos2d;
using renderharness::borrowElementFrame;
using renderharness::describe;
using renderharness::pixelAt;

namespace {

// The sample sheet has no equipment or badge pictures of its own yet: they borrow sheet frames of known colours.
class ElementListRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        setLanguageId(0);
        setLanguageCode("en");
        guideMode = guideRunning = false;
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/elements/a1.plist");
        loadStyleTables();
        resetOpenScreenStack();
        // Six slots share five frames: slots 0 to 4 take endings 1 to 5, and slot 5 wraps round to
        // 1 again.
        for (int slot = 0; slot < 6; ++slot)
            borrowElementFrame(itemFramePath(slot), "new_personnel_08_" + std::to_string(1 + slot % 5));
        borrowElementFrame(cityDimensionBadge(1), "new_login_32");
    }
    void TearDown() override
    {
        resetOpenScreenStack();
        StyleTables::get().clear();
    }
};

TEST_F(ElementListRender, GeneralAndCityRowsWithIconsAndBadges)
{
    Scene* scene = Scene::create();
    CGeneral general(7);
    general.strsurname = "Orrin";
    general.strname = "Vale";
    CGameItem sword, horse;
    general.item[0] = &sword;
    general.item[4] = &horse;
    CCamp camp;
    camp.active = 1;
    camp.color = 2;

    CGeneralListVertical* generals = CGeneralListVertical::create(0, 0, 744, 170, nullptr, nullptr);
    generals->setShowItemIcons(true);
    // Only kind 1 gets a text; for other kinds the segment list is left as it came.
    generals->rowTextProvider = [](void*, int kind, std::vector<RichTextSegment>& out) {
        if (kind == 1)
            out.push_back(RichTextSegment{"Troops 3200"});
    };
    generals->setScale(0.42f);
    generals->setPosition(Vec2(4.f, 150.f));
    scene->addChild(generals);
    std::vector<void*> rows{&general};
    // The list gets the address of the vector, not the pointers in it, so the vector must outlive
    // the drawing too.
    generals->setItems(TGameListItems{&rows, 1, nullptr, nullptr, false});

    CCity city;
    city.strname = "Ashford";
    city.dim = 1;
    city.setCamp(&camp);
    CCityListVertical* cities = CCityListVertical::create(0, 0, 744, 170, nullptr, nullptr);
    cities->setScale(0.42f);
    cities->setPosition(Vec2(4.f, 20.f));
    scene->addChild(cities);
    std::vector<void*> cityRows{&city};
    cities->setItems(TGameListItems{&cityRows, 1, nullptr, nullptr, false});

    Image* image = renderharness::renderScene(scene, "element_lists");
    ASSERT_NE(image, nullptr);
    // Slot 4's icon sits against the right inset of the general row, slot 0's just left of it.
    Color4B right = pixelAt(image, int(4.f + 0.42f * (744.f - 25.f - 20.f)), int(150.f + 0.42f * 68.f));
    // The icon sample falls at x = 4 + 0.42 * 699 = 297 and y = 150 + 0.42 * 68 = 178. This one,
    // at y 236, is higher than 150 + 0.42 * 170 = 221, the scaled height of the general list.
    Color4B background = pixelAt(image, 316, 236);
    EXPECT_NE(describe(right), describe(background)) << "an equipment icon at the right edge";
    image->release();
    // Unlinks the city from the camp while both locals still exist.
    city.setCamp(nullptr);
}

} // namespace
