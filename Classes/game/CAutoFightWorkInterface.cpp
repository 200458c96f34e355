/*
 * Keeps the course that both kinds of automatic fight share: who fights, where, on which day and
 * with what result. init records the two works, start engages them and sets up a siege or a field
 * battle, and the days go through beginDay, dayStep and endDay until finish settles the result or
 * abort breaks the fight off. Each side holds one reinforcement at most, looked for at the start
 * of a day and dropped when it leaves the fight. The works are plain pointers and are not deleted
 * here.
 */
#include "game/CAutoFightWorkInterface.h"

#include "battlefield/CBattleFieldInfoManager.h"
#include "common/Geometry.h"
#include "game/BattleReportList.h"
#include "common/LanguageManager.h"
#include "game/WarSpoils.h"
#include "game/CCombatStatistics.h"
#include "game/CFightWork.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "game/CityFinances.h"
#include "general/CGeneral.h"
#include "game/CAutoBattleUI.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kTilePixels = 36;
// Siege damage starts with the third fought day.
constexpr int kFirstSiegeDamageDay = 4;
constexpr int kSiegeAttackerPosition = 1;
constexpr int kSiegeDefenderPosition = 3;
constexpr int kRunning = 1;

CCamp* campOf(const CWork* work)
{
    return work ? work->getCamp() : nullptr;
}

void growRelations(CWork* work)
{
    if (work)
        work->growPairRelations();
}

bool hasBrokenLead(const CWork* work)
{
    return work->troops.usedCount() > 0 && work->troops.units[0].state == 1;
}

// The first running march of the side's camp that is on its way against the enemy work itself joins it.
CWork* findReinforcement(const CWork* side, CWork* enemy)
{
    if (!side || !enemy)
        return nullptr;
    const CCamp* camp = side->getCamp();
    for (CWork* work : campaignInPlay().works) {
        if (!work || work == side || work->getType() != CFightWork::kType || work->getState() != kRunning)
            continue;
        if (work->getCamp() != camp || CFightWork::getOpponent(*work) != enemy || enemy->getCamp() == work->getCamp())
            continue;
        // The search itself engages the work, so it should run only when the side has room for a
        // reinforcement.
        work->engage();
        return work;
    }
    return nullptr;
}

} // namespace

CAutoFightWorkInterface::CAutoFightWorkInterface() = default;
CAutoFightWorkInterface::~CAutoFightWorkInterface() = default;

int CAutoFightWorkInterface::cityMultiplier(const CCity* city)
{
    static constexpr int kByLevel[] = {1, 3, 4, 5, 2};
    constexpr int kLastLevel = static_cast<int>(std::size(kByLevel)) - 1;
    constexpr int kFirstMinorSite = 59;
    // Level 4 also stands for a missing city and for ids from 59 up. A city with id 10 and dim 3
    // gives 5, dim 9 is clamped to 4 and gives 2, and id 60 gives 2 whatever its dim.
    const int level = city && city->id < kFirstMinorSite ? std::clamp(city->dim, 0, kLastLevel) : kLastLevel;
    return kByLevel[level];
}

int CAutoFightWorkInterface::sectorOfAngle(float degrees)
{
    // Each range includes its lower bound only: 135 belongs to sector 1, not 0. Angles below 45 or
    // from 315 up fall through to 3.
    if (degrees >= 45.0f && degrees < 135.0f)
        return 0;
    if (degrees >= 135.0f && degrees < 225.0f)
        return 1;
    if (degrees >= 225.0f && degrees < 315.0f)
        return 2;
    return 3;
}

CCity* CAutoFightWorkInterface::getBesiegedCity() const
{
    if (m_type != 1)
        return nullptr;
    // A defender decides even when it has no city; the attacker's target counts only if nobody
    // defends.
    if (m_defender)
        return m_defender->getCity();
    return m_attacker ? m_attacker->targetCity : nullptr;
}

void CAutoFightWorkInterface::init(CWork* attacker, CWork* defender, int type)
{
    m_attacker = attacker;
    m_defender = defender;
    m_type = type;
    CCamp* target = campOf(defender);
    if (!target && type == 1 && attacker && attacker->targetCity)
        target = attacker->targetCity->getCityOwner();
    CCampRelationManager::getInstance()->onAttackDeclared(campOf(attacker), target, false);
}

void CAutoFightWorkInterface::claimWatchedFight()
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    const bool players =
        player && ((m_attacker && m_attacker->getCamp() == player) || (m_defender && m_defender->getCamp() == player));
    CAutoBattleUI* screen = CAutoBattleUI::getInstance();
    // The id is claimed only while it is -1 and no screen is showing, so of several fights the
    // first one keeps it.
    if (players && (!screen || !screen->isShowing()) && CAutoBattleUI::getWatchedFightId() == -1)
        CAutoBattleUI::setWatchedFightId(m_attacker->getGeneralId());
}

void CAutoFightWorkInterface::setUpStatistics()
{
    // getBesiegedCity reads the works and the type, so this has to follow init.
    m_statistics = std::make_unique<CCombatStatistics>(m_attacker, m_defender, getBesiegedCity());
}

void CAutoFightWorkInterface::start()
{
    if (m_attacker)
        m_attacker->engage();
    if (m_defender)
        m_defender->engage();
    m_fightResult = kUndecided;
    m_fightDay = 1;
    m_totalFightDay = 0;
    if (CCity* city = getBesiegedCity())
        startSiege(city);
    else
        startFieldBattle();
}

void CAutoFightWorkInterface::startSiege(CCity* city)
{
    m_bfMap = city->BFMap;
    m_battleName = city->getName();
    m_cityDefence = city->getEffectiveDefence();
    m_battleArea = city->Area;
    m_battleType = 0;
    m_attackerPosition = kSiegeAttackerPosition;
    m_defenderPosition = kSiegeDefenderPosition;
}

