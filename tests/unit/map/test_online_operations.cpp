// The online battle's exchange against a fake presence connection that records what would be sent: the
// operation's parameter text, the pushes queued and replayed in order, and the pushes dropped as malformed.
#include "PlayerPhaseFixtures.h"

#include "common/PresenceConnection.h"
#include "common/TaskManager.h"

#include <string>
#include <vector>

// Puts a recording connection in place of the shared one for the length of a test. Requests are
// read back from its queue, and server messages are fed in through deliverPush. The battle starts
// offline; a test that needs the exchange calls goOnline first.
class OnlineOperationsTest : public PlayerPhaseTest {
protected:
    void SetUp() override
    {
        PlayerPhaseTest::SetUp();
        // The online state is global, so it is saved here, replaced by a fresh one below and
        // restored in the tear-down.
        savedState = onlineBattleState();
        connection = new CHttpConnect(&tasks);
        connection->setSender([this](const char* address) { sent.emplace_back(address); });
        connection->setPlayerId("p7");
        connection->connect("http://match.invalid/");
        connection->markConnected();
        previousConnection = setPresenceConnection(connection);
        onlineBattleState() = TOnlineBattleState{};
    }
    void TearDown() override
    {
        // The layer goes offline while this connection is still installed, and the base tear-down
        // comes last because the layer belongs to the base fixture.
        layer->SetOnline(false);
        setPresenceConnection(previousConnection);
        onlineBattleState() = savedState;
        PlayerPhaseTest::TearDown();
    }
    void goOnline()
    {
        // Three switches are needed: the layer's online flag, the turn in the shared state and the
        // layer's own mark of whose turn it is.
        layer->SetOnline(true);
        onlineBattleState().ourTurn = 1;
        layer->m_onlineOwnTurn = 1;
    }
    // The parameter texts of the queued requests of a name.
    std::vector<std::string> queued(const char* name) const
    {
        std::vector<std::string> out;
        for (const CHttpConnect::Request& request : connection->queue())
            if (request.name == name)
                out.push_back(request.parameters);
        // A request being sent has already left the queue. It is older than the waiting ones, so
        // it goes to the front to keep the order of sending.
        if (const CHttpConnect::Request* current = connection->currentRequest(); current && current->name == name)
            out.insert(out.begin(), current->parameters);
        return out;
    }

    CTaskManager tasks;
    CHttpConnect* connection = nullptr;
    CHttpConnect* previousConnection = nullptr;
    TOnlineBattleState savedState;
    std::vector<std::string> sent;
};

TEST_F(OnlineOperationsTest, OfflineNothingIsSentAndTheSeedIsLeftAlone)
{
    // A known starting seed, so that applying the 99 set below would be noticed.
    setFixedRandomSeed(0);
    layer->SendBattleOperation(1003, 4, 5, 6, 5, 0, 0, 102);
    layer->SendLeaveRoom();
    layer->RequestPhaseEnd();
    onlineBattleState().seed = 99;
    ApplyOnlineBattleSeed();
    EXPECT_EQ(fixedRandomSeed(), 0);
    // Both places are checked, since a request may have become the current one and left the queue
    // empty.
    EXPECT_EQ(connection->queuedCount(), 0u);
    EXPECT_EQ(connection->currentRequest(), nullptr);
    EXPECT_EQ(layer->m_phaseEndRequested, 1) << "the phase's end is still asked for";
}

