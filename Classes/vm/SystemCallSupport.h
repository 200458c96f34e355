#pragma once

#include "vm/SystemCallRecords.h"
#include "vm/VmMachine.h"

#include <cstdint>
#include <vector>

class CArmyUnit;
class CCamp;
class CCity;
class CGeneral;
class CWork;

// What every adapter does with its cells: a handle cell is looked up with the kind expected and the object's
// liveness checked (a city or camp must still be one of the managers'), an address cell is translated for the
// bytes it must hold. Anything that fails answers null, and the adapter answers 0 and touches nothing.

CGeneral* liveGeneral(TVmMachine& vm, std::int32_t handle);
CCity* liveCity(TVmMachine& vm, std::int32_t handle);
CCamp* liveCamp(TVmMachine& vm, std::int32_t handle);
CWork* liveWork(TVmMachine& vm, std::int32_t handle);
CArmyUnit* liveArmyUnit(TVmMachine& vm, std::int32_t handle);

// The whole record of cells cells at address, or null.
std::uint8_t* recordAt(TVmMachine& vm, std::int32_t address, std::uint32_t cells);
// How many cells fit from address to the block's end (0 for an address outside it).
int roomInCells(const TVmMachine& vm, std::int32_t address);

// Writes the objects' handles as cells from address, no more than capacity and no more than fit in the
// block; answers how many were written.
template <class T>
int writeHandleList(TVmMachine& vm, std::int32_t address, int capacity, HandleKind kind, const std::vector<T*>& list)
{
    const int room = roomInCells(vm, address);
    int count = static_cast<int>(list.size());
    count = count < capacity ? count : capacity;
    count = count < room ? count : room;
    for (int k = 0; k < count; ++k)
        vm.memory.writeCell(address + k * static_cast<std::int32_t>(kCellBytes), vm.handles.handleOf(kind, list[k]));
    return count < 0 ? 0 : count;
}

// Reads count general handles from address into list; false (list untouched) when any cell is outside the
// block or not a live general.
bool readGeneralList(TVmMachine& vm, std::int32_t address, int count, std::vector<CGeneral*>& list);
