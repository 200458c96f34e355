/*
 * Takes seven kinds of away work through cancelling and through saving and loading, all on the
 * work of the same officer in city 1. `kinds()` supplies how each is started and which phase leads
 * it home, and the tests loop over that table. A cancel before the first day ends the order at
 * once, while a later one turns the work homeward and it must still arrive. A mission is saved and
 * loaded in a test of its own, because it needs an entry in the scripted rules.
 */
#include "AwayFixture.h"
#include "ScriptedDraws.h"

#include "common/GameRandom.h"
#include "story/TMissionInfo.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <functional>
#include <string>

namespace {

// Every away work ordered from the player's capital toward city 4 (camp 1).
class AwayCancelAndSave : public AwayFixture {
protected:
    // `start` may use `free`, `captive` and the cities, so it can run only after `SetUp` has
    // filled them. `name` labels failures and also picks out the envoy, whose refund differs.
    struct Kind {
        const char* name;
        std::function<void(CWork&)> start;
        int homePhase; // the phase a cancel under way sends the work to
    };

    void SetUp() override
    {
        AwayFixture::SetUp();
        city(4)->intellige = 4000;
        free = general(500);
        city(4)->addFreeGeneral(free, false);
        captive = general(501);
        city(4)->addCaptive(captive);
        captive->setPersonalState(4);
        city(1)->setMoney(10000);
    }

    // The envoy is loaded from text instead of being ordered, so its 300 money never leaves the
    // city's purse in the test.
    std::vector<Kind> kinds()
    {
        return {
            {"search", [](CWork& w) { w.startPersonnelSearch(1); }, 5},
            {"employ", [this](CWork& w) { w.startEmploy(free); }, 5},
            {"captive", [this](CWork& w) { w.startSeekGeneral(captive); }, 5},
            {"rumour", [this](CWork& w) { w.startRumour(city(4), 500); }, 5},
            {"incite", [this](CWork& w) { w.startIncite(officer(4), 500, 0); }, 5},
            {"envoy", [this](CWork& w) { loadInto(w, envoyLine(w)); }, 5},
            {"companion", [this](CWork& w) { w.startTaskCompanion(1, 7, officer(2)->getId()); }, 6},
        };
    }

    // A tribute envoy as a save holds one: ordered, not under way, carrying money and food.
    std::string envoyLine(const CWork& w) const
    {
        // The capital's own tile serves as both the position and the city in the text, so the
        // envoy stands at home.
        const auto at = city(1)->getMapPosition();
        return "<work id=\"11\"type=\"25\"class=\"4\"state=\"0\"pt=\"0\"workday=\"0\"money=\"300\"food=\"200\"posx=\"" +
               std::to_string(at.first) + "\"posy=\"" + std::to_string(at.second) + "\"><workdata cityx=\"" +
               std::to_string(at.first) + "\"cityy=\"" + std::to_string(at.second) +
               "\"targetcity=\"3\"targetcamp=\"1\"workresulttype=\"0\"waitday=\"0\"diplomacymonth=\"6\"/>"
               "<captives>500,501</captives></work>";
        (void)w;
    }

