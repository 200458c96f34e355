/*
 * Copies a scenario folder to a fresh temporary place and keeps the small JSON record of its ids.
 * makeStagingCopy checks the names, creates a dated folder, copies the scenario into a subfolder
 * without the record file, and removes the dated folder again if a later step fails. Copying and
 * deleting work on entries relative to open folder descriptors, so a path is not looked up anew at
 * each level. The record passes through parseWorkInfo when read and formatWorkInfo when written.
 */
#include "platform/WorkshopStaging.h"

#include "base/CCConsole.h"
#include "platform/FileIO.h"

#include <rapidjson/document.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace workshop {

namespace {

// With O_NOFOLLOW and O_DIRECTORY the open fails if the last path component is a link or not a
// folder, so an entry swapped after it was examined is not entered.
constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Closes a descriptor when it goes out of scope.
struct Fd {
    // -1 means no descriptor. Copying is deleted because two owners would close the same number
    // twice.
    int fd = -1;
    explicit Fd(int value) : fd(value) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool ok() const { return fd >= 0; }
};

// Following these two names would send the recursive walks back into the same folder or up into
// its parent.
bool isDotOrDotDot(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

// The entry names of an open folder (the descriptor stays open and usable).
bool listEntries(int folder, std::vector<std::string>& names)
{
    // closedir closes the descriptor given to fdopendir, so it gets a duplicate. Both share one
    // read position, which is why the rewind is needed to list from the start.
    const int readFd = ::dup(folder);
    if (readFd < 0)
        return false;
    DIR* dir = ::fdopendir(readFd);
    if (dir == nullptr) {
        ::close(readFd);
        return false;
    }
    ::rewinddir(dir);
    // readdir returns null both at the end and on an error; only errno, cleared beforehand, tells
    // them apart.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (!isDotOrDotDot(entry->d_name))
            names.emplace_back(entry->d_name);
    }
    const bool complete = errno == 0;
    ::closedir(dir);
    return complete;
}

bool writeAll(int fd, const char* bytes, std::size_t count)
{
    while (count > 0) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped.
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

// Copies a regular file between two open folders. An entry that turns out not to be a regular file when
// opened (it was swapped since it was listed) is left out, which is no failure.
bool copyRegularFile(int sourceFolder, int destinationFolder, const char* name)
{
    // O_NONBLOCK keeps the open from waiting for a writer if the entry has become a pipe. ELOOP is
    // how O_NOFOLLOW reports a link, which counts as left out and not as failed.
    Fd in(::openat(sourceFolder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!in.ok())
        return errno == ELOOP;
    struct stat info {};
    // The type is taken from the open descriptor, not from the name, so the file tested is the
    // file read.
    if (::fstat(in.fd, &info) != 0)
        return false;
    if (!S_ISREG(info.st_mode))
        return true;
    Fd out(::openat(destinationFolder, name, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!out.ok())
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return false;
        }
        if (got == 0)
            break;
        if (!writeAll(out.fd, buffer, static_cast<std::size_t>(got)))
            return false;
    }
    // Closed by hand because a write error may show up only at close. The exchange leaves -1
    // behind, so the destructor does not close the number again.
    return ::close(std::exchange(out.fd, -1)) == 0;
}

// destinationLength: the length of the destination folder's path, so that no copied path grows past the limit.
bool copyTree(int source, int destination, std::size_t destinationLength, const char* skipFile)
{
    std::vector<std::string> names;
    if (!listEntries(source, names))
        return false;
    for (const std::string& name : names) {
        struct stat info {};
        // Describes a link itself and not its target, so a link matches neither branch below and
        // is passed over.
        if (::fstatat(source, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return false;
        // The added 1 is the slash: a destination path of 20 characters and the name "map" give
        // 24.
        const std::size_t length = destinationLength + 1 + name.size();
        if (S_ISDIR(info.st_mode)) {
            // Hidden folders are left out with all they hold; hidden regular files are still
            // copied.
            if (name[0] == '.')
                continue;
            if (length > kMaxPathLength)
                return false;
            // An existing entry is accepted here; if it is not a folder, opening it below fails.
            if (::mkdirat(destination, name.c_str(), 0700) != 0 && errno != EEXIST)
                return false;
            Fd from(::openat(source, name.c_str(), kDirectoryFlags));
            Fd to(::openat(destination, name.c_str(), kDirectoryFlags));
            // The null pointer limits skipFile to the top level: a file of that name deeper down
            // is copied.
            if (!from.ok() || !to.ok() || !copyTree(from.fd, to.fd, length, nullptr))
                return false;
        } else if (S_ISREG(info.st_mode)) {
            if (skipFile != nullptr && name == skipFile)
                continue;
            if (length > kMaxPathLength || !copyRegularFile(source, destination, name.c_str()))
                return false;
        }
        // Links, sockets, pipes and devices are not part of a scenario.
    }
    return true;
}

bool deleteContents(int folder)
{
    std::vector<std::string> names;
    if (!listEntries(folder, names))
        return false;
    // Deletion goes on after a failure to remove as much as it can; the flag remembers that
    // something stayed.
    bool whole = true;
    for (const std::string& name : names) {
        struct stat info {};
        if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            whole = false;
            continue;
        }
        // A link to a folder is not a directory here, so the link itself is removed and its target
        // is left alone.
        if (S_ISDIR(info.st_mode)) {
            Fd inner(::openat(folder, name.c_str(), kDirectoryFlags));
            // The order matters: a folder can be removed only once it is empty and must itself be
            // on disk while its contents go.
            if (!inner.ok() || !deleteContents(inner.fd) || ::unlinkat(folder, name.c_str(), AT_REMOVEDIR) != 0)
                whole = false;
        } else if (::unlinkat(folder, name.c_str(), 0) != 0) {
            whole = false;
        }
    }
    return whole;
}

// A missing key is no error and leaves the default in out. wrongType is only ever set, never
// cleared, so one flag collects the result of several calls. A number outside the 32-bit range
// fails IsInt and counts as a wrong type.
bool readMember(const rapidjson::Value& record, const char* key, std::int32_t& out, bool& wrongType)
{
    if (!record.HasMember(key))
        return true;
    const rapidjson::Value& member = record[key];
    if (!member.IsInt()) {
        wrongType = true;
        return false;
    }
    out = member.GetInt();
    return true;
}

} // namespace

std::string formatWorkInfo(const TWorkInfo& info)
{
    // The fixed text has 57 characters and each number at most 11, so the longest record has 90
    // and fits.
    char text[160];
    std::snprintf(text, sizeof text, "{\"WorkInfo\":{\"publishedfileid\":%d,\"fileType\":%d,\"authorID\":%d}}",
                  static_cast<int>(info.publishedfileid), static_cast<int>(info.fileType),
                  static_cast<int>(info.authorID));
    return text;
}

// False means too large or not JSON. Valid JSON without a usable record returns true with info at
// its defaults, so callers must look at the ids and not just at the result.
bool parseWorkInfo(const std::string& text, TWorkInfo& info)
{
    info = TWorkInfo{};
    if (text.size() > kMaxWorkInfoBytes)
        return false;
    rapidjson::Document doc;
    // Iterative parsing: a deeply nested file cannot exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (doc.HasParseError())
        return false;
    if (!doc.IsObject())
        return true;
    if (!doc.HasMember("WorkInfo") || !doc["WorkInfo"].IsObject())
        return true;
    const rapidjson::Value& record = doc["WorkInfo"];
    TWorkInfo read;
    bool wrongType = false;
    readMember(record, "publishedfileid", read.publishedfileid, wrongType);
    readMember(record, "fileType", read.fileType, wrongType);
    readMember(record, "authorID", read.authorID, wrongType);
    // A record of the wrong types was not written by us: it names no item.
    if (!wrongType)
        info = read;
    return true;
}

bool readWorkInfo(const std::string& scenarioFolder, TWorkInfo& info)
{
    info = TWorkInfo{};
    const std::string path = scenarioFolder + "/" + kWorkInfoFile;
    if (path.size() > kMaxPathLength || path.find('\0') != std::string::npos)
        return false;
    Fd in(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!in.ok())
        return false;
    struct stat stats {};
    // The size is checked before the text is allocated, so a huge file costs no memory.
    if (::fstat(in.fd, &stats) != 0 || !S_ISREG(stats.st_mode) ||
        stats.st_size > static_cast<off_t>(kMaxWorkInfoBytes)) {
        cocos2d::log("readConfig parse json error!");
        return false;
    }
    std::string text(static_cast<std::size_t>(stats.st_size), '\0');
    std::size_t have = 0;
    // The file may shrink after its size was taken; a read of 0 then ends the loop and the text is
    // cut to what arrived.
    while (have < text.size()) {
        const ssize_t got = ::read(in.fd, text.data() + have, text.size() - have);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            break;
        have += static_cast<std::size_t>(got);
    }
    text.resize(have);
    if (!parseWorkInfo(text, info)) {
        cocos2d::log("readConfig parse json error!");
        return false;
    }
    return true;
}

bool writeWorkInfo(const std::string& scenarioFolder, const TWorkInfo& info)
{
    const std::string path = scenarioFolder + "/" + kWorkInfoFile;
    if (path.size() > kMaxPathLength || path.find('\0') != std::string::npos)
        return false;
    const std::string text = formatWorkInfo(info);
    return replaceFileContents(path, text.data(), text.size());
}

// Yields the last path component without its extension: "maps/Duel.v2/" loses the slash, then
// ".v2", and gives "Duel". A name such as ".hidden" has nothing before its dot and gives the empty
// string, which makeStagingCopy reports as kStagingBadName.
std::string stagingFolderName(const std::string& scenarioFolder)
{
    std::string path = scenarioFolder;
    while (!path.empty() && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos)
        name.resize(dot);
    if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string::npos)
        return {};
    return name;
}

std::string userTempFolder()
{
    const char* folder = std::getenv("TMPDIR");
    // Only an absolute TMPDIR is used; an unset, empty or relative one falls back to "/tmp".
    std::string path = folder != nullptr && folder[0] == '/' ? folder : "/tmp";
    if (path.back() != '/')
        path += '/';
    return path;
}

// staged is filled in only on success. The dated folder then stays on disk, and removing it is
// left to the caller.
int makeStagingCopy(const std::string& scenarioFolder, const std::string& tempFolder, TStagedCopy& staged)
{
    if (scenarioFolder.find('\0') != std::string::npos)
        return kStagingBadName;
    if (scenarioFolder.size() > kMaxPathLength)
        return kStagingPathTooLong;
    const std::string name = stagingFolderName(scenarioFolder);
    if (name.empty())
        return kStagingBadName;
    if (tempFolder.empty() || tempFolder.back() != '/' || tempFolder.find('\0') != std::string::npos)
        return kStagingNoTempFolder;

    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char stamp[96];
    // tm_year counts from 1900 and tm_mon from 0. The numbers are not padded: 5 March 2024,
    // 07:08:09 gives "_2024_3_5_7_8_9_".
    std::snprintf(stamp, sizeof stamp, "_%d_%d_%d_%d_%d_%d_", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    // mkdtemp makes the folder 0700 under a name nobody could have taken before, so two jobs of the same
    // second never share it and nothing planted in the shared temporary folder is reused.
    std::string pattern = tempFolder + "qelt_steam_scenario_" + name + stamp + "XXXXXX";
    // Measures the inner folder's path, pattern plus slash plus name, before anything is created,
    // so this exit leaves nothing to remove.
    if (pattern.size() + 1 + name.size() > kMaxPathLength)
        return kStagingPathTooLong;
    // mkdtemp overwrites the six X characters in place, so it needs a writable, terminated buffer,
    // from which the real name is read afterwards.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // These two errors mean that the temporary folder is missing or is not a folder; other errors
    // get their own code.
    if (::mkdtemp(buffer.data()) == nullptr)
        return errno == ENOENT || errno == ENOTDIR ? kStagingNoTempFolder : kStagingCreateFailed;
    const std::string dated(buffer.data());
    const std::string copy = dated + "/" + name;
    if (::mkdir(copy.c_str(), 0700) != 0) {
        deleteFolderTree(dated);
        return kStagingCreateFailed;
    }
    if (!copyFolderTree(scenarioFolder, copy, kWorkInfoFile)) {
        deleteFolderTree(dated);
        return kStagingCopyFailed;
    }
    staged = TStagedCopy{name, dated, copy};
    return kStaged;
}

bool copyFolderTree(const std::string& source, const std::string& destination, const char* skipFile)
{
    if (source.size() > kMaxPathLength || destination.size() > kMaxPathLength ||
        source.find('\0') != std::string::npos || destination.find('\0') != std::string::npos)
        return false;
    Fd from(::open(source.c_str(), kDirectoryFlags));
    if (!from.ok())
        return false;
    // Makes only the last folder of the path, so its parent must exist. An existing destination is
    // kept and copied into.
    if (::mkdir(destination.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    Fd to(::open(destination.c_str(), kDirectoryFlags));
    if (!to.ok())
        return false;
    return copyTree(from.fd, to.fd, destination.size(), skipFile);
}

bool deleteFolderTree(const std::string& folder)
{
    if (folder.empty() || folder.size() > kMaxPathLength || folder.find('\0') != std::string::npos)
        return false;
    Fd handle(::open(folder.c_str(), kDirectoryFlags));
    if (!handle.ok())
        return false;
    // rmdir works only on an empty folder, so the contents go first. It is tried even when some
    // entries stayed, and either failure makes the result false.
    const bool contents = deleteContents(handle.fd);
    return ::rmdir(folder.c_str()) == 0 && contents;
}

} // namespace workshop
