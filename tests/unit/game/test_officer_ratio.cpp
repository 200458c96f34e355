#include "RulesFixture.h"

#include "game/OfficerRatio.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

class OfficerRatioTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        setTellingRatio(20);
        for (int id = 1; id <= kCityCount; ++id)
            city(id)->setSatrap(nullptr);
    }

    // An officer whose scores in fields 2, 3 and 4 are 4, 5 and 6.
    CGeneral* scoredOfficer(int id)
    {
        CGeneral* g = fresh(id);
        g->ability[17] = 4;
        g->ability[7] = 5;
        g->ability[6] = 6;
        return g;
    }
};

TEST_F(OfficerRatioTest, RowIsTheScoreAndColumnTheOfficeBlockAndField)
{
    CGeneral* satrap = scoredOfficer(40);
    city(2)->setSatrap(satrap); // city 2 is no capital
    CGeneral* ds = scoredOfficer(41);
    CGeneral* gov = scoredOfficer(42);
    camp(0)->setDs(ds);
    camp(0)->setGov(gov);
    struct Case {
        int cityId;
        int kind;
        int field;
        float expected;
    };
    const Case cases[] = {
        {2, kOfficerSatrap, 2, 4.02f}, // satrap, score 4
        {2, kOfficerGov, 3, 5.03f},    // outside a capital the kind asked does not matter
        {4, kOfficerSatrap, 4, 0.04f}, // no satrap: row 0
        {1, kOfficerDs, 2, 4.12f},     // the capital's ds officer
        {1, kOfficerGov, 4, 6.34f},
        {1, kOfficerIm, 0, 0.20f},     // im office empty: row 0 of the IM block
        {1, kOfficerSatrap, 3, 0.03f}, // kind 0 at a capital: no officer, block 0
        {1, 4, 3, 0.0f},               // no such block
        {2, kOfficerSatrap, 10, 0.0f}, // no such field
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(officerRatio(city(c.cityId), c.kind, c.field), c.expected)
            << "city " << c.cityId << " kind " << c.kind << " field " << c.field;
}

TEST_F(OfficerRatioTest, WorksAtACapitalAskTheOfficerOfTheirFieldNeverTheSatrap)
{
    city(1)->setSatrap(scoredOfficer(40));
    camp(0)->setDs(scoredOfficer(41));
    // gov is empty: conscription and training read row 0 of the G block, not the satrap's row.
    EXPECT_FLOAT_EQ(workOfficerRatio(city(1), 3), 0.33f);
    EXPECT_FLOAT_EQ(workOfficerRatio(city(1), 4), 0.34f);
    EXPECT_FLOAT_EQ(workOfficerRatio(city(1), 2), 4.12f);
    // Away from the capital the satrap block serves every field.
    city(2)->setSatrap(scoredOfficer(43));
    EXPECT_FLOAT_EQ(workOfficerRatio(city(2), 3), 5.03f);
    EXPECT_FLOAT_EQ(workOfficerRatio(city(3 + 1), 4), 0.04f);
    EXPECT_FLOAT_EQ(workOfficerRatio(nullptr, 2), 0.02f);
}

TEST_F(OfficerRatioTest, AScoreBeyondTheLastRowReadsTheLastRow)
{
    CGeneral* g = scoredOfficer(40);
    g->ability[7] = 250;
    EXPECT_FLOAT_EQ(officerRatioOf(g, kOfficerGov, 3), 19.33f);
    COfficeRatioTable::getInstance()->setRows({});
    EXPECT_FLOAT_EQ(officerRatioOf(g, kOfficerGov, 3), 0.0f);
}

TEST_F(OfficerRatioTest, OfficerRatioOfAGivenOfficer)
{
    CGeneral* g = scoredOfficer(40);
    EXPECT_FLOAT_EQ(officerRatioOf(g, kOfficerIm, 2), 4.22f);
    EXPECT_FLOAT_EQ(officerRatioOf(nullptr, kOfficerIm, 2), 0.22f);
    EXPECT_FLOAT_EQ(officerRatioOf(g, 7, 2), 0.0f);
    EXPECT_FLOAT_EQ(officerRatioOf(g, kOfficerIm, 12), 0.0f);
}

TEST_F(OfficerRatioTest, FieldsOneAndNineBothScoreByRecruitAptitude)
{
    CGeneral* g = fresh(40);
    for (int i = 0; i < CGeneral::kAbilityCount; ++i)
        g->ability[i] = 10 + 3 * i;
    EXPECT_EQ(officerScore(g, 1), g->getRecruitAptitude());
    EXPECT_EQ(officerScore(g, 9), g->getRecruitAptitude());
    EXPECT_EQ(officerScore(g, 0), g->getAdministrationAptitude());
    EXPECT_EQ(officerScore(g, 2), g->getAbility(17));
    EXPECT_EQ(officerScore(nullptr, 2), 0);
    EXPECT_EQ(officerScore(g, 10), 0);
}

TEST(OfficeRatioTableText, ReadsColumnsByNameAndRefusesBrokenText)
{
    COfficeRatioTable table;
    ASSERT_TRUE(table.loadFromText(R"({"civilservantratio": [{"Satrap0": 0.5, "G9": 1.25}, {"DS3": 2.0}]})"));
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_FLOAT_EQ(table.value(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(table.value(0, 39), 1.25f);
    EXPECT_FLOAT_EQ(table.value(1, 13), 2.0f);
    EXPECT_FLOAT_EQ(table.value(1, 0), 0.0f); // a missing column reads 0

    const char* malformed[] = {"", "{", "not json", "[1, 2", "{\"civilservantratio\": 7}", "\xff\xfe"};
    for (const char* text : malformed) {
        COfficeRatioTable broken;
        broken.loadFromText(text);
        EXPECT_EQ(broken.value(0, 0), 0.0f) << text;
        EXPECT_EQ(broken.value(5, 39), 0.0f) << text;
    }
}

} // namespace
