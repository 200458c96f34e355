#pragma once

#include "ai/AiRecords.h"
#include "vm/VmMachine.h"

#include <cstdint>
#include <vector>

// The AI records as a program sees them: 32-bit cells, every reference a handle of the machine's table.
inline constexpr std::uint32_t kCellBytes = 4;
inline constexpr std::uint32_t kGeneralInfoCells = 88;
inline constexpr std::uint32_t kCityInfoCells = 98;
inline constexpr std::uint32_t kCampInfoCells = 497;
inline constexpr std::uint32_t kArmyUnitInfoCells = 11;
inline constexpr std::uint32_t kArmyTypeInfoCells = 19;
inline constexpr std::uint32_t kTroopsInfoCells = 4 + 13 * kGeneralInfoCells + 6 * kArmyUnitInfoCells + 2;
inline constexpr std::uint32_t kGameSettingsCells = 100;
inline constexpr std::uint32_t kBattlefieldMapInfoCells = 29;
inline constexpr std::uint32_t kCityInfoPolicyCell = 44;
inline constexpr std::uint32_t kArmyUnitTypeCell = 2;

// Writes cells from a translated address; the caller has checked that the whole record fits.
class CRecordCells {
public:
    CRecordCells(TVmMachine& vm, std::uint8_t* at) : m_vm(vm), m_at(at) {}
    void cell(std::int32_t value);
    void real(float value);
    void ref(HandleKind kind, const void* object);
    void text(const char* text, std::uint32_t bytes);
    void skip(std::uint32_t cells) { m_at += cells * kCellBytes; }

private:
    TVmMachine& m_vm;
    std::uint8_t* m_at;
};

void writeGeneralInfo(CRecordCells& out, const GeneralInfo& info);
void writeCityInfo(CRecordCells& out, const CityInfo& info);
void writeCampInfo(CRecordCells& out, const CampInfo& info);
// A garrison slot writes no weapon or boat type.
void writeArmyUnitInfo(CRecordCells& out, const ArmyUnitInfo& info, bool garrison);
void writeArmyTypeInfo(CRecordCells& out, const ArmyTypeInfo& info);
void writeTroopsInfo(CRecordCells& out, const TroopsInfo& info);
void writeBattlefieldMapInfo(CRecordCells& out, const BattlefieldMapInfo& info);
void writeGameSettings(CRecordCells& out, const GameSettingsInfo& info);

// The program-layout image of a handle's record (a general's GeneralInfo, a city's CityInfo, ...), as the
// program would read it; empty for a handle that is not live.
std::vector<std::uint8_t> recordImage(TVmMachine& vm, std::int32_t handle);
