/*
 * Checks the texts for the plain record types behind list rows: technologies, offices, relations,
 * editor persons, sub-camps, country titles, number rows, camp colours and text records. A test
 * fills a record by hand and passes it to expectCases with pairs of column and expected text, then
 * changes single fields to reach the edge cases. Many columns turn a number into a language text,
 * so SetUp adds texts that tell the cases apart. Technologies and loans also read shared tables
 * and managers, which TearDown puts back.
 */
#include <gtest/gtest.h>

#include "../CellTextCases.h"

#include <cstring>
#include <string>

#include "../../../support/WorldFixture.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "editor/CPeopleRecord.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementCellText.h"
#include "common/ElementColumns.h"
#include "gui/elements/ElementRecords.h"
#include "gui/elements/GeneralCellTextOffice.h"
#include "common/GuideMode.h"
#include "gui/elements/RecordCellText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/TechnologyTable.h"

namespace {

using namespace celltexts;

std::string caption(int column)
{
    // The caption may sit in this local buffer; returning a std::string copies it out in time.
    char buffer[256];
    return getColumnCaption(column, buffer, sizeof buffer);
}

// Texts the language file does not carry yet, so that the cases tell one text from another.
constexpr const char* kTexts = "1585:none\n1586:yes\n158:colour\n159:untouched\n6671:Research\n6672:%d months\n"
                               "8708:Civic\n8709:Martial\n8710:Craft\n25034:Home domain\n25035:Second domain\n"
                               "25013:Develop\n85:No policy\n5712:Step 0\n5714:Step 2\n8658:Any step\n5710:Civil\n"
                               "5711:Army\n8962:Serving\n8963:Unknown\n515:Roaming\n410:Female\n411:Male\n"
                               "19900:The First Title\n38451:Row b\n38400:Row c\n";

class RecordCellTextTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        guideMode = guideRunning = false;
        // The language decides how lists are punctuated, so every test starts from language 0,
        // whatever ran before it.
        setLanguageId(0);
        CLanguageManager::getInstance()->mainTable().addRecords(kTexts);
    }

    void TearDown() override
    {
        // The technology test replaces the rows of the shared table, so the regular ones are
        // loaded again. The lender ids return to -1, meaning no lender, and the terms to 0.
        loadTechnologyTable();
        CCampManager* camps = CCampManager::getInstance();
        camps->lmnpcid = camps->lfnpcid = -1;
        camps->lmc = camps->lfc = 0;
        WorldFixture::TearDown();
    }
};

TEST_F(RecordCellTextTest, Technologies)
{
    TTechnology root;
    root.ID = 1;
    root.Name = 8708;
    TTechnology tech;
    tech.ID = 2;
    tech.Name = 8709;
    tech.Class = 2;
    tech.Parent0 = 1;
    tech.Day = 95;
    tech.Money = 400;
    tech.GeneralAbility0 = 3;
    tech.GeneralAbilityValue0 = 60;
    tech.GeneralAbility1 = -1;
    tech.Sort = 12;
    // Column 531 names the parent technology, which is found by Parent0 in this table, so the root
    // must be in it. The row under test is passed directly, so later changes to it need no new
    // setRows.
    CTechnologyTable::getInstance()->setRows({root, tech});
    // Ability numbers turn into names through column captions from 50 up: ability 3 is caption 53.
    // An ability of -1 is left out of the cost text. 95 days come out as 3 months, with the
    // remainder dropped.
    expectCases(&tech,
                {{529, lang(8709)},
                 {530, lang(8710)},
                 {531, lang(8708)},
                 {532, ""},
                 {533, lang(6671) + " 400, " + caption(53) + " 60"},
                 {534, "3 mo."},
                 {537, "12"},
                 {538, std::to_string(3 * 400)}},
                "technology");
    // Ability 0 is a real ability, caption 50, so only a negative number means none.
    tech.GeneralAbility1 = 0;
    tech.GeneralAbilityValue1 = 5;
    setLanguageId(6);
    EXPECT_EQ(cell(&tech, 533), lang(6671) + "400," + caption(53) + "60," + caption(50) + "5")
        << "no blanks for a language without them";
    setLanguageId(0);
    tech.Class = 7;
    EXPECT_EQ(cell(&tech, 530), "");
}

