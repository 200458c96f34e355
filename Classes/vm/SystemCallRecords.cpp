/*
 * Turns the AI queries' info structures into the flat cell records a script program reads. Each
 * writer sends its fields through a CRecordCells cursor, which moves forward as it writes, so the
 * order of the statements is the record's layout. Host pointers become handles on the way, which
 * can add entries to the machine's handle table. recordImage picks the writer that suits a handle
 * and returns the record as bytes.
 */
#include "vm/SystemCallRecords.h"

#include "ai/AiArmyQueries.h"
#include "ai/AiCampQueries.h"
#include "ai/AiCityQueries.h"
#include "ai/AiGeneralQueries.h"
#include "vm/SystemCallSupport.h"

#include <cstring>

// Copied bytewise, so the destination needs no alignment. The cursor does not check for an end
// here: the caller provides room for the whole record.
void CRecordCells::cell(std::int32_t value)
{
    std::memcpy(m_at, &value, kCellBytes);
    m_at += kCellBytes;
}

void CRecordCells::real(float value)
{
    cell(floatResultBits(value));
}

// A null object is written as 0, the null handle; an object not yet in the table gets its handle
// here.
void CRecordCells::ref(HandleKind kind, const void* object)
{
    cell(m_vm.handles.handleOf(kind, object));
}

// The field is cleared first and at most bytes - 1 characters are copied, so a terminating zero
// always remains. In a field of 8, a name of 10 characters keeps its first 7. The cursor moves by
// the full width whatever the text's length, and bytes must be at least 1.
void CRecordCells::text(const char* text, std::uint32_t bytes)
{
    std::memset(m_at, 0, bytes);
    if (text)
        std::memcpy(m_at, text, strnlen(text, bytes - 1));
    m_at += bytes;
}

// The cells written here must add up to kGeneralInfoCells: writeTroopsInfo skips by that constant
// for an empty slot, and recordImage sizes its buffer with it.
void writeGeneralInfo(CRecordCells& out, const GeneralInfo& info)
{
    out.ref(HandleKind::General, info.general);
    out.cell(info.id);
    out.text(info.name, GeneralInfo::kNameBytes);
    for (int v : info.abilities)
        out.cell(v);
    for (int v : info.skills)
        out.cell(v);
    for (int v : info.personality)
        out.cell(v);
    out.ref(HandleKind::Camp, info.camp);
    out.ref(HandleKind::City, info.city);
    for (int v : {info.maxSoldiers, info.conscriptCapacity, info.score, info.officialType, info.loyalty, info.prestige,
                  info.notoriety})
        out.cell(v);
    for (float v : info.commandRatings)
        out.real(v);
    out.cell(info.isCampLeader);
    for (int v : info.subcampPosts)
        out.cell(v);
    out.cell(info.subcampId);
}

// A city without owner or satrap gets 0 in those cells. Fields added in the middle would shift the
// cells after them, which the program reads by position.
void writeCityInfo(CRecordCells& out, const CityInfo& info)
{
    out.ref(HandleKind::City, info.city);
    out.cell(info.id);
    out.ref(HandleKind::Camp, info.owner);
    out.ref(HandleKind::General, info.satrap);
    for (int v : {info.area, info.people, info.troops, info.soldierPool, info.level, info.isCapital, info.isPlayerCity})
        out.cell(v);
    for (int v : info.effective)
        out.cell(v);
    out.cell(info.safety);
    out.cell(info.effectiveSupport);
    for (int v : info.raw)
        out.cell(v);
    for (int v : info.maxima)
        out.cell(v);
    for (int v : info.subcampTargets)
        out.cell(v);
    for (int v : info.subcampStoreTargets)
        out.cell(v);
    for (int v : {info.constant, info.foodExpense, info.garrisonFoodCost, info.garrisonMoneyCost, info.salaries,
                  info.money, info.food, info.officerCount})
        out.cell(v);
    for (int v : info.policy)
        out.cell(v);
    for (int v : {info.inFirstSiteGroup, info.inSecondSiteGroup, info.subcampId, info.isSeat})
        out.cell(v);
}

void writeCampInfo(CRecordCells& out, const CampInfo& info)
{
    out.ref(HandleKind::Camp, info.camp);
    out.cell(info.id);
    for (int v : info.technologies)
        out.cell(v);
    out.ref(HandleKind::General, info.leader);
    out.ref(HandleKind::City, info.capital);
    out.cell(info.cityCount);
    out.cell(info.townCount);
    out.cell(info.hasPolicyInfo);
    // A null target still takes its cell, as 0, so the ratings after the list keep their place.
    for (const CCity* city : info.policyTargets)
        out.ref(HandleKind::City, city);
    for (float v : info.campBuff)
        out.real(v);
}

// A garrison unit leaves the weapon and boat cells unwritten but still passes over them, so
// soldiers and the fields after it sit at the same offset in both forms.
void writeArmyUnitInfo(CRecordCells& out, const ArmyUnitInfo& info, bool garrison)
{
    out.ref(HandleKind::ArmyUnit, info.unit);
    out.cell(info.index);
    out.cell(info.armyType);
    if (garrison) {
        out.skip(2);
    } else {
        out.cell(info.weaponType);
        out.cell(info.boatType);
    }
    for (int v : {info.soldiers, info.wounded, info.state, info.experience, info.morale, info.energy})
        out.cell(v);
}

