/*
 * Feeds plist texts to CPlistFrameTable and checks the keys, rectangles and texture coordinates it
 * makes of them. Two builders assemble the XML, so a test states just the frames it cares about.
 * Frames are found by an integer key taken from the base name of their path: its leading number if
 * it has one, otherwise its hash. Malformed texts must still yield a usable table, if need be an
 * empty one.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/Hash.h"
#include "common/PlistFrameTable.h"

namespace {

// The frames text goes in as it is, so a test can pass broken entries. An empty texture argument
// leaves out the sheet size, which is 200 by 100 by default.
std::string plist(const std::string& frames, const std::string& texture = "<key>texture</key><dict><key>width</key>"
                                                                          "<integer>200</integer><key>height</key>"
                                                                          "<integer>100</integer></dict>")
{
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames + "</dict>" +
           texture + "</dict></plist>";
}

std::string frame(const std::string& key, const std::string& rect)
{
    return "<key>" + key + "</key><dict><key>frame</key><string>" + rect + "</string></dict>";
}

TEST(PlistFrameTable, KeysFromBaseNames)
{
    std::string long80(80, 'n');
    // The list holds two clashes, 12 with 12abc and dup with dup, plus a backslash path whose key
    // is 0, a valid key like any other.
    auto table = CPlistFrameTable::fromText(plist(
        frame("cards/12.png", "{{10,20},{30,40}}") + frame("deck/back.png", "{{0,0},{5,5}}") +
        frame("x\\0.png", "{{1,1},{1,1}}") + frame("a/12abc.png", "{{2,2},{2,2}}") +
        frame("b/dup.png", "{{1,0},{0,0}}") + frame("c/dup.jpg", "{{9,0},{0,0}}") + frame(long80, "{{3,3},{3,3}}")));
    struct Case {
        const char* keyText;
        std::int32_t key;
    } cases[] = {
        {"cards/12.png", 12},
        {"x\\0.png", 0},
        {"deck/back.png", static_cast<std::int32_t>(nameHash("back"))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPlistFrameTable::frameKey(c.keyText), c.key) << c.keyText;

    const PlistFrame* twelve = table.findFrame(12);
    ASSERT_NE(twelve, nullptr);
    EXPECT_STREQ(twelve->keyText, "a/12abc.png") << "12abc reads 12 and replaces the earlier frame 12";
    EXPECT_NE(table.findFrame(0), nullptr);
    ASSERT_NE(table.findFrameByName("back"), nullptr);
    // Lookup by name expects the bare base name; with its extension the text is a different name.
    EXPECT_EQ(table.findFrameByName("back.png"), nullptr);
    EXPECT_FLOAT_EQ(table.findFrameByName("dup")->x, 9) << "the later of two equal base names stays";
    // Stored names are cut to 63 characters, so the 80-character one is found under its first 63.
    const PlistFrame* longOne = table.findFrameByName(std::string(63, 'n').c_str());
    ASSERT_NE(longOne, nullptr);
    EXPECT_EQ(std::string(longOne->keyText), std::string(63, 'n'));
}

TEST(PlistFrameTable, TextureCoordinates)
{
    auto table = CPlistFrameTable::fromText(plist(frame("f/7.png", "{{10,20},{30,40}}")));
    const PlistFrame* f = table.findFrame(7);
    ASSERT_NE(f, nullptr);
    EXPECT_FLOAT_EQ(table.textureWidth(), 200);
    // Edges are divided by the sheet size: left 10/200 = 0.05, top 20/100 = 0.2, right (10+30)/200
    // = 0.2, bottom (20+40)/100 = 0.6.
    EXPECT_FLOAT_EQ(f->texLeft, 0.05f);
    EXPECT_FLOAT_EQ(f->texTop, 0.2f);
    EXPECT_FLOAT_EQ(f->texRight, 0.2f);
    EXPECT_FLOAT_EQ(f->texBottom, 0.6f);

    auto noSize = CPlistFrameTable::fromText(plist(frame("f/7.png", "{{10,20},{30,40}}"), ""));
    const PlistFrame* g = noSize.findFrame(7);
    ASSERT_NE(g, nullptr);
    EXPECT_FLOAT_EQ(g->w, 30);
    EXPECT_EQ(g->texLeft, 0.0f) << "no texture entry: coordinates stay 0";
    EXPECT_EQ(g->texBottom, 0.0f);
}

TEST(PlistFrameTable, MalformedTexts)
{
    // A key inside the frames dict counts as a frame even when its own dict is missing or its
    // rectangle is unreadable. Without a plist root or a frames dict the table is empty.
    struct Case {
        const char* what;
        std::string text;
        size_t frames;
    } cases[] = {
        {"not XML", "hello {{", 0},
        {"empty", "", 0},
        {"no plist root", "<dict><key>frames</key><dict></dict></dict>", 0},
        {"frame key without dict", plist("<key>f/3.png</key>"), 1},
        {"rectangle not matched", plist(frame("f/4.png", "garbage")), 1},
        {"frames not a dict", "<plist><dict><key>frames</key><array/></dict></plist>", 0},
    };
    for (const auto& c : cases) {
        auto table = CPlistFrameTable::fromText(c.text);
        EXPECT_EQ(table.size(), c.frames) << c.what;
        // None of the texts defines key 1, so filled and empty tables alike must answer null.
        EXPECT_EQ(table.findFrame(1), nullptr) << c.what;
    }
    // The numbers read before the text breaks off are kept: x and y arrive, the size stays 0.
    auto cut = CPlistFrameTable::fromText(plist(frame("f/4.png", "{{1,2}")));
    ASSERT_NE(cut.findFrame(4), nullptr);
    EXPECT_FLOAT_EQ(cut.findFrame(4)->y, 2);
    EXPECT_FLOAT_EQ(cut.findFrame(4)->w, 0);
}

TEST(PlistFrameTable, ShippedSheetReads)
{
    CPlistFrameTable table("res/elements/a1.plist");
    EXPECT_GT(table.size(), 0u);
    EXPECT_NE(table.findFrameByName("information_button_1_n"), nullptr);
    EXPECT_GT(table.textureWidth(), 0);
}

} // namespace
