/*
 * Checks the item definitions in two ways. The first tests run on the fixture's small world and
 * pin how table rows, sets, equipment groups and a stage's own items are read, replaced and put
 * back. The later ones load the shipped tables and follow the ids from one table to another. All
 * of them work on the same process-wide managers, so the shipped-table tests empty the item map
 * before loading and again at the end.
 */
#include "test_item_fixture.h"

#include "../common/FatalStopCapture.h"
#include "platform/FileIO.h"
#include "common/XMLDocment.h"
#include "general/CItemCityTable.h"

#include <string>

namespace itemtest {
namespace {

using ItemDefinitions = ItemWorld;

TEST_F(ItemDefinitions, TableRowsAndTheirDefaults)
{
    const CItem* blade = definitions()->findItem(5);
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(blade->nameId, 77005);                           // the first row of an id stays
    EXPECT_EQ(definitions()->findItem(6)->level, 0);           // a row without Level reads 0
    EXPECT_EQ(definitions()->findItem(6)->effectValue[2], -1); // rows the table never gives keep their default
    EXPECT_EQ(definitions()->findItem(1)->abilityId[0], 4);
    EXPECT_EQ(definitions()->findItem(1)->abilityId[1], 0); // a missing column reads 0
    EXPECT_EQ(definitions()->findItem(77), nullptr);
}

TEST_F(ItemDefinitions, SetsAndExclusiveEquipment)
{
    ASSERT_NE(definitions()->findItemSet(1), nullptr);
    EXPECT_EQ(definitions()->findItemSet(1)->nameId, 77101); // the first row of a set stays
    EXPECT_EQ(definitions()->findItemSet(9), nullptr);
    // Maps a skill to its set. Sets 1 and 2 both name skill 150 and the first keeps it; the skill
    // ids 0 and -2 of sets 3 and 4 make no entry, which leaves a size of 1.
    const std::map<int, int>& skills = definitions()->getSpecialSkillSets();
    EXPECT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills.at(150), 1);

