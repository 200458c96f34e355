/*
 * Tests the rules behind editing a person: sex, birth, names, voice, relations and clan links.
 * Relations are raw pointers stored on both sides, so a rule that changes one record usually has
 * to change its relatives too, and symmetric() checks that no side is left over. The fixture's
 * helpers build such two-sided links, then a rule is applied and both people are examined.
 * Reverting works through a snapshot, which must be taken before the edit and is kept in record
 * 9999 of the same table.
 */
#include "PeopleDatabaseFixture.h"

#include "common/GameRandom.h"
#include "editor/GeneralEditRules.h"

#include <algorithm>
#include <utility>
#include <cstring>
#include <functional>

using namespace general_edit;

namespace {

// Works on records inside the shared person table, not on copies, so that the pointers between
// people stay valid and the whole table can be checked for symmetry.
class GeneralEditRulesTest : public PeopleDatabaseTest {
protected:
    // Gives each person a life of 60 years and a debut at 16: birth 180 means debut 196 and death
    // 240. Later tests count on these offsets.
    CPeopleRecord& make(int id, int sex, int birth)
    {
        CPeopleRecord& p = person(id);
        p.id = id;
        p.sex = sex;
        p.birth = birth;
        p.deathyear = birth + 60;
        p.debutyear = birth + 16;
        return p;
    }
    // Writes both lists, as do swear and parent; a link set on one side only would make
    // symmetric() fail before any rule had run.
    static void marry(CPeopleRecord& a, CPeopleRecord& b)
    {
        a.wife.push_back(&b);
        b.wife.push_back(&a);
    }
    static void swear(CPeopleRecord& a, CPeopleRecord& b)
    {
        a.brother.push_back(&b);
        b.brother.push_back(&a);
    }
    // The parent's sex decides which pointer of the child is set, so the sex must be in place
    // before this is called.
    static void parent(CPeopleRecord& p, CPeopleRecord& c)
    {
        (p.sex != 0 ? c.father : c.mother) = &p;
        p.child.push_back(&c);
    }
    // The last record holds the snapshot, whose lists are one-sided by nature.
    bool symmetric() { return relationsSymmetric(db->getPersonTable(), CPeopleDatabase::kTableSize - 1); }
    static bool has(const CPeopleRecord::PersonList& l, const CPeopleRecord* p)
    {
        return std::find(l.begin(), l.end(), p) != l.end();
    }
};

// A filter that rejects any text holding "ab" and masks it.
bool rejectAb(const std::string& text, std::string& masked)
{
    masked = text;
    const auto at = masked.find("ab");
    if (at == std::string::npos)
        return true;
    masked.replace(at, 2, "**");
    return false;
}

TEST_F(GeneralEditRulesTest, RevertPutsBothSidesOfEveryRelationBack)
{
    // A family: man 2000 married to 2001, father of 2002, sworn brother of 2003; 2004 and 2005 are strangers.
    struct Edit {
        const char* what;
        std::function<void(CPeopleRecord* t, CPeopleRecord&)> apply;
    };
// Short for a record of the table; it works only inside lambdas whose first parameter is called t.
#define T(id) t[id]
    // The edits go both ways. Those that drop links make the restore add them again on the
    // relative's side as well. Those that link a stranger make it remove the man from the
    // stranger's lists, which a plain copy of his own record would not do. Moving the birth from
    // 180 to 150 puts him 32 years from his wife, more than the gap that ends a marriage in a
    // later test.
    const Edit edits[] = {
        {"sex toggle", [](CPeopleRecord* t, CPeopleRecord& p) { toggleSex(p, T(9999)); }},
        {"birth moved", [](CPeopleRecord*, CPeopleRecord& p) { setBirth(p, 150); }},
        {"new spouse", [](CPeopleRecord* t, CPeopleRecord& p) { marry(p, T(2004)); }},
        {"spouse gone",
         [](CPeopleRecord* t, CPeopleRecord& p) {
             p.wife.clear();
             T(2001).wife.clear();
         }},
        {"new brother", [](CPeopleRecord* t, CPeopleRecord& p) { swear(p, T(2005)); }},
        {"new child", [](CPeopleRecord* t, CPeopleRecord& p) { parent(p, T(2005)); }},
        {"father set", [](CPeopleRecord* t, CPeopleRecord& p) { parent(T(2004), p); }},
    };
#undef T
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        // Each edit starts from a new database, so links left by one case cannot hide or cause a
        // failure in the next. db has to be fetched again, since the old pointer dies with the
        // instance.
        CPeopleDatabase::destroyInstance();
        db = CPeopleDatabase::getInstance();
        CPeopleRecord& man = make(2000, 1, 180);
        CPeopleRecord& wife = make(2001, 0, 182);
        CPeopleRecord& son = make(2002, 1, 205);
        CPeopleRecord& brother = make(2003, 1, 181);
        make(2004, 1, 150);
        make(2005, 1, 210);
        marry(man, wife);
        parent(man, son);
        swear(man, brother);
        // Set before the snapshot is taken, so that the restore has a model name to bring back.
        std::strcpy(man.solores1, "model_a");
        CPeopleRecord& snapshot = person(9999); // the editor's own record, outside the custom range
        snapshot = CPeopleRecord();
        takeSnapshot(snapshot, man);
        e.apply(db->getPersonTable(), man);
        restoreSnapshot(man, snapshot);
        // Covers the strangers too: a spouse, brother, child or father added by the edit must no
        // longer point at the man.
        EXPECT_TRUE(symmetric());
        EXPECT_TRUE(has(man.wife, &wife) && has(wife.wife, &man));
        EXPECT_TRUE(has(man.brother, &brother) && has(brother.brother, &man));
        EXPECT_TRUE(has(man.child, &son));
        EXPECT_EQ(son.father, &man);
        EXPECT_STREQ(man.solores1, "model_a");
        EXPECT_EQ(man.sex, 1);
        EXPECT_EQ(man.birth, 180);
    }
}

