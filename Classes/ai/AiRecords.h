#pragma once

// The AI interface's records: fixed-layout copies of game objects that AI programs read. Native module code
// gets them with real references; a script machine gets the same fields as 32-bit cells, references made into
// handles (vm/SystemCallRecords).

class CArmyUnit;
class CCamp;
class CCity;
class CGeneral;
class CMapSprite;
class CMapTile;
class CWork;
struct TBattleFieldMapInfo;

struct GeneralInfo {
    static constexpr int kNameBytes = 64;
    static constexpr int kAbilities = 30;
    static constexpr int kSkills = 19;

    CGeneral* general = nullptr;
    int id = 0;
    char name[kNameBytes] = {};
    int abilities[kAbilities] = {};
    int skills[kSkills] = {};
    int personality[3] = {}; // individuality 0 and 1, compatibility
    CCamp* camp = nullptr;
    CCity* city = nullptr;
    int maxSoldiers = 0;
    int conscriptCapacity = 0;
    int score = 0;
    int officialType = 0;
    int loyalty = 0;
    int prestige = 0;
    int notoriety = 0;
    float commandRatings[3] = {};
    int isCampLeader = 0;
    int subcampPosts[4] = {};
    int subcampId = 0;
};

struct CityInfo {
    static constexpr int kPolicyCells = 50;

    CCity* city = nullptr;
    int id = 0;
    CCamp* owner = nullptr;
    CGeneral* satrap = nullptr;
    int area = 0;
    int people = 0;
    int troops = 0;
    int soldierPool = 0;
    int level = 0;
    int isCapital = 0;
    int isPlayerCity = 0;
    int effective[4] = {}; // agriculture, business, irrigation, defence with their bonuses
    int safety = 0;
    int effectiveSupport = 0;
    int raw[6] = {};    // agriculture, business, irrigation, defence, safety, support
    int maxima[5] = {}; // agriculture, business, irrigation, defence, safety of the city level
    int subcampTargets[5] = {};
    int subcampStoreTargets[3] = {}; // food, money, soldiers
    int constant = 1000;
    int foodExpense = 0;
    int garrisonFoodCost = 0;
    int garrisonMoneyCost = 0;
    int salaries = 0;
    int money = 0;
    int food = 0;
    int officerCount = 0;
    int policy[kPolicyCells] = {};
    int inFirstSiteGroup = 0;
    int inSecondSiteGroup = 0;
    int subcampId = 0;
    int isSeat = 0;
};

struct CampInfo {
    static constexpr int kTechnologies = 82;
    static constexpr int kPolicyRows = 20;
    static constexpr int kPolicyTargets = kPolicyRows * kPolicyRows;

    CCamp* camp = nullptr;
    int id = 0;
    int technologies[kTechnologies] = {};
    CGeneral* leader = nullptr;
    CCity* capital = nullptr;
    int cityCount = 0;
    int townCount = 0;
    int hasPolicyInfo = 0;
    CCity* policyTargets[kPolicyTargets] = {};
    float campBuff[8] = {};
};

// Also the garrison slot's record; a garrison slot writes no weapon or boat type.
struct ArmyUnitInfo {
    CArmyUnit* unit = nullptr;
    int index = 0;
    int armyType = 0;
    int weaponType = 0;
    int boatType = 0;
    int soldiers = 0;
    int wounded = 0;
    int state = 0;
    int experience = 0;
    int morale = 0;
    int energy = 0;
};

// The army type's table values; the leading reference slot is never written.
struct ArmyTypeInfo {
    int type = 0;
    int typeClass = 0;
    int values[16] = {}; // stored bits: LongAttack .. FlagHight as integers, the costs as floats
};

struct TroopsInfo {
    static constexpr int kSlots = 6;

    CWork* work = nullptr;
    int type = 0;
    CCamp* camp = nullptr;
    CCity* city = nullptr;
    GeneralInfo leader;
    GeneralInfo mainGenerals[kSlots];
    GeneralInfo viceGenerals[kSlots];
    ArmyUnitInfo units[kSlots];
    bool slotFilled[kSlots] = {}; // an empty slot's records keep what the buffer held, references aside
    int food = 0;
    int money = 0;
};

// One row of the battlefield map table.
struct BattlefieldMapInfo {
    static constexpr int kFileNameBytes = 32;
    const TBattleFieldMapInfo* map = nullptr;
    int id = 0;
    char fileName[kFileNameBytes] = {};
    int attPosition[4] = {};
    int defPosition[4] = {};
    int weapon[3] = {};
    int boat[4] = {};
    int cityDefLv[4] = {};
};

// The current battle: its round, its grid row by row, its units in the layer's order and each side's mode
// (0 the open field, 1 attacking the city, 2 holding the wall).
struct BattleMapInfo {
    static constexpr int kSide = 24;
    static constexpr int kMaxUnits = 256;
    int round = 0;
    CMapTile* tiles[kSide * kSide] = {};
    CMapSprite* units[kMaxUnits] = {};
    int unitCount = 0;
    int modes[2] = {};
};

// One battle unit.
struct UnitInfo {
    CMapSprite* unit = nullptr;
    int column = -1;
    int row = -1;
    CMapTile* tile = nullptr;
    CGeneral* mainGeneral = nullptr;
    CGeneral* viceGeneral = nullptr;
    CArmyUnit* memberUnit = nullptr;
    int memberNumber = 0; // the corps member's main general id; 0 for a unit without a leading general
    int side = 0;
    int armyType = 0;
    int reserved = 0;
};

// The battlefield module's decision for one unit. The deciders' record with its last two fields swapped.
struct TModuleUnitDecision {
    CMapSprite* target = nullptr;
    CMapTile* moveTile = nullptr;
    int actionKind = -1;
    CMapTile* engineTile = nullptr;
    CMapSprite* actingUnit = nullptr;
};

// One attack option as the module lists them.
struct AttackOptionInfo {
    CMapTile* targetTile = nullptr;
    CMapTile* standTile = nullptr;
    int actionKind = 0;
};

struct GameSettingsInfo {
    static constexpr int kCells = 100;
    static constexpr int kUntouchedCell = 20;
    int cells[kCells] = {}; // cells 11 and 18 hold float bits
};
