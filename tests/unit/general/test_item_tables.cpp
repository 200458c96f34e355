/*
 * Covers the tables that sit beside the item definitions: items by city, kinds of presents,
 * equipment sets with their star growth and upgrade costs, and the templates for child equipment.
 * The first tests load short texts straight into a table and read it back, including rows that are
 * repeated, out of range or incomplete. The set tests load one shared sample into the item
 * manager, dress a general in a full set and query it while its star levels and pieces change. The
 * last test reseeds the game's generator to show that equal seeds give equal items.
 */
#include "test_item_fixture.h"

#include "../common/FatalStopCapture.h"
#include "common/GameRandom.h"
#include "general/CGeneral.h"
#include "general/CItemCityTable.h"

#include <map>
#include <string>

namespace itemtest {
namespace {

using ItemTables = ItemWorld;

TEST_F(ItemTables, CityTablesKeepRowsAndSkipUnknownCities)
{
    // Made before the load, so that it catches the lines the load writes.
    LogLines log;
    CItemCityTable table;
    // The table has 10 cities, so 12 and -1 in the row of item 2 are logged and skipped one by
    // one, and 9 from the same row is still kept.
    ASSERT_TRUE(table.loadFromText(R"({"rows": [{"ID": 1, "City": "5,5,2"}, {"ID": 1, "City": "3"},
        {"ID": 77, "City": "4"}, {"ID": 2, "City": "12,-1,9"}, {"ID": 3}]})",
                                   10));
    CGameItem* spear = items()->findItem(1);
    ASSERT_EQ(table.cityCount(), 10);
    // A city named twice in a row lists the item twice; repeats are not merged.
    EXPECT_EQ(table.itemsOfCity(5), (std::vector<CGameItem*>{spear, spear}));
    EXPECT_EQ(table.itemsOfCity(3), (std::vector<CGameItem*>{spear})); // a second row still lists its cities
    EXPECT_EQ(*table.citiesOfItem(1), (std::vector<int>{5, 5, 2}));     // but the first row keeps the item's
    // Id 77 has no instance, but its row still adds an entry, so whoever walks a city's list has
    // to expect null in it.
    EXPECT_EQ(table.itemsOfCity(4), (std::vector<CGameItem*>{nullptr}));
    EXPECT_EQ(table.itemsOfCity(9).size(), 1u);
    EXPECT_EQ(table.citiesOfItem(2)->size(), 1u);
    EXPECT_TRUE(log.contains("city 12 outside 0..9"));
    EXPECT_TRUE(log.contains("city -1 outside"));
    // A row without cities gives an empty list, while an id without any row gives null.
    EXPECT_TRUE(table.citiesOfItem(3)->empty());
    EXPECT_EQ(table.citiesOfItem(8), nullptr);
    EXPECT_FALSE(table.loadFromText("{\"rows\": [", 10));
}

TEST_F(ItemTables, PresentKinds)
{
    LogLines log;
    CItemPresentTables tables;
    std::string many = "{\"kinds\": [";
    // Fifteen kinds are offered for thirteen places. Money carries the index, so a value of 12 in
    // the last place shows that the first thirteen were kept in order.
    for (int k = 0; k < 15; ++k)
        many += std::string(k ? "," : "") + "{\"Rate\": " + std::to_string(700 * (k + 1)) +
                ", \"Money\": " + std::to_string(k) + "}";
    ASSERT_TRUE(tables.loadFromText(many + "]}", R"({"p": [{"ID": 1, "City": "2"}]})", 5));
    EXPECT_TRUE(log.contains("those after the 13th skipped"));
    EXPECT_EQ(tables.getTypes()[12].Money, 12);
    ASSERT_NE(tables.getPresentTable(), nullptr);
    EXPECT_EQ(tables.getPresentTable()->itemsOfCity(2).size(), 1u);

    ASSERT_TRUE(tables.loadFromText(R"({"k": [{"Rate": 100}, {"Rate": 500}, {"Rate": 900, "Item": 1}]})", "{}", 5));
    // Rates are rising upper limits, and the first kind whose rate is not below the draw wins: 50
    // falls to kind 0, and 500 still belongs to kind 1.
    EXPECT_EQ(tables.kindForDraw(50), 0);
    EXPECT_EQ(tables.kindForDraw(500), 1);
    // The load before left 2800 as the rate of the fourth kind, which would catch this draw if the
    // places the new file leaves out were not set to 0.
    EXPECT_EQ(tables.kindForDraw(901), -1); // the kinds the file leaves out are 0
    EXPECT_EQ(tables.getTypes()[2].Item, 1);
    ASSERT_TRUE(tables.loadFromText("[]", "{}", 5));
    // A present file without rows leaves no table at all, not an empty one, so callers have to
    // check for null.
    EXPECT_EQ(tables.getPresentTable(), nullptr);
}

