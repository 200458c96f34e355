#include <gtest/gtest.h>

#include "common/PresenceConnection.h"
#include "common/TaskManager.h"

#include <rapidjson/document.h>

#include <string>
#include <vector>

namespace {

struct Counter {
    int calls = 0;
    void hit() { ++calls; }
    void reply(int, const char*) {}
    std::vector<int> codes;
    void message(int code, const rapidjson::Value&) { codes.push_back(code); }
};

// A connection on its own task manager with a fake clock and a sender that records every address.
class PresenceTest : public ::testing::Test {
protected:
    PresenceTest() : connection(new CHttpConnect(&tasks))
    {
        connection->setClock([this] { return now; });
        connection->setSender([this](const char* address) { sent.emplace_back(address); });
        connection->setPlayerId("p7");
    }

    void open()
    {
        ASSERT_EQ(connection->connect("http://lobby/"), 1);
        connection->markConnected();
    }
    void stepAt(int64_t ms)
    {
        now = ms;
        tasks.updateTasks(0.016f);
    }

    CTaskManager tasks; // owns the connection
    CHttpConnect* connection;
    int64_t now = 0;
    std::vector<std::string> sent;
};

TEST_F(PresenceTest, RequestsNeedAConnection)
{
    EXPECT_EQ(connection->queueRequest("cardgamematch", "a=1"), 0);
    EXPECT_EQ(connection->disconnect(), 0);
    EXPECT_EQ(connection->connect("http://lobby/"), 1);
    EXPECT_EQ(sent, (std::vector<std::string>{"http://lobby/connect"}));
    EXPECT_EQ(connection->queueRequest("cardgamematch", "a=1"), 0); // nothing marked it connected yet
    stepAt(10000);
    EXPECT_EQ(sent.size(), 1u);
    connection->markConnected();
    EXPECT_EQ(connection->connect("http://elsewhere/"), 0);
}

TEST_F(PresenceTest, QueueRefusesOnlyBeyondAThousand)
{
    open();
    for (int i = 0; i < 1001; ++i)
        ASSERT_EQ(connection->queueRequest("sologamematch", ""), 1) << i;
    EXPECT_EQ(connection->queueRequest("sologamematch", ""), 0);
    EXPECT_EQ(connection->queuedCount(), 1001u);
    EXPECT_EQ(connection->requestCounter(), 1001);
}

TEST_F(PresenceTest, RequestsGoOutOneAtATimeAsRepliesArrive)
{
    open();
    connection->queueRequest("bfgamematch", "x=1");
    connection->queueRequest("cardgamematch", "y=2");
    stepAt(10);
    stepAt(20); // no reply yet: nothing more goes out
    EXPECT_EQ(sent.back(), "http://lobby/bfgamematch?x=1");
    EXPECT_EQ(connection->currentRequest()->id, 1);
    EXPECT_EQ(connection->currentRequest()->sendCount, 1);
    connection->markReplyArrived();
    stepAt(30);
    EXPECT_EQ(sent.back(), "http://lobby/cardgamematch?y=2");
    EXPECT_EQ(connection->queuedCount(), 1u);
    EXPECT_EQ(connection->requestsSent(), 2);
}

TEST_F(PresenceTest, PingFollowsMoreThan500IdleMilliseconds)
{
    struct Case {
        int64_t idle;
        bool ping;
    };
    for (const Case c : {Case{500, false}, Case{501, true}}) {
        SCOPED_TRACE(c.idle);
        sent.clear();
        CTaskManager own;
        auto* link = new CHttpConnect(&own);
        link->setClock([this] { return now; });
        link->setSender([this](const char* address) { sent.emplace_back(address); });
        link->setPlayerId("p7");
        link->connect("http://lobby/");
        link->markConnected();
        link->queueRequest("bfgamematch", "");
        now = 1000;
        own.updateTasks(0.f);
        link->markReplyArrived();
        own.updateTasks(0.f); // the reply is taken at 1000: the idle time counts from here
        sent.clear();
        now = 1000 + c.idle;
        own.updateTasks(0.f);
        EXPECT_EQ(sent, c.ping ? std::vector<std::string>{"http://lobby/ping?pid=p7"} : std::vector<std::string>{});
    }
}

TEST_F(PresenceTest, IdleCheckRepeatsEvery100Milliseconds)
{
    open();
    stepAt(400); // checked at 400: not idle long enough, next check at 500
    stepAt(499);
    stepAt(500); // 500 is not more than 500: next check at 600
    stepAt(599);
    EXPECT_TRUE(sent.size() == 1); // only the connect address
    stepAt(600);
    EXPECT_EQ(sent.back(), "http://lobby/ping?pid=p7");
}

TEST_F(PresenceTest, DisconnectDropsTheQueueAndTellsListeners)
{
    Counter counter;
    connection->addDisconnectListener(galehold::newDelegate(&counter, &Counter::hit));
    EXPECT_EQ(connection->disconnect(), 0);
    EXPECT_EQ(counter.calls, 0);

    open();
    connection->queueRequest("cardgamematch", "");
    stepAt(1);
    EXPECT_EQ(connection->disconnect(), 1);
    EXPECT_EQ(sent.back(), "http://lobby/disconnect?pid=p7");
    EXPECT_EQ(counter.calls, 1);
    EXPECT_FALSE(connection->isConnected());
    EXPECT_EQ(connection->queuedCount(), 0u);
    EXPECT_EQ(connection->currentRequest(), nullptr);
    EXPECT_EQ(connection->queueRequest("cardgamematch", ""), 0);
}

TEST_F(PresenceTest, EqualReplyListenersAreKeptOnce)
{
    Counter counter;
    EXPECT_TRUE(connection->addReplyListener(galehold::newDelegate(&counter, &Counter::reply)));
    EXPECT_FALSE(connection->addReplyListener(galehold::newDelegate(&counter, &Counter::reply)));
    auto* same = galehold::newDelegate(&counter, &Counter::hit);
    connection->addDisconnectListener(same);
    connection->addDisconnectListener(same); // held once, so deleted once
    open();
    connection->disconnect();
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(PresenceTest, LongAddressAndPlayerIdAreCut)
{
    const std::string base(700, 'b');
    connection->setPlayerId(std::string(100, 'p').c_str());
    connection->connect(base.c_str());
    connection->markConnected();
    connection->disconnect();
    EXPECT_EQ(sent.front(), std::string(511, 'b') + "connect");
    EXPECT_EQ(sent.back(), std::string(511, 'b') + "disconnect?pid=" + std::string(63, 'p'));
}

TEST_F(PresenceTest, MessageListenersHearObjectsOnlyOnceEachAndAnEmptiedSlotIsSkipped)
{
    Counter a;
    Counter b;
    Counter hits;
    EXPECT_TRUE(connection->addMessageListener(galehold::newDelegate(&a, &Counter::message)));
    EXPECT_FALSE(connection->addMessageListener(galehold::newDelegate(&a, &Counter::message)));
    EXPECT_TRUE(connection->addMessageListener(galehold::newDelegate(&b, &Counter::message)));
    connection->addDisconnectListener(galehold::newDelegate(&hits, &Counter::hit));
    std::vector<int> battle;
    connection->setPushListener([&](int code, const std::string&) { battle.push_back(code); });
    for (const char* notAnObject : {"[1]", "7", "{\"a\":", ""})
        connection->deliverPush(3008, notAnObject);
    connection->deliverPush(3009, "{}");
    EXPECT_EQ(a.codes, std::vector<int>{3009});
    EXPECT_EQ(b.codes, std::vector<int>{3009});
    EXPECT_EQ(battle, (std::vector<int>{3008, 3008, 3008, 3008, 3009}));

    connection->removeMessageListener(galehold::CMethodDelegate2<Counter, int, const rapidjson::Value&>(&a, &Counter::message));
    connection->removeDisconnectListener(galehold::CMethodDelegate0<Counter>(&hits, &Counter::hit));
    connection->deliverPush(3010, "{}");
    EXPECT_EQ(a.codes, std::vector<int>{3009});
    EXPECT_EQ(b.codes, (std::vector<int>{3009, 3010}));
    open();
    EXPECT_EQ(connection->disconnect(), 1);
    EXPECT_EQ(hits.calls, 0);
}

} // namespace
