/*
 * Routes the expedition step through a replaceable function pointer that starts out at a step
 * answering 5.
 */
#include "ai/CampExpedition.h"

namespace {

constexpr int kNothingStarted = 5;

int startNothing(int)
{
    return kNothingStarted;
}

ExpeditionLauncher installedLauncher = &startNothing;

} // namespace

int aiLaunchExpedition(int cityId)
{
    return installedLauncher(cityId);
}

ExpeditionLauncher setExpeditionLauncher(ExpeditionLauncher launcher)
{
    ExpeditionLauncher previous = installedLauncher;
    // The pointer is never null, which lets aiLaunchExpedition call it unchecked.
    installedLauncher = launcher ? launcher : &startNothing;
    return previous;
}
