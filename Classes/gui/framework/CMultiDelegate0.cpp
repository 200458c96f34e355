/*
 * Owns a list of delegates without duplicates and invokes them in list order; a removal leaves an
 * empty slot that a later pass of fire erases.
 */
#include "gui/framework/CMultiDelegate0.h"

#include <utility>

CMultiDelegate0::~CMultiDelegate0() = default;

CMultiDelegate0& CMultiDelegate0::add(galehold::IDelegate0* delegate)
{
    if (delegate == nullptr)
        return *this;
    for (const std::unique_ptr<galehold::IDelegate0>& item : m_items) {
        // Tested before equals, since the branch below would delete the very delegate the list
        // holds.
        if (item.get() == delegate)
            return *this;
        if (item != nullptr && item->equals(delegate)) {
            // The caller gave its ownership away: the copy goes.
            std::unique_ptr<galehold::IDelegate0> copy(delegate);
            return *this;
        }
    }
    m_items.emplace_back(delegate);
    return *this;
}

void CMultiDelegate0::remove(const galehold::IDelegate0* delegate)
{
    if (delegate == nullptr)
        return;
    // Slots are emptied, not erased, so that the iterator of a fire in progress still points at an
    // element.
    for (std::unique_ptr<galehold::IDelegate0>& item : m_items)
        if (item != nullptr && (item.get() == delegate || item->equals(delegate)))
            item.reset();
}

void CMultiDelegate0::fire()
{
    for (auto it = m_items.begin(); it != m_items.end();) {
        // When the first of three delegates removes the second, the loop finds that slot empty
        // here, erases it and goes on to the third.
        if (*it == nullptr) {
            it = m_items.erase(it);
            continue;
        }
        (*it)->invoke();
        ++it;
    }
}
