/*
 * Turns rows of the army type table and a stage's override elements into army type values, and
 * those values into texts and an icon path for the screens. Small tables pair a file key with a
 * member, so a loader is mostly a loop over them, and a new plain column needs one more entry
 * there. Both loading paths end by holding the battle values, reach, moves and cover within their
 * limits. The text methods read the members at the moment of the call, so a stage's override shows
 * without further work. The mapping from type number to general skill stands apart and uses no
 * table data.
 */
#include "general/CArmyType.h"
#include "common/LanguageId.h"

#include "base/CCConsole.h"
#include "common/ConfigTable.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/RowColumns.h"
#include "common/SaveBounds.h"
#include "common/XMLDocment.h"
#include "general/GeneralTableReader.h"
#include "world/TechnologyTable.h"

#include <cstring>
#include <iterator>
#include <utility>

namespace {

// The "Type" column stands here twice so that Type and Type2 hold the same number after a row is
// read; a stage record changes neither.
constexpr IntColumn<CArmyType> kArmyTypeIntColumns[] = {
    {"Type", &CArmyType::Type},
    {"Class", &CArmyType::Class},
    {"Type", &CArmyType::Type2},
    {"LongAttack", &CArmyType::LongAttack},
    {"ShortAttack", &CArmyType::ShortAttack},
    {"LongDefense", &CArmyType::LongDefense},
    {"ShortDefense", &CArmyType::ShortDefense},
    {"Destroy", &CArmyType::Destroy},
    {"Flexible", &CArmyType::Flexible},
    {"Range", &CArmyType::Range},
    {"MovePoint", &CArmyType::MovePoint},
    {"Shadow", &CArmyType::Shadow},
    {"Radius", &CArmyType::Radius},
    {"FlagHight", &CArmyType::FlagHight},
    {"MustTech1", &CArmyType::MustTech1},
    {"MustTech2", &CArmyType::MustTech2},
    {"SkillDesc1", &CArmyType::SkillDesc1},
    {"SkillDesc2", &CArmyType::SkillDesc2},
    {"MustGeneralDesc", &CArmyType::MustGeneralDesc},
    {"MustCityDesc", &CArmyType::MustCityDesc},
    {"NeedItemId", &CArmyType::NeedItemId},
    {"SpecialSkill", &CArmyType::SpecialSkill},
    {"SpecialSkillDesc", &CArmyType::SpecialSkillDesc},
    {"SoloModel", &CArmyType::SoloModel},
    {"SoloSkill1", &CArmyType::SoloSkill1},
    {"SoloSkill2", &CArmyType::SoloSkill2},
    {"CounterSkill", &CArmyType::CounterSkill},
    {"SoloHP", &CArmyType::SoloHP},
    {"AttributeNameID", &CArmyType::AttributeNameID},
    {"CounterNameID", &CArmyType::CounterNameID},
    {"R_CounterNameID", &CArmyType::R_CounterNameID},
};

constexpr NumberColumn<CArmyType, float> kFloatColumns[] = {
    {"CostMoney", &CArmyType::CostMoney}, {"CostFood", &CArmyType::CostFood},
    {"CityCost", &CArmyType::CityCost},   {"FightCost", &CArmyType::FightCost},
    {"CityMoneyCost", &CArmyType::CityMoneyCost}, {"Ncoef", &CArmyType::Ncoef},
};

// One attribute of the stage element and the whole-number member it fills. The attribute a0 has no
// entry, as the caller has already used it to pick the type.
struct StageInt {
    const char* key;
    int32_t CArmyType::*field;
};
// Class, Type and Radius are not in this list, so a stage cannot move a type to another class or
// number: they keep the file's values.
constexpr StageInt kStageInts[] = {
    {"a4", &CArmyType::LongAttack}, {"a5", &CArmyType::ShortAttack}, {"a6", &CArmyType::LongDefense},
    {"a7", &CArmyType::ShortDefense}, {"a8", &CArmyType::Destroy}, {"a9", &CArmyType::Flexible},
    {"a10", &CArmyType::Range}, {"a11", &CArmyType::MovePoint}, {"a12", &CArmyType::Shadow},
};

struct StageFloat {
    const char* key;
    float CArmyType::*field;
};
// The keys follow the stage's numbering and not the order of kFloatColumns: a16 is the city's
// money cost and a17 the fight cost. Ncoef has no key and keeps the file's value.
constexpr StageFloat kStageFloats[] = {
    {"a13", &CArmyType::CostMoney}, {"a14", &CArmyType::CostFood}, {"a15", &CArmyType::CityCost},
    {"a16", &CArmyType::CityMoneyCost}, {"a17", &CArmyType::FightCost},
};

struct StageText {
    const char* key;
    std::string CArmyType::*field;
};
constexpr StageText kStageTexts[] = {
    {"a2", &CArmyType::nameKey}, {"a18", &CArmyType::textKey1}, {"a19", &CArmyType::textKey2},
    {"a20", &CArmyType::textKey3},
};

// Indexed by Class. The array's size is the bound that getClassLabel checks, and entry 0 also
// serves a class outside it.
constexpr int kClassLabels[] = {0, 87, 88, 89, 75, 6639};
// The names of the types 32..57, which no stage can name: the boats and the siege weapons bear their troop
// panel's names (594.., 629..), the fire ship, the gate carts, barricades, gate, banner, dismounted troops and
// companies names of their own.
constexpr int kFirstUnstagedType = 32;
// Entry i belongs to type 32 + i, so the 26 entries end at type 57 and their order must not
// change. Type 36, for example, takes entry 4, text 38636.
constexpr int kUnstagedNames[] = {594,   595,   596,   597,   38636, 629,   630,   631,   632,
                                  633,   38642, 38643, 38644, 38645, 38646, 38647, 38648, 38649,
                                  38650, 38651, 38652, 38653, 38654, 38655, 38656, 38657};

// The star list keeps at most nine values; more would not fit the record.
void readStars(CArmyType& type, const char* text, int rowIndex)
{
    // A list shorter than nine fills the first places and leaves the others as they were, which is
    // zero on a fresh type.
    std::vector<int> stars = splitIntList(text);
    if (stars.size() > CArmyType::kStarCount)
        cocos2d::log("army types: row %d lists %zu stars, only the first %d are kept", rowIndex, stars.size(),
                     CArmyType::kStarCount);
    for (size_t i = 0; i < stars.size() && i < CArmyType::kStarCount; ++i)
        type.ArmyStar[i] = stars[i];
}

} // namespace

