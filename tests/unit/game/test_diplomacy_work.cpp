/*
 * Drives an envoy's work from its start through the walk, the offer, the outcome and the way home,
 * and checks what each outcome does to money, relations, alliances, technologies, captives and
 * reports. Some tests let the days run; others start the work, set its state to 2 by hand and call
 * the function that applies one outcome. Scripted screens stand in for the player and can hold
 * their closing callback back to keep the day waiting. Officer 3 of camp 1 is the computer envoy,
 * usually sent to camp 2, and officer 1 is the player's. Starting an offer takes the carried money
 * from the home city at once, so the expected sums count from that moment.
 */
#include "EnvoyWorkFixture.h"

#include "game/CTurnBased.h"
#include "game/CWorkDiplomacy.h"
#include "general/works/CWorkDiplomacyData.h"
#include "game/TurnServices.h"
#include "game/works/AwayText.h"
#include "world/CCamp.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// The diplomacy screen of the player's envoy and the query box of an offer made to the player; the rest of
// the turn's screens answer as the headless run does.
class ScriptedDiplomacyScreens : public ITurnScreens {
public:
    void talk(int, CGeneral*, std::function<void()> onClose) override { close(onClose); }
    void talkText(const std::string&, CGeneral*, std::function<void()> onClose) override { close(onClose); }
    void showGameEnd(int) override {}
    void showRemoveTask(CCity*) override {}
    void showInputBlocker() override {}
    void hideInputBlocker() override {}
    bool autoBattleVisible() override { return false; }
    bool autoBattleFinished() override { return true; }
    void attackAlert(CCity*, CWork*, int, int, std::function<void(int)> onAnswer) override { onAnswer(4); }
    void battleStatement(CWork*, CWork*, int, int, int, int, bool, std::function<void(int)> onAnswer) override
    {
        onAnswer(8);
    }
    void formation(CWork*, CWork*, int, std::function<void(int)> onAnswer) override { onAnswer(11); }
    void affairsQuery(std::function<void(int)> onAnswer) override { onAnswer(1000); }
    // An own envoy's offer is settled inside this call; for an offer made to the player only the
    // answer is filled in, and the work applies it afterwards. In both cases the work goes on when
    // onClosed runs, which hold can delay.
    void envoyProposal(CWork* work, DiplomacyResult* result, bool ownEnvoy, std::function<void()> onClosed) override
    {
        ++proposals;
        if (ownEnvoy) {
            // The player picks the terms and the screen settles the offer.
            *result = terms;
            // The terms must be in the result before this call, since it settles the offer from
            // them and may write to the same object.
            settled = CDiplomacyWork::resolve(*work, terms.kind, result);
        } else {
            result->answer = playerAnswer;
        }
        // The callback is stored first even when it runs at once, so both ways of closing go
        // through release.
        pending = std::move(onClosed);
        if (!hold)
            release();
    }
    void release()
    {
        if (auto done = std::move(pending)) {
            // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
            // This happens before the call, so that a callback which opens another proposal can
            // store its own without losing it. A second release then does nothing.
            pending = nullptr;
            done();
        }
    }

    DiplomacyResult terms;
    // 1 accepts an offer made to the player and 0 refuses it.
    int playerAnswer = 1;
    // While true, a proposal stays open until the test calls release itself.
    bool hold = false;
    bool settled = false;
    // Counts offers by the player's envoy and offers made to the player alike.
    int proposals = 0;

private:
    static void close(const std::function<void()>& onClose)
    {
        // Calling an empty std::function throws, so a screen opened without a callback is passed
        // over.
        if (onClose)
            onClose();
    }
    std::function<void()> pending;
};

