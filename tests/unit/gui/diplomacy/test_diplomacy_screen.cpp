// The envoy's audience in the window: his arrival opens the screen on the gift page with the tabs of the
// alliance state, the actions he may take, a gift settled at once, the close that answers once, the
// technology page's chance and confirm, and the joint attack from its refusals to the march.
#include "../PageFixture.h"

#include "DiplomacyDoubles.h"
#include "ai/CampAiAnswers.h"
#include "city/MainScreenLinks.h"
#include "gui/pages/PageOpener.h"
#include "common/BgMusicConfigManager.h"
#include "common/SoundManager.h"
#include "common/Delegate.h"
#include "common/GameRandom.h"
#include "general/CWork.h"
#include "game/CCampTurnController.h"
#include "game/CWorkDiplomacy.h"
#include "general/works/CWorkDiplomacyData.h"
#include "general/works/DiplomacyResult.h"
#include "game/works/AwayPhases.h"
#include "general/CGeneral.h"
#include "gui/diplomacy/CDiplomacyUI.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/framework/OpenScreenStack.h"
#include "launch/CampaignWindowScreens.h"
#include "launch/CommandPageOpener.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UISlider.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/TechnologyTable.h"

#include <array>
#include <string>
#include <vector>

namespace {

// Fixture for a visit in which officer 1 of camp 0 calls on camp 1. The screen, the camps'
// controllers and the technology table are shared objects that outlive a test, so whatever a test
// sets in them is undone in TearDown or at the test's own end.
class DiplomacyScreen : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        installCampaignWindowScreens();
        // The window's illustration screen asks its captions later, page by page: record them at once.
        CIllustrationManager::getInstance()->setScreen(&illustrations);
        for (int index = 0; index < 3; ++index)
            campTurnController(camp(index)).init(camp(index), index == 0);
        // The double is a member of the fixture, so the earlier answers are kept and put back
        // before it is destroyed.
        m_previousAnswers = setCampAiAnswers(&answers);
        screen = CDiplomacyUI::getInstance();
        ASSERT_NE(screen, nullptr);
        // The stock is well above any offer made below, and payments can be read from it: an offer
        // of 4000 leaves 16000.
        city(1)->setMoney(20000);
        city(1)->setFood(20000);
    }
    void TearDown() override
    {
        setCampAiAnswers(m_previousAnswers);
        CTechnologyTable::getInstance()->setRows({});
        // The pointer is null if SetUp stopped at its assertion. An open screen is closed while
        // the camps' affairs still exist, and only then destroyed.
        if (screen && screen->isVisible())
            screen->onClose();
        CDiplomacyUI::destroyInstance();
        for (int index = 0; index < 3; ++index)
            campTurnController(camp(index)).releaseAffairs();
        removeCampaignWindowScreens();
        PageTest::TearDown();
    }

    // The capital's officer sent to camp 1 and walked to its capital: his camp's affairs put the visit to
    // the window's screens.
    CWork& arrive()
    {
        // Skips the journey: the path is dropped and the phase set to the walk out, so one update
        // is enough to bring him to the audience. That update's answer is kept for tests that
        // check whether the work is waiting. The returned reference is the officer's own work,
        // which the caller resets when done.
        CGeneral* envoy = officer(1);
        envoy->startDiplomacyWork(camp(1));
        CWork& work = *envoy->getWork();
        work.data<TDiplomacyData>()->path.reset();
        work.phase = awayphase::kWalkOut;
        work.beginDay(1);
        lastAnswer = work.update(1, 0.016f);
        return work;
    }
    // The rest of the day after the screen closed.
    int finishDay(CWork& work)
    {
        // Updates run only while the work asks to be called again, at most 100 times (1.6 seconds
        // of work time). A work that never ends therefore cannot hang the test: kCallAgain comes
        // back and the caller's expectation fails.
        int answer = CWork::kCallAgain;
        for (int n = 0; n < 100 && answer == CWork::kCallAgain; ++n)
            answer = work.update(1, 0.016f);
        work.endDay(1);
        return answer;
    }
    // The sign carries the state: above zero allied, below zero hostile, zero neutral.
    void setAlliance(int months) { CCampRelationManager::getInstance()->setAllianceMonths(camp(0), camp(1), months); }
    bool tabOpen(int kind) const { return screen->tab(kind)->isEnabled(); }
    std::string header(int tag) const { return screen->headerText(tag)->getString(); }

    CDiplomacyUI* screen = nullptr;
    FirstOfficerMarches answers;
    int lastAnswer = 0;

