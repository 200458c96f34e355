/*
 * Keeps the counters of one fight (soldiers brought, kills, prisoners, generals' experience, city
 * damage) and shares out experience at its end. Unit counters are keyed by the unit's address
 * inside its work's troops, so they hold only while those units stay in place. An address means
 * nothing in a save, so units are written by their main general's id and read back in two steps:
 * load parks them in pendingArmyInfo, and bindWorks attaches them once the works exist. Counting
 * calls ignore whatever has no entry.
 */
#include "game/CCombatStatistics.h"

#include "common/XMLDocment.h"
#include "game/ArmyStrength.h"
#include "game/CArmyUnitPowers.h"
#include "general/CArmyUnit.h"
#include "general/CWork.h"
#include "game/works/WorkSaveText.h"
#include "general/CArmyType.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"

#include <algorithm>
#include <map>

using namespace worksave;

namespace {

constexpr int kFightWork = 6;
constexpr int kAttachedForce = 7;
// A save holds at most this many counters of each kind; two forces cannot record more.
constexpr int kMaxSavedEntries = 2 * 2 * CTroops::kMaxArmies;

// Goes through all slots and skips those without soldiers or a main general, so these get no
// counters.
void recordSide(CCombatStatistics& stats, CWork* work)
{
    if (!work)
        return;
    for (CArmyUnit& unit : work->troops.units) {
        if (unit.soldiers <= 0 || !unit.general)
            continue;
        // The soldiers of this moment become the origin: a unit of 5000 starts as {5000, 0, 0}.
        // Later losses do not touch it, and the settlement and the experience shares build on
        // that.
        stats.armyInfo[&unit] = {unit.soldiers, 0, 0};
        // The zero entry matters, as addGeneralExp adds only to generals already in the map.
        stats.generalExp[unit.general] = 0;
        if (unit.viceGeneral)
            stats.generalExp[unit.viceGeneral] = 0;
    }
}

CWork* workOfGeneral(int id)
{
    // Saves write 0 for a missing work, so ids of 0 and below are not looked up.
    CGeneral* general = id > 0 ? savedGeneral(id, "combat statistics") : nullptr;
    return general ? general->getWork() : nullptr;
}

} // namespace

// Both works must have their full troops by now, since the origins are taken here.
CCombatStatistics::CCombatStatistics(CWork* first, CWork* second, CCity* fought)
    : firstWork(first), secondWork(second), city(fought)
{
    recordSide(*this, first);
    recordSide(*this, second);
}

// The ids and pending counters that load leaves for bindWorks are not copied, so a loaded source
// should be bound first. The copied map points to the same units as the source.
void CCombatStatistics::assignWorksAndCounters(const CCombatStatistics& other)
{
    firstWork = other.firstWork;
    secondWork = other.secondWork;
    city = other.city;
    generalExp = other.generalExp;
    armyInfo = other.armyInfo;
    def = other.def;
    agr = other.agr;
    bus = other.bus;
    irr = other.irr;
    saf = other.saf;
}

CCombatStatistics::TArmyInfo* CCombatStatistics::findArmyInfo(const CArmyUnit* unit)
{
    // The cast only fits the map's key type; nothing is changed through it. The match is by
    // address alone, without the fallback to the general that counterFor has.
    const auto it = armyInfo.find(const_cast<CArmyUnit*>(unit));
    return it == armyInfo.end() ? nullptr : &it->second;
}

int* CCombatStatistics::findGeneralExp(const CGeneral* general)
{
    const auto it = generalExp.find(const_cast<CGeneral*>(general));
    return it == generalExp.end() ? nullptr : &it->second;
}

void CCombatStatistics::sumArmyInfo(const CWork* work, TArmyInfo& out) const
{
    // Cleared first, so a null work or one without recorded units gives zeros. Units recorded with
    // 3000 and 2000 soldiers give an origin of 5000.
    out = {};
    if (!work)
        return;
    for (int i = 0; i < work->troops.usedCount(); ++i) {
        const auto it = armyInfo.find(const_cast<CArmyUnit*>(&work->troops.units[i]));
        if (it == armyInfo.end())
            continue;
        out.origin += it->second.origin;
        out.kill += it->second.kill;
        out.prison += it->second.prison;
    }
}

namespace {

// The unit's own counters, else those of the first recorded unit with the same main general.
CCombatStatistics::TArmyInfo* counterFor(std::map<CArmyUnit*, CCombatStatistics::TArmyInfo>& info,
                                         const CArmyUnit* unit)
{
    if (!unit)
        return nullptr;
    const auto it = info.find(const_cast<CArmyUnit*>(unit));
    if (it != info.end())
        return &it->second;
    // Without this test a unit with no general would match any recorded unit that has none either.
    if (!unit->general)
        return nullptr;
    // This reads through the stored pointers, so the recorded units must still exist. The map is
    // ordered by address, which decides who comes first if a general appears twice.
    for (auto& [recorded, counters] : info)
        if (recorded && recorded->general == unit->general)
            return &counters;
    return nullptr;
}

} // namespace

