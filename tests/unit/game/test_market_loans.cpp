// The market's rules: loan rates, totals, due dates and dues, the lenders' refusals by the leader's notoriety,
// borrowing (refused past the city's store cap) and repaying, the loan records in the save, and the shop's
// prices, totals and purchases with lucky draws.
#include "../common/CommonTestFiles.h"
#include "../general/ItemEconomyFixture.h"
#include "CommaLocale.h"

#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "world/CampaignInPlay.h"
#include "game/MarketLoans.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/ItemStoreLinks.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignCounters.h"
#include "world/StoreItemLinks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using marketloans::LoanKind;

namespace {

// Lenders live in the shared NPC manager, their presence in the capital's slots and the running
// loans in the camp manager. All three are cleared around each test, since a leftover loan would
// make every lender of its kind refuse.
class MarketLoans : public ItemEconomyFixture {
protected:
    void SetUp() override
    {
        ItemEconomyFixture::SetUp();
        npcs()->reset();
        CCampManager* c = camps();
        // No running loan is marked by kNoLender, not by 0; an id of 0 counts as a loan from a
        // lender who is not there.
        c->lmnpcid = c->lfnpcid = marketloans::kNoLender;
        c->lm = c->lmbc = c->lmc = c->lmy = c->lmm = 0;
        c->lf = c->lfbc = c->lfc = c->lfy = c->lfm = 0;
        c->lmr = c->lfr = 0;
        // Due dates and the date noted in a loan record are counted from this month.
        campaignInPlay().year = 190;
        campaignInPlay().month = 9;
    }
    void TearDown() override
    {
        npcs()->reset();
        for (int slot = 0; slot < 10; ++slot)
            capital()->LoanNpc[slot] = 0;
        ItemEconomyFixture::TearDown();
    }
    static CNpcInfoManager* npcs() { return CNpcInfoManager::getInstance(); }
    CCity* capital() const { return city(1); }
    // A lender of the capital in slot: general 9000 + slot, money and food offers of that term.
    CNpcInfo* lender(int slot, int term, float rate = 2.5f, int intimacy = 0)
    {
        // The slot number ties the two sides together: it picks the NPC and marks the same place
        // in the capital. An NPC without that mark is not listed.
        CNpcInfo* npc = npcs()->getNpc(slot);
        npc->generalId = 9000 + slot;
        npc->loanMoney = 10000;
        npc->loanFood = 30000;
        npc->loanMoneyTime = npc->loanFoodTime = term;
        npc->loanMoneyRate = npc->loanFoodRate = rate;
        npc->intimacy = intimacy;
        capital()->LoanNpc[slot] = 1;
        return npc;
    }
    std::vector<std::pair<int, bool>> listed(int kind) const
    {
        // The rows keep their order, so comparing the pairs also checks the order in which lenders
        // are listed.
        std::vector<std::pair<int, bool>> out;
        for (const marketloans::LenderRow& row : marketloans::collectLenders(kind, capital(), leader(0)))
            out.emplace_back(row.npc->generalId, row.refused);
        return out;
    }
};

TEST_F(MarketLoans, RatesTotalsDatesAndDuesInSinglePrecision)
{
    // Intimacy lowers the rate by a thousandth of itself: 2.5 - 100 / 1000 is 2.4. Twelve months
    // at 2.4 % on 10,000 add 2880, which gives 12,880.
    CNpcInfo* npc = lender(0, 12, 2.5f, 100);
    EXPECT_FLOAT_EQ(marketloans::effectiveRate(*npc, LoanKind::Money), 2.4f);
    EXPECT_EQ(marketloans::borrowTotal(10000, marketloans::effectiveRate(*npc, LoanKind::Money), 12), 12880);

    const struct {
        int month, term, dueYear, dueMonth;
    } dates[] = {{9, 6, 191, 3}, {12, 12, 191, 12}, {1, 12, 191, 1}, {6, 6, 190, 12}, {12, 24, 192, 12}};
    // Sums that land on December are the edge here: 6 + 6 stays month 12 of the same year and 12 +
    // 12 is month 12 of the next, where a plain remainder would give month 0.
    for (const auto& d : dates) {
        const marketloans::LoanDate due = marketloans::dueDate(190, d.month, d.term);
        EXPECT_EQ(due.year, d.dueYear) << d.month << " + " << d.term;
        EXPECT_EQ(due.month, d.dueMonth) << d.month << " + " << d.term;
    }

    // Two months overdue at 2.0 % on 10,000: 400 more on money, twice that on food.
    CNpcInfo* overdue = lender(1, 6, 2.0f, 0);
    // The helper offers 30,000 food, so it is brought down to the money amount and the two
    // surcharges can be compared.
    overdue->loanFood = 10000;
    // Both dues are read while the records are still empty, which gives them without a surcharge:
    // 10,000 and six months at 2 % make 11,200.
    const int plainMoney = marketloans::loanDue(*overdue, LoanKind::Money);
    const int plainFood = marketloans::loanDue(*overdue, LoanKind::Food);
    EXPECT_EQ(plainMoney, 11200);
    camps()->lm = camps()->lf = 10000;
    camps()->lmc = camps()->lfc = -2;
    EXPECT_EQ(marketloans::loanDue(*overdue, LoanKind::Money) - plainMoney, 400);
    EXPECT_EQ(marketloans::loanDue(*overdue, LoanKind::Food) - plainFood, 800);
}

TEST_F(MarketLoans, LendersRefuseByTheLeadersNotorietyAndARunningLoanOfTheKind)
{
    lender(2, 6);
    lender(5, 12);
    const struct {
        int notoriety;
        bool sixRefuses, twelveRefuses;
    } cases[] = {{1499, false, true}, {1500, true, true}, {499, false, false}, {999, false, false}, {2000, true, true}};
    // The twelve-month lender already refuses at 1499 but not at 999, the six-month one only from
    // 1500. The order matters: 499 follows 1500, so a mark set by one listing must be taken off
    // again by the next.
    for (const auto& c : cases) {
        leader(0)->setTotalNotoriety(c.notoriety);
        const std::vector<std::pair<int, bool>> expected = {{9002, c.sixRefuses}, {9005, c.twelveRefuses}};
        EXPECT_EQ(listed(1), expected) << c.notoriety;
        EXPECT_EQ(npcs()->getNpc(5)->loanFlag, c.twelveRefuses ? 1 : 0) << "the refusal mark at " << c.notoriety;
    }

    // A money loan running: every money lender listed, none choosable, none marked; food is unaffected.
    leader(0)->setTotalNotoriety(0);
    camps()->lmnpcid = 9005;
    EXPECT_EQ(listed(1), (std::vector<std::pair<int, bool>>{{9002, true}, {9005, true}}));
    EXPECT_EQ(npcs()->getNpc(2)->loanFlag + npcs()->getNpc(5)->loanFlag, 0);
    EXPECT_EQ(listed(2), (std::vector<std::pair<int, bool>>{{9002, false}, {9005, false}}));
    // Kinds 1 and 2 list offers of money and food. Kinds 3 and 4 list only the lender of the
    // running loan, so 3 names 9005 and 4 is empty while no food is owed.
    EXPECT_EQ(listed(3), (std::vector<std::pair<int, bool>>{{9005, false}}));
    EXPECT_TRUE(listed(4).empty());

    // Lender 0 names no loan: every list of the kind stays empty.
    camps()->lmnpcid = 0;
    EXPECT_TRUE(listed(1).empty());
    EXPECT_TRUE(listed(3).empty());

    // A capital that names no lender, or none at all, lists nobody.
    for (int slot = 0; slot < 10; ++slot)
        capital()->LoanNpc[slot] = 0;
    for (int kind = 1; kind <= 4; ++kind)
        EXPECT_TRUE(listed(kind).empty()) << kind;
    EXPECT_TRUE(marketloans::collectLenders(1, nullptr, leader(0)).empty());
}

TEST_F(MarketLoans, BorrowingRecordsTheLoanAndRepayingClearsIt)
{
    CNpcInfo* npc = lender(3, 6, 2.5f, 30);
    capital()->setMoney(5000);
    ASSERT_TRUE(marketloans::borrow(*npc, LoanKind::Money, capital()));
    EXPECT_EQ(capital()->getMoney(), 15000);
    CCampManager* c = camps();
    EXPECT_EQ(c->lmnpcid, 9003);
    EXPECT_EQ(c->lm, 10000);
    EXPECT_EQ(c->lmbc, 6);
    EXPECT_EQ(c->lmc, 6);
    // The intimacy of 30 takes 0.03 off, and the lowered rate is what the record keeps.
    EXPECT_FLOAT_EQ(c->lmr, 2.5f - 0.03f);
    EXPECT_EQ(c->lmy, 190);
    EXPECT_EQ(c->lmm, 9);
    EXPECT_EQ(c->lfnpcid, marketloans::kNoLender) << "the food loan is another record";

    // The sum is read first because repaying clears the record it is worked out from.
    const int due = marketloans::loanDue(*npc, LoanKind::Money);
    EXPECT_EQ(marketloans::repay(*npc, LoanKind::Money, capital()), due);
    EXPECT_EQ(capital()->getMoney(), 15000 - due);
    EXPECT_EQ(c->lmnpcid, -1);
    EXPECT_EQ(c->lm + c->lmbc + c->lmc + c->lmy, 0);
    EXPECT_EQ(c->lmr, 0.0f);
    EXPECT_EQ(c->lmm, 9) << "the month stays";
    EXPECT_EQ(npc->intimacy, 50);

    // Repaying raised the intimacy from 30 to 50 above; starting from 70 it must stay as it is.
    npc->intimacy = 70;
    ASSERT_TRUE(marketloans::borrow(*npc, LoanKind::Food, capital()));
    marketloans::repay(*npc, LoanKind::Food, capital());
    EXPECT_EQ(npc->intimacy, 70);
    EXPECT_EQ(c->lfnpcid, -1);
    EXPECT_EQ(c->lfm, 9);
}

TEST_F(MarketLoans, ALoanWhoseCreditWouldPassTheStoreCapIsRefusedUntouched)
{
    CNpcInfo* npc = lender(4, 12);
    const struct {
        // The offer of 10,000 may fill the store exactly to the cap. With room for one less the
        // loan is refused whole, not cut down to fit.
        int store;
        bool lends;
    } cases[] = {{CCity::kMaxStore - 10000, true}, {CCity::kMaxStore - 9999, false}, {CCity::kMaxStore, false}};
    for (const auto& k : cases) {
        // The loan of the pass before would still be running, so its record is emptied first.
        camps()->lmnpcid = marketloans::kNoLender;
        capital()->setMoney(k.store);
        EXPECT_EQ(marketloans::borrow(*npc, LoanKind::Money, capital()), k.lends) << k.store;
        EXPECT_EQ(capital()->getMoney(), k.lends ? CCity::kMaxStore : k.store);
        EXPECT_EQ(camps()->lmnpcid, k.lends ? 9004 : -1);
    }
    capital()->setFood(CCity::kMaxStore - 1);
    EXPECT_FALSE(marketloans::borrow(*npc, LoanKind::Food, capital()));
    EXPECT_EQ(capital()->getFood(), CCity::kMaxStore - 1);
    EXPECT_EQ(camps()->lfnpcid, -1);
    EXPECT_EQ(camps()->lf, 0);
}

// Loan records pass through the player's part of the save as text, so a test can write them,
// change or clear the live fields and see what the text alone brings back.
class LoanRecordSave : public MarketLoans {
protected:
    std::string written() const
    {
        CTextBuffer buffer;
        camps()->savePlayerConfig(buffer);
        return std::string(buffer.data(), buffer.size());
    }
    void read(const std::string& text) const
    {
        CXMLDocment document(text.c_str());
        // An ASSERT leaves only this helper, which is also why it returns void; the test goes on
        // to its own checks.
        ASSERT_TRUE(document.loaded());
        camps()->loadPlayerConfig(document.rootElement());
    }
    TempFolder folder{"loans"};
};

TEST_F(LoanRecordSave, TheRecordsComeBackAndASaveWithoutThemRunsNoLoan)
{
    // The values of the two records differ, so a mix-up between money and food shows. The -2
    // covers a loan already overdue.
    CCampManager* c = camps();
    c->lmnpcid = 9003, c->lm = 20000, c->lmbc = 12, c->lmc = -2, c->lmy = 191, c->lmm = 4, c->lmr = 2.4f;
    c->lfnpcid = 9001, c->lf = 50000, c->lfbc = 6, c->lfc = 3, c->lfy = 190, c->lfm = 12, c->lfr = 3.15f;
    const std::string text = written();
    c->clearAll();
    read(text);
    EXPECT_EQ(std::vector<int>({c->lmnpcid, c->lm, c->lmbc, c->lmc, c->lmy, c->lmm}),
              std::vector<int>({9003, 20000, 12, -2, 191, 4}));
    EXPECT_EQ(std::vector<int>({c->lfnpcid, c->lf, c->lfbc, c->lfc, c->lfy, c->lfm}),
              std::vector<int>({9001, 50000, 6, 3, 190, 12}));
    EXPECT_FLOAT_EQ(c->lmr, 2.4f);
    EXPECT_FLOAT_EQ(c->lfr, 3.15f);

    // The fields still hold the loans read above, so this also shows that missing attributes reset
    // a record rather than leave the old one running.
    read("<playerconfiginfo inheritorder0=\"0\"/>");
    EXPECT_EQ(c->lmnpcid, -1);
    EXPECT_EQ(c->lfnpcid, -1);
    EXPECT_EQ(c->lmr, 0.0f);
}

TEST_F(LoanRecordSave, TheRatesSurviveADecimalCommaLocale)
{
    // The system may lack such a locale, in which case the test is skipped with the reason.
    CommaLocale comma(folder.path("locales"));
    if (!comma.active())
        GTEST_SKIP() << comma.why();
    camps()->lmr = 2.4f;
    camps()->lfr = 0.35f;
    const std::string text = written();
    camps()->lmr = camps()->lfr = 0;
    read(text);
    // The results are copied out and the usual locale is put back before anything is checked or
    // printed.
    const float money = camps()->lmr;
    const float food = camps()->lfr;
    comma.restore();
    EXPECT_NE(text.find("lmr=\"2.40\""), std::string::npos) << text.substr(0, 300);
    EXPECT_NE(text.find("lfr=\"0.35\""), std::string::npos);
    EXPECT_FLOAT_EQ(money, 2.4f);
    EXPECT_FLOAT_EQ(food, 0.35f);
}

class MarketShop : public ItemEconomyFixture {
protected:
    void TearDown() override
    {
        // The camp's entries point at the items, so the list is emptied before the base class
        // clears up.
        camp(0)->getItemList().clear();
        ItemEconomyFixture::TearDown();
    }
    // A reference to the live shop: tests fill it through this, and a purchase removes entries
    // from it.
    static std::vector<ShopOffer>& shop() { return camps()->counters.shopItems; }
    static CGameItem* item(int id, int price)
    {
        // The item must be put in place before it can be found and priced.
        put({id});
        CGameItem* i = items()->findItem(id);
        i->price = price;
        return i;
    }
    static std::vector<int> shopIds()
    {
        std::vector<int> ids;
        for (const ShopOffer& o : shop())
            ids.push_back(o.item->id);
        return ids;
    }
    int heldCount(int id) const
    {
        // Counts are added up, as one id may be held in more than one entry.
        int n = 0;
        for (const CampItemEntry& e : camp(0)->getItemList())
            if (e.item && e.item->id == id)
                n += e.count;
        return n;
    }
};

TEST_F(MarketShop, ThePrestigeDiscountAppliesToTheSum)
{
    // Most steps are tested on both sides or at their first value: 4999 pays in full and 5000 gets
    // the first discount, while nothing beyond 20,000 goes below half.
    const struct {
        int prestige;
        float factor;
    } factors[] = {{4999, 1.0f}, {5000, 0.9f}, {7999, 0.9f}, {8000, 0.8f}, {12000, 0.7f},
                   {15000, 0.6f}, {19999, 0.6f}, {20000, 0.5f}, {90000, 0.5f}};
    for (const auto& f : factors)
        EXPECT_FLOAT_EQ(marketloans::shopPriceFactor(f.prestige), f.factor) << f.prestige;
    CGameItem* a = item(1, 101);
    CGameItem* b = item(5, 101);
    EXPECT_EQ(marketloans::shopRowPrice(101, 0.9f), 90);
    // One row shows 90, from 90.9, but two cost 181, from 202 x 0.9 = 181.8. Adding up rounded
    // rows would give 180.
    EXPECT_EQ(marketloans::shopTotal({a, b}, 0.9f), 181);
    EXPECT_EQ(marketloans::shopTotal({a, b}, 1.0f), 202);
}

// An item's price and cost at an int's top in either item block of a save read back at a store's top, and the
// shop's total of several such items stays inside an int.
TEST_F(MarketShop, PricesAtASavesTopReadBackAtAStoresTopAndTheShopsTotalHoldsThem)
{
    struct Case {
        const char* block;
        void (CGameItem::*load)(const CXMLNode&);
    };
    const Case cases[] = {{"gameiteminfo", &CGameItem::loadItem}, {"newgameiteminfo", &CGameItem::loadNewItem}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        // The price starts at 0, so the value found after the load can only come from the text.
        CGameItem* a = item(1, 0);
        CGameItem* b = item(5, 0);
        for (CGameItem* i : {a, b}) {
            const std::string text = R"(<gameitem id=")" + std::to_string(i->id) +
                                     R"("modeid="1"level="1"cost="2147483647"price="2147483647"/>)";
            CXMLDocment doc(text.c_str());
            ASSERT_TRUE(doc.loaded());
            (i->*c.load)(doc.firstElement("gameitem"));
            EXPECT_EQ(i->price, CGameItem::kMaxPrice);
            EXPECT_EQ(i->cost, CGameItem::kMaxPrice);
        }
        // The total is worked out in single precision, so near such sums it may miss the exact
        // value by a few units.
        EXPECT_NEAR(marketloans::shopTotal({a, b}, 1.0f), 2.0 * CGameItem::kMaxPrice, 16.0) << "to a float's step";
        // Eight items at the top price must still give a positive total; a sum that wrapped round
        // would turn negative.
        EXPECT_GT(marketloans::shopTotal({a, b, a, b, a, b, a, b}, 1.0f), 0);
    }
}

