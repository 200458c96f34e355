#include "WorldFixture.h"

#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <string>

namespace {

class CampManagerTurnTest : public WorldFixture {};

TEST_F(CampManagerTurnTest, TeacherStepRunsOverEveryCampInPlay)
{
    // A teacher who serves outside his camp's capital loses the post, in every camp.
    for (int index = 0; index < kCampCount; ++index) {
        camp(index)->setTeacher(0, leader(index));          // lives in the capital
        camp(index)->setTeacher(1, officer(2 + 2 * index)); // lives in the camp's second city
    }
    CCampManager::getInstance()->stepTeachers();
    for (int index = 0; index < kCampCount; ++index) {
        EXPECT_EQ(camp(index)->getTeacher(0), leader(index)) << index;
        EXPECT_EQ(camp(index)->getTeacher(1), nullptr) << index;
    }
}

TEST_F(CampManagerTurnTest, RoundLogTracesEveryCityBetweenTheRoundTags)
{
    city(3)->money = 1234;
    logLines.clear();
    CCityManager::getInstance()->writeRoundLog();
    ASSERT_EQ(logLines.size(), 2u + kCityCount);
    EXPECT_NE(logLines.front().find("<round num=\"1\">"), std::string::npos) << logLines.front();
    EXPECT_NE(logLines[3].find("id=\"3\" money=\"1234\""), std::string::npos) << logLines[3];
    EXPECT_NE(logLines.back().find("</round>"), std::string::npos) << logLines.back();
}

} // namespace