TEST_F(GeneralEditRulesTest, PersonsFrom3000AreNeverSnapshottedOrRestored)
{
    CPeopleRecord& p = make(3000, 1, 100);
    CPeopleRecord& snapshot = person(9999);
    // A marker value: had the snapshot been taken, it would read 100, and had it been restored,
    // the person's birth would become 7.
    snapshot.birth = 7;
    takeSnapshot(snapshot, p);
    EXPECT_EQ(snapshot.birth, 7);
    restoreSnapshot(p, snapshot);
    EXPECT_EQ(p.birth, 100);
}

TEST_F(GeneralEditRulesTest, SexToggleOfAMarriedParentLetsEveryoneGoAndBackRestoresNothing)
{
    CPeopleRecord& man = make(2000, 1, 180);
    CPeopleRecord& wife = make(2001, 0, 182);
    CPeopleRecord& son = make(2002, 1, 205);
    CPeopleRecord& brother = make(2003, 1, 181);
    marry(man, wife);
    parent(man, son);
    swear(man, brother);
    CPeopleRecord& snapshot = person(9999);
    takeSnapshot(snapshot, man);

    // True here, where the toggle has relations to let go; the second toggle finds none and
    // returns false.
    EXPECT_TRUE(toggleSex(man, snapshot));
    EXPECT_EQ(man.sex, 0);
    EXPECT_EQ(man.soundtype, 0);
    EXPECT_EQ(man.itemmainweapontype, 10);
    EXPECT_TRUE(man.wife.empty() && wife.wife.empty());
    EXPECT_TRUE(man.brother.empty() && brother.brother.empty());
    EXPECT_TRUE(man.child.empty());
    EXPECT_EQ(son.father, nullptr);
    EXPECT_TRUE(symmetric());

    // Toggling back does not read the relations from the snapshot, so the man is alone again; only
    // restoreSnapshot brings them back.
    EXPECT_FALSE(toggleSex(man, snapshot));
    EXPECT_EQ(man.sex, 1);
    EXPECT_TRUE(man.wife.empty() && man.child.empty() && man.brother.empty());
}

TEST_F(GeneralEditRulesTest, VoiceAndOfficeSteps)
{
    // The voice runs in a ring from 0 to 5. Direction 1 steps down, so 0 wraps to 5, and direction
    // 2 steps up, so 5 wraps to 0.
    EXPECT_EQ(steppedVoiceType(0, 1), 5);
    EXPECT_EQ(steppedVoiceType(5, 2), 0);
    EXPECT_EQ(steppedVoiceType(3, 1), 2);
    // Any other office than 0 is switched to 0, and 0 is switched to 1, so 7 does not come back
    // after two toggles.
    EXPECT_EQ(toggledOfficialType(7), 0);
    EXPECT_EQ(toggledOfficialType(0), 1);
}

