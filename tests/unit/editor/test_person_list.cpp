/*
 * Saves the list of custom persons to an XML file, loads it back and compares both the text and
 * the rebuilt records. The writer tests start from a person with fixed values, so the output can
 * be compared byte for byte. The reload tests destroy the database singleton between save and
 * load, which means pointers to records taken before that step have to be fetched again. Other
 * tests feed handwritten or damaged files to the loader, or make the write fail part way.
 */
#include "PeopleDatabaseFixture.h"

#include "../common/CommonTestFiles.h"
#include "platform/FileIO.h"
#include "common/OfficialManager.h"
#include "platform/Platform.h"

#include <string>

namespace {

// Joins count copies of value with commas and no trailing comma: "0" three times gives "0,0,0",
// and a count of 0 gives an empty string.
std::string repeated(const char* value, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += (i > 0 ? "," : "") + std::string(value);
    return out;
}

// A custom person with every drawn value pinned.
CPeopleRecord* pinnedPerson(CPeopleDatabase* db)
{
    // The values set here reappear in emptyPersonElement() as deathyear 220, score 5, solotype 1
    // and the third individuality number 77. Change both together, or the byte comparison fails.
    CPeopleRecord* p = db->createCustomPerson();
    p->deathyear = 220;
    p->score = 5;
    p->solotype = 1;
    p->individuality[2] = 77;
    return p;
}

// Expected text of a pinned person that is the first custom one in a fresh database, hence the
// fixed id 2000. The surname is pasted in as given, so the caller passes it already escaped. The
// missing blanks between attributes and the uneven tabs belong to the format under test and must
// not be tidied.
std::string emptyPersonElement(const std::string& surname)
{
    return "   <people id=\"2000\"surname=\"" + surname +
           "\"name=\"---\"word=\"---\"namesortid=\"0\"sex=\"1\"ethnic=\"0\"character=\"0\"birth=\"150\"deathyear="
           "\"220\"debutyear=\"166\"icon=\"1\"solores1=\"zhongyuan_danshoujian\"soundtype=\"1\"officialtype=\"11\""
           "score=\"5\"mainweapontype=\"0\"subweapontype=\"0\"itemmainweapontype=\"7\"solotype=\"1\"identity=\"0\""
           "career=\"0\"official=\"-1\"prestige=\"0\"notoriety=\"0\"entryyear=\"0\"loyalty=\"100\"specialskill="
           "\"0\">\n"
           "<desc0></desc0>\n<desc1></desc1>\n<desc2></desc2>\n"
           "       <specialattributes>" +
           repeated("0", 10) + "</specialattributes>\n       <individuality>8,8,77</individuality>\n" +
           "       <interest>" + repeated("0", 9) + "</interest>\n       <rate>" + repeated("0", 7) +
           "</rate>\n       <achieve>" + repeated("0", 27) +
           "</achieve>\n"
           "       <relation>\n"
           "\t\t\t<ancestors id=\"2000\"/>\t\t\t<ancestors1 id=\"2000\"/>\t\t\t<father id=\"0\"/>\t\t\t<mother "
           "id=\"0\"/>\t\t\t<enemy id=\"0\"/>\t\t\t<wife></wife>\n\t\t\t<brother></brother>\n\t\t\t<child></child>\n"
           "\t\t\t<friend></friend>\n\t\t\t<hategeneral></hategeneral>\n"
           "       </relation>\n"
           "       <ability>" +
           repeated("50", 30) + "</ability>\n       <skill>" + repeated("0", 19) +
           "</skill>\n"
           "       <cof count=\"0\"></cof>\n"
           "   </people>\n";
}

class PersonListTest : public PeopleDatabaseTest {
protected:
    void SetUp() override
    {
        PeopleDatabaseTest::SetUp();
        // A fixed seed lets the values drawn for new persons repeat from run to run, including
        // those that pinnedPerson() does not set.
        seedRandom(17);
    }
    // Saves, loads back into a fresh database and returns the file's text.
    std::string roundTrip()
    {
        // EXPECT is used instead of ASSERT because gtest's ASSERT macros return without a value
        // and so do not compile in a function that returns a string.
        EXPECT_EQ(db->savePersonList(file), 1);
        // A new instance makes sure that what the tests read afterwards came from the file. db has
        // to be reassigned, since the old pointer refers to the destroyed database.
        CPeopleDatabase::destroyInstance();
        db = CPeopleDatabase::getInstance();
        EXPECT_EQ(db->loadPersonList(file), 1);
        return TempFolder::read(file);
    }
    // Must stay declared before file: members are initialized in order of declaration, and the
    // path is taken from this folder.
    TempFolder folder{"person-list"};
    std::string file = folder.path("newgenerallist.xml");
};

TEST_F(PersonListTest, EmptyTableWritesTheTwoRootLines)
{
    // Having nobody to write still counts as success and still produces a file.
    EXPECT_EQ(db->savePersonList(file), 1);
    EXPECT_EQ(TempFolder::read(file), "<peopleinfo>\n</peopleinfo>\n");
}

TEST_F(PersonListTest, GoldenElementRoundTripsByteForByte)
{
    CPeopleRecord* p = pinnedPerson(db);
    // Holds the four characters &, <, " and >, which must come out as entities and be turned back
    // on loading.
    p->surname = "A&B<\"x\">";
    p->desc1 = " ";
    const std::string want = "<peopleinfo>\n" + emptyPersonElement("A&amp;B&lt;&quot;x&quot;&gt;") + "</peopleinfo>\n";
    // Building the text also changes the record, as the check of desc1 below shows, so it has to
    // run before that check.
    EXPECT_EQ(db->buildPersonList(), want);
    EXPECT_EQ(p->desc1, "") << "a one-space description is emptied in the record too";
    EXPECT_EQ(roundTrip(), want);
    // p belonged to the destroyed database, so the person is looked up again by id.
    CPeopleRecord* back = db->getPerson(2000);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->surname, "A&B<\"x\">");
    // The ancestor ids name the person itself and resolve to the same record, while a father id of
    // 0 and an office of -1 both become null.
    EXPECT_EQ(back->ancestors, back);
    EXPECT_EQ(back->ancestors1, back);
    EXPECT_EQ(back->father, nullptr);
    EXPECT_EQ(back->official, nullptr);
    EXPECT_EQ(back->loaded, 1);
    EXPECT_EQ(db->buildPersonList(), want) << "writing again gives the same bytes";
}

