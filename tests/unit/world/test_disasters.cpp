/*
 * Tests the monthly disaster roll and what the kinds do to a city. Random draws pass through
 * IDisasterDraws, so a test can install a scripted class with setDraws, decide the outcome of a
 * roll and look at the order of its draws. SetUp puts the shared manager, the counters and the
 * cities into a known state, and a test then changes the values its case needs. Tests that install
 * no script run on the manager's default draws.
 */
#include "WorldFixture.h"

#include "world/CampaignInPlay.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "game/CDisasters.h"
#include "common/GameRandom.h"
#include "common/LoadingTips.h"
#include "platform/Platform.h"

#include <deque>
#include <string>
#include <vector>

namespace {

// Answers the roll's draws from a script (0.99 when it runs out, so nothing happens) and records their kinds.
class RecordingDraws final : public IDisasterDraws {
public:
    // Answers are taken from the front, and the two queues are independent: a range draw does not
    // use up a unit answer.
    std::deque<float> units;
    std::deque<int> ranges;
    std::vector<std::string> log;

    float unit() override { return next(units, 0.99f, "unit"); }
    // Without a scripted answer a range draw gives its lower bound.
    int range(int a, int) override { return next(ranges, a, "range"); }
    // This draw and floatBelow have no script. They give the upper bound and half the limit, so
    // amounts that depend on them stay the same from run to run.
    float floatRange(float, float b) override
    {
        log.push_back("floatRange");
        return b;
    }
    float floatBelow(float x) override
    {
        log.push_back("floatBelow");
        return x / 2;
    }

private:
    // The kind is logged before the queue is looked at, so draws answered by the fallback are
    // recorded too and the log shows the complete order.
    template <class T> T next(std::deque<T>& queue, T fallback, const char* kind)
    {
        log.push_back(kind);
        if (queue.empty())
            return fallback;
        T v = queue.front();
        queue.pop_front();
        return v;
    }
};

class DisasterTest : public WorldFixture {
protected:
    CDisasterManager* manager = CDisasterManager::getInstance();
    RecordingDraws recorder;
    IDisasterDraws* previous = nullptr;

