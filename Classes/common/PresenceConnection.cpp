#include "common/PresenceConnection.h"

#include "common/DebugLog.h"
#include "common/FormatText.h"
#include "common/GlobalNode.h"
#include "common/TaskManager.h"

#include <algorithm>

namespace {

template <size_t N> void copyIntoField(char (&field)[N], const char* text)
{
    formatText(field, N, "%s", text != nullptr ? text : "");
}

// Takes a listener into the list unless it is null or already held (a second copy would be deleted twice).
template <class Listener> void addOwned(std::vector<std::unique_ptr<Listener>>& list, Listener* listener)
{
    const bool held = std::any_of(list.begin(), list.end(), [&](const auto& p) { return p.get() == listener; });
    if (listener != nullptr && !held)
        list.emplace_back(listener);
}

} // namespace

CHttpConnect::CHttpConnect(CTaskManager* manager) : m_clock([] { return elapsedMilliseconds(); })
{
    (manager != nullptr ? manager : CTaskManager::getInstance())->addTask(this);
}

namespace {
CHttpConnect* s_presence = nullptr;
} // namespace

CHttpConnect::~CHttpConnect()
{
    if (s_presence == this)
        s_presence = nullptr;
}

int CHttpConnect::connect(const char* baseAddress)
{
    if (m_connected)
        return 0;
    copyIntoField(m_baseAddress, baseAddress);
    char address[kAddressSize];
    send(formatText(address, sizeof address, "%s%s%s", m_baseAddress, "connect", ""));
    return 1;
}

int CHttpConnect::queueRequest(const char* name, const char* parameters)
{
    if (!m_connected || m_queue.size() > kMaxQueued)
        return 0;
    append(name, parameters);
    return 1;
}

int CHttpConnect::disconnect()
{
    if (!m_connected)
        return 0;
    char address[kAddressSize];
    send(formatText(address, sizeof address, "%s%s?pid=%s", m_baseAddress, "disconnect", m_playerId));
    m_baseAddress[0] = '\0';
    // The request out is dropped with the queue: nothing may keep pointing into it, and a later connection
    // starts from a fresh send loop.
    m_current = nullptr;
    m_queue.clear();
    m_state = kStepIdle;
    for (size_t i = 0; i < m_disconnectListeners.size(); ++i)
        m_disconnectListeners[i]->invoke();
    m_connected = 0;
    return 1;
}

int CHttpConnect::Update(float)
{
    if (!m_connected)
        return 0;
    const int64_t now = m_clock();
    switch (m_state) {
    case kStepIdle:
        return sendLoop(now);
    case kStepAwaitingReply:
        if (!m_replyArrived)
            return 0;
        if (!m_queue.empty())
            m_queue.pop_front();
        m_current = nullptr;
        m_lastSendTime = now;
        return sendLoop(now);
    case kStepSleeping:
        return now >= m_wakeTime ? sendLoop(now) : 0;
    default:
        m_state = kStepIdle;
        return TASK_FINISHED;
    }
}

int CHttpConnect::sendLoop(int64_t now)
{
    for (;;) {
        if (!m_queue.empty()) {
            m_current = &m_queue.front();
            char address[kAddressSize];
            formatText(address, sizeof address, "%s%s?%s", m_baseAddress, m_current->name, m_current->parameters);
            ++m_current->sendCount;
            ++m_requestsSent;
            m_replyArrived = 0;
            m_state = kStepAwaitingReply;
            send(address);
            return 0;
        }
        if (now - m_lastSendTime > kIdlePingMs) {
            char parameters[kAddressSize];
            append("ping", formatText(parameters, sizeof parameters, "pid=%s", m_playerId));
            m_lastSendTime = now;
            continue;
        }
        m_state = kStepSleeping;
        m_wakeTime = now + kIdleCheckMs;
        return 0;
    }
}

void CHttpConnect::append(const char* name, const char* parameters)
{
    ++m_requestCounter;
    m_queue.push_back({m_requestCounter, 0, name != nullptr ? name : "", parameters != nullptr ? parameters : ""});
}

void CHttpConnect::send(const char* address)
{
    if (m_sender)
        m_sender(address);
}

void CHttpConnect::setPlayerId(const char* playerId)
{
    copyIntoField(m_playerId, playerId);
}

void CHttpConnect::addConnectListener(ConnectListener* listener)
{
    addOwned(m_connectListeners, listener);
}

bool CHttpConnect::addReplyListener(ReplyListener* listener)
{
    if (listener == nullptr)
        return false;
    for (const auto& held : m_replyListeners) {
        if (held.get() == listener)
            return false; // already ours: neither kept twice nor deleted
        if (held->equals(listener)) {
            delete listener;
            return false;
        }
    }
    m_replyListeners.emplace_back(listener);
    return true;
}

void CHttpConnect::addDisconnectListener(DisconnectListener* listener)
{
    addOwned(m_disconnectListeners, listener);
}

void CHttpConnect::markConnected()
{
    m_connected = 1;
    for (size_t i = 0; i < m_connectListeners.size(); ++i)
        m_connectListeners[i]->invoke();
}

void CHttpConnect::markReplyArrived()
{
    m_replyArrived = 1;
}

bool CHttpConnect::addMessageHandler(const void* owner, MessageHandler handler)
{
    if (owner == nullptr || !handler || messageHandlerCount(owner) > 0)
        return false;
    m_messageHandlers.emplace_back(owner, std::move(handler));
    return true;
}

void CHttpConnect::removeMessageHandler(const void* owner)
{
    for (auto& slot : m_messageHandlers) {
        if (slot.first == owner) {
            // Emptied, not erased: a handler may remove itself while the messages are being handed out.
            slot = {nullptr, nullptr};
            return;
        }
    }
}

std::size_t CHttpConnect::messageHandlerCount(const void* owner) const
{
    std::size_t count = 0;
    for (const auto& slot : m_messageHandlers)
        count += slot.first == owner && owner != nullptr ? 1 : 0;
    return count;
}

void CHttpConnect::deliverPush(int code, const std::string& json)
{
    markReplyArrived();
    if (m_pushListener)
        m_pushListener(code, json);
    if (m_messageHandlers.empty())
        return;
    rapidjson::Document message;
    message.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (message.HasParseError() || !message.IsObject()) {
        debugLog("presence: message %d ignored, it is no JSON object", code);
        return;
    }
    // By index: a handler may add another, which then hears the next message.
    const std::size_t handlers = m_messageHandlers.size();
    for (std::size_t i = 0; i < handlers; ++i) {
        const MessageHandler handler = m_messageHandlers[i].second;
        if (handler)
            handler(code, message);
    }
    m_messageHandlers.erase(std::remove_if(m_messageHandlers.begin(), m_messageHandlers.end(),
                                           [](const auto& slot) { return slot.first == nullptr; }),
                            m_messageHandlers.end());
}

CHttpConnect* presenceConnection()
{
    return s_presence;
}

CHttpConnect* setPresenceConnection(CHttpConnect* connection)
{
    CHttpConnect* previous = s_presence;
    s_presence = connection;
    return previous;
}
