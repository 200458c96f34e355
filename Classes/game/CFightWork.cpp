/*
 * Runs a march one tick at a time as a state machine whose sub-state is w.phase. The update method
 * finds the march data and calls stepPhase, which picks a step function by phase; a step that
 * answers kGoOn has set up the next step for the same tick, and another answer ends the call.
 * Steps share TFightData: notices leave their answer in notifyresult, fightSelection turns it into
 * a kind of fight, and the fight leaves fightresult for outcome. Notices and fights that last over
 * several ticks sit in the pending object, so each waiting step polls the one opened before it.
 */
#include "game/CFightWork.h"

#include "base/CCConsole.h"
#include "game/CFightWorkPending.h"
#include "game/CTurnBased.h"
#include "game/CampAffairs.h"
#include "general/CWork.h"
#include "game/FightCodes.h"
#include "game/TurnServices.h"
#include "general/MapWorks.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <vector>

using namespace fightwork;

namespace {

// Far more sub-state changes than one tick ever takes; a loop past it waits for the next tick.
constexpr int kMaxStepsPerCall = 32;
// The comparison is strict: 800 attackers against a garrison of 1000 give 0.8 and call the city's
// marches back, while 700 against 1000 do not.
constexpr float kCallHomeRatio = 0.7f;

// Scans the city ids upwards from 1, so the lowest id wins if two cities share a cell; null when
// no city stands there.
CCity* cityAtCell(int x, int y)
{
    const CCityManager* cities = CCityManager::getInstance();
    for (int id = 1; id <= CCityManager::kMaxCityId; ++id)
        if (CCity* city = cities->findCity(id); city && city->PosX == x && city->PosY == y)
            return city;
    return nullptr;
}

// Lets a threatened city recall its own marches once an attack on it has been announced. Marches
// already in a fight stay out of it, and so do those heading for the attacker's home city, which
// carry on with their counterattack.
void callForcesHome(CWork& w)
{
    CCity* target = w.targetCity;
    // A city of the player's camp is left alone, so the player's marches are not redirected here.
    // A city without an owner passes this test.
    if (!CCity::isValid(target) || (target->getCityOwner() && target->getCityOwner()->isPlayerCamp()))
        return;
    std::vector<CWork*> marches;
    collectWorks(CFightWork::kType, marches);
    std::vector<CWork*> called;
    for (CWork* m : marches)
        if (m != &w && m->getCity() == target && m->state != kEngaged && m->targetCity != w.getCity())
            called.push_back(m);
    if (called.empty())
        return;
    const int garrison = target->getGarrisonStrength();
    // An empty garrison counts as 1 to avoid a division by zero; a force of 500 then gives a ratio
    // of 500, well over the limit.
    const float ratio = static_cast<float>(w.getStrengthTotal()) / static_cast<float>(garrison == 0 ? 1 : garrison);
    if (ratio <= kCallHomeRatio)
        return;
    for (CWork* m : called)
        CFightWork::retarget(*m, target->PosX, target->PosY);
}

// Puts the march back to its starting cell with no notice, path or waiting days left from before.
// A target city held by another camp goes through the dispatch notice first; an own city, or no
// target city, sends the march off at once.
int startMarch(CWork& w, TFightData& d, float dt)
{
    d.pending.reset();
    d.march.reset();
    d.walkBack.reset();
    d.resetedposition = 0;
    d.keepPath = 0;
    d.victoryWaitDays = 0;
    w.posx = d.beginposx;
    w.posy = d.beginposy;
    w.state = kRunning;
    if (w.targetCity && w.targetCity->getCityOwner() != w.getCamp()) {
        auto& p = pending(d);
        p.dispatch = std::make_unique<CTroopsDispatchNotify>();
        p.dispatch->create(&w, w.targetCity);
        w.phase = CFightWork::kDispatchNotice;
        return kGoOn;
    }
    d.march = std::make_unique<CTroopsWalkAndCheck>();
    return CFightWork::resumeMarching(w, dt);
}

// The notice only delays the departure, as its answer is not used beyond being pending or not.
// Without an open notice the march leaves at once.
int dispatchWait(CWork& w, TFightData& d, float dt)
{
    auto& p = pending(d);
    if (p.dispatch && p.dispatch->poll() == FWQ_PENDING)
        return CWork::kCallAgain;
    p.dispatch.reset();
    // Comes before this march computes its path, so the target's forces are already turning back
    // when the attacker sets out.
    callForcesHome(w);
    d.march = std::make_unique<CTroopsWalkAndCheck>();
    return CFightWork::resumeMarching(w, dt);
}

// The march reached a city of another camp.
int meetCity(CWork& w, TFightData& d, float dt)
{
    CCity* city = metCity(d);
    if (!city)
        return CFightWork::resumeMarching(w, dt);
    // Another siege is under way, so this march gives up the tick and computes its path again on
    // the next one. It comes back here as long as it meets the city with the siege still on.
    if (city->getSiege() != 0) {
        w.phase = CFightWork::kResumeAfterSiegedCity;
        return 1;
    }
    if (city->getCityOwner() == w.getCamp() || city->isEmptySpecialCity() || city->isMarchingFromSpecialCity() ||
        w.fightworktype == 3) {
        w.state = kReturning;
        return CFightWork::endOfMarch(w);
    }
    // Must be cleared before the siege notice opens: siegeWait reads a non-null value as a force
    // sent out by this city, and one left from an earlier siege would open a meeting with the
    // wrong force.
    d.defendWork = nullptr;
    // With no officer in the city there is nobody to ask, so the siege notice is skipped and
    // fightSelection goes straight to the unopposed capture. The owner is noted first, while the
    // city still has the one it had on arrival.
    if (city->getOfficerCount() == 0) {
        d.notifyresult = FWQ_NO_RESISTANCE;
        d.fightresult = 3;
        w.tmpenemycamp = city->getCityOwner();
        d.manualfightret = 0;
        return CFightWork::fightSelection(w, dt);
    }
    auto& p = pending(d);
    p.siege = std::make_unique<CFightWorkNotify0>();
    p.siege->create(&w, city, 1);
    w.phase = CFightWork::kSiegeNotice;
    return kGoOn;
}

// The end of the path: whether the work stays at its target or turns home.
void judgeArrival(CWork& w, TFightData& d)
{
    // A march that has used up its path is paused; marchStep lifts the pause once a new target is
    // set.
    if (d.march && w.state == kRunning)
        d.march->setPause(1);
    // Forces from the player's directly governed cities wait where they are for orders; the rest
    // of the function decides only for the others.
    if (isPlayerDirect(&w))
        return;
    const CCamp* own = w.getCamp();
    const CCity* at = w.targetCity;
    // A march sent to a cell rather than to a city may still have ended on one, so the cell is
    // looked up before the target is taken as open ground.
    if (!at)
        at = cityAtCell(d.targetposx, d.targetposy);
    if (!at) {
        w.setRetreat();
        return;
    }
    // The city belongs to another camp, so there is still something to attack and the march stays.
    if (at->getCityOwner() != own)
        return;
    std::vector<CWork*> marches;
    collectWorks(CFightWork::kType, marches);
    // At an own city the force stays on only while a march of another camp is heading for it; with
    // no such threat it turns home.
    for (const CWork* m : marches)
        if (m != &w && m->getCamp() != own && m->targetCity == at)
            return;
    w.setRetreat();
}

// One tick of walking. A changed target is handled before the step, so the force does not take
// another step along the old path.
int marchStep(CWork& w, TFightData& d, float dt)
{
    if (d.targetChanged || !d.march) {
        d.resetedposition = d.targetChanged ? 1 : d.resetedposition;
        if (d.march && w.state == kRunning)
            d.march->setPause(0);
        return CFightWork::resumeMarching(w, dt);
    }
    // The order matters: a retreating or garrisoned march is an event by itself, and the short
    // circuit keeps it from walking a further step. Otherwise only a step that answers 1 has met
    // something or reached the end.
    const bool event = w.retreat || w.garrisoned || d.march->step() == 1;
    if (!event)
        return 0;
    d.victoryWaitDays = 0;
    w.tmpenemycamp = nullptr;
    if (w.retreat)
        w.state = kReturning;
    if (w.garrisoned || w.state == kReturning)
        return CFightWork::endOfMarch(w);
    switch (d.march->getCollision()) {
    case CTroopsWalkAndCheck::kEnemyCity:
        return meetCity(w, d, dt);
    case CTroopsWalkAndCheck::kEnemyForce: {
        CWork* other = d.march->getMetWork();
        // The other force is busy with a fight of its own; this march waits a tick and then
        // computes its path again instead of joining in.
        if (other->state == kEngaged) {
            w.phase = CFightWork::kResumeAfterEngagedForce;
            return 1;
        }
        auto& p = pending(d);
        p.meeting = std::make_unique<CFightWorkNotify1>();
        p.meeting->create(&w, other, 0);
        w.phase = CFightWork::kMeetingNotice;
        return kGoOn;
    }
    case CTroopsWalkAndCheck::kEnemyForceAtHome:
        w.phase = CFightWork::kResumeAfterForceAtHome;
        return 1;
    // The path is computed again even if the march stays, and resumeMarching is also where a
    // retreat decided by judgeArrival takes effect.
    case CTroopsWalkAndCheck::kEndOfPath:
        judgeArrival(w, d);
        return CFightWork::resumeMarching(w, dt);
    default:
        d.manualfightret = 0;
        return CFightWork::fightSelection(w, dt);
    }
}

// Turns the city's answer into one of two ways on: a meeting with the force it sent out, or a
// capture without a fight. A missing notice counts as no resistance, so the march cannot hang
// here.
int siegeWait(CWork& w, TFightData& d, float dt)
{
    auto& p = pending(d);
    const int answer = p.siege ? p.siege->poll() : FWQ_NO_RESISTANCE;
    if (answer == FWQ_PENDING)
        return CWork::kCallAgain;
    d.notifyresult = answer;
    p.siege.reset();
    CCity* city = metCity(d);
    // Set as soon as the answer is in, so that other marches reaching the city are held back by
    // the siege test in meetCity.
    if (city)
        city->setSiege(1);
    if (answer != FWQ_NO_RESISTANCE && d.defendWork && d.march) {
        // The defender replaces whatever the march had met, because fightSelection takes its
        // opponent from metWork.
        d.march->setMetWork(d.defendWork);
        p.meeting = std::make_unique<CFightWorkNotify1>();
        p.meeting->create(&w, d.defendWork, 1);
        w.phase = CFightWork::kDefenderMeeting;
        return kGoOn;
    }
    if (answer != FWQ_NO_RESISTANCE) {
        // A city that resists without sending a force out has nothing to fight with; left as it is, the march
        // would stand before the walls of a city besieged for good.
        cocos2d::log("march of general %d: city %d resists without a force; taken without a fight", w.getGeneralId(),
                     city ? city->getId() : -1);
        d.notifyresult = FWQ_NO_RESISTANCE;
    }
    d.fightresult = 3;
    w.tmpenemycamp = city ? city->getCityOwner() : nullptr;
    d.manualfightret = 0;
    return CFightWork::fightSelection(w, dt);
}

// Serves both the meeting in the field and the one with a city's defender. Without an open notice
// the fight is fought automatically.
int meetingWait(CWork& w, TFightData& d, float dt)
{
    auto& p = pending(d);
    const int answer = p.meeting ? p.meeting->poll() : FWQ_AUTO_FIGHT;
    if (answer == FWQ_PENDING)
        return CWork::kCallAgain;
    d.notifyresult = answer;
    p.meeting.reset();
    d.manualfightret = 0;
    return CFightWork::fightSelection(w, dt);
}

// A day of an automatic fight spans two phases: this one opens it and autoDayRun steps it until it
// is over. If the fight object is gone, the march goes to outcome with result 0.
int autoDayStart(CWork& w, TFightData& d, float dt)
{
    IFightAutoRun* fight = pending(d).autoFight.get();
    if (!fight) {
        d.fightresult = 0;
        return CFightWork::outcome(w, dt);
    }
    fight->beginDay();
    w.phase = CFightWork::kAutoFightDayRunning;
    return kGoOn;
}

int autoDayRun(CWork& w, TFightData& d, float dt)
{
    auto& p = pending(d);
    IFightAutoRun* fight = p.autoFight.get();
    if (!fight) {
        d.fightresult = 0;
        return CFightWork::outcome(w, dt);
    }
    if (fight->dayStep(dt) == IFightAutoRun::kDayGoesOn)
        return CWork::kCallAgain;
    fight->endDay();
    // Result 1 after a finished day means no decision yet, so the next day begins on the next
    // tick.
    if (fight->getFightResult() == 1) {
        w.phase = CFightWork::kAutoFightDayStart;
        return 1;
    }
    // The result is read again after finish, and the statistics are reported before the fight
    // object is freed.
    fight->finish();
    d.fightresult = fight->getFightResult();
    fight->reportStatistics();
    p.autoFight.reset();
    // Result 6 moves the fight to the battle map, so there is no outcome yet; fightSelection puts
    // up the loading screen instead.
    if (d.fightresult == 6) {
        d.notifyresult = FWQ_BATTLE_MAP;
        return CFightWork::fightSelection(w, dt);
    }
    return CFightWork::outcome(w, dt);
}

// Far more fight days than any fight between two forces lasts; one still undecided then goes on as an
// ordinary automatic fight on the next ticks rather than being given a result it did not earn.
constexpr int kAtOnceDayLimit = 1000;

// The same code 16 comes from a side whose camp is gone and from a player who settles the fight at once; only
// the first is the fight the attacker always loses.
bool askedByItsCamp(CWork& w)
{
    return campaffairs::affairsFor(w.getCamp(), w.getCity(), campaffairs::kAnyCity) != nullptr;
}

// The player's "at once": the computer's automatic fight between the two forces, its days fought one after
// another within this tick, with the same exchanges, settlement and battle report as any automatic fight.
int settleAtOnce(CWork& w, TFightData& d, int type, float dt)
{
    auto fight = fightworkservices::get()->newAutoFight(false);
    if (!fight)
        return CFightWork::outcome(w, dt);
    fight->init(&w, metWork(d), type);
    fight->start();
    // Each round is a full day with a single dayStep, whatever that step answers. A fight decided
    // on its third day leaves the loop after three rounds, as the result is tested before a new
    // day begins.
    for (int day = 0; day < kAtOnceDayLimit && fight->getFightResult() == FR_UNDECIDED; ++day) {
        fight->beginDay();
        fight->dayStep(dt);
        fight->endDay();
    }
    if (fight->getFightResult() == FR_UNDECIDED) {
        cocos2d::log("march of general %d: the fight settled at once is still undecided; fought on day by day",
                     w.getGeneralId());
        // The same fight object is handed on, so the days already fought count and autoDayStart
        // adds the next one.
        pending(d).autoFight = std::move(fight);
        w.phase = CFightWork::kAutoFightDayStart;
        return kGoOn;
    }
    fight->finish();
    d.fightresult = fight->getFightResult();
    fight->reportStatistics();
    return CFightWork::outcome(w, dt);
}

// These numbers tell the two loading screens apart; showing, waiting for and hiding a screen must
// use the same one. The 0 that fightSelection passes is the entering screen.
constexpr int kEnteringLoading = 0;
constexpr int kLeavingLoading = 1;

// 1 for a fight at a city, 0 for a fight between forces in the field.
int fightType(const TFightData& d)
{
    return collision(d) == CTroopsWalkAndCheck::kEnemyCity ? 1 : 0;
}

// pt 1: the battle map is built once the loading screen has stood long enough.
int battleMapLoading(CWork& w, TFightData& d)
{
    ITurnBattle* battle = turnservices::battle();
    if (!battle->fightLoadingReady(kEnteringLoading))
        return CWork::kCallAgain;
    auto fight = fightworkservices::get()->newManualFight();
    battle->hideFightLoading(kEnteringLoading);
    if (!fight) {
        // The phase is left at kBattleMapLoading on purpose here: stepPhase takes that phase
        // together with kGoOn as the sign that no battle map could be made, and goes to
        // fightSelection for an automatic fight.
        d.notifyresult = FWQ_AUTO_FIGHT;
        return kGoOn;
    }
    fight->init(&w, metWork(d), fightType(d));
    fight->start();
    // Opens the first battle day; battleMapDayOver opens the later ones.
    fight->nextDay();
    pending(d).manualFight = std::move(fight);
    w.phase = CFightWork::kBattleMapRunning;
    return kGoOn;
}

// The fight object stays in the pending data while the leaving screen is up; battleMapSettle takes
// it out and finishes it.
int leaveBattleMap(CWork& w)
{
    turnservices::battle()->showFightLoading(kLeavingLoading);
    w.phase = CFightWork::kBattleMapSettle;
    return kGoOn;
}

// pt 25: the battle map's day runs until a side's day is over or the battle is decided.
int battleMapRunning(CWork& w, TFightData& d)
{
    IFightManualRun* fight = pending(d).manualFight.get();
    if (!fight) {
        d.notifyresult = FWQ_AUTO_FIGHT;
        return CFightWork::fightSelection(w, 0);
    }
    const int result = fight->poll();
    if (result == FR_UNDECIDED)
        return CWork::kCallAgain;
    d.manualfightret = result;
    // Any result other than undecided or day over ends the battle, so the map is left without
    // closing the day.
    if (result != FR_DAY_OVER)
        return leaveBattleMap(w);
    fight->endDay();
    w.phase = CFightWork::kBattleMapDayOver;
    return 1;
}

// pt 14, the next tick: the next battle day, unless the battle was decided meanwhile.
int battleMapDayOver(CWork& w, TFightData& d)
{
    IFightManualRun* fight = pending(d).manualFight.get();
    // battleMapRunning already covers a lost fight object by falling back to an automatic fight.
    if (!fight)
        return battleMapRunning(w, d);
    // Polled again because the result may have changed since the tick that ended the day.
    d.manualfightret = fight->poll();
    if (d.manualfightret != FR_DAY_OVER)
        return leaveBattleMap(w);
    fight->nextDay();
    w.phase = CFightWork::kBattleMapRunning;
    return kGoOn;
}

// pt 3: settled once the leaving loading screen has stood long enough; 5 goes on as an automatic fight.
int battleMapSettle(CWork& w, TFightData& d, float dt)
{
    ITurnBattle* battle = turnservices::battle();
    if (!battle->fightLoadingReady(kLeavingLoading))
        return CWork::kCallAgain;
    auto& p = pending(d);
    // Taken out of the pending data first, so no battle-map fight is left there when an automatic
    // fight takes over.
    std::unique_ptr<IFightManualRun> fight = std::move(p.manualFight);
    battle->hideFightLoading(kLeavingLoading);
    // The comma makes finish run before the result is read. A lost fight object counts as a wish
    // to finish automatically.
    const int result = fight ? (fight->finish(), fight->getFightResult()) : FR_FINISH_AUTOMATICALLY;
    // A battle that goes on automatically is not reported here, since the automatic fight reports
    // its own statistics at its end.
    if (fight && result != FR_FINISH_AUTOMATICALLY)
        fight->reportStatistics();
    fight.reset();
    if (result == FR_FINISH_AUTOMATICALLY) {
        d.notifyresult = FWQ_AUTO_FIGHT;
        return CFightWork::fightSelection(w, dt);
    }
    d.fightresult = result;
    return CFightWork::outcome(w, dt);
}

// A march restored with its fight at the city lost from the save: the siege it laid is lifted and the city's
// force goes back in, as after a fight, so that its next step meets the city as a march newly arrived there.
void reopenSiege(CWork& w, TFightData& d)
{
    // Cleared first, so the siege is reopened once and not again each time the march waits at a
    // besieged city.
    d.reopenSiege = 0;
    // Only a defender that is also the force the march has met goes back into the city. The met
    // force is then cleared, so the march no longer points at a work that has been disbanded.
    if (d.defendWork && d.march && d.defendWork == metWork(d)) {
        d.defendWork->disbandIntoCity();
        d.march->setMetWork(nullptr);
    }
    d.defendWork = nullptr;
    if (CCity* city = metCity(d))
        city->setSiege(0);
    w.leaveFight(FR_UNDECIDED);
}

// The answer 1 ends the tick, so the next phase runs on the following one. A retreat thus goes
// from 31 to 32 on the first tick, to 33 on the second, and reaches endOfMarch on the third.
int holdOneTick(CWork& w, int next)
{
    w.phase = next;
    return 1;
}

// Maps the phase to its step. A number without a case, for instance one that has no step here,
// dissolves the march rather than leaving it stuck.
int stepPhase(CWork& w, TFightData& d, float dt)
{
    switch (w.phase) {
    case CFightWork::kStart:
        return startMarch(w, d, dt);
    case CFightWork::kDispatchNotice:
        return dispatchWait(w, d, dt);
    case CFightWork::kResumeAfterSiegedCity:
        if (d.reopenSiege)
            reopenSiege(w, d);
        return CFightWork::resumeMarching(w, dt);
    case CFightWork::kResumeAfterEngagedForce:
    case CFightWork::kResumeAfterForceAtHome:
    case CFightWork::kResumeAfterVictory:
        return CFightWork::resumeMarching(w, dt);
    case CFightWork::kMarching:
        return marchStep(w, d, dt);
    case CFightWork::kSiegeNotice:
        return siegeWait(w, d, dt);
    case CFightWork::kMeetingNotice:
    case CFightWork::kDefenderMeeting:
        return meetingWait(w, d, dt);
    case CFightWork::kBattleMapLoading: {
        const int answer = battleMapLoading(w, d);
        // kGoOn with an unchanged phase means the battle map could not be built; passing it on
        // would run the loading step again instead of choosing another fight.
        return w.phase == CFightWork::kBattleMapLoading && answer == kGoOn ? CFightWork::fightSelection(w, dt) : answer;
    }
    case CFightWork::kBattleMapRunning:
        return battleMapRunning(w, d);
    case CFightWork::kBattleMapDayOver:
        return battleMapDayOver(w, d);
    case CFightWork::kBattleMapSettle:
        return battleMapSettle(w, d, dt);
    case CFightWork::kAutoFightDayStart:
        return autoDayStart(w, d, dt);
    case CFightWork::kAutoFightDayRunning:
        return autoDayRun(w, d, dt);
    case CFightWork::kStatement:
        return CFightWork::statement(w, dt);
    case CFightWork::kAfterTaking:
        return CFightWork::afterTaking(w, dt);
    case CFightWork::kGameOver:
        return CWork::kCallAgain;
    case CFightWork::kGarrisonPolicy:
        // Holds the march until waitingForPolicy is cleared elsewhere, then ends it.
        return d.waitingForPolicy ? CWork::kCallAgain : CFightWork::endOfMarch(w);
    case CFightWork::kRetreatWait1:
        return holdOneTick(w, CFightWork::kRetreatWait2);
    case CFightWork::kRetreatWait2:
        return holdOneTick(w, CFightWork::kRetreatEnd);
    case CFightWork::kRetreatEnd:
        return CFightWork::endOfMarch(w);
    case CFightWork::kContinueWait1:
        return holdOneTick(w, CFightWork::kContinueWait2);
    case CFightWork::kContinueWait2:
        return holdOneTick(w, CFightWork::kResumeAfterVictory);
    case CFightWork::kWalkingHome:
        return CFightWork::walkHome(w);
    default:
        return CFightWork::dissolve(w);
    }
}

// Stored as a function pointer in the deleter that pending() builds, so the data can free its open
// objects through it.
void releasePending(TFightPending* pending)
{
    delete pending;
}

} // namespace