// Gives the cities equal stocks and puts the scripted screens in place of the turn's own, so that
// a change in money can be read as a plain difference from 10000.
class DiplomacyWork : public EnvoyWorkFixture {
protected:
    void SetUp() override
    {
        EnvoyWorkFixture::SetUp();
        turnservices::setScreens(&turnScreens);
        for (int id = 1; id <= kCityCount; ++id) {
            city(id)->setMoney(10000);
            city(id)->setFood(20000);
        }
    }
    void TearDown() override
    {
        // Undoes freezeDraws for the test that fixes the random draws; the tests that do not use
        // it come through here too.
        releaseDraws();
        // The screens were installed by pointer to a member of this fixture, so they are taken out
        // before that member is destroyed.
        turnservices::setScreens(nullptr);
        EnvoyWorkFixture::TearDown();
    }

    // The computer envoy of camp 1's capital (city 3) to camp 2 (capital city 5).
    CWork& envoy() { return workOf(officer(3)); }
    // Puts a started computer envoy at the target, with the answer as the target camp gave it.
    CWork& arrived(const std::function<void(CWork&)>& start, int answer = 1)
    {
        CWork& w = envoy();
        // The start has to come first: the data that receives the answer below belongs to the
        // started work. It also takes the offered money from the city, so the tests see the same
        // sums as after a real walk.
        start(w);
        w.state = 2;
        w.data<TDiplomacyData>()->result.answer = answer;
        return w;
    }
    // One leader's regard for another, which has a direction: swapping the arguments can give a
    // different value. The relation between two camps is a separate number.
    int leaderRelation(int from, int to) const { return leader(from)->getRelation(leader(to)->getId()); }
    int money(int id) const { return city(id)->getMoney(); }

    ScriptedDiplomacyScreens turnScreens;
};

TEST_F(DiplomacyWork, AComputerEnvoyWalksAsksBothSidesWaitsADayAndComesHome)
{
    setRelation(1, 2, 10);
    CWork& w = envoy();
    w.startDiplomacyAlliance(camp(2), 500, 1000, 6);
    EXPECT_EQ(w.getClass(), 4);
    // The 500 leaves the capital when the work starts, not when the offer is accepted.
    EXPECT_EQ(money(3), 9500);
    EXPECT_EQ(w.setPosition(w.posx, w.posy), 0);
    int arrived = -1;
    int settledDay = -1;
    int ended = -1;
    // Sixty days is a bound that keeps a stuck envoy from hanging the test; the loop ends earlier
    // when a day answers 3, the end of the work.
    for (int day = 1; day <= 60 && ended < 0; ++day) {
        const int x = w.posx;
        const int y = w.posy;
        const int answer = runDay(w, day);
        // One day's move, counted along both axes, may not exceed 2 x 36 + 20 = 92, so a jump
        // straight to the target would fail.
        EXPECT_LE(std::abs(w.posx - x) + std::abs(w.posy - y), 2 * 36 + 20) << "day " << day;
        if (arrived < 0 && w.state == 2)
            arrived = day;
        // The data pointer is tested first because the work may already have finished and dropped
        // its data on this day.
        if (settledDay < 0 && w.data<TDiplomacyData>() && w.data<TDiplomacyData>()->workresulttype != 0)
            settledDay = day;
        if (answer == 3)
            ended = day;
    }
    ASSERT_GT(arrived, 0);
    // Settled on the day he arrives; one day's wait; then home.
    EXPECT_EQ(settledDay, arrived);
    ASSERT_GT(ended, arrived + 1);
    EXPECT_TRUE(w.isIdle());
    // Six months agreed are stored as 7; the twelve-month case further down gives 13 in the same
    // way.
    EXPECT_EQ(CCampRelationManager::getInstance()->getAllianceMonths(camp(1), camp(2)), 7);
    // The camps began at 10, so the alliance brought 20; the leader's own regard rose from 0 to
    // 15.
    EXPECT_EQ(relation(1, 2), 30);
    EXPECT_EQ(leaderRelation(1, 2), 15);
    // All that was carried was agreed: nothing comes back, the capital of camp 2 gets it.
    EXPECT_EQ(money(3), 9500);
    EXPECT_EQ(money(5), 10500);
    // Neither camp is the player's: nothing is shown or logged.
    EXPECT_TRUE(illustrations.shown.empty());
    EXPECT_EQ(reportCount(), 0);
}