// Fills a type that was just made: members without a column here, such as the names, keep their
// defaults. The row index serves the log lines alone.
void CArmyType::readRow(const CConfigRow& row, int rowIndex)
{
    readIntColumns(row, *this, kArmyTypeIntColumns);
    readNumberColumns(row, *this, kFloatColumns);
    // A name that is too long is left out whole and not cut, so a fresh type keeps an empty
    // ResName. The length is counted in bytes: 31 pass, 32 do not.
    const char* resName = row.getText("ResName");
    if (std::strlen(resName) <= kMaxResNameLength)
        ResName = resName;
    else
        cocos2d::log("army types: row %d has a ResName longer than %zu characters, skipped", rowIndex,
                     kMaxResNameLength);
    readStars(*this, row.getText("ArmyStar"), rowIndex);
    // This has to follow the column reads, since it corrects members in place and names the type
    // in its log by the Type just read.
    boundReadNumbers("army type table");
}

void CArmyType::boundReadNumbers(const char* source)
{
    // Type goes along so that a logged change tells which army type it concerns. The lower limit
    // is 0 for all nine values.
    auto bound = [this, source](const char* name, int32_t& value, int high) {
        boundRead(source, "army type", Type, name, value, 0, high);
    };
    // The pairs carry pointers, so the loop corrects the members themselves although each pair is
    // copied.
    for (auto [name, value] : {std::pair{"LongAttack", &LongAttack}, std::pair{"ShortAttack", &ShortAttack},
                               std::pair{"LongDefense", &LongDefense}, std::pair{"ShortDefense", &ShortDefense},
                               std::pair{"Destroy", &Destroy}, std::pair{"Flexible", &Flexible}})
        bound(name, *value, kMaxBattleValue);
    bound("Range", Range, kMaxRange);
    bound("MovePoint", MovePoint, kMaxMovePoint);
    bound("Shadow", Shadow, kMaxShadow);
}