// The equipment files of one load, by path; a missing path reads as an empty object.
struct EquipmentTexts {
    std::map<std::string, std::string> files;
    std::string operator()(const char* path) const
    {
        auto it = files.find(path);
        return it == files.end() ? "{}" : it->second;
    }
};

// Packs the edge cases of loading into a few rows: a repeated skill id, a cost level without an
// armour list, one with five materials, and a connection with fewer signs than the one before. It
// returns a fresh copy, so a test can spoil one file without harm to the others.
EquipmentTexts sampleEquipment()
{
    EquipmentTexts t;
    t.files[TEquipmentTables::kSkillPath] = R"({"s": [
        {"ID": 1, "Name": 5, "Taozhuang": "1,2,3,4", "ArmyClass": "1,2", "Star2_Effect1": 31,
         "Star2_EffectParma1": 0.25},
        {"ID": 1, "Name": 6}, {"ID": 4, "Taozhuang": "30,31"}]})";
    t.files[TEquipmentTables::kGrowthPath] = R"({"g": [{"ID": 1, "Star1_AbilityValue1": 2,
        "Star2_AbilityValue1": 3, "Star3_AbilityValue1": 4, "Star1_AbilityValue3": 1}]})";
    t.files[TEquipmentTables::kUpgradeCostPath] = R"({"c": [
        {"m_nLevel": 1, "m_nPMelee": [{"Currency": 1, "Num": 500}, {"ItemID": 5, "Num": 2}],
         "m_nPArmor": [], "m_nPItem": 3},
        {"m_nLevel": 2, "m_nPMelee": [{"ItemID": 1, "Num": 1}]},
        {"m_nLevel": 3, "m_nPArmor": [{"ItemID": 1}, {"ItemID": 2}, {"ItemID": 3}, {"ItemID": 4}, {"ItemID": 5}]}]})";
    t.files[TEquipmentTables::kConnectionPath] = R"({"c": [{"ID": 1, "AnimalSignId": "1,2,9"},
        {"ID": 2, "AnimalSignId": "3"}, {"ID": 3, "Parmar4": 1.5}]})";
    t.files[TEquipmentTables::kAnimalSignPath] = R"({"a": [{"ID": 2, "Ability": 4, "ConnectionId": "2"}]})";
    return t;
}