TEST_F(DiplomacyWork, EachKindAcceptedOrRefused)
{
    CGeneral* held = general(800);
    CGeneral* other = general(801);
    // A row holds how to start the work, whether the target agrees, the result type expected and a
    // check of that kind's own effects. The money is checked after the switch for all rows
    // together.
    struct Case {
        const char* name;
        int kind;
        bool accepted;
        int resultType;
        std::function<void(CWork&)> start;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"gift taken", 0, true, 1, [this](CWork& w) { w.startDiplomacyGift(camp(2), 500, 0); },
         [this] {
             EXPECT_GT(relation(1, 2), 10);
             EXPECT_EQ(leaderRelation(1, 2), 3);
             EXPECT_EQ(leaderRelation(2, 1), 3);
             EXPECT_EQ(officer(3)->getRelation(leader(2)->getId()), 2);
         }},
        {"gift refused", 0, false, 2, [this](CWork& w) { w.startDiplomacyGift(camp(2), 500, 0); },
         [this] {
             // A refused gift leaves the camps' relation at 10 and costs personal regard instead.
             // The envoy thinks 2 less of the target's leader, while that leader's view of him
             // stays at 0.
             EXPECT_EQ(relation(1, 2), 10);
             EXPECT_EQ(leaderRelation(1, 2), -3);
             EXPECT_EQ(officer(3)->getRelation(leader(2)->getId()), -2);
             EXPECT_EQ(leader(2)->getRelation(officer(3)->getId()), 0);
         }},
        {"ransom paid", 1, true, 1, [this, held](CWork& w) { w.startDiplomacyRansom(camp(2), 500, 0, {held}); },
         [this, held, other] {
             // State 4 marks a general still held captive. The second captive was not in the list,
             // so paying for the first must not free him.
             EXPECT_NE(held->getPersonalState(), 4);
             EXPECT_EQ(other->getPersonalState(), 4) << "not listed";
             EXPECT_EQ(leaderRelation(1, 2), 10);
             EXPECT_EQ(held->getRelation(officer(3)->getId()), 5);
         }},
        {"ransom refused", 1, false, 2, [this, held](CWork& w) { w.startDiplomacyRansom(camp(2), 500, 0, {held}); },
         [this, held] {
             EXPECT_EQ(held->getPersonalState(), 4);
             EXPECT_EQ(leaderRelation(1, 2), -3);
         }},
        {"alliance made", 2, true, 1, [this](CWork& w) { w.startDiplomacyAlliance(camp(2), 500, 0, 12); },
         [this] {
             EXPECT_EQ(CCampRelationManager::getInstance()->getAllianceMonths(camp(1), camp(2)), 13);
             EXPECT_EQ(relation(1, 2), 30);
         }},
        {"alliance refused", 2, false, 2, [this](CWork& w) { w.startDiplomacyAlliance(camp(2), 500, 0, 12); },
         [this] {
             // Unlike a refused gift, a refused alliance also costs the envoy regard with the
             // target's leader.
             EXPECT_EQ(CCampRelationManager::getInstance()->getAllianceMonths(camp(1), camp(2)), 0);
             EXPECT_EQ(leaderRelation(1, 2), -5);
             EXPECT_EQ(leader(2)->getRelation(officer(3)->getId()), -2);
         }},
        {"break off", 3, true, 1, [this](CWork& w) { w.startDiplomacyBreakOff(camp(2)); },
         [this] {
             EXPECT_EQ(relation(1, 2), 0);
             // A computer camp's break-off costs no prestige or relations.
             EXPECT_EQ(leader(1)->getPrestige(), 0);
             EXPECT_EQ(leaderRelation(1, 2), 0);
         }},
        {"technology traded", 5, true, 1, [this](CWork& w) { w.startDiplomacyTechExchange(camp(2), 4, 7, 500, 0); },
         [this] {
             // The first id is given and the second received: camp 2 gains 4 and camp 1 gains 7.
             EXPECT_NE(camp(1)->hasTech(7), 0);
             EXPECT_NE(camp(2)->hasTech(4), 0);
         }},
        {"technology refused", 5, false, 2, [this](CWork& w) { w.startDiplomacyTechExchange(camp(2), 4, 7, 500, 0); },
         [this] { EXPECT_EQ(camp(1)->hasTech(7), 0); }},
    };
    setAbilities(officer(3), 100);
    for (const Case& c : cases) {
        // The rows share one world, so everything a check reads is put back first. Without this
        // the relation of 30 left by an alliance would spoil the next row.
        setRelation(1, 2, 10);
        // A break-off needs an alliance to end, so that row alone begins with 5 months.
        CCampRelationManager::getInstance()->setAllianceMonths(camp(1), camp(2), c.kind == 3 ? 5 : 0);
        for (int a : {1, 2})
            for (int b : {1, 2})
                leader(a)->setRelationWith(leader(b), 0);
        officer(3)->setRelationWith(leader(2), 0);
        leader(2)->setRelationWith(officer(3), 0);
        held->setRelationWith(officer(3), 0);
        camp(1)->setTech(7, 0);
        camp(2)->setTech(4, 0);
        for (CGeneral* g : {held, other}) {
            // An earlier ransom may have freed the general, so both are made camp 1's men again
            // and put back among city 6's captives.
            g->setCamp(camp(1));
            city(6)->addCaptive(g);
        }
        city(3)->setMoney(10000);
        city(5)->setMoney(10000);
        CWork& w = arrived(c.start);
        // 500 was carried and only 300 is agreed, which makes the change visible: 10000 - 500 +
        // 200 = 9700 at home and 10300 at the target.
        w.data<TDiplomacyData>()->result.money = 300; // less than carried
        switch (c.kind) {
        case 0:
            CDiplomacyWork::applyGift(w, c.accepted);
            break;
        case 1:
            CDiplomacyWork::applyRansom(w, c.accepted);
            break;
        case 2:
            CDiplomacyWork::applyAlliance(w, c.accepted);
            break;
        case 3:
            CDiplomacyWork::applyBreakOff(w);
            break;
        default:
            CDiplomacyWork::applyTechExchange(w, c.accepted);
            break;
        }
        EXPECT_EQ(w.data<TDiplomacyData>()->workresulttype, c.resultType) << c.name;
        c.check();
        if (c.kind == 3)
            EXPECT_EQ(money(3), 10000) << "a break-off carries nothing";
        else if (c.accepted)
            EXPECT_EQ(money(3), 9700) << c.name << ": the carried money beyond the agreed comes back";
        else
            EXPECT_EQ(money(3), 9500) << c.name << ": a refusal gives nothing back";
        // After a refusal the target's city is not paid either, although the sender's 500 is gone.
        EXPECT_EQ(money(5), c.accepted && c.kind != 3 ? 10300 : 10000) << c.name;
        // The same officer's work is used by the next row, so it has to be idle again.
        w.reset();
    }
}

