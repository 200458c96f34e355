/*
 * Answers how much a numbered effect function adds to one kind of city figure. The fixed amounts
 * sit in a table built once and indexed by function number; three functions also work out an
 * amount from the city's effective agriculture or business. cityEffectFunction adds both sources,
 * and generated wrappers give each number its own plain function pointer for the effect table.
 * cityAttributeEffect starts from an attribute row and goes through that replaceable table, so an
 * installed replacement shows there but not in cityEffectFunction.
 */
#include "world/CityEffectFunctions.h"

#include "world/CitySpecialAttribute.h"
#include "world/CCity.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using namespace citykind;

// Equals the last effect slot. The table has one entry more, so a function number is its own index
// and entry 0 stays empty.
constexpr int kFunctions = kLastCityAttributeEffect;
// set() writes its terms without counting them, so raise this before giving a function a fourth
// term.
constexpr int kMaxTerms = 3;

struct Term {
    // Kind -1 marks an unused term; its value of 0 keeps the sum right even when a caller asks for
    // kind -1.
    int kind = -1;
    int value = 0;
};

// The fixed answers of one function: up to three kinds with their amounts.
struct Effect {
    Term terms[kMaxTerms];
};

using EffectTable = std::array<Effect, kFunctions + 1>;

void set(EffectTable& t, int n, std::initializer_list<Term> terms)
{
    // Terms are written from the first place on and the rest are left alone, so a second call for
    // the same n replaces only as many terms as it brings.
    int k = 0;
    for (const Term& term : terms)
        t[n].terms[k++] = term;
}

// Functions first..last raising one kind by start, start + step, ...; each may carry the same extra term.
void series(EffectTable& t, int first, int last, int kind, int start, int step, Term extra = {})
{
    for (int n = first; n <= last; ++n) {
        // For series(t, 7, 12, kAgriculture, 200, 100), function 9 gets 200 + (9 - 7) * 100 = 400.
        const Term rise{kind, start + (n - first) * step};
        // The default extra has kind -1 and is left out, so the function then holds a single term.
        if (extra.kind >= 0)
            set(t, n, {rise, extra});
        else
            set(t, n, {rise});
    }
}

// Agriculture and business rows written as (function, agriculture, business).
void farmAndTrade(EffectTable& t, std::initializer_list<std::array<int, 3>> rows)
{
    for (const auto& r : rows) {
        // A 0 column means the kind is left out, not stored as 0: {64, 400, 0} becomes the single
        // term agriculture 400.
        if (r[1] == 0)
            set(t, r[0], {{kBusiness, r[2]}});
        else if (r[2] == 0)
            set(t, r[0], {{kAgriculture, r[1]}});
        else
            set(t, r[0], {{kAgriculture, r[1]}, {kBusiness, r[2]}});
    }
}

EffectTable buildFixedEffects()
{
    // Numbers that get no terms below (40, 55 to 59, 125 and 128) add nothing from this table; 40
    // and 125 get their amounts from cityDependent instead.
    EffectTable t{};
    series(t, 1, 6, kBusiness, 200, 100);
    series(t, 7, 12, kAgriculture, 200, 100);
    series(t, 13, 17, kBusiness, 200, 100, {kSupport, 50});
    series(t, 18, 21, kAgriculture, 200, 100, {kSupport, 50});
    farmAndTrade(t, {{22, 200, 100}, {23, 200, 200}, {24, 200, 400}});
    // Kinds 7..21 are flags nobody reads yet; each of these functions raises one of them.
    for (int n = 25; n <= 39; ++n)
        set(t, n, {{n - 18, 1}});
    set(t, 41, {{kConscriptClass2, 20}});
    set(t, 42, {{kConscriptClass2, 30}});
    set(t, 43, {{kArmyTypeCost, 15}});
    set(t, 44, {{kConscriptClass01, 20}, {kConscriptClass3, 20}});
    series(t, 45, 47, kMonthMoney, 200, 100);
    set(t, 48, {{kBusiness, 1000}, {kSupport, 50}});
    set(t, 49, {{kAgriculture, 700}, {kSupport, 100}});
    set(t, 50, {{kAgriculture, 800}, {kSupport, 100}});
    set(t, 51, {{kMonthMoney, 1000}});
    set(t, 52, {{kSupport, 100}});
    set(t, 53, {{kSupport, -300}, {kMoney, 20000}, {kFood, 30000}});
    set(t, 54, {{kFood, 30000}, {kDefence, 1000}});
    farmAndTrade(t, {{60, 250, 250}, {61, 200, 200}});
    set(t, 62, {{kAgriculture, 300}, {kIrrigation, 100}});
    farmAndTrade(t, {{63, 200, 100}, {64, 400, 0}, {65, 0, 500}, {66, 0, 400}, {67, 0, 350}});
    set(t, 68, {{kMonthMoney, 400}});
    set(t, 69, {{kAgriculture, 600}, {kSupport, 50}});
    set(t, 70, {{kAgriculture, 700}, {kSupport, 50}});
    // Amounts may be negative: function 77 takes 200 from agriculture and gives 500 to business.
    farmAndTrade(t, {{71, 200, 250},
                     {72, 200, 350},
                     {73, 250, 400},
                     {74, 400, 500},
                     {75, 200, 700},
                     {76, 400, 500},
                     {77, -200, 500},
                     {78, 250, 300},
                     {79, 200, 600},
                     {80, 200, 800},
                     {81, 0, 900},
                     {82, 200, 300}});
    set(t, 83, {{kBusiness, 700}, {kSupport, 50}});
    farmAndTrade(t, {{84, 0, 1000},
                     {85, -200, 400},
                     {86, -300, 600},
                     {87, -350, 700},
                     {88, -450, 900},
                     {89, -200, 1000},
                     {90, -500, 1000}});
    set(t, 91, {{kBusiness, 900}, {kSupport, 50}});
    set(t, 92, {{kBusiness, 650}, {kSupport, 50}});
    farmAndTrade(t, {{93, 0, 1000}, {94, 0, 1200}});
    set(t, 95, {{kAgriculture, 400}, {kSupport, 100}});
    set(t, 96, {{kAgriculture, 500}, {kSupport, 100}});
    farmAndTrade(t, {{97, 300, 400}, {98, 200, 700}});
    // Only the first entry names std::pair; the list's element type is deduced from it, so it must
    // stay spelled out.
    for (const auto& r : {std::pair{99, 350}, {100, 450}, {101, 800}, {102, 250}})
        set(t, r.first, {{kBusiness, r.second}, {kSupport, 50}});
    farmAndTrade(t, {{103, 0, 250}, {104, 200, 450}, {105, 100, 300}, {106, 0, 800}, {107, 0, 1100}, {108, 300, 200}});
    set(t, 109, {{kAgriculture, 400}, {kIrrigation, 300}});
    set(t, 110, {{kAgriculture, 300}, {kIrrigation, 300}});
    farmAndTrade(t, {{111, 350, 350}, {112, 550, 550}, {113, 500, 500}});
    set(t, 114, {{kAgriculture, 500}, {kIrrigation, 500}});
    set(t, 115, {{kAgriculture, 800}, {kIrrigation, 600}});
    farmAndTrade(t, {{116, 250, 500}, {117, -250, 500}, {118, -350, 800}, {119, 100, 200}});
    set(t, 120, {{kClass2Upkeep, 30}});
    set(t, 121, {{kConscriptClass01, 15}, {kConscriptClass3, 15}});
    // Gives 400, 600 and 800 for functions 122, 123 and 124.
    series(t, 122, 124, kMonthMoney, 400, 200);
    set(t, 126, {{kSupport, 100}});
    set(t, 127, {{kFood, 30000}, {kDefence, 1000}});
    return t;
}

