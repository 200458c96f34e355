/*
 * Reads shipped sample files straight from the data folder and checks that each rider model's
 * anchor file gives the expected actions and frame counts, and that one sound file lies at its
 * path.
 */
#include "BuildPaths.h"

#include "horserace/HRAnchorFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The sample rider models and the race's sounds as the race ground reads them.

namespace {

// A file that cannot be opened gives an empty string and no error, so it is the checks on the
// parsed table that reveal it.
std::string shippedFile(const std::string& relative)
{
    std::ifstream in(std::string(VARKELM_DATA_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SampleRaceModels, EachModelsAnchorFileGivesEveryActionItsFrames)
{
    const std::pair<const char*, std::size_t> frames[] = {{"b_stand", 8},           {"b_run", 12},
                                                          {"b_attack1", 13},        {"b_arrow", 13},
                                                          {"b_darts", 13},          {"b_turnroundarrow", 13},
                                                          {"b_turnrounddarts", 13}, {"b_burst", 10}};
    for (const char* model : {"brannoc", "selvie"}) {
        SCOPED_TRACE(model);
        EXPECT_TRUE(isRaceModelName(model));
        const HRAnchorTable table =
            readRaceAnchorTable(shippedFile(std::string("res/generalactionimage/") + model + "/maodian.xml"));
        // With eight distinct names looked up below, a size of eight rules out extra actions; at()
        // throws if one of the names is absent.
        ASSERT_EQ(table.size(), 8u);
        for (const auto& [action, count] : frames)
            EXPECT_EQ(table.at(action).size(), count) << action;
    }
}

TEST(SampleRaceModels, TheCalmingSkillsSoundShipsUnderTheForwardSlashPath)
{
    EXPECT_TRUE(
        std::filesystem::is_regular_file(std::string(VARKELM_DATA_DIR) + "/res/sound/newbattlemusiccalmdown.ogg"));
}

} // namespace
