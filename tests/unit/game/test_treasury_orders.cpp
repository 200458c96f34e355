// The treasury's orders over the small world: what the tavern's drink, gift, talk and duel change, the
// refinement's price and star, what a tournament match teaches, a page's payments and stored items, the
// tempering, the book, the breeding and the handle page's confiscation and keepsake.
#include "RecordsNotices.h"
#include "WorldFixture.h"

#include "common/GameRandom.h"
#include "game/orders/Treasury.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/EquipmentTables.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignCounters.h"
#include "world/GameSettings.h"

#include <list>
#include <memory>
#include <utility>

namespace {

// These ids serve several roles: the wine is also the item refined, the book written and one
// parent of a foal, and the material is the other parent. A change to their entries in the item
// table touches many tests.
constexpr int kWine = 601;
constexpr int kMaterial = 602;

// Adds two items to the small world and counts the notices that orders send. Tests set
// notices.count to zero before an order, so that the count belongs to that order alone.
class TreasuryOrders : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // A failed ASSERT leaves SetUp at once, so the lines after it can rely on the item table.
        ASSERT_TRUE(loadItems(R"({"items": [{"ID": 601, "Class": 3, "Type": 1, "Price": 100, "Level": 4},
                                            {"ID": 602, "Class": 3, "Type": 1, "Price": 10, "Level": 1}]})"));
        wine = CGameItemManager::getInstance()->findItem(kWine);
        ASSERT_NE(wine, nullptr);
        // Three is the stock that the payment and book tables return to before each row.
        camp(0)->addItemById(kWine, 3);
        // Growth counts as it is at the middle setting.
        CCampManager::getInstance()->setSetting(kGameGeneralGrown, 2);
    }
    void TearDown() override
    {
        // The manager's items go before the world is taken down, so wine is not to be used after
        // this point.
        CGameItemManager::getInstance()->releaseAll();
        WorldFixture::TearDown();
    }
    // A hand-made item the test keeps: worn in its equipment slot, or held in the first extra slot.
    CGameItem* handMade(int itemClass, int type)
    {
        auto item = std::make_unique<CGameItem>();
        item->id = 4100 + static_cast<int>(made.size());
        item->isnew = 1;
        item->itemclass = itemClass;
        item->etype = type;
        item->level = 3;
        item->ability[0] = 3;
        item->ability[CGameItem::kRows] = 4;
        // The vector holds owners, so when it grows it moves those and not the items, and pointers
        // handed out earlier stay valid.
        made.push_back(std::move(item));
        return made.back().get();
    }
    // Looks for this very item and not for its id. An item that is not in the storehouse counts as
    // 0.
    int stored(const CGameItem* item) const
    {
        for (const CampItemEntry& entry : camp(0)->getItemList())
            if (entry.item == item)
                return entry.count;
        return 0;
    }
    CGameItem* wine = nullptr;
    // Owns the hand-made items until the fixture object is destroyed, which is after TearDown.
    // Generals and storehouses may therefore still point at them while the world is taken down.
    std::vector<std::unique_ptr<CGameItem>> made;
    RecordsNotices notices;
};

