// The file system side of FileUtils: POSIX calls, the writable folder and the safe writer.
#include "platform/CCFileUtils.h"

#include "platform/CCFileCalls.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "base/ccMacros.h"

namespace cocos2d {

namespace {

// Call this straight after the failed call, because a later library call may overwrite errno.
std::string reason()
{
    return std::strerror(errno);
}

// Takes HOME if it is an absolute path, then the password database's entry for the real user id,
// and gives an empty string when neither names an absolute folder.
std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        return home;
    }
    struct passwd entry {};
    struct passwd* found = nullptr;
    // getpwuid_r keeps the strings that entry points to in this buffer, so it must live until
    // pw_dir has been copied into the result.
    std::vector<char> buffer(16384);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return {};
}

// mkdir -p: each missing folder on the way is made; false with errno set on the first failure.
bool makeFolders(const std::string& path)
{
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    size_t pos = 0;
    while (pos != std::string::npos) {
        // Searching from pos + 1 steps over a leading slash: "/a/b" gives "/a", then "/a/b", where
        // npos makes substr take the whole path and ends the loop.
        pos = path.find('/', pos + 1);
        const std::string part = path.substr(0, pos);
        if (part.empty() || part == "/") {
            continue;
        }
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            return false;
        }
        // EEXIST says only that the name is taken, so the type is checked too. stat follows links,
        // which lets a link to a folder pass.
        struct stat st {};
        if (stat(part.c_str(), &st) != 0) {
            return false;
        }
        if (!S_ISDIR(st.st_mode)) {
            // stat succeeded here, so errno is set by hand for the caller's reason().
            errno = ENOTDIR;
            return false;
        }
    }
    return true;
}

// write may take fewer bytes than asked, hence the loop: if the first call takes 4 of 10 bytes,
// the next starts at byte 4 with 6 left. On false, errno is that of the failed call.
bool writeAll(int fd, const unsigned char* bytes, size_t size)
{
    const auto writeCall = fileCalls().write;
    size_t done = 0;
    while (done < size) {
        const ssize_t n = writeCall(fd, bytes + done, size - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// mkstemp's pattern: the name, a dot and six letters or digits.
constexpr size_t kTemporarySuffix = 6;

// For the name "save.dat", the entry "save.dat.a1B2c3" matches: 8 + 1 + 6 = 15 characters, the
// same start, a dot at index 8 and six letters or digits. The lambda takes unsigned char because
// isalnum is undefined for negative values.
bool isTemporaryOf(const std::string& entry, const std::string& name)
{
    if (entry.size() != name.size() + 1 + kTemporarySuffix || entry.compare(0, name.size(), name) != 0 ||
        entry[name.size()] != '.') {
        return false;
    }
    return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(name.size() + 1), entry.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

// A writer killed between creating its temporary file and the rename leaves "<name>.XXXXXX" behind; the next
// write of the same file takes it away.
constexpr time_t kStaleTemporarySeconds = 60;

// The folder must end with a slash, since entry names are appended to it directly. Nothing here is
// reported to the caller: a leftover that cannot be removed does not stop the write.
void removeStaleTemporaries(const std::string& folder, const std::string& name)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        return;
    }
    // Names are gathered first, so that the folder is not changed while readdir is still walking
    // it.
    std::vector<std::string> stale;
    while (const dirent* entry = readdir(dir)) {
        if (isTemporaryOf(entry->d_name, name)) {
            stale.emplace_back(entry->d_name);
        }
    }
    closedir(dir);
    // With a modification time of 1000, a leftover is removed once now reaches 1060.
    const time_t now = time(nullptr);
    for (const std::string& entry : stale) {
        const std::string path = folder + entry;
        struct stat st {};
        // A fresh one may be another process's write in flight (a second game, a test beside this one): taking
        // it would fail that write. A crash's leftover is older than any write takes.
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_mtime + kStaleTemporarySeconds <= now &&
            ::unlink(path.c_str()) == 0) {
            CCLOG("FileUtils: removed the stale temporary file %s", path.c_str());
        }
    }
}

// After the rename the folder itself is flushed, so a power cut cannot take the new name back.
bool syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // fsync gives EINVAL for a descriptor that does not support syncing, so this is not counted as
    // a failure.
    const bool ok = fsync(fd) == 0 || errno == EINVAL;
    // close may change errno, and the caller still needs the reason for the failed fsync.
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    return ok;
}

