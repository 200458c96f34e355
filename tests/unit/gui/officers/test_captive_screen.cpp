// The captive screen after a won fight: the recruit chance, the actions on the captive on show and on
// several picked in the table, what is reported, and the way back to the battle statement.
#include "../PageFixture.h"
#include "../RecruitPageSupport.h"

#include "common/GameRandom.h"
#include "common/ReportLog.h"
#include "general/CWork.h"
#include "game/TurnServices.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/battle/CBattleStatementUI.h"
#include "gui/officers/CCaptiveHandleUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "game/orders/Captives.h"
#include "launch/CampaignWindowScreens.h"
#include "gui/framework/PageMarkup.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <map>
#include <utility>
#include <vector>

namespace {

// The player's leader's fight took three generals: officers 13 and 14 of camp 1 and the campless 45.
class CaptiveScreen : public pagetest::PageTest {
protected:
    // The same three generals go into both lists of officer 1's work and are marked as captives
    // before the screen reads that work. The screen then shows them in this order, with
    // captives[0] first.
    void SetUp() override
    {
        PageTest::SetUp();
        captives = {officer(3), officer(4), general(45)};
        fight = officer(1)->getWork();
        for (CGeneral* g : captives) {
            g->setPersonalState(CGeneral::kCaptiveInField);
            fight->capturedNow.push_back(g);
            fight->prisoners.push_back(g);
        }
        screen = CCaptiveHandleUI::getInstance();
        ASSERT_NE(screen, nullptr);
        screen->setFightWork(fight);
        // A counter stands in for the way back to the statement, so a test can tell how often
        // closing ran it.
        screen->onClose = [this] { ++statementShown; };
        screen->show();
    }
    void TearDown() override
    {
        // The lists were filled on a work that belongs to the officer, so they are emptied and the
        // work reset before the world goes.
        fight->capturedNow.clear();
        fight->prisoners.clear();
        fight->reset();
        // The screen's onClose holds a pointer to this fixture, so the screen is destroyed while
        // the fixture still exists.
        CCaptiveHandleUI::destroyInstance();
        PageTest::TearDown();
    }
    // Picks the generals in the open table and confirms; the batch runs a frame later.
    void pickAll(const std::vector<CGeneral*>& chosen)
    {
        CGameElementList* table = CGameElementList::getMain();
        // The check leaves only this helper when it fails; the calling test goes on and reports
        // its own failures.
        ASSERT_TRUE(table && table->isOpen());
        CGameListVertical3* rows = table->getInnerList();
        // Starting from no selection makes the chosen rows the whole batch. A general who is not
        // in the table is passed over without a message.
        rows->clearSelection();
        for (CGeneral* g : chosen)
            for (int i = 0; i < rows->getItemCount(); ++i)
                if (rows->getItem(i) == g)
                    rows->addToSelection(i);
        table->confirm(false);
        director.frames(3);
    }
    // The chance test below expects 0 for a relation of -501 toward the leader.
    void makeHostile(CGeneral* g) { g->setRelationWith(leader(0), -501); }

