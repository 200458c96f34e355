#include "FightWorkFixture.h"

#include "game/AffairsServices.h"
#include "game/CTurnBased.h"
#include "game/FightCodes.h"
#include "general/CGeneral.h"
#include "world/CCity.h"

#include <string>

namespace {

class FightWorkSave : public FightWorkFixture {
protected:
    CWork& attacker() { return workOf(officer(3)); }
    void startMarch() { officer(3)->startAttackCityWork(city(2), forceOf(officer(3), 1000)); }
};

TEST_F(FightWorkSave, AWorkSavedMidMarchLoadsTheSameState)
{
    startMarch();
    runDays(attacker(), 1, 2);
    ASSERT_EQ(attacker().getPhase(), CFightWork::kMarching);
    const std::string text = saved(attacker());
    EXPECT_NE(text.find("<workdata beginposx=\"396\"beginposy=\"180\"targetcity=\"2\"targetposx=\"8\"targetposy=\"5\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<troopswalkandcheck "), std::string::npos);
    attacker().reset();
    campaignInPlay().works.clear();
    loadInto(attacker(), text);
    EXPECT_EQ(attacker().getType(), CFightWork::kType);
    EXPECT_EQ(saved(attacker()), text);
    EXPECT_EQ(campaignInPlay().works.size(), 1u) << "the loaded march is listed for the alerts";
}

TEST_F(FightWorkSave, TwoLoadsOfOneSavePlayOutTheSame)
{
    startMarch();
    runDay(attacker(), 1);
    const std::string text = saved(attacker());
    std::string played[2];
    for (std::string& out : played) {
        loadInto(attacker(), text);
        runDay(attacker(), 2);
        out = saved(attacker());
    }
    EXPECT_EQ(played[0], played[1]);
    EXPECT_NE(played[0], text) << "the day moved the march";
}

TEST_F(FightWorkSave, AWorkSavedDuringAnAutomaticFightGoesOnWithItFromTheDayStart)
{
    services.fields = true;
    services.autoDecidingDay = 9;
    CWork& other = workOf(officer(2));
    for (CWork* w : {&attacker(), &other})
        w->setPosition(w->getCity()->getMapPosition().first, w->getCity()->getMapPosition().second);
    officer(3)->startAttackTroopsWork(&other, forceOf(officer(3), 3000));
    officer(2)->startAttackTroopsWork(&attacker(), forceOf(officer(2), 2000));
    for (int day = 1; day <= 3; ++day)
        runDayOf({&attacker(), &other}, day);
    ASSERT_EQ(attacker().getPhase(), CFightWork::kAutoFightDayStart);
    const std::string text = saved(attacker());
    EXPECT_NE(text.find("<autofightwork type=\"0\"attackwork=\"13\"beattackwork=\"12\""), std::string::npos) << text;
    loadInto(attacker(), text);
    EXPECT_EQ(attacker().getPhase(), CFightWork::kAutoFightDayStart);
    EXPECT_EQ(services.autoFights, 2);
    EXPECT_EQ(saved(attacker()), text);
}

TEST_F(FightWorkSave, AMarchWaitingForANoticeLooksAgainAfterLoading)
{
    startMarch();
    runDay(attacker(), 1);
    std::string text = saved(attacker());
    const std::string pt = "pt=\"2\"";
    ASSERT_NE(text.find(pt), std::string::npos);
    text.replace(text.find(pt), pt.size(), "pt=\"4\"");
    loadInto(attacker(), text);
    EXPECT_EQ(attacker().getPhase(), CFightWork::kResumeAfterSiegedCity);
}

// Neither a notice nor the battle map is saved: a march saved while it waits at one names the step its load
// resumes at, so that the restored game saves the same file again.
TEST_F(FightWorkSave, AMarchSavedAtANoticeOrABattleMapDayNamesTheStepItsLoadResumesAt)
{
    for (int waiting : {CFightWork::kSiegeNotice, CFightWork::kBattleMapRunning, CFightWork::kBattleMapDayOver}) {
        SCOPED_TRACE(waiting);
        startMarch();
        runDay(attacker(), 1);
        attacker().setPhase(waiting);
        const std::string text = saved(attacker());
        EXPECT_NE(text.find("pt=\"11\""), std::string::npos) << text;
        EXPECT_EQ(attacker().getPhase(), waiting) << "the running game stays where it is";
        loadInto(attacker(), text);
        EXPECT_EQ(attacker().getPhase(), CFightWork::kResumeAfterSiegedCity);
        EXPECT_EQ(saved(attacker()), text);
        attacker().reset();
        campaignInPlay().works.clear();
    }
}

// The player's march from city 2 on city 3 of camp 1, whose officer goes out against it with the city's force.
class CitySiegeSave : public FightWorkSave, public IAffairsAI {
protected:
    CWork& march() { return workOf(officer(2)); }
    CWork& sortie() { return workOf(officer(3)); }
    void SetUp() override
    {
        FightWorkSave::SetUp();
        affairsservices::setAI(this);
    }
    void TearDown() override
    {
        affairsservices::setAI(nullptr);
        FightWorkSave::TearDown();
    }
    bool sendSortieForce(CCity* at, CWork* work) override
    {
        if (at != city(3))
            return false;
        sortie().startReinforcement(work, forceOf(officer(3), 800));
        return true;
    }
    // Days of both forces until the march's step is the one named; the day after the last one run.
    int runUntil(int phase, int day)
    {
        for (; day <= 60 && march().getPhase() != phase; ++day)
            runDayOf({&march(), &sortie()}, day);
        return day;
    }
};

// A battle on the battle map lasts across months, and the game is saved at a month's turn with it under way.
// The battle map is not in the save: restored, the march meets the city anew and the fight is fought, instead
// of the march standing for good before a city its own siege holds shut, the city's force out in a battle
// that no longer is.
TEST_F(CitySiegeSave, AMarchSavedInABattleAtACityMeetsTheCityAnewAfterLoading)
{
    services.battleMap = true;
    screens.formationAnswer = FWQ_BATTLE_MAP;
    officer(2)->startAttackCityWork(city(3), forceOf(officer(2), 3000));
    int day = runUntil(CFightWork::kBattleMapDayOver, 1);
    ASSERT_EQ(march().getPhase(), CFightWork::kBattleMapDayOver);
    ASSERT_EQ(city(3)->getSiege(), 1);
    ASSERT_EQ(fight(march()).defendWork, &sortie());
    const std::string text = saved(march());
    EXPECT_NE(text.find("notifyed=\"0\"reopensiege=\"1\"/>"), std::string::npos) << text;

    loadInto(march(), text);
    EXPECT_EQ(march().getPhase(), CFightWork::kResumeAfterSiegedCity);
    EXPECT_EQ(saved(march()), text) << "loaded and saved again before a step, the file is the same";
    // Asked again, the player settles it at once this time.
    services.battleMap = false;
    screens.formationAnswer = FWQ_AT_ONCE;
    for (const int end = day + 10; day <= end && screens.statementsAsked == 0; ++day)
        runDayOf({&march(), &sortie()}, day);
    EXPECT_EQ(screens.statementsAsked, 1) << "the fight at the city was fought";
    EXPECT_EQ(services.autoFights, 1);
    EXPECT_EQ(city(3)->getSiege(), 0);
    EXPECT_EQ(saved(march()).find("reopensiege"), std::string::npos);
}

TEST_F(FightWorkSave, MalformedMarchesLoadAsNoWorkWithALogLine)
{
    startMarch();
    runDay(attacker(), 1);
    const std::string text = saved(attacker());
    struct Case {
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"<troopswalkandcheck ", "<troopswalkback fightworkid=\"99\"/><troopswalkandcheck "},
        {"<path x=\"", "<path x=\"-3\"y=\"1\"/><path x=\""},
        {"index=\"0\"", "index=\"9\""},
    };
    for (const Case& c : cases) {
        std::string bad = text;
        ASSERT_NE(bad.find(c.from), std::string::npos) << c.from;
        bad.replace(bad.find(c.from), std::string(c.from).size(), c.to);
        logLines.clear();
        loadInto(attacker(), bad);
        EXPECT_TRUE(attacker().isIdle()) << c.to;
        EXPECT_TRUE(logged("work save")) << c.to;
    }
    std::string wild = text;
    wild.replace(wild.find("targetcity=\"2\""), 14, "targetcity=\"777\"");
    wild.replace(wild.find("defendworkid=\"-1\""), 17, "defendworkid=\"13\"");
    loadInto(attacker(), wild);
    ASSERT_EQ(attacker().getType(), CFightWork::kType) << "an unknown city only drops the target";
    EXPECT_EQ(attacker().getTargetCity(), nullptr);
    EXPECT_EQ(CFightWork::data(attacker())->defendWork, nullptr) << "a march is never its own defender";
}

} // namespace
