/*
 * Runs a fight whose outcome is decided by the two sides' affairs: start gives them callbacks, the
 * callbacks write day answers and a result into this object, and poll reads them. When poll gives
 * FR_DAY_OVER, endDay and then nextDay carry the fight into another day; a final result goes to
 * finish. The campaign's battleWork points to the attacker from start until finish or destruction.
 */
#include "battlefield/CManualFightWork.h"

#include "battlefield/CBattleFieldManager.h"
#include "common/Delegate.h"
#include "game/CAffairs.h"
#include "game/CCampTurnController.h"
#include "game/CFightWork.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "game/TurnServices.h"
#include "story/CAchievementManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

constexpr int kRunning = 1;
constexpr int kEngaged = 2;

// Needs a non-null work. The count is tested first, so units[0] is read only when there is a unit.
bool brokenLead(const CWork* work)
{
    return work->troops.usedCount() > 0 && work->troops.units[0].state == 1;
}

} // namespace

CManualFightWork::CManualFightWork() : m_alive(std::make_shared<CManualFightWork*>(this)) {}

CManualFightWork::~CManualFightWork()
{
    // A fight deleted without its finish must not leave the battle marker on a work that may go.
    TCampaignInPlay& campaign = campaignInPlay();
    // The marker is compared first, as it may by then belong to another fight's attacker.
    if (m_attacker && campaign.battleWork == m_attacker)
        campaign.battleWork = nullptr;
    // Answers that come later find no fight.
    *m_alive = nullptr;
}

void CManualFightWork::init(CWork* attacker, CWork* defender, int type)
{
    CAutoFightWorkInterface::init(attacker, defender, type);
    // A fight set up while another battle is marked does not claim the watched fight.
    if (!campaignInPlay().battleWork)
        claimWatchedFight();
    setUpStatistics();
}

int CManualFightWork::mirroredResult(int code)
{
    switch (code) {
    case FR_ATTACKER_LOST:
        return FR_ATTACKER_WON;
    case FR_ATTACKER_WON:
        return FR_ATTACKER_LOST;
    case FR_FINISH_AUTOMATICALLY:
        return FR_FINISH_AUTOMATICALLY;
    // 0 means nothing usable: answerResult drops it, so a defender's FR_DAY_OVER leaves
    // m_fightResult alone.
    default:
        return 0;
    }
}

void CManualFightWork::answerDay(bool defender, int code)
{
    (defender ? m_defenderDayAnswer : m_attackerDayAnswer) = code;
}

void CManualFightWork::answerResult(bool defender, int code)
{
    if (defender) {
        if (const int mirrored = mirroredResult(code))
            m_fightResult = mirrored;
        return;
    }
    // The latest decided code overwrites an earlier one, from whichever side it came.
    if (code != FR_UNDECIDED)
        m_fightResult = code;
}

void CManualFightWork::ask(CAffairs* affairs, bool defender)
{
    if (affairs == nullptr)
        return;
    std::shared_ptr<CManualFightWork*> alive = m_alive;
    affairs->battleResultReply.reset(new galehold::CFunctionDelegate<EFIGHTRESULT>([alive, defender](EFIGHTRESULT code) {
        if (*alive)
            (*alive)->answerDay(defender, code);
    }));
    affairs->battleModeReply.reset(new galehold::CFunctionDelegate<EFIGHTRESULT>([alive, defender](EFIGHTRESULT code) {
        if (*alive)
            (*alive)->answerResult(defender, code);
    }));
    // Asked only once both replies are in place, because a side may answer inside this call.
    affairs->askBattleMode(m_attacker, m_defender, getBesiegedCity(), m_statistics.get());
}

void CManualFightWork::start()
{
    for (CWork* work : {m_attacker, m_defender})
        if (work)
            work->capturedNow.clear();
    CAutoFightWorkInterface::start();
    // Reset before the sides are asked; afterwards it would wipe an answer given at once.
    m_attackerDayAnswer = FR_UNDECIDED;
    m_defenderDayAnswer = FR_UNDECIDED;
    m_fightResult = FR_UNDECIDED;
    m_day = 1;
    campaignInPlay().battleWork = m_attacker;
    CCity* city = getBesiegedCity();
    // Without a defending work the besieged city's owner answers for the defence; with no city
    // either, the camp is null.
    CCamp* defendingCamp = m_defender ? m_defender->getCamp() : (city ? city->getCityOwner() : nullptr);
    const CCity* defendingCity = m_defender ? m_defender->getCity() : city;
    // The defender is asked first, so if both sides decide at once the attacker's code is the one
    // that stands.
    ask(CCampTurnController::affairsAnswering(defendingCamp, defendingCity), true);
    if (m_attacker)
        ask(CCampTurnController::affairsAnswering(m_attacker->getCamp(), m_attacker->getCity()), false);
}

