/*
 * Checks a general's record on its own, built directly rather than taken from the manager: the two
 * resets, presence on the map, experience levels and the limits on changing values. The id decides
 * much of it, since a reset picks state, city and camp by id range. Year, experience factor, camp
 * leaders and the like come from the gentest links, which a test sets before it calls the method
 * that reads them.
 */
#include <gtest/gtest.h>

#include "GeneralStandIns.h"
#include "common/OfficialManager.h"
#include "general/CGeneral.h"

namespace {

TEST(GeneralRecord, ResetGivesEachIdClassItsState)
{
    gentest::Links links;
    struct Case {
        int id;
        int state;
        bool systemHome; // the null city and the neutral camp
    };
    // The ids sit at the edges of the ranges: below 2000 a reset gives state 0, from 2000 to 2999
    // state 8, from 3000 to 7999 state 0 again, and from 8000 state 7 with a city and a camp.
    for (const Case c : {Case{100, 0, false}, Case{1999, 0, false}, Case{2000, 8, false}, Case{2500, 8, false},
                         Case{2999, 8, false}, Case{3000, 0, false}, Case{7999, 0, false}, Case{8000, 7, true},
                         Case{8100, 7, true}, Case{9999, 7, true}}) {
        CGeneral g(c.id);
        // State 3 is no result of a reset, so a state left untouched would show up in each case.
        g.personalstate = 3;
        g.reset();
        EXPECT_EQ(g.personalstate, c.state) << c.id;
        EXPECT_EQ(g.getCity(), c.systemHome ? links.nullCityRecord : nullptr) << c.id;
        EXPECT_EQ(g.getCamp(), c.systemHome ? links.neutralCampRecord : nullptr) << c.id;
        EXPECT_EQ(g.isOnMap(), c.systemHome) << c.id;
    }
}

TEST(GeneralRecord, ResetEmptiesPlayValuesAndKeepsWhoHeIs)
{
    gentest::Links links;
    CGeneral other(5);
    CGeneral g(100);
    g.birth = 180;
    g.deathyear = 240;
    g.solores = "spear";
    g.individuality[1] = 7;
    g.loyalty = 20;
    g.hp = 30;
    g.fallinilltime = 5;
    g.soundtype = 4;
    g.generalportrait = "p100";
    g.strsurname = "Maro";
    g.ability[3] = 90;
    g.wife.push_back(&other);
    g.father = &other;
    // The relation is stored under the other general's id, 5, which is the key read back after the
    // reset.
    g.addRelationWith(&other, 300);
    g.work.type = 6;
    g.lilianeinfo[5] = 3;
    g.reset();

    EXPECT_EQ(g.loyalty, 100);
    EXPECT_EQ(g.hp, 100);
    EXPECT_EQ(g.fallinilltime, -1);
    EXPECT_EQ(g.soundtype, 1);
    EXPECT_EQ(g.generalportrait, "0");
    // A reset general holds the record of office 0 and not a null pointer.
    EXPECT_EQ(g.getOfficial(), COfficialManager::getInstance()->getOfficial(0));
    EXPECT_TRUE(g.strsurname.empty());
    EXPECT_EQ(g.ability[3], 0);
    EXPECT_TRUE(g.wife.empty());
    EXPECT_EQ(g.father, nullptr);
    EXPECT_EQ(g.getRelation(5), 0);
    EXPECT_TRUE(g.isIdle());
    // The reset ends the work but must leave it tied to this general, by pointer and by id.
    EXPECT_EQ(g.getWork()->getGeneral(), &g);
    EXPECT_EQ(g.getWork()->getGeneralId(), 100);
    EXPECT_EQ(g.lilianeinfo[5], 0);
    // Who he is stays for the next campaign.
    EXPECT_EQ(g.id, 100);
    EXPECT_EQ(g.birth, 180);
    EXPECT_EQ(g.deathyear, 240);
    EXPECT_EQ(g.solores, "spear");
    EXPECT_EQ(g.individuality[1], 7);
}

TEST(GeneralRecord, CreatedRecordResetClearsWhatHeBroughtAlong)
{
    gentest::Links links;
    CGeneral g(3001);
    g.birth = 190;
    g.solores = "axe";
    g.interest[2] = 4;
    g.achieve[26] = 9;
    g.icon = 12;
    // Also clears what the plain reset leaves alone, such as birth and solores, while loyalty and
    // state end up as they do after a plain reset.
    g.resetCreated();
    EXPECT_EQ(g.icon, 4001);
    EXPECT_EQ(g.itemmainweapontype, 6);
    EXPECT_EQ(g.birth, 0);
    EXPECT_TRUE(g.solores.empty());
    EXPECT_EQ(g.interest[2], 0);
    EXPECT_EQ(g.achieve[26], 0);
    EXPECT_EQ(g.loyalty, 100);
    EXPECT_EQ(g.personalstate, 0);
}

TEST(GeneralRecord, PresenceInTheWorldByState)
{
    gentest::Links links;
    gentest::Places places;
    struct Case {
        int state;
        bool withCity;
        bool present;
    };
    // State 2 is the one that depends on the city: present with it, absent without. States 3, 4, 5
    // and 7 are present even with no city, while 0, 1, 6 and 8 are absent despite having one.
    for (const Case c : {Case{0, true, false}, Case{1, true, false}, Case{2, false, false}, Case{2, true, true},
                         Case{3, false, true}, Case{4, false, true}, Case{5, false, true}, Case{6, true, false},
                         Case{7, false, true}, Case{7, true, true}, Case{8, true, false}}) {
        CGeneral g(10);
        g.personalstate = c.state;
        g.city = c.withCity ? places.city(0) : nullptr;
        EXPECT_EQ(g.isOnMap(), c.present) << c.state << " city " << c.withCity;
    }
}

TEST(GeneralRecord, ExperienceLevelsAndSoldierLimits)
{
    gentest::Links links;
    gentest::Places places;
    struct Case {
        int exp;
        int level;
        int soldiers;
    };
    CGeneral g(10);
    // A level starts exactly at its threshold: 1999 is still level 0 and 2000 is level 1. Level 15
    // is the top, so two billion gives the same as 80000.
    for (const Case c : {Case{0, 0, 5500}, Case{1999, 0, 5500}, Case{2000, 1, 6000}, Case{59999, 13, 14000},
                         Case{60000, 14, 16000}, Case{79999, 14, 16000}, Case{80000, 15, 20000},
                         Case{2000000000, 15, 20000}}) {
        g.exp = c.exp;
        EXPECT_EQ(g.getExpLevel(), c.level) << c.exp;
        EXPECT_EQ(g.getMaxSoldiers(), c.soldiers) << c.exp;
    }
    g.camp = places.camp(1);
    // He still has the experience of the last case, so leading his camp lifts the limit from 20000
    // to 25000.
    links.leaders[places.camp(1)] = &g;
    EXPECT_EQ(g.getMaxSoldiers(), 25000);
}

TEST(GeneralRecord, StateAndValueChanges)
{
    gentest::Links links;
    gentest::Places places;
    links.year = 210;
    CGeneral g(10);
    g.deathyear = 230;
    g.setPersonalState(CGeneral::kDead);
    EXPECT_EQ(g.deathyear, 210); // pulled back to the year he died
    g.deathyear = 205;
    // An earlier death year is left alone: the state change can lower the year to the current one,
    // 210, but does not raise 205.
    g.setPersonalState(CGeneral::kDead);
    EXPECT_EQ(g.deathyear, 205);

    g.loyalty = 95;
    g.addLoyalty(20);
    EXPECT_EQ(g.loyalty, 100);
    g.addLoyalty(-300);
    EXPECT_EQ(g.loyalty, 0);
    g.setLoyalty(140); // the raw setter does not clamp
    // The limit applies to the sum and not to the amount added, so even adding 0 brings 140 down
    // to 100.
    g.addLoyalty(0);
    EXPECT_EQ(g.loyalty, 100);

    g.addPrestige(-50);
    EXPECT_EQ(g.prestige, 0);
    links.factor = 1.3f;
    // The factor from links scales the gain: 100 times 1.3 is 130. A loss larger than what he has
    // stops at 0.
    g.addExp(100);
    EXPECT_EQ(g.exp, 130);
    g.addExp(-1000);
    EXPECT_EQ(g.exp, 0);

    g.health = 8;
    // The argument is a level to reach and not an amount to add. A lower level than the present 8
    // is ignored, a higher one is taken, and 0 is the exception that clears the illness.
    g.worsenHealth(3);
    EXPECT_EQ(g.health, 8);
    g.worsenHealth(10);
    EXPECT_EQ(g.health, 10);
    EXPECT_TRUE(g.isGravelyUnwell());
    g.worsenHealth(0);
    EXPECT_EQ(g.health, 0);

    g.setCamp(places.camp(1));
    g.setCamp(places.camp(1)); // no change, nothing to tell
    ASSERT_EQ(links.cleared.size(), 1u);
    EXPECT_EQ(links.cleared[0], &g);
}

TEST(GeneralRecord, ChildAbilityFactorByAge)
{
    gentest::Links links;
    links.year = 210;
    struct Case {
        int age;
        int applied; // ability 100 after the factor
    };
    // From 5 to 15 the factor climbs by 0.02 a year: 0.8 at 5, 0.9 at 10, and 1 at 15. Ages
    // outside that span leave the ability as it is.
    for (const Case c : {Case{4, 100}, Case{5, 80}, Case{10, 90}, Case{15, 100}, Case{16, 100}}) {
        CGeneral g(3100);
        g.birth = links.year - c.age;
        g.ability[0] = 100;
        g.applyChildAbilityFactor();
        EXPECT_EQ(g.ability[0], c.applied) << c.age;
    }
}

} // namespace
