#pragma once

#include "game/CAffairs.h"

// The affairs of a computer camp: every decision on the turn's first frame, every question answered at once.
class CAutoAffairs : public CAffairs {
public:
    // The turn lasts this much frame time after its decisions.
    static constexpr float kTurnSeconds = 0.25f;

    void beginTurn() override;
    int updateTurn(float dt) override;
    CAffairs* getDeputy() override { return this; }

    void onMarchAnnounced(CWork* work, CCity* city) override;
    void askSortie(CWork* work, CCity* city, int value) override;
    void askAfterBattle(CWork* work, CWork* other, int side, int atCity, int outcome, int flag) override;
    void askFormation(CWork* work, CWork* other, int value) override;
    void askBattleMode(CWork* work, CWork* other, CCity* city, CCombatStatistics* stats) override;
    void askInterceptMarch(CCity* city, CWork* work) override;
    void askProposal(CWork* work, DiplomacyResult* result) override;
    void askAcceptProposal(CWork* work, DiplomacyResult* result) override;

    float elapsed = 0;

    // The computer's answer after an encounter (also the deputy's for cities it decides without the player).
    static int afterBattleAnswer(int side, int atCity, int outcome);

    // The attack decision on a march passing a city of the camp; the chance draw is made only when the city
    // is not special and holds 20,000 soldiers or fewer.
    static bool interceptsMarch(const CCity* city);

protected:
    // The camp's decisions for the turn, all on its first frame: a special camp's own turn, or the camp AI
    // module for the camp and each city, then the strategic AI for the capital and the other cities.
    virtual void decideTurn();
};
