// The work types' table: every type in range has a row and a row holds what its type's steps need, the away
// works are the ones the record hands to the away steps, each away type answers over its own kind of data, and
// a bare record of any type answers its queries with nothing rather than a crash.
#include <gtest/gtest.h>

#include "GameRuleLinks.h"
#include "general/CWork.h"
#include "game/AwayWorkSteps.h"
#include "game/WorkTypeTable.h"
#include "general/works/CBackWalkPath.h"
#include "general/works/CWalkPath.h"
#include "world/CCity.h"

#include <memory>
#include <set>
#include <string>
#include <type_traits>

namespace {

// A record's route goes through the work types' rules, as the start-up installs them.
class WorkTypeTable : public ::testing::Test {
    GameRuleLinks m_links;
};

TEST_F(WorkTypeTable, EveryTypeInRangeHasARowAndTheAwayWorksAreTheirOwnFamily)
{
    const std::set<int> away = {13, 14, 15, 19, 24, 25, 26, 27, 28, 29, 30, 31, 37, 39};
    const std::set<int> ownClass = {6, 11, 34, 36, 38};
    for (int type = CWork::kIdle - 1; type <= CWork::kLastType + 1; ++type) {
        SCOPED_TRACE(type);
        const TWorkTypeRow* row = workTypeRow(type);
        EXPECT_EQ(row != nullptr, type >= CWork::kIdle && type <= CWork::kLastType);
        EXPECT_EQ(AwayWorkSteps::handles(type), away.count(type) == 1);
        if (row == nullptr)
            continue;
        EXPECT_EQ(row->awayFromHome, away.count(type) == 1);
        if (away.count(type) + ownClass.count(type) == 1) {
            EXPECT_TRUE(row->update && row->cancel && row->path && row->targetCity && row->targetText && row->save &&
                        row->load);
        }
    }
}

// Every type but idle and 35 is stepped and keeps its data over a save; a type whose figure walks the map has
// a route and a target to show; only the development works and training have a month's end, and only the
// march and the followers have work to do once the whole save is read.
TEST_F(WorkTypeTable, EachRowHoldsWhatItsTypeNeeds)
{
    for (int type = CWork::kIdle; type <= CWork::kLastType; ++type) {
        SCOPED_TRACE(type);
        const TWorkTypeRow& row = *workTypeRow(type);
        const bool stepped = type != CWork::kIdle && type != 35;
        EXPECT_EQ(row.update != nullptr, stepped);
        EXPECT_EQ(row.save != nullptr, stepped);
        EXPECT_EQ(row.load != nullptr, stepped);
        CWork work;
        work.type = type;
        if (work.setPosition(0, 0) == 1) {
            EXPECT_TRUE(row.path && row.targetCity);
        }
        EXPECT_EQ(row.monthEnd != nullptr, (type >= 0 && type <= 4) || type == 16);
        EXPECT_EQ(row.afterLoad != nullptr, type == 6 || (type >= 21 && type <= 23));
    }
}

TEST_F(WorkTypeTable, OnlyType35LeavesItsFigureStandingAtTheDaysEnd)
{
    for (int type = CWork::kIdle; type <= CWork::kLastType; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(workTypeRow(type)->standsAtDayEnd, type == 35);
    }
    for (int type : {CWork::kIdle, 35}) {
        SCOPED_TRACE(type);
        CWork work;
        work.type = type;
        work.posx = 300;
        EXPECT_EQ(work.endDay(1), 0);
        EXPECT_EQ(work.isMoving(), type != 35);
    }
}

TEST_F(WorkTypeTable, ABareRecordOfAnyTypeAimsAtNothing)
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

// Fills the away data of kind T as its start would: the target city, a walk out, and no way home yet.
template <class T> T& holdAway(CWork& work, int type, CCity* target)
{
    work.type = type;
    T& d = work.typeData.emplace<T>();
    if constexpr (std::is_same_v<T, TSearchData>)
        d.target = target;
    else
        d.targetCity = target;
    d.path = std::make_unique<CWalkPath>();
    return d;
}

template <class T> void expectAnswersOverItsKind(int type)
{
    SCOPED_TRACE(type);
    CCity city;
    CWork work;
    T& d = holdAway<T>(work, type, &city);
    EXPECT_EQ(work.getTargetCity(), &city);
    EXPECT_EQ(work.getPath(), &d.path->getTiles());
    d.path.reset();
    d.backPath = std::make_unique<CBackWalkPath>();
    EXPECT_EQ(work.getPath(), &d.backPath->getTiles());
}

TEST_F(WorkTypeTable, EachAwayTypeAnswersOverItsOwnKindOfData)
{
    for (int type : {13, 39})
        expectAnswersOverItsKind<TSearchData>(type);
    for (int type : {14, 19})
        expectAnswersOverItsKind<TEmployData>(type);
    for (int type : {30, 37})
        expectAnswersOverItsKind<TIntrigueData>(type);
    for (int type = 24; type <= 28; ++type)
        expectAnswersOverItsKind<TEnvoyData>(type);
    expectAnswersOverItsKind<TAlienateData>(29);
    expectAnswersOverItsKind<TCajoleData>(31);
}

TEST_F(WorkTypeTable, TheTypePicksTheQueriesNotTheDataHeld)
{
    CCity city;
    CWork mission;
    mission.type = 15;
    mission.typeData.emplace<TMissionData>().city = &city;
    EXPECT_EQ(mission.getTargetCity(), nullptr) << "a mission is carried out at home";
    EXPECT_EQ(mission.getPath(), nullptr);

    CWork search;
    holdAway<TEmployData>(search, 13, &city);
    EXPECT_EQ(search.getTargetCity(), nullptr);
    EXPECT_EQ(search.getPath(), nullptr);
    char text[64] = "unchanged";
    search.getTargetText(text, sizeof text);
    EXPECT_STREQ(text, "");
}

} // namespace
