/*
 * Checks the person records and the database that owns them: default values, handing out and
 * freeing custom ids, and the links between relatives that must be undone when a person goes.
 * Records live in fixed tables, and a record counts as a person only once its id is registered, so
 * lookups can give null although the record exists. The later tests use bare records without the
 * database, for values computed from abilities, weapon types, interests, coefficients and
 * equipment.
 */
#include "PeopleDatabaseFixture.h"

#include "general/CGameItem.h"

#include <algorithm>
#include <string>

namespace {

// A table slot is filled with defaults from the start, but a lookup by id gives null until a
// person is registered there.
TEST_F(PeopleDatabaseTest, FreshTablesHoldDefaultRecordsAndNoPersons)
{
    for (CPeopleRecord* table : {db->getPersonTable(), db->getConfiguredTable()}) {
        for (int i = 0; i < CPeopleDatabase::kTableSize; ++i) {
            const CPeopleRecord& r = table[i];
            ASSERT_EQ(r.id, i);
            ASSERT_EQ(r.icon, 1);
            ASSERT_EQ(r.officialtype, 11);
            ASSERT_EQ(r.loyalty, 100);
            ASSERT_EQ(r.cityid, -1);
            ASSERT_EQ(r.personalstate, 8);
            ASSERT_EQ(r.loaded, 0);
        }
    }
    // The ids lie around the custom range 2000 to 2999 and beyond it, to catch a lookup that reads
    // outside its bounds.
    for (int id : {-1, 0, 2000, 2999, 3000, 9999}) {
        EXPECT_EQ(db->getPerson(id), nullptr) << id;
        EXPECT_EQ(db->getConfiguredPerson(id), nullptr) << id;
    }
    EXPECT_EQ(db->countCustomPersons(), 0);
}

TEST_F(PeopleDatabaseTest, CustomIdsAreTheSmallestFreeOnesUpToAThousand)
{
    // Creating a person draws random values, so the seed makes the run repeatable.
    seedRandom(5);
    EXPECT_EQ(db->createCustomPerson()->id, 2000);
    EXPECT_EQ(db->createCustomPerson()->id, 2001);
    EXPECT_EQ(db->createCustomPerson()->id, 2002);
    db->removePerson(2001);
    EXPECT_EQ(db->getPerson(2001), nullptr);
    EXPECT_EQ(db->createCustomPerson()->id, 2001);
    // Three persons exist at this point. Counting from 3 to 999 adds 997 more and fills the ids
    // 2000 to 2999, after which creation gives null.
    for (int n = 3; n < 1000; ++n)
        ASSERT_NE(db->createCustomPerson(), nullptr) << n;
    EXPECT_EQ(db->countCustomPersons(), 1000);
    EXPECT_EQ(db->createCustomPerson(), nullptr);
    db->removePerson(3500); // outside the registry: nothing
    db->removePerson(-4);
    EXPECT_EQ(db->countCustomPersons(), 1000);
}

TEST_F(PeopleDatabaseTest, NewPersonDefaults)
{
    seedRandom(11);
    for (int n = 0; n < 40; ++n) {
        CPeopleRecord* p = db->createCustomPerson();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->surname, "---");
        EXPECT_EQ(p->name, "---");
        EXPECT_EQ(p->word, "---");
        EXPECT_EQ(p->sex, 1);
        EXPECT_EQ(p->birth, 150);
        // The debut comes 16 years after the birth: 150 + 16 = 166.
        EXPECT_EQ(p->debutyear, 166);
        EXPECT_GE(p->deathyear, 200);
        EXPECT_LE(p->deathyear, 249);
        EXPECT_GE(p->score, 4);
        EXPECT_LE(p->score, 6);
        EXPECT_GE(p->solotype, 0);
        EXPECT_LE(p->solotype, 2);
        EXPECT_GE(p->individuality[2], 1);
        EXPECT_LE(p->individuality[2], 154);
        EXPECT_TRUE(std::all_of(std::begin(p->ability), std::end(p->ability), [](int a) { return a == 50; }));
        EXPECT_STREQ(p->solores1, "zhongyuan_danshoujian");
        // A created person has state 0, while an unused table record has 8.
        EXPECT_EQ(p->personalstate, 0);
        EXPECT_EQ(p->loaded, 0);
    }
}

