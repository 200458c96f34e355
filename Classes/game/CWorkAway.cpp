// The dispatch of the works away from home and the pieces they share: setting out, the walk home and the
// arrival report.
#include "game/AwayWorkSteps.h"

#include "game/works/AwayAvailability.h"
#include "game/works/AwayText.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/IllustrationManager.h"
#include "game/WorkBufferText.h"
#include "game/WorkTypeTable.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "story/TMissionInfo.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

// The cities learn from the start which away works they can start.
const bool kAvailabilityRegistered = registerAwayAvailability();

using awaytext::text;
using workbuffer::writeText;

// A missing general gives an empty text rather than leaving the buffer with its old content.
char* targetNameText(const CGeneral* target, char* buffer, std::size_t size)
{
    if (!target)
        return writeText(buffer, size, "");
    char name[256];
    return writeText(buffer, size, target->getFullName(name, sizeof name));
}

// A work going to win a general over names him until it reaches him, and the way home after.
char* winOverText(const CWork& work, const CGeneral* target, char* buffer, std::size_t size)
{
    // States 0 and 1 name the general, state 3 gives the text for the way home, and the rest, such
    // as state 2 during the attempt, stay blank.
    if (work.state <= 1)
        return targetNameText(target, buffer, size);
    return writeText(buffer, size, work.state == 3 ? text(90) : "");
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
        // Calling an empty std::function would throw, and a buffer of size 0 has no room even for
        // the closing zero.
        if (m_writer && buffer && size > 0)
            m_writer(page, buffer, size);
    }
    // Compared by identity, because two std::function objects cannot be compared for what they
    // call.
    bool equals(const CIllustrationManager::TextCallback* other) const override { return other == this; }

private:
    std::function<void(const TIllustrationInfo*, char*, int)> m_writer;
};

} // namespace

// The writer is moved into an object on the heap because it is called after this function has
// returned.
void AwayWorkSteps::setIllustrationText(std::function<void(const TIllustrationInfo*, char*, int)> writer)
{
    CIllustrationManager::getInstance()->setTextCallback(new IllustrationWriter(std::move(writer)));
}

// A type without a row in the table counts as not handled.
bool AwayWorkSteps::handles(int type)
{
    const TWorkTypeRow* row = workTypeRow(type);
    return row && row->awayFromHome;
}

// Null for a work that holds other data than a search, so the type need not be tested first.
CCity* AwayWorkSteps::searchTargetCity(const CWork& work)
{
    const auto* d = work.data<TSearchData>();
    return d ? d->target : nullptr;
}

char* AwayWorkSteps::searchTargetText(const CWork& work, const TSearchData& d, char* buffer, std::size_t size)
{
    // A search shows its area up to and including state 2, one state longer than the works that
    // win over a general.
    if (work.state <= 2) {
        if (buffer && size > 0)
            CCity::formatOffsetText(d.workarea, buffer, size);
        return buffer;
    }
    return writeText(buffer, size, work.state == 3 ? text(90) : "");
}

char* AwayWorkSteps::employTargetText(const CWork& work, const TEmployData& d, char* buffer, std::size_t size)
{
    return winOverText(work, d.targetGeneral, buffer, size);
}

// Only type 37 has a general to name; the other intrigues give an empty text in every state.
char* AwayWorkSteps::intrigueTargetText(const CWork& work, const TIntrigueData& d, char* buffer, std::size_t size)
{
    if (work.type == 37 && work.state <= 1)
        return targetNameText(d.targetGeneral, buffer, size);
    return writeText(buffer, size, work.type == 37 && work.state == 3 ? text(90) : "");
}

char* AwayWorkSteps::alienateTargetText(const CWork&, const TAlienateData&, char* buffer, std::size_t size)
{
    return writeText(buffer, size, "");
}

char* AwayWorkSteps::cajoleTargetText(const CWork& work, const TCajoleData& d, char* buffer, std::size_t size)
{
    return winOverText(work, d.targetGeneral, buffer, size);
}

char* AwayWorkSteps::envoyTargetText(const CWork& work, const TEnvoyData& d, char* buffer, std::size_t size)
{
    if (work.state == 3)
        return writeText(buffer, size, text(8585));
    // Starts empty, so an envoy without a target camp writes an empty text.
    char name[256] = "";
    if (d.targetCamp)
        d.targetCamp->getName(name, sizeof name);
    return writeText(buffer, size, name);
}

char* AwayWorkSteps::missionTargetText(const CWork& work, const TMissionData& d, char* buffer, std::size_t size)
{
    // The mission's own city comes first; without a valid one the work's city is named, and if
    // that is not valid either the text is empty.
    const CCity* city = d.mission && CCity::isValid(d.mission->city) ? d.mission->city : work.getCity();
    return writeText(buffer, size, CCity::isValid(city) ? city->getName() : "");
}

int AwayWorkSteps::taskTextId(const CWork& work)
{
    const auto* d = work.data<TMissionData>();
    return d && d->mission ? d->mission->nameText : 0;
}

// Stores the exact starting point in cityx and cityy before shifting the work by up to 10 each
// way. From 400, 300 the stored point stays 400, 300 while the work may start at 393, 306.
// Reversing the order would save the shifted point.
void AwayWorkSteps::setOut(CWork& work, int& cityx, int& cityy, const CCity* target)
{
    cityx = work.posx;
    cityy = work.posy;
    // A work whose target is its own city keeps its exact position.
    if (target != work.getCity()) {
        work.posx += randomRange(-10, 10);
        work.posy += randomRange(-10, 10);
    }
    // Done last, so that the motion starts afresh from the shifted position.
    work.resetMotion();
}

void AwayWorkSteps::report(const CWork& work, const CCity* city, int kind, const char* text)
{
    CReportLog::getInstance()->addReport(city, kind, text, false);
    (void)work;
}

int AwayWorkSteps::walkHome(CWork& work, std::unique_ptr<CBackWalkPath>& path)
{
    return work.walkHome(path);
}

// Ends the work and returns 3. The general and his home are read before the reset so that the
// report does not depend on what it clears.
int AwayWorkSteps::arriveHome(CWork& work)
{
    CGeneral* g = work.general;
    CCity* home = work.getCity();
    work.reset();
    // Only a return to the player's capital is reported; other homes receive their generals
    // silently.
    if (g && CCity::isValid(home) && home->isPlayerCapital()) {
        char name[256];
        char line[1024];
        g->getFullName(name, sizeof name);
        report(work, home, work.workClass, formatText(line, sizeof line, text(1718), name));
    }
    work.phase = 0;
    return 3;
}
