/*
 * Feeds the configured-person loader with two JSON tables, one of general rows and one of
 * attribute rows, joined by id. A general row fills the record and marks it loaded; an attribute
 * row registers it for lookup and adds relations, provided the id lies inside the registry. Small
 * texts cover the rules for values, limits and wrong roots, text that cannot be parsed has to end
 * in the fatal stop, and the last test loads the sample tables.
 */
#include "PeopleDatabaseFixture.h"

#include "../common/FatalStopCapture.h"
#include "platform/FileIO.h"

#include <string>

namespace {

// An empty argument gives a valid table without rows, which the limits test uses for the
// attributes.
std::string table(const std::string& rows)
{
    return "{\"rows\": [" + rows + "]}";
}

// The ids overlap only in part with the general rows: 45 and 8123 are in both tables, while 46 has
// attributes alone. Relations are id lists held in strings.
const std::string kAttributes =
    table("{\"ID\": 45, \"Wife\": \"3\", \"Contact\": \"3\", \"Enemy\": \"4,9\", \"Friend\": \"0,12000,-3,7\","
          " \"A0\": 71, \"S18\": 2, \"Prestige\": 30},"
          "{\"ID\": 8123, \"HateGeneral\": \"5\"},"
          "{\"ID\": 46, \"Brother\": \"45\"}");

TEST_F(PeopleDatabaseTest, GeneralRowsFillTheConfiguredTable)
{
    const std::string generals =
        table("{\"ID\": 45, \"Sex\": 1, \"Birth\": 160, \"Death\": 230, \"specialattributes\": \"0,15,0,22\","
              " \"In0\": 258, \"In1\": 200, \"In2\": 3, \"SoloRes1\": \"orvald\", \"AC26\": 4, \"R6\": 9},"
              "{\"ID\": 8123, \"Sex\": 0},"
              "{\"ID\": 47, \"Sex\": 1},"
              "{\"ID\": 12000}, {\"ID\": -1}");
    configured(45).specialattributes[2] = 99; // a slot after the values keeps what it held
    ASSERT_TRUE(db->loadConfiguredGeneralsFromText(generals, kAttributes));

    CPeopleRecord& a = configured(45);
    EXPECT_EQ(a.personalstate, 0);
    EXPECT_EQ(a.loaded, 1);
    EXPECT_EQ(configured(8123).personalstate, 7);
    EXPECT_EQ(configured(8123).loaded, 1);
    // Zeros in "0,15,0,22" are skipped and the rest moves up, so 15 and 22 take slots 0 and 1.
    EXPECT_EQ(a.specialattributes[0], 15);
    EXPECT_EQ(a.specialattributes[1], 22);
    EXPECT_EQ(a.specialattributes[2], 99);
    EXPECT_EQ(a.interest[0], 2) << "the low byte of 258";
    EXPECT_EQ(a.interest[1], 0) << "200 is the byte -56, no level";
    EXPECT_EQ(a.interest[2], 3);
    EXPECT_STREQ(a.solores1, "orvald");
    EXPECT_EQ(a.achieve[26], 4);
    EXPECT_EQ(a.rate[6], 9);
    EXPECT_EQ(a.birth, 160);

    ASSERT_EQ(a.wife.size(), 1u);
    EXPECT_EQ(a.wife[0], &configured(3));
    EXPECT_EQ(a.getCof(3), 1100);
    // There is a single enemy field but the list names two persons. The last one, 9, stays in the
    // field, while both get the coefficient of -800.
    EXPECT_EQ(a.enemy, &configured(9));
    EXPECT_EQ(a.getCof(4), -800);
    EXPECT_EQ(a.getCof(9), -800);
    ASSERT_EQ(a.friend_.size(), 1u) << "0, -3 and 12000 are skipped";
    EXPECT_EQ(a.getCof(7), 600);
    EXPECT_EQ(a.ability[0], 71);
    EXPECT_EQ(a.skill[18], 2);
    EXPECT_EQ(a.prestige, 30);

    EXPECT_EQ(db->getConfiguredPerson(45), &a);
    EXPECT_EQ(db->getConfiguredPerson(47), nullptr) << "no attribute row: filled, not registered";
    EXPECT_EQ(configured(47).loaded, 1);
    EXPECT_EQ(db->getConfiguredPerson(46), &configured(46));
    EXPECT_EQ(configured(46).loaded, 0) << "an attribute row alone does not load the general";
    EXPECT_EQ(configured(8123).hategeneral.size(), 1u);
    // This id has a row in both tables but lies outside the registry, so its record is filled and
    // still cannot be looked up.
    EXPECT_EQ(db->getConfiguredPerson(8123), nullptr);
}

TEST_F(PeopleDatabaseTest, GeneralTableLimits)
{
    // Twelve values are given, and the tenth must arrive in slot 9. The key of 32 characters would
    // need 33 bytes with its terminator; it is dropped whole rather than cut.
    const std::string generals =
        table("{\"ID\": 5, \"specialattributes\": \"1,2,3,4,5,6,7,8,9,10,11,12\", \"SoloRes1\": \"" +
              std::string(32, 'm') + "\"}");
    ASSERT_TRUE(db->loadConfiguredGeneralsFromText(generals, table("")));
    EXPECT_EQ(configured(5).specialattributes[9], 10);
    EXPECT_STREQ(configured(5).solores1, "") << "a key that does not fit is no known model";
}

TEST_F(PeopleDatabaseTest, GeneralTableRootsThatAreNotObjects)
{
    db->getPersonTable(); // the person table is not touched
    ASSERT_TRUE(db->loadConfiguredGeneralsFromText(table("{\"ID\": 45}"), kAttributes));
    ASSERT_NE(db->getConfiguredPerson(45), nullptr);
    // The reset comes before the root is checked, so a refused text also removes the persons of
    // the earlier load.
    EXPECT_FALSE(db->loadConfiguredGeneralsFromText("[{\"ID\": 45}]", kAttributes));
    EXPECT_EQ(db->getConfiguredPerson(45), nullptr) << "the table was reset";
    EXPECT_FALSE(db->loadConfiguredGeneralsFromText(table("{\"ID\": 45}"), "[1]"));
    // A root that is an object is enough: rows of another kind, such as a number or an object,
    // count as no rows.
    EXPECT_TRUE(db->loadConfiguredGeneralsFromText(table("{\"ID\": 45}"), "{\"rows\": 3}"));
    EXPECT_TRUE(db->loadConfiguredGeneralsFromText("{\"rows\": {}}", "{\"rows\": []}"));
}

TEST_F(PeopleDatabaseTest, ABrokenGeneralTableEndsThroughTheFatalStop)
{
    struct Case {
        std::string general;
        std::string attribute;
        const char* path;
    } cases[] = {
        {table("{\"ID\": 45"), kAttributes, CPeopleDatabase::kGeneralTablePath},
        {table("{\"ID\": 45}"), kAttributes.substr(0, 30), CPeopleDatabase::kAttributeTablePath},
        {"", kAttributes, CPeopleDatabase::kGeneralTablePath},
    };
    for (const Case& c : cases) {
        FatalStopCapture capture;
        // Stays 0 if nothing is thrown, so a load that wrongly returns fails the status check
        // below.
        int status = 0;
        try {
            db->loadConfiguredGeneralsFromText(c.general, c.attribute);
        } catch (const FatalStop& stop) {
            status = stop.status;
        }
        EXPECT_EQ(status, kFatalExitStatus) << c.path;
        // The message has to name the table at fault, which differs between the cases.
        EXPECT_NE(capture.text.find(c.path), std::string::npos) << capture.text;
    }
}

TEST_F(PeopleDatabaseTest, TheSampleTablesLoad)
{
    ASSERT_TRUE(resourceFileExists(CPeopleDatabase::kGeneralTablePath));
    ASSERT_TRUE(db->loadConfiguredGenerals());
    int registered = 0;
    // A comparison adds 0 or 1, so the sum is the number of ids that can be looked up.
    for (int id = 0; id < CPeopleDatabase::kRegistrySize; ++id)
        registered += db->getConfiguredPerson(id) != nullptr;
    EXPECT_GT(registered, 20);
    // The sample's odd rows: a wrapped interest, a waiting general, a row missing from each file.
    EXPECT_EQ(configured(37).interest[0], 2);
    EXPECT_EQ(configured(8123).personalstate, 7);
    EXPECT_EQ(db->getConfiguredPerson(1188), nullptr);
    EXPECT_EQ(configured(1188).loaded, 1);
    EXPECT_NE(db->getConfiguredPerson(1277), nullptr);
    EXPECT_EQ(configured(1277).loaded, 0);
}

} // namespace