const EffectTable& fixedEffects()
{
    // Built on the first call and shared read-only afterwards, so a query costs only an index and
    // a short loop.
    static const EffectTable table = buildFixedEffects();
    return table;
}

// The month's food of a farming region: it grows with the root of the city's weighted output. Effective
// values below 0 (attributes that cost agriculture) give no food rather than the root of a negative number.
int regionFood(const CCity& city)
{
    // Agriculture weighs more than business. Business 2000 and agriculture 1000 give 600 + 700 =
    // 1300, whose root is about 36.06; times 12.5 that is cut to 450.
    const float base = 0.3f * static_cast<float>(city.getEffectiveBusiness()) +
                       0.7f * static_cast<float>(city.getEffectiveAgriculture());
    return static_cast<int>(std::sqrt(std::max(0.0f, base)) * 12.5f);
}

// Functions that read the city; they answer 0 for agriculture and business, so the effective values they
// read never come back to them.
int cityDependent(int n, const CCity& city, int kind)
{
    if (n == 40 && kind == kMonthFood)
        return regionFood(city);
    // Integer division makes this rise in steps: agriculture 0 to 3299 gives 1000 food, and 7000
    // gives (2 + 1) * 1000 = 3000. Function 120 also has a fixed term, for another kind.
    if (n == 120 && kind == kMonthFood)
        return (city.getEffectiveAgriculture() / 3300 + 1) * 1000;
    // Steps in the same way: business 12000 gives (2 + 1) * 300 = 900 money, and anything from 0
    // to 4999 gives 300.
    if (n == 125 && kind == kMonthMoney)
        return (city.getEffectiveBusiness() / 5000 + 1) * 300;
    return 0;
}

// A CityAttributeEffect receives no function number, so each instantiation carries its own N as a
// compile-time constant.
template <int N> int effectSlot(const CCity* city, int kind)
{
    return cityEffectFunction(N, city, kind);
}

// The parameter pattern splits off the leading 0 of the sequence: slot 0 becomes null and each
// later N gets its wrapper at index N.
template <int... N>
std::array<CityAttributeEffect, kCityAttributeEffectSlots> slots(std::integer_sequence<int, 0, N...>)
{
    return {nullptr, &effectSlot<N>...};
}

} // namespace

int cityEffectFunction(int n, const CCity* city, int kind)
{
    if (n < 1 || n > kFunctions)
        return 0;
    int sum = 0;
    for (const Term& term : fixedEffects()[static_cast<std::size_t>(n)].terms)
        if (term.kind == kind)
            sum += term.value;
    // Without a city, functions 40 and 125 answer 0, while 120 still gives its fixed term.
    if (city)
        sum += cityDependent(n, *city, kind);
    return sum;
}

std::array<CityAttributeEffect, kCityAttributeEffectSlots> builtInCityAttributeEffects()
{
    return slots(std::make_integer_sequence<int, kCityAttributeEffectSlots>{});
}

int cityAttributeEffect(const TCitySpecialAttribute& row, const CCity* city, int kind)
{
    if (row.function < 1 || row.function > kFunctions)
        return 0;
    return applyCitySpecialAttribute(row, city, kind);
}
