#include "game/WorkTypeTable.h"

#include "common/XMLDocment.h"
#include "game/CFightWork.h"
#include "game/CWorkDestroyCity.h"
#include "game/CWorkDiplomacy.h"
#include "game/CWorkDispatch.h"
#include "game/CWorkTransport.h"
#include "game/WorkBufferText.h"
#include "game/AwayWorkSteps.h"
#include "game/OwnWorkSave.h"
#include "general/works/AwayWorkData.h"
#include "general/works/SwayWorkData.h"
#include "general/WorkRules.h"
#include "world/CCity.h"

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
// Its load, as every type's, reads the work element with its workdata child.
template <class T, char* (*Text)(const CWork&, const T&, char*, std::size_t)>
char* awayTargetText(const CWork& work, char* buffer, std::size_t size)
{
    if (const T* d = work.data<T>())
        return Text(work, *d, buffer, size);
    return workbuffer::writeText(buffer, size, "");
}

// A type's save writes its own data; a record holding none writes none.
template <class T, void (*Save)(const CWork&, const T&, CTextBuffer&)>
void saveHeld(const CWork& work, CTextBuffer& out)
{
    if (const T* d = work.data<T>())
        Save(work, *d, out);
}

template <bool (*Load)(CWork&, const CXMLNode&, const CXMLNode&)>
bool loadWithData(CWork& work, const CXMLNode& element)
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
    static constexpr auto save = &saveHeld<T, Save>;
    static constexpr auto load = &loadWithData<Load>;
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

// ---- the types whose steps are the record's own

// The works whose days all pass at the day's end: the frame only says it is done.
int frameDone(CWork&, int, float)
{
    return 1;
}

// A research is at work from its first frame; its days are counted at their end.
int researchAtWork(CWork& work, int, float)
{
    work.state = 2;
    return 1;
}

// A walk on the map is called off only before it sets out.
int cancelBeforeSettingOut(CWork& work)
{
    return work.state != 0 ? 0 : work.reset();
}

int cancelAtOnce(CWork& work)
{
    return work.reset();
}

template <int TextId> char* developmentTargetText(const CWork&, char* buffer, std::size_t size)
{
    return workbuffer::writeTextId(buffer, size, TextId);
}

// Army type 31 has its own name text; the others follow 598 in order.
char* conscriptionTargetText(const CWork& work, char* buffer, std::size_t size)
{
    const auto* d = work.data<TConscriptData>();
    const int armytype = d ? d->armytype : 0;
    if (armytype < 0 || armytype > 31)
        return workbuffer::writeText(buffer, size, "");
    return workbuffer::writeTextId(buffer, size, armytype == 31 ? 636 : 598 + armytype);
}

char* intelligenceTargetText(const CWork&, char* buffer, std::size_t size)
{
    return workbuffer::writeText(buffer, size, "---");
}

char* targetCityName(const CWork& work, char* buffer, std::size_t size)
{
    const CCity* target = work.getTargetCity();
    return workbuffer::writeText(buffer, size, target ? target->getName() : "");
}

char* homeCityName(const CWork& work, char* buffer, std::size_t size)
{
    const CCity* here = work.getCity();
    return workbuffer::writeText(buffer, size, CCity::isValid(here) ? here->getName() : "");
}

// A follower (21..23) shows what his master's work aims at; a master who follows another shows nothing.
char* masterTargetText(const CWork& work, char* buffer, std::size_t size)
{
    const CWork* master = work.getMasterWork();
    if (master && !CWork::isFollowerType(master->type))
        return master->getTargetText(buffer, size);
    return workbuffer::writeText(buffer, size, "");
}

// The route of a walk on the map, in the member Route of its data (T), while it exists.
template <class T, auto Route> const CWork::TileList* walkRoute(const CWork& work)
{
    const T* d = work.data<T>();
    return d && d->*Route ? &(d->*Route)->getTiles() : nullptr;
}

template <class T> CCity* walkTarget(const CWork& work)
{
    const T* d = work.data<T>();
    return d ? d->target : nullptr;
}

// The walk back (12) aims at the general's own city.
CCity* walkBackTarget(const CWork& work)
{
    return work.getCity();
}

// The row of a walk on the map over its data (T): the route, the target, the save and the load of that data.
template <class T, auto Route, void (*Save)(const CWork&, const T&, CTextBuffer&),
          bool (*Load)(CWork&, const CXMLNode&, const CXMLNode&), CCity* (*Target)(const CWork&) = &walkTarget<T>>
