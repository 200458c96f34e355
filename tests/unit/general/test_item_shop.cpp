/*
 * Checks how the reward tables stock the shop by weighted draws and fill the campaign's lists of
 * reward ids. Each test feeds its own rows through a reader over texts in memory, and the results
 * land in the campaign counters, not in the tables. Those counters carry over from one seeding to
 * the next, so tests clear a list before they seed it again. Where the outcome hangs on chance,
 * the draws are frozen or seeded, or the rows leave only one possible result. The files load as a
 * chain, so a bad one can also cost the tables behind it.
 */
#include "ItemEconomyFixture.h"

#include "../common/FatalStopCapture.h"
#include "../game/works/ScriptedDraws.h"

#include "common/GameRandom.h"
#include "general/CItemRewardTables.h"
#include "platform/FileIO.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <vector>

namespace {

// Holds the tables under test and makes instances for ids 1, 5, 6 and 30, so rows that name them
// have an item to offer.
class ItemShop : public ItemEconomyFixture {
protected:
    void SetUp() override
    {
        ItemEconomyFixture::SetUp();
        put({1, 5, 6, 30});
    }
    void TearDown() override
    {
        // Frozen draws have to be let go here, or the next test would run with a fixed generator.
        releaseDraws();
        ItemEconomyFixture::TearDown();
    }
    // Returns the one member that each call loads anew, so a reference from an earlier call shows
    // the new rows too.
    CItemRewardTables& tablesWith(const Files& files)
    {
        m_tables.load(reader(files));
        return m_tables;
    }
    CItemRewardTables& shopOf(const std::string& rows)
    {
        return tablesWith({{CItemRewardTables::kShopPath, R"({"s": [)" + rows + "]}"}});
    }
    static std::vector<ShopOffer>& shop() { return camps()->counters.shopItems; }
    static std::vector<int> shopIds()
    {
        std::vector<int> ids;
        // An offer without an item becomes -1, so it shows up as a mismatch in the comparison
        // instead of a crash on a null pointer.
        for (const ShopOffer& o : shop())
            ids.push_back(o.item ? o.item->id : -1);
        return ids;
    }
    CItemRewardTables m_tables;
};

TEST_F(ItemShop, TheCapitalsDimSetsTheNumberOfDraws)
{
    CItemRewardTables& t = shopOf(R"({"ID": 6, "Rate": 1})");
    // The number of draws is 10 plus the dim held within 0 to 3: -4 counts as 0 and gives 10, 9
    // counts as 3 and gives 13. With a single row that can be offered, each draw adds one offer,
    // so the shop's size shows the draws.
    const struct {
        int dim;
        std::size_t size;
    } cases[] = {{0, 10}, {1, 11}, {2, 12}, {3, 13}, {-4, 10}, {9, 13}};
    for (const auto& c : cases) {
        city(1)->dim = c.dim;
        t.restockShop();
        EXPECT_EQ(shop().size(), c.size) << "dim " << c.dim;
    }
    for (const ShopOffer& o : shop()) {
        EXPECT_EQ(o.value, 1);
        EXPECT_EQ(o.extra[0], 0);
        EXPECT_EQ(o.extra[1], 0);
    }
}

TEST_F(ItemShop, ZeroWeightsAreChosenWhenTheirDrawGivesZero)
{
    CItemRewardTables& t = shopOf(R"({"ID": 1, "Rate": 0}, {"ID": 5, "Rate": 0}, {"ID": 6, "Rate": 5})");
    // With the unique mark off, who holds the spear plays no part and the weights alone decide.
    items()->findItem(1)->unique = 0;
    // Every draw over the total of 5 gives 0: the first row takes every draw.
    freezeDraws(10);
    t.restockShop();
    EXPECT_EQ(shopIds(), std::vector<int>(10, 1));
    // A draw of 1 passes both zero rows by.
    freezeDraws(11);
    // The frozen 11 comes to 1 over the total of 5, which is above both weights of 0, so the row
    // of weight 5 takes all ten draws.
    t.restockShop();
    EXPECT_EQ(shopIds(), std::vector<int>(10, 6));
}

TEST_F(ItemShop, ATakenUniqueItemTakesEveryDrawAndLeavesTheShopEmpty)
{
    CItemRewardTables& t = shopOf(R"({"ID": 1, "Rate": 3})");
    CGameItem* spear = items()->findItem(1);
    spear->unique = 1;
    spear->setOwner(leader(0));
    // An offer left from before shows that a restock throws the old stock away even when it finds
    // nothing new to add.
    shop().push_back({spear, 1, {0, 0}});
    t.restockShop();
    EXPECT_TRUE(shop().empty());
    // Not held by anyone, the same unique item is offered on every draw.
    spear->clearOwners();
    t.restockShop();
    EXPECT_EQ(shopIds(), std::vector<int>(10, 1));
    // An item in a camp's storehouse counts as taken, just like one held by a general.
    spear->setOwnerCamp(camp(1));
    t.restockShop();
    EXPECT_TRUE(shop().empty());
}

TEST_F(ItemShop, AnEmptyTableEndsTheRestockWithAnEmptyShop)
{
    // Without rows there is no total to draw over, yet the old offer still has to go.
    CItemRewardTables& t = tablesWith({});
    shop().push_back({items()->findItem(6), 1, {0, 0}});
    t.restockShop();
    EXPECT_TRUE(shop().empty());
}

TEST_F(ItemShop, ARowWithoutAnInstanceCountsAsADrawAndAddsNothing)
{
    // Id 77 has no instance: its row holds no item.
    CItemRewardTables& t = shopOf(R"({"ID": 77, "Rate": 1}, {"ID": 6, "Rate": 3})");
    // The row stays in the table with its id and weight, so it goes on using up draws that another
    // row could have won.
    ASSERT_EQ(t.shopRows.size(), 2u);
    EXPECT_EQ(t.shopRows[0].itemId, 77);
    freezeDraws(0); // every draw chooses the empty row
    t.restockShop();
    EXPECT_TRUE(shop().empty());
    freezeDraws(2); // every draw passes it by
    t.restockShop();
    EXPECT_EQ(shopIds(), std::vector<int>(10, 6));
}

// The item instances are made again for every campaign (a new game, a restore): the shop read before
// stocks the new campaign's instances, never the freed ones of the last.
TEST_F(ItemShop, TheShopStocksTheInstancesOfTheCampaignInPlay)
{
    CItemRewardTables& t = shopOf(R"({"ID": 6, "Rate": 1})");
    // The tables were loaded before this release, so an item pointer kept from that time would now
    // be dangling. The restock has to find the item by its id at the time it runs.
    items()->releaseAll();
    put({6});
    t.restockShop();
    ASSERT_FALSE(shop().empty());
    EXPECT_EQ(shop().front().item, items()->findItem(6));
}

TEST_F(ItemShop, ARowWinsWhenItsDrawIsNotAboveItsWeight)
{
    // Of two rows of weight 1 the first draws 0 or 1 over the total of 2, never above its weight.
    CItemRewardTables& t = shopOf(R"({"ID": 5, "Rate": 1}, {"ID": 6, "Rate": 1})");
    seedRandom(7);
    t.restockShop();
    EXPECT_EQ(shopIds(), std::vector<int>(10, 5));
}

// Same fixture and helpers under another name, so the tests of the id lists are reported apart
// from the shop's.
class ItemRewardLists : public ItemShop {};

TEST_F(ItemRewardLists, ContentListsNeedSwitchZeroAndSwitchThreeFiltersTheCampaignIds)
{
    const Files files = {{CItemRewardTables::kYmzPath, R"({"y": [{"ID": 92200}, {"ID": 92201}, {"ID": 92296},
                                                                   {"ID": 92297}, {"ID": 6}]})"},
                         {CItemRewardTables::kSzPath, R"({"s": [{"ID": 5}]})"}};
    CItemRewardTables& t = tablesWith(files);
    auto& list = camps()->counters.ymzitemidlist;
    // Switch 0 is still off at this point, so the seeding leaves the list empty.
    t.seedYmzItems();
    EXPECT_TRUE(list.empty());
    setSwitch(0, true);
    t.seedYmzItems();
    EXPECT_EQ(list, (std::vector<int>{92200, 92201, 92296, 92297, 6}));
    // A filled list stays as it is.
    t.seedYmzItems();
    EXPECT_EQ(list.size(), 5u);

    // Emptied by hand, because a seeding leaves a filled list alone and the filter would never
    // show.
    list.clear();
    setSwitch(3, true);
    items()->findItem(6)->unique = 1;
    items()->findItem(6)->setOwner(leader(0));
    t.seedYmzItems();
    // Switch 3 takes out 92201 and 92296 but not their neighbours 92200 and 92297. Item 6 is
    // missing for another reason: it is unique and held, so it stays in ymzIds and is only kept
    // out of the campaign's list.
    EXPECT_EQ(list, (std::vector<int>{92200, 92297}));
    EXPECT_EQ(t.ymzIds, (std::vector<int>{92200, 92297, 6}));
    t.seedSzItems();
    EXPECT_EQ(camps()->counters.szitemidlist, (std::vector<int>{5}));
}

