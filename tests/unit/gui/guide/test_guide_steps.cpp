// The tutorial's step machine over a headless scene: its file rows, the steps that run in one frame and those
// that wait, the card game's skip, the spotlight's hole and the quit button; the first-visit flags.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../../common/CommonTestFiles.h"
#include "../GuiFixture.h"
#include "../../ui/UiTouch.h"
#include "2d/CCScene.h"
#include "base/CCTouch.h"
#include "base/CCDirector.h"
#include "common/GuideMode.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/guide/CGuideConfig.h"
#include "gui/guide/CGuideUI.h"
#include "gui/guide/GuideDemos.h"
#include "gui/guide/GuideHelp.h"
#include "gui/setsystemui/SetInfoJson.h"
#include "platform/CPlatformSdk.h"
#include "system/SetInfo.h"
#include "ui/UIButton.h"
#include "ui/UILayout.h"
#include "vm/CNoviceGuidanceVMManager.h"
#include "world/CCampManager.h"

using namespace cocos2d;

namespace {

// Keeps the saved settings in the test's temporary folder, where savedFile() reads them back.
class GuidePlatform : public CPlatformSdk {
public:
    std::string writable;
    std::string getWritablePath() const override { return writable; }
};

// Builds one row of the tutorial file. The parameters don't follow the order of their numbers: p4
// and enable come before p2 and p3, because more tests need them. Texts are pasted in without
// escaping, so they must hold no quotes or backslashes. The enable text goes in without quotes,
// which lets a test write a number, a boolean or a quoted string there.
std::string row(int id, const std::string& function, const std::string& p0 = "", const std::string& p1 = "",
                const std::string& p4 = "", const std::string& enable = "1", const std::string& p2 = "",
                const std::string& p3 = "")
{
    return "{\"ID\": " + std::to_string(id) + ", \"Function\": \"" + function + "\", \"Enable\": " + enable +
           ", \"Parame0\": \"" + p0 + "\", \"Parame1\": \"" + p1 + "\", \"Parame2\": \"" + p2 +
           "\", \"Parame3\": \"" + p3 + "\", \"Parame4\": \"" + p4 + "\"}";
}

// Wraps the rows in the object with the "guide" array that the parser expects. The comma goes
// before each row but the first, so an empty list gives a valid empty array.
std::string file(const std::vector<std::string>& rows)
{
    std::string text = "{\"guide\": [";
    for (std::size_t n = 0; n < rows.size(); ++n)
        text += (n ? "," : "") + rows[n];
    return text + "]}";
}

class GuideSteps : public GuiTest {
protected:
    // The settings, the guide flags, the demo recorder and the camp's call types are all shared
    // between tests, so each is put to a known value here.
    void SetUp() override
    {
        GuiTest::SetUp();
        m_infoWas = theSetInfo();
        m_besideWas = theSetInfoBeside();
        theSetInfo() = SetInfo();
        theSetInfoBeside() = SetInfoBeside();
        platform.writable = folder.path() + "/";
        m_platformWas = CPlatformSdk::setInstance(&platform);
        CPublicLayer::getInstance()->moveToScene(scene);
        guideMode = guideRunning = false;
        recordingGuideDemos().calls.clear();
        // Finishes a card game still waiting in the shared recorder, whose end would otherwise run
        // inside a later test. The list is cleared again afterwards to drop whatever that end
        // recorded.
        recordingGuideDemos().endFlowerCards(0);
        recordingGuideDemos().calls.clear();
        for (int kind = 0; kind < 6; ++kind)
            CCampManager::getInstance()->setCallType(kind, 0);
    }
    void TearDown() override
    {
        // The tutorial is closed while its scene, settings and platform are still those of the
        // test.
        CGuideConfig::closeTutorial();
        guideMode = guideRunning = false;
        CPlatformSdk::setInstance(m_platformWas);
        theSetInfo() = m_infoWas;
        theSetInfoBeside() = m_besideWas;
        GuiTest::TearDown();
    }

    // Starts the tutorial file holding the rows.
    CGuideConfig* startWith(const std::vector<std::string>& rows)
    {
        const std::string path = folder.path("guide.txt");
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // machine can then read the complete file on the next lines.
        std::ofstream(path) << file(rows);
        CGuideConfig* machine = CGuideConfig::getInstance();
        machine->start(path.c_str());
        return machine;
    }

