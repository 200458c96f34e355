/*
 * Puts camps into small prepared situations and checks what CCamp then decides about its capital,
 * successors, inherited fame, offices, capital posts, policy areas and subcamps. Tests write
 * fields of fixture generals and cities directly, call the camp, and read the outcome back from
 * the camp, the city or the general. They lean on the fixture's layout: camp 1 has city 3 as its
 * capital and also holds city 4, with officer 3 in the capital and officer 4 outside it. Changing
 * that layout shifts the expected rankings and posts.
 */
#include "WorldFixture.h"

#include "common/OfficialManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <memory>

namespace {

class CampStructureTest : public WorldFixture {
protected:
    CCamp* computer() const { return camp(1); }

    // A capital officer of camp 1 (capital city 3).
    CGeneral* capitalOfficer(int id)
    {
        // Two links are made here, the city's officer list and the general's own camp, so that he
        // counts as an officer of the capital from either side.
        CGeneral* g = general(id);
        city(3)->addOfficer(g);
        g->setCamp(computer());
        return g;
    }
};

TEST_F(CampStructureTest, FirstCityBecomesCapitalAndRemovingTheCapitalLeavesNone)
{
    CCamp* c = CCampManager::getInstance()->createCamp(40);
    c->addCity(city(5));
    c->addCity(city(6));
    EXPECT_EQ(c->getCapital(), city(5));
    EXPECT_EQ(city(6)->camp, c);
    // Taking away the capital does not promote the city left behind: city 6 is still in the list,
    // yet the capital is null.
    c->removeCity(city(5));
    EXPECT_EQ(c->getCapital(), nullptr);
    EXPECT_EQ(c->getCities(), std::vector<CCity*>{city(6)});
}

TEST_F(CampStructureTest, SonOutranksDaughterByTheChildRank)
{
    CGeneral* chief = leader(1);
    chief->birth = 150;
    CGeneral* daughter = capitalOfficer(40);
    // The daughter is the elder of the two, so ranking the children by age alone would put her
    // first.
    daughter->sex = 0;
    daughter->birth = 170; // 30 in year 200
    CGeneral* son = capitalOfficer(41);
    son->sex = 1;
    son->birth = 180; // 20
    CGeneral* other = capitalOfficer(42);
    // High exp gives this officer a claim of his own, which still must not lift him above either
    // child.
    other->exp = 90000;
    chief->child = {daughter, son};
    std::vector<CGeneral*> ranked;
    computer()->rankSuccessors(ranked);
    ASSERT_GE(ranked.size(), 3u);
    EXPECT_EQ(ranked[0], son);
    EXPECT_EQ(ranked[1], daughter);
    EXPECT_EQ(ranked[2], other);
    EXPECT_EQ(std::count(ranked.begin(), ranked.end(), chief), 0);
    // A computer camp ranks the officers of its other cities after the capital's.
    EXPECT_EQ(ranked.back(), officer(4));
}

TEST_F(CampStructureTest, HeirFromTheOrderOfSuccessionUnlessHeIsAwayTransporting)
{
    CGeneral* son = capitalOfficer(41);
    son->sex = 1;
    leader(1)->child = {son};
    CGeneral* named = capitalOfficer(43);
    computer()->inheritorder[0] = 43;
    // Starting at -1 shows that chooseHeir writes the flag: 1 when the heir comes from
    // inheritorder, 0 when the ranking supplies him.
    int fromOrder = -1;
    EXPECT_EQ(computer()->chooseHeir(fromOrder), named);
    EXPECT_EQ(fromOrder, 1);
    // The order still names general 43, but work type 11 makes the choice pass him over and fall
    // through to the leader's son.
    named->work.type = 11;
    EXPECT_EQ(computer()->chooseHeir(fromOrder), son);
    EXPECT_EQ(fromOrder, 0);
}

TEST_F(CampStructureTest, InheritedFameFollowsTheSignsOfBothBalances)
{
    struct Case {
        int prevPrestige, prevNotoriety, prestige, notoriety, loyalty;
        int expectedPrestige, expectedNotoriety;
    };
    // A balance is prestige minus three times notoriety, g for the previous leader and h for the
    // heir: 1000 - 3 x 100 = 700. The term t depends on the heir's loyalty; the rows fit 0 at 80,
    // 1000 at 90 and 2000 at 100. In the first row 0.7 x 500 + 0.3 x 700 + 2000 gives 2560.
    const Case cases[] = {
        {1000, 100, 500, 0, 100, 2560, 0}, // g 700, h 500: 0.7h + 0.3g + t
        {1000, 100, 0, 100, 80, 210, 240}, // g 700, h -300: t + 0.3g; 0.7(3D - C) + 0.3B
        {300, 100, 0, 100, 80, 0, 100},    // g 0, h < 0: unchanged
        {0, 100, 400, 0, 90, 800, 1090},   // g -300, h 400: 2h; 0.3(3B - A) + t
        {0, 100, 0, 100, 80, 0, 300},      // both negative: 0.7 x 300 + 0.3 x 300
    };
    // Both generals are reused from row to row, so each input is written anew; otherwise the fame
    // of one case would carry into the next.
    for (const Case& c : cases) {
        CGeneral* previous = general(50);
        previous->prestige = c.prevPrestige;
        previous->notoriety = c.prevNotoriety;
        CGeneral* heir = leader(1);
        heir->prestige = c.prestige;
        heir->notoriety = c.notoriety;
        heir->loyalty = c.loyalty;
        computer()->inheritFame(previous);
        EXPECT_EQ(heir->getTotalPrestige(), c.expectedPrestige) << c.prevPrestige << "/" << c.prestige;
        EXPECT_EQ(heir->getTotalNotoriety(), c.expectedNotoriety) << c.prevPrestige << "/" << c.prestige;
    }
}

TEST_F(CampStructureTest, OfficesBelowTheLeadersAreFilledByClassAndThoseAboveStayEmpty)
{
    COfficialManager* offices = COfficialManager::getInstance();
    // Offices past id 8 must exist, or the last loop would have nothing to check.
    ASSERT_GT(offices->count(), 12);
    leader(1)->setOfficial(offices->getOfficial(8));
    CGeneral* officers[2] = {officer(3), officer(4)};
    for (CGeneral* g : officers) {
        // Both officers start in office 0, so an id above 0 afterwards shows that the assignment
        // moved them.
        g->setOfficial(offices->getOfficial(0));
        g->exp = 5000;
        g->ability[10] = g->ability[11] = 90;
        g->score = 5;
    }
    officer(3)->officialtype = 0; // class 0
    officer(4)->officialtype = 1; // class 1
    computer()->autoAssignOffices(false);
    for (CGeneral* g : officers) {
        ASSERT_NE(g->getOfficial(), nullptr);
        const COfficial* held = g->getOfficial();
        EXPECT_GT(held->ID, 0) << g->getId();
        EXPECT_LT(held->ID, 8) << g->getId();
        EXPECT_EQ(held->getOfficeClass(), g->getOfficeClass()) << g->getId();
    }
    for (int id = 9; id < offices->count(); ++id)
        EXPECT_EQ(computer()->findOfficerByOffice(offices->getOfficial(id)), nullptr) << id;
    EXPECT_EQ(leader(1)->getOfficial()->ID, 8);
}

TEST_F(CampStructureTest, CapitalPostsGoToTheBestOtherOfficers)
{
    std::fill(std::begin(officer(3)->ability), std::end(officer(3)->ability), 50);
    computer()->fillCapitalPosts(); // only the leader and one officer in city 3
    // A single candidate takes a single post: officer 3 gets Ds, Im stays empty, and the leader is
    // not drafted in to fill it.
    EXPECT_EQ(computer()->getDs(), officer(3));
    EXPECT_EQ(computer()->getIm(), nullptr);
    EXPECT_EQ(computer()->getLeader(), leader(1));

    CCamp* lone = camp(2);
    std::erase(city(5)->officers, officer(5));
    lone->fillCapitalPosts();
    EXPECT_EQ(lone->getDs(), nullptr);
    EXPECT_EQ(lone->getGov(), nullptr);
}

TEST_F(CampStructureTest, PolicyAreasNeedAPolicy)
{
    CCamp* c = computer();
    // -1 stands for no policy, and adding an area leaves it so. The reset builds a mask with the
    // bit one above the capital's area number: area 0 gives 2, area 5 gives 64.
    c->camppolicy = -1;
    c->addPolicyArea(2);
    EXPECT_EQ(c->camppolicy, -1);
    c->resetPolicyAreas();
    EXPECT_EQ(c->camppolicy, 1 << (city(3)->Area + 1));
}

TEST_F(CampStructureTest, SubcampIdsFillTheFirstGap)
{
    CCamp* c = computer();
    CGeneral* const none[4] = {};
    struct Case {
        std::vector<int> existing;
        int expected;
    };
    // New ids come from 2 to 6. With 2 and 4 in use the gap is 3; five records covering the range
    // give 2 again, and a sixth record gives 0.
    const Case cases[] = {{{}, 2}, {{2, 4}, 3}, {{2, 3, 4, 6}, 5}, {{2, 3, 4, 5, 6}, 2}, {{2, 3, 4, 5, 6, 2}, 0}};
    for (const Case& k : cases) {
        c->subcamps.clear();
        for (int id : k.existing)
            c->subcamps.push_back(std::make_unique<CSubcamp>(id));
        EXPECT_EQ(c->nextFreeSubcampId(), k.expected) << k.existing.size();
    }
    c->subcamps.clear();
    CSubcamp* made = c->createSubcamp(none, {city(4)});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(city(4)->subcampid, 2);
}

TEST_F(CampStructureTest, FreeingASubcampReturnsItsCitiesAndTheMainOneFollowsTheCapital)
{
    CCamp* c = computer();
    CGeneral* const holders[4] = {officer(4), nullptr, nullptr, nullptr};
    // A non-zero value beforehand makes the reset to 0 visible.
    city(4)->subcampEnd[0] = 500;
    CSubcamp* made = c->createSubcamp(holders, {city(4)});
    c->assignSeatToSubcamp(made, city(4));
    EXPECT_EQ(c->getSubcampSeat(made->id), city(4));
    EXPECT_EQ(city(4)->subcampEnd[0], 0);
    c->removeCityFromSubcamp(city(4)); // the seat goes, the record stays
    EXPECT_EQ(made->getSeat(), nullptr);
    EXPECT_EQ(made->getSubcampOfficer(0), nullptr);
    ASSERT_EQ(c->subcamps.size(), 1u);
    // City 4 is put back so that removing the subcamp has a city to return.
    c->assignCityToSubcamp(made, city(4));
    c->removeSubcamp(1); // nothing
    // The list owns its records through unique_ptr, so made dangles once this returns and must not
    // be read again.
    c->removeSubcamp(made->id);
    EXPECT_TRUE(c->subcamps.empty());
    EXPECT_EQ(city(4)->subcampid, 1);

    c->setCapital(city(4));
    EXPECT_EQ(c->findSubcamp(1)->getSeat(), city(4));
    EXPECT_EQ(c->findSubcamp(1)->getSubcampOfficer(0), leader(1));
}

// The emperor kept in a capital moves with it, and a capital set anew (as a new game sets every one) leaves him
// the court's guest: in no officer list, so no month's rule counts him among the camp's officers.
TEST_F(CampStructureTest, TheEmperorFollowsTheCapitalAsAGuestNotAnOfficer)
{
    CCamp* c = camp(1);
    CGeneral* emperor = general(CGeneralManager::kFigureheadId);
    auto contains = [](const std::vector<CGeneral*>& list, const CGeneral* g) {
        return std::find(list.begin(), list.end(), g) != list.end();
    };
    emperor->setCity(c->getCapital());
    CCity* old = c->getCapital();
    c->setCapital(old);
    EXPECT_EQ(emperor->getCity(), old);
    EXPECT_FALSE(contains(old->getOfficerList(), emperor));
    c->setCapital(city(4));
    EXPECT_EQ(emperor->getCity(), city(4));
    EXPECT_FALSE(contains(city(4)->getOfficerList(), emperor));
    EXPECT_FALSE(contains(old->getOfficerList(), emperor));
    // Detaches the emperor, so he no longer points at city 4 when the test ends.
    emperor->setCity(nullptr);
}

} // namespace
