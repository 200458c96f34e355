/*
 * Writes, reads back and probes two files per user in the writable folder, and reports each
 * outcome through a hook instead of a return value. Each public call builds its path with
 * liteFilePath, finishes its file work, and then calls the matching hook, if one is set, before it
 * returns.
 */
#include "platform/CPlatformSdk.h"

#include "platform/FileIO.h"

namespace {

constexpr const char* kLiteAutoSave = "zv_auto.xml";
constexpr const char* kLiteAchievements = "liteachievement.xml";

// The user name is outside input: only its last path component names the file, so "../x" stays "x" and the
// file stays in the writable folder.
std::string fileNamePart(const std::string& user)
{
    const std::size_t cut = user.find_last_of("/\\");
    std::string part = cut == std::string::npos ? user : user.substr(cut + 1);
    // A NUL inside the name would end the path early in any C call that takes it and lose the
    // suffix.
    const std::size_t nul = part.find('\0');
    if (nul != std::string::npos)
        part.resize(nul);
    // "saves/.." leaves ".." after the cut; it becomes empty, so the file is named "_zv_auto.xml".
    if (part == "." || part == "..")
        part.clear();
    return part;
}

bool writeLite(const std::string& path, const char* data, std::size_t length)
{
    // Null data writes an empty file, whatever length says.
    return replaceFileContents(path, data ? data : "", data ? length : 0);
}

} // namespace

std::string CPlatformSdk::liteFilePath(const std::string& user, const char* suffix) const
{
    // No separator is added, so getWritablePath must end in one; "a/bob" gives that path followed
    // by "bob_zv_auto.xml".
    return getWritablePath() + fileNamePart(user) + "_" + suffix;
}

void CPlatformSdk::writeLiteAutoSave(const std::string& user, const char* data, std::size_t length)
{
    const bool failed = !writeLite(liteFilePath(user, kLiteAutoSave), data, length);
    if (liteAutoSaveWrittenHook)
        liteAutoSaveWrittenHook(failed);
}

void CPlatformSdk::writeLiteAchievements(const std::string& user, const char* data, std::size_t length)
{
    const bool failed = !writeLite(liteFilePath(user, kLiteAchievements), data, length);
    if (liteAchievementsWrittenHook)
        liteAchievementsWrittenHook(failed);
}

void CPlatformSdk::readLiteAutoSave(const std::string& user)
{
    std::string text;
    // readWholeFile answers 0 for success. The hook also runs after a failure, so it must look at
    // the flag before it uses the text.
    const bool failed = readWholeFile(liteFilePath(user, kLiteAutoSave), text) != 0;
    if (liteAutoSaveReadHook)
        liteAutoSaveReadHook(text, failed);
}

void CPlatformSdk::readLiteAchievements(const std::string& user)
{
    std::string text;
    const bool failed = readWholeFile(liteFilePath(user, kLiteAchievements), text) != 0;
    if (liteAchievementsReadHook)
        liteAchievementsReadHook(text, failed);
}

void CPlatformSdk::checkLiteAutoSave(const std::string& user)
{
    const bool exists = fileExists(liteFilePath(user, kLiteAutoSave));
    if (liteAutoSaveCheckedHook)
        liteAutoSaveCheckedHook(exists ? 1 : 0, exists ? 0 : 1);
}
