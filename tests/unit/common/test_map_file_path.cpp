#include <gtest/gtest.h>

#include "LogLines.h"
#include "common/MapFilePath.h"
#include "platform/SafeRelativePath.h"

#include <string>

// Paths named inside data files stay inside the data folders.

namespace {

TEST(MapFilePath, KeepsRelativeNamesAndRefusesTheRest)
{
    struct {
        const char* name;
        bool safe;
    } cases[] = {
        {"grass.png", true}, {"pic/tree.png", true}, {"a..b.png", true},     {"..hidden", true},
        {"", false},         {"../x.png", false},    {"pic/../../x", false}, {"pic/..", false},
        {"..", false},       {"/etc/passwd", false}, {"a\\b.png", false},    {"..\\x", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cocos2d::isSafeRelativePath(c.name), c.safe) << c.name;
        LogLines log;
        std::string out = "stale";
        EXPECT_EQ(buildMapFilePath("tile", c.name, "battlemaps/m.sgm", out), c.safe) << c.name;
        if (c.safe) {
            EXPECT_EQ(out, std::string("tile/") + c.name);
        } else {
            EXPECT_TRUE(out.empty()) << c.name;
            EXPECT_TRUE(log.contains("battlemaps/m.sgm")) << c.name;
        }
    }
    EXPECT_FALSE(cocos2d::isSafeRelativePath(std::string("a\0b", 3)));
}

} // namespace
