#include "works/ScriptedDraws.h"
#include "works/WorksFixture.h"

#include "common/GameRandom.h"
#include "game/CWorkDispatch.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CItemManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CWorldRoad.h"

#include "../general/test_item_fixture.h"

#include <map>
#include <string>

namespace {

// Task 7 sends up to five generals to area 0 (cities 1..3; 1 and 2 are the player's) for three months.
constexpr const char* kSendingTask = R"({"t": [
  {"m_nId": 7, "m_nDuration": 3, "m_nIRewardProbability": 40,
   "m_nRequirement": [{"Requirement": 4, "Param": 100}, {"Requirement": 5, "Param": 50},
                      {"Requirement": 4, "Param": 700}],
   "m_nExtraPoint": [{"ExtraPoint": 3, "Param": 11, "Param1": 10}, {"ExtraPoint": 3, "Param": 999, "Param1": 50},
                     {"ExtraPoint": 2, "Param": 12, "Param1": 2}, {"ExtraPoint": 1, "Param": 12, "Param1": 30}],
   "m_nRiskFactor": [{"RiskFactor": 1, "Param": 0}, {"RiskFactor": 2, "Param": 3000},
                     {"RiskFactor": 3, "Param": 8000}, {"RiskFactor": 9, "Param": 9000}],
   "m_nCReward": [{"Currency": 1, "Num": 10}, {"Currency": 2, "Num": 3}, {"Currency": 5, "Num": 4}],
   "m_nIReward": [{"ItemID": 6, "Num": 10}],
   "m_nIRewardExtra1": [{"ItemID": 5, "Num": 3}],
   "m_nIRewardExtra2": [{"ItemID": 30, "Num": 1}, {"ItemID": 32, "Num": 2}, {"ItemID": 1, "Num": 3}]},
  {"m_nId": 8, "m_nDuration": 1}
]})";

class DispatchWork : public WorksFixture {
protected:
    void SetUp() override
    {
        WorksFixture::SetUp();
        items()->releaseAll();
        items()->clearEquipmentTables();
        ASSERT_TRUE(CItemManager::getInstance()->loadItemsFromText(itemtest::kDefinitions, itemtest::kSets,
                                                                   itemtest::kCpEquip));
        items()->getDispatchTables().load([](const char* path) {
            return std::string(path) == TDispatchTables::kTaskPath ? std::string(kSendingTask) : std::string("{}");
        });
        std::string xml = "<gameiteminfo>";
        for (int id : {1, 5, 6, 30, 32})
            xml += "<gameitem id=\"" + std::to_string(id) + "\" modeid=\"" + std::to_string(id) + "\"/>";
        CXMLDocment doc((xml + "</gameiteminfo>").c_str());
        items()->loadItems(doc.rootElement());
        city(1)->setMoney(5000);
        city(1)->food = 5000;
    }
    void TearDown() override
    {
        releaseDraws();
        items()->releaseAll();
        items()->clearEquipmentTables();
        WorksFixture::TearDown();
    }
    static CGameItemManager* items() { return CGameItemManager::getInstance(); }
    // Officer 11 of the player's capital leads, officer 12 of city 2 follows.
    CWork& started(int task = 7)
    {
        CWork& w = workOf(officer(1));
        CDispatchTaskWork::start(w, 0, task, {officer(1)->id, officer(2)->id, 4444});
        return w;
    }
    CWork& staying(int task = 7)
    {
        CWork& w = started(task);
        for (int day = 3; day < 40 && w.state != 2; ++day)
            runDay(w, day);
        EXPECT_EQ(w.state, 2);
        return w;
    }
    static TDispatchData& data(CWork& w) { return *w.data<TDispatchData>(); }
    int storeCount(int id) const
    {
        int n = 0;
        for (const auto& e : camp(0)->getItemList())
            if (e.item && e.item->id == id)
                n += e.count;
        return n;
    }
};

TEST_F(DispatchWork, StartTakesTheTaskCostAndHoldsTheGroup)
{
    CWork& w = started();
    EXPECT_EQ(w.type, 38);
    EXPECT_EQ(w.workClass, 2);
    EXPECT_EQ(w.money, 700); // the last money requirement wins
    EXPECT_EQ(w.food, 50);
    EXPECT_EQ(city(1)->money, 4300);
    EXPECT_EQ(city(1)->food, 4950);
    EXPECT_EQ(city(1)->getMonthStats()[13 + 7], 700);
    EXPECT_EQ(city(1)->getMonthStats()[39 + 9], 50);
    TDispatchData& d = data(w);
    EXPECT_EQ(d.remaindtime, 3);
    EXPECT_EQ(d.workgeneral[0], officer(1)->id);
    EXPECT_EQ(d.workgeneral[2], 4444);
    EXPECT_EQ(d.workgeneral[3], 0);
    ASSERT_TRUE(d.target == city(1) || d.target == city(2));

    // Cancelled before it set out, the cost goes back.
    EXPECT_EQ(w.cancel(), 1);
    EXPECT_TRUE(w.isIdle());
    EXPECT_EQ(city(1)->money, 5000);
    EXPECT_EQ(city(1)->food, 5000);
    EXPECT_EQ(city(1)->getMonthStats()[13 + 7], 0);
}

