#pragma once

// What a battle unit's losses and wins change in the campaign around the battle: the combat statistics, the
// prisoners a work takes, the machine a general's army brought, and whether the battle is a practice one.
// Those records live above the battle map; the start-up installs the campaign's, tests a recording double.
// The default counts nothing, takes every prisoner the battle offers and knows no practice battle.

class CCombatStatistics;
class CCorpsMember;
class CGeneral;

class IBattleUnitWorld {
public:
    virtual ~IBattleUnitWorld() = default;

    // A practice battle grants no general experience per hit.
    virtual bool IsPracticeBattle() const { return false; }
    virtual void RecordKills(CCombatStatistics* /*statistics*/, const CCorpsMember& /*member*/, int /*n*/) {}
    virtual void RecordGeneralExp(CCombatStatistics* /*statistics*/, int /*generalId*/, int /*n*/) {}
    // The winner's work takes the loser's general prisoner; false when the capture is refused.
    virtual bool TakePrisoner(const CCorpsMember& /*winner*/, const CCorpsMember& /*loser*/, int /*generalId*/,
                              CCombatStatistics* /*statistics*/)
    {
        return true;
    }
    // The army entry led by the general (in his work, or his master's for a follower) gives up its machine.
    virtual void ClearArmyWeapon(int /*generalId*/) {}
    // The distance 0..75 of two generals' compatibility, as the relation rules measure it; the default knows
    // none and answers the farthest.
    virtual int CompatibilityDistance(const CGeneral* /*a*/, const CGeneral* /*b*/) const { return 75; }
};

// Never null; the setter returns what it replaces (null for the default), null puts the default back.
IBattleUnitWorld* battleUnitWorld();
IBattleUnitWorld* setBattleUnitWorld(IBattleUnitWorld* world);
