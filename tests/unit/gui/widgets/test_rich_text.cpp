#include <gtest/gtest.h>
#include <map>

#include <string>
#include <vector>

#include "2d/CCLabel.h"
#include "../GuiFixture.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/widgets/MyRichText.h"
#include "gui/widgets/RichLogLines.h"
#include "gui/widgets/RichMarkup.h"
#include "common/TextConvert.h"

using namespace cocos2d;

namespace {

// Text styles 0..2 exist: style 2 is green at 18 points.
void addTextStyles()
{
    StyleTables& t = StyleTables::get();
    t.colours = {Color3B(10, 10, 10), Color3B(200, 0, 200), Color3B(0, 200, 0)};
    t.fontSizes = {12, 16, 18};
    t.textStyles = {{0, 0, 0}, {0, 1, 1}, {0, 2, 2}};
}

std::string cjk(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "\xe4\xb8\xad"; // U+4E2D
    return text;
}

class MyRichTextTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        addTextStyles();
    }
};

TEST(RichMarkupColours, NumbersReadInEveryBaseWithRedInTheLowestByte)
{
    struct Case {
        const char* text;
        std::uint32_t value;
    };
    const Case cases[] = {{"0xffffffff", 0xFFFFFFFFu}, {"0XFF0000FF", 0xFF0000FFu}, {"0377", 255u},
                          {"4278190335", 0xFF0000FFu}, {"12abc", 12u},            {"zz", 0u},
                          {"", 0u}};
    for (const Case& c : cases)
        EXPECT_EQ(parseColourNumber(c.text), c.value) << c.text;
    EXPECT_EQ(parseColourNumber(nullptr), 0u);
    const Color4B red = colourFromNumber(0xFF0000FFu);
    EXPECT_EQ(red, Color4B(255, 0, 0, 255));
    // Six hexadecimal digits leave alpha at 0.
    EXPECT_EQ(colourFromNumber(parseColourNumber("0x00ff00")).a, 0);
}

TEST_F(MyRichTextTest, StyleFirstThenExplicitAttributesOverride)
{
    std::vector<RichMarkupItem> items;
    RichRunStyle defaults;
    ASSERT_TRUE(parseRichMarkup("<codelist><code ts=\"2\">a</code><p/><code ts=\"1\" color=\"0xffffffff\" "
                                "size=\"30\" shadow=\"1\" outline=\"0\">b</code><x>c</x><code ts=\"99\">d</code>"
                                "</codelist>",
                                defaults, items));
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].run.colour, Color4B(0, 200, 0, 255));
    EXPECT_EQ(items[0].run.fontSize, 18);
    EXPECT_TRUE(items[1].lineBreak);
    EXPECT_EQ(items[2].run.colour, Color4B(255, 255, 255, 255));
    EXPECT_EQ(items[2].run.fontSize, 30);
    EXPECT_TRUE(items[2].run.shadow);
    // An unknown style number changes nothing.
    EXPECT_EQ(items[3].run.fontSize, defaults.fontSize);
    EXPECT_FALSE(parseRichMarkup("5 < 6", defaults, items));
    EXPECT_TRUE(items.empty());
}

TEST_F(MyRichTextTest, RunsSitSideBySideAndIgnoreLineBreaks)
{
    MyRichText* text = MyRichText::create();
    ASSERT_NE(text, nullptr);
    text->setMarkup("<codelist><code ts=\"2\">ab</code><p/><code color=\"4278190335\" size=\"30\">cd</code>"
                    "</codelist>");
    const auto& runs = text->getRunLabels();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0]->getTTFConfig().fontSize, 18.f);
    EXPECT_EQ(runs[1]->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(runs[1]->getTTFConfig().fontSize, 30.f);
    EXPECT_FLOAT_EQ(runs[1]->getPositionX(), runs[0]->getContentSize().width);
    EXPECT_EQ(text->getTextWidth(),
              static_cast<int>(runs[0]->getContentSize().width + runs[1]->getContentSize().width));
}

