/*
 * Fills the equipment tables from six JSON files and draws values from the lists they hold.
 * TEquipmentTables::load runs one chain: loadTable parses a file, hands each row to a reader for
 * its record type and stores the result under the row's key, and the first file whose root is not
 * an object stops the chain. The readers share small helpers that turn a column into a number, a
 * list of numbers or a list of value and weight pairs. Between the third and fourth file the set
 * item ids are gathered from the skills just read.
 */
#include "general/EquipmentTables.h"

#include "base/CCConsole.h"
#include "common/ConfigTable.h"
#include "common/DebugLog.h"
#include "common/GameRandom.h"
#include "common/TextConvert.h"
#include "general/JsonRows.h"

#include <rapidjson/document.h>

#include <cstdio>
#include <utility>

namespace {

using jsonrows::intOf;
using jsonrows::member;
using jsonrows::textOf;
using jsonrows::Value;

// Whole numbers count as well as fractions, so 2 and 2.5 are both read; an absent column or a
// value of another type gives 0.
float floatOf(const Value& row, const char* name)
{
    const Value* v = member(row, name);
    return v && v->IsNumber() ? static_cast<float>(v->GetDouble()) : 0.0f;
}

const Value* arrayOf(const Value& row, const char* name)
{
    const Value* v = member(row, name);
    return v && v->IsArray() ? v : nullptr;
}

// An empty piece before a comma still makes an entry, so later values keep their positions: "7,,9"
// gives three values, "7," gives one and an empty text none. The text must not be null.
std::vector<int> intList(const char* text)
{
    std::vector<int> out;
    std::string piece;
    // The loop has no end condition of its own, because the terminator must first flush the last
    // piece.
    for (const char* p = text;; ++p) {
        if (*p == ',' || *p == '\0') {
            if (!piece.empty() || *p == ',')
                out.push_back(textToInt(piece.c_str()));
            piece.clear();
            if (*p == '\0')
                break;
        } else {
            piece += *p;
        }
    }
    return out;
}

// The first two ids of a comma list; the others are ignored and missing ones are 0.
void firstTwo(const char* text, int (&out)[2])
{
    std::vector<int> ids = intList(text);
    for (int k = 0; k < 2; ++k)
        out[k] = k < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(k)] : 0;
}

// Both numbers are passed whatever the format; one with a single %d ignores the second, which C
// allows. The returned pointer is the caller's buffer, so a name must be used before the next call
// overwrites it.
char* columnName(char* buffer, size_t size, const char* format, int a, int b)
{
    std::snprintf(buffer, size, format, a, b);
    return buffer;
}

// Columns count from 1 and the arrays from 0: effect 3 of star 2 comes from "Star2_Effect3" and
// lands in starEffects[1][2].
TEquipSkillInfo readEquipSkill(const Value& row)
{
    TEquipSkillInfo s;
    s.id = intOf(row, "ID");
    s.name = intOf(row, "Name");
    // The longest name built here, such as "Star3_EffectParma4", has 18 characters and fits with
    // its terminator.
    char name[32];
    for (int k = 0; k < 3; ++k) {
        s.desc[k] = intOf(row, columnName(name, sizeof name, "Decs_%d", k + 1, 0));
        s.starDesc[k] = intOf(row, columnName(name, sizeof name, "Star%d_Decs", k + 1, 0));
        for (int e = 0; e < 4; ++e) {
            s.starEffects[k][e] = intOf(row, columnName(name, sizeof name, "Star%d_Effect%d", k + 1, e + 1));
            // The names are keys into the data and are used as spelled; writing "Param" for
            // "Parma" would ask for another column.
            s.starParams[k][e] = floatOf(row, columnName(name, sizeof name, "Star%d_EffectParma%d", k + 1, e + 1));
        }
    }
    s.owner = intOf(row, "Owner");
    s.setItems = intList(textOf(row, "Taozhuang"));
    s.armyClasses = intList(textOf(row, "ArmyClass"));
    s.affectiveTarget = intOf(row, "AffectiveTarget");
    s.onlySpecialSkill = intOf(row, "OnlySpecialSkill");
    return s;
}

TEquipAttrGrowth readGrowth(const Value& row)
{
    TEquipAttrGrowth g;
    g.id = intOf(row, "ID");
    char name[32];
    for (int star = 0; star < 3; ++star)
        for (int r = 0; r < 3; ++r) {
            // An ability and its amount share both indices: "Star3_Ability2" goes to
            // abilities[2][1] and "Star3_AbilityValue2" to values[2][1]. Code that reads one must
            // read the other at the same place.
            g.abilities[star][r] = intOf(row, columnName(name, sizeof name, "Star%d_Ability%d", star + 1, r + 1));
            g.values[star][r] = intOf(row, columnName(name, sizeof name, "Star%d_AbilityValue%d", star + 1, r + 1));
        }
    return g;
}

