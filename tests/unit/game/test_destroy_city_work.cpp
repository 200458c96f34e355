/*
 * Follows a raid on an enemy city from its start to the raider's return or capture. A CWork
 * started with startDestroyCity is driven day by day: it walks to the target, waits there, meets a
 * defender in a duel or goes straight in, then turns home. Frozen draws make the rolls
 * predictable, and the screen doubles supply the duel's result or hold the talk and duel open.
 * Outcomes are read from the city's values, the report log, the pictures and the work's own data,
 * which must be read before the work ends or is reset.
 */
#include "EnvoyWorkFixture.h"

#include "common/ReportLog.h"
#include "game/CTurnBased.h"
#include "game/CWorkDestroyCity.h"
#include "general/works/CWorkDiplomacyData.h"
#include "game/works/AwayText.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Serves both as the slot index and as the army type stored in that slot.
constexpr int kArmy = 3;

class DestroyCity : public EnvoyWorkFixture {
protected:
    void SetUp() override
    {
        EnvoyWorkFixture::SetUp();
        for (int id = 1; id <= kCityCount; ++id) {
            city(id)->getArmySlot(kArmy).armyType = kArmy;
            city(id)->addSlotSoldiers(kArmy, 1000);
            city(id)->setAgriculture(1000);
            city(id)->setBusiness(800);
            city(id)->setIrrigation(600);
        }
    }
    // An ASSERT may leave a test early with the draws still frozen, so they are released here for
    // the next test.
    void TearDown() override
    {
        releaseDraws();
        EnvoyWorkFixture::TearDown();
    }

    // The player's officer of city 1 raids city 4 of camp 1; a computer raider of city 3 raids the player's city 2.
    CWork& playerRaid()
    {
        CWork& w = workOf(officer(1));
        // Starting the raid takes 300 men out of the slot at once: 1000 become 700.
        w.startDestroyCity(city(4), &city(1)->getArmySlot(kArmy));
        return w;
    }
    CWork& computerRaid()
    {
        CWork& w = workOf(officer(3));
        w.startDestroyCity(city(2), &city(3)->getArmySlot(kArmy));
        return w;
    }
    // The loss of agriculture, business and irrigation of a city set up with 1000, 800 and 600.
    static std::string losses(const CCity* c)
    {
        // A full raid costs a tenth of each value, 1000, 800 and 600 falling to 900, 720 and 540,
        // which reads 100/80/60. A reduced one costs half of that, 50/40/30.
        return std::to_string(1000 - c->getAgriculture()) + "/" + std::to_string(800 - c->getBusiness()) + "/" +
               std::to_string(600 - c->getIrrigation());
    }
};

TEST_F(DestroyCity, WalksTwoRoutePointsADayWaitsThreeOrFourDaysAndComesHomeWithoutHisSoldiers)
{
    struct Case {
        int draw, waitDays;
    };
    for (const Case c : {Case{0, 3}, Case{32767, 4}}) {
        // Tops the garrison up by the difference: nothing on the first pass, 300 on the second,
        // because the first raid's men did not return.
        city(1)->addSlotSoldiers(kArmy, 1000 - city(1)->getSlotSoldiers(kArmy));
        city(4)->setAgriculture(1000);
        city(4)->setBusiness(800);
        city(4)->setIrrigation(600);
        freezeDraws(c.draw);
        CWork& w = playerRaid();
        EXPECT_EQ(city(1)->getSlotSoldiers(kArmy), 700);
        EXPECT_EQ(w.getClass(), 5);
        int arrived = -1;
        int attempted = -1;
        int ended = -1;
        // The limit of 60 days makes a raid that does not end fail the test instead of looping
        // forever.
        for (int day = 1; day <= 60 && ended < 0; ++day) {
            const int x = w.posx;
            const int y = w.posy;
            const int answer = runDay(w, day);
            // The bound is for two route points a day: 2 * 36 + 20 = 92, measured as the sum of
            // both axes.
            EXPECT_LE(std::abs(w.posx - x) + std::abs(w.posy - y), 2 * 36 + 20) << "day " << day;
            // State 2 marks the stay at the target; the wait is counted from the first day it is
            // seen to the first day the city has lost something.
            if (arrived < 0 && w.state == 2)
                arrived = day;
            if (attempted < 0 && city(4)->getAgriculture() < 1000)
                attempted = day;
            // An answer of 3 from the day's update means the work has ended.
            if (answer == 3)
                ended = day;
        }
        ASSERT_GT(arrived, 0) << c.draw;
        EXPECT_EQ(attempted - arrived, c.waitDays) << c.draw;
        ASSERT_GT(ended, attempted);
        EXPECT_TRUE(w.isIdle());
        EXPECT_EQ(losses(city(4)), "100/80/60") << "the duel was won or the raid went in at once";
        EXPECT_TRUE(reported("Surname11 Given11 is home"));
        // The raiders do not come back to the garrison.
        EXPECT_EQ(city(1)->getSlotSoldiers(kArmy), 700);
        releaseDraws();
    }
}

