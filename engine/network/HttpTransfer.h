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

// Opens the transfer library and starts it, once for the process; false with the reason when it is missing,
// and every transfer then fails with it. Its start is not thread-safe: the first call comes before other threads
// transfer (performTransfer makes it itself when nobody did).
bool prepareTransfers(std::string& why);

// Performs one request with libcurl on the calling thread and fills the response. Returns
// early, as a failure, once `abort` becomes true.
void performTransfer(HttpRequest& request, HttpResponse& response, const TransferSettings& settings,
                     const std::atomic<bool>& abort);

} // namespace network
} // namespace cocos2d
