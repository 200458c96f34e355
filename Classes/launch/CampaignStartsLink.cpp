/*
 * Connects the flow screens' requests to the section switcher and to the functions that start a
 * stage or restore a save. The two start calls hand their result codes back without changing the
 * section.
 */
#include "launch/CampaignStartsLink.h"

#include "gui/flow/CampaignStarts.h"
#include "launch/CSection.h"
#include "launch/SaveRestore.h"
#include "launch/StageGame.h"

namespace {

class StartupCampaignStarts final : public ICampaignStarts {
public:
    void toTitle() override { changeSection(CSection::kLaunch); }
    void toLoading() override { changeSection(CSection::kLoadingGame); }
    void toWorld() override { changeSection(CSection::kWorld); }
    int startStage(const std::string& folder, std::uint64_t location) override
    {
        return startStageGame(folder.c_str(), location);
    }
    int restoreSave(const std::string& fileName) override { return loadSavedGame(fileName.c_str()); }
    // reportLoadFailure turns the code into the section kind to go to.
    void leaveAfterFailure(int code) override { changeSection(reportLoadFailure(code)); }
};

StartupCampaignStarts s_startupStarts;

} // namespace

ICampaignStarts* installCampaignStarts()
{
    return setCampaignStarts(&s_startupStarts);
}
