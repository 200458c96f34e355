#include "common/SaveSlot.h"

#include "common/SaveGame.h"
#include "common/SaveSource.h"
#include "platform/FileIO.h"

#include "base/CCConsole.h"

#include <cstdio>
#include <string_view>

namespace {

// The old file name comes from the save list; anything but a plain name could reach outside the folder.
bool isPlainFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

} // namespace

std::string saveFileName(int slot)
{
    if (slot == kAutoSaveSlot)
        return "zv_auto.xml";
    if (slot == kHardAutoSaveSlot)
        return "zv_hard_auto.xml";
    return "zv_" + std::to_string(slot) + ".xml";
}

int saveGameToSlot(const ISaveSource& source, const char* oldFileName, int slot)
{
    const std::string folder = writablePath();
    const std::string name = saveFileName(slot);
    if (int failed = saveGame(source, folder + name, slot))
        return failed;
    if (oldFileName && *oldFileName && name != oldFileName) {
        if (!isPlainFileName(oldFileName))
            cocos2d::log("save: old save \"%s\" is not a file of the save folder; kept", oldFileName);
        else if (std::remove((folder + oldFileName).c_str()) != 0)
            cocos2d::logWarning("save: cannot delete the old save \"%s\"", oldFileName);
    }
    return 0;
}

int autoSaveGame(const ISaveSource& source)
{
    return saveGameToSlot(source, nullptr, source.campaign().savingAllowed ? kAutoSaveSlot : kHardAutoSaveSlot);
}