TEST_F(MarketShop, BuyingSeveralEntriesGivesExactlyThoseAndRemovesOneEntryEach)
{
    CGameItem* a = item(1, 100);
    CGameItem* b = item(5, 200);
    CGameItem* c = item(6, 300);
    CGameItem* d = item(30, 50);
    // Item 1 is offered twice and bought once, so the first of its entries goes and the later one
    // stays behind item 5.
    shop() = {{a}, {b}, {a}, {d}, {c}};
    city(1)->setMoney(1000);
    const marketloans::ShopPurchase bought =
        marketloans::buyShopItems({a, c, d}, 1.0f, camp(0), city(1), shop());
    // The sum is 100 + 300 + 50; item 5 at 200 is neither paid for nor handed over.
    EXPECT_EQ(bought.paid, 450);
    EXPECT_EQ(city(1)->getMoney(), 550);
    EXPECT_EQ(shopIds(), (std::vector<int>{5, 1}));
    EXPECT_EQ(heldCount(1), 1);
    EXPECT_EQ(heldCount(6), 1);
    EXPECT_EQ(heldCount(30), 1);
    EXPECT_EQ(heldCount(5), 0);
}

TEST_F(MarketShop, ALuckyDrawWithEveryTargetMissingGivesTheListedItemAndChargesOnce)
{
    // None of the items this draw could give has been put in place yet, so the buyer gets the
    // listed one, for 900 of the 1000.
    CGameItem* casket = item(663, 900);
    shop() = {{casket}};
    city(1)->setMoney(1000);
    const marketloans::ShopPurchase bought = marketloans::buyShopItems({casket}, 1.0f, camp(0), city(1), shop());
    ASSERT_EQ(bought.received.size(), 1u);
    EXPECT_EQ(bought.received[0], casket);
    EXPECT_EQ(city(1)->getMoney(), 100);
    EXPECT_EQ(heldCount(663), 1);
    EXPECT_TRUE(shop().empty());

    // With a target present the draw gives it.
    CGameItem* token = item(692, 10);
    // This target has to exist before the purchase, for the draw gives only what the item manager
    // can find.
    item(685, 10);
    shop() = {{token}};
    marketloans::buyShopItems({token}, 1.0f, camp(0), city(1), shop());
    EXPECT_EQ(heldCount(685), 1);
    EXPECT_EQ(heldCount(692), 0);
}

TEST_F(MarketShop, WhatABuyLeavesOfTheShopComesBackFromTheSave)
{
    // The links in force are kept and put back at the end, while the real ones serve the load that
    // turns saved ids into items.
    IStoreItemLinks* previous = setStoreItemLinks(nullptr);
    installItemStoreLinks();
    CGameItem* a = item(1, 10);
    CGameItem* b = item(5, 10);
    CGameItem* c = item(6, 10);
    shop() = {{a}, {b}, {c}, {b}};
    city(1)->setMoney(100);
    marketloans::buyShopItems({b}, 1.0f, camp(0), city(1), shop());
    CTextBuffer buffer;
    camps()->savePlayerConfig(buffer);
    // Emptying the live shop makes sure that the ids below come from the save. Of the two entries
    // of item 5 the first was bought, so 1, 6, 5 is left, in shop order.
    shop().clear();
    CXMLDocment document(std::string(buffer.data(), buffer.size()).c_str());
    ASSERT_TRUE(document.loaded());
    camps()->loadPlayerConfig(document.rootElement());
    EXPECT_EQ(shopIds(), (std::vector<int>{1, 6, 5}));
    setStoreItemLinks(previous);
}

} // namespace