TEST_F(DestroyCity, TheDuelCodeDecidesTheRaidForEitherRaider)
{
    struct Case {
        bool player;
        int code;
        const char* losses;
        int stored;
        std::string report;
    };
    // The duel code counts from the first general's side, while the stored result counts from the
    // raider's. A player raider is first, so the two agree. For a computer raider they mirror each
    // other as 4 - code: 3 is stored as 1, 2 stays 2, and 1 is stored as 3.
    const Case cases[] = {
        {true, 3, "100/80/60", 3, textOf(71901, "Surname11 Given11", "City4")},
        {true, 2, "50/40/30", 2, textOf(71902)},
        {true, 1, "0/0/0", 1, textOf(71903, "City4", "Surname11 Given11")},
        // The defender is the first general of a computer raider's duel.
        {false, 3, "0/0/0", 1, textOf(71909, "Surname13 Given13", "City2")},
        {false, 2, "50/40/30", 2, textOf(71908, "Surname12 Given12", "City2")},
        {false, 1, "100/80/60", 3, textOf(71907, "City2", "Surname13 Given13")},
    };
    for (const Case& c : cases) {
        CCity* target = c.player ? city(4) : city(2);
        target->setAgriculture(1000);
        target->setBusiness(800);
        target->setIrrigation(600);
        // Without this a report left by an earlier case could satisfy the check.
        CReportLog::getInstance()->clear();
        // Every roll fails: the raid needs the duel, and a beaten raider gets away.
        freezeDraws(32767);
        screens.duelResult = c.code;
        CWork& w = c.player ? playerRaid() : computerRaid();
        // Runs only as far as state 3, the way home, because the duel result is read from the
        // work's data while the work is still alive.
        ASSERT_GT(runUntilState(w, 3), 0);
        const auto* d = w.data<TDestroyCityData>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(losses(target), c.losses) << c.player << " " << c.code;
        EXPECT_EQ(d->duelResult, c.stored) << c.player << " " << c.code;
        EXPECT_TRUE(reported(c.report)) << c.report;
        EXPECT_EQ(screens.opened.back(), "duel");
        releaseDraws();
        w.reset();
        screens.opened.clear();
    }
}

TEST_F(DestroyCity, ARaidOfAReducedDuelShowsTheFullRaidPicture)
{
    freezeDraws(32767);
    screens.duelResult = 2;
    CWork& w = playerRaid();
    ASSERT_GT(runUntilState(w, 3), 0);
    ASSERT_EQ(illustrations.shown, (std::vector<int>{70}));
    // The picture carries the caption of a full raid, text 71901, while the log reports the
    // reduced one with 71902.
    EXPECT_EQ(illustrations.captions[0], textOf(71901, "Surname11 Given11", "City4"));
    EXPECT_TRUE(reported(textOf(71902)));
}