    ui::Button* addButton(const std::string& name, float x, float y)
    {
        ui::Button* b = ui::Button::create();
        b->setName(name);
        // Without this the button would keep the size of its texture, and the 100 by 40 set next
        // would not hold. With the anchor at zero, the position is the lower left corner, so the
        // tests can compare it directly with the spotlight's hole.
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize(Size(100, 40));
        b->setAnchorPoint(Vec2::ZERO);
        b->setPosition(Vec2(x, y));
        b->setTouchEnabled(true);
        // Below the shared top layer, as the game's screens stand.
        scene->addChild(b, -1);
        return b;
    }

    // Gives an empty string when nothing has been saved.
    std::string savedFile() const
    {
        std::ifstream in(platform.writable + kSetInfoFileName);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempFolder folder{"guide-steps"};
    GuidePlatform platform;

private:
    SetInfo m_infoWas;
    SetInfoBeside m_besideWas;
    CPlatformSdk* m_platformWas = nullptr;
};

// The type counts as well as the value: 1.0, true and the string "1" are refused like 0 and 2. A
// row that is refused doesn't fail the file, so the parser still returns true.
TEST(GuideFile, RowsBecomeStepsOnlyWhenEnableIsTheIntegerOne)
{
    struct Case {
        const char* enable;
        bool step;
    } cases[] = {{"1", true}, {"0", false}, {"1.0", false}, {"true", false}, {"\"1\"", false}, {"2", false}};
    for (const Case& c : cases) {
        std::list<TGuideStep> steps;
        EXPECT_TRUE(CGuideConfig::parseSteps(file({row(4, "talk", "7", "", "", c.enable)}), steps));
        EXPECT_EQ(steps.size(), c.step ? 1u : 0u) << c.enable;
    }
}

TEST(GuideFile, TextsAreHeldToTheirFieldAndShapesThatAreNoObjectLoadNothing)
{
    std::list<TGuideStep> steps;
    const std::string longName(200, 'n');
    // The rows carry the ids 9 and 3, and the lock row stays at the front, so steps keep the order
    // of the file and are not sorted by id.
    ASSERT_TRUE(CGuideConfig::parseSteps(file({row(9, "lock", longName), row(3, "nosuchaction")}), steps));
    ASSERT_EQ(steps.size(), 2u);
    // A text of 200 characters is cut to 63.
    EXPECT_EQ(steps.front().Parame0, std::string(63, 'n'));
    EXPECT_EQ(steps.front().action, kGuideLock);
    // An unknown action name doesn't drop its row. The step stays in the list with kGuideNone.
    EXPECT_EQ(steps.back().action, kGuideNone);
    // The result tells only whether the text parsed as an object: a "guide" that is a number or an
    // empty array still returns true. The list is emptied either way, as it still held the two
    // steps from above on the first pass.
    for (const char* text : {"[1, 2]", "not json", "", "{\"guide\": 3}", "{\"guide\": []}"}) {
        const bool object = text[0] == '{';
        EXPECT_EQ(CGuideConfig::parseSteps(text, steps), object) << text;
        EXPECT_TRUE(steps.empty()) << text;
    }
}

// Case and a trailing space both matter: "Talk" and "talk " give -1, as the empty name does.
TEST(GuideFile, ActionNamesAreMatchedExactly)
{
    struct Case {
        const char* name;
        int code;
    } cases[] = {{"talk", 0},         {"lock", 1},          {"lockrange", 2},      {"locksel", 3},
                 {"open", 4},         {"close", 5},         {"setgeneralicon", 6}, {"lockandtalk", 7},
                 {"additem", 8},      {"openinterface", 9}, {"quittutorial", 10},  {"Talk", -1},
                 {"talk ", -1},       {"", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(CGuideConfig::actionFromName(c.name), c.code) << c.name;
}

// Loading the file is what marks the offer as dealt with and saves it, even if no row becomes a
// step. Update() returns 3 when no step is left to run or wait for, and 0 while the tutorial goes
// on.
TEST_F(GuideSteps, AFileOfSwitchedOffRowsStillMarksTheOfferAndEndsOnTheFirstFrame)
{
    CGuideConfig* machine = startWith({row(1, "talk", "5", "", "", "0"), row(2, "lock", "x", "", "", "0")});
    EXPECT_TRUE(guideMode);
    EXPECT_EQ(machine->stepCount(), 0);
    EXPECT_EQ(theSetInfo().guideLevel, 1);
    EXPECT_NE(savedFile().find("\"guideLevel\":1"), std::string::npos) << savedFile();
    EXPECT_EQ(machine->Update(0.f), 3);
}

TEST_F(GuideSteps, AMissingFileLoadsNothingAndLeavesTheOfferAsItWas)
{
    CGuideConfig* machine = CGuideConfig::getInstance();
    machine->start(folder.path("none.txt").c_str());
    EXPECT_EQ(theSetInfo().guideLevel, 0);
    EXPECT_EQ(machine->Update(0.f), 3);
}

// A step leaves the list when it starts, so stepCount() counts those not yet begun. Of the four
// rows the first frame starts three, both gifts and a talk, which leaves 1. The talk holds ready()
// at 0 until its click, and the next Update() then starts the last row.
TEST_F(GuideSteps, StepsThatDoNotWaitRunInTheFrameOfTheStepBefore)
{
    CGuideConfig* machine = startWith({row(1, "additem", "999", "5", "", "1", "2"), row(2, "additem", "999", "5", "", "1", "2"),
                                       row(3, "talk", "816"), row(4, "talk", "816")});
    EXPECT_EQ(machine->Update(0.f), 0);
    EXPECT_EQ(machine->stepCount(), 1) << "both gifts and the first talk ran";
    EXPECT_EQ(machine->ready(), 0);
    for (int kind = 0; kind < 6; ++kind)
        EXPECT_EQ(CCampManager::getInstance()->calltype[kind], 2) << kind;
    EXPECT_TRUE(machine->overlay()->talkPanel()->isVisible());
    EXPECT_EQ(machine->Update(0.f), 0) << "the talk waits for its click";
    EXPECT_EQ(machine->stepCount(), 1);
    // The click only marks the step as done. The following step starts in the next Update().
    machine->overlay()->onBackdropClicked();
    EXPECT_EQ(machine->Update(0.f), 0);
    EXPECT_EQ(machine->stepCount(), 0);
    machine->overlay()->onBackdropClicked();
    EXPECT_EQ(machine->Update(0.f), 3);
}

// The rows are 167 for the card game, 168 to 172 for five gifts, then 173 and 174. With the flower
// game on, starting row 167 removes the five gifts and the same frame goes on to the talk of 173,
// so 174 alone is left. The end of the card game runs that front step directly, without waiting
// for the talk's click or another Update().
TEST_F(GuideSteps, TheFlowerCardStepLeavesTheSixthAndSeventhAndItsEndRunsTheFrontStep)
{
    theSetInfo().SZMS = 1;
    std::vector<std::string> rows = {row(167, "openinterface", "2")};
    for (int n = 1; n <= 5; ++n)
        rows.push_back(row(167 + n, "additem", "999", "1", "", "1", "1"));
    rows.push_back(row(173, "talk", "816"));
    rows.push_back(row(174, "openinterface", "1"));
    CGuideConfig* machine = startWith(rows);
    EXPECT_EQ(machine->Update(0.f), 0);
    EXPECT_EQ(recordingGuideDemos().calls, (std::vector<std::string>{"flower 0 14 1"}));
    ASSERT_EQ(machine->steps().size(), 1u) << "the sixth step (a talk) ran next and waits";
    EXPECT_EQ(machine->steps().front().ID, 174);
    EXPECT_EQ(CCampManager::getInstance()->calltype[0], 0) << "the five after it never ran";
    EXPECT_TRUE(recordingGuideDemos().endFlowerCards(3));
    EXPECT_TRUE(machine->steps().empty()) << "the game's end ran the step then at the front";
}

// With SZMS at 0 the same row plays the other game and the row right after it is kept: the talk
// starts in the same frame and waits.
TEST_F(GuideSteps, WithoutTheFlowerGameTheLeafCardsArePlayedAndNothingIsSkipped)
{
    theSetInfo().SZMS = 0;
    CGuideConfig* machine = startWith({row(167, "openinterface", "2"), row(168, "talk", "816")});
    machine->Update(0.f);
    EXPECT_EQ(recordingGuideDemos().calls, (std::vector<std::string>{"leaf 0 14 1"}));
    EXPECT_EQ(machine->stepCount(), 0);
    EXPECT_EQ(machine->ready(), 0);
}

TEST_F(GuideSteps, TheQuitFlagIsTheNumberInTheFifthText)
{
    // Any number but zero shows the button, so "-2" does too. A text that is empty or no number
    // counts as 0.
    struct Case {
        const char* flag;
        bool shown;
    } cases[] = {{"1", true}, {"0", false}, {"", false}, {"yes", false}, {"-2", true}};
    for (const Case& c : cases) {
        CGuideConfig* machine = startWith({row(1, "talk", "816", "", c.flag)});
        machine->Update(0.f);
        EXPECT_EQ(machine->overlay()->quitButton()->isVisible(), c.shown) << '"' << c.flag << '"';
        // Closed on each pass so that the next file starts on a new overlay and its button can't
        // keep the state of the case before.
        CGuideConfig::closeTutorial();
    }
}

TEST_F(GuideSteps, ASpotlightOnAControlNotOnScreenIsSkipped)
{
    ui::Button* hidden = addButton("inside", 10, 10);
    Node* parent = Node::create();
    scene->addChild(parent);
    // The parent holds the reference that keeps the button alive. Without the extra one,
    // removeFromParent() would destroy it before it could be added to the other node.
    hidden->retain();
    hidden->removeFromParent();
    parent->addChild(hidden);
    hidden->release();
    // Hides the parent and leaves the button's own flag visible, so the search has to take the
    // ancestors into account.
    parent->setVisible(false);
    // The three spotlights fail in different ways: no such name, a name under a hidden parent, and
    // a pair in which one is hidden and the other missing. None of them waits, so one frame
    // reaches the talk.
    CGuideConfig* machine = startWith({row(1, "locksel", "nowhere"), row(2, "lock", "inside"),
                                       row(3, "lockrange", "inside", "nowhere"), row(4, "talk", "816")});
    EXPECT_EQ(machine->Update(0.f), 0);
    EXPECT_EQ(machine->stepCount(), 0) << "every spotlight was skipped and the talk waits";
    EXPECT_TRUE(machine->overlay()->talkPanel()->isVisible());
}

TEST_F(GuideSteps, ASelectingSpotlightPassesTheHoleClickToTheControlAndIgnoresTheDimmedPart)
{
    int pressed = 0;
    ui::Button* target = addButton("target", 200, 100);
    target->addClickEventListener([&pressed](Ref*) { ++pressed; });
    CGuideConfig* machine = startWith({row(1, "locksel", "target"), row(2, "talk", "816")});
    machine->Update(0.f);
    CGuideUI* overlay = machine->overlay();
    EXPECT_EQ(machine->ready(), 0);
    EXPECT_TRUE(overlay->pointerHolder()->isVisible());
    // The hole starts at the button's own left edge, with no margin.
    EXPECT_FLOAT_EQ(overlay->hole()->getPositionX(), 200.f);
    const Size win = Director::getInstance()->getWinSize();
    UiFinger finger(win.height);
    finger.tap(20.f, win.height - 20.f);
    step();
    EXPECT_EQ(machine->ready(), 0) << "a click on the dimmed part does nothing";
    EXPECT_EQ(pressed, 0);
    // The pointer stands within the hole, so its position serves as a point to tap there.
    const Vec2 centre = overlay->pointerHolder()->getPosition();
    finger.tap(centre.x, centre.y);
    EXPECT_EQ(pressed, 1) << "the control beneath the hole took the click";
    EXPECT_EQ(machine->ready(), 1);
    // The click asks for the overlay to be hidden but doesn't hide it at once. The next step gets
    // the chance to cancel that, so the overlay stays up between two steps.
    EXPECT_TRUE(overlay->hidePending());
    machine->Update(0.f);
    EXPECT_FALSE(overlay->hidePending()) << "the next talk keeps the overlay up";
    EXPECT_TRUE(overlay->talkPanel()->isVisible());
}

TEST_F(GuideSteps, AClickAnywhereStepAdvancesFromTheDimmedPart)
{
    addButton("panel", 300, 300);
    CGuideConfig* machine = startWith({row(1, "lock", "panel"), row(2, "talk", "816")});
    machine->Update(0.f);
    EXPECT_EQ(machine->ready(), 0);
    const Size win = Director::getInstance()->getWinSize();
    // The point lies well away from the button, which covers 300 to 400 across and 300 to 340 up.
    UiFinger(win.height).tap(20.f, 20.f);
    EXPECT_EQ(machine->ready(), 1);
    EXPECT_FALSE(machine->overlay()->clickAnywhere()) << "one click advances once";
}

TEST_F(GuideSteps, TwoNodesGiveOneHoleAndAnEmptyRectangleDimsTheWholeWindow)
{
    addButton("a", 100, 100);
    ui::Button* b = addButton("b", 400, 300);
    CGuideConfig* machine = startWith({row(1, "lockrange", "a", "b")});
    machine->Update(0.f);
    CGuideUI* overlay = machine->overlay();
    // This is the second button's lower left corner, (400, 300), in world coordinates. A hole
    // starting at x = 100 must be wider than 300 to reach past it.
    const Vec2 bTop = b->convertToWorldSpace(Vec2::ZERO);
    EXPECT_FLOAT_EQ(overlay->hole()->getPositionX(), 100.f);
    EXPECT_FLOAT_EQ(overlay->hole()->getPositionY(), 100.f);
    EXPECT_GT(overlay->hole()->getContentSize().width, bTop.x - 100.f) << "the hole reaches over the second node";
    EXPECT_FALSE(overlay->pointerHolder()->isVisible()) << "a click anywhere step shows no pointer";
    EXPECT_TRUE(overlay->clickAnywhere());

    // With no rectangle to leave open, the upper panel takes the whole window. The other three and
    // the hole are checked by area, since an empty panel may still have a width or a height.
    overlay->highlightRect(0.f, 0.f, 0.f, 0.f, true);
    const Size win = Director::getInstance()->getWinSize();
    EXPECT_EQ(overlay->panel(CGuideUI::kAboveTag)->getContentSize(), win);
    for (int tag : {CGuideUI::kBelowTag, CGuideUI::kLeftTag, CGuideUI::kRightTag, CGuideUI::kHoleTag})
        EXPECT_EQ(overlay->panel(tag)->getContentSize().width * overlay->panel(tag)->getContentSize().height, 0.f)
            << tag;
}

TEST_F(GuideSteps, TheQuitButtonEndsTheStepsWithTheGuidesLastWords)
{
    // Raised by hand, so that finding it down afterwards shows the quit button's work.
    guideRunning = true;
    CGuideConfig* machine = startWith({row(1, "talk", "816", "", "1")});
    machine->Update(0.f);
    machine->overlay()->onQuitClicked();
    EXPECT_FALSE(guideRunning);
    EXPECT_FALSE(guideMode);
}

// The quit step turns the guide mode off but leaves the list alone. The gift after it still runs
// in the same frame, which is why Update() returns 3 and the call type is 1.
TEST_F(GuideSteps, AQuitStepDoesNotSkipTheStepsAfterIt)
{
    CGuideConfig* machine = startWith({row(1, "quittutorial", "86434"), row(2, "additem", "999", "1", "", "1", "1")});
    EXPECT_EQ(machine->Update(0.f), 3);
    EXPECT_FALSE(guideMode);
    EXPECT_EQ(CCampManager::getInstance()->calltype[0], 1);
}

// The fourth text names the sub-action. With "talk" the first row doesn't wait and the second
// starts in the same frame. With "locksel" it waits for a click in the hole, so clicking anywhere
// is off.
TEST_F(GuideSteps, LockAndTalkWaitsOnlyForASpotlightSubAction)
{
    addButton("c", 50, 50);
    CGuideConfig* machine = startWith({row(1, "lockandtalk", "c", "", "", "1", "816", "talk"),
                                       row(2, "lockandtalk", "c", "", "", "1", "816", "locksel")});
    machine->Update(0.f);
    EXPECT_EQ(machine->stepCount(), 0);
    EXPECT_EQ(machine->ready(), 0);
    EXPECT_TRUE(machine->overlay()->talkPanel()->isVisible()) << "the talk stands beside the spotlight";
    EXPECT_FALSE(machine->overlay()->clickAnywhere());
}

// The flags are packed 32 to a word, so guide / 32 picks the word and guide % 32 the bit. Guide 63
// is bit 31 of nd1 and guide 64 is bit 0 of nd2.
TEST_F(GuideSteps, FirstVisitsSetTheirBitOnceAndOnlyWithAutomaticHelp)
{
    struct Case {
        int guide;
        int* word;
        unsigned bit;
    } cases[] = {{9, &theSetInfoBeside().nd0, 1u << 9},
                 {63, &theSetInfoBeside().nd1, 1u << 31},
                 {64, &theSetInfoBeside().nd2, 1u << 0}};
    CNoviceGuidanceVMManager* manager = CNoviceGuidanceVMManager::getInstance();
    for (const Case& c : cases) {
        const int asked = manager->guidesAsked;
        startFirstVisitGuide(nullptr, c.guide);
        // Bit 31 makes the signed word negative, so it is compared as unsigned. The whole word is
        // compared, which also shows that no other bit was set.
        EXPECT_EQ(static_cast<unsigned>(*c.word), c.bit) << c.guide;
        EXPECT_EQ(manager->lastGuide, c.guide);
        const std::string saved = savedFile();
        startFirstVisitGuide(nullptr, c.guide);
        EXPECT_EQ(manager->guidesAsked, asked + 1) << "a second visit asks nothing";
        EXPECT_EQ(savedFile(), saved);
    }
    theSetInfo().isAutoShowHelp = 0;
    startFirstVisitGuide(nullptr, 26);
    EXPECT_FALSE(isGuideShown(26));
    // Numbers out of range are ignored, not stored. 69 would still fit into the third word as bit
    // 5, so the limit is the number of guides and not the room in the words.
    for (int guide : {-1, 69, 1000}) {
        setGuideShown(guide, true);
        EXPECT_FALSE(isGuideShown(guide)) << guide;
    }
}

TEST_F(GuideSteps, AHelpButtonAsksForItsGuideOnlyDuringACampaign)
{
    Node* page = Node::create();
    ui::Button* help = ui::Button::create();
    help->setTag(kHelpButtonTag);
    page->addChild(help);
    bindHelpButton(page, 34);
    // The page has no size yet, so the button gets its place for the full design size.
    EXPECT_EQ(help->getPosition(), Vec2(1844.f, 1045.f));
    // A page smaller than the design keeps the button as far from its top right corner.
    page->setContentSize(Size(1540.f, 860.f));
    // The distance from the corner is 1540 - 1464 = 76 across and 860 - 825 = 35 down. The same
    // distances added to (1844, 1045) give a design size of 1920 by 1080.
    bindHelpButton(page, 2);
    EXPECT_EQ(help->getPosition(), Vec2(1464.f, 825.f));
    bindHelpButton(page, 34);
    CNoviceGuidanceVMManager* manager = CNoviceGuidanceVMManager::getInstance();
    const int asked = manager->guidesAsked;
    CCampManager::getInstance()->setPlayerCamp(-1, false);
    // The button has no texture to take a size from, so it is given one. Otherwise the touch below
    // would have no area to hit.
    help->ignoreContentAdaptWithSize(false);
    help->setContentSize(Size(40, 40));
    help->setTouchEnabled(true);
    scene->addChild(page);
    // A touch holds view coordinates, which count down from the top, while the node gives world
    // coordinates counted from the bottom. convertToUI() turns the vertical axis round.
    const Vec2 view = Director::getInstance()->convertToUI(help->convertToWorldSpace(Vec2(20, 20)));
    Touch touch;
    touch.setTouchInfo(0, view.x, view.y);
    ASSERT_TRUE(help->onTouchBegan(&touch, nullptr));
    help->onTouchEnded(&touch, nullptr);
    EXPECT_EQ(manager->guidesAsked, asked) << "no player camp: nothing asked";
}

} // namespace
