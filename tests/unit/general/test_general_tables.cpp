/*
 * Feeds small JSON and XML texts to the table readers for generals and armies, then checks which
 * rows and cells are kept, how bad values are limited or dropped, and what lookups return outside
 * a table. Each test builds its own managers, but the language manager and the technology table
 * are singletons, so a test that fills one of them empties it before it ends. Where a reader drops
 * or limits a value, LogCapture gathers the engine log so that a test can check the loss was
 * reported.
 */
#include <gtest/gtest.h>

#include "base/CCConsole.h"
#include "common/LanguageManager.h"
#include "common/XMLDocment.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CBattleSkillTable.h"
#include "general/CSpecialAttributeManager.h"
#include "general/CSpecialSkillManager.h"
#include "world/TechnologyTable.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Collects the engine log while alive.
class LogCapture {
public:
    LogCapture()
    {
        // The sink holds this object's address, so a copied or moved capture would leave the log
        // writing into the first object. setLogSink hands back the sink it replaced, which is kept
        // for the destructor.
        _old = cocos2d::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    // Runs before the members are destroyed, so no log line can reach a dead vector. Nested
    // captures must end in reverse order, or an outdated sink is put back.
    ~LogCapture() { cocos2d::setLogSink(std::move(_old)); }
    // Matches part of a single line; a text spread over two log lines is not found.
    bool contains(const std::string& part) const
    {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    cocos2d::LogSink _old;
};

// Every JSON row-table reader of the generals, loaded from one text; entries() counts what it kept.
struct Loader {
    const char* name;
    std::function<bool(const std::string&)> load;
    std::function<int()> entries;
};

// The lambdas hold references, so the managers must outlive the returned vector. The order of the
// five entries is a contract with Shape::expected, which is indexed by the same number.
std::vector<Loader> loaders(CSpecialAttributeManager& attrs, CSpecialSkillManager& skills, CBattleSkillTable& battle,
                            CArmyTypeManager& armies)
{
    return {
        {"special attributes", [&](const std::string& t) { return attrs.loadFromText(t); },
         [&] {
             int n = 0;
             // An id within the table yields a zeroed record even when no row named it, so a
             // non-zero ID, not a non-null pointer, tells that a row was loaded.
             for (int id = 1; id <= CSpecialAttributeManager::kMaxId; ++id)
                 n += attrs.getAttribute(id)->ID != 0;
             return n;
         }},
        {"special skills", [&](const std::string& t) { return skills.loadFromText(t); }, [&] { return skills.count(); }},
        {"battle skills", [&](const std::string& t) { return battle.loadFromText(t); }, [&] { return battle.count(); }},
        {"army types", [&](const std::string& t) { return armies.loadFromText(t); }, [&] { return armies.count(); }},
        {"army restraint", [&](const std::string& t) { return armies.loadArmyRestraintFromText(t); },
         [&] { return armies.getRestraint(3) ? 1 : 0; }},
    };
}

// Valid JSON of an unexpected shape still counts as a successful load; what differs is how much
// each table keeps. This is the counterpart of the malformed texts below, where the load itself
// must fail.
TEST(GeneralTables, LoaderShapes)
{
    CSpecialAttributeManager attrs;
    CSpecialSkillManager skills;
    CBattleSkillTable battle;
    CArmyTypeManager armies;
    LogCapture log;
    struct Shape {
        const char* name;
        const char* text;
        int expected[5]; // attributes kept, skills, battle skills, army types (all with entry 0), restraint
    };
    // The duplicate row shows two ways of storing. Attributes and restraint are filed by id, so
    // two rows with 3 leave one entry; the skill and army tables append rows, so they hold 2 plus
    // entry 0, which makes 3. An empty object is still a row for the appending tables (1 + 1 = 2),
    // but without an id it is nothing to the other two. An array root does not even produce entry
    // 0.
    const Shape shapes[] = {
        {"array root", R"([{"ID": 3, "id": 3}])", {0, 0, 0, 0, 0}},
        {"first member not an array", R"({"n": 1, "rows": [{"ID": 3, "id": 3}]})", {0, 1, 1, 1, 0}},
        {"empty array", R"({"rows": []})", {0, 1, 1, 1, 0}},
        {"duplicate ID", R"({"rows": [{"ID": 3, "id": 3}, {"ID": 3, "id": 3}]})", {1, 3, 3, 3, 1}},
        {"missing members", R"({"rows": [{}]})", {0, 2, 2, 2, 0}},
        {"cells of the wrong type", R"({"rows": [{"ID": "3", "id": [3], "SkillPair": 7, "ArmyType": {}}]})",
         {0, 2, 2, 2, 0}},
    };
    // The managers live on from shape to shape, so the counts also prove that a load replaces the
    // earlier content: attributes go from 1 after the duplicate row to 0 after the empty object.
    for (const Shape& shape : shapes) {
        std::vector<Loader> all = loaders(attrs, skills, battle, armies);
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_TRUE(all[i].load(shape.text)) << all[i].name << ": " << shape.name;
            EXPECT_EQ(all[i].entries(), shape.expected[i]) << all[i].name << ": " << shape.name;
        }
    }
}

// A refused text leaves a table with no entries, not even entry 0, so callers can tell it from an
// empty but valid table, whose count is 1.
TEST(GeneralTables, MalformedTextIsRefusedNeverACrash)
{
    CSpecialAttributeManager attrs;
    CSpecialSkillManager skills;
    CBattleSkillTable battle;
    CArmyTypeManager armies;
    // A parser that recursed once per bracket without a depth limit could run out of stack here.
    const std::string deep(100000, '[');
    // The whole text has to be one complete document: cut-off objects, a leading byte order mark
    // and a second object after the first are each refused.
    const std::string inputs[] = {
        "",
        "   ",
        "{",
        R"({"rows": [{"ID": 3,)",
        "\xEF\xBB\xBF{\"rows\": []}",
        deep,
        R"({"rows": [{"ID": 3}]} {"more": 1})",
        "not json at all",
    };
    for (const std::string& input : inputs) {
        for (const Loader& loader : loaders(attrs, skills, battle, armies)) {
            // Only the first 20 characters go into the message, which keeps the 100000 brackets
            // out of the test output.
            EXPECT_FALSE(loader.load(input)) << loader.name << ": " << input.substr(0, 20);
            EXPECT_EQ(loader.entries(), 0) << loader.name << ": " << input.substr(0, 20);
        }
    }
}

TEST(GeneralTables, SpecialAttributeIdsOutsideTheTableAreSkipped)
{
    CSpecialAttributeManager attrs;
    LogCapture log;
    // 382 is the highest id kept and 1 the lowest. 383, -4 and 0 lie just outside or below, and
    // their rows must not disturb the neighbours that are loaded in the same pass.
    ASSERT_TRUE(attrs.loadFromText(R"({"a": [{"ID": 382, "NAME": 5, "ABILITYVALUE0": 3, "ITEMCONDITION": 90001},
        {"ID": 383, "NAME": 6}, {"ID": -4, "NAME": 7}, {"ID": 0, "NAME": 8}, {"ID": 1, "PRESTIGE": 40}]})"));
    EXPECT_EQ(attrs.getAttribute(382)->NAME, 5);
    EXPECT_EQ(attrs.getAttribute(382)->ABILITYVALUE0, 3);
    EXPECT_EQ(attrs.getAttribute(382)->ITEMCONDITION, 90001);
    EXPECT_EQ(attrs.getAttribute(1)->PRESTIGE, 40);
    EXPECT_EQ(attrs.getAttribute(2)->NAME, 0); // never mentioned: all zero
    // Null means the id is outside the table. An id inside it without a row gives a zeroed record
    // instead, so a null check does not tell whether the file had that row.
    for (int id : {0, 383, -4, 100000})
        EXPECT_EQ(attrs.getAttribute(id), nullptr) << id;
    EXPECT_TRUE(log.contains("id 383"));
    EXPECT_TRUE(log.contains("id -4"));
}