TEST_F(ItemTables, EquipmentTablesLoad)
{
    LogLines log;
    TEquipmentTables& tables = items()->getEquipmentTables();
    tables.load(sampleEquipment());
    ASSERT_NE(items()->getEquipSkill(1), nullptr);
    EXPECT_EQ(items()->getEquipSkill(1)->name, 5); // the first row of an id stays
    // Star and effect numbers in the file start at 1 and the arrays at 0, so Star2_Effect1 is
    // found at [1][0].
    EXPECT_EQ(items()->getEquipSkill(1)->starEffects[1][0], 31);
    EXPECT_FLOAT_EQ(items()->getEquipSkill(1)->starParams[1][0], 0.25f);
    // The set ids are the pieces of all kept skills together: 1 to 4 from skill 1, then 30 and 31
    // from skill 4.
    EXPECT_EQ(items()->getSetItemIds(), (std::vector<int>{1, 2, 3, 4, 30, 31}));
    EXPECT_TRUE(items()->hasEquipSkill(4));
    EXPECT_FALSE(items()->hasEquipSkill(0));

    const TEquipUpgradeCost* first = items()->getUpgradeCost(1);
    ASSERT_NE(first, nullptr);
    const TUpgradeCostGroup& melee = first->groups[TEquipUpgradeCost::kMelee];
    EXPECT_EQ(melee.currency, 1);
    EXPECT_EQ(melee.currencyAmount, 500);
    // A material keeps its place in the file's list. The currency entry came first, so item 5 sits
    // in slot 1 and slot 0 stays 0.
    EXPECT_EQ(melee.materialItem[1], 5);
    EXPECT_EQ(melee.materialCount[1], 2);
    EXPECT_EQ(melee.materialItem[0], 0);
    EXPECT_EQ(items()->getUpgradeCost(2), nullptr); // no armour list: the row is not kept
    // Level 3 lacks the melee list and is kept all the same, because it has an armour list. Only
    // four materials fit: the fifth is logged and dropped, and item 4 is in the last slot.
    ASSERT_NE(items()->getUpgradeCost(3), nullptr);
    EXPECT_EQ(items()->getUpgradeCost(3)->groups[TEquipUpgradeCost::kArmour].materialItem[3], 4);
    EXPECT_TRUE(log.contains("level 3 m_nPArmor has 5 entries"));

    EXPECT_EQ(tables.connections.at(1).animalSigns[1], 2);
    EXPECT_EQ(tables.connections.at(2).animalSigns[1], 0); // whatever the row before held
    // The digit in Parmar4 is the index itself, unlike the star fields, which count from 1.
    EXPECT_FLOAT_EQ(tables.connections.at(3).parmar[4], 1.5f);
    EXPECT_EQ(tables.animalSigns.at(2).connections[0], 2);

    // A file whose root is not an object ends the chain: the later tables keep what they held.
    EquipmentTexts broken = sampleEquipment();
    broken.files[TEquipmentTables::kGrowthPath] = "[1]";
    broken.files[TEquipmentTables::kSkillPath] = R"({"s": [{"ID": 9}]})";
    tables.load(broken);
    // The skill file is read before the growth file, so row 9 had already replaced the old skills
    // when the chain broke, while costs and connections were not touched.
    EXPECT_EQ(items()->getEquipSkill(1), nullptr);
    EXPECT_NE(items()->getUpgradeCost(1), nullptr);
    EXPECT_EQ(tables.connections.size(), 3u);

    // Without content switch 5 the tables stay as they are; clearing empties them.
    items()->loadEquipmentTables();
    EXPECT_NE(items()->getEquipSkill(9), nullptr);
    items()->clearEquipmentTables();
    EXPECT_EQ(items()->getEquipSkill(9), nullptr);
    EXPECT_TRUE(tables.connections.empty());

    FatalStopCapture stop;
    broken.files[TEquipmentTables::kSkillPath] = "{";
    EXPECT_THROW(tables.load(broken), FatalStop);
    EXPECT_NE(stop.text.find(TEquipmentTables::kSkillPath), std::string::npos);
}

// Dresses a general in the four pieces of skill 1, each at two stars, in slots 0, 2, 3 and 5.
// Tests then lower or remove single pieces and watch the answers change.
class ItemSets : public ItemWorld {
protected:
    void SetUp() override
    {
        ItemWorld::SetUp();
        items()->getEquipmentTables().load(sampleEquipment());
        for (int slot : {0, 2, 3, 5}) {
            CGameItem* piece = items()->findItem(kPieces[slot]);
            piece->equiplevel = 2;
            general.item[slot] = piece;
        }
    }
    void TearDown() override
    {
        // The slots only borrow the manager's items, so they are emptied before the base class
        // takes the item world down.
        for (CGameItem*& slot : general.item)
            slot = nullptr;
        ItemWorld::TearDown();
    }
    // Indexed by slot. The zeros at 1 and 4 are only fillers, as SetUp puts no piece there.
    static constexpr int kPieces[6] = {1, 0, 2, 3, 0, 4};
    CGeneral general{1};
};

