/*
 * Decides who wins a field battle and moves beaten generals into captivity and out again.
 * judgeBattle yields a result code, and capturePrisoners reads it with this work as the attacker,
 * choosing winner and loser and rolling for the loser's generals. takePrisoner then cuts a
 * captive's ties to his force, work and city before he is listed with the winner. prisoners holds
 * a work's captives, while capturedNow is emptied at the start of each capturePrisoners call.
 */
#include "general/CWork.h"

#include "common/GameRandom.h"
#include "game/CCombatStatistics.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>

namespace {

constexpr int kFollowerWork = 21;
constexpr int kSpecialCampIds = 1000;
constexpr int kMainSubcamp = 1;
constexpr int kAnyPost = -1;
constexpr int kAttackerLost = 2;
constexpr int kAttackerWon = 3;
constexpr float kCaptureChance = 0.5f;

void eraseFirst(std::vector<CGeneral*>& list, const CGeneral* general)
{
    const auto it = std::find(list.begin(), list.end(), general);
    if (it != list.end())
        list.erase(it);
}

// A follower taken from another force leaves its units: as main general his vice moves up, as vice his place
// empties.
void leaveMasterForce(CGeneral* general)
{
    CWork* own = general->getWork();
    CWork* master = own->getType() == kFollowerWork ? own->getMasterWork() : nullptr;
    if (!master)
        return;
    for (CArmyUnit& unit : master->troops.units) {
        if (unit.general == general) {
            // The vice is moved up before his place is cleared; the other order would lose him.
            // Units (A, B) becomes (B, none) when A is taken and (A, none) when B is.
            unit.general = unit.viceGeneral;
            unit.viceGeneral = nullptr;
        } else if (unit.viceGeneral == general) {
            unit.viceGeneral = nullptr;
        }
    }
}

// Leaves his city's lists with his offices ended; a city left without a satrap chooses one.
void leaveCity(CGeneral* general)
{
    CCity* city = general->getCity();
    if (!CCity::isValid(city))
        return;
    city->removeGeneral(general, true);
    // Asked after the removal, because the general who left may himself have been the satrap.
    if (!city->getSatrap())
        city->chooseSatrap(false);
}

// A freed prisoner goes home to his camp's capital when he has one; otherwise he stays a free general where
// he is.
void releaseCaptive(CGeneral* prisoner, int x, int y)
{
    CCity* here = prisoner->getCity();
    if (CCity::isValid(here)) {
        here->removeCaptive(prisoner);
        here->removeGeneral(prisoner, true);
    }
    CCamp* camp = prisoner->getCamp();
    CCity* capital = CCamp::isValid(camp) ? camp->getCapital() : nullptr;
    if (CCity::isValid(capital)) {
        capital->addOfficer(prisoner);
        prisoner->getWork()->startWalkBack(x, y);
        prisoner->setPersonalState(CGeneral::kServing);
    } else if (CCity::isValid(here)) {
        here->addFreeGeneral(prisoner, false);
    }
}

void tryCapture(CWork* winner, CArmyUnit& unit, CGeneral* general, CCombatStatistics* stats)
{
    if (!general || general->getPersonalState() == CGeneral::kCaptiveInField)
        return;
    // Both conditions are needed here, state 1 and no soldiers, whereas leaderBroken accepts
    // either one.
    if (unit.state != 1 || unit.soldiers != 0)
        return;
    if (randomUnit() <= kCaptureChance)
        winner->takePrisoner(&unit, general, stats);
}

bool leaderBroken(const CWork* work)
{
    const CArmyUnit& first = work->troops.units[0];
    // Counts only when slot 0 is led by the work's own general.
    return work->getGeneral() && first.general == work->getGeneral() && (first.soldiers == 0 || first.state == 1);
}

} // namespace

bool CWork::refusesCapture(const CArmyUnit* beaten, const CGeneral* general)
{
    if (!general || !general->getWork())
        return true;
    if (!CCamp::isValid(general->getWork()->getCamp()) || general->isCampLeader() || general->isSystemUnit())
        return true;
    // The camp tested is that of the beaten unit's main general, not the prisoner's own. Id 1001
    // refuses capture, id 1000 does not.
    const CGeneral* main = beaten ? beaten->general : nullptr;
    const CCamp* mainCamp = main ? main->getCamp() : nullptr;
    if (mainCamp && mainCamp->id > kSpecialCampIds)
        return true;
    return general->holdsSubcampPost(kAnyPost) && general->getCitySubcampId() != kMainSubcamp;
}

bool CWork::takePrisoner(CArmyUnit* beaten, CGeneral* prisoner, CCombatStatistics* stats)
{
    if (refusesCapture(beaten, prisoner))
        return false;
    if (stats)
        stats->recordPrisoner(beaten);
    // Must come before the reset below, since it finds the master through the prisoner's follower
    // work.
    leaveMasterForce(prisoner);
    prisoner->getWork()->reset();
    prisoners.push_back(prisoner);
    capturedNow.push_back(prisoner);
    leaveCity(prisoner);
    if (CCity* city = getCity(); CCity::isValid(city))
        city->addCaptive(prisoner);
    prisoner->setPersonalState(CGeneral::kCaptiveInField);
    return true;
}

void CWork::releasePrisoners()
{
    for (CGeneral* prisoner : prisoners)
        if (prisoner)
            releaseCaptive(prisoner, posx, posy);
    prisoners.clear();
    capturedNow.clear();
}

void CWork::dropPrisoner(CGeneral* prisoner)
{
    eraseFirst(capturedNow, prisoner);
    eraseFirst(prisoners, prisoner);
}

int CWork::judgeBattle(const CWork* enemy) const
{
    // The enemy is checked first, so when both leaders are broken the result is 3 and this side
    // wins.
    if (enemy && leaderBroken(enemy))
        return 3;
    return leaderBroken(this) ? 2 : 1;
}

void CWork::capturePrisoners(CWork* enemy, int result, CCombatStatistics* stats)
{
    capturedNow.clear();
    if (enemy)
        enemy->capturedNow.clear();
    // A result of 1 captures nobody, but both capturedNow lists have been emptied by then.
    if (!enemy || (result != kAttackerLost && result != kAttackerWon))
        return;
    CWork* loser = result == kAttackerLost ? this : enemy;
    CWork* winner = result == kAttackerLost ? enemy : this;
    for (CArmyUnit& unit : loser->troops.units)
        tryCapture(winner, unit, unit.viceGeneral, stats);
    if (loser->troops.usedCount() < 2)
        return;
    // Slot 0 is left out, so the loser's leading general is not rolled for here. A vice who moves
    // up when his main general is taken gets no second roll, as the loop goes on to the next slot.
    for (int slot = 1; slot < CTroops::kMaxArmies; ++slot)
        tryCapture(winner, loser->troops.units[slot], loser->troops.units[slot].general, stats);
}