// The text is split at commas, and a piece counts only if it is a number above zero. "7,,x,8,"
// therefore gives 7 and 8: the empty pieces and the x are passed over without ending the list.
TEST(GeneralTables, SkillPairKeepsNumbersAboveZero)
{
    CSpecialSkillManager skills;
    struct Case {
        const char* pair;
        std::vector<int32_t> successors;
    };
    const Case cases[] = {
        {R"("SkillPair": "12,0,-3,15")", {12, 15}},
        {R"("SkillPair": "")", {}},
        {"", {}}, // missing: no successors
        {R"("SkillPair": "7,,x,8,")", {7, 8}},
    };
    for (const Case& c : cases) {
        // The comma is added only when there is a pair to follow, since a trailing comma would
        // make the row for the missing member invalid JSON.
        std::string text = std::string(R"({"s": [{"ID": 4, "Parmar1": 2.5)") + (*c.pair ? ", " : "") + c.pair + "}]}";
        ASSERT_TRUE(skills.loadFromText(text)) << text;
        ASSERT_EQ(skills.count(), 2);
        // getSkill goes by row position, not by ID: the row with ID 4 is entry 1, after the blank
        // entry 0.
        EXPECT_EQ(skills.getSkill(1)->SkillPair, c.successors) << c.pair;
        EXPECT_DOUBLE_EQ(skills.getSkill(1)->Param(1), 2.5);
    }
    EXPECT_EQ(skills.getSkill(0)->ID, 0);
    EXPECT_TRUE(skills.getSkill(0)->SkillPair.empty());
    EXPECT_EQ(skills.getSkill(2), nullptr);
    EXPECT_EQ(skills.getSkill(-1), nullptr);
}