TEST_F(ItemSets, StarTierAndSetQueries)
{
    EXPECT_TRUE(items()->isEquipSetComplete(&general));
    ASSERT_NE(items()->getWeaponEquipSkill(&general), nullptr);
    EXPECT_EQ(items()->getWeaponEquipSkill(&general)->id, 1);
    EXPECT_EQ(items()->getSetStarTier(&general), 2);
    EXPECT_EQ(items()->countStarredSlotsForSkill(&general, 1, 2), 4);
    EXPECT_EQ(items()->countStarredSlotsForSkill(&general, 0, 2), 0);
    EXPECT_TRUE(items()->allEquipmentStarred(&general)); // the empty slot 4 passes
    // The argument is an item, not a skill: any piece stands for the whole set it belongs to, here
    // 3 and further down 1.
    EXPECT_TRUE(items()->isWholeSetUpgraded(3));
    EXPECT_EQ(items()->countUpgradedSetItems(3, 2), 4);

    general.item[3]->equiplevel = 1;
    // The weakest piece sets the tier: one piece at a single star pulls the set from 2 down to 1.
    EXPECT_EQ(items()->getSetStarTier(&general), 1);
    general.item[3]->equiplevel = 0;
    EXPECT_FALSE(items()->isWholeSetUpgraded(1));
    EXPECT_FALSE(items()->allEquipmentStarred(&general));
    general.item[3] = nullptr;
    // A missing piece gives tier 0, whatever stars the others have.
    EXPECT_EQ(items()->getSetStarTier(&general), 0);
    EXPECT_FALSE(items()->isEquipSetComplete(&general));
    EXPECT_EQ(items()->getWeaponEquipSkill(&general), nullptr);

    // Four pieces of no set complete "a set" that no skill holds.
    general.item[0] = items()->findItem(5);
    general.item[2] = items()->findItem(500);
    general.item[3] = items()->findItem(79999);
    general.item[5] = items()->findItem(6);
    // A complete set is therefore no proof of a skill, and the result of getWeaponEquipSkill still
    // needs its own null check.
    EXPECT_TRUE(items()->isEquipSetComplete(&general));
    EXPECT_EQ(items()->getWeaponEquipSkill(&general), nullptr);
    TEquipSkillInfo untouched;
    // The 77 is a marker: when nothing is found the call returns 0 and has to leave the caller's
    // struct as it was.
    untouched.id = 77;
    EXPECT_EQ(items()->findEquipSkillByItem(0, untouched), 0);
    EXPECT_EQ(untouched.id, 77);
}

TEST_F(ItemSets, StarGrowthAndUpgradePictures)
{
    CGameItem* spear = items()->findItem(1); // amount 6, growth 2, 3, 4 on row 0
    // SetUp left the spear at two stars, and the growth of each star reached adds up: 6 + 2 + 3 =
    // 11, then 15 with the third.
    EXPECT_EQ(spear->getAbilityBonus(0), 6 + 2 + 3);
    spear->equiplevel = 3;
    EXPECT_EQ(spear->getAbilityBonus(0), 6 + 2 + 3 + 4);
    // The growth file gives no values for row 3, so the bonus is the bare amount. Amounts start at
    // ability[4], which puts the one for row 3 at index 7.
    EXPECT_EQ(spear->getAbilityBonus(3), spear->ability[7]);
    char path[64];
    spear->equiplevel = 0; // the first star's cost: currency 1, material slot 1 = item 5
    EXPECT_STREQ(spear->getUpgradeCurrencyIcon(path, sizeof path), "itemicon/2050.png");
    EXPECT_STREQ(spear->getUpgradeMaterialIcon(1, path, sizeof path), "itemicon/15.jpg");
    // Slot 0 holds the currency entry, so it has no material, and 9 is beyond the slots. Both give
    // an empty text.
    EXPECT_STREQ(spear->getUpgradeMaterialIcon(0, path, sizeof path), "");
    EXPECT_STREQ(spear->getUpgradeMaterialIcon(9, path, sizeof path), "");
    spear->equiplevel = 1; // star 2 has no cost row
    EXPECT_STREQ(spear->getUpgradeCurrencyIcon(path, sizeof path), "");
    EXPECT_STREQ(items()->findItem(5)->getUpgradeCurrencyIcon(path, sizeof path), ""); // no set
}

