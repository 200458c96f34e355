/*
 * Runs a transport of money, food, soldiers and captives from one city to another. start loads the
 * work and stores its TTransportData; update then departs, finds a route and marches day by day
 * until the walk reports arrival. Arrival rolls a delivery rate, pays the scaled goods into the
 * city, reports to the player, frees the followers and resets the work, sending the general back
 * if asked. The phase steers update, while state tells cancel whether the force has left. save and
 * load carry the data and the walk across a saved game.
 */
#include "game/CWorkTransport.h"

#include "base/CCConsole.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "common/XMLDocment.h"
#include "general/CWork.h"
#include "game/CityFinances.h"
#include "game/works/CityMoves.h"
#include "general/works/TransportWorkData.h"
#include "game/works/WorkSaveText.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// kRouting asks for a new route before the next step; kMarching continues on the one already
// found.
enum Phase : int { kDeparture = 0, kMarching = 2, kRouting = 3 };
constexpr int kDoneForToday = 0;
constexpr int kEnded = 3;
constexpr int kCarriedGoods = 2; // fightworktype of a transport
constexpr int kTransportStat = 3;
constexpr int kFollowerType = 21;
constexpr float kFullDeliveryChance = 0.2f;

// Delivery headlines by rate, from a full delivery down.
constexpr int kHeadlineTexts[] = {8479, 8480, 8481, 8482, 8483, 8484};
// Has one entry fewer than the headlines: a rate below the last floor takes the last text. A rate
// of 0.75 misses 1.0 and 0.9, meets 0.7 and gives 8481.
constexpr float kHeadlineFloors[] = {1.0f, 0.9f, 0.7f, 0.5f, 0.3f};
constexpr int kSoldiersText = 8485;
constexpr int kMoneyText = 8486;
constexpr int kFoodText = 8487;
constexpr int kSeparatorText = 8492;
constexpr int kEndText = 8493;

int headlineText(float d)
{
    for (std::size_t i = 0; i < std::size(kHeadlineFloors); ++i)
        if (d >= kHeadlineFloors[i])
            return kHeadlineTexts[i];
    return kHeadlineTexts[std::size(kHeadlineTexts) - 1];
}

int deliveredSoldiers(int soldiers, float d)
{
    // Soldiers lose at most half, whatever the rate: of 1000 men, 750 arrive at rate 0.5 and 500
    // at rate 0.
    return static_cast<int>(static_cast<float>(soldiers) * (0.5f * d + 0.5f));
}

// One piece of the report: the text with the sign of the amount and the amount.
void appendAmount(std::string& line, int textId, int amount)
{
    char piece[1024];
    // Only positive amounts need a sign passed in; the number brings its own minus.
    line += formatText(piece, sizeof piece, CLanguageManager::getInstance()->getText(textId), amount > 0 ? "+" : "",
                       amount);
}

void appendText(std::string& line, int textId)
{
    line += CLanguageManager::getInstance()->getText(textId);
}

void report(const CWork& work, const TTransportData& d, float rate, int money, int food, int soldiers)
{
    // Only the player's own transports are reported. The work must still hold its full troops
    // here, since they decide which goods are named, while the amounts passed in are the delivered
    // ones.
    CGeneral* g = work.getGeneral();
    CCamp* camp = g ? g->getCamp() : nullptr;
    if (!camp || camp != CCampManager::getInstance()->getPlayerCamp())
        return;
    char sourceName[256] = "";
    char targetName[256] = "";
    char generalName[256] = "";
    if (d.source)
        d.source->formatName(sourceName, sizeof sourceName);
    if (d.target)
        d.target->formatName(targetName, sizeof targetName);
    g->getFullName(generalName, sizeof generalName);
    char piece[1024];
    std::string line = "<codelist>";
    line += formatText(piece, sizeof piece, CLanguageManager::getInstance()->getText(headlineText(rate)), sourceName,
                       generalName, targetName);
    const int s = std::max(0, work.troops.getSoldierCount());
    if (work.troops.money != 0) {
        appendAmount(line, kMoneyText, money);
        // A separator is written only if another piece follows, so the list never ends with one.
        if (work.troops.food != 0 || s > 0)
            appendText(line, kSeparatorText);
    }
    if (work.troops.food != 0) {
        appendAmount(line, kFoodText, food);
        if (s > 0)
            appendText(line, kSeparatorText);
    }
    if (s > 0)
        appendAmount(line, kSoldiersText, soldiers);
    appendText(line, kEndText);
    line += "</codelist>";
    CReportLog::getInstance()->addReport(camp->getCapital(), work.getClass(), line.c_str(), false);
}

