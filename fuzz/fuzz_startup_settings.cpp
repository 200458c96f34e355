#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gui/setsystemui/DisplayModes.h"
#include "gui/setsystemui/GameInfo.h"
#include "gui/setsystemui/SetInfoJson.h"
#include "system/SetInfo.h"

// The settings file lies in the player's folder and the game info beside the game: the start-up reads both
// before the window opens, so any bytes must leave values the launch can use, and whatever the settings reader
// took must come back unchanged through the writer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SetInfo info;
    SetInfoBeside beside;
    parseSetInfo(text, info, beside);
    if (info.userid.size() > SetInfo::kIdLength || info.guid.size() > SetInfo::kIdLength ||
        info.isIP.size() > SetInfo::kAddressLength || info.isPort.size() > SetInfo::kAddressLength)
        __builtin_trap();
    const std::string written = formatSetInfo(info, beside);
    SetInfo again;
    SetInfoBeside besideAgain;
    if (!parseSetInfo(written, again, besideAgain) || formatSetInfo(again, besideAgain) != written)
        __builtin_trap();

    std::string title = kProductTitle;
    DisplayMode mode{1280, 720, 1};
    parseGameInfo(text, "en", title, mode);
    if (mode.width < 320 || mode.height < 320 || mode.width > 16384 || mode.height > 16384)
        __builtin_trap();
    return 0;
}
