// The city's automatic employment: the pairing of candidates with idle officers by chance, and the works it
// starts (a seek work for a captive, an employ work for anyone else) within the distance and chance chosen.
#include "WorldFixture.h"

#include "general/CWork.h"
#include "UniformOfficeRatios.h"
#include "game/CityRecruitment.h"
#include "game/RecruitChances.h"
#include "general/CGeneral.h"
#include "world/AutoEmployPairing.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/GameSettings.h"

#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <memory>
#include <vector>

namespace {

// Chances by (officer, candidate) index pairs of the generals in the table below; others 0.
std::map<std::pair<const CGeneral*, const CGeneral*>, float> s_rates;

// Stands in for the real recruit chance when handed to chooseEmployPairings. A pair missing from
// the table gets 0, which is under each minimum used in the cases, so it can never be sent.
float tableRate(const CGeneral* officer, const CGeneral* candidate)
{
    auto found = s_rates.find({officer, candidate});
    return found != s_rates.end() ? found->second : 0.f;
}

class AutoEmployPairings : public WorldFixture {
protected:
    void SetUp() override
    {
        // The base builds the world first; the generals can only be looked up after that.
        WorldFixture::SetUp();
        a = general(70);
        b = general(71);
        c = general(72);
        x = general(73);
        y = general(74);
    }
    void TearDown() override
    {
        // The table outlives the fixture and its keys are pointers to this world's generals, so it
        // must not carry over to the next test.
        s_rates.clear();
        WorldFixture::TearDown();
    }
    CGeneral *a = nullptr, *b = nullptr, *c = nullptr, *x = nullptr, *y = nullptr;
};

TEST_F(AutoEmployPairings, TheBestOfferWinsEachRoundAndEarlierCandidatesKeepTies)
{
    struct Case {
        const char* what;
        std::vector<std::tuple<CGeneral*, CGeneral*, float>> rates;
        float minimum;
        std::vector<std::pair<CGeneral*, CGeneral*>> expected; // (officer, candidate) in the order sent
    };
    // In the first case x with b at .9 beats all and takes both out; a would rather have x at .5
    // but gets y at .4. In the last, x goes to a at .8, so b has only y at 0 and is skipped, while
    // c still gets y at .2.
    const std::vector<Case> cases = {
        {"the best pair goes first, the next candidate takes who is left",
         {{x, a, .5f}, {y, a, .4f}, {x, b, .9f}},
         .1f,
         {{x, b}, {y, a}}},
        {"a tie stays with the earlier candidate", {{x, a, .5f}, {x, b, .5f}}, .1f, {{x, a}}},
        {"below the minimum nobody goes", {{x, a, .3f}, {y, b, .39f}}, .4f, {}},
        {"equal chances keep the officer order", {{x, a, .5f}, {y, a, .5f}}, .1f, {{x, a}}},
        {"a candidate without an officer left is passed over",
         {{x, a, .8f}, {x, b, .7f}, {y, c, .2f}},
         .1f,
         {{x, a}, {y, c}}},
    };
    for (const Case& t : cases) {
        s_rates.clear();
        for (const auto& [officer, candidate, rate] : t.rates)
            s_rates[{officer, candidate}] = rate;
        // Candidates come before officers here, while the table keys and the expected pairs put
        // the officer first. The order within each list decides ties.
        const auto pairs = chooseEmployPairings({a, b, c}, {x, y}, t.minimum, &tableRate);
        std::vector<std::pair<CGeneral*, CGeneral*>> got;
        for (const EmployPairing& p : pairs)
            got.emplace_back(p.officer, p.candidate);
        // Compares the order of sending as well as the pairs.
        EXPECT_EQ(got, t.expected) << t.what;
    }
    // A higher choice is less strict: from 0.9 at choice 0 down to 0.01 at choice 4.
    EXPECT_FLOAT_EQ(autoEmployMinRate(0), 0.9f);
    EXPECT_FLOAT_EQ(autoEmployMinRate(4), 0.01f);
    EXPECT_EQ(autoEmployMaxDistance(2), 180);
    EXPECT_EQ(autoEmployMaxDistance(7), 60) << "an unknown choice counts as the first";
}

// City 1 employs for its two idle officers, leader(0) and officer(1). The free general waits in
// city 2, 40 away, and the captive sits in city 1 itself.
class AutoEmploy : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // Every rule level in the middle and the office ratios at 1, so that chances are not all 0.
        for (int s = 0; s < kGameSettingCount; ++s)
            CCampManager::getInstance()->setSetting(s, 2);
        m_ratios = std::make_unique<UniformOfficeRatios>(1.0f);
        // City 5, at 150, lies beyond the shortest reach of 60 but within the 180 of choice 2.
        ASSERT_TRUE(CCityManager::getInstance()->parseWorldPaths(
            R"({"rows":[{"ID":1,"TargetID":2,"Distance":40},{"ID":1,"TargetID":5,"Distance":150}]})"));
        free = general(41);
        city(2)->addFreeGeneral(free, false);
        free->setConnectionWithPlayer(1);
        captive = general(40);
        city(1)->addCaptive(captive);
        // High enough that the leader's chance with either reaches 0.01, yet stays below 0.9; the
        // tests assert both bounds before relying on them.
        for (CGeneral* g : {free, captive})
            g->setRelationWith(leader(0), 900);
    }
    void TearDown() override
    {
        // The city manager is shared, so the distances are emptied for later tests.
        CCityManager::getInstance()->parseWorldPaths(R"({"rows":[]})");
        m_ratios.reset();
        WorldFixture::TearDown();
    }
    CGeneral* free = nullptr;
    CGeneral* captive = nullptr;
    std::unique_ptr<UniformOfficeRatios> m_ratios;
};

