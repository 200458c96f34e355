/*
 * Tests bitmap fonts at two levels: the parser on text held in memory, and the TextBMFont widget
 * on font files written to disk first. kFont is a tiny font whose numbers can be added up by hand,
 * and fontFile writes it, or a faulty text, beside its page picture. A font that fails to parse
 * has to explain why, and one that fails to load has to leave the widget's current font in use.
 */
#include <gtest/gtest.h>

#include <string>

#include "2d/CCFontFNT.h"
#include "2d/CCLabelBMFont.h"
#include "HeadlessDirector.h"
#include "UiPictures.h"
#include "ui/UITextBMFont.h"

using namespace cocos2d;
using namespace cocos2d::ui;

namespace {

// A advances 10, B 9 and the blank 5, and B moves 2 closer after A. The page name has to match the
// picture that fontFile writes.
const char* const kFont = "info face=\"Invented\" size=16\n"
                          "common lineHeight=16 base=12 scaleW=64 scaleH=64 pages=1\n"
                          "page id=0 file=\"bm_page.png\"\n"
                          "chars count=3\n"
                          "char id=65 x=0 y=0 width=8 height=10 xoffset=1 yoffset=2 xadvance=10 page=0\n"
                          "char id=66 x=8 y=0 width=8 height=10 xoffset=0 yoffset=2 xadvance=9 page=0\n"
                          "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0\n"
                          "kernings count=1\n"
                          "kerning first=65 second=66 amount=-2\n";

class TextBMFontTest : public HeadlessDirectorTest {
protected:
    // Writes the font (or `text` in its place) and its page picture; returns the .fnt path.
    static std::string fontFile(const std::string& name, const std::string& text = kFont)
    {
        // The picture comes first because its folder decides where the .fnt goes: the font names
        // its page without a folder, so both must lie side by side.
        std::string page = uiPicture("bm_page", 64, 64, {255, 255, 255, 255});
        std::string path = page.substr(0, page.find_last_of('/') + 1) + name + ".fnt";
        testassets::writeText(path, text);
        return path;
    }
};

TEST_F(TextBMFontTest, LaysGlyphsOutWithAdvancesKerningAndLines)
{
    // "A B" is 10 + 5 + 9 = 24, as the blank between the letters means no kerning. "A\nAB" is as
    // wide as its widest line, 17, and two lines of 16 high. Empty text keeps the height of one
    // line.
    struct Case {
        const char* text;
        float width, height;
        int glyphs;
    } cases[] = {
        {"AB", 17.f, 16.f, 2},   // 10 advance, -2 kerning, 9 advance
        {"A B", 24.f, 16.f, 2},  // the blank advances but draws nothing
        {"A\nAB", 17.f, 32.f, 3},
        {"AZ", 10.f, 16.f, 1},   // the font has no Z
        {"", 0.f, 16.f, 0},
    };
    TextBMFont* text = TextBMFont::create("", fontFile("bm_good"));
    ASSERT_NE(text, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        text->setString(c.text);
        EXPECT_EQ(text->getString(), c.text);
        EXPECT_FLOAT_EQ(text->getContentSize().width, c.width);
        EXPECT_FLOAT_EQ(text->getContentSize().height, c.height);
        EXPECT_EQ(text->getLabel()->getGlyphCount(), c.glyphs);
    }
    text->setString("A");
    EXPECT_EQ(text->getStringLength(), 1);
    // The second call rewrites the same file with the same text and returns the same path, so it
    // can serve as the expected value.
    EXPECT_EQ(text->getFntFile(), fontFile("bm_good"));
}

TEST_F(TextBMFontTest, MalformedFontFilesGiveAClearError)
{
    const std::string common = "common lineHeight=16 base=12 scaleW=64 scaleH=64 pages=1\n";
    const std::string page = "page id=0 file=\"p.png\"\n";
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    } cases[] = {
        {"empty", "", "no common line"},
        {"binary form", std::string("BMF\x03\x01", 5), "binary"},
        {"no line height", "common base=12\n" + page, "line 1: no lineHeight"},
        {"zero line height", "common lineHeight=0\n" + page, "line 1: lineHeight 0 is out of range"},
        {"line height not a number", "common lineHeight=1x\n" + page, "not a whole number"},
        {"number too big", "common lineHeight=99999999999999999999\n" + page, "not a whole number"},
        {"no page", common, "no page"},
        {"page climbing out", common + "page id=0 file=\"../../secret.png\"\n", "inside the font's folder"},
        {"page from the root", common + "page id=0 file=\"/etc/p.png\"\n", "inside the font's folder"},
        {"page without a file", common + "page id=0\n", "needs a file name"},
        {"page beyond the count", common + "page id=1 file=\"q.png\"\n", "beyond the 1 pages"},
        {"fewer pages than declared", "common lineHeight=16 pages=2\n" + page, "2 pages declared, 1 given"},
        {"unclosed quote", common + "page id=0 file=\"p.png\n", "no closing quote"},
        {"bare word", common + page + "char id=65 width\n", "line 3: \"width\" is not key=value"},
        {"negative glyph size", common + page + "char id=65 width=-3\n", "width -3 is out of range"},
        {"glyph outside the page", common + page + "char id=65 x=60 width=8\n", "outside its page"},
        {"glyph on a missing page", "common lineHeight=16\n" + page + "char id=65 page=2\n", "page not given"},
        {"code beyond Unicode", common + page + "char id=1114112\n", "id 1114112 is out of range"},
        {"kerning without amount", common + page + "kerning first=65 second=66\n", "no amount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BMFontConfiguration config;
        std::string error;
        EXPECT_FALSE(config.parse(c.text, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(config.getGlyphCount(), 0u);
    }
    BMFontConfiguration good;
    std::string error;
    EXPECT_TRUE(good.parse(std::string(kFont), error)) << error;
    // The blank counts here as a glyph of the font, while the label's count leaves it out because
    // nothing is drawn.
    EXPECT_EQ(good.getGlyphCount(), 3u);
    EXPECT_FLOAT_EQ(good.kerning(U'A', U'B'), -2.f);
}

TEST_F(TextBMFontTest, AFontThatFailsLeavesTheWidgetAsItWas)
{
    TextBMFont* text = TextBMFont::create("AB", fontFile("bm_keep"));
    ASSERT_NE(text, nullptr);
    // Three ways to fail: text that does not parse, a font whose page picture is absent, and a
    // path with no file.
    for (const std::string& bad :
         {fontFile("bm_broken", "common lineHeight=oops\n"), fontFile("bm_nopage", "common lineHeight=8\npage id=0 "
                                                                                   "file=\"absent.png\"\n"),
          std::string("no/such/font.fnt")}) {
        SCOPED_TRACE(bad);
        text->setFntFile(bad);
        // The path must go on naming the font in use, not the last one asked for; the width of 17
        // shows that its glyphs still apply.
        EXPECT_EQ(text->getFntFile(), fontFile("bm_keep"));
        EXPECT_FLOAT_EQ(text->getContentSize().width, 17.f);
    }
    TextBMFont* early = TextBMFont::create();
    early->setString("B");
    early->setFntFile(fontFile("bm_late"));
    EXPECT_FLOAT_EQ(early->getContentSize().width, 9.f) << "text set before the font shows once it loads";
}

} // namespace
