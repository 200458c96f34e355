/*
 * Gives the item tests a small, known world in place of the shipped tables. SetUp adds the texts,
 * empties the instance map and loads the three JSON tables below through the item manager;
 * TearDown empties the map again and clears the stage's name lists. The managers are singletons,
 * so whatever a test changes elsewhere in them it has to put back itself.
 */
#pragma once

#include "../common/LogLines.h"
#include "common/LanguageManager.h"
#include "common/XMLDocment.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CItem.h"
#include "general/CItemManager.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// A small item world: definitions in every id range, one set of four pieces, two horses and a few texts. Each
// test starts from it with an empty instance map, so the shipped tables play no part.
namespace itemtest {

// The tests rely on these exact rows. Id 5 comes twice to show which row wins, 30 gives its horse
// numbers as ability rows and 32 as ready values, and 40 to 44 have name ids inside, at the edge
// of or outside the ranges a stage can name.
inline const char* kDefinitions = R"({"items": [
  {"ID": 1, "Name": 77001, "Class": 2, "Type": 5, "Icon": 11, "Level": 3, "TaoZhuang": 1, "Unique": 1,
   "Ability": 4, "AbilityValue": 6, "Effect": 1, "EffectParam": 5},
  {"ID": 2, "Name": 77002, "Class": 3, "Type": 2, "Icon": 12, "Level": 3, "TaoZhuang": 1, "Unique": 1},
  {"ID": 3, "Name": 77003, "Class": 1, "Type": 19, "Icon": 13, "Level": 3, "TaoZhuang": 1, "HorseType": 2},
  {"ID": 4, "Name": 77004, "Class": 5, "Type": 34, "Icon": 14, "Level": 3, "TaoZhuang": 1},
  {"ID": 5, "Name": 77005, "Class": 2, "Type": 7, "Icon": 15, "Level": 2},
  {"ID": 5, "Name": 99999, "Class": 9, "Type": 30, "Level": 9},
  {"ID": 6, "Name": 77006, "Class": 9, "Type": 30},
  {"ID": 30, "Name": 77030, "Class": 1, "Type": 19, "Level": 5, "HorseType": 1,
   "Ability": 0, "AbilityValue": 4, "Ability1": 1, "AbilityValue1": -3, "Ability2": 2, "AbilityValue2": 2},
  {"ID": 31, "Name": 77031, "Class": 1, "Type": 19, "Level": 12, "HorseType": 0},
  {"ID": 32, "Name": 77032, "Class": 1, "Type": 19, "Level": 4, "HorseValue1": 70, "HorseValue2": 80,
   "HorseValue3": 90},
  {"ID": 40, "Name": 15531, "Type": 44}, {"ID": 41, "Name": 15544, "Type": 44}, {"ID": 42, "Name": 15545},
  {"ID": 43, "Name": 15775, "Type": 45}, {"ID": 44, "Name": 0, "Type": 45}, {"ID": 45, "Name": 77045, "Icon": 5003},
  {"ID": 500, "Name": 77500}, {"ID": 79999}, {"ID": 80000}, {"ID": 80500}, {"ID": 85000}, {"ID": 90120},
  {"ID": 90138}, {"ID": 90150}, {"ID": 92250}, {"ID": 92297}, {"ID": 92300}, {"ID": 100003}
]})";

// Sets 1 and 2 share a skill, 3 and 4 have skill ids that must not count, and id 1 is repeated.
inline const char* kSets = R"({"sets": [
  {"ID": 1, "Name": 77101, "Effect": 2, "EffectParam": 10, "SpecialSkillId": 150},
  {"ID": 2, "Name": 77102, "SpecialSkillId": 150},
  {"ID": 3, "Name": 77103, "SpecialSkillId": 0},
  {"ID": 4, "Name": 77104, "SpecialSkillId": -2},
  {"ID": 1, "Name": 77999}
]})";

// The lists come with and without a closing comma, and id 12 is repeated with another force.
inline const char* kCpEquip = R"({"cp": [
  {"m_nID": 12, "m_nForce": 2, "m_nSuitequip": "1,2,3,4,"},
  {"m_nID": 7, "m_nForce": 2, "m_nSuitequip": "5,6"},
  {"m_nID": 9, "m_nForce": 1, "m_nSuitequip": "1,1,1,1,"},
  {"m_nID": 12, "m_nForce": 3, "m_nSuitequip": "9,9,9,9,"}
]})";

// One record a line: id, colon, text. The %s and %d marks belong to the text.
inline const char* kTexts = "3:Old\n5212:%s %s\n6077:Gain\n1561:First strike\n17917:Morale +%d\n"
                            "15531:Tally Text\n15544:Last Tally Text\n15545:Plain Text\n15775:Pearl Text\n"
                            "77001:Spear\n77005:Blade\n";

class ItemWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        language()->mainTable().addRecords(kTexts);
        definitions(); // the first use loads the shipped tables; the fixture replaces them
        items()->releaseAll();
        items()->clearEquipmentTables();
        // A failed ASSERT in SetUp keeps the test body from running, so no test works on a
        // half-loaded world.
        ASSERT_TRUE(definitions()->loadItemsFromText(kDefinitions, kSets, kCpEquip));
    }
    void TearDown() override
    {
        items()->releaseAll();
        items()->clearEquipmentTables();
        // The naming test writes into these lists; entries left there would rename items in later
        // tests.
        language()->clearStageNameTables();
    }
    static CGameItemManager* items() { return CGameItemManager::getInstance(); }
    static CItemManager* definitions() { return CItemManager::getInstance(); }
    static CLanguageManager* language() { return CLanguageManager::getInstance(); }
    static std::string text(int id) { return language()->getText(static_cast<std::uint32_t>(id)); }
    // Puts instances of these ids into the map the way a save restores them.
    static void put(std::initializer_list<int> ids)
    {
        // id and modeid get the same number, so an instance points at the definition of its own
        // id, if there is one.
        std::string xml = "<gameiteminfo>";
        for (int id : ids)
            xml += "<gameitem id=\"" + std::to_string(id) + "\" modeid=\"" + std::to_string(id) + "\"/>";
        CXMLDocment doc((xml + "</gameiteminfo>").c_str());
        items()->loadItems(doc.rootElement());
    }
};

} // namespace itemtest
