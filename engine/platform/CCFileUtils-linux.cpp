// The file system side of FileUtils: POSIX calls, the writable folder and the safe writer.
#include "platform/CCFileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/ccMacros.h"

namespace cocos2d {

namespace {

// Larger data files are refused rather than read: nothing the game ships comes near, and a damaged size must not
// become a huge allocation.
constexpr off_t kMaxReadSize = off_t(512) * 1024 * 1024;

std::string reason()
{
    return std::strerror(errno);
}

std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        return home;
    }
    struct passwd entry {};
    struct passwd* found = nullptr;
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
        pos = path.find('/', pos + 1);
        const std::string part = path.substr(0, pos);
        if (part.empty() || part == "/") {
            continue;
        }
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            return false;
        }
        struct stat st {};
        if (stat(part.c_str(), &st) != 0) {
            return false;
        }
        if (!S_ISDIR(st.st_mode)) {
            errno = ENOTDIR;
            return false;
        }
    }
    return true;
}

bool writeAll(int fd, const unsigned char* bytes, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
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

// The temporary file sits beside the target so that the rename stays within one file system.
bool writeReplacing(const std::string& fullPath, const unsigned char* bytes, size_t size)
{
    if (fullPath.empty() || fullPath.back() == '/') {
        CCLOG("FileUtils: cannot write \"%s\": not a file name", fullPath.c_str());
        return false;
    }
    std::string temp = fullPath + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        CCLOG("FileUtils: cannot write %s: cannot create a temporary file beside it: %s", fullPath.c_str(),
              reason().c_str());
        return false;
    }
    const char* failedStep = nullptr;
    if (!writeAll(fd, bytes, size)) {
        failedStep = "write";
    } else if (fchmod(fd, 0644) != 0) {
        failedStep = "set permissions of";
    } else if (fsync(fd) != 0) {
        failedStep = "flush";
    }
    const int savedErrno = errno;
    if (::close(fd) != 0 && !failedStep) {
        failedStep = "close";
    } else if (failedStep) {
        errno = savedErrno;
    }
    if (!failedStep && std::rename(temp.c_str(), fullPath.c_str()) != 0) {
        failedStep = "replace";
    }
    if (failedStep) {
        const std::string why = reason();
        ::unlink(temp.c_str());
        CCLOG("FileUtils: cannot %s %s: %s; the old file is unchanged", failedStep, fullPath.c_str(), why.c_str());
        return false;
    }
    return true;
}

} // namespace

// ---- queries ----------------------------------------------------------------------------------------------

bool FileUtils::entryExists(const std::string& path)
{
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
    return !full.empty() && isRegularFile(full);
}

bool FileUtils::isDirectoryExist(const std::string& dirPath) const
{
    if (dirPath.empty()) {
        return false;
    }
    if (isAbsolutePath(dirPath)) {
        return isFolder(dirPath);
    }
    std::vector<std::string> searchPaths;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        searchPaths = _searchPathArray;
    }
    return std::any_of(searchPaths.begin(), searchPaths.end(),
                       [&](const std::string& searchPath) { return isFolder(searchPath + dirPath); });
}

long FileUtils::getFileSize(const std::string& filepath) const
{
    const std::string full = lookupFullPath(filepath);
    struct stat st {};
    if (full.empty() || stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return -1;
    }
    return static_cast<long>(st.st_size);
}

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
    std::sort(out.begin(), out.end());
    return out;
}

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
    const int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        CCLOGWARN("FileUtils: cannot open %s: %s", fullPath.c_str(), reason().c_str());
        return false;
    }
    struct stat st {};
    bool ok = fstat(fd, &st) == 0;
    if (!ok) {
        CCLOGWARN("FileUtils: cannot read %s: %s", fullPath.c_str(), reason().c_str());
    } else if (!S_ISREG(st.st_mode)) {
        CCLOGWARN("FileUtils: cannot read %s: not a regular file", fullPath.c_str());
        ok = false;
    } else if (st.st_size > kMaxReadSize) {
        CCLOGWARN("FileUtils: cannot read %s: %lld bytes is too large", fullPath.c_str(),
                  static_cast<long long>(st.st_size));
        ok = false;
    }
    if (ok) {
        out.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (done < out.size()) {
            const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                CCLOG("FileUtils: cannot read %s: %s", fullPath.c_str(), reason().c_str());
                ok = false;
                break;
            }
            if (n == 0) {
                // The file shrank while being read: keep what is there.
                out.resize(done);
                break;
            }
            done += static_cast<size_t>(n);
        }
    }
    ::close(fd);
    if (!ok) {
        out.clear();
    }
    return ok;
}

// ---- changes ----------------------------------------------------------------------------------------------

bool FileUtils::createDirectory(const std::string& dirPath)
{
    // Like the other changes, a relative path is taken from the working folder, never from the search paths.
    std::string path = dirPath;
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    if (!makeFolders(path)) {
        CCLOG("FileUtils: cannot create the folder %s: %s", path.c_str(), reason().c_str());
        return false;
    }
    purgeCachedEntries();
    return true;
}

bool FileUtils::removeFile(const std::string& filepath)
{
    if (::unlink(filepath.c_str()) != 0) {
        CCLOG("FileUtils: cannot remove %s: %s", filepath.c_str(), reason().c_str());
        return false;
    }
    purgeCachedEntries();
    return true;
}

bool FileUtils::renameFile(const std::string& path, const std::string& oldname, const std::string& name)
{
    const std::string folder = path.empty() || path.back() == '/' ? path : path + '/';
    return renameFile(folder + oldname, folder + name);
}

bool FileUtils::renameFile(const std::string& oldfullpath, const std::string& newfullpath)
{
    if (std::rename(oldfullpath.c_str(), newfullpath.c_str()) != 0) {
        CCLOG("FileUtils: cannot rename %s to %s: %s", oldfullpath.c_str(), newfullpath.c_str(), reason().c_str());
        return false;
    }
    purgeCachedEntries();
    return true;
}

bool FileUtils::writeStringToFile(const std::string& dataStr, const std::string& fullPath)
{
    const bool ok = writeReplacing(fullPath, reinterpret_cast<const unsigned char*>(dataStr.data()), dataStr.size());
    purgeCachedEntries();
    return ok;
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath)
{
    const bool ok = writeReplacing(fullPath, data.getBytes(), static_cast<size_t>(data.getSize()));
    purgeCachedEntries();
    return ok;
}

// ---- the writable folder ----------------------------------------------------------------------------------

void FileUtils::ensureWritablePath() const
{
    if (_writablePathChecked) {
        return;
    }
    _writablePathChecked = true;
    _writablePathAvailable = false;
    _writablePathError.clear();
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
        _writablePath = base + "varkelm/";
    }
    if (!makeFolders(_writablePath.substr(0, _writablePath.size() - 1))) {
        _writablePathError = "cannot create the writable folder " + _writablePath + ": " + reason();
    } else if (::access(_writablePath.c_str(), W_OK | X_OK) != 0) {
        _writablePathError = "the writable folder " + _writablePath + " is not writable: " + reason();
    } else {
        _writablePathAvailable = true;
        return;
    }
    CCLOG("FileUtils: %s", _writablePathError.c_str());
}

std::string FileUtils::getWritablePath() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    ensureWritablePath();
    return _writablePath;
}

void FileUtils::setWritablePath(const std::string& writablePath)
{
    std::lock_guard<std::mutex> lock(_mutex);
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
