/*
 * Reads the forging rules and item templates from two JSON files into lists, and supplies the
 * level weights, which are fixed in code. Each row becomes one record through its reader, with
 * comma texts split into candidate lists or into a low and high pair. The two files are read
 * independently, so neither list needs the other.
 */
#include "general/ForgeTables.h"

#include "common/TextConvert.h"
#include "general/JsonRows.h"

namespace {

using jsonrows::intOf;
using jsonrows::textOf;
using jsonrows::Value;

// The values of a comma list; all of them, or only those above 0. A list never grows past the bound.
std::vector<int> commaList(const char* text, bool positiveOnly)
{
    std::vector<int> out;
    std::string piece;
    for (const char* p = text;; ++p) {
        if (*p == ',' || *p == '\0') {
            const int v = textToInt(piece.c_str());
            // Empty pieces are dropped and the rest close up, so "4,,6" gives 4 and 6. With
            // positiveOnly, "0,5,-1" gives just 5. Values past the bound are ignored.
            if (!piece.empty() && (!positiveOnly || v > 0) &&
                static_cast<int>(out.size()) < TForgeTables::kMaxListValues)
                out.push_back(v);
            piece.clear();
            if (*p == '\0')
                break;
        } else if (piece.size() < 32) {
            // Characters after the 32nd of a piece are dropped, so a long text without commas
            // cannot grow it.
            piece += *p;
        }
    }
    return out;
}

// "3,6" gives 3 and 6, and "3" gives 3 and 0. Zeros are kept here, because 0 is a valid end of a
// range.
void range(const char* text, int& low, int& high)
{
    const std::vector<int> v = commaList(text, false);
    low = v.empty() ? 0 : v[0];
    high = v.size() < 2 ? 0 : v[1];
}

TForgeRule readRule(const Value& row)
{
    TForgeRule r;
    r.forgeType = intOf(row, "ForgType");
    r.itemClass = intOf(row, "Class");
    r.itemType = intOf(row, "Type");
    range(textOf(row, "LvlRange"), r.levelLow, r.levelHigh);
    r.material1 = intOf(row, "Material1");
    r.material2 = intOf(row, "Material2");
    r.materialCount1 = intOf(row, "MaterialNum1");
    r.materialCount2 = intOf(row, "MaterialNum2");
    r.costMoney = intOf(row, "CostMoney");
    return r;
}

TForgeTemplate readForgeTemplate(const Value& row)
{
    static constexpr const char* kAttr[3] = {"Attr1", "Attr2", "Attr3"};
    static constexpr const char* kAttrValue[3] = {"AttrVlaue1", "AttrVlaue2", "AttrVlaue3"};
    TForgeTemplate t;
    t.level = intOf(row, "Lvl");
    t.itemType = intOf(row, "Type");
    for (int k = 0; k < 3; ++k) {
        // Only ids above 0 become candidates, so a column holding "0" gives an empty list.
        t.abilities[k].candidates = commaList(textOf(row, kAttr[k]), true);
        range(textOf(row, kAttrValue[k]), t.abilities[k].low, t.abilities[k].high);
    }
    t.skillCandidates[0] = commaList(textOf(row, "Skill1"), true);
    t.skillCandidates[1] = commaList(textOf(row, "Skill2"), true);
    t.effects[0].candidates = commaList(textOf(row, "Effect1"), true);
    t.effects[0].value = intOf(row, "EffectValue1");
    t.effects[1].candidates = commaList(textOf(row, "Effect2"), true);
    t.effects[1].value = intOf(row, "EffectValue2");
    t.modeItem = intOf(row, "ModeItem");
    return t;
}

template <class Record, class Reader>
void readFile(const char* path, const std::function<std::string(const char*)>& readText, std::vector<Record>& list,
              Reader read)
{
    // Cleared first, so rows of an earlier load do not mix with the new ones.
    list.clear();
    jsonrows::readRows(path, readText, TForgeTables::kMaxRows,
                       [&](const Value& row, int) { list.push_back(read(row)); });
}

} // namespace

void TForgeTables::load(const std::function<std::string(const char* path)>& readText)
{
    readFile(kRulePath, readText, forgeRules, readRule);
    readFile(kTemplatePath, readText, forgeTemplates, readForgeTemplate);
}

namespace forgepools {

// The weights of each list add up to 1, for example 0.68 + 0.21 + 0.08 + 0.03, so changing one
// means adjusting another. The top flag matters for type 3 only.
std::vector<TForgeLevelWeight> levelTable(int forgeType, bool top)
{
    switch (forgeType) {
    case 1:
        return {{1, 0.4f}, {2, 0.3f}, {3, 0.2f}, {4, 0.1f}};
    case 2:
        return {{4, 0.4f}, {5, 0.3f}, {6, 0.2f}, {7, 0.1f}};
    case 3:
        // Level 7 stays listed with weight 0, so both lists of this type have the same four
        // levels.
        if (top)
            return {{7, 0.0f}, {8, 0.919f}, {9, 0.08f}, {10, 0.001f}};
        return {{7, 0.68f}, {8, 0.21f}, {9, 0.08f}, {10, 0.03f}};
    default:
        // Any other type, 0 and negative ones included, gives level 10 with the full weight.
        return {{10, 1.0f}};
    }
}

} // namespace forgepools
