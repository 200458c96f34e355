/*
 * Copies army units, army types, marching forces, battlefield maps and campaign settings into
 * plain records for an AI program. Each record reader checks its source and the output pointer
 * first and answers null with the record untouched when one is missing; otherwise it resets the
 * record before filling it, so nothing of an earlier read survives. The force reader is built from
 * the unit reader and the general readers. Settings work by cell instead: one function decides a
 * cell's value, both for a single read and for the whole record.
 */
#include "ai/AiArmyQueries.h"

#include "ai/AiGeneralQueries.h"
#include "battlefield/CBattleFieldInfoManager.h"
#include "general/CArmyUnit.h"
#include "general/CWork.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "world/CCampManager.h"
#include "world/GameSettings.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kSettingCopiedAcross = 5;
constexpr int kFloatCells[] = {11, 18};

// Integer cells carry floats as raw bits, not as rounded numbers, and a reader must turn them back
// the same way: 1.0f in IEEE single format is stored as 1065353216. memcpy is used because reading
// the float through an int pointer would break the aliasing rules.
int floatBits(float value)
{
    int bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

bool isMarch(int type)
{
    return type == 6 || type == 7 || type == 11;
}

} // namespace

ArmyUnitInfo* aiGetArmyUnitInfo(CArmyUnit* unit, ArmyUnitInfo* out)
{
    if (!unit || !out)
        return nullptr;
    *out = ArmyUnitInfo{};
    out->unit = unit;
    out->index = unit->armyType; // a unit's index is the garrison slot its type names
    out->armyType = unit->armyType;
    out->weaponType = unit->weaponType;
    out->boatType = unit->boatType;
    out->soldiers = unit->soldiers;
    out->wounded = unit->wounded;
    out->state = unit->state;
    out->experience = unit->exp;
    out->morale = unit->morale;
    out->energy = unit->energy;
    return out;
}

ArmyTypeInfo* aiGetArmyTypeInfo(int armyType, ArmyTypeInfo* out)
{
    const CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(armyType);
    if (!type || !out)
        return nullptr;
    *out = ArmyTypeInfo{};
    out->type = type->Type;
    out->typeClass = type->Class;
    // The order here is the record's layout: values 0..10 take these integers and 11..15 the five
    // costs as float bits. A figure inserted in the middle would shift each cell after it.
    const int ints[11] = {type->LongAttack, type->ShortAttack, type->LongDefense, type->ShortDefense,
                          type->Destroy,    type->Flexible,    type->Range,       type->MovePoint,
                          type->Shadow,     type->Radius,      type->FlagHight};
    const float costs[5] = {type->CostMoney, type->CostFood, type->CityCost, type->FightCost, type->CityMoneyCost};
    int n = 0;
    for (int v : ints)
        out->values[n++] = v;
    for (float v : costs)
        out->values[n++] = floatBits(v);
    return out;
}

int aiArmyTypeClass(const ArmyUnitInfo* info)
{
    // A null record counts as type 0, which falls to the default and answers 2.
    const int type = info ? info->armyType : 0;
    switch (type) {
    case 2:
    case 14:
    case 26:
    case 31:
        return 1;
    case 1:
    case 13:
    case 25:
        return 0;
    default:
        return 2;
    }
}

TroopsInfo* aiGetTroopsInfo(CWork* work, TroopsInfo* out, TroopsDetail detail)
{
    if (!work || !out || !isMarch(work->type))
        return nullptr;
    // Chosen once for the leader and the main and vice generals, so the general records of a force
    // all hold the same amount of detail.
    GeneralInfo* (*const readGeneral)(CGeneral*, GeneralInfo*) =
        detail == TroopsDetail::Whole ? aiGetGeneralInfo : aiGetGeneralFightInfo;
    *out = TroopsInfo{};
    out->work = work;
    out->type = work->type;
    CGeneral* leader = work->getGeneral();
    out->camp = leader ? leader->getCamp() : nullptr;
    out->city = leader ? leader->getCity() : nullptr;
    readGeneral(leader, &out->leader);
    for (int slot = 0; slot < TroopsInfo::kSlots; ++slot) {
        CArmyUnit& unit = work->troops.units[slot];
        // A slot counts as filled only through its main general: without one it is skipped,
        // whatever soldiers it holds. Slot numbers are kept, so the record can have gaps and must
        // be read with slotFilled.
        if (!unit.getGeneral())
            continue;
        out->slotFilled[slot] = true;
        readGeneral(unit.getGeneral(), &out->mainGenerals[slot]);
        readGeneral(unit.getViceGeneral(), &out->viceGenerals[slot]);
        aiGetArmyUnitInfo(&unit, &out->units[slot]);
    }
    out->food = work->getFood();
    out->money = work->getMoney();
    return out;
}

BattlefieldMapInfo* aiGetBattlefieldMapInfo(int index, BattlefieldMapInfo* out)
{
    const TBattleFieldMapInfo* map = CBattleFieldInfoManager::getInstance()->getMapInfo(index);
    if (!map || !out)
        return nullptr;
    *out = BattlefieldMapInfo{};
    out->map = map;
    out->id = map->id;
    // The copy adds no terminator and stops one byte short of the array; the closing zero comes
    // from the reset above, which therefore has to run first.
    map->fileName.copy(out->fileName, BattlefieldMapInfo::kFileNameBytes - 1);
    std::copy(std::begin(map->attPosition), std::end(map->attPosition), out->attPosition);
    std::copy(std::begin(map->defPosition), std::end(map->defPosition), out->defPosition);
    std::copy(std::begin(map->weapon), std::end(map->weapon), out->weapon);
    std::copy(std::begin(map->boat), std::end(map->boat), out->boat);
    std::copy(std::begin(map->cityDefLv), std::end(map->cityDefLv), out->cityDefLv);
    return out;
}

int aiGameSettingCell(int cell)
{
    if (cell < 0 || cell >= GameSettingsInfo::kCells || cell == GameSettingsInfo::kUntouchedCell)
        return 0;
    const CCampManager* camps = CCampManager::getInstance();
    auto setting = [camps](int index) { return index < kGameSettingCount ? camps->getSetting(index) : 0; };
    // The float cells lie inside 6..29, so they must be caught before the range test below. With
    // setting 5 at 2, cell 11 gives the bits of 2.0f, cell 12 gives 2, and cell 4 gives setting 4.
    if (std::find(std::begin(kFloatCells), std::end(kFloatCells), cell) != std::end(kFloatCells))
        return floatBits(static_cast<float>(setting(kSettingCopiedAcross)));
    // Cells 6..29 all repeat the development speed, as the AI programs were built to read them.
    return cell >= 6 && cell < 30 ? setting(kSettingCopiedAcross) : setting(cell);
}

void aiGetGameSettings(GameSettingsInfo* out)
{
    if (!out)
        return;
    // aiGameSettingCell answers 0 for the untouched cell, so without the test the caller's value
    // there would be lost.
    for (int cell = 0; cell < GameSettingsInfo::kCells; ++cell)
        if (cell != GameSettingsInfo::kUntouchedCell)
            out->cells[cell] = aiGameSettingCell(cell);
}
