// The screen files of the questions before a fight and of the automatic battle's viewer hold every node the
// screens look up, by tag path from the file's root.
#include "../GuiFixture.h"

#include "cocostudio/CSLoader.h"
#include "gui/battle/BattleHudTags.h"

#include "2d/CCNode.h"

#include <string>
#include <vector>

namespace {

// Adds nothing to the base fixture; it only gives the test its own suite name.
class FightScreenFiles : public GuiTest {};

TEST_F(FightScreenFiles, EveryTagPathTheScreensAskForResolves)
{
    struct File {
        const char* name;
        std::vector<std::string> paths;
    };
    // The same tag can occur under several parents, such as 7 in "1004/7" and "1005/7", so each
    // node is named by its whole path and not by its last tag.
    const File files[] = {
        {"res/layers/FightAlertNotify.csb",
         {"1000", "2000", "2000/2", "2000/443", "2000/5", "2000/4910/0/0", "2000/4910/1/0", "2000/4910/3/0"}},
        {"res/layers/formation_ui.csb",
         {"1001/2337", "1011/0", "1011/1", "1011/2", "1008", "1006", "1013", "1014/10", "1014/0", "1012/0/0/0",
          "1012/0/0/0/0", "1012/0/0/0/1", "1012/0/0/0/5", "1012/0/0/0/6", "1012/0/0/0/7", "1012/0/0/0/8",
          "10000/1", "10000/2", "10000/3", "10000/4", "20000", "1004/7", "1004/8", "1004/1", "1004/2", "1004/9",
          "1004/10", "1005/7", "1005/8", "1005/1", "1005/2", "1005/9", "1005/10", "1003/0", "1003/1", "1003/3",
          "1003/4"}},
        {"res/layers/formation_ui1.csb",
         {"2333", "2333/1001/2/0", "2333/1001/2/5", "2333/1001/2/6", "2333/1001/4/0", "2333/1001/4/1",
          "2333/1001/5", "2333/1001/6", "2333/1003", "2333/1002", "2333/1004/0", "2333/2270"}},
        {"res/layers/autobattlemenuui.csb",
         {"1000", "1231", "1231/0/0/0", "1231/0/1", "1231/0/2/0", "1231/0/539/108", "1231/0/539/109",
          "1231/0/540/208", "1231/0/540/209", "1231/0/100", "1231/0/101", "1231/0/102", "1231/0/103", "1231/0/104",
          "1231/0/106", "1231/0/107/0", "1231/0/200", "1231/0/201", "1231/0/202", "1231/0/203", "1231/0/204",
          "1231/0/206", "1231/0/207/0", "1231/77", "1231/2", "1231/3", "1231/5", "1231/300"}},
    };
    for (const File& file : files) {
        // Names the file in each failure below, as the path alone would not tell which screen it
        // belongs to.
        SCOPED_TRACE(file.name);
        cocos2d::Node* root = cocos2d::CSLoader::createNode(file.name);
        // Stops the whole test if a file does not load, so the files after it go unchecked in that
        // run.
        ASSERT_NE(root, nullptr);
        // Each path starts again from the root: "2000/4910/0/0" goes to child 2000, its child
        // 4910, then 0 and 0 again. A missing node does not stop the loop, so one run lists all
        // that are missing.
        for (const std::string& path : file.paths)
            EXPECT_NE(findByTagPath(root, path), nullptr) << path;
    }
}

} // namespace
