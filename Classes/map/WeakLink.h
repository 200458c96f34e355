#pragma once

// Weak links between the objects of a battle. Units, buffs, special skills and effects end at different
// moments (defeat, a counted-out round, a finished picture), and whoever still refers to one of them must read
// null from then on instead of a freed object. Each such object carries an anchor; a link bound to it reads the
// object until the anchor is detached (the object destroyed, pooled or taken out of the battle).

#include <algorithm>
#include <vector>

class CWeakLinkBase;

// The links that point at one object. A copied object starts with no links: they point at the original. The
// object it stands for is recorded when a link is bound, so the anchor needs no set-up in its owner.
class CWeakAnchor {
public:
    CWeakAnchor() = default;
    CWeakAnchor(const CWeakAnchor&) {}
    CWeakAnchor& operator=(const CWeakAnchor&) { return *this; }
    ~CWeakAnchor() { DetachAll(); }
    void SetSelf(void* self) { m_self = self; }

    // Every link reads null from now on; links bound later read the object again.
    void DetachAll();
    int Count() const { return static_cast<int>(m_links.size()); }
    void* Self() const { return m_self; }

private:
    friend class CWeakLinkBase;
    void* m_self = nullptr;
    std::vector<CWeakLinkBase*> m_links;
};

class CWeakLinkBase {
public:
    CWeakLinkBase() = default;
    CWeakLinkBase(const CWeakLinkBase& other) { Bind(other.m_anchor); }
    CWeakLinkBase& operator=(const CWeakLinkBase& other)
    {
        if (this != &other)
            Bind(other.m_anchor);
        return *this;
    }
    ~CWeakLinkBase() { Bind(nullptr); }

    // Detaches from the anchor it was bound to first.
    void Bind(CWeakAnchor* anchor)
    {
        if (m_anchor == anchor)
            return;
        if (m_anchor) {
            auto& links = m_anchor->m_links;
            links.erase(std::remove(links.begin(), links.end(), this), links.end());
        }
        m_anchor = anchor;
        if (m_anchor)
            m_anchor->m_links.push_back(this);
    }
    void* Target() const { return m_anchor ? m_anchor->m_self : nullptr; }

private:
    friend class CWeakAnchor;
    CWeakAnchor* m_anchor = nullptr;
};

inline void CWeakAnchor::DetachAll()
{
    const std::vector<CWeakLinkBase*> links = std::move(m_links);
    m_links.clear();
    for (CWeakLinkBase* link : links)
        link->m_anchor = nullptr;
}

// A link to an object of type T, which keeps its anchor in `m_weakAnchor`.
template <typename T> class TWeakLink : public CWeakLinkBase {
public:
    TWeakLink() = default;
    explicit TWeakLink(T* object) { Link(object); }

    void Link(T* object)
    {
        if (object)
            object->m_weakAnchor.SetSelf(object);
        Bind(object ? &object->m_weakAnchor : nullptr);
    }
    T* Get() const { return static_cast<T*>(Target()); }
};