TEST_F(MyRichTextTest, EmptyMarkupKeepsTheTextAndBrokenMarkupShowsWhole)
{
    MyRichText* text = MyRichText::create();
    text->setMarkup("<codelist><code>kept</code></codelist>");
    text->setMarkup("");
    text->setMarkup(nullptr);
    ASSERT_EQ(text->getRunLabels().size(), 1u);
    EXPECT_EQ(text->getRunLabels()[0]->getString(), "kept");
    text->setMarkup("5 < 6");
    ASSERT_EQ(text->getRunLabels().size(), 1u);
    EXPECT_EQ(text->getRunLabels()[0]->getString(), "5 < 6");
    text->setText("");
    ASSERT_EQ(text->getRunLabels().size(), 1u);
    EXPECT_EQ(text->getRunLabels()[0]->getString(), "");
    text->setMarkup("<codelist/>");
    EXPECT_TRUE(text->getRunLabels().empty());
}

TEST(RichTextAlignment, TheBlockIsPlacedByBothAlignments)
{
    struct Case {
        int h, v;
        float width;
        float x, y;
    };
    // Box 200 x 50, text 20 high.
    const Case cases[] = {{1, 0, 120.f, 40.f, 40.f}, {1, 1, 260.f, -30.f, 25.f}, {2, 2, 120.f, 80.f, 10.f},
                          {0, 5, 120.f, 0.f, 0.f},   {7, 0, 260.f, 0.f, 40.f}};
    for (const Case& c : cases) {
        const Vec2 at = richTextOrigin(c.h, c.v, Size(200.f, 50.f), Size(c.width, 20.f));
        EXPECT_FLOAT_EQ(at.x, c.x) << c.h << "," << c.v;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.h << "," << c.v;
    }
}

TEST_F(MyRichTextTest, AlignmentFollowsTheMeasuredTextAndTheBoxSize)
{
    MyRichText* text = MyRichText::create();
    text->setText("centre me");
    text->setAlignment(1, 1);
    text->setContentSize(Size(200.f, 50.f));
    const float w = text->getTextBounds().size.width;
    ASSERT_GT(w, 0.f);
    EXPECT_FLOAT_EQ(text->getTextNode()->getPositionX(), (200.f - w) / 2.f);
    EXPECT_FLOAT_EQ(text->getTextNode()->getPositionY(), 25.f);
    EXPECT_EQ(text->getTextRight(), static_cast<int>((200.f - w) / 2.f + w));
}

TEST_F(MyRichTextTest, SegmentsTakeTheirColourOrTheDefaultAndAMarkupHeadWins)
{
    MyRichText* text = MyRichText::create();
    std::vector<RichTextSegment> segments = {{"a", 0, false}, {"b", 0xFF00FF00u, false}};
    text->setSegments(&segments);
    ASSERT_EQ(text->getRunLabels().size(), 2u);
    EXPECT_EQ(text->getRunLabels()[0]->getColor(), Color3B(255, 255, 255));
    EXPECT_EQ(text->getRunLabels()[1]->getColor(), Color3B(0, 255, 0));
    segments = {{"<codelist><code>m</code></codelist>", 0, true}, {"ignored", 0, false}};
    text->setSegments(&segments);
    ASSERT_EQ(text->getRunLabels().size(), 1u);
    EXPECT_EQ(text->getRunLabels()[0]->getString(), "m");
    text->setSegments(nullptr);
    EXPECT_EQ(text->getRunLabels().size(), 1u);
}

TEST_F(MyRichTextTest, ACloneKeepsTheDefaultsButNoText)
{
    MyRichText* text = MyRichText::create();
    text->defaultFontSize = 31;
    text->defaultColour = Color4B(1, 2, 3, 255);
    text->setText("abc");
    auto* copy = dynamic_cast<MyRichText*>(text->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->defaultFontSize, 31);
    EXPECT_EQ(copy->defaultColour, Color4B(1, 2, 3, 255));
    EXPECT_TRUE(copy->getRunLabels().empty());
}

// ---- the log rows

RichLogLines logOf(float wrap, int fontSize = 24)
{
    RichLogLines log;
    log.wrapWidth = wrap;
    log.defaults.fontSize = fontSize;
    return log;
}

