/*
 * Loads the battle skill table into records found by row position, and answers questions about one
 * record for a given user. Both loaders lead through fill to readSkill, which reads plain columns
 * through key tables and turns list columns into flag arrays. A 0 in a list column means different
 * things from column to column, so those readings must not be merged. The range and flag functions
 * keep no state; they work from the record and the facts the caller passes in, though one range
 * case also looks up the special skill table.
 */
#include "general/CBattleSkillTable.h"

#include "base/CCConsole.h"
#include "common/ConfigTable.h"
#include "common/LanguageManager.h"
#include "common/RowColumns.h"
#include "general/CSpecialSkillManager.h"
#include "general/GeneralTableReader.h"

#include <algorithm>

namespace {

using Skill = TBattleSkill;

constexpr IntColumn<Skill> kSkillIntColumns[] = {
    {"ID", &Skill::ID},
    {"Name", &Skill::Name},
    {"SkillPoint", &Skill::SkillPoint},
    {"FarRange", &Skill::FarRange},
    {"NearRange", &Skill::NearRange},
    {"SelectTile", &Skill::SelectTile},
    {"SelectSelf", &Skill::SelectSelf},
    {"SelectSelfTeam", &Skill::SelectSelfTeam},
    {"SelectEnemyTeam", &Skill::SelectEnemyTeam},
    {"SkipTurnFace", &Skill::SkipTurnFace},
    {"SelectYellow", &Skill::SelectYellow},
    {"SelectWeapon", &Skill::SelectWeapon},
    {"SkillType", &Skill::SkillType},
    {"SkillType1", &Skill::SkillType1},
    {"ArmyClass", &Skill::ArmyClass},
    {"Illustration", &Skill::Illustration},
};

constexpr NumberColumn<Skill, float> kNumberColumns[] = {
    {"DamageValue", &Skill::DamageValue},       {"Rate", &Skill::Rate},
    {"SoloRate", &Skill::SoloRate},             {"Outreachaction", &Skill::Outreachaction},
    {"InReachaction", &Skill::InReachaction},   {"SnipeRate", &Skill::SnipeRate},
};

// The numbered columns of the runs, named once rather than printed for every row.
constexpr const char* kAColumns[] = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"};
constexpr const char* kDColumns[] = {"D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9", "D10"};
constexpr const char* kWColumns[] = {"W1", "W2", "W3"};
// These columns count from 0 while the A, D and W runs count from 1, yet the first name of each
// run fills index 0.
constexpr const char* kBuffColumns[] = {"Buff0", "Buff1", "Buff2", "Buff3", "Buff4", "Buff5", "Buff6"};

// N is taken from both arrays, so a list of names that does not match its member's length fails to
// compile.
template <size_t N> void readNumberRun(const CConfigRow& row, const char* const (&columns)[N], float (&values)[N])
{
    for (size_t i = 0; i < N; ++i)
        values[i] = readNumberCell(row, columns[i]);
}

// Sets flag k (numbered from 1) for each listed k; numbers outside the flags are skipped with a log line.
template <size_t N>
void setListedFlags(const char* text, std::array<int32_t, N>& flags, int skillRow, const char* column, int first)
{
    // Flags are set here and not cleared, so the caller starts from zeroed ones and a number
    // listed twice does no harm.
    for (int k : splitIntList(text)) {
        if (k == 0)
            continue; // 0 names no flag (a lone "0" in the army column allows none)
        // With first = 1 the number 5 sets index 4; with first = 0, as for army types, it sets
        // index 5.
        int index = k - first;
        if (index >= 0 && index < static_cast<int>(N))
            flags[static_cast<size_t>(index)] = 1;
        else
            cocos2d::log("battle skills: row %d %s lists %d outside %d..%d, skipped", skillRow, column, k, first,
                         first + static_cast<int>(N) - 1);
    }
}

// Tile and weather columns: a text beginning with 0 allows every flag.
template <size_t N> void readAllOrListed(const CConfigRow& row, const char* column, std::array<int32_t, N>& flags, int i)
{
    const char* text = row.getText(column);
    // Only the first character counts: "0,3" allows every flag too, and the 3 is not looked at.
    if (text[0] == '0')
        flags.fill(1);
    else
        setListedFlags(text, flags, i, column, 1);
}

Skill readSkill(const CConfigRow& row, int i)
{
    Skill skill;
    readIntColumns(row, skill, kSkillIntColumns);
    readNumberColumns(row, skill, kNumberColumns);
    readNumberRun(row, kAColumns, skill.A);
    readNumberRun(row, kDColumns, skill.D);
    readNumberRun(row, kWColumns, skill.W);
    readNumberRun(row, kBuffColumns, skill.Buff);
    // "0," (and only that) allows every army type; a lone "0" allows none.
    const char* armyTypes = row.getText("ArmyType");
    // The whole text is compared here, unlike the tile columns: "0,3" goes to the list reader,
    // which skips the 0 and allows type 3 alone.
    if (std::string_view(armyTypes) == "0,")
        skill.ArmyType.fill(1);
    else
        setListedFlags(armyTypes, skill.ArmyType, i, "ArmyType", 0);
    readAllOrListed(row, "SpellTileTypes", skill.SpellTileTypes, i);
    readAllOrListed(row, "TargetTileTypes", skill.TargetTileTypes, i);
    readAllOrListed(row, "SpellWeatherType", skill.SpellWeatherType, i);
    const char* gain = row.getText("Gain");
    // A leading 0 means no gains at all, the reverse of what it means for tiles and weather.
    if (gain[0] != '0')
        setListedFlags(gain, skill.Gain, i, "Gain", 1);
    return skill;
}

bool isOneOf(int id, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

CBattleSkillTable* CBattleSkillTable::getInstance()
{
    // Built and loaded by the first call, then kept until the program ends.
    static CBattleSkillTable* instance = [] {
        auto* table = new CBattleSkillTable;
        table->load();
        return table;
    }();
    return instance;
}

void CBattleSkillTable::load()
{
    CConfigTable table;
    m_skills.clear();
    if (loadRowTable(kPath, table) == TableShape::kObject)
        fill(table);
}

bool CBattleSkillTable::loadFromText(std::string_view text)
{
    CConfigTable table;
    TableShape shape = parseRowTable(text, table);
    // The old skills go even when the new text cannot be read, so a failed load leaves an empty
    // table.
    m_skills.clear();
    if (shape == TableShape::kObject)
        fill(table);
    return shape != TableShape::kBroken;
}

void CBattleSkillTable::fill(const CConfigTable& table)
{
    m_skills.clear();
    m_skills.reserve(static_cast<size_t>(table.rowCount()) + 1);
    // The blank skill in place 0 makes row 0 skill 1; the reserve above counts it as one more.
    m_skills.emplace_back();
    for (int i = 0; i < table.rowCount(); ++i)
        m_skills.push_back(readSkill(table.row(i), i));
}

const TBattleSkill* CBattleSkillTable::getSkill(int n) const
{
    // Looks up by place, not by the ID column. The pointer leads into the vector, so it is good
    // only until the table is loaded again.
    return n >= 0 && n < count() ? &m_skills[static_cast<size_t>(n)] : nullptr;
}

const char* getBattleSkillName(const TBattleSkill& skill)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(skill.Name));
}

