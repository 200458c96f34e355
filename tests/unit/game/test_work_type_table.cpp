// The work types' table: every row a type points at is complete, the away works are the ones the record hands
// to the away steps, and a bare record of any type answers its queries with nothing rather than a crash.
#include <gtest/gtest.h>

#include "general/CWork.h"
#include "game/works/AwayWorkSteps.h"
#include "game/works/WorkTypeTable.h"

#include <set>
#include <string>

namespace {

TEST(WorkTypeTable, EveryRowIsCompleteAndTheAwayWorksAreTheirOwnFamily)
{
    const std::set<int> away = {13, 14, 15, 19, 24, 25, 26, 27, 28, 29, 30, 31, 37, 39};
    const std::set<int> ownClass = {6, 11, 34, 36, 38};
    for (int type = CWork::kIdle - 1; type <= CWork::kLastType + 1; ++type) {
        SCOPED_TRACE(type);
        const TWorkTypeRow* row = workTypeRow(type);
        EXPECT_EQ(row != nullptr, away.count(type) + ownClass.count(type) == 1);
        EXPECT_EQ(AwayWorkSteps::handles(type), away.count(type) == 1);
        if (row == nullptr)
            continue;
        EXPECT_EQ(row->awayFromHome, away.count(type) == 1);
        EXPECT_TRUE(row->update && row->cancel && row->path && row->targetCity && row->targetText && row->save &&
                    row->load);
    }
}

TEST(WorkTypeTable, ABareRecordOfAnyTypeAimsAtNothing)
{
    for (int type = CWork::kIdle; type <= CWork::kLastType; ++type) {
        SCOPED_TRACE(type);
        CWork work;
        work.type = type;
        EXPECT_EQ(work.getPath(), nullptr);
        EXPECT_EQ(work.getTargetCity(), nullptr);
        EXPECT_EQ(work.getTargetGeneral(), nullptr);
        char text[64] = "unchanged";
        work.getTargetText(text, sizeof text);
        EXPECT_LT(std::string(text).size(), sizeof text);
    }
}

} // namespace