TEST_F(DiplomacyWork, ASurrenderJoinsTheCampOrCostsRelations)
{
    // -90 lies close to the bottom of the range, so the refusal's loss ends at -100.
    setRelation(1, 2, -90);
    CWork& refused = arrived([this](CWork& w) { CDiplomacyWork::start(w, camp(2)); }, 0);
    CDiplomacyWork::applySurrender(refused, false);
    EXPECT_EQ(relation(1, 2), -100);
    EXPECT_TRUE(reported(textOf(8559, "Surname3 Given3", "Surname3 Given3")));
    refused.reset();

    CWork& taken = arrived([this](CWork& w) { CDiplomacyWork::start(w, camp(2)); });
    // This half goes through resolve instead of the apply function, with null for the result; the
    // answer of 1 was already placed in the work by arrived.
    EXPECT_TRUE(CDiplomacyWork::resolve(taken, CDiplomacyWork::kSurrender, nullptr));
    // Surrender ends the camp as well as moving its land: camp 2 is no longer active and city 5
    // belongs to camp 1.
    EXPECT_EQ(camp(2)->active, 0);
    EXPECT_EQ(city(5)->getCityOwner(), camp(1));
    EXPECT_TRUE(reported(textOf(8558, "Surname3 Given3")));
}

TEST_F(DiplomacyWork, APlayersGiftCountsAtLeastOneAndTheBreakOffCostsHisLeader)
{
    // A computer camp's gift to the player: accepted, a gain of at least 1 even with nothing offered.
    setRelation(0, 1, 100);
    // At 100 there is no room left, so even the least gain of 1 must not push the relation to 101.
    // The second gift starts at 20, where that gain shows as 21.
    CWork& gift = arrived([this](CWork& w) { w.startDiplomacyGift(camp(0), 0, 0); });
    CDiplomacyWork::applyGift(gift, true);
    EXPECT_EQ(relation(0, 1), 100);
    gift.reset();
    setRelation(0, 1, 20);
    CWork& again = arrived([this](CWork& w) { w.startDiplomacyGift(camp(0), 0, 0); });
    CDiplomacyWork::applyGift(again, true);
    EXPECT_EQ(relation(0, 1), 21);
    again.reset();

    // The gifts above may have changed what the leaders think of each other, so the break-off is
    // measured from 0.
    leader(0)->setRelationWith(leader(1), 0);
    CWork& w = workOf(officer(1));
    w.startDiplomacyBreakOff(camp(1));
    w.state = 2;
    leader(0)->addPrestige(5000);
    CDiplomacyWork::applyBreakOff(w);
    // Breaking off costs the player's leader 2000 of his 5000 prestige, a price the computer camp
    // in the earlier table does not pay.
    EXPECT_EQ(leader(0)->getPrestige(), 3000);
    EXPECT_EQ(leaderRelation(0, 1), -25);
    // The report nests two finished lines in an outer text, one for the leader and one for the
    // envoy. Losses are printed as positive amounts, 25 and 5.
    EXPECT_TRUE(reported(textOf(5170, textOf(5131, "Surname1 Given1", "Surname2 Given2", 25),
                                textOf(5131, "Surname11 Given11", "Surname2 Given2", 5))));
    // Both gifts to the player and the break-off are shown.
    ASSERT_EQ(illustrations.shown, (std::vector<int>{70, 70, 70}));
    EXPECT_EQ(illustrations.captions[0], textOf(8560, awaytext::campName(camp(1))));
    EXPECT_EQ(illustrations.captions[2], textOf(8555, awaytext::campName(camp(1)), awaytext::campName(camp(1))));
}

