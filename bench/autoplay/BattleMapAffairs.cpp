#include "BattleMapAffairs.h"

#include "game/AffairsServices.h"
#include "game/CTurnBased.h"
#include "game/PlayerAffairsAnswers.h"

namespace autoplay {

void BattleMapAffairs::askFormation(CWork*, CWork*, int)
{
    // One battle at a time stands on the battle map; a fight meanwhile is settled automatically.
    const bool mapFree = campaignInPlay().battleWork == nullptr;
    answerOnce(formationReply, mapFree ? FWQ_BATTLE_MAP : FWQ_AUTO_FIGHT);
}

void BattleMapAffairs::askBattleMode(CWork* work, CWork* other, CCity* city, CCombatStatistics* stats)
{
    playeranswers::battleMode(*this, work, other, city, stats);
}

void BattleMapAffairs::onBattleRound(int round)
{
    affairsservices::battleScreen()->showRound(round);
}

void BattleMapAffairs::onBattleScreen(int hide)
{
    affairsservices::battleScreen()->setHidden(hide);
}

} // namespace autoplay
