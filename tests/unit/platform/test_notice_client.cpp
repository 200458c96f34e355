// The notice and time clients against a loopback server: the address by language, the replies that change
// the list or leave it, a server that never answers, the server date, and no request without an address.
#include "LoopbackHttpServer.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "platform/NoticeRequest.h"
#include "platform/StoreLanguage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using testing_net::LoopbackHttpServer;

namespace {

bool pumpUntil(const std::function<bool()>& done, int frames = 2000)
{
    for (int i = 0; i < frames && !done(); ++i) {
        cocos2d::Director::getInstance()->getScheduler()->update(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

LoopbackHttpServer::Handler answering(const std::string& body, int silentMs = 0)
{
    return [body, silentMs](const LoopbackHttpServer::Request&) {
        LoopbackHttpServer::Reply reply;
        reply.body = body;
        reply.silentMs = silentMs;
        return reply;
    };
}

class NoticeClient : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetNoticeClient();
        setNoticeList({{0, "Old", "Old caption", "Old body"}});
        setNoticeListListener([this] { ++refreshes; });
    }
    void TearDown() override
    {
        setNoticeListListener(nullptr);
        setNoticeList({});
        resetNoticeClient();
    }
    // Asks the server for the notices and waits for the reply.
    void fetch(LoopbackHttpServer& server, int language = 0)
    {
        ASSERT_TRUE(requestNotices(server.url(""), language));
        ASSERT_TRUE(pumpUntil([] { return !noticeRequestPending(); }));
    }

    int refreshes = 0;
};

} // namespace

TEST_F(NoticeClient, TheLanguageNumberChoosesTheNoticeFile)
{
    EXPECT_EQ(noticeAddress("http://h:1", 8), "http://h:1/notice/st/en.txt");
    const struct {
        int language;
        const char* code;
    } cases[] = {{0, "en"}, {4, "kr"}, {6, "cn"}, {7, "tc"}, {10, "jp"}, {27, "en"}, {-1, "en"}};
    for (const auto& c : cases)
        EXPECT_STREQ(shortLanguageCode(c.language), c.code) << c.language;
    EXPECT_EQ(noticeAddress(std::string(110, 'h'), 0).size(), 127u);
    EXPECT_EQ(noticeAddress(std::string(111, 'h'), 0), "") << "128 characters leave no room for the zero";

    LoopbackHttpServer server(answering("{}"));
    fetch(server, 8);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].target, "/notice/st/en.txt");
    EXPECT_EQ(server.requests()[0].headers.at("content-type"), "application/octet-stream");
}

TEST_F(NoticeClient, AnEmptyObjectLeavesTheListAndTellsNoOne)
{
    LoopbackHttpServer server(answering("{}"));
    fetch(server);
    ASSERT_EQ(noticeList().size(), 1u);
    EXPECT_EQ(noticeList()[0].name, "Old");
    EXPECT_EQ(refreshes, 0);
}

TEST_F(NoticeClient, ANumberBeforeAnObjectGivesOneEntryWithIndexOne)
{
    LoopbackHttpServer server(answering(R"({"0": [5, {"name": "N", "caption": "C", "desc": "D"}]})"));
    fetch(server);
    ASSERT_EQ(noticeList().size(), 1u);
    EXPECT_EQ(noticeList()[0].index, 1);
    EXPECT_EQ(noticeList()[0].name, "N");
    EXPECT_EQ(noticeList()[0].caption, "C");
    EXPECT_EQ(noticeList()[0].desc, "D");
    EXPECT_EQ(refreshes, 1);
}

TEST_F(NoticeClient, RootsThatAreNoObjectChangeNothing)
{
    for (const char* body : {"[{\"0\": []}]", "\"0 is here\"", "123456", "{\"0\": [], \"1\""}) {
        EXPECT_FALSE(onNoticeListReply(true, body)) << body;
        EXPECT_EQ(noticeList().size(), 1u) << body;
    }
    EXPECT_EQ(refreshes, 0);
}

TEST_F(NoticeClient, OneRequestAtATimeAndAServerThatNeverAnswersTimesOut)
{
    setNoticeClientTimeouts(1, 1);
    LoopbackHttpServer silent(answering("", 5000), 4);
    ASSERT_TRUE(requestNotices(silent.url(""), 0));
    EXPECT_FALSE(requestNotices(silent.url(""), 0)) << "a second request while the first is pending";
    ASSERT_TRUE(pumpUntil([] { return !noticeRequestPending(); }, 800)) << "the read time-out ends the request";
    EXPECT_EQ(noticeList().size(), 1u);

    LoopbackHttpServer server(answering(R"({"0": [{"name": "Next", "caption": "", "desc": ""}]})"));
    fetch(server);
    ASSERT_EQ(noticeList().size(), 1u);
    EXPECT_EQ(noticeList()[0].name, "Next");
    EXPECT_EQ(silent.requests().size(), 1u);
}

TEST_F(NoticeClient, WithoutAnAddressNothingIsSentOrPending)
{
    EXPECT_FALSE(requestNotices("", 0));
    EXPECT_FALSE(noticeRequestPending());
    EXPECT_FALSE(requestServerDate(""));
    EXPECT_FALSE(timeRequestPending());
}

TEST_F(NoticeClient, TheTimeReplySetsTheServerDateAndAnyOtherBodyLeavesZero)
{
    const struct {
        const char* body;
        int year, month, day;
    } cases[] = {{"date:2020.5.17", 2020, 5, 17}, {"time:2020.5.17", 0, 0, 0}, {"date", 0, 0, 0},
                 {"date:2021.x.3", 2021, 0, 0}, {"", 0, 0, 0}};
    for (const auto& c : cases) {
        LoopbackHttpServer server(answering(c.body));
        ASSERT_TRUE(requestServerDate(server.url("")));
        ASSERT_TRUE(pumpUntil([] { return !timeRequestPending(); }));
        EXPECT_EQ(serverDate().year, c.year) << c.body;
        EXPECT_EQ(serverDate().month, c.month) << c.body;
        EXPECT_EQ(serverDate().day, c.day) << c.body;
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(server.requests()[0].method, "POST");
        EXPECT_EQ(server.requests()[0].target, "/timeserver.php");
        EXPECT_EQ(server.requests()[0].headers.at("content-type"), "application/json; charset=utf-8");
    }
}
