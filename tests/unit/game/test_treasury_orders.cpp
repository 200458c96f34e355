// The treasury's orders over the small world: what the tavern's drink, gift, talk and duel change, the
// refinement's price and star, and what a tournament match teaches.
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
#include "world/GameSettings.h"

#include <list>
#include <utility>

namespace {

constexpr int kWine = 601;
constexpr int kMaterial = 602;

class TreasuryOrders : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        ASSERT_TRUE(loadItems(R"({"items": [{"ID": 601, "Class": 3, "Type": 1, "Price": 100, "Level": 4},
                                            {"ID": 602, "Class": 3, "Type": 1, "Price": 10, "Level": 1}]})"));
        wine = CGameItemManager::getInstance()->findItem(kWine);
        ASSERT_NE(wine, nullptr);
        camp(0)->addItemById(kWine, 3);
        // Growth counts as it is at the middle setting.
        CCampManager::getInstance()->setSetting(kGameGeneralGrown, 2);
    }
    void TearDown() override
    {
        CGameItemManager::getInstance()->releaseAll();
        WorldFixture::TearDown();
    }
    CGameItem* wine = nullptr;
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
    const Case cases[] = {
        {"a drink of level 4", orders::TavernAct::kDrink, 0.f, 4, 1, false, false},
        {"a first talk, a sure win", orders::TavernAct::kTalk, 1.f, 0, 0, true, false},
        {"a second talk wins nothing", orders::TavernAct::kTalk, 1.f, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int wines = camp(0)->getItemCount(kWine);
        const int toHost = guest->getRelation(host->getId());
        const int toGuest = host->getRelation(guest->getId());
        const std::uint32_t before = randomState();
        notices.count = 0;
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
}

TEST_F(TreasuryOrders, BothFightersOfAMatchLearnFromIt)
{
    // What a general knows of the ability: its value and the experience toward the next point.
    const auto learning = [](const CGeneral* g) { return std::make_pair(g->getAbility(8), g->getAbilityExp(8)); };
    CGeneral* player = officer(1);
    CGeneral* opponent = officer(3);
    const auto mine = learning(player);
    const auto theirs = learning(opponent);
    const auto bystander = learning(officer(4));
    orders::rewardTournamentMatch(player, opponent);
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
    EXPECT_EQ(city(1)->getMoney(), 5000 - 600) << "200 a guest";
    EXPECT_EQ(city(1)->getFood(), 5000 - 600);
    EXPECT_EQ(camp(0)->getItemCount(kWine), wines - 1);
    EXPECT_EQ(orders::holdBanquet({camp(0), city(1), nullptr, 3}), 0) << "no dish, no banquet";

    CGeneral* a = officer(1);
    CGeneral* b = officer(2);
    const std::list<int> guests = {leader(0)->getId(), a->getId(), b->getId()};
    std::list<int> available = guests;
    const int toB = a->getRelation(b->getId());
    orders::playBanquetScene({2, {a, b}, &guests, &available});
    EXPECT_EQ(a->getRelation(b->getId()), toB + orders::kBanquetSceneRegard) << "drinking together";
    EXPECT_NE(a->getDrunkState(), 0);
    CGeneral* left = orders::playBanquetScene({6, {}, &guests, &available});
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(available.size(), 2u) << "the one who left the table is drawn no more";

    const std::vector<orders::TBanquetGain> gains = orders::giveBanquetGains(guests, leader(0), 5);
    ASSERT_EQ(gains.size(), 2u) << "every guest but the leader";
    for (const orders::TBanquetGain& g : gains)
        EXPECT_TRUE(g.drunk || g.guest != a) << "a drunk guest stays drunk";
}

} // namespace
