// The attack and transport flows: the two picks on the world screen, the confirmation, the dispatch screen or
// the transport page, and the work that starts; every way out ends the task.
#include "MilitaryFixture.h"

#include "city/CBattleOperatFlow.h"
#include "city/CTransportOperatFlow.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/TaskManager.h"
#include "common/TextById.h"
#include "general/CWork.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "world/CCityManager.h"

#include <memory>

using militarytest::MilitaryTest;
namespace {

// The world screen of the picks, recorded; its controls are kept for the test to press.
class RecordedPicks final : public militaryui::IWorldPicks {
public:
    void clearSelection() override { calls.push_back("clear"); }
    // The callback is left unnamed and is not kept; the tests work through the controls handed to
    // setControls.
    void open(int mode, int hint, std::function<void()>) override
    {
        calls.push_back("open " + std::to_string(mode) + " " + std::to_string(hint));
    }
    void close() override { calls.push_back("close"); }
    void setControls(std::function<void()> close, std::function<void()> back, std::function<void(int)> confirm) override
    {
        // The controls are kept so that a test can press them later, between two frames, as a
        // player would.
        onClose = std::move(close);
        onBack = std::move(back);
        onConfirm = std::move(confirm);
    }
    // The back control: its delegate, then the confirm delegate with 2.
    void pressBack()
    {
        onBack();
        onConfirm(2);
    }
    // Calls are logged as text, so their order and their arguments are compared in one go.
    std::vector<std::string> calls;
    std::function<void()> onClose, onBack;
    std::function<void(int)> onConfirm;
};

// The transport page, kept open until the test answers.
class RecordedTransportPage final : public militaryui::ITransportPage {
public:
    void open(CCity*, CCity* target, std::function<void(const militaryui::TTransportChoice&)> chosen) override
    {
        opened = target;
        // The answer is kept and not called here, so the flow has to wait until the test replies.
        answer = std::move(chosen);
    }
    CCity* opened = nullptr;
    std::function<void(const militaryui::TTransportChoice&)> answer;
};

class OperationFlows : public MilitaryTest {
protected:
    void SetUp() override
    {
        MilitaryTest::SetUp();
        // Has to be in place before a flow starts, because the flow opens the picks in its first
        // frame.
        militaryui::setWorldPicks(&picks);
        relations = CCampRelationManager::getInstance();
        // No alliance and a value of 0 keep the friendly warning away. A test that wants it raises
        // the value itself.
        relations->setAllianceMonths(camp(0), camp(1), 0);
        relations->setRelationValue(camp(0), camp(1), 0);
    }
    void TearDown() override
    {
        // The flows go first, while the picks and the page they may still call are installed. Only
        // then are those pointers taken out.
        tasks.reset();
        militaryui::setWorldPicks(nullptr);
        militaryui::setTransportPage(nullptr);
        if (CCommonTalkUI* talk = CCommonTalkUI::getInstance())
            talk->hide();
        // The handlers are held by a singleton and would otherwise carry over into the next test.
        CCityManager::getInstance()->setMainCityHandler(nullptr);
        CCityManager::getInstance()->setWorldCityHandler(nullptr);
        MilitaryTest::TearDown();
    }
    static void clickOnMap(CCity* city)
    {
        // The click goes through the handler that the flow installed, so a frame must have run
        // since the flow started. With no handler the assertion leaves only this helper.
        CityHandler* handler = CCityManager::getInstance()->getMainCityHandler();
        ASSERT_NE(handler, nullptr);
        handler->invoke(city);
    }
    template <class Flow> Flow* startFlow()
    {
        // The task manager is given the raw pointer and the tests never delete it. The returned
        // pointer is for looking at the flow while it is still running.
        auto* flow = new Flow();
        tasks->addTask(flow);
        return flow;
    }
    // One update of about a sixtieth of a second. A click or an answer only sets the flow's state;
    // the next step is taken here.
    void frame() { tasks->updateTasks(0.016f); }
    // The attack flow up to the dispatch screen, from the capital on city 3.
    CBattleOperatFlow* attackUpToTheDispatch()
    {
        // Each step needs the one before it: the first frame opens the source pick, the click on
        // the capital is taken up by the second, the target is then confirmed with 1, where the
        // back control sends 2, and the last frame opens the dispatch screen or the warning.
        auto* flow = startFlow<CBattleOperatFlow>();
        frame();
        clickOnMap(home());
        frame();
        clickOnMap(city(3));
        picks.onConfirm(1);
        frame();
        return flow;
    }
    std::string talkWords() const
    {
        std::string words;
        for (const auto& line : CCommonTalkUI::getInstance()->textLog()->lines().lines())
            for (const auto& run : line)
                words += run.style.text;
        return words;
    }

