// The tutorial's offer and selection, the new-game popup's pages and the scripted talk box over the record
// the script's calls fill, on the headless director.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../../common/CommonTestFiles.h"
#include "../GuiFixture.h"
#include "../../ui/UiTouch.h"
#include "ai/AiGuideServices.h"
#include "common/LanguageManager.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/guide/CGuideAskUI.h"
#include "gui/guide/CGuideSelUI.h"
#include "gui/guide/CNewGame4EeventUI.h"
#include "gui/guide/CNoviceGuidanceTalkUI.h"
#include "gui/setsystemui/SetInfoJson.h"
#include "platform/CPlatformSdk.h"
#include "system/SetInfo.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"
#include "vm/CNoviceGuidanceVMManager.h"
#include "world/CCampManager.h"

using namespace cocos2d;

namespace {

// Sends the writable folder to a path the fixture sets, so a settings file saved by a screen lands
// in the test's own temporary folder.
class ScreensPlatform : public CPlatformSdk {
public:
    std::string writable;
    std::string getWritablePath() const override { return writable; }
};

class GuideScreens : public GuiTest {
protected:
    // The base fixture goes first because the public layer is moved into its scene. The settings
    // and the talk box record are global, so the settings are copied aside and replaced by
    // defaults and the record is emptied. Otherwise a guide level or a shown picture from one test
    // would reach the next.
    void SetUp() override
    {
        GuiTest::SetUp();
        m_infoWas = theSetInfo();
        theSetInfo() = SetInfo();
        platform.writable = folder.path() + "/";
        m_platformWas = CPlatformSdk::setInstance(&platform);
        CPublicLayer::getInstance()->moveToScene(scene);
        resetGuideTalkBoxRecord();
    }
    // Runs in reverse of the setup. The listener is taken off before the screens are destroyed, so
    // the reset that follows calls no destroyed talk box, and the screens go while the base
    // fixture's scene still stands. The old platform is put back before the fixture's own platform
    // object dies.
    void TearDown() override
    {
        setGuideTalkBoxListener(nullptr);
        CGuideAskUI::destroyInstance();
        CGuideSelUI::destroyInstance();
        CNewGame4EeventUI::destroyInstance();
        CNoviceGuidanceTalkUI::destroyInstance();
        resetGuideTalkBoxRecord();
        CPlatformSdk::setInstance(m_platformWas);
        theSetInfo() = m_infoWas;
        GuiTest::TearDown();
    }
    // Looks only at whether the file can be opened, not at its content. A test that asks more than
    // once has to remove the file in between.
    bool settingsSaved() const { return std::ifstream(platform.writable + kSetInfoFileName).good(); }

