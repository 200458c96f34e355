/*
 * Drives the item editor through its click handlers and checks the templates, labels, buttons and
 * list file that result. open() points the shared editor at the fixture's own table, at a list
 * file in a temporary folder and at two test rows, then shows the table's items. Handlers that ask
 * something wait for an answer, so a test calls the handler first and then answer() for a question
 * or choose() for a choice table. The editor is a singleton, so TearDown leaves the screen and
 * gives it back its usual rows and table. The last test loads the layout files and follows their
 * tag paths.
 */
#include "../GuiFixture.h"
#include "../WritableFolder.h"

#include "../../common/CommonTestFiles.h"
#include "common/BannedWordFilter.h"
#include "common/InputDialogs.h"
#include "common/LanguageId.h"
#include "editor/NewItemList.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "launch/PlatformServices.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/editors/CEditorItemUI.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "platform/Platform.h"

#include "ui/UIButton.h"

#include <string>
#include <vector>

namespace {

// Rows for small types 7 (row 1) and 8 (row 2) with one and no effect (99 is no effect's key); small type 9
// (row 3) has no row.
const char* const kRules = R"({"itemscreen": [
{"ID": 1, "ATTR": "1,2,3", "ATTR_MAX": 20, "SKILL": "1,0,3", "EFFECT": "1,99,35", "EFFECT_NUM": 1, "EFFECT_VALUE": 50},
{"ID": 2, "ATTR": "1,2", "ATTR_MAX": 20, "SKILL": 4, "EFFECT": 0, "EFFECT_NUM": 2}
]})";

class ItemEditorTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
    }
    void TearDown() override
    {
        // existing() gives null when no test step made the editor, and then there is nothing to
        // put back.
        if (CEditorItemUI* editor = CEditorItemUI::existing()) {
            // Answer 1 leaves the screen, which drops its items and choice entries while the
            // fixture's table they come from is still alive.
            editor->onLeaveAnswered(1);
            editor->screenRows().load();
            // The editor would otherwise keep a pointer to the table member, which is destroyed
            // with this fixture.
            editor->table = &newItemTable();
        }
        CQueryMissionUI::getInstance()->closeQuery();
        GuiTest::TearDown();
    }
    // Returns null when there is no editor, so each test checks the result before using it. Table,
    // path and rows are set before show(), which then works on the test's data.
    CEditorItemUI* open()
    {
        CEditorItemUI* editor = CEditorItemUI::getInstance();
        if (editor == nullptr)
            return nullptr;
        editor->table = &table;
        editor->listPath = home.path("varkelm/newitemlist.xml");
        EXPECT_TRUE(editor->screenRows().loadFromText(kRules, "test rules"));
        std::vector<TItemTemplate*> items;
        for (const auto& entry : table.items())
            items.push_back(table.findNewItem(entry.first));
        // The first template becomes the current one. With an empty table, as at the start of
        // these tests, the current one is null.
        editor->show(items, items.empty() ? nullptr : items.front());
        return editor;
    }
    static std::vector<int> ids(const CEditorItemUI* editor)
    {
        std::vector<int> out;
        for (const TItemTemplate* item : editor->items())
            out.push_back(item->id);
        return out;
    }
    // A missing button counts as off, so a false result does not tell a disabled button from one
    // that is not there.
    static bool bonusOn(CEditorItemUI* editor, int row, int button)
    {
        cocos2d::ui::Button* b = editor->bonusButton(row, button);
        return b != nullptr && b->isEnabled();
    }
    // Button 0 of the query is the yes answer and button 1 the no answer, so 1 maps to 0 and any
    // other value to 1.
    void answer(int value) { CQueryMissionUI::getInstance()->pressButton(value == 1 ? 0 : 1); }
    // The values the open choice table lists, in its order, and those it marks.
    static std::vector<int> listed(bool markedOnly = false)
    {
        std::vector<int> out;
        CGameListVertical3* rows = CGameElementList::getEditorList()->getInnerList();
        for (int i = 0; i < rows->getItemCount(); ++i)
            if (!markedOnly || rows->isIndexMarked(i))
                out.push_back(static_cast<TPickEntry*>(rows->getItem(i))->index);
        return out;
    }
    // Chooses the entry of that value in the open choice table and confirms.
    static void choose(int value)
    {
        CGameElementList* table = CGameElementList::getEditorList();
        CGameListVertical3* rows = table->getInnerList();
        // The choice may open with an entry already selected. Without clearing it, the old and the
        // new entry would both be confirmed.
        rows->clearSelection();
        for (int i = 0; i < rows->getItemCount(); ++i)
            if (static_cast<TPickEntry*>(rows->getItem(i))->index == value)
                rows->addToSelection(i);
        // If no entry has the value, the selection is empty here, and confirming it changes
        // nothing in the template.
        table->confirm(false);
    }

    CNewItemTable table;
    TempFolder home{"item-editor"};
    // Built from home's path, so home has to stay declared before it: members are constructed in
    // the order of their declaration.
    WritableFolder folder{home.path("")};
};

