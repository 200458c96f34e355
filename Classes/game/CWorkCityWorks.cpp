#include "game/CWork.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "game/CityFormulas.h"
#include "game/SettingFactor.h"
#include "game/WorkAwards.h"
#include "game/works/DevelopmentCost.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <cstdlib>

namespace {

const char* text(int id)
{
    return CLanguageManager::getInstance()->getText(id);
}

bool isPlayerCapital(const CCity* city)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    return CCity::isValid(city) && player && city->getCityOwner() == player && city->isCapital();
}

// The gain is multiplied this much in a month whose roll came up.
float bonusMultiplier(int workpos)
{
    switch (workpos) {
    case 0: return 3.0f;
    case 1: return 2.0f;
    case 2: return 1.5f;
    case 3: return 1.2f;
    default: return 1.0f;
    }
}

} // namespace

void CWork::startIrrigation(int workpos, int persistent)
{
    setType(2);
    typeData = TCityWorkData{0, workpos, persistent, 0};
    resetMotion();
    money = developmentCost(getCity(), workpos, 2);
    payFromCity(getCity(), money);
}

void CWork::startSafety(int workpos, int persistent)
{
    setType(3);
    typeData = TCityWorkData{0, workpos, persistent, 0};
    resetMotion();
    money = developmentCost(getCity(), workpos, 3);
    payFromCity(getCity(), money);
}

void CWork::startIntelligence(int workpos, int persistent)
{
    setType(10);
    typeData = TCityWorkData{0, workpos, persistent, 0};
    resetMotion();
    money = 100 * workpos + 100;
    payFromCity(getCity(), money);
}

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
    if (day == 1) {
        d->bonus = 0;
        d->bonus = developmentBonusRoll(city, d->workpos) ? 1 : 0;
        return 0;
    }
    if (day != 30)
        return 0;
    const bool irrigation = type == 2;
    const int value = irrigation ? city->getIrrigation() : city->getSafety();
    const int limit = irrigation ? city->getMaxIrrigation() : city->getMaxSafety();
    const float f = developmentIntensityFactor(d->workpos);
    int gain = irrigation ? irrigationGain(general, d->workpos, city) : safetyGain(general, d->workpos, city);
    if (d->bonus)
        gain = static_cast<int>(static_cast<float>(gain) * bonusMultiplier(d->workpos));
    int target = value + gain;
    const CCamp* camp = general->getCamp();
    const bool forPlayer = camp && camp->isPlayerCamp();
    float r = getSettingFactor(19, forPlayer ? 1 : 0);
    if (!forPlayer)
        r *= 1.2f;
    const float e = static_cast<float>(gain) / f / r;
    const int kind = irrigation ? 2 : 3;
    awardAffairExp(kind, general, e);
    if (CGeneral* satrap = city->getSatrap())
        awardAffairExp(kind, satrap, e * 0.02f);
    char name[256];
    general->getFullName(name, sizeof name);
    char line[1024];
    if (target >= limit) {
        if (isPlayerCapital(city))
            reportToCity(city, formatText(line, sizeof line, text(irrigation ? 1775 : 1776), name));
        target = limit;
        d->persistent = 0;
    }
    const int old = value;
    if (irrigation)
        city->addIrrigation(gain);
    else
        city->addSafety(gain);
    if (isPlayerCapital(city))
        reportToCity(city, formatText(line, sizeof line, text(1715), name, city->getName(),
                                      text(irrigation ? 521 : 523), target, target - old));
    return 0;
}

int CWork::monthEndCityWork()
{
    const auto* d = data<TCityWorkData>();
    CCity* city = getCity();
    if (d && d->persistent == 1 && CCity::isValid(city)) {
        const int kind = type;
        const int cost = developmentCost(city, d->workpos, kind);
        const bool below = kind == 2 ? city->getIrrigation() < city->getMaxIrrigation()
                                     : city->getSafety() < city->getMaxSafety();
        money = cost;
        if (city->getEffectiveMoney() >= cost && below) {
            payFromCity(city, cost);
            state = 0;
            return 0;
        }
    }
    reset();
    return 0;
}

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
