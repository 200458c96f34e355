/*
 * Answers HTTP requests on a loopback port from a thread of its own, one connection at a time. The
 * socket is already listening when the constructor starts the thread, so url() can be used at
 * once. run() accepts connections until it is stopped, has handled its number or has outlived its
 * time; serve() reads one request, records it under the mutex and then asks the handler for the
 * reply. Socket waits are cut into short polls so that the destructor's stop flag is noticed.
 */
#include "LoopbackHttpServer.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_net {

namespace {

using Clock = std::chrono::steady_clock;

// Checked before each read, so the data can pass it by up to one 4096-byte buffer; it bounds the
// body loop as well.
constexpr size_t kMaxHead = 64 * 1024;
constexpr int kPollMs = 50;

int msLeft(Clock::time_point deadline)
{
    // Never negative, because poll takes a negative time-out as a wait without end.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Reads what is available within the deadline; false on close, error or time-out.
bool readSome(int fd, std::string& into, Clock::time_point deadline, const std::atomic<bool>& stop)
{
    while (!stop && msLeft(deadline) > 0) {
        pollfd p{fd, POLLIN, 0};
        int ready = poll(&p, 1, std::min(kPollMs, msLeft(deadline)));
        if (ready < 0) {
            return false;
        }
        // Only this slice of the wait is over; going round looks at the stop flag and the deadline
        // again.
        if (ready == 0) {
            continue;
        }
        char buf[4096];
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) {
            return false;
        }
        into.append(buf, static_cast<size_t>(n));
        return true;
    }
    return false;
}

// Splits the first line at its first two spaces, so "GET /a?x=1 HTTP/1.1" gives the method GET and
// the target /a?x=1; with fewer spaces it fails. Header names are stored in lower case and must be
// looked up that way. A repeated header keeps its last value, and a line without a colon is
// skipped.
bool parseHead(const std::string& head, LoopbackHttpServer::Request& req)
{
    size_t lineEnd = head.find("\r\n");
    std::string first = head.substr(0, lineEnd);
    size_t s1 = first.find(' ');
    size_t s2 = first.find(' ', s1 + 1);
    if (s1 == std::string::npos || s2 == std::string::npos) {
        return false;
    }
    req.method = first.substr(0, s1);
    req.target = first.substr(s1 + 1, s2 - s1 - 1);
    size_t pos = lineEnd + 2;
    while (pos < head.size()) {
        size_t end = head.find("\r\n", pos);
        if (end == std::string::npos) {
            end = head.size();
        }
        std::string line = head.substr(pos, end - pos);
        size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string name = line.substr(0, colon);
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            size_t v = line.find_first_not_of(' ', colon + 1);
            req.headers[name] = v == std::string::npos ? "" : line.substr(v);
        }
        pos = end + 2;
    }
    return true;
}

const char* reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that has gone
// into an error return instead of a signal that would end the test process.
void sendAll(int fd, const std::string& data)
{
    size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        sent += static_cast<size_t>(n);
    }
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler, int maxRequests, int lifetimeMs)
    : _handler(std::move(handler))
{
    _listenFd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname below reads back which it was.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (_listenFd < 0 || bind(_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(_listenFd, 8) != 0 || getsockname(_listenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        std::perror("LoopbackHttpServer");
        std::abort();
    }
    _port = ntohs(addr.sin_port);
    _thread = std::thread([this, maxRequests, lifetimeMs] { run(maxRequests, lifetimeMs); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    _stop = true;
    // The thread polls the listening socket until it ends, so the socket is closed only after the
    // join.
    _thread.join();
    close(_listenFd);
}

std::string LoopbackHttpServer::url(const std::string& target) const
{
    return "http://127.0.0.1:" + std::to_string(_port) + target;
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const
{
    // The copy is made under the lock, so a test may look while the server is still running.
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests;
}

void LoopbackHttpServer::run(int maxRequests, int lifetimeMs)
{
    auto deadline = Clock::now() + std::chrono::milliseconds(lifetimeMs);
    int served = 0;
    while (!_stop && served < maxRequests && msLeft(deadline) > 0) {
        pollfd p{_listenFd, POLLIN, 0};
        if (poll(&p, 1, kPollMs) <= 0) {
            continue;
        }
        int fd = accept(_listenFd, nullptr, nullptr);
        if (fd < 0) {
            continue;
        }
        serve(fd);
        close(fd);
        // A connection counts even when serve() gave up on it: with maxRequests 1, a client that
        // connects and closes without sending uses up the only turn.
        ++served;
    }
}

void LoopbackHttpServer::serve(int fd)
{
    // One limit of five seconds for head and body together, not for each read.
    auto deadline = Clock::now() + std::chrono::seconds(5);
    std::string data;
    size_t headEnd;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (data.size() > kMaxHead || !readSome(fd, data, deadline, _stop)) {
            return;
        }
    }
    Request req;
    if (!parseHead(data.substr(0, headEnd), req)) {
        return;
    }
    // Stays 0 without a Content-Length, and the body is then whatever arrived along with the head.
    size_t want = 0;
    if (auto it = req.headers.find("content-length"); it != req.headers.end()) {
        want = std::strtoul(it->second.c_str(), nullptr, 10);
    }
    // Skips the four bytes of the blank line; the last read may have brought part of the body
    // already.
    req.body = data.substr(headEnd + 4);
    while (req.body.size() < want && req.body.size() <= kMaxHead) {
        if (!readSome(fd, req.body, deadline, _stop)) {
            return;
        }
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _requests.push_back(req);
    }
    // Runs on the server's thread with the mutex released, so a handler can call requests()
    // without a deadlock and finds the current request in it.
    Reply reply = _handler(req);
    // A silent reply keeps the connection open without sending anything, then closes it; its
    // status and body are not used.
    if (reply.silentMs > 0) {
        auto quietUntil = Clock::now() + std::chrono::milliseconds(reply.silentMs);
        std::string ignored;
        while (!_stop && msLeft(quietUntil) > 0) {
            if (!readSome(fd, ignored, quietUntil, _stop) && msLeft(quietUntil) > 0) {
                return; // the client hung up
            }
        }
        return;
    }
    char head[256];
    std::snprintf(head, sizeof head, "HTTP/1.1 %d %s\r\nContent-Length: %zu\r\nConnection: close\r\n\r\n",
                  reply.status, reason(reply.status), reply.body.size());
    sendAll(fd, head + reply.body);
}

} // namespace testing_net
