// The envoy of diplomacy (34): the walk, the two sides' answers, the wait and the walk home. The outcomes of
// the offers live in CWorkDiplomacyOutcomes.cpp.
#include "game/CWorkDiplomacy.h"

#include "common/Delegate.h"
#include "common/IllustrationManager.h"
#include "game/CAffairs.h"
#include "game/CCampTurnController.h"
#include "general/works/CWorkDiplomacyData.h"
#include "game/CWorkDiplomacySteps.h"
#include "world/SettingFactor.h"
#include "game/works/AwayPhases.h"
#include "game/works/AwayText.h"
#include "game/AwayWorkSteps.h"
#include "game/EnvoyWalk.h"
#include "general/CGeneral.h"
#include "general/GeneralWorkOrders.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using envoysteps::kWalkOut;
constexpr int kOwnAnswer = 4;
using envoysteps::kOrderedHome;
using envoysteps::kWalkHome;
constexpr int kTargetAnswer = 7;
constexpr int kScreen = 10;
using awayphase::kIllustration;
using awayphase::kLinger;
// An answer, not a phase: it shares the number 10 with kScreen but is kept in result.answer.
constexpr int kWithdrawn = 10;

// Gives null once the work has ended or become something else. The answer type below is built on
// it, so an answer that comes late does not touch another work's data.
TDiplomacyData* runningDiplomacy(CWork* work)
{
    return AwayWorkSteps::stillRunning<TDiplomacyData>(work, CDiplomacyWork::kType);
}

// The affairs' answer to either question: the work that asked goes on, if it still waits.
using DiplomacyAnswer = envoywalk::EnvoyAnswer<TDiplomacyData, &runningDiplomacy, &TDiplomacyData::decided>;

using envoywalk::arrivedAtCapital;

// Without affairs of his own camp to ask, the envoy is withdrawn.
void askOwnSide(CWork& work, TDiplomacyData& d)
{
    if (!envoywalk::askOwnSide<DiplomacyAnswer>(work, d.result, d.decided))
        d.result.answer = kWithdrawn;
}

void askTargetSide(CWork& work, TDiplomacyData& d)
{
    envoywalk::askTargetSide<DiplomacyAnswer>(work, d.targetCamp, d.result, d.decided);
}

// The city pays what the envoy carries.
void takeCarried(CWork& work, TDiplomacyData& d, int money, int food)
{
    // The amounts are stored on the work and in the result even when there is no valid home city
    // to charge. The result is what the offer is settled on, so both copies have to agree.
    work.money = money;
    work.food = food;
    if (CCity* home = work.getCity(); CCity::isValid(home)) {
        home->addCityMoney(-money, 0);
        home->addCityFood(-food, 0);
        home->addMoneyExpenseStat(2, std::abs(money));
        home->addFoodExpenseStat(2, std::abs(food));
    }
    d.result.money = money;
    d.result.food = food;
    d.result.answer = -1;
}

// The common start clears the result and leaves its kind open, so the kind can only be set after
// it. For the same reason the callers add money, captives, months or techs after this returns.
TDiplomacyData& startKind(CWork& work, CCamp* camp, int kind)
{
    CDiplomacyWork::start(work, camp);
    auto& d = *work.data<TDiplomacyData>();
    d.result.kind = kind;
    return d;
}

void settleOffer(CWork& work, TDiplomacyData& d);

} // namespace

void CWork::startDiplomacy(CCamp* target)
{
    CDiplomacyWork::start(*this, target);
}

void CWork::startDiplomacyGift(CCamp* target, int amountMoney, int amountFood)
{
    CDiplomacyWork::startGift(*this, target, amountMoney, amountFood);
}

void CWork::startDiplomacyRansom(CCamp* target, int amountMoney, int amountFood, const std::vector<CGeneral*>& captives)
{
    CDiplomacyWork::startRansom(*this, target, amountMoney, amountFood, captives);
}

void CWork::startDiplomacyAlliance(CCamp* target, int amountMoney, int amountFood, int months)
{
    CDiplomacyWork::startAlliance(*this, target, amountMoney, amountFood, months);
}

void CWork::startDiplomacyBreakOff(CCamp* target)
{
    CDiplomacyWork::startBreakOff(*this, target);
}

void CWork::startDiplomacyTechExchange(CCamp* target, int given, int asked, int amountMoney, int amountFood)
{
    CDiplomacyWork::startTechExchange(*this, target, given, asked, amountMoney, amountFood);
}

