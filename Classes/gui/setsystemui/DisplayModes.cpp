/*
 * Works out which of the game's fixed screen modes the monitor can show and picks the one to open
 * with. The list is built from the monitor's modes, or from an installed source, and kept in a
 * function-local static that the lookups share. Start-up looks the settings' mode up in it and
 * writes the outcome back to the settings. The game info's mode is the fallback, so it needs its
 * final value before that step.
 */
#include "gui/setsystemui/DisplayModes.h"

#include "system/SetInfo.h"

#include "platform/CCGLViewImpl.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

// The sizes the game offers, full screen first, then windowed. The list is kept as the game has always had
// it: 3240 x 1920 stands in both halves and there is no windowed 3840 x 2160.
constexpr DisplayMode kCandidates[] = {
    {3840, 2160, 0}, {3240, 1920, 0}, {2560, 1440, 0}, {1920, 1080, 0}, {1600, 900, 0}, {1366, 768, 0}, {1280, 720, 0},
    {3240, 1920, 1}, {2560, 1440, 1}, {1920, 1080, 1}, {1600, 900, 1},  {1366, 768, 1}, {1280, 720, 1},
};
constexpr int kBitsPerPixel = 32;

std::vector<MonitorMode> displayOwnModes()
{
    std::vector<MonitorMode> modes;
    for (const auto& mode : cocos2d::GLViewImpl::listDisplayModes())
        modes.push_back({mode.width, mode.height, mode.bitsPerPixel});
    return modes;
}

DisplayModeSource& source()
{
    static DisplayModeSource installed;
    return installed;
}

} // namespace

// Call this before the list is built: once the list holds a mode, buildDisplayModes returns
// without asking the source.
void setDisplayModeSource(DisplayModeSource value)
{
    source() = std::move(value);
}

std::vector<DisplayMode>& displayModes()
{
    static std::vector<DisplayMode> list;
    return list;
}

DisplayMode& gameInfoDisplayMode()
{
    static DisplayMode mode{1280, 720, 1};
    return mode;
}

void buildDisplayModes()
{
    std::vector<DisplayMode>& list = displayModes();
    // Emptiness doubles as the "not built" mark, so if no candidate matched, the next call asks
    // the monitor again.
    if (!list.empty())
        return;
    const std::vector<MonitorMode> offered = source() ? source()() : displayOwnModes();
    std::set<std::pair<int, int>> sizes;
    for (const MonitorMode& mode : offered)
        if (mode.bitsPerPixel == kBitsPerPixel)
            sizes.emplace(mode.width, mode.height);
    // Walking the candidates fixes the order. A monitor with 1920 x 1080 and 1280 x 720 gives full
    // screen at 0 and 1 and windows at 2 and 3.
    for (const DisplayMode& candidate : kCandidates)
        if (sizes.count({candidate.width, candidate.height}))
            list.push_back(candidate);
}

int findDisplayMode(int width, int height, int windowed)
{
    const std::vector<DisplayMode>& list = displayModes();
    const auto found = std::find(list.begin(), list.end(), DisplayMode{width, height, windowed});
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void getDisplayMode(int& width, int& height, int& windowed, int index)
{
    buildDisplayModes();
    const std::vector<DisplayMode>& list = displayModes();
    const bool inside = index >= 0 && index < static_cast<int>(list.size());
    const DisplayMode& mode = inside ? list[static_cast<std::size_t>(index)] : gameInfoDisplayMode();
    width = mode.width;
    height = mode.height;
    windowed = mode.windowed;
}

void resolveStartupDisplayMode(int& width, int& height, int& windowed)
{
    // findDisplayMode does not build the list itself; on an empty one it would return -1 for every
    // mode.
    buildDisplayModes();
    SetInfo& settings = theSetInfo();
    const int index = findDisplayMode(settings.resolutionwidth, settings.resolutionheight, settings.iswindowed);
    settings.displayModeIndex = index;
    getDisplayMode(width, height, windowed, index);
    settings.resolutionwidth = width;
    settings.resolutionheight = height;
    settings.iswindowed = windowed;
}
