/*
 * Turns a general's order into the matching start call on his work record. The order is one
 * structure shared by all types: its values list is positional, and each case decides what a
 * position means and which of the cities, generals, troops or ids it reads. Most cases call a
 * start method of the record, the others a class that keeps that type's steps beside it.
 * Installing the starter also registers the checks that tell whether a city can begin certain
 * works with the food and money given.
 */
#include "game/WorkTypeStarter.h"

#include "general/CWork.h"
#include "game/CWorkDiplomacy.h"
#include "game/CWorkDispatch.h"
#include "game/CWorkTransport.h"
#include "game/CityFormulas.h"
#include "game/ConscriptionRules.h"
#include "game/AwayWorkSteps.h"
#include "game/works/DevelopmentCost.h"
#include "world/RecordsChanged.h"

namespace {

// A position the order leaves out reads as 0, so callers may pass a shorter list; the start
// methods cannot tell a missing value from a real 0.
int value(const TWorkOrder& o, std::size_t k)
{
    return k < o.values.size() ? o.values[k] : 0;
}

// Serves types 32 and 33 only: whatever is not 32 starts as refugees. With atPosition the walk
// begins at the order's x and y, otherwise the start method gets just the two cities. The three
// values are passed on for refugees alone.
void startTrip(CWork& work, const TWorkOrder& o)
{
    if (o.type == 32) {
        if (o.atPosition)
            work.startVisitorWalkAt(o.x, o.y, o.city, o.otherCity);
        else
            work.startVisitorWalk(o.city, o.otherCity);
    } else if (o.atPosition) {
        work.startRefugeesAt(o.x, o.y, o.city, o.otherCity, value(o, 0), value(o, 1), value(o, 2));
    } else {
        work.startRefugees(o.city, o.otherCity, value(o, 0), value(o, 1), value(o, 2));
    }
}

// The checks share one signature of city, food and money, but only conscription (5) looks at food.
// Each rule returns a number, and anything other than 0 counts as available. Types not listed here
// get no check from this function.
void registerAvailability()
{
    registerWorkAvailability(0, [](const CCity* c, int, int money) { return canStartAgricultureWork(c, money) != 0; });
    registerWorkAvailability(1, [](const CCity* c, int, int money) { return canStartBusinessWork(c, money) != 0; });
    registerWorkAvailability(4, [](const CCity* c, int, int money) { return canStartDefenceWork(c, money) != 0; });
    registerWorkAvailability(5,
                             [](const CCity* c, int food, int money) { return canStartConscription(c, food, money) != 0; });
    registerWorkAvailability(2, [](const CCity* c, int, int money) { return canStartIrrigationWork(c, money) != 0; });
    registerWorkAvailability(3, [](const CCity* c, int, int money) { return canStartSafetyWork(c, money) != 0; });
    registerWorkAvailability(10,
                             [](const CCity* c, int, int money) { return canStartIntelligenceWork(c, money) != 0; });
}

} // namespace

// The work must be the record of the general who carries out the order; o.general, where a case
// uses it, is passed along as an argument of that work.
void CWorkTypeStarter::start(CWork& work, const TWorkOrder& o)
{
    switch (o.type) {
    case 0:
    case 1:
    case 4: work.startDevelopment(o.type, value(o, 0), value(o, 1)); break;
    case 5: work.startConscription(value(o, 0), value(o, 1), value(o, 2), value(o, 3), value(o, 4)); break;
    // A target work takes precedence over the city: with both set, the march goes against the
    // troops. Without troops there is no force to send, so the record only gets its type.
    case 6:
        if (o.troops && o.targetWork)
            work.startAttackTroops(o.targetWork, *o.troops);
        else if (o.troops)
            work.startAttackCity(o.city, *o.troops);
        else
            work.setType(o.type);
        break;
    // Here the target work is passed on unchecked, even when null; only the troops decide whether
    // the reinforcement starts.
    case 7:
        if (o.troops)
            work.startReinforcement(o.targetWork, *o.troops);
        else
            work.setType(o.type);
        break;
    // With a position the walk back starts from there; without one restartWalkBack gets no place
    // from the order and has to rely on what the record holds.
    case 12:
        if (o.atPosition)
            work.startWalkBack(o.x, o.y);
        else
            work.restartWalkBack();
        break;
    case 2: work.startIrrigation(value(o, 0), value(o, 1)); break;
    case 3: work.startSafety(value(o, 0), value(o, 1)); break;
    case 8: work.startConvoy(value(o, 0), value(o, 1)); break;
    case 9: work.startResearch(o.general, value(o, 0)); break;
    case 10: work.startIntelligence(value(o, 0), value(o, 1)); break;
    case 16: work.startTraining(o.unit, value(o, 0)); break;
    case 17: work.startGoToCity(o.city); break;
    case 18: work.startRelocation(o.city, o.generals, value(o, 0), value(o, 1)); break;
    case 20: work.startIdleHappening(); break;
    case 21: work.startFightFollower(o.general, value(o, 0)); break;
    case 22: work.startRelocationFollower(o.general); break;
    case 23: work.startResearchAssistant(o.general); break;
    case 32:
    case 33: startTrip(work, o); break;
    case 13: work.startPersonnelSearch(value(o, 0)); break;
    case 14: work.startEmploy(o.general); break;
    // The mission board owns its records and lets the work mark them as taken and done.
    case 15: work.startMission(const_cast<TMissionInfo*>(o.mission)); break;
    case 19: work.startSeekGeneral(o.general); break;
    // Types 29, 31, 34, 38 and 11 are started by classes outside the record, which receive it as
    // their first argument.
    case 29: AwayWorkSteps::startAlienate(work, o.camp, o.otherCamp, value(o, 0), value(o, 1)); break;
    case 30: work.startRumour(o.city, value(o, 0)); break;
    case 31: AwayWorkSteps::startCajole(work, o.general, value(o, 0), value(o, 1), value(o, 2)); break;
    case 37: work.startIncite(o.general, value(o, 0), value(o, 1)); break;
    case 38: CDispatchTaskWork::start(work, value(o, 0), value(o, 1), o.ids); break;
    case 39: work.startTaskCompanion(value(o, 0), value(o, 1), value(o, 2)); break;
    case 34: CDiplomacyWork::startOrder(work, o); break;
    case 36: work.startDestroyCity(o.city, o.unit); break;
    case 11:
        if (o.troops)
            CWorkTransport::start(work, o.city, *o.troops, o.generals, value(o, 0));
        break;
    // Only the type is set here; no data of the order reaches the record.
    default: work.setType(o.type); break;
    }
    // A started work moves officers out of their city's idle count, often out of the city, and may have paid.
    records::noteChanged();
}

// Can be called again: the address test skips setting a starter that is already in place, while
// the availability checks are registered anew on every call.
bool installWorkTypeStarter()
{
    // Static because its address is handed out and must stay valid after this function returns.
    static CWorkTypeStarter starter;
    registerAvailability();
    if (&workStarter() != &starter)
        setWorkStarter(&starter);
    return true;
}