// Prepares the record before the envoy sets out: the type first, then fresh data with the target
// capital, an empty result of open kind and the audience. Setting out comes last because it needs
// the target city.
void CDiplomacyWork::start(CWork& work, CCamp* camp)
{
    work.setType(kType);
    auto& d = work.typeData.emplace<TDiplomacyData>();
    d.targetCamp = camp;
    d.targetCity = camp ? camp->getCapital() : nullptr;
    d.result = DiplomacyResult{};
    d.result.kind = kOpen;
    d.audience = playerInvolvement(work.getCamp(), camp);
    AwayWorkSteps::setOut(work, d.cityx, d.cityy, d.targetCity);
}

void CDiplomacyWork::startGift(CWork& work, CCamp* camp, int money, int food)
{
    takeCarried(work, startKind(work, camp, kGift), money, food);
}

// Captives are kept by id, not by pointer. Null entries are skipped and those past kMaxCaptives
// are dropped: of 120 valid captives the first 100 are kept. The count is taken from the finished
// list, so it matches what was stored rather than what was asked.
void CDiplomacyWork::startRansom(CWork& work, CCamp* camp, int money, int food, const std::vector<CGeneral*>& captives)
{
    auto& d = startKind(work, camp, kRansom);
    takeCarried(work, d, money, food);
    for (const CGeneral* g : captives)
        if (g && static_cast<int>(d.result.captiveIds.size()) < kMaxCaptives)
            d.result.captiveIds.push_back(g->getId());
    d.result.captiveCount = static_cast<int>(d.result.captiveIds.size());
}

void CDiplomacyWork::startAlliance(CWork& work, CCamp* camp, int money, int food, int months)
{
    auto& d = startKind(work, camp, kAlliance);
    takeCarried(work, d, money, food);
    d.result.diplomacymonth = months;
}

// Breaking off carries no money or food, so the home city is not charged.
void CDiplomacyWork::startBreakOff(CWork& work, CCamp* camp)
{
    startKind(work, camp, kBreakOff);
}

void CDiplomacyWork::startTechExchange(CWork& work, CCamp* camp, int given, int asked, int money, int food)
{
    auto& d = startKind(work, camp, kTechExchange);
    takeCarried(work, d, money, food);
    d.result.techGiven = given;
    d.result.techAsked = asked;
}

void CDiplomacyWork::startOrder(CWork& work, const TWorkOrder& o)
{
    // Terms the order does not supply read as 0: an alliance order with only the values 500 and
    // 200 starts with that money and food and 0 months.
    const auto value = [&o](std::size_t k) { return k < o.values.size() ? o.values[k] : 0; };
    switch (o.kind) {
    case kGift:
        startGift(work, o.camp, value(0), value(1));
        break;
    case kRansom:
        startRansom(work, o.camp, value(0), value(1), o.generals);
        break;
    case kAlliance:
        startAlliance(work, o.camp, value(0), value(1), value(2));
        break;
    case kBreakOff:
        startBreakOff(work, o.camp);
        break;
    case kTechExchange:
        startTechExchange(work, o.camp, value(0), value(1), value(2), value(3));
        break;
    // Kinds without a starter of their own, kSurrender among them, set out with the kind left
    // open.
    default:
        start(work, o.camp);
        break;
    }
}