TEST_F(DiplomacyWork, ThePlayersRefusedOffersReportWhatTheyCostEachSide)
{
    const char* ownLeader = "Surname1 Given1";
    const char* envoyName = "Surname11 Given11";
    const char* targetLeader = "Surname2 Given2";
    // leaders is the change expected in both directions between the two leaders, and envoy the
    // change in the envoy's view of the target's leader. envoyBack tells whether that leader's
    // view of the envoy falls as well.
    struct Case {
        const char* name;
        std::function<void(CWork&)> start;
        std::function<void(CWork&)> refuse;
        int leaders;
        int envoy;
        bool envoyBack;
        std::string report;
    };
    const Case cases[] = {
        {"gift", [this](CWork& w) { w.startDiplomacyGift(camp(1), 0, 0); },
         [](CWork& w) { CDiplomacyWork::applyGift(w, false); }, -3, -2, false,
         textOf(5167, textOf(5131, ownLeader, targetLeader, 3), textOf(5131, envoyName, targetLeader, 2))},
        {"ransom", [this](CWork& w) { w.startDiplomacyRansom(camp(1), 0, 0, {}); },
         [](CWork& w) { CDiplomacyWork::applyRansom(w, false); }, -3, -2, false,
         textOf(5168, textOf(5131, ownLeader, targetLeader, 3), textOf(5132, envoyName, targetLeader, 2))},
        {"alliance", [this](CWork& w) { w.startDiplomacyAlliance(camp(1), 0, 0, 6); },
         [](CWork& w) { CDiplomacyWork::applyAlliance(w, false); }, -5, -2, true,
         textOf(5169, textOf(5131, ownLeader, targetLeader, 5), textOf(5131, envoyName, targetLeader, 2))},
    };
    for (const Case& c : cases) {
        // Each row expects its own loss counted from 0, so the previous row's losses are wiped in
        // both directions.
        for (int a : {0, 1})
            for (int b : {0, 1})
                leader(a)->setRelationWith(leader(b), 0);
        officer(1)->setRelationWith(leader(1), 0);
        leader(1)->setRelationWith(officer(1), 0);
        CWork& w = workOf(officer(1));
        c.start(w);
        w.state = 2;
        c.refuse(w);
        EXPECT_EQ(leaderRelation(0, 1), c.leaders) << c.name;
        EXPECT_EQ(leaderRelation(1, 0), c.leaders) << c.name;
        EXPECT_EQ(officer(1)->getRelation(leader(1)->getId()), c.envoy) << c.name;
        // Only the refused alliance lowers this side; after a refused gift or ransom it stays at
        // 0.
        EXPECT_EQ(leader(1)->getRelation(officer(1)->getId()), c.envoyBack ? c.envoy : 0) << c.name;
        EXPECT_TRUE(reported(c.report)) << c.name;
        w.reset();
    }
}