TEST(RichLogBreaking, WideCharactersBreakAfterEveryFourAtSize24InWidth100)
{
    RichLogLines log = logOf(100.f);
    log.appendText(cjk(30).c_str());
    ASSERT_EQ(log.lineCount(), 8);
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(log.lines()[i].size(), 1u);
        EXPECT_EQ(log.lines()[i][0].style.text, cjk(4)) << i;
        EXPECT_FLOAT_EQ(log.lines()[i][0].x, 3.f);
    }
    EXPECT_EQ(log.lines()[7][0].style.text, cjk(2));
}

TEST(RichLogBreaking, LatinWrapsAtWordStartsAndALongWordOverflowsUncut)
{
    RichLogLines log = logOf(140.f, 20);
    log.appendText("aaaa bbbb cccc");
    // "aaaa bbbb" is about 101 wide at 20 points; " cccc" moves down whole with its blank.
    ASSERT_GE(log.lineCount(), 2);
    EXPECT_EQ(log.lines()[0][0].style.text, "aaaa bbbb");
    EXPECT_EQ(log.lines()[1][0].style.text, " cccc");

    RichLogLines wide = logOf(100.f);
    const std::string word(40, 'W');
    wide.appendText(word.c_str());
    EXPECT_EQ(wide.lines()[0][0].style.text, word);
    wide.appendText("next");
    EXPECT_EQ(wide.lines().back()[0].style.text, "next");
}

TEST(RichLogBreaking, AMarkClosingAWordGoesDownWithItAndOneOpeningAWordWithTheWordAfter)
{
    struct Case {
        const char* text;
        char mark; // the row is full at its first one
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"The granary is empty. Have you", '.', "The granary is", " empty."},
        {"Well, then", ',', "Well,", " then"}, // alone on its row the word keeps its comma and overflows
        {"Halt at once! Who", '!', "Halt at", " once!"},
        {"Who goes there? Me", '?', "Who goes", " there?"},
        {"They ask: why", ':', "They", " ask:"},
        {"We wait; you go", ';', "We", " wait;"},
        {"Is it you?! Yes", '!', "Is it", " you?!"},
        {"It holds 1.5 sacks", '.', "It holds", " 1.5"},
        {"He said (later)", '(', "He said ", "(later)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = c.text;
        const std::size_t at = text.find(c.mark);
        ASSERT_NE(at, std::string::npos);
        // The row ends half a point short of the mark's right edge: everything before it fits.
        float width = 3.f - 0.5f;
        for (std::size_t k = 0; k <= at; ++k)
            width += RichLogLines::glyphWidth(static_cast<char16_t>(text[k]), 24);
        RichLogLines log = logOf(width);
        log.appendText(c.text);
        ASSERT_GE(log.lineCount(), 2);
        EXPECT_EQ(log.lines()[0][0].style.text, c.first);
        EXPECT_EQ(log.lines()[1][0].style.text.rfind(c.second, 0), 0u) << log.lines()[1][0].style.text;
    }
}

// Each row's texts, its runs joined by "|".
std::vector<std::string> rowTexts(const RichLogLines& log)
{
    std::vector<std::string> rows;
    for (const RichLogLine& line : log.lines()) {
        std::string row;
        for (const RichLogRun& run : line)
            row += (row.empty() ? "" : "|") + run.style.text;
        rows.push_back(row);
    }
    return rows;
}

