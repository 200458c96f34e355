/*
 * Exercises the editor for items already in play, where an edit changes the CGameItem itself and
 * not a copy waiting to be saved. Moving to another item takes a level change back, while closing
 * keeps it and raises the achievements-off flag, by which the tests see that the campaign was
 * marked. The fixture owns the items and hands the shared editor plain pointers, so the editor has
 * to let go of them before the fixture is destroyed. The last test uses the item manager's own
 * items instead and follows an edit through saving and loading.
 */
#include "../GuiFixture.h"

#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "editor/NewItemList.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "gui/editors/CEditorGameItemUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"
#include "world/CampaignInPlay.h"

#include "ui/UIButton.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Starts from a blank template with its bonuses reset, so that the fields set here are the ones
// that matter. The item class is derived from small type 7 to agree with it. Ability row 0 is
// taken by ability 1 with value 4, which leaves row 1 free for the ability test.
TItemTemplate gameItemTemplate(int id, int level)
{
    TItemTemplate t = blankItemTemplate();
    resetItemBonuses(t);
    t.id = id;
    t.namestr = "Blade " + std::to_string(id);
    t.descstr = "An old blade";
    t.newclass = 1;
    t.type = 7;
    t.itemClass = itemClassOfSmallType(7);
    t.level = level;
    t.icon = 35;
    t.cost = 10;
    t.price = 20;
    t.abilityId[0] = 1;
    t.abilityValue[0] = 4;
    return t;
}

class GameItemEditorTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        setAchievementsOff(0);
        // Gives ids 200000 and 200001 at levels 3 and 4.
        for (int k = 0; k < 2; ++k)
            owned.push_back(std::make_unique<CGameItem>(gameItemTemplate(200000 + k, 3 + k)));
        for (auto& item : owned)
            items.push_back(item.get());
    }
    void TearDown() override
    {
        if (CEditorGameItemUI* editor = CEditorGameItemUI::existing()) {
            // The callback goes first: a test's callback refers to a local counter that no longer
            // exists by now, and the closing below would call it.
            editor->setCloseCallback(nullptr);
            // An empty list makes the editor drop its pointers to the items, which are freed with
            // the fixture after this method.
            editor->show({}, nullptr);
            editor->onCloseClicked();
        }
        setAchievementsOff(0);
        GuiTest::TearDown();
    }
    CEditorGameItemUI* open(CGameItem* current)
    {
        CEditorGameItemUI* editor = CEditorGameItemUI::getInstance();
        if (editor != nullptr)
            editor->show(items, current);
        return editor;
    }

    std::vector<std::unique_ptr<CGameItem>> owned;
    std::vector<CGameItem*> items;
};

TEST_F(GameItemEditorTest, ALevelChangeIsUndoneByMovingAwayAndKeptByClosing)
{
    CEditorGameItemUI* editor = open(items[0]);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->currentGameItem(), items[0]);
    EXPECT_EQ(topOpenScreen()->screen, editor);
    editor->onLevelUp();
    EXPECT_EQ(items[0]->level, 4); // the item in play changes at once
    // Moving to the second item and back is what undoes the level: 4 returns to 3, and the flag
    // stays at 0 because nothing was kept.
    editor->selectItem(editor->items()[1]);
    editor->selectItem(editor->items()[0]);
    EXPECT_EQ(items[0]->level, 3);
    EXPECT_EQ(achievementsOff(), 0);

    struct Case {
        void (CEditorGameItemUI::*close)();
    };
    // Both ways of closing must behave alike, so they run through the same checks as member
    // function pointers.
    const Case cases[] = {{&CEditorGameItemUI::onCloseClicked}, {&CEditorGameItemUI::onDoneClicked}};
    for (const Case& c : cases) {
        // Reset in each round; otherwise the mark from the first closing would satisfy the check
        // for the second.
        setAchievementsOff(0);
        int closed = 0;
        editor = open(items[1]);
        editor->setCloseCallback([&closed] { ++closed; });
        // Read afresh because the first round's change is kept: the item goes from 4 to 5, then
        // from 5 to 6.
        const int before = items[1]->level;
        editor->onLevelUp();
        (editor->*c.close)();
        EXPECT_EQ(items[1]->level, before + 1);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(achievementsOff(), 1);
    }
}