TEST_F(DispatchWork, AnUnknownTaskTakesNothingAndYieldsNothing)
{
    CWork& w = started(99);
    EXPECT_EQ(w.money, 0);
    EXPECT_EQ(city(1)->money, 5000);
    std::vector<CDispatchTaskWork::Entry> a, b, c;
    CDispatchTaskWork::collectRewards(w, a, b, c);
    EXPECT_TRUE(a.empty() && b.empty() && c.empty());
}

TEST_F(DispatchWork, MovesBetweenAreaCitiesOnlyOnDayTwo)
{
    CWork& w = staying();
    CCity* first = data(w).target;
    CCity* other = first == city(1) ? city(2) : city(1);
    freezeDraws(0); // every chance succeeds
    for (int day : {1, 3, 15, 29, 30}) {
        EXPECT_EQ(runDay(w, day), 1) << day;
        EXPECT_EQ(data(w).target, first) << day;
        EXPECT_EQ(w.phase, 7);
    }
    runDay(w, 2);
    EXPECT_EQ(data(w).target, other);
    EXPECT_EQ(w.phase, 4);
}

TEST_F(DispatchWork, ADrawOfTheCurrentCityRollsAgainWithinTheDay)
{
    // City 2 goes to the first computer camp: the capital is the area's only player city.
    camp(0)->removeCity(city(2));
    camp(1)->addCity(city(2));
    CWork& w = staying();
    ASSERT_EQ(data(w).target, city(1));
    freezeDraws(0); // every roll to move on succeeds and draws the same city
    EXPECT_EQ(runDay(w, 2), 1);
    EXPECT_EQ(data(w).target, city(1));
    EXPECT_EQ(data(w).inTargetCity, 1);
    EXPECT_EQ(w.state, 2);
}

TEST_F(DispatchWork, TheMonthsLeftCountDownOnDayThirtyToZero)
{
    CWork& w = staying();
    for (int month = 0; month < 5; ++month) {
        w.endDay(29);
        w.endDay(30);
    }
    EXPECT_EQ(data(w).remaindtime, 0);
}

TEST_F(DispatchWork, RewardsAreScaledRoundedAndRaisedByTheBonus)
{
    CWork& w = staying();
    struct Case {
        int draw; // the frozen raw draw: the scale factor is 0.85 + 0.3 x draw / 32768
        int bonusParam;
        int extra1, item, money, food;
    };
    // 0.85 x 3 = 2.55 -> 3 and 0.85 x 10 = 8.5 -> 9 (halves away from zero); with the bonus of 10 percent
    // 9 -> 9.9 -> 10.
    const Case cases[] = {
        {0, 999, 3, 9, 9, 3}, {16384, 999, 3, 10, 10, 3}, {0, 11, 3, 10, 10, 3}, {32767, 999, 3, 11, 11, 3}};
    for (const Case& c : cases) {
        items()->getDispatchTables().dispatchTasks[7].extraPoints[0].second = c.bonusParam;
        freezeDraws(c.draw);
        std::vector<CDispatchTaskWork::Entry> items1, items2, money;
        CDispatchTaskWork::collectRewards(w, items1, items2, money);
        ASSERT_GE(items1.size(), 1u);
        EXPECT_EQ(items1[0], (CDispatchTaskWork::Entry{5, c.extra1})) << c.draw;
        EXPECT_EQ(items2, (std::vector<CDispatchTaskWork::Entry>{{6, c.item}})) << c.draw;
        ASSERT_EQ(money.size(), 3u);
        EXPECT_EQ(money[0], (CDispatchTaskWork::Entry{1, c.money})) << c.draw;
        EXPECT_EQ(money[1], (CDispatchTaskWork::Entry{2, c.food})) << c.draw;
    }
}

TEST_F(DispatchWork, CollectedRewardsReachTheCampAndItsCapital)
{
    CWork& w = staying();
    freezeDraws(16384); // a factor of 1
    const int money = city(1)->money;
    const int food = city(1)->food;
    std::vector<CDispatchTaskWork::Entry> items1, items2, currencies;
    CDispatchTaskWork::collectRewards(w, items1, items2, currencies);
    // Officer 11 in the group raises every amount by 10 percent: 3 -> 3.3 -> 3, 10 -> 11.
    EXPECT_EQ(storeCount(5), 3);
    EXPECT_EQ(storeCount(6), 11);
    EXPECT_EQ(city(1)->money, money + 11);
    EXPECT_EQ(city(1)->food, food + 3);
    EXPECT_EQ(currencies.size(), 3u); // kind 5 is listed but adds nothing
}