TEST_F(ItemEditorTest, AnEmptyTableOpensWithAClearCard)
{
    CEditorItemUI* editor = open();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    ASSERT_NE(topOpenScreen(), nullptr);
    EXPECT_EQ(topOpenScreen()->screen, editor);
    EXPECT_EQ(editor->current(), nullptr);
    EXPECT_EQ(editor->iconFile(), "res/itemicon/0.jpg");
    // Without a template the card falls back to level 1 and to default texts. The text for 1501 is
    // the same one a template of small type 7 shows.
    EXPECT_EQ(editor->cardText(7), "1");
    EXPECT_EQ(editor->cardText(1485), pagetext::text(6066));
    EXPECT_EQ(editor->cardText(1501), pagetext::text(2104));
    EXPECT_EQ(editor->bonusText(0, 0), "----");
    EXPECT_EQ(editor->bonusText(1554, 1556), "----");
    EXPECT_TRUE(editor->bonusPageShown());
    // Deleting and reverting both need a current template, so their buttons are off while there is
    // none.
    EXPECT_FALSE(editor->panelButton(CEditorItemUI::kDeleteTag)->isEnabled());
    EXPECT_FALSE(editor->panelButton(CEditorItemUI::kRevertTag)->isEnabled());
    EXPECT_EQ(editor->infoText(1580), "0");
}

TEST_F(ItemEditorTest, NewTemplatesTakeTheLowestFreeIdAndDeletingMovesTheCurrentOne)
{
    CEditorItemUI* editor = open();
    ASSERT_NE(editor, nullptr);
    for (int n = 0; n < 3; ++n)
        editor->onNewItem();
    // Ids are handed out upward from 200000, each new template taking the first one not in use.
    EXPECT_EQ(ids(editor), (std::vector<int>{200000, 200001, 200002}));
    const TItemTemplate* made = editor->current();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->level, 1);
    EXPECT_EQ(made->newclass, 1);
    EXPECT_EQ(made->type, 7);
    EXPECT_EQ(made->icon, CEditorItemUI::kNewItemIcon);
    EXPECT_EQ(made->abilityId[0], -1);

    // Deletes the middle one of three, so that there is an entry after it to move into its place.
    editor->selectItem(editor->items()[1]);
    editor->onDeleteItem();
    answer(1);
    EXPECT_EQ(ids(editor), (std::vector<int>{200000, 200002}));
    ASSERT_NE(editor->current(), nullptr);
    EXPECT_EQ(editor->current()->id, 200002); // the entry that took its place
    // With 200000 and 200002 in use, the gap at 200001 is filled before 200003 is taken.
    editor->onNewItem();
    EXPECT_EQ(editor->current()->id, 200001);

    // The last entry gone: the new last one is current; the only one gone: the card is cleared.
    editor->onDeleteItem();
    answer(1);
    EXPECT_EQ(editor->current()->id, 200002);
    editor->onDeleteItem();
    // A refused question must leave both remaining templates in the table.
    answer(0);
    EXPECT_EQ(ids(editor).size(), 2u);
    for (int n = 0; n < 2; ++n) {
        editor->onDeleteItem();
        answer(1);
    }
    EXPECT_EQ(editor->current(), nullptr);
    EXPECT_TRUE(table.items().empty());
    EXPECT_EQ(editor->cardText(2), "----");
    EXPECT_EQ(editor->iconFile(), "res/itemicon/0.jpg");
    // Every delete wrote the file.
    CNewItemTable reread;
    // A result of 1 means the file was read. It exists and is valid although its list is empty,
    // which a missing file would not show.
    ASSERT_EQ(reread.readNewItems(editor->listPath), 1);
    EXPECT_TRUE(reread.items().empty());
}

