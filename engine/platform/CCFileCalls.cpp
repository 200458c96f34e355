#include "platform/CCFileCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace cocos2d {

namespace {

constinit FileCalls s_calls{&::read, &::write, &::mkstemp};

} // namespace

FileCalls systemFileCalls()
{
    return FileCalls{&::read, &::write, &::mkstemp};
}

const FileCalls& fileCalls()
{
    return s_calls;
}

FileCalls setFileCalls(const FileCalls& calls)
{
    const FileCalls previous = s_calls;
    s_calls = calls;
    return previous;
}

namespace {

// Why a path that is there is no file to read, by its type.
const char* notAFileReason(mode_t mode)
{
    if (S_ISDIR(mode))
        return "it is a folder, not a file"; // a folder opens as a stream whose end lies at the largest offset
    if (S_ISFIFO(mode))
        return "it is a named pipe, not a file";
    if (S_ISSOCK(mode))
        return "it is a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "it is a device, not a file";
    return "it is not a regular file";
}

} // namespace

bool readRegularFile(const std::string& path, std::vector<char>& out, std::string& why, std::size_t maxBytes)
{
    out.clear();
    why.clear();
    // The type is asked before the open: opening a named pipe waits for a writer for good, and a socket does
    // not open at all. The open itself does not wait either, since the path may change in between; the file
    // opened is asked again below.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        why = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = notAFileReason(st.st_mode);
        return false;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    if (fstat(fd, &st) != 0) {
        why = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        why = notAFileReason(st.st_mode);
    } else if (const int flags = fcntl(fd, F_GETFL); flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        why = std::strerror(errno);
    } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        why = std::to_string(static_cast<long long>(st.st_size)) + " bytes is too large";
    } else {
        out.resize(static_cast<std::size_t>(st.st_size));
        const auto readCall = s_calls.read;
        std::size_t done = 0;
        while (done < out.size()) {
            const ssize_t n = readCall(fd, out.data() + done, out.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                why = std::strerror(errno);
                break;
            }
            if (n == 0) {
                // The file shrank while being read: keep what is there.
                out.resize(done);
                break;
            }
            done += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    if (!why.empty()) {
        out.clear();
        return false;
    }
    return true;
}

} // namespace cocos2d
