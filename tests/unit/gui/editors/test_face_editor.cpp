/*
 * Drives the face list editor through its click handlers and checks the state it shows and the
 * list file it writes. A test first puts a list into a temporary home folder, then obtains the
 * shared editor, so the editor starts from that file. Its questions go to a query box that is
 * shared as well, and are answered by pressing that box's buttons. Since editor, box and portrait
 * manager outlive a single test, the tear-down leaves, closes and destroys them before the base
 * fixture ends.
 */
#include "../GuiFixture.h"
#include "../WritableFolder.h"

#include "../../common/CommonTestFiles.h"
#include "gui/framework/CPublicLayer.h"
#include "editor/FaceListEdit.h"
#include "general/CPortraitManager.h"
#include "gui/editors/CEditorFaceUI.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "platform/Platform.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Gives an entry with an id and a sex but no layer choices; faceLine(10000, 1) is a FaceItem with
// id 10000 and sex 1 and nothing inside.
std::string faceLine(int id, int sex)
{
    return "<FaceItem id=\"" + std::to_string(id) + "\" sex=\"" + std::to_string(sex) + "\"></FaceItem>";
}

// The count attribute stays 0 however many ids follow, so tests built on this text also require
// that faces load by their elements and not by the count. All faces get sex 1, which the sex test
// relies on when it switches to 0.
std::string listOf(std::initializer_list<int> ids)
{
    std::string text = "<GeneralFace count=\"0\">";
    for (int id : ids)
        text += faceLine(id, 1);
    return text + "</GeneralFace>";
}

class FaceEditorTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
    }
    void TearDown() override
    {
        // A test may already have left the editor, so existing() can be null here. Answer 1 leaves
        // directly, without raising the questions of the close button.
        if (CEditorFaceUI* editor = CEditorFaceUI::existing())
            editor->onLeaveAnswered(1);
        CQueryMissionUI::getInstance()->closeQuery();
        CPortraitManager::destroy();
        GuiTest::TearDown();
    }
    // Opens the editor on a face list file (none when the text is empty).
    CEditorFaceUI* open(const std::string& list)
    {
        // Empty text writes nothing and removes nothing: a list written earlier in the same test
        // stays in place.
        if (!list.empty())
            home.write("varkelm/" + std::string(face_edit::kFaceListFile), list);
        CEditorFaceUI* editor = CEditorFaceUI::getInstance();
        if (editor != nullptr)
            editor->show();
        return editor;
    }
    // Keeps the editor's own order, unsorted, so that comparisons also check where a new face was
    // inserted.
    static std::vector<int> ids(const CEditorFaceUI* editor)
    {
        std::vector<int> out;
        for (const TFaceRecord& f : editor->faces())
            out.push_back(f.id);
        return out;
    }
    // A button that does not exist counts as disabled.
    static bool enabled(CEditorFaceUI* editor, int tag)
    {
        return editor->panelButton(tag) != nullptr && editor->panelButton(tag)->isEnabled();
    }
    // Button 0 of the box is yes and button 1 is no, the reverse of the answer values 1 and 0.
    void answer(int value) { CQueryMissionUI::getInstance()->pressButton(value == 1 ? 0 : 1); }

    // Must stay declared before folder, whose initializer calls home.path(); members are built in
    // declaration order and destroyed in reverse.
    TempFolder home{"face-editor"};
    WritableFolder folder{home.path("")};
};

TEST_F(FaceEditorTest, NewFacesTakeTheFirstFreeIdInFileOrder)
{
    struct Case {
        std::string file;
        std::vector<int> after;
    };
    // In the first list 10002 fills the gap before 10003. No file starts the numbering at 10000.
    // The third list is out of order: 10002 is still the lowest free id, and it goes ahead of
    // 10003, while the existing entries keep their places.
    const Case cases[] = {
        {listOf({10000, 10001, 10003}), {10000, 10001, 10002, 10003}},
        {"", {10000}},
        {listOf({10003, 10000, 10001}), {10002, 10003, 10000, 10001}},
    };
    for (const Case& c : cases) {
        // Needed for the case without a file, which would otherwise open the list of the case
        // before it. Removing a file that is not there is no error.
        std::filesystem::remove(home.path("varkelm/generalfacelist.xml"));
        CEditorFaceUI* editor = open(c.file);
        ASSERT_NE(editor, nullptr);
        editor->onNewFace();
        EXPECT_EQ(ids(editor), c.after);
        ASSERT_NE(editor->currentFace(), nullptr);
        EXPECT_EQ(editor->faceIdText(), std::to_string(editor->currentFace()->id));
        EXPECT_TRUE(enabled(editor, 93));
        editor->onLeaveAnswered(1);
    }
}

