// The mission's two-answer query: which group of answers shows, what each button answers, hidden captions, one
// entry on the open-screen stack, and the two-button step of a mission waiting in it until it is answered.
#include <gtest/gtest.h>

#include "../gui/ListTestSupport.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/dialogs/MissionWindowScreens.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/dialogs/QueryBoxParts.h"
#include "gui/dialogs/CADQueryMissionUI.h"
#include "story/CADCommonTalk.h"
#include "story/CMission.h"
#include "story/MissionScreens.h"
#include "story/MissionScriptReader.h"
#include "story/TMissionInfo.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <memory>
#include <vector>

namespace {

// Drives the one query dialog through showQuery, setResultDelegate and pressButton, then reads
// back visibility, captions and the open-screen count. The stack is emptied before and after each
// test, so a count of 1 can only come from the test itself. The last test takes the longer path: a
// mission step built by makeMissionStep opens the dialog on enter, and its update stays nonzero
// until an answer arrives.
class AdQueryMission : public ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        resetOpenScreenStack();
        CPublicLayer::getInstance()->moveToScene(scene);
        dialog = CADQueryMissionUI::getInstance();
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override
    {
        missionscreens::setScreens(nullptr);
        CADQueryMissionUI::destroyInstance();
        resetOpenScreenStack();
        ListTest::TearDown();
    }
    std::string caption(int group, int tag) const
    {
        cocos2d::ui::Text* words = buttonCaption(dialog->button(group, tag));
        return words ? words->getString() : "(no caption)";
    }

    CADQueryMissionUI* dialog = nullptr;
};

TEST_F(AdQueryMission, EachGroupShowsAloneAndItsButtonsAnswerAsTheirTags)
{
    struct Case {
        int mode, group, tag, answer; // -1: no answer
    };
    // Mode 1 goes with group 100 and mode 2 with group 200. Tag 1 answers 1 in group 200 but
    // nothing in group 100, so what a tag answers depends on its group.
    const Case cases[] = {{1, 100, 0, 0}, {1, 100, 1, -1}, {2, 200, 0, 0}, {2, 200, 1, 1}, {2, 200, 2, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << " button " << c.tag);
        dialog->showQuery(c.mode);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->buttonGroup(c.group)->isVisible());
        EXPECT_FALSE(dialog->buttonGroup(c.group == 100 ? 200 : 100)->isVisible());
        std::vector<int> answers;
        // The delegate writes into answers, which lives for one pass only, so each pass sets its
        // own before pressing and the last one is replaced by nullptr after the loop.
        dialog->setResultDelegate(new galehold::CFunctionDelegate<int>([&](int a) { answers.push_back(a); }));
        dialog->pressButton(c.group, c.tag);
        EXPECT_EQ(answers, c.answer < 0 ? std::vector<int>{} : std::vector<int>{c.answer});
        dialog->closeQuery();
        EXPECT_FALSE(dialog->isVisible());
    }
    // Without a delegate a click answers nobody and nothing breaks.
    dialog->setResultDelegate(nullptr);
    dialog->showQuery(1);
    dialog->pressButton(100, 0);
}

TEST_F(AdQueryMission, ACaptionIdBelowOneHidesItsButtonAndTwoShowsKeepOneEntry)
{
    // The captions are set before the query is shown and must survive showQuery.
    dialog->setButtonTexts(592, 0);
    dialog->showQuery(1);
    dialog->showQuery(1);
    EXPECT_EQ(openScreenCount(), 1);
    EXPECT_TRUE(dialog->button(100, 0)->isVisible());
    EXPECT_EQ(caption(100, 0), "Cancel");
    EXPECT_FALSE(dialog->button(100, 1)->isVisible());
    EXPECT_EQ(caption(100, 1), "");
    // A valid id brings the hidden button back at once, without another showQuery.
    dialog->setButtonTexts(592, 71556);
    EXPECT_TRUE(dialog->button(100, 1)->isVisible());
    EXPECT_EQ(caption(100, 1), "Accept");
    dialog->closeQuery();
    EXPECT_EQ(openScreenCount(), 0);
}

TEST_F(AdQueryMission, TheTwoButtonStepWaitsInTheDialogUntilItsFirstButton)
{
    // The screens must be in place before enter, which reaches the dialog through them.
    missionscreens::setScreens(&windowMissionScreens());
    TMissionInfo definition(1);
    CMission mission;
    mission.build(&definition);
    TMissionStepInfo info;
    info.kind = missionkind::kADCommonTalk;
    TMissionOperand text;
    text.text = "The caravan asks for an escort.";
    info.operands.push_back(text);
    std::unique_ptr<CSubMission> step = makeMissionStep(mission, info);
    ASSERT_NE(step, nullptr);
    // Starting from 1 makes the check after enter meaningful: a flag already at 0 would pass even
    // if enter never cleared it.
    CADCommonTalk::choiceFlag() = 1;
    step->enter();
    EXPECT_EQ(CADCommonTalk::choiceFlag(), 0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->buttonGroup(100)->isVisible());
    EXPECT_EQ(caption(100, 0), "Cancel");
    EXPECT_EQ(caption(100, 1), "Accept");
    EXPECT_NE(step->update(0), 0) << "the step waits while the dialog is open";
    dialog->pressButton(100, 1);
    EXPECT_NE(step->update(0), 0) << "the second button answers nothing";
    dialog->pressButton(100, 0);
    // An update of 0 means the step is finished; only the first button, captioned Cancel here,
    // brings it there.
    EXPECT_EQ(step->update(0), 0);
    EXPECT_FALSE(dialog->isVisible()) << "the answer closes it";
    EXPECT_EQ(openScreenCount(), 0);
    EXPECT_EQ(CADCommonTalk::choiceFlag(), 0);
}

} // namespace