TEST_F(GeneralEditRulesTest, NamesGoThroughTheFilterAloneAndInPairs)
{
    CPeopleRecord& p = make(2000, 1, 180);
    p.name = "bc";
    // "a" is allowed alone but "a" + "bc" holds the banned pair: both become "**", one warning.
    NameResult r = enterName(p, NameField::Surname, "a", rejectAb);
    EXPECT_TRUE(r.stored);
    EXPECT_EQ(r.comboRejects, 1);
    EXPECT_EQ(p.surname, "**");
    EXPECT_EQ(p.name, "**");

    // A filtered name is dropped; a filtered description is kept filtered.
    r = enterName(p, NameField::Given, "xaby", rejectAb);
    EXPECT_FALSE(r.stored);
    EXPECT_EQ(p.name, "**");
    // The result is true when the filter had to mask something, the reverse of what the filter
    // itself returns.
    EXPECT_TRUE(enterDescription(p, 1, "xaby", rejectAb));
    EXPECT_EQ(p.desc1, "x**y");
    // A field number of 7 ends up in desc0, and false means that the text passed unchanged.
    EXPECT_FALSE(enterDescription(p, 7, "plain", rejectAb));
    EXPECT_EQ(p.desc0, "plain");
}

TEST_F(GeneralEditRulesTest, FamilyAgeCheckUnlinksAtTheLimits)
{
    CPeopleRecord& child = make(2000, 1, 200);
    CPeopleRecord& father = make(2001, 1, 180);
    parent(father, child);
    // The birth year stays the same; the call is made for the family check it runs. A gap of 20
    // years is too small and breaks the link on both sides, and the child becomes his own founder.
    // A gap of 21, as with child2, is enough.
    setBirth(child, 200); // father now exactly 20 years older
    EXPECT_EQ(child.father, nullptr);
    EXPECT_EQ(child.ancestors, &child);
    EXPECT_FALSE(has(father.child, &child));

    CPeopleRecord& child2 = make(2002, 1, 201);
    parent(father, child2);
    setBirth(child2, 201);
    EXPECT_EQ(child2.father, &father);
    // 201 + 16 and 201 + 60, the values make() gave: setting an unchanged birth leaves them as
    // they were.
    EXPECT_EQ(child2.debutyear, 217);
    EXPECT_EQ(child2.deathyear, 261);
}

TEST_F(GeneralEditRulesTest, SpouseTooFarApartLosesTheMarriage)
{
    CPeopleRecord& woman = make(2000, 0, 190);
    CPeopleRecord& husband = make(2001, 1, 180);
    marry(woman, husband);
    woman.ancestors1 = &husband;
    // Moves the gap from 10 to 21 years, which ends the marriage in both lists. The woman's
    // ancestors1 pointed at her husband, so it is cleared with it.
    setBirth(woman, 201);
    EXPECT_TRUE(woman.wife.empty() && husband.wife.empty());
    EXPECT_EQ(woman.ancestors1, nullptr);

    CPeopleRecord& man = make(2002, 1, 190);
    CPeopleRecord& wife = make(2003, 0, 180);
    marry(man, wife);
    wife.ancestors1 = &man;
    setBirth(man, 201);
    EXPECT_TRUE(man.wife.empty() && wife.wife.empty());
    // Here the man's year was moved, and the wife's ancestors1 keeps pointing at him: only the
    // edited person's own link is cleared.
    EXPECT_EQ(wife.ancestors1, &man);
}

TEST_F(GeneralEditRulesTest, ShiftsAndLifespans)
{
    CPeopleRecord& p = make(2000, 1, 5);
    const int death = p.deathyear;
    // Birth goes from 5 to 0, the lowest year. The debut follows to 16, but the death year stays
    // at 65 on this step back, while the step forward below moves birth to 10 and death to 75.
    shiftBirth(p, ageShiftStep(11));
    EXPECT_EQ(p.birth, 0);
    EXPECT_EQ(p.debutyear, 16);
    EXPECT_EQ(p.deathyear, death);
    shiftBirth(p, ageShiftStep(13));
    EXPECT_EQ(p.birth, 10);
    EXPECT_EQ(p.deathyear, death + 10);
    EXPECT_EQ(ageShiftStep(14), 0);
    // The slider counts from a shortest life of 30 years: 0 gives 30, and 70 gives 100.
    setLifespanFromSlider(p, 0);
    EXPECT_EQ(p.deathyear - p.birth, 30);
    setLifespanFromSlider(p, 70);
    EXPECT_EQ(p.deathyear - p.birth, 100);
}

