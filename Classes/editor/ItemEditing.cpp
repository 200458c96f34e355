/*
 * Answers the item editors' questions from fixed tables: which small types an item type has, which
 * text names a number, which item screen row a small type uses and what an effect key or code
 * stands for. The type and effect tables are built on first use and not changed afterwards, so the
 * effect pointers handed out stay valid. A type change goes through smallTypeAfterTypeChange and
 * stepSmallType to a new small type, from which screenRowOfSmallType and rowOf lead to the screen
 * row.
 */
#include "editor/ItemEditing.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <iterator>
#include <vector>

namespace item_edit {
namespace {

struct TTypeInfo {
    int nameText;
    std::vector<int> smallTypes;
    std::vector<int> smallTypeTexts;
};

// An entry's place is its type number less one, and its small types stand in the order
// stepSmallType walks. The two lists of an entry run in parallel and need the same length: small
// type 10 is fourth in the first entry, so its text is 2109.
const std::vector<TTypeInfo>& types()
{
    static const std::vector<TTypeInfo> table = {
        {6066, {7, 8, 9, 10, 12, 14, 16}, {2104, 2105, 2108, 2109, 2111, 2113, 2115}},
        {6067, {17, 18}, {2116, 2117}},
        {6068, {19}, {6068}},
        {6065, {1, 2, 3, 4}, {6328, 2101, 2102, 2103}},
        {6069, {20, 22, 23, 24, 25, 26, 27}, {2119, 2121, 2122, 2123, 2124, 2125, 2126}},
        {6070, {35, 34, 38, 30, 41, 40, 43}, {6330, 2133, 2137, 2129, 2140, 2139, 2142}},
    };
    return table;
}

const TTypeInfo& typeOf(int newType)
{
    return types()[std::size_t(newType >= 1 && newType <= 6 ? newType - 1 : 5)];
}

const std::vector<TItemEffectInfo>& effectsByKey()
{
    static const std::vector<TItemEffectInfo> table = [] {
        // Slot 0 is a filler, so that a key is its own index. Keys 1..20 are computed, which gives
        // key 5 the code 33 and the text 17920; the rows below hold key, code, text and the
        // no-value mark for 21..41.
        std::vector<TItemEffectInfo> t(42);
        for (int key = 1; key <= 20; ++key)
            t[std::size_t(key)] = {key + 28, key + 17915, 0, 0};
        const int rest[][4] = {
            {21, 118, 17952, 0}, {22, 49, 17936, 0}, {23, 50, 17937, 0}, {24, 51, 17938, 0},
            {25, 113, 17947, 0}, {26, 115, 17949, 0}, {27, 114, 17948, 0}, {28, 52, 17939, 0},
            {29, 116, 17950, 0}, {30, 117, 17951, 0}, {31, 53, 17940, 0}, {32, 54, 17941, 0},
            {33, 55, 17942, 0}, {34, 122, 17956, 0}, {35, 13, 1576, 1}, {36, 11, 1570, 1},
            {37, 12, 1571, 1}, {38, 109, 17943, 0}, {39, 111, 17945, 0}, {40, 110, 17944, 0},
            {41, 112, 17946, 0},
        };
        for (const auto& r : rest)
            t[std::size_t(r[0])] = {r[1], r[2], r[3], 0};
        return t;
    }();
    return table;
}

} // namespace

int nextNewType(int newType)
{
    if (newType < 1 || newType > 6)
        return 1;
    return newType == 6 ? 1 : newType + 1;
}

int prevNewType(int newType)
{
    if (newType < 1 || newType > 6)
        return 1;
    return newType == 1 ? 6 : newType - 1;
}

int stepSmallType(int newType, int smallType, bool forward)
{
    // Anything but 18 goes to 18, so a small type coming from another type lands there and not on
    // the list's first, 17.
    if (newType == 2)
        return smallType == 18 ? 17 : 18;
    if (newType == 3)
        return 19;
    const std::vector<int>& list = typeOf(newType).smallTypes;
    const auto at = std::find(list.begin(), list.end(), smallType);
    if (at == list.end())
        return list.front();
    const std::size_t k = std::size_t(at - list.begin());
    if (forward)
        return list[(k + 1) % list.size()];
    // Adding the size before taking one off keeps the unsigned index from wrapping below zero: in
    // type 1, small type 7 at place 0 goes to (0 + 7 - 1) % 7 = 6, which is 16.
    return list[(k + list.size() - 1) % list.size()];
}

int smallTypeAfterTypeChange(int newType, int oldSmallType)
{
    return stepSmallType(newType, oldSmallType, true);
}

int typeNameText(int newType)
{
    if (newType == 0)
        newType = 1;
    return newType >= 1 && newType <= 6 ? types()[std::size_t(newType - 1)].nameText : 0;
}

int smallTypeNameText(int smallType)
{
    if (smallType == 0)
        smallType = 7;
    for (const TTypeInfo& type : types())
        for (std::size_t k = 0; k < type.smallTypes.size(); ++k)
            if (type.smallTypes[k] == smallType)
                return type.smallTypeTexts[k];
    return 0;
}

int skillNameText(int skillSlot)
{
    static const int names[] = {6041, 6042, 6043, 6044, 6045, 6046, 6054, 6055, 6047, 6053,
                                6052, 6049, 6050, 6051, 6056, 6057, 6048, 6059, 6058};
    return skillSlot >= 0 && skillSlot < int(std::size(names)) ? names[skillSlot] : 0;
}

int screenRowOfSmallType(int smallType)
{
    static const int order[] = {7,  8,  9,  14, 10, 16, 12, 18, 17, 19, 1,  2,  3,  4,
                                20, 23, 24, 25, 22, 26, 27, 35, 34, 38, 30, 41, 40, 43};
    // The place in the order plus one is the row id, so 14 gives 4, and moving an entry would
    // renumber rows. That leaves 0 free for no row.
    for (std::size_t k = 0; k < std::size(order); ++k)
        if (order[k] == smallType)
            return int(k) + 1;
    return 0;
}

const TItemEffectInfo* effectOfKey(int key)
{
    return key >= 1 && key <= 41 ? &effectsByKey()[std::size_t(key)] : nullptr;
}

const TItemEffectInfo* effectOfCode(int code)
{
    // Starting at key 1 leaves out the filler, whose code 0 would otherwise match.
    for (int key = 1; key <= 41; ++key)
        if (effectsByKey()[std::size_t(key)].code == code)
            return &effectsByKey()[std::size_t(key)];
    return nullptr;
}

bool effectHasValue(int code)
{
    // Codes 11..13 are the ones the effect table marks with noValue; 0 and below count as having
    // no strength either.
    return (code >= 1 && code <= 10) || code >= 14;
}

std::string upToPlus(const std::string& name)
{
    return name.substr(0, name.find('+'));
}

std::string withNumber(const std::string& caption, int n)
{
    const std::size_t at = caption.find("%d");
    // A plain label shared with other pages ("Other abilities") names two rows: the number after it tells them
    // apart, as the second effect row's caption takes its digit.
    if (at == std::string::npos)
        return caption.empty() || caption.back() == ' ' ? caption + std::to_string(n)
                                                         : caption + ' ' + std::to_string(n);
    return caption.substr(0, at) + std::to_string(n) + caption.substr(at + 2);
}

bool sameEditableFields(const TItemTemplate& a, const TItemTemplate& b)
{
    const auto rows = [](const TItemTemplate& t) {
        // std::to_array turns the built-in arrays into values that compare element by element; the
        // bare arrays would decay to pointers and compare by address.
        return std::make_tuple(std::to_array(t.effectKind), std::to_array(t.effectValue), std::to_array(t.abilityId),
                               std::to_array(t.abilityValue), std::to_array(t.skillId));
    };
    return a.namestr == b.namestr && a.descstr == b.descstr && a.newclass == b.newclass &&
           a.itemClass == b.itemClass && a.type == b.type && a.icon == b.icon && a.level == b.level &&
           a.cost == b.cost && a.price == b.price && a.unique == b.unique && rows(a) == rows(b);
}

const TItemScreenInfo* rowOf(const CItemScreenTable& table, const TItemTemplate* item)
{
    if (item == nullptr)
        return nullptr;
    const int id = screenRowOfSmallType(item->type);
    return id == 0 ? nullptr : table.findRow(id);
}

} // namespace item_edit