    CGeneral* free = nullptr;
    CGeneral* captive = nullptr;
};

TEST_F(AwayCancelAndSave, CancelBeforeTheFirstDayEndsTheOrderAndRefundsIt)
{
    for (const Kind& k : kinds()) {
        CWork& w = workOf(officer(1));
        // Money is read anew for each kind because the envoy's refund stays in the city: 10000
        // becomes 10300, and the companion after it is measured against 10300.
        const int money = city(1)->getMoney();
        const int spent = city(1)->getMonthStats()[13 + 7];
        k.start(w);
        // An answer of 1 means the order ended on the spot; the next test expects 0, which means
        // the work is only turned round.
        EXPECT_EQ(w.cancel(), 1) << k.name;
        EXPECT_TRUE(w.isIdle()) << k.name;
        if (std::string(k.name) == "envoy")
            EXPECT_EQ(city(1)->getMoney(), money + 300) << "the envoy's money comes back";
        else
            EXPECT_EQ(city(1)->getMoney(), money) << k.name;
        EXPECT_EQ(city(1)->getMonthStats()[13 + 7], spent) << k.name;
    }
}

TEST_F(AwayCancelAndSave, ACancelUnderWayTurnsTheWorkHome)
{
    struct Stage {
        const char* name;
        int state;
    };
    for (const Kind& k : kinds()) {
        for (const Stage stage : {Stage{"walking", 1}, Stage{"waiting", 2}}) {
            // The same seed for each case makes the walk and the wait repeatable, whatever the
            // cases before it drew.
            seedRandom(77);
            CWork& w = workOf(officer(1));
            k.start(w);
            ASSERT_GT(runUntilState(w, stage.state), 0) << k.name << " " << stage.name;
            EXPECT_EQ(w.cancel(), 0) << k.name << " " << stage.name;
            EXPECT_EQ(w.state, 3) << k.name << " " << stage.name;
            EXPECT_EQ(w.phase, k.homePhase) << k.name << " " << stage.name;
            // One day of the way home passes before the second cancel, which must leave the state
            // at 3.
            runDay(w, 20);
            EXPECT_EQ(w.cancel(), 0) << k.name << " " << stage.name << ": coming home cannot be stopped";
            EXPECT_EQ(w.state, 3);
            EXPECT_GT(runUntilDone(w, 21), 0) << k.name << " " << stage.name;
            EXPECT_TRUE(w.isIdle()) << k.name << " " << stage.name;
            EXPECT_EQ(w.posx, city(1)->getMapPosition().first) << k.name;
        }
    }
}

TEST_F(AwayCancelAndSave, SaveLoadSaveMidWalkKeepsTheWork)
{
    for (const Kind& k : kinds()) {
        for (bool homeward : {false, true}) {
            seedRandom(91);
            CWork& w = workOf(officer(1));
            k.start(w);
            runDay(w, 1);
            // The homeward case needs the first day's walk behind it, since a cancel before that
            // would end the work instead of turning it. The second day then puts it on the way
            // back.
            if (homeward) {
                w.cancel();
                runDay(w, 2);
            }
            ASSERT_NE(w.getPath(), nullptr) << k.name << (homeward ? " homeward" : " outward");
            const std::string first = saved(w);
            EXPECT_NE(first.find(homeward ? "<backwalkdata" : "<walkdata"), std::string::npos) << first;
            // The work is emptied before loading, so a value missing from the text can't survive
            // in the object and hide the loss.
            w.reset();
            loadInto(w, first);
            EXPECT_EQ(saved(w), first) << k.name;
            // An outward work is turned home here; one already homeward is left as it is.
            w.cancel(); // a search has no end of its own
            EXPECT_GT(runUntilDone(w, 3), 0) << k.name << ": the loaded work still reaches home";
            EXPECT_TRUE(w.isIdle()) << k.name;
        }
    }
}

TEST_F(AwayCancelAndSave, SaveLoadSaveOfAMissionUnderWay)
{
    TMissionInfo mission;
    mission.id = 44;
    mission.day = 5;
    mission.solo = 1;
    // The saved text holds only the mission's number, 44, and `findMission` in these rules is what
    // finds the object for a number.
    rules.missions.push_back(&mission);
    general(8101);
    general(8102);
    CWork& w = workOf(officer(1));
    // The draws are frozen only while the mission starts, so that the opponent is the same in each
    // run; the saved text must name 8101.
    freezeDraws(1);
    w.startMission(&mission);
    releaseDraws();
    runDay(w, 1);
    const std::string first = saved(w);
    EXPECT_NE(first.find("missioninfo=\"44\"solo=\"1\"soloenemygeneral=\"8101\""), std::string::npos) << first;
    w.reset();
    loadInto(w, first);
    EXPECT_EQ(saved(w), first);
    EXPECT_EQ(mission.general, officer(1));
}

} // namespace
