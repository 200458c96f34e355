/*
 * Fills the shipped English format texts with real skill and log arguments and looks for the
 * placeholder a lookup or a format leaves when it fails. The file is read whole into a string and
 * handed to RaceTexts, after which each skill kind is described and logged, and the queued log
 * lines are popped and searched.
 */
#include "../horserace/RaceFixture.h"
#include "BuildPaths.h"

#include "common/FormatText.h"
#include "horserace/CHRLogMgr.h"
#include "horserace/CHRSkillMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

// The shipped English texts of the race take the arguments the skill descriptions and the race log pass.

namespace {

// A file that cannot be opened gives an empty string, which the test's first assertion catches.
std::string shippedTexts()
{
    std::ifstream in(std::string(VARKELM_DATA_DIR) + "/config/language/language_en.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using SampleRaceTexts = RaceFixture;

TEST_F(SampleRaceTexts, DescriptionsAndLogLinesFitTheirArguments)
{
    const std::string records = shippedTexts();
    ASSERT_FALSE(records.empty());
    // Takes a pointer into records, which is declared first and therefore outlives texts.
    const RaceTexts texts(records.c_str());
    for (int kind = 0; kind < CHRSkillMgr::kSkillKinds; ++kind) {
        char buffer[CHRSkillMgr::kDescriptionSize] = "";
        CHRSkillMgr::DescribeSkill(buffer, kind, 39);
        EXPECT_GT(std::strlen(buffer), 0u) << kind;
        EXPECT_EQ(std::strstr(buffer, kMissingText), nullptr) << kind << ": " << buffer;
    }
    std::vector<CHorseRacePlayer*> targets = {addRunner(1), addRunner(2)};
    CHorseRacePlayer* caster = addRunner(0);
    CHRLogMgr* log = CHRLogMgr::getInstance();
    for (int kind = 0; kind < CHRSkillMgr::kSkillKinds; ++kind) {
        // Each kind is logged with no target and with two, so both argument shapes are covered.
        log->AddLog(kind, caster, {});
        log->AddLog(kind, caster, targets);
    }
    std::string line;
    while (log->PopLogText(line)) {
        EXPECT_EQ(line.find(kMissingText), std::string::npos) << line;
        EXPECT_EQ(line.find(kNoText), std::string::npos) << line;
        line.clear();
    }
}

} // namespace
