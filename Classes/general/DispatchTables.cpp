/*
 * Turns three JSON texts into maps keyed by id. load empties the tables, then passes the board,
 * task and troop texts in turn through readRows, whose callback builds a record from each row and
 * files it; listOf and numbersOf unpack the array columns for those records. A text that fails
 * stops load before the next one and before the person names are filled in.
 */
#include "general/DispatchTables.h"

#include "general/JsonRows.h"

namespace {

using jsonrows::intOf;
using jsonrows::Value;

// A list column: an array of small objects with up to three named members.
TDispatchList listOf(const Value& row, const char* column, const char* first, const char* second,
                     const char* third = nullptr)
{
    TDispatchList list;
    const Value* v = jsonrows::member(row, column);
    // A column that is absent or not an array gives an empty list; the row itself is still kept.
    if (!v || !v->IsArray())
        return list;
    for (const Value& e : v->GetArray()) {
        // Elements past the 64th are dropped without failing the row.
        if (static_cast<int>(list.size()) >= TDispatchTables::kMaxListElements)
            break;
        list.push_back({intOf(e, first), intOf(e, second), third ? intOf(e, third) : 0});
    }
    return list;
}

std::vector<int> numbersOf(const Value& row, const char* column)
{
    std::vector<int> out;
    const Value* v = jsonrows::member(row, column);
    if (!v || !v->IsArray())
        return out;
    for (const Value& e : v->GetArray()) {
        if (static_cast<int>(out.size()) >= TDispatchTables::kMaxListElements)
            break;
        out.push_back(jsonrows::intValue(&e));
    }
    return out;
}

TDispatchInfo readBoard(const Value& row)
{
    TDispatchInfo b;
    b.id = intOf(row, "m_nId");
    b.name = intOf(row, "m_nName");
    b.refreshTime = intOf(row, "m_nRefurbishTime");
    b.taskCount = intOf(row, "m_nTaskNum");
    b.taskIds = numbersOf(row, "m_nTaskID");
    return b;
}

TDispatchTaskInfo readTask(const Value& row)
{
    TDispatchTaskInfo t;
    t.id = intOf(row, "m_nId");
    t.name = intOf(row, "m_nName");
    t.desc = intOf(row, "m_nDesc");
    t.level = intOf(row, "m_nLevel");
    // No column of its own is read for level2; it starts equal to level.
    t.level2 = t.level;
    t.openConditions = listOf(row, "m_nOpenCondition", "Condition", "Param");
    t.duration = intOf(row, "m_nDuration");
    t.rewardProbability = intOf(row, "m_nIRewardProbability");
    t.requirements = listOf(row, "m_nRequirement", "Requirement", "Param");
    t.extraPoints = listOf(row, "m_nExtraPoint", "ExtraPoint", "Param", "Param1");
    t.riskFactors = listOf(row, "m_nRiskFactor", "RiskFactor", "Param");
    t.currencyRewards = listOf(row, "m_nCReward", "Currency", "Num");
    t.itemRewards = listOf(row, "m_nIReward", "ItemID", "Num");
    t.itemRewardsExtra1 = listOf(row, "m_nIRewardExtra1", "ItemID", "Num");
    t.itemRewardsExtra2 = listOf(row, "m_nIRewardExtra2", "ItemID", "Num");
    t.outputShow = listOf(row, "m_nOutputShow", "Output", "Num");
    return t;
}

TDispatchTroopInfo readTroop(const Value& row)
{
    TDispatchTroopInfo t;
    t.id = intOf(row, "m_nId");
    t.openConditions = listOf(row, "m_nOpenCondition", "Condition", "Param");
    return t;
}

bool readRows(const char* path, const std::function<std::string(const char*)>& readText,
              const std::function<void(const Value& row, int k)>& onRow)
{
    return jsonrows::readRows(path, readText, TDispatchTables::kMaxRows, onRow);
}

} // namespace

void TDispatchTables::clear()
{
    dispatchBoards.clear();
    dispatchTasks.clear();
    requirementDescs.clear();
    dispatchTroops.clear();
    extraPointNames.clear();
}

bool TDispatchTables::load(const std::function<std::string(const char* path)>& readText)
{
    // A chain that ends early leaves the later tables empty, never holding rows of an older load.
    clear();
    if (!readRows(kBoardPath, readText, [this](const Value& row, int) {
            TDispatchInfo b = readBoard(row);
            // b.id can stand beside std::move(b): the move happens only inside emplace and leaves
            // an int unchanged.
            dispatchBoards.emplace(b.id, std::move(b)); // the first row of an id stays
        }))
        return false;
    if (!readRows(kTaskPath, readText, [this](const Value& row, int k) {
            // Keyed by the row's number k, not the task's id, and written before the emplace, so a
            // row with a repeated id still sets its description.
            requirementDescs[k] = intOf(row, "m_nRequirementDesc");
            TDispatchTaskInfo t = readTask(row);
            dispatchTasks.emplace(t.id, std::move(t));
        }))
        return false;
    if (!readRows(kTroopPath, readText, [this](const Value& row, int) {
            TDispatchTroopInfo t = readTroop(row);
            dispatchTroops.emplace(t.id, std::move(t));
        }))
        return false;
    // Ids 1407..1430 get texts 81063..81086; the last step, k = 23, gives 1430 and 81086.
    for (int k = 0; k < 24; ++k)
        extraPointNames[1407 + k] = 81063 + k;
    // The text ids run straight on (81087..81098), but the person ids jump to 1438..1449, so
    // 1431..1437 have no entry.
    for (int k = 0; k < 12; ++k)
        extraPointNames[1438 + k] = 81087 + k;
    return true;
}

// The pointer leads into the map itself and dangles after the next clear or load; an unknown id
// gives null.
const TDispatchTaskInfo* TDispatchTables::findTask(int id) const
{
    auto it = dispatchTasks.find(id);
    return it == dispatchTasks.end() ? nullptr : &it->second;
}
