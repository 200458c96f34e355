/*
 * Enters the title menu through changeSection and checks what its buttons and handlers lead to:
 * the current section, the stack of open screens, and the dialogs the fixture records. Some tests
 * call a handler directly; the settings and tools tests tap a button at its place on the screen,
 * so the touch path is covered too. The title screen belongs to the launch section, so its pointer
 * has to be fetched after that section is entered.
 */
#include "SectionFixture.h"

#include "editor/CPeopleDatabase.h"
#include "editor/NewItemList.h"
#include "gui/battle/BattleHudTags.h"
#include "gui/editors/CEditorFaceUI.h"
#include "gui/editors/CEditorGeneralUI.h"
#include "gui/editors/CEditorItemUI.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/setsystemui/CSetSystemUI.h"
#include "launch/CLaunch.h"
#include "launch/CLaunchUI.h"
#include "launch/CSection.h"
#include "system/SetInfo.h"

#include "base/CCDirector.h"
#include "../ui/UiTouch.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"

namespace {

CLaunchUI* titleScreen()
{
    // The cast gives null for any other section, and for no section at all, so callers must check
    // the result.
    auto* launch = dynamic_cast<CLaunch*>(currentSection());
    return launch ? launch->screen() : nullptr;
}

// Compares addresses and never dereferences the argument, so it can be asked about a screen whose
// section has been left.
bool onStack(cocos2d::Node* screen)
{
    for (int i = 0; i < openScreenCount(); ++i)
        if (openScreenAt(i)->screen == screen)
            return true;
    return false;
}

} // namespace

class TitleMenu : public SectionFixture {
protected:
    // Opens the tools panel and taps one of its tools; the panel, null when something is missing.
    cocos2d::Node* tapTool(const char* path);
};

cocos2d::Node* TitleMenu::tapTool(const char* path)
{
    changeSection(CSection::kLaunch);
    CLaunchUI* title = titleScreen();
    if (title == nullptr)
        return nullptr;
    title->onTools(nullptr);
    cocos2d::Node* panel = title->toolsPanel();
    if (panel == nullptr)
        return nullptr;
    // The scene must be running before a touch can reach the button, which takes one frame.
    step();
    // The search starts at the panel's first child, so the paths leave that child out.
    auto* button = dynamic_cast<cocos2d::ui::Button*>(findByTagPath(panel->getChildren().at(0), path));
    if (button == nullptr)
        return nullptr;
    const cocos2d::Size size = button->getContentSize();
    // Node space starts at the lower left corner whatever the anchor point, so half the size is
    // the centre.
    const cocos2d::Vec2 centre = button->convertToWorldSpace(cocos2d::Vec2(size.width / 2, size.height / 2));
    UiFinger(cocos2d::Director::getInstance()->getWinSize().height).tap(centre.x, centre.y);
    // The panel is returned even if the tap has just hidden it; callers check its visibility
    // themselves.
    return panel;
}

TEST_F(TitleMenu, TheBackgroundPairWrapsPastTheDesignWidth)
{
    changeSection(CSection::kLaunch);
    CLaunchUI* title = titleScreen();
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->backgroundPicture(0), nullptr);
    ASSERT_NE(title->backgroundPicture(1), nullptr);
    EXPECT_FLOAT_EQ(title->backgroundPicture(0)->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(title->backgroundPicture(1)->getPositionX(), -1920.f);

    // Each call moves the first picture by 2, and the second follows 1920 to its left. The wrap
    // comes only beyond 1920: from 1918 the first picture stops at exactly 1920 and stays there,
    // while from 1919 it would reach 1921 and goes back to 0.
    const struct {
        float from;
        float first;
        float second;
    } cases[] = {{0.f, 2.f, -1918.f}, {1917.f, 1919.f, -1.f}, {1918.f, 1920.f, 0.f}, {1919.f, 0.f, -1920.f}};
    for (const auto& c : cases) {
        // Only the first picture is moved. The second must be placed from it: stepping on its own
        // it would go from -1918 to -1916 in the second case, not to -1.
        title->backgroundPicture(0)->setPositionX(c.from);
        title->scrollBackground();
        EXPECT_FLOAT_EQ(title->backgroundPicture(0)->getPositionX(), c.first) << "from " << c.from;
        EXPECT_FLOAT_EQ(title->backgroundPicture(1)->getPositionX(), c.second) << "from " << c.from;
    }
}

TEST_F(TitleMenu, TheTutorialQuestionNeedsNoSaveAndNoTutorialLevel)
{
    changeSection(CSection::kLaunch);
    EXPECT_EQ(dialogs.tutorialQuestions, 1);
    changeSection(CSection::kLaunch); // every entry asks again
    EXPECT_EQ(dialogs.tutorialQuestions, 2);

    // Each condition is tried alone: first a tutorial level without a save, then a save with the
    // level back at 0. Either one keeps the count at 2.
    theSetInfo().guideLevel = 1;
    changeSection(CSection::kLaunch);
    EXPECT_EQ(dialogs.tutorialQuestions, 2);

    theSetInfo().guideLevel = 0;
    folder.write("user/zv_auto.xml", "<header/>");
    changeSection(CSection::kLaunch);
    EXPECT_EQ(dialogs.tutorialQuestions, 2);
}

TEST_F(TitleMenu, TheTitleScreenIsOnTheStackWithoutMouseHooksUntilLeft)
{
    changeSection(CSection::kLaunch);
    CLaunchUI* title = titleScreen();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(onStack(title));
    EXPECT_EQ(openScreenAt(0)->mouse, nullptr);
    changeSection(CSection::kStageSelect);
    EXPECT_FALSE(onStack(title));
}

