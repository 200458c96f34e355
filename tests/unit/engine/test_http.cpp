/*
 * Drives the HTTP client against a small server on the loopback interface and checks what reaches
 * the response callback and what the server received. Callbacks run from the scheduler's update,
 * so nothing arrives until the test pumps frames after sending. The callback copies the response
 * into an Outcome, which the test then examines. The client is a shared singleton, destroyed after
 * each fixture test; the last test skips it and runs a transfer directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "LoopbackHttpServer.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "network/HttpClient.h"
#include "network/HttpTransfer.h"

using cocos2d::network::HttpClient;
using cocos2d::network::HttpRequest;
using cocos2d::network::HttpResponse;
using testing_net::LoopbackHttpServer;

namespace {

// Copied out of the response inside the callback, so it can be checked later. Here arrived
// separates "no callback yet" from a reported failure, and code is -1 when no HTTP status was
// received.
struct Outcome {
    bool arrived = false;
    bool succeed = false;
    long code = 0;
    std::string body;
    std::string error;
    std::string tag;
    std::thread::id thread;
};

// Runs main-thread frames until the condition holds or about ten seconds have passed.
bool pumpUntil(const std::function<bool()>& done)
{
    // 2000 rounds of 5 ms make about ten seconds; the condition is tested before each frame, so an
    // already met one costs no wait.
    for (int i = 0; i < 2000 && !done(); ++i) {
        // Responses are handed over during this update, on the thread that calls it.
        cocos2d::Director::getInstance()->getScheduler()->update(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

// The caller owns the returned reference and must release it. The callback keeps the bare pointer,
// so out has to live until the callback has run or the client is destroyed.
HttpRequest* makeRequest(const std::string& url, HttpRequest::Type type, Outcome* out)
{
    auto* request = new HttpRequest();
    request->setUrl(url);
    request->setRequestType(type);
    request->setTag("probe");
    request->setResponseCallback([out](HttpClient*, HttpResponse* response) {
        out->arrived = true;
        out->succeed = response->isSucceed();
        out->code = response->getResponseCode();
        out->body = response->getResponseDataString();
        out->error = response->getErrorBuffer();
        out->tag = response->getHttpRequest()->getTag();
        out->thread = std::this_thread::get_id();
    });
    return request;
}

// Sends one request and waits for its callback. The result of the wait is not returned, so callers
// check arrived before they trust the other fields.
Outcome fetch(const std::string& url, HttpRequest::Type type = HttpRequest::Type::GET, const std::string& body = "",
              const std::vector<std::string>& headers = {})
{
    Outcome out;
    HttpRequest* request = makeRequest(url, type, &out);
    request->setHeaders(headers);
    if (!body.empty()) {
        request->setRequestData(body.data(), body.size());
    }
    HttpClient::getInstance()->send(request);
    // Released straight after sending: the client holds its own reference while the request is
    // pending.
    request->release();
    pumpUntil([&] { return out.arrived; });
    return out;
}

// A port on which nothing listens (bound, then closed again).
int closedPort()
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // The port in addr is zero, so the system picks a free one, and getsockname then reads back
    // which. The socket never listens, so a connection to that port is refused.
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

class HttpClientTest : public ::testing::Test {
protected:
    // Settings live in the singleton: without this, the one-second read timeout set in one test
    // would also apply to the tests after it.
    void TearDown() override { HttpClient::destroyInstance(); }
};

} // namespace

TEST_F(HttpClientTest, GetDeliversBodyOnTheMainThreadAndSendsTheHeaders)
{
    LoopbackHttpServer server([](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Reply{200, "news"}; });
    Outcome out = fetch(server.url("/notice/st/en.txt"), HttpRequest::Type::GET, "",
                        {"Content-Type: application/octet-stream", "X-Probe: 7"});
    ASSERT_TRUE(out.arrived);
    EXPECT_TRUE(out.succeed);
    EXPECT_EQ(out.code, 200);
    EXPECT_EQ(out.body, "news");
    EXPECT_EQ(out.tag, "probe");
    // Game code in callbacks relies on the main thread, so the callback must run on the thread
    // that pumps the scheduler.
    EXPECT_EQ(out.thread, std::this_thread::get_id());
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/notice/st/en.txt");
    // The server's record is keyed by lower-case header names, whatever case was sent.
    EXPECT_EQ(seen[0].headers["content-type"], "application/octet-stream");
    EXPECT_EQ(seen[0].headers["x-probe"], "7");
}

TEST_F(HttpClientTest, PostSendsTheBodyAsGiven)
{
    LoopbackHttpServer server([](const LoopbackHttpServer::Request& r) {
        return LoopbackHttpServer::Reply{200, "got " + std::to_string(r.body.size())};
    });
    // Five bytes with a zero in the middle. Had the body been handled as a C string, the server
    // would have counted 1 instead of answering "got 5".
    std::string body("a\0b=c", 5);
    Outcome out = fetch(server.url("/timeserver.php"), HttpRequest::Type::POST, body,
                        {"Content-Type: application/json; charset=utf-8"});
    ASSERT_TRUE(out.arrived);
    EXPECT_TRUE(out.succeed);
    EXPECT_EQ(out.body, "got 5");
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, body);
}

TEST_F(HttpClientTest, ErrorStatusIsAFailureWithItsCodeAndText)
{
    // An error status still delivers the server's code and body, unlike a transport failure;
    // isSucceed is false and the error text contains the number.
    for (int status : {403, 404, 500}) {
        LoopbackHttpServer server([status](const LoopbackHttpServer::Request&) {
            return LoopbackHttpServer::Reply{status, "nope"};
        });
        Outcome out = fetch(server.url("/missing"));
        ASSERT_TRUE(out.arrived) << status;
        EXPECT_FALSE(out.succeed) << status;
        EXPECT_EQ(out.code, status);
        EXPECT_EQ(out.body, "nope") << status;
        EXPECT_NE(out.error.find(std::to_string(status)), std::string::npos) << out.error;
    }
}

TEST_F(HttpClientTest, SilentServerTimesOutAfterTheReadTimeout)
{
    LoopbackHttpServer server([](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Reply r;
        // The server stays silent for 8 seconds against a read timeout of 1, so an answer below
        // the 6-second limit can only come from the timeout.
        r.silentMs = 8000;
        return r;
    });
    HttpClient::getInstance()->setTimeoutForRead(1);
    auto start = std::chrono::steady_clock::now();
    Outcome out = fetch(server.url("/slow"));
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(out.arrived);
    EXPECT_FALSE(out.succeed);
    EXPECT_EQ(out.code, -1);
    EXPECT_FALSE(out.error.empty());
    EXPECT_LT(waited, 6.0); // well before the server would have answered
}

TEST_F(HttpClientTest, TransportFailuresAreReportedNotHidden)
{
    struct Case {
        const char* name;
        std::string url;
    };
    // Each address fails without any HTTP status, yet the callback must still come, with code -1,
    // no body and an error text; a caller waiting for it would otherwise never learn of the
    // failure.
    const Case cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(closedPort()) + "/x"},
        {"not a web address", "file:///etc/hostname"},
        {"unknown scheme", "gopher://127.0.0.1/"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        Outcome out = fetch(c.url);
        ASSERT_TRUE(out.arrived) << c.name;
        EXPECT_FALSE(out.succeed) << c.name;
        EXPECT_EQ(out.code, -1) << c.name;
        EXPECT_TRUE(out.body.empty()) << c.name;
        EXPECT_FALSE(out.error.empty()) << c.name;
    }
}

TEST_F(HttpClientTest, RequestsAreAnsweredInTheOrderSent)
{
    // The reply body repeats the requested path, so each response shows which request it belongs
    // to.
    LoopbackHttpServer server([](const LoopbackHttpServer::Request& r) { return LoopbackHttpServer::Reply{200, r.target}; });
    std::vector<std::string> order;
    for (const char* path : {"/1", "/2", "/3"}) {
        auto* request = new HttpRequest();
        request->setUrl(server.url(path));
        request->setRequestType(HttpRequest::Type::GET);
        request->setResponseCallback(
            [&order](HttpClient*, HttpResponse* response) { order.push_back(response->getResponseDataString()); });
        HttpClient::getInstance()->send(request);
        request->release();
    }
    // All three requests are sent before the first frame is pumped, so the client has to keep
    // their order by itself.
    pumpUntil([&] { return order.size() == 3; });
    EXPECT_EQ(order, (std::vector<std::string>{"/1", "/2", "/3"}));
}

TEST_F(HttpClientTest, DestroyingTheClientDropsARequestInFlight)
{
    LoopbackHttpServer server([](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Reply r;
        r.silentMs = 8000;
        return r;
    });
    Outcome out;
    HttpRequest* request = makeRequest(server.url("/slow"), HttpRequest::Type::GET, &out);
    HttpClient::getInstance()->send(request);
    // Waits until the server has seen the request, so the client is destroyed during the transfer
    // and not while the request is still queued.
    pumpUntil([&] { return !server.requests().empty(); });
    auto start = std::chrono::steady_clock::now();
    // Has to break off the running transfer: waiting for the server's 8 seconds would exceed the
    // 5-second limit checked below.
    HttpClient::destroyInstance();
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A few more frames give a callback left in the scheduler the chance to run, which would show
    // up as arrived.
    for (int i = 0; i < 5; ++i) {
        cocos2d::Director::getInstance()->getScheduler()->update(0.016f);
    }
    EXPECT_FALSE(out.arrived);
    EXPECT_LT(waited, 5.0);
    // The one reference left is the test's own from makeRequest, kept until here for this check.
    EXPECT_EQ(request->getReferenceCount(), 1u); // the client let go of it
    request->release();
}

TEST(HttpTransfer, BodyLargerThanTheLimitFails)
{
    LoopbackHttpServer server(
        [](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Reply{200, std::string(5000, 'x')}; });
    HttpRequest request;
    request.setUrl(server.url("/big"));
    request.setRequestType(HttpRequest::Type::GET);
    HttpResponse response(&request);
    cocos2d::network::TransferSettings settings;
    settings.maxResponseBytes = 1000;
    // Stays false throughout, so the failure cannot come from an abort.
    std::atomic<bool> abort{false};
    // Called directly, so the response is filled in when it returns and no frames need pumping.
    // The 5000-byte body exceeds the limit of 1000 and the transfer must fail, although the server
    // answered 200.
    cocos2d::network::performTransfer(request, response, settings, abort);
    EXPECT_FALSE(response.isSucceed());
    EXPECT_NE(std::string(response.getErrorBuffer()).find("larger"), std::string::npos) << response.getErrorBuffer();
}
