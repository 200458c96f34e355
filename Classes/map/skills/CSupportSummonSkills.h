#pragma once

// The skills that help the caster's side as they are used: shields on every ally (137, 198), healing with a
// morale floor (138, 199), regeneration of energy and wounded (140, 201 to 203), further actions for one army
// type (141, 142, 204, 205), a surge of the caster's general's abilities 8 and 9 while held (145, 208), a mark
// on the caster's target (175 to 177), and calls for reinforcements (128, 162) or ambush troops (144, 207)
// that the round machine serves at its next summons.

#include "map/skills/CSpecialSkill.h"

class CAlliedShieldSkill : public CSpecialSkill {
public:
    CAlliedShieldSkill(int id, CMapSprite* caster);
    void Activate() override;
};

class CHealRallySkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;

private:
    void Rally(CMapSprite& unit, int moraleFloor) const;
};

class CRegenerationSkill : public CSpecialSkill {
public:
    CRegenerationSkill(int id, CMapSprite* caster);
    void Activate() override;
};

class CTypeExtraActionSkill : public CSpecialSkill {
public:
    CTypeExtraActionSkill(int id, CMapSprite* caster);
    void Activate() override;
};

class CAbilitySurgeSkill : public CSpecialSkill {
public:
    CAbilitySurgeSkill(int id, CMapSprite* caster);
    void Activate() override;
    // The general raised gets back exactly what was added to him, whoever leads the unit by then.
    void TakeBackHeld() override;

private:
    int m_generalId = 0;
    int m_added[2] = {0, 0};
};

class CMarkedUnitSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
};

class CSummonSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;

private:
    bool Reinforces() const { return m_id == 128 || m_id == 162; }
    void CallAwayEarlierTroops() const;
    void Request(const CMapSprite& caster) const;
};