// Every row has the same ID and Name, so differing results can come only from the row's position
// and the stage's table. Skill n reads stage entry n - 1 up to skill 49; skill 50 uses its own
// Name.
TEST(GeneralTables, SkillNamesFromTheStageUpTo49)
{
    CSpecialSkillManager skills;
    std::string rows;
    for (int n = 1; n <= 50; ++n)
        rows += std::string(n > 1 ? "," : "") + R"({"ID": 1, "Name": 8832})";
    ASSERT_TRUE(skills.loadFromText("{\"s\": [" + rows + "]}"));
    CLanguageManager* language = CLanguageManager::getInstance();
    // A reference into the singleton's own map: these writes would change skill names in later
    // tests if they were not cleared at the end.
    std::map<int, std::string>& names = language->stageNameTable(CLanguageManager::kSkillNames);
    names[0] = "Iron Wall";
    // A stage entry beginning with ^ is a text key, so skill 2 gets text 8832 instead of the
    // literal characters.
    names[1] = "^8832";
    names[29] = "";
    char buffer[CSpecialSkillManager::kNameBufferSize];
    EXPECT_STREQ(skills.getSkillName(1, buffer), "Iron Wall");
    EXPECT_STREQ(skills.getSkillName(2, buffer), language->getText(8832));
    EXPECT_EQ(skills.getSkillName(30, buffer), nullptr); // an empty stage entry: no name, whatever Name says
    // Entry 39 was not filled, which gives no name just like an empty one; the row's Name 8832 is
    // not used as a fallback.
    EXPECT_EQ(skills.getSkillName(40, buffer), nullptr);
    EXPECT_STREQ(skills.getSkillName(50, buffer), language->getText(8832));
    EXPECT_EQ(skills.getSkillName(51, buffer), nullptr);
    EXPECT_EQ(skills.getSkillName(-1, buffer), nullptr);
    language->clearStageNameTables();
}

// Turns a flag array back into the numbers listed in the file. The parameter first is the number
// that flags[0] stands for: 0 for army types, 1 for tiles, weather and gains. Flags 1 and 4 with
// first 1 thus read as {2, 5}.
std::vector<int> setFlags(const int32_t* flags, int count, int first)
{
    std::vector<int> set;
    for (int i = 0; i < count; ++i)
        if (flags[i])
            set.push_back(i + first);
    return set;
}