TEST_F(ItemRewardLists, TournamentAnniversaryFlowerAndHorseLists)
{
    const Files files = {{CItemRewardTables::kTournamentPath, R"({"t": [{"ID": 5}, {"ID": 30}]})"},
                         {CItemRewardTables::kAnniversaryPath, R"({"a": [{"ID": 7}]})"},
                         {CItemRewardTables::kFlowerCardPath, R"({"f": [{"ID": 90005, "rate": 3, "type": 3},
             {"ID": 90001, "rate": 4, "type": 1}, {"ID": 61, "rate": 5, "type": 2},
             {"ID": 90003, "rate": 6, "type": 7}, {"ID": 90001, "rate": 9, "type": 2}]})"},
                         {CItemRewardTables::kHorseRacePath, R"({"h": [{"ID": 31, "type": 1, "class": 1},
             {"ID": 32, "type": 1, "class": 2}, {"ID": 33, "type": 2, "class": 2}, {"ID": 34, "type": 5}]})"}};
    CItemRewardTables& t = tablesWith(files);
    CCampaignCounters& c = camps()->counters;

    t.seedTournamentItems();
    t.seedTournamentItems();
    // This list has no check for being filled: each call appends the table's rows once more.
    EXPECT_EQ(c.tournamentitems, (std::vector<int>{5, 30, 5, 30}));

    t.seedAnniversaryItems();
    EXPECT_EQ(c.anniversaryitems, std::vector<int>{7});
    c.anniversaryitems.clear();
    // Once an instance of 90141 exists, the anniversary seeding adds nothing, even to an empty
    // list.
    put({90141});
    t.seedAnniversaryItems();
    EXPECT_TRUE(c.anniversaryitems.empty());

    t.seedFlowerCardItems();
    // The list comes out in rising order with 90001 only once, although the file begins with
    // 90005. Sorting by type still counts the repeated row: 90001 appears with 61 among the ids of
    // type 2.
    EXPECT_EQ(c.hpitemidlist, (std::vector<int>{90001, 90003, 90005}));
    EXPECT_EQ(t.flowerCardRate.at(90001), 4); // the first row of an id
    EXPECT_EQ(t.flowerCardIds[1], (std::vector<int>{61, 90001}));

    t.seedHorseRaceRewards();
    // Rows of type 1 fill the pool, and with switch 3 only those of class 2, which leaves 32. Id
    // 33 has type 2 and goes to the second list.
    EXPECT_EQ(c.hritemidlist, (std::vector<int>{31, 32}));
    c.hritemidlist.clear();
    setSwitch(3, true);
    t.seedHorseRaceRewards();
    EXPECT_EQ(c.hritemidlist, std::vector<int>{32});
    EXPECT_EQ(t.horseRaceIds2, std::vector<int>{33});
}

