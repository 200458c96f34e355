// A raid the player's camp pays a special city's camp for: the offer spent whatever the roll, one draw of its
// chance, and on a success the seat's force marching on the target.
#include "WorldFixture.h"

#include "common/GameRandom.h"
#include "general/CWork.h"
#include "game/orders/Intrusion.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <cstdint>

namespace {

// The work type that a general of the seat holds once he marches on the target.
constexpr int kMarchWork = 6;
constexpr int kOfferedItem = 501;

// The intruder camp 1001 holds the special city 108 beside city 3; the player's capital pays.
class Intrusion : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // The ID has to match kOfferedItem, and the price of 1000 makes the item worth 125 of
        // money in the chance.
        ASSERT_TRUE(loadItems(R"({"items": [{"ID": 501, "Class": 3, "Type": 1, "Price": 1000}]})"));
        intruder = addIntruderSeat(1001, seat);
        raider = general(60);
        seat->addOfficer(raider);
        raider->camp = intruder;
        // Without men in the seat's garrison there would be no force to send.
        seat->addSlotSoldiers(1, 5000);
    }
    void TearDown() override
    {
        // The item manager is shared by the whole program, so this fixture's item is dropped
        // before the world goes.
        CGameItemManager::getInstance()->releaseAll();
        WorldFixture::TearDown();
    }

    // Payer, purse, seat and target stay the same in each case; only what is offered varies.
    TIntrusionOrder offer(int money, int food, const CGameItem* item) const
    {
        TIntrusionOrder order;
        order.payer = camp(0);
        order.purse = city(1);
        order.intruder = intruder;
        order.target = city(3);
        order.money = money;
        order.food = food;
        order.item = item;
        return order;
    }

    CCity* seat = nullptr;
    CCamp* intruder = nullptr;
    CGeneral* raider = nullptr;
};

TEST_F(Intrusion, TheOfferIsSpentOnOneDrawAndOnlyASuccessWithAForceMarches)
{
    const CGameItem* item = CGameItemManager::getInstance()->findItem(kOfferedItem);
    ASSERT_NE(item, nullptr);
    const int sure = 20000; // a chance of 1 against the seat of 108 in the first year
    ASSERT_FLOAT_EQ(intrusionChance(intruder, sure, 0, nullptr), 1.f);
    EXPECT_FLOAT_EQ(intrusionChance(intruder, 0, 0, item), intrusionChance(intruder, 125, 0, nullptr))
        << "an item counts as an eighth of its price in money";
    struct Case {
        const char* what;
        int money, food;
        bool withItem;
        bool seatFields;
        bool raided;
    };
    const Case cases[] = {
        {"a sure offer", sure, 0, false, true, true},
        {"an offer of nothing never succeeds", 0, 0, false, true, false},
        {"money, food and the item", sure, 300, true, true, true},
        {"a success whose seat fields nobody", sure, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case may have left him marching, so he starts each one idle. His own city and
        // the seat's officer list are then set to agree, since either alone would leave him half
        // posted.
        raider->resetWork();
        raider->city = c.seatFields ? seat : nullptr;
        seat->getOfficerList().clear();
        if (c.seatFields)
            seat->addOfficer(raider);
        city(1)->setMoney(50000);
        city(1)->setFood(1000);
        camp(0)->addItemById(kOfferedItem, 2);
        // The count is read after two more are added, so leftovers of earlier cases do not matter.
        const int items = camp(0)->getItemCount(kOfferedItem);

        const std::uint32_t before = randomState();
        const bool raided = carryOutIntrusion(offer(c.money, c.food, c.withItem ? item : nullptr));
        const std::uint32_t after = randomState();
        // The generator is taken back to its state before the raid and moved by one raw draw.
        // Equal states prove that the raid drew exactly once, even for an offer of nothing.
        setRandomState(before);
        randomRaw();
        EXPECT_EQ(randomState(), after) << "one draw, whatever the offer";

        EXPECT_EQ(raided, c.raided);
        // Payment is checked in the failed cases too: a lost roll or a seat without officers
        // returns nothing.
        EXPECT_EQ(city(1)->getMoney(), 50000 - c.money);
        EXPECT_EQ(city(1)->getFood(), 1000 - c.food);
        EXPECT_EQ(camp(0)->getItemCount(kOfferedItem), items - (c.withItem ? 1 : 0));
        EXPECT_EQ(raider->getWork()->getType(), c.raided ? kMarchWork : CWork::kIdle);
        if (c.raided) {
            EXPECT_EQ(raider->getWork()->getTargetCity(), city(3));
        }
    }
    raider->resetWork();
}

TEST_F(Intrusion, AnIntruderWithoutASeatIsNoneAndNothingIsPaid)
{
    intruder->setCapital(nullptr);
    city(1)->setMoney(10000);
    EXPECT_EQ(intrusionSeat(intruder), nullptr);
    // Even a sum near the top of an int gives no chance, because without a capital there is no
    // seat to weigh it against.
    EXPECT_EQ(intrusionChance(intruder, 2000000000, 0, nullptr), 0.f);
    EXPECT_FALSE(carryOutIntrusion(offer(5000, 0, nullptr)));
    EXPECT_EQ(city(1)->getMoney(), 10000);
}

} // namespace
