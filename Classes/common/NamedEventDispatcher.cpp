/*
 * Keeps one record per event name, each with a tag and a shared list of owned listeners, and calls
 * that list when the name is posted. Listeners may add or remove registrations while a post runs:
 * the post holds its own reference to the list, and a removed flag on the list tells it to stop.
 */
#include "common/NamedEventDispatcher.h"

#include <algorithm>
#include <cstring>

namespace {

CEventDispatcher* s_instance = nullptr;

bool fitsName(const char* name)
{
    return name != nullptr && std::strlen(name) <= CEventDispatcher::kMaxNameLength;
}

} // namespace

CEventDispatcher* CEventDispatcher::getInstance()
{
    if (s_instance == nullptr)
        s_instance = new CEventDispatcher();
    return s_instance;
}

void CEventDispatcher::destroyInstance()
{
    // Clearing first marks each list as removed, so a post still running stops after its current
    // listener instead of carrying on with the list it holds.
    if (s_instance != nullptr)
        s_instance->clear();
    delete s_instance;
    s_instance = nullptr;
}

bool CEventDispatcher::addListener(const char* name, int tag, Listener* delegate)
{
    // A delegate held twice would be deleted twice; it is refused, and stays with its first record.
    if (holds(delegate))
        return false;
    // Ownership is taken before the checks so that a refused name deletes the delegate on return.
    std::unique_ptr<Listener> owned(delegate);
    if (!fitsName(name) || !owned)
        return false;
    Record* record = find(name);
    if (record == nullptr) {
        m_records.push_back({tag, name, std::make_shared<Listeners>()});
        record = &m_records.back();
    }
    record->listeners->delegates.push_back(std::move(owned));
    return true;
}

void CEventDispatcher::postEvent(const char* name, int a, int b, void* p)
{
    Record* record = find(name);
    if (record == nullptr)
        return;
    // Index walk: a listener added to this name during the post is reached in the same post.
    std::shared_ptr<Listeners> listeners = record->listeners;
    for (size_t i = 0; !listeners->removed && i < listeners->delegates.size(); ++i) {
        Listener* delegate = listeners->delegates[i].get();
        if (delegate != nullptr)
            delegate->invoke(a, b, p);
    }
}

void CEventDispatcher::removeEventListeners(const char* name)
{
    if (!fitsName(name))
        return;
    auto it = std::find_if(m_records.begin(), m_records.end(), [name](const Record& r) { return r.name == name; });
    if (it != m_records.end())
        dropRecord(it);
}

void CEventDispatcher::clear()
{
    while (!m_records.empty())
        dropRecord(m_records.end() - 1);
}

int CEventDispatcher::tagOf(const char* name) const
{
    const Record* record = find(name);
    return record == nullptr ? -1 : record->tag;
}

bool CEventDispatcher::holds(const Listener* delegate) const
{
    for (const Record& record : m_records)
        for (const auto& held : record.listeners->delegates)
            if (held.get() == delegate)
                return true;
    return false;
}

void CEventDispatcher::dropRecord(std::vector<Record>::iterator it)
{
    // The mark comes before the erase, which may free the list. If the name is registered again
    // during a post, it gets a new list that the running post does not reach.
    it->listeners->removed = true;
    m_records.erase(it);
}

CEventDispatcher::Record* CEventDispatcher::find(const char* name)
{
    return const_cast<Record*>(static_cast<const CEventDispatcher*>(this)->find(name));
}

const CEventDispatcher::Record* CEventDispatcher::find(const char* name) const
{
    if (!fitsName(name))
        return nullptr;
    for (const Record& record : m_records)
        if (record.name == name)
            return &record;
    return nullptr;
}