// The campaign's own pools (the horse race's, the flower card's, the tournament's) draw on the reward tables the
// game loaded, with no stand-in links installed: an empty pool used to stay empty in the shipped game.
TEST_F(ItemRewardLists, TheCampaignPoolsDrawOnTheLoadedTablesWithoutStandIns)
{
    // The campaign's pools read the shared instance, not m_tables, so the test rows have to be
    // loaded there.
    CItemRewardTables* shipped = CItemRewardTables::getInstance();
    shipped->load(reader({{CItemRewardTables::kTournamentPath, R"({"t": [{"ID": 30}]})"},
                          {CItemRewardTables::kFlowerCardPath, R"({"f": [{"ID": 6, "rate": 3, "type": 1}]})"},
                          {CItemRewardTables::kHorseRacePath, R"({"h": [{"ID": 5, "type": 1, "class": 2},
                                                                     {"ID": 1, "type": 2, "class": 2}]})"}}));
    // The grants run while this array is being filled, in the order written. One fitting row for
    // each pool leaves a single possible result, so no draw needs to be fixed.
    struct Drawn {
        const char* pool;
        CGameItem* item;
        int id;
    } cases[] = {{"horse race, its pool", camps()->grantHrItem(1, nullptr), 5},
                 {"horse race, the table's second list", camps()->grantHrItem(2, nullptr), 1},
                 {"flower card, an id out of its pool", camps()->grantHpItem(1234), 6},
                 {"tournament", camps()->drawTournamentItem(), 30}};
    for (const Drawn& c : cases) {
        ASSERT_NE(c.item, nullptr) << c.pool;
        EXPECT_EQ(c.item->modeid, c.id) << c.pool;
    }
    // Puts the shipped tables back, since the shared instance lives on after this test.
    shipped->load([](const char* path) { return readResourceText(path); });
}

TEST_F(ItemRewardLists, ShenshouListsStopAtTheFirstCampaignItemUnlessFiltered)
{
    const Files files = {{CItemRewardTables::kShenshouPath, R"({"s": [{"ID": 92201, "Type": 0}, {"ID": 6, "Type": 0},
        {"ID": 5, "Type": 3}, {"ID": 8, "Type": 4}]})"}};
    CItemRewardTables& t = tablesWith(files);
    auto& lists = camps()->counters.shenshouitemidlist;
    setSwitch(0, true);
    t.seedShenshouItems();
    EXPECT_EQ(lists[0], (std::vector<int>{92201, 6}));
    EXPECT_EQ(lists[3], std::vector<int>{5});
    for (auto& l : lists)
        l.clear();
    // With an instance of 92201 in play and no filter, the list stops at its first row and never
    // gets to 6. Switch 3 removes 92201 beforehand, so 6 is reached.
    put({92201});
    t.seedShenshouItems();
    EXPECT_TRUE(lists[0].empty());
    setSwitch(3, true);
    t.seedShenshouItems();
    EXPECT_EQ(lists[0], std::vector<int>{6});
}