TEST_F(GameItemEditorTest, AChosenAbilityReachesTheItemInPlayAndClosingMarksTheCampaign)
{
    CEditorGameItemUI* editor = open(items[1]);
    ASSERT_NE(editor, nullptr);
    editor->onAbilityClicked(1);
    CGameElementList* table = CGameElementList::getEditorList();
    ASSERT_TRUE(table != nullptr && table->isOpen()) << "small type 7's row offers abilities";
    CGameListVertical3* rows = table->getInnerList();
    int chosen = -1;
    // Stops at the first entry with a usable value that differs from the ability in row 0, so the
    // choice is new to the item. If there is none, chosen stays -1 and the assertion below ends
    // the test.
    for (int i = 0; i < rows->getItemCount() && chosen < 0; ++i) {
        const int value = static_cast<TPickEntry*>(rows->getItem(i))->index;
        if (value >= 0 && value != items[1]->ability[0]) {
            rows->clearSelection();
            rows->addToSelection(i);
            chosen = value;
        }
    }
    ASSERT_GE(chosen, 0);
    table->confirm(false);
    EXPECT_EQ(items[1]->ability[1], chosen);
    // The array holds the abilities in its first kRows places and their values in the next kRows,
    // so the value of row 1 is at kRows + 1.
    EXPECT_EQ(items[1]->ability[CGameItem::kRows + 1], 1) << "a new ability starts at 1";
    editor->onCloseClicked();
    EXPECT_EQ(achievementsOff(), 1);
    EXPECT_TRUE(editor->pickEntries().empty());
}

TEST_F(GameItemEditorTest, ClosingUnchangedLeavesTheCampaignUnmarked)
{
    CEditorGameItemUI* editor = open(items[0]);
    ASSERT_NE(editor, nullptr);
    // Level 3 goes to 4 and back to 3: the mark depends on what differs at closing, not on whether
    // a button was used.
    editor->onLevelUp();
    editor->onLevelDown();
    editor->onDoneClicked();
    EXPECT_EQ(achievementsOff(), 0);
}

TEST_F(GameItemEditorTest, RevertRestoresEverySnapshotFieldAndTheKindStays)
{
    CEditorGameItemUI* editor = open(items[0]);
    ASSERT_NE(editor, nullptr);
    CGameItem& item = *items[0];
    const int id = item.id;
    editor->onLevelUp();
    // The fields the pads and inputs fill; the next drawing writes them into the item.
    editor->current()->descstr = "Rewritten";
    editor->current()->price = 99;
    editor->current()->abilityValue[0] = 9;
    editor->onIconChosen(50);
    // The handlers are called directly, so the kind must hold even when a click gets through to
    // them: newclass stays 1 and etype stays 7.
    editor->onTypeNext();
    editor->onSmallTypeNext();
    EXPECT_EQ(item.descstr, "Rewritten");
    EXPECT_EQ(item.newclass, 1);
    EXPECT_EQ(item.etype, 7);
    EXPECT_EQ(item.namestr, "Blade 200000");
    editor->onRevertClicked();
    EXPECT_EQ(item.level, 3);
    EXPECT_EQ(item.icon, 35);
    EXPECT_EQ(item.descstr, "An old blade");
    EXPECT_EQ(item.price, 20);
    // Place kRows is the value of ability row 0, back from 9 to the template's 4.
    EXPECT_EQ(item.ability[CGameItem::kRows], 4);
    EXPECT_EQ(item.id, id);
    EXPECT_EQ(item.isnew, 1);
    // The arrows of type and small type are off and the template buttons are gone.
    for (int tag : {CEditorItemUI::kNewTag, CEditorItemUI::kDeleteTag, CEditorItemUI::kSaveTag})
        EXPECT_FALSE(editor->panelButton(tag)->isVisible()) << tag;
}

TEST_F(GameItemEditorTest, AnEditedItemIsSavedAndLoadedWithTheCampaign)
{
    CGameItemManager* manager = CGameItemManager::getInstance();
    CGameItem* made = manager->createImportedItem(gameItemTemplate(200000, 2));
    ASSERT_NE(made, nullptr);
    // The id is read back from the item made, since the manager need not keep the template's
    // 200000.
    const int id = made->id;
    CEditorGameItemUI* editor = CEditorGameItemUI::getInstance();
    ASSERT_NE(editor, nullptr);
    editor->show({made}, made);
    // Level 2 plus three steps gives the 5 expected in the saved text and after loading.
    for (int n = 0; n < 3; ++n)
        editor->onLevelUp();
    editor->onCloseClicked();
    CTextBuffer buffer;
    manager->saveNewItems(buffer);
    const std::string saved(buffer.data(), buffer.size());
    // If the item was not saved, find gives npos and substr throws, which fails the test here.
    const std::string element = saved.substr(saved.find("<gameitem id=\"" + std::to_string(id) + "\""));
    // The search ends at the first closing bracket, so the level of another item in the text
    // cannot satisfy it.
    EXPECT_NE(element.substr(0, element.find('>')).find("level=\"5\""), std::string::npos) << saved;
    EXPECT_EQ(achievementsOff(), 1);

    // The item has to be gone before loading, or finding it afterwards would not show that it came
    // from the text.
    manager->deleteItem(made);
    ASSERT_EQ(manager->findItem(id), nullptr);
    CXMLDocment read(saved.c_str());
    manager->loadNewItems(read.rootElement());
    ASSERT_NE(manager->findItem(id), nullptr);
    EXPECT_EQ(manager->findItem(id)->level, 5);
    // The manager outlives this test, so the loaded item is removed again.
    manager->deleteItem(manager->findItem(id));
}

} // namespace