TEST_F(TreasuryOrders, TheTavernsActsChangeRegardTheStorehouseAndTheTalkOnceEach)
{
    CGeneral* host = leader(0);
    CGeneral* guest = general(60);
    struct Case {
        const char* what;
        orders::TavernAct act;
        float chance;
        int regard;       // each way, as the outcome says
        int wineUsed;     // bottles taken from the storehouse
        bool won, talkedBefore;
    };
    // The rows build on one another: the second talk finds the mark that the first left on the
    // guest, so their order matters. The regard of 4 equals the wine's level, and a chance of 1
    // makes the win certain.
    const Case cases[] = {
        {"a drink of level 4", orders::TavernAct::kDrink, 0.f, 4, 1, false, false},
        {"a first talk, a sure win", orders::TavernAct::kTalk, 1.f, 0, 0, true, false},
        {"a second talk wins nothing", orders::TavernAct::kTalk, 1.f, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read anew for each row, because regard and wines carry over from the row before.
        const int wines = camp(0)->getItemCount(kWine);
        const int toHost = guest->getRelation(host->getId());
        const int toGuest = host->getRelation(guest->getId());
        const std::uint32_t before = randomState();
        notices.count = 0;
        // The wine is passed for the talks too, and they must leave it in the storehouse.
        const orders::TTavernOutcome outcome = orders::actInTavern({c.act, camp(0), host, guest, wine, c.chance});
        EXPECT_EQ(outcome.regard, c.regard);
        EXPECT_EQ(outcome.won, c.won);
        EXPECT_EQ(outcome.talkedBefore, c.talkedBefore);
        EXPECT_EQ(guest->getRelation(host->getId()), toHost + c.regard);
        EXPECT_EQ(host->getRelation(guest->getId()), toGuest + c.regard);
        EXPECT_EQ(camp(0)->getItemCount(kWine), wines - c.wineUsed);
        // Only a first talk draws from the game generator.
        EXPECT_EQ(randomState() != before, c.act == orders::TavernAct::kTalk && !c.talkedBefore);
        EXPECT_EQ(notices.count, 1);
    }
    EXPECT_EQ(guest->communicationsign, 1) << "he has talked";
}

TEST_F(TreasuryOrders, ARefinementPaysItsMoneyAndMaterialsForOneStar)
{
    camp(0)->addItemById(kMaterial, 5);
    city(1)->setMoney(1000);
    TUpgradeCostGroup cost;
    cost.currencyAmount = 300;
    // One entry of the cost is filled, and the others keep their defaults. The order takes 300 of
    // 1000 money and 2 of 5 materials.
    cost.materialItem[1] = kMaterial;
    cost.materialCount[1] = 2;
    const int stars = wine->equiplevel;
    orders::refineItem({camp(0), city(1), wine, &cost});
    EXPECT_EQ(wine->equiplevel, stars + 1);
    EXPECT_EQ(city(1)->getMoney(), 700);
    EXPECT_EQ(camp(0)->getItemCount(kMaterial), 3);
    orders::refineItem({camp(0), city(1), wine, nullptr});
    EXPECT_EQ(wine->equiplevel, stars + 2) << "without a cost only the star";
    EXPECT_EQ(city(1)->getMoney(), 700);
    wine->equiplevel = CGameItem::kMaxStars;
    orders::refineItem({camp(0), city(1), wine, nullptr});
    EXPECT_EQ(wine->equiplevel, CGameItem::kMaxStars) << "the stars stop at their top";
}

TEST_F(TreasuryOrders, BothFightersOfAMatchLearnFromIt)
{
    // What a general knows of the ability: its value and the experience toward the next point.
    const auto learning = [](const CGeneral* g) { return std::make_pair(g->getAbility(8), g->getAbilityExp(8)); };
    CGeneral* player = officer(1);
    CGeneral* opponent = officer(3);
    const auto mine = learning(player);
    const auto theirs = learning(opponent);
    // officer(4) takes no part and shows that the reward stays with the two who fought.
    const auto bystander = learning(officer(4));
    orders::rewardTournamentMatch(player, opponent);
    // The pair must change, by whatever amount. Experience that completes a point can drop back
    // while the value rises, so one number alone might not tell.
    EXPECT_NE(learning(player), mine);
    EXPECT_NE(learning(opponent), theirs);
    EXPECT_EQ(learning(officer(4)), bystander);
    const auto after = learning(opponent);
    orders::rewardTournamentMatch(nullptr, opponent);
    EXPECT_NE(learning(opponent), after) << "a match against nobody still teaches the one who fought";
}

TEST_F(TreasuryOrders, ABanquetPaysPerGuestAndItsScenesAndGainsReachTheGuests)
{
    city(1)->setMoney(5000);
    city(1)->setFood(5000);
    const int wines = camp(0)->getItemCount(kWine);
    EXPECT_GT(orders::holdBanquet({camp(0), city(1), wine, 3}), 0);
    // Three guests at 200 make 600, taken from money and food alike, and one bottle serves the
    // whole table.
    EXPECT_EQ(city(1)->getMoney(), 5000 - 600) << "200 a guest";
    EXPECT_EQ(city(1)->getFood(), 5000 - 600);
    EXPECT_EQ(camp(0)->getItemCount(kWine), wines - 1);
    EXPECT_EQ(orders::holdBanquet({camp(0), city(1), nullptr, 3}), 0) << "no dish, no banquet";

    CGeneral* a = officer(1);
    CGeneral* b = officer(2);
    // guests is the whole table, the leader included. available is the working list of those who
    // can still be drawn, and a scene may shorten it.
    const std::list<int> guests = {leader(0)->getId(), a->getId(), b->getId()};
    std::list<int> available = guests;
    const int toB = a->getRelation(b->getId());
    orders::playBanquetScene({2, {a, b}, &guests, &available});
    EXPECT_EQ(a->getRelation(b->getId()), toB + orders::kBanquetSceneRegard) << "drinking together";
    EXPECT_NE(a->getDrunkState(), 0);
    // No pair is given here, and the scene returns the guest who left. Two of three remain, so the
    // drinking scene before it took nobody off the list.
    CGeneral* left = orders::playBanquetScene({6, {}, &guests, &available});
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(available.size(), 2u) << "the one who left the table is drawn no more";

    // Gains go by the full guest list, so whoever left the table still counts: three guests less
    // the leader make two.
    const std::vector<orders::TBanquetGain> gains = orders::giveBanquetGains(guests, leader(0), 5);
    ASSERT_EQ(gains.size(), 2u) << "every guest but the leader";
    // Put as a condition: if the guest is a, who drank in the first scene, his gain must be marked
    // drunk. Other guests pass either way.
    for (const orders::TBanquetGain& g : gains)
        EXPECT_TRUE(g.drunk || g.guest != a) << "a drunk guest stays drunk";
}

TEST_F(TreasuryOrders, APaymentReachesOnlyItsPurseAndAStoredItemOnlyItsStorehouse)
{
    struct Case {
        const char* what;
        CCity* purse;
        int money;
        CCamp* store;
        int count;
        int purseAfter, wines; // city 1's money, camp 0's wines
        int notices;
    };
    // Money is signed: -300 turns 1000 into 700, and 500 turns it into 1500. A notice is expected
    // just where something changes, so a missing purse or storehouse and a zero amount stay
    // silent.
    const Case cases[] = {
        {"a scout paid", city(1), -300, nullptr, 0, 700, 3, 1},
        {"a prize received", city(1), 500, nullptr, 0, 1500, 3, 1},
        {"no purse", nullptr, -300, nullptr, 0, 1000, 3, 0},
        {"nothing to pay", city(1), 0, nullptr, 0, 1000, 3, 0},
        {"a prize stored", nullptr, 0, camp(0), 2, 1000, 5, 1},
        {"no storehouse", nullptr, 0, nullptr, 2, 1000, 3, 0},
        {"nothing stored", nullptr, 0, camp(0), 0, 1000, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        city(1)->setMoney(1000);
        city(2)->setMoney(1000);
        // Brings the wines back to 3. After the row that stores 2 this removes 5 - 3 = 2,
        // otherwise nothing.
        camp(0)->removeItemById(kWine, camp(0)->getItemCount(kWine) - 3);
        notices.count = 0;
        // A row goes to storeItem when it names a storehouse or a count, which covers the rows
        // without a storehouse and with nothing to store. The rest are payments.
        if (c.store != nullptr || c.count != 0)
            orders::storeItem({c.store, wine, c.count});
        else
            orders::bookPayment({c.purse, c.money});
        EXPECT_EQ(city(1)->getMoney(), c.purseAfter);
        // City 2 and camp 1 are bystanders, so an order that reached the wrong purse or storehouse
        // would show.
        EXPECT_EQ(city(2)->getMoney(), 1000);
        EXPECT_EQ(camp(0)->getItemCount(kWine), c.wines);
        EXPECT_EQ(camp(1)->getItemCount(kWine), 0);
        EXPECT_EQ(notices.count, c.notices);
    }
}

TEST_F(TreasuryOrders, TemperingStartsOnlyForAGeneralAtRestWhosePurseCanPay)
{
    struct Case {
        const char* what;
        bool tempering; // already at it
        int money, cost;
        bool started;
    };
    // The limit is inclusive: a cost of 300 may empty a purse of 300, while 299 is refused.
    const Case cases[] = {
        {"at rest, paid", false, 1000, 300, true},
        {"the whole purse", false, 300, 300, true},
        {"a purse too thin", false, 299, 300, false},
        {"tempering already", true, 1000, 300, false},
    };
    // Each row takes a new general, ids 60 to 63, because a tempering once begun would turn the
    // next row into a refusal.
    int id = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CGeneral* smith = general(id++);
        if (c.tempering)
            smith->startTempering(1, 5, 0);
        city(1)->setMoney(c.money);
        notices.count = 0;
        EXPECT_EQ(orders::startTempering({smith, city(1), 2, 7, 0, c.cost}), c.started);
        EXPECT_EQ(city(1)->getMoney(), c.started ? c.money - c.cost : c.money);
        EXPECT_EQ(smith->isTempering(), c.started || c.tempering);
        if (smith->isTempering()) {
            // The earlier work uses slot 1 and template 5 while the order asks for 2 and 7, so a
            // refused order that overwrote the running one would be seen.
            EXPECT_EQ(smith->getTemperingSlot(), c.started ? 2 : 1);
            EXPECT_EQ(smith->getTemperingTemplate(), c.started ? 7 : 5);
        }
        EXPECT_EQ(notices.count, c.started ? 1 : 0);
    }
    // A missing general or city is refused even at a cost of zero, and general(70) must not have
    // been set to work before the refusal.
    EXPECT_FALSE(orders::startTempering({nullptr, city(1), 2, 7, 0, 0}));
    EXPECT_FALSE(orders::startTempering({general(70), nullptr, 2, 7, 0, 0}));
    EXPECT_FALSE(general(70)->isTempering());
}

TEST_F(TreasuryOrders, ABookTakesOneOfEachMaterialWhateverComesOfItAndOnlyAHelpedOneNamesItsAuthor)
{
    struct Case {
        const char* what;
        bool written, authored;
        int books;    // wines, the made book, in the storehouse after
        int bookMark; // the writer's entry for it
    };
    // The writer's entry starts as -601 and turns to 601 when the book is written with the
    // scholar's help. Written alone, the book still reaches the storehouse but the entry keeps its
    // minus sign, as it does after a failure.
    const Case cases[] = {
        {"written with the scholar", true, true, 4, kWine},
        {"written alone", true, false, 4, -kWine},
        {"the work failed", false, false, 3, -kWine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CGeneral* writer = officer(1);
        writer->book = {-kWine};
        camp(0)->removeItemById(kWine, camp(0)->getItemCount(kWine) - 3);
        // Tops the materials up to 2: the first row adds both, and later rows add one, since the
        // order before them used one.
        camp(0)->addItemById(kMaterial, 2 - camp(0)->getItemCount(kMaterial));
        notices.count = 0;
        // A null book stands for failed work, and the material is spent all the same. Of the four
        // slots the first alone holds an item; 0 and -1 both count as empty.
        orders::writeBook({camp(0), writer, c.written ? wine : nullptr, c.authored, {kMaterial, 0, -1, 0}});
        EXPECT_EQ(camp(0)->getItemCount(kWine), c.books);
        EXPECT_EQ(camp(0)->getItemCount(kMaterial), 1) << "one of each slot's material, empty slots none";
        EXPECT_EQ(writer->book, std::vector<int>{c.bookMark});
        EXPECT_EQ(notices.count, 1);
    }
    orders::writeBook({camp(0), nullptr, wine, true, {kMaterial}});
    EXPECT_EQ(camp(0)->getItemCount(kMaterial), 1) << "no writer, no work";
}

TEST_F(TreasuryOrders, BreedingTakesBothParentsAndPutsTheFoalInItsStall)
{
    camp(0)->addItemById(kMaterial, 1);
    const CGameItem* mare = CGameItemManager::getInstance()->findItem(kMaterial);
    BreedingHorse stall;
    stall.texunindex = 3;
    // The foal starts as a copy of the stall and then differs in modeid and lvl, the two values
    // that must turn up in the stall after the order.
    BreedingHorse foal = stall;
    foal.modeid = 100091;
    foal.lvl = 9;
    orders::breedHorses({camp(0), {wine, mare}, &stall, &foal});
    EXPECT_EQ(camp(0)->getItemCount(kWine), 2);
    EXPECT_EQ(camp(0)->getItemCount(kMaterial), 0);
    EXPECT_EQ(stall.modeid, 100091);
    EXPECT_EQ(stall.lvl, 9);
    EXPECT_EQ(stall.texunindex, 3);
    EXPECT_EQ(notices.count, 1);
    // With one parent missing, the order must stop before it takes the one that is there.
    orders::breedHorses({camp(0), {wine, nullptr}, &stall, &foal});
    EXPECT_EQ(camp(0)->getItemCount(kWine), 2) << "one parent breeds nothing";
}

TEST_F(TreasuryOrders, TheHandlePageTakesItemsIntoTheStorehouseAndEachGiverButTheLeaderCoolsOnce)
{
    struct Case {
        const char* what;
        CGeneral* general;
        bool keepsake;  // an extra slot's keepsake, otherwise worn armour
        bool cools;     // his regard toward the taker's leader (for a keepsake his own) drops
    };
    const Case cases[] = {
        {"armour of another camp's officer", officer(3), false, true},
        // He cools by the item's worth once: by giving it back, not by the order again.
        {"armour of one of ours", officer(1), false, true},
        {"a keepsake of one of ours", officer(2), true, true},
        {"the leader's keepsake", leader(0), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CGeneral* g = c.general;
        CGameItem* item = handMade(c.keepsake ? 8 : 2, c.keepsake ? 46 : 1);
        // Whose regard is measured depends on the order: for armour it is camp 0's leader, even
        // when the officer serves another camp, and for a keepsake the leader of the giver's own
        // camp.
        CGeneral* toward = c.keepsake ? g->getCamp()->getLeader() : leader(0);
        // The keepsake lands in the first extra slot, read back below as slot 0. Armour is written
        // straight into its equipment slot.
        if (c.keepsake)
            g->giveExtItem(item);
        else
            g->item[item->getEquipSlot()] = item;
        // A known start of 500 lets the drop be compared with the reported cost. Cooling applied
        // twice would leave 500 less twice the cost and fail.
        g->setRelationWith(toward, 500);
        notices.count = 0;
        int cost = 0;
        if (c.keepsake) {
            // Returns what the order cost in regard: 0 when the giver is the leader himself, and 0
            // when nothing was held.
            cost = orders::reclaimKeepsake(g);
            EXPECT_EQ(g->getExtItem(0), nullptr);
        } else {
            const std::vector<orders::TConfiscated> taken = orders::confiscateEquipment({camp(0), leader(0), g, {item}});
            ASSERT_EQ(taken.size(), 1u);
            EXPECT_EQ(taken[0].item, item);
            cost = taken[0].gain;
            EXPECT_EQ(g->getEquippedItem(item->getEquipSlot()), nullptr);
        }
        EXPECT_EQ(cost > 0, c.cools);
        // In all four rows the item ends in camp 0's storehouse, the armour from another camp's
        // officer included.
        EXPECT_EQ(stored(item), 1);
        if (g != toward) {
            EXPECT_EQ(g->getRelation(toward->getId()), 500 - cost);
        }
        EXPECT_EQ(notices.count, 1);
    }
    // Nothing held and nothing asked for must give no cost, an empty list and no notice.
    notices.count = 0;
    EXPECT_EQ(orders::reclaimKeepsake(officer(4)), 0) << "nothing held";
    EXPECT_TRUE(orders::confiscateEquipment({camp(0), leader(0), officer(4), {}}).empty());
    EXPECT_EQ(notices.count, 0);
}

} // namespace
