#include "general/CWork.h"

#include "base/CCConsole.h"
#include "common/FormatText.h"
#include "game/CityFinances.h"
#include "game/works/AwayText.h"
#include "game/works/CityMoves.h"
#include "game/works/WalkOut.h"
#include "general/CGeneral.h"
#include "story/CMissionManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

namespace {

constexpr int kWalkingOut = 2;
constexpr int kTripWalking = 6;
// Convoys take two tiles a step, refugees one.
constexpr int kConvoyStepMode = 2;
constexpr int kTripTileSteps = 1;
// The update's answer when the work is over for good.
constexpr int kFinished = 3;

using awaytext::text;

// A trip's walk out to the target city of its data (type data with `path` and `target`): the work ends on
// arrival, after the arrival's effect, or at once when there is no target to walk to.
template <class T, class Arrive> int walkOutThenArrive(CWork& work, int stepMode, int walkingState, Arrive arrive)
{
    auto* d = work.data<T>();
    if (d && CCity::isValid(d->target)) {
        switch (walkout::step(work, d->path, d->target, stepMode, walkingState)) {
        case walkout::kUnderWay:
            return 0;
        case walkout::kEnded:
            return kFinished;
        case walkout::kArrived:
            arrive();
            break;
        }
    }
    work.reset();
    work.phase = 0;
    return kFinished;
}

// The city a convoy general stands for: 9200 + id below 100, 9800 + id from 100 on.
int convoySourceCityId(int generalId)
{
    return generalId < 9900 ? generalId - 9200 : generalId - 9800;
}

} // namespace

int CWork::walkHome(std::unique_ptr<CBackWalkPath>& path)
{
    // A city that changed while he walked leaves him short of it: head for the new one from here.
    for (int rebuilt = 0; rebuilt < 2; ++rebuilt) {
        if (stepBackPath(path.get()) == 0)
            return 0;
        if (!path || path->hasArrived())
            return 1;
        path->build(this);
    }
    return stepBackPath(path.get()) == 0 ? 0 : 1;
}

void CWork::startGoToCity(CCity* target)
{
    setType(17);
    auto& d = typeData.emplace<TGoToCityData>();
    d.cityx = posx;
    d.cityy = posy;
    d.target = target;
    resetMotion();
}

int CWork::updateGoToCity()
{
    auto* d = data<TGoToCityData>();
    if (!d || !general) {
        reset();
        return kFinished;
    }
    if (phase == 0) {
        d->backPath.reset();
        posx = d->cityx;
        posy = d->cityy;
        if (!CCity::isValid(d->target) || general->getCamp() != d->target->getCityOwner()) {
            reset();
            phase = 0;
            return kFinished;
        }
        moveOfficerInto(d->target, general);
        state = 3;
        d->backPath = std::make_unique<CBackWalkPath>();
        d->backPath->build(this);
        phase = kTripWalking;
    }
    if (phase != kTripWalking) {
        phase = 0;
        return kFinished;
    }
    if (walkHome(d->backPath) == 0)
        return 0;
    CCity* target = d->target;
    reset();
    const CCamp* camp = general->getCamp();
    if (camp && camp->isPlayerCamp()) {
        char name[256];
        char line[1024];
        general->getFullName(name, sizeof name);
        reportToCity(general->getCity(),
                     formatText(line, sizeof line, text(2311), name, CCity::isValid(target) ? target->getName() : ""));
    }
    phase = 0;
    return kFinished;
}

void CWork::startConvoy(int amountMoney, int amountFood)
{
    setType(8);
    resetMotion();
    auto& d = typeData.emplace<TConvoyData>();
    CCity* source = getCity();
    CCamp* owner = CCity::isValid(source) ? source->getCityOwner() : nullptr;
    d.target = CCamp::isValid(owner) ? owner->getSubcampSeat(source->subcampid) : nullptr;
    money = amountMoney;
    food = amountFood;
}

int CWork::updateConvoy()
{
    // A sub-camp without a seat gives the convoy nowhere to go.
    return walkOutThenArrive<TConvoyData>(*this, kConvoyStepMode, kWalkingOut, [this] { deliverConvoy(); });
}

void CWork::deliverConvoy()
{
    const auto* d = data<TConvoyData>();
    CCity* target = d ? d->target : nullptr;
    if (!CCity::isValid(target))
        return;
    CCity* source = CCityManager::getInstance()->findCity(convoySourceCityId(generalId));
    const float share = convoyRouteFactor(source, target);
    const int m = static_cast<int>(static_cast<float>(money) * share);
    const int f = static_cast<int>(static_cast<float>(food) * share);
    target->addCityMoney(m, 0);
    target->addCityFood(f, 0);
    target->addMoneyIncomeStat(0, m);
    target->addFoodIncomeStat(0, f);
    if (!isPlayerCapitalCity(target))
        return;
    char line[1024];
    const char* from = CCity::isValid(source) ? source->getName() : "";
    if (money > 0)
        reportToCity(target, formatText(line, sizeof line, text(2312), target->getName(), from, m));
    if (food > 0)
        reportToCity(target, formatText(line, sizeof line, text(2313), target->getName(), from, f));
}

void CWork::startRefugees(CCity* start, CCity* target, int people, int safety, int support)
{
    const auto at = CCity::isValid(start) ? start->getMapPosition() : std::pair<int, int>{posx, posy};
    startRefugeesAt(at.first, at.second, start, target, people, safety, support);
}

void CWork::startRefugeesAt(int x, int y, CCity* start, CCity* target, int people, int safety, int support)
{
    setType(33);
    posx = x;
    posy = y;
    resetMotion();
    auto& d = typeData.emplace<TTripData>();
    d.startCity = start;
    d.target = target;
    d.people = people;
    d.safety = safety;
    d.support = support;
}

int CWork::updateRefugees()
{
    return walkOutThenArrive<TTripData>(*this, kTripTileSteps, kTripWalking, [this] { applyRefugeeArrival(); });
}

void CWork::applyRefugeeArrival()
{
    const auto* d = data<TTripData>();
    if (!d || !CCity::isValid(d->target))
        return;
    d->target->addPeople(d->people);
    d->target->addSafety(-d->safety);
    d->target->addSupport(-d->support);
    // A player city taking in refugees asks for food to feed them.
    if (d->target->isPlayerCity())
        CMissionManager::getInstance()->offerFoodMission(d->target);
}
