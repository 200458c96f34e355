#include <gtest/gtest.h>

#include "../common/FatalStopCapture.h"
#include "../common/LogLines.h"
#include "common/FileIO.h"
#include "common/LanguageManager.h"
#include "common/XMLDocment.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CBattleSkillTable.h"
#include "general/CSpecialAttributeManager.h"
#include "general/CSpecialSkillManager.h"

#include <string>
#include <vector>

// The generals' tables as the game ships them: each loads through its own reader without a skipped row, and
// the texts they name exist.

namespace {

std::string shipped(const char* path)
{
    EXPECT_TRUE(resourceFileExists(path)) << path;
    return readResourceText(path);
}

bool hasText(int id)
{
    return std::string(CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id))) != kNoText;
}

TEST(GeneralShippedTables, SkillAndAttributeTablesLoadWhole)
{
    LogLines log;
    CSpecialAttributeManager attributes;
    ASSERT_TRUE(attributes.loadFromText(shipped(CSpecialAttributeManager::kPath)));
    int filled = 0;
    for (int id = 1; id <= CSpecialAttributeManager::kMaxId; ++id) {
        const TGeneralSpecialAttribute* a = attributes.getAttribute(id);
        if (a->ID == 0)
            continue;
        ++filled;
        EXPECT_EQ(a->ID, id);
        EXPECT_TRUE(hasText(a->NAME) && hasText(a->DEPICT) && hasText(a->EffectDesc) && hasText(a->ConditionDesc))
            << "attribute " << id;
        EXPECT_TRUE(a->ABILITYNAME0 >= 0 && a->ABILITYNAME0 < 30 && a->ABILITYNAME1 >= 0 && a->ABILITYNAME1 < 30);
    }
    EXPECT_GE(filled, 20);

    CSpecialSkillManager skills;
    ASSERT_TRUE(skills.loadFromText(shipped(CSpecialSkillManager::kPath)));
    ASSERT_GT(skills.count(), CSpecialSkillManager::kLastStageNamedSkill + 1);
    for (int n = 1; n < skills.count(); ++n) {
        const TSpecialSkill* skill = skills.getSkill(n);
        EXPECT_TRUE(hasText(skill->Decs)) << "skill " << n;
        if (n > CSpecialSkillManager::kLastStageNamedSkill) {
            EXPECT_TRUE(hasText(skill->Name)) << "skill " << n;
        }
        for (int successor : skill->SkillPair)
            EXPECT_LT(successor, skills.count()) << "skill " << n;
    }

    CBattleSkillTable battle;
    ASSERT_TRUE(battle.loadFromText(shipped(CBattleSkillTable::kPath)));
    ASSERT_GT(battle.count(), 1);
    for (int n = 1; n < battle.count(); ++n) {
        const TBattleSkill* skill = battle.getSkill(n);
        EXPECT_TRUE(hasText(skill->Name)) << "battle skill " << n;
        int allowed = 0;
        for (int flag : skill->ArmyType)
            allowed += flag;
        EXPECT_GT(allowed, 0) << "battle skill " << n << " serves no army type";
    }
    // A row that broke a limit would have been skipped with a log line.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST(GeneralShippedTables, StageArmyTypesNameTheirTypesByPlainKeys)
{
    CLanguageManager* language = CLanguageManager::getInstance();
    ASSERT_TRUE(language->loadStoryTable("varkelm_first", 1, ""));
    CArmyTypeManager armies;
    LogLines log;
    {
        FatalStopCapture stop;
        ASSERT_NO_THROW(armies.load());
    }
    ASSERT_EQ(armies.count(), 58);
    CXMLDocment stage(shipped("story/varkelm_first/stage.xml").c_str());
    ASSERT_TRUE(stage.loaded());
    CXMLNode block = stage.firstElement("kestrumqeltstage").firstChild("armytypeinfo");
    ASSERT_FALSE(block.isNull());
    armies.applyStageRecords(block);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    for (int n = 0; n < 32; ++n) {
        const CArmyType& type = *armies.getArmyType(n);
        ASSERT_EQ(type.nameKey.rfind('^', 0), 0u) << n << " " << type.nameKey;
        EXPECT_STRNE(type.getName(), kNoText) << n;
        EXPECT_STRNE(language->getTextForKey(type.textKey2.c_str()), kNoText) << n;
        EXPECT_GT(type.LongAttack, 0) << n;
    }
    language->unloadStoryTable();
}

} // namespace
