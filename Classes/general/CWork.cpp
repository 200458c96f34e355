// What the work record does on its own: made, moved and freed with its general, bound to him, cleared, and its
// follower's master found. What the days, a cancel, a route and a load do by type are the rules' (game), which
// cancel, getPath and load reach through the rules installed at start-up (general/WorkRules.h).
#include "general/CWork.h"

#include "base/CCConsole.h"
#include "common/GameRandom.h"
#include "general/BusyGeneralMarks.h"
#include "general/CGeneral.h"
#include "general/WorkRules.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>

namespace {

const TWorkRules* installedRules = nullptr;

// The rules are installed where the programs start; a work reached without them has no way to do its step.
const TWorkRules& rulesFor(const char* what)
{
    if (!installedRules) {
        cocos2d::logWarning("a work's %s was asked before the work types' rules were installed", what);
        std::abort();
    }
    return *installedRules;
}

// The types whose general is drawn walking on the big map; a move of one of them has to be redrawn.
bool walksOnMap(int type)
{
    switch (type) {
    case 6: case 8: case 11: case 12: case 13: case 14: case 17: case 18: case 19: case 29: case 30: case 31:
    case 32: case 33: case 36: case 37: case 38: case 39:
        return true;
    default:
        return false;
    }
}

} // namespace

const TWorkRules* setWorkRules(const TWorkRules* rules)
{
    const TWorkRules* previous = installedRules;
    installedRules = rules;
    return previous;
}

const TWorkRules* workRules()
{
    return installedRules;
}

CWork::CWork() = default;
CWork::~CWork() = default;
CWork::CWork(CWork&&) noexcept = default;
CWork& CWork::operator=(CWork&&) noexcept = default;

void CWork::init(CGeneral* owner)
{
    const float frame = randomFloatRange(0.0f, 10.0f);
    initPosed(owner, frame, randomBelow(8));
}

void CWork::initPosed(CGeneral* owner, float frame, int facingIndex)
{
    wake();
    general = owner;
    generalId = owner ? owner->id : 0;
    phase = 0;
    type = kIdle;
    workClass = 0;
    state = 0;
    workday = 0;
    moved = 0;
    animFrame = frame;
    facing = facingIndex;
    facingDue = false;
    noteTypeChanged();
}

void CWork::noteTypeChanged()
{
    wake();
    // Only the general's own record speaks for him: a loose copy of a work (a test's, a screen's) marks nobody.
    if (general && general->getWork() == this)
        busyGeneralMarks().set(general->getId(), type != kIdle);
}

void CWork::releaseOwned()
{
    std::visit(
        [](auto& d) {
            using T = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<T, TConvoyData> || std::is_same_v<T, TTripData>)
                d.path.reset();
            if constexpr (std::is_same_v<T, TGoToCityData>)
                d.backPath.reset();
            if constexpr (std::is_same_v<T, TWalkBackData>)
                d.path.reset();
            if constexpr (kOwnsAwayPaths<T>) {
                d.path.reset();
                d.backPath.reset();
            }
            if constexpr (std::is_same_v<T, TFightData>) {
                d.march.reset();
                d.walkBack.reset();
                d.pending.reset();
            }
            if constexpr (std::is_same_v<T, TDispatchData>) {
                d.path.reset();
                d.backPath.reset();
            }
            if constexpr (std::is_same_v<T, TRelocationData>) {
                d.backPath.reset();
                d.party.clear();
            }
        },
        typeData);
}

int CWork::reset()
{
    releaseOwned();
    typeData = std::monostate{};
    prisoners.clear();
    type = kIdle;
    noteTypeChanged();
    state = 0;
    workday = 0;
    return 1;
}

void CWork::destroy()
{
    wake();
    releaseOwned();
    prisoners.clear();
}

int CWork::cancel()
{
    return rulesFor("cancel").cancel(*this);
}

const CWork::TileList* CWork::getPath() const
{
    return rulesFor("route").path(*this);
}

int CWork::load(const CXMLNode& element)
{
    return rulesFor("load").load(*this, element);
}

CWork* CWork::getMasterWork() const
{
    const auto* d = data<TFollowerData>();
    if (!isFollowerType(type) || !d || !d->master)
        return nullptr;
    return d->master->getWork();
}

int CWork::setPosition(int x, int y)
{
    posx = x;
    posy = y;
    return walksOnMap(type) ? 1 : 0;
}

CCamp* CWork::getCamp() const
{
    return general ? general->getCamp() : nullptr;
}

CCity* CWork::getCity() const
{
    return general ? general->getCity() : nullptr;
}

int CWork::dozedWorkday() const
{
    const QuietDayClock& clock = quietDayClock();
    // The walk under way that has not reached this general yet has not passed his day.
    const int missed = clock.walks - dozeStamp - (generalId >= clock.reached ? 1 : 0);
    return std::min(workday + missed, kMaxWorkday);
}

void CWork::wake()
{
    if (!dozing)
        return;
    workday = dozedWorkday();
    dozing = false;
    dozingGeneralMarks().set(generalId, false);
}

void CWork::dozeIfStill()
{
    // Standing still, the figure's next quiet day writes the same positions and motion again (startx and
    // endposx are posx, nothing moves). A general free in the land is on the map only while he has a city, a
    // field written in many places, so he keeps his walk; the other states change only through
    // CGeneral::setPersonalState, which wakes the work. Only the walk's own visit dozes (clock.reached is just
    // past him): a day passed from elsewhere was never going to be walked.
    const QuietDayClock& clock = quietDayClock();
    if (moved != 0 || !general || general->getWork() != this || general->getPersonalState() == CGeneral::kFree ||
        clock.reached != generalId + 1)
        return;
    dozing = true;
    dozeStamp = clock.walks;
    dozingGeneralMarks().set(generalId, true);
}
