#include "CampFallFixture.h"

#include "common/ReportLog.h"
#include "game/CampConquest.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CityCapture.h"
#include "world/WorldNotices.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool contains(const std::vector<CGeneral*>& list, const CGeneral* g)
{
    return std::find(list.begin(), list.end(), g) != list.end();
}

// What the conquest tells the achievements, and whether the city was already the player's then.
class RecordedNotes : public IWorldAchievementNotes {
public:
    explicit RecordedNotes(const CCity* watched) : m_watched(watched) { CWorldNotices::setAchievementNotes(this); }
    ~RecordedNotes() override { CWorldNotices::setAchievementNotes(nullptr); }
    void cityTaken() override
    {
        notes.push_back("city");
        ownedWhenTaken = m_watched->getCityOwner() == CCampManager::getInstance()->getPlayerCamp();
    }
    void campEnded() override { notes.push_back("camp"); }
    std::vector<std::string> notes;
    bool ownedWhenTaken = false;

private:
    const CCity* m_watched;
};

// Camp 1 keeps only its capital (city 3, with its leader 2 and officer 13) and a minor site (60, with officer
// 61); its second town, city 4, has gone over to camp 2. The player's leader 1 marches on city 3.
class ConquestTest : public CampFallFixture {
protected:
    void SetUp() override
    {
        CampFallFixture::SetUp();
        CCamp* loser = camp(1);
        loser->removeCity(city(4));
        city(4)->setCamp(camp(2));
        camp(2)->getCities().push_back(city(4));
        officer(4)->setCamp(camp(2));
        site = addExtraCity(60, 11, 7);
        site->markOccupied();
        site->setCamp(loser);
        loser->getCities().push_back(site);
        siteOfficer = general(61);
        site->addOfficer(siteOfficer);
        site->getArmySlot(1).armyType = 1;
        site->getArmySlot(1).soldiers = 1000;
        fight.troops.leader = leader(0);
        fight.troops.units[0].general = leader(0);
        fight.troops.count = 1;
    }

    CCity* site = nullptr;
    CGeneral* siteOfficer = nullptr;
    CWork fight;
};

TEST_F(ConquestTest, LosingTheLastTownCapturesEveryoneAtHomeAndTheCampFalls)
{
    CCamp* loser = camp(1);
    loser->setDs(officer(3));
    loser->setTeacher(0, officer(3));
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    ASSERT_EQ(relations->size(), 3);
    RecordedNotes achievements(city(3));

    conquerCity(camp(0), city(3), &fight);

    EXPECT_EQ(achievements.notes, (std::vector<std::string>{"city", "camp"}));
    EXPECT_TRUE(achievements.ownedWhenTaken) << "the city counts among the player's";
    for (CGeneral* g : {leader(1), officer(3)}) {
        EXPECT_EQ(g->getPersonalState(), CGeneral::kCaptiveInCity) << g->getId();
        EXPECT_TRUE(contains(city(3)->getCaptiveList(), g)) << g->getId();
    }
    EXPECT_EQ(loser->getDs(), nullptr);
    EXPECT_EQ(loser->getTeacher(0), nullptr);
    EXPECT_EQ(loser->getLeader(), nullptr);
    EXPECT_TRUE(hasWorldMessage(2201));
    const auto& lines = CReportLog::getInstance()->lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l.kind == 6; }));
    EXPECT_EQ(loser->active, 0);
    EXPECT_EQ(CCampManager::getInstance()->findCampById(1), loser);
    const auto& inPlay = CCampManager::getInstance()->getCampsInPlay();
    EXPECT_EQ(std::find(inPlay.begin(), inPlay.end(), loser), inPlay.end());
    EXPECT_EQ(site->getCityOwner(), nullptr);
    EXPECT_EQ(city(3)->getCityOwner(), camp(0));
    EXPECT_EQ(relations->size(), 2);
    EXPECT_EQ(relations->campPosition(loser), -1);
    // The minor site's officer was captured there or set free, never left serving the fallen camp.
    EXPECT_NE(siteOfficer->getCamp(), loser);
}

TEST_F(ConquestTest, CaptureChanceRunsFromAFifthDownToATenth)
{
    struct Row {
        int a8, a10;
        bool truncated;
        float chance;
    };
    const Row rows[] = {{100, 100, true, 0.1f},  {0, 0, true, 0.5f},  {150, 150, true, 0.1f},
                        {29, 29, false, 0.384f}, {3, 0, true, 0.49f}, {3, 0, false, 0.494f}};
    CGeneral* g = general(70);
    for (const Row& row : rows) {
        g->ability[8] = row.a8;
        g->ability[10] = row.a10;
        EXPECT_NEAR(officerCaptureChance(g, row.truncated), row.chance, 1e-5f) << row.a8 << "/" << row.a10;
    }
}