TEST_F(OnlineOperationsTest, AnOperationSendsItsValuesInOrderWithTheSeed)
{
    goOnline();
    // The arguments are the unit's id, the start (4, 5), the move (6, 5), the target (0, 0) and
    // the command.
    layer->SendBattleOperation(1003, 4, 5, 6, 5, 0, 0, 102);
    const std::vector<std::string> operations = queued("bfclientoperator");
    ASSERT_EQ(operations.size(), 1u);
    // Column and row go out under the same name, one after the other, so their order is the only
    // thing that tells them apart. The seed is read from the state after the call, so the text
    // must carry the seed the sender is left with.
    const std::string expected = "pid=p7&spriteid=1003&startpt=4&startpt=5&movept=6&movept=5&targetpt=0&targetpt=0"
                                 "&cmd=102&seed=" +
                                 std::to_string(onlineBattleState().seed);
    EXPECT_EQ(operations[0], expected);
    layer->SendLeaveRoom();
    layer->RequestPhaseEnd();
    EXPECT_EQ(queued("leavebfgameroom"), std::vector<std::string>{"pid=p7"});
    EXPECT_EQ(queued("bfclientcomplate"), std::vector<std::string>{"pid=p7"});
    // The operation time runs down while the phase has the move.
    layer->m_onlineCountdown = 1.0f;
    begin();
    // 1.0 - 0.4 leaves 0.6. The next step of 2.0 is longer than that, and the countdown stops at 0
    // rather than going negative.
    step(0.4f);
    EXPECT_FLOAT_EQ(layer->m_onlineCountdown, 0.6f);
    step(2.0f);
    EXPECT_FLOAT_EQ(layer->m_onlineCountdown, 0.0f);
    // The other player's turn: nothing more is sent.
    onlineBattleState().ourTurn = 0;
    layer->SendBattleOperation(1003, 4, 5, 6, 5, 0, 0, 101);
    EXPECT_EQ(queued("bfclientoperator").size(), 1u);
}

TEST_F(OnlineOperationsTest, AConfirmedRetreatLeavesTheRoomAndEndsNothingItself)
{
    goOnline();
    layer->ConfirmRetreat(0);
    EXPECT_TRUE(queued("leavebfgameroom").empty()) << "a retreat not confirmed sends nothing";
    // The argument is the player's answer: 0 above declined, 1 confirms.
    layer->ConfirmRetreat(1);
    EXPECT_EQ(queued("leavebfgameroom"), std::vector<std::string>{"pid=p7"});
    EXPECT_EQ(layer->m_endRequested, 0) << "the server's answer closes the battle";
    EXPECT_TRUE(queued("bfclientcomplate").empty());
}

TEST_F(OnlineOperationsTest, PushesAreQueuedAndReplayedInTheirOrder)
{
    goOnline();
    addUnit(kSideSecond, 1, 6, 5);
    const int peer = layer->m_unitSprites.back()->m_unitId = 2001;
    // The text stops before the seed's value, so the two operations pushed below differ in nothing
    // else and their seeds show which is which.
    const std::string op = "{\"spriteid\":" + std::to_string(peer) +
                           ",\"startx\":6,\"starty\":5,\"movex\":7,\"movey\":5,\"targetx\":0,\"targety\":0,"
                           "\"cmd\":101,\"seed\":";
    connection->deliverPush(5012, op + "11}");
    // Lowered first, so that the turn push is seen to set the countdown back to 60.
    layer->m_onlineCountdown = 3.0f;
    connection->deliverPush(5016, "{\"operator\":1,\"seed\":22}");
    EXPECT_EQ(onlineBattleState().forcedLeave, 0) << "operator 1 keeps the move here";
    EXPECT_FLOAT_EQ(layer->m_onlineCountdown, 60.0f);
    connection->deliverPush(5012, op + "33}");
    std::vector<std::pair<int, int>> replayed;
    while (!layer->m_onlineOps.Empty()) {
        // The record is copied because popping removes it. Popping also puts the record's seed
        // into the shared state, which is why the seed is read afterwards.
        const TOnlineOp head = *layer->m_onlineOps.Head();
        layer->PopOnlineOp();
        replayed.emplace_back(head.type, onlineBattleState().seed);
    }
    // Type 0 is an operation and type 1 a turn push. Both share one queue, so the turn stays
    // between the two operations instead of overtaking the second.
    EXPECT_EQ(replayed, (std::vector<std::pair<int, int>>{{0, 11}, {1, 22}, {0, 33}}));

    // A turn push with operator 0 on our turn hands the move away; the end of a round likewise.
    connection->deliverPush(5016, "{\"operator\":0,\"seed\":1}");
    EXPECT_EQ(onlineBattleState().forcedLeave, 1);
    connection->deliverPush(5017, "{\"operator\":0,\"seed\":2}");
    EXPECT_EQ(onlineBattleState().forcedLeave, 2);
    // Each call applies one waiting record: the first takes the turn away, the second notes the
    // end of the round.
    EXPECT_TRUE(layer->ApplyOnlineTurnRecord());
    EXPECT_EQ(onlineBattleState().ourTurn, 0);
    EXPECT_TRUE(layer->ApplyOnlineTurnRecord());
    EXPECT_EQ(onlineBattleState().turnEndReceived, 1);
    // Code 5000 needs no body. It ends the battle at once, without going through the queue.
    connection->deliverPush(5000, "");
    EXPECT_EQ(layer->m_endRequested, 1);
    EXPECT_TRUE(onlineBattleState().backToLobby);
}