TEST_F(RecordCellTextTest, TechnologyBonusesBelowOneAreShares)
{
    CLanguageManager::getInstance()->mainTable().addRecords("99981:plus %.0f\n"); // an id the shipped table leaves free
    TTechnology tech;
    tech.Describe = 99981;
    // A bonus below 1 is taken as a share and multiplied by 100, so 0.15 reads 15, while 3.0 is
    // printed as it is.
    tech.PlusValue = 0.15f;
    EXPECT_EQ(cell(&tech, 535), "plus 15");
    tech.PlusValue = 3.0f;
    EXPECT_EQ(cell(&tech, 535), "plus 3");
}

TEST_F(RecordCellTextTest, Offices)
{
    COfficial office;
    office.ID = 135;
    office.Type = 1;
    office.Level = 2;
    office.Soldiers = 8000;
    office.Wages = 90;
    office.Sort = 4;
    office.Exploit = 300;
    office.ContributionsCost = 70;
    office.Ability0 = 0;
    office.Ability0Value = 5;
    office.Ability1 = -1;
    office.Ability2 = 8;
    office.Ability2Value = 3;
    office.ConditionAbility0 = 13;
    office.ConditionAbility0Value = 70;
    office.ConditionAbility1 = -1;
    // Type and step pick their texts by number: type 1 gives 5711 and step 2 gives 5712 + 2 =
    // 5714. Ability 0 is caption 50 and ability 8 is caption 58; the -1 between them is skipped
    // without leaving an empty place in the list. The condition uses the same rule, 50 + 13 = 63,
    // but has no plus sign.
    expectCases(&office,
                {{541, lang(5711)},
                 {542, lang(5714)},
                 {549, lang(5714)},
                 {544, "8000"},
                 {546, "90"},
                 {548, "135"},
                 {553, "135"},
                 {550, "4"},
                 {552, "300"},
                 {555, "70"},
                 {551, std::to_string(getExpForLevel(2))},
                 {554, "6"},
                 {545, caption(50) + " +5, " + caption(58) + " +3"},
                 {547, caption(63) + " 70"}},
                "office");
    // Level -2 has a text of its own in column 542, for any step. Other negative levels give ---
    // there, and column 549 is empty for all three negative levels.
    const struct LevelCase {
        int level;
        std::string text542;
        std::string text549;
    } levels[] = {{-2, lang(8658), ""}, {-1, "---", ""}, {-7, "---", ""}, {0, lang(5712), lang(5712)}};
    for (const LevelCase& l : levels) {
        office.Level = l.level;
        EXPECT_EQ(cell(&office, 542), l.text542) << "level " << l.level;
        EXPECT_EQ(cell(&office, 549), l.text549) << "level " << l.level;
    }
    EXPECT_EQ(cell(&office, 551), "0") << "no experience for a negative level";
    // The rank in column 554 follows the office id alone, as nothing else changes in this loop; an
    // id without a rank, such as 28, gives 0.
    const std::pair<int, const char*> ranks[] = {{27, "1"}, {297, "14"}, {336, "30"}, {28, "0"}};
    for (const auto& [id, rank] : ranks) {
        office.ID = id;
        EXPECT_EQ(cell(&office, 554), rank) << "office " << id;
    }
}

TEST_F(RecordCellTextTest, RelationRowsAndOverdueLoans)
{
    // The first number is the id of a general, here officer 1. The four whole numbers are printed
    // as they are and the two fractions always with two decimals, so 1.5 reads 1.50.
    TRelationRow row{11, {4, 5, 6, 7}, {1.5f, -0.25f}};
    char name[256];
    expectCases(&row,
                {{581, officer(1)->getFullName(name, sizeof name)},
                 {582, "4"},
                 {585, "5"},
                 {586, "6"},
                 {587, "7"},
                 {583, "1.50"},
                 {590, "-0.25"},
                 {584, "---"},
                 {588, "---"},
                 {589, "---"}},
                "relation row");
    CCampManager* camps = CCampManager::getInstance();
    // Two conditions make a loan overdue: the row's general is the lender, and the term has fallen
    // below zero. A term of 0 is still in time.
    camps->lmnpcid = 11;
    camps->lmc = 0;
    EXPECT_EQ(cell(&row, 588), "---") << "due this month, not overdue";
    camps->lmc = -1;
    EXPECT_EQ(cell(&row, 588), lang(1586));
    EXPECT_EQ(cell(&row, 589), "---") << "the food loan is another lender's";
    // Money and food loans have separate lenders and terms, so the food column changes only now.
    camps->lfnpcid = 11;
    camps->lfc = -3;
    EXPECT_EQ(cell(&row, 589), lang(1586));
    TRelationRow nobody{9999};
    EXPECT_EQ(cell(&nobody, 581), "---");
}