TEST(RichLogBreaking, AClosingMarkInARunOfItsOwnTakesTheWordItClosesDownWithIt)
{
    const std::string wide = cjk(2);
    struct Case {
        std::vector<std::string> runs; // each in a colour of its own
        std::vector<std::string> rows; // the row is full just before the run that opens with the mark
    };
    const Case cases[] = {
        // The name in its colour goes down with its full stop, the blank before it with them as within a run.
        {{"The granary of ", "Nysford", ". Send carts"}, {"The granary of", " |Nysford|. Send carts"}},
        {{"Halt, ", "Harth", "!"}, {"Halt,", " |Harth|!"}},
        // A word made of three runs goes down whole.
        {{"Sent to ", "Nys", "ford", ","}, {"Sent to", " |Nys|ford|,"}},
        // A wide character closed by a full stop goes down with it; the one before it stays.
        {{"He took " + wide, "."}, {"He took " + cjk(1), cjk(1) + "|."}},
        // A word alone on its row keeps its mark and overflows.
        {{"Nysford", "."}, {"Nysford|."}},
        // A run opening with a blank starts a word: nothing goes down with it.
        {{"The granary", " is"}, {"The granary", " is"}},
    };
    for (const Case& c : cases) {
        std::string markup = "<codelist>";
        std::string before;
        for (std::size_t r = 0; r < c.runs.size(); ++r) {
            markup += "<code color=\"0xff" + std::string(r % 2 ? "00ff00" : "0000ff") + "\">" + c.runs[r] + "</code>";
            if (r + 1 < c.runs.size())
                before += c.runs[r];
        }
        markup += "</codelist>";
        SCOPED_TRACE(markup);
        // The row ends half a point short of the last run's first unit: everything before it fits.
        const std::u16string units = utf8ToUtf16(before + c.runs.back().substr(0, 1));
        float width = 3.f - 0.5f;
        for (char16_t unit : units)
            width += RichLogLines::glyphWidth(unit, 24);
        RichLogLines log = logOf(width);
        ASSERT_TRUE(log.appendMarkup(markup.c_str()));
        EXPECT_EQ(rowTexts(log), c.rows);
        // Each run starts where the one before it on its row ends.
        for (const RichLogLine& line : log.lines()) {
            float x = 3.f;
            for (const RichLogRun& run : line) {
                EXPECT_FLOAT_EQ(run.x, x) << run.style.text;
                for (char16_t unit : utf8ToUtf16(run.style.text))
                    x += RichLogLines::glyphWidth(unit, 24);
            }
        }
        // The runs keep their colours on the row they went down to: the second run is green.
        for (const RichLogLine& line : log.lines())
            for (const RichLogRun& run : line)
                if (run.style.text == c.runs[1]) {
                    EXPECT_EQ(run.style.colour, Color4B(0, 255, 0, 255)) << run.style.text;
                }
    }
}

TEST(RichLogBreaking, LineFeedsBreakAndCarriageReturnsVanish)
{
    RichLogLines log = logOf(1000.f);
    // Plain text: the XML reader would turn the carriage return into a line feed.
    log.appendText("ab\ncd\r");
    ASSERT_EQ(log.lineCount(), 2);
    EXPECT_EQ(log.lines()[0][0].style.text, "ab");
    EXPECT_EQ(log.lines()[1][0].style.text, "cd");
}

TEST(RichLogBreaking, RunsOfOneLineFollowEachOtherAndPBreaks)
{
    RichLogLines log = logOf(1000.f);
    ASSERT_TRUE(log.appendMarkup("<codelist><code>ab</code><code>c</code></codelist>"));
    ASSERT_EQ(log.lineCount(), 1);
    ASSERT_EQ(log.lines()[0].size(), 2u);
    const float ab = RichLogLines::glyphWidth('a', 24) + RichLogLines::glyphWidth('b', 24);
    EXPECT_FLOAT_EQ(log.lines()[0][1].x, 3.f + ab);
    ASSERT_TRUE(log.appendMarkup("<codelist><code>ab</code><p/><code>c</code></codelist>"));
    EXPECT_EQ(log.lineCount(), 3);
    EXPECT_FLOAT_EQ(log.lines()[2][0].x, 3.f);
}

TEST(RichLogBreaking, OnAKnownPageARunTooFaintToReadTakesThePagesInk)
{
    const Color4B ink(15, 49, 87, 255);
    struct Case {
        const char* colour;
        Color4B shown;
    };
    // On parchment: cream and pale yellow fade into it, a dark red and a near black read.
    const Case cases[] = {{"0xffe6f0fa", ink}, {"0xff80ffff", ink}, {"0xff000080", Color4B(128, 0, 0, 255)},
                          {"0xff202020", Color4B(32, 32, 32, 255)}};
    for (const Case& c : cases) {
        RichLogLines log = logOf(1000.f);
        log.defaults.colour = ink;
        log.pageColour = Color3B(228, 216, 189);
        ASSERT_TRUE(log.appendMarkup(
            (std::string("<codelist><code color=\"") + c.colour + "\">words</code></codelist>").c_str()));
        ASSERT_EQ(log.lineCount(), 1);
        EXPECT_EQ(log.lines()[0][0].style.colour, c.shown) << c.colour;
    }
    RichLogLines unknown = logOf(1000.f);
    ASSERT_TRUE(unknown.appendMarkup("<codelist><code color=\"0xffe6f0fa\">words</code></codelist>"));
    EXPECT_EQ(unknown.lines()[0][0].style.colour, Color4B(250, 240, 230, 255)) << "no page, no change";
}

