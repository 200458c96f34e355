/*
 * Reads files whole into memory and writes them by replacement, so that a reader of the target
 * path sees the old contents or the new ones, not a half-written file. Reads go through one
 * chunked loop and writes through replaceFileContents; the public variants around them differ in
 * path handling, return convention and who owns the memory. Resource names are resolved against
 * the data directory, while the other calls take paths as given.
 */
#include "common/FileIO.h"

#include "common/DebugLog.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

std::string resourcePath(const char* path)
{
    if (!path) {
        return {};
    }
    if (path[0] == '/') {
        return path;
    }
    return std::string(VARKELM_DATA_DIR) + "/" + path;
}

// Reads a whole file; false when it cannot be opened.
bool readFile(const std::string& path, std::string& out)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return false;
    }
    std::string data;
    char chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        data.append(chunk, n);
    }
    bool ok = !std::ferror(f);
    std::fclose(f);
    // The caller's string changes only after a clean end of file; a read error part way leaves it
    // as it was.
    if (ok) {
        out.swap(data);
    }
    return ok;
}

bool writeAll(int fd, const char* p, std::size_t n)
{
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            // A signal may interrupt write before it moves a byte, so that call is repeated; a
            // short write goes on from where it stopped.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// The process id separates processes and the counter separates calls within one. The name stays in
// the target's directory because rename cannot cross file systems.
std::string temporaryName(const std::string& path)
{
    static std::atomic<unsigned> counter{0};
    return path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

} // namespace

bool resourceFileExists(const char* path)
{
    return path && *path && fileExists(resourcePath(path));
}

std::string readResourceText(const char* path)
{
    std::string text;
    if (path && *path) {
        readFile(resourcePath(path), text);
    }
    return text;
}

std::string writablePath()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home ? home : ".") + "/.local/share";
    }
    return base + "/varkelm/";
}

bool replaceFileContents(const std::string& path, const void* bytes, std::size_t count)
{
    if (path.empty() || (count > 0 && !bytes)) {
        return false;
    }
    std::string tmp = temporaryName(path);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    bool ok = writeAll(fd, static_cast<const char*>(bytes), count);
    // The system call stands left of && so that it runs even after a failed write: the descriptor
    // must be closed either way. Syncing before the rename puts the data on disk before the name
    // points to it.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(tmp.c_str());
    }
    return ok;
}

// Returns 0 on success and 1 on failure, the reverse of readFileBytes. An empty file counts as
// failure, and out is then unchanged.
int readWholeFile(const std::string& path, std::string& out)
{
    std::string data;
    if (!readFile(path, data) || data.empty()) {
        return 1;
    }
    out.swap(data);
    return 0;
}

int readFileBytes(const std::string& path, char** out, std::size_t* size)
{
    std::string data;
    if (!out || !size || !readFile(path, data) || data.empty()) {
        return 0;
    }
    // Allocated with malloc, so the caller releases it with free. The added NUL is not part of the
    // reported size.
    char* block = static_cast<char*>(std::malloc(data.size() + 1));
    if (!block) {
        return 0;
    }
    std::memcpy(block, data.data(), data.size());
    block[data.size()] = '\0';
    *out = block;
    *size = data.size();
    return 1;
}

int writeWholeFile(const std::string& path, const void* bytes, std::size_t count)
{
    return replaceFileContents(path, bytes, count) ? 0 : 1;
}

int writeFileWide(const std::string& path, const void* bytes, std::size_t count)
{
    return replaceFileContents(path, bytes, count) ? 1 : 0;
}

// Success leaves the marks 120, 123, 128, 130, 132; a failed write leaves 120, 123, 128, 125.
int writeFileTraced(const char* path, const void* bytes, std::size_t count)
{
    // The marks are the fixed checkpoints that the upload's trace readers look for.
    debugTraceLine(__FILE__, 120);
    if (!path || !*path) {
        debugTraceLine(__FILE__, 125);
        return 0;
    }
    debugTraceLine(__FILE__, 123);
    debugTraceLine(__FILE__, 128);
    bool ok = replaceFileContents(path, bytes, count);
    if (!ok) {
        debugTraceLine(__FILE__, 125);
        return 0;
    }
    debugTraceLine(__FILE__, 130);
    debugTraceLine(__FILE__, 132);
    return 1;
}

char* loadResourceFile(const char* name, std::size_t* outSize)
{
    debugLog("get strFileName %s", name ? name : "");
    std::string data = readResourceText(name);
    debugLog(" _data %d", data.empty() ? 0 : 1);
    debugLog(" size %d", static_cast<long long>(data.size()));
    char* block = nullptr;
    if (!data.empty()) {
        block = static_cast<char*>(std::malloc(data.size() + 10));
        if (block) {
            std::memcpy(block, data.data(), data.size());
            // Ten zero bytes follow the data and are not counted in outSize, which is written only
            // when a block is returned.
            std::memset(block + data.size(), 0, 10);
            if (outSize) {
                *outSize = data.size();
            }
        }
    }
    debugLog(" get end");
    return block;
}

bool fileExists(const std::string& path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && ::access(path.c_str(), R_OK) == 0;
}