namespace fightwork {

TFightPending& pending(TFightData& d)
{
    if (!d.pending)
        d.pending = std::unique_ptr<TFightPending, TFightPendingDeleter>(new TFightPending,
                                                                         TFightPendingDeleter{&releasePending});
    return *d.pending;
}

int collision(const TFightData& d)
{
    return d.march ? d.march->getCollision() : CTroopsWalkAndCheck::kNothing;
}

CWork* metWork(const TFightData& d)
{
    return d.march ? d.march->getMetWork() : nullptr;
}

CCity* metCity(const TFightData& d)
{
    return d.march ? d.march->getMetCity() : nullptr;
}

// False for a null work, camp or city, so fightSelection can pass the met force without checking
// that there is one.
bool isPlayerDirect(const CWork* work)
{
    const CCamp* camp = work ? work->getCamp() : nullptr;
    const CCity* city = work ? work->getCity() : nullptr;
    return camp && camp->isPlayerCamp() && city && city->subcampid == 1;
}

} // namespace fightwork

int CFightWork::update(CWork& w, float frameSeconds)
{
    TFightData* d = data(w);
    if (!d) {
        cocos2d::log("march of general %d has no march data; dissolved", w.getGeneralId());
        return dissolve(w);
    }
    // The bound keeps steps that keep answering kGoOn from freezing the tick. The phase reached is
    // kept, so the next call carries on from there.
    for (int n = 0; n < kMaxStepsPerCall; ++n) {
        const int answer = stepPhase(w, *d, frameSeconds);
        if (answer != kGoOn)
            return answer;
    }
    cocos2d::log("march of general %d keeps changing its step (now %d); goes on next tick", w.getGeneralId(), w.phase);
    return 0;
}

