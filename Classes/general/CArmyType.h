#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CConfigRow;
class CXMLNode;

// One kind of troops: class, battle values, movement, costs, requirements, duel values and names. Its number
// is its place in the army type table (0 the blank type).
class CArmyType {
public:
    static constexpr int kStarCount = 9;
    static constexpr std::size_t kMaxResNameLength = 31;
    static constexpr const char* kDefaultNameKey = "^8832";
    // A stage may give each battle value and the reach, the moves and the cover: the battle's formulas square
    // and multiply them by soldiers, so the file's and a stage's values keep these tops (ten times the file's).
    static constexpr int kMaxBattleValue = 1000;
    static constexpr int kMaxRange = 30;
    static constexpr int kMaxMovePoint = 300;
    static constexpr int kMaxShadow = 20;

    CArmyType() = default;
    virtual ~CArmyType() = default;
    CArmyType(const CArmyType&) = default;
    CArmyType& operator=(const CArmyType&) = default;

    // Fills the type from a row of the army type file (names come from the stage, not the file).
    void readRow(const CConfigRow& row, int rowIndex);
    // Applies one stage "armytype" element (its a0 has already chosen this type).
    void loadStageRecord(const CXMLNode& element);
    // Brings the battle values, reach, moves and cover into 0..their tops, each change logged with source.
    void boundReadNumbers(const char* source);

    // The name text: the language text of nameKey.
    const char* getName() const;
    const char* getNameText() const { return getName(); }
    // The short class label text.
    const char* getClassLabel() const;
    char* getClassIconPath(char* buffer, std::size_t size) const;
    // The names of MustTech1 and MustTech2 joined by commas, or "---" when neither is set.
    char* formatRequiredTechs(char* buffer, std::size_t size) const;

    int32_t Type = 0;
    int32_t Class = 0; // 0..5
    std::string nameKey = kDefaultNameKey;
    int32_t Type2 = 0; // the same value as Type
    int32_t LongAttack = 0;
    int32_t ShortAttack = 0;
    int32_t LongDefense = 0;
    int32_t ShortDefense = 0;
    int32_t Destroy = 0;
    int32_t Flexible = 0;
    int32_t Range = 0;
    int32_t MovePoint = 0;
    int32_t Shadow = 0; // shadow picture row 0..2
    int32_t Radius = 0; // half the side of the shadow square
    int32_t FlagHight = 0;
    float CostMoney = 0;
    float CostFood = 0;
    float CityCost = 0;      // monthly food per garrison soldier
    float FightCost = 0;     // a force's food is soldiers x FightCost x 240
    float CityMoneyCost = 0; // monthly money per garrison soldier
    std::string ResName;     // at most 31 characters
    int32_t MustTech1 = 0;
    int32_t MustTech2 = 0;
    int32_t SkillDesc1 = 0;
    int32_t SkillDesc2 = 0;
    int32_t MustGeneralDesc = 0;
    int32_t MustCityDesc = 0;
    int32_t NeedItemId = 0;
    int32_t ArmyStar[kStarCount] = {};
    std::string textKey1;
    std::string textKey2; // the description shown in the army list
    std::string textKey3;
    int32_t SpecialSkill = 0;
    int32_t SpecialSkillDesc = 0;
    float Ncoef = 0;
    int32_t SoloModel = 0;
    int32_t SoloSkill1 = 0;
    int32_t SoloSkill2 = 0;
    int32_t CounterSkill = 0;
    int32_t SoloHP = 0;
    int32_t AttributeNameID = 0;
    int32_t CounterNameID = 0;
    int32_t R_CounterNameID = 0;
};

// The general skill (0..18) that fighting with this army type trains; -1 for none.
int armyTypeSkill(int type);
