/*
 * Puts questions to a camp about its money, troops, title, borders, marches and possible targets,
 * by changing a small world and comparing the answers. Each of the three camps starts with two
 * cities: camp 0, the player's, has 1 and 2, camp 1 has 3 and 4, camp 2 has 5 and 6, and the
 * expected lists follow from which of these touch. The campaign's works list and the stage's
 * country names are shared state that the tests fill by hand, so the common teardown empties both.
 * The target tests also load a road first, because part of their answers depends on a route.
 */
#include "WorldFixture.h"

#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

class CampQueriesTest : public WorldFixture {
protected:
    void TearDown() override
    {
        // The list holds bare pointers obtained from generals, so it is emptied before the base
        // teardown runs.
        campaignInPlay().works.clear();
        CLanguageManager::getInstance()->stageNameTable(CLanguageManager::kCountryNames).clear();
        WorldFixture::TearDown();
    }

    static COfficial* office(int id) { return COfficialManager::getInstance()->getOfficial(id); }

    // A null entry becomes 0, so a comparison shows it as a wrong id instead of crashing.
    static std::vector<int> ids(const std::vector<CCity*>& list)
    {
        std::vector<int> out;
        for (const CCity* c : list)
            out.push_back(c ? c->id : 0);
        return out;
    }
};

TEST_F(CampQueriesTest, CampWithoutCitiesAnswersZeroAndNothing)
{
    CCamp* empty = CCampManager::getInstance()->createCamp(7);
    // In play, but with no city, leader or capital given to it: the totals must come out as 0 and
    // the lookups as empty.
    empty->active = 1;
    EXPECT_EQ(empty->getTotalMoney(), 0);
    EXPECT_EQ(empty->getTotalTroops(), 0);
    EXPECT_EQ(empty->getTotalPeople(), 0);
    EXPECT_EQ(empty->getLastMonthMoneyBalance(), 0);
    EXPECT_EQ(empty->getMarchingSoldiers(), 0);
    EXPECT_FALSE(empty->hasOfficedGenerals());
    EXPECT_EQ(empty->getFlagCharacter(), "");
    // The list is handed over with a city already in it, and that leftover must not enter the
    // returned count.
    std::vector<CCity*> border{city(1)};
    EXPECT_EQ(empty->collectBorderCities(border), 0);
    std::vector<CCamp*> camps;
    EXPECT_EQ(empty->collectNeighbourCamps(camps), 0);
    EXPECT_EQ(empty->nearestOwnCity(city(1)), nullptr);
}

TEST_F(CampQueriesTest, LastMonthBalanceAddsTheNegativeExpense)
{
    city(1)->mmr = 500;
    city(1)->mme = -700;
    city(2)->mfr = 90;
    city(2)->mfe = -40;
    // The expense is stored as a negative number, so the balance is a plain sum: 500 + (-700) =
    // -200 for money, 90 + (-40) = 50 for food. Subtracting it would give 1200 and 130.
    EXPECT_EQ(camp(0)->getLastMonthMoneyBalance(), -200);
    EXPECT_EQ(camp(0)->getLastMonthFoodBalance(), 50);
}

