// The screen files of the mission office, the talk step, the NPC pages and the tavern talk: every tag path the
// screens and their list rows read is there, so none of them comes up without the node it fills.
#include "../ScreenFilePaths.h"
#include "WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Paths = std::vector<std::vector<int>>;

class MissionScreenFiles : public WorldFixture {};

Paths missionPaths()
{
    Paths paths = {{1000}, {2000}, {2000, 625}, {2000, 4}, {2000, 7807}, {2000, 500}, {2000, 1095}, {789}};
    for (int tag : {1, 2, 8, 13, 1510, 10, 11, 12})
        paths.push_back({2000, 1095, tag});
    paths.push_back({2000, 1095, 0, 0});
    for (int tag : {3, 4, 5, 6, 7, 9, 14})
        paths.push_back({2000, 1095, tag});
    return paths;
}

Paths tavernTalkPaths()
{
    Paths paths = {{1000}, {4000, 1000}, {4000, 1000, 4, 1, 0}, {4000, 1000, 4, 1, 5}, {4000, 1000, 4, 1, 7},
                   {4000, 1000, 4, 1, 2}, {4000, 1000, 4, 1, 10, 1}, {4000, 1000, 4, 1, 11, 1}};
    for (int action = 0; action <= 3; ++action)
        paths.push_back({4000, 1000, 3, action});
    for (int row = 0; row < 9; ++row)
        paths.push_back({4000, 1000, 4, 2, row, 1});
    return paths;
}

TEST_F(MissionScreenFiles, EveryTagPathTheScreensReadResolves)
{
    struct FileCase {
        const char* file;
        Paths paths;
    };
    const FileCase cases[] = {
        {"internal_mission.csb", missionPaths()},
        {"internal_missionselect.csb", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {0, 10}}},
        {"internal_talkmission.csb", {{1}, {3}, {100}}},
        {"npctaskui.csb", {{1000}, {2000}, {2000, 500}}},
        {"npctaskselect.csb", {{0}, {0, 0}, {0, 20}}},
        {"npc_laifang.csb", {{10}, {2, 0}, {20, 1}, {20, 4, 0}, {20, 4, 2}}},
        {"tavernui_communication.csb", tavernTalkPaths()},
    };
    for (const FileCase& c : cases)
        EXPECT_EQ(pagetest::missingScreenPaths(c.file, c.paths), std::vector<std::string>{}) << c.file;
}

} // namespace
