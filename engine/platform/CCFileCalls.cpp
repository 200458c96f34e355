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

bool readRegularFile(const std::string& path, std::vector<char>& out, std::string& why, std::size_t maxBytes)
{
    out.clear();
    why.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        why = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        // A folder opens as a stream whose end lies at the largest offset; only plain files are data.
        why = S_ISDIR(st.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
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
