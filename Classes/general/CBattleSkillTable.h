#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class CConfigTable;

// One action that units can take on the battle map. Flag columns hold 0 or 1; tile, weather and gain flags
// are numbered from 1 (flag k at index k - 1).
struct TBattleSkill {
    static constexpr int kArmyTypeFlags = 58;
    static constexpr int kTileFlags = 12;
    static constexpr int kWeatherFlags = 6;
    static constexpr int kGainFlags = 12;

    int32_t ID = 0;
    int32_t Name = 0;
    int32_t SkillPoint = 0;
    int32_t FarRange = 0;
    int32_t NearRange = 0;
    int32_t SelectTile = 0;
    int32_t SelectSelf = 0;
    int32_t SelectSelfTeam = 0;
    int32_t SelectEnemyTeam = 0;
    int32_t SkipTurnFace = 0;
    int32_t SelectYellow = 0;
    int32_t SelectWeapon = 0;
    float DamageValue = 0;
    float Rate = 0;
    int32_t SkillType = 0;
    float A[10] = {};
    float D[10] = {};
    float W[3] = {};
    int32_t SkillType1 = 0; // units of army class 5 cannot use values 1 and 2
    int32_t ArmyClass = 0;  // 0 any
    std::array<int32_t, kArmyTypeFlags> ArmyType{};
    float SoloRate = 0;
    float Outreachaction = 0;
    float InReachaction = 0;
    float Buff[7] = {};
    std::array<int32_t, kTileFlags> SpellTileTypes{};
    std::array<int32_t, kTileFlags> TargetTileTypes{};
    std::array<int32_t, kWeatherFlags> SpellWeatherType{}; // flag w + 1 allows weather w
    std::array<int32_t, kGainFlags> Gain{};
    int32_t Illustration = 0;
    float SnipeRate = 0;
};

// The battle-skill table of "config/battlefield/skill.txt": entry 0 all zero, entry n the n-th row.
class CBattleSkillTable {
public:
    static constexpr const char* kPath = "config/battlefield/skill.txt";

    // Loaded on first use; a file that is not JSON ends the program with the load error.
    static CBattleSkillTable* getInstance();

    CBattleSkillTable() = default;
    virtual ~CBattleSkillTable() = default;

    void load();
    // Replaces the records from a table text; false (and an empty table) when the text is not JSON.
    bool loadFromText(std::string_view text);

    int count() const { return static_cast<int>(m_skills.size()); }
    // Null outside the table.
    const TBattleSkill* getSkill(int n) const;

private:
    void fill(const CConfigTable& table);

    std::vector<TBattleSkill> m_skills;
};

// The text of the skill's Name.
const char* getBattleSkillName(const TBattleSkill& skill);
// Whether the skill may be used from a battle-map tile of the given keys: ba 1 tests tile flag 11, ba 6 flag
// 12, any other the flag numbered btt + 1 (none outside the flags).
bool isBattleSkillFlagSet(const TBattleSkill& skill, int ba, int btt);

// What the far-range rule asks of the unit that uses a skill.
struct TBattleSkillUser {
    int armyClass = 0;
    int armyType = 0;
    bool sideHasSkill38 = false;     // a fighting unit of its side holds special skill 38
    bool hasSkill67 = false;         // the unit holds special skill 67
    bool hasCamp = false;            // the unit and its camp exist
    bool campHasTech47 = false;
    float equipmentEffect167 = 0; // the main general's equipment effect of kind 167
};

int getBattleSkillFarRange(const TBattleSkill& skill, const TBattleSkillUser& user);
