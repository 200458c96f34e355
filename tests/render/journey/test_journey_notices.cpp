// The notices a player meets at start-up: the settings name a notice server (one on the loopback, started
// beside the game); on its way to the title the game asks it once for the English notices, and the board the
// title's "Notices" opens lists the notice the server sent, caption and marked-up text, without asking again.
#include "JourneyHarness.h"
#include "LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <string>

TEST(Journey, TheStartUpAsksTheSettingsNoticeServerOnceAndTheBoardShowsItsNotice)
{
    testing_net::LoopbackHttpServer server([](const testing_net::LoopbackHttpServer::Request&) {
        testing_net::LoopbackHttpServer::Reply reply;
        reply.body = R"({"0": [{"name": "Spring muster", "caption": "The levies gather",
                                "desc": "<codelist><code>Every city raises its spring levy.</code></codelist>"}]})";
        return reply;
    });
    journey::Journey j("notices", journey::Journey::TutorialOffer::Answered, server.url(""));
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.runUntil([&server] { return !server.requests().empty(); }, 10.f));
    ASSERT_TRUE(j.pressText("Notices", "notice_board"));
    ASSERT_TRUE(j.runUntil([&j] { return j.findText("Spring muster") != nullptr; }, 10.f))
        << "the board lists the server's notice";
    EXPECT_NE(j.findText("The levies gather"), nullptr);
    EXPECT_NE(j.findText("Every city raises its spring levy."), nullptr) << "the notice's text is drawn";
    EXPECT_EQ(j.topScreenName(), "CGameNoticeUI");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u) << "asked once, at start-up";
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/notice/st/en.txt");
}
