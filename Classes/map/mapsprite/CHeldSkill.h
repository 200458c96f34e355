#pragma once

// What a unit reads and sets of a special skill it holds: the id, whether it still acts, its rounds. The units
// stand below their skills, so they hold them through this part alone; the skill itself (map/skills/
// CSpecialSkill.h) is the one class derived from it.

#include "map/WeakLink.h"

class CSpecialSkill;

class CHeldSkill {
public:
    explicit CHeldSkill(int id) : m_id(id) { m_weakAnchor.SetSelf(this); }
    virtual ~CHeldSkill() = default;
    CHeldSkill(const CHeldSkill&) = delete;
    CHeldSkill& operator=(const CHeldSkill&) = delete;

    // The skill object the battle layer's list keeps.
    virtual CSpecialSkill* SpecialSkill() = 0;

    void SetRounds(int rounds) { m_rounds = rounds; }
    void SetInactive() { m_active = 0; }
    int IsActive() const { return m_active; }

    int m_id;
    // Links of this type and of the skill's own type meet in this anchor: the skill derives from this class
    // alone, so both read the same address.
    CWeakAnchor m_weakAnchor;
    int m_rounds = 0;
    int m_active = 1;
};
