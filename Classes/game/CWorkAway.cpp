// The dispatch of the works away from home and the pieces they share: setting out, the walk home and the
// arrival report.
#include "game/works/AwayWorkSteps.h"

#include "game/works/AwayAvailability.h"
#include "game/works/AwayText.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/IllustrationManager.h"
#include "game/WorkBufferText.h"
#include "general/CGeneral.h"
#include "gui/reports/CCityTaskReport.h"
#include "story/TMissionInfo.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

// The cities learn from the start which away works they can start.
const bool kAvailabilityRegistered = registerAwayAvailability();

using awaytext::text;
using workbuffer::writeText;

// The walk path while it exists, else the back path, for any away type's data.
template <class T> const CWork::TileList* pathsOf(const T* d)
{
    if (!d)
        return nullptr;
    if (d->path)
        return &d->path->getTiles();
    return d->backPath ? &d->backPath->getTiles() : nullptr;
}

char* targetNameText(const CGeneral* target, char* buffer, std::size_t size)
{
    if (!target)
        return writeText(buffer, size, "");
    char name[256];
    return writeText(buffer, size, target->getFullName(name, sizeof name));
}

// The illustration text callback of a work: a function in place of a bound member.
class IllustrationWriter final : public CIllustrationManager::TextCallback {
public:
    explicit IllustrationWriter(std::function<void(const TIllustrationInfo*, char*, int)> writer)
        : m_writer(std::move(writer))
    {
    }
    void invoke(const TIllustrationInfo* page, char* buffer, int size) override
    {
        if (m_writer && buffer && size > 0)
            m_writer(page, buffer, size);
    }
    bool equals(const CIllustrationManager::TextCallback* other) const override { return other == this; }

private:
    std::function<void(const TIllustrationInfo*, char*, int)> m_writer;
};

} // namespace

void AwayWorkSteps::setIllustrationText(std::function<void(const TIllustrationInfo*, char*, int)> writer)
{
    CIllustrationManager::getInstance()->setTextCallback(new IllustrationWriter(std::move(writer)));
}

bool AwayWorkSteps::handles(int type)
{
    switch (type) {
    case 13:
    case 14:
    case 15:
    case 19:
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 37:
    case 39:
        return true;
    default:
        return false;
    }
}

int AwayWorkSteps::update(CWork& work, int day)
{
    switch (work.type) {
    case 13:
        return updateSearch(work, day);
    case 14:
        return updateEmploy(work);
    case 15:
        return updateMission(work);
    case 19:
        return updateSeekGeneral(work);
    case 29:
        return updateAlienate(work);
    case 31:
        return updateCajole(work);
    case 30:
        return updateRumour(work);
    case 37:
        return updateIncite(work);
    case 39:
        return updateCompanion(work, day);
    default:
        return updateEnvoy(work);
    }
}

int AwayWorkSteps::endDay(CWork& work, int day)
{
    switch (work.type) {
    case 13:
        return endDaySearch(work, day);
    case 15:
        return endDayMission(work, day);
    case 39:
        if (auto* d = work.data<TSearchData>(); d && day == 30)
            d->remaindtime = std::max(0, d->remaindtime - 1);
        return 0;
    default:
        return 0;
    }
}

int AwayWorkSteps::cancel(CWork& work)
{
    switch (work.type) {
    case 13:
        return cancelSearch(work);
    case 14:
    case 19:
        return cancelEmploy(work);
    case 15:
        return cancelMission(work);
    case 29:
        return cancelAlienate(work);
    case 31:
        return cancelCajole(work);
    case 30:
    case 37:
        return cancelIntrigue(work);
    case 39:
        return cancelCompanion(work);
    default:
        return cancelEnvoy(work);
    }
}