TEST_F(OnlineOperationsTest, AMalformedPushIsDroppedWhole)
{
    goOnline();
    // Two real units, one on each side, so that a rejected text fails for the one value changed in
    // it and not for want of a unit.
    addUnit(kSideSecond, 1, 6, 5);
    layer->m_unitSprites.back()->m_unitId = 2001;
    addUnit(kSideFirst, 1, 3, 3, 2);
    layer->m_unitSprites.back()->m_unitId = 1001;
    // Builds a push that is sound apart from what the caller alters; the seed comes in through
    // extra so that it can be left out.
    auto push = [](const std::string& id, const std::string& x, const std::string& cmd, const std::string& extra) {
        return "{\"spriteid\":" + id + ",\"startx\":" + x +
               ",\"starty\":5,\"movex\":7,\"movey\":5,\"targetx\":0,\"targety\":0,\"cmd\":" + cmd + extra + "}";
    };
    // The last four are a command given as text instead of a number, an object cut short, an array
    // and an empty body.
    const std::vector<std::string> bad = {
        push("2001", "99", "101", ",\"seed\":1"), // a column off the map
        push("1001", "3", "101", ",\"seed\":1"),  // a unit of the other side
        push("2999", "6", "101", ",\"seed\":1"),  // no such unit
        push("2001", "6", "77", ",\"seed\":1"),   // no such command
        push("2001", "-1", "101", ",\"seed\":1"), // a negative column
        push("2001", "6", "101", ""),             // the seed is missing
        push("2001", "6", "\"101\"", ",\"seed\":1"),
        "{\"spriteid\":2001",
        "[1,2,3]",
        "",
    };
    for (const std::string& text : bad) {
        connection->deliverPush(5012, text);
        EXPECT_TRUE(layer->m_onlineOps.Empty()) << text;
    }
    // An operator other than 0 or 1, a missing operator and a missing seed.
    for (const char* text : {"{\"operator\":2,\"seed\":1}", "{\"seed\":1}", "{\"operator\":1}"}) {
        connection->deliverPush(5016, text);
        EXPECT_TRUE(layer->m_onlineOps.Empty()) << text;
    }
    // The same builder with nothing spoiled is accepted, which shows that the rejections above
    // came from the altered parts.
    connection->deliverPush(5012, push("2001", "6", "101", ",\"seed\":1"));
    EXPECT_EQ(layer->m_onlineOps.Size(), 1u) << "a sound push is queued";
    connection->deliverPush(4321, "{}");
    EXPECT_EQ(layer->m_onlineOps.Size(), 1u) << "other codes are ignored";
}