    RecordedPicks picks;
    // Declared after the picks, so it is destroyed before them and no flow outlives the object it
    // calls.
    std::unique_ptr<CTaskManager> tasks = std::make_unique<CTaskManager>();
    CCampRelationManager* relations = nullptr;
};

TEST_F(OperationFlows, ASourceClickMovesOnAndBackStartsAgainInTheSameFrame)
{
    auto* flow = startFlow<CBattleOperatFlow>();
    frame();
    // The attack opens the picks with 37, and the second number tells the steps apart: 4 for the
    // source, 3 for the target. The transport uses 35, with 2 and 1.
    EXPECT_EQ(picks.calls, (std::vector<std::string>{"clear", "open 37 4"}));
    clickOnMap(home());
    // Emptied so that the next comparison holds only what the coming frame adds.
    picks.calls.clear();
    frame();
    EXPECT_EQ(picks.calls, (std::vector<std::string>{"close", "open 37 3"})) << "the world screen opens again";
    clickOnMap(city(3));
    EXPECT_EQ(flow->target(), city(3));
    picks.calls.clear();
    picks.pressBack();
    EXPECT_EQ(flow->source(), nullptr);
    EXPECT_EQ(flow->target(), nullptr);
    frame();
    // Checked before back() is read, which an empty list does not allow.
    ASSERT_FALSE(picks.calls.empty());
    EXPECT_EQ(picks.calls.back(), "open 37 4") << "the source pick again, in the same frame";
    EXPECT_EQ(tasks->getLiveCount(), 1u);
    picks.onClose();
    // A flow that ends is given two updates before the live count is read.
    frame();
    frame();
    EXPECT_EQ(tasks->getLiveCount(), 0u) << "closing the world screen ends the flow";
}

TEST_F(OperationFlows, ADispatchClosedWithoutTroopsEndsTheFlowQuietly)
{
    attackUpToTheDispatch();
    ASSERT_TRUE(screen->isVisible());
    // An army is chosen on purpose: closing has to throw it away, and the general must still be
    // idle afterwards.
    army(0, gen(11), nullptr, kInfantry, 1000);
    screen->onClose(nullptr);
    frame();
    frame();
    EXPECT_EQ(tasks->getLiveCount(), 0u);
    EXPECT_TRUE(gen(11)->isIdle());
    EXPECT_FALSE(CCommonTalkUI::getInstance()->isVisible());
}

TEST_F(OperationFlows, TheMarchStartsAndAJointCityWithoutTroopsStillSpeaks)
{
    attackUpToTheDispatch();
    ASSERT_TRUE(screen->isVisible());
    army(0, gen(11), nullptr, kInfantry, 2000);
    // City 2 is shown as a joint city but no troops are chosen for it, which is the case its
    // satrap speaks about.
    screen->showJointCities(city(2), nullptr, nullptr);
    screen->onConfirm(nullptr);
    frame();
    EXPECT_EQ(gen(11)->getWork()->getType(), 6);
    EXPECT_EQ(gen(11)->getWork()->getTargetCity(), city(3));
    ASSERT_TRUE(CCommonTalkUI::getInstance()->isVisible());
    char line[512];
    char satrap[128];
    // The expected line is put together from the same text and the satrap's name, so the test does
    // not depend on the language's wording.
    formatText(line, sizeof line, textById(8903), city(2)->getSatrap()->getFullName(satrap, sizeof satrap));
    EXPECT_EQ(talkWords(), line);
    // The dispatch declared the attack once; the joint city sent nobody and declared nothing.
    EXPECT_EQ(relations->getRelationValue(camp(0), camp(1)), -40);
    frame();
    EXPECT_EQ(tasks->getLiveCount(), 0u);
}

TEST_F(OperationFlows, NoToTheFriendlyWarningEndsTheFlow)
{
    // Set after SetUp's 0 and before the flow starts, because the flow judges the relation once
    // the target is confirmed.
    relations->setRelationValue(camp(0), camp(1), 50);
    attackUpToTheDispatch();
    EXPECT_FALSE(screen->isVisible()) << "the warning comes first";
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    ASSERT_TRUE(box && box->isVisible());
    box->pressButton(CQueryMissionUI::kCancelTag);
    frame();
    frame();
    EXPECT_EQ(tasks->getLiveCount(), 0u);
    // The value is untouched, so refusing at the warning comes before any declaration.
    EXPECT_EQ(relations->getRelationValue(camp(0), camp(1)), 50);
}

TEST_F(OperationFlows, AConfirmedTransportStartsWithThePagesValues)
{
    RecordedTransportPage page;
    militaryui::setTransportPage(&page);
    auto* flow = startFlow<CTransportOperatFlow>();
    frame();
    EXPECT_EQ(picks.calls.back(), "open 35 2");
    clickOnMap(home());
    frame();
    EXPECT_EQ(picks.calls.back(), "open 35 1");
    clickOnMap(city(2));
    EXPECT_EQ(flow->target(), city(2));
    picks.onConfirm(1);
    frame();
    ASSERT_EQ(page.opened, city(2));
    CTroops troops;
    troops.reset();
    // This is a copy of the city's entry, so the changed number and general do not touch the
    // garrison.
    CArmyUnit unit = home()->getArmySlot(kInfantry);
    unit.soldiers = 500;
    unit.general = gen(11);
    troops.addArmy(unit);
    troops.leader = gen(11);
    militaryui::TTransportChoice choice;
    choice.troops = &troops;
    choice.target = city(2);
    choice.money = 700;
    choice.food = 900;
    choice.fourth = 4;
    // The choice holds only a pointer to the troops, which are local here and still alive when the
    // flow reads them in the next frame.
    page.answer(choice);
    frame();
    // A transport gives the general work of type 11, where the attack's march gives type 6.
    EXPECT_EQ(gen(11)->getWork()->getType(), 11);
    EXPECT_EQ(gen(11)->getWork()->getTargetCity(), city(2));
    EXPECT_EQ(gen(11)->getWork()->troops.money, 700);
    EXPECT_EQ(gen(11)->getWork()->troops.food, 900);
    frame();
    EXPECT_EQ(tasks->getLiveCount(), 0u);
    militaryui::setTransportPage(nullptr);
}

TEST_F(OperationFlows, AClosedTransportPageEndsTheFlowWithNothingLeft)
{
    startFlow<CTransportOperatFlow>();
    frame();
    clickOnMap(home());
    frame();
    clickOnMap(city(2));
    picks.onConfirm(1);
    frame(); // the page has no answer but a closed one: nothing goes
    frame();
    EXPECT_EQ(tasks->getLiveCount(), 0u);
    // The finished count is checked too, so the task has left the manager and is not merely
    // waiting there.
    EXPECT_EQ(tasks->getFinishedCount(), 0u);
    EXPECT_TRUE(gen(11)->isIdle());
    // The handler is a raw pointer, and one left behind would be called on the next click after
    // the flow is gone.
    EXPECT_EQ(CCityManager::getInstance()->getMainCityHandler(), nullptr) << "no handler points at the flow";
}

} // namespace
