/*
 * Drives rumours, incitements, the search for a captive and envoys through a CWork, and checks
 * what they leave in prestige, money, the report log and the saved text. Intrigue supplies the
 * texts, the money and a builder for an envoy's saved form, so envoy tests load a work instead of
 * ordering one. EnvoyAnswers adds turn controllers and an illustration screen that finishes at
 * once, so that a proposal is answered without a player. Orders are walked to state 2 on arrival,
 * where the outcome can be read; a work must be finished or reset before its officer takes the
 * next case.
 */
#include "AwayFixture.h"
#include "ScriptedDraws.h"

#include "common/IllustrationManager.h"
#include "TestTexts.h"
#include "common/LanguageManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "game/CCampTurnController.h"

#include <string>

namespace {

class Intrigue : public AwayFixture {
protected:
    void SetUp() override
    {
        AwayFixture::SetUp();
        // The reports expected below are these templates with names filled in, so a text changed
        // here has to be changed in the matching checks too.
        testtexts::useTexts(
            "8647:rumours in %s hurt %s\n8648:%s saw through it\n8649:%s lost %s\n71954:%s would not rise\n"
            "8550:refused by %s\n8552:stopped at home\n8608:%s refused\n8610:home stopped %s\n");
        // Covers the orders of 500; the refused incitement is also checked against exactly this
        // sum.
        city(1)->setMoney(10000);
    }
    // Walks the work out with every chance passing; the day of the arrival.
    int arriveWithEverythingPassing(CWork& w)
    {
        // Draws stay at 0 for the whole walk and are released again, so later steps are not frozen
        // by accident. Callers take a day above 0 as proof of the arrival.
        freezeDraws(0);
        const int day = runUntilState(w, 2);
        releaseDraws();
        return day;
    }
    // Gives the saved text of an envoy (type 25) at state 0. His own position and his home city's
    // are the same pair, so he starts at home. The 300 money he carries is the sum a test expects
    // back in that city. Captives are ids joined by commas.
    std::string envoyLine(int fromCity, int targetCamp, int targetCity, const std::string& captives = "") const
    {
        const auto at = city(fromCity)->getMapPosition();
        const std::string x = std::to_string(at.first);
        const std::string y = std::to_string(at.second);
        return "<work id=\"0\"type=\"25\"class=\"4\"state=\"0\"pt=\"0\"money=\"300\"food=\"200\"posx=\"" + x +
               "\"posy=\"" + y + "\"><workdata cityx=\"" + x + "\"cityy=\"" + y + "\"targetcity=\"" +
               std::to_string(targetCity) + "\"targetcamp=\"" + std::to_string(targetCamp) +
               "\"workresulttype=\"0\"waitday=\"0\"/><captives>" + captives + "</captives></work>";
    }
};

// The ruler loses 20 times the list entry: level 2 takes the 4 and costs 80, level 4 takes the 2
// and costs 40. Level 7 is held to the last entry and -3 to the first. The satrap loses 100 at
// every level tried.
TEST_F(Intrigue, ARumourCostsTheRulerByTheCitysLevelWithinItsList)
{
    struct Case {
        int dim, rulerLoss;
    };
    // 1, 3, 4, 5, 2 by level; levels past the list take its last entry.
    for (const Case c : {Case{0, 20}, Case{2, 80}, Case{4, 40}, Case{7, 40}, Case{-3, 20}}) {
        city(4)->dim = c.dim;
        // Topped up in each round before the readings, so both have far more prestige than the
        // rumour can cost them.
        leader(1)->addPrestige(1000);
        officer(4)->addPrestige(1000);
        const int ruler = leader(1)->getPrestige();
        const int satrap = officer(4)->getPrestige();
        CWork& w = workOf(officer(1));
        w.startRumour(city(4), 500);
        ASSERT_GT(arriveWithEverythingPassing(w), 0);
        EXPECT_EQ(w.data<TIntrigueData>()->outcome, 1);
        EXPECT_EQ(ruler - leader(1)->getPrestige(), c.rulerLoss) << c.dim;
        EXPECT_EQ(satrap - officer(4)->getPrestige(), 100);
        EXPECT_TRUE(reported("rumours in City4 hurt Surname2 Given2"));
        w.reset();
    }
}

TEST_F(Intrigue, TheOutcomeSurvivesASaveInTheWaitingDays)
{
    for (int type : {30, 37}) {
        CWork& w = workOf(officer(1));
        if (type == 30)
            w.startRumour(city(4), 500);
        else
            w.startIncite(officer(4), 500, 0);
        ASSERT_GT(arriveWithEverythingPassing(w), 0) << type;
        // The small world's cities are too few for a governor to rise; the judged outcome is set here.
        w.data<TIntrigueData>()->outcome = 1;
        const std::string line = saved(w);
        EXPECT_NE(line.find("outcome=\"1\""), std::string::npos) << line;
        // The reset drops the live data, so the outcome checked after loading can only come from
        // the text.
        w.reset();
        loadInto(w, line);
        EXPECT_EQ(w.data<TIntrigueData>()->outcome, 1) << type << ": a reload tells the success";
        std::string older = line;
        older.erase(older.find("outcome=\"1\""), std::string("outcome=\"1\"").size());
        w.reset();
        loadInto(w, older);
        ASSERT_NE(w.data<TIntrigueData>(), nullptr) << older;
        EXPECT_EQ(w.data<TIntrigueData>()->outcome, 0) << "a save without it reads as before";
        w.reset();
    }
}

TEST_F(Intrigue, AnInciteOrderNeedsATargetWithACity)
{
    // General 800 is put in no city here, and the order is turned down before the 500 is taken.
    CGeneral* drifter = general(800);
    CWork& w = workOf(officer(1));
    w.startIncite(drifter, 500, 0);
    EXPECT_TRUE(w.isIdle());
    EXPECT_EQ(city(1)->getMoney(), 10000) << "nothing is paid";
    EXPECT_TRUE(logged("has no city"));
}

TEST_F(Intrigue, AFailedIncitementIsReportedAndTheSiegeStopsIt)
{
    // Every chance passes on the way, so an outcome of 0 comes from the siege and not from an
    // unlucky draw.
    city(4)->setSiege(1);
    CWork& w = workOf(officer(1));
    w.startIncite(officer(4), 500, 0);
    ASSERT_GT(arriveWithEverythingPassing(w), 0);
    EXPECT_EQ(w.data<TIntrigueData>()->outcome, 0);
    EXPECT_TRUE(rules.risings.empty()) << "no rising is tried under siege";
    EXPECT_TRUE(reported("Surname14 Given14 would not rise"));
}

// Index 0 is a real camp, so a missing camp needs a value of its own in the save, and loading has
// to turn -1 back into null.
TEST_F(Intrigue, ACaptiveWithoutACampIsSavedWithMinusOne)
{
    CGeneral* captive = general(501);
    city(4)->addCaptive(captive);
    captive->setPersonalState(4);
    CWork& w = workOf(officer(1));
    w.startSeekGeneral(captive);
    const std::string line = saved(w);
    EXPECT_NE(line.find("targetcamp=\"-1\""), std::string::npos) << line;
    w.reset();
    loadInto(w, line);
    ASSERT_NE(w.data<TEmployData>(), nullptr);
    EXPECT_EQ(w.data<TEmployData>()->targetCamp, nullptr) << "not camp 0";
}

TEST_F(Intrigue, EnvoysRunToTheirEndWhateverTheAffairsAnswer)
{
    struct Case {
        int fromCity, targetCamp, targetCity;
    };
    const Case cases[] = {
        {1, 1, 3},  // from the player's capital
        {3, 2, 5},  // between two computer camps
        {1, -1, 3}, // to a camp that is gone
    };
    for (const Case& c : cases) {
        CWork& w = workOf(c.fromCity == 1 ? officer(1) : officer(3));
        loadInto(w, envoyLine(c.fromCity, c.targetCamp, c.targetCity));
        ASSERT_EQ(w.getType(), 25);
        // Read after the load, which brings the 300 in with the envoy; the city's gain at the end
        // is then his return alone.
        const int money = city(c.fromCity)->getMoney();
        EXPECT_GT(runUntilDone(w), 0) << c.fromCity << " " << c.targetCamp;
        EXPECT_TRUE(w.isIdle());
        EXPECT_EQ(city(c.fromCity)->getMoney(), money + 300) << "he brings his money home";
    }
}

TEST_F(Intrigue, AnEnvoysCaptivesKeepTheFirstHundred)
{
    std::string ids;
    for (int i = 0; i < 120; ++i) {
        // Called for its effect alone, so that the ids in the list name generals before the work
        // is loaded.
        general(3000 + i);
        ids += (i ? "," : "") + std::to_string(3000 + i);
    }
    CWork& w = workOf(officer(1));
    loadInto(w, envoyLine(1, 1, 3, ids));
    ASSERT_NE(w.data<TEnvoyData>(), nullptr);
    EXPECT_EQ(w.data<TEnvoyData>()->proposal.captiveCount, 100);
    // Of the ids 3000 to 3119 the first hundred stay, so the last one kept is 3000 + 99.
    EXPECT_EQ(w.data<TEnvoyData>()->proposal.captiveIds.back(), 3099);
}

} // namespace

