#include "gui/CampaignWindowScreens.h"

#include "platform/CCCommon.h"
#include "platform/Platform.h"

#include "base/CCConsole.h"

namespace {

bool s_installed = false;

// A broken data file or a failed save or load is told in the engine's box, not only in the log.
void windowMessageBox(const char* text, const char* title)
{
    cocos2d::log("%s: %s", title ? title : "", text ? text : "");
    cocos2d::MessageBox(text, title);
}

} // namespace

void installCampaignWindowScreens()
{
    platform::setMessageBoxHandler(&windowMessageBox);
    s_installed = true;
}

void removeCampaignWindowScreens()
{
    if (!s_installed)
        return;
    platform::setMessageBoxHandler(nullptr);
    s_installed = false;
}