TEST_F(TitleMenu, TheToolsPanelIsBuiltOnceAndClosedWhenTheMenuIsLeft)
{
    changeSection(CSection::kLaunch);
    CLaunchUI* title = titleScreen();
    ASSERT_NE(title, nullptr);
    title->onTools(nullptr);
    cocos2d::Node* panel = title->toolsPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(onStack(panel));
    panel->setVisible(false); // an editor opened from it hides it
    title->onTools(nullptr);
    // The same pointer shows that the second call brings back the hidden panel and builds no new
    // one.
    EXPECT_EQ(title->toolsPanel(), panel);
    EXPECT_TRUE(panel->isVisible());

    // Leaving with the panel open must not leave a stack entry whose mouse hooks are the title screen's.
    panel->retain();
    changeSection(CSection::kStageSelect);
    EXPECT_FALSE(onStack(panel));
    // The panel can be read here only because it was retained before the section change, which may
    // drop the last other reference. The release therefore comes after the final use.
    EXPECT_EQ(panel->getParent(), nullptr);
    for (int i = 0; i < openScreenCount(); ++i)
        EXPECT_NE(openScreenAt(i)->mouse, static_cast<CMouseProtocol*>(title));
    panel->release();
}

TEST_F(TitleMenu, QuittingWithNoOnlyClosesTheBox)
{
    changeSection(CSection::kLaunch);
    CLaunchUI* title = titleScreen();
    ASSERT_NE(title, nullptr);
    title->onExitGame(nullptr);
    // Guards the next line, since an empty callback must not be called.
    ASSERT_TRUE(dialogs.quitAnswer);
    // The test plays the player's part: 0 is the answer "no", which closes the box once and leaves
    // the section as it was.
    dialogs.quitAnswer(0);
    EXPECT_EQ(dialogs.quitClosed, 1);
    EXPECT_EQ(currentSection()->kind, CSection::kLaunch);
}

TEST_F(TitleMenu, NewGameGoesToTheStageSelection)
{
    changeSection(CSection::kLaunch);
    CLaunchUI* title = titleScreen();
    ASSERT_NE(title, nullptr);
    title->onNewGame(nullptr);
    EXPECT_EQ(currentSection()->kind, CSection::kStageSelect);
}

TEST_F(TitleMenu, TheSettingsButtonOpensTheSettingsWithTheTitleMenusTabs)
{
    changeSection(CSection::kLaunch);
    CLaunchUI* title = titleScreen();
    ASSERT_NE(title, nullptr);
    cocos2d::ui::Button* button = title->button(3);
    ASSERT_NE(button, nullptr);
    step(); // the title's scene runs from the next frame on
    const cocos2d::Size size = button->getContentSize();
    const cocos2d::Vec2 centre = button->convertToWorldSpace(cocos2d::Vec2(size.width / 2, size.height / 2));
    UiFinger(cocos2d::Director::getInstance()->getWinSize().height).tap(centre.x, centre.y);
    CSetSystemUI* settings = CSetSystemUI::existingInstance();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(settings->tabMask(), CSetSystemUI::kLaunchMask);
    EXPECT_EQ(settings->currentTab(), 2);
    // These buttons exist on the settings frame but stay hidden when it is opened from the title
    // menu.
    for (int tag : {4, 660, 662, 670, 671})
        EXPECT_FALSE(settings->frameButton(tag)->isVisible()) << "button " << tag;
    ASSERT_NE(topOpenScreen(), nullptr);
    EXPECT_EQ(topOpenScreen()->screen, settings);
    // Closing only hides the settings; the title section was never left.
    settings->onClose(nullptr);
    EXPECT_FALSE(settings->isVisible());
    EXPECT_EQ(currentSection()->kind, CSection::kLaunch);
}

namespace {

TEST_F(TitleMenu, TheToolsPanelsFirstButtonOpensTheGeneralEditor)
{
    // The last number of the path picks the tool: 1 for generals, 2 for faces, 3 for items.
    cocos2d::Node* panel = tapTool("2000/2/1");
    ASSERT_NE(panel, nullptr);
    CEditorGeneralUI* editor = CEditorGeneralUI::getInstance();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(panel->isVisible());
    ASSERT_NE(topOpenScreen(), nullptr);
    EXPECT_EQ(topOpenScreen()->screen, editor);
    editor->close();
    // The database is a singleton that closing the editor need not remove, so it is dropped here
    // to keep it out of later tests.
    CPeopleDatabase::destroyInstance();
}

TEST_F(TitleMenu, TheToolsPanelsSecondButtonOpensTheFaceEditor)
{
    ASSERT_NE(tapTool("2000/2/2"), nullptr);
    CEditorFaceUI* faces = CEditorFaceUI::existing();
    ASSERT_NE(faces, nullptr);
    EXPECT_TRUE(faces->isVisible());
    ASSERT_NE(topOpenScreen(), nullptr);
    EXPECT_EQ(topOpenScreen()->screen, faces);
    // Answering 1 confirms leaving. The face editor's instance is then gone, so the old pointer
    // must not be used again.
    faces->onLeaveAnswered(1);
    EXPECT_EQ(CEditorFaceUI::existing(), nullptr);
}

TEST_F(TitleMenu, TheToolsPanelsThirdButtonOpensTheItemEditor)
{
    ASSERT_NE(tapTool("2000/2/3"), nullptr);
    CEditorItemUI* items = CEditorItemUI::existing();
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(items->isVisible());
    ASSERT_NE(topOpenScreen(), nullptr);
    EXPECT_EQ(topOpenScreen()->screen, items);
    EXPECT_EQ(items->listPath, newItemListPath());
    items->onLeaveAnswered(1);
    // Unlike the face editor, this one is only hidden by leaving, so its pointer can still be
    // read.
    EXPECT_FALSE(items->isVisible());
}

} // namespace
