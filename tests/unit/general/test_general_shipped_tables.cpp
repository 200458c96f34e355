/*
 * Loads the game's special attribute, special skill, battle skill and army type tables from
 * resource files and checks that their values fit the rules and texts that use them. Two helpers
 * serve the tests: one reads a resource as text, the other looks a text id up in the shared
 * language manager. The first and last tests hold a log capture across the loads, so a logged
 * complaint fails them. The last test depends on order: story texts, then the army types, then the
 * stage's records on top, and the story texts are dropped at the end.
 */
#include <gtest/gtest.h>

#include "../common/FatalStopCapture.h"
#include "../common/LogLines.h"
#include "platform/FileIO.h"
#include "common/LanguageManager.h"
#include "common/XMLDocment.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CBattleSkillTable.h"
#include "general/CSpecialAttributeManager.h"
#include "general/CSpecialSkillManager.h"
#include "general/GeneralSkillTable.h"

#include <string>
#include <vector>

// The generals' tables as the game ships them: each loads through its own reader without a skipped row, and
// the texts they name exist.

namespace {

// A missing file is reported with EXPECT and not ASSERT, because ASSERT returns without a value
// and cannot stand in a function that returns a string. The read therefore still runs after the
// failure.
std::string shipped(const char* path)
{
    EXPECT_TRUE(resourceFileExists(path)) << path;
    return readResourceText(path);
}

// Wrapping the answer in std::string compares the letters and not two pointers. The cast sends a
// negative id in as a large one, -1 as 4294967295.
bool hasText(int id)
{
    return std::string(CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id))) != kNoText;
}

