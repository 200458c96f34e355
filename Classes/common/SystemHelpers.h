#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Decodes standard base64 into out[outSize]: groups of four characters until a NUL at a group start, an
// incomplete group, a "=" or a full buffer; a character outside the alphabet counts as 255. A NUL follows
// the last byte. Returns the number of bytes written (at most outSize - 1).
std::size_t base64Decode(const char* text, unsigned char* out, std::size_t outSize);

// Drops the cached per-stage pictures (general, item, camp-name, army and solo icons) from the texture cache
// before another stage or save is loaded.
void purgeIconTextures();

// Hands out object ids: 100, 101, ...
int nextObjectId();

struct FolderEntry {
    std::string name;
    int isDirectory = 0; // 1 for a folder
};
// Clears entries, then lists the folder: sub-folders (flag 1, except those starting with ".") and files
// (flag 0). Returns the count; 0 when the folder does not exist.
int listDirectory(const char* path, std::vector<FolderEntry>& entries);
// Appends the names of the sub-folders of path (the vector is not cleared).
void listSubdirectories(const char* path, std::vector<std::string>& names);

// The part after the last "/" or "\" (not counting a separator in the first position), without its last
// extension; "" for an empty or null path.
char* fileBaseName(const char* path, char* buffer, std::size_t size);

// The local date and time: year, month 1-12, day, hour, minute, second, weekday (0 = Sunday).
void localTimeParts(int* year, int* month, int* day, int* hour, int* minute, int* second, int* weekday);
