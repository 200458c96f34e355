#pragma once

#include "common/Delegate.h"
#include "common/ITask.h"

#include <rapidjson/fwd.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CTaskManager;

// The client side of the online lobby's presence service: a task that keeps a queue of named requests, sends
// them one at a time and pings when it has been idle for more than 500 ms. The game carries no transport: the
// formed request addresses go to the sender, which drops them unless one is installed, and only a transport
// marks the connection as connected or a reply as arrived.
class CHttpConnect : public ITask {
public:
    using ConnectListener = galehold::IDelegate0;
    // (request id, reply text).
    using ReplyListener = galehold::IDelegate2<int, const char*>;
    using DisconnectListener = galehold::IDelegate0;
    // (message code, the message's JSON object).
    using MessageListener = galehold::IDelegate2<int, const rapidjson::Value&>;
    // Receives every formed request address.
    using Sender = std::function<void(const char* address)>;
    using Clock = std::function<int64_t()>;

    struct Request {
        int id = 0;
        int sendCount = 0;
        std::string name;
        std::string parameters;
    };

    static constexpr int kIdlePingMs = 500;
    static constexpr int kIdleCheckMs = 100;
    static constexpr size_t kMaxQueued = 1000;
    static constexpr size_t kAddressSize = 2048;
    static constexpr size_t kBaseAddressSize = 512;
    static constexpr size_t kPlayerIdSize = 64;

    // Appends itself to the task manager (the game's own when none is given), which owns it from then on.
    explicit CHttpConnect(CTaskManager* manager = nullptr);
    ~CHttpConnect() override;

    // 0 when already connected; otherwise keeps the address prefix (at most 511 bytes), forms the connect
    // address and returns 1.
    int connect(const char* baseAddress);
    // 0 when not connected or when more than 1000 requests wait; otherwise queues the request and returns 1.
    int queueRequest(const char* name, const char* parameters);
    // 0 when not connected; otherwise forms the disconnect address, drops the address prefix and the queue, tells
    // the disconnect listeners, and returns 1.
    int disconnect();

    int Update(float dt) override;

    void setPlayerId(const char* playerId);
    // Listeners are owned from here on; one already held is not taken twice.
    void addConnectListener(ConnectListener* listener);
    // Refuses (and deletes) a listener equal to one already present.
    bool addReplyListener(ReplyListener* listener);
    void addDisconnectListener(DisconnectListener* listener);
    // Refuses (and deletes) a listener equal to one already present.
    bool addMessageListener(MessageListener* listener);
    // Each deletes the first listener equal to the one given and leaves its entry empty, so that a listener
    // going away while the list is being walked does not shift the others; delivery skips empty entries.
    void removeConnectListener(const ConnectListener& listener);
    void removeMessageListener(const MessageListener& listener);
    void removeDisconnectListener(const DisconnectListener& listener);

    // The transport's side: the service accepted the connection (tells the connect listeners) / answered the
    // request that is out.
    void markConnected();
    void markReplyArrived();

    void setSender(Sender sender) { m_sender = std::move(sender); }
    // The server's pushes (code, JSON text) go to one listener, which the battle registers while it runs.
    using PushListener = std::function<void(int code, const std::string& json)>;
    void setPushListener(PushListener listener) { m_pushListener = std::move(listener); }
    // The entries that hold a message listener.
    std::size_t messageListenerCount() const;
    // The transport's side: a push arrived (on the main thread) and the reply counts as arrived. The battle's
    // listener takes the text as it came; the message listeners take it parsed, and only when it is a JSON object
    // (anything else is logged and left).
    void deliverPush(int code, const std::string& json);
    const char* playerId() const { return m_playerId; }
    // The game kind of the hall the player is in (0 duel, 1 leaf cards, 2 battlefield; -1 none), which the lobby
    // sets when the server confirms a hall.
    int gameKind() const { return m_gameKind; }
    void setGameKind(int kind) { m_gameKind = kind; }
    // The game clock by default; tests install their own.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    bool isConnected() const { return m_connected != 0; }
    size_t queuedCount() const { return m_queue.size(); }
    int requestsSent() const { return m_requestsSent; }
    int requestCounter() const { return m_requestCounter; }
    const Request* currentRequest() const { return m_current; }
    const std::deque<Request>& queue() const { return m_queue; }

private:
    static constexpr int kStepIdle = 0;
    static constexpr int kStepAwaitingReply = 1;
    static constexpr int kStepSleeping = 3;

    int sendLoop(int64_t now);
    void append(const char* name, const char* parameters);
    void send(const char* address);

    std::vector<std::unique_ptr<ConnectListener>> m_connectListeners;
    std::vector<std::unique_ptr<ReplyListener>> m_replyListeners;
    std::vector<std::unique_ptr<DisconnectListener>> m_disconnectListeners;
    std::vector<std::unique_ptr<MessageListener>> m_messageListeners;
    char m_playerId[kPlayerIdSize] = {};
    int m_connected = 0;
    char m_baseAddress[kBaseAddressSize] = {};
    int m_replyArrived = 0;
    int64_t m_lastSendTime = 0;
    Request* m_current = nullptr;
    int m_requestsSent = 0;
    std::deque<Request> m_queue;
    int m_requestCounter = 0;
    Sender m_sender;
    Clock m_clock;
    PushListener m_pushListener;
    int m_gameKind = -1;
};

// The connection the online battle sends through; null (nothing is sent) until a lobby installs one.
CHttpConnect* presenceConnection();
CHttpConnect* setPresenceConnection(CHttpConnect* connection);
