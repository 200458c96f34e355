#pragma once

#include <atomic>
#include <cstddef>
#include <string>

namespace cocos2d {
namespace network {

class HttpRequest;
class HttpResponse;

struct TransferSettings {
    int connectTimeoutSeconds = 30;
    int readTimeoutSeconds = 60;
    std::string caFile; // empty: the system's certificate store
    size_t maxResponseBytes = 32u * 1024u * 1024u;
};

// Performs one request with libcurl on the calling thread and fills the response. Returns
// early, as a failure, once `abort` becomes true.
void performTransfer(HttpRequest& request, HttpResponse& response, const TransferSettings& settings,
                     const std::atomic<bool>& abort);

} // namespace network
} // namespace cocos2d
