#include "gui/framework/CMultiDelegate0.h"

CMultiDelegate0::~CMultiDelegate0()
{
    for (galehold::IDelegate0* item : m_items)
        delete item;
}

CMultiDelegate0& CMultiDelegate0::add(galehold::IDelegate0* delegate)
{
    if (delegate == nullptr)
        return *this;
    for (galehold::IDelegate0* item : m_items) {
        if (item != nullptr && (item == delegate || item->equals(delegate))) {
            if (item != delegate)
                delete delegate;
            return *this;
        }
    }
    m_items.push_back(delegate);
    return *this;
}

void CMultiDelegate0::remove(const galehold::IDelegate0* delegate)
{
    for (galehold::IDelegate0*& item : m_items) {
        if (item != nullptr && delegate != nullptr && (item == delegate || item->equals(delegate))) {
            delete item;
            item = nullptr;
        }
    }
}

void CMultiDelegate0::fire()
{
    for (auto it = m_items.begin(); it != m_items.end();) {
        if (*it == nullptr) {
            it = m_items.erase(it);
            continue;
        }
        (*it)->invoke();
        ++it;
    }
}