TEST_F(DestroyCity, ACapturedRaiderStaysACaptiveAndHisWorkEnds)
{
    setRelation(0, 1, 30);
    // Screens now keep their callbacks until releaseAll, so the day can be examined at each stop.
    screens.hold = true;
    freezeDraws(32767);
    CWork& w = playerRaid();
    int day = 1;
    while (day < 40 && screens.opened.empty())
        runDay(w, day++);
    ASSERT_EQ(screens.opened, (std::vector<std::string>{"talk"}));
    EXPECT_EQ(screens.texts.back(), reportLineMarkup(textOf(71900))) << "the talk box shows markup";
    // The talk box and then the duel keep the day open.
    EXPECT_EQ(w.update(day, 0.016f), CWork::kCallAgain);
    // Closing the talk opens the duel within the same call.
    ASSERT_TRUE(screens.releaseAll());
    EXPECT_EQ(screens.opened.back(), "duel");
    EXPECT_EQ(w.update(day, 0.016f), CWork::kCallAgain);
    // He loses, and the capture roll holds him.
    releaseDraws();
    // A draw of 0 lets the capture roll succeed, where the 32767 used so far makes rolls fail. It
    // has to be in place, like the duel result, before the duel screen is released.
    freezeDraws(0);
    screens.duelResult = 1;
    ASSERT_TRUE(screens.releaseAll());
    // The work ends in the enemy city, without a walk home.
    EXPECT_EQ(w.update(day, 0.016f), 3);
    EXPECT_TRUE(w.isIdle());
    const auto& held = city(4)->getCaptiveList();
    EXPECT_NE(std::find(held.begin(), held.end(), officer(1)), held.end());
    EXPECT_EQ(officer(1)->getPersonalState(), 4);
    EXPECT_EQ(officer(1)->getCity(), city(4));
    // The capture costs 10 points of relation between the camps, 30 down to 20.
    EXPECT_EQ(relation(0, 1), 20);
    EXPECT_TRUE(reported(textOf(71904, "City4", "Surname11 Given11")));
    ASSERT_EQ(illustrations.captions.size(), 1u);
    EXPECT_EQ(illustrations.captions[0], textOf(71904, "City4", "Surname11 Given11"));
    // Later days find nothing left to do.
    EXPECT_EQ(runDay(w, day + 1), 0);
    EXPECT_EQ(officer(1)->getCity(), city(4));
}

TEST_F(DestroyCity, DuringABattleNoTalkDuelOrPictureOpensAndTheDuelIsSettledAtOnce)
{
    CWork& battle = workOf(officer(6));
    // A battle work being set is enough to keep the screens shut; the raid itself goes on.
    campaignInPlay().battleWork = &battle;
    for (bool player : {true, false}) {
        freezeDraws(32767);
        CWork& w = player ? playerRaid() : computerRaid();
        ASSERT_GT(runUntilState(w, 3), 0) << player;
        const auto* d = w.data<TDestroyCityData>();
        ASSERT_NE(d, nullptr);
        // The frozen roll never reaches the duel formula's 0.5 either: the first general loses.
        EXPECT_EQ(d->duelResult, player ? 1 : 3) << player;
        EXPECT_TRUE(screens.opened.empty()) << player;
        EXPECT_TRUE(illustrations.shown.empty()) << player;
        releaseDraws();
        w.reset();
    }
}

TEST_F(DestroyCity, TheDefenderIsTheCitysSafetyOfficerOrOneOfItsFiveStrongest)
{
    CCity* c = city(4);
    auto& officers = c->getOfficerList();
    // A reference to the city's own list, so clearing and resizing it below changes what
    // chooseDefender sees.
    officers.clear();
    std::vector<CGeneral*> g;
    for (int k = 0; k < 6; ++k) {
        g.push_back(general(600 + k));
        setAbilities(g.back(), 40 + 10 * k); // 600 weakest ... 605 strongest
        officers.push_back(g.back());
    }
    // randomRange(0, 5) takes the frozen draw modulo 5: 4 is the fifth strongest, never the sixth.
    freezeDraws(4);
    // From strongest to weakest the order is 605, 604, 603, 602, 601, 600. Index 4 is 601, that is
    // g[1].
    EXPECT_EQ(CDestoryCityWork::chooseDefender(c), g[1]);
    releaseDraws();
    freezeDraws(0);
    EXPECT_EQ(CDestoryCityWork::chooseDefender(c), g[5]);
    // Two officers: randomRange(0, 2) reaches both.
    officers.resize(2);
    releaseDraws();
    freezeDraws(1);
    // 1 modulo 2 is 1, the second strongest of the two left, so g[0].
    EXPECT_EQ(CDestoryCityWork::chooseDefender(c), g[0]);
    releaseDraws();
    // An officer on the city-safety work always stands, however weak he is.
    g[0]->getWork()->setType(3);
    freezeDraws(0);
    // By strength alone a draw of 0 would pick g[1]; the safety work takes precedence over the
    // ranking.
    EXPECT_EQ(CDestoryCityWork::chooseDefender(c), g[0]);
    officers.clear();
    EXPECT_EQ(CDestoryCityWork::chooseDefender(c), nullptr);
}