TEST_F(ItemEditorTest, LevelsTypesAndSmallTypesStepAndATypeChangeClearsTheBonuses)
{
    CEditorItemUI* editor = open();
    ASSERT_NE(editor, nullptr);
    editor->onNewItem();
    TItemTemplate* item = editor->current();
    // The level is held at both ends: down from 1 stays at 1, and twelve steps up from 1 stop at 9
    // instead of reaching 13.
    editor->onLevelDown();
    EXPECT_EQ(item->level, 1);
    for (int n = 0; n < 12; ++n)
        editor->onLevelUp();
    EXPECT_EQ(item->level, 9);
    EXPECT_EQ(editor->cardText(7), "9");

    // Fills one slot of each kind so that the clearing can be seen. Skill 0 is a real slot, which
    // is why an empty ability or skill is -1, while an empty effect is 0.
    item->abilityId[0] = 2;
    item->abilityValue[0] = 5;
    item->skillId[0] = 0;
    item->effectKind[0] = 29;
    editor->onTypeNext();
    // A step of the type also sets a small type belonging to it, 18 for type 2, and the item class
    // is derived anew from that small type.
    EXPECT_EQ(item->newclass, 2);
    EXPECT_EQ(item->type, 18);
    EXPECT_EQ(item->itemClass, itemClassOfSmallType(18));
    EXPECT_EQ(item->abilityId[0], -1);
    EXPECT_EQ(item->abilityValue[0], -1);
    EXPECT_EQ(item->skillId[0], -1);
    EXPECT_EQ(item->effectKind[0], 0);
    // Puts the template straight at type 6, the last one, so that a single step shows the wrap to
    // type 1 and small type 7.
    item->newclass = 6;
    item->type = 43;
    editor->onTypeNext();
    EXPECT_EQ(item->newclass, 1);
    EXPECT_EQ(item->type, 7);
    EXPECT_EQ(editor->cardText(1501), pagetext::text(2104));
    // Small types go round within their type: one step back from 7, the first of type 1, gives 16.
    editor->onSmallTypePrev();
    EXPECT_EQ(item->type, 16);
    // The unique boxes only show the stored flag again.
    editor->onUniqueClicked();
    EXPECT_EQ(item->unique, 1);
}

