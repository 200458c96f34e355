#pragma once

#include "game/CAffairs.h"

class CDeputeAffairs;

// The affairs of the player's camp: its turn lasts until he ends it and the autosave is written; its questions
// go to him through screens. It owns the deputy that runs his other cities.
class CManualAffairs : public CAffairs {
public:
    // The player's affairs constructed last, or null.
    static CManualAffairs* getCurrent();
    static void clearCurrent();

    CManualAffairs();
    ~CManualAffairs() override;

    void init(CCamp* camp) override;
    void release() override;
    void beginTurn() override { done = 0; }
    int updateTurn(float) override { return done; }
    void bindTurnPanel(cocos2d::Node* panel) override;
    CAffairs* getDeputy() override;
    int isManual() const override { return 1; }

    void onMarchAnnounced(CWork* work, CCity* city) override;
    void askSortie(CWork* work, CCity* city, int value) override;
    void askAfterBattle(CWork* work, CWork* other, int side, int atCity, int outcome, int flag) override;
    void askFormation(CWork* work, CWork* other, int value) override;
    void askBattleMode(CWork* work, CWork* other, CCity* city, CCombatStatistics* stats) override;
    void onBattleRound(int round) override;
    void onBattleScreen(int hide) override;
    void askConfirm() override;
    void askInterceptMarch(CCity* city, CWork* work) override;
    void askProposal(CWork* work, DiplomacyResult* result) override;
    void askAcceptProposal(CWork* work, DiplomacyResult* result) override;

    // The end-turn button: queues the autosave task.
    void onEndTurnClicked();

    // The save task's steps.
    void checkEndTurn(int& result);
    void endTurnSaved(int& result);
    void endTurnSaveFailed(int failedStep);

    CDeputeAffairs* deputy = nullptr;
};
