#include <gtest/gtest.h>

#include "common/ConfigTable.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"

#include <vector>

namespace {

void fill(COfficialManager& offices, const char* json)
{
    CConfigTable rows;
    ASSERT_TRUE(rows.parse(json));
    offices.addRows(rows);
}

TEST(OfficialManager, LookupClampsToTheTable)
{
    COfficialManager offices;
    EXPECT_EQ(offices.getOfficial(0), nullptr);
    fill(offices, R"({"official": [{"ID": 0}, {"ID": 1, "Skill": 7, "Level": 3}, {"ID": 2, "Wages": 80}]})");
    struct Case {
        int index;
        int id;
    };
    for (const Case c : {Case{-5, 0}, Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{6, 2}})
        EXPECT_EQ(offices.getOfficial(c.index)->ID, c.id) << c.index;
    EXPECT_EQ(offices.getOfficial(1)->Skill, 7);
    EXPECT_EQ(offices.getOfficial(1)->Level, 3);
    EXPECT_EQ(offices.getOfficial(2)->Skill, 0); // a missing column reads 0
    EXPECT_EQ(offices.getOfficial(2)->Wages, 80);
}

TEST(OfficialManager, OfficeClassByType)
{
    for (int type : {0, 2, 4, 7, 9, 10})
        EXPECT_EQ(officeClassOfType(type), 0) << type;
    for (int type : {1, 3, 5, 6, 8, 11, -1})
        EXPECT_EQ(officeClassOfType(type), 1) << type;
    COfficial office;
    office.Type = 9;
    EXPECT_EQ(office.getOfficeClass(), 0);
}

TEST(OfficialManager, LeaderTitlesAre335To337)
{
    COfficial office;
    for (int id : {334, 335, 336, 337, 338}) {
        office.ID = id;
        EXPECT_EQ(office.isLeaderOffice(), id >= 335 && id <= 337) << id;
    }
}

TEST(OfficialManager, LocksAreCollectedInTableOrderAndCleared)
{
    COfficialManager offices;
    fill(offices, R"({"o": [{"ID": 0}, {"ID": 1}, {"ID": 2}, {"ID": 3}]})");
    EXPECT_EQ(offices.getOfficial(0)->locked, 0);
    offices.getOfficial(3)->locked = 1;
    offices.getOfficial(1)->locked = 1;
    std::vector<int> ids{99};
    offices.collectLockedOffices(ids);
    EXPECT_EQ(ids, (std::vector<int>{99, 1, 3}));
    offices.clearLockedOffices();
    ids.clear();
    offices.collectLockedOffices(ids);
    EXPECT_TRUE(ids.empty());
}

TEST(OfficialManager, StageOfficeNamesComeFirst)
{
    auto* texts = CLanguageManager::getInstance();
    auto& stageNames = texts->stageNameTable(CLanguageManager::kOfficeNames);
    COfficial office;
    office.Name = 7205;
    char buffer[64] = "untouched";
    struct Case {
        const char* entry; // null: no entry
        bool inBuffer;
    };
    for (const Case c : {Case{"^17", true}, Case{"Warden of the Fens", true}, Case{"", false}, Case{nullptr, false}}) {
        SCOPED_TRACE(c.entry ? c.entry : "(none)");
        texts->clearStageNameTables();
        if (c.entry)
            stageNames[5] = c.entry;
        const char* name = office.getName(buffer, sizeof buffer);
        if (c.inBuffer) {
            EXPECT_EQ(name, buffer);
            EXPECT_STREQ(buffer, c.entry[0] == '^' ? texts->getText(17) : c.entry);
        } else {
            EXPECT_EQ(name, texts->getText(7205));
        }
    }
    texts->clearStageNameTables();
}

TEST(OfficialManager, ShippedTableListsOfficesByPosition)
{
    const COfficialManager* offices = COfficialManager::getInstance();
    ASSERT_GT(offices->count(), 337);
    for (int i = 0; i < offices->count(); ++i)
        ASSERT_EQ(offices->getOfficial(i)->ID, i);
    EXPECT_TRUE(offices->getOfficial(337)->isLeaderOffice());
}

} // namespace