TEST(RichLogBreaking, PlainTextAsMarkupAppendsNothingAndTheMaximumDropsTheOldest)
{
    RichLogLines log = logOf(1000.f);
    EXPECT_FALSE(log.appendMarkup("plain words"));
    EXPECT_FALSE(log.appendMarkup(""));
    EXPECT_EQ(log.lineCount(), 0);
    log.maxLines = 3;
    for (const char* t : {"one", "two", "three", "four"})
        log.appendText(t);
    ASSERT_EQ(log.lineCount(), 3);
    EXPECT_EQ(log.lines()[0][0].style.text, "two");
    EXPECT_EQ(log.lines()[2][0].style.text, "four");
}

// What a reader sees of a log: every row's runs with their place, text, size and colour.
std::vector<std::string> seen(const RichLogLines& log)
{
    std::vector<std::string> rows;
    for (const RichLogLine& line : log.lines()) {
        std::string row;
        for (const RichLogRun& run : line)
            row += std::to_string(run.x) + ":" + std::to_string(run.style.fontSize) + ":" +
                   std::to_string(run.style.colour.g) + ":" + run.style.text + "|";
        rows.push_back(row);
    }
    return rows;
}

TEST(RichLogBreaking, APlainRunReadsAsTheXmlReaderReadsIt)
{
    // The same line with a blank in its root tag always goes through the XML reader.
    const std::string texts[] = {"",         "plain words", "a > b",      "]]>",         "  spaced  ",
                           "tab\there", "line\nfeed", "\x01\x7f",   cjk(3).c_str(), "\"quoted\" 'too'",
                           "a&amp;b",  "a\rb",        "a<b/>c",     "</code>"};
    RichRunStyle defaults;
    defaults.fontSize = 17;
    defaults.colour = Color4B(1, 2, 3, 4);
    for (const std::string& words : texts) {
        std::vector<RichMarkupItem> quick, read;
        const std::string body = std::string("<code>") + words + "</code></codelist>";
        const bool quickOk = parseRichMarkup(("<codelist>" + body).c_str(), defaults, quick);
        ASSERT_EQ(quickOk, parseRichMarkup(("<codelist >" + body).c_str(), defaults, read)) << words;
        ASSERT_EQ(quick.size(), read.size()) << words;
        for (std::size_t i = 0; i < quick.size(); ++i) {
            EXPECT_EQ(quick[i].lineBreak, read[i].lineBreak) << words;
            EXPECT_EQ(quick[i].run.text, read[i].run.text) << words;
            EXPECT_EQ(quick[i].run.fontSize, read[i].run.fontSize) << words;
            EXPECT_EQ(quick[i].run.colour, read[i].run.colour) << words;
        }
    }
}

TEST(RichLogBreaking, ALogLaidOutWhenReadShowsTheRowsOfOneLaidOutAtOnce)
{
    // Long lines that wrap, line breaks, styled runs, text that is not markup, and more lines than the log
    // keeps, read at several points on the way.
    std::vector<std::string> markups;
    for (int i = 0; i < 40; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 5) {
        case 0: markups.push_back("<codelist><code>line " + n + " with words enough to wrap twice over</code></codelist>"); break;
        case 1: markups.push_back("<codelist><code size=\"30\">big " + n + "</code><p/><code>after</code></codelist>"); break;
        case 2: markups.push_back("not markup " + n); break;
        case 3: markups.push_back("<codelist><code color=\"0xff00ff00\">" + cjk(i % 9 + 1) + "</code></codelist>"); break;
        default: markups.push_back("<codelist><code>a &amp; b " + n + "</code><code>tail</code></codelist>"); break;
        }
    }
    for (int maxLines : {1, 7, 500}) {
        RichLogLines atOnce = logOf(160.f, 20);
        RichLogLines later = logOf(160.f, 20);
        atOnce.maxLines = later.maxLines = maxLines;
        later.setLaidOutWhenRead(true);
        for (std::size_t i = 0; i < markups.size(); ++i) {
            EXPECT_EQ(atOnce.appendMarkup(markups[i].c_str()), later.appendMarkup(markups[i].c_str())) << i;
            if (i % 13 == 0) {
                ASSERT_EQ(seen(later), seen(atOnce)) << maxLines << " after " << i;
            }
        }
        EXPECT_EQ(seen(later), seen(atOnce)) << maxLines;
        EXPECT_EQ(later.lineCount(), atOnce.lineCount()) << maxLines;
        later.clear();
        EXPECT_EQ(later.lineCount(), 0);
    }
}

