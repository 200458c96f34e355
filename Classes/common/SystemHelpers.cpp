/*
 * Independent helpers for base64 decoding, icon texture clean-up, object ids, folder listing, file
 * names and local time. The only state kept here between calls is the id counter; the texture
 * clean-up works on the shared cocos2d cache. The text helpers write into the caller's buffer and
 * stay within the size given.
 */
#include "common/SystemHelpers.h"

#include "common/FormatText.h"
#include "platform/Platform.h"
#include "renderer/CCTextureCache.h"

#include <algorithm>
#include <cstring>

namespace {

// Gives 255 for "=" as well; the decoder looks at the character itself to recognise padding.
unsigned base64Value(char c)
{
    if (c >= 'A' && c <= 'Z') {
        return static_cast<unsigned>(c - 'A');
    }
    if (c >= 'a' && c <= 'z') {
        return static_cast<unsigned>(c - 'a' + 26);
    }
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0' + 52);
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return 255;
}

int s_nextObjectId = 100;

} // namespace

std::size_t base64Decode(const char* text, unsigned char* out, std::size_t outSize)
{
    if (!out || outSize == 0) {
        return 0;
    }
    std::size_t n = 0;
    const std::size_t limit = outSize - 1; // room for the NUL
    auto put = [&](unsigned v) {
        if (n >= limit) {
            return false;
        }
        out[n++] = static_cast<unsigned char>(v);
        return true;
    };
    // The four tests run left to right and stop at the first NUL, so an incomplete last group is
    // never read past its end.
    for (const char* p = text ? text : ""; p[0] && p[1] && p[2] && p[3]; p += 4) {
        unsigned a = base64Value(p[0]), b = base64Value(p[1]), c = base64Value(p[2]), d = base64Value(p[3]);
        // Surplus high bits vanish when put casts to a byte. "TWFu" has the values 19, 22, 5 and
        // 46: 76 | 1 = 77, then 352 | 1 = 353, kept as 97, then 320 | 46 = 366, kept as 110, which
        // spells "Man".
        if (!put((a << 2) | ((b >> 4) & 3)) || p[2] == '=') {
            break;
        }
        if (!put((b << 4) | ((c >> 2) & 0xF)) || p[3] == '=') {
            break;
        }
        if (!put((c << 6) | (d & 0x3F))) {
            break;
        }
    }
    out[n] = '\0';
    return n;
}

void purgeIconTextures()
{
    static const char* const kIconFolders[] = {"/generalicon/", "/generaliconsmall/", "/itemicon/",
                                               "/campname/",    "/armyicon/",         "/soloicon/"};
    cocos2d::TextureCache* cache = cocos2d::TextureCache::getInstance();
    // The matching keys are collected first, so nothing is removed from the cache while its key
    // list is being walked.
    std::vector<std::string> doomed;
    for (const std::string& key : cache->getTextureKeys()) {
        for (const char* folder : kIconFolders) {
            if (key.find(folder) != std::string::npos) {
                doomed.push_back(key);
                break;
            }
        }
    }
    for (const std::string& key : doomed) {
        cache->removeTextureForKey(key);
    }
}

int nextObjectId()
{
    return s_nextObjectId++;
}

int listDirectory(const char* path, std::vector<FolderEntry>& entries)
{
    entries.clear();
    std::vector<platform::FolderItem> items;
    if (!path || !platform::listFolder(path, items)) {
        return 0;
    }
    for (const platform::FolderItem& item : items) {
        if (item.isDirectory) {
            // This also drops the "." and ".." entries; files whose names start with a dot are
            // still listed.
            if (item.name[0] != '.') {
                entries.push_back({item.name, 1});
            }
        } else {
            entries.push_back({item.name, 0});
        }
    }
    return static_cast<int>(entries.size());
}

void listSubdirectories(const char* path, std::vector<std::string>& names)
{
    std::vector<platform::FolderItem> items;
    if (!path || !platform::listFolder(path, items)) {
        return;
    }
    for (const platform::FolderItem& item : items) {
        // Unlike listDirectory, this applies no dot test to the names.
        if (item.isDirectory) {
            names.push_back(item.name);
        }
    }
}

char* fileBaseName(const char* path, char* buffer, std::size_t size)
{
    if (!buffer || size == 0) {
        return buffer;
    }
    buffer[0] = '\0';
    if (!path || !*path) {
        return buffer;
    }
    const char* start = path;
    // The search starts at the second character, so "/readme.txt" gives "/readme".
    for (const char* p = path + 1; *p; ++p) {
        if (*p == '/' || *p == '\\') {
            start = p + 1;
        }
    }
    std::size_t len = std::strlen(start);
    // Searched from the name's start, so a dot in a folder name does not count: "a.b/c" gives "c",
    // "x.tar.gz" gives "x.tar" and ".cfg" gives an empty text.
    const char* dot = std::strrchr(start, '.');
    if (dot) {
        len = static_cast<std::size_t>(dot - start);
    }
    // A name too long for the buffer is cut, leaving one byte for the NUL.
    std::size_t copy = std::min(len, size - 1);
    std::memcpy(buffer, start, copy);
    buffer[copy] = '\0';
    return buffer;
}

void localTimeParts(int* year, int* month, int* day, int* hour, int* minute, int* second, int* weekday)
{
    // One reading fills all seven fields, so they belong to the same moment.
    platform::LocalTime t = platform::localTime();
    *year = t.year;
    *month = t.month;
    *day = t.day;
    *hour = t.hour;
    *minute = t.minute;
    *second = t.second;
    *weekday = t.weekday;
}