TEST_F(ItemEditorTest, TheBonusPageFollowsTheSmallTypesRow)
{
    CEditorItemUI* editor = open();
    ASSERT_NE(editor, nullptr);
    editor->onNewItem();
    TItemTemplate* item = editor->current();
    // Row 1: one effect, so the second effect's buttons are off.
    EXPECT_TRUE(bonusOn(editor, 0, 1));
    // Rows 1554 and 1558 belong to the first effect, 1562 and 1566 to the second. With EFFECT_NUM
    // 1 the first pair is on and the second off.
    EXPECT_TRUE(bonusOn(editor, 1554, 1555));
    EXPECT_TRUE(bonusOn(editor, 1558, 1559));
    EXPECT_FALSE(bonusOn(editor, 1562, 1563));
    EXPECT_FALSE(bonusOn(editor, 1566, 1567));
    // Row 2 has EFFECT 0: no effect at all.
    editor->onSmallTypeNext();
    ASSERT_EQ(item->type, 8);
    // In these rows the button's tag is one above the row's, so row 1554 is checked through button
    // 1555. EFFECT 0 wins over the EFFECT_NUM of 2.
    for (int row : {1554, 1558, 1562, 1566})
        EXPECT_FALSE(bonusOn(editor, row, row + 1)) << row;
    // The missing effects do not switch off the other bonus rows.
    EXPECT_TRUE(bonusOn(editor, 1546, 1547));
    // Small type 9 has no row in these rules: nothing is editable and every label is empty.
    editor->onSmallTypeNext();
    ASSERT_EQ(item->type, 9);
    EXPECT_FALSE(bonusOn(editor, 0, 1));
    EXPECT_FALSE(bonusOn(editor, 1517, 1518));
    EXPECT_FALSE(bonusOn(editor, 1546, 1547));
    EXPECT_EQ(editor->bonusText(1517, 1519), "----");
    // The handler is called directly, past the disabled button, so it has to refuse by itself. The
    // strength stays at -1, the mark of an empty slot.
    editor->onAbilityValueClicked(0);
    EXPECT_EQ(item->abilityValue[0], -1);
}

TEST_F(ItemEditorTest, NoValueEffectsShowNoStrength)
{
    CEditorItemUI* editor = open();
    ASSERT_NE(editor, nullptr);
    editor->onNewItem();
    TItemTemplate* item = editor->current();
    // An effect code and the strength label expected for it when the stored value is 7.
    struct Case {
        int code;
        std::string value;
    };
    // Codes 11 to 13 have no strength to show although a 7 is stored, while 29 shows it as a
    // percentage. 29 has to stay last: each pass starts by reverting to the snapshot of the pass
    // before and expects no strength there.
    const Case cases[] = {{11, "----"}, {12, "----"}, {13, "----"}, {29, "7%"}};
    for (const Case& c : cases) {
        item->effectKind[0] = c.code;
        item->effectValue[0] = 7;
        // Reverting overwrites the two fields just set with the snapshot's, so they have to be set
        // again below.
        editor->onRevertClicked(); // back to the snapshot: no effect
        EXPECT_EQ(editor->bonusText(1558, 1560), "----");
        item->effectKind[0] = c.code;
        item->effectValue[0] = 7;
        editor->onBonusTabClicked();
        // The fields were written directly, without a handler, so the template is selected again
        // to have the labels drawn from them.
        editor->selectItem(item);
        // selectItem took a new snapshot of the edited template.
        EXPECT_EQ(editor->bonusText(1558, 1560), c.value) << c.code;
    }
}

TEST_F(ItemEditorTest, SavingWritesTheTableAndAFailureSaysSo)
{
    CEditorItemUI* editor = open();
    ASSERT_NE(editor, nullptr);
    editor->onNewItem();
    editor->onLevelUp();
    editor->onSaveClicked();
    answer(1);
    EXPECT_EQ(editor->lastFailureText(), 0);
    // A successful save takes a new snapshot: the level is 2 now, so a later revert would no
    // longer go back to 1.
    EXPECT_EQ(editor->snapshot().level, 2);
    CNewItemTable reread;
    // A second table reads the file, so the check covers what was written and not what the editor
    // holds in memory.
    ASSERT_EQ(reread.readNewItems(editor->listPath), 1);
    ASSERT_NE(reread.findNewItem(200000), nullptr);
    EXPECT_EQ(reread.findNewItem(200000)->level, 2);

    // The file's content before the new templates, to be compared after the failed save.
    const std::string old = TempFolder::read(editor->listPath);
    for (int n = 0; n < 20; ++n)
        editor->onNewItem();
    int boxes = 0;
    std::string shown;
    // The handler replaces the real message box and holds references to the two locals above, so
    // the old handler must be back before they go out of scope.
    auto oldBox = platform::setMessageBoxHandler([&](const char* text, const char*) {
        ++boxes;
        shown = text;
    });
    {
        // The limit is far too small for a list of 21 templates, so the write fails. The block
        // ends it before the file is read again.
        FileSizeLimit limit(64);
        ASSERT_TRUE(limit.active());
        editor->onSaveClicked();
        answer(1);
    }
    platform::setMessageBoxHandler(std::move(oldBox));
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(shown, pagetext::text(CEditorItemUI::kSaveFailedText));
    EXPECT_EQ(editor->lastFailureText(), CEditorItemUI::kSaveFailedText);
    // Neither adding the twenty templates nor the failed save changed the file, so the last good
    // list is kept whole.
    EXPECT_EQ(TempFolder::read(editor->listPath), old);
    // Not saved: the snapshot still holds the last saved state.
    EXPECT_EQ(editor->snapshot().id, editor->current()->id);
}

