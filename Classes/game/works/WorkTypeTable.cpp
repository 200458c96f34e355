/*
 * Maps each work type number to a constant row of function pointers, so that callers can run,
 * cancel, query, save and load a work without knowing its type. Works away from home share the
 * queries and the save of AwayWorkSteps and differ in their update, day end, cancel and target
 * general. Works with a class of their own take these entries from that class. Small wrappers
 * bring the differing step functions to one signature, and workTypeRow hands out the finished row.
 */
#include "game/works/WorkTypeTable.h"

#include "game/CFightWork.h"
#include "game/CWorkDestroyCity.h"
#include "game/CWorkDiplomacy.h"
#include "game/CWorkDispatch.h"
#include "game/CWorkTransport.h"
#include "general/works/AwayWorkData.h"
#include "game/works/AwayWorkSteps.h"
#include "general/works/SwayWorkData.h"

#include <algorithm>
#include <array>

namespace {

using Away = AwayWorkSteps;

// ---- the works away from home: each type its own steps

template <int (*Step)(CWork&)> int stepOnly(CWork& work, int, float)
{
    // The step is a template argument, so each one wrapped gives a plain function pointer that
    // fits the row; day and frame time are dropped.
    return Step(work);
}

template <int (*Step)(CWork&, int)> int stepOnDay(CWork& work, int day, float)
{
    return Step(work, day);
}

void saveAway(const CWork& work, CTextBuffer& out)
{
    Away::save(work, out);
}

int endDayCompanion(CWork& work, int day)
{
    // Counts one month off on day 30 and stops at 0: 2, 1, 0, 0. A work that holds no TSearchData
    // is left alone.
    if (auto* d = work.data<TSearchData>(); d && day == 30)
        d->remaindtime = std::max(0, d->remaindtime - 1);
    return 0;
}

CGeneral* employTarget(const CWork& work)
{
    // The data is asked for by type, so a work holding another kind gives null instead of a
    // misread target.
    const auto* d = work.data<TEmployData>();
    return d ? d->targetGeneral : nullptr;
}

CGeneral* cajoleTarget(const CWork& work)
{
    const auto* d = work.data<TCajoleData>();
    return d ? d->targetGeneral : nullptr;
}

CGeneral* inciteTarget(const CWork& work)
{
    const auto* d = work.data<TIntrigueData>();
    return d ? d->targetGeneral : nullptr;
}

// The queries and the save of the away works go over their data, whichever of them it is.
constexpr TWorkTypeRow awayRow(int (*update)(CWork&, int, float), int (*endDay)(CWork&, int), int (*cancel)(CWork&),
                               CGeneral* (*targetGeneral)(const CWork&) = nullptr)
{
    // The names must stay in the order TWorkTypeRow declares them. endDay and targetGeneral are
    // null in some rows, so a caller has to test them before the call.
    return {.awayFromHome = true,
            .update = update,
            .endDay = endDay,
            .cancel = cancel,
            .path = &Away::path,
            .targetCity = &Away::targetCity,
            .targetText = &Away::targetText,
            .targetGeneral = targetGeneral,
            .save = &saveAway,
            .load = &Away::load};
}

constexpr TWorkTypeRow kSearch = awayRow(&stepOnDay<&Away::updateSearch>, &Away::endDaySearch, &Away::cancelSearch);
constexpr TWorkTypeRow kEmploy = awayRow(&stepOnly<&Away::updateEmploy>, nullptr, &Away::cancelEmploy, &employTarget);
constexpr TWorkTypeRow kMission = awayRow(&stepOnly<&Away::updateMission>, &Away::endDayMission, &Away::cancelMission);
// Shares the cancel and the target query of kEmploy, so its target is found only while the work
// holds TEmployData; a change to either function affects both types.
constexpr TWorkTypeRow kSeekGeneral =
    awayRow(&stepOnly<&Away::updateSeekGeneral>, nullptr, &Away::cancelEmploy, &employTarget);
constexpr TWorkTypeRow kEnvoy = awayRow(&stepOnly<&Away::updateEnvoy>, nullptr, &Away::cancelEnvoy);
constexpr TWorkTypeRow kAlienate = awayRow(&stepOnly<&Away::updateAlienate>, nullptr, &Away::cancelAlienate);
constexpr TWorkTypeRow kRumour = awayRow(&stepOnly<&Away::updateRumour>, nullptr, &Away::cancelIntrigue);
constexpr TWorkTypeRow kCajole = awayRow(&stepOnly<&Away::updateCajole>, nullptr, &Away::cancelCajole, &cajoleTarget);
// Cancels like kRumour but also names a target general, which kRumour leaves null.
constexpr TWorkTypeRow kIncite = awayRow(&stepOnly<&Away::updateIncite>, nullptr, &Away::cancelIntrigue, &inciteTarget);
constexpr TWorkTypeRow kCompanion =
    awayRow(&stepOnDay<&Away::updateCompanion>, &endDayCompanion, &Away::cancelCompanion);

// ---- the works with a class of their own, which names its queries alike

template <class Type> constexpr TWorkTypeRow classRow(int (*update)(CWork&, int, float), int (*endDay)(CWork&, int))
{
    // awayFromHome and targetGeneral are not named here and keep the defaults of the row type. A
    // class used as Type must offer static members under all six names read below.
    return {.update = update,
            .endDay = endDay,
            .cancel = Type::cancel,
            .path = Type::path,
            .targetCity = Type::targetCity,
            .targetText = Type::targetText,
            .save = Type::save,
            .load = Type::load};
}

template <int (*Step)(CWork&)> int endDayOnly(CWork& work, int)
{
    return Step(work);
}

// The march's queries under the names the other classes give theirs.
struct FightQueries {
    // Pointers serve as well as functions here, because classRow only reads Type::cancel and the
    // others as values.
    static constexpr auto cancel = &CFightWork::cancel;
    static constexpr auto path = &CFightWork::getPath;
    static constexpr auto targetCity = &CFightWork::getTargetCity;
    static constexpr auto targetText = &CFightWork::getTargetText;
    static constexpr auto save = &CFightWork::save;
    static constexpr auto load = &CFightWork::load;
};

// The march is the one row whose update gets the frame time; the day is dropped.
int updateFight(CWork& work, int, float frameSeconds)
{
    return CFightWork::update(work, frameSeconds);
}

constexpr TWorkTypeRow kFight = classRow<FightQueries>(&updateFight, &endDayOnly<&CFightWork::endDay>);
constexpr TWorkTypeRow kTransport =
    classRow<CWorkTransport>(&stepOnly<&CWorkTransport::update>, &endDayOnly<&CWorkTransport::endDay>);
constexpr TWorkTypeRow kDispatch =
    classRow<CDispatchTaskWork>(&stepOnDay<&CDispatchTaskWork::update>, &CDispatchTaskWork::endDay);
constexpr TWorkTypeRow kDiplomacy = classRow<CDiplomacyWork>(&stepOnly<&CDiplomacyWork::update>, nullptr);
constexpr TWorkTypeRow kDestroyCity = classRow<CDestoryCityWork>(&stepOnly<&CDestoryCityWork::update>, nullptr);

// Indexed by type 0..39; null where the record's own steps serve.
constexpr std::array<const TWorkTypeRow*, CWork::kLastType + 1> kRows = [] {
    // Slots start as null and stay so unless assigned below. If two types had the same number, the
    // later line would win. The table is built at compile time, so an index past CWork::kLastType
    // does not compile.
    std::array<const TWorkTypeRow*, CWork::kLastType + 1> rows{};
    rows[CFightWork::kType] = &kFight;
    rows[CWorkTransport::kType] = &kTransport;
    rows[13] = &kSearch;
    rows[14] = &kEmploy;
    rows[15] = &kMission;
    rows[19] = &kSeekGeneral;
    // Five types in a row share one set of steps, so those steps must read the type from the work
    // if they are to differ.
    for (int envoy = 24; envoy <= 28; ++envoy)
        rows[envoy] = &kEnvoy;
    rows[29] = &kAlienate;
    rows[30] = &kRumour;
    rows[31] = &kCajole;
    rows[CDiplomacyWork::kType] = &kDiplomacy;
    rows[CDestoryCityWork::kType] = &kDestroyCity;
    rows[37] = &kIncite;
    rows[CDispatchTaskWork::kType] = &kDispatch;
    rows[39] = &kCompanion;
    return rows;
}();

} // namespace

const TWorkTypeRow* workTypeRow(int type)
{
    // Type 39 gives kCompanion; -1 and 40 give null, just like a type without a row, so the caller
    // must test the result. The rows are static constants: the pointer stays valid and is not to
    // be freed.
    return type >= 0 && type <= CWork::kLastType ? kRows[static_cast<std::size_t>(type)] : nullptr;
}
