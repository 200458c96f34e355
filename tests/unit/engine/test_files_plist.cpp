/*
 * Runs property-list text through the parser behind FileUtils and checks the resulting values, or
 * the empty map and the logged reason when the input is bad. Most cases are parsed from memory;
 * the last test goes through a file to see its path in the message. Tests that read messages swap
 * in a sink that refers to a local vector, so the old sink must be back before that vector goes
 * out of scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"
#include "BuildPaths.h"
#include "LocalFileUtils.h"

using namespace cocos2d;

namespace {

// Passes the length along with the pointer, so text with a zero byte inside reaches the parser
// whole. Each call uses a new LocalFileUtils, so no state is shared between cases.
ValueMap parse(const std::string& text)
{
    LocalFileUtils files;
    return files.getValueMapFromData(text.data(), static_cast<int>(text.size()));
}

std::string plist(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

TEST(Plist, ReadsEveryValueTypeAndNesting)
{
    const ValueMap map = parse(plist(R"(<dict>
        <key>frames</key><dict>
            <key>banner.png</key><dict>
                <key>frame</key><string>{{2,4},{64,32}}</string>
                <key>rotated</key><true/>
                <key>trimmed</key><false/>
            </dict>
        </dict>
        <key>count</key><integer>-12</integer>
        <key>scale</key><real>0.5</real>
        <key>list</key><array><integer>1</integer><string>two</string><array/></array>
        <key>empty</key><string/>
        <key>stamp</key><date>2026-01-01T00:00:00Z</date>
    </dict>)"));
    ASSERT_EQ(map.size(), 6u);
    const auto& frame = map.at("frames").asValueMap().at("banner.png").asValueMap();
    EXPECT_EQ(frame.at("frame").asString(), "{{2,4},{64,32}}");
    // The type is checked as well as the value, since asBool alone would not show that the value
    // is stored as a boolean.
    EXPECT_EQ(frame.at("rotated").getType(), Value::Type::BOOLEAN);
    EXPECT_TRUE(frame.at("rotated").asBool());
    EXPECT_FALSE(frame.at("trimmed").asBool());
    EXPECT_EQ(map.at("count").getType(), Value::Type::INTEGER);
    EXPECT_EQ(map.at("count").asInt(), -12);
    EXPECT_EQ(map.at("scale").getType(), Value::Type::DOUBLE);
    EXPECT_DOUBLE_EQ(map.at("scale").asDouble(), 0.5);
    const auto& list = map.at("list").asValueVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].asString(), "two");
    EXPECT_TRUE(list[2].asValueVector().empty());
    EXPECT_EQ(map.at("empty").asString(), "");
    // A date is kept as its text and not converted.
    EXPECT_EQ(map.at("stamp").asString(), "2026-01-01T00:00:00Z");

    // A bare dictionary without the plist wrapper reads the same way.
    EXPECT_EQ(parse("<dict><key>a</key><integer>99999999999</integer></dict>").at("a").asInt(), INT32_MAX);
}

TEST(Plist, MalformedInputGivesAnEmptyMapAndAMessage)
{
    // 80 arrays, each opened and closed properly, so the nesting depth is the one thing wrong with
    // this input.
    std::string deep;
    for (int i = 0; i < 80; ++i) {
        deep += "<array>";
    }
    for (int i = 0; i < 80; ++i) {
        deep += "</array>";
    }
    struct Case {
        const char* name;
        std::string text;
        const char* logPart;
    };
    // The last two texts contain a zero byte and so need explicit lengths: "<dict>" is 6
    // characters, the zero byte 1 and "</dict>" 7, which makes 14.
    const Case cases[] = {
        {"not xml", "hello there", "not well-formed"},
        {"truncated", plist("<dict><key>a</key><string>b</str"), "not well-formed"},
        {"top array", plist("<array><string>a</string></array>"), "not a dictionary"},
        {"empty plist", plist(""), "not a dictionary"},
        {"key without value", plist("<dict><key>a</key></dict>"), "has no value"},
        {"value without key", plist("<dict><string>a</string></dict>"), "where a <key> belongs"},
        {"unknown element", plist("<dict><key>a</key><blob>1</blob></dict>"), "unknown element <blob>"},
        {"too deep", plist("<dict><key>a</key>" + deep + "</dict>"), "nested deeper"},
        {"binary garbage", std::string("bplist00\xd1\x01\x02\0\x01", 13), "not well-formed"},
        {"nul inside", std::string("<dict>\0</dict>", 14), "not well-formed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        auto previous = setLogSink([&](const std::string& line) { lines.push_back(line); });
        setLogToStderr(false);
        EXPECT_TRUE(parse(c.text).empty());
        // The sink and stderr output are restored before the fatal assertion below, which would
        // otherwise leave the loop body with the global sink still referring to the destroyed
        // vector.
        setLogSink(previous);
        setLogToStderr(true);
        // One bad input gives exactly one message, not a chain of follow-up errors.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.logPart), std::string::npos) << lines[0];
        // Text that came from no file is described as being in memory, where a file's path would
        // otherwise stand.
        EXPECT_NE(lines[0].find("in memory"), std::string::npos) << lines[0];
    }
    LocalFileUtils files;
    setLogToStderr(false);
    // Null data, a zero length and a missing file all give an empty map too. Their messages are
    // not checked, just kept off stderr.
    EXPECT_TRUE(files.getValueMapFromData(nullptr, 10).empty());
    EXPECT_TRUE(files.getValueMapFromData("x", 0).empty());
    EXPECT_TRUE(files.getValueMapFromFile("no/such.plist").empty());
    setLogToStderr(true);
}

TEST(Plist, FileErrorsNameTheFile)
{
    std::vector<std::string> lines;
    auto previous = setLogSink([&](const std::string& line) { lines.push_back(line); });
    setLogToStderr(false);
    LocalFileUtils files;
    const std::string path = std::string(VARKELM_BINARY_DIR) + "/plist_test_bad.plist";
    // A well-formed list whose top element is an array, so the file reads without trouble and is
    // refused for its content.
    ASSERT_TRUE(files.writeStringToFile(plist("<array/>"), path));
    EXPECT_TRUE(files.getValueMapFromFile(path).empty());
    // Removed before the checks below, so that a failing one does not leave the file in the build
    // directory.
    files.removeFile(path);
    setLogSink(previous);
    setLogToStderr(true);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(path), std::string::npos);
}

} // namespace