void writeArmyTypeInfo(CRecordCells& out, const ArmyTypeInfo& info)
{
    out.skip(1);
    out.cell(info.type);
    out.cell(info.typeClass);
    for (int v : info.values)
        out.cell(v);
}

// The record runs through the leader, all main generals, all vice generals, then all units, and
// ends with food and money. The leader is written in full whatever the slots hold.
void writeTroopsInfo(CRecordCells& out, const TroopsInfo& info)
{
    out.ref(HandleKind::Work, info.work);
    out.cell(info.type);
    out.ref(HandleKind::Camp, info.camp);
    out.ref(HandleKind::City, info.city);
    writeGeneralInfo(out, info.leader);
    // An empty slot sets only its references to null; the rest keeps what the program's buffer held.
    for (int pass = 0; pass < 2; ++pass) {
        const GeneralInfo* list = pass == 0 ? info.mainGenerals : info.viceGenerals;
        for (int slot = 0; slot < TroopsInfo::kSlots; ++slot) {
            // One flag per slot covers its main general, its vice general and its unit alike.
            if (info.slotFilled[slot]) {
                writeGeneralInfo(out, list[slot]);
            } else {
                out.cell(0);
                out.skip(kGeneralInfoCells - 1);
            }
        }
    }
    for (int slot = 0; slot < TroopsInfo::kSlots; ++slot) {
        if (info.slotFilled[slot]) {
            writeArmyUnitInfo(out, info.units[slot], false);
        } else {
            // One cell written and the others skipped make up a full unit, so the next slot, and
            // food and money at the end, stay in place.
            out.cell(0);
            out.skip(kArmyUnitInfoCells - 1);
        }
    }
    out.cell(info.food);
    out.cell(info.money);
}

void writeBattlefieldMapInfo(CRecordCells& out, const BattlefieldMapInfo& info)
{
    out.ref(HandleKind::BattlefieldMap, info.map);
    out.cell(info.id);
    out.text(info.fileName, BattlefieldMapInfo::kFileNameBytes);
    // The runs are reached through plain pointers, which carry no length, so the four cells of
    // each are spelled out in the loop.
    for (const int* run : {info.attPosition, info.defPosition})
        for (int k = 0; k < 4; ++k)
            out.cell(run[k]);
    for (int v : info.weapon)
        out.cell(v);
    for (const int* run : {info.boat, info.cityDefLv})
        for (int k = 0; k < 4; ++k)
            out.cell(run[k]);
}

void writeGameSettings(CRecordCells& out, const GameSettingsInfo& info)
{
    // The skipped cell still counts, so a setting's index in the array is also its cell number in
    // the record.
    for (int cell = 0; cell < GameSettingsInfo::kCells; ++cell) {
        if (cell == GameSettingsInfo::kUntouchedCell)
            out.skip(1);
        else
            out.cell(info.cells[cell]);
    }
}

namespace {

// Fills an Info and writes it into a new buffer; a fill that fails gives an empty vector. The
// buffer starts as zeros, so cells a writer skips read 0 here instead of keeping a program's old
// contents. The cell count must match what the writer covers.
template <class Info, class Fill, class Write>
std::vector<std::uint8_t> imageOf(TVmMachine& vm, std::uint32_t cells, Fill fill, Write write)
{
    Info info;
    if (!fill(info))
        return {};
    std::vector<std::uint8_t> bytes(cells * kCellBytes, 0);
    CRecordCells out(vm, bytes.data());
    write(out, info);
    return bytes;
}

} // namespace

// A handle carries one kind, so the order of the tests does not decide the result. An empty vector
// means that no test took the handle or that the query for its record failed.
std::vector<std::uint8_t> recordImage(TVmMachine& vm, std::int32_t handle)
{
    if (CGeneral* g = liveGeneral(vm, handle))
        return imageOf<GeneralInfo>(
            vm, kGeneralInfoCells, [g](GeneralInfo& i) { return aiGetGeneralInfo(g, &i); }, writeGeneralInfo);
    if (CCity* c = liveCity(vm, handle))
        return imageOf<CityInfo>(
            vm, kCityInfoCells, [c](CityInfo& i) { return aiGetCityInfo(c, &i); }, writeCityInfo);
    if (CCamp* camp = liveCamp(vm, handle))
        return imageOf<CampInfo>(
            vm, kCampInfoCells, [camp](CampInfo& i) { return aiGetCampInfo(camp, &i); }, writeCampInfo);
    // The unit is written in its full form, with the weapon and boat cells, since a handle does
    // not tell whether it belongs to a garrison.
    if (CArmyUnit* u = liveArmyUnit(vm, handle))
        return imageOf<ArmyUnitInfo>(
            vm, kArmyUnitInfoCells, [u](ArmyUnitInfo& i) { return aiGetArmyUnitInfo(u, &i); },
            [](CRecordCells& out, const ArmyUnitInfo& i) { writeArmyUnitInfo(out, i, false); });
    if (CWork* w = liveWork(vm, handle))
        return imageOf<TroopsInfo>(
            vm, kTroopsInfoCells, [w](TroopsInfo& i) { return aiGetTroopsInfo(w, &i); }, writeTroopsInfo);
    return {};
}