// The units' generals followed this force; it is gone now.
void releaseFollowers(CWork& work)
{
    // The units are read from the work's troops, so this has to run before the work is reset. The
    // check on the master spares generals who have since taken another order or follow someone
    // else.
    for (int i = 0; i < work.troops.usedCount(); ++i)
        for (CGeneral* g : {work.troops.units[i].general, work.troops.units[i].viceGeneral})
            if (g && g->getWork() && g->getWork() != &work && g->getWork()->getType() == kFollowerType &&
                g->getWork()->getMasterWork() == &work)
                g->getWork()->reset();
}

void moveCaptivesTo(CWork& work, CCity* source, CCity* target)
{
    for (CGeneral* captive : work.prisoners) {
        if (!captive)
            continue;
        // The captive leaves the source's list before the target keeps him, otherwise both cities
        // would hold him. He counts as in the field until deliver changes his state.
        if (source) {
            auto& list = source->getCaptiveList();
            list.erase(std::remove(list.begin(), list.end(), captive), list.end());
        }
        captive->setPersonalState(CGeneral::kCaptiveInField);
        captive->setCity(target);
        target->keepCaptive(captive);
    }
}

int depart(CWork& work, TTransportData& d)
{
    d.path.reset();
    CGeneral* g = work.getGeneral();
    // If the target has been lost to another camp since the order was given, or there is no
    // general, the force dissolves instead of marching.
    if (!d.target || !g || g->getCamp() != d.target->getCityOwner()) {
        work.disbandIntoCity();
        work.setPhase(kDeparture);
        return kEnded;
    }
    // The general is placed in the target at departure, not on arrival: march and deliver use
    // work.getCity() as the destination.
    moveOfficerInto(d.target, g);
    moveCaptivesTo(work, d.source, d.target);
    // The walk sets out from the position recorded by start, whatever the change of city did to
    // it.
    work.posx = d.beginposx;
    work.posy = d.beginposy;
    // From now on cancel refuses the order.
    work.state = 1;
    d.path = std::make_unique<CTransportWalk>();
    work.setPhase(kRouting);
    return kDoneForToday;
}

// Ends the march in a fixed order: delivery and the release of followers need the troops, so both
// come before the reset.
int arrive(CWork& work, TTransportData& d)
{
    d.path.reset();
    CWorkTransport::deliver(work, CWorkTransport::rollDeliveryRate(work));
    // d refers into the work's own typeData, so what is needed after the reset is copied out
    // first.
    CCity* source = d.source;
    const bool goBack = d.returnHome == 1;
    releaseFollowers(work);
    work.reset();
    CGeneral* g = work.getGeneral();
    // The general walks back only if his camp still owns the source; otherwise he stays in the
    // target city.
    if (goBack && g && source && source->getCityOwner() == g->getCamp()) {
        moveOfficerInto(source, g);
        g->restartWalkBackWork();
    }
    work.setPhase(kDeparture);
    return kEnded;
}

int march(CWork& work, TTransportData& d)
{
    // A walk may be absent after loading, when its saved route couldn't be read.
    if (!d.path)
        d.path = std::make_unique<CTransportWalk>();
    if (work.getPhase() == kRouting) {
        d.path->compute(&work, work.getCity());
        work.setPhase(kMarching);
    }
    // Zero means the force is still on its way; any other result is explained by getCollision.
    if (d.path->step() == 0)
        return kDoneForToday;
    switch (d.path->getCollision()) {
    case CTransportWalk::kAtHome:
        return arrive(work, d);
    case CTransportWalk::kEnemyForce:
        // Meeting an enemy force marks the transport as robbed and has the route computed afresh
        // on the next update.
        d.rob = 1;
        work.setPhase(kRouting);
        return kDoneForToday;
    default:
        work.setPhase(kRouting);
        return kDoneForToday;
    }
}

} // namespace

