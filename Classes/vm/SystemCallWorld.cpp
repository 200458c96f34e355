// The records and world queries as system calls. Every handle cell is checked for its kind and liveness and
// every record or list is written only where it fits inside the memory block; a refusal answers 0 and writes
// nothing.

#include "ai/AiArmyQueries.h"
#include "ai/AiCampQueries.h"
#include "ai/AiCityQueries.h"
#include "ai/AiGeneralQueries.h"
#include "vm/SystemCallRecords.h"
#include "vm/SystemCallSupport.h"
#include "vm/SystemCalls.h"

#include <vector>

namespace {

// Army types run from 0 to 31 here. The same number sizes the flag list that
// sysRecruitableArmyTypes writes, so the index checks and that list change together.
constexpr int kArmyTypeSlots = 32;
constexpr int kPolicyAreas = 7;
// Soldier counts beyond any city's people are no question a rule answers.
constexpr int kMaxSoldierQuestion = 1000000;

// The common path of the record calls. The destination is checked for the whole record first, then
// fill gathers the values into a host-side Info, and only after it succeeds does write put cells
// into the block. A refusal therefore leaves no half-written record. Success answers the record's
// address, which the program can test against 0.
template <class Info, class Fill, class Write>
std::int32_t fillRecord(TVmMachine& vm, std::int32_t address, std::uint32_t cells, Fill fill, Write write)
{
    std::uint8_t* at = recordAt(vm, address, cells);
    if (!at)
        return 0;
    Info info;
    if (!fill(info))
        return 0;
    CRecordCells out(vm, at);
    write(out, info);
    return address;
}

// The general a record passed by the program names (its first cell); null when the record or handle is bad.
CGeneral* recordGeneral(TVmMachine& vm, std::int32_t address)
{
    // The whole record of 88 cells, 352 bytes, must fit although only its first cell is read. The
    // short-circuit keeps readCell from running on a record that does not fit.
    std::int32_t cell = 0;
    return recordAt(vm, address, kGeneralInfoCells) && vm.memory.readCell(address, cell) ? liveGeneral(vm, cell)
                                                                                         : nullptr;
}

std::int32_t sysGeneralInfoById(TVmMachine& vm, const TSysCallArgs& a, int)
{
    return fillRecord<GeneralInfo>(
        vm, a[1], kGeneralInfoCells, [&](GeneralInfo& i) { return aiGetGeneralInfoById(a[0], &i) != nullptr; },
        writeGeneralInfo);
}

std::int32_t sysGeneralInfo(TVmMachine& vm, const TSysCallArgs& a, int)
{
    // The handle is resolved before the destination is checked, and a null general is not refused
    // here. If the record fits, the answer of aiGetGeneralInfo decides. The work, city, camp and
    // army unit versions below follow the same pattern.
    CGeneral* g = liveGeneral(vm, a[0]);
    return fillRecord<GeneralInfo>(
        vm, a[1], kGeneralInfoCells, [&](GeneralInfo& i) { return aiGetGeneralInfo(g, &i) != nullptr; },
        writeGeneralInfo);
}

// Only the general is taken from the program's record; its other cells are not read, so values the
// program changed there do not reach the aptitude functions. Numbers 28 to 32 have their own case
// and 33 takes the default.
std::int32_t sysAptitude(TVmMachine& vm, const TSysCallArgs& a, int number)
{
    GeneralInfo info;
    info.general = recordGeneral(vm, a[0]);
    if (!info.general)
        return 0;
    switch (number) {
    case 28:
        return aiMilitaryAptitude(&info);
    case 29:
        return aiMartialAptitude(&info);
    case 30:
        return aiStrategyAptitude(&info);
    case 31:
        return aiAdministrationAptitude(&info);
    case 32:
        return aiDiplomacyAptitude(&info);
    default:
        return aiRecruitAptitude(&info);
    }
}

// Both records must name a live general before the relation is touched. The program gets 0 in
// either case, so the answer does not tell whether anything was added.
std::int32_t sysAddRelation(TVmMachine& vm, const TSysCallArgs& a, int)
{
    GeneralInfo from, toward;
    from.general = recordGeneral(vm, a[0]);
    toward.general = recordGeneral(vm, a[1]);
    if (from.general && toward.general)
        aiAddRelation(&from, &toward, a[2]);
    return 0;
}

std::int32_t sysRankGenerals(TVmMachine& vm, const TSysCallArgs& a, int)
{
    std::vector<CGeneral*> input, output;
    const int count = a[1];
    // The code is tested before any memory is read, so an unknown one reaches aiRankGenerals with
    // an empty input and its output is dropped.
    if (a[2] < 0 || a[2] >= kRankCodeCount) {
        aiRankGenerals(input, a[2], output); // the unknown code's debug line
        return 0;
    }
    // The output must have room for as many cells as the input before ranking starts: 5 generals
    // need 20 bytes at a[0] and 20 at a[3]. The input has been copied into a host list by the time
    // results are written, so both addresses may be the same and the list is then ranked in place.
    if (count <= 0 || !readGeneralList(vm, a[0], count, input) ||
        !recordAt(vm, a[3], static_cast<std::uint32_t>(count)))
        return 0;
    if (aiRankGenerals(input, a[2], output))
        writeHandleList(vm, a[3], count, HandleKind::General, output);
    return 0;
}

std::int32_t sysCanLeadArmyType(TVmMachine& vm, const TSysCallArgs& a, int)
{
    CGeneral* g = liveGeneral(vm, a[0]);
    // The type must lie in 0 to 31; a[2] is passed on as it came.
    if (!g || a[1] < 0 || a[1] >= kArmyTypeSlots)
        return 0;
    return aiCanLeadArmyType(g, a[1], a[2]);
}

std::int32_t sysTroopsInfo(TVmMachine& vm, const TSysCallArgs& a, int)
{
    CWork* work = liveWork(vm, a[0]);
    return fillRecord<TroopsInfo>(
        vm, a[1], kTroopsInfoCells, [&](TroopsInfo& i) { return aiGetTroopsInfo(work, &i) != nullptr; },
        writeTroopsInfo);
}

std::int32_t sysDevelopmentCost(TVmMachine& vm, const TSysCallArgs& a, int)
{
    const CCity* city = liveCity(vm, a[0]);
    return city ? aiDevelopmentCost(city, a[1], a[2]) : 0;
}

std::int32_t sysCityInfoById(TVmMachine& vm, const TSysCallArgs& a, int)
{
    return fillRecord<CityInfo>(
        vm, a[1], kCityInfoCells, [&](CityInfo& i) { return aiGetCityInfoById(a[0], &i) != nullptr; }, writeCityInfo);
}

std::int32_t sysCityInfo(TVmMachine& vm, const TSysCallArgs& a, int)
{
    CCity* city = liveCity(vm, a[0]);
    return fillRecord<CityInfo>(
        vm, a[1], kCityInfoCells, [&](CityInfo& i) { return aiGetCityInfo(city, &i) != nullptr; }, writeCityInfo);
}

// One handler for nine single-value questions about a city, so the handle check is written once.
// Number 68 yields a float and goes back as bits; the others go back as integers. The default
// stands for 119, so a number newly bound to this handler needs its own case or it would be
// answered as incoming soldiers.
std::int32_t sysCityValue(TVmMachine& vm, const TSysCallArgs& a, int number)
{
    const CCity* city = liveCity(vm, a[0]);
    if (!city)
        return 0;
    switch (number) {
    case 68:
        return floatResultBits(aiCityDefenceFactor(city));
    case 71:
        return aiCityTroops(city);
    case 72:
        return aiCityMoney(city);
    case 73:
        return aiCityFood(city);
    case 76:
        return aiCityArea(city);
    case 92:
        return aiGarrisonStrength(city);
    case 93:
        return aiCityHasDisaster(city);
    case 94:
        return aiIsCityUnderThreat(city);
    default:
        return aiIncomingSoldiers(city);
    }
}

std::int32_t sysListCityGenerals(TVmMachine& vm, const TSysCallArgs& a, int)
{
    CCity* city = liveCity(vm, a[0]);
    // The capacity a[2] limits both the query and the writing. The answer is the number of handles
    // written, which is smaller than the list when the block ends first.
    if (!city || a[2] <= 0)
        return 0;
    std::vector<CGeneral*> list;
    aiListCityGenerals(city, a[1], a[2], list);
    return writeHandleList(vm, a[3], a[2], HandleKind::General, list);
}

std::int32_t sysGarrisonInfo(TVmMachine& vm, const TSysCallArgs& a, int)
{
    CCity* city = liveCity(vm, a[0]);
    if (!city || a[1] < 0 || a[1] >= kArmyTypeSlots)
        return 0;
    // The flag true marks a garrison slot, for which no weapon or boat type is written.
    // sysArmyUnitInfo uses the same record layout with false.
    return fillRecord<ArmyUnitInfo>(
        vm, a[2], kArmyUnitInfoCells, [&](ArmyUnitInfo& i) { return aiGetGarrisonInfo(city, a[1], &i) != nullptr; },
        [](CRecordCells& out, const ArmyUnitInfo& i) { writeArmyUnitInfo(out, i, true); });
}

std::int32_t sysListNeighbours(TVmMachine& vm, const TSysCallArgs& a, int)
{
    CCity* city = liveCity(vm, a[0]);
    if (!city)
        return 0;
    std::vector<CCity*> list;
    aiListNeighbourCities(city, a[1], list);
    // No capacity is passed: the list stops where the block does.
    return writeHandleList(vm, a[2], static_cast<int>(list.size()), HandleKind::City, list);
}

// The area number is not a handle, so there is nothing to look up and the query gets it unchanged.
// As with the neighbours, only the block's end limits the list: with 3 cities and room for 2
// cells, 2 are written and 2 is the answer.
std::int32_t sysListAreaCities(TVmMachine& vm, const TSysCallArgs& a, int)
{
    std::vector<CCity*> list;
    aiListAreaCities(a[0], list);
    return writeHandleList(vm, a[1], static_cast<int>(list.size()), HandleKind::City, list);
}

std::int32_t sysRecruitableArmyTypes(TVmMachine& vm, const TSysCallArgs& a, int)
{
    const CCity* city = liveCity(vm, a[0]);
    // All 32 cells must fit before the query runs, so the loop below cannot stop halfway through
    // the list.
    if (!city || !recordAt(vm, a[1], kArmyTypeSlots))
        return 0;
    int flags[kArmyTypeSlots] = {};
    const int count = aiListRecruitableArmyTypes(city, flags);
    // Starts at type 1: cell 0 of the program's list keeps its old content, so the program cannot
    // rely on it being cleared.
    for (int type = 1; type < kArmyTypeSlots; ++type)
        vm.memory.writeCell(a[1] + type * static_cast<std::int32_t>(kCellBytes), flags[type]);
    return count;
}

// Takes a city record at a[0] and the wanted policy at a[1]. The policy is copied to a host array,
// which aiSetCityPolicy can alter, and what it holds afterwards goes into the record's policy
// cells, not back to a[1]. The answer is 0 on success as well as on refusal.
std::int32_t sysSetCityPolicy(TVmMachine& vm, const TSysCallArgs& a, int)
{
    std::int32_t cityCell = 0;
    // Both ranges are checked before anything is read. The city comes from the record's first
    // cell, so the record must still carry the handle it was filled with.
    if (!recordAt(vm, a[0], kCityInfoCells) || !recordAt(vm, a[1], CityInfo::kPolicyCells) ||
        !vm.memory.readCell(a[0], cityCell))
        return 0;
    CityInfo record;
    record.city = liveCity(vm, cityCell);
    int policy[CityInfo::kPolicyCells] = {};
    for (int k = 0; k < CityInfo::kPolicyCells; ++k)
        vm.memory.readCell(a[1] + k * static_cast<std::int32_t>(kCellBytes), policy[k]);
    if (!aiSetCityPolicy(&record, policy))
        return 0;
    // The policy starts at cell 44 of the record, which is 44 * 4 = 176 bytes after its start. A
    // record at address 1000 has it from 1176. This must agree with the layout that writeCityInfo
    // produces.
    const std::int32_t policyAt = a[0] + static_cast<std::int32_t>(kCityInfoPolicyCell * kCellBytes);
    for (int k = 0; k < CityInfo::kPolicyCells; ++k)
        vm.memory.writeCell(policyAt + k * static_cast<std::int32_t>(kCellBytes), policy[k]);
    return 0;
}

std::int32_t sysArmyTypeInfo(TVmMachine& vm, const TSysCallArgs& a, int)
{
    return fillRecord<ArmyTypeInfo>(
        vm, a[1], kArmyTypeInfoCells, [&](ArmyTypeInfo& i) { return aiGetArmyTypeInfo(a[0], &i) != nullptr; },
        writeArmyTypeInfo);
}

std::int32_t sysArmyUnitInfo(TVmMachine& vm, const TSysCallArgs& a, int)
{
    CArmyUnit* unit = liveArmyUnit(vm, a[0]);
    return fillRecord<ArmyUnitInfo>(
        vm, a[1], kArmyUnitInfoCells, [&](ArmyUnitInfo& i) { return aiGetArmyUnitInfo(unit, &i) != nullptr; },
        [](CRecordCells& out, const ArmyUnitInfo& i) { writeArmyUnitInfo(out, i, false); });
}

std::int32_t sysCampInfoById(TVmMachine& vm, const TSysCallArgs& a, int)
{
    return fillRecord<CampInfo>(
        vm, a[1], kCampInfoCells, [&](CampInfo& i) { return aiGetCampInfoById(a[0], &i) != nullptr; }, writeCampInfo);
}

std::int32_t sysCampInfo(TVmMachine& vm, const TSysCallArgs& a, int)
{
    CCamp* camp = liveCamp(vm, a[0]);
    return fillRecord<CampInfo>(
        vm, a[1], kCampInfoCells, [&](CampInfo& i) { return aiGetCampInfo(camp, &i) != nullptr; }, writeCampInfo);
}

// The record serves only to name the camp through its first cell, but all 497 cells must fit. A
// refusal answers 0, which a program reading the result as a float sees as 0.0.
std::int32_t sysCampTechPlus(TVmMachine& vm, const TSysCallArgs& a, int)
{
    std::int32_t cell = 0;
    if (!recordAt(vm, a[0], kCampInfoCells) || !vm.memory.readCell(a[0], cell))
        return 0;
    CampInfo info;
    info.camp = liveCamp(vm, cell);
    return info.camp ? floatResultBits(aiCampTechPlus(&info, a[1])) : 0;
}

std::int32_t sysCampValid(TVmMachine& vm, const TSysCallArgs& a, int)
{
    // The handle is not refused here: one that is no longer live reaches aiIsCampValid as null,
    // and the answer comes from there.
    return aiIsCampValid(liveCamp(vm, a[0]));
}

std::int32_t sysListCampCities(TVmMachine& vm, const TSysCallArgs& a, int)
{
    CCamp* camp = liveCamp(vm, a[0]);
    // In this call and the allied camps one, the address is a[1] and the capacity a[2].
    // sysListCityGenerals has its capacity in a[2] too, but its address in a[3].
    if (!camp || a[2] <= 0)
        return 0;
    std::vector<CCity*> list;
    aiListCampCities(camp, a[2], list);
    return writeHandleList(vm, a[1], a[2], HandleKind::City, list);
}

std::int32_t sysListAlliedCamps(TVmMachine& vm, const TSysCallArgs& a, int)
{
    CCamp* camp = liveCamp(vm, a[0]);
    if (!camp || a[2] <= 0)
        return 0;
    std::vector<CCamp*> list;
    aiListAlliedCamps(camp, a[2], list);
    return writeHandleList(vm, a[1], a[2], HandleKind::Camp, list);
}

// Number 87 copies the camp's areas to the program and 88 takes them from it. Either way 7 cells,
// 28 bytes, must fit at a[1], so the loops need no check of their own and no partial set reaches
// aiSetCampPolicyAreas.
std::int32_t sysPolicyAreas(TVmMachine& vm, const TSysCallArgs& a, int number)
{
    CCamp* camp = liveCamp(vm, a[0]);
    if (!camp || !recordAt(vm, a[1], kPolicyAreas))
        return 0;
    int cells[kPolicyAreas] = {};
    if (number == 87) {
        aiGetCampPolicyAreas(camp, cells);
        for (int k = 0; k < kPolicyAreas; ++k)
            vm.memory.writeCell(a[1] + k * static_cast<std::int32_t>(kCellBytes), cells[k]);
    } else {
        for (int k = 0; k < kPolicyAreas; ++k)
            vm.memory.readCell(a[1] + k * static_cast<std::int32_t>(kCellBytes), cells[k]);
        aiSetCampPolicyAreas(camp, cells);
    }
    return 0;
}

// The address that fillRecord answers is dropped, so unlike the other record calls this one
// answers 0 even when the settings were written.
std::int32_t sysGameSettings(TVmMachine& vm, const TSysCallArgs& a, int)
{
    fillRecord<GameSettingsInfo>(
        vm, a[0], kGameSettingsCells,
        [](GameSettingsInfo& i) {
            aiGetGameSettings(&i);
            return true;
        },
        writeGameSettings);
    return 0;
}

std::int32_t sysBattlefieldMapInfo(TVmMachine& vm, const TSysCallArgs& a, int)
{
    return fillRecord<BattlefieldMapInfo>(
        vm, a[1], kBattlefieldMapInfoCells,
        [&](BattlefieldMapInfo& i) { return aiGetBattlefieldMapInfo(a[0], &i) != nullptr; }, writeBattlefieldMapInfo);
}

std::int32_t sysGeneralWork(TVmMachine& vm, const TSysCallArgs& a, int)
{
    // The handle is issued with the kind Work, which is what liveWork asks for, so the result can
    // be passed as a[0] of call 37 to read the troops.
    return vm.handles.handleOf(HandleKind::Work, aiGetGeneralWork(liveGeneral(vm, a[0])));
}

std::int32_t sysConscriptionCost(TVmMachine& vm, const TSysCallArgs& a, int)
{
    const CCity* city = liveCity(vm, a[0]);
    // Both ends are allowed: 0 and 1000000 are passed on, while -1 and 1000001 answer 0.
    if (!city || a[1] < 0 || a[1] > kMaxSoldierQuestion)
        return 0;
    return aiConscriptionCost(city, a[1], a[2]);
}

std::int32_t sysRelationLevel(TVmMachine& vm, const TSysCallArgs& a, int)
{
    return aiRelationLevel(liveGeneral(vm, a[0]), liveGeneral(vm, a[1]));
}

std::int32_t sysArmyTypeClass(TVmMachine& vm, const TSysCallArgs& a, int)
{
    // The record is the second cell; the first is not read.
    std::int32_t type = 0;
    // The type is cell 2, so it is read 8 bytes into the record. The full 11 cells, 44 bytes, must
    // fit even though only this one is used.
    if (!recordAt(vm, a[1], kArmyUnitInfoCells) ||
        !vm.memory.readCell(a[1] + static_cast<std::int32_t>(kArmyUnitTypeCell * kCellBytes), type))
        return 0;
    // Only armyType is filled from the program's record; its other cells are not carried over.
    ArmyUnitInfo info;
    info.armyType = type;
    return aiArmyTypeClass(&info);
}

// The battle queries answer empty until the battle AI reads the battle layer: no battle unit or tile has a
// handle yet, so every unit or tile cell is refused.
std::int32_t sysBattleEmpty(TVmMachine&, const TSysCallArgs&, int)
{
    return 0;
}

} // namespace

