// The strategic city actions' system calls. Every city and general cell must be a live handle of the machine's
// table; a bad one refuses the action (5) before it runs. The actions then look city and general up again by
// id and make their own checks.

#include "ai/AiCityActions.h"
#include "general/CGeneral.h"
#include "vm/SystemCallSupport.h"
#include "vm/SystemCalls.h"
#include "world/CCity.h"

#include <utility>
#include <vector>

namespace {

constexpr std::int32_t kRefused = 5;
// Bounds the count before it enters the size and address arithmetic; a full list is 64 cells.
constexpr int kMaxTransportArmies = 32;

using CityAction = int (*)(int cityId);
using GeneralAction = int (*)(int cityId, int generalId);
using DevelopAction = int (*)(int cityId, int generalId, int intensity);

// Ties a call number to an action that needs only a city id. The same rows bind the handlers and
// find the action when a call arrives.
struct CityActionRow {
    int number;
    CityAction action;
};

const CityActionRow kCityActions[] = {
    {44, aiRecruitFreeGeneral},
    {46, aiInciteDefection},
    {48, aiEmptyAction6},
    {50, aiLaunchAttack},
    {51, aiResearchTechnology},
    {54, aiEmptyAction1},
    {55, aiEmptyAction2},
    {56, aiEmptyAction3},
    {57, aiEmptyAction4},
    {58, aiExecuteEnemyCaptive},
    {59, aiAppointChiefOfficers},
    {60, aiChooseSatrap},
    {61, aiAssignOffices},
    {62, aiRunRandomStrategies},
    {63, aiRelocateToStronghold},
    {64, aiEmptyAction5},
    {65, aiRunOccasionalStrategies},
};

// Ordered by call number from 39: agriculture is 39, business 40, irrigation 41, safety 42 and
// defence 43.
constexpr DevelopAction kDevelopActions[] = {aiDevelopAgriculture, aiDevelopBusiness, aiDevelopIrrigation,
                                             aiDevelopSafety, aiDevelopDefence};

CityAction cityActionOf(int number)
{
    for (const CityActionRow& row : kCityActions)
        if (row.number == number)
            return row.action;
    return nullptr;
}

// These numbers must agree with the aiEmptyAction rows of kCityActions, or a call would be treated
// by the wrong rule for its city cell.
bool isEmptyAction(int number)
{
    return number == 48 || (number >= 54 && number <= 57) || number == 64;
}

// One handler serves all the rows, so the call number is what selects the action. The empty
// actions are sorted out before the city handle is looked up: a bad handle gives 5 for call 44 but
// not for call 48, which runs with city id 0.
std::int32_t sysCityAction(TVmMachine& vm, const TSysCallArgs& a, int number)
{
    CityAction action = cityActionOf(number);
    // The empty actions do nothing whatever they are given.
    if (isEmptyAction(number))
        return action ? action(0) : 0;
    CCity* city = liveCity(vm, a[0]);
    return city && action ? action(city->getId()) : kRefused;
}

std::int32_t sysDevelop(TVmMachine& vm, const TSysCallArgs& a, int number)
{
    CCity* city = liveCity(vm, a[0]);
    CGeneral* general = liveGeneral(vm, a[1]);
    if (!city || !general)
        return kRefused;
    // Call 41 gives index 2, irrigation. The handler is bound to 39..43 alone, which keeps the
    // index inside the array.
    return kDevelopActions[number - 39](city->getId(), general->getId(), a[2]);
}

std::int32_t sysTrainArmy(TVmMachine& vm, const TSysCallArgs& a, int)
{
    CCity* city = liveCity(vm, a[0]);
    CGeneral* general = liveGeneral(vm, a[1]);
    return city && general ? aiTrainArmy(city->getId(), general->getId()) : kRefused;
}

// The general cell is read and checked, though the action does not use him.
std::int32_t sysSeekCaptive(TVmMachine& vm, const TSysCallArgs& a, int)
{
    CCity* city = liveCity(vm, a[0]);
    return city && liveGeneral(vm, a[1]) ? aiSeekCaptive(city->getId()) : kRefused;
}

std::int32_t sysConscript(TVmMachine& vm, const TSysCallArgs& a, int)
{
    CCity* city = liveCity(vm, a[0]);
    CGeneral* general = liveGeneral(vm, a[1]);
    if (!city || !general)
        return kRefused;
    // Cells 2 to 5 go on as plain numbers; only the two handles are resolved here.
    return aiConscript(city->getId(), general->getId(), a[2], a[3], a[4], a[5]);
}

// The army list: count pairs of cells (army type, soldiers) from the address, all inside the block.
bool readArmyList(TVmMachine& vm, std::int32_t address, std::int32_t count, std::vector<std::pair<int, int>>& out)
{
    // A negative count must stop here, since the cast to unsigned below would turn it into a huge
    // one.
    if (count < 0 || count > kMaxTransportArmies)
        return false;
    // Without armies the address is not looked at, so the program may pass anything there.
    if (count == 0)
        return true;
    if (!recordAt(vm, address, static_cast<std::uint32_t>(count) * 2))
        return false;
    for (std::int32_t k = 0; k < count; ++k) {
        std::int32_t type = 0;
        std::int32_t soldiers = 0;
        // Pair k starts 2k cells after the address: pair 3 has its type in cell 6 and its soldiers
        // in cell 7.
        const std::int32_t at = address + k * 2 * static_cast<std::int32_t>(kCellBytes);
        if (!vm.memory.readCell(at, type) || !vm.memory.readCell(at + static_cast<std::int32_t>(kCellBytes), soldiers))
            return false;
        out.emplace_back(type, soldiers);
    }
    return true;
}

// Cells 0 to 2 are the source city, target city and general, 3 and 4 go on as numbers, and 5 and 6
// are the army list's address and count. The list is read only after all three handles have
// resolved, and a list that fails halfway is dropped with the refusal.
std::int32_t sysTransport(TVmMachine& vm, const TSysCallArgs& a, int)
{
    CCity* city = liveCity(vm, a[0]);
    CCity* target = liveCity(vm, a[1]);
    CGeneral* general = liveGeneral(vm, a[2]);
    std::vector<std::pair<int, int>> armies;
    if (!city || !target || !general || !readArmyList(vm, a[5], a[6], armies))
        return kRefused;
    return aiTransport(city->getId(), target->getId(), general->getId(), a[3], a[4], armies);
}

std::int32_t sysSendGeneral(TVmMachine& vm, const TSysCallArgs& a, int)
{
    CCity* city = liveCity(vm, a[0]);
    CCity* target = liveCity(vm, a[1]);
    return city && target ? aiSendGeneralToCity(city->getId(), target->getId()) : kRefused;
}

} // namespace

// The rows, the develop range and the single bindings together cover 39 to 65 without a gap or an
// overlap. The table must therefore reach at least index 65. A new city-only action needs just a
// row in kCityActions.
void bindCityActionSystemCalls(SystemCallHandler* t)
{
    for (const CityActionRow& row : kCityActions)
        t[row.number] = sysCityAction;
    for (int n = 39; n <= 43; ++n)
        t[n] = sysDevelop;
    t[45] = sysSeekCaptive;
    t[47] = sysConscript;
    t[49] = sysTrainArmy;
    t[52] = sysTransport;
    t[53] = sysSendGeneral;
}