    void SetUp() override
    {
        WorldFixture::SetUp();
        CCampManager::getInstance()->counters.reset();
        manager->setRows({});
        manager->resetOutbreaks();
        manager->languageNumber = 0;
        campaignInPlay().month = 3;
        for (int id = 1; id <= kCityCount; ++id) {
            CCity* c = city(id);
            std::fill(std::begin(c->disaster), std::end(c->disaster), 0);
            c->safety = 800;
            c->support = 1000;
            c->people = 100000;
        }
    }
    void TearDown() override
    {
        // The manager is a singleton that outlives the test, while the recorder is a member of the
        // fixture. The pointer has to be withdrawn before the fixture is destroyed.
        manager->setDraws(nullptr);
        manager->languageNumber = 0;
        WorldFixture::TearDown();
    }
    void setRateFactor(int level) { CCampManager::getInstance()->setSetting(kDisasterRate, level); }
    // Gives every area, month and kind the same rate. A row covers one area in one month, so the
    // full table takes kAreas * 12 rows.
    void allRates(float value)
    {
        std::vector<TDisasterRate> rows;
        for (int area = 0; area < CDisasterManager::kAreas; ++area)
            for (int month = 1; month <= 12; ++month) {
                TDisasterRate row;
                row.Area = area;
                row.Month = month;
                std::fill(std::begin(row.rates), std::end(row.rates), value);
                rows.push_back(row);
            }
        manager->setRows(rows);
    }
};

std::vector<std::string> repeat(const char* kind, int n)
{
    return std::vector<std::string>(n, kind);
}

void append(std::vector<std::string>& a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
}

// The whole log is compared, so a draw that is added, dropped or moved in monthlyRoll fails here
// even if the outcome for the cities stays the same.
TEST_F(DisasterTest, TheRollDrawsInItsFixedOrder)
{
    setRateFactor(2); // F = 1
    previous = manager->setDraws(&recorder);
    recorder.units = {0.0f};  // the pestilence pick succeeds ...
    recorder.ranges = {3, 8}; // ... in city 3, and lasts 8 months
    city(3)->safety = 0;      // unrest is likely there but the script refuses it
    manager->monthlyRoll();

    std::vector<std::string> expected = {"unit", "range"};
    append(expected, repeat("unit", 4 * 2)); // cities 1, 2: follow-up, dropped, two pestilence tries
    // The picked city makes two draws where the other cities make four: the two pestilence tries
    // fall away for it.
    append(expected, repeat("unit", 2));     // city 3: picked
    append(expected, repeat("unit", 4 * 3)); // cities 4..6
    append(expected, repeat("unit", 6 * 5)); // six areas, five kinds, all refused
    append(expected, repeat("unit", 2 * 2)); // unrest and refugee tries of cities 1, 2
    // City 3 has safety 0 and adds a floatBelow draw to its two units; the cities with safety 800
    // make none.
    append(expected, {"unit", "unit", "floatBelow"});
    append(expected, repeat("unit", 2 * 3));
    append(expected, {"range"}); // the pestilence's months: the one refugee candidate is taken without a draw
    EXPECT_EQ(recorder.log, expected);
    EXPECT_EQ(city(3)->pestilence, 1);
    EXPECT_EQ(city(3)->disaster[8], 1);
    // A tenth of the 100000 people set in SetUp is gone.
    EXPECT_EQ(city(3)->people, 90000);
    // The 8 is the second scripted range answer, although the months are drawn at the very end of
    // the roll: no other range draw comes between it and the city pick.
    EXPECT_EQ(CCampManager::getInstance()->counters.pestilencetime, 8);
}

// Of more than two refugee candidates, the two that take the refugees in are the game generator's pick, so a
// second run of the seed and a restored game send them to the same cities: the C library's generator, which a
// loading screen's tip seeds from the clock, plays no part.
TEST_F(DisasterTest, TheRefugeesGoWhereTheGameGeneratorSendsThemWhateverTheClockSeeded)
{
    setRateFactor(-1); // F = 0: only unrest and its refugees
    for (int id = 1; id <= kCityCount; ++id)
        city(id)->safety = city(id)->support = 0; // unrest's chance 0.2 in each
    // The roll's draws up to the unrest's: two for each city, last of all.
    previous = manager->setDraws(&recorder);
    manager->monthlyRoll();
    // With 0.99 for every unit no city rises, so the unrest part is exactly two draws for each
    // city. For six cities that is the last 12 entries, and the log's size less 12 is the number
    // of draws that come before.
    const std::size_t before = recorder.log.size() - 2 * kCityCount;
    ASSERT_EQ(recorder.log[before], "unit");

    // Cities 1 to 4 rise and become candidates; 5 and 6 stay quiet.
    class ScriptedUnrest final : public IDisasterDraws {
    public:
        std::deque<float> units;
        int ranges = 0;
        float unit() override
        {
            const float v = units.empty() ? 0.99f : units.front();
            if (!units.empty())
                units.pop_front();
            return v;
        }
        int range(int a, int b) override
        {
            ++ranges;
            return IDisasterDraws::range(a, b); // the game's generator
        }
    };
    // Runs one roll from a fixed game seed with the given C library seed, with or without a tip,
    // and returns the cities that ended up with disaster[8] set.
    const auto refugeeCities = [&](std::uint32_t clockSeed, bool tipShown) {
        // The marks of an earlier run would otherwise be read as this run's refugee cities.
        for (int id = 1; id <= kCityCount; ++id)
            std::fill(std::begin(city(id)->disaster), std::end(city(id)->disaster), 0);
        ScriptedUnrest draws;
        // Refuses everything ahead of the unrest. The zeros added next make cities 1 to 4 rise,
        // and the draws for 5 and 6 find the script empty and get 0.99.
        draws.units.assign(before, 0.99f);
        for (int id = 1; id <= 4; ++id)
            draws.units.insert(draws.units.end(), {0.0f, 0.0f});
        manager->setDraws(&draws);
        // The game generator starts from the same seed in each run, so a difference between the
        // results could come just from the clock seed or the tip.
        seedRandom(2026);
        platform::crtSrand(clockSeed);
        if (tipShown)
            CToast::getInstance()->dealTipId();
        manager->monthlyRoll();
        std::vector<int> taken;
        for (int id = 1; id <= kCityCount; ++id)
            if (city(id)->disaster[8])
                taken.push_back(id);
        EXPECT_EQ(draws.ranges, 2) << "one pick of four, one of three";
        return taken;
    };
    const std::vector<int> first = refugeeCities(1, false);
    ASSERT_EQ(first.size(), 2u);
    for (int id : first)
        EXPECT_LE(id, 4);
    EXPECT_EQ(refugeeCities(12345, false), first);
    EXPECT_EQ(refugeeCities(7, true), first);
}

TEST_F(DisasterTest, WithoutARateFactorOnlyUnrestHappens)
{
    setRateFactor(-1); // F = 0
    allRates(1.0f);
    for (int id = 1; id <= kCityCount; ++id) {
        city(id)->disaster[0] = city(id)->disaster[1] = 1; // last month's
        city(id)->safety = city(id)->support = 0;
    }
    // No script is installed here, so unrest is left to chance. The test therefore asks for at
    // least one case over all cities and twelve months, not for one in a given month.
    int unrest = 0;
    for (int month = 0; month < 12; ++month) {
        campaignInPlay().month = 1 + month;
        manager->monthlyRoll();
        for (int id = 1; id <= kCityCount; ++id) {
            const CCity* c = city(id);
            // Kind 7 is left out because it is counted below, and kind 8 because unrest can bring
            // refugees.
            for (int kind : {0, 1, 2, 3, 4, 5, 6})
                EXPECT_EQ(c->disaster[kind], 0) << "city " << id << " kind " << kind;
            EXPECT_EQ(c->pestilence, 0);
            unrest += c->disaster[7];
        }
    }
    EXPECT_GT(unrest, 0);
}

TEST_F(DisasterTest, TheGentleLanguageHasNoPestilenceUnrestOrRefugees)
{
    manager->languageNumber = CDisasterManager::kGentleLanguage;
    setRateFactor(5);
    allRates(1.0f);
    for (int month = 0; month < 24; ++month) {
        // Set again before each roll, so that all 24 months start from conditions that favour
        // unrest, whatever the previous roll changed.
        for (int id = 1; id <= kCityCount; ++id) {
            city(id)->disaster[0] = 1;
            city(id)->safety = city(id)->support = 0;
        }
        manager->monthlyRoll();
        for (int id = 1; id <= kCityCount; ++id)
            for (int kind : {5, 7, 8})
                EXPECT_EQ(city(id)->disaster[kind], 0) << "city " << id << " kind " << kind;
    }
    // The counter still holds -1, the value it has when no pestilence has been started.
    EXPECT_EQ(CCampManager::getInstance()->counters.pestilencetime, -1);
}

TEST_F(DisasterTest, ComputerCitiesAreCompensatedAfterEveryKind)
{
    previous = manager->setDraws(&recorder);
    for (int id : {1, 3}) {
        CCity* c = city(id);
        c->safety = c->support = c->agri = c->busi = c->irrig = c->defence = 100;
    }
    manager->applyToCity(city(3), 9); // support +10%, then +50 everywhere
    manager->applyToCity(city(1), 9); // the player's city gets no compensation
    const CCity* computer = city(3);
    EXPECT_EQ(computer->safety, 150);
    // 100 plus 10% is 110, and the compensation of 50 makes 160. City 1 stops at 110.
    EXPECT_EQ(computer->support, 160);
    EXPECT_EQ(computer->agri, 150);
    EXPECT_EQ(computer->busi, 150);
    EXPECT_EQ(computer->irrig, 150);
    EXPECT_EQ(computer->defence, 150);
    EXPECT_EQ(city(1)->support, 110);
    EXPECT_EQ(city(1)->safety, 100);
    manager->applyToCity(city(3), 10);
    // A second kind brings the 50 again, from 150 to 200.
    EXPECT_EQ(computer->busi, 200);
}

TEST_F(DisasterTest, RefugeesIntoAnEmptyNeighbourDoNotDivideByZero)
{
    CCity* c = city(3);
    c->disaster[5] = 1;
    c->support = 100;
    // With no people in the neighbours, a share worked out from their population would have zero
    // as its divisor. The checks below ask that people and safety come out as numbers of at least
    // 0.
    for (CCity* n : c->neighbours)
        n->people = 0;
    manager->applyToCity(c, 8);
    EXPECT_LT(c->people, 100000);
    for (CCity* n : c->neighbours) {
        EXPECT_GE(n->people, 0);
        EXPECT_GE(n->safety, 0);
    }
}

TEST_F(DisasterTest, PlagueCostsAComputerCity)
{
    CCity* c = city(3);
    c->agri = c->busi = 1000;
    c->armies[2].soldiers = 1000;
    c->applyPlague();
    // The losses differ by value: 1.5% of 100000 people, 5% of agri and busi, and 2.5% of the 1000
    // soldiers.
    EXPECT_EQ(c->people, 98500);
    EXPECT_EQ(c->agri, 950);
    EXPECT_EQ(c->busi, 950);
    EXPECT_EQ(c->armies[2].soldiers, 975);
}

TEST_F(DisasterTest, RowsOutsideTheTableAreDropped)
{
    TDisasterRate bad;
    bad.Area = 7;
    bad.Month = 3;
    TDisasterRate late;
    late.Area = 2;
    late.Month = 13;
    TDisasterRate good;
    good.Area = 2;
    good.Month = 12;
    good.rates[0] = 0.5f;
    manager->setRows({bad, late, good});
    // Months count from 1 in a row and from 0 in the table, so month 12 is found at index 11,
    // while the area is used as it stands. The good row is stored although two bad ones come
    // before it.
    EXPECT_FLOAT_EQ(manager->rates[2][11].rates[0], 0.5f);
    EXPECT_EQ(logLines.size(), 2u);
}

} // namespace
