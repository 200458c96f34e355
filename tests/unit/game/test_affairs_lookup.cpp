/*
 * Checks which affairs object affairsFor gives for a camp and a city under its two city checks.
 * For a real city both follow the camp's turn controller; the checks part only on a null city, and
 * a null camp gives null under both.
 */
#include "EnvoyWorkFixture.h"

#include "game/CCampTurnController.h"
#include "game/CampAffairs.h"
#include "world/CCamp.h"

namespace {

using AffairsLookup = EnvoyWorkFixture;
using campaffairs::affairsFor;

TEST_F(AffairsLookup, OnlyTheEnvoysLeaveACityThatIsGoneWithoutAnAnswer)
{
    // The player's camp answers for a city it does not name through its deputy.
    CAffairs* deputy = campTurnController(camp(0)).getAffairsForCity(nullptr);
    ASSERT_NE(deputy, nullptr);
    EXPECT_EQ(affairsFor(camp(0), nullptr, campaffairs::kAnyCity), deputy);
    EXPECT_EQ(affairsFor(camp(0), nullptr, campaffairs::kValidCity), nullptr);
    for (auto check : {campaffairs::kAnyCity, campaffairs::kValidCity}) {
        EXPECT_EQ(affairsFor(camp(0), city(1), check), campTurnController(camp(0)).getAffairsForCity(city(1))) << check;
        // Two nulls would pass the comparison above, so the answer must also exist.
        EXPECT_NE(affairsFor(camp(0), city(1), check), nullptr) << check;
        EXPECT_EQ(affairsFor(nullptr, city(1), check), nullptr) << check;
    }
}

} // namespace