TEST_F(PersonListTest, CoefficientsAreRebuiltFromTheRelations)
{
    CPeopleRecord* p = pinnedPerson(db);
    CPeopleRecord* other = &person(12);
    p->father = other;
    // Person 12 is father and friend at once. Both relations add into one coefficient, so the text
    // shows a single pair 12,800.
    p->friend_.push_back(other);
    p->brother.push_back(p); // listed, but never a coefficient toward oneself
    p->hategeneral.push_back(&person(40));
    p->enemy = &person(41);
    p->addCofById(999, 5); // a stale entry does not survive the write
    std::string text = db->buildPersonList();
    EXPECT_NE(text.find("<brother>2000</brother>"), std::string::npos);
    // The count gives pairs, not numbers: three pairs make six values, in ascending order of id
    // and with a trailing comma. The hated person 40 gets -550 and the enemy 41 gets -1050.
    EXPECT_NE(text.find("<cof count=\"3\">12,800,40,-550,41,-1050,</cof>\n"), std::string::npos) << text;
    // The rebuilt coefficients are stored in the record as well as in the text, and the entry for
    // 999 is gone from both.
    EXPECT_EQ(p->getCof(12), 800);
    EXPECT_EQ(p->getCof(999), 0);
    roundTrip();
    CPeopleRecord* back = db->getPerson(2000);
    ASSERT_NE(back, nullptr);
    // person(12) is asked for anew because other pointed into the database that roundTrip()
    // destroyed.
    EXPECT_EQ(back->father, &person(12));
    EXPECT_EQ(back->getCof(41), -1050);
    EXPECT_TRUE(back->isBrother(back));
}

