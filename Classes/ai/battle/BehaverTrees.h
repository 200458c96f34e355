#pragma once

// The tree types that decide a computer unit's turn. Each only fills the plan in Think; the base carries it
// out. Types 0 to 20 serve units under a status (chaos, infighting, provocation, flight, deception, frenzy,
// pinned to their tile), the random temperaments and the siege engines; 30 and 33 to 38 the open field and the
// special troops; 31 and 32 the two sides of a siege.

#include "ai/AiRecords.h"
#include "ai/battle/CBehaverTree.h"
#include "ai/battle/TreeOptionLists.h"

#include <functional>
#include <memory>

class CMapLayer;

// The tree of a type as the think step asks for it (null for a type without a tree of its own). The think
// step never asks for the wall-top trees 15 and 16 nor for 19, the battlefield module's decision.
std::unique_ptr<CBehaverTree> makeGameBehaverTree(int type);
// The game's trees for the battle AI manager, where the programs start.
void installBehaverTrees();
// The battlefield module's decision for a unit, which tree 19 asks (its command 3); the start-up installs
// the module's. Returns the one it replaces; without one tree 19 keeps the starting record.
using ModuleUnitDecider = std::function<int(CMapSprite* unit, TModuleUnitDecision& decision)>;
ModuleUnitDecider setModuleUnitDecider(ModuleUnitDecider decider);

// Chaos and the types the think step maps onto it: the unit stores itself and does nothing.
class CBehaverTree0 : public CBehaverTree {
public:
    CBehaverTree0() : CBehaverTree(0) {}
    void Think(CMapSprite* unit) override { CBehaverTree::Think(unit); }
};

// Infighting: attacks its own side's units, never with the joint or area actions.
class CBehaverTree1 : public CBehaverTree {
public:
    CBehaverTree1() : CBehaverTree(1) {}
    void Think(CMapSprite* unit) override;
};

// The random temperaments (2 to 5) and the commander and gate choosers (13, 14): take an option of the
// type's chooser, else approach the enemy its picker names; a unit on a ladder always climbs (2 to 5).
class CTemperamentTree : public CBehaverTree {
public:
    explicit CTemperamentTree(int type) : CBehaverTree(type) {}
    void Think(CMapSprite* unit) override;
};

// The shared focus target: every unit of the type goes for the one enemy the manager holds.
class CBehaverTree6 : public CBehaverTree {
public:
    CBehaverTree6() : CBehaverTree(6) {}
    void Think(CMapSprite* unit) override;
};

// Provoked: attacks the provoker, climbing after it onto the wall.
class CBehaverTree7 : public CBehaverTree {
public:
    CBehaverTree7() : CBehaverTree(7) {}
    void Think(CMapSprite* unit) override;
    CMapSprite* Provoker() const { return m_provoker.Get(); }

private:
    CUnitLink m_provoker;
};

// Fleeing (8) and deceived (10): head for the nearest exit tile.
class CExitTree : public CBehaverTree {
public:
    explicit CExitTree(int type) : CBehaverTree(type) {}
    void Think(CMapSprite* unit) override;
    CMapTile* Exit() const { return m_exit; }

private:
    CMapTile* m_exit = nullptr;
};

// The nearest adjacent unit of any side, else a wander (types 9 and 11).
class CWanderTree : public CBehaverTree {
public:
    explicit CWanderTree(int type) : CBehaverTree(type) {}
    void Think(CMapSprite* unit) override;

private:
    int m_unused = 0;
};

// The trees that collect chosen options and decide from them: the pinned unit's, the field's and the siege's.
class CChoosingTree : public CBehaverTree {
public:
    explicit CChoosingTree(int type) : CBehaverTree(type) {}
    const TOptionList& Chosen() const { return m_lstChosen; }

protected:
    // How a tree ends its choice over the chosen options.
    struct TFinalRule {
        bool askSkillRound = true;      // a kind-20 option decides only in the unit's skill rounds
        float plainChance = 0.5f;       // the chance a plain attack is taken over a random option
        bool onlyActionsMayWait = true; // with only kinds 7..19 left the unit may do nothing
        bool ladderNeverWaits = false;  // but not a unit on a ladder
        bool weighsKinds = true;        // false: a kind-20 option if any, else a random option
    };
    // What the steps after the target drop.
    struct TTargetRule {
        bool dropDupedKinds = true; // kinds 14 and 15 go when the target is deceived or provoked
        int lastDropA = 7;          // the two kinds the last pass drops
        int lastDropB = 17;
        bool literalKind15 = false; // the pinned unit's comparison
    };

