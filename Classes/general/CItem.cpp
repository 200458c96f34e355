/*
 * Fills an item definition either from a row of the item table or from an element of a stage. Both
 * readers walk small tables that pair a column or attribute name with a pointer to the field it
 * fills, so another plain number needs just one more entry. Both finish with the same range check,
 * which runs last because it works on the fields just read. The row reader takes the id from its
 * row, while the stage reader expects the caller to have set it.
 */
#include "general/CItem.h"

#include "common/ConfigTable.h"
#include "common/SaveBounds.h"
#include "common/SystemHelpers.h"
#include "common/XMLDocment.h"
#include "general/CGameItem.h"

#include <cstring>
#include <vector>

namespace {

struct ItemColumn {
    const char* name;
    int CItem::*field;
};

constexpr ItemColumn kScalarColumns[] = {
    {"ID", &CItem::id},
    {"Name", &CItem::nameId},
    {"Sort", &CItem::sort},
    {"Class", &CItem::itemClass},
    {"Type", &CItem::type},
    {"Icon", &CItem::icon},
    {"Level", &CItem::level},
    {"Cost", &CItem::cost},
    {"Price", &CItem::price},
    {"Unique", &CItem::unique},
    {"Desc", &CItem::descId},
    {"TaoZhuang", &CItem::setId},
    {"HorseType", &CItem::horseType},
};

// A row column that fills one entry of a field's array.
struct ArrayColumn {
    const char* name;
    int (CItem::*field)[CItem::kRows];
    int row;
};

// Effects and skills fill entries 0 and 1, abilities 0 to 2. The remaining entries of each
// four-entry array keep the defaults of the class.
constexpr ArrayColumn kArrayColumns[] = {
    {"Effect", &CItem::effectKind, 0},
    {"Effect1", &CItem::effectKind, 1},
    {"EffectParam", &CItem::effectValue, 0},
    {"EffectParam1", &CItem::effectValue, 1},
    {"Ability", &CItem::abilityId, 0},
    {"Ability1", &CItem::abilityId, 1},
    {"Ability2", &CItem::abilityId, 2},
    {"AbilityValue", &CItem::abilityValue, 0},
    {"AbilityValue1", &CItem::abilityValue, 1},
    {"AbilityValue2", &CItem::abilityValue, 2},
    {"Skill0", &CItem::skillId, 0},
    {"Skill1", &CItem::skillId, 1},
};

constexpr const char* kHorseColumns[] = {"HorseValue1", "HorseValue2", "HorseValue3"};

// The stage attributes a3..a22 that fill numbers, in the stage's own order.
struct StageNumber {
    const char* key;
    // Each entry sets either scalar or array, never both; a null scalar sends the value to array
    // at index row.
    int CItem::*scalar;
    int (CItem::*array)[CItem::kRows];
    int row;
};

// The texts a2 and a20 are decoded separately. Fields without an entry, such as sort and
// horseType, keep what the item held before.
constexpr StageNumber kStageNumbers[] = {
    {"a3", &CItem::itemClass, nullptr, 0},   {"a4", &CItem::type, nullptr, 0},
    {"a5", &CItem::icon, nullptr, 0},        {"a6", &CItem::level, nullptr, 0},
    {"a7", nullptr, &CItem::abilityId, 0},   {"a8", nullptr, &CItem::abilityValue, 0},
    {"a9", nullptr, &CItem::abilityId, 1},   {"a10", nullptr, &CItem::abilityValue, 1},
    {"a11", nullptr, &CItem::abilityId, 2},  {"a12", nullptr, &CItem::abilityValue, 2},
    {"a13", nullptr, &CItem::skillId, 0},    {"a14", nullptr, &CItem::skillId, 1},
    {"a15", nullptr, &CItem::effectKind, 0}, {"a16", nullptr, &CItem::effectValue, 0},
    {"a17", nullptr, &CItem::effectKind, 1}, {"a18", nullptr, &CItem::effectValue, 1},
    {"a19", &CItem::unique, nullptr, 0},     {"a21", &CItem::cost, nullptr, 0},
    {"a22", &CItem::price, nullptr, 0},
};

std::string decodeStageText(const char* base64)
{
    if (!base64)
        return {};
    // Decoded text is never longer than its base64 form.
    std::vector<unsigned char> out(std::strlen(base64) + 2);
    std::size_t n = base64Decode(base64, out.data(), out.size());
    // The length is passed explicitly, so the text needs no closing zero byte.
    return std::string(reinterpret_cast<const char*>(out.data()), n);
}

} // namespace

void CItem::readRow(const CConfigRow& row)
{
    for (const ItemColumn& column : kScalarColumns)
        this->*column.field = row.getInt(column.name);
    for (const ArrayColumn& column : kArrayColumns)
        (this->*column.field)[column.row] = row.getInt(column.name);
    for (int k = 0; k < kHorseValues; ++k)
        horseValue[k] = row.getInt(kHorseColumns[k]);
    boundReadNumbers("item table");
}

// Changes the fields in place, since boundRead gets each value by reference. Kinds, ability ids
// and skill ids are not checked here.
void CItem::boundReadNumbers(const char* source)
{
    auto bound = [source, itemId = id](const char* name, int& value, int low, int high) {
        boundRead(source, "item", itemId, name, value, low, high);
    };
    // The low bound of -1 lets the default level through, as it does for cost and price below.
    // Effect, ability and horse values may go negative down to -kMaxValue.
    bound("level", level, -1, CGameItem::kMaxLevel);
    for (int row = 0; row < kRows; ++row) {
        bound("effect value", effectValue[row], -CGameItem::kMaxValue, CGameItem::kMaxValue);
        bound("ability value", abilityValue[row], -CGameItem::kMaxValue, CGameItem::kMaxValue);
    }
    for (int& value : horseValue)
        bound("horse value", value, -CGameItem::kMaxValue, CGameItem::kMaxValue);
    bound("cost", cost, -1, CGameItem::kMaxPrice);
    bound("price", price, -1, CGameItem::kMaxPrice);
}

void CItem::readStageItem(const CXMLNode& element)
{
    for (const StageNumber& entry : kStageNumbers) {
        // The fallback is 0, not the default of the class: an element without a7 ends with ability
        // id 0 rather than -1.
        int value = element.attributeInt(entry.key, 0);
        if (entry.scalar)
            this->*entry.scalar = value;
        else
            (this->*entry.array)[entry.row] = value;
    }
    name = decodeStageText(element.attribute("a2"));
    desc = decodeStageText(element.attribute("a20"));
    // Zero makes the item use its own name, so an id from an earlier read must not remain.
    nameId = 0;
    descId = 0;
    setId = 0;
    boundReadNumbers("stage");
}
