#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// The tables of the dispatch tasks the player sends generals on: the boards of each area, the tasks with their
// conditions, requirements, bonuses, risks and rewards, and the troops' open conditions.

// One list element of a task row. Only the extra points read `third`; the other lists leave it 0.
struct TDispatchTriple {
    int first = 0;
    int second = 0;
    int third = 0;
};
using TDispatchList = std::vector<TDispatchTriple>;

struct TDispatchInfo {
    int id = 0;
    int name = 0;
    int refreshTime = 0;
    int taskCount = 0;
    std::vector<int> taskIds;
};

// A value type: the work and the page keep copies.
struct TDispatchTaskInfo {
    int id = 0;
    int name = 0;
    int desc = 0;
    int level = 0;
    int level2 = 0;
    TDispatchList openConditions;  // Condition, Param
    int duration = 0;              // months
    int rewardProbability = 0;     // percent
    TDispatchList requirements;    // Requirement, Param
    TDispatchList extraPoints;     // ExtraPoint, Param, Param1
    TDispatchList riskFactors;     // RiskFactor, Param
    TDispatchList currencyRewards; // Currency, Num
    TDispatchList itemRewards;     // ItemID, Num
    TDispatchList itemRewardsExtra1;
    TDispatchList itemRewardsExtra2;
    TDispatchList outputShow; // Output, Num
};

struct TDispatchTroopInfo {
    int id = 0;
    TDispatchList openConditions;
};

struct TDispatchTables {
    static constexpr const char* kBoardPath = "config/world/Dispatch.txt";
    static constexpr const char* kTaskPath = "config/world/DispatchTask.txt";
    static constexpr const char* kTroopPath = "config/world/DispatchTroops.txt";
    // A bound on the rows and list elements read, so a damaged table cannot take the loader's time or memory.
    static constexpr int kMaxRows = 4096;
    static constexpr int kMaxListElements = 64;

    std::map<int, TDispatchInfo> dispatchBoards;
    std::map<int, TDispatchTaskInfo> dispatchTasks;
    // The description text of requirement kind k is the m_nRequirementDesc of the k-th task row (from 1).
    std::map<int, int> requirementDescs;
    std::map<int, TDispatchTroopInfo> dispatchTroops;
    // Persons of the extra points that are not generals: id to name text.
    std::map<int, int> extraPointNames;

    void clear();
    // Reads the three files in order through readText, then builds the person names. A text that is not JSON
    // ends the program with the load error naming the file; a root that is not an object ends the chain.
    // Returns false when the chain ended early.
    bool load(const std::function<std::string(const char* path)>& readText);
    const TDispatchTaskInfo* findTask(int id) const;
};
