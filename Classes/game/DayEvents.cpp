// The attack alerts of each day, one defending camp's answer at a time, and what holds the turn meanwhile.
#include "game/DayEvents.h"
#include "game/DayEventsInternal.h"

#include "battlefield/CBattleFieldInfoManager.h"
#include "game/CAffairs.h"
#include "game/CCampTurnController.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/works/CFightWorkData.h"
#include "game/TurnAnnouncements.h"
#include "game/WorkStates.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <vector>

namespace dayevents {
namespace {

constexpr int kFightWork = 6;
constexpr int kAgainstCity = 0;
constexpr int kAgainstTroops = 3;
using workstate::kReturning;
using workstate::kRunning;
constexpr int kLooking = 10;
constexpr int kPending = 1;
constexpr int kPassUnderWay = 2;

struct AlertPass {
    std::vector<CWork*> copy;
    size_t cursor = 0;
    int status = 0;
    int step = 0;
};

// The alerted mark is the march's own (saved with it, cleared when it turns on another city), so a restored
// game does not warn the defender twice.
int* alertedMark(CWork* work)
{
    TFightData* d = work->data<TFightData>();
    return d ? &d->notifyed : nullptr;
}

AlertPass& pass()
{
    static AlertPass state;
    return state;
}

BattlefieldLookup& lookup()
{
    static BattlefieldLookup installed;
    return installed;
}

class AlertReply final : public CAffairs::QueryReply {
public:
    void invoke(EFIGHTWORKQUERYCODE code) override { setAlertAnswer(static_cast<int>(code)); }
    bool equals(const IDelegate* other) const override { return dynamic_cast<const AlertReply*>(other) != nullptr; }
};

// A city answers an attack unless one of its officers is out against a force in the field.
bool canAnswerAttack(CCity* city)
{
    if (!city->isNotBesieged())
        return false;
    for (const CGeneral* officer : city->getOfficerList()) {
        const CWork* work = officer->getWork();
        if (work->getType() == kFightWork && work->fightworktype == kAgainstTroops && work->state != kReturning)
            return false;
    }
    return true;
}

bool battlefieldAt(int tileX, int tileY, int& cityId)
{
    if (lookup())
        return lookup()(tileX, tileY, cityId);
    const TBattleFieldInfo* record = CBattleFieldInfoManager::getInstance()->findAt(tileX, tileY);
    if (!record)
        return false;
    cityId = record->cityId;
    return true;
}

void lookAt(CWork* work)
{
    if (work->fightworktype != kAgainstCity || work->getType() != kFightWork || work->state != kRunning)
        return;
    AlertPass& a = pass();
    CCamp* camp = work->getCamp();
    CCity* city = work->targetCity;
    int* alerted = alertedMark(work);
    if (!city || !alerted || *alerted)
        return;
    CCamp* owner = city->getCityOwner();
    if (!CCamp::isValid(owner) || owner == camp)
        return;
    int recordCity = -1;
    // Without a battlefield record under the march it is looked at again the next day.
    if (!battlefieldAt(work->posx / 36, work->posy / 36, recordCity))
        return;
    if (recordCity != city->getId() || !canAnswerAttack(city))
        return;
    CAffairs* affairs = campTurnController(owner).getAffairsForCity(city);
    if (!affairs)
        return;
    a.status = kPending;
    *alerted = 1;
    affairs->interceptReply.reset(new AlertReply);
    affairs->askInterceptMarch(city, work);
}

} // namespace

void setBattlefieldLookup(BattlefieldLookup lookupAt)
{
    lookup() = std::move(lookupAt);
}

int processFightAlerts()
{
    AlertPass& a = pass();
    if (a.step == 0) {
        // The pass works on a copy: a work that joins the list meanwhile is seen the next day.
        a.copy = campaignInPlay().works;
        a.cursor = 0;
    } else if (a.step == kPassUnderWay) {
        if (a.status == kPending)
            return 0;
    } else {
        a.step = 0;
        return 3;
    }
    while (a.cursor < a.copy.size()) {
        CWork* work = a.copy[a.cursor++];
        a.status = kLooking;
        lookAt(work);
        a.step = kPassUnderWay;
        if (a.status == kPending)
            return 0;
    }
    a.copy.clear();
    a.step = 0;
    return 3;
}

void setAlertAnswer(int code)
{
    pass().status = code;
}

int alertStatus()
{
    return pass().status;
}

bool wasAlerted(const CWork* work)
{
    const TFightData* d = work->data<TFightData>();
    return d && d->notifyed;
}

void resetAlerts()
{
    pass() = AlertPass{};
}

bool turnMayGoOn()
{
    if (pass().step == kPassUnderWay && processFightAlerts() != 3)
        return false;
    if (proposalsOpen() || !advanceDuel())
        return false;
    return announcements::pump() && CTurnBased::getInstance()->continueFlag;
}

} // namespace dayevents