TEST_F(DispatchWork, TheSpecialRewardIsDrawnWithTheGameGenerator)
{
    CWork& w = staying();
    const auto special = [&w](int seed) {
        seedRandom(seed);
        std::vector<CDispatchTaskWork::Entry> items1, items2, money;
        CDispatchTaskWork::collectRewards(w, items1, items2, money);
        return items1;
    };
    // The chance is 40 + 30 (officer 12 is in the group) percent; over many seeds it is met often enough to
    // show that the same seed gives the same special reward and that the count bonus of 2 is added.
    int drawn = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        const auto first = special(seed);
        EXPECT_EQ(special(seed), first) << seed;
        if (first.size() == 2) {
            ++drawn;
            const int id = first[1].first;
            EXPECT_TRUE(id == 30 || id == 32 || id == 1) << id;
            EXPECT_EQ(first[1].second, (id == 30 ? 1 : id == 32 ? 2 : 3) + 2);
        }
    }
    EXPECT_GT(drawn, 10);
    const auto& pool = items()->findDispatchTask(7)->itemRewardsExtra2;
    EXPECT_EQ(pool[0].first, 30); // the table keeps its order
    EXPECT_EQ(pool[2].first, 1);
}

TEST_F(DispatchWork, RiskChoiceComparesTheRawDrawWithTheParam)
{
    CWork& w = staying();
    struct Case {
        int raw;
        int before, after;
    };
    // The entry of Param 0 never matches; 3000 and above the draw -> state 1, 8000 -> 4, 9000 of an unknown
    // kind leaves him as he is, and a draw above every Param cures.
    const Case cases[] = {{0, 0, 1},    {3000, 0, 1}, {3001, 0, 4}, {8000, 1, 4},
                          {8001, 4, 4}, {8001, 0, 0}, {9001, 4, 0}, {32767, 7, 0}};
    for (const Case& c : cases) {
        officer(1)->health = c.before;
        officer(2)->health = c.before;
        freezeDraws(c.raw);
        std::vector<CDispatchTaskWork::Entry> a, b, m;
        CDispatchTaskWork::collectRewards(w, a, b, m);
        EXPECT_EQ(officer(1)->getHealthState(), c.after) << c.raw;
        EXPECT_EQ(officer(2)->getHealthState(), c.after) << c.raw;
    }
}

TEST_F(DispatchWork, ACancelUnderWayWalksTheGroupHome)
{
    CWork& follower = workOf(officer(2));
    follower.startTaskCompanion(0, 7, officer(1)->id);
    CWork& w = staying();
    EXPECT_EQ(w.cancel(), 0);
    EXPECT_EQ(w.state, 3);
    EXPECT_EQ(w.phase, 6);
    EXPECT_EQ(follower.state, 3);
    EXPECT_EQ(follower.phase, 6);
    int answer = 0;
    for (int day = 1; day < 60 && answer != 3; ++day)
        answer = runDay(w, day);
    EXPECT_EQ(answer, 3);
    EXPECT_TRUE(w.isIdle());
    EXPECT_EQ(w.posx, city(1)->getMapPosition().first);
}

TEST_F(DispatchWork, AHomeNoRoadReachesEndsTheWalkAtHome)
{
    CWork& w = staying();
    w.cancel();
    // Every road cell blocked: the route cannot arrive, so the walk sets him down at home.
    for (int x = 0; x < 25; ++x)
        for (int y = 0; y < 9; ++y)
            CWorldRoad::getInstance()->setBlocked(x, y, true);
    int answer = 0;
    for (int day = 1; day < 10 && answer != 3; ++day)
        answer = runDay(w, day);
    EXPECT_EQ(answer, 3);
    EXPECT_TRUE(w.isIdle());
}

TEST_F(DispatchWork, SaveAndLoadMidTask)
{
    CWork& w = started();
    runDay(w, 3);
    const std::string text = saved(w);
    EXPECT_NE(text.find("<workdata workarea=\"0\"cityx="), std::string::npos) << text;
    EXPECT_NE(text.find("taskid=\"7\"remaindtime=\"3\"workgeneral0=\"11\"workgeneral1=\"12\"workgeneral2=\"4444\""),
              std::string::npos)
        << text;
    CCity* target = data(w).target;
    w.reset();
    loadInto(w, text);
    ASSERT_EQ(w.type, 38) << text;
    const TDispatchData& d = data(w);
    EXPECT_EQ(d.taskid, 7);
    EXPECT_EQ(d.remaindtime, 3);
    EXPECT_EQ(d.target, target);
    EXPECT_EQ(d.workgeneral[1], officer(2)->id);
    EXPECT_EQ(d.workgeneral[2], 0); // names no general in play
    EXPECT_EQ(w.getTargetCity(), target);
    EXPECT_EQ(w.money, 700);
    // The loaded task goes on where it stood.
    EXPECT_EQ(runDay(w, 4) == 0 || w.state == 2, true);

    // A saved target city that does not exist drops the work.
    std::string broken = text;
    const std::size_t at = broken.find("targetcity=\"") + std::string("targetcity=\"").size();
    broken.replace(at, broken.find('"', at) - at, "99");
    loadInto(w, broken);
    EXPECT_TRUE(w.isIdle());
}

} // namespace