private:
    ICampAiAnswers* m_previousAnswers = nullptr;
};

TEST_F(DiplomacyScreen, AnEnvoysArrivalOpensTheGiftPageWithTheTabsOfTheAllianceState)
{
    using Tabs = std::array<bool, CDiplomacyUI::kPages>;
    struct Case {
        const char* name;
        int months;
        Tabs open;
    };
    // Tabs 0, 1 and 5 are open in all three states. Tab 2 needs neutrality, tabs 3 and 6 need an
    // alliance, and tab 4 is shut only to an ally.
    const Case cases[] = {
        {"neutral", 0, {true, true, true, false, true, true, false}},
        {"allied", 12, {true, true, false, true, false, true, true}},
        {"hostile", -12, {true, true, false, false, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setAlliance(c.months);
        CWork& work = arrive();
        ASSERT_TRUE(screen->isVisible());
        EXPECT_EQ(lastAnswer, CWork::kCallAgain) << "the work waits for the screen";
        ASSERT_NE(topOpenScreen(), nullptr);
        EXPECT_EQ(topOpenScreen()->screen, screen);
        EXPECT_EQ(screen->currentPage(), 0);
        EXPECT_TRUE(screen->tab(0)->isSelected());
        EXPECT_TRUE(screen->pagePanel(0)->isVisible());
        for (int k = 0; k < CDiplomacyUI::kPages; ++k)
            EXPECT_EQ(tabOpen(k), c.open[static_cast<std::size_t>(k)]) << "tab " << k;
        char name[256] = "";
        EXPECT_EQ(header(201), camp(1)->getName(name, sizeof name));
        // Every page refreshes from the bundled screen file.
        for (int k = 0; k < CDiplomacyUI::kPages; ++k) {
            // Pages are selected directly, so those whose tab is disabled in this state are
            // refreshed too.
            screen->selectPage(k);
            EXPECT_TRUE(screen->pagePanel(k)->isVisible());
        }
        screen->onClose();
        EXPECT_FALSE(screen->isVisible());
        EXPECT_NE(finishDay(work), CWork::kCallAgain);
        // Frees the officer, since the next pass sends the same one again.
        work.reset();
    }
}

TEST_F(DiplomacyScreen, TheActionsOfAVisitShowInTheHeader)
{
    struct Case {
        int prestige;
        int abilities;
        const char* shown;
    };
    // The count follows the leader's prestige and the envoy's abilities. With nothing of either,
    // one action is still left.
    for (const Case& c : {Case{0, 0, "Actions: 1"}, Case{40000, 100, "Actions: 5"}}) {
        SCOPED_TRACE(c.shown);
        leader(0)->setTotalPrestige(c.prestige);
        for (int a = 0; a < 30; ++a)
            officer(1)->setAbilityTotal(a, c.abilities);
        DiplomacyResult record;
        // Opens the screen straight on a record, with no journey and no work behind it.
        screen->openForResult(officer(1), camp(1), &record, nullptr);
        EXPECT_EQ(header(CDiplomacyUI::kRemainingTag), c.shown);
        screen->onClose();
    }
}

TEST_F(DiplomacyScreen, AGiftIsSettledAtOnceAndTheCloseAnswersOnceWithStatusZero)
{
    for (const bool byRightClick : {false, true}) {
        SCOPED_TRACE(byRightClick ? "right click" : "close button");
        leader(0)->setTotalPrestige(40000);
        CWork& work = arrive();
        ASSERT_TRUE(screen->isVisible());
        const int actions = screen->remainingActions();
        // One action has to remain after the gift, so that the close is tested on a visit that
        // could still go on.
        ASSERT_GT(actions, 1);
        EXPECT_FALSE(screen->confirmButton()->isEnabled()) << "nothing offered yet";
        screen->setOffer(5000, 0);
        EXPECT_TRUE(screen->confirmButton()->isEnabled());
        screen->onConfirm();
        EXPECT_EQ(screen->remainingActions(), actions - 1);
        EXPECT_EQ(screen->currentPage(), 0);
        EXPECT_EQ(screen->pageText(0, {10, 0}), "0") << "the offer is cleared";
        EXPECT_FALSE(screen->confirmButton()->isEnabled());
        // The same field turns from 1 for the settled gift to 0 for the close, so it has to be
        // read before the screen is closed.
        EXPECT_EQ(work.data<TDiplomacyData>()->result.answer, 1);
        // Both ways out must leave the same result. The close button has no accessor and is found
        // by its tags under the screen's first child.
        if (byRightClick)
            screen->onMouseRightUp(nullptr, 1);
        else
            tap(dynamic_cast<cocos2d::ui::Widget*>(screen->getChildren().at(0)->getChildByTag(2000)->getChildByTag(3)));
        EXPECT_FALSE(screen->isVisible());
        EXPECT_EQ(work.data<TDiplomacyData>()->result.answer, 0);
        EXPECT_EQ(work.data<TDiplomacyData>()->decided, 1) << "the work heard of the close";
        // A second close hands nothing back again.
        work.data<TDiplomacyData>()->decided = -1;
        // The -1 set just before is a marker: a close that reported again would overwrite it.
        screen->onClose();
        EXPECT_EQ(work.data<TDiplomacyData>()->decided, -1);
        // Puts back what the first close left, so that the work finishes on the real outcome and
        // not on the marker.
        work.data<TDiplomacyData>()->decided = 1;
        EXPECT_NE(finishDay(work), CWork::kCallAgain);
        work.reset();
    }
}

// The big map as far as the screen touches it on the way out.
struct LockRecordingMap : mainscreen::IBigMap {
    // Keeps one entry per call, so a test can check how often the lock was given back as well as
    // for which city.
    std::vector<CCity*> locks;
    void setSatrapPanelLockBack(CCity* city) override { locks.push_back(city); }
};

TEST_F(DiplomacyScreen, TheVisitPlaysItsOwnMusicAndTheWayOutGivesTheMapItsMusicAndLockBack)
{
    std::string track;
    CBgMusicConfigManager::getInstance()->getRandomMusic("diplomacyBg", track);
    ASSERT_FALSE(track.empty()) << "the sample names a diplomacy track";
    LockRecordingMap map;
    // The replacement map is a local, so the map registered before is remembered and put back
    // after the close.
    mainscreen::IBigMap* before = &mainscreen::bigMap();
    mainscreen::setBigMap(&map);
    SoundManager* sound = SoundManager::getInstance();
    // With silence first, the track found after the arrival must have been started by it.
    sound->stopAllSounds();
    CWork& work = arrive();
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(sound->currentMusic().path, track);
    EXPECT_TRUE(sound->currentMusic().loop);
    screen->onClose();
    mainscreen::setBigMap(before);
    EXPECT_NE(sound->currentMusic().path, track) << "the map's own music again";
    EXPECT_EQ(map.locks, std::vector<CCity*>{city(1)}) << "the player's capital, once";
    work.reset();
}

TEST_F(DiplomacyScreen, WithoutARecordTheConfirmStaysDisabled)
{
    // This way in takes no result record. The offer below is within the capital's stock, so the
    // refusal can only come from the missing record.
    screen->resetPage();
    screen->showDiplomacy(officer(1), camp(1));
    ASSERT_TRUE(screen->isVisible());
    screen->setOffer(5000, 1000);
    EXPECT_FALSE(screen->canConfirm(0));
    EXPECT_FALSE(screen->confirmButton()->isEnabled());
    // Calls the handler past the disabled button: it has to refuse by itself, and the single
    // action stays unspent.
    screen->onConfirm();
    EXPECT_EQ(screen->remainingActions(), 1);
    screen->onClose();
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(DiplomacyScreen, WithoutACapitalThePadsAndRowsShowNothingHeld)
{
    DiplomacyResult record;
    CCity* capital = camp(0)->getCapital();
    // The page reads its stock from the capital. Without one it must show "0", and the 20000
    // returns once the capital is back and the screen is opened again.
    camp(0)->setCapital(nullptr);
    screen->openForResult(officer(1), camp(1), &record, nullptr);
    EXPECT_EQ(screen->pageText(0, {10, 1}), "0");
    EXPECT_EQ(screen->pageText(0, {11, 1}), "0");
    // No expectation follows: the call only has to get through without a capital to read from.
    screen->openInput(4);
    screen->onClose();
    camp(0)->setCapital(capital);
    screen->openForResult(officer(1), camp(1), &record, nullptr);
    EXPECT_EQ(screen->pageText(0, {10, 1}), "20000");
    screen->onClose();
}

TEST_F(DiplomacyScreen, TheRansomListsOurCaptivesHeldByTheTargetAndSendsTheChosenOnes)
{
    // Two of ours and one of theirs in camp 1's cells.
    std::vector<CGeneral*> held;
    // 401 and 402 belong to camp 0, 403 to camp 1 itself. All three sit in the same captive list,
    // so the count of 2 shows that the page filters by camp.
    for (int id : {401, 402, 403}) {
        CGeneral* g = general(id);
        g->setCamp(id == 403 ? camp(1) : camp(0));
        g->setPersonalState(4);
        city(3)->getCaptiveList().push_back(g);
        held.push_back(g);
    }
    leader(0)->setTotalPrestige(40000);
    CWork& work = arrive();
    ASSERT_TRUE(screen->isVisible());
    screen->selectPage(1);
    ASSERT_EQ(screen->captiveList()->getItemCount(), 2);
    EXPECT_EQ(screen->pageText(1, {33, 0}), "0/2");
    screen->setOffer(3000, 0);
    EXPECT_FALSE(screen->confirmButton()->isEnabled()) << "nobody chosen";
    screen->captiveList()->addToSelection(1);
    // The choice was made on the list itself, so the same offer is set again to bring the page's
    // count and button up to date.
    screen->setOffer(3000, 0);
    EXPECT_EQ(screen->pageText(1, {33, 0}), "1/2") << "a new offer keeps the choice";
    EXPECT_TRUE(screen->confirmButton()->isEnabled());
    // Read before the confirm, while the selection still stands. The test takes whoever is second
    // in the list and does not depend on its order.
    auto* chosen = static_cast<CGeneral*>(screen->captiveList()->getSelectedItem(0));
    const int actions = screen->remainingActions();
    screen->onConfirm();
    EXPECT_EQ(screen->remainingActions(), actions - 1);
    EXPECT_EQ(screen->currentPage(), 1) << "a ransom stays on its page";
    // A reference into the work's data, good only until the work is reset below.
    const DiplomacyResult& r = work.data<TDiplomacyData>()->result;
    EXPECT_EQ(r.captiveIds, std::vector<int>{chosen->getId()});
    EXPECT_EQ(r.captiveCount, 1);
    screen->onClose();
    finishDay(work);
    work.reset();
    // The captives were placed in the shared world by hand, so the list and their camps are
    // cleared by hand as well.
    city(3)->getCaptiveList().clear();
    for (CGeneral* g : held)
        g->setCamp(nullptr);
}

TEST_F(DiplomacyScreen, TheTechnologyPageShowsTheChanceOfTheOfferAndConfirmsOnlyAboveNothing)
{
    // Camp 1 is given all three technologies. The third names 4 as its parent, which camp 0 does
    // not hold, so only 1 and 2 can be requested.
    CTechnologyTable::getInstance()->setRows({techRow(1, 59, 100), techRow(2, 60, 1000), techRow(3, 30, 10, 4)});
    for (int id : {1, 2, 3})
        camp(1)->setTech(id, 1);
    DiplomacyResult record;
    screen->openForResult(officer(1), camp(1), &record, nullptr);
    screen->selectPage(5);
    struct Case {
        int money;
        int requested;
        int percent;
        bool confirm;
    };
    // An offer of 100 for technology 1, whose row says 100, gives 100 percent. No money for
    // technology 2 gives 0, and a request of 0 means that nothing is asked for. Only a chance
    // above 0 enables the confirm.
    for (const Case& c : {Case{100, 1, 100, true}, Case{0, 2, 0, false}, Case{0, 0, 0, false}}) {
        SCOPED_TRACE(c.requested);
        screen->setOffer(c.money, 0);
        screen->setTechs(0, c.requested);
        // The offer is given again after the technologies, so the chance read below is worked out
        // with both in place.
        screen->setOffer(c.money, 0);
        EXPECT_EQ(screen->successBar()->getPercent(), c.percent);
        EXPECT_EQ(screen->confirmButton()->isEnabled(), c.confirm);
    }
    EXPECT_EQ(screen->pageText(5, {3, 1, 2}), "---") << "no technology requested";
    // The one whose parent the player lacks is never offered for request.
    screen->openTechList(1);
    CGameElementList* table = CGameElementList::getTechnologyList();
    ASSERT_TRUE(table && table->isOpen());
    std::vector<int> listed;
    for (int i = 0; i < table->getInnerList()->getItemCount(); ++i)
        listed.push_back(static_cast<const TTechnology*>(table->getInnerList()->getItem(i))->ID);
    EXPECT_EQ(listed, (std::vector<int>{1, 2}));
    // Picking a row in the table sets the request just as setTechs does.
    pickInTable(table, CTechnologyTable::getInstance()->find(1));
    EXPECT_EQ(screen->requestedTech(), 1);
    EXPECT_EQ(screen->pageText(5, {3, 2, 1}), "100");
    screen->onClose();
}

TEST_F(DiplomacyScreen, TheJointAttackRefusesWithoutCostAndOnSuccessMarchesOncePerShowing)
{
    setAlliance(12);
    // The only road row given runs from city 4 to city 5, which is why city 4 is expected as the
    // launching city once 5 is the target.
    ASSERT_TRUE(CCityManager::getInstance()->parseWorldPaths(
        R"({"rows":[{"ID":4,"TargetID":5,"Distance":31}]})"));
    CCity* launching = city(4);
    // Fills the city to seven officers, one short of what the attack needs. Ids follow the list's
    // size and end at 306, so 307 is still free for the eighth.
    while (launching->getOfficerList().size() < 7)
        launching->addOfficer(general(300 + static_cast<int>(launching->getOfficerList().size())));
    // Tops the garrison up to 10000 whatever the officers brought. Troops stay the same from here
    // on, so the officer count alone moves the chance from 0 to 100.
    launching->addSlotSoldiers(1, 10000 - launching->getTotalTroops());
    leader(0)->setTotalPrestige(40000);
    CWork& work = arrive();
    ASSERT_TRUE(screen->isVisible());
    screen->selectPage(6);
    // Hands over the target directly; picking it on the map has its own test.
    screen->onTargetCityChosen(city(5));
    EXPECT_EQ(screen->targetCity(), city(5));
    ASSERT_EQ(screen->launchingCity(), launching);
    EXPECT_EQ(screen->pageText(6, {3, 254}), "2 mo.");
    screen->setOffer(4000, 0);
    // Seven officers: nothing to gain, and the confirm is refused without an action or a payment.
    EXPECT_EQ(screen->successBar()->getPercent(), 0);
    const int actions = screen->remainingActions();
    screen->onConfirm();
    EXPECT_EQ(screen->remainingActions(), actions);
    EXPECT_EQ(city(1)->getMoney(), 20000);
    EXPECT_TRUE(CCommonTalkUI::getInstance()->isVisible());
    // The refusal is told in a talk window, which is put away before the second attempt.
    CCommonTalkUI::getInstance()->hide();
    launching->addOfficer(general(307));
    // Setting the offer again makes the screen work out the chance with the eighth officer.
    screen->setOffer(4000, 0);
    EXPECT_EQ(screen->successBar()->getPercent(), 100);
    // Fixes the random draws of the confirm, so that each run goes the same way.
    seedRandom(7);
    screen->onConfirm();
    EXPECT_EQ(screen->remainingActions(), actions - 1);
    // Unlike a ransom, a joint attack leads back to the gift page, because its own tab is now
    // closed for the rest of this showing.
    EXPECT_EQ(screen->currentPage(), 0);
    EXPECT_TRUE(screen->jointAttackAttempted());
    EXPECT_FALSE(screen->tab(6)->isEnabled());
    // The first officer of the launching city has been given a work, which shows that the march
    // was really ordered.
    EXPECT_EQ(launching->getOfficerList().front()->getWork()->getType(), 6);
    EXPECT_EQ(city(1)->getMoney(), 16000);
    ASSERT_FALSE(illustrations.shown.empty());
    EXPECT_EQ(illustrations.shown.back(), CDiplomacyUI::kJointAttackIllustration);
    screen->onClose();
    finishDay(work);
    work.reset();
}

TEST_F(DiplomacyScreen, TheJointAttacksTargetIsPickedOnTheMapAndTheHandlersComeBackOnce)
{
    setAlliance(12);
    DiplomacyResult record;
    screen->openForResult(officer(1), camp(1), &record, nullptr);
    screen->selectPage(6);
    CCityManager* cities = CCityManager::getInstance();
    int earlierClicks = 0;
    // Plays the listener that was there before the pick. It counts into a local by reference, so
    // it is taken out again at the end of the test.
    cities->setMainCityHandler(new galehold::CFunctionDelegate<CCity*>([&](CCity*) { ++earlierClicks; }));
    struct Exit {
        const char* name;
        bool picks;
    };
    // The pick can end in three ways, and each has to bring the screen back and restore the
    // earlier handler.
    for (const Exit& exit : {Exit{"a city clicked", true}, Exit{"the list", true}, Exit{"the close", false}}) {
        SCOPED_TRACE(exit.name);
        tap(dynamic_cast<cocos2d::ui::Widget*>(screen->pagePanel(6)->getChildByTag(3)->getChildByTag(100)));
        ASSERT_TRUE(screen->pickingTargetCity());
        EXPECT_FALSE(screen->isVisible()) << "the map is shown instead";
        CGameElementList* list = CGameElementList::getCityList();
        if (std::string(exit.name) == "a city clicked") {
            ASSERT_NE(cities->getMainCityHandler(), nullptr);
            // During the pick the installed handler is the screen's own, so invoking it acts as a
            // click on the city.
            cities->getMainCityHandler()->invoke(city(5));
        } else if (exit.picks) {
            pickInTable(list, city(5));
        } else {
            screen->onCityPickClosed();
        }
        EXPECT_FALSE(screen->pickingTargetCity());
        EXPECT_TRUE(screen->isVisible());
        // The last pass expects no target although the two before it chose city 5: an earlier
        // choice must not survive a pick that was closed.
        EXPECT_EQ(screen->targetCity(), exit.picks ? city(5) : nullptr);
        if (list && list->isOpen())
            list->closeList();
        // A close arriving after the pick has ended must change nothing. If it swapped the
        // handlers once more, the click below would not reach the counter.
        screen->onCityPickClosed();
        ASSERT_NE(cities->getMainCityHandler(), nullptr);
        // Cleared in each pass, so 1 means exactly one call and not a running total.
        earlierClicks = 0;
        cities->getMainCityHandler()->invoke(city(2));
        EXPECT_EQ(earlierClicks, 1) << "the handler from before the pick is back";
        screen->selectPage(6);
    }
    cities->setMainCityHandler(nullptr);
    screen->onClose();
}

TEST_F(DiplomacyScreen, TheDesksEnvoyChoiceSendsHimWithItsIllustration)
{
    // The game's own opener serves these three commands. The order matters: clear the old state,
    // name the envoy and his target, then open, which sends him off.
    pages::setPageOpener(&gamePageOpener());
    pages::openPage("CDiplomacyUI::clear", {300});
    pages::openPage("CDiplomacyUI::setEnvoy", {}, {officer(1), camp(1)});
    pages::openPage("CDiplomacyUI::open");
    pages::setPageOpener(nullptr);
    EXPECT_EQ(officer(1)->getWork()->getType(), CDiplomacyWork::kType);
    ASSERT_FALSE(illustrations.shown.empty());
    EXPECT_EQ(illustrations.shown.back(), CDiplomacyUI::kMissionIllustration);
    // A search backwards from position 0 finds the prefix only at the very start, so a result of 0
    // would mean that a command of this screen had reached the recording opener.
    for (const auto& call : pages::recordingOpener().calls())
        EXPECT_NE(call.page.rfind("CDiplomacyUI::", 0), 0u) << call.page << " left to the recording opener";
    officer(1)->getWork()->reset();
}

} // namespace