TEST_F(PeopleDatabaseTest, RemovingAPersonUnlinksEveryRelative)
{
    seedRandom(3);
    CPeopleRecord* a = db->createCustomPerson();
    CPeopleRecord* b = db->createCustomPerson();
    CPeopleRecord* c = db->createCustomPerson();
    CPeopleRecord* father = db->createCustomPerson();
    a->brother.push_back(b);
    b->brother.push_back(a);
    // One-sided links of a custom person are found by the sweep.
    c->friend_.push_back(a);
    c->hategeneral.push_back(a);
    c->enemy = a;
    // Parent and child are linked from both sides, and the removal has to clear both. Here the
    // removed person is once the child and once the father.
    a->father = father;
    father->child.push_back(a);
    a->child.push_back(c);
    c->father = a;
    db->removePerson(a->id);
    EXPECT_TRUE(b->brother.empty());
    EXPECT_TRUE(c->friend_.empty());
    EXPECT_TRUE(c->hategeneral.empty());
    EXPECT_EQ(c->enemy, nullptr);
    EXPECT_EQ(c->father, nullptr);
    EXPECT_TRUE(father->child.empty());
    // The record belongs to the table and is not freed by the removal, so the pointer can still be
    // read and its own links checked.
    EXPECT_EQ(a->father, nullptr);
    EXPECT_TRUE(a->brother.empty());
    EXPECT_TRUE(a->child.empty());
}

TEST_F(PeopleDatabaseTest, ClansFollowTheFathersLineAndAWifesSpouse)
{
    CPeopleRecord& founder = person(10);
    CPeopleRecord& grandfather = person(11);
    CPeopleRecord& father = person(12);
    CPeopleRecord& son = person(13);
    CPeopleRecord& daughter = person(14);
    CPeopleRecord& husband = person(15);
    grandfather.sex = father.sex = son.sex = husband.sex = 1;
    grandfather.ancestors = &founder;
    father.father = &grandfather;
    son.father = &father;
    // The son is updated before his father has a founder, so the search has to climb two steps to
    // the grandfather to find one.
    son.updateClan();
    EXPECT_EQ(son.ancestors, &founder);
    father.updateClan();
    EXPECT_EQ(father.ancestors, &founder);

    // With the grandfather's founder gone, the answer can only come from the one stored in the
    // father by his own update.
    grandfather.ancestors = nullptr;
    son.updateClan();
    EXPECT_EQ(son.ancestors, &founder) << "the father's own founder, set above";
    // A man with no father and no founder becomes the founder of his own clan.
    husband.updateClan();
    EXPECT_EQ(husband.ancestors, &husband);

    daughter.sex = 0;
    daughter.father = &father;
    daughter.updateClan();
    EXPECT_EQ(daughter.ancestors, &founder);
    // The wife list holds the spouse for a woman too. Once she has one, the update stores his clan
    // in ancestors1 and leaves ancestors alone, which is why ancestors is cleared first.
    daughter.wife.push_back(&husband);
    daughter.ancestors = nullptr;
    daughter.updateClan();
    EXPECT_EQ(daughter.ancestors1, &husband);
    EXPECT_EQ(daughter.ancestors, nullptr);
    EXPECT_EQ(daughter.getDisplayClan(), &husband);
    // With both fields set, the son still shows the clan of his father's line.
    son.ancestors1 = &husband;
    EXPECT_EQ(son.getDisplayClan(), &founder);
    EXPECT_TRUE(son.isSameClan(&father));
    EXPECT_FALSE(son.isSameClan(nullptr));
}

TEST(PeopleRecord, AptitudesFollowTheCaseTable)
{
    CPeopleRecord r;
    r.ability[0] = 10;
    r.ability[1] = 20;
    r.ability[2] = 30;
    r.ability[3] = 90;
    EXPECT_EQ(r.getMilitaryAptitude(), 43);
    // The first four abilities carry no weight in the other aptitudes, so these stay 0.
    EXPECT_EQ(r.getMartialAptitude(), 0);
    EXPECT_EQ(r.getStrategyAptitude(), 0);
    EXPECT_EQ(r.getAdministrationAptitude(), 0);
    EXPECT_EQ(r.getRecruitAptitude(), 0);
    EXPECT_EQ(r.getDiplomacyAptitude(), 0);
    // Each of the others from one ability of weight.
    r.ability[8] = 100;  // martial 0.8
    r.ability[14] = 100; // strategy 0.3 (and military through the pair 14, 15)
    r.ability[24] = 100; // recruiting 0.5 / 1.1
    r.ability[27] = 100; // diplomacy 0.4
    r.ability[20] = 70;  // administration 0.4 / 1.4 as the largest of 18..20
    // The results are whole numbers: 100 * 0.5 / 1.1 is about 45.45 and gives 45, and 70 * 0.4 /
    // 1.4 gives 20.
    EXPECT_EQ(r.getMartialAptitude(), 80);
    EXPECT_EQ(r.getStrategyAptitude(), 30);
    EXPECT_EQ(r.getRecruitAptitude(), 45);
    EXPECT_EQ(r.getDiplomacyAptitude(), 40);
    EXPECT_EQ(r.getAdministrationAptitude(), 20);
}

