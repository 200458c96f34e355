/*
 * Reads the host name from the system and holds a process-wide full-screen flag, which is stored
 * here but not applied.
 */
#include "platform/Platform.h"

#include <unistd.h>

namespace {

bool s_fullScreen = false;

} // namespace

namespace platform {

std::string computerName()
{
    char name[257] = {};
    // The byte held back stays zero, so a cut name is still terminated.
    if (gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

void setFullScreenFlag(bool fullScreen)
{
    s_fullScreen = fullScreen;
}

bool fullScreenFlag()
{
    return s_fullScreen;
}

} // namespace platform
