#include "game/WorkTypeTable.h"

#include "common/XMLDocment.h"
#include "game/CFightWork.h"
#include "game/CWorkDestroyCity.h"
#include "game/CWorkDiplomacy.h"
#include "game/CWorkDispatch.h"
#include "game/CWorkTransport.h"
#include "game/WorkBufferText.h"
#include "game/AwayWorkSteps.h"
#include "general/works/AwayWorkData.h"
#include "general/works/SwayWorkData.h"
#include "general/WorkRules.h"

#include <algorithm>
#include <array>

namespace {

using Away = AwayWorkSteps;

// ---- the works away from home: each type its own steps

template <int (*Step)(CWork&)> int stepOnly(CWork& work, int, float)
{
    return Step(work);
}

template <int (*Step)(CWork&, int)> int stepOnDay(CWork& work, int day, float)
{
    return Step(work, day);
}

// Each away kind's text and save go over its own data; a record holding none shows no text and writes none.
// Its load reads the work element with its workdata child.
template <class T, char* (*Text)(const CWork&, const T&, char*, std::size_t)>
char* awayTargetText(const CWork& work, char* buffer, std::size_t size)
{
    if (const T* d = work.data<T>())
        return Text(work, *d, buffer, size);
    return workbuffer::writeText(buffer, size, "");
}

template <class T, void (*Save)(const CWork&, const T&, CTextBuffer&)>
void saveAway(const CWork& work, CTextBuffer& out)
{
    if (const T* d = work.data<T>())
        Save(work, *d, out);
}

template <bool (*Load)(CWork&, const CXMLNode&, const CXMLNode&)> bool loadAway(CWork& work, const CXMLNode& element)
{
    return Load(work, element, element.firstChild("workdata"));
}

int endDayCompanion(CWork& work, int day)
{
    if (auto* d = work.data<TSearchData>(); d && day == 30)
        d->remaindtime = std::max(0, d->remaindtime - 1);
    return 0;
}

CGeneral* employTarget(const CWork& work)
{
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

const CWork::TileList* noPath(const CWork&)
{
    return nullptr;
}

CCity* noTargetCity(const CWork&)
{
    return nullptr;
}

// The queries, the save and the load of one kind of away data (T), shared by the types that hold it.
template <class T, char* (*Text)(const CWork&, const T&, char*, std::size_t),
          void (*Save)(const CWork&, const T&, CTextBuffer&), bool (*Load)(CWork&, const CXMLNode&, const CXMLNode&),
          CCity* (*TargetCity)(const CWork&) = &Away::targetCityOf<T>,
          const CWork::TileList* (*Path)(const CWork&) = &Away::pathOf<T>>
struct AwayKind {
    static constexpr auto path = Path;
    static constexpr auto targetCity = TargetCity;
    static constexpr auto targetText = &awayTargetText<T, Text>;
    static constexpr auto save = &saveAway<T, Save>;
    static constexpr auto load = &loadAway<Load>;
};

using SearchKind =
    AwayKind<TSearchData, &Away::searchTargetText, &Away::saveSearch, &Away::loadSearch, &Away::searchTargetCity>;
using EmployKind = AwayKind<TEmployData, &Away::employTargetText, &Away::saveEmploy, &Away::loadEmploy>;
// A mission is carried out at home: no walk, no target city.
using MissionKind =
    AwayKind<TMissionData, &Away::missionTargetText, &Away::saveMission, &Away::loadMission, &noTargetCity, &noPath>;
using IntrigueKind = AwayKind<TIntrigueData, &Away::intrigueTargetText, &Away::saveIntrigue, &Away::loadIntrigue>;
using EnvoyKind = AwayKind<TEnvoyData, &Away::envoyTargetText, &Away::saveEnvoy, &Away::loadEnvoy>;
using AlienateKind = AwayKind<TAlienateData, &Away::alienateTargetText, &Away::saveAlienate, &Away::loadAlienate>;
using CajoleKind = AwayKind<TCajoleData, &Away::cajoleTargetText, &Away::saveCajole, &Away::loadCajole>;

// An away type's row: its own steps with its kind's queries.
template <class Kind>
constexpr TWorkTypeRow awayRow(int (*update)(CWork&, int, float), int (*endDay)(CWork&, int), int (*cancel)(CWork&),
                               CGeneral* (*targetGeneral)(const CWork&) = nullptr)
{
    return {.awayFromHome = true,
            .update = update,
            .endDay = endDay,
            .cancel = cancel,
            .path = Kind::path,
            .targetCity = Kind::targetCity,
            .targetText = Kind::targetText,
            .targetGeneral = targetGeneral,
            .save = Kind::save,
            .load = Kind::load};
}

constexpr TWorkTypeRow kSearch =
    awayRow<SearchKind>(&stepOnDay<&Away::updateSearch>, &Away::endDaySearch, &Away::cancelSearch);
constexpr TWorkTypeRow kEmploy =
    awayRow<EmployKind>(&stepOnly<&Away::updateEmploy>, nullptr, &Away::cancelEmploy, &employTarget);
constexpr TWorkTypeRow kMission =
    awayRow<MissionKind>(&stepOnly<&Away::updateMission>, &Away::endDayMission, &Away::cancelMission);
constexpr TWorkTypeRow kSeekGeneral =
    awayRow<EmployKind>(&stepOnly<&Away::updateSeekGeneral>, nullptr, &Away::cancelEmploy, &employTarget);
constexpr TWorkTypeRow kEnvoy = awayRow<EnvoyKind>(&stepOnly<&Away::updateEnvoy>, nullptr, &Away::cancelEnvoy);
constexpr TWorkTypeRow kAlienate =
    awayRow<AlienateKind>(&stepOnly<&Away::updateAlienate>, nullptr, &Away::cancelAlienate);
constexpr TWorkTypeRow kRumour = awayRow<IntrigueKind>(&stepOnly<&Away::updateRumour>, nullptr, &Away::cancelIntrigue);
constexpr TWorkTypeRow kCajole =
    awayRow<CajoleKind>(&stepOnly<&Away::updateCajole>, nullptr, &Away::cancelCajole, &cajoleTarget);
constexpr TWorkTypeRow kIncite =
    awayRow<IntrigueKind>(&stepOnly<&Away::updateIncite>, nullptr, &Away::cancelIntrigue, &inciteTarget);
constexpr TWorkTypeRow kCompanion =
    awayRow<SearchKind>(&stepOnDay<&Away::updateCompanion>, &endDayCompanion, &Away::cancelCompanion);

// ---- the works with a class of their own, which names its queries alike

template <class Type> constexpr TWorkTypeRow classRow(int (*update)(CWork&, int, float), int (*endDay)(CWork&, int))
{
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
    static constexpr auto cancel = &CFightWork::cancel;
    static constexpr auto path = &CFightWork::getPath;
    static constexpr auto targetCity = &CFightWork::getTargetCity;
    static constexpr auto targetText = &CFightWork::getTargetText;
    static constexpr auto save = &CFightWork::save;
    static constexpr auto load = &CFightWork::load;
};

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
    std::array<const TWorkTypeRow*, CWork::kLastType + 1> rows{};
    rows[CFightWork::kType] = &kFight;
    rows[CWorkTransport::kType] = &kTransport;
    rows[13] = &kSearch;
    rows[14] = &kEmploy;
    rows[15] = &kMission;
    rows[19] = &kSeekGeneral;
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
    return type >= 0 && type <= CWork::kLastType ? kRows[static_cast<std::size_t>(type)] : nullptr;
}

// The record's steps by type behind its cancel, getPath and load; a friend of the record.
struct WorkTypeRules {
    static int cancel(CWork& work) { return work.cancelByType(); }
    static const CWork::TileList* path(const CWork& work) { return work.pathByType(); }
    static int load(CWork& work, const CXMLNode& element) { return work.loadByType(element); }
};

const TWorkRules& gameWorkRules()
{
    static constexpr TWorkRules rules{&WorkTypeRules::cancel, &WorkTypeRules::path, &WorkTypeRules::load};
    return rules;
}
