/*
 * Sorts the match server's pushes by code and queues the ones that fit, for the battle to take
 * from the head. OnPush settles every check before it touches the queue, the countdown or the turn
 * state, so a dropped push changes none of them. A queued seed takes effect in two steps: Pop
 * copies it into the shared state, then ApplyOnlineBattleSeed hands it to the fixed generator; in
 * the other order the generator would get the previous seed. The room-ended notice is a separate
 * callback that the queue never calls.
 */
#include "map/BattleOnlineOps.h"

#include "common/DebugLog.h"
#include "common/GameRandom.h"

#include <rapidjson/document.h>
#include <utility>

namespace {

// An integer member; false when it is missing or not a whole number that fits.
bool readInt(const rapidjson::Value& object, const char* key, int& out)
{
    const auto member = object.FindMember(key);
    if (member == object.MemberEnd())
        return false;
    const rapidjson::Value& value = member->value;
    // IsInt refuses 3.0, "3" and 2147483648 alike, and out then keeps its old value.
    if (value.IsInt()) {
        out = value.GetInt();
        return true;
    }
    return false;
}

void dropPush(int code, const char* why)
{
    debugLog("online push %d dropped: %s", code, why);
}

} // namespace

TOnlineBattleState& onlineBattleState()
{
    static TOnlineBattleState state;
    return state;
}

void ApplyOnlineBattleSeed()
{
    const TOnlineBattleState& state = onlineBattleState();
    // Offline the generator is left alone, so a seed left over from an online battle has no
    // effect.
    if (state.online == 1)
        setFixedRandomSeed(state.seed);
}

bool IsOnlineCommand(int command)
{
    // 21 to 39 and 41 to 100 are refused.
    return (command >= 0 && command <= 20) || command == 40 || (command >= 101 && command <= 105);
}

EPushResult COnlineOpQueue::OnPush(int code, const std::string& json, const IOnlineOpCheck& check,
                                   TOnlineBattleState& state, float& countdown)
{
    switch (code) {
    case kPushBattleOver:
        state.backToLobby = true;
        return EPushResult::BattleOver;
    case kPushConnectionLost:
    case kPushConnectionLostToo:
        return EPushResult::ConnectionLost;
    case kPushOperation:
    case kPushTurn:
    case kPushRoundEnd:
        break;
    default:
        return EPushResult::Ignored;
    }
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError() || !document.IsObject()) {
        dropPush(code, "not a JSON object");
        return EPushResult::Dropped;
    }
    TOnlineOp op;
    if (code == kPushOperation) {
        // The chain stops at the first bad key; op is a local, so a half-filled one is never
        // queued.
        const bool complete = readInt(document, "spriteid", op.unitId) && readInt(document, "startx", op.startColumn) &&
                              readInt(document, "starty", op.startRow) && readInt(document, "movex", op.moveColumn) &&
                              readInt(document, "movey", op.moveRow) && readInt(document, "targetx", op.targetColumn) &&
                              readInt(document, "targety", op.targetRow) && readInt(document, "cmd", op.command) &&
                              readInt(document, "seed", op.seed);
        if (!complete) {
            dropPush(code, "a key is missing or not an integer");
            return EPushResult::Dropped;
        }
        if (!check.IsTile(op.startColumn, op.startRow) || !check.IsTile(op.moveColumn, op.moveRow) ||
            !check.IsTile(op.targetColumn, op.targetRow)) {
            dropPush(code, "a tile off the map");
            return EPushResult::Dropped;
        }
        if (!IsOnlineCommand(op.command)) {
            dropPush(code, "an unknown command");
            return EPushResult::Dropped;
        }
        if (!check.IsSenderUnit(op.unitId)) {
            dropPush(code, "not a unit of the sending side");
            return EPushResult::Dropped;
        }
        op.type = 0;
        m_ops.push_back(op);
        return EPushResult::Queued;
    }
    int turnOperator = 0;
    if (!readInt(document, "operator", turnOperator) || !readInt(document, "seed", op.seed) ||
        (turnOperator != 0 && turnOperator != 1)) {
        dropPush(code, "no operator 0 or 1, or no seed");
        return EPushResult::Dropped;
    }
    countdown = kOnlineOperationSeconds;
    // Only a push that hands the move to operator 0 while ourTurn is 1 forces a leave: kPushTurn
    // gives 1, kPushRoundEnd 2. Any other accepted one clears an earlier value to 0.
    const bool handedAway = turnOperator == 0 && state.ourTurn == 1;
    state.forcedLeave = handedAway ? (code == kPushTurn ? 1 : 2) : 0;
    op.type = code == kPushTurn ? 1 : 2;
    // For types 1 and 2 the command field carries the operator, 0 or 1, not an action.
    op.command = turnOperator;
    m_ops.push_back(op);
    return EPushResult::Queued;
}

void COnlineOpQueue::Pop(TOnlineBattleState& state)
{
    if (m_ops.empty())
        return;
    state.seed = m_ops.front().seed;
    m_ops.pop_front();
}

namespace {

RoomEndedNotice& roomEndedNotice()
{
    static RoomEndedNotice notice;
    return notice;
}

} // namespace

RoomEndedNotice setRoomEndedNotice(RoomEndedNotice notice)
{
    return std::exchange(roomEndedNotice(), std::move(notice));
}

void showRoomEndedNotice(int code)
{
    // Calling an empty std::function would throw, so without an installed notice nothing happens.
    if (roomEndedNotice())
        roomEndedNotice()(code);
}