TEST(GeneralTables, BattleSkillFlagTexts)
{
    CBattleSkillTable table;
    LogCapture log;
    std::vector<int> allArmy(58);
    for (int i = 0; i < 58; ++i)
        allArmy[static_cast<size_t>(i)] = i;
    const std::vector<int> allTiles = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    struct Case {
        const char* column;
        const char* text;
        std::vector<int> flags;
    };
    // The meaning of 0 depends on the column. For ArmyType, "0," sets all 58 flags while a bare
    // "0" sets none. For tiles a leading 0 sets all twelve, even in "01", yet the 0 at the end of
    // "12,13,0" does nothing. For Gain a leading 0 sets nothing and also voids the 3 after it.
    // Numbers beyond a column's range are dropped, and the rest of the list is kept.
    const Case cases[] = {
        {"ArmyType", "0,", allArmy},
        {"ArmyType", "0", {}},
        {"ArmyType", "3,57,58,99,-2", {3, 57}},
        {"ArmyType", "", {}},
        {"SpellTileTypes", "2,5", {2, 5}},
        {"SpellTileTypes", "0", allTiles},
        {"SpellTileTypes", "0,3", allTiles},
        {"SpellTileTypes", "12,13,0", {12}},
        {"TargetTileTypes", "01", allTiles},
        {"SpellWeatherType", "1,6,7", {1, 6}},
        {"SpellWeatherType", "0", {1, 2, 3, 4, 5, 6}},
        {"Gain", "0,3", {}},
        {"Gain", "3,12,13", {3, 12}},
    };
    for (const Case& c : cases) {
        std::string text = std::string(R"({"s": [{"ID": 9, ")") + c.column + "\": \"" + c.text + "\"}]}";
        ASSERT_TRUE(table.loadFromText(text)) << text;
        const TBattleSkill& skill = *table.getSkill(1);
        std::string column = c.column;
        std::vector<int> got = column == "ArmyType"           ? setFlags(skill.ArmyType.data(), 58, 0)
                               : column == "SpellTileTypes"   ? setFlags(skill.SpellTileTypes.data(), 12, 1)
                               : column == "TargetTileTypes"  ? setFlags(skill.TargetTileTypes.data(), 12, 1)
                               : column == "SpellWeatherType" ? setFlags(skill.SpellWeatherType.data(), 6, 1)
                                                              : setFlags(skill.Gain.data(), 12, 1);
        EXPECT_EQ(got, c.flags) << c.column << " \"" << c.text << "\"";
    }
    EXPECT_TRUE(log.contains("ArmyType lists 58"));
    EXPECT_TRUE(log.contains("Gain lists 13"));

    // A row without any list has no flags at all.
    ASSERT_TRUE(table.loadFromText(R"({"s": [{"ID": 9}]})"));
    // For tiles and weather a missing list is the opposite of "0": it sets no flag, where "0" sets
    // each of them.
    const TBattleSkill& bare = *table.getSkill(1);
    EXPECT_TRUE(setFlags(bare.ArmyType.data(), 58, 0).empty());
    EXPECT_TRUE(setFlags(bare.SpellTileTypes.data(), 12, 1).empty());
    EXPECT_TRUE(setFlags(bare.SpellWeatherType.data(), 6, 1).empty());
}

