#pragma once

// Callback interfaces of zero to eight arguments and their member-function implementations. The holder of an
// IDelegate owns it and deletes it through the virtual destructor.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace galehold {

template <typename... Args> class IDelegate {
public:
    virtual ~IDelegate() = default;
    virtual void invoke(Args... args) = 0;
    // True when both delegates call the same member function of the same object.
    virtual bool equals(const IDelegate* other) const = 0;
};

template <typename T, typename... Args> class CMethodDelegate final : public IDelegate<Args...> {
public:
    using Method = void (T::*)(Args...);

    CMethodDelegate(T* object, Method method) : m_object(object), m_method(method) {}

    void invoke(Args... args) override { (m_object->*m_method)(args...); }

    bool equals(const IDelegate<Args...>* other) const override
    {
        auto* same = dynamic_cast<const CMethodDelegate*>(other);
        return same != nullptr && same->m_object == m_object && same->m_method == m_method;
    }

private:
    T* m_object;
    Method m_method;
};

// A new heap delegate bound to object->method; the receiver of the pointer owns it.
template <typename T, typename... Args> CMethodDelegate<T, Args...>* newDelegate(T* object, void (T::*method)(Args...))
{
    return new CMethodDelegate<T, Args...>(object, method);
}

using IDelegate0 = IDelegate<>;
// A delegate that calls a function object; it equals only itself.
template <typename... Args> class CFunctionDelegate final : public IDelegate<Args...> {
public:
    explicit CFunctionDelegate(std::function<void(Args...)> function) : m_function(std::move(function)) {}

    void invoke(Args... args) override
    {
        if (m_function)
            m_function(args...);
    }

    bool equals(const IDelegate<Args...>* other) const override { return other == this; }

private:
    std::function<void(Args...)> m_function;
};

template <typename A1> using IDelegate1 = IDelegate<A1>;
template <typename A1, typename A2> using IDelegate2 = IDelegate<A1, A2>;
template <typename A1, typename A2, typename A3> using IDelegate3 = IDelegate<A1, A2, A3>;
template <typename A1, typename A2, typename A3, typename A4> using IDelegate4 = IDelegate<A1, A2, A3, A4>;
template <typename A1, typename A2, typename A3, typename A4, typename A5>
using IDelegate5 = IDelegate<A1, A2, A3, A4, A5>;
template <typename A1, typename A2, typename A3, typename A4, typename A5, typename A6>
using IDelegate6 = IDelegate<A1, A2, A3, A4, A5, A6>;
template <typename A1, typename A2, typename A3, typename A4, typename A5, typename A6, typename A7>
using IDelegate7 = IDelegate<A1, A2, A3, A4, A5, A6, A7>;
template <typename A1, typename A2, typename A3, typename A4, typename A5, typename A6, typename A7, typename A8>
using IDelegate8 = IDelegate<A1, A2, A3, A4, A5, A6, A7, A8>;

template <typename T> using CMethodDelegate0 = CMethodDelegate<T>;
template <typename T, typename A1> using CMethodDelegate1 = CMethodDelegate<T, A1>;
template <typename T, typename A1, typename A2> using CMethodDelegate2 = CMethodDelegate<T, A1, A2>;
template <typename T, typename A1, typename A2, typename A3> using CMethodDelegate3 = CMethodDelegate<T, A1, A2, A3>;
template <typename T, typename A1, typename A2, typename A3, typename A4>
using CMethodDelegate4 = CMethodDelegate<T, A1, A2, A3, A4>;
template <typename T, typename A1, typename A2, typename A3, typename A4, typename A5>
using CMethodDelegate5 = CMethodDelegate<T, A1, A2, A3, A4, A5>;
template <typename T, typename A1, typename A2, typename A3, typename A4, typename A5, typename A6>
using CMethodDelegate6 = CMethodDelegate<T, A1, A2, A3, A4, A5, A6>;
template <typename T, typename A1, typename A2, typename A3, typename A4, typename A5, typename A6, typename A7>
using CMethodDelegate7 = CMethodDelegate<T, A1, A2, A3, A4, A5, A6, A7>;
template <typename T, typename A1, typename A2, typename A3, typename A4, typename A5, typename A6, typename A7,
          typename A8>
using CMethodDelegate8 = CMethodDelegate<T, A1, A2, A3, A4, A5, A6, A7, A8>;

// The one owned delegate a screen answers through. Whoever asks hands it over with reset(); the screen alone calls
// it. A delegate replaced or dropped while it is being called (its asker asks again, or closes the screen, from
// the answer) is freed only once that call returned, so a delegate never runs on after being freed.
template <typename... Args> class COwnedDelegate {
public:
    COwnedDelegate() = default;
    COwnedDelegate(const COwnedDelegate&) = delete;
    COwnedDelegate& operator=(const COwnedDelegate&) = delete;

    // Takes the delegate, or drops the one held for null; handing back the one held keeps it.
    void reset(IDelegate<Args...>* delegate = nullptr)
    {
        if (delegate == m_held.get())
            return;
        std::unique_ptr<IDelegate<Args...>> old(m_held.release());
        m_held.reset(delegate);
        if (old != nullptr && m_calls > 0)
            m_retired.push_back(std::move(old));
    }

    bool empty() const { return m_held == nullptr; }
    // Whether the delegate held is this one (an asker that goes away drops only its own).
    bool holds(const void* delegate) const { return delegate != nullptr && delegate == m_held.get(); }

    // Hands the delegate held over to the caller and leaves the slot empty: for an answer given once per asking,
    // whose call may install the next asking's delegate.
    std::unique_ptr<IDelegate<Args...>> take()
    {
        return std::move(m_held);
    }

    // Calls the delegate held; false (and nothing called) when there is none.
    template <typename... Passed> bool call(Passed&&... args)
    {
        if (m_held == nullptr)
            return false;
        ++m_calls;
        m_held->invoke(std::forward<Passed>(args)...);
        if (--m_calls == 0)
            m_retired.clear();
        return true;
    }

private:
    std::unique_ptr<IDelegate<Args...>> m_held;
    // Let go of during a call that has not returned yet.
    std::vector<std::unique_ptr<IDelegate<Args...>>> m_retired;
    int m_calls = 0;
};

} // namespace galehold