TTransportData* CWorkTransport::data(CWork& work)
{
    return work.data<TTransportData>();
}

const TTransportData* CWorkTransport::data(const CWork& work)
{
    return work.data<TTransportData>();
}

// Loads the force and prepares the order; nothing leaves the city until update runs in the
// departure phase.
void CWorkTransport::start(CWork& work, CCity* target, const CTroops& force, const std::vector<CGeneral*>& captives,
                           int returnHome)
{
    work.setType(kType);
    work.fightworktype = kCarriedGoods;
    work.setTroops(force);
    // Leading a unit made the general his own follower: the transport is his order again.
    if (work.getType() != kType)
        work.setType(kType);
    // Built locally and stored only after setType, which clears typeData.
    TTransportData d;
    d.returnHome = returnHome;
    d.source = work.getCity();
    work.prisoners.clear();
    for (CGeneral* captive : captives) {
        if (!captive)
            continue;
        // Captives are marked as in the field at once, but stay in the source's list until
        // departure.
        captive->setPersonalState(CGeneral::kCaptiveInField);
        work.prisoners.push_back(captive);
    }
    d.beginposx = work.posx;
    d.beginposy = work.posy;
    work.resetMotion();
    d.target = target;
    work.typeData = std::move(d);
    CCity* source = work.getCity();
    // Only transports between different subcamps are counted, with the full load sent and not the
    // share that arrives.
    if (CCity::isValid(source) && target && source->subcampid != target->subcampid)
        if (CCamp* owner = source->getCityOwner())
            if (CSubcamp* subcamp = owner->findSubcamp(source->subcampid))
                subcamp->addTransported(force.food, force.money);
}

int CWorkTransport::update(CWork& work)
{
    // Checked before the phase, so a released force dissolves wherever it stands.
    if (work.released) {
        work.disbandIntoCity();
        return kDoneForToday;
    }
    TTransportData* d = data(work);
    if (!d) {
        work.setPhase(kDeparture);
        return kEnded;
    }
    switch (work.getPhase()) {
    case kDeparture:
        return depart(work, *d);
    case kRouting:
    case kMarching:
        return march(work, *d);
    default:
        work.setPhase(kDeparture);
        return kEnded;
    }
}

int CWorkTransport::endDay(CWork& work)
{
    return work.consumeSupplies();
}

int CWorkTransport::cancel(CWork& work)
{
    // state stays 0 until departure, so an order can be called off only while the force is still
    // at home; 1 reports success.
    if (work.getState() != 0)
        return 0;
    work.disbandIntoCity();
    return 1;
}

float CWorkTransport::rollDeliveryRate(const CWork& work)
{
    // One transport in five arrives whole; for the others the rate depends on the two cities, the
    // general and the number of soldiers.
    if (randomUnit() < kFullDeliveryChance)
        return 1.0f;
    const TTransportData* d = data(work);
    return transportDeliveryRate(d ? d->source : nullptr, work.getCity(), work.getGeneral(),
                                 std::max(0, work.troops.getSoldierCount()));
}