TEST(GeneralTables, BattleSkillTileTestAndFarRange)
{
    CBattleSkillTable table;
    ASSERT_TRUE(table.loadFromText(R"({"s": [{"ID": 26, "FarRange": 2, "SpellTileTypes": "2,11"},
        {"ID": 33, "FarRange": 2}, {"ID": 242, "FarRange": 2}, {"ID": 7, "FarRange": 4}]})"));
    const TBattleSkill& s = *table.getSkill(1);
    struct Tile {
        int ba;
        int btt;
        bool allowed;
    };
    // With ba 0, btt counts from 0 while the list counts from 1: btt 1 is the listed 2 and is
    // allowed, btt 0 is tile 1 and is refused. Values such as -5 and 500 must give false instead
    // of reading outside the twelve flags.
    for (const Tile t : {Tile{0, 1, true}, Tile{0, 0, false}, Tile{1, 5, true}, Tile{6, 1, false},
                         Tile{0, 11, false}, Tile{0, -5, false}, Tile{0, 500, false}})
        EXPECT_EQ(isBattleSkillFlagSet(s, t.ba, t.btt), t.allowed) << t.ba << "/" << t.btt;

    // One user is built up step by step, so the order of the checks matters: each later
    // expectation includes the conditions set before it. The rows are fetched by position; 1 to 4
    // carry IDs 26, 33, 242 and 7.
    TBattleSkillUser user;
    EXPECT_EQ(getBattleSkillFarRange(s, user), 2);
    user.armyClass = 2;
    user.sideHasSkill38 = true;
    EXPECT_EQ(getBattleSkillFarRange(s, user), 5);
    EXPECT_EQ(getBattleSkillFarRange(*table.getSkill(2), user), 3);
    // A camp without tech 47 lowers the range for ID 33 from 3 to 1, and gaining the tech brings
    // back 3. Having no camp is thus treated better than having one without the tech.
    user.hasCamp = true;
    EXPECT_EQ(getBattleSkillFarRange(*table.getSkill(2), user), 1);
    user.campHasTech47 = true;
    EXPECT_EQ(getBattleSkillFarRange(*table.getSkill(2), user), 3);
    // The effect is cut to a whole number: 2 from the row plus 2 out of 2.7 is 4, where rounding
    // would give 5.
    user.equipmentEffect167 = 2.7f;
    EXPECT_EQ(getBattleSkillFarRange(*table.getSkill(3), user), 4);
    // ID 7 keeps its own range of 4 although every condition is now set; the bonuses belong to
    // particular skill IDs.
    EXPECT_EQ(getBattleSkillFarRange(*table.getSkill(4), user), 4);
    EXPECT_EQ(table.getSkill(5), nullptr);
}

// Shared by three tests, so a changed cell can affect each of them. Row 1 has only its second
// technology, row 2 has eleven stars and a name one character over the limit of 31, and row 3 has
// a class with no label of its own and no technologies.
const char* kArmyTypes = R"({"armytype": [
    {"Type": 1, "Class": 2, "LongAttack": 52, "CostMoney": 1.5, "FightCost": 0.01, "ResName": "army_01",
     "ArmyStar": "3,5", "MustTech2": 12},
    {"Type": 2, "Class": 5, "ArmyStar": "1,2,3,4,5,6,7,8,9,10,11",
     "ResName": "a_resource_name_of_32_characters", "MustTech1": 5, "MustTech2": 12},
    {"Type": 3, "Class": 9}]})";

