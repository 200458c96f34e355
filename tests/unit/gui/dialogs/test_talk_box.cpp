/*
 * Checks the talk box, which shows a line of speech until a click or a timer closes it and then
 * either calls the delegate given to show or lets the waiting turn go on. The box owns that
 * delegate and deletes it when it is replaced or has been called. Passing null means that closing
 * sets the turn's continue flag to 1. Hiding the box directly does neither, so whatever was
 * waiting carries over to the next show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../GuiFixture.h"
#include "../widgets/RowInset.h"
#include "gui/framework/CPublicLayer.h"
#include "game/CTurnBased.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/widgets/CGeneralHead.h"
#include "common/GuideMode.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "system/SetInfo.h"
#include "ui/UIText.h"
#include "world/CCamp.h"

using namespace cocos2d;

namespace {

// Counts its calls into a shared counter; counts its deletion too.
struct Probe {
    int calls = 0;
    int deleted = 0;
};

// The box deletes this object itself, so the counts live in a Probe outside it, where a test can
// still read them. The Probe must therefore outlive the delegate.
class ProbeDelegate final : public galehold::IDelegate0 {
public:
    explicit ProbeDelegate(Probe& probe) : m_probe(probe) {}
    ~ProbeDelegate() override { ++m_probe.deleted; }
    void invoke() override { ++m_probe.calls; }
    bool equals(const galehold::IDelegate0* other) const override { return other == this; }

private:
    Probe& m_probe;
};

class TalkBoxTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        box = CCommonTalkUI::getInstance();
        ASSERT_NE(box, nullptr);
        // The guide flags, the text speed and the continue flag are shared state that decides
        // whether and when the box closes, so each test starts from known values.
        guideMode = guideRunning = false;
        theSetInfo().reelSpeed = 1;
        turn()->continueFlag = 0;
        putSpeaker();
    }
    void TearDown() override
    {
        // Leaves no delegate of this test for the next one.
        static Probe spare;
        // Showing replaces the delegate left by the test, and also a turn still waiting. Hiding
        // does not delete the new one, so its Probe is static and is still there when a later show
        // removes it.
        box->show(new ProbeDelegate(spare), false);
        box->hide();
        guideMode = guideRunning = false;
        theSetInfo().reelSpeed = 1;
        CGeneralManager::getInstance()->getSlots()[CCommonTalkUI::kDefaultSpeaker] = savedSlot;
        CTurnBased::release();
        GuiTest::TearDown();
    }
    static CTurnBased* turn() { return CTurnBased::getInstance(); }
    void putSpeaker()
    {
        CGeneralManager* generals = CGeneralManager::getInstance();
        // The slot's occupant has to be read before it is overwritten, since TearDown puts it
        // back.
        savedSlot = generals->getSlots()[CCommonTalkUI::kDefaultSpeaker];
        speaker = generals->getPooledGeneral(CCommonTalkUI::kDefaultSpeaker);
        ASSERT_NE(speaker, nullptr);
        speaker->strsurname = "Herald";
        speaker->strname = "Nine";
        generals->getSlots()[CCommonTalkUI::kDefaultSpeaker] = speaker;
    }
    // Runs the scheduler for that many seconds, in frames of 1/60 s.
    void wait(float seconds) { step(static_cast<int>(seconds * 60.f + 0.5f)); }

    CCommonTalkUI* box = nullptr;
    CGeneral* speaker = nullptr;
    CGeneral* savedSlot = nullptr;
};

TEST_F(TalkBoxTest, TextSpeedsGiveTheirDelays)
{
    // Speeds 1 to 3 shorten the delay from 6 to 2 seconds; a value outside that range gets the 4
    // seconds of speed 2.
    const std::pair<int, float> cases[] = {{1, 6.f}, {2, 4.f}, {3, 2.f}, {7, 4.f}, {0, 4.f}};
    for (const auto& [speed, seconds] : cases) {
        theSetInfo().reelSpeed = speed;
        EXPECT_FLOAT_EQ(CCommonTalkUI::autoCloseDelay(), seconds) << speed;
    }
}

TEST_F(TalkBoxTest, TheTimerClosesAfterTheDelayAndResumesTheTurnOnce)
{
    // Speed 3 closes after 2 seconds, so the checks at 1.9 and 2.1 seconds stand on either side of
    // it.
    theSetInfo().reelSpeed = 3;
    box->setText("The rains have come.");
    box->show(nullptr, true);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isTimerArmed());
    wait(1.9f);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(turn()->continueFlag, 0);
    wait(0.2f);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(turn()->continueFlag, 1);
    EXPECT_FALSE(box->hasOnCloseDelegate());
    // Closed once: a later click does nothing to the turn.
    turn()->continueFlag = 0;
    // Longer than the 2 second delay, so a timer that was still running or had started over would
    // set the flag again.
    wait(3.f);
    EXPECT_EQ(turn()->continueFlag, 0);
}

TEST_F(TalkBoxTest, NoTimerWhileTheGuideRuns)
{
    guideMode = true;
    box->show(nullptr, true);
    EXPECT_FALSE(box->isTimerArmed());
    // Longer than the 6 seconds of speed 1, the longest delay there is. Only the click closes the
    // box and lets the turn go on.
    wait(7.f);
    EXPECT_TRUE(box->isVisible());
    box->onBackdropClicked(box->backdrop());
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(turn()->continueFlag, 1);
}

TEST_F(TalkBoxTest, ASecondShowDropsTheFirstDelegateUncalled)
{
    Probe a, b;
    box->show(new ProbeDelegate(a), false);
    // Replacing deletes the first delegate without calling it. The second is called once by the
    // click and then deleted, and the turn's flag stays 0 because a delegate takes the place of
    // resuming the turn.
    box->show(new ProbeDelegate(b), false);
    EXPECT_EQ(a.deleted, 1);
    EXPECT_EQ(a.calls, 0);
    box->onBackdropClicked(box->backdrop());
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(b.deleted, 1);
    EXPECT_EQ(turn()->continueFlag, 0);
}

TEST_F(TalkBoxTest, AWaitingTurnIsCarriedOverToAShowWithoutADelegate)
{
    box->show(nullptr, false);
    // The turn waiting from the first show is neither released early nor lost, and one click
    // resumes it.
    box->show(nullptr, false);
    EXPECT_TRUE(box->resumesTurnOnClose());
    box->onBackdropClicked(box->backdrop());
    EXPECT_EQ(turn()->continueFlag, 1);
    EXPECT_FALSE(box->hasOnCloseDelegate());
}

TEST_F(TalkBoxTest, HidingKeepsTheTurnWaitingUntilTheVictorySequenceTakesOver)
{
    // The victory sequence hides the box and shows its own talk: the turn must not go on meanwhile.
    box->show(nullptr, false);
    box->hide();
    EXPECT_EQ(turn()->continueFlag, 0);
    EXPECT_TRUE(box->resumesTurnOnClose());
    Probe victory;
    // A show with a delegate takes over from the waiting turn, so closing calls the delegate and
    // the flag stays 0.
    box->show(new ProbeDelegate(victory), false);
    box->onBackdropClicked(box->backdrop());
    EXPECT_EQ(victory.calls, 1);
    EXPECT_EQ(turn()->continueFlag, 0);
}

TEST_F(TalkBoxTest, ClicksCloseOnlyWhileThePlayerMayButTheTimerStillDoes)
{
    Probe a;
    theSetInfo().reelSpeed = 3;
    box->show(new ProbeDelegate(a), true);
    // The lock stops clicks but not the timer, which closes the box after 2 seconds and still
    // calls the delegate. Closing sets the flag back to true, so the lock does not reach the next
    // talk.
    box->userCanClose = false;
    box->onBackdropClicked(box->backdrop());
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(a.calls, 0);
    wait(2.1f);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(a.calls, 1);
    EXPECT_TRUE(box->userCanClose);
}

TEST_F(TalkBoxTest, SpeakersByOfficeIdAndNobody)
{
    // Without a camp the default speaker is used. A null general is different: it blanks the name
    // and shows portrait 0.
    box->setSpeakerByOffice(nullptr, 0);
    EXPECT_EQ(box->nameText()->getString(), "Herald Nine");
    box->setSpeaker(nullptr);
    EXPECT_EQ(box->nameText()->getString(), "");
    EXPECT_EQ(box->portrait()->getPortraitSprite()->getTexture(), CGeneralHead::portraitTexture(0));

    CCamp camp;
    // In a newly made camp office 3 falls back to the default speaker, but office 2 does not. The
    // name is blanked between the two calls so that the first result cannot be mistaken for the
    // second.
    box->setSpeakerByOffice(&camp, 3);
    EXPECT_EQ(box->nameText()->getString(), "Herald Nine");
    box->setSpeaker(nullptr);
    box->setSpeakerByOffice(&camp, 2);
    EXPECT_EQ(box->nameText()->getString(), "");

    // The id comes as text. This one finds the general placed in the default slot by SetUp, and a
    // null id blanks the name.
    box->setSpeakerById("9000", 0);
    EXPECT_EQ(box->nameText()->getString(), "Herald Nine");
    box->setSpeakerById(nullptr, 0);
    EXPECT_EQ(box->nameText()->getString(), "");
}

TEST_F(TalkBoxTest, TextAndMarkupReplaceTheLog)
{
    box->setText("one");
    box->setText("two");
    ASSERT_EQ(box->textLog()->lines().lineCount(), 1);
    EXPECT_EQ(box->textLog()->lines().lines()[0][0].style.text, "two");
    EXPECT_TRUE(box->textLog()->lines().lines()[0][0].style.outline);
    // Text that does not parse as markup leaves the log empty, and the earlier line is removed all
    // the same.
    box->setMarkup("not markup");
    EXPECT_EQ(box->textLog()->lines().lineCount(), 0);
}

TEST_F(TalkBoxTest, TheLinesKeepOffTheEdgesOfTheirWell)
{
    box->setText("Your word is the city's rule from this month on.");
    // Measured on the first row of the log; as the least distance, half the well's inset is
    // accepted.
    const Vec2 inset = firstRowInset(box->textLog());
    EXPECT_GE(inset.x, MyRichScrollView2::kWellInset / 2) << "the line begins on the well's left edge";
    EXPECT_GE(inset.y, MyRichScrollView2::kWellInset / 2) << "the line stands on the well's upper edge";
}

TEST_F(TalkBoxTest, TheContextDelegateGetsTheValueWhenTheBoxHides)
{
    struct Sink {
        void* got = nullptr;
        void take(void* value) { got = value; }
    } sink;
    int value = 7;
    // The context delegate is set before showing and is called when the box closes, with the same
    // pointer that was passed to showWithContext. It comes on top of the ordinary closing, so the
    // null delegate still resumes the turn.
    box->setContextDelegate(galehold::newDelegate(&sink, &Sink::take));
    box->showWithContext(&value, nullptr, false);
    EXPECT_TRUE(box->isVisible());
    // Shown this way the box is visible but is not counted among the open screens.
    EXPECT_EQ(openScreenCount(), 0);
    box->onBackdropClicked(box->backdrop());
    EXPECT_EQ(sink.got, &value);
    EXPECT_EQ(turn()->continueFlag, 1);
}

} // namespace
