#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_net {

// A tiny HTTP/1.1 server on 127.0.0.1 with an ephemeral port, one connection at a time. It
// serves at most `maxRequests` requests and gives up after `lifetimeMs` in any case, so a
// test that goes wrong cannot leave it running.
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;
        std::map<std::string, std::string> headers; // names in lower case
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        // Hold the connection this long without answering (to provoke a client time-out);
        // the server gives up earlier when it is stopped.
        int silentMs = 0;
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackHttpServer(Handler handler, int maxRequests = 8, int lifetimeMs = 20000);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return _port; }
    std::string url(const std::string& target) const;
    // The requests received so far, in arrival order.
    std::vector<Request> requests() const;

private:
    void run(int maxRequests, int lifetimeMs);
    void serve(int fd);

    Handler _handler;
    int _listenFd = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    mutable std::mutex _mutex;
    std::vector<Request> _requests;
    std::thread _thread;
};

} // namespace testing_net