namespace {

// Records every caption an illustration asks for and finishes at once.
class CaptionScreen : public IIllustrationScreen {
public:
    // Captions are written while the illustration is presented, then it is finished from inside
    // this call, so nothing waits for a click.
    void present(const TIllustrationEntry& illustration) override
    {
        shown.push_back(illustration.ID);
        for (const TIllustrationInfo* page : illustration.pages) {
            char caption[CIllustrationManager::kCaptionSize];
            CIllustrationManager::getInstance()->writeCaption(*page, caption, sizeof caption);
            captions.push_back(caption);
        }
        CIllustrationManager::getInstance()->finishIllustration();
    }
    void setFinished(bool value) override { finished = value; }
    bool isFinished() const override { return finished; }
    std::vector<int> shown;
    std::vector<std::string> captions;
    bool finished = true;
};

class EnvoyAnswers : public Intrigue {
protected:
    void SetUp() override
    {
        Intrigue::SetUp();
        for (int index = 0; index < kCampCount; ++index)
            campTurnController(camp(index)).init(camp(index), index == 0);
        CIllustrationManager::getInstance()->setScreen(&screen);
    }
    // The illustration manager holds a plain pointer to the screen member, so it is cleared before
    // the fixture goes away. The affairs set up for each camp are released before the base class
    // takes its world down.
    void TearDown() override
    {
        CIllustrationManager::getInstance()->setScreen(nullptr);
        for (int index = 0; index < kCampCount; ++index)
            campTurnController(camp(index)).releaseAffairs();
        Intrigue::TearDown();
    }
    CaptionScreen screen;
};

TEST_F(EnvoyAnswers, TheOutcomeFollowsWhoAnswersForTheEnvoysCity)
{
    struct Case {
        const char* name;
        int fromCity, targetCamp, targetCity;
        int result;
        const char* report; // the line for the player's log, empty for none
    };
    // The space before "refused" matters: it fits the text "%s refused" but not "refused by %s",
    // which opens with the word.
    const Case cases[] = {
        {"from the player's capital: his own affairs stop him", 1, 1, 3, 5, "home stopped"},
        {"from another city of the player: the deputy leaves it to the target", 2, 1, 3, 3, " refused"},
        {"a computer camp's envoy", 3, 2, 5, 5, ""},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so a line from an earlier envoy cannot satisfy the check.
        CReportLog::getInstance()->clear();
        CWork& w = workOf(officer(c.fromCity));
        loadInto(w, envoyLine(c.fromCity, c.targetCamp, c.targetCity));
        ASSERT_GT(runUntilState(w, 2), 0) << c.name;
        // Gives the answer at most ten days to reach phase 11. The result is read there, while the
        // work still holds its data, and only then is the envoy sent home.
        for (int day = 10; w.phase != 11 && day < 20; ++day)
            runDay(w, day);
        EXPECT_EQ(w.data<TEnvoyData>()->workresulttype, c.result) << c.name;
        EXPECT_GT(runUntilDone(w, 20), 0) << c.name;
        EXPECT_EQ(reported(c.report) && *c.report, *c.report != 0) << c.name;
    }
}

} // namespace