    std::vector<CGeneral*> captives;
    CWork* fight = nullptr;
    CCaptiveHandleUI* screen = nullptr;
    // Counts the calls of onClose.
    int statementShown = 0;
};

TEST_F(CaptiveScreen, TheRecruitChanceByItsTwoFormulasAndAHostileCaptiveIsNeverWon)
{
    CGeneral* lead = leader(0);
    // With both values at 0 the first term of the campless formula vanishes. Abilities 25 and 29
    // are both 50, so the weights 0.7 and 0.3 of the camp formula give 35 + 15 = 50.
    lead->prestige = 0;
    lead->notoriety = 0;
    lead->setAbilityTotal(25, 50);
    lead->setAbilityTotal(29, 50);
    struct Case {
        const char* what;
        CGeneral* captive;
        int toLeader, toOwnLeader, loyalty, w;
        float chance;
    };
    // Campless: (0 + (60 - 0) / 15 x 0.15 + (r + 100) / 1000 x 0.3 + W / 15 x 0.15) / 1.5.
    // In a camp: (1 - loyalty / 200) x u x (1.5 - W / 15) / 100, u = 50 x 0.7 + 50 x 0.3 + (r - r0) / 5.
    const Case cases[] = {
        {"campless, strangers", captives[2], 0, 0, 0, 0, 0.42f},
        {"campless, liked and bold", captives[2], 400, 0, 0, 15, (0.6f + 0.15f + 0.15f) / 1.5f},
        {"in a camp", officer(3), 100, 0, 60, 0, 0.7f * 70 * 1.5f / 100},
        {"in a camp, clamped to 1", officer(3), 2000, 0, 0, 0, 1.f},
        {"hostile", officer(3), -501, 0, 0, 0, 0.f},
    };
    for (const Case& c : cases) {
        // All the inputs are set again for each case, because officer 3 is used in several and
        // would carry values over.
        c.captive->setRelationWith(lead, c.toLeader);
        c.captive->setRelationWith(leader(1), c.toOwnLeader);
        c.captive->loyalty = c.loyalty;
        c.captive->individuality[0] = c.w;
        // Equal compatibility leaves the full 60 in the campless formula.
        c.captive->compatibility = lead->compatibility;
        EXPECT_NEAR(orders::captiveRecruitChance(c.captive, lead), c.chance, 1e-4) << c.what;
    }
    // Seeded attempts: the hostile captive refuses whatever the generator gives.
    makeHostile(officer(3));
    for (int seed : {1, 2, 3, 4, 5}) {
        seedRandom(seed);
        // The work is handed over and shown again for each seed, so that every attempt starts from
        // fresh entries; a captive once tried cannot be tried again.
        screen->setFightWork(fight);
        screen->show();
        screen->onActionClicked(CCaptiveHandleUI::kRecruit);
        EXPECT_FALSE(screen->entries()[0].handled) << seed;
        EXPECT_EQ(officer(3)->getCamp(), camp(1)) << seed;
    }
}

TEST_F(CaptiveScreen, WithoutALeaderARecruitFailsWithItsTwoFlagsAndTheCaptiveStaysOnShow)
{
    CGeneral* lead = camp(0)->getLeader();
    // The leader is taken away only for the tap and put back at once, since the checks and the
    // tear-down need a complete camp.
    camp(0)->leader = nullptr;
    const int loyalty = officer(3)->loyalty;
    // The second argument picks the form of the action: 0 acts on the captive on show, 1 opens the
    // pick table for several.
    tap(screen->actionButton(CCaptiveHandleUI::kRecruit, 0));
    camp(0)->leader = lead;
    const CaptiveEntry& entry = screen->entries()[0];
    // The attempt is remembered although it failed, while the captive still counts as not handled.
    // That is why only the recruit button is disabled further down.
    EXPECT_TRUE(entry.recruitTried);
    EXPECT_FALSE(entry.done);
    EXPECT_FALSE(entry.handled);
    EXPECT_EQ(officer(3)->getCamp(), camp(1));
    EXPECT_EQ(officer(3)->loyalty, loyalty);
    // A failed attempt takes nobody off the fight's list of captives.
    EXPECT_EQ(fight->capturedNow.size(), 3u);
    // The single form speaks with the captive and refreshes once the box is closed.
    ASSERT_EQ(talkShown(), "shown");
    // The state of the buttons is read only after the box is closed, because the refresh waits for
    // that.
    CCommonTalkUI::getInstance()->closeBox();
    EXPECT_EQ(screen->shownCaptive(), officer(3));
    EXPECT_EQ(screen->shownName(), pagetext::fullName(officer(3)));
    EXPECT_FALSE(screen->actionButton(CCaptiveHandleUI::kRecruit, 0)->isEnabled());
    EXPECT_TRUE(screen->actionButton(CCaptiveHandleUI::kExecute, 0)->isEnabled());
    EXPECT_TRUE(screen->actionButton(CCaptiveHandleUI::kKeep, 0)->isEnabled());
    EXPECT_TRUE(screen->actionButton(CCaptiveHandleUI::kRelease, 0)->isEnabled());
}

TEST_F(CaptiveScreen, ReleasingThreeThroughThePickTableReleasesAllAndNamesTheFirst)
{
    // The relations may differ from captive to captive, so each one's starting value is kept and
    // compared with his own.
    std::map<const CGeneral*, int> before;
    for (const CGeneral* g : captives)
        before[g] = g->getRelation(leader(0)->getId());
    const std::size_t reports = CReportLog::getInstance()->lines().size();
    tap(screen->actionButton(CCaptiveHandleUI::kRelease, 1));
    pickAll(captives);
    // Each goes free one by one, quietly: 20 more regard each for the leader and no report line; the two
    // officers walk back to their camp's capital.
    for (CGeneral* g : captives)
        EXPECT_EQ(g->getRelation(leader(0)->getId()), before.at(g) + 20) << g->getId();
    // General 45 belongs to no camp and has no capital to go back to, so only the first two are
    // checked here.
    for (CGeneral* g : {captives[0], captives[1]}) {
        EXPECT_EQ(g->getPersonalState(), CGeneral::kServing) << g->getId();
        EXPECT_EQ(g->getCity(), camp(1)->getCapital()) << g->getId();
    }
    EXPECT_EQ(CReportLog::getInstance()->lines().size(), reports);
    EXPECT_TRUE(fight->capturedNow.empty());
    // The message gets the first captive's name and the number released, 3.
    EXPECT_EQ(recruittest::talkWords(), pagetext::formatTextPlain(25133, pagetext::fullName(captives[0]), 3));
    // With nobody left the screen stays without a captive: the name turns into dashes and all four
    // actions are off.
    EXPECT_EQ(screen->shownCaptive(), nullptr);
    EXPECT_EQ(screen->shownName(), "---");
    for (int action = 0; action < 4; ++action)
        EXPECT_FALSE(screen->actionButton(action, 0)->isEnabled()) << action;
}

TEST_F(CaptiveScreen, ExecutingTwoKillsBothAtFiftyPrestigeEachAndABatchRecruitMayWinNobody)
{
    leader(0)->prestige = 1000;
    // The total is compared by its difference, so whatever else counts toward it does not matter.
    const int prestige = leader(0)->getTotalPrestige();
    tap(screen->actionButton(CCaptiveHandleUI::kExecute, 1));
    pickAll({captives[0], captives[2]});
    EXPECT_EQ(captives[0]->getPersonalState(), CGeneral::kDead);
    EXPECT_EQ(captives[2]->getPersonalState(), CGeneral::kDead);
    EXPECT_EQ(leader(0)->getTotalPrestige(), prestige - 100) << "50 for each of the two";
    // The first and the last were executed, so the show moves to the one in the middle, the only
    // captive not yet handled.
    EXPECT_EQ(screen->shownCaptive(), captives[1]);
    makeHostile(captives[1]);
    tap(screen->actionButton(CCaptiveHandleUI::kRecruit, 1));
    pickAll({captives[1]});
    // An unsuccessful batch still ends with a message, with 0 as the number won.
    EXPECT_EQ(recruittest::talkWords(), pagetext::formatTextPlain(25134, 0));
    // Keeping him is the last thing left; the recruit stays tried.
    EXPECT_FALSE(screen->actionButton(CCaptiveHandleUI::kRecruit, 0)->isEnabled());
    tap(screen->actionButton(CCaptiveHandleUI::kKeep, 0));
    // The entries keep their places when captives are handled, so captives[1] is still entry 1,
    // while capturedNow has shrunk to him alone.
    EXPECT_TRUE(screen->entries()[1].kept);
    EXPECT_EQ(fight->capturedNow, std::vector<CGeneral*>{captives[1]}) << "a kept captive stays a prisoner";
}

TEST_F(CaptiveScreen, ARecruitedCaptiveServesInTheFightersCityAndClosingShowsTheStatement)
{
    CGeneral* won = captives[2];
    // A relation of 5000 alone adds 5100 / 1000 x 0.3 = 1.53 to the campless sum, and the 15 below
    // adds another 0.15. Divided by 1.5 this reaches the clamp at 1, so the attempt succeeds
    // without a seed.
    won->setRelationWith(leader(0), 5000);
    won->individuality[0] = 15;
    ASSERT_GE(orders::captiveRecruitChance(won, leader(0)), 1.f);
    tap(screen->actionButton(CCaptiveHandleUI::kRecruit, 1));
    pickAll({won});
    EXPECT_EQ(won->getCamp(), camp(0));
    EXPECT_EQ(won->getPersonalState(), CGeneral::kServing);
    // The recruit joins the city of the officer whose fight took him.
    EXPECT_EQ(won->getCity(), officer(1)->getCity());
    EXPECT_EQ(won->getWork()->getType(), 12) << "he walks back to the city";
    EXPECT_EQ(std::count(fight->capturedNow.begin(), fight->capturedNow.end(), won), 0);
    screen->onCloseClicked();
    EXPECT_EQ(statementShown, 1);
    EXPECT_FALSE(screen->isVisible());
    // A second click on a screen already closed must not open the statement again.
    screen->onCloseClicked();
    EXPECT_EQ(statementShown, 1) << "the way back runs once";
}

TEST_F(CaptiveScreen, InTheWindowTheStatementsCaptivesButtonOpensTheScreenAndItsCloseReturnsToTheStatement)
{
    // The fixture has already opened the screen with its counter. It is closed here without a
    // callback, so that the statement's button opens it with the way back of the installed window
    // screens.
    screen->onClose = nullptr;
    screen->onCloseClicked();
    installCampaignWindowScreens();
    int answer = -1;
    officer(1)->setCamp(camp(0));
    // The callback writes to a local variable by reference, so the statement has to be answered or
    // destroyed before the test returns. The value -1 means no answer yet.
    turnservices::screens()->battleStatement(nullptr, fight, 0, 0, 3, 0, false, [&](int a) { answer = a; });
    CBattleStatementUI* statement = CBattleStatementUI::existing();
    ASSERT_NE(statement, nullptr);
    EXPECT_TRUE(statement->isVisible()) << "the fight ends on the statement";
    EXPECT_FALSE(screen->isVisible()) << "the captives wait for their button";
    ASSERT_TRUE(statement->button(CBattleStatementUI::kCaptivesTag)->isVisible());
    tap(statement->button(CBattleStatementUI::kCaptivesTag));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(statement->isVisible());
    EXPECT_EQ(screen->fightWork(), fight);
    EXPECT_EQ(screen->entries().size(), 3u);
    screen->onCloseClicked();
    EXPECT_TRUE(statement->isVisible()) << "closing the captives returns to the statement";
    // Going to the captives and back is not a command, so the caller gets its answer only from the
    // press that follows.
    EXPECT_EQ(answer, -1) << "the statement waits for its command";
    statement->press(101);
    EXPECT_EQ(answer, 8);
    EXPECT_FALSE(statement->isVisible());
    removeCampaignWindowScreens();
    CBattleStatementUI::destroyInstance();
}

} // namespace
