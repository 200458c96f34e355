/*
 * Feeds JSON text to ReadArmyConfig and event names to LoadArmyConfig, then looks at the
 * reinforcement members left on the fixture's layer. The answer and the member list are checked
 * apart, because a true answer does not mean that the list changed. Members persist on the layer
 * between calls within a test, which the replacement and malformed-input cases rely on.
 */
#include <gtest/gtest.h>

#include "BattleSetupFixtures.h"
#include "general/CArmyTypeManager.h"
#include "map/ArmySetupFile.h"
#include "map/CReinforcementMember.h"

#include <memory>

namespace {

// The cast is unchecked, so it holds only while the layer's list contains CReinforcementMember
// objects. An index past the end makes at() throw.
const CReinforcementMember& member(const CMapLayer& layer, std::size_t i)
{
    return static_cast<const CReinforcementMember&>(*layer.m_reinforcements.at(i));
}

} // namespace

TEST_F(BattleMapSetupTest, ArmySetupFilesReadTheirObjectsInOrder)
{
    // The bare 5 sits between two objects, so skipping it shows in the indexes: ID 8 becomes
    // member 1, not 2.
    ASSERT_TRUE(ReadArmyConfig(layer, R"({"AnniversaryInfo": {"battleArmyInfoB": [
        {"ID": 7, "general1": 9605, "genneral2": 12, "armyType": 14, "number": 3000, "weaponType": 39},
        5,
        {"ID": 8, "general1": 9610, "armyType": 2, "number": 1200, "boatType": 33}]}})"));
    ASSERT_EQ(layer->m_reinforcements.size(), 2u) << "the number is skipped";
    const CReinforcementMember& first = member(*layer, 0);
    EXPECT_EQ(first.m_unitId, 7);
    EXPECT_EQ(first.m_mainId, 9605);
    EXPECT_EQ(first.m_viceId, 12) << "the vice general's key is spelled genneral2";
    EXPECT_EQ(first.m_armyTypeId, 14);
    EXPECT_EQ(first.getSoldiers(), 3000);
    EXPECT_EQ(first.m_weaponType, 39);
    EXPECT_EQ(first.getBoatType(), 0) << "a missing key reads 0";
    // No key in the text supplies the event skill, experience or morale. The event skill still
    // differs per entry, 115 here and 119 for the second.
    EXPECT_EQ(first.m_eventSkill, 115);
    EXPECT_EQ(first.getExperience(), 100);
    EXPECT_EQ(first.getMorale(), 100);
    EXPECT_EQ(member(*layer, 1).m_unitId, 8);
    EXPECT_EQ(member(*layer, 1).getBoatType(), 33);
    EXPECT_EQ(member(*layer, 1).m_eventSkill, 119);
    EXPECT_EQ(member(*layer, 1).m_viceId, 0);

    ASSERT_TRUE(ReadArmyConfig(layer, R"({"AnniversaryInfo": {"battleArmyInfoB": [{"ID": 9}]}})"));
    ASSERT_EQ(layer->m_reinforcements.size(), 1u) << "a second file replaces the first's members";
    EXPECT_EQ(member(*layer, 0).m_unitId, 9);
}

TEST_F(BattleMapSetupTest, MalformedArmySetupFilesChangeNothing)
{
    // These two members are the state that must survive the malformed texts below.
    ASSERT_TRUE(ReadArmyConfig(layer, R"({"AnniversaryInfo": {"battleArmyInfoB": [{"ID": 1}, {"ID": 2}]}})"));
    struct Case {
        const char* what;
        const char* text;
        // Expected answer: true once AnniversaryInfo is an object, even if its list is absent, of
        // another type or without objects.
        bool read;
    };
    const Case cases[] = {
        {"empty", "", false},
        {"not JSON", "{\"AnniversaryInfo\": {", false},
        {"an array at the root", "[1, 2]", false},
        {"no AnniversaryInfo", R"({"Other": {"battleArmyInfoB": [{"ID": 5}]}})", false},
        {"AnniversaryInfo not an object", R"({"AnniversaryInfo": 3})", false},
        {"no battleArmyInfoB", R"({"AnniversaryInfo": {}})", true},
        {"battleArmyInfoB not an array", R"({"AnniversaryInfo": {"battleArmyInfoB": {"ID": 5}}})", true},
        {"an empty list", R"({"AnniversaryInfo": {"battleArmyInfoB": []}})", true},
        {"no objects in the list", R"({"AnniversaryInfo": {"battleArmyInfoB": [1, "x", null]}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadArmyConfig(layer, c.text), c.read);
        ASSERT_EQ(layer->m_reinforcements.size(), 2u);
        EXPECT_EQ(member(*layer, 1).m_unitId, 2);
    }
    // One object is enough to replace the two members kept so far, even when its values are
    // unusable.
    ASSERT_TRUE(ReadArmyConfig(layer, R"({"AnniversaryInfo": {"battleArmyInfoB": [
        {"ID": "7", "number": 2.5, "armyType": -3}]}})"));
    EXPECT_EQ(member(*layer, 0).m_unitId, 0) << "a value that is not an integer reads 0";
    EXPECT_EQ(member(*layer, 0).getSoldiers(), 0);
}

TEST_F(BattleMapSetupTest, OnlyPlainEventNamesAreLoaded)
{
    for (const char* name : {"../stage", "config/x", "", "a.b", "ShujingInfo\n"})
        EXPECT_FALSE(LoadArmyConfig(layer, name)) << name;
    EXPECT_FALSE(LoadArmyConfig(layer, nullptr));
    // A plain name passes the spelling rule but has no file behind it, so this is a refusal of
    // another kind.
    EXPECT_FALSE(LoadArmyConfig(layer, "NoSuchEvent"));
}

TEST_F(BattleMapSetupTest, TheFiveShippedArmySetupFilesLoad)
{
    CArmyTypeManager::getInstance()->load();
    for (const char* name : {"ShujingInfo", "LingyuInfo", "QiangzuJR", "SaDcb", "QgJn"}) {
        SCOPED_TRACE(name);
        // Emptied first, so that the check below proves this file brought members, not the one
        // before it.
        layer->m_reinforcements.clear();
        EXPECT_TRUE(LoadArmyConfig(layer, name));
        EXPECT_FALSE(layer->m_reinforcements.empty());
        for (const auto& m : layer->m_reinforcements) {
            EXPECT_GT(m->getSoldiers(), 0);
            EXPECT_GT(static_cast<const CReinforcementMember&>(*m).m_mainId, 0);
            // The caller owns the new unit; the unique_ptr deletes it at the end of the pass.
            std::unique_ptr<CMapSprite> unit(m->CreateUnitSprite(kSideSecond, 0, nullptr));
            EXPECT_NE(unit, nullptr) << "army type " << m->m_armyTypeId << " makes a unit";
        }
    }
}
