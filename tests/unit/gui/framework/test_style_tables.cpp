/*
 * Checks that tab-separated style tables are parsed into the one shared StyleTables object, that
 * bad input stops a table with a logged line, and that the shipped tables agree with each other.
 * The early tests pass text straight to parse() and look at the returned row count and the stored
 * rows. The later ones call loadStyleTables() and follow the numbers by which tables, screens and
 * mission scripts name a row. All of them work on the same object, so the fixture empties it
 * around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "../../common/LogLines.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/StyleTables.h"
#include "story/MissionScriptReader.h"
#include "story/TMissionInfo.h"

namespace {

class StyleTableTest : public ::testing::Test {
protected:
    // Rows outlive a test because the object is shared: cleared here against what ran before, and
    // in TearDown for what runs next.
    void SetUp() override { StyleTables::get().clear(); }
    void TearDown() override { StyleTables::get().clear(); }
    StyleTables& t = StyleTables::get();
};

TEST_F(StyleTableTest, RowsReadUpToTheFirstEmptyLine)
{
    // The blank CR line comes after two rows, so the row "2" behind it is not read and the count
    // is 2.
    EXPECT_EQ(t.parse(StyleTableKind::kColours, "0\t1,2,3\r\n1\t255,0,9\r\n\r\n2\t7,7,7\r\n", "c"), 2u);
    ASSERT_EQ(t.colours.size(), 2u);
    EXPECT_EQ(t.colours[1], cocos2d::Color3B(255, 0, 9));

    // Runs of line feeds count as one, so only a CR line ends a table.
    EXPECT_EQ(t.parse(StyleTableKind::kFontSizes, "0\t18\n\n\n1\t20\n", "s"), 2u);
    EXPECT_EQ(t.fontSizes, (std::vector<int>{18, 20}));

    // The id column is read and ignored: rows go by position.
    EXPECT_EQ(t.parse(StyleTableKind::kTextStyles, "7\t0\t3\t2\r\n3\t1\t1\t1", "t"), 2u);
    // The columns after the id are font, size and colour, so "7 0 3 2" gives size 3. The second
    // row has no line end and still counts.
    EXPECT_EQ(t.textStyles[0].size, 3);
    EXPECT_EQ(t.textStyles[1].font, 1);

    EXPECT_EQ(t.parse(StyleTableKind::kPictureStyles, "0\t1\tbanner\t5\r\n", "p"), 1u);
    EXPECT_EQ(t.pictureStyles[0].picture, "banner");
    EXPECT_EQ(t.pictureStyles[0].languageFlag, 1);
    EXPECT_EQ(t.pictureStyles[0].extra, 5);

    // After the id and one number come five picture names and then five title styles, so index 4
    // is the last of each: "x" and 5.
    EXPECT_EQ(t.parse(StyleTableKind::kButtonStyles, "0\t0\tn\th\tp\td\tx\t1\t2\t3\t4\t5\r\n", "b"), 1u);
    EXPECT_EQ(t.buttonStyles[0].pictures[4], "x");
    EXPECT_EQ(t.buttonStyles[0].titleStyles[4], 5);

    EXPECT_EQ(t.parse(StyleTableKind::kFonts, "0\tres/font/font0.ttf\r\n", "f"), 1u);
    EXPECT_EQ(t.fonts[0], "res/font/font0.ttf");
}

TEST_F(StyleTableTest, AMalformedRowEndsTheTableWithALineNamingTheFile)
{
    struct Case {
        StyleTableKind kind;
        std::string badRow;
    };
    // One character over the limit; TheLongestNameStillReads covers a name of exactly the limit.
    const std::string longName(StyleTables::kMaxTextColumn + 1, 'a');
    // Each row breaks one rule: too few columns, a colour part outside 0..255, a number with other
    // text or too big for an int, an empty column, a space in a name or a name too long.
    const Case cases[] = {
        {StyleTableKind::kColours, "1\t1,2"},
        {StyleTableKind::kColours, "1\t1,2,300"},
        {StyleTableKind::kColours, "1\t1,2,-1"},
        {StyleTableKind::kColours, "x\t1,2,3"},
        {StyleTableKind::kFontSizes, "1\t"},
        {StyleTableKind::kFontSizes, "1\t12px"},
        {StyleTableKind::kFontSizes, "1\t99999999999"},
        {StyleTableKind::kTextStyles, "1\t0\t3"},
        {StyleTableKind::kPictureStyles, "1\t0\t" + longName + "\t0"},
        {StyleTableKind::kPictureStyles, "1\t0\ttwo words\t0"},
        {StyleTableKind::kFonts, "1\t" + longName},
        {StyleTableKind::kButtonStyles, "1\t0\tn\th\tp\td\tx\t1\t2\t3\t4"},
        {StyleTableKind::kButtonStyles, "1\t0\tn\th\t\td\tx\t1\t2\t3\t4\t5"},
    };
    // Paired with cases by position: entry i is a valid first row for the kind of case i. A case
    // added above needs its row at the same place here.
    const std::string good[] = {"0\t1,2,3",
                                "0\t1,2,3",
                                "0\t1,2,3",
                                "0\t1,2,3",
                                "0\t18",
                                "0\t18",
                                "0\t18",
                                "0\t1\t2\t3",
                                "0\t0\tok\t0",
                                "0\t0\tok\t0",
                                "0\tfont.ttf",
                                "0\t0\tn\th\tp\td\tx\t1\t2\t3\t4\t5",
                                "0\t0\tn\th\tp\td\tx\t1\t2\t3\t4\t5"};
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badRow.substr(0, 40));
        t.clear();
        LogLines log;
        EXPECT_EQ(t.parse(c.kind, good[i++] + "\r\n" + c.badRow + "\r\n" + "2\t4,5,6\r\n", "res/sample.txt"), 1u);
        EXPECT_TRUE(log.contains("res/sample.txt line 2"));
    }
}

TEST_F(StyleTableTest, TheLongestNameStillReads)
{
    const std::string name(StyleTables::kMaxTextColumn, 'n');
    EXPECT_EQ(t.parse(StyleTableKind::kPictureStyles, "0\t0\t" + name + "\t0\r\n", "p"), 1u);
    EXPECT_EQ(t.pictureStyles[0].picture, name);
}

TEST_F(StyleTableTest, RowsBeyondTheLimitAreRefused)
{
    std::string text;
    // The <= writes kMaxRows + 1 rows, one more than fits; the rows before it are kept.
    for (std::size_t i = 0; i <= StyleTables::kMaxRows; ++i)
        text += std::to_string(i) + "\t12\r\n";
    LogLines log;
    EXPECT_EQ(t.parse(StyleTableKind::kFontSizes, text, "big"), StyleTables::kMaxRows);
    EXPECT_TRUE(log.contains("big"));
}

TEST_F(StyleTableTest, TheShippedTablesLoadWhole)
{
    loadStyleTables();
    EXPECT_GE(t.fonts.size(), 4u);
    EXPECT_FALSE(t.colours.empty());
    EXPECT_FALSE(t.fontSizes.empty());
    EXPECT_GE(t.buttonStyles.size(), 13u);
    // Every reference between the tables lands on a row.
    for (const TextStyleRow& r : t.textStyles) {
        // The cast turns a negative reference into a huge number, so this one comparison catches
        // both ends of the range.
        EXPECT_LT(static_cast<std::size_t>(r.font), t.fonts.size());
        EXPECT_LT(static_cast<std::size_t>(r.size), t.fontSizes.size());
        EXPECT_LT(static_cast<std::size_t>(r.colour), t.colours.size());
    }
    for (const ButtonStyleRow& r : t.buttonStyles) {
        for (int s : r.titleStyles)
            EXPECT_LT(static_cast<std::size_t>(s), t.textStyles.size());
    }
    // The last valid index; one past it has to be refused. With no text styles this would be -1
    // and the first check below would fail.
    int last = static_cast<int>(t.textStyles.size()) - 1;
    cocos2d::Color4B colour;
    int size = 0;
    EXPECT_TRUE(getTextStyleColorSize(last, &colour, &size));
    EXPECT_FALSE(getTextStyleColorSize(last + 1, &colour, &size));

    // The list rows' value style (2) reads on what it is drawn over: a row's brown, a detail panel's grey and a
    // frame's blue. Its mid grey left a "---" there all but unseen.
    auto luminance = [](cocos2d::Color3B c) {
        // The WCAG relative luminance: each sRGB channel is made linear, then weighted. Grey 92 is
        // 0.361 of full, which gives about 0.107.
        auto channel = [](GLubyte v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    ASSERT_TRUE(getTextStyleColorSize(2, &colour, &size));
    const double letters = luminance(cocos2d::Color3B(colour.r, colour.g, colour.b));
    for (const cocos2d::Color3B under :
         {cocos2d::Color3B(140, 70, 40), cocos2d::Color3B(92, 92, 92), cocos2d::Color3B(52, 74, 110)}) {
        // The lighter colour goes on top, so the ratio does not depend on which of the two is the
        // text. 4.5 is the WCAG AA minimum for normal text; over grey 92, lighter letters need a
        // luminance of about 0.66.
        const double ratio = (std::max(letters, luminance(under)) + 0.05) / (std::min(letters, luminance(under)) + 0.05);
        EXPECT_GE(ratio, 4.5) << int(under.r) << "," << int(under.g) << "," << int(under.b);
    }

    // Loading again rebuilds rather than appends.
    std::size_t rows = t.buttonStyles.size();
    loadStyleTables();
    EXPECT_EQ(t.buttonStyles.size(), rows);
}

TEST_F(StyleTableTest, TheRowsScreensNameByNumberShowTheirOwnPicturesAndTheScriptsPicturesLieElsewhere)
{
    loadStyleTables();
    // The settings page's About showed the survey mission's granary for the game's logo, and the banquet page a
    // task's picture squeezed to a line for its banner: the sample scripts' pictures stood on these rows.
    const struct {
        int row;
        const char* picture;
    } claimed[] = {{190, "about_logo"},     {191, "about_logo"}, {192, "new_logo_1"},  {193, "new_logo_1"},
                   {194, "banquet_banner"}, {195, "banquet_banner"}, {197, "public_15"}, {198, "public_15_1"},
                   {199, "public_15"},      {200, "public_15_1"}};
    for (const auto& c : claimed) {
        // Checked before indexing, as a table that ended early would otherwise be read past its
        // end.
        ASSERT_LT(static_cast<std::size_t>(c.row), t.pictureStyles.size());
        EXPECT_EQ(t.pictureStyles[static_cast<std::size_t>(c.row)].picture, c.picture) << "row " << c.row;
    }
    const std::string scripts[] = {"config/task/task_00.xml", "config/task/task_01.xml",
                                   "config/npctask/npctask_00.xml", "config/npctask/npctask_34.xml",
                                   "config/npctask/npctask_56.xml"};
    for (const std::string& path : scripts) {
        TMissionInfo script;
        ASSERT_TRUE(readMissionScript(script, path.c_str())) << path;
        // Compares row numbers; the checks below compare the picture found on the script's row.
        const auto onRow = [&](const auto& c) { return c.row == script.picid; };
        EXPECT_TRUE(std::none_of(std::begin(claimed), std::end(claimed), onRow))
            << path << " shows row " << script.picid << ", a screen's own picture";
        const auto row = static_cast<std::size_t>(script.picid);
        ASSERT_LT(row, t.pictureStyles.size()) << path;
        // A script whose picid is 0 fails here too, since row 0 is compared with itself.
        EXPECT_NE(t.pictureStyles[row].picture, t.pictureStyles[0].picture) << path;
    }
}

} // namespace