void CCombatStatistics::addKills(const CArmyUnit* unit, int n)
{
    if (TArmyInfo* counters = counterFor(armyInfo, unit))
        counters->kill += n;
}

void CCombatStatistics::recordPrisoner(const CArmyUnit* unit)
{
    if (TArmyInfo* counters = counterFor(armyInfo, unit))
        counters->prison += 1;
}

void CCombatStatistics::addGeneralExp(const CGeneral* general, int n)
{
    if (int* exp = findGeneralExp(general))
        *exp += n;
}

void CCombatStatistics::addCityDamage(const CCity* target, int defence, int agriculture, int business, int irrigation,
                                      int safety)
{
    // Only damage to the city fought over counts. The null test is needed because in a fight
    // without a city a null target would equal it.
    if (!target || target != city)
        return;
    def += defence;
    agr += agriculture;
    bus += business;
    irr += irrigation;
    saf += safety;
}

void CCombatStatistics::save(CTextBuffer& out) const
{
    // A missing work is written as 0, unlike the -1 that the fight's own element uses;
    // workOfGeneral treats both as none.
    appendf(out, "          <combatstatistics att0=\"%d\"att1=\"%d\"city=\"%d\">\n",
            firstWork ? firstWork->getGeneralId() : 0, secondWork ? secondWork->getGeneralId() : 0, cityId(city));
    appendf(out, "              <generalinfos>\n");
    for (const auto& [general, exp] : generalExp)
        appendf(out, "                  <generalinfo id=\"%d\"exp=\"%d\"/>\n", worksave::generalId(general), exp);
    appendf(out, "              </generalinfos>\n");
    appendf(out, "              <armyinfos>\n");
    for (const auto& [unit, c] : armyInfo)
        appendf(out, "                  <armyinfo id=\"%d\"origin=\"%d\"kill=\"%d\"prison=\"%d\"/>\n",
                unit ? worksave::generalId(unit->general) : -1, c.origin, c.kill, c.prison);
    appendf(out, "              </armyinfos>\n");
    appendf(out, "              <cityinfo  def=\"%d\"agr=\"%d\"bus=\"%d\"irr=\"%d\"saf=\"%d\"/>\n", def, agr, bus, irr,
            saf);
    appendf(out, "          </combatstatistics>\n");
}

// Returns 0 whether or not the element is there, so the answer does not tell if anything was read.
// Without the element all counters stay as they were.
int CCombatStatistics::load(const CXMLNode& node)
{
    const CXMLNode element = node.firstChild("combatstatistics");
    if (!element)
        return 0;
    // Only the numbers are kept, as the generals may not have their works yet; bindWorks looks
    // them up.
    att0 = intAttribute(element, "att0");
    att1 = intAttribute(element, "att1");
    const int cityNumber = intAttribute(element, "city");
    city = cityNumber > 0 ? savedCity(cityNumber, "combat statistics") : nullptr;
    int read = 0;
    const CXMLNode generals = element.firstChild("generalinfos");
    // The limit counts entries visited, including those whose general is not found, so an overlong
    // list cannot keep the loop going.
    for (CXMLNode g = generals ? generals.firstChild("generalinfo") : CXMLNode{}; g && read < kMaxSavedEntries;
         g = g.nextSiblingNamed("generalinfo"), ++read) {
        const int id = intAttribute(g, "id");
        if (CGeneral* general = id > 0 ? savedGeneral(id, "combat statistics") : nullptr)
            generalExp[general] = intAttribute(g, "exp");
    }
    // Each list has its own limit, so the count starts again.
    read = 0;
    const CXMLNode armies = element.firstChild("armyinfos");
    for (CXMLNode a = armies ? armies.firstChild("armyinfo") : CXMLNode{}; a && read < kMaxSavedEntries;
         a = a.nextSiblingNamed("armyinfo"), ++read)
        pendingArmyInfo.push_back(
            {intAttribute(a, "id"), intAttribute(a, "origin"), intAttribute(a, "kill"), intAttribute(a, "prison")});
    if (const CXMLNode damage = element.firstChild("cityinfo")) {
        def = intAttribute(damage, "def");
        agr = intAttribute(damage, "agr");
        bus = intAttribute(damage, "bus");
        irr = intAttribute(damage, "irr");
        saf = intAttribute(damage, "saf");
    }
    return 0;
}

