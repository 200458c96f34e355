/*
 * Checks the lookup that turns a title number into a country name, taken from the stage's own name
 * table when that has an entry and from the language texts otherwise. The stage table lives in the
 * language manager singleton, so the fixture empties it before and after each test; names would
 * otherwise leak into the next one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <map>
#include <string>

#include "common/CountryNameText.h"
#include "common/LanguageManager.h"

namespace {

class CountryNameTextTest : public ::testing::Test {
protected:
    void SetUp() override { names().clear(); }
    void TearDown() override { names().clear(); }

    static std::map<int, std::string>& names()
    {
        // Returned by reference, so what a test writes lands in the table the lookup reads.
        return CLanguageManager::getInstance()->stageNameTable(CLanguageManager::kCountryNames);
    }
    static std::string language(int id) { return CLanguageManager::getInstance()->getText(std::uint32_t(id)); }
};

TEST_F(CountryNameTextTest, TitleTReadsTheStageEntryBeforeIt)
{
    names()[0] = "Brannock Reach";
    names()[1] = "Olmery Vale";
    // A caret and a number refer to a language text: title 5 reads key 4 and yields text 7686, not
    // these five characters.
    names()[4] = "^7686";
    struct Case {
        int title;
        std::string name;
    } cases[] = {{1, "Brannock Reach"}, {2, "Olmery Vale"}, {5, language(7686)}};
    for (const Case& k : cases) {
        char buffer[64] = "stale";
        const char* name = getCountryNameText(k.title, buffer, sizeof buffer);
        EXPECT_EQ(name, buffer) << "a stage name is written into the buffer, title " << k.title;
        EXPECT_EQ(std::string(name), k.name) << "title " << k.title;
    }
}

TEST_F(CountryNameTextTest, WithoutAStageNameTheLanguageTextAndTheBufferUntouched)
{
    names()[0] = "Brannock Reach";
    names()[2] = "";
    // Title 2 has no entry at key 1, title 3 an empty one, title 0 would need key -1; title 8 lies past the list.
    for (int title : {2, 3, 0, 8}) {
        char buffer[64] = "stale";
        const char* name = getCountryNameText(title, buffer, sizeof buffer);
        EXPECT_EQ(std::string(name), language(title + 7685)) << "title " << title;
        EXPECT_STREQ(buffer, "stale") << "title " << title;
    }
    EXPECT_EQ(names().count(1), 0u) << "asking for a name adds no entry";
}

TEST_F(CountryNameTextTest, AnyTitleAndBufferAnswerSafely)
{
    names()[0] = "Brannock Reach";
    EXPECT_EQ(std::string(getCountryNameText(1, nullptr, 16)), "Brannock Reach");
    char buffer[8] = "stale";
    EXPECT_EQ(std::string(getCountryNameText(1, buffer, 0)), "Brannock Reach");
    EXPECT_STREQ(buffer, "stale") << "a buffer of no size is never written";
    // Eight bytes hold seven characters and the terminator.
    EXPECT_STREQ(getCountryNameText(1, buffer, sizeof buffer), "Brannoc") << "cut to the buffer";
    // At the extremes plain int arithmetic would overflow: INT_MIN - 1 and INT_MAX + 7685 both
    // leave the range.
    for (int title : {INT_MIN, INT_MAX, -5})
        EXPECT_NE(getCountryNameText(title, buffer, sizeof buffer), nullptr) << "title " << title;
}

} // namespace
