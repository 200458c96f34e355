/*
 * Turns the raw cells of a program into host objects or into ranges of its memory block, answering
 * null, 0 or false when a cell does not qualify. A handle is first looked up by kind; cities,
 * camps and army units are then searched for among the objects the managers hold, and a stale one
 * is forgotten by the handle table. Generals and works need only the lookup. Reading a list of
 * generals joins both sides: the range is measured first, then each cell goes through the handle
 * lookup.
 */
#include "vm/SystemCallSupport.h"

#include "general/CArmyUnit.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

namespace {

// The pointer is only compared and never followed, because a handle may outlive the city it was
// made for.
bool isManagedCity(const CCity* city)
{
    const CCityManager* cities = CCityManager::getInstance();
    for (int id = 0; id < cities->baseCityCount(); ++id)
        if (cities->findCity(id) == city)
            return true;
    for (const auto& extra : cities->getExtraCities())
        if (extra.get() == city)
            return true;
    return false;
}

bool isManagedCamp(const CCamp* camp)
{
    for (const auto& held : CCampManager::getInstance()->getCamps())
        if (held.get() == camp)
            return true;
    return false;
}

// Addresses are compared as integers because the unit may belong to no array at all. The remainder
// test accepts only the start of a slot: with units of 40 bytes, a first slot at 1000 and a count
// of 3, 1080 is slot 2, 1084 falls inside a slot and 1120 is past the end.
bool within(const CArmyUnit* unit, const CArmyUnit* first, int count)
{
    const auto at = reinterpret_cast<std::uintptr_t>(unit);
    const auto from = reinterpret_cast<std::uintptr_t>(first);
    return at >= from && at < from + sizeof(CArmyUnit) * static_cast<std::size_t>(count) &&
           (at - from) % sizeof(CArmyUnit) == 0;
}

// A garrison slot of a city the manager still has, or an army slot of a general's march.
bool isHeldArmyUnit(const CArmyUnit* unit)
{
    const CCityManager* cities = CCityManager::getInstance();
    for (int id = 0; id < cities->baseCityCount(); ++id)
        if (CCity* city = cities->findCity(id); city && within(unit, city->getArmySlots(), CCity::kSlotCount))
            return true;
    for (const auto& extra : cities->getExtraCities())
        if (within(unit, extra->getArmySlots(), CCity::kSlotCount))
            return true;
    for (const auto& record : CGeneralManager::getInstance()->getMadeRecords())
        if (record && within(unit, record->getWork()->troops.units, CTroops::kMaxArmies))
            return true;
    return false;
}

} // namespace

CGeneral* liveGeneral(TVmMachine& vm, std::int32_t handle)
{
    // General records keep their address for the whole run.
    return vm.handles.lookupAs<CGeneral>(handle, HandleKind::General);
}

CCity* liveCity(TVmMachine& vm, std::int32_t handle)
{
    CCity* city = vm.handles.lookupAs<CCity>(handle, HandleKind::City);
    // The table can still hold a city that the manager has dropped. It is forgotten by address,
    // without touching the object.
    if (city && !isManagedCity(city)) {
        vm.handles.forget(city);
        return nullptr;
    }
    return city;
}

CCamp* liveCamp(TVmMachine& vm, std::int32_t handle)
{
    CCamp* camp = vm.handles.lookupAs<CCamp>(handle, HandleKind::Camp);
    if (camp && !isManagedCamp(camp)) {
        vm.handles.forget(camp);
        return nullptr;
    }
    return camp;
}

CWork* liveWork(TVmMachine& vm, std::int32_t handle)
{
    // A work is held inside its general's record.
    return vm.handles.lookupAs<CWork>(handle, HandleKind::Work);
}

CArmyUnit* liveArmyUnit(TVmMachine& vm, std::int32_t handle)
{
    CArmyUnit* unit = vm.handles.lookupAs<CArmyUnit>(handle, HandleKind::ArmyUnit);
    if (unit && !isHeldArmyUnit(unit)) {
        vm.handles.forget(unit);
        return nullptr;
    }
    return unit;
}

std::uint8_t* recordAt(TVmMachine& vm, std::int32_t address, std::uint32_t cells)
{
    return vm.memory.translate(address, cells * kCellBytes);
}

// Part cells are rounded away: 10 bytes before the end make room for 2 cells. The contains test
// comes first so that the subtraction cannot go below zero.
int roomInCells(const TVmMachine& vm, std::int32_t address)
{
    if (!vm.memory.contains(address, 1))
        return 0;
    return static_cast<int>((vm.memory.size() - static_cast<std::uint32_t>(address)) / kCellBytes);
}

bool readGeneralList(TVmMachine& vm, std::int32_t address, int count, std::vector<CGeneral*>& list)
{
    // This bounds both the reserve and the loop, and guarantees that the reads below stay in the
    // block. A count of 0 passes for any address and gives an empty list.
    if (count < 0 || count > roomInCells(vm, address))
        return false;
    // Collected apart, so that one bad handle leaves the caller's list as it was.
    std::vector<CGeneral*> read;
    read.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        std::int32_t cell = 0;
        vm.memory.readCell(address + k * static_cast<std::int32_t>(kCellBytes), cell);
        CGeneral* g = liveGeneral(vm, cell);
        if (!g)
            return false;
        read.push_back(g);
    }
    list = std::move(read);
    return true;
}