TEST(GeneralTables, ArmyTypesFromTheFile)
{
    CArmyTypeManager armies;
    LogCapture log;
    ASSERT_TRUE(armies.loadFromText(kArmyTypes));
    ASSERT_EQ(armies.count(), 4);
    const CArmyType& blank = *armies.getArmyType(0);
    EXPECT_STREQ(blank.getName(), CLanguageManager::getInstance()->getText(8832));
    EXPECT_EQ(blank.LongAttack, 0);
    EXPECT_EQ(blank.CostMoney, 0.0f);
    const CArmyType& first = *armies.getArmyType(1);
    EXPECT_EQ(first.Type, 1);
    // The text has no Type2 cell; it comes out equal to Type.
    EXPECT_EQ(first.Type2, 1);
    EXPECT_EQ(first.Class, 2);
    EXPECT_FLOAT_EQ(armies.getCostMoney(1), 1.5f);
    EXPECT_EQ(first.ResName, "army_01");
    // ArmyStar has nine places, and those the list does not fill are 0.
    EXPECT_EQ(std::vector<int>(first.ArmyStar, first.ArmyStar + 9), (std::vector<int>{3, 5, 0, 0, 0, 0, 0, 0, 0}));
    const CArmyType& second = *armies.getArmyType(2);
    EXPECT_EQ(std::vector<int>(second.ArmyStar, second.ArmyStar + 9), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // A name that is too long is dropped whole, not cut to 31 characters.
    EXPECT_TRUE(second.ResName.empty());
    EXPECT_TRUE(log.contains("11 stars"));
    EXPECT_TRUE(log.contains("ResName longer than 31"));
    EXPECT_EQ(armies.getArmyType(4), nullptr);
    EXPECT_EQ(armies.getArmyType(-1), nullptr);

    // Class lookups stay inside their tables for any class.
    char path[64];
    // Class 9 falls back to a default icon and to text 0, as class -3 does for the name.
    EXPECT_STREQ(armies.getArmyType(3)->getClassIconPath(path, sizeof path), "elements/a1/new_public_16_4.png");
    EXPECT_STREQ(CArmyTypeManager::getClassIconPathForClass(2, path, sizeof path), "elements/a1/new_public_16_5.png");
    EXPECT_STREQ(armies.getArmyType(3)->getClassLabel(), CLanguageManager::getInstance()->getText(0));
    EXPECT_STREQ(CArmyTypeManager::getClassName(5), CLanguageManager::getInstance()->getText(6639));
    EXPECT_STREQ(CArmyTypeManager::getClassName(-3), CLanguageManager::getInstance()->getText(0));
}

// The battle squares the army values and multiplies them by soldiers and walks its reach and moves over the
// map: the file's and a stage's values at an int's ends are read within their tops, with a log line.
TEST(GeneralTables, ArmyValuesAtAnIntsEndsAreReadWithinTheirTops)
{
    CArmyTypeManager armies;
    LogCapture log;
    ASSERT_TRUE(armies.loadFromText(R"({"armytype": [
        {"Type": 1, "Class": 1, "LongAttack": 2147483647, "Destroy": -2147483648, "Range": 2147483647,
         "MovePoint": 2147483647, "Shadow": 2147483647}]})"));
    const CArmyType& file = *armies.getArmyType(1);
    EXPECT_EQ(file.LongAttack, CArmyType::kMaxBattleValue);
    EXPECT_EQ(file.Destroy, 0);
    EXPECT_EQ(file.Range, CArmyType::kMaxRange);
    EXPECT_EQ(file.MovePoint, CArmyType::kMaxMovePoint);
    EXPECT_EQ(file.Shadow, CArmyType::kMaxShadow);
    EXPECT_TRUE(log.contains("army type table: army type 1: LongAttack 2147483647"));
    // a0 names the type, and a4 to a12 carry the nine numbers. The low and high ends are mixed so
    // that both limits are met: negative values become 0, and high ones become the top for their
    // field.
    CXMLDocment stage(R"(<armytype a0="1" a4="-2147483648" a5="2147483647" a6="2147483647" a7="2147483647"
                          a8="2147483647" a9="2147483647" a10="-2147483648" a11="2147483647" a12="-2147483648"/>)");
    // A copy takes the stage record, so the table's own entry keeps the file's values.
    CArmyType staged = file;
    staged.loadStageRecord(stage.rootElement());
    EXPECT_EQ(staged.LongAttack, 0);
    for (int value : {staged.ShortAttack, staged.LongDefense, staged.ShortDefense, staged.Destroy, staged.Flexible})
        EXPECT_EQ(value, CArmyType::kMaxBattleValue);
    EXPECT_EQ(staged.Range, 0);
    EXPECT_EQ(staged.MovePoint, CArmyType::kMaxMovePoint);
    EXPECT_EQ(staged.Shadow, 0);
    EXPECT_TRUE(log.contains("stage: army type 1: MovePoint 2147483647"));
}

TEST(GeneralTables, RequiredTechnologyNames)
{
    CArmyTypeManager armies;
    ASSERT_TRUE(armies.loadFromText(kArmyTypes));
    std::vector<TTechnology> saved;
    // The first number of a row is what MustTech1 and MustTech2 refer to, the second is the text
    // id of the technology's name.
    CTechnologyTable::getInstance()->setRows({{5, 96005, 30, 100}, {12, 96012, 30, 100}});
    CLanguageManager* language = CLanguageManager::getInstance();
    char buffer[256];
    // Type 1 has only its second technology, so the name must appear without a leading separator.
    EXPECT_EQ(std::string(armies.getArmyType(1)->formatRequiredTechs(buffer, sizeof buffer)), language->getText(96012));
    EXPECT_EQ(std::string(armies.getArmyType(2)->formatRequiredTechs(buffer, sizeof buffer)),
              std::string(language->getText(96005)) + ", " + language->getText(96012));
    EXPECT_STREQ(armies.getArmyType(3)->formatRequiredTechs(buffer, sizeof buffer), "---");
    // The technology table is shared by the whole process, so its rows must not stay for later
    // tests.
    CTechnologyTable::getInstance()->setRows({});
}