TEST_F(CampQueriesTest, CountryNameAndRankNeedARulerOfficeAndATitle)
{
    // Title t is named by the stage's entry t - 1.
    auto& names = CLanguageManager::getInstance()->stageNameTable(CLanguageManager::kCountryNames);
    names[11] = "Wei";
    names[0] = "Lorvane";
    struct Case {
        int office; // -1 = none
        int country;
        const char* name;
        int id, rank;
    };
    // Offices 335, 336 and 337 give ranks 1, 2 and 3, and only together with a title other than 0.
    // Office 336 with title 0 and office 5 with title 12 each fail one half of that, and both read
    // "---" with id and rank 0.
    const Case cases[] = {
        {336, 0, "---", 0, 0}, {337, 12, "Wei", 12, 3}, {335, 12, "Wei", 12, 1},
        {5, 12, "---", 0, 0},  {-1, 12, "---", 0, 0},  {336, 1, "Lorvane", 1, 2},
    };
    CCamp* c = camp(1);
    for (const Case& k : cases) {
        leader(1)->official = k.office < 0 ? nullptr : office(k.office);
        c->contryid = k.country;
        char buffer[128];
        // Starts at a value no case expects, so a call that leaves the rank unwritten fails even
        // where 0 is the answer.
        int rank = -1;
        EXPECT_STREQ(c->getCountryName(buffer, sizeof buffer), k.name) << k.office << "/" << k.country;
        EXPECT_EQ(c->getCountryRank(&rank), k.id) << k.office << "/" << k.country;
        EXPECT_EQ(rank, k.rank) << k.office << "/" << k.country;
    }
    // No stage entry at key 2: the title's own language text, in the buffer all the same.
    leader(1)->official = office(335);
    c->contryid = 3;
    char named[128];
    c->getCountryName(named, sizeof named);
    EXPECT_STREQ(named, CLanguageManager::getInstance()->getText(3 + 7685));
    // A missing leader gives an empty name, while a leader without a ruler's office gives "---".
    c->setLeader(nullptr);
    char buffer[128];
    EXPECT_STREQ(c->getCountryName(buffer, sizeof buffer), "");
}

TEST_F(CampQueriesTest, OnlyPlayerAroundNeedsEveryBorderCityOwned)
{
    // Camp 1 (cities 3, 4) borders city 2 of the player and city 5 of camp 2.
    CCamp* c = camp(1);
    EXPECT_FALSE(c->onlyPlayerAround());
    // City 2 is already the player's, so handing over city 5 makes the whole border his.
    city(5)->setCamp(camp(0));
    EXPECT_TRUE(c->onlyPlayerAround());
    city(5)->setCamp(nullptr);
    EXPECT_FALSE(c->onlyPlayerAround()) << "a border city without owner";
    // Here one border city of the player is enough, and the ownerless city 5 does not matter.
    EXPECT_EQ(c->getPlayerCampIfNeighbour(), camp(0));
}

TEST_F(CampQueriesTest, PolicyTargetGridByGroupAndPosition)
{
    CCamp* c = camp(2);
    // The outer index is the group and becomes the grid's row, the inner one is the position and
    // becomes the column: city 6 stands second in group 0 and so lands in grid[0][1].
    c->camppolicyinfo = {{4, 6}, {3}, {0, 2}};
    CCity* grid[CCamp::kPolicyGridSize][CCamp::kPolicyGridSize];
    std::memset(grid, 0xFF, sizeof grid); // every cell must be written
    c->collectPolicyTargetGrid(grid);
    int filled = 0;
    for (auto& row : grid)
        for (CCity* cell : row)
            filled += cell != nullptr;
    // Five ids are listed and one of them is 0, which leaves 4. A cell still holding the 0xFF
    // pattern would count as filled and raise the sum.
    EXPECT_EQ(filled, 4);
    EXPECT_EQ(grid[0][0], city(4));
    EXPECT_EQ(grid[0][1], city(6));
    EXPECT_EQ(grid[1][0], city(3));
    EXPECT_EQ(grid[2][0], nullptr) << "an id of 0 stays empty";
    EXPECT_EQ(grid[2][1], city(2));
}

TEST_F(CampQueriesTest, MarchingSoldiersCountOnlyTheCampsMarches)
{
    // Turns the general's own work record into the given kind with one army, then lists that same
    // record with the campaign. The troops are reset first so that only this army is counted.
    auto march = [](CGeneral* g, int type, int soldiers) {
        CWork* w = g->getWork();
        w->type = type;
        w->troops.reset();
        CArmyUnit unit;
        unit.armyType = 1;
        unit.soldiers = soldiers;
        w->troops.addArmy(unit);
        campaignInPlay().works.push_back(w);
    };
    march(officer(3), 6, 700);
    march(officer(4), 7, 50); // a reinforcement is not a march
    march(officer(5), 6, 900);
    // Officers 3 and 4 both serve camp 1, so counting the reinforcement as well would give 750.
    EXPECT_EQ(camp(1)->getMarchingSoldiers(), 700);
    EXPECT_EQ(camp(2)->getMarchingSoldiers(), 900);
    EXPECT_EQ(camp(0)->getMarchingSoldiers(), 0);
}