TEST_F(GeneralEditRulesTest, LevelFramesAndReferenceYears)
{
    // The level is a frame number and does not rise with the value: 70 gives 5, while 80 gives 2.
    // Each pair sits on the lower edge of a band, except 59, just under the first, and 140, which
    // stays in the top one.
    const std::pair<int, int> levels[] = {{59, 0}, {60, 1}, {70, 5}, {80, 2}, {90, 3}, {100, 4}, {140, 4}};
    for (auto [value, level] : levels)
        EXPECT_EQ(abilityLevel(value), level) << value;
    CPeopleRecord& p = make(2000, 1, 190);
    p.deathyear = 200;
    const struct {
        // The years of birth and death both count as alive: 200 still gives age 10, and 201 gives
        // the other text with age 0.
        int year, text, age;
    } years[] = {{184, 8905, 0}, {190, 8906, 0}, {200, 8906, 10}, {201, 417, 0}, {207, 417, 0}};
    for (const auto& y : years) {
        const YearState state = yearState(p, y.year);
        EXPECT_EQ(state.textId, y.text) << y.year;
        EXPECT_EQ(state.age, y.age) << y.year;
    }
}

TEST_F(GeneralEditRulesTest, RandomInterestsNeverTouchAWomansSeventh)
{
    // The generator's state is shared by the program, so it is saved here and put back at the end;
    // the fixed seed makes each run of the test draw the same numbers.
    const std::uint32_t saved = randomState();
    seedRandom(95);
    CPeopleRecord& woman = make(2000, 0, 180);
    for (int run = 0; run < 1000; ++run) {
        // Cleared before each round so that the count covers just this draw, with the seventh set
        // to 1 to show whether it is touched.
        std::fill(std::begin(woman.interest), std::end(woman.interest), 0);
        woman.interest[7] = 1;
        randomizeInterests(woman);
        ASSERT_EQ(woman.interest[7], 1) << "run " << run;
        const int set = static_cast<int>(
            std::count_if(std::begin(woman.interest), std::end(woman.interest), [](int8_t v) { return v != 0; }));
        // favourite + 3..5 others + the untouched seventh
        ASSERT_GE(set, 5);
        ASSERT_LE(set, 7);
    }
    setRandomState(saved);
}

TEST_F(GeneralEditRulesTest, TheFamilyPageKeepsTheClanLinks)
{
    CPeopleRecord& grandfather = make(2001, 1, 100);
    CPeopleRecord& founder = make(2002, 1, 80);
    // Only the grandfather and the wife are given a founder. The son's has to be found by going up
    // past his father, who was given none.
    grandfather.ancestors = &founder;
    CPeopleRecord& father = make(2003, 1, 130);
    parent(grandfather, father);
    CPeopleRecord& son = make(2004, 1, 160);
    parent(father, son);
    CPeopleRecord& loner = make(2005, 1, 160);
    CPeopleRecord& daughter = make(2006, 0, 162);
    parent(father, daughter);
    CPeopleRecord& wife = make(2007, 0, 165);
    wife.ancestors = &wife;
    marry(son, wife);

    updateFamilyClan(son);
    EXPECT_EQ(son.ancestors, &founder) << "the grandfather's founder";
    updateFamilyClan(loner);
    EXPECT_EQ(loner.ancestors, &loner) << "no father: his own founder";
    updateFamilyClan(daughter);
    EXPECT_EQ(daughter.ancestors, &founder);
    EXPECT_EQ(daughter.ancestors1, &founder) << "unmarried: both links";
    // A married woman gets her spouse in ancestors1, while ancestors, set to herself above, must
    // survive the update.
    updateFamilyClan(wife);
    EXPECT_EQ(wife.ancestors1, &son) << "married: the first spouse";
    EXPECT_EQ(wife.ancestors, &wife) << "her own line is left alone";
}

TEST_F(GeneralEditRulesTest, AgeTableStatesAndItsYoungestAndOldest)
{
    CPeopleRecord& a = make(2001, 1, 190);
    a.deathyear = 200;
    struct Case {
        int year, text, age;
    } cases[] = {{184, 8905, 0}, {190, 8906, 0}, {200, 8906, 10}, {201, 72019, 0}, {300, 72019, 0}};
    for (const Case& c : cases) {
        const YearState state = ageTableState(a, c.year);
        EXPECT_EQ(state.textId, c.text) << c.year;
        EXPECT_EQ(state.age, c.age) << c.year;
    }
    CPeopleRecord& b = make(2002, 1, 170);
    CPeopleRecord& c = make(2003, 1, 190);
    // The youngest has the latest birth year. a and c are both born in 190 and a comes first, so a
    // wins; b, born in 170, is the oldest. An empty list gives null, which callers must expect.
    const std::vector<CPeopleRecord*> compared = {&b, &a, &c};
    EXPECT_EQ(youngestOf(compared), &a) << "the first of two equal years";
    EXPECT_EQ(oldestOf(compared), &b);
    EXPECT_EQ(youngestOf({}), nullptr);
}

} // namespace