void CAutoFightWorkInterface::startFieldBattle()
{
    m_battleType = 1;
    m_bfMap = 0;
    m_battleName.clear();
    if (m_attacker) {
        const TBattleFieldInfo* field = CBattleFieldInfoManager::getInstance()->findAt(m_attacker->posx / kTilePixels,
                                                                                       m_attacker->posy / kTilePixels);
        if (field) {
            m_battleName = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(field->id));
            m_battleArea = field->weatherArea;
            if (m_defender && m_defender->getCity())
                m_bfMap = m_defender->getCity()->BFMap;
        }
    }
    if (m_battleName.size() > static_cast<std::size_t>(kMaxBattleName))
        m_battleName.resize(kMaxBattleName);
    if (!m_attacker || !m_defender)
        return;
    const float ax = static_cast<float>(m_attacker->posx);
    const float ay = static_cast<float>(m_attacker->posy);
    // The attacker's angle is taken with the point one pixel to its left, so its sector does not
    // depend on where it stands; the defender's depends on how the two works lie to each other.
    m_attackerPosition = sectorOfAngle(angleDegrees(ax, ay, ax - 1.0f, ay));
    m_defenderPosition = sectorOfAngle(
        angleDegrees(static_cast<float>(m_defender->posx), static_cast<float>(m_defender->posy), ax + 1.0f, ay));
    // The two sides must not share a sector: the defender moves on by one, and from 3 the modulo
    // leads back to 0.
    if (m_defenderPosition == m_attackerPosition)
        m_defenderPosition = (m_defenderPosition + 1) % 4;
}

void CAutoFightWorkInterface::beginDay()
{
    ++m_fightDay;
    growRelations(m_attacker);
    growRelations(m_defender);
    growRelations(m_attackerReinforcement);
    growRelations(m_defenderReinforcement);
    // Relations have grown already, so a force that joins now starts with the next day. Dropping
    // comes after gathering, so a newcomer whose lead unit is broken is told to retreat the same
    // day.
    gatherReinforcements();
    dropReinforcements();
}

void CAutoFightWorkInterface::endDay()
{
    if (m_fightDay >= kFirstSiegeDamageDay)
        if (CCity* city = getBesiegedCity())
            applySiegeDamage(m_fightDay, city, m_statistics.get());
    if (!m_attacker) {
        m_fightResult = kAttackerLost;
        return;
    }
    if (m_defender)
        m_fightResult = m_attacker->judgeBattle(m_defender);
    else // a city that sent no force out cannot hold the field: the fight must not run forever
        m_fightResult =
            hasBrokenLead(m_attacker) || m_attacker->troops.units[0].soldiers <= 0 ? kAttackerLost : kAttackerWon;
}

int CAutoFightWorkInterface::gatherReinforcements()
{
    int joined = 0;
    // The assignment sits behind the empty test, so no search runs while the side still has a
    // reinforcement. Only works that joined in this call set their bit.
    if (!m_attackerReinforcement && (m_attackerReinforcement = findReinforcement(m_attacker, m_defender)))
        joined |= kAttackerSide;
    if (!m_defenderReinforcement && (m_defenderReinforcement = findReinforcement(m_defender, m_attacker)))
        joined |= kDefenderSide;
    return joined;
}

int CAutoFightWorkInterface::dropReinforcements()
{
    int left = 0;
    CWork** sides[] = {&m_attackerReinforcement, &m_defenderReinforcement};
    for (int side = 0; side < 2; ++side) {
        CWork*& work = *sides[side];
        if (!work)
            continue;
        // The retreat is ordered first so that the state test below already sees its effect. A
        // work that is not in state 2 is forgotten here, not deleted.
        if (hasBrokenLead(work))
            work->setRetreat();
        if (work->getState() != 2) {
            work = nullptr;
            left |= side == 0 ? kAttackerSide : kDefenderSide;
        }
    }
    return left;
}

std::vector<CWork*> CAutoFightWorkInterface::fightingWorks(int side) const
{
    // The main force comes before its reinforcement, and forces without soldiers are left out, so
    // the list may be empty.
    std::vector<CWork*> works;
    const bool attacking = side == kAttackerSide;
    for (CWork* work :
         {attacking ? m_attacker : m_defender, attacking ? m_attackerReinforcement : m_defenderReinforcement})
        if (work && work->troops.getSoldierTotal() > 0)
            works.push_back(work);
    return works;
}

void CAutoFightWorkInterface::forgetReinforcements()
{
    m_attackerReinforcement = nullptr;
    m_defenderReinforcement = nullptr;
}

void CAutoFightWorkInterface::abort()
{
    // Each side leaves with the code of the other's victory, so neither counts as the winner. The
    // pointers are cleared only afterwards because both loops need them.
    for (CWork* work : {m_attacker, m_attackerReinforcement})
        if (work)
            work->leaveFight(kAttackerLost);
    for (CWork* work : {m_defender, m_defenderReinforcement})
        if (work)
            work->leaveFight(kAttackerWon);
    m_attacker = nullptr;
    m_defender = nullptr;
    forgetReinforcements();
}

void CAutoFightWorkInterface::finish()
{
    settle(m_fightResult);
}

void CAutoFightWorkInterface::reportStatistics()
{
    // Without a call to setUpStatistics there are no statistics, and nothing is reported.
    if (!m_statistics)
        return;
    battlereports::add(*m_statistics, m_fightResult);
    // The after-fight screens read this copy; the fight itself is gone by the time they open.
    battlespoils::copyLastCombatStatistics(*m_statistics);
}