TEST_F(RecordCellTextTest, EditorPersons)
{
    CPeopleRecord person;
    person.id = 2004;
    person.sex = 1;
    person.surname = "Harl";
    person.name = "Ostin";
    person.individuality[0] = 8;
    person.individuality[2] = 120;
    person.birth = 160;
    person.deathyear = 221;
    for (int& a : person.ability)
        a = 0;
    person.ability[0] = 10;
    person.ability[1] = 20;
    person.ability[2] = 30;
    person.ability[3] = 90;
    person.ability[8] = 100;
    person.personalstate = 2;
    expectCases(&person,
                {{603, "2004"},
                 {604, "Harl Ostin"},
                 {605, lang(411)},
                 {606, "8"},
                 {607, "0"},
                 {608, "120"},
                 {609, "160"},
                 {610, "---"},
                 {611, "221"},
                 {612, "43"}, // int((1.4 x 90 + 0.1 x 30) / 3)
                 {613, "80"},
                 {620, lang(515)},
                 {621, lang(159)},
                 {622, "0"},
                 {618, ""},
                 {662, ""}},
                "person");
    // State 2 is covered above. Values outside 1 to 3, such as 0 and 8, share the text 8963.
    const std::pair<int, int> states[] = {{1, 8962}, {3, 8657}, {0, 8963}, {8, 8963}};
    for (const auto& [state, text] : states) {
        person.personalstate = state;
        EXPECT_EQ(cell(&person, 620), lang(text)) << "state " << state;
    }
    // Setting loaded blanks column 621, which showed text 159 before.
    person.loaded = 1;
    EXPECT_EQ(cell(&person, 621), "");
    person.surname.clear();
    EXPECT_EQ(cell(&person, 604), "Ostin") << "an empty key is no name";
    // Three dashes in a name field count as missing, just like an empty string. With both parts
    // missing the text 8927 takes over.
    person.surname = "---";
    EXPECT_EQ(cell(&person, 604), "Ostin") << "nor is a new person's mark";
    person.name = "---";
    EXPECT_EQ(cell(&person, 604), lang(8927));
    // Guards the line above: if the language table had no such text, both sides could be empty and
    // the comparison would prove nothing.
    EXPECT_FALSE(lang(8927).empty());
}

TEST_F(RecordCellTextTest, SubcampsHideByTheCapitalsLevel)
{
    CCamp* owner = camp(1);
    city(3)->money = 700;
    city(4)->money = 300;
    city(3)->mme = -40;
    city(3)->soldiers = 25;
    // City 4 leaves sub-camp 1, so the record for it counts city 3 alone: 700 in money, not 1000.
    city(4)->subcampid = 2;
    TSubcampRecord record{owner, 2, 1, city(3)};
    // The record's capital decides what is visible. Level 1 gives the names, level 2 adds money
    // and column 834, and level 3 adds the policy and the soldiers.
    city(3)->intellige = 1000;
    expectCases(&record,
                {{831, lang(25035)},
                 {832, "***"},
                 {834, "***"},
                 {838, "***"},
                 {847, "***"},
                 {845, "1"},
                 {844, city(3)->getName()},
                 {850, "0"},
                 {830, "***"},
                 {855, "***"}},
                "level 1");
    city(3)->intellige = 2000;
    // The city's field behind column 834 is -40, but the column shows the amount without its sign.
    expectCases(&record, {{832, "700"}, {834, "40"}, {838, "***"}, {848, "***"}}, "level 2");
    city(3)->intellige = 3000;
    // Policy kind 2 picks text 25012 + 2 = 25014. A kind without a policy text, such as 9 below,
    // falls back to text 85.
    expectCases(&record, {{838, lang(25014)}, {848, "25"}, {849, "0"}, {846, "2"}}, "level 3");
    record.policyKind = 9;
    EXPECT_EQ(cell(&record, 838), lang(85));
    char name[256];
    EXPECT_EQ(cell(&record, 843), owner->getName(name, sizeof name));
    EXPECT_EQ(cell(&record, 851), leader(1)->getFullName(name, sizeof name)) << "the camp's own domain is the leader's";
    // Sub-camp 5 does not exist and there is no capital, so both columns must give an empty text
    // and not fail on the null city.
    TSubcampRecord stray{owner, 0, 5, nullptr};
    EXPECT_EQ(cell(&stray, 851), "") << "no such sub-camp, no officer";
    EXPECT_EQ(cell(&stray, 844), "");
    // The player's own domain has no policy of its own.
    TSubcampRecord home{camp(0), 1, 1, city(1)};
    city(1)->intellige = 3000;
    EXPECT_EQ(cell(&home, 838), "---");
    // Puts city 4 back into the camp's first domain.
    city(4)->subcampid = 1;
}

