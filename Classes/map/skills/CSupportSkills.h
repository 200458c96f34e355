#pragma once

// The skills that help the caster's side while they are held or once when they are used: a second held skill
// (55 brings 92), the side hidden (62, revealed at the end), shields (63), control and countdowns lifted (64,
// 74), healing and regrowth marks (66, 113 with the coming weather), lost soldiers given back (80), the
// joint-attack mark on the target (102), fire weather (106, 158), extra actions (108, 183), the ground around the
// caster set on fire (116) and borrowed troops given back at the end (122).

#include "map/skills/CSpecialSkill.h"

class CTwinSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
};

class CSideCareSkill : public CSpecialSkill {
public:
    // Skill 108 lasts longer by its item set's second value from four pieces.
    CSideCareSkill(int id, CMapSprite* caster);
    void Activate() override;
    void Deactivate() override;

private:
    void Care(CMapSprite& unit) const;
    bool AttachedFirst() const { return m_id == 66; }
};

class CJointMarkSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
};

class CFireWeatherSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
};

class CRingOfFireSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
};

class CBorrowedTroopsSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
    // The troops go back: the owner ends with the row's third parameter in soldiers, whatever it lost or
    // gained meanwhile.
    void Deactivate() override;
};

// The weather kind of the rounds after the current one, `count` of them; entries past the table are left.
// With wrapAround the entries past the table's end are those from its start (the round number modulo its size).
void PlanComingWeatherKind(int count, int kind, bool wrapAround = false);
// EffectParam1 of the caster's item set from four pieces, truncated: the rounds some skills last longer.
int FourPieceRounds(const CMapSprite* caster, int set);