TEST_F(ItemEditorTest, RevertRestoresTheSnapshotAndLeavingAsksTwice)
{
    CEditorItemUI* editor = open();
    ASSERT_NE(editor, nullptr);
    editor->onNewItem();
    editor->onLevelUp();
    editor->onTypeNext();
    // Level and type were both changed since the template was made, and one revert takes back
    // both, since the snapshot holds the whole template.
    editor->onRevertClicked();
    EXPECT_EQ(editor->current()->level, 1);
    EXPECT_EQ(editor->current()->newclass, 1);
    EXPECT_EQ(editor->current()->type, 7);

    // Closing asks two questions in turn: first whether to save, then whether to leave. The screen
    // stays visible until the second one is answered with yes.
    editor->onCloseClicked();
    answer(0); // no save
    EXPECT_TRUE(editor->isVisible());
    answer(1); // leave
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(editor->items().empty());
    EXPECT_EQ(editor->current(), nullptr);
    // Making a template does not write the file, and the save was declined, so no file was ever
    // created.
    EXPECT_FALSE(std::filesystem::exists(editor->listPath));
}

TEST_F(ItemEditorTest, TheChoicesListTheRowsEntriesAndStoreTheChosenOne)
{
    CEditorItemUI* editor = open();
    ASSERT_NE(editor, nullptr);
    editor->onNewItem();
    TItemTemplate* item = editor->current();
    // One shared choice table serves abilities, skills and effects. This local hides the fixture's
    // table member for the rest of the test.
    CGameElementList* table = CGameElementList::getEditorList();
    ASSERT_NE(table, nullptr);

    // Abilities 1..3 of the row as slots 0..2, and none; the chosen one gets a strength of 1.
    ASSERT_TRUE(editor->bonusButton(0, 1) != nullptr);
    editor->onAbilityClicked(0);
    ASSERT_TRUE(table->isOpen());
    // Three abilities from the row and the none entry, which comes last.
    ASSERT_EQ(editor->pickEntries().size(), 4u);
    EXPECT_EQ(editor->noneEntry(), &editor->pickEntries().back());
    const TPickEntry& first = editor->pickEntries().front();
    EXPECT_EQ(std::vector<int>({first.index, first.textId, first.flag, first.kind}), std::vector<int>({0, 0, 8328, 1}));
    // The stored value is the slot, one less than the number in the row: choosing 1 takes the
    // row's ability 2.
    choose(1);
    EXPECT_FALSE(table->isOpen());
    EXPECT_EQ(item->abilityId[0], 1);
    EXPECT_EQ(item->abilityValue[0], 1);
    EXPECT_EQ(editor->bonusText(1517, 1519), "1");
    EXPECT_NE(editor->bonusText(0, 0), "----");
    // The second row marks what the first holds, and the none entry is never marked.
    editor->onAbilityClicked(1);
    // Ability slot 1 is held by the first bonus row, so it is the one marked entry when the second
    // row's choice opens.
    EXPECT_EQ(listed(true), std::vector<int>{1});
    table->confirm(false); // nothing chosen: nothing changes
    EXPECT_EQ(item->abilityId[1], -1);

    // Skills "1,0,3": slots 0 and 2; a chosen skill is preselected when the choice opens again.
    editor->onSkillClicked(1);
    std::vector<int> skills = listed();
    // Sorted so that the check does not depend on the order in which the table shows its rows.
    std::sort(skills.begin(), skills.end());
    // The 0 in the row's skills names no skill and is skipped, 1 and 3 become slots 0 and 2, and
    // -1 is the none entry.
    EXPECT_EQ(skills, std::vector<int>({-1, 0, 2}));
    choose(2);
    EXPECT_EQ(item->skillId[1], 2);
    EXPECT_NE(editor->bonusText(1550, 1552), "----");
    editor->onSkillClicked(1);
    ASSERT_EQ(table->getSelectedCount(), 1);
    EXPECT_EQ(static_cast<TPickEntry*>(table->getSelected(0))->index, 2);
    // Closes without confirming, so the skill chosen before stays.
    table->closeList();

    // Effects "1,99,35": key 99 is no effect and is left out; the none entry on a held effect sets strength 1.
    editor->onEffectClicked(0);
    std::vector<int> effects = listed();
    std::sort(effects.begin(), effects.end());
    // Effects are listed by their code and not by the key in the row: the two known keys give 13
    // and 29, and 0 is the none entry.
    EXPECT_EQ(effects, std::vector<int>({0, 13, 29}));
    choose(29);
    EXPECT_EQ(item->effectKind[0], 29);
    EXPECT_EQ(item->effectValue[0], 1);
    // A strength other than 1, so that the reset by the none entry can be told from a value left
    // alone.
    item->effectValue[0] = 40;
    editor->onEffectClicked(0);
    choose(0);
    EXPECT_EQ(item->effectKind[0], 0);
    EXPECT_EQ(item->effectValue[0], 1);
    // Row 1 allows one effect: the second effect's choice does not open.
    editor->onEffectClicked(1);
    EXPECT_FALSE(table->isOpen());

    // Small type 9 has no row: no choice opens; leaving frees the entries.
    editor->onSmallTypeNext();
    editor->onSmallTypeNext();
    ASSERT_EQ(item->type, 9);
    editor->onAbilityClicked(0);
    EXPECT_FALSE(table->isOpen());
    editor->onLeaveAnswered(1);
    EXPECT_TRUE(editor->pickEntries().empty());
    // The none entry points into the list of entries, so it must be cleared together with them or
    // it would dangle.
    EXPECT_EQ(editor->noneEntry(), nullptr);
}

