#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CCity;
class CGeneral;

// One effect of a reward or penalty list: the hashed key word and its value.
struct TRewardEntry {
    std::int32_t key = 0;
    std::int32_t value = 0;
};

using TRewardList = std::vector<TRewardEntry>;

// How a step refers to a value: a literal holding its own text, or a variable of the mission by index.
struct TMissionOperand {
    static constexpr int kLiteral = 0;
    static constexpr int kVariable = 1;

    int kind = kLiteral;
    int index = 0; // the variable, for a variable operand
    std::string text;

    bool isVariable() const { return kind == kVariable; }
};

// One script variable: its name (hashed for the lookups) and the text it starts with.
struct TMissionVar {
    std::uint32_t hash = 0;
    std::string name;
    std::string initial;
};

// One step of a script as the reader built it. Which operand and number slot means what depends on the kind;
// the step classes name their slots. Shared, unchanged, by every copy of the definition and every mission
// made from it.
struct TMissionStepInfo {
    int kind = 0;
    int id = 0;
    std::vector<TMissionOperand> operands;
    std::array<int, 4> numbers{};
    std::string name; // the function step's built-in

    // An empty literal for a slot the kind does not fill, so a short step never reads past its operands.
    const TMissionOperand& operand(std::size_t slot) const;
};

// The trigger that decides when a mission is offered. Its fields keep no defaults without a trigger element.
struct TMissionTrigger {
    int rate = 0;
    std::array<int, 6> areas{};
    std::array<int, 12> months{};
    std::array<int, 11> disasters{};
    std::uint32_t conditionName = 0;
    int conditionTest = 1; // 0 equal, 1 greater, 2 less
    int conditionValue = 0;
};

// A mission definition read from a task script, with the state the rules, the manager and the save change.
// The owning manager keeps it at one address for the whole run: works and missions hold pointers to it.
struct TMissionInfo {
    static constexpr std::size_t kMaxTextBytes = 255;

    TMissionInfo() = default;
    explicit TMissionInfo(int index) : id(index) {}

    int id = 0; // task-list position, or city id x 65536 + slot for a city's own missions
    int type = 0;
    int day = 0;       // days a general spends on it ("time")
    int liveDays = 30; // days it stays offered beyond the month it is published in
    int money = 0;     // paid by the taking general's city
    int food = 0;
    int successrate = 0;
    int missionClass = -1;
    int ability = -1;   // the ability the chance is measured by; negative: none
    int difficulty = 0; // the minimum of that ability
    int skill = -1;
    int skillMinimum = 0;
    int rewardItem = 0;
    int danger = 0;
    int important = 0;
    int solo = 0;
    int mayFail = 0;
    int solomode = 0; // how the duel opponent is chosen ("enemygeneral")
    int npcid = 0;
    int picid = 0;
    int taskname = 0;
    int describe = 0;
    int rewords = 0;
    int nameText = 0; // the text id of the name
    std::string name;
    std::string description;
    bool hasTrigger = false;
    TMissionTrigger trigger;
    TRewardList success[3];
    TRewardList failure;
    TRewardList punish;
    std::vector<TMissionVar> variables;
    std::vector<std::shared_ptr<const TMissionStepInfo>> steps;

    // Runtime: days left while offered, finished or not active, offered, the worker, the bound city.
    CCity* city = nullptr;
    int live = 0;
    int complate = 1;
    int publish = 0;
    CGeneral* general = nullptr;
    bool cityMission = false; // a city's own mission, offered through the city-mission list

    // The first variable whose name is the text (hash and full name), or -1.
    int findVariable(const std::string& name) const;
};
