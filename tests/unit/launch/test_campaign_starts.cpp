// What the flow screens ask of the start-up, with the start-up's answers installed and with none.
#include "SectionFixture.h"

#include "common/LoadResult.h"
#include "gui/flow/CampaignStarts.h"
#include "launch/CSection.h"
#include "world/CCampManager.h"

#include <gtest/gtest.h>

#include <cstddef>

class CampaignStartsLink : public SectionFixture {};

// Each call goes through campaignStarts() and is judged by the section it leaves in place or the
// code it returns.
TEST_F(CampaignStartsLink, TheStartUpsStartsSwitchTheSectionAndReportFailuresOnTheTitle)
{
    // Entering the stage choice first makes the moves visible: toLoading() has to replace this
    // section, and toTitle() then replaces the loading one.
    ASSERT_NE(changeSection(CSection::kStageSelect), nullptr);
    campaignStarts().toLoading();
    ASSERT_NE(currentSection(), nullptr);
    EXPECT_EQ(currentSection()->kind, CSection::kLoadingGame);
    campaignStarts().toTitle();
    EXPECT_EQ(currentSection()->kind, CSection::kLaunch);

    // A parent folder, an unknown name and a path with a separator all count as a missing stage
    // and share one code.
    const struct {
        const char* folder;
        int code;
    } stages[] = {{"..", kStageMissing}, {"no_such_stage", kStageMissing}, {"a/b", kStageMissing}};
    for (const auto& stage : stages)
        EXPECT_EQ(campaignStarts().startStage(stage.folder, 1), stage.code) << stage.folder;
    EXPECT_EQ(campaignStarts().restoreSave("zv_1.xml"), kSaveUnreadable);
    EXPECT_EQ(campaignStarts().restoreSave("../zv_1.xml"), kSaveUnreadable);

    // A failure leaves for the title menu; a success reported as one changes nothing.
    ASSERT_NE(changeSection(CSection::kStageSelect), nullptr);
    campaignStarts().leaveAfterFailure(kSaveBroken);
    EXPECT_EQ(currentSection()->kind, CSection::kLaunch);
    // The failure above left the title in place, so the stage choice is entered again to give
    // kLoadDone a section to keep.
    ASSERT_NE(changeSection(CSection::kStageSelect), nullptr);
    campaignStarts().leaveAfterFailure(kLoadDone);
    EXPECT_EQ(currentSection()->kind, CSection::kStageSelect);
}

TEST_F(CampaignStartsLink, WithoutTheStartUpNothingStartsAndNoSectionChanges)
{
    // The setter hands back the installed starts, kept for the last line; campaignStarts() must
    // still answer with none installed.
    ICampaignStarts* installed = setCampaignStarts(nullptr);
    const std::size_t campsBefore = CCampManager::getInstance()->getCampsInPlay().size();
    CSection* stageSelect = changeSection(CSection::kStageSelect);
    ASSERT_NE(stageSelect, nullptr);
    campaignStarts().toTitle();
    campaignStarts().toLoading();
    campaignStarts().toWorld();
    campaignStarts().leaveAfterFailure(kStageBroken);
    // Comparing the pointer rather than the kind also notices a section replaced by another of its
    // kind.
    EXPECT_EQ(currentSection(), stageSelect);
    EXPECT_NE(campaignStarts().startStage("varkelm_first", 1), kLoadDone);
    EXPECT_NE(campaignStarts().restoreSave("zv_auto.xml"), kLoadDone);
    EXPECT_EQ(CCampManager::getInstance()->getCampsInPlay().size(), campsBefore);
    setCampaignStarts(installed);
}
