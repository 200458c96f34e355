#pragma once

#include <cstddef>
#include <string>

// Whole-file input and output. Paths are UTF-8. Every writer replaces the file safely: the bytes go to a
// temporary file in the same folder, each write and the close are checked, and only then is the temporary
// renamed over the old file, so a failed write leaves the old file as it was.

// Shipped resources, resolved against the data folder (res/, config/, story/).
bool resourceFileExists(const char* path);
// The whole resource as text; empty when it is missing.
std::string readResourceText(const char* path);
// The writable folder of the user, ending in "/".
std::string writablePath();

// The shared safe-replace procedure; true when the new content is in place. On failure why (when given) holds
// the system's reason.
bool replaceFileContents(const std::string& path, const void* bytes, std::size_t count, std::string* why = nullptr);

// 0 on success, 1 when the file cannot be opened or is empty (the string is then unchanged).
int readWholeFile(const std::string& path, std::string& out);
// 1 on success with a malloc block of size + 1 bytes (the file and a NUL; the caller frees it), 0 when the
// file cannot be opened or is empty.
int readFileBytes(const std::string& path, char** out, std::size_t* size);
// 0 on success, 1 on failure.
int writeWholeFile(const std::string& path, const void* bytes, std::size_t count);
// 1 on success, 0 on failure.
int writeFileWide(const std::string& path, const void* bytes, std::size_t count);
// 1 on success, 0 on failure; marks its steps on the debug trace.
int writeFileTraced(const char* path, const void* bytes, std::size_t count);
// A resource read whole into a malloc block of size + 10 bytes with a NUL after the data; null (size
// untouched) when it is missing or empty.
char* loadResourceFile(const char* name, std::size_t* outSize);
// True when the file can be opened for reading.
bool fileExists(const std::string& path);