// The report log writes one header into each of its tabs: a text read again, in logs of other sizes and after
// other texts, shows as it shows when read the first time, and text that is not markup stays dropped.
TEST(RichLogBreaking, ALogLaidOutWhenReadShowsATextWrittenAgainAsTheFirstTime)
{
    const std::string header = "<codelist><code color=\"0xff00ff00\">Spring</code><code> of the year 190</code></codelist>";
    const std::string broken = "<codelist><code>unclosed</codelist>";
    const std::string other = "<codelist><code size=\"30\">big</code><p/><code>after</code></codelist>";
    const std::vector<std::string> written = {header, broken, header, other, header, broken, header};
    for (int fontSize : {20, 24, 20}) {
        RichLogLines atOnce = logOf(120.f, fontSize);
        RichLogLines later = logOf(120.f, fontSize);
        later.setLaidOutWhenRead(true);
        for (const std::string& markup : written)
            EXPECT_EQ(atOnce.appendMarkup(markup.c_str()), later.appendMarkup(markup.c_str())) << markup;
        EXPECT_EQ(seen(later), seen(atOnce)) << fontSize;
        EXPECT_FALSE(later.appendMarkup(broken.c_str()));
    }
}

TEST(RichLogBreaking, WidthTableSamples)
{
    struct Case {
        char16_t unit;
        float factor;
    };
    const Case cases[] = {{u'\n', 0.f},    {u' ', 0.224f},  {u'i', 0.289f},  {u'I', 0.312f}, {u'-', 0.354f},
                          {u'5', 0.565f},  {u'W', 0.889f},  {u'@', 0.968f},  {u'\t', 1.f},   {127, 1.f},
                          {u'\xe9', 1.f},  {u'\u4e2d', 1.f}, {u'm', 0.945f}, {u'"', 0.509f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RichLogLines::unitWidth(c.unit, 100), 100.f * c.factor) << int(c.unit);
}

TEST_F(MyRichTextTest, TheLogShowsRowsInViewWithTheirColoursAndHidesAlphaZero)
{
    MyRichScrollView2* view = MyRichScrollView2::create(Size(300.f, 200.f));
    ASSERT_NE(view, nullptr);
    scene->addChild(view);
    EXPECT_FLOAT_EQ(view->lines().wrapWidth, 300.f - MyRichScrollView2::kScrollBarColumn);
    view->appendMarkup("<codelist><code color=\"0xff0000ff\">red</code><code color=\"0x00ff00\">gone</code>"
                       "</codelist>");
    auto shown = view->visibleRowLabels();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->getString(), "red");
    EXPECT_EQ(shown[0]->getTextColor(), Color4B(255, 0, 0, 255));
    EXPECT_EQ(shown[1]->getTextColor().a, 0);
    for (int i = 0; i < 50; ++i)
        view->appendText(("row " + std::to_string(i)).c_str());
    view->scrollToEnd();
    shown = view->visibleRowLabels();
    ASSERT_FALSE(shown.empty());
    EXPECT_LT(shown.size(), 20u);
    EXPECT_EQ(shown.back()->getString(), "row 49");
    view->clearRows();
    EXPECT_EQ(view->lines().lineCount(), 0);
    EXPECT_TRUE(view->visibleRowLabels().empty());
}

