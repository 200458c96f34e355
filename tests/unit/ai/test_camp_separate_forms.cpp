// The camp module's stand-alone forms of its priorities and list routines, beside the live rules they shadow.
#include "CampModuleFixture.h"

#include "ai/CampSeparateForms.h"
#include "ai/CityAffairs.h"
#include "world/CCampRelationManager.h"

#include <vector>

namespace {

// Checks the stand-alone priority, ratio and list functions with fixed inputs. The training
// figures are also set beside the live city rules for the same morale, so a change to either side
// alone breaks the match.
class CampSeparateForms : public CampModuleFixture {};

TEST_F(CampSeparateForms, TrainingPriorityStepsByAverageMoraleOneBelowTheLiveRule)
{
    struct Case {
        int morale;
        int separate;
    };
    // Most values sit on the edges of the steps: 49 gives 80 but 50 gives 50, and 69 gives 50 but
    // 70 gives 10. Full morale of 100 gives -20, and 101 falls back to 0.
    const Case cases[] = {{100, -20}, {49, 80}, {50, 50}, {69, 50}, {70, 10}, {99, 10}, {101, 0}, {0, 80}};
    for (const Case& c : cases) {
        EXPECT_EQ(campseparate::trainingPriority(c.morale), c.separate) << "morale " << c.morale;
        // The live rule reads the garrison: one slot of that morale.
        CCity* target = city(4);
        target->getArmySlot(1).morale = c.morale;
        const cityaffairs::Priorities p = cityaffairs::affairPriorities(cityaffairs::readContext(target));
        // At morale 100, for example, the live figure is -19 against -20 here.
        EXPECT_EQ(p[10], c.separate + 1) << "morale " << c.morale;
    }
}

TEST_F(CampSeparateForms, OfficerPriorityAndMoneyRatio)
{
    EXPECT_EQ(campseparate::officerPriority(true), 1);
    EXPECT_EQ(campseparate::officerPriority(false), -20);
    // A result of 6 means that 900 and 200 make a divisor of 500.
    EXPECT_FLOAT_EQ(campseparate::moneyRatio(3000, 900, 200), 6.0f);
    EXPECT_FLOAT_EQ(campseparate::moneyRatio(3000, 0, 0), 3000.0f) << "the divisor is at least 1";
    EXPECT_FLOAT_EQ(campseparate::moneyRatio(-50, 1, 0), -50.0f);
}

TEST_F(CampSeparateForms, ListRoutines)
{
    std::vector<CCity*> list = {city(1), city(2)};
    EXPECT_FALSE(campseparate::areaInList(0, list)) << "city 3 of area 0 is missing";
    // City 2 is already listed and city 3 comes twice, so each may appear once, with new cities
    // following the old in the order given.
    campseparate::appendMissing(list, {city(2), city(3), city(3), city(5)});
    EXPECT_EQ(list, (std::vector<CCity*>{city(1), city(2), city(3), city(5)}));
    EXPECT_TRUE(campseparate::areaInList(0, list));
    EXPECT_TRUE(campseparate::areaInList(5, list)) << "an area without cities";

    EXPECT_TRUE(campseparate::alliedCampCities(nullptr).empty());
    EXPECT_TRUE(campseparate::alliedCampCities(camp(0)).empty()) << "no ally yet";
    CCampRelationManager::getInstance()->setAllianceMonths(camp(0), camp(1), 12);
    const std::vector<CCity*>& own = camp(1)->getCities();
    EXPECT_EQ(campseparate::alliedCampCities(camp(0)), std::vector<CCity*>(own.begin(), own.end()));
}

} // namespace