// Needs the works to be restored. If either is missing or of the wrong type it returns before
// changing anything, and the pending entries are kept. The first must be a type 6 work, while the
// second may also be type 7.
void CCombatStatistics::bindWorks()
{
    CWork* first = workOfGeneral(att0);
    if (!first || first->getType() != kFightWork)
        return;
    CWork* second = workOfGeneral(att1);
    if (!second || (second->getType() != kFightWork && second->getType() != kAttachedForce))
        return;
    firstWork = first;
    secondWork = second;
    std::map<int, CArmyUnit*> byGeneral;
    // Goes slot by slot through both works. If a general id turns up twice, the later slot wins,
    // and within one slot the second work.
    for (int slot = 0; slot < CTroops::kMaxArmies; ++slot)
        for (CWork* work : {first, second})
            if (slot < work->troops.usedCount() && work->troops.units[slot].general)
                byGeneral[work->troops.units[slot].general->getId()] = &work->troops.units[slot];
    // An entry whose general leads no unit in either work any more is dropped.
    for (const TPendingArmyInfo& entry : pendingArmyInfo) {
        const auto it = byGeneral.find(entry.generalId);
        if (it != byGeneral.end())
            armyInfo[it->second] = {entry.origin, entry.kill, entry.prison};
    }
    pendingArmyInfo.clear();
}

namespace {

bool validUnit(const CArmyUnit& unit)
{
    const CArmyType* type = unit.getArmyType();
    return type && type->Type != 0;
}

// Counts the soldiers left at the time of the call, not those brought into the fight.
int soldiersOfValidUnits(const CWork& work)
{
    int total = 0;
    for (int i = 0; i < work.troops.usedCount(); ++i)
        if (validUnit(work.troops.units[i]))
            total += work.troops.units[i].soldiers;
    return total;
}

// What the unit's main general makes of it in this fight, by the soldiers it brought.
float fightPower(CCombatStatistics& stats, const CArmyUnit& unit)
{
    // A unit without an entry has origin 0 and so no power. With attack 80, defence 50 and 5000
    // soldiers brought, the power is 80 * 50 / 10000 * 5000 = 2000.
    const CCombatStatistics::TArmyInfo* info = stats.findArmyInfo(&unit);
    const float origin = info ? static_cast<float>(info->origin) : 0.0f;
    const CCamp* camp = unit.general ? unit.general->getCamp() : nullptr;
    const float defence = unitDefenceValue(unit.exp, unit.morale, unit.getArmyType(),
                                           CCamp::isValid(camp) ? camp->id : 0, unit.general, &unit);
    return unitAttackPower(unit, unit.general, nullptr) * defence / 10000.0f * origin;
}

// Every valid unit with a general shares the amount by its power and adds the fixed part.
void shareExp(CCombatStatistics& stats, CWork& side, float amount, float fixed)
{
    // The sum uses the same filter as the loop below, so the shares add up to the amount. With
    // powers 3000 and 1000, an amount of 100 and a fixed part of 150, the units get 225 and 175.
    float sum = 0;
    for (int i = 0; i < side.troops.usedCount(); ++i)
        if (validUnit(side.troops.units[i]) && side.troops.units[i].general)
            sum += fightPower(stats, side.troops.units[i]);
    for (int i = 0; i < side.troops.usedCount(); ++i) {
        const CArmyUnit& unit = side.troops.units[i];
        if (!validUnit(unit) || !unit.general)
            continue;
        // Without any power on the side (no recorded soldiers) only the fixed part is given, not a division by 0.
        const float share = sum > 0 ? fightPower(stats, unit) / sum * amount : 0.0f;
        // The fraction is cut off. The vice general gets the same full figure as the main general,
        // not a part of it.
        const int exp = static_cast<int>(share + fixed);
        unit.general->addExp(exp);
        if (unit.viceGeneral)
            unit.viceGeneral->addExp(exp);
    }
}

} // namespace

void CCombatStatistics::awardBattleExp(CWork* first, CWork* second, int result)
{
    // Here x is the winner and y the beaten side when the result is 2 or 3. Any other result is
    // treated like 2 for the shares.
    CWork* x = result == 3 ? first : second;
    CWork* y = result == 3 ? second : first;
    if (!x || !y)
        return;
    // These are the soldiers still standing, so the call must come while the works still hold
    // their troops.
    const float bX = static_cast<float>(soldiersOfValidUnits(*x));
    const float dY = static_cast<float>(soldiersOfValidUnits(*y));
    // At least 1, as both counts are used as divisors below.
    const float nX = static_cast<float>(std::max(1, x->troops.usedCount()));
    const float nY = static_cast<float>(std::max(1, y->troops.usedCount()));
    TArmyInfo started;
    sumArmyInfo(x, started);
    // With nothing recorded the divisor is 1 instead of 0.
    const float k = started.origin > 0 ? static_cast<float>(started.origin) : 1.0f;
    // Two winning units against three beaten ones with 1000 soldiers left share 20 and get 3 * 25
    // / 2 + 150 = 187.5 each on top.
    shareExp(*this, *x, dY * 0.02f, nY * 25.0f / nX + 150.0f);
    // The beaten side's fixed part shrinks with the winner's losses. If the two winning units kept
    // 4000 of 5000 soldiers, the three beaten ones share 80 and get 2 * 25 / 3 * 0.8, about 13.3,
    // each.
    shareExp(*this, *y, bX * 0.02f, (nX * 25.0f / nY) * bX / k);
    // Only a decided fight has a beaten side, so for other results no prisoners are released.
    if (result == 2 || result == 3)
        y->releasePrisoners();
}
