#pragma once

#include "common/LoadResult.h"
#include "gui/flow/CampaignStarts.h"
#include "launch/CSection.h"

#include <cstdint>
#include <string>
#include <vector>

// Stands in for the start-up under the flow screens: records the sections they ask for, by the section's
// kind, and starts and restores nothing. A fixture installs it with setCampaignStarts and puts back the one
// it replaced.
class RecordedCampaignStarts final : public ICampaignStarts {
public:
    void toTitle() override { sections.push_back(CSection::kLaunch); }
    void toLoading() override { sections.push_back(CSection::kLoadingGame); }
    void toWorld() override { sections.push_back(CSection::kWorld); }
    int startStage(const std::string&, std::uint64_t) override { return kStageMissing; }
    int restoreSave(const std::string&) override { return kSaveUnreadable; }
    void leaveAfterFailure(int) override { sections.push_back(CSection::kLaunch); }

    std::vector<int> sections;
};
