/*
 * Performs one HTTP exchange with libcurl, whose functions are looked up at run time. curlCalls()
 * binds them once and keeps any failure as text; a Handle refers to that table and owns the curl
 * handle and header list of one transfer. performTransfer() sets the options and blocks in
 * easy_perform, while curl calls back into onBody, onHeader and onProgress, then copies the
 * gathered Sink into the response. It returns nothing, so a failure shows only in the response.
 */
#include "network/HttpTransfer.h"

#include <curl/curl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "network/HttpRequest.h"
#include "network/HttpResponse.h"
#include "platform/LibraryOnDemand.h"

namespace cocos2d {
namespace network {

namespace {

// The transfer library's functions, opened and set up at the first transfer the game makes: most runs make none.
struct CurlCalls {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    std::string missing; // why there are none, when the library or its set-up failed
};

const CurlCalls& curlCalls()
{
    // A static local is initialised once, even when threads arrive together. A failure is kept as
    // well and not tried again.
    static const CurlCalls calls = [] {
        // Static, so that the library object outlives this lambda, as the pointers bound from it
        // do.
        static LibraryOnDemand library("libcurl.so.4");
        CurlCalls found;
        // The chain stops at the first name that cannot be bound and leaves the later pointers
        // null, so `missing` has to be checked before a call is made through the table.
        const bool bound = library.bind(found.global_init, "curl_global_init") &&
                           library.bind(found.easy_init, "curl_easy_init") &&
                           library.bind(found.easy_setopt, "curl_easy_setopt") &&
                           library.bind(found.easy_perform, "curl_easy_perform") &&
                           library.bind(found.easy_getinfo, "curl_easy_getinfo") &&
                           library.bind(found.easy_strerror, "curl_easy_strerror") &&
                           library.bind(found.easy_cleanup, "curl_easy_cleanup") &&
                           library.bind(found.slist_append, "curl_slist_append") &&
                           library.bind(found.slist_free_all, "curl_slist_free_all");
        if (!bound)
            found.missing = library.error();
        else if (found.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            found.missing = "the transfer library did not start";
        return found;
    }();
    return calls;
}

// What the callbacks gather during one transfer. limit must be set before it starts, since the
// initial 0 refuses even one byte of body.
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
        // Accepting fewer bytes than offered makes curl fail the transfer; the flag lets
        // performTransfer() name the real cause. With a limit of 1000 and 900 bytes held, a block
        // of 100 fits and one of 101 is refused whole.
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
    // Headers that do not fit in 64 KiB are dropped, yet n is still returned, so the transfer goes
    // on. With 65500 bytes held, a line of 30 fits and one of 40 does not.
    if (sink->header.size() + n <= 64 * 1024) {
        sink->header.insert(sink->header.end(), data, data + n);
    }
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A result other than 0 makes curl abort, which is how the caller's flag ends a transfer that
    // is still running.
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

struct Handle {
    // Must stay declared before curl, whose initialiser reads it.
    const CurlCalls& calls = curlCalls();
    CURL* curl = calls.missing.empty() ? calls.easy_init() : nullptr;
    curl_slist* headers = nullptr;
    ~Handle()
    {
        // With `missing` set the two pointers below may be null. Otherwise both functions accept
        // null, so an unused header list or a failed easy_init needs no check of its own.
        if (!calls.missing.empty())
            return;
        calls.slist_free_all(headers);
        calls.easy_cleanup(curl);
    }
};

void setMethod(const CurlCalls& c, CURL* curl, HttpRequest& request)
{
    const char* data = request.getRequestData();
    long size = static_cast<long>(request.getRequestDataSize());
    switch (request.getRequestType()) {
    case HttpRequest::Type::POST:
        c.easy_setopt(curl, CURLOPT_POST, 1L);
        break;
    case HttpRequest::Type::PUT:
        // Replaces only the verb; the POSTFIELDS option set below is what gives the request its
        // body.
        c.easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
        break;
    case HttpRequest::Type::DELETE:
        c.easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
        break;
    // GET and UNKNOWN, the type a new request has, end here: any request data is ignored.
    default:
        c.easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        return;
    }
    // The explicit length lets data that contains zero bytes go out whole.
    c.easy_setopt(curl, CURLOPT_POSTFIELDSIZE, size);
    // curl keeps the pointer and does not copy, so the request data must stay unchanged until
    // easy_perform returns. The pointer is never null, as curl would then ask a read callback for
    // the body.
    c.easy_setopt(curl, CURLOPT_POSTFIELDS, data ? data : "");
}

} // namespace

void performTransfer(HttpRequest& request, HttpResponse& response, const TransferSettings& settings,
                     const std::atomic<bool>& abort)
{
    Handle h;
    // A new response already counts as failed with code -1, so only the reason is filled in.
    if (!h.curl) {
        const std::string why = h.calls.missing.empty() ? "cannot create a transfer"
                                                        : "cannot create a transfer: " + h.calls.missing;
        response.setErrorBuffer(why.c_str());
        return;
    }
    const CurlCalls& c = h.calls;
    // Starts out empty, so that after a failure an empty text means curl gave no detail and
    // easy_strerror must serve.
    char error[CURL_ERROR_SIZE] = {0};
    Sink sink;
    sink.limit = settings.maxResponseBytes;
    CURL* curl = h.curl;
    c.easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    c.easy_setopt(curl, CURLOPT_URL, request.getUrl());
    // Addresses come from settings: only the web protocols, whatever the text says.
    c.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    c.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    c.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // A sixth redirect fails the transfer.
    c.easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for its timeouts, which do not suit a transfer on a secondary
    // thread.
    c.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    c.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(settings.connectTimeoutSeconds));
    // Bounds the whole exchange, connecting included, not a single read: at 60, a download still
    // running after a minute fails.
    c.easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(settings.readTimeoutSeconds));
    c.easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    if (!settings.caFile.empty()) {
        c.easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
    }
    // The list must live through easy_perform, as curl does not copy it; Handle frees it
    // afterwards.
    for (const std::string& line : request.getHeaders()) {
        h.headers = c.slist_append(h.headers, line.c_str());
    }
    c.easy_setopt(curl, CURLOPT_HTTPHEADER, h.headers);
    c.easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    c.easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    c.easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    c.easy_setopt(curl, CURLOPT_HEADERDATA, &sink);
    c.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    c.easy_setopt(curl, CURLOPT_XFERINFODATA, &abort);
    // curl leaves progress calls off by default; without this onProgress would not run and abort
    // would go unseen.
    c.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    setMethod(c, curl, request);

    CURLcode result = c.easy_perform(curl);
    // Copied before the result is checked, so a failed transfer still shows whatever arrived.
    response.setResponseData(&sink.body);
    response.setResponseHeader(&sink.header);
    if (result != CURLE_OK) {
        response.setResponseCode(-1);
        // Replaces curl's own message, which would speak only of a failed write.
        if (sink.overflow) {
            std::snprintf(error, sizeof error, "response larger than %zu bytes", settings.maxResponseBytes);
        }
        response.setErrorBuffer(error[0] ? error : c.easy_strerror(result));
        return;
    }
    long code = -1;
    c.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    response.setResponseCode(code);
    // An error status is still a completed transfer for curl: a 404 comes here with its body, and
    // the response gets code 404, no success and the text "HTTP status 404".
    bool ok = code >= 200 && code < 300;
    response.setSucceed(ok);
    if (!ok) {
        std::snprintf(error, sizeof error, "HTTP status %ld", code);
        response.setErrorBuffer(error);
    }
}

bool prepareTransfers(std::string& why)
{
    why = curlCalls().missing;
    return why.empty();
}

} // namespace network
} // namespace cocos2d
