#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The tables behind equipment sets, star upgrades and the children's equipment that generals temper.

// One equipment skill: the set whose four pieces grant it and its effects per star 1..3.
struct TEquipSkillInfo {
    int id = 0;
    int name = 0;
    int desc[3] = {};
    int starDesc[3] = {};
    int owner = 0;
    std::vector<int> setItems; // item ids of the pieces
    std::vector<int> armyClasses;
    int affectiveTarget = 0;
    int onlySpecialSkill = 0;
    int starEffects[3][4] = {}; // [star - 1][k]
    float starParams[3][4] = {};
};

// The ability growth of an item per star: row r gains values[star - 1][r] from that star on.
struct TEquipAttrGrowth {
    int id = 0;
    int abilities[3][3] = {};
    int values[3][3] = {};
};

// What raising an item of one group to a star level costs.
struct TUpgradeCostGroup {
    static constexpr int kMaterials = 4;
    int materialItem[kMaterials] = {};
    int materialCount[kMaterials] = {};
    int currency = 0;
    int currencyAmount = 0;
};

struct TEquipUpgradeCost {
    enum Group { kMelee, kMount, kArmour, kOther, kGroups };
    int level = 0;
    TUpgradeCostGroup groups[kGroups];
};

// A drawn value with its weight (the draw is uniform; the weight is kept as read).
using TWeightedValue = std::pair<int, int>;
using TWeightedList = std::vector<TWeightedValue>;

// A children's equipment template. A value type: a draw reorders the copy's lists.
struct TChildEquipTemplate {
    int id = 0, modeId = 0, uiType = 0, uiName = 0;
    TWeightedList namePart[3];
    int itemClass = 0, itemType = 0;
    TWeightedList icons;
    int level = 0, cost = 0, price = 0, unique = 0, desc = 0, sort = 0, setId = 0, upgradeNum = 0;
    TWeightedList ability[3], abilityValue[3];
    TWeightedList abilityUpgrade;
    TWeightedList skill[2];
    TWeightedList effect[2], effectParam[2];
    TWeightedList effectUpgrade;
};

struct TChildAnimalSign {
    int id = 0;
    int ability = 0, abilityValue = 0, ability1 = 0, abilityValue1 = 0;
    int connections[2] = {};
};

struct TChildConnection {
    int id = 0;
    int name = 0, decs = 0;
    int animalSigns[2] = {};
    float parmar[5] = {};
};

struct TEquipmentTables {
    static constexpr const char* kSkillPath = "config/general/generalEquipSkill.txt";
    static constexpr const char* kGrowthPath = "config/general/generalEquipAttrGrowth.txt";
    static constexpr const char* kUpgradeCostPath = "config/general/free_generalEquipExp.txt";
    static constexpr const char* kChildEquipPath = "config/general/generalChildrenEquipAttr.txt";
    static constexpr const char* kAnimalSignPath = "config/general/generalChildrenAnimalSign.txt";
    static constexpr const char* kConnectionPath = "config/general/generalChildrenConnection.txt";

    std::map<int, TEquipSkillInfo> equipSkills;
    std::vector<int> setItemIds;
    std::map<int, TEquipAttrGrowth> attrGrowth;
    std::map<int, TEquipUpgradeCost> upgradeCosts;
    std::map<int, TChildEquipTemplate> childEquipTemplates;
    std::map<int, TChildAnimalSign> animalSigns;
    std::map<int, TChildConnection> connections;

    void clear();
    // Reads the files in order through readText; a text that is not JSON ends the program with the load error
    // naming the file; a root that is not an object ends the chain (that file and the later ones add nothing).
    void load(const std::function<std::string(const char* path)>& readText);
};

// Draws one value: the list is shuffled with the game's generator and its first value taken; 0 when empty.
int drawWeightedValue(TWeightedList& list);
