/*
 * Drives the icon picker through its two lists, portraits with composed faces by sex and item
 * icons, and checks what is listed, marked, chosen and closed. The fixture supplies the ids
 * through source functions and a face list, and records choices through the result callback. A
 * test opens a list, calls step, then reads or clicks rows. Sources, face list and callback belong
 * to shared objects, so TearDown clears them. The last two tests need no fixture and check icon
 * paths and the tags in the screen files.
 */
#include "../GuiFixture.h"
#include "../ListTestSupport.h"

#include "gui/framework/CPublicLayer.h"
#include "cocostudio/CSLoader.h"
#include "general/CPortraitManager.h"
#include "gui/battle/BattleHudTags.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/editors/CEditorSelecticonUI.h"
#include "gui/framework/StyleTables.h"
#include "ui/UIText.h"

#include <string>
#include <vector>

using namespace cocos2d;

namespace {

// Configured portraits 1, 3 (female) and 2, 4 (male); faces 10001 (female), 10002 (male), 10005 (female).
class IconPickerTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        StyleTables& t = StyleTables::get();
        // A text style leaves its number on the font size.
        for (int n = 0; n < 8; ++n) {
            t.fontSizes.push_back(100 + n);
            // Style n points at font size entry n, so a label in style 5 reports size 105 and one
            // in style 4 reports 104. The tests can thus tell the style from the font size alone.
            t.textStyles.push_back(TextStyleRow{99, n, 999});
        }
        CEditorSelecticonUI::TIconSources sources;
        sources.portraits = [](bool female) { return female ? std::vector<int>{1, 3} : std::vector<int>{2, 4}; };
        sources.itemIcons = [] { return std::vector<int>{1, 2, 17, 4}; };
        CEditorSelecticonUI::setIconSources(sources);
        CPortraitManager::recreate();
        // The faces are given out of order, 10005 before 10001, while the tests expect them in
        // rising order, so the sorting is checked as well.
        CPortraitManager::getInstance()->loadFaceListText("<GeneralFace><FaceItem id=\"10005\" sex=\"0\"/>"
                                                          "<FaceItem id=\"10002\" sex=\"1\"/>"
                                                          "<FaceItem id=\"10001\" sex=\"0\"/></GeneralFace>");
        picker = CEditorSelecticonUI::getInstance();
        ASSERT_NE(picker, nullptr);
        picker->resultCallback = [this](int id) { chosen.push_back(id); };
    }
    void TearDown() override
    {
        // A test that stopped early may leave the picker open; it is closed while its callback can
        // still be called.
        if (picker->isVisible())
            picker->closeWithoutChoice();
        picker->resultCallback = nullptr;
        CEditorSelecticonUI::setIconSources({});
        CPortraitManager::destroy();
        GuiTest::TearDown();
    }
    // The cell is the first child of a shown row. Null means that the row is not shown or has no
    // content, and label passes that on.
    Node* cell(int i)
    {
        Node* row = shownRow(picker->getList(), i);
        return row != nullptr && row->getChildrenCount() > 0 ? row->getChildren().at(0) : nullptr;
    }
    ui::Text* label(int i) { return cell(i) == nullptr ? nullptr : dynamic_cast<ui::Text*>(cell(i)->getChildByTag(5)); }
    void click(int i) { picker->getList()->onItemClicked(shownRow(picker->getList(), i), i); }

    CEditorSelecticonUI* picker = nullptr;
    std::vector<int> chosen;
};

TEST_F(IconPickerTest, EachSexListsItsConfiguredPortraitsThenItsComposedFaces)
{
    struct Case {
        int sex;
        // Sex 0 lists the female icons and 1 the male ones; the odd value 7 is there to show that
        // it gets the male list too.
        std::vector<int> ids;
    } cases[] = {{0, {1, 3, 10001, 10005}}, {1, {2, 4, 10002}}, {7, {2, 4, 10002}}};
    for (const Case& c : cases) {
        picker->openIconList(0, 0, c.sex);
        step();
        EXPECT_EQ(picker->getIconIds(), c.ids) << "sex " << c.sex;
        EXPECT_TRUE(picker->isPortraitMode());
        EXPECT_TRUE(picker->getPanel()->getChildByTag(987)->isVisible());
        EXPECT_FALSE(picker->getPanel()->getChildByTag(412)->isVisible());
        EXPECT_EQ(picker->getList()->getColumns(), 10);
        picker->closeWithoutChoice();
    }
}