// Replaces the listed members as a whole instead of changing just those the element mentions: an
// attribute that is left out falls back to 0 or an empty text, not to the file's value. An element
// with only a0 and a4="50" gives LongAttack 50 and the other listed numbers 0.
void CArmyType::loadStageRecord(const CXMLNode& element)
{
    for (const StageInt& entry : kStageInts)
        this->*entry.field = element.attributeInt(entry.key, 0);
    for (const StageFloat& entry : kStageFloats)
        this->*entry.field = element.attributeFloat(entry.key, 0.0f);
    for (const StageText& entry : kStageTexts) {
        // A missing attribute comes back as null, and a std::string must not be assigned from a
        // null pointer.
        const char* text = element.attribute(entry.key);
        this->*entry.field = text ? text : "";
    }
    // A stage's numbers come from outside the table, so they pass the same limits as a row's
    // before a battle can use them.
    boundReadNumbers("stage");
}

const char* CArmyType::getName() const
{
    // A stage names only the types 0..31: without their own names every boat, engine and company would bear
    // the blank type's, and a player could not tell them apart.
    const int unstaged = Type - kFirstUnstagedType;
    // Both conditions matter: a type that a stage did name shows that name even from 32 up, and
    // type 31 gives -1 here and goes on to its key.
    if (nameKey == kDefaultNameKey && unstaged >= 0 && unstaged < static_cast<int>(std::size(kUnstagedNames)))
        return CLanguageManager::getInstance()->getText(std::uint32_t(kUnstagedNames[unstaged]));
    return CLanguageManager::getInstance()->getTextForKey(nameKey.c_str());
}

const char* CArmyType::getClassLabel() const
{
    // Class is not among the bounded values, so it is checked before it is used as an index.
    int label = Class >= 0 && Class < static_cast<int>(std::size(kClassLabels)) ? kClassLabels[Class] : 0;
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(label));
}

char* CArmyType::getClassIconPath(char* buffer, std::size_t size) const
{
    // Classes 0, 4 and 5, and numbers outside 0..5, share the last picture.
    const char* icon = Class == 1   ? "elements/a1/new_public_16_6.png"
                       : Class == 2 ? "elements/a1/new_public_16_5.png"
                       : Class == 3 ? "elements/a1/new_public_16_7.png"
                                    : "elements/a1/new_public_16_4.png";
    return formatText(buffer, size, "%s", icon);
}

char* CArmyType::formatRequiredTechs(char* buffer, std::size_t size) const
{
    std::string names;
    for (int tech : {MustTech1, MustTech2}) {
        // The range is tested before the lookup, so a 0, meaning no requirement, is passed over
        // like a number without a row.
        const TTechnology* row = tech >= 1 && tech <= CTechnologyTable::kMaxId
                                     ? CTechnologyTable::getInstance()->find(tech)
                                     : nullptr;
        if (!row)
            continue;
        // The separator goes before a name and only when one is already there, so a type with just
        // MustTech2 set shows that name alone.
        if (!names.empty())
            names += listSeparator();
        names += CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(row->Name));
    }
    return formatText(buffer, size, "%s", names.empty() ? "---" : names.c_str());
}

// A written-out mapping, as no arithmetic on the type number would give it: type 3 trains skill 3
// and type 4 skill 2, while boats and engines share skills with other types. Skills 13 and 17 are
// not returned by any type. Unlisted types give -1, so test the result before using it as an
// index.
int armyTypeSkill(int type)
{
    switch (type) {
    case 1: return 0;
    case 2: case 19: return 1;
    case 4: return 2;
    case 3: return 3;
    case 5: case 26: case 30: case 34: case 38: return 4;
    case 6: case 27: case 31: case 35: case 39: return 5;
    case 7: return 6;
    case 8: return 7;
    case 9: return 8;
    case 10: return 9;
    case 11: case 40: return 10;
    case 12: return 11;
    case 13: return 12;
    case 14: return 14;
    case 15: return 15;
    case 16: return 16;
    case 17: return 18;
    default: return -1;
    }
}
