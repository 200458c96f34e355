/*
 * Drives the rules for bringing custom generals into a campaign: choosing who takes part, placing
 * them in cities, founding a camp under a leader, moving its capital, dissolving it and resetting
 * it all. One TEditorChoices carries the participants and the slots with their camp and capital
 * from call to call. The same calls also change the generals, cities and camps of the world, so
 * the tests check both sides. Generals are chosen as participants before they are placed or made
 * leaders, and founding a camp needs a free city, which the fixture provides.
 */
#include "WorldFixture.h"

#include "common/GameRandom.h"
#include "editor/CustomGenerals.h"
#include "editor/NewGeneralEditorRules.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignInPlay.h"

#include <algorithm>
#include <vector>

namespace {

namespace editor = new_general_editor;

// Ages are counted back from this year: age 15 means born in 185, and age -3 means born in 203,
// after the start.
constexpr int kEditorStartYear = 200;

// The campaign years and the achievements flag are global and outlive a test, so SetUp saves them
// and TearDown puts them back.
class NewGeneralEditorRules : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        m_startYear = campaignInPlay().campaignStartYear;
        m_year = campaignInPlay().year;
        m_flag = achievementsOff();
        campaignInPlay().campaignStartYear = kEditorStartYear;
        campaignInPlay().year = kEditorStartYear;
        setAchievementsOff(0);
        // A fixed seed makes random draws come out the same on every run.
        seedRandom(5);
        // City 6 leaves camp 2: the one free city below table id 59.
        camp(2)->removeCity(city(6));
        // The city's own link to its camp is cleared too, so it counts as free when a leader
        // founds a camp.
        city(6)->setCamp(nullptr);
    }
    void TearDown() override
    {
        setAchievementsOff(m_flag);
        campaignInPlay().campaignStartYear = m_startYear;
        campaignInPlay().year = m_year;
        WorldFixture::TearDown();
    }

    // A custom general of that age at the start, reserved and without a city.
    CGeneral* customAged(int id, int age)
    {
        CGeneral* g = general(id);
        g->birth = kEditorStartYear - age;
        // The year 260 lies well after the start, so no general used here is dead by then.
        g->deathyear = kEditorStartYear + 60;
        g->setPersonalState(CGeneral::kNotInPlay);
        return g;
    }

    editor::TEditorChoices choices;

private:
    int m_startYear = 0;
    int m_year = 0;
    int m_flag = 0;
};

TEST_F(NewGeneralEditorRules, TakingPartAndPlacingGoByAge)
{
    CGeneral* child = customAged(2000, 15);
    CGeneral* adult = customAged(2001, 16);
    CGeneral* unborn = customAged(2002, -3);
    CGeneral* dropped = customAged(2003, 30);
    // Ages 15 and 16 stand on either side of the border: the first takes part as a child, the
    // second as a free general.
    editor::chooseParticipants(choices, {child, adult, unborn, dropped});
    EXPECT_EQ(child->getPersonalState(), CGeneral::kChild);
    EXPECT_EQ(adult->getPersonalState(), CGeneral::kFree);
    EXPECT_EQ(custom_generals::countCustomGenerals(0), 4);
    // A new choice replaces the old one, so whoever is missing from it goes back to kNotInPlay.
    editor::chooseParticipants(choices, {child, adult, unborn});
    EXPECT_EQ(dropped->getPersonalState(), CGeneral::kNotInPlay);
    EXPECT_EQ(choices.participants, (std::vector<CGeneral*>{child, adult, unborn}));

    // City 6 has no owner: the adult is one of its free generals, the others only stand there.
    EXPECT_EQ(editor::placeInCity({child, adult, unborn}, city(6)), nullptr);
    struct Case {
        CGeneral* general;
        int state;
    };
    // Only the adult gets a role through the placing. The child stays a child, and the unborn
    // general waits as kNotAppeared, though both now have the city set.
    for (const Case& c : {Case{child, CGeneral::kChild}, Case{adult, CGeneral::kFree}, Case{unborn, CGeneral::kNotAppeared}}) {
        EXPECT_EQ(c.general->getPersonalState(), c.state) << c.general->id;
        EXPECT_EQ(c.general->getCity(), city(6)) << c.general->id;
        EXPECT_EQ(c.general->getCamp(), nullptr) << c.general->id;
    }
    // Refers to the city's own list, so the check after removeFromCities sees the current content.
    const std::vector<CGeneral*>& free = city(6)->getFreeGeneralList();
    EXPECT_EQ(std::count(free.begin(), free.end(), adult), 1);
    EXPECT_EQ(std::count(free.begin(), free.end(), child), 0);
    // The unborn one counts as placed, not as taking part.
    EXPECT_EQ(custom_generals::countCustomGenerals(0), 2);
    // With 1 the three generals standing in city 6 are counted; with 0, above, just the child and
    // the adult.
    EXPECT_EQ(custom_generals::countCustomGenerals(1), 3);

    editor::removeFromCities({child, adult});
    EXPECT_EQ(child->getPersonalState(), CGeneral::kChild);
    EXPECT_EQ(adult->getPersonalState(), CGeneral::kFree);
    EXPECT_EQ(adult->getCity(), nullptr);
    EXPECT_EQ(std::count(free.begin(), free.end(), adult), 0);
    // The unborn general was not among those removed, so the link to city 6 is undone by hand.
    unborn->setCity(nullptr);
}