void CWorkTransport::deliver(CWork& work, float d)
{
    CCity* city = work.getCity();
    const TTransportData* data = CWorkTransport::data(work);
    // Goods shrink in full proportion and fractions are dropped, so 1001 money at rate 0.5 becomes
    // 500.
    const int money = static_cast<int>(static_cast<float>(work.troops.money) * d);
    const int food = static_cast<int>(static_cast<float>(work.troops.food) * d);
    const int soldiers = deliveredSoldiers(std::max(0, work.troops.getSoldierCount()), d);
    // Without a valid city nothing is booked, and the work's prisoners and troops are left as they
    // were.
    if (!CCity::isValid(city)) {
        cocos2d::log("transport of general %d: no city to deliver to", work.getGeneralId());
        return;
    }
    city->addCityMoney(money, 0);
    city->addCityFood(food, 0);
    city->addMoneyIncomeStat(kTransportStat, std::abs(money));
    city->addFoodIncomeStat(kTransportStat, std::abs(food));
    // The target has kept these captives since departure, so only their state changes here.
    for (CGeneral* captive : work.prisoners)
        if (captive)
            captive->setPersonalState(CGeneral::kCaptiveInCity);
    work.prisoners.clear();
    for (int i = 0; i < work.troops.usedCount(); ++i) {
        // A copy is scaled, so the work's own troops stay complete for the report below.
        CArmyUnit unit = work.troops.units[i];
        // Army types without a slot in the city are passed over, as the type is used as the slot's
        // index.
        if (unit.armyType < 0 || unit.armyType >= CCity::kSlotCount)
            continue;
        unit.soldiers = deliveredSoldiers(unit.soldiers, d);
        city->getArmySlot(unit.armyType).merge(unit);
    }
    if (data)
        report(work, *data, d, money, food, soldiers);
}

const std::deque<std::pair<int, int>>* CWorkTransport::path(const CWork& work)
{
    const TTransportData* d = data(work);
    // The tiles belong to the walk, so the pointer is good only until the walk is replaced or
    // dropped. Before departure there is none.
    return d && d->path ? &d->path->getTiles() : nullptr;
}

CCity* CWorkTransport::targetCity(const CWork& work)
{
    const TTransportData* d = data(work);
    return d ? d->target : nullptr;
}

char* CWorkTransport::targetText(const CWork& work, char* buffer, std::size_t size)
{
    // With no room even for the terminator the buffer is left untouched.
    if (size == 0)
        return buffer;
    buffer[0] = '\0';
    if (const CCity* city = targetCity(work))
        formatText(buffer, size, "%s", city->getName());
    return buffer;
}

void CWorkTransport::save(const CWork& work, CTextBuffer& out)
{
    work.saveBattleData(out);
    const TTransportData* d = data(work);
    if (!d)
        return;
    // Cities are written as ids, which load turns back into pointers.
    worksave::appendf(
        out,
        "      <workdata beginposx=\"%d\"beginposy=\"%d\"originalcity=\"%d\"targetcity=\"%d\"return=\"%d\""
        "rob=\"%d\"/>\n",
        d->beginposx, d->beginposy, worksave::cityId(d->source), worksave::cityId(d->target), d->returnHome, d->rob);
    if (d->path)
        d->path->save(out);
}

bool CWorkTransport::load(CWork& work, const CXMLNode& element)
{
    bool ok = work.loadBattleData(element);
    TTransportData d;
    if (const CXMLNode w = element.firstChild("workdata")) {
        d.beginposx = worksave::intAttribute(w, "beginposx");
        d.beginposy = worksave::intAttribute(w, "beginposy");
        d.returnHome = worksave::intAttribute(w, "return");
        d.source = worksave::savedCity(worksave::intAttribute(w, "originalcity"), "transport source");
        d.target = worksave::savedCity(worksave::intAttribute(w, "targetcity"), "transport target");
        // A save without this attribute keeps the field's default.
        if (w.attribute("rob"))
            d.rob = worksave::intAttribute(w, "rob");
    }
    // A missing target makes load return false, yet the data is still stored below; in the
    // departure phase, depart then disbands the force.
    if (!d.target) {
        cocos2d::log("transport of general %d: no target city in the save", work.getGeneralId());
        ok = false;
    }
    if (const CXMLNode p = element.firstChild("transportwork")) {
        d.path = std::make_unique<CTransportWalk>();
        // An unreadable route is no failure of the load: the walk is dropped and the march finds a
        // new one.
        if (!d.path->load(p, &work)) {
            d.path.reset();
            // The route is found again on the next day.
            work.setPhase(kRouting);
        }
    }
    work.typeData = std::move(d);
    return ok;
}
