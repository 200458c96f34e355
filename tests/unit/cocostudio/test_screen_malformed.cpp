/*
 * Feeds broken or awkward screens to the loader and checks that it gives null with a log line
 * pointing at the fault, or a usable node where the fault is tolerated. Small helpers build the
 * JSON; two tables of MalformedCase go through expectRefused, which writes a text to disk and
 * loads it, one table with createNode and the other with createTimeline. ScreenFaultTest holds the
 * cases that need other checks, such as the count of running actions. The expected texts are parts
 * of the loader's messages, so rewording a message means editing them here too.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "2d/CCSprite.h"
#include "../common/CommonTestFiles.h"
#include "2d/CCActionManager.h"
#include "HeadlessDirector.h"
#include "base/CCDirector.h"
#include "ScreenTestSupport.h"
#include "cocostudio/CocoStudio.h"
#include "cocostudio/ScreenLoader.h"
#include "ui/CocosGUI.h"

using namespace cocos2d;

namespace {

// Wraps a single node in `depth` parents, from the inside out. nested(0) is one node and
// nested(64) is 65 levels, one more than the cap of 64 that the table tests.
std::string nested(int depth)
{
    std::string text = "{\"type\":\"Node\"}";
    for (int i = 0; i < depth; ++i)
        text = "{\"type\":\"Node\",\"children\":[" + text + "]}";
    return text;
}

// Gives a node with `count` empty objects as children; manyChildren(2) ends in "[{},{}]". The
// entries have no type, so the message about the limit can be expected only while the loader
// checks the count before it reads the entries.
std::string manyChildren(int count)
{
    std::string text = "{\"type\":\"Node\",\"children\":[";
    for (int i = 0; i < count; ++i)
        text += i == 0 ? "{}" : ",{}";
    return text + "]}";
}

// Puts `root` in as it stands, without escaping, so it must be complete JSON for the fault under
// test to be the one that is found.
std::string screen(const std::string& root)
{
    return "{\"version\":1,\"root\":" + root + "}";
}

// The root is valid and has tag 3, the number the tracks in the timeline table use as their action
// tag, which leaves the animation as the part at fault.
std::string animated(const std::string& animation)
{
    return "{\"version\":1,\"root\":{\"type\":\"Node\",\"tag\":3},\"animation\":" + animation + "}";
}

// One row of a table. gtest keeps copies of these for the whole run, so the two pointers must
// refer to storage that lasts as long, as string literals do; the text is a std::string because
// the helpers build it.
struct MalformedCase {
    const char* what;
    std::string text;
    // A part of the log line that says what is wrong and where.
    const char* fault;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of
// MalformedCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const MalformedCase& c, std::ostream* os)
{
    *os << c.what;
}

// Joins the director set-up with gtest's parameter access, so a TEST_P body can load nodes and
// read its row through GetParam.
class ScreenMalformedTest : public HeadlessDirectorTest, public ::testing::WithParamInterface<MalformedCase> {
protected:
    // Loads the case's text with `load` from a file named as the game names screens, and expects null and a
    // log line that names the screen and says what is wrong.
    template <typename Load> void expectRefused(Load load)
    {
        // The loader is a template parameter because the two suites pass lambdas with different
        // return types, a node pointer and a timeline pointer; both can be compared with nullptr.
        const MalformedCase& c = GetParam();
        const std::string file = folder.write("broken.json", c.text);
        // Drops the 5 characters of ".json", so "broken.json" becomes "broken.csb". The loader
        // turns that name back into the path of the file just written, while its log must use the
        // .csb name.
        const std::string name = file.substr(0, file.size() - 5) + ".csb";
        // Created after the file is written and just before the load, so the lines it holds belong
        // to this case.
        ScreenLogCapture log;
        EXPECT_EQ(load(name), nullptr) << c.what;
        // Fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(log.lines.empty()) << c.what;
        // The screen's name must be in the last line logged, whereas the fault may be in any
        // captured line.
        EXPECT_NE(log.lines.back().find(name), std::string::npos) << log.all();
        EXPECT_TRUE(log.contains(c.fault)) << c.what << "\n" << log.all();
    }

    // gtest builds a new fixture object for each row, so a folder object serves one case and goes
    // away with it.
    TempFolder folder{"screens_malformed"};
};

// Runs once for each row of the table below.
TEST_P(ScreenMalformedTest, GivesNullAndALogLineNamingTheFile)
{
    expectRefused([](const std::string& name) { return CSLoader::createNode(name); });
}

// Most expected texts start with a path into the JSON, with indexes counted from zero:
// root.children[1].children[0].scale is the scale of the first child of the root's second child.
// Several values sit just past a limit, such as 20001 children against 20000, or nested(64)
// against a depth of 64. The tag 4294967296 is 2 to the power 32, which would turn into 0 if it
// were cut to a 32-bit int instead of being refused. Rows should carry a single fault, since the
// loader may stop at the first one.
INSTANTIATE_TEST_SUITE_P(
    Files, ScreenMalformedTest,
    ::testing::Values(
        MalformedCase{"not JSON", "{\"version\":1,", "not JSON at byte"},
        MalformedCase{"empty", "", "not JSON at byte 0"},
        MalformedCase{"text after the object", screen("{\"type\":\"Node\"}") + "x", "not JSON"},
        MalformedCase{"an array on top", "[]", "expected an object, found an array"},
        MalformedCase{"no version", "{\"root\":{\"type\":\"Node\"}}", "version: missing"},
        MalformedCase{"a later version", "{\"version\":2,\"root\":{\"type\":\"Node\"}}", "version 2 is not supported"},
        MalformedCase{"no root", "{\"version\":1}", "root: missing"},
        MalformedCase{"a root that is no object", "{\"version\":1,\"root\":[]}", "root: expected an object"},
        MalformedCase{"no type", screen("{\"tag\":1}"), "root.type: missing"},
        MalformedCase{"unknown type", screen("{\"type\":\"Gizmo\"}"), "unknown node type \"Gizmo\""},
        MalformedCase{"tag as text", screen("{\"type\":\"Node\",\"tag\":\"7\"}"), "root.tag: expected a whole number"},
        MalformedCase{"fractional tag", screen("{\"type\":\"Node\",\"tag\":1.5}"), "root.tag: expected a whole"},
        MalformedCase{"tag beyond int", screen("{\"type\":\"Node\",\"tag\":4294967296}"), "root.tag"},
        MalformedCase{"negative size", screen("{\"type\":\"Node\",\"size\":[-1,10]}"), "root.size: a value is outside"},
        MalformedCase{"huge size", screen("{\"type\":\"Layout\",\"size\":[1e9,10]}"), "root.size: a value is outside"},
        MalformedCase{"size of one number", screen("{\"type\":\"Node\",\"size\":5}"), "root.size: expected 2 numbers"},
        MalformedCase{"position with text", screen("{\"type\":\"Node\",\"position\":[1,\"a\"]}"), "expected numbers"},
        MalformedCase{"three-number position", screen("{\"type\":\"Node\",\"position\":[1,2,3]}"), "expected 2"},
        MalformedCase{"huge scale", screen("{\"type\":\"Node\",\"scale\":1e6}"), "root.scale: the value is outside"},
        MalformedCase{"opacity above 255", screen("{\"type\":\"Node\",\"opacity\":300}"), "300 is outside 0 to 255"},
        MalformedCase{"short colour", screen("{\"type\":\"Node\",\"color\":[255,0]}"), "root.color: expected 3"},
        MalformedCase{"visible as text", screen("{\"type\":\"Node\",\"visible\":\"yes\"}"), "expected true or false"},
        MalformedCase{"custom as number", screen("{\"type\":\"Node\",\"custom\":12}"),
                      "root.custom: expected a string"},
        MalformedCase{"children as object", screen("{\"type\":\"Node\",\"children\":{}}"),
                      "root.children: expected an"},
        MalformedCase{"a fault deep inside",
                      screen("{\"type\":\"Node\",\"children\":[{\"type\":\"Node\"},{\"type\":\"Node\",\"children\":"
                             "[{\"type\":\"Sprite\",\"scale\":\"big\"}]}]}"),
                      "root.children[1].children[0].scale"},
        MalformedCase{"nesting past the cap", screen(nested(64)), "nested deeper than 64"},
        MalformedCase{"a huge child list", screen(manyChildren(20001)), "children pass the limit of 20000 nodes"},
        MalformedCase{"unknown alignment", screen("{\"type\":\"Text\",\"hAlign\":\"middle\"}"),
                      "\"middle\" is not one of left, center, right"},
        MalformedCase{"outline without colour", screen("{\"type\":\"Text\",\"outline\":{\"size\":2}}"),
                      "root.outline.color: missing"},
        MalformedCase{"absolute picture path", screen("{\"type\":\"Sprite\",\"image\":\"/etc/passwd\"}"),
                      "is not a relative path inside the data"},
        MalformedCase{"picture path leaving the data", screen("{\"type\":\"ImageView\",\"image\":\"res/../../x.png\"}"),
                      "is not a relative path inside the data"},
        MalformedCase{"picture with file and frame",
                      screen("{\"type\":\"ImageView\",\"image\":{\"file\":\"a.png\",\"frame\":\"b.png\"}}"),
                      "root.image: a picture names either a file or a frame"},
        MalformedCase{"picture as number", screen("{\"type\":\"Button\",\"normal\":5}"),
                      "root.normal: expected an obj"},
        MalformedCase{"nested screen without file", screen("{\"type\":\"ProjectNode\"}"), "root.file: missing"},
        MalformedCase{"nested screen outside the data", screen("{\"type\":\"ProjectNode\",\"file\":\"../a.csb\"}"),
                      "root.file: \"../a.csb\" is not a relative path"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A suite of its own, because gtest runs every TEST_P of a suite with all the values given to it;
// in a shared suite the animation rows would also go through createNode.
class ScreenTimelineMalformedTest : public ScreenMalformedTest {};

TEST_P(ScreenTimelineMalformedTest, GivesNullAndALogLineNamingTheFile)
{
    // The same demands as for nodes: null, the screen's name in the last line and the fault in the
    // log.
    expectRefused([](const std::string& name) { return CSLoader::createTimeline(name); });
}

// Frames must rise strictly, so 5 followed by 5 is refused, and a duration must cover the last
// frame, so 4 is too short for a frame at 9. A range may not end before it starts, as 5 to 2 does.
// Tests are named by index, here and in the table above, because gtest allows no spaces in a
// parameter name and the descriptions have them; a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Files, ScreenTimelineMalformedTest,
    ::testing::Values(
        MalformedCase{"not JSON", "{\"version\":1,\"animation\":", "not JSON"},
        MalformedCase{"animation as array", animated("[]"), "animation: expected an object"},
        MalformedCase{"frames out of order",
                      animated("{\"tracks\":[{\"actionTag\":3,\"property\":\"rotation\",\"frames\":[{\"frame\":5,"
                               "\"value\":1},{\"frame\":5,\"value\":2}]}]}"),
                      "animation.tracks[0].frames[1].frame: frames must be in rising order"},
        MalformedCase{"negative frame",
                      animated("{\"tracks\":[{\"actionTag\":3,\"property\":\"rotation\",\"frames\":[{\"frame\":-1,"
                               "\"value\":1}]}]}"),
                      "-1 is outside 0 to 100000"},
        MalformedCase{"value of the wrong type",
                      animated("{\"tracks\":[{\"actionTag\":3,\"property\":\"visible\",\"frames\":[{\"frame\":0,"
                               "\"value\":3}]}]}"),
                      "frames[0].value: expected true or false"},
        MalformedCase{"frame without value",
                      animated("{\"tracks\":[{\"actionTag\":3,\"property\":\"opacity\",\"frames\":[{\"frame\":0}]}]}"),
                      "frames[0].value: missing"},
        MalformedCase{"unknown property",
                      animated("{\"tracks\":[{\"actionTag\":3,\"property\":\"skew\",\"frames\":[]}]}"),
                      "\"skew\" is not one of"},
        MalformedCase{"track without action tag", animated("{\"tracks\":[{\"property\":\"scale\",\"frames\":[]}]}"),
                      "tracks[0].actionTag: missing"},
        MalformedCase{"duration shorter than the frames",
                      animated("{\"duration\":4,\"tracks\":[{\"actionTag\":3,\"property\":\"scale\",\"frames\":[{"
                               "\"frame\":9,\"value\":1}]}]}"),
                      "frame 9 lies beyond the duration"},
        MalformedCase{"range ending before it starts",
                      animated("{\"ranges\":[{\"name\":\"a\",\"start\":5,\"end\":2}]}"),
                      "ranges[0].end: ends before it starts"},
        MalformedCase{"range named twice",
                      animated("{\"ranges\":[{\"name\":\"a\",\"start\":0,\"end\":2},{\"name\":\"a\",\"start\":1,"
                               "\"end\":3}]}"),
                      "\"a\" is named twice"},
        MalformedCase{"range without a name", animated("{\"ranges\":[{\"start\":0,\"end\":2}]}"),
                      "ranges[0].name: missing"},
        MalformedCase{"frame rate of zero", animated("{\"frameRate\":0}"), "animation.frameRate"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Needs no parameters: each test builds its own screen and checks its own outcome, which for some
// faults is a usable node instead of null.
class ScreenFaultTest : public HeadlessDirectorTest {};

TEST_F(ScreenFaultTest, AMissingFileIsNamedInTheLog)
{
    ScreenLogCapture log;
    EXPECT_EQ(CSLoader::createNode("res/ui/NoSuchScreen.csb"), nullptr);
    EXPECT_EQ(CSLoader::createTimeline("res/ui/NoSuchScreen.csb"), nullptr);
    // The message gives both the name that was asked for and the .json path it was mapped to, so a
    // reader of the log can see which file to supply.
    EXPECT_TRUE(log.contains("res/ui/NoSuchScreen.csb not found (looked for res/ui/NoSuchScreen.json)")) << log.all();
}

TEST_F(ScreenFaultTest, AScreenThatIncludesItselfIsRefused)
{
    ScreenLogCapture log;
    const std::string text = screen("{\"type\":\"Node\",\"children\":[{\"type\":\"ProjectNode\","
                                    "\"file\":\"res/ui/Loop.csb\"}]}");
    // The name given for the text is the same as the file its child includes, and that match is
    // what marks the loop. Unlike a missing nested screen, this refuses the whole load; following
    // the include would never end.
    EXPECT_EQ(cocostudio::screenfile::nodeFromText(text, "res/ui/Loop.csb"), nullptr);
    EXPECT_TRUE(log.contains("res/ui/Loop.csb: root.children[0].file: \"res/ui/Loop.csb\" includes itself"))
        << log.all();
}

TEST_F(ScreenFaultTest, AFailedLoadLeavesNoAnimationRunning)
{
    ScreenLogCapture log;
    auto* actions = Director::getInstance()->getActionManager();
    // Taken before the load and compared afterwards, so actions that were already running do not
    // affect the result.
    const ptrdiff_t before = actions->getNumberOfRunningActions();
    // The nested screen's animation starts before the fault further on is found.
    const std::string text = screen("{\"type\":\"Node\",\"children\":[{\"type\":\"ProjectNode\",\"tag\":4,"
                                    "\"file\":\"res/ui/SampleBadge.csb\"},{\"type\":\"Gizmo\"}]}");
    // The order of the children matters: the badge has to come before the unknown type, or the
    // load would fail before any animation had started.
    EXPECT_EQ(cocostudio::screenfile::nodeFromText(text, "res/ui/Half.csb"), nullptr);
    EXPECT_TRUE(log.contains("unknown node type \"Gizmo\"")) << log.all();
    // The action manager retains the target of an action it runs, so an animation left behind
    // would also keep a node of the discarded tree alive.
    EXPECT_EQ(actions->getNumberOfRunningActions(), before);
}

TEST_F(ScreenFaultTest, AMissingNestedScreenLeavesAnEmptyNode)
{
    ScreenLogCapture log;
    const std::string text =
        screen("{\"type\":\"Node\",\"children\":[{\"type\":\"ProjectNode\",\"tag\":4,\"file\":\"res/ui/Gone.csb\"}]}");
    Node* root = cocostudio::screenfile::nodeFromText(text, "res/ui/Holder.csb");
    ASSERT_NE(root, nullptr) << log.all();
    ASSERT_NE(root->getChildByTag(4), nullptr);
    // The node is still made and given its tag, so code that looks up tag 4 finds it; it just has
    // no children. The missing file is reported in the log, but the outer screen loads.
    EXPECT_EQ(root->getChildByTag(4)->getChildrenCount(), 0);
    EXPECT_TRUE(log.contains("res/ui/Gone.csb not found"));
}

TEST_F(ScreenFaultTest, MissingPicturesGiveNodesWithStandIns)
{
    ScreenLogCapture log;
    const std::string text = screen(
        "{\"type\":\"Node\",\"children\":["
        "{\"type\":\"Sprite\",\"tag\":1,\"image\":\"res/ui/missing.png\"},"
        "{\"type\":\"Sprite\",\"tag\":2,\"image\":{\"frame\":\"nowhere/none.png\",\"plist\":\"res/ui/none.plist\"}},"
        "{\"type\":\"ImageView\",\"tag\":3,\"image\":{\"frame\":\"nowhere/none.png\"}},"
        "{\"type\":\"Button\",\"tag\":4,\"normal\":\"res/ui/missing_n.png\",\"pressed\":{\"frame\":\"x.png\"}},"
        "{\"type\":\"Layout\",\"tag\":5,\"backgroundImage\":\"res/ui/missing_bg.png\"}]}");
    Node* root = cocostudio::screenfile::nodeFromText(text, "res/ui/Pictures.csb");
    ASSERT_NE(root, nullptr) << log.all();
    // A missing picture must not cost the node, whether the picture was named by file, by frame
    // with a sheet, or by frame alone.
    for (int tag = 1; tag <= 5; ++tag)
        EXPECT_NE(root->getChildByTag(tag), nullptr) << tag;
    // A sprite whose picture cannot be found must still have a texture to draw with. Tag 1 names a
    // file and tag 2 a frame, so both ways of naming a picture are covered.
    EXPECT_NE(static_cast<Sprite*>(root->getChildByTag(1))->getTexture(), nullptr);
    EXPECT_NE(static_cast<Sprite*>(root->getChildByTag(2))->getTexture(), nullptr);
    EXPECT_TRUE(log.contains("no sheet \"res/ui/none.plist\"")) << log.all();
}

TEST_F(ScreenFaultTest, DeepNestingOutsideTheTreeIsParsedWithoutRecursion)
{
    // Opening and closing brackets must be equal in number for the text to stay valid JSON. A
    // parser that called itself for each bracket would need 200000 nested calls and could run out
    // of stack.
    std::string deep(200000, '[');
    deep += std::string(200000, ']');
    ScreenLogCapture log;
    Node* root = cocostudio::screenfile::nodeFromText(
        "{\"version\":1,\"root\":{\"type\":\"Node\",\"tag\":8},\"notes\":" + deep + "}", "res/ui/Deep.csb");
    // The arrays hang under "notes", beside the root and not inside it, so the cap of 64 levels on
    // nodes does not apply and the screen must load normally.
    ASSERT_NE(root, nullptr) << log.all();
    EXPECT_EQ(root->getTag(), 8);
}

} // namespace