    TempFolder folder{"guide-screens"};
    ScreensPlatform platform;

private:
    SetInfo m_infoWas;
    CPlatformSdk* m_platformWas = nullptr;
};

// Gives null both when no child has the tag and when the child is no button.
ui::Button* child(Node* parent, int tag)
{
    return dynamic_cast<ui::Button*>(parent->getChildByTag(tag));
}

// The two inputs act separately: the tick alone decides the guide level and the saving, the answer
// alone decides whether the selection opens. Yes without the tick, the last case, therefore opens
// the selection but leaves level 0 and writes no file.
TEST_F(GuideScreens, TheOffersAnswersMarkItOnlyWithTheBoxTicked)
{
    struct Case {
        int answer;
        bool ticked;
        int level;
        bool selection;
    } cases[] = {{CGuideAskUI::kNoTag, false, 0, false},
                 {CGuideAskUI::kNoTag, true, 1, false},
                 {CGuideAskUI::kYesTag, true, 1, true},
                 {CGuideAskUI::kYesTag, false, 0, true}};
    for (const Case& c : cases) {
        theSetInfo().guideLevel = 0;
        CGuideAskUI* offer = CGuideAskUI::getInstance();
        ASSERT_NE(offer, nullptr);
        offer->show();
        offer->doNotAsk()->setSelected(c.ticked);
        Node* panel = offer->doNotAsk()->getParent();
        offer->onAnswer(child(panel, c.answer));
        EXPECT_FALSE(offer->isVisible());
        EXPECT_EQ(theSetInfo().guideLevel, c.level) << c.answer << c.ticked;
        EXPECT_EQ(settingsSaved(), c.ticked) << c.answer << c.ticked;
        // Looks the selection up without creating it, so a null is a good result for the two cases
        // answered with no.
        CGuideSelUI* selection = CGuideSelUI::existing();
        EXPECT_EQ(selection != nullptr && selection->isVisible(), c.selection) << c.answer;
        // Closed so that the next case answered with yes has to open it again for its check to
        // hold.
        if (selection)
            selection->onClose(nullptr);
        // The third case saves the file and the fourth expects none. Left in place, the old file
        // would make the fourth fail.
        std::remove((platform.writable + kSetInfoFileName).c_str());
    }
}

TEST_F(GuideScreens, APressOnTheOffersWordsTicksAndUnticksItsBox)
{
    CGuideAskUI* offer = CGuideAskUI::getInstance();
    ASSERT_NE(offer, nullptr);
    offer->show();
    offer->doNotAsk()->setSelected(false);
    auto* words = dynamic_cast<ui::Text*>(offer->doNotAsk()->getParent()->getChildByName("doNotAskText"));
    ASSERT_NE(words, nullptr);
    UiFinger finger{kHeight};
    // The words' own centre is turned into world coordinates, because the finger taps the scene
    // and not the label. The two taps then go through touch delivery and not through a direct call
    // of the handler.
    const Vec2 middle = words->convertToWorldSpace(Vec2(words->getContentSize().width / 2, words->getContentSize().height / 2));
    finger.tap(middle.x, middle.y);
    EXPECT_TRUE(offer->doNotAsk()->isSelected());
    finger.tap(middle.x, middle.y);
    EXPECT_FALSE(offer->doNotAsk()->isSelected());
    offer->onAnswer(child(offer->doNotAsk()->getParent(), CGuideAskUI::kNoTag));
}

TEST_F(GuideScreens, TheSelectionsLaterChoiceKeepsItOpenAndCloseLeavesTheTitle)
{
    CGuideSelUI* selection = CGuideSelUI::getInstance();
    ASSERT_NE(selection, nullptr);
    selection->show();
    selection->onChoice(child(selection->choices(), CGuideSelUI::kLaterChoice));
    EXPECT_TRUE(selection->isVisible());
    EXPECT_EQ(topOpenScreen()->screen, selection);
    selection->onClose(nullptr);
    EXPECT_FALSE(selection->isVisible());
    EXPECT_EQ(openScreenCount(), 0);
}

// The index runs from 0 to 4. Four presses of next move on a page, and the fifth, made on page 4,
// hides the popup. Page 4 also differs in having no go button and another text on next.
TEST_F(GuideScreens, ThePopupLeafsThroughFivePagesAndClosesAfterTheLast)
{
    CNewGame4EeventUI* popup = CNewGame4EeventUI::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->show();
    const std::string next = CLanguageManager::getInstance()->getText(CNewGame4EeventUI::kNextText);
    const std::string last = CLanguageManager::getInstance()->getText(CNewGame4EeventUI::kLastNextText);
    // The menu row expected on each page, by page index: page 0 points at row 18 and page 4 at row
    // 40. The rows are not in rising order, so they can't be derived from the page.
    const int rows[] = {18, 16, 19, 22, 40};
    for (int page = 0; page < 5; ++page) {
        EXPECT_EQ(popup->page(), page);
        EXPECT_EQ(popup->menuRow(), rows[page]);
        EXPECT_EQ(popup->goButton()->isVisible(), page < 4) << page;
        EXPECT_EQ(popup->nextLabel()->getString(), page < 4 ? next : last) << page;
        EXPECT_TRUE(popup->isVisible());
        popup->onNext(nullptr);
    }
    EXPECT_FALSE(popup->isVisible());
    popup->show();
    EXPECT_EQ(popup->page(), 0) << "a later showing starts again";
}

TEST_F(GuideScreens, ThePopupsGoWithoutACapitalOpensNothing)
{
    CCampManager::getInstance()->setPlayerCamp(-1, false);
    CNewGame4EeventUI* popup = CNewGame4EeventUI::getInstance();
    ASSERT_NE(popup, nullptr);
    popup->show();
    // Counted after the popup is shown, so that its own entry, if it has one, is part of the
    // baseline.
    const int shown = openScreenCount();
    popup->onGo(nullptr);
    EXPECT_EQ(openScreenCount(), shown);
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(GuideScreens, TheTalkBoxLaysTheScriptsRecordOutAndReportsItsClicks)
{
    // Has to come before the script's first call: the box found by existing() two lines on is the
    // one that answers aiGuideShow().
    CNoviceGuidanceTalkUI::install();
    aiGuideShow();
    CNoviceGuidanceTalkUI* box = CNoviceGuidanceTalkUI::existing();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    aiGuideReset();
    for (int k = 0; k < CNoviceGuidanceTalkUI::kSlots; ++k) {
        // After a reset the layers stand in fixed bands: the panel at 0, slot k's picture at k + 1
        // and its animation at k + 11. Slot 0 gives 1 and 11, slot 9 gives 10 and 20, so
        // animations lie over pictures.
        EXPECT_EQ(box->picture(k)->getLocalZOrder(), k + 1);
        EXPECT_EQ(box->animation(k)->getLocalZOrder(), k + 11);
        EXPECT_FALSE(box->picture(k)->isVisible());
    }
    EXPECT_EQ(box->panel()->getLocalZOrder(), 0);
    EXPECT_FALSE(box->panel()->isVisible());

    // Outside the ten slots or the resource folder nothing is shown or read.
    EXPECT_FALSE(aiGuideShowPicture(12, "res/elements/a1/4event_0.png", 1, 2, 3));
    EXPECT_FALSE(aiGuideShowPicture(0, "../res/elements/a1/4event_0.png", 1, 2, 3));
    EXPECT_FALSE(box->picture(0)->isVisible());
    // An absolute path, a path that climbs out through its middle and a well-formed path to a file
    // that isn't there all come back as an empty string.
    EXPECT_EQ(CNoviceGuidanceTalkUI::resourcePathOf("/etc/passwd"), "");
    EXPECT_EQ(CNoviceGuidanceTalkUI::resourcePathOf("res/../../x.png"), "");
    EXPECT_EQ(CNoviceGuidanceTalkUI::resourcePathOf("res/elements/a1/none.png"), "");
    EXPECT_TRUE(aiGuideShowPicture(3, "res/elements/a1/4event_0.png", 100, 200, 7));
    EXPECT_TRUE(box->picture(3)->isVisible());
    // The order passed by the script replaces the reset's value, which was 4 for slot 3.
    EXPECT_EQ(box->picture(3)->getLocalZOrder(), 7);
    EXPECT_EQ(box->picture(3)->getPosition(), Vec2(100, 200));

    // Two starts of one studio file in a slot run side by side until the reset.
    EXPECT_TRUE(aiGuideShowAnimation(2, "res/layers/demopopui.json", 5, 5, 30));
    EXPECT_TRUE(aiGuideShowAnimation(2, "res/layers/demopopui.json", 9, 9, 30));
    EXPECT_EQ(box->animation(2)->getChildrenCount(), 2);
    aiGuideReset();
    EXPECT_EQ(box->animation(2)->getChildrenCount(), 0);

    aiGuideSpeak(nullptr, "Choose.", 40, 50, 25);
    EXPECT_TRUE(box->panel()->isVisible());
    EXPECT_EQ(box->panel()->getLocalZOrder(), 25);
    aiGuideSetTexts("Yes", 7, nullptr, 0);
    EXPECT_TRUE(box->answer(1)->isVisible());
    EXPECT_FALSE(box->answer(2)->isVisible()) << "an answer without a text stays as it was";

    // The clicks alone, without the page guides' script answering them.
    CNoviceGuidanceVMManager* manager = CNoviceGuidanceVMManager::getInstance();
    manager->clear();
    // The manager is shared by the whole program, so the checks compare against counts taken here
    // and not against zero.
    const int clicks = manager->talkClicks;
    const int answers = manager->answers;
    // A click on the mask counts only once an answer has been given. The first is dropped, and the
    // two after the answer raise the count by 2.
    box->onMaskClicked(nullptr);
    EXPECT_EQ(manager->talkClicks, clicks) << "no answer yet: nothing reported";
    box->onFirstAnswer(nullptr);
    EXPECT_EQ(manager->answers, answers + 1);
    EXPECT_EQ(manager->lastAnswer, 7);
    box->onMaskClicked(nullptr);
    box->onMaskClicked(nullptr);
    EXPECT_EQ(manager->talkClicks, clicks + 2);
    aiGuideHide();
    EXPECT_FALSE(box->isVisible());
    // Hiding also forgets the answer.
    EXPECT_EQ(box->answered(), 0);
}

} // namespace
