/*
 * Takes a mission from its order through duel, cancel and month end, and checks the reward lists
 * that settle it. The work, the rules and the tests share one TMissionInfo: the work writes
 * general, publish and complate into it, and the tests read them there. Success pays 1000 money
 * and failure takes 300, so the change in the city's money tells which list was applied. The price
 * leaves the city at the order, so outcome checks read the money after startMission. RewardLists
 * calls applyRewardList directly and compares its effects with the text it writes.
 */
#include "AwayFixture.h"
#include "ScriptedDraws.h"

#include "common/Hash.h"
#include "TestTexts.h"
#include "common/LanguageManager.h"
#include "game/RewardList.h"
#include "story/TMissionInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <cstring>
#include <string>

namespace {

// Reward entries are keyed by the hash of a name, not by the name. A name without a meaning, such
// as "nothing" below, still makes an entry, but it adds no line to the text.
TRewardEntry entry(const char* key, int value)
{
    return {static_cast<std::int32_t>(nameHash(key)), value};
}

class MissionWork : public AwayFixture {
protected:
    void SetUp() override
    {
        AwayFixture::SetUp();
        testtexts::useTexts(
            "1749:money %s%d\n1758:fame %s%d\n1804:%s failed in %s: %s\n1786:%s did well in %s: %s\n"
            "1785:%s did well in %s: %s\n1741:%s did well in %s: %s\n1759:item %s\n77000:The Task\n");
        mission.id = 9;
        mission.day = 40; // never a workday of the month
        mission.money = 100;
        mission.food = 50;
        mission.nameText = 77000;
        // All success lists get the same reward, so a success shows as +1000 whichever of them the
        // work picks.
        for (auto& list : mission.success)
            list = {entry("money", 1000)};
        mission.failure = {entry("money", -300)};
        // The rules keep a pointer to the fixture's own mission, so changes a test makes to it
        // later are seen by the work.
        rules.missions.push_back(&mission);
        city(1)->setMoney(5000);
        city(1)->setFood(5000);
        // The first possible duel opponent has to exist before a mission with a duel is ordered.
        general(8101);
    }
    TMissionInfo mission;
};

TEST_F(MissionWork, OrderingPaysAndTakesTheMission)
{
    CWork& w = workOf(officer(1));
    w.startMission(&mission);
    EXPECT_EQ(w.getType(), 15);
    EXPECT_EQ(city(1)->getMoney(), 4900);
    EXPECT_EQ(city(1)->getFood(), 4950);
    EXPECT_EQ(mission.general, officer(1));
    EXPECT_EQ(w.getTaskTextId(), 77000);
}

TEST_F(MissionWork, SuccessAndFailureByMayFailDrawAndDuel)
{
    struct Case {
        int mayFail;
        bool drawPasses; // the chance draw is below 0.9
        int solo, duel;
        int money; // change of the city's money at the month end
    };
    // Without a duel the draw decides: passing gives 1000, and failing costs 300 if mayFail is
    // set. With a duel, results 3 and 5 win against a failed draw, and 1, 2 and 4 lose against a
    // passing one. With mayFail 0 a failed draw brings neither list, even after result 3. A duel
    // still at result 0 changes nothing either.
    const Case cases[] = {
        {1, true, 0, 0, 1000}, {1, false, 0, 0, -300}, {1, false, 1, 3, 1000}, {1, false, 1, 5, 1000},
        {1, true, 1, 1, -300}, {1, true, 1, 2, -300},  {1, true, 1, 4, -300},  {0, false, 1, 3, 0},
        {0, false, 0, 0, 0},   {0, true, 1, 4, -300},  {0, true, 0, 0, 1000},  {1, false, 1, 0, 0},
    };
    for (const Case& c : cases) {
        mission.mayFail = c.mayFail;
        CWork& w = workOf(officer(1));
        w.startMission(&mission);
        auto* d = w.data<TMissionData>();
        // The duel's result is written straight into the work's data, so no screen has to open.
        // The pointer is of use only until endDay, which ends the work.
        d->solo = c.solo;
        d->soloresult = c.duel;
        const int money = city(1)->getMoney();
        const int exp = officer(1)->getExp();
        const bool pass = c.drawPasses;
        // The limit of 0.9 lies at 0.9 x 32768 = 29491.2; below 29000 and above 29900 keep clear
        // of it on both sides.
        ASSERT_TRUE(scriptDraws({[pass](int v) { return pass ? v < 29000 : v > 29900; }}));
        w.endDay(30);
        EXPECT_EQ(city(1)->getMoney() - money, c.money)
            << "may fail " << c.mayFail << ", draw " << pass << ", duel " << c.duel;
        EXPECT_EQ(officer(1)->getExp() - exp > 0, c.money > 0) << "150 experience with a success";
        EXPECT_TRUE(w.isIdle());
        EXPECT_EQ(mission.complate, 1);
        EXPECT_EQ(mission.publish, 0);
        EXPECT_EQ(mission.general, nullptr);
    }
}

// City 3 belongs to a computer camp. The mission is closed without either list and without a
// report, although mayFail is set.
TEST_F(MissionWork, AMissionOfACityThatChangedSidesEndsWithNothing)
{
    mission.city = city(3);
    mission.mayFail = 1;
    CWork& w = workOf(officer(1));
    w.startMission(&mission);
    const int money = city(1)->getMoney();
    w.endDay(30);
    EXPECT_EQ(city(1)->getMoney(), money);
    EXPECT_EQ(mission.complate, 1);
    EXPECT_TRUE(reports().empty());
}

TEST_F(MissionWork, CancelOnTheFirstDayRefundsAndOffersTheMissionAgain)
{
    CWork& w = workOf(officer(1));
    w.startMission(&mission);
    // No day has run yet, so the price comes back and publish offers the mission again.
    EXPECT_EQ(w.cancel(), 1);
    EXPECT_EQ(city(1)->getMoney(), 5000);
    EXPECT_EQ(city(1)->getFood(), 5000);
    EXPECT_EQ(mission.publish, 1);
    EXPECT_EQ(screens.refreshes, 1);

    // The refunded mission can be ordered anew. After one day a cancel counts as a failure: 5000 -
    // 100 for the order - 300 from the list = 4600.
    w.startMission(&mission);
    runDay(w, 1);
    EXPECT_EQ(w.cancel(), 1);
    EXPECT_EQ(city(1)->getMoney(), 4900 - 300) << "later: the failure list, no refund";
    EXPECT_EQ(mission.complate, 1);
    EXPECT_TRUE(w.isIdle());
}

TEST_F(MissionWork, TheDuelHoldsTheDayUntilTheScreenAnswers)
{
    mission.solo = 1;
    // Opponent and duel day are both drawn inside startMission, so the draws need to be frozen
    // only around that call.
    freezeDraws(1); // opponent 8101, duel on workday 9
    CWork& w = workOf(officer(1));
    w.startMission(&mission);
    releaseDraws();
    const auto* d = w.data<TMissionData>();
    ASSERT_EQ(d->opponent, general(8101));
    ASSERT_EQ(d->soloday, 9);
    screens.hold = true;
    screens.duelResult = 5;
    for (int day = 1; day <= 8; ++day)
        runDay(w, day);
    // The day is stepped by hand because it cannot end while the screen holds the duel: update
    // keeps asking to be called again until releaseAll delivers the result.
    w.beginDay(9);
    EXPECT_EQ(w.update(9, 0.f), CWork::kCallAgain);
    EXPECT_EQ(w.update(9, 0.f), CWork::kCallAgain);
    EXPECT_TRUE(screens.releaseAll());
    EXPECT_EQ(w.update(9, 0.f), 0);
    EXPECT_EQ(d->soloresult, 5);
    // Three updates ran on the day, yet the duel was opened once.
    EXPECT_EQ(screens.opened, (std::vector<std::string>{"duel"}));
}

// Mode 0 draws from 8101 to 8110 and mode 1 from 8111 to 8120 by the same limits. The tenth place
// starts at 0.8 x 32768 = 26214.4, which makes 26215 the first draw to reach it.
TEST_F(MissionWork, TheOpponentDrawFollowsTheThresholds)
{
    struct Case {
        int draw;
        int opponent;
    };
    for (int id = 8101; id <= 8120; ++id)
        general(id);
    // 0.02 x 32768 = 655.36: draws up to 655 take the first, the last 20 % the tenth.
    for (const Case c : {Case{1, 8101}, Case{655, 8101}, Case{656, 8102}, Case{26215, 8110}, Case{32767, 8110}}) {
        mission.solo = 1;
        mission.solomode = 0;
        CWork& w = workOf(officer(1));
        freezeDraws(c.draw);
        w.startMission(&mission);
        releaseDraws();
        EXPECT_EQ(w.data<TMissionData>()->opponent->getId(), c.opponent) << c.draw;
        mission.solomode = 1;
        freezeDraws(c.draw);
        w.startMission(&mission);
        releaseDraws();
        EXPECT_EQ(w.data<TMissionData>()->opponent->getId(), c.opponent + 10) << c.draw;
        mission.solomode = 2;
        w.startMission(&mission);
        EXPECT_EQ(w.data<TMissionData>()->solo, 0) << "another mode has no duel";
        w.reset();
    }
}

class RewardLists : public AwayFixture {
protected:
    void SetUp() override
    {
        AwayFixture::SetUp();
        testtexts::useTexts(
            "1745:safety %s%d\n1749:money %s%d\n1758:fame %s%d\n1759:item %s\n1800:%s in %s: %s\n");
    }
};

TEST_F(RewardLists, EntriesAreAppliedAndListedInCodeListMarkup)
{
    char out[kRewardTextSize];
    const int money = city(1)->getMoney();
    // City and general are both null: the capital takes the money entry, and the prestige entry
    // still gets its line. The unknown key and the item 123456 leave no text.
    applyRewardList(nullptr, nullptr, "Deed",
                    {entry("money", -40), entry("generalprestige", 5), entry("nothing", 9), entry("item", 123456)}, out,
                    sizeof out, 1800);
    EXPECT_EQ(std::string(out), "<codelist>City1 in Deed: ????????money -40fame +5</codelist>");
    EXPECT_EQ(city(1)->getMoney(), money - 40) << "the player's capital stands in for a missing city";
    EXPECT_EQ(city(1)->getMonthStats()[8], 40) << "the income statistic takes the absolute value";
}

// The closing tag must always fit, so lines stop early enough to leave room for it and for the
// final zero. Money still rises by the full 1000.
TEST_F(RewardLists, ALongListIsCutWholeAndStillClosed)
{
    TRewardList list(1000, entry("money", 1));
    char out[kRewardTextSize];
    const int money = city(1)->getMoney();
    applyRewardList(city(1), officer(1), "Deed", list, out, sizeof out, 1800);
    const std::string text(out);
    EXPECT_LT(text.size(), kRewardTextSize);
    EXPECT_EQ(text.rfind("</codelist>"), text.size() - std::strlen("</codelist>"));
    EXPECT_NE(text.find("money +1</codelist>"), std::string::npos) << "no line is cut in half";
    EXPECT_EQ(city(1)->getMoney(), money + 1000) << "every effect applies even when its line does not fit";
}

// A city without a camp has no owner to give the item to. That entry is passed over, and the
// safety entry after it still takes effect.
TEST_F(RewardLists, AnItemNeedsAnItemAndACityOwner)
{
    city(2)->setCamp(nullptr);
    char out[kRewardTextSize];
    applyRewardList(city(2), nullptr, "Deed", {entry("item", 1), entry("safety", 10)}, out, sizeof out, 1800);
    EXPECT_EQ(std::string(out).find("item"), std::string::npos);
    EXPECT_NE(std::string(out).find("safety +"), std::string::npos) << out;
}

// The function returns before it touches the buffer, not even emptying it, so a caller who reads
// the text afterwards has to set it beforehand.
TEST_F(RewardLists, NothingHappensWithoutAPlayerCamp)
{
    CCampManager::getInstance()->setPlayerCamp(-1, false);
    char out[kRewardTextSize] = "untouched";
    applyRewardList(city(1), nullptr, "Deed", {entry("money", 10)}, out, sizeof out, 1800);
    EXPECT_STREQ(out, "untouched");
}

} // namespace
