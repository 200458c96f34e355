#pragma once

#include <functional>

// The online battle's exchange with the other machine, apart from the layer: the process-wide online state,
// the queue of operations the match server pushed, and the reading of a push. Pushes are outside input: every
// value is checked against the battle before it is queued, and a push that does not fit is dropped whole.

#include <deque>
#include <string>

// Push codes of the match server.
constexpr int kPushBattleOver = 5000;
constexpr int kPushOperation = 5012;
constexpr int kPushTurn = 5016;
constexpr int kPushRoundEnd = 5017;
constexpr int kPushConnectionLost = 6000;
constexpr int kPushConnectionLostToo = 6002;

// Seconds a player has for his operations after a turn or end-of-round push.
constexpr float kOnlineOperationSeconds = 60.0f;

// One received operation: type 0 a unit's operation, 1 a turn change, 2 the end of a round.
struct TOnlineOp {
    int type = 0;
    int unitId = 0;
    int startColumn = 0;
    int startRow = 0;
    int moveColumn = 0;
    int moveRow = 0;
    int targetColumn = 0;
    int targetRow = 0;
    int command = 0;
    int seed = 0;
};

// Survives a battle; the set-up resets the turn flags at every battle start.
struct TOnlineBattleState {
    int online = 0;
    int ourTurn = 1;
    int turnEndReceived = 0;
    int seed = 0;
    int forcedLeave = 0; // 1 a turn push, 2 an end-of-round push handed the move away
    bool backToLobby = false;
};
TOnlineBattleState& onlineBattleState();
// Online, the fixed generator takes the current operation seed, so both machines draw alike.
void ApplyOnlineBattleSeed();

// What a pushed operation is checked against.
class IOnlineOpCheck {
public:
    virtual ~IOnlineOpCheck() = default;
    virtual bool IsTile(int column, int row) const = 0;
    // A unit of the side that sent the operation.
    virtual bool IsSenderUnit(int unitId) const = 0;
};

// Commands an operation may carry: the action kinds, kind 11 from water, stand by to dismount.
bool IsOnlineCommand(int command);

// What the online battle shows when the server ends the match room (6000, 6002): the disconnect notice, which
// stands above the battle map, so the start-up installs its opener. Returns the previous one.
using RoomEndedNotice = std::function<void(int code)>;
RoomEndedNotice setRoomEndedNotice(RoomEndedNotice notice);
void showRoomEndedNotice(int code);

// What a push did.
enum class EPushResult { Ignored, Queued, Dropped, BattleOver, ConnectionLost };

class COnlineOpQueue {
public:
    // Reads the push and queues what it carries; a turn or end-of-round push also sets the forced-leave value
    // and the operation time.
    EPushResult OnPush(int code, const std::string& json, const IOnlineOpCheck& check, TOnlineBattleState& state,
                       float& countdown);
    bool Empty() const { return m_ops.empty(); }
    const TOnlineOp* Head() const { return m_ops.empty() ? nullptr : &m_ops.front(); }
    // The head's seed becomes the current one; the head is dropped.
    void Pop(TOnlineBattleState& state);
    void Clear() { m_ops.clear(); }
    std::size_t Size() const { return m_ops.size(); }
    const std::deque<TOnlineOp>& Ops() const { return m_ops; }

private:
    std::deque<TOnlineOp> m_ops;
};