TEST_F(PersonListTest, OfficesSurviveAndNoOfficeStaysNone)
{
    COfficialManager* offices = COfficialManager::getInstance();
    // Guards the use of office 3 below; without enough offices the test stops here.
    ASSERT_GT(offices->count(), 3);
    CPeopleRecord* holder = pinnedPerson(db);
    holder->official = offices->getOfficial(3);
    pinnedPerson(db); // 2001 without office
    roundTrip();
    ASSERT_NE(db->getPerson(2000), nullptr);
    ASSERT_NE(db->getPerson(2000)->official, nullptr);
    // Compared by ID, which is what ties the loaded person to the same office.
    EXPECT_EQ(db->getPerson(2000)->official->ID, offices->getOfficial(3)->ID);
    ASSERT_NE(db->getPerson(2001), nullptr);
    EXPECT_EQ(db->getPerson(2001)->official, nullptr);
}

// The woman 2005 lists children 5 and 6, and the man 3500 names her as wife. The children have no
// elements of their own here, so their mother can come only from her child list.
const char* kTwoPersons = "<peopleinfo>\n"
                          "<people id=\"2005\" surname=\"Ilse\" sex=\"0\"><relation><child>5,6</child></relation>"
                          "</people>\n"
                          "<people id=\"3500\" surname=\"Oren\" sex=\"1\"><relation><wife>2005</wife>"
                          "<brother>7</brother></relation></people>\n"
                          "</peopleinfo>\n";

TEST_F(PersonListTest, HighIdsAreKeptUnregisteredAndChildrenGetTheirMother)
{
    folder.write("newgenerallist.xml", kTwoPersons);
    // The second pass loads the same file over the people already present. The relation lists must
    // be refilled and not appended to, or 2005 would end up with four children.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(db->loadPersonList(file), 1);
        ASSERT_NE(db->getPerson(2005), nullptr);
        EXPECT_EQ(person(3500).loaded, 1);
        EXPECT_EQ(person(5).mother, &person(2005));
        EXPECT_EQ(person(6).mother, &person(2005));
        EXPECT_EQ(person(2005).child.size(), 2u) << "pass " << pass;
        EXPECT_EQ(person(3500).wife.size(), 1u) << "pass " << pass;
    }
    // 3500 is loaded and written out again, yet the count covers 2005 alone.
    EXPECT_EQ(db->countCustomPersons(), 1);
    std::string text = db->buildPersonList();
    EXPECT_NE(text.find("<people id=\"2005\""), std::string::npos);
    EXPECT_NE(text.find("<people id=\"3500\""), std::string::npos);
    EXPECT_LT(text.find("id=\"2005\""), text.find("id=\"3500\""));
}