// The common way back to walking after a notice, a wait or a fight. It wipes the last fight's
// results so that they cannot steer the next one, and a retreat or garrison order ends the march
// before a new path is computed.
int CFightWork::resumeMarching(CWork& w, float dt)
{
    TFightData& d = *data(w);
    d.fightresult = 0;
    d.notifyresult = 0;
    d.statementResult = 0;
    if (w.retreat) {
        w.state = kReturning;
        return endOfMarch(w);
    }
    if (w.garrisoned)
        return endOfMarch(w);
    if (!d.march)
        d.march = std::make_unique<CTroopsWalkAndCheck>();
    // keepPath spares the current path for one resumption only; it is cleared below, so the next
    // one computes the path afresh.
    if (!d.keepPath)
        d.march->compute(&w, w.targetCity, d.targetposx, d.targetposy);
    d.keepPath = 0;
    d.targetChanged = 0;
    d.victoryWaitDays = 0;
    w.phase = kMarching;
    return kGoOn;
}

// Starts the fight that notifyresult asks for. Fights that take time set a phase and answer kGoOn;
// those settled here, and an automatic fight that could not be made, fall through to outcome with
// fightresult as it stands.
int CFightWork::fightSelection(CWork& w, float dt)
{
    TFightData& d = *data(w);
    IFightWorkServices* services = fightworkservices::get();
    const int type = fightType(d);
    switch (d.notifyresult) {
    case FWQ_BATTLE_MAP:
        // The loading screen stands before the battle map is built (pt 1).
        turnservices::battle()->showFightLoading(0);
        w.phase = kBattleMapLoading;
        return kGoOn;
    case FWQ_AUTO_FIGHT: {
        CWork* other = metWork(d);
        // The flag is true if either side is a directly governed force of the player; settleAtOnce
        // passes false instead.
        auto fight = services->newAutoFight(isPlayerDirect(&w) || isPlayerDirect(other));
        if (!fight)
            break;
        fight->init(&w, other, type);
        fight->start();
        pending(d).autoFight = std::move(fight);
        w.phase = kAutoFightDayStart;
        return kGoOn;
    }
    case FWQ_AT_ONCE:
        if (askedByItsCamp(w))
            return settleAtOnce(w, d, type, dt);
        d.fightresult = services->fastFight(&w, metWork(d), type);
        break;
    case FWQ_NO_RESISTANCE:
        // The capture's return value is not used: meetCity and siegeWait have already put 3 in
        // fightresult before coming here.
        services->unopposedCapture(&w, metWork(d), type);
        break;
    default:
        break;
    }
    return outcome(w, dt);
}