    // Which of the steps from the move tile a tree takes.
    struct TFieldSteps {
        bool dropTileAction = false; // the tile action (18) is not taken from the move tile
        bool preActions = true;
        bool boatBranch = true;
        bool fireDecision = true;
        bool partnerCheck = true;
        bool hiddenCheck = true;
        bool layerCheck = true;   // the self-cast asks whether the unit may use skills
        bool mapException = true; // and the activity map's exception
        bool successFilter = true;
    };

    // The opening shared by the field and siege trees: the move range and the options, the allies and enemies.
    void CollectWorkLists(CMapSprite& unit);
    // The open field's opening: the work lists, the field scores and the default move tile.
    CMapTile* OpenOnField(CMapSprite& unit);
    // From the move tile: its options only, the pre-actions, the option checks, the self-cast and the success
    // filter. True when the unit decided to fight the fire on its tile, which ends the decision.
    bool StepsFromMoveTile(CMapSprite& unit, CMapTile* moveTile, const TFieldSteps& steps);
    // The unit on the tile of the weakest target among the options; null when there is none.
    CMapSprite* WeakestTarget(CMapSprite& unit);
    // The open field's decision on the scored move tile with the tree's steps and rules.
    void DecideOnScoredTile(CMapSprite& unit, const TFieldSteps& steps, const TTargetRule& rule,
                            const TFinalRule& final);
    // The unit leaves its horse: the dismounted unit becomes the tree's, with no move and no action.
    void DismountAndEnd(CMapLayer& layer, CMapSprite* unit);
    // The scored tile when it is reachable, else the best reachable one, else the unit's own tile.
    CMapTile* DefaultMoveTile(CMapSprite& unit) const;
    // Adds the area actions from the move tile: on water the grouped enemies on water (kind-11 options go),
    // on land the grouped enemies and the action on the own tile. True when the unit puts out the fire on its
    // own burning tile instead (kind 18 on itself), which ends the decision.
    bool AddPreActions(CMapSprite& unit, CMapTile* moveTile, bool boatBranch, bool fireDecision);
    // A kind-5 option needs a partner in range; options against hidden targets go.
    void CheckPartnersAndHidden(CMapSprite& unit, bool partnerCheck, bool hiddenCheck);
    // The self-cast of the general's special skill on the move tile.
    void AddSelfCast(CMapSprite& unit, CMapTile* moveTile, bool layerCheck, bool mapException);
    // The success filter and the status and weather drops.
    void FilterBySuccess(CMapSprite& unit);
    // The target T: keep the options on it, filter them again and add what stays.
    void AddOptionsOnTarget(CMapSprite& unit, CMapSprite& target, const TTargetRule& rule);
    // The decision over the chosen options (none for an empty list).
    void FinalChoice(CMapSprite& unit, const TFinalRule& rule);
    // Without a target: put out a burning neighbour, else a self-cast in the unit's skill round.
    void DecideWithoutTarget(CMapSprite& unit, CMapTile* moveTile, bool askSkillRound, bool castOnOptionTile);
    // The chosen option becomes the plan's target and kind.
    void Take(const TAICanAttackInfo& option);
    void DecideNothing();
    // Without a target: a kind-20 option decides on the unit on its tile, else no action.
    void CastOrNothing();

    TOptionList m_lstChosen;
    std::vector<CMapSprite*> m_allies;
    std::vector<CMapSprite*> m_enemies;
};

