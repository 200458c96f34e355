#pragma once

#include "game/CAffairs.h"

// The affairs that run the player's cities other than the capital after his turn, and answer for them.
class CDeputeAffairs : public CAffairs {
public:
    static constexpr float kTurnSeconds = 1.0f;
    // A city this strong strikes at a passing march when the deputy decides alone.
    static constexpr int kInterceptSoldiers = 30001;

    void beginTurn() override;
    int updateTurn(float dt) override;

    void onMarchAnnounced(CWork* work, CCity* city) override;
    void askSortie(CWork* work, CCity* city, int value) override;
    void askAfterBattle(CWork* work, CWork* other, int side, int atCity, int outcome, int flag) override;
    void askFormation(CWork* work, CWork* other, int value) override;
    void onBattleRound(int round) override;
    void askBattleMode(CWork* work, CWork* other, CCity* city, CCombatStatistics* stats) override;
    void askConfirm() override;
    void onBattleScreen(int hide) override;
    void askInterceptMarch(CCity* city, CWork* work) override;
    void askProposal(CWork* work, DiplomacyResult* result) override;
    void askAcceptProposal(CWork* work, DiplomacyResult* result) override;

    // The answer code of the battle screen's mode 0..3 (1, 3, 2, 5; anything else 1).
    static int battleModeCode(int mode);

    float elapsed = 0;
    int spare = 0;

private:
    // The turn's work for the cities outside the capital, on the turn's first frame.
    void governCities();
    // Policy targets that no longer make sense: an attack target now owned, a transport target lost.
    void tidyPolicies(CCity* city) const;
};