// A row is seen whole or not at all: at the top of a short log and at the end of a long one scrolled there, no
// label crosses the view's top or bottom edge (the battle log's view is fourteen rows of 25 + 8 high).
TEST_F(MyRichTextTest, NoRowOfTheLogIsCutByTheViewsEdges)
{
    MyRichScrollView2* view = MyRichScrollView2::create(Size(295.f, 462.f));
    ASSERT_NE(view, nullptr);
    scene->addChild(view);
    view->setFontSize(25);
    view->setItemSpacing(8);
    const Rect box(view->convertToWorldSpace(Vec2::ZERO), view->getContentSize());
    auto expectWhole = [&](const char* when) {
        const auto shown = view->visibleRowLabels();
        ASSERT_FALSE(shown.empty()) << when;
        for (Label* row : shown) {
            const Size size = row->getContentSize();
            const Vec2 anchor = row->getAnchorPoint();
            const Vec2 low = row->getParent()->convertToWorldSpace(
                Vec2(row->getPositionX(), row->getPositionY() - anchor.y * size.height));
            const float top = low.y + size.height;
            if (top <= box.getMinY() || low.y >= box.getMaxY())
                continue; // wholly outside: the view's clipping hides it
            EXPECT_GE(low.y, box.getMinY() - 0.5f) << when << ": " << row->getString();
            EXPECT_LE(top, box.getMaxY() + 0.5f) << when << ": " << row->getString();
        }
    };
    for (int i = 0; i < 3; ++i)
        view->appendText(("line " + std::to_string(i)).c_str());
    expectWhole("a short log");
    for (int i = 3; i < 40; ++i)
        view->appendText(("line " + std::to_string(i)).c_str());
    view->scrollToEnd();
    expectWhole("a long log at its end");
    view->removeFromParent();
}

// The labels of a long message stay inside the view, whatever the face's widths (wider ones than the
// estimates made the attack alert's message run past its box), at the sizes the screens use.
TEST_F(MyRichTextTest, EveryRowOfAWrappedMessageEndsInsideTheView)
{
    for (int size : {20, 25, 28}) {
        SCOPED_TRACE(size);
        MyRichScrollView2* view = MyRichScrollView2::create(Size(333.f, 400.f));
        ASSERT_NE(view, nullptr);
        scene->addChild(view);
        view->setFontSize(size);
        view->appendMarkup("<codelist><code>Osk Gwyn stands before the walls with 6000 soldiers: Nysford is under "
                           "siege! What do we do? Wandering Mummers, Hammerwood and Whitmoor await word.</code>"
                           "</codelist>");
        const auto shown = view->visibleRowLabels();
        ASSERT_GT(shown.size(), 2u);
        std::string joined;
        for (Label* row : shown) {
            EXPECT_LE(row->getPositionX() + row->getContentSize().width, 333.f - MyRichScrollView2::kScrollBarColumn)
                << row->getString();
            joined += row->getString();
        }
        EXPECT_NE(joined.find("await word."), std::string::npos) << "nothing is lost: " << joined;
        view->removeFromParent();
    }
}

// A word wrapped down keeps the blank before it in its row's text, yet every row's letters start at the
// margin: the talk box's second line began a blank further in ("...and wins\n Tide Hauberk.").
TEST_F(MyRichTextTest, AWrappedRowsLettersStartWhereTheFirstRowsDo)
{
    MyRichScrollView2* view = MyRichScrollView2::create(Size(333.f, 400.f));
    ASSERT_NE(view, nullptr);
    scene->addChild(view);
    view->setFontSize(25);
    view->appendMarkup("<codelist><code>Ardane Jarek is the champion of the tournament and wins Tide Hauberk, "
                       "Crownbreaker Maul and the crowd's cheers.</code></codelist>");
    std::map<int, float> rowStarts;
    for (Label* row : view->visibleRowLabels())
        if (rowStarts.count(row->getTag()) == 0)
            rowStarts[row->getTag()] = row->getPositionX() + row->getLetterBounds().getMinX();
    ASSERT_GT(rowStarts.size(), 1u);
    for (const auto& [row, x] : rowStarts)
        EXPECT_NEAR(x, rowStarts.begin()->second, 1.f) << "row " << row;
    view->removeFromParent();
}

} // namespace