TEST_F(NewGeneralEditorRules, AnAdultPlacedInACampsCityServesItAndItBecomesTheChoice)
{
    CGeneral* adult = customAged(2000, 30);
    editor::chooseParticipants(choices, {adult});
    // The result is the camp that owns the city: camp 1 for city 3, where the ownerless city 6
    // gave nullptr.
    EXPECT_EQ(editor::placeInCity({adult}, city(3)), camp(1));
    EXPECT_EQ(adult->getPersonalState(), CGeneral::kServing);
    EXPECT_EQ(adult->getCamp(), camp(1));
    const std::vector<CGeneral*>& officers = city(3)->getOfficerList();
    EXPECT_EQ(std::count(officers.begin(), officers.end(), adult), 1);
}

TEST_F(NewGeneralEditorRules, ALeaderFoundsACampInAFreeCityAndASecondOneTakesItOver)
{
    CGeneral* first = customAged(2000, 30);
    CGeneral* second = customAged(2001, 40);
    editor::chooseParticipants(choices, {first, second});
    city(6)->getArmySlot(3).setSoldiers(2000);
    // The caller names no city; the rule looks for a free one itself, and city 6 is the one there
    // is.
    ASSERT_TRUE(editor::chooseLeader(choices, 1, first));
    CCamp* founded = choices.slots[1].camp;
    ASSERT_NE(founded, nullptr);
    EXPECT_EQ(choices.slots[1].capital, city(6));
    EXPECT_EQ(city(6)->getCityOwner(), founded);
    EXPECT_EQ(founded->getCapital(), city(6));
    EXPECT_EQ(founded->getLeader(), first);
    EXPECT_EQ(first->getPersonalState(), CGeneral::kServing);
    EXPECT_EQ(first->getCity(), city(6));
    // Founding stocks three garrison slots with 20000 soldiers in all, at full experience and
    // morale of 100.
    for (auto [slot, soldiers] : {std::pair{0, 10000}, {12, 5000}, {24, 5000}}) {
        EXPECT_EQ(city(6)->getSlotSoldiers(slot), soldiers) << slot;
        EXPECT_EQ(city(6)->getArmySlot(slot).exp, 100) << slot;
        EXPECT_EQ(city(6)->getArmySlot(slot).morale, 100) << slot;
    }
    EXPECT_EQ(city(6)->getPeople(), 110000);
    EXPECT_EQ(city(6)->getMoney(), 6000);
    EXPECT_EQ(city(6)->getFood(), 70000);
    EXPECT_EQ(city(6)->getSafety(), 600);
    EXPECT_EQ(city(6)->getSupport(), 600);
    EXPECT_TRUE(editor::leadsACamp(choices, first));

    // The same leader again, or a slot with no free city left, changes nothing.
    EXPECT_FALSE(editor::chooseLeader(choices, 1, first));
    // Slot 2 has no camp yet and would need a free city, but slot 1 already holds the one there
    // was.
    EXPECT_FALSE(editor::chooseLeader(choices, 2, second));
    EXPECT_EQ(choices.slots[2].camp, nullptr);

    // Slot 1 already has its camp, so a new leader needs no free city: camp and capital stay, and
    // the former leader is released from both.
    ASSERT_TRUE(editor::chooseLeader(choices, 1, second));
    EXPECT_EQ(choices.slots[1].camp, founded);
    EXPECT_EQ(choices.slots[1].capital, city(6));
    EXPECT_EQ(founded->getLeader(), second);
    EXPECT_EQ(first->getPersonalState(), CGeneral::kFree);
    EXPECT_EQ(first->getCity(), nullptr);
    EXPECT_EQ(first->getCamp(), nullptr);
}

