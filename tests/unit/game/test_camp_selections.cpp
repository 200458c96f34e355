#include "RulesFixture.h"

#include "game/CWork.h"
#include "game/CampSelections.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

namespace {

using CampSelectionsTest = RulesFixture;

TEST_F(CampSelectionsTest, PowerScore)
{
    // Two cities and three officers per camp in the fixture.
    EXPECT_FLOAT_EQ(campPowerScore(camp(1)), 23.0f);
    city(3)->getArmySlot(1).soldiers = 12000;
    EXPECT_FLOAT_EQ(campPowerScore(camp(1)), 25.0f); // int(12000 / 5000)
    EXPECT_FLOAT_EQ(campPowerScore(nullptr), 0.0f);
}

TEST_F(CampSelectionsTest, TargetTestsByWorkType)
{
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    relations->setRelationValue(camp(1), camp(2), 80);
    relations->setAllianceMonths(camp(1), camp(2), 12); // friendly
    struct Case {
        const char* name;
        int actor, target, type;
        bool possible;
    };
    const Case cases[] = {
        {"the same camp", 1, 1, 34, false},
        {"diplomacy", 1, 2, 34, true},
        {"type 25", 1, 2, 25, true},
        {"an alliance with a friend, however high the relation", 1, 2, 24, false},
        {"a friendly camp's request", 1, 2, 26, true},
        {"an unknown type", 1, 2, 99, false},
        {"no captive to ransom", 1, 2, 28, false},
        {"type 35 aimed at a computer camp", 1, 2, 35, false},
        {"type 35 aimed at the player's neighbouring camp", 1, 0, 35, true},
        {"type 35 by the player", 0, 1, 35, false},
        {"a capitulation demand without ten times the power", 1, 2, 27, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canTargetCamp(camp(c.actor), camp(c.target), c.type, nullptr), c.possible) << c.name;

    relations->setAllianceMonths(camp(1), camp(2), 0);
    relations->setRelationValue(camp(1), camp(2), 49);
    EXPECT_FALSE(canTargetCamp(camp(1), camp(2), 24, nullptr));
    relations->setRelationValue(camp(1), camp(2), 50);
    EXPECT_EQ(canTargetCamp(camp(1), camp(2), 24, nullptr), relations->getAllianceState(camp(1), camp(2)) != 0);
    EXPECT_FALSE(canTargetCamp(camp(1), nullptr, 34, nullptr));
}

TEST_F(CampSelectionsTest, RansomNeedsACaptiveOfTheActorInTheTargetsCities)
{
    CGeneral* captive = fresh(40);
    captive->camp = camp(1);
    captive->personalstate = CGeneral::kCaptiveInCity;
    city(5)->captives.push_back(captive);
    EXPECT_TRUE(canTargetCamp(camp(1), camp(2), 28, nullptr));
    EXPECT_FALSE(canTargetCamp(camp(0), camp(2), 28, nullptr));
    captive->personalstate = CGeneral::kCaptiveInField;
    EXPECT_FALSE(canTargetCamp(camp(1), camp(2), 28, nullptr));
}

TEST_F(CampSelectionsTest, CampsAtWarLeaveTheListButThePlayersCampStays)
{
    const std::vector<CCamp*> all = {camp(0), camp(1), camp(2)};
    struct Case {
        const char* name;
        int attacker; // -1: no march
        int targetCity;
        std::vector<CCamp*> kept;
    };
    const Case cases[] = {
        {"no marches", -1, 0, all},
        {"camp 1 marches on camp 2", 1, 5, {camp(0)}},
        {"the player's camp marches on camp 2", 0, 6, {camp(0), camp(1)}},
    };
    for (const Case& c : cases) {
        for (int id = 1; id <= kCityCount; ++id)
            officer(id)->work.type = CWork::kIdle;
        if (c.attacker >= 0) {
            CGeneral* marcher = officer(1 + 2 * c.attacker); // an officer of the attacker's capital
            marcher->work.type = 6;
            marcher->work.targetCity = city(c.targetCity);
        }
        std::vector<CCamp*> list = all;
        removeCampsAtWar(list);
        EXPECT_EQ(list, c.kept) << c.name;
    }
    // Two camps that fight only a camp outside the list both stay.
    officer(3)->work.type = 6;
    officer(3)->work.targetCity = city(1);
    std::vector<CCamp*> pair = {camp(1), camp(2)};
    removeCampsAtWar(pair);
    EXPECT_EQ(pair.size(), 2u);
    for (int id = 1; id <= kCityCount; ++id)
        officer(id)->work.targetCity = nullptr;
}

} // namespace