// Takes the envoy through the walk, his own camp's answer, the target's answer, the settlement,
// the illustration, a short stay and the way home. Phases fall through, so answers that come at
// once are handled in one call. Where something is pending, kCallAgain is returned with the phase
// already stored, and the next call resumes there. After steps that may end the work, the data is
// looked up again before it is used.
int CDiplomacyWork::update(CWork& work)
{
    auto* d = work.data<TDiplomacyData>();
    if (!d || !work.general || !CCity::isValid(d->targetCity)) {
        work.reset();
        work.phase = 0;
        return 3;
    }
    switch (work.phase) {
    case 0:
        AwayWorkSteps::beginWalkOut(work, *d, d->targetCity);
        [[fallthrough]];
    case kWalkOut:
        if (!arrivedAtCapital(work, *d))
            return 0;
        d->path.reset();
        work.state = 2;
        // Stored before the question is put, so that an answer still pending is waited for in this
        // phase and the question is not asked twice.
        work.phase = kOwnAnswer;
        askOwnSide(work, *d);
        // The player's screen may settle the offer and end nothing, but a late answer finds the work again.
        d = runningDiplomacy(&work);
        if (!d)
            return 3;
        [[fallthrough]];
    case kOwnAnswer:
        // A value of -1 means that the question is still unanswered.
        if (d->decided == -1)
            return CWork::kCallAgain;
        work.phase = kTargetAnswer;
        // Only an offer that its own side neither withdrew nor refused with 0 reaches the target
        // camp.
        if (d->result.answer != kWithdrawn && d->result.answer != 0) {
            askTargetSide(work, *d);
            d = runningDiplomacy(&work);
            if (!d)
                return 3;
        } else {
            d->workresulttype = d->result.answer == kWithdrawn ? 5 : 3;
            // The target was not asked, so the question is marked as decided; otherwise the next
            // phase could wait for an answer that nobody will give.
            d->decided = 1;
        }
        [[fallthrough]];
    case kTargetAnswer:
        if (d->decided == -1)
            return CWork::kCallAgain;
        // Cleared before the settlement, so that a wait requested while settling is still seen by
        // the screen phase.
        d->waitingForScreen = 0;
        work.phase = kScreen;
        settleOffer(work, *d);
        d = runningDiplomacy(&work);
        if (!d)
            return 3;
        [[fallthrough]];
    case kScreen:
        if (d->waitingForScreen == 1)
            return CWork::kCallAgain;
        work.phase = kIllustration;
        [[fallthrough]];
    case kIllustration:
        if (!CIllustrationManager::getInstance()->isIllustrationDone())
            return CWork::kCallAgain;
        CIllustrationManager::getInstance()->clearTextCallback();
        // One day's stay: this call returns with waitday at 1, the next brings it to 0 and orders
        // the envoy home, and the walk starts with the call after that.
        d->waitday = 1;
        work.phase = kLinger;
        return 1;
    case kLinger:
        d->waitday = std::max(0, d->waitday - 1);
        if (d->waitday == 0) {
            work.state = 3;
            work.phase = kOrderedHome;
        }
        return 1;
    case kOrderedHome:
    case kWalkHome:
        return envoysteps::walkHome(work, d->path, d->backPath);
    default:
        work.reset();
        work.phase = 0;
        return 3;
    }
}

namespace {

// A computer envoy's offer is settled here by the chances; the player's was settled by the diplomacy screen.
void settleOffer(CWork& work, TDiplomacyData& d)
{
    const DiplomacyResult& r = d.result;
    CGeneral* envoy = work.general;
    const bool computerEnvoy = envoy && !envoy->isInPlayerCamp();
    // The chances are rolled only for an envoy outside the player's camp, with an offer not
    // withdrawn and both camps still valid. Other cases skip the settlement and only refresh the
    // audience and the illustration.
    if (r.answer != kWithdrawn && computerEnvoy && CCamp::isValid(work.getCamp()) && CCamp::isValid(d.targetCamp)) {
        CDiplomacyWork::resolve(work, r.kind, nullptr);
        return;
    }
    d.audience = playerInvolvement(work.getCamp(), d.targetCamp);
    CIllustrationManager* illustrations = CIllustrationManager::getInstance();
    // Cleared before the illustration call, so that a text callback left from earlier is not used
    // for it.
    illustrations->clearTextCallback();
    illustrations->showIllustration(-1);
}

} // namespace

// The two expense kinds passed on are those takeCarried booked the money and food under, so they
// must be changed together. Without envoy data there is no route to hand over.
int CDiplomacyWork::cancel(CWork& work)
{
    auto* d = work.data<TDiplomacyData>();
    return envoysteps::cancel(work, d ? &d->path : nullptr, 2, 2);
}

const CWork::TileList* CDiplomacyWork::path(const CWork& work)
{
    return envoysteps::routeOf(work.data<TDiplomacyData>());
}

CCity* CDiplomacyWork::targetCity(const CWork& work)
{
    const auto* d = work.data<TDiplomacyData>();
    return d ? d->targetCity : nullptr;
}

char* CDiplomacyWork::targetText(const CWork& work, char* buffer, std::size_t size)
{
    const auto* d = work.data<TDiplomacyData>();
    return envoysteps::targetText(work, d ? d->targetCamp : nullptr, 8585, buffer, size);
}