TEST_F(FaceEditorTest, AnEmptyListLeavesOnlyNewCloseAndTheTabs)
{
    CEditorFaceUI* editor = open("");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->faceIdText(), "---");
    for (int tag : {91, 93, 94, 95, 96})
        EXPECT_FALSE(enabled(editor, tag)) << tag;
    EXPECT_TRUE(enabled(editor, 92));
    EXPECT_TRUE(enabled(editor, 97));
    EXPECT_FALSE(editor->isSlotEnabled(0));
    // Tabs can be changed without a current face. Creating and then deleting a face must lead back
    // to the same empty state.
    editor->onTabClicked(106);
    EXPECT_EQ(editor->currentTab(), 106);
    editor->onNewFace();
    editor->onDeleteFace();
    EXPECT_TRUE(editor->faces().empty());
    EXPECT_EQ(editor->faceIdText(), "---");
    EXPECT_FALSE(enabled(editor, 91));
}

// The chosen tab's caption is light on its dark picture and the others' dark on their pale one, each drawn whole,
// from the opening on and after every tab change.
TEST_F(FaceEditorTest, EveryTabCaptionReadsOnItsTab)
{
    CEditorFaceUI* editor = open("");
    ASSERT_NE(editor, nullptr);
    // 105 is the tab chosen on opening, so it is checked without a click. Tab tags are 105 + k, so
    // 108 is box 3.
    for (int chosen : {105, 108, 106}) {
        if (chosen != 105)
            editor->onTabClicked(chosen);
        for (int k = 0; k < 4; ++k) {
            cocos2d::ui::CheckBox* box = editor->tabBox(k);
            ASSERT_NE(box, nullptr);
            auto* caption = dynamic_cast<cocos2d::ui::Text*>(box->getChildByTag(0));
            ASSERT_NE(caption, nullptr);
            const cocos2d::Color4B colour = caption->getTextColor();
            EXPECT_EQ(colour.a, 255) << "tab " << k << " after " << chosen;
            // The sum runs from 0 to 765: above 600 the channels average over 200, below 200 they
            // average under 67.
            const int lightness = colour.r + colour.g + colour.b;
            if (105 + k == chosen)
                EXPECT_GT(lightness, 600) << "the chosen tab " << k;
            else
                EXPECT_LT(lightness, 200) << "tab " << k << " after " << chosen;
        }
    }
}

TEST_F(FaceEditorTest, SexAndSlotsFollowTheRules)
{
    CEditorFaceUI* editor = open(listOf({10000}));
    ASSERT_NE(editor, nullptr);
    editor->onNextComponent(0);
    editor->onNextComponent(6);
    ASSERT_EQ(editor->slotIndex(6), 1);
    // Slot 23 has no click of its own here: it follows slot 6, in the editor's index and in the
    // face record alike.
    EXPECT_EQ(editor->slotIndex(23), 1);
    EXPECT_EQ(editor->currentFace()->choice[23], 1);
    EXPECT_NE(editor->slotValueText(6).find("Hair"), std::string::npos) << editor->slotValueText(6);
    EXPECT_EQ(editor->slotValueText(5), "---") << "the empty choice";
    // The argument is the number of the sex box and not the stored value: box 1 stores sex 0. The
    // change also sets all layer choices back to 0, including the ones made above.
    editor->onSexClicked(1);
    EXPECT_EQ(editor->editorSex(), 0);
    EXPECT_EQ(editor->currentFace()->sex, 0);
    for (int slot = 0; slot < kFaceLayerCount; ++slot)
        EXPECT_EQ(editor->currentFace()->choice[slot], 0) << slot;
    for (int slot : {5, 8, 9, 22, 25})
        EXPECT_FALSE(editor->isSlotEnabled(slot)) << slot;
    EXPECT_TRUE(editor->isSlotEnabled(7));
    // The preview stacks the sex's layers; the last ten are empty for a woman.
    EXPECT_EQ(editor->previewFile(29), "res/generalfacecomponent/0.png");
    // Choice 0 does not mean an empty picture for all layers: after the reset the jaw still has
    // one. Preview layers and slots are numbered differently, layer 1 here being slot 0.
    EXPECT_NE(editor->previewFile(1), "res/generalfacecomponent/0.png") << "the jaw, slot 0";
}

