// The mission steps in the game's own boxes: the question waits in the yes/no box until a button is pressed,
// and the general pick in the pick table until it is confirmed.
#include <gtest/gtest.h>

#include "../ListTestSupport.h"
#include "gui/framework/CPublicLayer.h"
#include "common/XMLDocment.h"
#include "gui/elements/CGameElementList.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/dialogs/CWeaponTypeDlg.h"
#include "gui/framework/OpenScreenStack.h"
#include "ui/UICheckBox.h"
#include "gui/dialogs/MissionWindowScreens.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CTalkMissionUI.h"
#include "general/CGeneralManager.h"
#include "story/CMission.h"
#include "story/MissionScreens.h"
#include "story/MissionScriptReader.h"
#include "story/TMissionInfo.h"

#include <memory>
#include <string>

namespace {

// Puts the window's screens behind the mission steps, so that a script run here opens the real
// boxes, and the tests press the buttons between two updates of the mission.
class MissionWindowScreensTest : public ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        missionscreens::setScreens(&windowMissionScreens());
    }
    void TearDown() override
    {
        // The screens are taken away first, then a question that a failed test left open is
        // closed, so neither reaches the next test.
        missionscreens::setScreens(nullptr);
        if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
            box->closeQuery();
        ListTest::TearDown();
    }

    // Wraps the steps in a one-task script with a single variable r and builds a mission from it.
    // The variable starts as "unset", so any answer is visibly written by the step. The mission is
    // replaced on each call, which makes the returned reference valid only until the next one.
    CMission& run(const std::string& steps)
    {
        definition = std::make_unique<TMissionInfo>(1);
        EXPECT_TRUE(readMissionScriptText(*definition,
                                          "<task type=\"1\" time=\"1\" live=\"1\" successrate=\"1\" important=\"0\">"
                                          "<desc>0</desc><vardefine><var name=\"r\" value=\"unset\"/></vardefine>"
                                          "<run>" +
                                              steps + "</run></task>",
                                          "window.xml"));
        mission = std::make_unique<CMission>();
        mission->build(definition.get());
        return *mission;
    }

    // Declared before the mission, which is built from a pointer to it. Members are destroyed in
    // reverse order, so the definition outlives the mission.
    std::unique_ptr<TMissionInfo> definition;
    std::unique_ptr<CMission> mission;
};

TEST_F(MissionWindowScreensTest, TheQuestionWaitsForTheYesNoBox)
{
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    ASSERT_NE(box, nullptr);
    for (const auto& [tag, written] : {std::pair{CQueryMissionUI::kOkTag, "1"}, {CQueryMissionUI::kCancelTag, "0"}}) {
        CMission& m = run("<querytalk icon=\"7\" return=\"r\">Ride out?</querytalk>");
        // The first update starts the step and opens the box; 0 means not finished. The second one
        // has to leave the step waiting.
        EXPECT_EQ(m.update(0), 0);
        EXPECT_EQ(m.update(0), 0) << "the step waits while the box is open";
        box->pressButton(tag);
        EXPECT_EQ(m.update(0), ITask::TASK_FINISHED);
        // Index 0 is r, the only variable the script defines.
        EXPECT_EQ(m.getVariable(0), written);
    }
}

TEST_F(MissionWindowScreensTest, ThePickWritesTheFirstChosenGeneral)
{
    GeneralRows rows({21, 22});
    int picked = -1;
    TGeneralPick pick;
    for (void* g : rows.items)
        pick.generals.push_back(static_cast<CGeneral*>(g));
    pick.layoutKind = 22;
    pick.sortColumn = 0;
    windowMissionScreens().pickGeneral(pick, [&](int id) { picked = id; });
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isOpen());
    // Both rows are chosen, yet a single id is handed over. Which row comes first depends on the
    // sorting, so either id is accepted below.
    table->onSelectAll(true);
    table->confirm(false);
    EXPECT_TRUE(picked == 21 || picked == 22) << picked;

    // Reset to -1, so that the 0 expected after the cancel must come from the callback and not
    // from the first pick.
    picked = -1;
    windowMissionScreens().pickGeneral(pick, [&](int id) { picked = id; });
    CGameElementList::getMain()->cancel();
    EXPECT_EQ(picked, 0);
}