// The temporary file sits beside the target so that the rename stays within one file system.
bool writeReplacing(const std::string& fullPath, const unsigned char* bytes, size_t size, std::string& why)
{
    why.clear();
    if (fullPath.empty() || fullPath.back() == '/') {
        why = "not a file name";
        CCLOG("FileUtils: cannot write \"%s\": %s", fullPath.c_str(), why.c_str());
        return false;
    }
    // Replacing needs only the folder's permission, and root may write anything: the file's own mode is
    // what says the player meant it to stay as it is. A file kept keeps its mode too.
    mode_t keptMode = 0644;
    struct stat existing {};
    if (stat(fullPath.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        // For the caller's own file the owner's write bit decides, so a 0444 file is refused even
        // to root, whom access would let through. For someone else's file access decides.
        const bool ownFile = existing.st_uid == geteuid();
        const bool writable = ownFile ? (existing.st_mode & S_IWUSR) != 0 : access(fullPath.c_str(), W_OK) == 0;
        if (!writable) {
            why = FileUtils::kReadOnlyFile;
            CCLOG("FileUtils: cannot write %s: %s; the old file is unchanged", fullPath.c_str(), why.c_str());
            return false;
        }
        // Only the permission bits are kept: 0100640 becomes 0640. The temporary file needs them
        // set explicitly, because mkstemp creates it as 0600.
        keptMode = existing.st_mode & 0777;
    }
    const size_t slash = fullPath.rfind('/');
    // "save/a.dat" gives the folder "save/", and a bare "a.dat" gives "./". The slash stays
    // because removeStaleTemporaries appends names to it.
    const std::string folder = slash == std::string::npos ? std::string("./") : fullPath.substr(0, slash + 1);
    removeStaleTemporaries(folder, fullPath.substr(slash == std::string::npos ? 0 : slash + 1));
    std::string temp = fullPath + ".XXXXXX";
    // mkstemp replaces the six X characters in place, so from here on temp holds the real name
    // that the rename and the unlink need.
    const int fd = fileCalls().makeTemporary(temp.data());
    if (fd < 0) {
        why = reason();
        CCLOG("FileUtils: cannot write %s: cannot create a temporary file beside it: %s", fullPath.c_str(),
              why.c_str());
        return false;
    }
    // Names the first step that failed, or stays null. The contents and mode are set and flushed
    // before the rename, so the target's name does not come to stand for a half-written file.
    const char* failedStep = nullptr;
    if (!writeAll(fd, bytes, size)) {
        failedStep = "write";
    } else if (fchmod(fd, keptMode) != 0) {
        failedStep = "set permissions of";
    } else if (fsync(fd) != 0) {
        failedStep = "flush";
    }
    // The descriptor is closed whatever happened, and close may change errno. An earlier failure
    // gets its own errno back below, while a failure of close alone keeps the one close set.
    const int savedErrno = errno;
    if (::close(fd) != 0 && !failedStep) {
        failedStep = "close";
    } else if (failedStep) {
        errno = savedErrno;
    }
    // rename swaps the name in one step: a reader opening the path gets either the whole old file
    // or the whole new one.
    if (!failedStep && std::rename(temp.c_str(), fullPath.c_str()) != 0) {
        failedStep = "replace";
    }
    if (failedStep) {
        // The reason is read before the unlink, which could overwrite errno.
        why = reason();
        ::unlink(temp.c_str());
        CCLOG("FileUtils: cannot %s %s: %s; the old file is unchanged", failedStep, fullPath.c_str(), why.c_str());
        return false;
    }
    if (!syncFolder(folder)) {
        // The new file is complete and in place; only its durability across a power cut is in doubt.
        CCLOG("FileUtils: cannot flush the folder of %s: %s", fullPath.c_str(), reason().c_str());
    }
    return true;
}

} // namespace

// ---- queries ----------------------------------------------------------------------------------------------

