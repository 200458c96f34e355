#include "AwayFixture.h"
#include "ScriptedDraws.h"

#include "common/GameRandom.h"
#include "game/TurnLists.h"
#include "game/works/SearchEncounters.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

// Area 1 holds cities 4..6 of the computer camps; only city 4 is known well enough to be searched.
class PersonnelSearch : public AwayFixture {
protected:
    void SetUp() override
    {
        AwayFixture::SetUp();
        city(4)->intellige = 4000;
        person = general(600);
        city(4)->addFreeGeneral(person, false);
    }
    // A searcher from the player's capital staying in city 4 (or on his way there when outside is set).
    CWork& staying(bool outside = false)
    {
        CWork& w = workOf(officer(1));
        w.startPersonnelSearch(1);
        EXPECT_EQ(w.getTargetCity(), city(4));
        EXPECT_GT(runUntilState(w, 2), 0);
        if (outside)
            w.data<TSearchData>()->inTargetCity = 0;
        return w;
    }
    // The month-end roll lands on r, the outcome's chance roll on chanceDraw, then the encounter picks person
    // 9074 (the first of area 1) and a u below 0.5, which takes his last row (prestige for the leader).
    void scriptMonthEnd(int r, int chanceDraw)
    {
        ASSERT_TRUE(
            scriptDraws({[r](int v) { return v % 10000 == r; }, [chanceDraw](int v) { return v % 100 == chanceDraw; },
                         [](int v) { return v % 2 == 0; }, [](int v) { return v < 16000; }}));
    }
    bool foundPerson() const { return person->getConnectionWithPlayer() == 1; }
    CGeneral* person = nullptr;
};

TEST_F(PersonnelSearch, OutcomeThresholdsOfTheMonthEndRoll)
{
    struct Case {
        int r;
        bool person, encounter;
    };
    // 4,000 and above is the common item search and 9,100 and above the unique one: neither has anything to
    // find in city 4, so only the person search and the encounter show.
    const Case cases[] = {{0, true, false},    {3999, true, false}, {4000, false, false}, {6499, false, false},
                          {6500, false, true}, {9099, false, true}, {9100, false, false}, {9999, false, false}};
    for (const Case& c : cases) {
        CWork& w = staying();
        person->setConnectionWithPlayer(0);
        const int before = leader(0)->getPrestige();
        scriptMonthEnd(c.r, 0);
        w.endDay(30);
        EXPECT_EQ(foundPerson(), c.person) << c.r;
        EXPECT_EQ(leader(0)->getPrestige() - before, c.encounter ? 25 : 0) << c.r << ": a kind-3 row gives 25";
        w.reset();
    }
    EXPECT_EQ(searchOutcome(3999), 0);
    EXPECT_EQ(searchOutcome(4000), 1);
    EXPECT_EQ(searchOutcome(6500), 2);
    EXPECT_EQ(searchOutcome(9100), 3);
}

TEST_F(PersonnelSearch, ASearcherOutsideTheTargetCityHasTheSmallestPlaceFactor)
{
    struct Case {
        bool outside;
        int r, draw;
        bool happens;
    };
    // Outside: 0.4 x 0.8 = 0.32 for the person, 0.28 for the encounter. Inside city 4 (intelligence 4,000):
    // q = 5.5, so 0.44 and 0.385.
    const Case cases[] = {
        {true, 100, 31, true},  {true, 100, 33, false},  {false, 100, 43, true},  {false, 100, 45, false},
        {true, 7000, 27, true}, {true, 7000, 29, false}, {false, 7000, 38, true}, {false, 7000, 39, false},
    };
    for (const Case& c : cases) {
        CWork& w = staying(c.outside);
        person->setConnectionWithPlayer(0);
        const int before = leader(0)->getPrestige();
        scriptMonthEnd(c.r, c.draw);
        w.endDay(30);
        const bool happened = c.r < 4000 ? foundPerson() : leader(0)->getPrestige() != before;
        EXPECT_EQ(happened, c.happens) << c.outside << " " << c.r << " " << c.draw;
        w.reset();
    }
}

TEST_F(PersonnelSearch, AFoundPersonIsNotedAndReported)
{
    CWork& w = staying();
    scriptMonthEnd(10, 0);
    w.endDay(30);
    ASSERT_TRUE(foundPerson());
    EXPECT_EQ(rules.found, (std::vector<int>{600}));
    EXPECT_EQ(person->getRelation(officer(1)->getId()), 5);
    EXPECT_EQ(officer(1)->getRelation(person->getId()), 5);
    EXPECT_TRUE(reported("Surname11 Given11 found Surname600 Given600 relation +5"));
}

TEST_F(PersonnelSearch, AWeightTotalBelowZeroFindsNobody)
{
    struct Case {
        int relationToFirst, relationToSecond;
        bool found;
    };
    CGeneral* second = general(601);
    city(4)->addFreeGeneral(second, false);
    // The leader's and the searcher's dislike enter the weights; one strong dislike within a positive total
    // still leaves the other to be found.
    const Case cases[] = {{-9999, -9999, false}, {-9999, 9999, true}, {0, 0, true}};
    for (const Case& c : cases) {
        for (CGeneral* g : {leader(0), officer(1)}) {
            g->setRelationWith(person, c.relationToFirst);
            g->setRelationWith(second, c.relationToSecond);
        }
        person->setConnectionWithPlayer(0);
        second->setConnectionWithPlayer(0);
        CWork& w = staying();
        scriptMonthEnd(10, 0);
        w.endDay(30);
        EXPECT_EQ(foundPerson() || second->getConnectionWithPlayer() == 1, c.found) << c.relationToFirst;
        if (c.relationToFirst < 0 && c.relationToSecond > 0) {
            EXPECT_FALSE(foundPerson()) << "the disliked one is never drawn";
        }
        w.reset();
    }
}

TEST_F(PersonnelSearch, TheLastRowOfAnEncounterTakesEveryDrawOutsideTheRanges)
{
    const TEncounter* e9070 = nullptr;
    for (const TEncounter& e : searchEncounters())
        if (e.person == 9070)
            e9070 = &e;
    ASSERT_NE(e9070, nullptr);
    struct Case {
        float u;
        int row;
    };
    for (const Case c :
         {Case{0.1f, 5}, Case{0.4f, 0}, Case{0.6f, 1}, Case{0.75f, 2}, Case{0.85f, 3}, Case{0.95f, 5}, Case{0.3f, 5}})
        EXPECT_EQ(encounterRowFor(*e9070, c.u), c.row) << c.u;
}

TEST_F(PersonnelSearch, OnDayTwoTheSearcherMayMoveOnWithinTheArea)
{
    CWork& w = staying();
    // City 5 becomes searchable only now, so the start's own choice cannot fall on it.
    city(5)->intellige = 4000;
    freezeDraws(0); // the 0.2 chance passes every time; the next city is the first other searchable one
    runDay(w, 2);
    releaseDraws();
    EXPECT_EQ(w.getTargetCity(), city(5));
    EXPECT_EQ(w.phase == 4 || w.phase == 7, true);
}

} // namespace
