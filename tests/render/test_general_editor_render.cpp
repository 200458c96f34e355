/*
 * Draws the person editor and the portrait picker with real OpenGL and judges them by counting
 * pixels, not by stored pictures. The editor test links a married couple in the people database,
 * then renders the basic, family and social pages and compares each page with the one before it.
 * The picker test feeds in a fixed list of twelve portraits and checks where the grid has ink and
 * where it is empty. In both, the public layer has to be moved into the new scene before a screen
 * is opened. The database, the screen stack and the picker's sources are shared state, so they are
 * reset around or within the tests.
 */
#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "2d/CCSpriteFrameCache.h"
#include "RenderHarness.h"
#include "gui/framework/CPublicLayer.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "editor/CPeopleDatabase.h"
#include "gui/editors/CEditorGeneralUI.h"
#include "gui/editors/CEditorSelecticonUI.h"
#include "general/CPortraitManager.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "platform/CCImage.h"

using namespace cocos2d;
using renderharness::describe;
using renderharness::drawnOverFrame;
using renderharness::kFrameColour;
using renderharness::near;
using renderharness::pixelAt;

namespace {

class GeneralEditorRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        setLanguageId(0);
        setLanguageCode("en");
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/elements/a1.plist");
        loadStyleTables();
        resetOpenScreenStack();
        CPeopleDatabase::destroyInstance();
    }
    void TearDown() override
    {
        // The editor shows records that live in the people database, so it is closed before the
        // database is destroyed in the next step.
        if (CEditorGeneralUI* editor = CEditorGeneralUI::getInstance(); editor != nullptr && editor->isVisible())
            editor->close();
        CPeopleDatabase::destroyInstance();
        resetOpenScreenStack();
        StyleTables::get().clear();
    }
};

// Pixels of the box that differ clearly between two frames.
int differingPixels(Image* a, Image* b, int x0, int y0, int x1, int y1)
{
    int n = 0;
    // Both ends of each range count: the box 130..300 by 80..150 holds 171 x 71 = 12141 pixels, so
    // a bar of 200 asks for under 2 percent of them to change.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            n += near(pixelAt(a, x, y), pixelAt(b, x, y), 10) ? 0 : 1;
    return n;
}

TEST_F(GeneralEditorRender, BasicAndFamilyPagesOfASamplePerson)
{
    Scene* s = Scene::create();
    CPublicLayer::getInstance()->moveToScene(s);
    CEditorGeneralUI* editor = CEditorGeneralUI::getInstance();
    ASSERT_NE(editor, nullptr);
    CPeopleRecord* p = CPeopleDatabase::getInstance()->createCustomPerson();
    ASSERT_NE(p, nullptr);
    p->surname = "Harl";
    p->name = "Venn";
    p->word = "Oak";
    p->sex = 1;
    // The years have to stay in order: born in 180, first active at 16 in 196, dead at 60 in 240.
    p->birth = 180;
    p->deathyear = 240;
    p->debutyear = 196;
    p->icon = 1;
    CPeopleRecord* wife = CPeopleDatabase::getInstance()->createCustomPerson();
    ASSERT_NE(wife, nullptr);
    wife->surname = "Ostra";
    wife->name = "Lin";
    wife->sex = 0;
    wife->icon = 2;
    // A marriage is two one-way links, and push_back sets just one of them. Each record therefore
    // lists the other, the husband standing in his wife's list under the same field name.
    p->wife.push_back(wife);
    wife->wife.push_back(p);
    editor->open({p, wife}, p, 0);

    Image* basic = renderharness::renderScene(s, "general_editor_basic");
    ASSERT_NE(basic, nullptr);
    // The 1920 x 1080 screen at a sixth: the page's value column and the list hold text over the frame.
    EXPECT_TRUE(near(pixelAt(basic, 300, 120), kFrameColour, 14)) << describe(pixelAt(basic, 300, 120));
    // The box is about 95 by 70 pixels, so 100 drawn pixels is a low floor: it shows that the rows
    // have text, not what the text says.
    const int basicInk = drawnOverFrame(basic, 165, 80, 260, 150);
    EXPECT_GT(basicInk, 100) << "basic page rows";
    EXPECT_LT(pixelAt(basic, 2, 2).r, 60) << "dimmed backdrop: " << describe(pixelAt(basic, 2, 2));

    editor->selectTab(5);
    Image* family = renderharness::renderScene(s, "general_editor_family");
    ASSERT_NE(family, nullptr);
    // The family page shows its slots where the basic rows were.
    const int differing = differingPixels(basic, family, 130, 80, 300, 150);
    EXPECT_GT(differing, 200);

    editor->selectTab(6);
    Image* social = renderharness::renderScene(s, "general_editor_social");
    ASSERT_NE(social, nullptr);
    // The family page is the yardstick here, since it was the last one shown; a tab that failed to
    // switch would give almost no difference. The box starts at y 60 instead of 80 and so takes in
    // 20 more rows at the bottom.
    const int changed = differingPixels(family, social, 130, 60, 300, 150);
    EXPECT_GT(changed, 200) << "the social page's slots";
    basic->release();
    family->release();
    social->release();
}

TEST_F(GeneralEditorRender, TheIconPickersPortraitGrid)
{
    Scene* s = Scene::create();
    CPublicLayer::getInstance()->moveToScene(s);
    CPortraitManager::recreate();
    CEditorSelecticonUI::TIconSources sources;
    // The same twelve ids are returned whatever the flag says, so the grid's shape is known
    // beforehand: ten in the first row and two left over.
    sources.portraits = [](bool) { return std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; };
    CEditorSelecticonUI::setIconSources(sources);
    CEditorSelecticonUI* picker = CEditorSelecticonUI::getInstance();
    ASSERT_NE(picker, nullptr);
    picker->openIconList(0, 3, 1);
    Image* grid = renderharness::renderScene(s, "general_editor_icon_grid");
    ASSERT_NE(grid, nullptr);
    // Ten portraits in the first row, two in the second, and the frame empty below them (y counts upward).
    EXPECT_GT(drawnOverFrame(grid, 31, 160, 290, 183), 2500) << "the first row";
    // Ten portraits between x 31 and 290 take about 26 pixels each, so two end near 31 + 52 = 83,
    // the right edge of this box. The box that must be empty starts at 90, clear of them.
    EXPECT_GT(drawnOverFrame(grid, 31, 130, 83, 152), 400) << "the second row's two";
    EXPECT_LT(drawnOverFrame(grid, 90, 130, 290, 152), 40) << "the rest of the second row";
    EXPECT_LT(drawnOverFrame(grid, 31, 55, 290, 115), 40) << "below the grid";
    picker->closeWithoutChoice();
    // The sources are static and outlast the picker, so the fixed list is taken out again for
    // whoever opens it next.
    CEditorSelecticonUI::setIconSources({});
    grid->release();
}

} // namespace
