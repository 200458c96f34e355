#include "gui/flow/CampaignStarts.h"

#include "common/LoadResult.h"

#include "base/CCConsole.h"

#include <utility>

namespace {

class LoggedStarts final : public ICampaignStarts {
public:
    void toTitle() override { cocos2d::log("flow: no start-up to switch to the title"); }
    void toLoading() override { cocos2d::log("flow: no start-up to switch to the loading"); }
    void toWorld() override { cocos2d::log("flow: no start-up to switch to the world"); }
    int startStage(const std::string& folder, std::uint64_t) override
    {
        cocos2d::log("flow: no start-up to start stage \"%s\"", folder.c_str());
        // Answering with a failure code keeps the caller from going on as if a world had been
        // built.
        return kStageMissing;
    }
    int restoreSave(const std::string& fileName) override
    {
        cocos2d::log("flow: no start-up to restore \"%s\"", fileName.c_str());
        return kSaveUnreadable;
    }
    void leaveAfterFailure(int code) override { cocos2d::log("flow: no start-up to report failure %d", code); }
};

LoggedStarts s_loggedStarts;
ICampaignStarts* s_starts = nullptr;

} // namespace

ICampaignStarts& campaignStarts()
{
    return s_starts ? *s_starts : s_loggedStarts;
}

ICampaignStarts* setCampaignStarts(ICampaignStarts* starts)
{
    // Only the pointer is swapped, so an installed object must outlive its use here.
    return std::exchange(s_starts, starts);
}