TEST(GeneralTables, StageOverridesNeverOutliveTheirStage)
{
    CArmyTypeManager armies;
    LogCapture log;
    ASSERT_TRUE(armies.loadFromText(kArmyTypes));
    // Records for 9 and -1 are logged and skipped, and the others still apply. Type 0 is valid, so
    // even the blank entry can be overridden.
    CXMLDocment scenario(R"(<stage><armytypeinfo>
        <armytype a0="1" a2="^1001001" a4="99" a13="2.5" a19="^1001101"/>
        <armytype a0="9" a4="77"/>
        <armytype a0="-1" a4="77"/>
        <armytype a0="0" a5="12"/>
        </armytypeinfo></stage>)");
    ASSERT_TRUE(scenario.loaded());
    armies.applyStageRecords(scenario.rootElement().firstChild("armytypeinfo"));
    // Held across both applyStageRecords calls on purpose: the records must be reset in place,
    // because pointers to them stay in use from one stage to the next.
    const CArmyType& first = *armies.getArmyType(1);
    EXPECT_EQ(first.nameKey, "^1001001");
    EXPECT_EQ(first.LongAttack, 99);
    EXPECT_FLOAT_EQ(first.CostMoney, 2.5f);
    EXPECT_EQ(first.textKey2, "^1001101");
    EXPECT_FLOAT_EQ(first.FightCost, 0.0f); // a missing attribute sets 0
    EXPECT_EQ(armies.getArmyType(0)->ShortAttack, 12);
    EXPECT_TRUE(log.contains("a0 9 names no army type"));
    EXPECT_TRUE(log.contains("a0 -1 names no army type"));

    // The next game's stage has no overrides: the file's values are back, on the same records.
    CXMLDocment plain("<stage/>");
    // The element is absent here, yet the call is still needed, since it is what brings back the
    // file's values.
    armies.applyStageRecords(plain.rootElement().firstChild("armytypeinfo"));
    EXPECT_EQ(armies.getArmyType(1), &first);
    EXPECT_EQ(first.nameKey, CArmyType::kDefaultNameKey);
    EXPECT_EQ(first.LongAttack, 52);
    EXPECT_FLOAT_EQ(first.CostMoney, 1.5f);
    EXPECT_FLOAT_EQ(first.FightCost, 0.01f);
    EXPECT_EQ(armies.getArmyType(0)->ShortAttack, 0);
}

// The mapping follows no single formula: type 14 gives 14, 17 gives 18 and 18 gives none. No skill
// is -1, while 0 is a real result (type 1), so callers must not test for zero.
TEST(GeneralTables, ArmyTypeSkills)
{
    struct Case {
        int type;
        int skill;
    };
    for (const Case c : {Case{0, -1}, Case{1, 0}, Case{19, 1}, Case{3, 3}, Case{38, 4}, Case{39, 5}, Case{14, 14},
                         Case{17, 18}, Case{18, -1}, Case{40, 10}, Case{41, -1}, Case{-1, -1}})
        EXPECT_EQ(armyTypeSkill(c.type), c.skill) << c.type;
}

TEST(GeneralTables, RestraintFactorsByTypeId)
{
    CArmyTypeManager armies;
    // Columns are named from 1 and stored from 0, so "57" lands in place 56. A missing column
    // reads 0, and a row with nothing but an id still exists.
    ASSERT_TRUE(armies.loadArmyRestraintFromText(R"({"r": [{"id": 3, "1": 0.8, "57": 1.2}, {"id": 4}]})"));
    ASSERT_NE(armies.getRestraint(3), nullptr);
    EXPECT_FLOAT_EQ((*armies.getRestraint(3))[0], 0.8f);
    EXPECT_FLOAT_EQ((*armies.getRestraint(3))[56], 1.2f);
    EXPECT_FLOAT_EQ((*armies.getRestraint(3))[1], 0.0f);
    EXPECT_NE(armies.getRestraint(4), nullptr);
    EXPECT_EQ(armies.getRestraint(5), nullptr);
}

} // namespace