TEST_F(NewGeneralEditorRules, AMovedCapitalLeavesANeutralCityWithEveryGarrisonSlotEmpty)
{
    CGeneral* leader = customAged(2000, 30);
    editor::chooseParticipants(choices, {leader});
    ASSERT_TRUE(editor::chooseLeader(choices, 0, leader));
    CCamp* founded = choices.slots[0].camp;
    CCity* old = city(6);
    // Slots 30 and 31 lie outside the three that founding fills, so the later check fails if only
    // those three are emptied.
    old->getArmySlot(30).setSoldiers(700);
    old->getArmySlot(31).setSoldiers(800);
    // Both cities are added after the founding, so that city 6 was certain to become the first
    // capital.
    CCity* seat = addExtraCity(109, 22, 5);
    CCity* minor = addExtraCity(108, 23, 5);

    // A city of a camp in play and a minor site are refused; the pick goes on.
    EXPECT_FALSE(editor::moveCapital(choices, 0, city(3)));
    EXPECT_FALSE(editor::moveCapital(choices, 0, minor));
    EXPECT_EQ(choices.slots[0].capital, old);

    // The move takes the leader along and gives the new capital a founding garrison of its own,
    // 10000 in slot 0.
    ASSERT_TRUE(editor::moveCapital(choices, 0, seat));
    EXPECT_EQ(choices.slots[0].capital, seat);
    EXPECT_EQ(seat->getCityOwner(), founded);
    EXPECT_EQ(founded->getCapital(), seat);
    EXPECT_EQ(leader->getCity(), seat);
    EXPECT_EQ(seat->getSlotSoldiers(0), 10000);
    EXPECT_EQ(old->getCityOwner(), nullptr);
    EXPECT_TRUE(old->getOfficerList().empty());
    for (int slot = 0; slot < CCity::kSlotCount; ++slot) {
        EXPECT_EQ(old->getSlotSoldiers(slot), 0) << slot;
        EXPECT_EQ(old->getArmySlot(slot).exp, 0) << slot;
        EXPECT_EQ(old->getArmySlot(slot).morale, 0) << slot;
    }
    EXPECT_EQ(old->getPeople(), 110000);
    EXPECT_EQ(old->getMoney(), 6000);
    EXPECT_EQ(old->getFood(), 70000);
    // People, money and food are the same amounts as in a newly founded capital, but safety ends
    // at 400 instead of 600.
    EXPECT_EQ(old->getSafety(), 400);
    EXPECT_EQ(old->getDefence(), 400);
}

TEST_F(NewGeneralEditorRules, DissolvingASlotCampFreesItsCustomGenerals)
{
    CGeneral* leader = customAged(2000, 30);
    CGeneral* follower = customAged(2001, 30);
    editor::chooseParticipants(choices, {leader, follower});
    ASSERT_TRUE(editor::chooseLeader(choices, 3, leader));
    CCamp* founded = choices.slots[3].camp;
    // City 6 now belongs to the founded camp, so the follower joins that camp and must be released
    // along with its leader.
    EXPECT_EQ(editor::placeInCity({follower}, city(6)), founded);
    editor::dissolveSlotCamp(choices, 3);
    // The kept pointer is handed to isValid and not dereferenced here, because the camp is gone.
    EXPECT_FALSE(CCamp::isValid(founded));
    EXPECT_EQ(choices.slots[3].camp, nullptr);
    EXPECT_EQ(choices.slots[3].capital, nullptr);
    EXPECT_EQ(city(6)->getCityOwner(), nullptr);
    // Both stay participants, so they become free generals again and do not drop back to
    // kNotInPlay as after a reset.
    for (CGeneral* g : {leader, follower}) {
        EXPECT_EQ(g->getPersonalState(), CGeneral::kFree) << g->id;
        EXPECT_EQ(g->getCity(), nullptr) << g->id;
        EXPECT_EQ(g->getCamp(), nullptr) << g->id;
    }
    // A slot without a camp: nothing happens.
    editor::dissolveSlotCamp(choices, 3);
}

// The reset gives back the flag the editor found: a stage's own 1 as well as a campaign's 0.
TEST_F(NewGeneralEditorRules, ResetDissolvesCustomCampsAndGivesBackTheGameEditedFlag)
{
    for (int stageFlag : {0, 1}) {
        setAchievementsOff(stageFlag);
        // A session of its own for each round, so the flag noted in the first round cannot carry
        // over into the second.
        editor::TEditorChoices session;
        editor::openEditor(session, false);
        CGeneral* leader = customAged(2000, 30);
        editor::chooseParticipants(session, {leader});
        // The checks below need the founded camp, so a failure here ends the whole test.
        if (!editor::chooseLeader(session, 0, leader)) {
            ADD_FAILURE() << "no camp founded";
            return;
        }
        CCamp* founded = session.slots[0].camp;
        // Sets the flag to 1. In the round that began with 1 nothing changes, so the reset cannot
        // simply write 0; it has to give back the value it noted.
        custom_generals::markGameEditedIfUsed();
        EXPECT_EQ(achievementsOff(), 1);
        // A second opening of the same selection keeps the flag first noted.
        editor::openEditor(session, false);
        // The flag was 1 when the editor was opened again. Had that opening noted it anew, the
        // first round would end with 1 here and not with 0.
        editor::resetCustomGenerals(session);
        EXPECT_EQ(achievementsOff(), stageFlag);
        EXPECT_FALSE(CCamp::isValid(founded));
        EXPECT_EQ(leader->getPersonalState(), CGeneral::kNotInPlay);
        EXPECT_EQ(leader->getCity(), nullptr);
        EXPECT_TRUE(session.participants.empty());
        EXPECT_EQ(session.slots[0].camp, nullptr);
        // Frees city 6 again, since the second round founds its camp there.
        city(6)->setCamp(nullptr);
    }
}

} // namespace
