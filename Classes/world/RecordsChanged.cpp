#include "world/RecordsChanged.h"

#include <utility>
#include <vector>

namespace records {

namespace {

struct Listener {
    ChangeListenerKey key;
    std::function<void()> call;
};

std::vector<Listener>& listeners()
{
    static std::vector<Listener> all;
    return all;
}

ChangeListenerKey s_nextKey = 1;

} // namespace

ChangeListenerKey addChangeListener(std::function<void()> listener)
{
    const ChangeListenerKey key = s_nextKey++;
    listeners().push_back({key, std::move(listener)});
    return key;
}

void removeChangeListener(ChangeListenerKey key)
{
    std::erase_if(listeners(), [key](const Listener& l) { return l.key == key; });
}

void noteChanged()
{
    // A copy: a listener may stop listening while it is called.
    const std::vector<Listener> now = listeners();
    for (const Listener& l : now)
        if (l.call)
            l.call();
}

} // namespace records
