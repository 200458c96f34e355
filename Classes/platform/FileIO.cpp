#include "platform/FileIO.h"

#include "base/CCConsole.h"
#include "base/CCData.h"
#include "platform/CCFileUtils.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

cocos2d::FileUtils* files()
{
    return cocos2d::FileUtils::getInstance();
}

// The whole file as bytes; false when it cannot be read.
bool readFile(const std::string& path, std::string& out)
{
    if (path.empty() || !files()->isFileExist(path)) {
        return false;
    }
    out = files()->getStringFromFile(path);
    return true;
}

// "1debug: <file>: <line>", the checkpoint form of the debugger output.
void traceMark(int line)
{
    cocos2d::log("1debug: %s: %d", __FILE__, line);
}

} // namespace

bool resourceFileExists(const char* path)
{
    return path && *path && files()->isFileExist(path);
}

std::string readResourceText(const char* path)
{
    return path && *path ? files()->getStringFromFile(path) : std::string();
}

std::string writablePath()
{
    // The engine's rule (an absolute $XDG_DATA_HOME, else ~/.local/share, then varkelm/), read afresh on each
    // call: the save code's tests move the folder through the environment between cases.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home ? home : ".") + "/.local/share";
    }
    if (base.back() != '/') {
        base += '/';
    }
    return base + "varkelm/";
}

bool replaceFileContents(const std::string& path, const void* bytes, std::size_t count, std::string* why)
{
    std::string reason;
    bool ok = false;
    if (path.empty() || (count > 0 && !bytes)) {
        reason = "no file or no bytes to write";
    } else {
        // The engine's writer is the one safe-replace procedure: temporary file, checked writes, rename.
        ok = files()->writeBytesToFile(bytes, count, path, reason);
    }
    if (why)
        *why = reason;
    return ok;
}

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

int writeFileTraced(const char* path, const void* bytes, std::size_t count)
{
    // The marks are the fixed checkpoints that the upload's trace readers look for.
    traceMark(120);
    if (!path || !*path) {
        traceMark(125);
        return 0;
    }
    traceMark(123);
    traceMark(128);
    bool ok = replaceFileContents(path, bytes, count);
    if (!ok) {
        traceMark(125);
        return 0;
    }
    traceMark(130);
    traceMark(132);
    return 1;
}

char* loadResourceFile(const char* name, std::size_t* outSize)
{
    cocos2d::log("get strFileName %s", name ? name : "");
    std::string data = readResourceText(name);
    cocos2d::log(" _data %d", data.empty() ? 0 : 1);
    cocos2d::log(" size %zu", data.size());
    char* block = nullptr;
    if (!data.empty()) {
        block = static_cast<char*>(std::malloc(data.size() + 10));
        if (block) {
            std::memcpy(block, data.data(), data.size());
            std::memset(block + data.size(), 0, 10);
            if (outSize) {
                *outSize = data.size();
            }
        }
    }
    cocos2d::log(" get end");
    return block;
}

bool fileExists(const std::string& path)
{
    return !path.empty() && files()->isFileExist(path);
}
