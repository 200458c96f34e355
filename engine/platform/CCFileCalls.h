#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

namespace cocos2d {

// Larger files are refused rather than read: nothing the game ships or writes comes near, and a damaged size
// must not become a huge allocation.
inline constexpr std::size_t kMaxReadFileBytes = std::size_t(512) * 1024 * 1024;

// The system calls the file reader and the safe writer go through. Tests put in calls that fail like a bad
// disk, a full disk or a read-only folder; the game's start-up installs the system's own.
struct FileCalls {
    ssize_t (*read)(int fd, void* buffer, std::size_t count);
    ssize_t (*write)(int fd, const void* buffer, std::size_t count);
    int (*makeTemporary)(char* pattern); // mkstemp
};
FileCalls systemFileCalls();
const FileCalls& fileCalls();
// Returns the calls in place before.
FileCalls setFileCalls(const FileCalls& calls);

// Reads a regular file whole with plain reads, each call checked. False, with out empty and why holding the
// reason (the system's text for a failed call, or that it is a folder, not a regular file, too large), when it
// cannot be read. Touches no shared state but the calls above, so it may run on any thread.
bool readRegularFile(const std::string& path, std::vector<char>& out, std::string& why,
                     std::size_t maxBytes = kMaxReadFileBytes);

} // namespace cocos2d
