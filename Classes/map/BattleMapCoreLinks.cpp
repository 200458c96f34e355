// How a unit and a buff let go of each other. It needs nothing but the shared vocabulary, so it stands with it:
// the object pool, below the units and the buffs, parks them and breaks their links without reaching up into
// their rules.

#include "map/BattleMapCore.h"

#include <algorithm>
#include <vector>

void CMapSprite::ReleaseLinks()
{
    m_weakAnchor.DetachAll();
    std::vector<CBuffer*> carried;
    carried.swap(m_buffs);
    for (CBuffer* buff : carried) {
        buff->m_owner.Link(nullptr);
        // A buff no layer registered is the unit's own: it goes with the unit.
        if (!buff->m_layerOwned && !buff->m_inPool)
            delete buff;
    }
    m_skills.clear();
    // Its labels give their glyphs back to the pool while the pool still stands.
    m_drawParts.reset();
}

void CBuffer::LeaveOwner()
{
    if (CMapSprite* owner = m_owner.Get()) {
        auto& carried = owner->m_buffs;
        carried.erase(std::remove(carried.begin(), carried.end(), this), carried.end());
        if (owner->m_valuableBuff == this)
            owner->m_valuableBuff = nullptr;
    }
    m_owner.Link(nullptr);
}