TEST_F(PersonListTest, MissingFileReadsNothingAndMalformedFilesDoNoHarm)
{
    // An absent file counts as success with nothing to read, unlike the empty file below, which
    // gives 0.
    EXPECT_EQ(db->loadPersonList(folder.path("absent.xml")), 1);
    struct Case {
        const char* name;
        std::string text;
        int result;
    };
    // The order of the rows matters: the code below picks rows 3 and 4 by index and examines
    // person 2001 as the last row left it. The truncated text stops at 60 characters, inside the
    // first relation tag.
    const Case cases[] = {
        {"truncated", std::string(kTwoPersons).substr(0, 60), 0},
        {"empty file", "", 0},
        {"no root", "<other/>", 1},
        {"ids out of range",
         "<peopleinfo><people id=\"10000\"/><people id=\"-2\"/><people id=\"2001\"><relation><friend>12000,-1,"
         "14</friend><father id=\"99999\"/></relation></people></peopleinfo>",
         1},
        {"short cof", "<peopleinfo><people id=\"2001\"><cof count=\"5\">3,30,4,40,</cof></people></peopleinfo>", 1},
        {"bad values",
         "<peopleinfo><people id=\"2001\" soundtype=\"9\" solores1=\"" + std::string(40, 'k') +
             "\"><specialattributes>1,2,3,4,5,6,7,8,9,10,11,12</specialattributes><interest>2,9,-1,300,3"
             "</interest></people></peopleinfo>",
         1},
    };
    // The files are loaded one after another into the same database, so each must also cope with
    // what the earlier ones left behind.
    for (const Case& c : cases) {
        std::string path = folder.write(c.name + std::string(".xml"), c.text);
        EXPECT_EQ(db->loadPersonList(path), c.result) << c.name;
    }
    // The last fixtures' person: what fits is kept, the rest checked.
    CPeopleRecord* p = db->getPerson(2001);
    ASSERT_NE(p, nullptr);
    // Twelve values were given for ten slots: the tenth is kept and the last two are dropped.
    EXPECT_EQ(p->specialattributes[9], 10);
    // A text of 40 characters does not fit and leaves the field empty instead of cut short.
    EXPECT_STREQ(p->solores1, "");
    EXPECT_EQ(p->interest[0], 2);
    // Rejected levels become 0 but keep their place, so the final 3 of "2,9,-1,300,3" still lands
    // in slot 4.
    EXPECT_EQ(p->interest[1], 0);
    EXPECT_EQ(p->interest[2], 0);
    EXPECT_EQ(p->interest[3], 0) << "300 is the byte 44, no level";
    EXPECT_EQ(p->interest[4], 3);
    char voice[32];
    EXPECT_STREQ(p->getVoiceTypeName(voice, sizeof voice), "");

    std::string path = folder.write("cof.xml", cases[4].text);
    ASSERT_EQ(db->loadPersonList(path), 1);
    // The file claims five pairs but holds two, 3 with 30 and 4 with 40; the reader goes by what
    // is there.
    EXPECT_EQ(db->getPerson(2001)->getCofMap().size(), 2u);
    EXPECT_EQ(db->getPerson(2001)->getCof(4), 40);

    path = folder.write("range.xml", cases[3].text);
    ASSERT_EQ(db->loadPersonList(path), 1);
    EXPECT_EQ(person(2001).friend_.size(), 1u) << "only 14 fits; -1 and 12000 are skipped";
    EXPECT_EQ(person(2001).father, nullptr);
    EXPECT_EQ(db->getPerson(9999 + 1), nullptr);
}

TEST_F(PersonListTest, LongWritablePathsAreNotCut)
{
    std::string deep;
    // The piece has 26 characters, so the loop stops after 13 rounds at 338. No single folder name
    // is long; the length of the whole path is what is tested.
    while (deep.size() < 320)
        deep += "a-rather-long-folder-name/";
    std::filesystem::create_directories(folder.path(deep));
    std::string longFile = folder.path(deep + "newgenerallist.xml");
    ASSERT_GT(longFile.size(), 300u);
    pinnedPerson(db)->surname = "Far";
    ASSERT_EQ(db->savePersonList(longFile), 1);
    CPeopleDatabase::destroyInstance();
    db = CPeopleDatabase::getInstance();
    ASSERT_EQ(db->loadPersonList(longFile), 1);
    ASSERT_NE(db->getPerson(2000), nullptr);
    EXPECT_EQ(db->getPerson(2000)->surname, "Far");
    EXPECT_EQ(CPeopleDatabase::personListPath(), writablePath() + "newgenerallist.xml");
}

TEST_F(PersonListTest, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    // The trailing comment is something the writer does not produce, so a file that was rewritten
    // can be told from the one left alone.
    const std::string old = "<peopleinfo>\n</peopleinfo>\n<!-- the old list -->\n";
    folder.write("newgenerallist.xml", old);
    // Twenty descriptions of 200 characters come to 4000 bytes before any markup, far more than
    // the 64 allowed below.
    for (int n = 0; n < 20; ++n)
        pinnedPerson(db)->desc0 = std::string(200, 'd');
    int boxes = 0;
    // Counts the message boxes. The handler refers to the local counter, so the old one must be
    // put back before this function ends.
    auto oldBox = platform::setMessageBoxHandler([&boxes](const char*, const char*) { ++boxes; });
    int result;
    {
        // The inner block ends the size limit right after the save, before anything else is done
        // with files.
        FileSizeLimit limit(64);
        ASSERT_TRUE(limit.active());
        result = db->savePersonList(file);
    }
    platform::setMessageBoxHandler(std::move(oldBox));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(TempFolder::read(file), old);
}

} // namespace
