#include "world/RecordsChanged.h"

#include <utility>
#include <vector>

namespace records {

namespace {

struct Listener {
    ChangeListenerKey key;
    std::function<void()> call; // empty once removed during a notice
};

std::vector<Listener>& listeners()
{
    static std::vector<Listener> all;
    return all;
}

ChangeListenerKey s_nextKey = 1;
// Notices under way: while one runs a removed listener is only emptied, so the walk stays valid.
int s_noticesRunning = 0;

} // namespace

ChangeListenerKey addChangeListener(std::function<void()> listener)
{
    const ChangeListenerKey key = s_nextKey++;
    listeners().push_back({key, std::move(listener)});
    return key;
}

void removeChangeListener(ChangeListenerKey key)
{
    std::vector<Listener>& all = listeners();
    if (s_noticesRunning > 0) {
        for (Listener& l : all)
            if (l.key == key)
                l.call = nullptr;
        return;
    }
    std::erase_if(all, [key](const Listener& l) { return l.key == key; });
}

void noteChanged()
{
    std::vector<Listener>& all = listeners();
    if (all.empty())
        return;
    ++s_noticesRunning;
    // By index and through a copy: a listener may add another (which hears the next notice), and the list may
    // move in memory meanwhile.
    const std::size_t count = all.size();
    for (std::size_t i = 0; i < count; ++i)
        if (all[i].call) {
            const std::function<void()> call = all[i].call;
            call();
        }
    if (--s_noticesRunning == 0)
        std::erase_if(all, [](const Listener& l) { return !l.call; });
}

} // namespace records