int CManualFightWork::poll()
{
    // FR_DAY_OVER is written only over an undecided result, so a victory reported together with
    // the day's end is kept. It then stays until nextDay clears it.
    if ((m_attackerDayAnswer != FR_UNDECIDED || m_defenderDayAnswer != FR_UNDECIDED) && m_fightResult == FR_UNDECIDED)
        m_fightResult = FR_DAY_OVER;
    return m_fightResult;
}

CWork* CManualFightWork::findManualReinforcement(CWork* side, CWork* enemy)
{
    if (!side || !enemy)
        return nullptr;
    const CCamp* camp = side->getCamp();
    for (CWork* work : campaignInPlay().works) {
        if (!work || work == side || work->getType() != CFightWork::kType || work->getState() != kRunning ||
            work->getCamp() != camp)
            continue;
        CWork* opponent = CFightWork::getOpponent(*work);
        if (!opponent)
            continue;
        const CCamp* opponentCamp = opponent->getCamp();
        const CCity* capital = opponentCamp ? opponentCamp->getCapital() : nullptr;
        // Tested before the opponent is matched with the enemy, so the first such work ends the
        // search, whichever enemy it was fighting.
        if (capital && isRetreatCapital(capital->getId())) {
            work->setRetreat();
            return nullptr;
        }
        if (opponent == enemy && enemy->getCamp() == opponentCamp) {
            // endDay drops a reinforcement that is not in state kEngaged, so the work has to be
            // engaged before it is returned.
            work->engage();
            return work;
        }
    }
    return nullptr;
}

void CManualFightWork::gatherOnMap()
{
    CBattleFieldManager* manager = CBattleFieldManager::getCurrent();
    // Each side has one slot, searched for only while it is empty. The slot is filled even without
    // a manager; just the corps on the map is then left out.
    if (!m_attackerReinforcement && (m_attackerReinforcement = findManualReinforcement(m_attacker, m_defender)))
        if (manager)
            manager->addReinforcement(m_attackerReinforcement);
    if (!m_defenderReinforcement && (m_defenderReinforcement = findManualReinforcement(m_defender, m_attacker)))
        if (manager)
            manager->addReinforcement(m_defenderReinforcement);
}

void CManualFightWork::endDay()
{
    ++m_day;
    for (CWork* work : {m_attacker, m_defender, m_attackerReinforcement, m_defenderReinforcement})
        if (work)
            work->growPairRelations();
    // Gathering follows the growth of relations, so a work joining today first grows at the next
    // day's end.
    gatherOnMap();
    // Pointers to the members, not copies, so that clearing *work empties the slot and a later day
    // can fill it again.
    for (CWork** work : {&m_attackerReinforcement, &m_defenderReinforcement}) {
        if (!*work)
            continue;
        // Checked before the state, so that a work sent back here can be dropped in the same pass.
        if (brokenLead(*work))
            (*work)->setRetreat();
        if ((*work)->getState() != kEngaged)
            *work = nullptr;
    }
}

void CManualFightWork::nextDay()
{
    // A battle already decided (a side answered at once, as the player's side does without a battle screen)
    // keeps its result: the fight work leaves the battle map on its next poll.
    if (m_fightResult != FR_UNDECIDED && m_fightResult != FR_DAY_OVER)
        return;
    // Cleared before onBattleRound, so an answer given inside that call counts for the new day.
    // endDay must already have raised m_day: the first round told here is day 2.
    m_attackerDayAnswer = FR_UNDECIDED;
    m_defenderDayAnswer = FR_UNDECIDED;
    m_fightResult = FR_UNDECIDED;
    CCity* city = getBesiegedCity();
    CCamp* defendingCamp = m_defender ? m_defender->getCamp() : (city ? city->getCityOwner() : nullptr);
    if (CAffairs* affairs =
            CCampTurnController::affairsAnswering(defendingCamp, m_defender ? m_defender->getCity() : city))
        affairs->onBattleRound(m_day);
    if (CAffairs* affairs =
            m_attacker ? CCampTurnController::affairsAnswering(m_attacker->getCamp(), m_attacker->getCity()) : nullptr)
        affairs->onBattleRound(m_day);
}

void CManualFightWork::finish()
{
    turnservices::battle()->afterBattleMapFight();
    if (m_fightResult == FR_ATTACKER_LOST || m_fightResult == FR_ATTACKER_WON) {
        if (m_type == 1)
            CAchievementManager::getInstance()->countSiegeBattle();
        else
            CAchievementManager::getInstance()->countFieldBattle();
        // The loser can be null, as in a siege without a defending work.
        CWork* loser = m_fightResult == FR_ATTACKER_LOST ? m_attacker : m_defender;
        if (loser)
            loser->releasePrisoners();
        settle(m_fightResult);
    }
    // Cleared after settle, which still runs with the marker set, and also when nothing was
    // settled.
    campaignInPlay().battleWork = nullptr;
}