TEST_F(DiplomacyWork, ThePlayersEnvoyIsSettledByTheScreenWhileTheDayWaits)
{
    setRelation(0, 1, 100);
    // With the screen held open, the test can look at the work between the settling of the offer
    // and the closing of the screen.
    turnScreens.hold = true;
    turnScreens.terms.kind = CDiplomacyWork::kAlliance;
    turnScreens.terms.answer = 1;
    turnScreens.terms.money = 100;
    turnScreens.terms.diplomacymonth = 6;
    CWork& w = workOf(officer(1));
    w.startDiplomacy(camp(1));
    EXPECT_EQ(money(1), 10000) << "the player's envoy sets out with nothing";
    freezeDraws(0);
    int day = 1;
    // The day is advanced after each run, so once the proposal opens it already stands one past
    // the day just played.
    while (day < 40 && turnScreens.proposals == 0)
        runDay(w, day++);
    ASSERT_EQ(turnScreens.proposals, 1);
    EXPECT_TRUE(turnScreens.settled);
    // Two calls in a row must both ask to be called again: polling alone does not carry the work
    // past an open screen. After the release the same day answers 1.
    EXPECT_EQ(w.update(day, 0.016f), CWork::kCallAgain);
    EXPECT_EQ(w.update(day, 0.016f), CWork::kCallAgain);
    turnScreens.release();
    EXPECT_EQ(w.update(day, 0.016f), 1);
    EXPECT_EQ(money(1), 9900) << "the agreed money is paid at the outcome";
    // The six months picked on the screen are stored as 7, as for a computer envoy.
    EXPECT_EQ(CCampRelationManager::getInstance()->getAllianceMonths(camp(0), camp(1)), 7);
    ASSERT_EQ(illustrations.shown, (std::vector<int>{70}));
    const std::string target = awaytext::campName(camp(1));
    EXPECT_EQ(illustrations.captions[0], textOf(8553, target, 6, target));
    // Both gains are reported, 15 for the player's leader and 5 for his envoy, inside one outer
    // text.
    EXPECT_TRUE(reported(textOf(5150, textOf(5135, "Surname1 Given1", "Surname2 Given2", 15),
                                textOf(5135, "Surname11 Given11", "Surname2 Given2", 5))));
    ASSERT_GT(runUntilDone(w, day + 1), 0);
    EXPECT_TRUE(reported("Surname11 Given11 is home"));
}

