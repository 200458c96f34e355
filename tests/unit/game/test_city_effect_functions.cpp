/*
 * Checks the numbered effect functions of cities against a hand-written table that maps function
 * number and kind to an amount. The table is compared without a city first, so that functions
 * which read the city show only their fixed part; those are then run with real cities at the
 * values where their answers step. The same functions are also reached through the slot array, the
 * lookup by number and an attribute row, which must agree with the direct call. Numbers outside 1
 * to 128 have no effect, and the parser refuses a row that names 129.
 */
#include <gtest/gtest.h>

#include "world/CitySpecialAttribute.h"
#include "world/CitySpecialAttributeEffects.h"
#include "world/CityEffectFunctions.h"
#include "world/CCity.h"

#include <map>
#include <string>
#include <vector>

namespace {

// Short names for the kinds that recur in the table; the bare numbers used as keys beside them,
// such as 4 or 29, are kinds as well.
constexpr int A = 0, B = 1, S = 2, I = 32;

using Answers = std::map<int, int>; // kind -> amount

// The effect functions as the rules list them, one entry per function; kinds not named answer 0.
std::map<int, Answers> expectedTable()
{
    std::map<int, Answers> t;
    // Function 1 answers 200 and function 6 answers 700.
    for (int n = 1; n <= 6; ++n)
        t[n] = {{B, 100 + 100 * n}};
    // The same steps on the other kind: 200 for function 7, 700 for function 12.
    for (int n = 7; n <= 12; ++n)
        t[n] = {{A, 100 * (n - 5)}};
    // From 200 at 13 to 600 at 17, each with a fixed 50 beside it; the next loop runs from 200 at
    // 18 to 500 at 21.
    for (int n = 13; n <= 17; ++n)
        t[n] = {{B, 100 * (n - 11)}, {S, 50}};
    for (int n = 18; n <= 21; ++n)
        t[n] = {{A, 100 * (n - 16)}, {S, 50}};
    t[22] = {{A, 200}, {B, 100}};
    t[23] = {{A, 200}, {B, 200}};
    t[24] = {{A, 200}, {B, 400}};
    // Each of these answers 1 for a single kind of its own: function 25 for kind 7, function 39
    // for kind 21.
    for (int n = 25; n <= 39; ++n)
        t[n] = {{n - 18, 1}};
    t[41] = {{26, 20}};
    t[42] = {{26, 30}};
    t[43] = {{31, 15}};
    t[44] = {{25, 20}, {27, 20}};
    t[45] = {{4, 200}};
    t[46] = {{4, 300}};
    t[47] = {{4, 400}};
    t[48] = {{B, 1000}, {S, 50}};
    t[49] = {{A, 700}, {S, 100}};
    t[50] = {{A, 800}, {S, 100}};
    t[51] = {{4, 1000}};
    t[52] = {{S, 100}};
    t[53] = {{S, -300}, {28, 20000}, {29, 30000}};
    t[54] = {{29, 30000}, {30, 1000}};
    // Each row is function number, amount for A, amount for B; negative amounts are real penalties
    // and must be kept.
    const std::vector<std::vector<int>> farmTrade = {
        {60, 250, 250},   {61, 200, 200},   {63, 200, 100},  {64, 400, 0},    {65, 0, 500},     {66, 0, 400},
        {67, 0, 350},     {71, 200, 250},   {72, 200, 350},  {73, 250, 400},  {74, 400, 500},   {75, 200, 700},
        {76, 400, 500},   {77, -200, 500},  {78, 250, 300},  {79, 200, 600},  {80, 200, 800},   {81, 0, 900},
        {82, 200, 300},   {84, 0, 1000},    {85, -200, 400}, {86, -300, 600}, {87, -350, 700},  {88, -450, 900},
        {89, -200, 1000}, {90, -500, 1000}, {93, 0, 1000},   {94, 0, 1200},   {97, 300, 400},   {98, 200, 700},
        {103, 0, 250},    {104, 200, 450},  {105, 100, 300}, {106, 0, 800},   {107, 0, 1100},   {108, 300, 200},
        {111, 350, 350},  {112, 550, 550},  {113, 500, 500}, {116, 250, 500}, {117, -250, 500}, {118, -350, 800},
        {119, 100, 200}};
    for (const auto& r : farmTrade) {
        Answers a;
        // A zero is left out to keep the map to the kinds a function names; the comparison takes a
        // missing kind as 0 anyway.
        if (r[1] != 0)
            a[A] = r[1];
        if (r[2] != 0)
            a[B] = r[2];
        t[r[0]] = a;
    }
    t[62] = {{A, 300}, {I, 100}};
    t[68] = {{4, 400}};
    t[69] = {{A, 600}, {S, 50}};
    t[70] = {{A, 700}, {S, 50}};
    t[83] = {{B, 700}, {S, 50}};
    t[91] = {{B, 900}, {S, 50}};
    t[92] = {{B, 650}, {S, 50}};
    t[95] = {{A, 400}, {S, 100}};
    t[96] = {{A, 500}, {S, 100}};
    t[99] = {{B, 350}, {S, 50}};
    t[100] = {{B, 450}, {S, 50}};
    t[101] = {{B, 800}, {S, 50}};
    t[102] = {{B, 250}, {S, 50}};
    t[109] = {{A, 400}, {I, 300}};
    t[110] = {{A, 300}, {I, 300}};
    t[114] = {{A, 500}, {I, 500}};
    t[115] = {{A, 800}, {I, 600}};
    t[120] = {{34, 30}}; // its food reads the city
    t[121] = {{25, 15}, {27, 15}};
    t[122] = {{4, 400}};
    t[123] = {{4, 600}};
    t[124] = {{4, 800}};
    t[126] = {{S, 100}};
    t[127] = {{29, 30000}, {30, 1000}};
    return t; // 40, 55..59, 125 and 128: nothing without a city
}

TEST(CityEffectFunctions, EveryFunctionAnswersItsKindsAndNothingElse)
{
    const auto table = expectedTable();
    for (int n = 1; n <= 128; ++n) {
        const auto found = table.find(n);
        // The range runs past both ends of the kinds in the table, whose highest is 34, so a stray
        // answer for an unlisted kind, or for -1, fails too.
        for (int kind = -1; kind <= 40; ++kind) {
            int expected = 0;
            if (found != table.end() && found->second.count(kind))
                expected = found->second.at(kind);
            EXPECT_EQ(cityEffectFunction(n, nullptr, kind), expected) << "function " << n << " kind " << kind;
        }
    }
    for (int n : {0, -3, 129, 5000})
        EXPECT_EQ(cityEffectFunction(n, nullptr, A), 0) << n;
}

TEST(CityEffectFunctions, TheSlotsOfTheCityTableCallTheBuiltInFunctions)
{
    // Slots are indexed by function number, so slot 0 stays null and the array must reach index
    // 128.
    const auto slots = builtInCityAttributeEffects();
    EXPECT_EQ(slots[0], nullptr);
    for (int n = 1; n <= 128; ++n) {
        // An assertion and not an expectation, because the next line calls through this pointer.
        ASSERT_NE(slots[static_cast<std::size_t>(n)], nullptr) << n;
        EXPECT_EQ(slots[static_cast<std::size_t>(n)](nullptr, B), cityEffectFunction(n, nullptr, B)) << n;
        EXPECT_EQ(findCityAttributeEffect(n)(nullptr, A), cityEffectFunction(n, nullptr, A)) << n;
    }
}

struct CityCase {
    int function;
    int agriculture;
    int business;
    int kind;
    int expected;
};

TEST(CityEffectFunctions, FunctionsThatReadTheCityStepAtTheirBoundaries)
{
    // Function 120 gives 1000 up to 3299 agriculture, 2000 from 3300 and 3000 at 6600, while its
    // kind 34 stays 30. Function 125 doubles from 300 to 600 when business reaches 5000. The rows
    // with kind A or B show that reading the city does not leak into other kinds.
    const CityCase cases[] = {
        {120, 3299, 0, 6, 1000},
        {120, 3300, 0, 6, 2000},
        {120, 6600, 0, 6, 3000},
        {120, 3300, 0, 34, 30},
        {120, 3300, 0, A, 0},
        {125, 0, 4999, 4, 300},
        {125, 0, 5000, 4, 600},
        {125, 0, 5000, B, 0},
        // sqrt(0.3 x 1000 + 0.7 x 1000) x 12.5 = 395.28
        {40, 1000, 1000, 6, 395},
        {40, 0, 0, 6, 0},
        {40, 1000, 1000, A, 0},
        // Attributes that cost agriculture may leave the figure below 0: no food, not the root of it.
        {40, -5000, 0, 6, 0},
    };
    for (const CityCase& c : cases) {
        CCity city;
        city.setAgriculture(c.agriculture);
        city.setBusiness(c.business);
        EXPECT_EQ(cityEffectFunction(c.function, &city, c.kind), c.expected)
            << "function " << c.function << " agriculture " << c.agriculture << " business " << c.business;
    }
}

TEST(CityEffectFunctions, FunctionFiftyThreeTradesSupportForStores)
{
    CCity city;
    // The answers match those given without a city. The 0 for kind 30 tells this function from 54,
    // which shares kind 29 but adds 1000 there.
    EXPECT_EQ(cityEffectFunction(53, &city, S), -300);
    EXPECT_EQ(cityEffectFunction(53, &city, 28), 20000);
    EXPECT_EQ(cityEffectFunction(53, &city, 29), 30000);
    EXPECT_EQ(cityEffectFunction(53, &city, 30), 0);
}

TEST(CityEffectFunctions, ARowWithoutAFunctionOrBeyondTheTableHasNoEffect)
{
    CCity city;
    city.setAgriculture(9000);
    struct Row {
        int function;
        int kind;
        int expected;
    };
    // The last two rows are controls: function 7 answers 200, and 120 answers 3000 because 9000
    // agriculture is past its step at 6600. Without them, a call that returned 0 for everything
    // would pass.
    for (const Row& r :
         {Row{0, A, 0}, Row{-1, A, 0}, Row{129, A, 0}, Row{100000, 6, 0}, Row{7, A, 200}, Row{120, 6, 3000}}) {
        TCitySpecialAttribute row;
        row.function = r.function;
        EXPECT_EQ(cityAttributeEffect(row, &city, r.kind), r.expected) << r.function;
    }
}

TEST(CityEffectFunctions, TheTableRefusesAFunctionBeyondTheLastOne)
{
    CCitySpecialAttributeTable table;
    std::string error;
    // 128 is the highest number accepted and 129 the first refused, so the two parses pin the
    // limit from both sides.
    EXPECT_TRUE(parseCitySpecialAttributes(R"({"a": [{"ID": 4, "Function": 128}]})", table, &error)) << error;
    EXPECT_EQ(findCitySpecialAttribute(table, 4)->function, 128);
    EXPECT_FALSE(parseCitySpecialAttributes(R"({"a": [{"ID": 5, "Function": 129}]})", table, &error));
    // The result is dereferenced unchecked, so the lookup has to hand back a row with function 0
    // even for an ID that was not stored.
    EXPECT_EQ(findCitySpecialAttribute(table, 5)->function, 0) << "the refused row is not stored";
}

} // namespace