TEST_F(DestroyCity, ACityWithoutOfficersIsRavagedWhateverTheRoll)
{
    city(4)->getOfficerList().clear();
    // This draw fails the raid roll elsewhere, so the full loss here shows that an undefended city
    // needs no successful roll.
    freezeDraws(32767);
    CWork& w = playerRaid();
    ASSERT_GT(runUntilState(w, 3), 0);
    EXPECT_EQ(losses(city(4)), "100/80/60");
    EXPECT_TRUE(screens.opened.empty());
}

TEST_F(DestroyCity, ATargetThatChangedHandsIsLeftAlone)
{
    freezeDraws(0);
    CWork& w = playerRaid();
    // The work remembers the camp that held the city when the raid began. Changing that memory has
    // the same effect as the city changing hands; with the draw at 0 the raid would otherwise have
    // gone in.
    w.data<TDestroyCityData>()->targetCamp = camp(2);
    ASSERT_GT(runUntilDone(w), 0);
    EXPECT_EQ(losses(city(4)), "0/0/0");
    // Only his homecoming is reported.
    EXPECT_EQ(reportCount(), 1);
    EXPECT_TRUE(reported("Surname11 Given11 is home"));
}

TEST_F(DestroyCity, CancelBeforeTheWalkGivesTheSoldiersBackAndUnderWayTurnsHim)
{
    CWork& w = playerRaid();
    EXPECT_EQ(city(1)->getSlotSoldiers(kArmy), 700);
    // Cancel answers 1 when the work is undone on the spot, here with the 300 men returned, and 0
    // when the raider is already walking and must first come home.
    EXPECT_EQ(w.cancel(), 1);
    EXPECT_TRUE(w.isIdle());
    EXPECT_EQ(city(1)->getSlotSoldiers(kArmy), 1000);

    CWork& again = playerRaid();
    runDay(again, 1);
    ASSERT_EQ(again.state, 1);
    EXPECT_EQ(again.cancel(), 0);
    EXPECT_EQ(again.state, 3);
    EXPECT_EQ(again.phase, 5);
    // The outward route is dropped, since he now needs one that leads home.
    EXPECT_EQ(again.getPath(), nullptr);
    ASSERT_GT(runUntilDone(again, 2), 0);
    EXPECT_EQ(losses(city(4)), "0/0/0");
}

TEST_F(DestroyCity, SaveAndLoadMidWalkAndMidWaitKeepTheRaid)
{
    freezeDraws(0);
    CWork& w = playerRaid();
    runDay(w, 1);
    ASSERT_EQ(w.phase, 2);
    const std::string walking = saved(w);
    EXPECT_NE(walking.find("<workdata cityx=\""), std::string::npos) << walking;
    // Attributes are written without a space between them, so the leading quote is the one that
    // closes the attribute before.
    EXPECT_NE(walking.find("\"armytype=\"3\"/>"), std::string::npos) << walking;
    EXPECT_NE(walking.find("<walkdata"), std::string::npos) << walking;
    // Resetting first makes sure that whatever the second save contains came from the loaded text.
    w.reset();
    loadInto(w, walking);
    EXPECT_EQ(saved(w), walking);

    int day = 2;
    while (day < 40 && w.phase != 11)
        runDay(w, day++);
    ASSERT_EQ(w.phase, 11);
    const std::string waiting = saved(w);
    // With the draw frozen at 0 the wait is the shorter one, 3 days.
    EXPECT_NE(waiting.find("waitday=\"3\""), std::string::npos) << waiting;
    w.reset();
    loadInto(w, waiting);
    EXPECT_EQ(saved(w), waiting);
    EXPECT_EQ(w.getTargetCity(), city(4));
    ASSERT_GT(runUntilDone(w, day), 0);
    EXPECT_EQ(losses(city(4)), "100/80/60");
}

