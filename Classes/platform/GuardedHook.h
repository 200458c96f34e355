#pragma once

#include <mutex>
#include <utility>

// A replaceable callback that may be read from one thread while a test or the window layer swaps it.
template <class Fn> class GuardedHook {
public:
    Fn get() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _fn;
    }
    // Installs fn; returns the previous callback.
    Fn replace(Fn fn)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        std::swap(_fn, fn);
        return fn;
    }

private:
    mutable std::mutex _mutex;
    Fn _fn;
};