constexpr TWorkTypeRow walkRow(int (*update)(CWork&, int, float), int (*cancel)(CWork&),
                               char* (*targetText)(const CWork&, char*, std::size_t))
{
    return {.update = update,
            .cancel = cancel,
            .path = &walkRoute<T, Route>,
            .targetCity = Target,
            .targetText = targetText,
            .save = &saveHeld<T, Save>,
            .load = &loadWithData<Load>};
}

} // namespace

// The record's cancel, route and load by type, and every type's row; a friend of the record, so the rows of
// the types whose steps are the record's own call those steps.
struct WorkTypeRules {
    static int cancel(CWork& work) { return work.cancelByType(); }
    static const CWork::TileList* path(const CWork& work) { return work.pathByType(); }
    static int load(CWork& work, const CXMLNode& element) { return work.loadByType(element); }

    // From idle (-1) to the last type.
    using Rows = std::array<TWorkTypeRow, CWork::kLastType - CWork::kIdle + 1>;
    static constexpr Rows rows();
};

constexpr WorkTypeRules::Rows WorkTypeRules::rows()
{
    using namespace ownworksave;
    Rows rows{};
    const auto at = [&rows](int type) -> TWorkTypeRow& { return rows[static_cast<std::size_t>(type - CWork::kIdle)]; };

    // Idle and 35 do nothing and aim at nothing; 35 does not even move its figure at the day's end.
    at(35).standsAtDayEnd = true;

    // The development works (0..4) share their steps; each names its own target.
    const TWorkTypeRow development{.update = [](CWork& work, int, float) { return work.updateCityWork(); },
                                   .endDay = [](CWork& work, int day) { return work.endDayCityWork(day); },
                                   .monthEnd = [](CWork& work) { return work.monthEndCityWork(); },
                                   .cancel = [](CWork& work) { return work.cancelCityWork(); },
                                   .save = &saveHeld<TCityWorkData, &saveDevelopment>,
                                   .load = &loadWithData<&loadDevelopment>};
    for (int type = 0; type <= 4; ++type)
        at(type) = development;
    at(0).targetText = &developmentTargetText<520>;
    at(1).targetText = &developmentTargetText<522>;
    at(2).targetText = &developmentTargetText<521>;
    at(3).targetText = &developmentTargetText<523>;
    at(4).targetText = &developmentTargetText<524>;
    // Intelligence is called off as a development work is.
    at(10) = {.update = &frameDone,
              .endDay = [](CWork& work, int day) { return work.endDayIntelligence(day); },
              .cancel = development.cancel,
              .targetText = &intelligenceTargetText,
              .save = &saveHeld<TCityWorkData, &saveIntelligence>,
              .load = &loadWithData<&loadIntelligence>};

    at(5) = {.update = &frameDone,
             .endDay =
                 [](CWork& work, int day) {
                     if (day == 30)
                         work.completeConscription();
                     return 0;
                 },
             .cancel = [](CWork& work) { return work.cancelConscription(); },
             .targetText = &conscriptionTargetText,
             .save = &saveHeld<TConscriptData, &saveConscription>,
             .load = &loadWithData<&loadConscription>};
    // The reinforcement marches out and back as the march's force; it is not called off.
    at(7) = {.update = [](CWork& work, int, float) { return work.updateReinforcement(); },
             .endDay = [](CWork& work, int) { return work.endDayReinforcement(); },
             .targetText = &homeCityName,
             .save = &saveHeld<TReinforceData, &saveReinforcement>,
             .load = &loadWithData<&loadReinforcement>};
    at(9) = {.update = &researchAtWork,
             .endDay = [](CWork& work, int) { return work.endDayResearch(); },
             .cancel = [](CWork& work) { return work.cancelResearch(); },
             .save = &saveHeld<TResearchData, &saveResearch>,
             .load = &loadWithData<&loadResearch>};
    at(16) = {.update = &frameDone,
              .endDay = [](CWork& work, int day) { return work.endDayTraining(day); },
              .monthEnd = [](CWork& work) { return work.monthEndTraining(); },
              .cancel = [](CWork& work) { return work.cancelTraining(); },
              .save = &saveHeld<TTrainingData, &saveTraining>,
              .load = &loadWithData<&loadTraining>};
    // Its days before the 30th do nothing of its own: CWork::passQuietDay passes them at once.
    at(20) = {.update = &frameDone,
              .endDay = [](CWork& work, int day) { return work.endDayIdleHappening(day); },
              .cancel = &cancelAtOnce,
              .save = &saveHeld<TIdleHappeningData, &saveIdleHappening>,
              .load = &loadWithData<&loadIdleHappening>};

    // The followers of a march (21), a relocation (22) and a research (23) are stepped by their master's work.
    const TWorkTypeRow follower{.update = &frameDone,
                                .cancel = [](CWork& work) { return work.cancelFollower(); },
                                .targetText = &masterTargetText};
    at(21) = follower;
    at(21).save = &saveHeld<TFollowerData, &saveFightFollower>;
    at(21).load = &loadWithData<&loadFightFollower>;
    at(21).afterLoad = &checkFightFollower;
    at(22) = follower;
    at(22).save = &saveHeld<TFollowerData, &saveRelocationFollower>;
    at(22).load = &loadWithData<&loadRelocationFollower>;
    at(22).afterLoad = &checkRelocationFollower;
    at(23) = follower;
    at(23).save = &saveHeld<TFollowerData, &saveResearchAssistant>;
    at(23).load = &loadWithData<&loadResearchAssistant>;
    at(23).afterLoad = &checkResearchAssistant;

    // The walks on the map; a convoy, once on its way, is not called off.
    at(8) = walkRow<TConvoyData, &TConvoyData::path, &saveConvoy, &loadConvoy>(
        [](CWork& work, int, float) { return work.updateConvoy(); }, nullptr, &targetCityName);
    at(12) = walkRow<TWalkBackData, &TWalkBackData::path, &saveWalkBack, &loadWalkBack, &walkBackTarget>(
        [](CWork& work, int, float) { return work.updateWalkBack(); }, &cancelBeforeSettingOut, &homeCityName);
    at(17) = walkRow<TGoToCityData, &TGoToCityData::backPath, &saveGoToCity, &loadGoToCity>(
        [](CWork& work, int, float) { return work.updateGoToCity(); }, &cancelBeforeSettingOut, &targetCityName);
    at(18) = walkRow<TRelocationData, &TRelocationData::backPath, &saveRelocation, &loadRelocation>(
        [](CWork& work, int, float) { return work.updateRelocation(); },
        [](CWork& work) { return work.cancelRelocation(); }, &targetCityName);
    at(32) = walkRow<TTripData, &TTripData::path, &saveVisitorWalk, &loadVisitorWalk>(
        [](CWork& work, int, float) { return work.updateVisitorWalk(); }, &cancelBeforeSettingOut, &homeCityName);
    at(33) = walkRow<TTripData, &TTripData::path, &saveRefugees, &loadRefugees>(
        [](CWork& work, int, float) { return work.updateRefugees(); }, &cancelBeforeSettingOut, &homeCityName);

    // The types whose steps live beside the record.
    at(CFightWork::kType) = kFight;
    at(CFightWork::kType).afterLoad = &CFightWork::restoreAfterLoad;
    at(CFightWork::kType).savedPhase = &CFightWork::savedPhase;
    at(CWorkTransport::kType) = kTransport;
    at(13) = kSearch;
    at(14) = kEmploy;
    at(15) = kMission;
    at(19) = kSeekGeneral;
    for (int envoy = 24; envoy <= 28; ++envoy)
        at(envoy) = kEnvoy;
    at(29) = kAlienate;
    at(30) = kRumour;
    at(31) = kCajole;
    at(CDiplomacyWork::kType) = kDiplomacy;
    at(CDestoryCityWork::kType) = kDestroyCity;
    at(37) = kIncite;
    at(CDispatchTaskWork::kType) = kDispatch;
    at(39) = kCompanion;
    return rows;
}

namespace {

constexpr WorkTypeRules::Rows kRows = WorkTypeRules::rows();

} // namespace

const TWorkTypeRow* workTypeRow(int type)
{
    return type >= CWork::kIdle && type <= CWork::kLastType ? &kRows[static_cast<std::size_t>(type - CWork::kIdle)]
                                                            : nullptr;
}

const TWorkRules& gameWorkRules()
{
    static constexpr TWorkRules rules{&WorkTypeRules::cancel, &WorkTypeRules::path, &WorkTypeRules::load};
    return rules;
}
