/*
 * Runs the monthly works a general does in his own city: raising one of five city figures, or
 * gathering intelligence. Starting a work charges the city and keeps the sum in money, from which
 * a cancel before the first update is refunded. A development rolls for a bonus on day 1 and
 * raises its figure on day 30; at month end it is paid for again or reset. Intelligence does its
 * gain and its renewal together on day 30. The work's type number selects the row of functions and
 * texts that one shared development routine uses.
 */
#include "general/CWork.h"

#include "common/FormatText.h"
#include "game/CityFormulas.h"
#include "world/SettingFactor.h"
#include "game/WorkAwards.h"
#include "game/works/AwayText.h"
#include "game/works/DevelopmentCost.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <cstdlib>

namespace {

using awaytext::text;

// Gates the city reports: only a valid city that the player owns and that is a capital passes.
bool isPlayerCapital(const CCity* city)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    return CCity::isValid(city) && player && city->getCityOwner() == player && city->isCapital();
}

// The gain is multiplied this much in a month whose roll came up.
float bonusMultiplier(int workpos)
{
    // The lowest workpos gains most from a lucky month: a gain of 10 becomes 30 at 0 but 12 at 3.
    switch (workpos) {
    case 0:
        return 3.0f;
    case 1:
        return 2.0f;
    case 2:
        return 1.5f;
    case 3:
        return 1.2f;
    default:
        return 1.0f;
    }
}

// What sets the development types 0..4 apart: the figure they raise, its gain and texts.
struct DevelopmentKind {
    // Works out the month's gain from the general, the workpos and the city.
    int (*gain)(const CGeneral*, int, const CCity*);
    // The getters and the adder must belong to the same figure, as the gain is measured with one
    // and applied with the other.
    int (CCity::*value)() const;
    int (CCity::*limit)() const;
    void (CCity::*add)(int);
    int maxedText;
    int nameText;
};

// Null for a type outside 0..4, which is how the callers tell a development from other works.
const DevelopmentKind* developmentKind(int type)
{
    // The position in the table is the type number, so rows must not be reordered: startIrrigation
    // relies on row 2 and startSafety on row 3.
    static const DevelopmentKind kinds[5] = {
        {&agricultureGain, &CCity::getAgriculture, &CCity::getMaxAgriculture, &CCity::addAgriculture, 1773, 520},
        {&businessGain, &CCity::getBusiness, &CCity::getMaxBusiness, &CCity::addBusiness, 1774, 522},
        {&irrigationGain, &CCity::getIrrigation, &CCity::getMaxIrrigation, &CCity::addIrrigation, 1775, 521},
        {&safetyGain, &CCity::getSafety, &CCity::getMaxSafety, &CCity::addSafety, 1776, 523},
        {&defenceGain, &CCity::getDefence, &CCity::getMaxDefence, &CCity::addDefence, 1777, 524},
    };
    return type >= 0 && type <= 4 ? &kinds[type] : nullptr;
}

} // namespace

// An unknown type returns before anything is changed, so the work keeps its state and the city
// pays nothing.
void CWork::startDevelopment(int developType, int workpos, int persistent)
{
    if (!developmentKind(developType))
        return;
    setType(developType);
    typeData = TCityWorkData{0, workpos, persistent, 0};
    resetMotion();
    money = developmentCost(getCity(), workpos, developType);
    payFromCity(getCity(), money);
}

void CWork::startIrrigation(int workpos, int persistent)
{
    startDevelopment(2, workpos, persistent);
}

void CWork::startSafety(int workpos, int persistent)
{
    startDevelopment(3, workpos, persistent);
}

void CWork::startIntelligence(int workpos, int persistent)
{
    setType(10);
    typeData = TCityWorkData{0, workpos, persistent, 0};
    resetMotion();
    // The price grows by 100 per step: workpos 0 costs 100 and workpos 2 costs 300. The sum is
    // also what the gain is worked out from on day 30.
    money = 100 * workpos + 100;
    payFromCity(getCity(), money);
}

// The money comes back only while state is 0; the first updateCityWork sets it to 2, and from then
// on the payment is lost.
int CWork::cancelCityWork()
{
    if (state == 0)
        refundToCity(getCity(), money);
    return reset();
}

int CWork::updateCityWork()
{
    state = 2;
    return 1;
}

