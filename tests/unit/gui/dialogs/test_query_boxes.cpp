/*
 * Checks the yes/no box, the three-answer box and the proposal box, which are shared instances
 * passed from one asker to the next. Showing the yes/no box restores its captions and buttons and
 * drops the callbacks of the asker before, so an asker sets these after the show call. An answer
 * goes to the current callback and leaves the box open; closing is a separate call, which drops
 * the callbacks as well. The proposal box also writes the answer into the record it was shown
 * with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GuiFixture.h"
#include "../widgets/RowInset.h"
#include "gui/framework/CPublicLayer.h"
#include "general/works/DiplomacyResult.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/dialogs/CQueryMissionUI2.h"
#include "gui/dialogs/CQueryMissionUI3.h"
#include "gui/dialogs/StartupQueryBoxes.h"
#include "gui/dialogs/StartupDialogs.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

// Keeps what it hears in order, so a test can compare the whole sequence and notice a repeated or
// an extra call. The records are kept as pointers because the tests check that the very same
// record comes back.
struct Asker {
    std::vector<int> answers;
    std::vector<bool> shown;
    std::vector<DiplomacyResult*> records;
    void answer(int value) { answers.push_back(value); }
    void visible(bool on) { shown.push_back(on); }
    void record(DiplomacyResult* r) { records.push_back(r); }
};

class QueryBoxTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        box = CQueryMissionUI::getInstance();
        box2 = CQueryMissionUI2::getInstance();
        box3 = CQueryMissionUI3::getInstance();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box2, nullptr);
        ASSERT_NE(box3, nullptr);
    }
    void TearDown() override
    {
        // The boxes are shared between tests, so each one is closed here and the next test does
        // not start over an open question.
        box->closeQuery();
        box2->hide();
        box3->hide();
        GuiTest::TearDown();
    }
    static std::string caption(ui::Button* b) { return buttonCaption(b)->getString(); }
    static std::string text(int id) { return CLanguageManager::getInstance()->getText(id); }

    CQueryMissionUI* box = nullptr;
    CQueryMissionUI2* box2 = nullptr;
    CQueryMissionUI3* box3 = nullptr;
};

TEST_F(QueryBoxTest, ShowingRestoresTheDefaultsAndLaterCallsStay)
{
    // Set before showing, these captions are lost: showQuery puts back texts 1026 and 7034.
    box->setButtonTexts(5, 6);
    box->showQuery();
    EXPECT_EQ(caption(box->button(CQueryMissionUI::kOkTag)), text(1026));
    EXPECT_EQ(caption(box->button(CQueryMissionUI::kCancelTag)), text(7034));
    EXPECT_FALSE(box->button(CQueryMissionUI::kExtraTag)->isVisible());
    // The shipped wording: the second answer of every yes/no question is a refusal.
    EXPECT_EQ(text(1026), "OK");
    EXPECT_EQ(text(7034), "Cancel");
    // After showQuery the same setter holds. The sums are plain text ids, 143 for OK and 144 for
    // cancel.
    box->setButtonTexts(140 + 3, 140 + 4);
    box->setExtraButtonShown(true);
    box->setOkEnabled(false);
    EXPECT_EQ(caption(box->button(CQueryMissionUI::kOkTag)), text(143));
    EXPECT_TRUE(box->button(CQueryMissionUI::kExtraTag)->isVisible());
    EXPECT_FALSE(box->button(CQueryMissionUI::kOkTag)->isEnabled());
    ASSERT_NE(topOpenScreen(), nullptr);
    EXPECT_EQ(topOpenScreen()->screen, box);
    EXPECT_EQ(topOpenScreen()->mouse, nullptr);
}

TEST_F(QueryBoxTest, TheQuestionKeepsOffTheEdgesOfItsWell)
{
    box->setText("Busy with other work: Kestrel Hollis, Kestrel Aldric (6 in all). Send them all the same?");
    box->showQuery();
    const Vec2 inset = firstRowInset(box->parts().message);
    // Half the well's inset is the least distance accepted, so the exact layout may vary but the
    // text may not touch the edge.
    EXPECT_GE(inset.x, MyRichScrollView2::kWellInset / 2) << "the question begins on the well's left edge";
    EXPECT_GE(inset.y, MyRichScrollView2::kWellInset / 2) << "the question stands on the well's upper edge";
}

TEST_F(QueryBoxTest, AnswersRepeatWhileOpenAndNoneReachesAnAskerThatHasGone)
{
    Asker first, second;
    box->showQuery();
    // Both callbacks are installed after showQuery, since showing drops the ones already there.
    // This is also why the asker is told only of the closing and never of the opening.
    box->setResultCallback([&first](int answer) { first.answer(answer); });
    box->setVisibilityCallback([&first](bool shown) { first.visible(shown); });
    box->pressButton(CQueryMissionUI::kOkTag);
    box->pressButton(CQueryMissionUI::kOkTag);
    box->pressButton(CQueryMissionUI::kCancelTag);
    EXPECT_EQ(first.answers, (std::vector<int>{1, 1, 0}));
    EXPECT_TRUE(box->isVisible()); // closing is the asker's decision
    box->closeQuery();
    EXPECT_EQ(first.shown, std::vector<bool>{false});

    // The next asker installs only a result delegate: the first asker hears nothing more.
    box->showQuery();
    box->setResultCallback([&second](int answer) { second.answer(answer); });
    box->pressButton(CQueryMissionUI::kOkTag);
    box->closeQuery();
    // The first asker still has its three answers and its single visibility call from before, so
    // neither the second showing nor the second closing reached it.
    EXPECT_EQ(first.answers.size(), 3u);
    EXPECT_EQ(first.shown.size(), 1u);
    EXPECT_EQ(second.answers, std::vector<int>{1});
}

TEST_F(QueryBoxTest, AQuestionOverAnOpenOneDropsTheEarlierAskersDelegates)
{
    Asker first;
    int extras = 0;
    box->showQuery();
    box->setResultCallback([&first](int answer) { first.answer(answer); });
    box->setVisibilityCallback([&first](bool shown) { first.visible(shown); });
    // The extra choice is a plain public member and not set through a setter, yet it must be
    // dropped together with the other two.
    box->extraChoice = [&](int n) { extras += n; };
    // Showing over an open question counts as closing the earlier one: its asker hears false once,
    // and then all three of its callbacks are gone.
    box->showQuery();
    EXPECT_EQ(first.shown, std::vector<bool>{false});
    box->pressButton(CQueryMissionUI::kOkTag);
    // Showing hides the extra button again, so it is turned on before the press that must reach
    // nobody.
    box->setExtraButtonShown(true);
    box->pressButton(CQueryMissionUI::kExtraTag);
    EXPECT_TRUE(first.answers.empty());
    EXPECT_EQ(extras, 0);
}

TEST_F(QueryBoxTest, AnAskerClosingFromItsOwnAnswerIsSafe)
{
    // Closes the box from inside the result callback. closeQuery drops that callback while it is
    // still running, so the box has to cope with its own stored callback vanishing during the
    // call.
    struct Closer {
        CQueryMissionUI* box;
        int calls = 0;
        void answer(int)
        {
            ++calls;
            box->closeQuery();
        }
    } closer{box};
    box->showQuery();
    box->setResultCallback([&closer](int answer) { closer.answer(answer); });
    box->pressButton(CQueryMissionUI::kOkTag);
    EXPECT_EQ(closer.calls, 1);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->hasResultCallback());

    // An asker told that its question is superseded asks the next one from that call: the new asker's
    // callbacks are dropped with the old ones (the box lets go of the superseded question after telling it),
    // and the old callback, run on its own copy, never runs on freed memory.
    std::vector<bool> told;
    // Captured by value, so the text lives inside the callback itself. At 30 characters it is too
    // long for the small buffer of the common string implementations and sits on the heap, where a
    // read after destruction is more likely to show.
    std::string heldByTheCallback = "kept alive while the call runs";
    box->showQuery();
    box->setVisibilityCallback([this, &told, heldByTheCallback](bool shown) {
        told.push_back(shown);
        // This replaces the stored callback while the outer one runs, and the captured text is
        // read only afterwards. The inner callback would record true when told false, so a single
        // false in the list proves that it was not called.
        box->setVisibilityCallback([&told](bool later) { told.push_back(!later); });
        EXPECT_EQ(heldByTheCallback, "kept alive while the call runs");
    });
    box->showQuery();
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_FALSE(box->hasVisibilityCallback());
    // Closing with no visibility callback left must add nothing to the list.
    box->closeQuery();
    EXPECT_EQ(told, std::vector<bool>{false});
}

TEST_F(QueryBoxTest, ANullGeneralSpeaksAsTheDefaultSpeaker)
{
    CGeneralManager* generals = CGeneralManager::getInstance();
    // The general manager is shared, so the occupant of slot 9000 is kept here and put back once
    // the default speaker has been checked.
    CGeneral* saved = generals->getSlots()[9000];
    CGeneral* herald = generals->getPooledGeneral(9000);
    herald->strsurname = "Herald";
    herald->strname = "Nine";
    generals->getSlots()[9000] = herald;
    // With no general given, the box takes the one in slot 9000 and shows surname and name with a
    // space between them.
    box->setQueryGeneral(nullptr, "Shall we march?", 0);
    EXPECT_EQ(box->nameLabel()->getString(), "Herald Nine");
    EXPECT_EQ(box->parts().message->lines().lines().at(0).at(0).style.text, "Shall we march?");
    generals->getSlots()[9000] = saved;
    // An id that fits no slot leaves the name blank; it does not fall back to the default speaker
    // as the null general does.
    box->setSpeakerById(-5, 0);
    EXPECT_EQ(box->nameLabel()->getString(), "");
}

TEST_F(QueryBoxTest, ThreeAnswerCaptionsShowOnlyTheButtonsWithTexts)
{
    Asker asker;
    // The three texts belong to answers 1, 2 and 0 in that order, so the last one, 7, lands on
    // button 0. A text id of 0 hides its button, here answer 2.
    box2->setButtonTexts(5, 0, 7);
    EXPECT_TRUE(box2->answerButton(1)->isVisible());
    EXPECT_FALSE(box2->answerButton(2)->isVisible());
    EXPECT_TRUE(box2->answerButton(0)->isVisible());
    EXPECT_EQ(caption(box2->answerButton(0)), text(7));
    box2->setButtonStrings("Yes", "", "No");
    EXPECT_FALSE(box2->answerButton(2)->isVisible());
    box2->show();
    box2->setResultDelegate(galehold::newDelegate(&asker, &Asker::answer));
    // pressAnswer reports the number it is given even though button 2 is hidden, and the box goes
    // on answering until it is hidden.
    box2->pressAnswer(2);
    box2->pressAnswer(0);
    EXPECT_EQ(asker.answers, (std::vector<int>{2, 0}));
    box2->hide();
    EXPECT_FALSE(box2->hasResultDelegate());
}

TEST_F(QueryBoxTest, TheProposalBoxWritesTheAnswerIntoTheRecord)
{
    Asker asker;
    DiplomacyResult record;
    int extras = 0;
    // Set before showing, this choice must be cleared by show. Were it kept, the final count of
    // extras could not be trusted to come from the later one.
    box3->extraChoice = [&](int) { ++extras; };
    box3->show(&record);
    EXPECT_FALSE(static_cast<bool>(box3->extraChoice));
    box3->setResultDelegate(galehold::newDelegate(&asker, &Asker::record));
    // With 3 neither extra button appears, while 1 brings up the first alone.
    box3->setExtraChoices(3);
    EXPECT_FALSE(box3->button(CQueryMissionUI3::kFirstExtraTag)->isVisible());
    EXPECT_FALSE(box3->button(CQueryMissionUI3::kSecondExtraTag)->isVisible());
    box3->setExtraChoices(1);
    EXPECT_TRUE(box3->button(CQueryMissionUI3::kFirstExtraTag)->isVisible());
    EXPECT_FALSE(box3->button(CQueryMissionUI3::kSecondExtraTag)->isVisible());
    // Answer 0 is the refusal. Disabling changes the button only: pressButton for the same tag
    // below still writes 0 into the record and calls the delegate.
    box3->setAnswerEnabled(0, false);
    EXPECT_FALSE(box3->button(CQueryMissionUI3::kRefuseTag)->isEnabled());
    box3->pressButton(CQueryMissionUI3::kAcceptTag);
    EXPECT_EQ(record.answer, 1);
    box3->pressButton(CQueryMissionUI3::kRefuseTag);
    EXPECT_EQ(record.answer, 0);
    EXPECT_EQ(asker.records, (std::vector<DiplomacyResult*>{&record, &record}));
    box3->extraChoice = [&](int n) { extras += n; };
    // The second extra button passes 2, so adding it to the untouched count gives exactly 2. The
    // record and the result delegate play no part in an extra choice.
    box3->pressButton(CQueryMissionUI3::kSecondExtraTag);
    EXPECT_EQ(extras, 2);
}

} // namespace

TEST_F(QueryBoxTest, TheTitlesQuitQuestionIsAskedOnTheYesNoBox)
{
    // The call returns the dialogs installed until now; they are put back at the end so that other
    // tests find them unchanged.
    IStartupDialogs* before = setStartupDialogs(nullptr);
    installStartupQueryBoxes();
    std::vector<int> answers;
    startupDialogs()->askQuit([&](int answer) {
        answers.push_back(answer);
        // As on the box itself, an answer does not close the question. The asker closes it on 0.
        if (answer == 0)
            startupDialogs()->closeQuit();
    });
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->parts().message->lines().lines().at(0).at(0).style.text, text(1778));
    box->pressButton(CQueryMissionUI::kCancelTag);
    EXPECT_FALSE(box->isVisible()) << "no closes the question";
    // Asking again installs a new callback, so the OK press adds a single 1 after the earlier 0.
    startupDialogs()->askQuit([&](int answer) { answers.push_back(answer); });
    box->pressButton(CQueryMissionUI::kOkTag);
    EXPECT_EQ(answers, (std::vector<int>{0, 1}));
    setStartupDialogs(before);
}