bool isBattleSkillFlagSet(const TBattleSkill& skill, int ba, int btt)
{
    // For ba 1 and 6 btt plays no part; otherwise btt 3 gives flag 4, stored at index 3. A btt
    // that leads outside the flags gives false rather than a read past the array.
    int flag = ba == 1 ? 11 : ba == 6 ? 12 : btt + 1;
    return flag >= 1 && flag <= TBattleSkill::kTileFlags && skill.SpellTileTypes[static_cast<size_t>(flag - 1)] != 0;
}

// Picks the rule by the skill's ID; an ID without a rule of its own gets the table's FarRange.
int getBattleSkillFarRange(const TBattleSkill& skill, const TBattleSkillUser& user)
{
    constexpr int kSpecialSkill67 = 67;
    int id = skill.ID;
    // The 5 replaces the table's range and is not added to it, and it takes both class 2 and the
    // side's skill 38.
    if (isOneOf(id, {26, 79, 82, 85, 88, 91, 94, 97, 100, 101, 103, 106, 109}))
        return user.armyClass == 2 && user.sideHasSkill38 ? 5 : skill.FarRange;
    // The table's range is not used for this skill. A user without a camp gets 3, the same as one
    // whose camp has the tech.
    if (id == 33)
        return user.hasCamp && !user.campHasTech47 ? 1 : 3;
    if (id == 122 || id == 123) {
        // The special skill may be missing from its table, and then the plain range holds.
        const TSpecialSkill* boost = CSpecialSkillManager::getInstance()->getSkill(kSpecialSkill67);
        // The sum is cut to a whole number: range 3 with a parameter of 1.5 gives 4.
        if (user.armyType == 29 && user.hasSkill67 && boost)
            return static_cast<int>(static_cast<double>(skill.FarRange) + boost->Param(1));
        return skill.FarRange;
    }
    // The effect is cut before it is added, so 0.9 adds nothing and 2.7 adds 2.
    if (isOneOf(id, {242, 349, 350}))
        return skill.FarRange + static_cast<int>(user.equipmentEffect167);
    return skill.FarRange;
}
