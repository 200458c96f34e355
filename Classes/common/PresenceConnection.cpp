/*
 * Sends queued requests one at a time, each waiting for the reply to the one before. Update drives
 * the steps: sendLoop sends the front request, or queues a ping after a long silence, or goes to
 * sleep for a short while. A request stays at the front of the queue until markReplyArrived sets
 * its flag and the next Update removes it. Nothing is queued or stepped before markConnected,
 * which the transport calls after connect. The listener lists own their entries and are walked by
 * index, with removed entries left empty.
 */
#include "common/PresenceConnection.h"

#include "common/DebugLog.h"
#include "common/FormatText.h"
#include "common/GlobalNode.h"
#include "common/TaskManager.h"

#include <rapidjson/document.h>

#include <algorithm>

namespace {

template <size_t N> void copyIntoField(char (&field)[N], const char* text)
{
    // The text goes in as an argument, not as the format, so a percent sign in it is copied
    // literally.
    formatText(field, N, "%s", text != nullptr ? text : "");
}

// Takes a listener into the list unless it is null or already held (a second copy would be deleted twice).
template <class Listener> void addOwned(std::vector<std::unique_ptr<Listener>>& list, Listener* listener)
{
    const bool held = std::any_of(list.begin(), list.end(), [&](const auto& p) { return p.get() == listener; });
    if (listener != nullptr && !held)
        list.emplace_back(listener);
}

// Matching is by equals, not by address, so the caller can pass a temporary listener that
// describes the one to remove.
template <class Listener> void removeFirstEqual(std::vector<std::unique_ptr<Listener>>& list, const Listener& listener)
{
    for (auto& held : list)
        if (held != nullptr && held->equals(&listener)) {
            held.reset();
            return;
        }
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
    // Only this object's own entry is cleared: the global must not point to a deleted connection,
    // but another one installed since stays.
    if (s_presence == this)
        s_presence = nullptr;
}

int CHttpConnect::connect(const char* baseAddress)
{
    if (m_connected)
        return 0;
    copyIntoField(m_baseAddress, baseAddress);
    char address[kAddressSize];
    // Sent directly, past the queue, which takes nothing before the connection stands. m_connected
    // stays 0 here until markConnected.
    send(formatText(address, sizeof address, "%s%s%s", m_baseAddress, "connect", ""));
    return 1;
}

int CHttpConnect::queueRequest(const char* name, const char* parameters)
{
    // The request that is out counts too, since it stays in the queue: with 1000 held one more is
    // taken, with 1001 none.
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
    // The address has to be formed before the prefix is emptied below.
    send(formatText(address, sizeof address, "%s%s?pid=%s", m_baseAddress, "disconnect", m_playerId));
    m_baseAddress[0] = '\0';
    // The request out is dropped with the queue: nothing may keep pointing into it, and a later connection
    // starts from a fresh send loop.
    m_current = nullptr;
    m_queue.clear();
    m_state = kStepIdle;
    for (size_t i = 0; i < m_disconnectListeners.size(); ++i)
        if (m_disconnectListeners[i] != nullptr)
            m_disconnectListeners[i]->invoke();
    // Cleared after the listeners ran, so isConnected still answers true inside them.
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
        // The answered request leaves only now, because m_current pointed to it until this step.
        if (!m_queue.empty())
            m_queue.pop_front();
        m_current = nullptr;
        // Idle time counts from the handling of the reply, not from the sending.
        m_lastSendTime = now;
        return sendLoop(now);
    case kStepSleeping:
        // A request queued during the sleep waits for the wake time, up to 100 ms.
        return now >= m_wakeTime ? sendLoop(now) : 0;
    default:
        m_state = kStepIdle;
        return TASK_FINISHED;
    }
}

int CHttpConnect::sendLoop(int64_t now)
{
    // Runs at most twice: a ping queued in the first pass is sent in the second.
    for (;;) {
        if (!m_queue.empty()) {
            // Appending to a deque leaves references to its elements valid, so this pointer holds
            // while further requests are queued.
            m_current = &m_queue.front();
            char address[kAddressSize];
            formatText(address, sizeof address, "%s%s?%s", m_baseAddress, m_current->name, m_current->parameters);
            ++m_current->sendCount;
            ++m_requestsSent;
            // The flag and the step are set before the send: a sender that answers within the call
            // would otherwise have its reply wiped out.
            m_replyArrived = 0;
            m_state = kStepAwaitingReply;
            send(address);
            return 0;
        }
        // With the last time at 1000, a check at 1500 finds just 500 and sleeps until 1600, where
        // 600 is enough for a ping.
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
    // Counted up first, so the first id is 1.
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

bool CHttpConnect::addMessageListener(MessageListener* listener)
{
    if (listener == nullptr)
        return false;
    for (const auto& held : m_messageListeners) {
        if (held.get() == listener)
            return false;
        // Removal leaves empty entries in this list, so the null test must come before equals.
        if (held != nullptr && held->equals(listener)) {
            delete listener;
            return false;
        }
    }
    m_messageListeners.emplace_back(listener);
    return true;
}

void CHttpConnect::removeConnectListener(const ConnectListener& listener)
{
    removeFirstEqual(m_connectListeners, listener);
}

void CHttpConnect::removeMessageListener(const MessageListener& listener)
{
    removeFirstEqual(m_messageListeners, listener);
}

void CHttpConnect::removeDisconnectListener(const DisconnectListener& listener)
{
    removeFirstEqual(m_disconnectListeners, listener);
}

std::size_t CHttpConnect::messageListenerCount() const
{
    std::size_t count = 0;
    for (const auto& held : m_messageListeners)
        count += held != nullptr ? 1 : 0;
    return count;
}

// The reply is marked first, so the queue moves on even when the text turns out not to be JSON. A
// message listener added during the delivery goes to the end of the list and still receives this
// message.
void CHttpConnect::deliverPush(int code, const std::string& json)
{
    markReplyArrived();
    if (m_pushListener)
        m_pushListener(code, json);
    if (messageListenerCount() == 0)
        return;
    rapidjson::Document message;
    // Iterative parsing keeps deeply nested text from using up the call stack. The document is
    // local, so listeners must not keep references into it.
    message.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (message.HasParseError() || !message.IsObject()) {
        debugLog("presence: message %d ignored, it is no JSON object", code);
        return;
    }
    // By index: a listener may add or remove listeners while it runs.
    for (size_t i = 0; i < m_messageListeners.size(); ++i)
        if (m_messageListeners[i] != nullptr)
            m_messageListeners[i]->invoke(code, message);
}

void CHttpConnect::markConnected()
{
    // Set before the listeners run, so that they can queue requests at once.
    m_connected = 1;
    for (size_t i = 0; i < m_connectListeners.size(); ++i)
        if (m_connectListeners[i] != nullptr)
            m_connectListeners[i]->invoke();
}

// Only sets the flag; the next Update acts on it. With no request out it has no lasting effect, as
// sendLoop clears it before each send.
void CHttpConnect::markReplyArrived()
{
    m_replyArrived = 1;
}

CHttpConnect* presenceConnection()
{
    return s_presence;
}

// Ownership does not change; the previous connection is returned so that the caller can put it
// back.
CHttpConnect* setPresenceConnection(CHttpConnect* connection)
{
    CHttpConnect* previous = s_presence;
    s_presence = connection;
    return previous;
}