bool FileUtils::entryExists(const std::string& path)
{
    // stat follows links, so a link whose target is gone counts as missing. Files and folders both
    // count as entries.
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

bool FileUtils::isFolder(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileUtils::isRegularFile(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileUtils::isAbsolutePath(const std::string& path) const
{
    return !path.empty() && path[0] == '/';
}

bool FileUtils::isFileExist(const std::string& filename) const
{
    const std::string full = lookupFullPath(filename);
    // An absolute name comes back from the lookup without a check of the disk, so this test is
    // what proves that the file is there.
    return !full.empty() && isRegularFile(full);
}

bool FileUtils::isDirectoryExist(const std::string& dirPath) const
{
    if (dirPath.empty()) {
        return false;
    }
    // Unlike lookupFullPath, which stops at the first entry of whatever type, the relative case
    // goes on past a search path where the name belongs to a file.
    if (isAbsolutePath(dirPath)) {
        return isFolder(dirPath);
    }
    std::vector<std::string> searchPaths;
    {
        // The paths are copied under the lock so that the disk is asked without holding it.
        std::lock_guard<std::mutex> lock(_mutex);
        searchPaths = _searchPathArray;
    }
    return std::any_of(searchPaths.begin(), searchPaths.end(),
                       [&](const std::string& searchPath) { return isFolder(searchPath + dirPath); });
}

// Gives -1 for a missing name and for something that is not a regular file, so an empty file's 0
// stays distinct.
long FileUtils::getFileSize(const std::string& filepath) const
{
    const std::string full = lookupFullPath(filepath);
    struct stat st {};
    if (full.empty() || stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return -1;
    }
    return static_cast<long>(st.st_size);
}

// Lists one level only, as full paths, with a slash after each folder. An empty result can mean an
// empty folder or a failure; the failure is logged.
std::vector<std::string> FileUtils::listFiles(const std::string& dirPath) const
{
    std::vector<std::string> out;
    std::string full = lookupFullPath(dirPath);
    if (full.empty() || !isFolder(full)) {
        CCLOG("FileUtils: cannot list %s: no such folder", dirPath.c_str());
        return out;
    }
    if (full.back() != '/') {
        full += '/';
    }
    DIR* dir = opendir(full.c_str());
    if (!dir) {
        CCLOG("FileUtils: cannot list %s: %s", full.c_str(), reason().c_str());
        return out;
    }
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        std::string path = full + name;
        if (isFolder(path)) {
            path += '/';
        }
        out.push_back(std::move(path));
    }
    closedir(dir);
    // readdir promises no order, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

// Shared by the loaders for strings, data and property lists. fullPath is filled in before the
// read, so a caller can name the source in later messages.
bool FileUtils::readFile(const std::string& filename, std::string& fullPath, std::vector<char>& out) const
{
    out.clear();
    if (filename.empty()) {
        CCLOG("FileUtils: cannot read a file without a name");
        return false;
    }
    fullPath = lookupFullPath(filename);
    if (fullPath.empty()) {
        CCLOGWARN("FileUtils: cannot read %s: not found in any search path", filename.c_str());
        return false;
    }
    std::string why;
    if (!readRegularFile(fullPath, out, why)) {
        CCLOGWARN("FileUtils: cannot read %s: %s", fullPath.c_str(), why.c_str());
        return false;
    }
    return true;
}

// ---- changes ----------------------------------------------------------------------------------------------

bool FileUtils::createDirectory(const std::string& dirPath)
{
    // Like the other changes, a relative path is taken from the working folder, never from the search paths.
    std::string path = dirPath;
    // "a/b//" becomes "a/b", while a lone "/" is left as it is.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    if (!makeFolders(path)) {
        CCLOG("FileUtils: cannot create the folder %s: %s", path.c_str(), reason().c_str());
        return false;
    }
    // A new folder may hide an entry of the same name that was cached from a later search path, so
    // the lookups must start again.
    purgeCachedEntries();
    return true;
}

bool FileUtils::removeFile(const std::string& filepath)
{
    if (::unlink(filepath.c_str()) != 0) {
        CCLOG("FileUtils: cannot remove %s: %s", filepath.c_str(), reason().c_str());
        return false;
    }
    // Without this, lookupFullPath would go on returning the cached path of the removed file.
    purgeCachedEntries();
    return true;
}

bool FileUtils::renameFile(const std::string& path, const std::string& oldname, const std::string& name)
{
    // "save" and "save/" both give "save/", and an empty path leaves the two names as they are.
    const std::string folder = path.empty() || path.back() == '/' ? path : path + '/';
    return renameFile(folder + oldname, folder + name);
}

bool FileUtils::renameFile(const std::string& oldfullpath, const std::string& newfullpath)
{
    // An existing file at the new path is replaced without a question.
    if (std::rename(oldfullpath.c_str(), newfullpath.c_str()) != 0) {
        CCLOG("FileUtils: cannot rename %s to %s: %s", oldfullpath.c_str(), newfullpath.c_str(), reason().c_str());
        return false;
    }
    purgeCachedEntries();
    return true;
}

bool FileUtils::writeStringToFile(const std::string& dataStr, const std::string& fullPath)
{
    // The reason is dropped here, though writeReplacing has logged it; callers that want to show
    // it use writeBytesToFile.
    std::string why;
    return writeBytesToFile(dataStr.data(), dataStr.size(), fullPath, why);
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath)
{
    std::string why;
    return writeBytesToFile(data.getBytes(), static_cast<size_t>(data.getSize()), fullPath, why);
}

bool FileUtils::writeBytesToFile(const void* bytes, size_t size, const std::string& fullPath, std::string& why)
{
    const bool ok = writeReplacing(fullPath, static_cast<const unsigned char*>(bytes), size, why);
    // Runs after the write has finished, so a lookup made meanwhile on another thread cannot leave
    // an outdated entry behind.
    purgeCachedEntries();
    return ok;
}

// ---- the writable folder ----------------------------------------------------------------------------------

void FileUtils::ensureWritablePath() const
{
    // The callers hold _mutex, so nothing here may call a method that locks it. The flag is set
    // before the work, which makes a failure stick as well: it is tried again only after
    // setWritablePath.
    if (_writablePathChecked) {
        return;
    }
    _writablePathChecked = true;
    _writablePathAvailable = false;
    _writablePathError.clear();
    // A path given through setWritablePath is kept; only an empty one is worked out from the
    // environment.
    if (_writablePath.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        // Only an absolute XDG_DATA_HOME counts; a relative one is to be ignored.
        std::string base = xdg && xdg[0] == '/' ? std::string(xdg) : std::string();
        if (base.empty()) {
            const std::string home = homeFolder();
            if (home.empty()) {
                _writablePathError = "no home folder is known (HOME is unset) for the writable folder";
                CCLOG("FileUtils: %s", _writablePathError.c_str());
                return;
            }
            base = home + "/.local/share";
        }
        if (base.back() != '/') {
            base += '/';
        }
        // With HOME as "/home/u" and no XDG_DATA_HOME, this gives "/home/u/.local/share/varkelm/".
        _writablePath = base + "varkelm/";
    }
    // The path is not empty here and ends with a slash, so size() - 1 cannot wrap around.
    if (!makeFolders(_writablePath.substr(0, _writablePath.size() - 1))) {
        _writablePathError = "cannot create the writable folder " + _writablePath + ": " + reason();
    } else if (::access(_writablePath.c_str(), W_OK | X_OK) != 0) {
        // Creating files in a folder takes both write and search permission, hence W_OK with X_OK.
        _writablePathError = "the writable folder " + _writablePath + " is not writable: " + reason();
    } else {
        _writablePathAvailable = true;
        return;
    }
    CCLOG("FileUtils: %s", _writablePathError.c_str());
}

// The path is returned even when the folder could not be made or written to;
// isWritablePathAvailable tells whether it can be used.
std::string FileUtils::getWritablePath() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    ensureWritablePath();
    return _writablePath;
}

void FileUtils::setWritablePath(const std::string& writablePath)
{
    std::lock_guard<std::mutex> lock(_mutex);
    // An empty argument brings back the default folder. Clearing the flag makes the next getter
    // check the new path, so no error shows up here.
    _writablePath = writablePath.empty() ? std::string() : (writablePath.back() == '/' ? writablePath : writablePath + '/');
    _writablePathChecked = false;
}

bool FileUtils::isWritablePathAvailable() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    ensureWritablePath();
    return _writablePathAvailable;
}

std::string FileUtils::getWritablePathError() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    ensureWritablePath();
    return _writablePathError;
}

} // namespace cocos2d
