#include "common/SaveSlot.h"

#include "common/SaveGame.h"
#include "common/SaveScan.h"
#include "common/SaveSource.h"
#include "platform/FileIO.h"

#include "base/CCConsole.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <sys/stat.h>

namespace {

// The old file name comes from the save list; anything but a plain name could reach outside the folder.
bool isPlainFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

// What an automatic save's file is moved to when it does not read: the first free of NAME.damaged,
// NAME.damaged-2 ... NAME.damaged-<kMaxKeptDamaged>. None of them is a save list's file.
constexpr int kMaxKeptDamaged = 99;

bool nameIsFree(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

// An automatic save asks nobody, so it never goes over a file that does not read as a save: the player may
// want what is left of it (the save list shows it as damaged). Such a file is moved aside within the folder.
// False, with why, when it is there and cannot be moved; true when the way is free.
bool moveAsideUnreadable(const std::string& folder, const std::string& name, std::string& why)
{
    const std::string path = folder + name;
    if (nameIsFree(path) || saveFileIsWhole(path))
        return true;
    for (int n = 1; n <= kMaxKeptDamaged; ++n) {
        const std::string kept = name + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
        if (!nameIsFree(folder + kept))
            continue;
        if (std::rename(path.c_str(), (folder + kept).c_str()) != 0) {
            why = "the damaged save \"" + name + "\" cannot be moved aside: " + std::strerror(errno);
            return false;
        }
        cocos2d::logWarning("save: \"%s\" does not read as a save; kept as \"%s\"", name.c_str(), kept.c_str());
        return true;
    }
    why = "the damaged save \"" + name + "\" cannot be moved aside: " + std::to_string(kMaxKeptDamaged) +
          " damaged saves are kept already";
    return false;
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
    const int slot = source.campaign().savingAllowed ? kAutoSaveSlot : kHardAutoSaveSlot;
    std::string why;
    if (!moveAsideUnreadable(writablePath(), saveFileName(slot), why)) {
        // Refused as a write that failed: the file stays as it is.
        const TSaveFailure failure{saveSteps(source.campaign().lfgHallEnabled).back().code + 1, why};
        cocos2d::logWarning("save: the automatic save is not written: %s", why.c_str());
        showSaveError(failure);
        return failure.code;
    }
    return saveGameToSlot(source, nullptr, slot);
}