// Fills this group's slots and leaves the others alone, among them 39 to 65. Where one handler
// serves several numbers, it tells them apart by the number passed with the call, so these loops
// and the handler's cases must stay in step.
void bindWorldSystemCalls(SystemCallHandler* t)
{
    t[26] = sysGeneralInfoById;
    t[27] = sysGeneralInfo;
    for (int n = 28; n <= 33; ++n)
        t[n] = sysAptitude;
    t[34] = sysAddRelation;
    t[35] = sysRankGenerals;
    t[36] = sysCanLeadArmyType;
    t[37] = sysTroopsInfo;
    t[38] = sysDevelopmentCost;
    t[66] = sysCityInfoById;
    t[67] = sysCityInfo;
    // These are the numbers sysCityValue switches on; 119 has no case there and takes the default.
    for (int n : {68, 71, 72, 73, 76, 92, 93, 94, 119})
        t[n] = sysCityValue;
    t[69] = sysListCityGenerals;
    t[70] = sysGarrisonInfo;
    t[74] = sysListNeighbours;
    t[75] = sysListAreaCities;
    t[77] = sysRecruitableArmyTypes;
    t[78] = sysSetCityPolicy;
    t[79] = sysArmyTypeInfo;
    t[80] = sysArmyUnitInfo;
    t[81] = sysCampInfoById;
    t[82] = sysCampInfo;
    t[83] = sysCampTechPlus;
    t[84] = sysCampValid;
    t[85] = sysListCampCities;
    t[86] = sysListAlliedCamps;
    t[87] = sysPolicyAreas;
    t[88] = sysPolicyAreas;
    t[89] = sysGameSettings;
    t[91] = sysBattlefieldMapInfo;
    t[96] = sysGeneralWork;
    t[97] = sysConscriptionCost;
    for (int n = 98; n <= 105; ++n)
        t[n] = sysBattleEmpty;
    t[117] = sysRelationLevel;
    t[120] = sysArmyTypeClass;
}
