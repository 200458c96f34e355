/*
 * Checks the random person generator with fixed seeds: profiles that set office, abilities and
 * skills, the fitting of abilities to a target aptitude, whole random persons, and the choice of
 * given names. As the draws are random, the tests mostly check ranges and counts over many seeds
 * or repetitions. Name choice also depends on the configured persons in the database, so that test
 * loads its own tables first. The last test covers the text helper that puts one number into a
 * message.
 */
#include "PeopleDatabaseFixture.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "editor/PersonGenerator.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstring>
#include <numeric>

using namespace person_gen;

namespace {

// Both ends are included, hence the + 1. A skill counts as learned from 50 on, the value profile
// 11 gives to every skill.
int learned(const CPeopleRecord& p, int first, int last)
{
    return static_cast<int>(std::count_if(p.skill + first, p.skill + last + 1, [](int v) { return v > 49; }));
}

class PersonGeneratorTest : public PeopleDatabaseTest {
protected:
    CPeopleRecord& fresh()
    {
        CPeopleRecord* p = db->createCustomPerson();
        return *p;
    }
    // Stands in for the portrait source. The two lists share no id, so the icon alone shows which
    // sex was asked for.
    static std::vector<int> portraits(int sex)
    {
        return sex != 0 ? std::vector<int>{3, 4, 10001} : std::vector<int>{7};
    }
};

TEST_F(PersonGeneratorTest, ProfilesSetOfficeAbilitiesAndSkillCounts)
{
    seedRandom(3);
    CPeopleRecord& p = fresh();
    applyProfile(p, 11);
    EXPECT_EQ(p.officialtype, 2);
    EXPECT_TRUE(std::all_of(std::begin(p.ability), std::end(p.ability), [](int v) { return v == 100; }));
    EXPECT_TRUE(std::all_of(std::begin(p.skill), std::end(p.skill), [](int v) { return v == 50; }));
    // The same record goes through the profiles one after another, so a profile that leaves old
    // skills standing would give a wrong count.
    for (int seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        applyProfile(p, 5);
        EXPECT_EQ(p.officialtype, 6);
        // Profile 5 gives one learned skill in each group. Profiles 6 to 10 give none in the first
        // group and three or four in the second.
        EXPECT_EQ(learned(p, 0, 5), 1);
        EXPECT_EQ(learned(p, 6, 18), 1);
        for (int profile = 6; profile <= 10; ++profile) {
            applyProfile(p, profile);
            EXPECT_EQ(learned(p, 0, 5), 0);
            const int second = learned(p, 6, 18);
            EXPECT_TRUE(second == 3 || second == 4) << profile << ": " << second;
            EXPECT_TRUE(
                std::all_of(std::begin(p.ability), std::end(p.ability), [](int v) { return v >= 0 && v <= 100; }));
        }
    }
    // No profile checked: the abilities stay, the skills go, office type 1.
    std::fill(std::begin(p.ability), std::end(p.ability), 42);
    applyProfile(p, 0);
    EXPECT_EQ(p.officialtype, 1);
    EXPECT_EQ(p.ability[29], 42);
    EXPECT_EQ(learned(p, 0, 18), 0);
}

TEST_F(PersonGeneratorTest, AFitReachesItsTargetExactly)
{
    seedRandom(9);
    for (int target : {61, 75, 88}) {
        int out[30] = {};
        fitAptitude(target, out, Martial);
        EXPECT_EQ(fitFormula(Martial, out), target);
        // Only 8 to 12 and 15 may be changed by this fit. The other entries must keep the 0 they
        // started with.
        for (int i = 0; i < 30; ++i)
            if (i < 8 || (i > 12 && i != 15)) {
                EXPECT_EQ(out[i], 0) << i;
            }
    }
    std::vector<int> order;
    // Drawing 30 values out of 30 must give each number once, so the sorted result equals 0 to 29.
    pickDistinct(order, 0, 30, 30);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(30);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(sorted, all);
    // The upper end is excluded: 6 to 18 are 13 values. Asking for 40 gives those 13, and the 30
    // values of the earlier draw are gone.
    pickDistinct(order, 6, 19, 40);
    EXPECT_EQ(order.size(), 13u);
}

TEST_F(PersonGeneratorTest, RandomPersonsStayInsideTheirRanges)
{
    seedRandom(17);
    // The generator draws from two random sources, and both need a seed for a repeatable run.
    platform::crtSrand(17);
    CPeopleRecord& p = fresh();
    for (int n = 0; n < 1000; ++n) {
        // Starts each round from a new person, so nothing drawn in the round before is carried
        // over.
        p.resetAsNew();
        randomizePerson(p, 1, *db, portraits);
        const int lifespan = p.deathyear - p.birth;
        ASSERT_TRUE(p.birth >= 150 && p.birth <= 199) << p.birth;
        ASSERT_TRUE(lifespan >= 20 && lifespan <= 99) << lifespan;
        EXPECT_EQ(p.debutyear, p.birth + 16);
        if (p.sex != 0) {
            // Voice types 0 and 4 belong to women, and a man gets one of the others.
            EXPECT_TRUE(p.soundtype != 0 && p.soundtype != 4) << p.soundtype;
            EXPECT_TRUE(p.icon == 3 || p.icon == 4 || p.icon == 10001) << p.icon;
            // One attribute is shut out for each sex: 210 for men and 162 for women.
            EXPECT_NE(p.specialattributes[0], 210);
        } else {
            EXPECT_TRUE(p.soundtype == 0 || p.soundtype == 4) << p.soundtype;
            EXPECT_EQ(p.interest[7], 0);
            EXPECT_EQ(p.icon, 7);
            EXPECT_NE(p.specialattributes[0], 162);
        }
        EXPECT_NE(p.specialattributes[2], 0);
        // A random person has no family line and is therefore the founder of the clan.
        EXPECT_EQ(p.ancestors, &p);
        EXPECT_TRUE(p.individuality[0] >= 1 && p.individuality[0] <= 15);
        EXPECT_NE(p.solores1[0], '\0');
    }
}

TEST_F(PersonGeneratorTest, TheSameSeedsGiveTheSamePerson)
{
    auto make = [this](CPeopleRecord& p) {
        // Seeding has to happen right before the draws. Creating the two persons uses random
        // numbers itself, so a seed set earlier would leave the sources in different states.
        seedRandom(23);
        platform::crtSrand(23);
        p.resetAsNew();
        randomizePerson(p, 3, *db, portraits);
    };
    CPeopleRecord& a = fresh();
    CPeopleRecord& b = fresh();
    make(a);
    make(b);
    EXPECT_EQ(a.sex, b.sex);
    EXPECT_EQ(a.birth, b.birth);
    EXPECT_EQ(a.icon, b.icon);
    EXPECT_TRUE(std::equal(std::begin(a.ability), std::end(a.ability), std::begin(b.ability)));
    EXPECT_TRUE(std::equal(std::begin(a.skill), std::end(a.skill), std::begin(b.skill)));
    EXPECT_TRUE(
        std::equal(std::begin(a.specialattributes), std::end(a.specialattributes), std::begin(b.specialattributes)));
    EXPECT_STREQ(a.solores1, b.solores1);
}

TEST_F(PersonGeneratorTest, GivenNamesComeFromTheSexsRange)
{
    CPeopleRecord templatePerson;
    // No table is loaded in this test, so no name is taken and the whole range of each sex is
    // open.
    templatePerson.surname = "Nobody";
    for (int seed = 1; seed < 30; ++seed) {
        seedRandom(seed);
        const int man = randomGivenName(templatePerson, 1, *db);
        const int woman = randomGivenName(templatePerson, 0, *db);
        EXPECT_TRUE(man >= 12000 && man <= 12099) << man;
        EXPECT_TRUE(woman >= 12200 && woman <= 12299) << woman;
    }
}

TEST_F(PersonGeneratorTest, NamesTheSurnameAlreadyBearsAreLeftOut)
{
    // Configured persons 1..99 of one surname bear the men's names 12000..12098; 12099 is left.
    // Every person needs a row in both tables to be registered.
    auto attributes = [](int count) {
        std::string text = "{\"rows\": [";
        for (int k = 1; k <= count; ++k)
            text += (k > 1 ? "," : "") + std::string("{\"ID\": ") + std::to_string(k) + "}";
        return text + "]}";
    };
    auto rows = [](int count) {
        std::string generals = "{\"rows\": [";
        for (int k = 1; k <= count; ++k)
            generals += (k > 1 ? "," : "") + std::string("{\"ID\": ") + std::to_string(k) +
                        ", \"Sex\": 1, \"Surname\": 8958, \"Name\": " + std::to_string(11999 + k) + "}";
        return generals + "]}";
    };
    ASSERT_TRUE(db->loadConfiguredGeneralsFromText(rows(99), attributes(99)));
    // A copy, not a reference: the second load refills the table, and the surname to search for
    // must not depend on it.
    CPeopleRecord templatePerson = configured(1);
    for (int seed = 1; seed < 6; ++seed) {
        seedRandom(seed);
        // One free name is left, so the result must not change with the seed.
        EXPECT_EQ(randomGivenName(templatePerson, 1, *db), 12099);
    }
    // With every name taken the draw is from the whole range but its last id.
    ASSERT_TRUE(db->loadConfiguredGeneralsFromText(rows(100), attributes(100)));
    for (int seed = 1; seed < 40; ++seed) {
        seedRandom(seed);
        const int id = randomGivenName(templatePerson, 1, *db);
        EXPECT_TRUE(id >= 12000 && id < 12099) << id;
    }
}

TEST(OneNumberText, OnlyOneNumberIsEverSubstituted)
{
    struct Case {
        const char* text;
        const char* shown;
    };
    // The number goes in only when the text has exactly one plain %d, and %% then becomes a single
    // percent sign. Two numbers, a width as in %5d, another conversion or a lone % at the end
    // leave the text as it is. Passed to printf, %s would take the number 7 for an address.
    const Case cases[] = {
        {"%d left", "7 left"},  {"none", "none"},           {"100%% full, %d", "100% full, 7"},
        {"%s left", "%s left"}, {"%d of %d", "%d of %d"},   {"%n", "%n"},
        {"%5d", "%5d"},         {"ends in %", "ends in %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withOneNumber(c.text, 7), c.shown) << c.text;
}

} // namespace
