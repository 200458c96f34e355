#pragma once

#include <cstddef>
#include <vector>

// The managers of one race are singletons made on first use. The race deletes them with itself, and each
// clears its instance pointer as it goes, so that the next race starts with fresh ones.
template <class T> class HRRaceSingleton {
public:
    static T* getInstance()
    {
        if (!slot())
            slot() = new T();
        return slot();
    }
    // The manager when one exists, without making it.
    static T* peekInstance() { return slot(); }

protected:
    HRRaceSingleton() = default;
    ~HRRaceSingleton()
    {
        if (slot() && static_cast<HRRaceSingleton*>(slot()) == this)
            slot() = nullptr;
    }

private:
    static T*& slot()
    {
        static T* instance = nullptr;
        return instance;
    }
};

// Takes out of the list, in list order, each entry for which done(entry) holds, and hands it to finish, which
// ends and deletes it; with firstOnly, only the first such entry. An entry leaves the list before finish
// sees it, and entries that finish appends are walked too, so no entry is skipped or left behind. The number
// taken out.
template <class T, class Done, class Finish>
int removeEach(std::vector<T*>& list, Done done, Finish finish, bool firstOnly = false)
{
    int removed = 0;
    for (std::size_t i = 0; i < list.size();) {
        T* entry = list[i];
        if (!done(entry)) {
            ++i;
            continue;
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        finish(entry);
        ++removed;
        if (firstOnly)
            break;
    }
    return removed;
}