TEST_F(RecordCellTextTest, SmallRecordRows)
{
    TCountryTitleRecord title{1, 0};
    expectCases(&title, {{599, "1"}, {601, lang(19900)}, {598, ""}}, "country title");
    EXPECT_EQ(cell(&title, 600), lang(1 + 7685)) << "no stage name: the title's language text";
    auto& countries = CLanguageManager::getInstance()->stageNameTable(CLanguageManager::kCountryNames);
    // Titles count from 1 and the stage's names from 0, so title 1 reads entry 0. A stage name
    // wins over the language text 1 + 7685.
    countries[0] = "Brannock Reach";
    EXPECT_EQ(cell(&title, 600), "Brannock Reach") << "title 1 is the stage's first entry";
    // The stage names belong to the shared language manager, so they are removed again.
    countries.clear();
    TFiveIntRecord five{{7, 1586, 1, 158, 159}};
    expectCases(&five,
                {{664, lang(1586)},
                 {665, lang(38451)},
                 {666, lang(159)},
                 {667, lang(159)},
                 {668, lang(158)},
                 {663, ""},
                 {683, ""}},
                "five ints");
    TFourIntRecord four{{0, 1585, 0, 1586}};
    expectCases(&four, {{799, lang(1585)}, {800, lang(38400)}, {801, lang(1585)}, {803, lang(1586)}, {818, ""}},
                "four ints");
}

TEST_F(RecordCellTextTest, CampColoursHandOutTheirColour)
{
    TCampColourRecord colour{12, {200, 10, 40}, 0, 1586, nullptr};
    char buffer[64];
    // The colour comes back through the last argument, apart from the text. That argument may be
    // null, and the text stays the same.
    CellColour out;
    EXPECT_EQ(std::string(getElementCellText(&colour, 821, buffer, sizeof buffer, &out)), lang(158));
    EXPECT_EQ(out.r, 200);
    EXPECT_EQ(out.g, 10);
    EXPECT_EQ(out.b, 40);
    EXPECT_EQ(std::string(getElementCellText(&colour, 821, buffer, sizeof buffer, nullptr)), lang(158))
        << "no colour asked for";
    expectCases(&colour, {{820, "12"}, {822, "1586"}, {823, lang(1586)}, {824, ""}, {825, "---"}}, "colour");
}

TEST_F(RecordCellTextTest, TextRecords)
{
    // The last number selects the kind of row: 3 a bonus, 1 an ability, 2 an attribute. For a
    // bonus, ids -1 and 0 both mean none, even if a text number is given.
    TTextRecord none{-1, 0, 0, 3};
    EXPECT_EQ(cell(&none, 867), lang(1585));
    EXPECT_EQ(cell(&none, 868), lang(1585));
    CLanguageManager::getInstance()->mainTable().addRecords("71991:Sharp blade+12\n");
    // With flag at 0 the name stops before the plus sign, which removes +12; with flag set to 1
    // the whole text is shown.
    TTextRecord bonus{4, 71991, 0, 3};
    EXPECT_EQ(cell(&bonus, 867), "Sharp blade") << "the bonus part is cut";
    bonus.flag = 1;
    EXPECT_EQ(cell(&bonus, 867), lang(71991));
    TTextRecord first{0, 71991, 0, 3};
    EXPECT_EQ(cell(&first, 867), lang(1585));
    // Ability 5 takes its name from caption 50 + 5 = 55 and its description from the third number.
    TTextRecord ability{5, 0, 1586, 1};
    EXPECT_EQ(cell(&ability, 867), caption(55));
    EXPECT_EQ(cell(&ability, 868), lang(1586));
    // An attribute row reads the general skill table: skill 5, then a special skill row without texts.
    TTextRecord attribute{5, 0, 0, 2};
    EXPECT_EQ(cell(&attribute, 867), lang(6046));
    EXPECT_EQ(cell(&attribute, 868), lang(8314));
    TTextRecord untexted{200, 0, 0, 2};
    EXPECT_EQ(cell(&untexted, 867), "---");
    EXPECT_EQ(cell(&untexted, 868), "---");
    char small[4];
    // The buffer is filled with a letter so that it holds no terminator of its own. The comparison
    // succeeds only if the call ends the text inside these four bytes.
    std::memset(small, 'x', sizeof small);
    EXPECT_STREQ(getElementCellText(&ability, 866, small, sizeof small, nullptr), "0");
}

} // namespace