const CWork::TileList* AwayWorkSteps::path(const CWork& work)
{
    if (const auto* d = work.data<TSearchData>())
        return pathsOf(d);
    if (const auto* d = work.data<TEmployData>())
        return pathsOf(d);
    if (const auto* d = work.data<TIntrigueData>())
        return pathsOf(d);
    if (const auto* d = work.data<TAlienateData>())
        return pathsOf(d);
    if (const auto* d = work.data<TCajoleData>())
        return pathsOf(d);
    return pathsOf(work.data<TEnvoyData>());
}

CCity* AwayWorkSteps::targetCity(const CWork& work)
{
    if (const auto* d = work.data<TSearchData>())
        return d->target;
    if (const auto* d = work.data<TEmployData>())
        return d->targetCity;
    if (const auto* d = work.data<TIntrigueData>())
        return d->targetCity;
    if (const auto* d = work.data<TEnvoyData>())
        return d->targetCity;
    if (const auto* d = work.data<TAlienateData>())
        return d->targetCity;
    if (const auto* d = work.data<TCajoleData>())
        return d->targetCity;
    return nullptr;
}

char* AwayWorkSteps::targetText(const CWork& work, char* buffer, std::size_t size)
{
    const int state = work.state;
    if (const auto* d = work.data<TSearchData>()) {
        if (state <= 2) {
            if (buffer && size > 0)
                CCity::formatOffsetText(d->workarea, buffer, size);
            return buffer;
        }
        return writeText(buffer, size, state == 3 ? text(90) : "");
    }
    if (const auto* d = work.data<TEmployData>()) {
        if (state <= 1)
            return targetNameText(d->targetGeneral, buffer, size);
        return writeText(buffer, size, state == 3 ? text(90) : "");
    }
    if (const auto* d = work.data<TIntrigueData>()) {
        if (work.type == 37 && state <= 1)
            return targetNameText(d->targetGeneral, buffer, size);
        return writeText(buffer, size, work.type == 37 && state == 3 ? text(90) : "");
    }
    if (const auto* d = work.data<TCajoleData>()) {
        if (state <= 1)
            return targetNameText(d->targetGeneral, buffer, size);
        return writeText(buffer, size, state == 3 ? text(90) : "");
    }
    if (const auto* d = work.data<TEnvoyData>()) {
        if (state == 3)
            return writeText(buffer, size, text(8585));
        char name[256] = "";
        if (d->targetCamp)
            d->targetCamp->getName(name, sizeof name);
        return writeText(buffer, size, name);
    }
    if (const auto* d = work.data<TMissionData>()) {
        const CCity* city = d->mission && CCity::isValid(d->mission->city) ? d->mission->city : work.getCity();
        return writeText(buffer, size, CCity::isValid(city) ? city->getName() : "");
    }
    return writeText(buffer, size, "");
}

int AwayWorkSteps::taskTextId(const CWork& work)
{
    const auto* d = work.data<TMissionData>();
    return d && d->mission ? d->mission->nameText : 0;
}

void AwayWorkSteps::setOut(CWork& work, int& cityx, int& cityy, const CCity* target)
{
    cityx = work.posx;
    cityy = work.posy;
    if (target != work.getCity()) {
        work.posx += randomRange(-10, 10);
        work.posy += randomRange(-10, 10);
    }
    work.resetMotion();
}

void AwayWorkSteps::report(const CWork& work, const CCity* city, int kind, const char* text)
{
    CCityTaskReport::getInstance()->addReport(city, kind, text, false);
    (void)work;
}

int AwayWorkSteps::walkHome(CWork& work, std::unique_ptr<CBackWalkPath>& path)
{
    return work.walkHome(path);
}

int AwayWorkSteps::arriveHome(CWork& work)
{
    CGeneral* g = work.general;
    CCity* home = work.getCity();
    work.reset();
    if (g && CCity::isValid(home) && home->isPlayerCapital()) {
        char name[256];
        char line[1024];
        g->getFullName(name, sizeof name);
        report(work, home, work.workClass, formatText(line, sizeof line, text(1718), name));
    }
    work.phase = 0;
    return 3;
}
