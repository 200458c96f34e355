// The layer's side of an online battle: what it sends through the presence connection and how it takes the
// match server's pushes. Nothing in the game opens an online battle; offline every request is skipped.

#include "map/CMapLayer.h"

#include "common/DebugLog.h"
#include "common/FormatText.h"
#include "common/GlobalNode.h"
#include "common/PresenceConnection.h"
#include "map/CTileManager.h"
#include "ui/UIButton.h"

namespace {

// Gives the operation queue a view of the live map while it judges a push. It holds the layer by
// reference, so an instance must not outlive the layer; OnBattleServerMessage builds a temporary
// one for a single call.
class CLayerOpCheck final : public IOnlineOpCheck {
public:
    explicit CLayerOpCheck(const CMapLayer& layer) : m_layer(layer) {}
    bool IsTile(int column, int row) const override
    {
        const CTileManager* tiles = m_layer.GetTileManager();
        // Without a tile manager no position passes. The bounds are half-open: on a map 20 tiles
        // wide, column 19 passes and column 20 does not.
        return tiles && column >= 0 && row >= 0 && column < tiles->Width() && row < tiles->Height();
    }
    bool IsSenderUnit(int unitId) const override
    {
        const CMapSprite* unit = m_layer.FindUnitById(unitId);
        // An unknown id is refused in the same way as a unit that does not belong to the peer's
        // side.
        return unit && unit->m_side == m_layer.m_onlinePeerSide;
    }

private:
    const CMapLayer& m_layer;
};

// Drops the request silently when there is no presence connection, so callers need no check of
// their own.
void queueRequest(const char* name, const char* parameters)
{
    if (CHttpConnect* connection = presenceConnection())
        connection->queueRequest(name, parameters);
}

} // namespace

void CMapLayer::SetOnline(bool online)
{
    m_online = online;
    onlineBattleState().online = online ? 1 : 0;
    // The listener captures the layer by raw pointer and is valid only while the layer lives.
    // Going offline puts an empty listener in its place.
    if (CHttpConnect* connection = presenceConnection())
        connection->setPushListener(online ? CHttpConnect::PushListener([this](int code, const std::string& json) {
            OnBattleServerMessage(code, json);
        })
                                           : CHttpConnect::PushListener());
}

void CMapLayer::SendBattleOperation(int unitId, int startColumn, int startRow, int moveColumn, int moveRow,
                                    int targetColumn, int targetRow, int command)
{
    TOnlineBattleState& state = onlineBattleState();
    // The layer's flag, the shared state and the turn must all agree, so nothing is sent during
    // the peer's turn.
    if (!m_online || state.online != 1 || state.ourTurn != 1)
        return;
    // The mask keeps the low 31 bits, so the seed cannot turn negative in the cast. The same
    // number is stored in the shared state and sent along.
    const int seed = static_cast<int>(elapsedMilliseconds() & 0x7fffffff);
    state.seed = seed;
    CHttpConnect* connection = presenceConnection();
    char parameters[2048];
    // The repeated keys are told apart by order, column first: a start at column 3, row 4 goes out
    // as startpt=3&startpt=4.
    formatText(parameters, sizeof parameters,
               "pid=%s&spriteid=%d&startpt=%d&startpt=%d&movept=%d&movept=%d&targetpt=%d&targetpt=%d&cmd=%d&seed=%d",
               connection ? connection->playerId() : "", unitId, startColumn, startRow, moveColumn, moveRow,
               targetColumn, targetRow, command, seed);
    queueRequest("bfclientoperator", parameters);
}

void CMapLayer::SendLeaveRoom()
{
    // Leaving does not depend on whose turn it is, unlike sending an operation.
    if (!m_online || onlineBattleState().online != 1)
        return;
    CHttpConnect* connection = presenceConnection();
    char parameters[128];
    formatText(parameters, sizeof parameters, "pid=%s", connection ? connection->playerId() : "");
    queueRequest("leavebfgameroom", parameters);
}

void CMapLayer::OnBattleServerMessage(int code, const std::string& json)
{
    TOnlineBattleState& state = onlineBattleState();
    switch (m_onlineOps.OnPush(code, json, CLayerOpCheck(*this), state, m_onlineCountdown)) {
    case EPushResult::BattleOver:
        // Set before the phase is asked to end, because the round machine reads it to skip the
        // enemy's part and to report the battle as left when no result was decided.
        m_endRequested = 1;
        RequestPhaseEnd();
        break;
    case EPushResult::ConnectionLost:
        debugLog("online battle: the connection to the match server was lost (%d)", code);
        showRoomEndedNotice(code);
        break;
    default:
        break;
    }
}

void CMapLayer::PopOnlineOp()
{
    m_onlineOps.Pop(onlineBattleState());
}

bool CMapLayer::ApplyOnlineTurnRecord()
{
    // Takes a record of type 1 or 2 from the head of the queue; any other operation stays queued
    // and false is returned.
    const TOnlineOp* head = m_onlineOps.Head();
    if (head == nullptr || (head->type != 1 && head->type != 2))
        return false;
    TOnlineBattleState& state = onlineBattleState();
    state.seed = head->seed;
    // In these records the command field carries the turn: 1 enables our end-phase button below,
    // other values disable it.
    state.ourTurn = head->command;
    m_onlineOwnTurn = head->command;
    if (head->type == 2)
        state.turnEndReceived = 1;
    // The head is not read after this, since popping takes its entry off the queue.
    m_onlineOps.Pop(state);
    SetSelectedUnit(nullptr);
    if (m_endPhaseButton)
        m_endPhaseButton->setEnabled(state.ourTurn == 1);
    return true;
}
