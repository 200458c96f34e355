/*
 * Checks that getAbilityName() leads from an ability number through a column and its text id to a
 * caption. SetUp builds both halves of that path, the column table as JSON and the texts it points
 * to. The column table is shared with other tests, so it is copied first and put back through the
 * same parser in TearDown.
 */
#include <gtest/gtest.h>

#include "common/LanguageManager.h"
#include "general/AbilityNames.h"
#include "gui/elements/ElementColumns.h"

#include <string>
#include <vector>

namespace {

// A column table of 80 columns whose ability columns 50..79 caption texts 990050..990079.
class AbilityNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = elementColumnTable();
        std::string json = "{\"columns\": [";
        std::string texts;
        for (int column = 0; column < 80; ++column) {
            // The comma goes before every object but the first, as JSON allows none after the
            // last.
            json += (column ? ",{" : "{") + std::string("\"LanguageID\": ") + std::to_string(990000 + column) + "}";
            texts += std::to_string(990000 + column) + ":Caption " + std::to_string(column) + "\n";
        }
        json += "]}";
        ASSERT_TRUE(parseElementColumnTable(json));
        CLanguageManager::getInstance()->mainTable().addRecords(texts.c_str());
    }
    // Puts back the table an earlier test loaded.
    void TearDown() override
    {
        std::string json = "{\"columns\": [";
        for (std::size_t k = 0; k < saved.size(); ++k) {
            // A field not listed here would not survive for later tests.
            const ElementColumnInfo& c = saved[k];
            json += (k ? ",{" : "{") + field("LanguageID", c.languageId) + "," + field("CN", c.cn) + "," +
                    field("TC", c.tc) + "," + field("EN", c.en) + "," + field("JP", c.jp) + "," + field("KR", c.kr) +
                    "," + field("ANDROID_CN", c.androidCn) + "," + field("ANDROID_EN", c.androidEn) + "}";
        }
        parseElementColumnTable(json + "]}");
    }

    static std::string field(const char* key, int value)
    {
        return "\"" + std::string(key) + "\": " + std::to_string(value);
    }

    static std::string name(int ability)
    {
        // The marker would show up if the buffer came back unwritten, instead of the empty name
        // expected for an outside number.
        char buffer[64] = "untouched";
        return getAbilityName(ability, buffer, sizeof buffer);
    }

    std::vector<ElementColumnInfo> saved;
};

TEST_F(AbilityNames, AbilitiesZeroToTwentyNineTakeTheCaptionOfColumnFiftyOn)
{
    EXPECT_EQ(name(0), "Caption 50");
    EXPECT_EQ(name(17), "Caption 67");
    EXPECT_EQ(name(29), "Caption 79");
    for (int outside : {-1, 30, 1000})
        EXPECT_EQ(name(outside), "") << outside;

    // Five bytes hold four letters and the closing zero, so "Caption 59" becomes "Capt".
    char small[5];
    EXPECT_STREQ(getAbilityName(9, small, sizeof small), "Capt") << "cut to the buffer";
}

} // namespace