// An entry with "Currency" sets the group's currency; any other entry is the material of its position. A
// group has room for four entries; more are skipped with a log line.
void readCostGroup(const Value& entries, TUpgradeCostGroup& group, int level, const char* column)
{
    for (rapidjson::SizeType i = 0; i < entries.Size(); ++i) {
        const Value& entry = entries[i];
        // Tested before anything is written, since i indexes arrays of four.
        if (i >= TUpgradeCostGroup::kMaterials) {
            cocos2d::log("upgrade costs: level %d %s has %u entries, those after the fourth skipped", level, column,
                         entries.Size());
            return;
        }
        // A currency entry still uses up its position: with the currency first and one item
        // second, the item goes to place 1 and place 0 stays 0. A second currency entry replaces
        // the first.
        if (member(entry, "Currency")) {
            group.currency = intOf(entry, "Currency");
            group.currencyAmount = intOf(entry, "Num");
        } else {
            group.materialItem[i] = intOf(entry, "ItemID");
            group.materialCount[i] = intOf(entry, "Num");
        }
    }
}

// False when the row cannot be kept (its armour group is not a list).
bool readCost(const Value& row, TEquipUpgradeCost& cost)
{
    // In the order of TEquipUpgradeCost::Group, so that g picks both the column and the group.
    static constexpr const char* kColumns[TEquipUpgradeCost::kGroups] = {"m_nPMelee", "m_nPMount", "m_nPArmor",
                                                                         "m_nPItem"};
    cost.level = intOf(row, "m_nLevel");
    for (int g = 0; g < TEquipUpgradeCost::kGroups; ++g) {
        const Value* entries = arrayOf(row, kColumns[g]);
        // Only the armour list is required; another absent group keeps its zero costs. The melee
        // and mount groups may be filled by now, so a caller that gets false must drop the whole
        // record, as loadTable does.
        if (!entries && g == TEquipUpgradeCost::kArmour)
            return false;
        if (entries)
            readCostGroup(*entries, cost.groups[g], cost.level, kColumns[g]);
    }
    return true;
}

// Pairs keep the order of the file. A column that is absent or not a list gives an empty list, for
// which drawWeightedValue returns 0.
TWeightedList weightedList(const Value& row, const char* column, const char* valueName)
{
    TWeightedList list;
    if (const Value* entries = arrayOf(row, column))
        for (const Value& entry : entries->GetArray())
            list.emplace_back(intOf(entry, valueName), intOf(entry, "weights"));
    return list;
}

TChildEquipTemplate readTemplate(const Value& row)
{
    TChildEquipTemplate t;
    t.id = intOf(row, "ID");
    t.modeId = intOf(row, "ModeId");
    t.uiType = intOf(row, "UIType");
    t.uiName = intOf(row, "UIName");
    t.namePart[0] = weightedList(row, "name1", "Name");
    t.namePart[1] = weightedList(row, "name2", "Name");
    t.namePart[2] = weightedList(row, "name3", "Name");
    t.itemClass = intOf(row, "Class");
    t.itemType = intOf(row, "Type");
    t.icons = weightedList(row, "icon", "Icon");
    t.level = intOf(row, "Level");
    t.cost = intOf(row, "Cost");
    t.price = intOf(row, "Price");
    t.unique = intOf(row, "Unique");
    t.desc = intOf(row, "Desc");
    t.sort = intOf(row, "Sort");
    t.setId = intOf(row, "TaoZhuang");
    t.upgradeNum = intOf(row, "UpgradeNum");
    // The first column of each series carries no number and the second carries 1, so the names are
    // listed instead of built with columnName.
    static constexpr const char* kAbility[3] = {"Ability", "Ability1", "Ability2"};
    static constexpr const char* kAbilityValue[3] = {"AbilityValue", "AbilityValue1", "AbilityValue2"};
    for (int k = 0; k < 3; ++k) {
        t.ability[k] = weightedList(row, kAbility[k], "Ability");
        t.abilityValue[k] = weightedList(row, kAbilityValue[k], "AbilityValue");
    }
    t.abilityUpgrade = weightedList(row, "AbilityUpgrade", "AbilityUpgradeValue");
    t.skill[0] = weightedList(row, "Skill0", "Skill");
    t.skill[1] = weightedList(row, "Skill1", "Skill");
    // Only the column name changes between the two effects; the key inside the entries is "Effect"
    // for both.
    t.effect[0] = weightedList(row, "Effect", "Effect");
    t.effectParam[0] = weightedList(row, "EffectParam", "EffectParam");
    t.effect[1] = weightedList(row, "Effect1", "Effect");
    t.effectParam[1] = weightedList(row, "EffectParam1", "EffectParam");
    t.effectUpgrade = weightedList(row, "EffectUpgrade", "EffectUpgradeParam");
    return t;
}