TEST_F(ItemEditorTest, TheNameAndTheDescriptionAreTypedAndABannedWordIsMasked)
{
    installPlatformLinks();
    platform::setFullScreenFlag(false);
    auto scripted = std::make_unique<CScriptedInputDialogs>();
    // The runner takes over ownership on the next line. This plain pointer stays usable until the
    // runner is replaced at the end of the test.
    CScriptedInputDialogs* dialogs = scripted.get();
    setInputDialogRunner(std::move(scripted));
    // The word list is global, so a copy is kept and put back at the end; otherwise the word added
    // here would stay for later tests.
    const std::vector<std::u16string> words = bannedWords();
    setLanguageId(6);
    addBannedWordsFromXml("<items><item value=\"bad\"/></items>");

    CEditorItemUI* editor = open();
    ASSERT_NE(editor, nullptr);
    editor->onNewItem();
    TItemTemplate* item = editor->current();
    struct Case {
        bool name;
        std::string typed;
        std::string stored;
        int warning;
    };
    // The cases run in order on one template: the second expects the name stored by the first. A
    // banned word is also found inside a longer one and each letter becomes a star, so "badge"
    // turns into "***ge".
    const Case cases[] = {
        {true, "Moon Blade", "Moon Blade", 0},
        {true, "", "Moon Blade", 0}, // an empty name is ignored
        {true, "badge", "***ge", CEditorItemUI::kBannedWordText},
        {false, "Forged in the north.", "Forged in the north.", 0},
        {false, "A bad edge.", "A *** edge.", CEditorItemUI::kBannedWordText},
    };
    for (const Case& c : cases) {
        // The answer is queued before the click that opens the dialog, and the steps below let the
        // editor take it.
        dialogs->push({CScriptedInputDialogs::Step::Action::kOk, c.typed, true});
        if (c.name)
            editor->onNameClicked();
        else
            editor->onDescClicked();
        step(10);
        EXPECT_EQ(dialogs->lastPrompt, pagetext::text(c.name ? CEditorItemUI::kNameTitle : CEditorItemUI::kDescTitle));
        EXPECT_EQ(c.name ? item->namestr : item->descstr, c.stored) << c.typed;
        EXPECT_EQ(editor->lastWarningText(), c.warning) << c.typed;
        if (c.name)
            EXPECT_EQ(editor->cardText(2), c.stored);
        else
            EXPECT_EQ(editor->descriptionText(), c.stored);
        // Hides the talk window, so that a warning from this case is not still open in the next
        // one.
        CCommonTalkUI::getInstance()->setVisible(false);
    }
    setLanguageId(0);
    bannedWords() = words;
    setInputDialogRunner(nullptr);
}

} // namespace

