#pragma once

// A general's special skill in battle: one object per use, made by the use sequence for the caster and
// activated at once. A kept skill sits in its unit's skill list (weak links) and in the layer's list (which owns
// it) until its rounds are counted out; while kept it may hold a change to units' values, which it takes back
// when it ends and applies again when a unit's base values are rebuilt. The id is the row of the special-skill
// table, 1 to 211; many ids share one family class (see SkillRegistry.h).

#include "map/BattleMapCore.h"
#include "map/WeakLink.h"
#include "map/mapsprite/CHeldSkill.h"

struct TSpecialSkill;

class CSpecialSkill : public CHeldSkill {
public:
    // Reads the row of the id (rounds = its KeepDay); the caster becomes the owner at Activate.
    explicit CSpecialSkill(int id, CMapSprite* caster = nullptr);
    virtual ~CSpecialSkill();
    CSpecialSkill(const CSpecialSkill&) = delete;
    CSpecialSkill& operator=(const CSpecialSkill&) = delete;

    // Called once, right after construction. The base is the plain pattern: link the owner, attach, cast
    // effect. Families run LinkOwner first, then their own action, then Attach and PlayCastEffect.
    virtual void Activate();
    // The end: the held change is taken back, then the skill leaves its owner. Safe without an owner.
    virtual void Deactivate();
    // One round end: rounds and the owner's shown number count down; answers whether the skill goes on.
    int CountDownRound();
    // The frame's step; false once the skill is over (the layer then deactivates and deletes it).
    virtual bool Update(float /*dt*/) { return m_active != 0; }
    CSpecialSkill* SpecialSkill() override { return this; }
    // The unit's base values were rebuilt: a skill holding a change to it applies the change again.
    virtual void ReapplyModifier(CMapSprite* /*unit*/) {}
    // Takes back what the skill holds on units' values (move points and the like); the rest of its
    // activation stays. Deactivate calls it; so does the use sequence for a recast object that was not kept.
    virtual void TakeBackHeld() {}

    void LinkOwner();
    // addSpecialSkill on the owner; true when this object was attached (a recast refreshes the held one and
    // leaves this one out).
    bool Attach();
    // "effect_usual.txt" on the owner's tile.
    void PlayCastEffect() const;
    // The end of most activations: Attach, then the cast effect (or the effect first, as some types have it).
    void AttachWithCastEffect(bool effectFirst = false);
    // Parameter k of the skill's row; 0 without a row or outside 0..7.
    double Param(int k) const;
    int KeepDay() const;
    CMapSprite* Owner() const { return m_owner.Get(); }
    bool IsKept() const { return m_kept; }

    // The shown number of owners holding skill 55 falls every second count: one toggle serves every owner of
    // the battle. The battle's set-up resets it so that a battle does not depend on the ones before it.
    static void ResetCountdownToggle();
    static int CountdownToggle();

    // The id, the anchor, the rounds and whether it acts are kept by the base the units see (CHeldSkill).
    CUnitLink m_owner;
    CMapSprite* m_caster;
    double m_value0 = 0;
    double m_value1 = 0;
    const TSpecialSkill* m_record = nullptr;

private:
    void LowerShownNumber(CMapSprite& owner) const;
    bool m_kept = false;
};
