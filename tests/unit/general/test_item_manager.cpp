/*
 * Exercises the item manager over a campaign's life: which ids get an instance at load, which
 * survive an exit, which go into the save, and how a new id is picked. A test starts from the
 * definitions and instances of ItemWorld, adds more with put, and then compares lookups or the
 * saved text. The tests near the end follow items on into storehouses and a general's hands, where
 * the item's owner links and the holder's own list or slot have to change together.
 */
#include "test_item_fixture.h"

#include "common/GameRandom.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CGeneral.h"
#include "general/CItemCityTable.h"
#include "general/ItemStoreLinks.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <string>

namespace itemtest {
namespace {

using ItemManager = ItemWorld;

// Takes the save method as a pointer to member, so one helper reads both the old and the new
// section. The text is copied by its length before the buffer goes out of scope.
std::string saved(void (CGameItemManager::*save)(CTextBuffer&) const)
{
    CTextBuffer buffer;
    (CGameItemManager::getInstance()->*save)(buffer);
    return std::string(buffer.data(), buffer.size());
}

bool writes(const std::string& section, int id)
{
    // The quote after the number keeps id 500 from matching a longer id such as 5001.
    return section.find("<gameitem id=\"" + std::to_string(id) + "\"") != std::string::npos;
}

TEST_F(ItemManager, IdRangesDecideCreationExitAndSave)
{
    struct Case {
        int id;
        bool madeAtLoad, keptAtExit, saved;
    };
    // In each row saved is the opposite of keptAtExit: what an exit drops has to come back from
    // the save. 85000 is the one row that is made at load and still dropped, so neither flag can
    // be worked out from madeAtLoad.
    const Case cases[] = {
        {500, true, true, false},    {79999, true, true, false},   {80000, false, false, true},
        {80500, false, false, true}, {85000, true, false, true},   {90120, false, false, true},
        {90138, true, true, false},  {90150, true, true, false},   {92250, false, false, true},
        {92300, true, true, false},  {100003, false, false, true},
    };
    // This has to run before put, which fills the gaps that the check looks for.
    for (const Case& c : cases)
        EXPECT_EQ(items()->findItem(c.id) != nullptr, c.madeAtLoad) << c.id;
    // Every id held, as in a running campaign.
    for (const Case& c : cases)
        put({c.id});
    std::string section = saved(&CGameItemManager::saveItems);
    // A search backwards from position 0 can only match at the very start, so this tests that the
    // section opens with its tag.
    EXPECT_EQ(section.rfind("<gameiteminfo>\n", 0), 0u);
    for (const Case& c : cases)
        EXPECT_EQ(writes(section, c.id), c.saved) << c.id;

    CGeneral holder(3);
    // One owned item survives the reset and one does not. The survivor has to lose its owner, or
    // it would go on pointing at a general of the campaign just left.
    items()->findItem(90150)->setOwner(&holder);
    items()->findItem(90120)->setOwner(&holder);
    items()->resetItems();
    for (const Case& c : cases)
        EXPECT_EQ(items()->findItem(c.id) != nullptr, c.keptAtExit) << c.id;
    EXPECT_EQ(items()->findItem(90150)->getOwner(), nullptr);
}

TEST_F(ItemManager, NextIdMovesPastTheLargestAndReusesOnlyTheLargest)
{
    // 95000 does not move the next id, which stays at 100001, while 100007 moves it to 100008.
    // Deleting 100008, then the largest, gives that number to the next import.
    put({95000});
    EXPECT_EQ(items()->nextItemId(), 100001);
    put({100007});
    EXPECT_EQ(items()->nextItemId(), 100008);
    TItemTemplate custom;
    CGameItem* made = items()->createImportedItem(custom);
    ASSERT_EQ(made->id, 100008);
    items()->deleteItem(made);
    EXPECT_EQ(items()->findItem(100008), nullptr);
    EXPECT_EQ(items()->createImportedItem(custom)->id, 100008);
}

TEST_F(ItemManager, MadeIdsNeverTakeTheIdOfAStageDefinition)
{
    CXMLDocment stage(R"(<Iteminfo><Item a0="110000" a2="U3RhZ2UgQmxhZGU=" a19="1"/>
        <Item a0="110001" a2="U2Vjb25k"/></Iteminfo>)");
    definitions()->applyStageItems(stage.rootElement());
    // Holding 109999 would make 110000 the next id. The stage defines 110000 and 110001, so the
    // import has to step over both and gets 110002.
    put({109999});
    TItemTemplate custom;
    CGameItem* made = items()->createImportedItem(custom);
    EXPECT_EQ(made->id, 110002);
    // The stage's item is made later and is its own instance, not the one made in play.
    CGameItem* unique = items()->getUniqueItem(*definitions()->findItem(110000));
    EXPECT_NE(unique, made);
    EXPECT_EQ(unique->modeid, 110000);
    definitions()->applyStageItems(CXMLNode());
}

TEST_F(ItemManager, DeleteLeavesDefinitionIdsAlone)
{
    put({100003});
    // Both ids have a definition and were made at load, so deleting them changes nothing.
    for (int id : {500, 85000}) {
        items()->deleteItem(items()->findItem(id));
        EXPECT_NE(items()->findItem(id), nullptr) << id;
    }
    // Counted after the two deletions without effect, so the drop of one belongs to 100003 alone.
    int before = items()->getItemCount();
    items()->deleteItem(items()->findItem(100003));
    EXPECT_EQ(items()->findItem(100003), nullptr);
    EXPECT_EQ(items()->getItemCount(), before - 1);
}

TEST_F(ItemManager, OnDemandUniqueItems)
{
    // 80500 is not made at load: the first request makes it and the second returns the same
    // instance.
    CGameItem* first = items()->getItem(80500);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(items()->getItem(80500), first);
    EXPECT_EQ(items()->getItem(80001), nullptr); // no definition
    items()->resetItems();
    EXPECT_EQ(items()->getItem(85000), nullptr); // never made on demand
    EXPECT_EQ(items()->createItemFromDefinition(123456), nullptr);
}

TEST_F(ItemManager, ANewGameHasTheUniqueItemsOfTheLastOneAgain)
{
    // The changed star level serves as a marker: reading 0 later proves that the new game built a
    // fresh 85000 and did not bring the old one back.
    items()->findItem(85000)->equiplevel = 2;
    items()->resetItems();
    ASSERT_EQ(items()->findItem(85000), nullptr);
    items()->prepareNewGame();
    CGameItem* again = items()->findItem(85000);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->equiplevel, 0);
    EXPECT_NE(items()->findItem(500), nullptr);
    EXPECT_EQ(items()->findItem(80000), nullptr);