namespace {

// Each path is a chain of tags from the screen's root; the screens' code binds every one of them.
TEST_F(ItemEditorTest, BothScreenFilesHoldEveryTagTheirCodeBinds)
{
    // A layout file and the tag chains to find in it, each starting below the root node.
    struct Screen {
        const char* file;
        std::vector<std::vector<int>> paths;
    };
    const Screen screens[] = {
        {"editor_item.csb",
         {{1000}, {4000, 3}, {4000, 8, 2}, {4000, 8, 10}, {4000, 8, 2542}, {4000, 8, 1702}, {4000, 8, 7, 1},
          {4000, 8, 7, 2}, {4000, 8, 7, 3, 0}, {4000, 8, 1485, 3, 0}, {4000, 8, 1501, 2}, {4000, 8, 11},
          {4000, 8, 12}, {4000, 15}, {4000, 7}, {4000, 1395}, {4000, 17}, {4000, 6}, {4000, 100}, {4000, 101},
          {4000, 200, 0, 1, 0}, {4000, 200, 1517, 1518, 1519}, {4000, 200, 1522, 1525},
          {4000, 200, 1538, 1539, 1540}, {4000, 200, 1546, 1547, 1548}, {4000, 200, 1550, 1553},
          {4000, 200, 1562, 1565}, {4000, 200, 1566, 1567, 1568}, {4000, 201, 1580, 1581, 1582},
          {4000, 201, 1584, 1585, 1586}, {4000, 201, 1578}, {4000, 201, 1744, 0}, {4000, 262, 263},
          {4000, 262, 269}, {4000, 275}, {4000, 3392}}},
        {"editor_item_import.csb",
         {{1000}, {4000, 6}, {4000, 3981, 3986}, {4000, 3981, 3984}, {4000, 17}, {4000, 3316, 15},
          {4000, 3316, 5455}, {4000, 5416}, {4000, 1001, 0}, {4000, 1001, 1}, {4000, 1001, 2}, {4000, 1001, 3},
          {4000, 1000, 0}, {4000, 1000, 3}, {4000, 3317}}},
    };
    for (const Screen& s : screens) {
        cocos2d::Node* holder = cocos2d::Node::create();
        cocos2d::Node* root = loadScreenLayout(holder, s.file);
        ASSERT_NE(root, nullptr) << s.file;
        for (const std::vector<int>& path : s.paths) {
            cocos2d::Node* node = root;
            // Once a tag is not found the node stays null for the rest of the chain, so nothing is
            // called on a null node and the check below still gets the whole path.
            for (int tag : path)
                node = node == nullptr ? nullptr : node->getChildByTag(tag);
            std::string shown;
            for (int tag : path)
                shown += std::to_string(tag) + "/";
            // An expectation and not an assertion, so one run reports every missing path, written
            // as for example "4000/8/2/".
            EXPECT_NE(node, nullptr) << s.file << " " << shown;
        }
    }
}

} // namespace
