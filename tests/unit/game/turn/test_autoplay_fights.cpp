// The headless campaign's automatic fights go through the camp module's own exchange, and a seeded run fights
// them alike each time: the same exchanges with the same losses, and the same save. The sample camps rarely
// meet in the first years, so the run sends one march on a defended city of another camp at its start.
#include "../../common/CommonTestFiles.h"
#include "SampleStageFolder.h"
#include "BorderMarch.h"
#include "SeededSampleRun.h"

#include "ai/CampFightDay.h"
#include "autoplay/HeadlessCampaign.h"
#include "general/CWork.h"
#include "launch/GameData.h"
#include "launch/StartupTables.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kMonths = 12;

// Lets the module's own exchange decide and writes down who fought and what both records said.
class RecordedExchanges final : public ICampFightDay {
public:
    void fightDay(CWork* first, CWork* second, int a, int b, int map, TFightDayRecord& ra, TFightDayRecord& rb) override
    {
        ICampFightDay::fightDay(first, second, a, b, map, ra, rb);
        std::vector<int> line{first->getGeneralId(), second->getGeneralId()};
        line.insert(line.end(), std::begin(ra.values), std::end(ra.values));
        line.insert(line.end(), std::begin(rb.values), std::end(rb.values));
        outcomes.push_back(std::move(line));
    }
    std::vector<std::vector<int>> outcomes;
};

// 12,000 soldiers march on a city that holds 30,000 of the same type.
void sendMarch()
{
    CCity* home = nullptr;
    CCity* target = nullptr;
    ASSERT_TRUE(bordermarch::findBorder(home, target));
    ASSERT_NE(bordermarch::sendMarch(home, target, 12000, 30000), nullptr);
}

struct Played {
    std::vector<std::vector<int>> outcomes;
    std::string save;
};

Played play(const TempFolder& folder, const std::string& name)
{
    Played run;
    RecordedExchanges recorder;
    ICampFightDay* previous = setCampFightDay(&recorder);
    run.save = runSeededSample(folder, name, kMonths, sendMarch);
    setCampFightDay(previous);
    run.outcomes = std::move(recorder.outcomes);
    return run;
}

} // namespace

TEST(AutoplayFights, TheSameSeedFightsTheSameExchangesAndGivesTheSameSave)
{
    TempFolder folder("autoplay-fights");
    const Played first = play(folder, "first.xml");
    const Played second = play(folder, "second.xml");
    ASSERT_FALSE(first.outcomes.empty()) << "no automatic fight in " << kMonths << " months";
    bool someLoss = false;
    for (const std::vector<int>& line : first.outcomes)
        for (int i = 1; i <= 12 && !someLoss; ++i)
            someLoss = line[2 + static_cast<std::size_t>(i)] > 0 || line[32 + static_cast<std::size_t>(i)] > 0;
    EXPECT_TRUE(someLoss) << "the exchanges killed or wounded nobody";
    EXPECT_EQ(first.outcomes, second.outcomes);
    ASSERT_FALSE(first.save.empty());
    EXPECT_TRUE(saveWithoutNpcPlaces(first.save) == saveWithoutNpcPlaces(second.save)) << "the two saves differ";
}