    // A restore brings the saved state back instead.
    items()->resetItems();
    CXMLDocment save(R"(<gameiteminfo><gameitem id="85000" modeid="85000" equiplevel="3"/></gameiteminfo>)");
    items()->loadItems(save.rootElement());
    EXPECT_EQ(items()->findItem(85000)->equiplevel, 3);
}

TEST_F(ItemManager, LoadedIdAlreadyHeldKeepsItsInstance)
{
    // A held id keeps its pointer and its level, so whoever already points at the item stays
    // valid; only 100050, which nobody held, is made from its row.
    CGameItem* held = items()->findItem(500);
    CXMLDocment save(R"(<gameiteminfo><gameitem id="500" level="9"/><gameitem id="100050" level="4"/>
        </gameiteminfo>)");
    items()->loadItems(save.rootElement());
    EXPECT_EQ(items()->findItem(500), held);
    EXPECT_NE(held->level, 9);
    EXPECT_EQ(items()->findItem(100050)->level, 4);
    items()->loadItems(CXMLNode()); // no section: nothing happens
}

TEST_F(ItemManager, NewFormItemsGoToTheirOwnSection)
{
    CXMLDocment save(R"(<newgameiteminfo><gameitem id="700" isnew="1" namestr="Keepsake"/></newgameiteminfo>)");
    items()->loadNewItems(save.rootElement());
    put({100020});
    // The flag picks the section, not the id: 100020 leaves the old form once isnew is set, and
    // 700 is written although its id lies in the range saveItems leaves out.
    items()->findItem(100020)->isnew = 1;
    std::string oldForm = saved(&CGameItemManager::saveItems);
    std::string newForm = saved(&CGameItemManager::saveNewItems);
    EXPECT_FALSE(writes(oldForm, 100020));
    EXPECT_TRUE(writes(newForm, 100020));
    EXPECT_TRUE(writes(newForm, 700));
    EXPECT_EQ(newForm.rfind("<newgameiteminfo>\n", 0), 0u);
    EXPECT_NE(newForm.find("</newgameiteminfo>\n"), std::string::npos);
}

TEST_F(ItemManager, FreeItemsAreTheSearchListThenUnheldMadeItems)
{
    std::vector<CGameItem*> list;
    const CItemCityTable* search = items()->getSearchTable();
    ASSERT_NE(search, nullptr);
    put({100000, 100001, 100002});
    CGeneral holder(3);
    items()->findItem(100002)->setOwner(&holder);
    // A city number equal to the count is one past the last, and then not even the made items are
    // added.
    items()->collectFreeItems(list, search->cityCount());
    EXPECT_TRUE(list.empty());
    items()->collectFreeItems(list, 1);
    size_t searched = search->itemsOfCity(1).size();
    // Of the three made items only 100001 joins the list: 100002 has an owner, and 100000 itself
    // is left out.
    ASSERT_EQ(list.size(), searched + 1);
    EXPECT_EQ(list.back(), items()->findItem(100001));
}

TEST_F(ItemManager, GiftsAreDrawnFromTheGameGenerator)
{
    std::string stage = "<Iteminfo>";
    // Only even ids get a definition, so about half of the possible draws hit a gap.
    for (int id = 90000; id < 90100; id += 2)
        stage += "<Item a0=\"" + std::to_string(id) + "\"/>";
    CXMLDocment doc((stage + "</Iteminfo>").c_str());
    definitions()->applyStageItems(doc.rootElement());
    for (int seed : {1, 2, 3, 77}) {
        // Seeding twice with the same number makes the manager repeat the draw predicted here. A
        // draw of 90014 gives that item; 90013 has no definition and gives null, with no second
        // try.
        seedRandom(seed);
        int expected = randomRange(90000, 90100);
        seedRandom(seed);
        CGameItem* gift = items()->pickRandomGiftItem();
        if (expected % 2 == 0) {
            ASSERT_NE(gift, nullptr) << seed;
            EXPECT_EQ(gift->id, expected);
        } else {
            EXPECT_EQ(gift, nullptr) << seed;
        }
    }
    definitions()->applyStageItems(CXMLNode());
    // 99999 is the last id that keeps its count; from 100000 on a stack is a single piece.
    EXPECT_EQ(CGameItemManager::stackCount(99999, 5), 5);
    EXPECT_EQ(CGameItemManager::stackCount(100000, 5), 1);
}

TEST_F(ItemManager, TheStorehouseHoldsTheManagersItems)
{
    installItemStoreLinks(); // a stand-in of another test may have replaced the links
    CCamp camp;
    CGameItem* medicine = items()->findItem(6); // not unique: stored pieces add up
    // Adding by id and adding by pointer meet in one entry, 2 + 3 = 5, so the list holds two
    // entries once the spear is in.
    camp.addItemById(6, 2);
    camp.addItem(medicine, 3);
    CGameItem* spear = items()->findItem(1);
    camp.addItem(spear, 1);
    camp.addItemById(424242, 1); // no such item: nothing
    ASSERT_EQ(camp.getItemList().size(), 2u);
    EXPECT_EQ(camp.getItemList()[0].count, 5);
    EXPECT_EQ(spear->getOwnerCamp(), &camp);
    // Removing the last piece drops the entry and also clears the item's link to the camp.
    camp.removeItemById(1, 1);
    EXPECT_EQ(spear->getOwnerCamp(), nullptr);
    camp.removeItemById(6, 4);
    EXPECT_EQ(camp.getItemList()[0].count, 1);
}

// A unique item is in one place only: taken over into a storehouse (found, or a task's reward) it leaves
// another camp's storehouse and the hands of the general who holds it.
TEST_F(ItemManager, AUniqueItemTakenIntoAStorehouseLeavesWhereItWas)
{
    installItemStoreLinks();
    CCamp first, second;
    first.active = second.active = 1;
    CGameItem* spear = items()->findItem(1);
    ASSERT_NE(spear, nullptr);
    first.addItem(spear, 1);
    second.takeOverItem(spear);
    EXPECT_TRUE(first.getItemList().empty());
    ASSERT_EQ(second.getItemList().size(), 1u);
    EXPECT_EQ(spear->getOwnerCamp(), &second);

    CGeneral holder(3);
    holder.equipItemDirect(spear);
    ASSERT_EQ(holder.getEquippedItem(spear->getEquipSlot()), spear);
    first.takeOverItem(spear);
    // Slot, owner and camp are checked one by one, since a slot left filled would keep the spear
    // in two places even with its owner cleared.
    EXPECT_EQ(holder.getEquippedItem(spear->getEquipSlot()), nullptr);
    EXPECT_EQ(spear->getOwner(), nullptr);
    EXPECT_EQ(spear->getOwnerCamp(), &first);
    ASSERT_EQ(first.getItemList().size(), 1u);
}

} // namespace
} // namespace itemtest