TEST_F(ItemRewardLists, MalformedTables)
{
    const std::string oneRow = R"({"s": [{"ID": 6, "Rate": 2}]})";
    // The same text serves the tournament and the anniversary file: the rows are taken from the
    // first member, whatever its key is.
    const std::string ids = R"({"t": [{"ID": 5}]})";
    struct Case {
        const char* what;
        Files files;
        std::size_t shopRows, tournament, anniversary;
    };
    // A root that is not an object stops the chain, so the first case loses its tournament row. An
    // object whose first member is missing or not an array only gives an empty table, and the
    // third case still reads the tournament file.
    const Case cases[] = {
        {"shop root an array ends the chain",
         {{CItemRewardTables::kShopPath, "[1]"}, {CItemRewardTables::kTournamentPath, ids}},
         0,
         0,
         0},
        {"tournament root a number",
         {{CItemRewardTables::kShopPath, oneRow},
          {CItemRewardTables::kTournamentPath, "3"},
          {CItemRewardTables::kAnniversaryPath, ids}},
         1,
         0,
         0},
        {"first member not an array",
         {{CItemRewardTables::kShopPath, R"({"s": {"ID": 6}})"}, {CItemRewardTables::kTournamentPath, ids}},
         0,
         1,
         0},
        {"rows that are not objects",
         {{CItemRewardTables::kShopPath, R"({"s": [1, "x", null, {"ID": "6"}]})"}},
         4,
         0,
         0},
        {"empty object", {{CItemRewardTables::kShopPath, "{}"}, {CItemRewardTables::kAnniversaryPath, ids}}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // The same tables take one case after another. The third expects no shop rows although the
        // second left one, so a load also has to drop what was there.
        CItemRewardTables& t = tablesWith(c.files);
        EXPECT_EQ(t.shopRows.size(), c.shopRows) << c.what;
        EXPECT_EQ(t.tournamentIds.size(), c.tournament) << c.what;
        EXPECT_EQ(t.anniversaryIds.size(), c.anniversary) << c.what;
        // Rows that are not objects still count as rows and may win a draw, but an offer without
        // an item must never reach the shop.
        t.restockShop();
        for (const ShopOffer& o : shop())
            EXPECT_NE(o.item, nullptr) << c.what;
    }
    FatalStopCapture stop;
    // Text that does not parse is fatal, unlike the wrong shapes above, and the message has to
    // name the file.
    EXPECT_THROW(tablesWith({{CItemRewardTables::kTournamentPath, "{"}}), FatalStop);
    EXPECT_NE(stop.text.find(CItemRewardTables::kTournamentPath), std::string::npos);
}

} // namespace