TEST_F(ItemTables, ChildEquipmentDrawsFromTheGameGenerator)
{
    TChildEquipTemplate tmpl;
    tmpl.uiType = 2;
    tmpl.itemClass = 6;
    tmpl.itemType = 35;
    tmpl.level = 4;
    tmpl.desc = 77001;
    // Each pair is a value and its weight. The second name part has a single entry, so the name
    // ends in text 77005 whatever the first part draws.
    tmpl.namePart[0] = {{77001, 1}, {77005, 9}};
    tmpl.namePart[1] = {{77005, 1}};
    tmpl.icons = {{41, 1}, {42, 1}, {43, 1}};
    tmpl.ability[0] = {{3, 1}, {4, 1}, {5, 1}, {6, 1}};
    tmpl.abilityValue[0] = {{7, 1}, {8, 1}};
    tmpl.abilityUpgrade = {{2, 1}};
    tmpl.effectUpgrade = {{1, 1}, {3, 1}};

    put({100040});
    seedRandom(9);
    CGameItem* first = items()->createChildEquipItem(tmpl);
    // The same seed again makes the second item repeat each draw of the first. Only the id
    // differs, because it is counted up from 100040 and not drawn.
    seedRandom(9);
    CGameItem* second = items()->createChildEquipItem(tmpl);
    ASSERT_EQ(first->id, 100041);
    EXPECT_EQ(second->id, 100042);
    EXPECT_EQ(first->namestr, second->namestr);
    EXPECT_EQ(first->icon, second->icon);
    EXPECT_EQ(first->ability[0], second->ability[0]);
    EXPECT_EQ(first->isnew, 1);
    EXPECT_EQ(first->liliancount, 1);
    EXPECT_EQ(first->uitype, 2);
    EXPECT_EQ(first->etype, 35);
    EXPECT_EQ(first->descstr, text(77001));
    EXPECT_GE(first->icon, 41);
    EXPECT_LE(first->icon, 43);
    EXPECT_EQ(first->ability[1], 0); // an empty list draws 0
    EXPECT_EQ(first->namestr.substr(first->namestr.size() - text(77005).size()), text(77005));

    int before[3] = {first->ability[4], first->ability[5], first->ability[6]};
    // Mode 1 raises the three ability amounts, and the upgrade list holds only the value 2, so
    // each grows by exactly 2.
    items()->temperChildEquipItem(first, tmpl, 1);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(first->ability[4 + k], before[k] + 2);
    int effectBefore = first->effect[4];
    items()->temperChildEquipItem(first, tmpl, 2);
    // Mode 2 raises the effect amount by a drawn 1 or 3, so either sum is right.
    EXPECT_TRUE(first->effect[4] == effectBefore + 1 || first->effect[4] == effectBefore + 3);
    items()->temperChildEquipItem(first, tmpl, 0);
    // Mode 0 changes nothing, and mode 2 left the abilities alone, so the amount still shows only
    // the first raise.
    EXPECT_EQ(first->ability[4], before[0] + 2);

    TWeightedList empty;
    EXPECT_EQ(drawWeightedValue(empty), 0);

    // A name longer than 511 bytes is cut before the character that would not fit whole.
    std::string wide;
    for (int k = 0; k < 150; ++k)
        wide += "\xc3\xa9"; // two bytes a character
    language()->mainTable().addRecords("77900:" + wide + "\n");
    for (TWeightedList& part : tmpl.namePart)
        part = {{77900, 1}};
    CGameItem* longName = items()->createChildEquipItem(tmpl);
    // Each part has 150 characters of two bytes, 300 bytes in all, so two parts pass the limit.
    // Byte 511 would be the first half of a character, which leaves 255 whole ones, or 510 bytes.
    EXPECT_EQ(longName->namestr.size(), 510u);
    EXPECT_EQ(longName->namestr, (wide + wide).substr(0, 510));
}

} // namespace
} // namespace itemtest
