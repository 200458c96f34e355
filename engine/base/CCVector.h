/*
 * Wraps a std::vector of object pointers so that storing, copying and dropping an element also
 * adjusts its reference count. Adding methods retain, removing methods release, and moves, swaps
 * and reordering leave the counts alone because ownership merely changes place. Copies are
 * shallow: both vectors then point at the same objects, with a reference each. Lookups compare
 * pointers and scan from the front, so their cost grows with the size.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/ccMacros.h"

namespace cocos2d {

// An ordered list of reference-counted objects; it holds one reference to each element.
template <class T>
class Vector {
public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;
    using reverse_iterator = typename std::vector<T>::reverse_iterator;
    using const_reverse_iterator = typename std::vector<T>::const_reverse_iterator;

    Vector() = default;
    // Makes room for capacity elements but leaves the vector empty, unlike the std::vector
    // constructor that takes a count.
    explicit Vector(ptrdiff_t capacity) { reserve(capacity); }
    Vector(std::initializer_list<T> list)
    {
        // Going through pushBack takes the references and drops null entries.
        for (auto& element : list) pushBack(element);
    }
    // The pointer copy alone changes no count, so the retains must follow; otherwise both
    // destructors would release the same reference.
    Vector(const Vector& other) : _data(other._data) { addRefForAllObjects(); }
    // The references travel with the storage, so nothing is retained, and other is left empty with
    // nothing to release.
    Vector(Vector&& other) noexcept : _data(std::move(other._data)) {}
    ~Vector() { clear(); }

    Vector& operator=(const Vector& other)
    {
        if (this != &other) {
            // After the swap, copy holds the old elements and releases them as it goes out of
            // scope. The new ones are retained by then, so an object in both lists never drops to
            // zero in between.
            Vector copy(other);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept
    {
        if (this != &other) {
            // Overwriting _data would lose the old pointers without releasing them, so they are
            // released first.
            clear();
            _data = std::move(other._data);
        }
        return *this;
    }
    void swap(Vector& other) noexcept { _data.swap(other._data); }

    iterator begin() { return _data.begin(); }
    const_iterator begin() const { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator end() const { return _data.end(); }
    const_iterator cbegin() const { return _data.cbegin(); }
    const_iterator cend() const { return _data.cend(); }
    reverse_iterator rbegin() { return _data.rbegin(); }
    const_reverse_iterator rbegin() const { return _data.rbegin(); }
    reverse_iterator rend() { return _data.rend(); }
    const_reverse_iterator rend() const { return _data.rend(); }
    const_reverse_iterator crbegin() const { return _data.crbegin(); }
    const_reverse_iterator crend() const { return _data.crend(); }

    // n must not be negative: the cast would turn it into a huge size and std::vector would throw
    // length_error.
    void reserve(ptrdiff_t n) { _data.reserve(static_cast<size_t>(n)); }
    ptrdiff_t capacity() const { return static_cast<ptrdiff_t>(_data.capacity()); }
    ptrdiff_t size() const { return static_cast<ptrdiff_t>(_data.size()); }
    bool empty() const { return _data.empty(); }
    ptrdiff_t max_size() const { return static_cast<ptrdiff_t>(_data.max_size()); }

    // -1 when the object is not in the vector.
    ptrdiff_t getIndex(T object) const
    {
        auto it = std::find(_data.begin(), _data.end(), object);
        return it == _data.end() ? -1 : it - _data.begin();
    }
    const_iterator find(T object) const { return std::find(_data.begin(), _data.end(), object); }
    iterator find(T object) { return std::find(_data.begin(), _data.end(), object); }

    T at(ptrdiff_t index) const
    {
        CCASSERT(index >= 0 && index < size(), "index out of range in Vector::at");
        return _data[static_cast<size_t>(index)];
    }
    T front() const { return _data.front(); }
    T back() const { return _data.back(); }
    bool contains(T object) const { return std::find(_data.begin(), _data.end(), object) != _data.end(); }
    // True when both hold the same pointers in the same order; the contents of the objects are not
    // compared.
    bool equals(const Vector& other) const { return _data == other._data; }

    void pushBack(T object)
    {
        CCASSERT(object != nullptr, "a Vector holds no null object");
        if (object == nullptr) return;
        _data.push_back(object);
        object->retain();
    }
    void pushBack(const Vector& other)
    {
        for (const auto& obj : other) pushBack(obj);
    }
    void insert(ptrdiff_t index, T object)
    {
        // An index equal to size() is allowed and appends.
        CCASSERT(index >= 0 && index <= size(), "index out of range in Vector::insert");
        CCASSERT(object != nullptr, "a Vector holds no null object");
        if (object == nullptr || index < 0 || index > size()) return;
        _data.insert(_data.begin() + index, object);
        object->retain();
    }
    void popBack()
    {
        if (_data.empty()) return;
        // Kept in a local because the slot is gone after pop_back; releasing last means a dying
        // object no longer finds itself in the vector.
        T last = _data.back();
        _data.pop_back();
        last->release();
    }
    // Removes the first occurrence (or every one when removeAll is set).
    void eraseObject(T object, bool removeAll = false)
    {
        if (removeAll) {
            for (auto it = _data.begin(); it != _data.end();) {
                // One release is made per slot removed: erasing A from {A, B, A} releases A twice
                // and leaves {B}.
                if (*it == object) {
                    it = _data.erase(it);
                    object->release();
                } else {
                    ++it;
                }
            }
        } else {
            auto it = std::find(_data.begin(), _data.end(), object);
            if (it != _data.end()) {
                _data.erase(it);
                object->release();
            }
        }
    }
    // position must refer to an element, not end(). The result points at the element after the
    // erased one.
    iterator erase(iterator position)
    {
        (*position)->release();
        return _data.erase(position);
    }
    iterator erase(iterator first, iterator last)
    {
        // The range is half-open: the element at last keeps its reference and its place in the
        // list.
        for (auto it = first; it != last; ++it) (*it)->release();
        return _data.erase(first, last);
    }
    iterator erase(ptrdiff_t index)
    {
        CCASSERT(index >= 0 && index < size(), "index out of range in Vector::erase");
        return erase(_data.begin() + index);
    }
    void clear()
    {
        // Swap first: a released element may look at this vector while it dies.
        std::vector<T> old;
        old.swap(_data);
        for (auto& obj : old) obj->release();
    }
    // Exchanges the first occurrences of the two objects, and does nothing when either is absent.
    void swap(T object1, T object2)
    {
        ptrdiff_t i1 = getIndex(object1);
        ptrdiff_t i2 = getIndex(object2);
        if (i1 < 0 || i2 < 0) return;
        std::swap(_data[static_cast<size_t>(i1)], _data[static_cast<size_t>(i2)]);
    }
    // std::vector::at checks the range, so a bad index throws out_of_range instead of being
    // ignored as in the overload by object.
    void swap(ptrdiff_t index1, ptrdiff_t index2) { std::swap(_data.at(index1), _data.at(index2)); }
    void replace(ptrdiff_t index, T object)
    {
        CCASSERT(index >= 0 && index < size(), "index out of range in Vector::replace");
        CCASSERT(object != nullptr, "a Vector holds no null object");
        if (object == nullptr || index < 0 || index >= size()) return;
        // Retain comes before release so that replacing an object by itself, when this vector
        // holds its last reference, does not destroy it.
        object->retain();
        _data[static_cast<size_t>(index)]->release();
        _data[static_cast<size_t>(index)] = object;
    }
    void reverse() { std::reverse(_data.begin(), _data.end()); }
    void shrinkToFit() { _data.shrink_to_fit(); }

    // Plain access for engine code that sorts in place (no reference changes).
    std::vector<T>& getStdVector() { return _data; }

private:
    void addRefForAllObjects()
    {
        for (const auto& obj : _data) obj->retain();
    }

    // Each slot stands for one reference, so an object stored twice is retained twice.
    std::vector<T> _data;
};

} // namespace cocos2d
