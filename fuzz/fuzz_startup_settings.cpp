#include <cstddef>
#include <cstdint>
#include <string_view>

#include "launch/GameInfo.h"
#include "system/SetInfo.h"
#include "system/SetInfoFile.h"

// The settings file lies in the player's folder and the game info beside the game: the start-up reads both
// before the window opens, so any bytes must leave a record the launch can open a window from.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SetInfo info;
    parseSetInfo(text, info);
    if (info.language < 0 || info.language > 27 || info.windowFlag < 0 || info.windowFlag > 1)
        __builtin_trap();
    TGameInfo game;
    parseGameInfo(text, "en", game);
    if (game.width < 320 || game.height < 320 || game.width > 16384 || game.height > 16384)
        __builtin_trap();
    return 0;
}
