// The disconnect notice over the connection's message seam: one message handler however often it is shown,
// the leave-room command of each game kind (pressed twice, queued twice), and the hall code that closes it.
#include "../GuiFixture.h"
#include "MatchConnection.h"

#include "gui/framework/CPublicLayer.h"
#include "gui/online/CNetDisconnectUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Fixture with a match connection that sends nothing out, so the tests can read the queued
// commands and push server codes in by hand.
class DisconnectNoticeTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        // The space and the ampersand in the player id must be escaped in a command, giving
        // p%207%26x; unescaped, the ampersand would start a new parameter.
        match = std::make_unique<MatchConnection>("p 7&x");
        connection = match->connection;
        notice = CNetDisconnectUI::getInstance();
        ASSERT_NE(notice, nullptr);
    }
    void TearDown() override
    {
        // The notice goes first, while the connection it listens on is still installed; resetting
        // match then puts the previous connection back.
        CNetDisconnectUI::destroyInstance();
        match.reset();
        GuiTest::TearDown();
    }
    std::vector<std::string> queued(const char* name) const { return match->queued(name); }
    std::unique_ptr<MatchConnection> match;
    CHttpConnect* connection = nullptr;
    CNetDisconnectUI* notice = nullptr;
};

} // namespace

TEST_F(DisconnectNoticeTest, ShownTwiceItKeepsOneHandlerAndTheHallCodeClosesIt)
{
    notice->show();
    notice->show();
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(connection->messageListenerCount(), 1u);
    // Three pushes in turn: another code, the hall code with a body that is not JSON, and the hall
    // code with an empty object. The last one closes the notice and removes its handler.
    connection->deliverPush(3006, "{}");
    EXPECT_TRUE(notice->isVisible()) << "other codes are ignored";
    connection->deliverPush(3000, "not json");
    EXPECT_TRUE(notice->isVisible()) << "a malformed message is ignored";
    connection->deliverPush(3000, "{}");
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(connection->messageListenerCount(), 0u);
}

TEST_F(DisconnectNoticeTest, LeavingQueuesTheRoomCommandOfTheGameKindEveryPress)
{
    notice->show();
    const struct {
        int kind;
        const char* command;
    } cases[] = {{0, "leavesologameroom"}, {1, "leavecardgameroom"}, {2, "leavebfgameroom"}};
    for (const auto& c : cases) {
        connection->setGameKind(c.kind);
        notice->onLeaveClicked();
        notice->onLeaveClicked();
        // Two presses leave two equal entries, so a repeated press is not merged with the first.
        EXPECT_EQ(queued(c.command), (std::vector<std::string>{"pid=p%207%26x", "pid=p%207%26x"})) << c.kind;
    }
    // The total count is compared because an unknown kind has no command name to look up.
    const std::size_t before = connection->queuedCount();
    connection->setGameKind(7);
    notice->onLeaveClicked();
    EXPECT_EQ(connection->queuedCount(), before) << "another game kind sends nothing";
    EXPECT_TRUE(notice->isVisible()) << "the notice waits for the hall code";
}