// Energy of the unit's corps member; 0 without one.
int UnitEnergy(const CMapSprite& unit);
// The tile burns: a fire buff lies on it.
bool IsBurningTile(const CMapTile* tile);
// The strength the kind-15 comparison weighs: combat factor x (army-type weight + soldiers / 1000).
float Kind15Strength(const CMapSprite& unit);
// Whether a kind-15 option against the target is admitted: the target is at most 0.8 of the unit's strength
// and the unit is not at most 0.6 of the target's.
bool AdmitsKind15(const CMapSprite& unit, const CMapSprite& target);
// The pinned unit's comparison as it stands: target at most 0.8 of the unit and the unit at most 0.6 of the
// target, which only two strengths of 0 meet.
bool AdmitsKind15Literally(const CMapSprite& unit, const CMapSprite& target);
// A success rate keeps its option: kinds 1..6 from 0.29999, kinds 7..18 from 0.49999; other kinds always.
bool KeepsSuccessRate(int kind, float rate);
// The rates of the formulas against the target; an option without a target passes.
bool PassesSuccessRate(int kind, const CMapSprite& unit, const CMapSprite* target);
// Kind 17 needs a lead of at least 10 in both abilities 8 and 9 of the main generals.
bool HasAbilityLead(const CMapSprite& unit, const CMapSprite& target);
// The special skills 9, 35, 48 and 49 are not self-cast on the activity map.
bool SelfCastBlockedOnMap(const CMapSprite& unit);
// The special troops' draw x in [0, 1): up to 0.1 a volley (3) first, then a plain attack, then a charge
// (4); up to 0.3 a charge, a plain attack, a volley; beyond, a plain attack, a charge, a volley. The first
// option of the first kind there is; null when none.
const TAICanAttackInfo* PickOptionByDraw(float x, const TOptionList& options);

// Pinned to its tile: acts from where it stands, or waits (the special generals' waiting phases).
class CBehaverTree12 : public CChoosingTree {
public:
    CBehaverTree12() : CChoosingTree(12) {}
    void Think(CMapSprite* unit) override;
};

// The siege engines of the attacking side (17) and of the defending side (18).
class CBehaverTree17 : public CBehaverTree {
public:
    CBehaverTree17() : CBehaverTree(17) {}
    void Think(CMapSprite* unit) override;
};
class CBehaverTree18 : public CBehaverTree {
public:
    CBehaverTree18() : CBehaverTree(18) {}
    void Think(CMapSprite* unit) override;
};

// The wall-top trees of a siege: 15 runs the attacker's chain of steps (the wall, the ladder, the engine, the
// gate, the ladder approach, the nearest enemy); 16 holds the wall, encircling the enemies that come up.
class CBehaverTree15 : public CBehaverTree {
public:
    CBehaverTree15() : CBehaverTree(15) {}
    void Think(CMapSprite* unit) override;
};
class CBehaverTree16 : public CBehaverTree {
public:
    CBehaverTree16() : CBehaverTree(16) {}
    void Think(CMapSprite* unit) override;
};

// The battlefield module decides, and its answer is the plan.
class CBehaverTree19 : public CBehaverTree {
public:
    CBehaverTree19() : CBehaverTree(19) {}
    void Think(CMapSprite* unit) override;
};

// Frantic: the nearest option, else a wander.
class CBehaverTree20 : public CBehaverTree {
public:
    CBehaverTree20() : CBehaverTree(20) {}
    void Think(CMapSprite* unit) override;
};

// The open field: the scored move tile, the threats, the pre-actions, the filters and the weakest target.
class CBehaverTree30 : public CChoosingTree {
public:
    CBehaverTree30() : CChoosingTree(30) {}
    void Think(CMapSprite* unit) override;
};

// The siege attacker and the wall defender.
class CBehaverTree31 : public CChoosingTree {
public:
    CBehaverTree31() : CChoosingTree(31) {}
    void Think(CMapSprite* unit) override;
};
class CBehaverTree32 : public CChoosingTree {
public:
    CBehaverTree32() : CChoosingTree(32) {}
    void Think(CMapSprite* unit) override;
};

// The special troops: 33 and 36 decide like the field tree with fewer checks; 34, 37 and 38 close on the
// nearest unit and take a plain, charge or volley option by a draw; 35 stays and casts.
class CBehaverTree33 : public CChoosingTree {
public:
    CBehaverTree33() : CChoosingTree(33) {}
    void Think(CMapSprite* unit) override;
};
class CNearestUnitTree : public CChoosingTree {
public:
    explicit CNearestUnitTree(int type) : CChoosingTree(type) {}
    void Think(CMapSprite* unit) override;
};
class CBehaverTree35 : public CChoosingTree {
public:
    CBehaverTree35() : CChoosingTree(35) {}
    void Think(CMapSprite* unit) override;
};
class CBehaverTree36 : public CChoosingTree {
public:
    CBehaverTree36() : CChoosingTree(36) {}
    void Think(CMapSprite* unit) override;
};
