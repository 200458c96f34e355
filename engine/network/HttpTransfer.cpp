#include "network/HttpTransfer.h"

#include <curl/curl.h>

#include <cstdio>
#include <vector>

#include "network/HttpRequest.h"
#include "network/HttpResponse.h"

namespace cocos2d {
namespace network {

namespace {

struct Sink {
    std::vector<char> body;
    std::vector<char> header;
    size_t limit = 0;
    bool overflow = false;
};

size_t onBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    // A server that never stops sending must not take all memory.
    if (sink->body.size() + n > sink->limit) {
        sink->overflow = true;
        return 0;
    }
    sink->body.insert(sink->body.end(), data, data + n);
    return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    size_t n = size * count;
    if (sink->header.size() + n <= 64 * 1024) {
        sink->header.insert(sink->header.end(), data, data + n);
    }
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

struct Handle {
    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    ~Handle()
    {
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
    }
};

void setMethod(CURL* curl, HttpRequest& request)
{
    const char* data = request.getRequestData();
    long size = static_cast<long>(request.getRequestDataSize());
    switch (request.getRequestType()) {
    case HttpRequest::Type::POST:
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        break;
    case HttpRequest::Type::PUT:
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
        break;
    case HttpRequest::Type::DELETE:
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
        break;
    default:
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        return;
    }
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, size);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, data ? data : "");
}

} // namespace

void performTransfer(HttpRequest& request, HttpResponse& response, const TransferSettings& settings,
                     const std::atomic<bool>& abort)
{
    Handle h;
    if (!h.curl) {
        response.setErrorBuffer("cannot create a transfer");
        return;
    }
    char error[CURL_ERROR_SIZE] = {0};
    Sink sink;
    sink.limit = settings.maxResponseBytes;
    CURL* curl = h.curl;
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_URL, request.getUrl());
    // Addresses come from settings: only the web protocols, whatever the text says.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(settings.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(settings.readTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    if (!settings.caFile.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
    }
    for (const std::string& line : request.getHeaders()) {
        h.headers = curl_slist_append(h.headers, line.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, h.headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    setMethod(curl, request);

    CURLcode result = curl_easy_perform(curl);
    response.setResponseData(&sink.body);
    response.setResponseHeader(&sink.header);
    if (result != CURLE_OK) {
        response.setResponseCode(-1);
        if (sink.overflow) {
            std::snprintf(error, sizeof error, "response larger than %zu bytes", settings.maxResponseBytes);
        }
        response.setErrorBuffer(error[0] ? error : curl_easy_strerror(result));
        return;
    }
    long code = -1;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    response.setResponseCode(code);
    bool ok = code >= 200 && code < 300;
    response.setSucceed(ok);
    if (!ok) {
        std::snprintf(error, sizeof error, "HTTP status %ld", code);
        response.setErrorBuffer(error);
    }
}

} // namespace network
} // namespace cocos2d