TEST_F(ConquestTest, AMarchingOfficerWithAFallbackCityJoinsIt)
{
    // Camp 2 loses city 4 but keeps its capital 5.
    CGeneral* marcher = officer(4);
    marcher->getWork()->type = 6;
    RecordedNotes achievements(city(4));
    conquerCity(camp(0), city(4), &fight);
    EXPECT_EQ(achievements.notes, (std::vector<std::string>{"city"})) << "the camp lives on";
    ASSERT_NE(marcher->getCity(), city(4));
    EXPECT_EQ(marcher->getCity()->getCityOwner(), camp(2));
    EXPECT_TRUE(contains(marcher->getCity()->getOfficerList(), marcher));
    EXPECT_EQ(marcher->getCamp(), camp(2));
    EXPECT_EQ(camp(2)->active, 1);
    EXPECT_EQ(city(4)->getCityOwner(), camp(0));
}

TEST_F(ConquestTest, PlunderFollowsTheTroopsSkillAndTheChosenAmounts)
{
    leader(0)->ability[16] = 250;
    fight.troops.units[0].viceGeneral = officer(1);
    officer(1)->ability[16] = 250; // together a half share
    city(4)->setMoney(1000);
    city(4)->setFood(3000);
    conquerCity(camp(0), city(4), &fight);
    EXPECT_EQ(camp(0)->conquestMoney, 500);
    EXPECT_EQ(camp(0)->conquestFood, 1500);
    EXPECT_EQ(city(4)->getMoney(), 500);
    EXPECT_EQ(city(4)->getFood(), 1500);
    EXPECT_EQ(camp(0)->conquestItems, 0);
}

TEST_F(ConquestTest, ARaidOnACapitalOnlyHalvesItsDevelopment)
{
    city(5)->setAgriculture(1001);
    city(5)->setSupport(300);
    raidCapital(city(5));
    EXPECT_EQ(city(5)->getAgriculture(), 501);
    EXPECT_EQ(city(5)->getSupport(), 150);
    EXPECT_EQ(city(5)->getCityOwner(), camp(2));
}

// A fallen camp's general held by another camp is a captive of no camp, as a save reads him back (it writes
// the neutral camp and no camp alike): a restored game would otherwise see a captive to win over where the
// game played on saw none.
// A march of the falling camp ends with its troops emptied; the officer who followed it is set free and follows
// nothing any more (he stayed a follower for good before, and a restored game then dropped him).
TEST_F(ConquestTest, TheFollowerOfAFallingCampsMarchIsSetFreeFromIt)
{
    CGeneral* master = leader(1);
    CGeneral* follower = officer(3);
    CWork* march = master->getWork();
    march->type = 6;
    march->troops.leader = master;
    march->troops.units[0].general = master;
    march->troops.units[0].viceGeneral = follower;
    march->troops.count = 1;
    follower->getWork()->startFightFollower(master, 0);
    ASSERT_EQ(follower->getWork()->getMasterWork(), march);

    conquerCity(camp(0), city(3), &fight);

    ASSERT_EQ(camp(1)->active, 0);
    EXPECT_TRUE(follower->getWork()->isIdle());
    EXPECT_EQ(follower->getWork()->getMasterWork(), nullptr);
    EXPECT_NE(follower->getCamp(), camp(1));
}

TEST_F(ConquestTest, AFallenCampsGeneralHeldElsewhereIsACaptiveOfNoCamp)
{
    CGeneral* held = officer(3);
    std::erase(city(3)->getOfficerList(), held);
    city(5)->addCaptive(held);
    ASSERT_EQ(held->getCamp(), camp(1));

    conquerCity(camp(0), city(3), &fight);

    ASSERT_EQ(camp(1)->active, 0);
    EXPECT_EQ(held->getCamp(), nullptr);
    EXPECT_EQ(held->getPersonalState(), CGeneral::kCaptiveInCity);
    EXPECT_TRUE(contains(city(5)->getCaptiveList(), held));
}

// The special generals belong to their place: a fall neither captures, frees nor keeps them in the old camp.
TEST_F(ConquestTest, SystemUnitsOfAFallenCampStayWhereTheyAreAndLeaveTheCamp)
{
    CGeneral* figurehead = general(CGeneralManager::kFigureheadId);
    city(3)->pushOfficer(figurehead);
    figurehead->setCity(city(3));
    figurehead->setCamp(camp(1));
    figurehead->setPersonalState(CGeneral::kServing);
    CGeneral* carrier = general(CGeneralManager::kFirstCarrierId);
    carrier->setCity(city(3));
    carrier->setCamp(camp(1));
    carrier->getWork()->init(carrier);
    carrier->getWork()->type = 33;
    CGeneral* unit = general(9999);
    unit->setCamp(camp(1));
    unit->setCity(site);

    conquerCity(camp(0), city(3), &fight);

    EXPECT_EQ(figurehead->getCity(), city(3));
    EXPECT_TRUE(contains(city(3)->getOfficerList(), figurehead));
    EXPECT_FALSE(contains(city(3)->getCaptiveList(), figurehead));
    EXPECT_EQ(figurehead->getCamp(), camp(0));
    EXPECT_EQ(carrier->getWork()->getType(), 33);
    EXPECT_NE(carrier->getCamp(), camp(1));
    EXPECT_NE(unit->getCamp(), camp(1));
    for (const CGeneral* g : {figurehead, carrier, unit})
        EXPECT_NE(g->getPersonalState(), CGeneral::kFree) << g->getId();
}

} // namespace