TEST_F(DestroyCity, MalformedSavedRaidsAreDroppedOrBounded)
{
    const auto at = city(1)->getMapPosition();
    // Describes officer 11 standing at city 1 in the waiting phase, state 2 and phase 11; each
    // case adds a different body to it.
    const std::string head = "<work id=\"11\"type=\"36\"class=\"5\"state=\"2\"pt=\"11\"posx=\"" +
                             std::to_string(at.first) + "\"posy=\"" + std::to_string(at.second) + "\">";
    struct Case {
        const char* name;
        std::string body;
        bool kept;
        int waitday, armytype;
    };
    // A raid without a known target is dropped, as is one whose walk belongs to work 12 instead of
    // 11. Numbers out of range are bounded: a wait of 99999 becomes 4, the longest possible, -3
    // becomes 0, and army type 77 becomes 0.
    const Case cases[] = {
        {"no workdata", "", false, 0, 0},
        {"unknown city", "<workdata targetcity=\"999\"targetcamp=\"1\"/>", false, 0, 0},
        {"huge wait and army type", "<workdata targetcity=\"4\"targetcamp=\"1\"waitday=\"99999\"armytype=\"77\"/>",
         true, 4, 0},
        {"negative wait", "<workdata targetcity=\"4\"targetcamp=\"1\"waitday=\"-3\"armytype=\"3\"/>", true, 0, 3},
        {"walk of another general",
         "<workdata targetcity=\"4\"targetcamp=\"1\"/><walkdata workid=\"12\"targetcity=\"4\"><path x=\"1\"y=\"1\"/>"
         "</walkdata>",
         false, 0, 0},
    };
    for (const Case& c : cases) {
        CWork& w = workOf(officer(1));
        loadInto(w, head + c.body + "</work>");
        EXPECT_EQ(!w.isIdle(), c.kept) << c.name;
        if (const auto* d = w.data<TDestroyCityData>(); d && c.kept) {
            EXPECT_EQ(d->waitday, c.waitday) << c.name;
            EXPECT_EQ(d->armytype, c.armytype) << c.name;
            // A bounded raid must also be able to run to its end, not merely load.
            EXPECT_GT(runUntilDone(w), 0) << c.name;
        }
        w.reset();
    }
}

TEST_F(DestroyCity, TitleTaskAndTargetTexts)
{
    CWork& w = playerRaid();
    char buffer[64];
    EXPECT_EQ(w.getTitleTextId(), 7006);
    EXPECT_EQ(w.getTaskTextId(), 71897);
    EXPECT_EQ(std::string(w.getTargetText(buffer, sizeof buffer)), awaytext::campName(camp(1)));
    // On the way home the target text no longer names the enemy camp but comes from text 71911.
    w.state = 3;
    EXPECT_EQ(std::string(w.getTargetText(buffer, sizeof buffer)), textOf(71911));
    EXPECT_EQ(w.setPosition(w.posx, w.posy), 1);
}

TEST_F(DestroyCity, TheChanceGrowsWithTheRaidersAbilitiesUpToCertainty)
{
    CGeneral* g = general(700);
    setAbilities(g, 100);
    // (100 + 256) x ((60 + 40) / 256) / 512 + 0.05
    EXPECT_NEAR(getDestroyCityChance(g), 0.3216f, 1e-4f);
    setAbilities(g, 256);
    // At 256 the formula gives (256 + 256) x 1 / 512 + 0.05 = 1.05, which is cut to 1.
    EXPECT_FLOAT_EQ(getDestroyCityChance(g), 1.0f);
    // Without a general the chance is 0, not the 0.05 that the formula adds as a base.
    EXPECT_FLOAT_EQ(getDestroyCityChance(nullptr), 0.0f);
}

} // namespace
