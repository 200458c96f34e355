#pragma once

#include "world/RecordsChanged.h"

// Counts the records-changed notices while it lives.
class RecordsNotices {
public:
    RecordsNotices() : m_key(records::addChangeListener([this] { ++count; })) {}
    ~RecordsNotices() { records::removeChangeListener(m_key); }
    RecordsNotices(const RecordsNotices&) = delete;
    RecordsNotices& operator=(const RecordsNotices&) = delete;

    int count = 0;

private:
    records::ChangeListenerKey m_key;
};
