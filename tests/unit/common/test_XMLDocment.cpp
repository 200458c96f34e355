#include "LogLines.h"
#include <gtest/gtest.h>

#include "common/XMLDocment.h"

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
    const Case cases[] = {{"x", 5}, {"y", 7}, {"e", 0}, {"t", 0}, {"n", 12}};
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