TEST(PeopleRecord, WeaponClassesAndInterestMarks)
{
    // The types of one class are not neighbours: 5 and 7 are class 0, while 6, 8, 13 and 15 are
    // class 1. Types outside 5 to 16 give -1.
    struct Case {
        int type;
        int weaponClass;
    } cases[] = {{5, 0},  {7, 0},  {6, 1},  {8, 1},  {13, 1}, {15, 1},  {9, 2},  {10, 3},
                 {11, 3}, {12, 4}, {14, 5}, {16, 6}, {4, -1}, {17, -1}, {-3, -1}};
    CPeopleRecord r;
    for (const Case& c : cases) {
        r.itemmainweapontype = c.type;
        EXPECT_EQ(r.getWeaponClass(), c.weaponClass) << c.type;
    }
    // The way back picks one type for each class. A class out of range, such as -1 or 7, falls
    // back to type 7.
    EXPECT_EQ(weaponClassToItemType(-1), 7);
    EXPECT_EQ(weaponClassToItemType(2), 9);
    EXPECT_EQ(weaponClassToItemType(7), 7);

    const std::string heart = "\xE2\x99\xA5";
    struct Marks {
        int level;
        std::string text;
    } marks[] = {{0, "---"}, {1, heart}, {2, heart + heart}, {3, heart + heart + heart}, {4, "---"}, {-1, "---"}};
    char buffer[32];
    for (const Marks& m : marks) {
        // Levels 1 to 3 give that many marks; a level below or above gives the dashes used for
        // none.
        r.interest[4] = static_cast<int8_t>(m.level);
        EXPECT_EQ(getInterestMarks(&r, 4, buffer, sizeof buffer), m.text) << m.level;
    }
    EXPECT_EQ(std::string(getInterestMarks(&r, 9, buffer, sizeof buffer)), "---");
}

TEST(PeopleRecord, VoiceOutsideTheSixTypesIsNone)
{
    CPeopleRecord r;
    char buffer[64];
    r.soundtype = 9;
    EXPECT_STREQ(r.getVoiceTypeName(buffer, sizeof buffer), "");
    r.playVoice(1); // no voice folder: nothing played, nothing read past the table
    r.soundtype = 2;
    EXPECT_STRNE(r.getVoiceTypeName(buffer, sizeof buffer), "");
}

TEST(PeopleRecord, CoefficientsIgnoreThePersonItselfAndNobody)
{
    CPeopleRecord self;
    self.id = 4;
    CPeopleRecord other;
    other.id = 9;
    // Adding sums up, 300 + 800 = 1100, whereas setting replaces the value with -5. Calls with the
    // person itself or null store nothing, so the map ends with one entry and an unknown id reads
    // as 0.
    self.addCof(&other, 300);
    self.addCof(&other, 800);
    self.addCof(&self, 50);
    self.addCof(nullptr, 50);
    self.setCof(&self, 1);
    EXPECT_EQ(self.getCof(9), 1100);
    EXPECT_EQ(self.getCof(4), 0);
    self.setCof(&other, -5);
    EXPECT_EQ(self.getCof(9), -5);
    EXPECT_EQ(self.getCofMap().size(), 1u);
}

TEST(PeopleRecord, EquipmentTakesOnlyWornItemsAndMarksUniqueOwners)
{
    CPeopleRecord r;
    TItemTemplate sword;
    sword.type = 5; // slot 0
    // Uniqueness is set on the item, not on the template, so two items of one template can differ
    // in it.
    CGameItem unique(sword);
    unique.unique = 1;
    r.equipItem(&unique);
    EXPECT_EQ(r.getEquipment(0), &unique);
    EXPECT_EQ(unique.getEditorOwner(), &r);
    CGameItem plain(sword);
    r.equipItem(&plain); // replaces the slot's item; a plain item keeps no owner
    EXPECT_EQ(r.getEquipment(0), &plain);
    EXPECT_EQ(plain.getEditorOwner(), nullptr);
    TItemTemplate scroll;
    scroll.type = 0; // not worn
    CGameItem notWorn(scroll);
    r.equipItem(&notWorn);
    // Starts at 1 because slot 0 still holds the plain item. The item that is not worn must not
    // have taken another slot.
    for (int s = 1; s < CPeopleRecord::kEquipSlots; ++s)
        EXPECT_FALSE(r.hasEquipment(s)) << s;
    EXPECT_FALSE(r.hasEquipment(6));
    EXPECT_EQ(r.getEquipment(-1), nullptr);
    unique.setEditorOwner(nullptr);
}

} // namespace