TEST_F(CampQueriesTest, Figurehead8007InTheCapital)
{
    CGeneral* figurehead = general(CGeneralManager::kFigureheadId);
    EXPECT_FALSE(camp(0)->capitalHostsGeneral8007());
    // Figurehead and capital now share the null city, so a bare comparison of the two would match.
    figurehead->setCity(CCityManager::getInstance()->getNullCity());
    camp(0)->setCapital(CCityManager::getInstance()->getNullCity());
    EXPECT_FALSE(camp(0)->capitalHostsGeneral8007()) << "the null city is no city";
    camp(0)->setCapital(city(1));
    city(1)->addOfficer(figurehead);
    EXPECT_TRUE(camp(0)->capitalHostsGeneral8007());
    EXPECT_FALSE(camp(1)->capitalHostsGeneral8007());
}

TEST_F(CampQueriesTest, OfficedGeneralsLeaveOutTheLeaderAndTheEmptyOffice)
{
    CCamp* c = camp(0);
    // Office 0 is an office object too, not a null pointer, so a mere null check would count this
    // officer.
    officer(1)->official = office(0);
    leader(0)->official = office(5);
    EXPECT_FALSE(c->hasOfficedGenerals());
    officer(2)->official = office(5);
    EXPECT_TRUE(c->hasOfficedGenerals());
    // He keeps office 5; only his work changes, and that alone takes him out of the answer.
    officer(2)->getWork()->type = 6; // away on a march
    EXPECT_FALSE(c->hasOfficedGenerals());
}

TEST_F(CampQueriesTest, PlayerCitiesAroundLeaveOutTheExcludedAndEmptyOnes)
{
    // The list starts with city 6 and must end with city 2 in front, so old content is replaced,
    // not appended to.
    std::vector<CCity*> list{city(6)};
    EXPECT_EQ(CCamp::collectPlayerCitiesAround(city(3), nullptr, nullptr, list), 1);
    EXPECT_EQ(list[0], city(2));
    EXPECT_EQ(CCamp::collectPlayerCitiesAround(city(3), city(2), nullptr, list), 0);
    // The longer overload takes one more city to leave out. Excluding city 2 does not affect city
    // 1, which is the one found beside city 6.
    EXPECT_EQ(CCamp::collectPlayerCitiesAround(city(6), nullptr, nullptr, city(2), list), 1); // city 1
    city(1)->officers.clear();
    EXPECT_EQ(CCamp::collectPlayerCitiesAround(city(6), nullptr, nullptr, list), 0) << "no officer there";
}

TEST_F(CampQueriesTest, FlagCharacterOfSurnameOrCountryTitle)
{
    CCamp* c = camp(2);
    EXPECT_EQ(c->getFlagCharacter(), "S");
    // Two characters of three bytes each in UTF-8; the flag takes the first three bytes.
    leader(2)->strsurname = "\xE5\xBC\xA0\xE4\xB8\x89";
    EXPECT_EQ(c->getFlagCharacter(), "\xE5\xBC\xA0") << "one whole character, not one byte";
    leader(2)->official = office(336);
    CLanguageManager::getInstance()->stageNameTable(CLanguageManager::kCountryNames)[11] = "Wei";
    c->contryid = 12;
    // With a ruler's office and title 12 the flag comes from the country name in entry 11 and no
    // longer from the surname.
    EXPECT_EQ(c->getFlagCharacter(), "W");
    c->contryid = 0;
    // Called for its side effect: this question can write contryid. Only the range 1 to 63 is
    // checked, since the title chosen is not fixed here.
    c->getFlagCharacter();
    EXPECT_GE(c->contryid, 1) << "a ruler without a title is given one first";
    EXPECT_LE(c->contryid, 63);
}

class CampTargetsTest : public CampQueriesTest {
protected:
    void SetUp() override
    {
        CampQueriesTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no target is judged
        // without the road.
        ASSERT_TRUE(loadTinyRoad());
    }
};

