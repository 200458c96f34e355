// The contests of the year and the screens the opening mission asks the turn for, and whether a
// camp's recruiter is after a general.
#include "game/CTurnBased.h"
#include "game/DayEvents.h"

#include "general/CWork.h"
#include "general/works/AwayWorkData.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "story/CMissionManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <vector>

namespace {

constexpr int kTournament = 0;
constexpr int kJuneStory = 1;
constexpr int kHorseRace = 2;
constexpr int kNoSpecialEvent = -1;
// The hosts of the contests and of the June story; a stage without them has none of these screens.
constexpr int kContestHost = 9591;
constexpr int kTournamentHost = 9701;
constexpr int kJuneStoryHost = 9597;
constexpr int kEmployWork = 14;

bool generalPresent(int id)
{
    return CGeneralManager::getInstance()->getGeneral(id) != nullptr;
}

// The turn allows a special screen: the game goes on, the player has a camp and no battle is being played.
bool specialScreensAllowed(const CTurnBased& turn)
{
    const CCampManager* camps = CCampManager::getInstance();
    return camps->getGameEndState() == 0 && camps->getPlayerCamp() && !campaignInPlay().battleWork;
}

bool evenYearOfCampaign(const TCampaignInPlay& calendar)
{
    return (calendar.year - calendar.campaignStartYear) % 2 == 0;
}

bool tournamentDue(const CTurnBased& turn, int host)
{
    return specialScreensAllowed(turn) && generalPresent(host) &&
           CCampManager::getInstance()->counters.isopentournament == 1 && evenYearOfCampaign(campaignInPlay()) &&
           campaignInPlay().month == 1 && campaignInPlay().getMonthsElapsed() > 12;
}

} // namespace

namespace dayevents {

void setContestFlags()
{
    const TCampaignInPlay& calendar = campaignInPlay();
    CCampManager* camps = CCampManager::getInstance();
    const bool player = camps->getPlayerCamp() != nullptr;
    const int years = calendar.year - calendar.campaignStartYear;
    camps->counters.isopentournament = player && years >= 1 && years % 2 == 1 && calendar.month == 12 ? 1 : 0;
    camps->counters.isopenhorserace =
        player && years % 2 == 0 && calendar.getMonthsElapsed() > 12 && calendar.month == 7 ? 1 : 0;
}

} // namespace dayevents

int CTurnBased::pickSpecialEvent() const
{
    if (tournamentDue(*this, kContestHost))
        return kTournament;
    if (!specialScreensAllowed(*this) || !generalPresent(kContestHost))
        return kNoSpecialEvent;
    if (CCampManager::getInstance()->counters.isopenhorserace == 1 && evenYearOfCampaign(campaignInPlay()) &&
        campaignInPlay().month == 8 && campaignInPlay().getMonthsElapsed() > 12)
        return kHorseRace;
    if (generalPresent(kJuneStoryHost) && CMissionManager::getInstance()->isCapitalEventArmed() &&
        campaignInPlay().month == 6)
        return kJuneStory;
    return kNoSpecialEvent;
}

bool CTurnBased::isTournamentDue() const
{
    return tournamentDue(*this, kTournamentHost);
}

bool CTurnBased::isBeingRecruited(const CCamp* camp, const CGeneral* general) const
{
    if (!camp || !general)
        return false;
    std::vector<CGeneral*> officers;
    camp->appendOfficers(officers);
    for (const CGeneral* officer : officers) {
        const CWork* work = officer ? officer->getWork() : nullptr;
        if (!work || work->getType() != kEmployWork)
            continue;
        const TEmployData* d = work->data<TEmployData>();
        if (d && d->targetGeneral == general)
            return true;
    }
    return false;
}
