#pragma once

// A unit's action of any kind but the special skill, and the special skill's own (CSpriteSpellSSAction):
// where the outcome is decided and chained. It begins the unit's action, rolls success and the critical blow,
// announces it (shout, illustration), runs the unit's own step, then removes the defeated (taking beaten
// generals), and chains the follow-ups of a successful blow. The round machine creates one, runs Setup, and
// steps it every frame until it answers 3. The units are held by weak links.

#include "map/BattleMapCore.h"
#include "map/CAttackFollowUps.h"
#include "map/IBattleLayer.h"
#include "map/IBattleRoundParts.h"

#include <cstdint>
#include <memory>

class CMapLayer;
struct TBattleSkill;
struct TIllustrationInfo;

class CSpriteAttackAction : public IRoundAction, public IRunningAttack {
public:
    static constexpr int kNameSize = 64;

    CSpriteAttackAction();
    ~CSpriteAttackAction() override;
    CSpriteAttackAction(const CSpriteAttackAction&) = delete;
    CSpriteAttackAction& operator=(const CSpriteAttackAction&) = delete;

    // The kind, the acting unit and the tile aimed at; shows the passive defence texts of both sides.
    void Setup(int kind, CMapSprite* unit, CMapTile* tile);
    // 0 while the action runs, 3 once it has finished (step back at 0).
    int Step(CMapLayer* layer, float dt) override;
    // A further unit struck by the same blow (only when it is not the target).
    void SetSecondTarget(CMapSprite* unit) override;
    // The caption of an illustration page: 2313 and 2813 with actor, target and skill names, 2814 with actor
    // and skill, 2815 and 2816 with the actor alone; any other id writes nothing.
    void IllustrationText(const TIllustrationInfo* page, char* buffer, int size);
    // Whether every defeated unit of the three has played its death; then the capture of beaten generals.
    int WaitForDefeats();

    // The attack action stepping a unit's own step, for the archetypes that hand it a second victim; null when
    // none runs (set while Step runs).
    static CSpriteAttackAction* Running();

    int step() const { return m_step; }
    CMapSprite* actor() const { return m_actor.Get(); }
    CMapSprite* target() const { return m_target.Get(); }
    CMapSprite* second() const { return m_second.Get(); }
    const TBattleSkill* skillRecord() const { return m_skillRecord; }
    const char* actorName() const { return m_actorName; }
    const char* targetName() const { return m_targetName; }
    const char* skillName() const { return m_skillName; }

protected:
    using Phase = int (CSpriteAttackAction::*)(CMapLayer*);
    int Begin(CMapLayer* layer);
    int AfterCritical(CMapLayer* layer);
    int Illustrate(CMapLayer* layer);
    int ViceStrike(CMapLayer* layer);
    int LinkAndPerform(CMapLayer* layer);
    void LinkTarget();
    int Perform(CMapLayer* layer);
    int HiddenStrike(CMapSprite& unit, int part);
    int Aftermath(CMapLayer* layer);
    int StepAftermath(CMapLayer* layer, float dt);
    int Sniping(CMapLayer* layer);
    int AddedStatus(CMapLayer* layer);
    int DuelCheck(CMapLayer* layer);
    int DuelShout(CMapLayer* layer);
    int StartDuel(CMapLayer* layer);
    int AfterDuel(CMapLayer* layer);
    int JointCheck(CMapLayer* layer);
    int AfterJoint(CMapLayer* layer);
    int GateFallen(CMapLayer* layer);
    int End(CMapLayer* layer);
    int Finish();
    // Step 19's removal of the defeated target and second with what goes with it (the gate's illustration,
    // the capture bonus), then the phase that follows; gateStep is the illustration's own phase.
    int ClearTheField(CMapLayer* layer, int gateStep, Phase next);
    int FieldRest(CMapLayer* layer);
    void RemoveDefeatedActor(CMapLayer* layer);
    void RemoveOrReveal(CMapLayer* layer, CUnitLink& link);
    int RunFollowUp(CMapLayer* layer, float dt, Phase next);
    void StartFollowUp(CMapLayer* layer, EFollowUp kind, std::unique_ptr<IRoundAction> action, int phase);
    // Starts the sub-action in the phase and steps it; next follows once it has ended.
    int Chain(CMapLayer* layer, EFollowUp kind, std::unique_ptr<IRoundAction> action, int phase, Phase next);
    void DropFollowUp();
    void ResetDoneFlags();
    void CaptureGenerals();
    void FillNames();
    void ShowIllustration(int number);
    bool IllustrationOver();
    void Pause(int phase, int milliseconds);
    bool Awake() const;
    void EscapeAtMoraleZero();

    int m_step = 0;
    std::int64_t m_wakeTime = 0;
    const TBattleSkill* m_skillRecord = nullptr;
    int m_kind = 0;
    CMapTile* m_targetTile = nullptr;
    CUnitLink m_actor;
    CUnitLink m_target;
    CUnitLink m_second;
    char m_actorName[kNameSize] = {};
    char m_targetName[kNameSize] = {};
    char m_skillName[kNameSize] = {};
    int m_actorDone = 0;
    int m_targetDone = 0;
    int m_secondDone = 0;
    // The sub-action under way and the battle slot that names it.
    std::unique_ptr<IRoundAction> m_followUp;
    EFollowUp m_followUpKind = EFollowUp::Count;
    CMapLayer* m_followUpLayer = nullptr;
    // What the aftermath keeps between its phases.
    Phase m_afterField = nullptr;
    Phase m_afterFollowUp = nullptr;
    int m_ambienceUsers = 0;
    bool m_captionInstalled = false;
};

// Whether the action of the unit's current kind lands, by its battle skill's success rule (the archetypes'
// own charge and trample checks included); the second form reads the unit's skill and tile.
int RollActionSuccess(CMapSprite& unit, const TBattleSkill* skill, CMapTile* tile);
// The chance that a winner of better ability 12 takes a beaten general of ability 10.
double GeneralCaptureChance(int winnerBest12, int generalAbility10);

// Kind 20: the unit's special skill runs as its own step; always a success, no announcement, no follow-ups.
class CSpriteSpellSSAction : public CSpriteAttackAction {
public:
    int Step(CMapLayer* layer, float dt) override;
};
