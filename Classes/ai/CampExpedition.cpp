#include "ai/CampExpedition.h"

namespace {

constexpr int kNothingStarted = 5;

int startNothing(int)
{
    return kNothingStarted;
}

ExpeditionLauncher installed = &startNothing;

} // namespace

int aiLaunchExpedition(int cityId)
{
    return installed(cityId);
}

ExpeditionLauncher setExpeditionLauncher(ExpeditionLauncher launcher)
{
    ExpeditionLauncher previous = installed;
    installed = launcher ? launcher : &startNothing;
    return previous;
}
