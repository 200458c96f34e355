#pragma once

#include "game/CAffairs.h"

// The affairs that run the player's cities other than the capital after his turn, and answer for them.
class CDeputeAffairs : public CAffairs {
public:
    static constexpr float kTurnSeconds = 1.0f;

    void beginTurn() override;
    int updateTurn(float dt) override;

    void onMarchAnnounced(CWork* work, CCity* city) override;
    void askSortie(CWork* work, CCity* city, int value) override;
    void askAfterBattle(CWork* work, CWork* other, int side, int atCity, int outcome, int flag) override;
    void askFormation(CWork* work, CWork* other, int value) override;
    void askConfirm() override;
    void askInterceptMarch(CCity* city, CWork* work) override;
    void askProposal(CWork* work, DiplomacyResult* result) override;
    void askAcceptProposal(CWork* work, DiplomacyResult* result) override;

    float elapsed = 0;
    int spare = 0;

private:
    // Policy targets that no longer make sense: an attack target now owned, a transport target lost.
    void tidyPolicies();
};