TEST_F(DiplomacyWork, AnOfferToThePlayerFollowsHisAnswer)
{
    for (int answer : {1, 0}) {
        // The accepted gift of the first round raises the relation, so it returns to 0 before the
        // refusal is tried.
        setRelation(0, 1, 0);
        turnScreens.playerAnswer = answer;
        CWork& w = envoy();
        w.startDiplomacyGift(camp(0), 0, 5000);
        ASSERT_GT(runUntilState(w, 3), 0);
        EXPECT_EQ(w.data<TDiplomacyData>()->workresulttype, answer == 1 ? 1 : 2) << answer;
        EXPECT_EQ(relation(0, 1) > 0, answer == 1) << answer;
        // The list grows over both rounds, so the last entry belongs to this one: 70 for a gift
        // taken, 71 for one refused.
        EXPECT_EQ(illustrations.shown.back(), answer == 1 ? 70 : 71);
        w.reset();
    }
}

TEST_F(DiplomacyWork, DuringABattleThePlayersEnvoyOpensNoScreenAndIsWithdrawn)
{
    CWork& battle = workOf(officer(6));
    // A battle in progress is enough to keep the proposal screen shut. The envoy still reaches
    // state 3, with result type 5 in place of an acceptance or refusal.
    campaignInPlay().battleWork = &battle;
    CWork& w = workOf(officer(1));
    w.startDiplomacy(camp(1));
    ASSERT_GT(runUntilState(w, 3), 0);
    EXPECT_EQ(w.data<TDiplomacyData>()->workresulttype, 5);
    EXPECT_EQ(turnScreens.proposals, 0);
    EXPECT_TRUE(screens.opened.empty());
    EXPECT_TRUE(illustrations.shown.empty());
}

TEST_F(DiplomacyWork, SaveAndLoadMidWalkAndMidWaitKeepTheOffer)
{
    CGeneral* held = general(800);
    held->setCamp(camp(1));
    city(6)->addCaptive(held);
    CWork& w = envoy();
    w.startDiplomacyRansom(camp(2), 700, 0, {held, general(801)});
    runDay(w, 1);
    ASSERT_EQ(w.phase, 2);
    // The text is compared again after loading. If a loaded work saves to exactly the same text,
    // no saved field was lost or altered on the way.
    const std::string walking = saved(w);
    EXPECT_NE(walking.find("diplomacytemptype=\"1\""), std::string::npos) << walking;
    EXPECT_NE(walking.find("       <captives>800,801</captives>\n"), std::string::npos) << walking;
    // The same work object is loaded into, so it is cleared first; what the checks below find can
    // then only come from the text.
    w.reset();
    loadInto(w, walking);
    EXPECT_EQ(saved(w), walking);
    EXPECT_EQ(w.data<TDiplomacyData>()->result.money, 700);

    int day = 2;
    // Phase 11 is the wait after the outcome, so this save already carries a result type and the
    // day being waited.
    while (day < 40 && w.phase != 11)
        runDay(w, day++);
    ASSERT_EQ(w.phase, 11);
    const std::string waiting = saved(w);
    EXPECT_NE(waiting.find("workresulttype=\"1\""), std::string::npos) << waiting;
    EXPECT_NE(waiting.find("waitday=\"1\""), std::string::npos) << waiting;
    w.reset();
    loadInto(w, waiting);
    EXPECT_EQ(saved(w), waiting);
    // The captive was freed when the ransom was settled, before the wait, and he stays free after
    // the load.
    EXPECT_NE(held->getPersonalState(), 4);
    ASSERT_GT(runUntilDone(w, day), 0);
}

