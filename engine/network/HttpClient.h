#pragma once

#include <memory>
#include <string>

#include "network/HttpRequest.h"
#include "network/HttpResponse.h"

namespace cocos2d {
namespace network {

// The process-wide HTTP client: requests are performed one after another on its network
// thread, and each request's callback runs on the main thread with the response.
class HttpClient {
public:
    static const int RESPONSE_BUFFER_SIZE = 256;

    static HttpClient* getInstance();
    // Stops the network thread; requests not yet answered are dropped without a callback.
    static void destroyInstance();

    // Queues the request (the client keeps it alive until its callback has run).
    void send(HttpRequest* request);

    // Seconds; they apply to every request sent from then on.
    void setTimeoutForConnect(int value);
    int getTimeoutForConnect();
    void setTimeoutForRead(int value);
    int getTimeoutForRead();

    // A certificate bundle to trust instead of the system's; certificates are always checked.
    void setSSLVerification(const std::string& caFile);
    const std::string& getSSLVerification();

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    HttpClient();
    ~HttpClient();

    struct Worker;
    std::shared_ptr<Worker> _worker;
};

} // namespace network
} // namespace cocos2d