TEST_F(AutoEmploy, AMinimumNobodyReachesSendsNobodyAndLeavesTheMessage)
{
    // Makes sure it is the minimum of choice 0 that holds everyone back; the reach of 180 takes in
    // both candidates.
    for (CGeneral* g : {free, captive})
        ASSERT_LT(getRecruitRate(leader(0), g), 0.9f);
    char message[64] = "untouched";
    EXPECT_EQ(autoEmploy(*city(1), 2, 0, message, sizeof message), 0);
    // When nobody is sent the buffer is not written at all, not even emptied.
    EXPECT_STREQ(message, "untouched");
    EXPECT_TRUE(leader(0)->isIdle());
    EXPECT_TRUE(officer(1)->isIdle());
}

TEST_F(AutoEmploy, ACaptiveIsSoughtAndAFreeGeneralEmployedAndTheNamesAreWritten)
{
    for (CGeneral* g : {free, captive})
        ASSERT_GE(getRecruitRate(leader(0), g), 0.01f);
    char message[512] = "";
    EXPECT_EQ(autoEmploy(*city(1), 0, 4, message, sizeof message), 2);
    std::map<CGeneral*, int> workOf;
    // Keyed by target, because which of the two officers goes to whom does not matter here.
    for (CGeneral* officer : {leader(0), officer(1)})
        workOf[officer->getWork()->getTargetGeneral()] = officer->getWork()->getType();
    // 19 is the seek work and 14 the employ work.
    EXPECT_EQ(workOf[captive], 19);
    EXPECT_EQ(workOf[free], 14);
    char a[128] = "";
    char b[128] = "";
    const std::string text = message;
    EXPECT_NE(text.find(std::string(leader(0)->getFullName(a, sizeof a))), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(officer(1)->getFullName(b, sizeof b))), std::string::npos) << text;
    EXPECT_NE(text.find(','), std::string::npos) << "two names joined: " << text;
}

TEST_F(AutoEmploy, TargetsOfThisCitysWorksAndCandidatesOutOfReachAreLeftOut)
{
    // Takes the captive out by chance alone, since he is in the city and distance cannot exclude
    // him.
    captive->setRelationWith(leader(0), -600);
    ASSERT_EQ(getRecruitRate(officer(1), captive), 0.f) << "a captive who hates the leader is never won";
    // Makes an officer of city 5 winnable, so that only distance can keep him out of the first
    // call.
    officer(5)->loyalty = 50;
    city(5)->intellige = 3000;
    officer(5)->setRelationWith(leader(0), 900);
    ASSERT_GE(getRecruitRate(officer(1), officer(5)), 0.01f);
    // Does two things: the leader is no longer idle, leaving officer(1) as the only one to send,
    // and the free general becomes the target of a work of this city.
    leader(0)->startEmployWork(free, 0);
    char message[512] = "";
    // Distance choice 0 reaches 60: city 5 lies 150 away, and the free general is already sought from here.
    EXPECT_EQ(autoEmploy(*city(1), 0, 4, message, sizeof message), 0);
    EXPECT_TRUE(officer(1)->isIdle());
    // The same call with a longer reach; the free general, though well within it, is still left
    // out, so the one work started must go to city 5.
    EXPECT_EQ(autoEmploy(*city(1), 2, 4, message, sizeof message), 1) << "180 reaches city 5";
    EXPECT_EQ(officer(1)->getWork()->getType(), 14);
    EXPECT_EQ(officer(1)->getWork()->getTargetGeneral(), officer(5));
}

} // namespace