TEST(GeneralShippedTables, SkillAndAttributeTablesLoadWhole)
{
    // Created before the first load and checked at the end, so it covers all three tables.
    LogLines log;
    CSpecialAttributeManager attributes;
    ASSERT_TRUE(attributes.loadFromText(shipped(CSpecialAttributeManager::kPath)));
    int filled = 0;
    for (int id = 1; id <= CSpecialAttributeManager::kMaxId; ++id) {
        const TGeneralSpecialAttribute* a = attributes.getAttribute(id);
        // An ID of 0 marks a slot that no row filled. Gaps between the ids are allowed.
        if (a->ID == 0)
            continue;
        ++filled;
        EXPECT_EQ(a->ID, id);
        EXPECT_TRUE(hasText(a->NAME) && hasText(a->DEPICT) && hasText(a->EffectDesc) && hasText(a->ConditionDesc))
            << "attribute " << id;
        EXPECT_TRUE(a->ABILITYNAME0 >= 0 && a->ABILITYNAME0 < 30 && a->ABILITYNAME1 >= 0 && a->ABILITYNAME1 < 30);
    }
    // Keeps the loop from passing on an almost empty table, where nearly every slot would be
    // skipped.
    EXPECT_GE(filled, 20);

    CSpecialSkillManager skills;
    ASSERT_TRUE(skills.loadFromText(shipped(CSpecialSkillManager::kPath)));
    // The count includes the unused slot 0, so the highest id is 211 and the loops start at 1.
    ASSERT_EQ(skills.count(), 212) << "rows 1 to 211, one for every skill id";
    for (int n = 1; n < skills.count(); ++n) {
        const TSpecialSkill* skill = skills.getSkill(n);
        EXPECT_EQ(skill->ID, n) << "a skill's id is its row";
        EXPECT_GE(skill->KeepDay, 1) << "skill " << n;
        EXPECT_TRUE(hasText(skill->Decs)) << "skill " << n;
        // Skills up to this id are not asked for a name here; the comparison with the general
        // skill table below still covers those that have a named row.
        if (n > CSpecialSkillManager::kLastStageNamedSkill) {
            EXPECT_TRUE(hasText(skill->Name)) << "skill " << n;
        }
        // Just the upper end is checked: 211 passes, 212 fails, and 0 passes.
        for (int successor : skill->SkillPair)
            EXPECT_LT(successor, skills.count()) << "skill " << n;
        // Where the general skill table gives the skill texts, the skill names the same ones, so the desk's
        // skill table, the skill list and the battle menus read alike.
        const generalskills::Row row = generalskills::row(generalskills::specialSkillRow(n));
        // Skill n sits in row n + 18: skill 1 is row 19. Skill 92 falls on row 110, which has no
        // texts, so nothing is compared for it.
        if (row.nameText != 0) {
            EXPECT_EQ(skill->Name, row.nameText) << "skill " << n;
            EXPECT_EQ(skill->Decs, row.descriptionText) << "skill " << n;
            EXPECT_TRUE(hasText(row.nameText)) << "skill " << n;
        }
    }
    // The loop above begins at row 19, so the ordinary skills before it are checked here.
    for (int n = 0; n < generalskills::kSkills; ++n)
        EXPECT_TRUE(hasText(generalskills::row(n).nameText) && hasText(generalskills::row(n).descriptionText))
            << "skill row " << n;

    CBattleSkillTable battle;
    ASSERT_TRUE(battle.loadFromText(shipped(CBattleSkillTable::kPath)));
    // Slot 0 counts too, so a count of 1 would mean a table without rows and a loop that tests
    // nothing.
    ASSERT_GT(battle.count(), 1);
    for (int n = 1; n < battle.count(); ++n) {
        const TBattleSkill* skill = battle.getSkill(n);
        EXPECT_TRUE(hasText(skill->Name)) << "battle skill " << n;
        int allowed = 0;
        // The flags are summed, so a single set flag is enough for the row to pass.
        for (int flag : skill->ArmyType)
            allowed += flag;
        EXPECT_GT(allowed, 0) << "battle skill " << n << " serves no army type";
    }
    // A row that broke a limit would have been skipped with a log line.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

// What the battle rules of the skills read: a factor above 1, a fraction or chance between 0 and 1, a count or
// amount of at least 1, by parameter.
TEST(GeneralShippedTables, EverySkillHasTheParametersItsRulesRead)
{
    enum Kind { kFactor, kFraction, kCount };
    struct Read {
        int k;
        Kind kind;
    };
    // Every id of a case is checked against every read of that case. An id may stand in several
    // cases: skill 42 needs a count in parameter 0 and, from its second entry, a factor in
    // parameter 1.
    struct Case {
        std::vector<int> ids;
        std::vector<Read> reads;
    } cases[] = {
        {{3, 8, 19, 25}, {{0, kFactor}}},
        {{26}, {{0, kFactor}, {1, kFactor}}},
        {{7, 13, 43}, {{0, kFraction}, {2, kCount}, {3, kCount}, {4, kCount}}},
        {{35}, {{0, kFraction}, {2, kFraction}, {3, kFraction}, {4, kFactor}, {5, kCount}, {6, kCount}, {7, kCount}}},
        {{48}, {{0, kFraction}, {1, kFraction}, {2, kFraction}, {3, kFraction}, {4, kFraction}, {5, kCount}}},
        {{9}, {{0, kFraction}, {2, kFraction}, {3, kCount}, {4, kCount}, {5, kCount}, {6, kCount}}},
        {{49}, {{0, kFraction}, {1, kFraction}, {2, kFraction}, {3, kCount}, {4, kCount}}},
        {{24, 32, 39, 42, 52, 53}, {{0, kCount}}},
        {{4, 12, 16, 18, 23, 27, 30, 36, 40, 47}, {{0, kFactor}}},
        {{17, 31, 41}, {{0, kFactor}, {1, kFactor}}},
        {{15, 44, 51}, {{0, kFraction}}},
        {{8}, {{1, kFactor}, {2, kFraction}}},
        {{34}, {{0, kFactor}, {1, kFraction}}},
        {{37}, {{0, kFraction}}},
        {{38}, {{1, kFactor}, {2, kFactor}}},
        {{42}, {{1, kFactor}}},
        {{45}, {{0, kFactor}, {1, kFraction}}},
        {{46}, {{0, kCount}, {2, kFactor}}},
    };
    CSpecialSkillManager skills;
    ASSERT_TRUE(skills.loadFromText(shipped(CSpecialSkillManager::kPath)));
    for (const Case& c : cases)
        for (int id : c.ids) {
            const TSpecialSkill* skill = skills.getSkill(id);
            ASSERT_NE(skill, nullptr) << id;
            for (const Read& r : c.reads) {
                const double v = skill->Param(r.k);
                // The limits differ at their ends: a factor of exactly 1 fails, a fraction of 0 or
                // 1 fails, but a count of 1 passes.
                if (r.kind == kFactor)
                    EXPECT_GT(v, 1.0) << "skill " << id << " Parmar" << r.k;
                else if (r.kind == kFraction)
                    EXPECT_TRUE(v > 0.0 && v < 1.0) << "skill " << id << " Parmar" << r.k << " " << v;
                else
                    EXPECT_GE(v, 1.0) << "skill " << id << " Parmar" << r.k;
            }
        }
    // The table above asks only for at least 1 in parameter 6 of skill 9; this narrows it to the
    // two accepted values.
    const TSpecialSkill* weather = skills.getSkill(9);
    EXPECT_TRUE(weather->Param(6) == 3 || weather->Param(6) == 4) << "rain or rainstorm";
    EXPECT_LE(skills.getSkill(48)->Param(0), skills.getSkill(48)->Param(1)) << "a range from low to high";
}

TEST(GeneralShippedTables, StageArmyTypesNameTheirTypesByPlainKeys)
{
    CLanguageManager* language = CLanguageManager::getInstance();
    ASSERT_TRUE(language->loadStoryTable("varkelm_first", 1, ""));
    CArmyTypeManager armies;
    LogLines log;
    {
        // The inner braces end this capture right after load(), so the stage records are applied
        // outside it.
        FatalStopCapture stop;
        ASSERT_NO_THROW(armies.load());
    }
    ASSERT_EQ(armies.count(), 58);
    CXMLDocment stage(shipped("story/varkelm_first/stage.xml").c_str());
    ASSERT_TRUE(stage.loaded());
    CXMLNode block = stage.firstElement("kestrumqeltstage").firstChild("armytypeinfo");
    ASSERT_FALSE(block.isNull());
    // Works on the types that load() has filled, so it has to come second.
    armies.applyStageRecords(block);
    // The streamed front() is evaluated only when the check fails, which means the list has a
    // line; it is not called on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    for (int n = 0; n < 32; ++n) {
        const CArmyType& type = *armies.getArmyType(n);
        // Searching backwards from position 0 can match only at the start, so 0 means the key
        // begins with the caret and npos means it does not.
        ASSERT_EQ(type.nameKey.rfind('^', 0), 0u) << n << " " << type.nameKey;
        EXPECT_STRNE(type.getName(), kNoText) << n;
        EXPECT_STRNE(language->getTextForKey(type.textKey2.c_str()), kNoText) << n;
        EXPECT_GT(type.LongAttack, 0) << n;
    }
    language->unloadStoryTable();
}

} // namespace
