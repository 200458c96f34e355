/*
 * Runs a camp's monthly research step against a four-row technology table and a swapped-in order
 * list, and checks which technologies come out and in what order. A step acts only by chance, so
 * the tests repeat it in a bounded loop and look at the camp's flags and counter afterwards. The
 * table and the order list are shared singletons, so the setup copies them before overwriting and
 * the teardown puts them back.
 */
#include "RulesFixture.h"

#include "common/GameRandom.h"
#include "game/CampSettlement.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CTechnologOrderManager.h"
#include "world/GameSettings.h"
#include "world/TechnologyTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Technologies 1..4, each researched in one month; camp 1 follows order type 3.
class CampResearchTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        // Rows are copied by value before setRows replaces the table; ids without a row are
        // skipped.
        for (int id = 1; id <= CTechnologyTable::kMaxId; ++id)
            if (const TTechnology* row = CTechnologyTable::getInstance()->find(id))
                m_savedRows.push_back(*row);
        std::vector<TTechnology> rows(4);
        for (int i = 0; i < 4; ++i) {
            rows[i].ID = i + 1;
            rows[i].Day = 30;
        }
        CTechnologyTable::getInstance()->setRows(rows);
        CTechnologOrderManager* orders = CTechnologOrderManager::getInstance();
        m_saved = orders->orders[3];
        // The list is neither ascending nor complete, so following it gives a different result
        // from going through the ids 1 to 4.
        orders->orders[3] = {3, 1, 4};
        camp(1)->technologyorderType = 3;
    }

    void TearDown() override
    {
        CTechnologOrderManager::getInstance()->orders[3] = m_saved;
        CTechnologyTable::getInstance()->setRows(m_savedRows);
        RulesFixture::TearDown();
    }

    // Research steps until one gains a technology (the step runs with chance 0.6).
    bool researchOnce(CCamp* camp)
    {
        // At a chance of 0.6, 200 idle steps in a row are practically impossible, so false means
        // that nothing could be researched.
        for (int n = 0; n < 200; ++n)
            if (campsettlement::researchStep(camp))
                return true;
        return false;
    }

private:
    std::vector<int> m_saved;
    std::vector<TTechnology> m_savedRows;
};

TEST_F(CampResearchTest, AComputerCampResearchesAlongItsOrderList)
{
    setSetting(kAllDifficulty, 250);
    std::vector<int> gained;
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(researchOnce(camp(1))) << n;
        for (int id : {1, 2, 3, 4})
            if (camp(1)->hasTech(id) && std::find(gained.begin(), gained.end(), id) == gained.end())
                gained.push_back(id);
    }
    EXPECT_EQ(gained, (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(camp(1)->hasTech(2), 0) << "not on the camp's list";
    EXPECT_FALSE(researchOnce(camp(1))) << "the list is done";
}

TEST_F(CampResearchTest, TheCounterMustMeetTheResearchTime)
{
    camp(1)->techschedule = 0;
    // Counter 0 x 30 is not 30: the first step that runs only counts.
    for (int n = 0; n < 200 && camp(1)->techschedule == 0; ++n)
        EXPECT_FALSE(campsettlement::researchStep(camp(1)));
    // The loop also ends after 200 idle steps, so this makes sure that a step really counted.
    ASSERT_EQ(camp(1)->techschedule, 1);
    EXPECT_EQ(camp(1)->hasTech(3), 0);
    // 1 x 30 meets the time: the next step that runs gains technology 3 and starts the counter again.
    ASSERT_TRUE(researchOnce(camp(1)));
    EXPECT_EQ(camp(1)->hasTech(3), 1);
    EXPECT_EQ(camp(1)->techschedule, 0);
    EXPECT_EQ(camp(1)->hasTech(1), 0);
}

TEST_F(CampResearchTest, ThePlayersCampAndUnknownOrderTypesResearchNothing)
{
    setSetting(kAllDifficulty, 250);
    // The same order type works for camp 1, so a missing list can't be what stops camp 0.
    camp(0)->technologyorderType = 3;
    EXPECT_FALSE(researchOnce(camp(0)));
    camp(1)->technologyorderType = 25;
    EXPECT_FALSE(researchOnce(camp(1)));
    for (int id : {1, 2, 3, 4})
        EXPECT_EQ(camp(0)->hasTech(id) + camp(1)->hasTech(id), 0) << id;
}

} // namespace
