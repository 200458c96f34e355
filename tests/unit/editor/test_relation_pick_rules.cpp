/*
 * Checks which persons a relation picker offers, and what confirming a choice or removing a row
 * does to the records on both sides. collect() returns the listed candidates and leaves a mark in
 * each record: 0 for already chosen, 1 for selectable, 2 for listed but refused. applyChoice()
 * then writes a selection into the relations, and removeAt() takes out one entry by its index. The
 * tests set relations directly in the records, without going through the rules, so that each scene
 * can be arranged freely.
 */
#include "PeopleDatabaseFixture.h"

#include "editor/RelationPickRules.h"

#include <algorithm>
#include <functional>
#include <string>

using namespace relation_pick;

namespace {

// A person P (2000, a man born 180) and candidates 2001..2007 of the people table.
class RelationPickTest : public PeopleDatabaseTest {
protected:
    void SetUp() override
    {
        PeopleDatabaseTest::SetUp();
        // Makes the ids 2000 to 2007. Everyone starts with the same birth year and sex, so a scene
        // has to change only what its rule depends on.
        for (int k = 0; k < 8; ++k) {
            CPeopleRecord* r = db->createCustomPerson();
            r->birth = 180;
            r->sex = 1;
        }
    }
    // Looks the record up at each call. Some tests rebuild the people halfway, after which a
    // reference kept from before would no longer be valid.
    CPeopleRecord& P() { return person(2000); }
    CPeopleRecord& C(int k) { return person(2000 + k); }
    // Enters the marriage in both lists and checks neither sex nor number of spouses.
    static void marry(CPeopleRecord& a, CPeopleRecord& b)
    {
        a.wife.push_back(&b);
        b.wife.push_back(&a);
    }
    // The parent's sex decides whether the child's father or mother is set, so set the sex before
    // calling this.
    static void parent(CPeopleRecord& p, CPeopleRecord& c)
    {
        (p.sex != 0 ? c.father : c.mother) = &p;
        p.child.push_back(&c);
    }
    // The mark of a candidate after the picker of the kind opened; -1 when not listed.
    int markOf(Kind kind, CPeopleRecord& c)
    {
        // collect() has to run before the mark is read, because the mark lives in the record.
        // Someone not listed may still carry an old mark, which is why the list is searched first.
        const Candidates list = collect(kind, P(), *db);
        if (std::find(list.listed.begin(), list.listed.end(), &c) == list.listed.end())
            return -1;
        return c.mark;
    }
    static bool has(const CPeopleRecord::PersonList& l, const CPeopleRecord* p)
    {
        return std::find(l.begin(), l.end(), p) != l.end();
    }
};

// One row of the table: scene receives P, the candidate C(1) and a third person C(2), and mark is
// the result expected for the candidate.
struct MarkCase {
    const char* name;
    Kind kind;
    std::function<void(CPeopleRecord& p, CPeopleRecord& c, CPeopleRecord& other)> scene;
    int mark;
};

TEST_F(RelationPickTest, CandidateMarksFollowTheRulesOfEachPicker)
{
    // Puts 30 years between the two, enough to pass the age rule for parents, so that a refusal in
    // a row using it comes from something else.
    auto older = [](CPeopleRecord& p, CPeopleRecord& c) {
        p.birth = 180;
        c.birth = 150;
    };
    const MarkCase cases[] = {
        {"father: an older man is selectable", Kind::Father, [&](auto& p, auto& c, auto&) { older(p, c); }, 1},
        {"father: a woman is not listed", Kind::Father,
         [&](auto& p, auto& c, auto&) {
             older(p, c);
             c.sex = 0;
         },
         -1},
        {"father: 20 years older is too young", Kind::Father, [](auto& p, auto& c, auto&) { c.birth = p.birth - 20; },
         2},
        {"father: with a mother only her husband", Kind::Father,
         [&](auto& p, auto& c, auto& m) {
             // P has a mother who is married to nobody, so this man is refused although his age
             // fits.
             older(p, c);
             m.sex = 0;
             m.birth = 150;
             p.mother = &m;
         },
         2},
        {"father: the mother's husband is selectable", Kind::Father,
         [&](auto& p, auto& c, auto& m) {
             // The same scene with the candidate married to the mother, which turns the refusal
             // into a 1.
             older(p, c);
             m.sex = 0;
             p.mother = &m;
             marry(c, m);
         },
         1},
        {"father: twelve children already", Kind::Father,
         [&](auto& p, auto& c, auto& o) {
             // The same person is entered twelve times, since the length of the list is what
             // counts.
             older(p, c);
             c.child.assign(12, &o);
         },
         2},
        {"father: the current father is chosen, never judged", Kind::Father,
         [](auto& p, auto& c, auto&) { p.father = &c; }, 0},
        {"father: a sworn brother", Kind::Father,
         [&](auto& p, auto& c, auto&) {
             older(p, c);
             p.brother.push_back(&c);
         },
         2},
        {"father: a clan of a spouse's parent", Kind::Father,
         [&](auto& p, auto& c, auto& w) {
             // The candidate is the father of P's wife and the head of his own clan, which rules
             // him out as P's father.
             older(p, c);
             w.sex = 0;
             marry(p, w);
             w.father = &c;
             c.ancestors = &c;
         },
         2},
        {"mother: an older woman", Kind::Mother,
         [&](auto& p, auto& c, auto&) {
             older(p, c);
             c.sex = 0;
         },
         1},
        {"mother: his own wife", Kind::Mother,
         [&](auto& p, auto& c, auto&) {
             older(p, c);
             c.sex = 0;
             marry(p, c);
         },
         2},
        {"mother: with a father only his wives", Kind::Mother,
         [&](auto& p, auto& c, auto& f) {
             // The father has no wives in this scene, so no woman can qualify as the mother.
             older(p, c);
             c.sex = 0;
             p.father = &f;
         },
         2},
        {"wife: a woman of his age", Kind::Spouse, [](auto&, auto& c, auto&) { c.sex = 0; }, 1},
        {"wife: a man is not listed", Kind::Spouse, [](auto&, auto&, auto&) {}, -1},
        {"wife: his own daughter is not listed", Kind::Spouse,
         [](auto& p, auto& c, auto&) {
             // Only the daughter's father is set and P's child list stays empty, so the exclusion
             // must work from her side of the relation.
             c.sex = 0;
             c.father = &p;
         },
         -1},
        {"wife: married to another man", Kind::Spouse,
         [](auto&, auto& c, auto& o) {
             c.sex = 0;
             marry(c, o);
         },
         2},
        {"wife: married to him stays chosen", Kind::Spouse,
         [](auto& p, auto& c, auto&) {
             // A birth year of 100 lies 80 years from P's and would be refused for a new choice.
             // The mark stays 0 because an existing spouse is not judged again.
             c.sex = 0;
             marry(p, c);
             c.birth = 100;
         },
         0},
        {"wife: 21 years apart", Kind::Spouse,
         [](auto& p, auto& c, auto&) {
             // Born in 201 against 180, which is too far apart.
             c.sex = 0;
             c.birth = p.birth + 21;
         },
         2},
        {"wife: no birth year", Kind::Spouse,
         [](auto&, auto& c, auto&) {
             c.sex = 0;
             c.birth = 0;
         },
         2},
        {"wife: of his clan", Kind::Spouse,
         [](auto& p, auto& c, auto& o) {
             // Both get the same third person as ancestor, which is what makes them one clan.
             c.sex = 0;
             c.ancestors = p.ancestors = &o;
         },
         2},
        {"wife: a cousin by the father's father", Kind::Spouse,
         [this](auto& p, auto& c, auto& g) {
             // The common grandfather is reached through P's father on one side and the
             // candidate's mother on the other. No ancestors are shared here, so the clan rule
             // alone would not catch it.
             c.sex = 0;
             p.father = &C(5);
             C(5).father = &g;
             c.mother = &C(6);
             C(6).father = &g;
         },
         2},
        {"child: 21 years younger", Kind::Child, [](auto& p, auto& c, auto&) { c.birth = p.birth + 21; }, 1},
        {"child: 20 years younger", Kind::Child, [](auto& p, auto& c, auto&) { c.birth = p.birth + 20; }, 2},
        {"child: has another father", Kind::Child,
         [](auto& p, auto& c, auto& o) {
             // Thirty years is enough for a child, so the refusal comes from the other father.
             c.birth = p.birth + 30;
             c.father = &o;
         },
         2},
        {"brother: a man", Kind::Brother, [](auto&, auto&, auto&) {}, 1},
        {"brother: a woman", Kind::Brother, [](auto&, auto& c, auto&) { c.sex = 0; }, 2},
        {"brother: has two others", Kind::Brother,
         [this](auto&, auto& c, auto&) {
             // Two sworn brothers are the limit, and neither of these is P, so there is no place
             // left.
             c.brother = {&C(5), &C(6)};
         },
         2},
        {"brother: his two include P", Kind::Brother,
         [this](auto& p, auto& c, auto&) {
             // This list is just as full, but P is one of the two, so the candidate counts as
             // already chosen.
             c.brother = {&p, &C(6)};
             p.brother = {&c};
         },
         0},
        {"brother: his father", Kind::Brother, [](auto& p, auto& c, auto&) { p.father = &c; }, 2},
        {"friend: anyone", Kind::Friend, [](auto&, auto&, auto&) {}, 1},
        {"friend: same clan", Kind::Friend, [](auto& p, auto& c, auto& o) { p.ancestors = c.ancestors = &o; }, 2},
        {"friend: hates P", Kind::Friend, [](auto& p, auto& c, auto&) { c.hategeneral.push_back(&p); }, 2},
        {"friend: P is his father", Kind::Friend, [](auto& p, auto& c, auto&) { c.father = &p; }, 2},
        {"hated: anyone", Kind::Hated, [](auto&, auto&, auto&) {}, 1},
        {"hated: is P's friend", Kind::Hated, [](auto& p, auto& c, auto&) { p.friend_.push_back(&c); }, 2},
        {"hated: counts P a friend", Kind::Hated, [](auto& p, auto& c, auto&) { c.friend_.push_back(&p); }, 2},
        {"enemy: anyone", Kind::Enemy, [](auto&, auto&, auto&) {}, 1},
        {"enemy: is P's sworn brother", Kind::Enemy, [](auto& p, auto& c, auto&) { c.brother.push_back(&p); }, 2},
        {"enemy: the enemy now is chosen", Kind::Enemy, [](auto& p, auto& c, auto&) { p.enemy = &c; }, 0},
    };
    for (const MarkCase& c : cases) {
        // Called by hand to give each row fresh people, or relations from earlier rows would pile
        // up. The pairs stay balanced: gtest ran the first SetUp and will run the last TearDown.
        TearDown();
        SetUp();
        c.scene(P(), C(1), C(2));
        EXPECT_EQ(markOf(c.kind, C(1)), c.mark) << c.name;
    }
}

TEST_F(RelationPickTest, AHusbandWithThreeWivesStaysAvailableOnlyToOneOfThem)
{
    // P is a woman in this test, so the spouse picker lists men.
    P().sex = 0;
    CPeopleRecord& husband = C(1);
    for (int k : {2, 3}) {
        C(k).sex = 0;
        marry(husband, C(k));
    }
    // P becomes the third wife. The husband's list is full, but for her he is the current choice
    // and so is marked 0.
    marry(husband, P());
    EXPECT_EQ(markOf(Kind::Spouse, husband), 0);
    // Starts over with new records; husband must not be used past this point.
    TearDown();
    SetUp();
    P().sex = 0;
    for (int k : {2, 3, 4}) {
        C(k).sex = 0;
        marry(C(1), C(k));
    }
    // Now the three wives are all others, so he is listed but refused.
    EXPECT_EQ(markOf(Kind::Spouse, C(1)), 2);
}

TEST_F(RelationPickTest, LimitsAndTheCurrentPersonIsNeverListed)
{
    EXPECT_EQ(selectionLimit(Kind::Brother, P()), 2);
    EXPECT_EQ(selectionLimit(Kind::Spouse, P()), 3);
    // The limit for spouses depends on the sex: three for a man, one for a woman.
    P().sex = 0;
    EXPECT_EQ(selectionLimit(Kind::Spouse, P()), 1);
    EXPECT_EQ(selectionLimit(Kind::Child, P()), 12);
    EXPECT_EQ(selectionLimit(Kind::Friend, P()), 8);
    // These five kinds list people of either sex. With eight persons made and P left out, seven
    // remain.
    for (Kind kind : {Kind::Child, Kind::Brother, Kind::Friend, Kind::Hated, Kind::Enemy}) {
        const Candidates list = collect(kind, P(), *db);
        EXPECT_FALSE(has(list.listed, &P()));
        EXPECT_EQ(list.listed.size(), 7u);
    }
}

TEST_F(RelationPickTest, ConfirmingOneFriendDropsTheEarlierOnesButNotOthersLists)
{
    // Friendship is stored one way. Confirming replaces P's own list, but C(3) still counts P as a
    // friend and C(4) gains no entry for P.
    P().friend_ = {&C(1), &C(2)};
    C(3).friend_ = {&P()};
    applyChoice(Kind::Friend, P(), {&C(4)}, *db);
    EXPECT_EQ(P().friend_, (CPeopleRecord::PersonList{&C(4)}));
    EXPECT_TRUE(has(C(3).friend_, &P()));
    EXPECT_TRUE(C(4).friend_.empty());
}

TEST_F(RelationPickTest, ANewFatherMovesTheChildAndKeepsTheClan)
{
    parent(C(1), P());
    P().ancestors = &C(1);
    applyChoice(Kind::Father, P(), {&C(2)}, *db);
    EXPECT_EQ(P().father, &C(2));
    EXPECT_FALSE(has(C(1).child, &P()));
    EXPECT_TRUE(has(C(2).child, &P()));
    // The child list moves from the old father to the new one, yet the clan stays that of C(1).
    // Compare the child picker below, where the chosen children do change clan.
    EXPECT_EQ(P().ancestors, &C(1));
}

TEST_F(RelationPickTest, SpousesAndBrothersAreWrittenOnBothSides)
{
    for (int k : {1, 2, 3})
        C(k).sex = 0;
    marry(P(), C(1));
    // The confirmed selection replaces the earlier wives: C(1) loses the link on her side too, and
    // the new ones are entered on both sides in the order chosen.
    applyChoice(Kind::Spouse, P(), {&C(2), &C(3)}, *db);
    EXPECT_EQ(P().wife, (CPeopleRecord::PersonList{&C(2), &C(3)}));
    EXPECT_TRUE(C(1).wife.empty());
    EXPECT_TRUE(has(C(3).wife, &P()));
    P().brother = {&C(4)};
    C(4).brother = {&P()};
    applyChoice(Kind::Brother, P(), {&C(5)}, *db);
    EXPECT_TRUE(C(4).brother.empty());
    EXPECT_EQ(C(5).brother, (CPeopleRecord::PersonList{&P()}));
}

TEST_F(RelationPickTest, ChosenChildrenReplaceTheOldOnesAndTakeTheClan)
{
    parent(P(), C(1));
    // C(1) is not in the new selection and so loses her place and her father link. The chosen ones
    // get P as father and as ancestor.
    applyChoice(Kind::Child, P(), {&C(2), &C(3)}, *db);
    EXPECT_EQ(C(1).father, nullptr);
    EXPECT_EQ(P().child, (CPeopleRecord::PersonList{&C(2), &C(3)}));
    EXPECT_EQ(C(3).father, &P());
    EXPECT_EQ(C(3).ancestors, &P());
}

TEST_F(RelationPickTest, ConfirmingNothingChangesNoRelation)
{
    marry(P(), C(1));
    parent(P(), C(2));
    P().friend_ = {&C(3)};
    P().enemy = &C(4);
    // The copy keeps the relation lists as they were, with pointers to the same persons, so
    // comparing them later shows any change.
    const CPeopleRecord before = P();
    // An empty selection means that nothing was picked, not that the relation should be cleared.
    // Taking entries out is the task of removeAt().
    for (Kind kind :
         {Kind::Father, Kind::Mother, Kind::Spouse, Kind::Child, Kind::Brother, Kind::Friend, Kind::Hated, Kind::Enemy})
        applyChoice(kind, P(), {}, *db);
    EXPECT_EQ(P().wife, before.wife);
    EXPECT_EQ(P().child, before.child);
    EXPECT_EQ(P().friend_, before.friend_);
    EXPECT_EQ(P().enemy, before.enemy);
    EXPECT_EQ(C(2).father, &P());
}

TEST_F(RelationPickTest, RemovingARowDropsThatEntryAndItsLink)
{
    for (int k : {1, 2, 3})
        parent(P(), C(k));
    // Indexes start at 0, so 2 is the third child, C(3), whose father is cleared as well.
    EXPECT_TRUE(removeAt(Kind::Child, P(), 2));
    EXPECT_EQ(P().child, (CPeopleRecord::PersonList{&C(1), &C(2)}));
    EXPECT_EQ(C(3).father, nullptr);
    EXPECT_EQ(C(2).father, &P());
    // Two children are left, so index 5 is out of range: the call reports false and changes
    // nothing.
    EXPECT_FALSE(removeAt(Kind::Child, P(), 5));
    C(4).sex = 0;
    marry(P(), C(4));
    EXPECT_TRUE(removeAt(Kind::Spouse, P(), 0));
    EXPECT_TRUE(C(4).wife.empty());
    parent(C(5), P());
    // A relation with a single person is treated as one row with index 0, and the child list of
    // C(5) is cleaned up too.
    EXPECT_TRUE(removeAt(Kind::Father, P(), 0));
    EXPECT_TRUE(C(5).child.empty());
    EXPECT_EQ(P().father, nullptr);
}

} // namespace