TChildAnimalSign readAnimalSign(const Value& row)
{
    TChildAnimalSign a;
    a.id = intOf(row, "ID");
    a.ability = intOf(row, "Ability");
    a.abilityValue = intOf(row, "AbilityValue");
    a.ability1 = intOf(row, "Ability1");
    a.abilityValue1 = intOf(row, "AbilityValue1");
    firstTwo(textOf(row, "ConnectionId"), a.connections);
    return a;
}

TChildConnection readConnection(const Value& row)
{
    TChildConnection c;
    c.id = intOf(row, "ID");
    c.name = intOf(row, "Name");
    c.decs = intOf(row, "Decs");
    firstTwo(textOf(row, "AnimalSignId"), c.animalSigns);
    char name[16];
    // These columns count from 0, "Parmar0" to "Parmar4", so k is used without the + 1 of the
    // other readers.
    for (int k = 0; k < 5; ++k)
        c.parmar[k] = floatOf(row, columnName(name, sizeof name, "Parmar%d", k, 0));
    return c;
}

// One file of the chain: false when its root is not an object, which ends the chain.
template <class Record, class Reader>
bool loadTable(const char* path, const std::function<std::string(const char*)>& readText, std::map<int, Record>& table,
               Reader read, const char* keyColumn = "ID")
{
    std::string text = readText(path);
    rapidjson::Document doc;
    // Iterative parsing keeps deeply nested text from using up the call stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    fatalFileError(doc.HasParseError(), path, jsonProblem(doc.GetParseError(), doc.GetErrorOffset()));
    if (doc.HasParseError() || !doc.IsObject())
        return false;
    // Emptied only once the root is known to be an object, so a file that ends the chain leaves
    // its table as it was.
    table.clear();
    // The rows are the value of the root's first member, whatever its name. An object without a
    // list there leaves the table empty, yet the chain goes on.
    if (doc.MemberCount() == 0 || !doc.MemberBegin()->value.IsArray())
        return true;
    for (const Value& row : doc.MemberBegin()->value.GetArray()) {
        // A fresh record for each row, so nothing of a refused or earlier row carries over.
        Record record;
        if (read(row, record))
            table.emplace(intOf(row, keyColumn), std::move(record)); // the first row of a key stays
    }
    return true;
}

// Gives a reader that cannot refuse a row the same form as readCost, so loadTable can treat both
// alike.
template <class Record> auto plain(Record (*read)(const Value&))
{
    return [read](const Value& row, Record& record) {
        record = read(row);
        return true;
    };
}

} // namespace

void TEquipmentTables::clear()
{
    equipSkills.clear();
    setItemIds.clear();
    attrGrowth.clear();
    upgradeCosts.clear();
    childEquipTemplates.clear();
    animalSigns.clear();
    connections.clear();
}

void TEquipmentTables::load(const std::function<std::string(const char* path)>& readText)
{
    // The || stops at the first false, so the order of the calls is the order of the chain.
    if (!loadTable(kSkillPath, readText, equipSkills, plain(readEquipSkill)) ||
        !loadTable(kGrowthPath, readText, attrGrowth, plain(readGrowth)) ||
        !loadTable(kUpgradeCostPath, readText, upgradeCosts, readCost, "m_nLevel"))
        return;
    // Cleared first so that loading again does not add the ids twice. They are appended in order
    // of skill id, and an item named by two skills appears twice.
    setItemIds.clear();
    for (const auto& [id, skill] : equipSkills)
        setItemIds.insert(setItemIds.end(), skill.setItems.begin(), skill.setItems.end());
    if (!loadTable(kChildEquipPath, readText, childEquipTemplates, plain(readTemplate)) ||
        !loadTable(kAnimalSignPath, readText, animalSigns, plain(readAnimalSign)))
        return;
    loadTable(kConnectionPath, readText, connections, plain(readConnection));
}

// Leaves the caller's list reordered. A list of n values takes n - 1 random numbers, so one value
// takes none; changing that count would shift all later results of a seeded game.
int drawWeightedValue(TWeightedList& list)
{
    // Needed before the loop, because size() - 1 would wrap to a huge number on an empty list.
    if (list.empty())
        return 0;
    // A uniform shuffle through the game's generator, so a seeded game tempers the same items.
    for (size_t k = list.size() - 1; k > 0; --k) {
        // The bound k + 1 lets an entry stay where it is, without which the shuffle would not be
        // uniform. For three values the picks are among 3 places, then 2.
        size_t j = static_cast<size_t>(randomBelow(static_cast<int>(k + 1)));
        std::swap(list[k], list[j]);
    }
    return list.front().first;
}