TEST_F(MissionWindowScreensTest, TheWeaponTypeStepWaitsForTheDialogsAnswer)
{
    CWeaponTypeDlg* dialog = CWeaponTypeDlg::getInstance();
    ASSERT_NE(dialog, nullptr);
    struct Case {
        int choose; // -1 none
        bool ok;
        const char* written;
    };
    // The written value is the chosen index plus one: no choice leaves index 0 and gives 1, and
    // index 5 gives 6. Cancel gives 0 even though index 7 was chosen, so 0 stays free to mean no
    // answer.
    for (const Case& c : {Case{-1, true, "1"}, Case{5, true, "6"}, Case{7, false, "0"}}) {
        CMission& m = run("<weapontypedlg return=\"r\"/>");
        EXPECT_EQ(m.update(0), 0);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->selectedChoice(), 0) << "every showing starts at the first option";
        EXPECT_EQ(m.update(0), 0) << "the step waits while the dialog is open";
        if (c.choose >= 0) {
            dialog->selectChoice(c.choose);
            // The chosen option again: it stays chosen.
            dialog->selectChoice(c.choose);
            // Checks every option, since choosing one must also clear the one chosen before.
            for (int i = 0; i < CWeaponTypeDlg::kChoices; ++i)
                EXPECT_EQ(dialog->choice(i)->isSelected(), i == c.choose);
        }
        c.ok ? dialog->onOk() : dialog->onCancel();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(m.update(0), ITask::TASK_FINISHED);
        EXPECT_EQ(m.getVariable(0), c.written);
    }
}

TEST_F(MissionWindowScreensTest, EachShowingOfTheWeaponTypeDialogRaisesIt)
{
    CWeaponTypeDlg* dialog = CWeaponTypeDlg::getInstance();
    ASSERT_NE(dialog, nullptr);
    std::vector<int> answers;
    // The delegate refers to the local vector, so it has to be taken off before the test ends.
    dialog->setResultDelegate(new galehold::CFunctionDelegate<int>([&](int value) { answers.push_back(value); }));
    dialog->show();
    dialog->selectChoice(3);
    const int first = dialog->getLocalZOrder();
    // Shown again without being closed: the choice of 3 falls back to 0 and the dialog moves above
    // its earlier place in the drawing order.
    dialog->show();
    EXPECT_EQ(dialog->selectedChoice(), 0);
    EXPECT_GT(dialog->getLocalZOrder(), first);
    // The stack's next free place lies just above the dialog, so the showing has used up exactly
    // the place it took.
    EXPECT_EQ(static_cast<int>(peekScreenZOrder()), dialog->getLocalZOrder() + 1);
    // OK reports 1 and not 4, because the second showing dropped the choice of 3. The cancel after
    // it adds the 0.
    dialog->onOk();
    dialog->show();
    dialog->onCancel();
    // The delegate stays for the next answer; without one the buttons only close the dialog.
    EXPECT_EQ(answers, (std::vector<int>{1, 0}));
    dialog->setResultDelegate(nullptr);
    dialog->show();
    dialog->onOk();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(answers.size(), 2u);
}


// The talk step's calls as the screens receive them.
class RecordingTalks final : public IMissionScreens {
public:
    // Keeps the closing callback and does not call it, so the step stays waiting until the test
    // plays the click itself.
    void talk(int speakerId, const std::string& text, std::function<void()> onClose) override
    {
        calls.push_back("talk " + std::to_string(speakerId) + " " + text);
        close = std::move(onClose);
    }
    void hideTalk() override { calls.push_back("hide"); }
    std::vector<std::string> calls;
    // Set by the first talk; calling it earlier would throw, as an empty std::function does.
    std::function<void()> close;
};


TEST_F(MissionWindowScreensTest, TheTalkStepWaitsForTheClickAndHidesOnLeaving)
{
    RecordingTalks talks;
    // Takes the place of the window's screens set in SetUp, so no box opens and only the order of
    // calls is observed.
    missionscreens::setScreens(&talks);
    CMission& m = run("<talk icon=\"21\">first</talk><talk icon=\"12a\">second</talk><talk icon=\"\">third</talk>");
    EXPECT_EQ(m.update(0), 0);
    EXPECT_EQ(m.update(0), 0) << "the step waits for the click";
    EXPECT_EQ(talks.calls, (std::vector<std::string>{"talk 21 first"}));
    // Stands for the player's click. The step does not finish by itself; it takes the next update
    // to carry the mission on to the following talk.
    talks.close();
    EXPECT_EQ(m.update(0), 0);
    talks.close();
    EXPECT_EQ(m.update(0), 0);
    talks.close();
    EXPECT_EQ(m.update(0), ITask::TASK_FINISHED);
    // Each talk is hidden before the next one begins, and the last one too. The icon "12a" gives
    // -1 and not 12, so a leading number is not enough.
    EXPECT_EQ(talks.calls, (std::vector<std::string>{"talk 21 first", "hide", "talk -1 second", "hide",
                                                     "talk -1 third", "hide"}))
        << "a speaker that is not a number names no general";
}

