#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "2d/CCScene.h"
#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"
#include "BuildPaths.h"
#include "RenderHarness.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "general/CSpecialAttributeManager.h"
#include "gui/lists/CGenaralFeatureList.h"
#include "common/GuideMode.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "platform/CCImage.h"
#include "ui/UIImageView.h"

using namespace cocos2d;
using renderharness::borrowElementFrame;
using renderharness::describe;
using renderharness::pixelAt;

namespace {

// The sample sheet has no inactive mark picture yet: it borrows a sheet frame of a known colour.
Vec2 worldPoint(Node* node, float x, float y)
{
    return node->convertToWorldSpace(Vec2(x, y));
}

class FeatureListRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        setLanguageId(0);
        setLanguageCode("en");
        guideMode = guideRunning = false;
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/elements/a1.plist");
        loadStyleTables();
        resetOpenScreenStack();
        borrowElementFrame("elements/a1/test_inactive_mark.png", "new_personnel_08_2");
        CSpecialAttributeManager::getInstance()->loadFromText(
            R"({"rows": [{"ID": 5, "NAME": 38451, "Class": 2}, {"ID": 6, "NAME": 38452, "EXPCONDITION": 5000}]})");
    }
    void TearDown() override
    {
        std::ifstream in(std::string(VARKELM_DATA_DIR) + "/" + CSpecialAttributeManager::kPath);
        std::stringstream shipped;
        shipped << in.rdbuf();
        CSpecialAttributeManager::getInstance()->loadFromText(shipped.str());
        resetOpenScreenStack();
        StyleTables::get().clear();
    }
};

TEST_F(FeatureListRender, NineSliceRowsSpanTheTemplateAndMarkTheInactiveAttribute)
{
    Scene* scene = Scene::create();
    CGenaralFeatureList* list = CGenaralFeatureList::create(0, 0, 900, 400, nullptr);
    ASSERT_NE(list, nullptr);
    // The mark of an attribute that does not count yet, drawn in a colour of its own.
    auto* tmpl = static_cast<Node*>(list->getRowTemplate());
    ASSERT_NE(tmpl, nullptr);
    auto* mark = dynamic_cast<ui::ImageView*>(tmpl->getChildByTag(CGenaralFeatureList::kInactiveMark));
    ASSERT_NE(mark, nullptr);
    mark->loadTexture("elements/a1/test_inactive_mark.png", ui::Widget::TextureResType::PLIST);
    mark->ignoreContentAdaptWithSize(false);
    mark->setContentSize(Size(40.f, 40.f));
    list->setScale(0.33f);
    list->setPosition(Vec2(6.f, 40.f));
    scene->addChild(list);
    CGeneral general(21);
    general.specialattr[0] = 5;
    general.specialattr[1] = 6;
    list->setGeneral(&general);

    Node* active = nullptr;
    Node* waiting = nullptr;
    for (Node* row : list->getRowPool()) {
        if (row->isVisible() && row->getTag() == 0)
            active = row;
        if (row->isVisible() && row->getTag() == 1)
            waiting = row;
    }
    ASSERT_NE(active, nullptr);
    ASSERT_NE(waiting, nullptr);

    Image* image = renderharness::renderScene(scene, "feature_list");
    ASSERT_NE(image, nullptr);
    const Size cell = list->getCellSize();
    // The row picture is cut into nine slices that fill the template's whole width, so its right end shows
    // the row's colour as its middle does.
    Vec2 middle = worldPoint(active, cell.width * 0.5f, 8.f);
    Vec2 rightEnd = worldPoint(active, cell.width - 20.f, 8.f);
    Vec2 outside = worldPoint(active, cell.width + 30.f, 8.f);
    Color4B inside = pixelAt(image, int(middle.x), int(middle.y));
    // The sheet's own row picture, dark under the rows' light texts: without it the rows showed what lay
    // beneath, pale, and the texts could not be read.
    EXPECT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName(CNineSliceRowList::kRowFrame), nullptr);
    EXPECT_LT(inside.r + inside.g + inside.b, 3 * 128) << describe(inside);
    EXPECT_EQ(describe(pixelAt(image, int(rightEnd.x), int(rightEnd.y))), describe(inside));
    EXPECT_NE(describe(pixelAt(image, int(outside.x), int(outside.y))), describe(inside)) << "nothing past the cell";
    // Only the row whose attribute does not count shows the mark.
    Node* markCell = waiting->getChildByTag(CGenaralFeatureList::kInactiveMark);
    Vec2 markAt = markCell->convertToWorldSpace(Vec2(20.f, 20.f));
    Vec2 sameOnActive = worldPoint(active, markCell->getPositionX(), markCell->getPositionY());
    EXPECT_NE(describe(pixelAt(image, int(markAt.x), int(markAt.y))),
              describe(pixelAt(image, int(sameOnActive.x), int(sameOnActive.y))))
        << "the inactive row's mark";
    image->release();
}

} // namespace
