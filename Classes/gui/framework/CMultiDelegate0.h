#pragma once

#include <list>
#include <memory>

#include "common/Delegate.h"

// No-argument delegates fired together, in the order they were added. The list owns them. A removed delegate
// leaves an empty entry, which the next firing unlinks.
class CMultiDelegate0 {
public:
    CMultiDelegate0() = default;
    ~CMultiDelegate0();
    CMultiDelegate0(const CMultiDelegate0&) = delete;
    CMultiDelegate0& operator=(const CMultiDelegate0&) = delete;

    // Appends the delegate unless an equal one is listed; that one stays and the new one is deleted, since
    // the caller gave its ownership away.
    CMultiDelegate0& add(galehold::IDelegate0* delegate);
    // Deletes the listed delegate equal to this one (the given one is only compared), leaving an empty entry.
    void remove(const galehold::IDelegate0* delegate);
    void fire();
    std::size_t size() const { return m_items.size(); }

private:
    std::list<std::unique_ptr<galehold::IDelegate0>> m_items;
};
