#include <gtest/gtest.h>

#include "BattleLayerFixtures.h"
#include "general/CArmyTypeManager.h"

#include <string>

namespace {

// Army types 1..57 with the classes of the troop table, except that type 13 is listed as foot (class 1).
std::string armyTypeTable()
{
    std::string rows;
    for (int type = 1; type <= 57; ++type) {
        int armyClass = 0;
        if ((type >= 1 && type <= 12) || type == 31 || type == 47 || type == 13)
            armyClass = 1;
        else if ((type >= 14 && type <= 24) || (type >= 48 && type <= 51) || type == 56 || type == 57)
            armyClass = 2;
        else if ((type >= 25 && type <= 30) || type == 46 || (type >= 52 && type <= 55))
            armyClass = 3;
        else
            armyClass = 5;
        rows += (rows.empty() ? "" : ",") + std::string("{\"Type\": ") + std::to_string(type) +
                ", \"Class\": " + std::to_string(armyClass) + ", \"MovePoint\": 6}";
    }
    return "{\"armytype\": [" + rows + "]}";
}

class UnitSpriteFactoryTest : public BattleLayerTest {
protected:
    void SetUp() override
    {
        BattleLayerTest::SetUp();
        ASSERT_TRUE(CArmyTypeManager::getInstance()->loadFromText(armyTypeTable()));
        layer->ResetUnitIdPools(1);
    }
    void TearDown() override
    {
        for (CMapSprite* unit : made)
            delete unit;
        CArmyTypeManager::getInstance()->load();
        BattleLayerTest::TearDown();
    }
    CMapSprite* make(int armyType, bool dismounted, int side = kSideFirst)
    {
        member.m_armyTypeId = armyType;
        member.m_dismounted = dismounted ? 1 : 0;
        CMapSprite* unit = member.CreateUnitSprite(side, 2, grid);
        if (unit)
            made.push_back(unit);
        return unit;
    }
    FakeMember member;
    std::vector<CMapSprite*> made;
};

} // namespace

TEST_F(UnitSpriteFactoryTest, EachClassGetsItsArchetype)
{
    CMapSprite* foot = make(2, false);
    CMapSprite* horse = make(15, false, kSideSecond);
    CMapSprite* bow = make(26, false);
    EXPECT_NE(dynamic_cast<CDaoDun*>(foot), nullptr);
    EXPECT_NE(dynamic_cast<CXiLiang*>(horse), nullptr);
    EXPECT_NE(dynamic_cast<CCavalryMan*>(horse), nullptr);
    EXPECT_NE(dynamic_cast<CQiangNu*>(bow), nullptr);
    EXPECT_NE(dynamic_cast<CBowMen*>(bow), nullptr);
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(horse->m_side, kSideSecond);
    EXPECT_EQ(horse->m_armyClass, 2);
    EXPECT_EQ(horse->m_column, -1) << "not yet on a tile";
    EXPECT_EQ(horse->m_row, -1);
    EXPECT_EQ(horse->m_member, &member);
    EXPECT_EQ(horse->m_unitId, 2000) << "its id comes from its side's pool";
    EXPECT_EQ(foot->m_unitId, 1000);
}

TEST_F(UnitSpriteFactoryTest, ADismountedMemberIsBuiltFromItsFootType)
{
    struct Case {
        int armyType;
        int footType;
        int footClass;
    } cases[] = {{13, 46, 3}, {16, 46, 3}, {17, 46, 3}, {19, 11, 1}, {20, 47, 1}, {2, 47, 1}};
    for (const Case& c : cases) {
        CMapSprite* unit = make(c.armyType, true);
        ASSERT_NE(unit, nullptr) << c.armyType;
        EXPECT_EQ(unit->m_armyType, c.footType) << c.armyType;
        EXPECT_EQ(unit->m_armyClass, c.footClass) << c.armyType;
    }
    EXPECT_NE(dynamic_cast<CXiaMaQingQi*>(make(13, true)), nullptr);
    EXPECT_NE(dynamic_cast<CNanMan*>(make(19, true)), nullptr);
    EXPECT_NE(dynamic_cast<CXiaMaZhongQi*>(make(22, true)), nullptr);
}

TEST_F(UnitSpriteFactoryTest, ATypeListedUnderAnotherClassGivesNothing)
{
    EXPECT_EQ(make(13, false), nullptr) << "type 13 is a horse troop, its record says class 1";
    for (int type : {0, 32, 36, 38, 41, 44, 45, 58})
        EXPECT_EQ(make(type, false), nullptr) << type;
}
