/*
 * Covers how generals stand to one another: the number one holds toward another, the level and
 * kind read from it, and the family, marriage and brotherhood links. The numbers live in a map on
 * the holder, keyed by the other's id, so they are one-sided and may name somebody out of play.
 * The links are pointers between records, and the kind of a relation is worked out from numbers
 * and links together. Tests that go from an id back to a general put their generals in slots
 * first.
 */
#include <gtest/gtest.h>

#include "GeneralStandIns.h"
#include "general/CGeneral.h"

#include <vector>

namespace {

TEST(GeneralRelations, ValuesStayInTheirRange)
{
    gentest::Links links;
    CGeneral a(1);
    CGeneral b(2);
    struct Case {
        int start;
        int delta;
        int result;
    };
    // Sums are cut to the range from -9999 to 9999: 9800 plus 500 is 10300 and becomes 9999, while
    // 10 minus 30 stays -20.
    for (const Case c : {Case{9800, 500, 9999}, Case{-9800, -500, -9999}, Case{0, 20000, 9999}, Case{10, -30, -20},
                         Case{9999, 2000000000, 9999}}) {
        a.setRelationWith(&b, c.start);
        a.addRelationWith(&b, c.delta);
        EXPECT_EQ(a.getRelation(2), c.result) << c.start << " + " << c.delta;
    }
    // One-sided, and none toward himself or nobody.
    EXPECT_EQ(b.getRelation(1), 0);
    a.addRelationWith(&a, 50);
    a.addRelationWith(nullptr, 50);
    a.setRelationWith(&a, 50);
    // The one entry is the relation to id 2. The calls with himself and with null must not add
    // entries of their own.
    EXPECT_EQ(a.getRelationMap().size(), 1u);
    // Starts as true so that the false checked below must have been written by findRelation. The
    // flag is what separates a missing entry from a stored 0.
    bool found = true;
    EXPECT_EQ(a.findRelation(7, found), 0);
    EXPECT_FALSE(found);
}

TEST(GeneralRelations, RaiseKeepsTheHigherPositiveValue)
{
    gentest::Links links;
    CGeneral a(1);
    CGeneral b(2);
    a.setRelationWith(&b, 600);
    a.raiseRelationTo(&b, 300);
    EXPECT_EQ(a.getRelation(2), 600);
    a.raiseRelationTo(&b, 900);
    EXPECT_EQ(a.getRelation(2), 900);
    a.raiseRelationTo(&b, -50); // zero or below is taken as it is
    EXPECT_EQ(a.getRelation(2), -50);
}

TEST(GeneralRelations, LevelThresholds)
{
    struct Case {
        int value;
        int level;
    };
    // Each level includes its lower bound: 800, 500, 200, -100, -500 and -1000 begin levels 6 down
    // to 1, and anything lower is 0. A relation of 0, as toward a stranger, is level 3.
    for (const Case c : {Case{9999, 6}, Case{800, 6}, Case{799, 5}, Case{500, 5}, Case{499, 4}, Case{200, 4},
                         Case{199, 3}, Case{-100, 3}, Case{-101, 2}, Case{-500, 2}, Case{-501, 1}, Case{-1000, 1},
                         Case{-1001, 0}, Case{-9999, 0}})
        EXPECT_EQ(relationLevel(c.value), c.level) << c.value;
}

TEST(GeneralRelations, KindsAndTheClanExemption)
{
    gentest::Links links;
    gentest::Slots slots;
    CGeneral* a = slots.put(11);
    CGeneral* b = slots.put(12);
    CGeneral* founder = slots.put(13);
    a->setRelationWith(b, -2000);
    EXPECT_TRUE(a->isMortalEnemy(b));
    EXPECT_EQ(a->getRelationKind(b), 2); // a mortal enemy is none of the listed kinds
    // -700 makes an enemy of kind 1, while the -2000 above went past that kind and fell back to 2,
    // the answer when nothing else applies.
    a->setRelationWith(b, -700);
    EXPECT_EQ(a->getRelationKind(b), 1);
    a->ancestors = b->ancestors = founder;
    EXPECT_EQ(a->getRelationKind(b), 2); // one clan: not an enemy
    a->ancestors = b->ancestors = nullptr;

    a->setRelationWith(b, 800);
    EXPECT_EQ(a->getRelationKind(b), 3);
    a->brother.push_back(b);
    EXPECT_EQ(a->getRelationKind(b), 4); // already sworn: no longer a candidate
    a->brother.clear();
    b->personalstate = CGeneral::kSystem;
    EXPECT_EQ(a->getRelationKind(b), 2); // system units are no candidates
    // Back to a neutral number, so that from here on the family links alone decide the kind.
    a->setRelationWith(b, 0);

    a->child.push_back(b);
    EXPECT_EQ(a->getRelationKind(b), 5);
    // Each link is taken away before the next is set. The checks thus give the kind of each link
    // by itself and say nothing about which one wins when two hold at once.
    a->child.clear();
    a->wife.push_back(b);
    EXPECT_EQ(a->getRelationKind(b), 6);
    a->wife.clear();
    a->mother = b;
    EXPECT_EQ(a->getRelationKind(b), 7);
    a->mother = nullptr;
    a->father = b;
    EXPECT_EQ(a->getRelationKind(b), 8);
    EXPECT_EQ(a->getRelationKind(a), 9);
    EXPECT_EQ(a->getRelationKind(nullptr), 2);
}

TEST(GeneralRelations, CollectorsWalkIdsInOrderAndSkipGeneralsOutOfPlay)
{
    gentest::Links links;
    gentest::Slots slots;
    CGeneral* a = slots.put(20);
    CGeneral* low = slots.put(21);
    CGeneral* high = slots.put(25);
    // The higher id is entered first, so the expected order of low before high must come from the
    // walk by id and not from the order of entry.
    a->setRelationWith(high, -5000);
    a->setRelationWith(low, -5000);
    // Entering a relation by id needs no general in play. The entry exists in the map, and it is
    // the collector that has to skip it.
    a->addRelationById(24, -5000); // id 24 is not in play
    std::vector<CGeneral*> enemies;
    a->collectMortalEnemies(enemies);
    EXPECT_EQ(enemies, (std::vector<CGeneral*>{low, high}));
}

TEST(GeneralRelations, LeaderRelationNeedsAValidCampAndAnotherLeader)
{
    gentest::Links links;
    gentest::Places places;
    CGeneral a(1);
    CGeneral leader(2);
    a.setRelationWith(&leader, 300);
    a.camp = places.camp(1);
    links.leaders[places.camp(1)] = &leader;
    EXPECT_EQ(a.getRelationWithLeader(), 0); // the camp is not valid
    links.valid.insert(places.camp(1));
    EXPECT_EQ(a.getRelationWithLeader(), 300);
    a.addRelationWithLeader(50);
    EXPECT_EQ(a.getRelation(2), 350);
    // The camp is still valid and the stored 350 is still there; the result is 0 just because the
    // leader is the general himself.
    links.leaders[places.camp(1)] = &a;
    EXPECT_EQ(a.getRelationWithLeader(), 0); // he leads himself
}

TEST(GeneralRelations, MarriageAndBrotherhood)
{
    gentest::Links links;
    links.months = 37;
    CGeneral husband(1);
    CGeneral wife(2);
    CGeneral founder(3);
    husband.sex = 1;
    wife.sex = 0;
    husband.ancestors = &founder;
    marryGenerals(&husband, &wife);
    EXPECT_TRUE(husband.isSpouse(&wife));
    EXPECT_TRUE(wife.hasSpouse(&husband));
    EXPECT_EQ(husband.getRelation(2), 500);
    EXPECT_EQ(wife.getRelation(1), 500);
    // Only the husband had a clan founder before the marriage, and the wife takes his.
    EXPECT_EQ(wife.ancestors, &founder);
    // The two get different values: his is the month count from links, 37, and hers is 12.
    EXPECT_EQ(husband.marrytc, 37);
    EXPECT_EQ(wife.marrytc, 12);
    EXPECT_EQ(husband.countLivingSpouses(), 1);
    wife.personalstate = CGeneral::kDead;
    EXPECT_EQ(husband.countLivingSpouses(), 0);

    CGeneral a(4);
    CGeneral b(5);
    CGeneral c(6);
    // A brother from before the oath. The lists checked below no longer hold him, so the oath
    // replaces a list and does not add to it.
    a.brother.push_back(&husband);
    makeSwornBrothers(&a, &b, &c);
    EXPECT_EQ(a.brother, (std::vector<CGeneral*>{&b, &c}));
    EXPECT_EQ(c.brother, (std::vector<CGeneral*>{&a, &b}));
    // Relations are one-sided, so all six directions among the three have to be checked.
    for (CGeneral* x : {&a, &b, &c})
        for (CGeneral* y : {&a, &b, &c})
            if (x != y) {
                EXPECT_EQ(x->getRelation(y->id), 500) << x->id << " to " << y->id;
            }
}

TEST(GeneralRelations, FamilyTestsAndLinealSearch)
{
    gentest::Links links;
    CGeneral grand(1);
    CGeneral parent(2);
    CGeneral kid(3);
    CGeneral stranger(4);
    CGeneral founder(5);
    grand.child.push_back(&parent);
    parent.child.push_back(&kid);
    kid.father = &parent;
    // The stranger names parent as his father but is missing from parent's child list. The lineal
    // search goes by the child lists, so it does not find him below grand, while the test for a
    // shared father does count him.
    stranger.father = &parent;
    EXPECT_TRUE(isLinealRelative(&grand, &kid));
    EXPECT_TRUE(isLinealRelative(&kid, &grand));
    EXPECT_FALSE(isLinealRelative(&grand, &stranger));
    EXPECT_TRUE(kid.isParent(&parent));
    EXPECT_TRUE(kid.hasSameFather(&stranger));
    // Two missing fathers must not compare as equal, or any two generals without a known father
    // would become siblings.
    EXPECT_FALSE(grand.hasSameFather(&founder)); // no father on either side
    // A shared configancestors makes them one family but not one clan.
    kid.configancestors = stranger.configancestors = &founder;
    EXPECT_FALSE(kid.isSameClan(&stranger));
    EXPECT_TRUE(kid.isSameFamily(&stranger));

    // A damaged family that loops ends after a bounded walk.
    CGeneral loopA(6);
    CGeneral loopB(7);
    loopA.child.push_back(&loopB);
    loopB.child.push_back(&loopA);
    // The stranger is nowhere in the loop, so the search cannot end by finding him; without a
    // bound it would go round for ever.
    EXPECT_FALSE(findInDescendants(&loopA, &stranger));
}

} // namespace
