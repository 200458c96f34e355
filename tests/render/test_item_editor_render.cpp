/*
 * Draws the item editor's card and its import screen into pictures and counts the pixels drawn
 * over the frame inside chosen boxes. No campaign is started: each test makes its own scene, moves
 * the public layer into it and only then opens a screen. The editor works on a table local to its
 * test and the import screen on items the test owns, while the screens themselves are shared
 * instances that outlive the test. Closing and resetting them is therefore part of each run, in
 * the test body or in the teardown.
 */
#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "RenderHarness.h"
#include "editor/NewItemList.h"
#include "general/CGameItem.h"
#include "gui/editors/CEditorItemUI.h"
#include "gui/editors/CItemImportUI.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "platform/CCImage.h"

#include <memory>
#include <vector>

using namespace cocos2d;
using renderharness::drawnOverFrame;

namespace {

class ItemEditorRender : public ::testing::Test {
protected:
    void SetUp() override { renderharness::prepareScreens(); }
    void TearDown() override
    {
        // A test opens only one of the two screens, so each is looked up with existing() and
        // skipped when null. The editor's table pointer goes back to the shared table because the
        // test had aimed it at a local one.
        if (CEditorItemUI* editor = CEditorItemUI::existing()) {
            editor->onLeaveAnswered(1);
            editor->table = &newItemTable();
        }
        if (CItemImportUI* import = CItemImportUI::existing()) {
            import->onCloseClicked();
            import->reset();
        }
        resetOpenScreenStack();
        StyleTables::get().clear();
    }
};

TEST_F(ItemEditorRender, TheItemCardWithItsBonusPage)
{
    Scene* s = Scene::create();
    CPublicLayer::getInstance()->moveToScene(s);
    CEditorItemUI* editor = CEditorItemUI::getInstance();
    ASSERT_NE(editor, nullptr);
    CNewItemTable table;
    editor->table = &table;
    editor->listPath.clear();
    editor->show({}, nullptr);
    // This picture is taken before any item exists and is only checked for null. It shows that the
    // editor can be drawn with an empty table.
    Image* empty = renderharness::renderScene(s, "item_editor_empty");
    ASSERT_NE(empty, nullptr);
    editor->onNewItem();
    editor->onLevelUp();
    Image* card = renderharness::renderScene(s, "item_editor_card");
    ASSERT_NE(card, nullptr);
    // The bonus page's rows (the right half of the panel) carry buttons with their labels.
    EXPECT_GT(drawnOverFrame(card, 170, 60, 300, 160), 500) << "the bonus page";
    EXPECT_GT(drawnOverFrame(card, 60, 100, 160, 170), 300) << "the card";
    // The info page: a description of many words wraps inside its box.
    std::string words;
    // The sentence has 67 characters, so twelve copies give 804, far more than one line of the box
    // can hold.
    for (int n = 0; n < 12; ++n)
        words += "Forged in the northern hills by a smith who never signed his work. ";
    editor->onDescEntered(words);
    editor->onInfoTabClicked();
    Image* info = renderharness::renderScene(s, "item_editor_info");
    ASSERT_NE(info, nullptr);
    EXPECT_GT(drawnOverFrame(info, 175, 98, 295, 108), 100) << "the description's first lines";
    // This band lies 62 rows beyond the first one. A description kept on a single line would leave
    // it without text, so the count here is what proves the wrapping.
    EXPECT_GT(drawnOverFrame(info, 175, 160, 295, 170), 100) << "the description does not wrap";
    info->release();
    card->release();
    empty->release();
}

TEST_F(ItemEditorRender, TheImportScreenWithTwoAllotments)
{
    Scene* s = Scene::create();
    CPublicLayer::getInstance()->moveToScene(s);
    CItemImportUI* screen = CItemImportUI::getInstance();
    ASSERT_NE(screen, nullptr);
    // The items belong to this vector, and candidates holds plain pointers to them in the same
    // order. The pointers are valid only until the test body returns.
    std::vector<std::unique_ptr<CGameItem>> owned;
    std::vector<CGameItem*> candidates;
    for (int k = 0; k < 2; ++k) {
        TItemTemplate t = blankItemTemplate();
        t.id = CNewItemTable::kFirstId + k;
        t.namestr = "Gift";
        owned.push_back(std::make_unique<CGameItem>(t));
        candidates.push_back(owned.back().get());
    }
    screen->show(candidates, nullptr);
    screen->chooseItems(candidates);
    // The first give hands item 0 to camp 1. The second hands both items to camp 2, with the count
    // of row 1 set to 4. That is three item entries but two gives, and the view must show two
    // rows.
    screen->chooseGive({candidates[0]});
    screen->giveToCamp(1);
    screen->chooseGive(candidates);
    screen->setCount(1, 4);
    screen->giveToCamp(2);
    ASSERT_EQ(screen->allotmentRowCount(), 2);
    Image* shot = renderharness::renderScene(s, "item_import_two_allotments");
    ASSERT_NE(shot, nullptr);
    // Both allotment rows are drawn in the allotment view (upper right).
    EXPECT_GT(drawnOverFrame(shot, 220, 143, 300, 162), 100) << "the allotment rows";
    shot->release();
    // The screen is closed and reset while the items still live. The fixture's teardown comes
    // after the body has returned and the vector has freed them.
    screen->onCloseClicked();
    screen->reset();
}

} // namespace
