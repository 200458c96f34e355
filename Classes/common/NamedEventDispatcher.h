#pragma once

#include "common/Delegate.h"

#include <memory>
#include <string>
#include <vector>

// Publish-subscribe by event name: a post of a name calls every listener of that name, in registration order,
// with two integers and a pointer.
class CEventDispatcher {
public:
    using Listener = galehold::IDelegate3<int, int, void*>;
    // Names are held in a 68-byte field by the callers' convention; longer ones are refused.
    static constexpr size_t kMaxNameLength = 67;

    static CEventDispatcher* getInstance();
    static void destroyInstance();

    // Takes ownership of the delegate (also when the name is refused, in which case it is deleted and false
    // returned); a delegate the dispatcher already holds is refused and left as it is. The first registration
    // of a name fixes the record's tag.
    bool addListener(const char* name, int tag, Listener* delegate);
    void postEvent(const char* name, int a, int b, void* p);
    void removeEventListeners(const char* name);
    void clear();

    // The tag of the name's record, or -1 when the name has no record.
    int tagOf(const char* name) const;

private:
    // Shared so that a post in progress keeps the listeners alive when one of them removes the record.
    struct Listeners {
        std::vector<std::unique_ptr<Listener>> delegates;
        bool removed = false;
    };
    struct Record {
        int tag;
        std::string name;
        std::shared_ptr<Listeners> listeners;
    };

    Record* find(const char* name);
    const Record* find(const char* name) const;
    bool holds(const Listener* delegate) const;
    void dropRecord(std::vector<Record>::iterator it);

    std::vector<Record> m_records;
};