TEST_F(DiplomacyWork, OlderAndMalformedSavesLoadWithTheirDefaults)
{
    const auto at = city(3)->getMapPosition();
    // The money stands on the work element and not in its data; loading carries it over, so the
    // kept rows expect 50 in the offer. No answer is written, which leaves it at -1.
    const std::string head = "<work id=\"13\"type=\"34\"class=\"4\"state=\"1\"pt=\"0\"money=\"50\"food=\"60\"posx=\"" +
                             std::to_string(at.first) + "\"posy=\"" + std::to_string(at.second) + "\">";
    std::string many;
    // Builds 150 ids that alternate between 800 and 801. Loading keeps 100 of them, so the list is
    // cut at that length and repeated ids are not merged.
    for (int k = 0; k < 150; ++k)
        many += (k ? "," : "") + std::to_string(800 + k % 2);
    struct Case {
        const char* name;
        std::string body;
        bool kept;
        int kind, techGiven, captives;
    };
    // A missing or unusable kind becomes -1 and the rest is still read: kind 42 is dropped while
    // technology 9 stays. Of the bad captive ids only 800 survives. Without workdata, or with an
    // unknown city, the work is not kept at all.
    const Case cases[] = {
        {"older save", "<workdata targetcity=\"5\"targetcamp=\"2\"/>", true, -1, 0, 0},
        {"kind out of range", "<workdata targetcity=\"5\"targetcamp=\"2\"diplomacytemptype=\"42\"technoloid1=\"9\"/>",
         true, -1, 9, 0},
        {"bad captive ids",
         "<workdata targetcity=\"5\"targetcamp=\"2\"diplomacytemptype=\"1\"/><captives>abc,,99999,-1,800</captives>",
         true, 1, 0, 1},
        {"too many captives",
         "<workdata targetcity=\"5\"targetcamp=\"2\"diplomacytemptype=\"1\"/><captives>" + many + "</captives>", true,
         1, 0, 100},
        {"no workdata", "", false, 0, 0, 0},
        {"unknown city", "<workdata targetcity=\"400\"targetcamp=\"2\"/>", false, 0, 0, 0},
    };
    // Both generals are set up before any row is loaded, so that the ids in the captive lists have
    // someone to refer to.
    general(800);
    general(801);
    for (const Case& c : cases) {
        CWork& w = envoy();
        loadInto(w, head + c.body + "</work>");
        EXPECT_EQ(!w.isIdle(), c.kept) << c.name;
        if (const auto* d = w.data<TDiplomacyData>(); d && c.kept) {
            EXPECT_EQ(d->result.kind, c.kind) << c.name;
            EXPECT_EQ(d->result.techGiven, c.techGiven) << c.name;
            EXPECT_EQ(d->result.captiveCount, c.captives) << c.name;
            EXPECT_EQ(d->result.answer, -1) << c.name;
            EXPECT_EQ(d->result.money, 50) << c.name;
            // Even an offer of kind -1 must run to its end and not leave the envoy under way for
            // good.
            EXPECT_GT(runUntilDone(w), 0) << c.name;
        }
        w.reset();
    }
}

TEST_F(DiplomacyWork, CancelBeforeTheWalkRefundsAndUnderWayTurnsHimHome)
{
    CWork& w = envoy();
    w.startDiplomacyGift(camp(2), 400, 300);
    EXPECT_EQ(money(3), 9600);
    // No day has run yet, so cancelling answers 1, frees the officer at once and returns both the
    // 400 money and the 300 food.
    EXPECT_EQ(w.cancel(), 1);
    EXPECT_TRUE(w.isIdle());
    EXPECT_EQ(money(3), 10000);
    EXPECT_EQ(city(3)->getFood(), 20000);

    CWork& again = envoy();
    again.startDiplomacyGift(camp(2), 400, 300);
    runDay(again, 1);
    // After one day on the road the answer is 0: the work goes on in state 3, the way home, and
    // the officer is free only when he arrives.
    EXPECT_EQ(again.cancel(), 0);
    EXPECT_EQ(again.state, 3);
    EXPECT_EQ(again.phase, 5);
    ASSERT_GT(runUntilDone(again, 2), 0);
    EXPECT_EQ(money(3), 9600) << "turned home without a refund";
}

} // namespace
