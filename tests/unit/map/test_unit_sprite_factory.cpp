/*
 * Builds battle units from a member's army type through CreateUnitSprite and checks the C++ class,
 * army class and side they come out with. The first fixture feeds the shared CArmyTypeManager a
 * table of its own with type 13 listed as foot, and must reload it on the way out because the
 * manager is a singleton. The second works on the shipped table, compared with the two lookup
 * functions troopClassOf and expectedClass. Both fixtures take the layer and grid from
 * BattleLayerTest.
 */
#include <gtest/gtest.h>

#include "BattleLayerFixtures.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"

#include <map>
#include <memory>
#include <string>

namespace {

// Army types 1..57 with the classes of the troop table, except that type 13 is listed as foot (class 1).
std::string armyTypeTable()
{
    std::string rows;
    for (int type = 1; type <= 57; ++type) {
        int armyClass = 0;
        // Type 13 is caught by this first test, so the table disagrees with expectedClass, which
        // puts 13 under class 2. Types 32 to 45 match none of the three tests and fall through to
        // class 5.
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
        // Fresh pools make ids predictable: the first unit gets 1000 on the first side and 2000 on
        // the second.
        layer->ResetUnitIdPools(1);
    }
    void TearDown() override
    {
        // Units go before the base takes its layer down, and the reload keeps the altered table
        // from reaching later tests in the same process.
        for (CMapSprite* unit : made)
            delete unit;
        CArmyTypeManager::getInstance()->load();
        BattleLayerTest::TearDown();
    }
    CMapSprite* make(int armyType, bool dismounted, int side = kSideFirst)
    {
        // The units of a test share this one member, so a later call overwrites the type and the
        // dismounted flag set for an earlier unit.
        member.m_armyTypeId = armyType;
        member.m_dismounted = dismounted ? 1 : 0;
        CMapSprite* unit = member.CreateUnitSprite(side, 2, grid);
        if (unit)
            made.push_back(unit);
        return unit;
    }
    // Sprites keep a pointer to it, so it has to outlive them; TearDown deletes them while the
    // fixture still stands.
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
    // By now the member carries type 26, a class 3 troop, so the 2 shows that the sprite keeps its
    // own class.
    EXPECT_EQ(horse->m_armyClass, 2);
    EXPECT_EQ(horse->m_column, -1) << "not yet on a tile";
    EXPECT_EQ(horse->m_row, -1);
    EXPECT_EQ(horse->m_member, &member);
    EXPECT_EQ(horse->m_unitId, 2000) << "its id comes from its side's pool";
    EXPECT_EQ(foot->m_unitId, 1000);
}

TEST_F(UnitSpriteFactoryTest, ADismountedMemberIsBuiltFromItsFootType)
{
    // Class follows the foot type's record, not the rider's. Type 13 is listed as class 1 here and
    // still becomes 46 with class 3, while type 2, already on foot, becomes 47.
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
    // 0 and 58 lie outside the table; the others have a class 5 record but no troop unit to build.
    for (int type : {0, 32, 36, 38, 41, 44, 45, 58})
        EXPECT_EQ(make(type, false), nullptr) << type;
}

namespace {

// Each instance is a plain function, which lets the map below store a type test per army type. A
// class derived from T passes too, and null does not.
template <typename T> bool isA(const CMapSprite* unit)
{
    return dynamic_cast<const T*>(unit) != nullptr;
}

using ClassCheck = bool (*)(const CMapSprite*);

// The troop class of each army type of the shipped table; null where no troop unit is built.
ClassCheck troopClassOf(int type)
{
    static const std::map<int, ClassCheck> kClasses = {
        {1, isA<CQingBu>},        {2, isA<CDaoDun>},
        {3, isA<CTengJia>},       {4, isA<CXianDeng>},
        {5, isA<CBaiEr>},         {6, isA<CDanYang>},
        {7, isA<CDaJi>},          {8, isA<CJieFan>},
        {9, isA<CXianZhen>},      {10, isA<CHuangJinQingBu>},
        {11, isA<CNanMan>},       {12, isA<CShanYue>},
        {13, isA<CQingQi>},       {14, isA<CJiaZhuang>},
        {15, isA<CXiLiang>},      {16, isA<CFeiXiong>},
        {17, isA<CBaiMa>},        {18, isA<CHuBao>},
        {19, isA<CXiangBing>},    {20, isA<CWuWan>},
        {21, isA<CXianBei>},      {22, isA<CQiang>},
        {23, isA<CShi>},          {24, isA<CHuangJinQi>},
        {25, isA<CQingGong>},     {26, isA<CQiangNu>},
        {27, isA<CWuDang>},       {28, isA<CLianNu>},
        {29, isA<CWuXi>},         {30, isA<CHuangJinQingGong>},
        {31, isA<CQiangBing>},    {46, isA<CXiaMaQingQi>},
        {47, isA<CXiaMaZhongQi>}, {48, isA<CDaNianShou>},
        {49, isA<CXiaoNianShou>}, {50, isA<CMorlund>},
        {51, isA<CXiChuJingRui>}, {52, isA<CQingLong>},
        {53, isA<CShuJing>},      {54, isA<CZhuQue>},
        {55, isA<CLingYu>},       {56, isA<CBaiHu>},
        {57, isA<CXuanWu>},
    };
    const auto it = kClasses.find(type);
    return it == kClasses.end() ? nullptr : it->second;
}

// The army class every army type fights as: 1 foot, 2 horse, 3 bows, 4 boats, 5 machines and works.
int expectedClass(int type)
{
    if ((type >= 1 && type <= 12) || type == 31 || type == 47)
        return 1;
    if ((type >= 13 && type <= 24) || (type >= 48 && type <= 51) || type == 56 || type == 57)
        return 2;
    if ((type >= 25 && type <= 30) || type == 46 || (type >= 52 && type <= 55))
        return 3;
    // For 1 to 57 only 32 to 45 get this far: 36 gives 4, 37 gives 5.
    return type >= 32 && type <= 36 ? 4 : 5;
}

class ShippedTroopClasses : public BattleLayerTest {};

} // namespace

TEST_F(ShippedTroopClasses, TheShippedArmyTypesCarryTheClassTheirTroopsFightAs)
{
    CArmyTypeManager::getInstance()->load();
    for (int type = 1; type <= 57; ++type) {
        const CArmyType* record = CArmyTypeManager::getInstance()->getArmyType(type);
        ASSERT_NE(record, nullptr) << type;
        EXPECT_EQ(record->Class, expectedClass(type)) << "army type " << type;
    }
}

TEST_F(ShippedTroopClasses, EveryArmyTypeBecomesItsTroopClassOrNothing)
{
    CArmyTypeManager::getInstance()->load();
    layer->ResetUnitIdPools(1);
    FakeMember member;
    // One number past each end of the table is tried as well, 0 and 58, and must yield no unit.
    for (int type = 0; type <= 58; ++type) {
        member.m_armyTypeId = type;
        std::unique_ptr<CMapSprite> unit(member.CreateUnitSprite(kSideFirst, 1, grid));
        const ClassCheck check = troopClassOf(type);
        if (check == nullptr) {
            EXPECT_EQ(unit, nullptr) << "army type " << type;
            continue;
        }
        ASSERT_NE(unit, nullptr) << "army type " << type;
        EXPECT_TRUE(check(unit.get())) << "army type " << type;
        EXPECT_EQ(unit->m_armyType, type);
    }
}

TEST_F(ShippedTroopClasses, TheTwoByTwoBeastHoldsItsFourTilesWhenTheBattleRemovesIt)
{
    CArmyTypeManager::getInstance()->load();
    FakeMember member;
    member.m_armyTypeId = 52;
    std::unique_ptr<CMapSprite> made(member.CreateUnitSprite(kSideSecond, 0, grid));
    auto* beast = dynamic_cast<CQingLong*>(made.get());
    ASSERT_NE(beast, nullptr);
    EXPECT_EQ(beast->m_facing, 2) << "army type 52 faces down";
    CMapTile* block[4] = {grid->GetTile(12, 3), grid->GetTile(13, 3), grid->GetTile(13, 4), grid->GetTile(12, 4)};
    beast->OccupyTiles(block[0], block[1], block[2], block[3]);
    beast->RemoveFromBattle(0);
    for (CMapTile* tile : block)
        EXPECT_EQ(tile->unit, beast);
    // The tiles still point at the beast after RemoveFromBattle, and made deletes it when the test
    // ends, so the pointers are cleared before the grid could be left holding a dead unit.
    for (CMapTile* tile : block)
        tile->unit = nullptr;
}
