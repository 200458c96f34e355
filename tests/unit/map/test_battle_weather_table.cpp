/*
 * Loads weather weights from JSON text, from a broken file and from the shipped data, and checks
 * which record and slot each value lands in. The table is static and shared by the whole program,
 * so every test here replaces its contents and the fixture loads the shipped table again
 * afterwards. Each load starts from zero weights, which lets a single sum over the table reveal
 * stray or left-over values.
 */
#include <gtest/gtest.h>

#include "../common/FatalStopCapture.h"
#include "map/CBattleWeatherTable.h"

#include <cstdio>
#include <fstream>

namespace {

// Adds up every weight of every record. The test values, such as 1.5 and 0.25, are exact in
// binary, so the sums can be compared without a tolerance.
float sumOfAll()
{
    float sum = 0;
    for (int i = 0; i < CBattleWeatherTable::kRecords; ++i) {
        for (float w : CBattleWeatherTable::At(i).weight)
            sum += w;
    }
    return sum;
}

class BattleWeatherTableTest : public ::testing::Test {
protected:
    // Without this, later tests in the same process would read the rows of the last test.
    void TearDown() override { CBattleWeatherTable::Load(); }
};

} // namespace

TEST_F(BattleWeatherTableTest, ARowFillsTheRecordOfItsAreaAndMonth)
{
    EXPECT_EQ(CBattleWeatherTable::LoadFromText(
                  R"({"rows": [{"Area": 2, "Month": 7, "WeatherType0": 3, "WeatherType5": 1.5, "WindType0": 2,
                                "WindType7": 0.25}]})",
                  "test"),
              1);
    // Areas count from 0 and months from 1: 2 * 12 + (7 - 1) = 30.
    EXPECT_EQ(CBattleWeatherTable::RecordIndex(2, 7), 30);
    const TBattleWeatherRecord& r = CBattleWeatherTable::At(30);
    EXPECT_EQ(r.weight[0], 3.0f);
    EXPECT_EQ(r.weight[5], 1.5f);
    // Slots 0 to 5 hold the weather types and the winds follow, so WindType0 goes to slot 6 and
    // WindType7 to 6 + 7 = 13.
    EXPECT_EQ(r.weight[6], 2.0f) << "wind 1";
    EXPECT_EQ(r.weight[9], 0.0f) << "no WindType3: wind 4 stays 0";
    EXPECT_EQ(r.weight[13], 0.25f) << "wind 8";
    EXPECT_EQ(CBattleWeatherTable::Record(2, 7), &r);
    // 3 + 1.5 + 2 + 0.25 = 6.75, exactly the four values of the row.
    EXPECT_EQ(sumOfAll(), 6.75f) << "nothing else written";
}

TEST_F(BattleWeatherTableTest, RowsOutsideTheTableAreSkipped)
{
    const int stored = CBattleWeatherTable::LoadFromText(
        R"({"rows": [{"Area": 7, "Month": 1, "WeatherType0": 1}, {"Area": -1, "Month": 1, "WeatherType0": 1},
                     {"Area": 0, "Month": 0, "WeatherType0": 1}, {"Area": 6, "Month": 13, "WeatherType0": 1},
                     {"Area": 6, "Month": 12, "WeatherType1": 4}, {"Area": 6, "Month": 12, "WeatherType1": 5}]})",
        "test");
    // Both rows for area 6, month 12 are counted, though they share one record. The second
    // overwrites the first, so the sum is 5 and not 9.
    EXPECT_EQ(stored, 2);
    EXPECT_EQ(sumOfAll(), 5.0f) << "the later row of one record wins; the four outside write nothing";
    EXPECT_EQ(CBattleWeatherTable::Record(7, 1), nullptr);
    EXPECT_EQ(CBattleWeatherTable::Record(0, 0), nullptr);
}

TEST_F(BattleWeatherTableTest, MalformedTextsLeaveEveryWeightZero)
{
    // Wrong at different depths: no JSON, no text, an array at the top, rows that are no list,
    // entries that are no objects, and an area given as a string.
    const char* texts[] = {"not json",
                           "",
                           R"([{"Area": 1, "Month": 1, "WeatherType0": 1}])",
                           R"({"rows": 5})",
                           R"({"rows": [1, "x", null]})",
                           R"({"rows": [{"Area": "1"}]})"};
    for (const char* text : texts) {
        CBattleWeatherTable::LoadFromText(R"({"r": [{"Area": 0, "Month": 1, "WeatherType0": 9}]})", "test");
        CBattleWeatherTable::LoadFromText(text, "test");
        EXPECT_EQ(sumOfAll(), 0.0f) << text;
    }
}

TEST_F(BattleWeatherTableTest, AFileThatIsNotJsonIsReportedByName)
{
    const std::string path = ::testing::TempDir() + "broken_weather.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LoadFile opens it.
    std::ofstream(path) << "Area,Month\n2,7\n";
    CBattleWeatherTable::LoadFromText(R"({"r": [{"Area": 0, "Month": 1, "WeatherType0": 9}]})", "test");
    // Has to exist before the load: it keeps the message of the fatal stop, which arrives here as
    // an exception.
    FatalStopCapture capture;
    EXPECT_THROW(CBattleWeatherTable::LoadFile(path.c_str()), FatalStop);
    EXPECT_NE(capture.text.find("broken_weather.txt"), std::string::npos) << capture.text;
    EXPECT_EQ(sumOfAll(), 0.0f);
    std::remove(path.c_str());
}

TEST_F(BattleWeatherTableTest, TheShippedTableFillsAllRecords)
{
    EXPECT_EQ(CBattleWeatherTable::Load(), CBattleWeatherTable::kRecords);
    // The returned count alone would not prove this, because repeated rows are counted too. Each
    // record must therefore show some weight among its 6 weather slots and some among its 8 wind
    // slots.
    for (int i = 0; i < CBattleWeatherTable::kRecords; ++i) {
        float weather = 0, wind = 0;
        for (int k = 0; k < 6; ++k)
            weather += CBattleWeatherTable::At(i).weight[static_cast<std::size_t>(k)];
        for (int k = 6; k < 14; ++k)
            wind += CBattleWeatherTable::At(i).weight[static_cast<std::size_t>(k)];
        EXPECT_GT(weather, 0.0f) << i;
        EXPECT_GT(wind, 0.0f) << i;
    }
}
