/*
 * Checks whom a winning force may capture, where captives go and how they come home. The fixture
 * starts after the fighting: the winner has 1,000 soldiers, the loser two units with none left.
 * takePrisoner moves one named general, capturePrisoners draws from the beaten units by chance,
 * and dropPrisoner and releasePrisoners undo a capture in different ways. A capture changes the
 * loser's units, the city lists and the general's state together, so a test that captures
 * repeatedly has to restore all of them.
 */
#include "ForceFixture.h"

#include "common/GameRandom.h"
#include "game/CCombatStatistics.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>

namespace {

constexpr int kFollower = 21;

class ForcePrisoners : public ForceFixture {
protected:
    // Camp 0's leader marches from city 1 against camp 1's officer of city 3.
    void SetUp() override
    {
        ForceFixture::SetUp();
        winner = &marching(leader(0), kFightWork, {unitOf(leader(0), 1000)}, 100);
        // The second unit has a general and a vice general, neither of whom leads the camp, so
        // either can be captured.
        CArmyUnit second = unitOf(officer(4), 0);
        second.viceGeneral = officer(3);
        second.state = 1;
        loser = &marching(leader(1), kFightWork, {unitOf(leader(1), 0), second}, 100);
        // The first unit was handed over as a temporary, so its state has to be set inside the
        // work.
        loser->troops.units[0].state = 1;
    }
    static bool holds(std::vector<CGeneral*>& list, CGeneral* g)
    {
        return std::find(list.begin(), list.end(), g) != list.end();
    }
    CWork* winner = nullptr;
    CWork* loser = nullptr;
};

TEST_F(ForcePrisoners, TheCaptiveGoesToTheCapturingCityAndIsCounted)
{
    CCombatStatistics stats(winner, loser, nullptr);
    // Fetched before the capture, which takes him out of this city's list.
    CCity* from = officer(3)->getCity();
    CArmyUnit* beaten = &loser->troops.units[1];
    ASSERT_TRUE(winner->takePrisoner(beaten, officer(3), &stats));
    EXPECT_EQ(winner->prisoners, std::vector<CGeneral*>{officer(3)});
    EXPECT_EQ(winner->capturedNow, std::vector<CGeneral*>{officer(3)});
    EXPECT_EQ(winner->getPrisonerCount(), 1);
    EXPECT_EQ(officer(3)->getPersonalState(), CGeneral::kCaptiveInField);
    EXPECT_FALSE(holds(from->getOfficerList(), officer(3)));
    EXPECT_TRUE(holds(city(1)->getCaptiveList(), officer(3)));
    EXPECT_TRUE(officer(3)->getWork()->isIdle());

    // Dropping him must clear both lists, the prisoners held and those captured just now.
    winner->dropPrisoner(officer(3));
    EXPECT_TRUE(winner->prisoners.empty());
    EXPECT_TRUE(winner->capturedNow.empty());
}

TEST_F(ForcePrisoners, LeadersSystemGeneralsAndSpecialCampsAreRefused)
{
    EXPECT_FALSE(winner->takePrisoner(&loser->troops.units[0], leader(1), nullptr)) << "leads his camp";
    EXPECT_FALSE(winner->takePrisoner(&loser->troops.units[0], nullptr, nullptr));
    CGeneral* system = general(8001);
    // Placed in a city of camp 1, so that his refusal does not rest on being without a city.
    city(3)->addOfficer(system);
    EXPECT_FALSE(winner->takePrisoner(&loser->troops.units[1], system, nullptr)) << "a system unit";
    CGeneral* loner = general(60); // no camp
    EXPECT_FALSE(winner->takePrisoner(&loser->troops.units[1], loner, nullptr));
    CCamp* enemy = camp(1);
    // Only the camp's id changes between this refusal and the capture of the same officer that
    // succeeds in other tests. It is put back afterwards.
    enemy->id = 1001;
    EXPECT_FALSE(winner->takePrisoner(&loser->troops.units[1], officer(3), nullptr))
        << "the beaten unit's general serves a special camp";
    enemy->id = 1;
    // A refusal must leave no trace: none of the attempts above may have added an entry.
    EXPECT_TRUE(winner->prisoners.empty());
}

// Covers both places in a unit. When the general is taken, the vice general moves up and his place
// empties; when the vice general is taken, the general stays where he is.
TEST_F(ForcePrisoners, ACapturedFollowerLeavesHisUnitToTheViceGeneral)
{
    CArmyUnit& unit = loser->troops.units[1];
    officer(4)->getWork()->startFightFollower(leader(1), 1);
    ASSERT_EQ(officer(4)->getWork()->getType(), kFollower);
    ASSERT_TRUE(winner->takePrisoner(&unit, officer(4), nullptr));
    EXPECT_EQ(unit.general, officer(3)) << "the vice general moves up";
    EXPECT_EQ(unit.viceGeneral, nullptr);

    officer(3)->getWork()->startFightFollower(leader(1), 1);
    // Officer 3 has just moved up to general, so the unit is arranged anew with officer 6 in
    // command and officer 3 as vice.
    unit.viceGeneral = officer(3);
    unit.general = officer(6);
    ASSERT_TRUE(winner->takePrisoner(&unit, officer(3), nullptr));
    EXPECT_EQ(unit.general, officer(6));
    EXPECT_EQ(unit.viceGeneral, nullptr) << "as vice his place empties";
}

TEST_F(ForcePrisoners, JudgementLooksAtTheLeadersFirstUnit)
{
    // The same fight read from both sides: 3 for the winner, 2 for the loser. The answer 1 stands
    // for undecided and is also given when there is no opponent.
    EXPECT_EQ(winner->judgeBattle(loser), 3);
    EXPECT_EQ(loser->judgeBattle(winner), 2);
    loser->troops.units[0].general = officer(4); // the leader does not head the first unit
    EXPECT_EQ(winner->judgeBattle(loser), 1);
    EXPECT_EQ(winner->judgeBattle(nullptr), 1);
}

TEST_F(ForcePrisoners, AfterALostFightTheBrokenUnitsGeneralsMayBeTakenButNeverTheLeader)
{
    int taken = 0;
    for (int round = 0; round < 20; ++round) {
        // A seed for each round makes the draws repeatable, so the bounds below give the same
        // answer on every run.
        seedRandom(round);
        winner->prisoners.clear();
        winner->capturePrisoners(loser, 3, nullptr);
        EXPECT_FALSE(holds(winner->prisoners, leader(1)));
        taken += static_cast<int>(winner->prisoners.size());
        for (CGeneral* g : winner->prisoners)
            winner->dropPrisoner(g);
        // Puts both back into service for the next round, whether they were taken or not. The id
        // less 10 gives the city, so id 13 goes to city 3.
        for (CGeneral* g : {officer(3), officer(4)}) {
            g->setPersonalState(CGeneral::kServing);
            city(g->getId() - 10)->addOfficer(g);
        }
        // A capture may have moved the vice general up or emptied his place, so both are filled
        // again.
        loser->troops.units[1].general = officer(4);
        loser->troops.units[1].viceGeneral = officer(3);
    }
    EXPECT_GT(taken, 0);
    // Twenty rounds with two candidates make 40 draws. At one half about 20 succeed, and the
    // strict bounds only rule out that nobody or everybody is taken.
    EXPECT_LT(taken, 40) << "each is taken with chance one half";
    winner->capturePrisoners(loser, 1, nullptr);
    EXPECT_TRUE(winner->capturedNow.empty()) << "an undecided fight takes nobody";
}

TEST_F(ForcePrisoners, ReleasedPrisonersGoHomeToTheirCapital)
{
    ASSERT_TRUE(winner->takePrisoner(&loser->troops.units[1], officer(3), nullptr));
    // Sets where the force stands, because the walk home has to begin there.
    winner->posx = 100;
    winner->posy = 200;
    winner->releasePrisoners();
    EXPECT_TRUE(winner->prisoners.empty());
    EXPECT_FALSE(holds(city(1)->getCaptiveList(), officer(3)));
    // His city is the capital at once, while his work still shows him on the way.
    EXPECT_EQ(officer(3)->getCity(), camp(1)->getCapital());
    EXPECT_EQ(officer(3)->getPersonalState(), CGeneral::kServing);
    EXPECT_EQ(officer(3)->getWork()->getType(), 12) << "walking back from where the force stood";
    EXPECT_EQ(officer(3)->getWork()->posx, 100);
}

} // namespace
