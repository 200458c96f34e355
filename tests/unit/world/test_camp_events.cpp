/*
 * Checks the events that happen inside a camp: sworn brotherhood, marriage, growth of strength,
 * the plague mission and the choice of an expedition. Each test sets the officers, cities or
 * counters an event looks at, calls the event function directly and reads the result from the same
 * objects. Expeditions are not really launched: SetUp swaps in a launcher that only notes the city
 * id, and TearDown puts the previous one back.
 */
#include "WorldFixture.h"

#include "ai/CampExpedition.h"
#include "game/CampEvents.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/GameSettings.h"

#include <vector>

namespace {

// At namespace level because recordLaunch is a plain function with no object to write to; SetUp
// empties it for each test.
std::vector<int> launchedFrom;

int recordLaunch(int cityId)
{
    launchedFrom.push_back(cityId);
    return 0;
}

class CampEventsTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // The counters belong to the manager singleton, so values from an earlier test could
        // otherwise decide this one.
        CCampManager::getInstance()->counters.reset();
        launchedFrom.clear();
        m_previousLauncher = setExpeditionLauncher(&recordLaunch);
    }
    void TearDown() override
    {
        setExpeditionLauncher(m_previousLauncher);
        WorldFixture::TearDown();
    }

    // Each general holds his own value for the other, so a mutual relation needs both calls.
    static void relate(CGeneral* a, CGeneral* b, int value)
    {
        a->setRelationWith(b, value);
        b->setRelationWith(a, value);
    }

    // Camp 1's three officers (its leader 2 in city 3, officers 13 and 14), men, each best in another ability.
    std::vector<CGeneral*> campOneOfficers()
    {
        std::vector<CGeneral*> g = {leader(1), officer(3), officer(4)};
        for (int n = 0; n < 3; ++n) {
            g[n]->sex = 1;
            for (int a = 0; a < 30; ++a)
                g[n]->ability[a] = 10;
            // Officer n is best in ability n, so a gain in another ability shows which brother it
            // was learnt from.
            g[n]->ability[n] = 90;
        }
        return g;
    }

private:
    ExpeditionLauncher m_previousLauncher = nullptr;
};

TEST_F(CampEventsTest, ThreeCloseOfficersBecomeSwornBrothersAndLearnFromEachOther)
{
    std::vector<CGeneral*> g = campOneOfficers();
    // 200 is the lowest value that counts as level 4; the next test shows that 199 in one pair is
    // enough to refuse.
    relate(g[0], g[1], 200);
    relate(g[0], g[2], 200);
    relate(g[1], g[2], 200);
    formSwornBrothers(camp(1));
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(g[n]->brother.size(), 2u);
        EXPECT_EQ(g[n]->ability[n], 90) << "no gain in his own best ability";
        for (int other = 0; other < 3; ++other)
            if (other != n) {
                // The ability started at 10, so learning from a brother adds 2 to 4.
                EXPECT_GE(g[n]->ability[other], 12);
                EXPECT_LE(g[n]->ability[other], 14);
            }
    }
}

TEST_F(CampEventsTest, NoBrotherhoodBelowLevelFourOrWithTwoCandidates)
{
    std::vector<CGeneral*> g = campOneOfficers();
    relate(g[0], g[1], 200);
    relate(g[0], g[2], 199); // level 3
    relate(g[1], g[2], 200);
    formSwornBrothers(camp(1));
    EXPECT_TRUE(g[0]->brother.empty());

    // Repairs the relation first, so the second refusal can only come from the number of men.
    relate(g[0], g[2], 200);
    g[2]->sex = 0; // two men are left
    formSwornBrothers(camp(1));
    EXPECT_TRUE(g[0]->brother.empty());
}

TEST_F(CampEventsTest, AMarriageNeedsTheAgeWindowAndTheSpouseLimit)
{
    CCampManager::getInstance()->setSetting(kAiMarryRate, 4);
    CGeneral* man = leader(1);
    CGeneral* woman = officer(3);
    officer(4)->sex = 1;
    officer(4)->score = 0; // not a candidate
    man->sex = 1;
    man->score = 7;
    man->birth = 150;
    woman->sex = 0;
    relate(man, woman, 0);
    struct Case {
        // The man is born in 150: a gap of 21 years is refused and one of 20 accepted. The refused
        // case comes first because a marriage would last into the next case.
        int womanBirth;
        bool marries;
    } cases[] = {{171, false}, {170, true}};
    for (const Case& c : cases) {
        woman->birth = c.womanBirth;
        // The event depends on a random draw, so it is tried up to 2000 times; the refused case
        // goes through all of them.
        for (int n = 0; n < 2000 && !man->isSpouse(woman); ++n)
            arrangeMarriage(camp(1));
        EXPECT_EQ(man->isSpouse(woman), c.marries) << "born " << c.womanBirth;
    }
}

TEST_F(CampEventsTest, StrengthGrowsByTheCapitalsLevel)
{
    struct Case {
        // Levels 0 to 3 gain 3 plus the level, so level 2 takes 10 to 15; level 4 gains nothing.
        int dim;
        int gain;
    } cases[] = {{0, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 0}};
    for (const Case& c : cases) {
        camp(1)->strengthensize = 10;
        city(3)->dim = c.dim;
        growStrength(camp(1));
        EXPECT_EQ(camp(1)->strengthensize, 10 + c.gain) << "level " << c.dim;
    }
}

TEST_F(CampEventsTest, ThePlagueMissionLooksAtBaseCitiesOnly)
{
    CCampaignCounters& counters = CCampManager::getInstance()->counters;
    counters.pestilencetime = 3;
    CCity* extra = addExtraCity(120, 24, 5);
    // Placed at the front, so a search that accepted extra cities would meet this one before city
    // 2.
    camp(0)->getCities().insert(camp(0)->getCities().begin(), extra);
    extra->pestilence = 1;
    EXPECT_FALSE(checkPlague(camp(0)));
    city(2)->pestilence = 1;
    EXPECT_TRUE(checkPlague(camp(0)));
    EXPECT_EQ(counters.pestilencetimecityid, 2);
    // City 2 still has the plague; the flag alone now stops the mission.
    counters.isdealwithpestilence = 1;
    EXPECT_FALSE(checkPlague(camp(0)));
}

TEST_F(CampEventsTest, AnExpeditionWaitsForThePeaceToEnd)
{
    CCampManager::getInstance()->setSetting(kInitialPeaceTime, 0);
    campaignInPlay().month = 0;
    pickExpeditionTarget(camp(1));
    EXPECT_TRUE(launchedFrom.empty());

    // Only the year changes between the two calls, so it is the passing of time that lets camp 1
    // march from city 3.
    campaignInPlay().year = 230;
    pickExpeditionTarget(camp(1));
    EXPECT_EQ(launchedFrom, std::vector<int>{3}); // city 2 of the player is a candidate
}

} // namespace
