#pragma once

#include <cstddef>
#include <deque>
#include <vector>

// Moves a falling particle (drop or flake) by dt along its direction with its four corners; false once it has
// left the area every scene draws, -2500 to 2500 across and -100 to 2500 down.
template <class T> bool fallStep(T& p, float dt)
{
    const float d = dt * p.speed;
    const float dx = d * p.dirX;
    const float dy = d * p.dirY;
    p.x += dx;
    p.y += dy;
    if (p.x < -2500 || p.x > 2500 || p.y < -100 || p.y > 2500)
        return false;
    for (auto& corner : p.corners) {
        corner.x += dx;
        corner.y += dy;
    }
    return true;
}

// The particle records of one weather: made once, then handed out from the head of the free list and given
// back to its tail, so that a pooled weather begun at every weather change of a long battle allocates nothing
// more. The live list keeps the order in which particles were handed out.
template <class T> class ParticlePool {
public:
    // Makes the records the first time; a weather begun again reuses them.
    void provide(int count)
    {
        if (!m_records.empty() || count <= 0)
            return;
        m_records.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            m_free.push_back(i);
    }
    // The first free record, now live; null when none is free.
    T* take()
    {
        if (m_free.empty())
            return nullptr;
        const int index = m_free.front();
        m_free.pop_front();
        m_live.push_back(index);
        return &m_records[static_cast<std::size_t>(index)];
    }
    // Calls step on every live record in order; a record for which it answers false goes to the free tail.
    template <class Step> void advance(Step step)
    {
        std::size_t kept = 0;
        for (int index : m_live) {
            if (step(m_records[static_cast<std::size_t>(index)]))
                m_live[kept++] = index;
            else
                m_free.push_back(index);
        }
        m_live.resize(kept);
    }
    // Every live record goes to the free tail, in order.
    void resetAll()
    {
        for (int index : m_live)
            m_free.push_back(index);
        m_live.clear();
    }
    template <class Visit> void forEachLive(Visit visit) const
    {
        for (int index : m_live)
            visit(m_records[static_cast<std::size_t>(index)]);
    }
    // The live records' quads as two triangles each (corners 0, 1, 2 and 2, 3, 0), in order.
    template <class Vertex> void appendQuads(std::vector<Vertex>& out) const
    {
        out.resize(m_live.size() * 6);
        Vertex* at = out.data();
        for (int index : m_live) {
            const auto& c = m_records[static_cast<std::size_t>(index)].corners;
            at[0] = c[0];
            at[1] = c[1];
            at[2] = c[2];
            at[3] = c[2];
            at[4] = c[3];
            at[5] = c[0];
            at += 6;
        }
    }

    int recordCount() const { return static_cast<int>(m_records.size()); }
    int liveCount() const { return static_cast<int>(m_live.size()); }
    int freeCount() const { return static_cast<int>(m_free.size()); }
    T& liveRecord(int n) { return m_records[static_cast<std::size_t>(m_live[static_cast<std::size_t>(n)])]; }
    bool isLive(const T* record) const
    {
        for (int index : m_live)
            if (&m_records[static_cast<std::size_t>(index)] == record)
                return true;
        return false;
    }

private:
    std::vector<T> m_records;
    std::deque<int> m_free;
    std::vector<int> m_live;
};