TEST_F(FaceEditorTest, SavedFacesComposeAsPortraitsAfterARebuild)
{
    CEditorFaceUI* editor = open(listOf({10000, 10001, 10003}));
    ASSERT_NE(editor, nullptr);
    editor->onNewFace();
    editor->onNextComponent(2);
    editor->onNextComponent(6);
    editor->onSaveClicked();
    answer(1);
    EXPECT_EQ(editor->lastFailureText(), 0);
    const std::string saved = TempFolder::read(home.path("varkelm/generalfacelist.xml"));
    EXPECT_EQ(saved.rfind("<GeneralFace count=\"4\">", 0), 0u);
    // That is 114 line ends: 28 for each of the four faces and 2 besides.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 2 + 4 * 28);
    // The manager is rebuilt so that it takes in the list just saved.
    CPortraitManager::recreate();
    CPortraitManager* portraits = CPortraitManager::getInstance();
    ASSERT_TRUE(portraits->hasFace(10002));
    EXPECT_NE(portraits->getPortraitTexture(10002), nullptr);
    // 10500 is not in the list, so it falls back to the picture of portrait 0.
    EXPECT_EQ(portraits->getPortraitTexture(10500), portraits->getPortraitTexture(0));
}

TEST_F(FaceEditorTest, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    const std::string old = listOf({10000});
    CEditorFaceUI* editor = open(old);
    ASSERT_NE(editor, nullptr);
    for (int n = 0; n < 5; ++n)
        editor->onNewFace();
    int boxes = 0;
    // The handler holds a reference to the local counter, so the old one has to be back before the
    // test ends.
    auto oldBox = platform::setMessageBoxHandler([&boxes](const char*, const char*) { ++boxes; });
    bool written = true;
    {
        FileSizeLimit limit(64);
        // Without a limit in force the write would succeed and the test would show nothing about
        // failure.
        ASSERT_TRUE(limit.active());
        written = editor->saveFaces();
    }
    platform::setMessageBoxHandler(std::move(oldBox));
    EXPECT_FALSE(written);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(editor->lastFailureText(), 8925);
    // The old text must survive byte for byte, and the six faces (one loaded, five new) must stay
    // in the editor.
    EXPECT_EQ(TempFolder::read(home.path("varkelm/generalfacelist.xml")), old);
    EXPECT_EQ(editor->faces().size(), 6u);
}

TEST_F(FaceEditorTest, LeavingAsksTwiceAndForgetsTheEditor)
{
    CEditorFaceUI* editor = open(listOf({10000}));
    ASSERT_NE(editor, nullptr);
    editor->onCloseClicked();
    // Closing raises two questions in a row. Two noes keep the editor; two yeses, further down,
    // write the list and drop the instance.
    answer(0);
    answer(0);
    EXPECT_EQ(CEditorFaceUI::existing(), editor) << "no to leaving keeps it";
    editor->onNewFace();
    editor->onCloseClicked();
    answer(1);
    answer(1);
    EXPECT_EQ(CEditorFaceUI::existing(), nullptr);
    EXPECT_NE(TempFolder::read(home.path("varkelm/generalfacelist.xml")).find("id=\"10001\""), std::string::npos);
}

} // namespace
