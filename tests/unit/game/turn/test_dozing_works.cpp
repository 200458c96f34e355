// The day's walk leaves out the idle happenings that only count their days; what is read of them in the middle
// of the month must be what the walk over each of them each day makes.
#include "SampleCampaign.h"

#include "common/GlobalNode.h"
#include "game/CTurnBased.h"
#include "general/BusyGeneralMarks.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CWork.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int kDozingSeed = 7;
constexpr int kDozingMaxFrames = 1000000;
constexpr int kSaveDay = 15;

std::string dozingFileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

int dozingCount()
{
    int count = 0;
    for (int id = dozingGeneralMarks().next(0); id < BusyGeneralMarks::kIds; id = dozingGeneralMarks().next(id + 1))
        ++count;
    return count;
}

} // namespace

// A save read while idle happenings doze is the save of the same works each brought up to date, as the daily
// walk over each of them would have left them.
TEST(DozingWorks, ASaveInTheMonthIsThatOfTheWokenWorks)
{
    autoplay::HeadlessCampaign campaign;
    std::string error;
    ASSERT_TRUE(samplecampaign::start(campaign, kDozingSeed, error)) << error;
    autoplay::MonthReport report;
    ASSERT_TRUE(campaign.runMonth(report));
    CTurnBased* turn = CTurnBased::getInstance();
    for (int frame = 0; frame < kDozingMaxFrames && turn->day != kSaveDay; ++frame) {
        CGlobalNode::getInstance()->update(CTurnBased::kBaseSpeed);
        turn->update(CTurnBased::kBaseSpeed);
    }
    ASSERT_EQ(turn->day, kSaveDay);
    EXPECT_GT(dozingCount(), 0); // else this compares a save with itself
    const std::string path = (std::filesystem::temp_directory_path() / "varkelm-dozing-works.xml").string();
    ASSERT_TRUE(campaign.writeSave(path, error)) << error;
    const std::string dozing = dozingFileText(path);
    for (CGeneral* g : CGeneralManager::getInstance()->getSlots())
        if (g)
            g->getWork()->wake();
    EXPECT_EQ(dozingCount(), 0);
    ASSERT_TRUE(campaign.writeSave(path, error)) << error;
    const std::string woken = dozingFileText(path);
    std::filesystem::remove(path);
    samplecampaign::end();
    EXPECT_FALSE(dozing.empty());
    EXPECT_TRUE(dozing == woken);
}