    EXPECT_EQ(definitions()->findCpEquip(12).itemIds, (std::array<int, 4>{1, 2, 3, 4}));
    // "5,6" fills two places and the rest read 0; the trailing comma of general 12's list adds
    // nothing.
    EXPECT_EQ(definitions()->findCpEquip(7).itemIds, (std::array<int, 4>{5, 6, 0, 0}));
    // An unknown id answers with four zeros, so a caller needs no null check.
    EXPECT_EQ(definitions()->findCpEquip(55).itemIds, (std::array<int, 4>{}));
    EXPECT_TRUE(definitions()->isCpEquipGeneral(9));
    EXPECT_FALSE(definitions()->isCpEquipGeneral(55));
    // Pairs of general id and force, in order of id although the table lists 12 before 7. The
    // second row of 12 names force 3 and is dropped, so group 3 stays empty.
    EXPECT_EQ(definitions()->listCpEquipByGroup(2), (std::vector<std::pair<int, int>>{{7, 2}, {12, 2}}));
    EXPECT_TRUE(definitions()->listCpEquipByGroup(3).empty());
}

TEST_F(ItemDefinitions, TableShapes)
{
    struct Case {
        const char* name;
        const char* items;
        bool parsed;
        bool keepsSets; // the sets and the search table load with an object root
    };
    // Being parsed and having the right shape are separate: the first two texts are valid JSON and
    // load as true with no items. The order matters too, since the second case leaves sets behind
    // and the third must end without them.
    const Case cases[] = {
        {"array root", R"([{"ID": 1}])", true, false},
        {"object root without an array", R"({"items": 3})", true, true},
        {"not JSON", R"({"items": [)", false, false},
        {"empty text", "", false, false},
    };
    for (const Case& c : cases) {
        items()->releaseAll();
        EXPECT_EQ(definitions()->loadItemsFromText(c.items, kSets, kCpEquip), c.parsed) << c.name;
        EXPECT_EQ(definitions()->findItem(1), nullptr) << c.name;
        EXPECT_EQ(definitions()->findItemSet(1) != nullptr, c.keepsSets) << c.name;
        EXPECT_EQ(items()->getSearchTable() != nullptr, c.keepsSets) << c.name;
        EXPECT_EQ(items()->getItemCount(), 0) << c.name;
    }
}

TEST_F(ItemDefinitions, StageItemsNeverOutliveTheirStage)
{
    // Both pointers are taken before the stage is applied and compared afterwards, so a definition
    // or search table that was rebuilt instead of edited in place would show.
    const CItem* spear = definitions()->findItem(1);
    const CItemCityTable* search = items()->getSearchTable();
    // "Stage Blade" and "A blade of the scenario."
    CXMLDocment stage(R"(<Iteminfo>
        <Item a0="1" a2="U3RhZ2UgQmxhZGU=" a3="2" a4="6" a6="7" a7="3" a8="11" a15="2" a16="4" a19="1"
              a20="QSBibGFkZSBvZiB0aGUgc2NlbmFyaW8u" a21="50" a22="60"/>
        <Item a0="110000" a2="Tm92ZWw="/>
        <Other a0="2"/>
        </Iteminfo>)");
    ASSERT_TRUE(stage.loaded());
    // The checks below follow the attributes to their fields: a4="6" becomes the type, a8="11" the
    // first ability value, a16="4" the first effect value and a22="60" the price.
    definitions()->applyStageItems(stage.rootElement());
    ASSERT_EQ(definitions()->findItem(1), spear); // replaced in place
    EXPECT_EQ(spear->name, "Stage Blade");
    EXPECT_EQ(spear->desc, "A blade of the scenario.");
    // The stage's own texts take over from the table's ids, and the set goes as well: spear was in
    // set 1 and now belongs to none.
    EXPECT_EQ(spear->nameId, 0);
    EXPECT_EQ(spear->descId, 0);
    EXPECT_EQ(spear->setId, 0);
    EXPECT_EQ(spear->type, 6);
    EXPECT_EQ(spear->abilityValue[0], 11);
    EXPECT_EQ(spear->effectValue[0], 4);
    EXPECT_EQ(spear->price, 60);
    EXPECT_EQ(spear->icon, 0); // a missing attribute sets 0
    ASSERT_NE(definitions()->findItem(110000), nullptr);
    EXPECT_EQ(definitions()->findItem(110000)->name, "Novel");
    char name[64];
    // An instance made from the changed definition takes the stage's name too, although 77001
    // still has a text.
    EXPECT_STREQ(CGameItem(*spear).getName(name, sizeof name), "Stage Blade");

    // The next game's stage brings no items: the table's values are back, and nothing else was rebuilt.
    definitions()->applyStageItems(CXMLNode());
    EXPECT_EQ(definitions()->findItem(1), spear);
    EXPECT_EQ(spear->nameId, 77001);
    // The own name has to be emptied along with the return of nameId 77001, or the stage's name
    // would stay on the item.
    EXPECT_TRUE(spear->name.empty());
    EXPECT_EQ(spear->setId, 1);
    EXPECT_EQ(spear->type, 5);
    EXPECT_EQ(definitions()->findItem(110000), nullptr);
    EXPECT_EQ(items()->getSearchTable(), search);
}

TEST(ItemShippedTables, LoadThroughTheirReaders)
{
    FatalStopCapture stop;
    LogLines log;
    CGameItemManager::getInstance()->releaseAll();
    ASSERT_NO_THROW(CItemManager::getInstance()->loadItems());
    CItemManager* definitions = CItemManager::getInstance();
    CLanguageManager* language = CLanguageManager::getInstance();
    int withNames = 0;
    for (const auto& [id, item] : definitions->getDefinitions()) {
        // Both ends belong to the range. The continue also skips the description and set checks
        // below for these items.
        if (item->nameId >= 15530 && item->nameId <= 15848)
            continue; // named by the stage's lists
        // The comparison adds 1 for a name that has a text. Names are only counted, while a
        // description text is demanded of each item that gets this far.
        withNames += std::string(language->getText(static_cast<std::uint32_t>(item->nameId))) != kNoText;
        EXPECT_NE(std::string(language->getText(static_cast<std::uint32_t>(item->descId))), kNoText) << id;
        if (item->setId) {
            EXPECT_NE(definitions->findItemSet(item->setId), nullptr) << id;
        }
    }
    EXPECT_GT(withNames, 50);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    // Produce goods exist for the storehouse, and the searches name items that exist.
    EXPECT_NE(CGameItemManager::getInstance()->findItem(524), nullptr);
    const CItemCityTable* search = CGameItemManager::getInstance()->getSearchTable();
    ASSERT_NE(search, nullptr);
    // Counts the items visited, because the loops would also pass if no city listed anything.
    int found = 0;
    for (int city = 0; city < search->cityCount(); ++city)
        for (const CGameItem* item : search->itemsOfCity(city)) {
            EXPECT_NE(item, nullptr) << city;
            ++found;
        }
    EXPECT_GT(found, 0);
    // Released first, so that the tables are built from the items loaded above and not kept from
    // an earlier test.
    CItemPresentTables::release();
    const CItemPresentTables* present = CItemPresentTables::getInstance();
    ASSERT_NE(present->getPresentTable(), nullptr);
    EXPECT_EQ(present->getTypes()[CItemPresentTables::kPresentKinds - 1].Rate, 10000);
    // Dropped again before the items its lists point to are released at the end.
    CItemPresentTables::release();

    TEquipmentTables equipment;
    // The loader gets its file access as a callback, which here reads the resources by path.
    ASSERT_NO_THROW(equipment.load([](const char* path) { return readResourceText(path); }));
    EXPECT_FALSE(equipment.equipSkills.empty());
    for (int id : equipment.setItemIds)
        EXPECT_NE(definitions->findItem(id), nullptr) << id;
    EXPECT_EQ(equipment.upgradeCosts.size(), 3u);
    EXPECT_FALSE(equipment.childEquipTemplates.empty());
    // Only the first connection of a sign is looked up; it must be a key of the connections table.
    for (const auto& [id, sign] : equipment.animalSigns)
        EXPECT_TRUE(equipment.connections.count(sign.connections[0])) << id;
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    CGameItemManager::getInstance()->releaseAll();
}

// The present lists hold items and cities: once the items go (a new world, a test's own items), a list kept
// from before would name freed items, and the next present drawn would read one.
TEST(ItemShippedTables, ThePresentListsNeverOutliveTheirItems)
{
    FatalStopCapture stop;
    LogLines log;
    CGameItemManager* items = CGameItemManager::getInstance();
    items->releaseAll();
    ASSERT_NO_THROW(CItemManager::getInstance()->loadItems());
    CItemPresentTables::release();
    // Builds the lists on the first load's items; without this the second half would have nothing
    // stale to detect.
    ASSERT_NE(CItemPresentTables::getInstance()->getPresentTable(), nullptr);
    // The present tables are not released by hand here: the check below holds only if they are
    // built anew for the second load.
    items->releaseAll();
    ASSERT_NO_THROW(CItemManager::getInstance()->loadItems());
    const CItemCityTable* present = CItemPresentTables::getInstance()->getPresentTable();
    ASSERT_NE(present, nullptr);
    // Empty entries are passed over in this table, so the count shows that at least one item was
    // really compared.
    int named = 0;
    for (int city = 0; city < present->cityCount(); ++city)
        for (const CGameItem* item : present->itemsOfCity(city))
            if (item) {
                // Compares addresses, not just ids: an item of the first load has the same id but
                // is not the instance the map holds now.
                EXPECT_EQ(items->findItem(item->id), item) << city;
                ++named;
            }
    EXPECT_GT(named, 0);
    CGameItemManager::getInstance()->releaseAll();
}

} // namespace
} // namespace itemtest

// The lone stand of skill 104 reads sets 19 and 72: the shipped set table holds them, named, with a reach cut
// that leaves the skill a reach.
TEST(ItemShippedTables, TheSetsTheLoneStandReadsAreShipped)
{
    FatalStopCapture stop;
    CGameItemManager::getInstance()->releaseAll();
    ASSERT_NO_THROW(CItemManager::getInstance()->loadItems());
    for (int id : {19, 72}) {
        const TItemSetInfo* set = CItemManager::getInstance()->findItemSet(id);
        ASSERT_NE(set, nullptr) << id;
        EXPECT_NE(std::string(CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(set->nameId))),
                  kNoText)
            << id;
        // Together the two bounds leave 1 as the only whole number.
        EXPECT_GT(set->effectValue[1], 0) << id;
        EXPECT_LT(set->effectValue[1], 2) << id;
    }
    CGameItemManager::getInstance()->releaseAll();
}