int CWork::endDayCityWork(int day)
{
    auto* d = data<TCityWorkData>();
    CCity* city = getCity();
    if (!d || !general || !CCity::isValid(city))
        return 0;
    // The roll is kept in the work's data from day 1, because the gain it multiplies is not worked
    // out until day 30.
    if (day == 1) {
        d->bonus = 0;
        d->bonus = developmentBonusRoll(city, d->workpos) ? 1 : 0;
    } else if (day == 30) {
        applyDevelopmentMonth();
    }
    return 0;
}

// Settles one month of development: gain with bonus, experience, then the city's figure and the
// reports.
void CWork::applyDevelopmentMonth()
{
    auto* d = data<TCityWorkData>();
    CCity* city = getCity();
    const DevelopmentKind* kind = developmentKind(type);
    if (!d || !kind || !general || !CCity::isValid(city))
        return;
    const int value = (city->*kind->value)();
    const int limit = (city->*kind->limit)();
    const float f = developmentIntensityFactor(d->workpos);
    int gain = kind->gain(general, d->workpos, city);
    if (d->bonus)
        gain = static_cast<int>(static_cast<float>(gain) * bonusMultiplier(d->workpos));
    int target = value + gain;
    const CCamp* camp = general->getCamp();
    const bool forPlayer = camp && camp->isPlayerCamp();
    // For camps other than the player's the divisor is a further 1.2 times larger, so the same
    // gain earns less experience.
    float r = getSettingFactor(19, forPlayer ? 1 : 0);
    if (!forPlayer)
        r *= 1.2f;
    // Dividing by the intensity factor takes the effect of workpos out again. A gain of 24 with
    // factor 2 and r 1 gives 12; with r 1.2 it gives 10. The satrap gets 2 percent of that, 0.24
    // for the 12.
    const float e = static_cast<float>(gain) / f / r;
    awardAffairExp(static_cast<unsigned>(type), general, e);
    if (CGeneral* satrap = city->getSatrap())
        awardAffairExp(static_cast<unsigned>(type), satrap, e * 0.02f);
    char name[256];
    general->getFullName(name, sizeof name);
    char line[1024];
    if (target >= limit) {
        if (isPlayerCapital(city))
            reportToCity(city, formatText(line, sizeof line, text(kind->maxedText), name));
        // Target serves the report only. At 95 of 100 with a gain of 20, it is cut from 115 to 100
        // and the rise is reported as 5. Clearing persistent then stops renewDevelopment from
        // paying for a finished figure.
        target = limit;
        d->persistent = 0;
    }
    // Read before the gain is added, or the reported rise would come out too small.
    const int before = (city->*kind->value)();
    (city->*kind->add)(gain);
    if (isPlayerCapital(city))
        reportToCity(city, formatText(line, sizeof line, text(1715), name, city->getName(), text(kind->nameText),
                                      target, target - before));
}

// Pays for another month and returns 1, or returns 0 if the work is not persistent, the city
// cannot afford it or the figure is at its limit. The cost is worked out anew, as it depends on
// the city.
int CWork::renewDevelopment()
{
    const auto* d = data<TCityWorkData>();
    CCity* city = getCity();
    const DevelopmentKind* kind = developmentKind(type);
    if (!d || !kind || d->persistent != 1 || !CCity::isValid(city))
        return 0;
    const int cost = developmentCost(city, d->workpos, type);
    money = cost;
    if (city->getEffectiveMoney() < cost || (city->*kind->value)() >= (city->*kind->limit)())
        return 0;
    payFromCity(city, cost);
    // Back to 0, so a cancel before the next update refunds the new payment.
    state = 0;
    return 1;
}

// A development that is not renewed ends here.
int CWork::monthEndCityWork()
{
    if (renewDevelopment() == 0)
        reset();
    return 0;
}

// Acts on day 30 only. The points come from the sum paid for the month, and a persistent work is
// renewed at that same sum if the city can afford it.
int CWork::endDayIntelligence(int day)
{
    auto* d = data<TCityWorkData>();
    CCity* city = getCity();
    if (day != 30 || !d || !general)
        return 0;
    d->intellpoint = getIntelGain(general, money);
    awardAffairExp(15, general, static_cast<float>(getIntelCapacity(general)));
    if (d->persistent == 1 && CCity::isValid(city) && city->getEffectiveMoney() >= money) {
        payFromCity(city, money);
        return 0;
    }
    // Not renewed: the work ends now, before the month's settlement would read its points.
    reset();
    return 0;
}