TEST_F(CampTargetsTest, SpecialTargetsNeedTheSwitchAndARoadThroughOwnLand)
{
    CCamp* c = camp(2); // cities 5 (x 17) and 6 (x 20)
    // All three extra cities become neighbours of city 6, but only 110 may be added: 111 has no
    // road to it and 112 is marked empty.
    CCity* onRoad = addExtraCity(110, 23, 5);
    CCity* offRoad = addExtraCity(111, 23, 8);
    CCity* empty = addExtraCity(112, 24, 5);
    for (CCity* extra : {onRoad, offRoad, empty}) {
        city(6)->neighbours.push_back(extra);
        extra->markOccupied();
    }
    empty->markEmpty();

    // Handed over as 2, 1 and expected back as 1, 2, so the result is in ascending order of id.
    std::vector<CCity*> list{city(2), city(1)};
    EXPECT_EQ(c->collectSpecialTargets(city(5), list, true), 2) << "switch 0 off: the candidates alone";
    EXPECT_EQ(ids(list), (std::vector<int>{1, 2}));

    CCampManager::getInstance()->setDlcBit(0, true);
    list = {city(2)};
    EXPECT_EQ(c->collectSpecialTargets(city(5), list, false), 1) << "no route asked for, none added";
    list = {city(2)};
    EXPECT_EQ(c->collectSpecialTargets(city(5), list, true), 2);
    EXPECT_EQ(ids(list), (std::vector<int>{2, 110}));
    // A city out of play is no target even with the switch on and the road open. The list was
    // cleared, so no candidate hides the zero.
    onRoad->enabled = false;
    list.clear();
    EXPECT_EQ(c->collectSpecialTargets(city(5), list, true), 0);
}

TEST_F(CampTargetsTest, ReachableTargetsAroundTheCampAndTheStartCity)
{
    CCamp* c = camp(1); // cities 3 and 4 between city 2 and city 5
    std::vector<CCity*> list{city(6)};
    EXPECT_EQ(c->collectReachableTargets(city(3), list, false), 1);
    EXPECT_EQ(ids(list), (std::vector<int>{4})) << "without flag: the start city's own neighbours";
    // With the flag the search covers the border of the whole camp as well as its own cities. That
    // brings in the start city 3 itself and city 5, which only city 4 touches.
    EXPECT_EQ(c->collectReachableTargets(city(3), list, true), 4);
    EXPECT_EQ(ids(list), (std::vector<int>{2, 3, 4, 5}));
    city(5)->enabled = false;
    EXPECT_EQ(c->collectReachableTargets(city(3), list, true), 3);
    EXPECT_EQ(ids(list), (std::vector<int>{2, 3, 4}));
}

} // namespace

// The question of one neighbour camp answers as the list of them does, for every pair of camps and for a
// camp that is none of the list's: itself, one out of play, none; a city out of play borders nobody.
TEST_F(CampQueriesTest, ANeighbourCampIsOneOfTheNeighbourCampsList)
{
    // This camp owns city 6 but is out of play, so it has a border with others and still may not
    // count as a neighbour.
    CCamp* gone = CCampManager::getInstance()->createCamp(7);
    gone->active = 0;
    city(6)->setCamp(gone);
    // Compares the two ways of asking for each asker and each candidate. The null pointer and the
    // asker itself are among the candidates, since neither may be in the list.
    auto agree = [&](const char* what) {
        std::vector<CCamp*> all{camp(0), camp(1), camp(2), gone, nullptr};
        for (CCamp* a : {camp(0), camp(1), camp(2)}) {
            std::vector<CCamp*> list;
            a->collectNeighbourCamps(list);
            for (CCamp* b : all)
                EXPECT_EQ(a->isNeighbourCamp(b), std::find(list.begin(), list.end(), b) != list.end())
                    << what << ": camp " << (a->id) << " and " << (b ? b->id : -1);
        }
    };
    agree("the ring");
    EXPECT_TRUE(camp(0)->isNeighbourCamp(camp(1)));
    EXPECT_FALSE(camp(0)->isNeighbourCamp(gone)) << "a camp out of play";
    EXPECT_FALSE(camp(1)->isNeighbourCamp(camp(1)));
    city(2)->enabled = 0;
    agree("city 2 out of play");
    EXPECT_FALSE(camp(1)->isNeighbourCamp(camp(0))) << "only city 2 of camp 0 touched camp 1";
}