TEST_F(OnlineOperationsTest, DismountIsSentAsDismount)
{
    goOnline();
    FakeUnit* unit = addUnit(kSideFirst, 1, 4, 5);
    unit->m_unitId = 1003;
    unit->buffs.insert(kBuffGrounded);
    layer->m_currentKind = 3; // the kind the unit last acted with must not be sent
    begin();
    pick(unit);
    command(105);
    const std::vector<std::string> operations = queued("bfclientoperator");
    ASSERT_EQ(operations.size(), 1u);
    // The unit has not moved, so the move point repeats the start (4, 5), and cmd is the 105 just
    // chosen.
    EXPECT_NE(operations[0].find("spriteid=1003&startpt=4&startpt=5&movept=4&movept=5&targetpt=0&targetpt=0&cmd=105"),
              std::string::npos)
        << operations[0];
    // Besides being sent, the dismount is also played on this side.
    EXPECT_EQ(phaseParts.Count("dismount"), 1);
}

TEST_F(OnlineOperationsTest, TheOtherPlayersOperationsAreReplayedAndAMoveOutOfReachIsDropped)
{
    goOnline();
    // The peer has the turn, so the phase takes its operations from the queue instead of from the
    // player.
    onlineBattleState().ourTurn = 0;
    layer->m_onlineOwnTurn = 0;
    FakeUnit* peer = addUnit(kSideSecond, 1, 6, 5);
    peer->m_unitId = 2001;
    addUnit(kSideFirst, 1, 2, 2, 2);
    // Only the column moved to and the seed vary; the start must agree with where the peer stands,
    // (6, 5).
    auto op = [](int moveColumn, int seed) {
        return "{\"spriteid\":2001,\"startx\":6,\"starty\":5,\"movex\":" + std::to_string(moveColumn) +
               ",\"movey\":5,\"targetx\":0,\"targety\":0,\"cmd\":101,\"seed\":" + std::to_string(seed) + "}";
    };
    connection->deliverPush(5012, op(7, 41));
    begin();
    // A few steps give the phase time to take the record and start its part.
    for (int i = 0; i < 6; ++i)
        step();
    EXPECT_EQ(phaseParts.Count("move"), 1) << "the stand-by is replayed";
    EXPECT_EQ(phaseParts.createdArgs.back().tile, grid->GetTile(7, 5));
    EXPECT_TRUE(layer->m_onlineOps.Empty());
    EXPECT_EQ(onlineBattleState().seed, 41) << "played with the sender's seed";
    EXPECT_TRUE(queued("bfclientoperator").empty()) << "nothing is sent back";

    // The replayed stand-by has used up the unit. Clearing the mark makes the distance the only
    // reason for the next operation to be refused.
    peer->m_acted = 0;
    // Column 23 lies 17 columns from the unit.
    connection->deliverPush(5012, op(23, 42));
    for (int i = 0; i < 6; ++i)
        step();
    EXPECT_EQ(phaseParts.Count("move"), 1) << "a move out of reach is not played";
    // The refused operation is still taken off the queue, so it cannot hold up those behind it.
    EXPECT_TRUE(layer->m_onlineOps.Empty());
}

TEST_F(OnlineOperationsTest, TheRoomEndedCodesOpenTheDisconnectNotice)
{
    std::vector<int> opened;
    // The notice is replaced by a recorder, and the earlier one is put back before the final check
    // because the recorder refers to a local list.
    RoomEndedNotice previous = setRoomEndedNotice([&](int code) { opened.push_back(code); });
    connection->deliverPush(6000, "{}");
    EXPECT_TRUE(opened.empty()) << "an offline battle does not listen";
    goOnline();
    connection->deliverPush(6000, "{}");
    connection->deliverPush(6001, "{}");
    connection->deliverPush(6002, "");
    setRoomEndedNotice(std::move(previous));
    // Code 6001 opens nothing, and 6002 works even with an empty body. The 6000 delivered while
    // offline is not made up for later.
    EXPECT_EQ(opened, (std::vector<int>{6000, 6002}));
}