TEST_F(IconPickerTest, TheCurrentIdIsInStyleFiveAndTheOthersInStyleFour)
{
    picker->openIconList(0, 3, 0);
    step();
    ASSERT_EQ(picker->getList()->getItemCount(), 4);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(label(i), nullptr) << i;
        const int id = picker->getIconIds()[static_cast<std::size_t>(i)];
        // Opened with current id 3, the row at index 1 of {1, 3, 10001, 10005} has size 105 and
        // the other three 104.
        EXPECT_EQ(label(i)->getFontSize(), id == 3 ? 105 : 104) << id;
        EXPECT_NE(label(i)->getString().find(":" + std::to_string(id)), std::string::npos);
    }
    picker->openItemIconList(17);
    step();
    EXPECT_FALSE(picker->isPortraitMode());
    EXPECT_FALSE(picker->getPanel()->getChildByTag(987)->isVisible());
    EXPECT_TRUE(picker->getPanel()->getChildByTag(412)->isVisible());
    ASSERT_NE(label(2), nullptr);
    EXPECT_EQ(label(2)->getFontSize(), 105) << "icon 17";
    EXPECT_EQ(label(0)->getFontSize(), 104);
}

TEST_F(IconPickerTest, AChoiceCallsTheCallbackOnceAndClosing)
{
    picker->openIconList(0, 1, 0);
    step();
    // Row 2 of {1, 3, 10001, 10005} is 10001, a composed face, so the choice must return the id
    // and not the row number.
    click(2);
    EXPECT_EQ(chosen, std::vector<int>{10001});
    EXPECT_EQ(picker->getCurrentIcon(), 10001);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(topOpenScreen(), nullptr);

    // The close button, the right button and a right release on the backdrop choose nothing; elsewhere
    // a right release keeps the picker open.
    chosen.clear();
    Node* root = picker->getPanel()->getParent();
    const std::vector<std::function<void()>> closers = {
        [&] { picker->closeWithoutChoice(); },
        [&] { picker->onMouseRightUp(nullptr, 1); },
        [&] { picker->onRightReleaseOver(root->getChildByTag(1000)); },
    };
    for (const auto& closeIt : closers) {
        picker->openIconList(0, 1, 0);
        step();
        // A right release over the panel must leave the picker open, so each closer below is known
        // to be what closes it.
        picker->onRightReleaseOver(picker->getPanel());
        EXPECT_TRUE(picker->isVisible());
        closeIt();
        EXPECT_FALSE(picker->isVisible());
        EXPECT_EQ(topOpenScreen(), nullptr);
    }
    EXPECT_TRUE(chosen.empty());
}

TEST_F(IconPickerTest, AnEmptyListOffersNothingToChoose)
{
    // Without source functions and with a newly created portrait manager that has read no face
    // list, both lists must open empty and not fail.
    CEditorSelecticonUI::setIconSources({});
    CPortraitManager::recreate();
    picker->openIconList(0, 0, 1);
    step();
    EXPECT_EQ(picker->getList()->getItemCount(), 0);
    picker->openItemIconList(0);
    step();
    EXPECT_EQ(picker->getList()->getItemCount(), 0);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(chosen.empty());
}

TEST(IconPickerPaths, AMissingItemIconShowsTheStandIn)
{
    EXPECT_EQ(CEditorSelecticonUI::itemIconPath(1), "res/itemicon/1.jpg");
    // No icon file is expected for 4321, and a negative id can have none; both fall back to icon
    // 0, so a caller always gets a path that can be shown.
    EXPECT_EQ(CEditorSelecticonUI::itemIconPath(4321), "res/itemicon/0.jpg");
    EXPECT_EQ(CEditorSelecticonUI::itemIconPath(-3), "res/itemicon/0.jpg");
}

TEST(IconPickerScreens, EachScreenFileHoldsTheTagsThePickerUses)
{
    // Each path is a chain of child tags from the root, so 2000/987 is the child 987 of node 2000.
    // The picker finds its nodes by tag, and a layout that lost one would fail here by name.
    struct Screen {
        const char* file;
        std::vector<std::string> paths;
    } screens[] = {
        {"res/layers/editor_generaliconselectui.csb",
         {"1000", "2000", "2000/987", "2000/412", "2000/5", "2000/6", "2000/1240"}},
        {"res/layers/editor_generalicon_list.csb", {"0", "0/3", "0/5", "0/326"}},
    };
    for (const Screen& s : screens) {
        Node* root = CSLoader::createNode(s.file);
        ASSERT_NE(root, nullptr) << s.file;
        for (const std::string& path : s.paths)
            EXPECT_NE(findByTagPath(root, path), nullptr) << s.file << " " << path;
    }
}

} // namespace
