#pragma once

#include "game/CAutoAffairs.h"

// The player's camp in a headless run that fights on the battle map: decided by the computer in every
// other way, it takes each fight it is asked about to the battle map (while no other battle is open there)
// and opens the battle screen for it as the player's affairs do; the screens answer the headless way.
namespace autoplay {

class BattleMapAffairs : public CAutoAffairs {
public:
    void askFormation(CWork* work, CWork* other, int value) override;
    void askBattleMode(CWork* work, CWork* other, CCity* city, CCombatStatistics* stats) override;
    void onBattleRound(int round) override;
    void onBattleScreen(int hide) override;
};

} // namespace autoplay
