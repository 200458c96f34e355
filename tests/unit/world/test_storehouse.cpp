/*
 * Tests a camp's store: adding and removing items, handing them to generals, finding one for a
 * slot and equipping the officers, along with the produce granted by cities and the bonuses of
 * technologies. The items are fakes made by FakeStoreItems, which also records the hand-overs, so
 * their order and flags can be checked. Camp 1 is the computer's and camp 0 the player's, which
 * matters for produce. Loops over cases empty the item list first, because the rounds share one
 * camp.
 */
#include "FakeStoreItems.h"
#include "WorldFixture.h"

#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/TechnologyTable.h"

namespace {

class StorehouseTest : public WorldFixture {
protected:
    FakeStoreItems fakes;

    CCamp* computer() const { return camp(1); }
    // The result -1 sets a missing line apart from a line that is still there with a count of 0.
    int countOf(const CCamp* c, int itemId)
    {
        for (const CampItemEntry& line : c->getItemList())
            if (fakes.itemId(line.item) == itemId)
                return line.count;
        return -1; // no line
    }
};

TEST_F(StorehouseTest, AddingCountsStacksButNotMadeOrUniqueItems)
{
    struct Case {
        int id;
        bool unique;
        int expected;
    };
    const Case cases[] = {
        {500, false, 5},    // a stack grows by n
        {100002, false, 1}, // an item made in play is one piece
        {600, true, 2},     // a unique item is never counted twice
    };
    for (const Case& c : cases) {
        CCamp* store = computer();
        store->getItemList().clear();
        FakeItem& item = fakes.make(c.id, 1, 7, c.unique);
        // The two adds tell the rules apart: the stack reaches 2 + 3 = 5, the unique item keeps
        // the 2 of the first add, and the item made in play stands at 1 whatever number is passed.
        store->addItem(FakeStoreItems::as(item), 2);
        store->addItem(FakeStoreItems::as(item), 3);
        EXPECT_EQ(store->getItemList().size(), 1u) << c.id;
        EXPECT_EQ(countOf(store, c.id), c.expected) << c.id;
        EXPECT_EQ(item.ownerCamp, store) << c.id;
    }
}

TEST_F(StorehouseTest, AddByIdIgnoresIdsWithoutAnInstance)
{
    fakes.make(501);
    computer()->addItemById(999, 4);
    computer()->addItemById(501, 4);
    ASSERT_EQ(computer()->getItemList().size(), 1u);
    EXPECT_EQ(countOf(computer(), 501), 4);
}

TEST_F(StorehouseTest, RemoveDropsTheLineWhenTheCountIsUsedUp)
{
    struct Case {
        bool unique;
        int remove;
        int expected; // -1: no line left
    };
    // From a stack of 5, taking 2 leaves 3, while taking 5 or 9 drops the line, so asking for too
    // much leaves no negative count. The unique item loses its line after one piece although 5
    // were passed to addItem.
    const Case cases[] = {{false, 2, 3}, {false, 5, -1}, {false, 9, -1}, {true, 1, -1}};
    for (const Case& c : cases) {
        computer()->getItemList().clear();
        FakeItem& item = fakes.make(700, 1, 7, c.unique);
        computer()->addItem(FakeStoreItems::as(item), 5);
        computer()->removeItemById(700, c.remove);
        EXPECT_EQ(countOf(computer(), 700), c.expected) << c.remove;
        if (c.unique) {
            // A unique item that leaves the store must also give up its owner, or it would still
            // point to a camp that no longer holds it.
            EXPECT_EQ(item.ownerCamp, nullptr);
        }
        computer()->removeItemById(12345, 1); // not stored: nothing
    }
}

TEST_F(StorehouseTest, GivingTakesOnePieceAndRoutesExtraSlotItems)
{
    FakeItem& stack = fakes.make(800);
    FakeItem& extra = fakes.make(801);
    // Class 11 is what makes the hand-over go to the extra slot.
    extra.itemClass = 11;
    FakeItem& unique = fakes.make(802, 1, 7, true);
    FakeItem& loose = fakes.make(803);
    CCamp* store = computer();
    store->addItem(FakeStoreItems::as(stack), 2);
    store->addItem(FakeStoreItems::as(extra), 1);
    store->addItem(FakeStoreItems::as(unique), 1);
    CGeneral* g = officer(3);

    // The last argument is no count: it arrives as the hand-over's apply flag. One piece is taken
    // either way, so the stack goes from 2 to 1 and then loses its line.
    store->giveItemToGeneral(FakeStoreItems::as(stack), g, 1);
    EXPECT_EQ(countOf(store, 800), 1);
    store->giveItemToGeneral(FakeStoreItems::as(stack), g, 0);
    EXPECT_EQ(countOf(store, 800), -1);
    store->giveItemToGeneral(FakeStoreItems::as(extra), g, 1);
    store->giveItemToGeneral(FakeStoreItems::as(unique), g, 1);
    store->giveItemToGeneral(FakeStoreItems::as(loose), g, 1); // not stored: no hand-over
    EXPECT_TRUE(store->getItemList().empty());
    // Five calls give four hand-overs, as the loose item was not in the store.
    ASSERT_EQ(fakes.handovers.size(), 4u);
    EXPECT_TRUE(fakes.handovers[0].apply);
    EXPECT_FALSE(fakes.handovers[1].apply);
    EXPECT_TRUE(fakes.handovers[2].extra);
    EXPECT_FALSE(fakes.handovers[3].extra);
}

TEST_F(StorehouseTest, WeaponsMatchByKindAndOtherSlotsBySlot)
{
    struct Case {
        int generalType;
        int itemType;
        bool matches;
    };
    // Weapon types match in groups, not just by equality: 5 and 7 serve for each other in both
    // directions, and 6 accepts 15, 8 accepts 13 and 11 accepts 10. Type 9 accepts 9 but not 10.
    const Case cases[] = {{5, 7, true},   {7, 5, true},  {6, 15, true}, {8, 13, true},
                          {11, 10, true}, {5, 6, false}, {9, 9, true},  {9, 10, false}};
    CGeneral* g = officer(3);
    for (const Case& c : cases) {
        computer()->getItemList().clear();
        FakeItem& weapon = fakes.make(900, 1, 0);
        weapon.type = c.itemType;
        computer()->addItem(FakeStoreItems::as(weapon), 1);
        g->itemmainweapontype = c.generalType;
        EXPECT_EQ(computer()->findStoreItemForSlot(0, g) != nullptr, c.matches) << c.generalType << "/" << c.itemType;
    }
    computer()->getItemList().clear();
    FakeItem& empty = fakes.make(901, 1, 2);
    FakeItem& extra = fakes.make(902, 1, 2);
    extra.itemClass = 11;
    FakeItem& armour = fakes.make(903, 1, 2);
    // Two lines for the right slot are put ahead of the armour, one of class 11 and one with a
    // count of 0. The search has to pass over both and go on.
    computer()->addItem(FakeStoreItems::as(extra), 1);
    computer()->addItem(FakeStoreItems::as(empty), 1);
    // back() is the line just added; its count is set directly to get a line that is present but
    // used up.
    computer()->getItemList().back().count = 0;
    computer()->addItem(FakeStoreItems::as(armour), 1);
    EXPECT_EQ(computer()->findStoreItemForSlot(2, g), FakeStoreItems::as(armour));
    EXPECT_EQ(computer()->findStoreItemForSlot(3, g), nullptr);
}

TEST_F(StorehouseTest, EquippingServesTheBestOfficerTheBestItemFirst)
{
    CCamp* store = computer();
    FakeItem& low = fakes.make(1000, 2, 1);
    FakeItem& high = fakes.make(1001, 5, 1);
    FakeItem& potion = fakes.make(1002, 1, 7);
    store->addItem(FakeStoreItems::as(low), 1);
    store->addItem(FakeStoreItems::as(potion), 1);
    store->addItem(FakeStoreItems::as(high), 1);
    leader(1)->score = 10;
    officer(3)->score = 50;
    leader(1)->itemmainweapontype = officer(3)->itemmainweapontype = 5; // no stored item is a weapon
    officer(4)->score = 0;                                              // never a candidate
    store->equipOfficers();
    ASSERT_GE(fakes.handovers.size(), 3u);
    // Officer 3 has 50 points against the leader's 10 and is served in full first: item 1001, made
    // with 5, goes before 1000, made with 2, and the potion follows. The leader then gets the 1000
    // that is left.
    EXPECT_EQ(fakes.handovers[0].general, officer(3));
    EXPECT_EQ(fakes.handovers[0].itemId, 1001);
    EXPECT_EQ(fakes.handovers[1].general, officer(3));
    EXPECT_EQ(fakes.handovers[1].itemId, 1002);
    EXPECT_EQ(fakes.handovers[2].general, leader(1));
    EXPECT_EQ(fakes.handovers[2].itemId, 1000);
    for (const FakeStoreItems::Handover& h : fakes.handovers)
        EXPECT_NE(h.general, officer(4));
}

TEST_F(StorehouseTest, ProduceGrowsOnlyAboveWhatWasGranted)
{
    // City 3 (camp 1) holds attribute 180 with grade 2; its produce item is 529.
    fakes.make(529);
    CCity* c3 = city(3);
    c3->staticSpecialAttributes[0] = 180;
    c3->specialattributes[0] = 1;
    computer()->grantSpecialProduce();
    EXPECT_EQ(countOf(computer(), 529), 2);
    computer()->grantSpecialProduce();
    EXPECT_EQ(countOf(computer(), 529), 2);
    // The amount already granted is remembered here. The second call finds 2 due and 2 granted and
    // so adds nothing.
    EXPECT_EQ(computer()->extitem[1], 2);

    // The player's camp gets a city's produce once, when its flag is still 0.
    computer()->getCities().clear();
    camp(0)->getCities().push_back(c3);
    c3->specialAttributeFlags.erase(180);
    camp(0)->grantSpecialProduce(); // no flag: nothing
    EXPECT_EQ(countOf(camp(0), 529), -1);
    c3->specialAttributeFlags[180] = 0;
    // The first call finds the flag at 0, grants 2, sets the flag to 1 and writes a report line;
    // the second finds 1 and does nothing.
    camp(0)->grantSpecialProduce();
    camp(0)->grantSpecialProduce();
    EXPECT_EQ(countOf(camp(0), 529), 2);
    EXPECT_EQ(c3->specialAttributeFlags[180], 1);
    EXPECT_EQ(CReportLog::getInstance()->lines().size(), 1u);
}

TEST_F(StorehouseTest, TechnologyBonusesAndResearchableList)
{
    std::vector<TTechnology> rows(4);
    for (int i = 0; i < 4; ++i)
        rows[i].ID = i;
    rows[0].PlusType = 3; // technology 0 never counts
    rows[0].PlusValue = 9;
    rows[1] = {1, 0, 0, 0, 0, 0, 1, 3, 0.25f};
    rows[2] = {2, 0, 0, 0, 1, 0, 1, 3, 0.5f};
    rows[3] = {3, 0, 0, 0, 1, 2, 0, 3, 1.0f}; // never open
    CTechnologyTable::getInstance()->setRows(rows);
    CCamp* c = computer();
    std::vector<int> ready;
    EXPECT_EQ(c->collectResearchableTechs(ready), 1);
    EXPECT_EQ(ready, std::vector<int>{1});
    c->researchTech(1);
    // Technology 3 is not in the researchable list, yet researchTech takes it and its bonus counts
    // below.
    c->researchTech(3);
    c->researchTech(500); // outside: nothing
    ready.clear();
    c->collectResearchableTechs(ready);
    // With 1 researched it leaves the list, and 2 takes its place.
    EXPECT_EQ(ready, std::vector<int>{2});
    // 0.25 from technology 1 and 1.0 from technology 3. Technology 2 is not researched yet, and
    // the 9 of technology 0 is left out.
    EXPECT_FLOAT_EQ(c->getTechPlus(3), 1.25f);
    EXPECT_FLOAT_EQ(c->getTechPlus(4), 0.0f);
    // The table is shared, so its rows are emptied to keep them out of later tests.
    CTechnologyTable::getInstance()->setRows({});
}

} // namespace
