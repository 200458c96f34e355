#include "LogLines.h"
#include <gtest/gtest.h>

#include "common/XMLDocment.h"

#include <cstdint>
#include <limits>
#include <string>

namespace {

TEST(XMLDocment, AttributesWithDefaults)
{
    CXMLDocment doc(R"(<a x="5" e="" t="abc" f="2.5" big="18446744073709551615" n="12x"/>)");
    ASSERT_TRUE(doc.loaded());
    CXMLNode a = doc.rootElement();
    ASSERT_FALSE(a.isNull());
    EXPECT_STREQ(a.name(), "a");
    struct Case {
        const char* name;
        int value;
    };
    // Text after the digits is no number: "12x" once read as 12.
    const Case cases[] = {{"x", 5}, {"y", 7}, {"e", 0}, {"t", 0}, {"n", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(a.attributeInt(c.name, 7), c.value) << c.name;
    }
    EXPECT_FLOAT_EQ(a.attributeFloat("f", 1.0f), 2.5f);
    EXPECT_FLOAT_EQ(a.attributeFloat("none", 1.0f), 1.0f);
    EXPECT_EQ(a.attributeUInt64("big", 3), 18446744073709551615ull);
    EXPECT_EQ(a.attributeUInt64("t", 3), 0u);
    EXPECT_EQ(a.attributeUInt64("none", 3), 3u);
    EXPECT_EQ(a.attribute("none"), nullptr);
}

// The readers mostly ask in the order written, but any order, a repeat, a missing name between two and a name
// that is the start of another find the attribute asked for.
TEST(XMLDocment, AttributesInAnyOrderOfAsking)
{
    CXMLDocment doc(R"(<g a1="1" a2="2" a10="10" a3="3" a11="11"/>)");
    CXMLNode g = doc.rootElement();
    ASSERT_FALSE(g.isNull());
    struct Case {
        const char* name;
        int value;
    };
    const Case asked[] = {{"a1", 1},   {"a2", 2},   {"a3", 3}, {"a11", 11}, {"a1", 1},   {"a9", -1},
                          {"a10", 10}, {"a10", 10}, {"a2", 2}, {"a", -1},   {"a11", 11}, {"a3", 3}};
    for (const Case& c : asked)
        EXPECT_EQ(g.attributeInt(c.name, -1), c.value) << c.name;
    const CXMLNode copy = g; // a copy asks from where the original stands, and finds the same
    EXPECT_EQ(copy.attributeInt("a1", -1), 1);
}

TEST(XMLDocment, NumbersAreReadWithTheirChecksAndABadOneIsToldWithItsAttribute)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr std::uint64_t kMax64 = std::numeric_limits<std::uint64_t>::max();
    enum Told { kFine, kPast, kNoNumber };
    struct Case {
        const char* text;
        int asInt;
        Told intTold;
        std::uint64_t asUInt64;
        Told uint64Told;
    };
    const Case cases[] = {
        {"5", 5, kFine, 5, kFine},
        {"007", 7, kFine, 7, kFine},
        {"2147483647", kMax, kFine, 2147483647u, kFine},
        {"-2147483648", kMin, kFine, 0, kNoNumber},
        // Past the int's range: no longer wrapped into it (4294967346 once read as 50).
        {"2147483648", kMax, kPast, 2147483648u, kFine},
        {"4294967346", kMax, kPast, 4294967346u, kFine},
        {"-2147483649", kMin, kPast, 0, kNoNumber},
        {"-4294967246", kMin, kPast, 0, kNoNumber},
        {"18446744073709551615", kMax, kPast, kMax64, kFine},
        {"18446744073709551616", kMax, kPast, kMax64, kPast},
        {"999999999999999999999999999999", kMax, kPast, kMax64, kPast},
        // Signs: one, before the digits; an unsigned number takes a plus only.
        {"+7", 7, kFine, 7, kFine},
        {"-0", 0, kFine, 0, kNoNumber},
        {"-7", -7, kFine, 0, kNoNumber},
        {"+-7", 0, kNoNumber, 0, kNoNumber},
        {"--7", 0, kNoNumber, 0, kNoNumber},
        {"7-", 0, kNoNumber, 0, kNoNumber},
        {"+", 0, kNoNumber, 0, kNoNumber},
        // Spaces around the number are allowed, inside it they are not.
        {" 12 ", 12, kFine, 12, kFine},
        {"\t12\n", 12, kFine, 12, kFine},
        {"- 5", 0, kNoNumber, 0, kNoNumber},
        {"1 2", 0, kNoNumber, 0, kNoNumber},
        {"", 0, kNoNumber, 0, kNoNumber},
        {"   ", 0, kNoNumber, 0, kNoNumber},
        // Hex, fractions and exponents are no whole numbers (atoi read their first digits).
        {"0x1A", 0, kNoNumber, 0, kNoNumber},
        {"1A", 0, kNoNumber, 0, kNoNumber},
        {"1e3", 0, kNoNumber, 0, kNoNumber},
        {"2.5", 0, kNoNumber, 0, kNoNumber},
        {"12x", 0, kNoNumber, 0, kNoNumber},
        {"\xd9\xa3", 0, kNoNumber, 0, kNoNumber}, // a digit of another script
    };
    auto told = [](const LogLines& log, Told expected) {
        if (expected == kFine)
            return log.lines.empty();
        return log.contains(expected == kPast ? "is past the range" : "is not a whole number") &&
               log.contains("<n> v=");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        std::string escaped;
        for (char ch : std::string(c.text))
            escaped += ch == '\t' ? std::string("&#9;") : ch == '\n' ? std::string("&#10;") : std::string(1, ch);
        CXMLDocment doc(("<n v=\"" + escaped + "\"><c>" + c.text + "</c></n>").c_str());
        ASSERT_TRUE(doc.loaded());
        const CXMLNode n = doc.rootElement();
        {
            LogLines log;
            EXPECT_EQ(n.attributeInt("v", 99), c.asInt);
            EXPECT_TRUE(told(log, c.intTold));
        }
        {
            LogLines log;
            EXPECT_EQ(n.attributeUInt64("v", 99), c.asUInt64);
            EXPECT_TRUE(told(log, c.uint64Told));
        }
        {
            LogLines log;
            // A child's text is read as an attribute is; a child of blanks alone has no text and gives the
            // default.
            const bool hasText = n.childText("c") != nullptr;
            EXPECT_EQ(hasText, std::string(c.text).find_first_not_of(" \t\n") != std::string::npos);
            EXPECT_EQ(n.childInt("c", 99), hasText ? c.asInt : 99);
            if (c.intTold == kFine || !hasText)
                EXPECT_TRUE(log.lines.empty());
            else
                EXPECT_TRUE(log.contains("<n> c=\""));
        }
    }
}

TEST(XMLDocment, BrokenTextsLoadNothing)
{
    const char* texts[] = {"", "<a><b></a>", "<a x=5/>", "no markup", "<a></a><"};
    for (const char* text : texts) {
        LogLines log;
        testing::internal::CaptureStdout();
        CXMLDocment doc(text, 0, "story/sample/stage.xml");
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(doc.loaded()) << text;
        EXPECT_TRUE(doc.rootElement().isNull()) << text;
        EXPECT_TRUE(doc.firstElement("a").isNull()) << text;
        // The error line goes to the log with the file's name, never into a headless run's output.
        EXPECT_EQ(out, "") << text;
        EXPECT_TRUE(log.contains("XML: cannot read story/sample/stage.xml: Error=")) << text;
    }
    CXMLDocment none(nullptr);
    EXPECT_FALSE(none.loaded());
}

TEST(XMLDocment, NavigationAndTexts)
{
    CXMLDocment doc("<root><c>one</c><d/><c><e/>tail</c><f> 7 </f><c/></root><second/>");
    ASSERT_TRUE(doc.loaded());
    CXMLNode root = doc.rootElement();
    EXPECT_EQ(root.childCount(), 5);
    EXPECT_EQ(root.childCountNamed("c"), 3);
    EXPECT_EQ(root.childCountNamed(nullptr), 5);
    EXPECT_FALSE(doc.firstElement("second").isNull());

    CXMLNode c = root.firstChild("c");
    EXPECT_STREQ(c.text(), "one");
    EXPECT_EQ(c.textLength(), 3);
    EXPECT_STREQ(c.nextSibling().name(), "d");
    CXMLNode c2 = c.nextSiblingNamed("c");
    EXPECT_EQ(c2.text(), nullptr); // first child is an element
    EXPECT_EQ(c2.textLength(), 0);
    EXPECT_STREQ(root.childText("c"), "one");
    EXPECT_EQ(root.childInt("f", 3), 7);
    EXPECT_EQ(root.childInt("d", 3), 3);
    EXPECT_EQ(root.childText("missing"), nullptr);
    EXPECT_STREQ(root.firstChildAny().name(), "c");

    int walked = 0;
    for (CXMLNode n = root.firstChild("c"); n; n = n.nextSiblingNamed("c")) {
        ++walked;
    }
    EXPECT_EQ(walked, 3);
    EXPECT_TRUE(CXMLNode().firstChild("c").isNull()); // navigation from the null node stays null
    EXPECT_EQ(CXMLNode().childCount(), 0);
}

TEST(XMLDocment, WhiteSpaceKeptAndEntitiesDecoded)
{
    CXMLDocment doc("<t>  a &amp; b  </t>");
    ASSERT_TRUE(doc.loaded());
    EXPECT_STREQ(doc.rootElement().text(), "  a & b  ");
}

} // namespace