TEST_F(MissionWindowScreensTest, TheTalkShowsInItsOwnScreenUntilTheBackdropIsClicked)
{
    CTalkMissionUI* screen = CTalkMissionUI::getInstance();
    ASSERT_NE(screen, nullptr);
    CGeneralManager* generals = CGeneralManager::getInstance();
    CGeneral* speaker = generals->getPooledGeneral(12);
    // The general is put into the slot that the icon names, so that the speaker can be found; the
    // slot is emptied again at the end.
    generals->getSlots()[12] = speaker;
    CMission& m = run("<talk icon=\"12\">first words</talk><talk icon=\"12a\">second words</talk>");
    EXPECT_EQ(m.update(0), 0);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->speaker(), speaker);
    EXPECT_EQ(screen->shownWords(), "first words");
    // The talk box may not exist at all, which counts as not shown.
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    EXPECT_FALSE(box && box->isVisible()) << "not the talk box";
    screen->onBackdropClicked();
    // The click hides the screen at once; the next talk appears only with the update that follows.
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(m.update(0), 0);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->shownWords(), "second words") << "the log is emptied first";
    // The second icon names no general, so the speaker of the first talk must not remain on the
    // screen.
    EXPECT_EQ(screen->speaker(), nullptr);
    screen->onBackdropClicked();
    EXPECT_EQ(m.update(0), ITask::TASK_FINISHED);
    EXPECT_FALSE(screen->hasCloseCallback()) << "leaving the step drops its callback";
    screen->onBackdropClicked();
    EXPECT_FALSE(screen->isVisible()) << "a click without a callback only hides";
    // Destroys the singleton, so the next test that asks for the screen gets a new one without
    // this talk's state.
    CTalkMissionUI::destroyInstance();
    generals->getSlots()[12] = nullptr;
}

TEST_F(MissionWindowScreensTest, TalkWordsThatAreNoMarkupShowAsTheyStand)
{
    CTalkMissionUI* screen = CTalkMissionUI::getInstance();
    ASSERT_NE(screen, nullptr);
    // Markup is interpreted only if it is complete. An unclosed tag, even after a well-formed
    // part, makes the whole string appear literally, tags included, so no words are lost.
    const std::pair<std::string, std::string> cases[] = {
        {"<codelist><code ts=\"4\">Ride out</code></codelist>", "Ride out"},
        {"plain words", "plain words"},
        {"<codelist><code ts=\"4\">unclosed", "<codelist><code ts=\"4\">unclosed"},
        {"<codelist><code ts=\"4\">a</code><code", "<codelist><code ts=\"4\">a</code><code"},
    };
    for (const auto& [words, shown] : cases) {
        screen->setText(words);
        EXPECT_EQ(screen->shownWords(), shown) << words;
    }
    const std::string huge = "<codelist><code ts=\"4\">" + std::string(40000, 'x') + "</code></codelist>";
    screen->setText(huge);
    EXPECT_FALSE(screen->shownWords().empty()) << "oversized words are still shown, as plain text";
    // The tag at position 0 shows that the string was not parsed: parsed markup would have left
    // only the letters.
    EXPECT_EQ(screen->shownWords().find("<codelist>"), 0u);
    // Only a plain row of digits names a speaker. A sign, a leading space, trailing letters, an
    // empty text and a number too large for an int all give -1.
    const std::pair<const char*, int> speakers[] = {{"12", 12}, {"12a", -1}, {"", -1}, {"-3", -1}, {" 4", -1},
                                                    {"99999999999999", -1}};
    for (const auto& [text, id] : speakers)
        EXPECT_EQ(CTalkMissionUI::speakerIdOf(text), id) << text;
    CTalkMissionUI::destroyInstance();
}

} // namespace
