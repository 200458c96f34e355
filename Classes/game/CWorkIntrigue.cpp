// Spreading rumours in an enemy city (30) and inciting a governor against his lord (37).
#include "game/AwayWorkSteps.h"

#include "base/CCConsole.h"
#include "game/works/AwayPhases.h"
#include "game/works/AwayText.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "game/DiplomacyChances.h"
#include "general/RelationRules.h"
#include "game/TurnLists.h"
#include "game/WorkAwards.h"
#include "game/works/AwayServices.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using awaytext::campName;
using awaytext::fullName;
using awaytext::text;

using awayphase::kOrderedHome;
using awayphase::kWalkHome;
using awayphase::kWalkOut;
// Lies between the outcome of an incite and its wait. It shares a switch with the awayphase
// values, so its number must differ from theirs.
constexpr int kIntrigueSetWait = 10;
using awayphase::kIllustration;
using awayphase::kLinger;
// A target who keeps moving is followed to at most this many cities within one day.
constexpr int kMaxFollows = 4;
// The rumour's prestige multiplier of a city by its level; cities above 58 take the last entry.
constexpr int kRumourCityFactor[5] = {1, 3, 4, 5, 2};

// Null when there is no player camp.
CCity* playerCapital()
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    return player ? player->getCapital() : nullptr;
}

void reportToPlayer(const CWork& work, const char* line)
{
    AwayWorkSteps::report(work, playerCapital(), 5, line);
}

// Has three endings: the city is no longer held by the camp noted at the order and nothing but a
// message follows, the rumour works, or it fails and turns against the sender. The general and the
// city are used unchecked because updateRumour has tested them.
void resolveRumour(CWork& work, TIntrigueData& d)
{
    CGeneral* g = work.general;
    CCity* t = d.targetCity;
    CCamp* k0 = d.targetCamp;
    CCamp* kg = g->getCamp();
    CGeneral* lg = kg ? kg->getLeader() : nullptr;
    CGeneral* l0 = k0 ? k0->getLeader() : nullptr;
    char line[1024];
    if (!k0 || k0->active == 0 || t->getCityOwner() != k0) {
        reportToPlayer(work, formatText(line, sizeof line, text(8649), campName(k0), t->getName()));
        return;
    }
    CGeneral* satrap = t->getSatrap();
    if (randomChance(getRumourRate(g, t))) {
        // The losses are cut to whole numbers before the sign is turned, so a loss of 4.7 takes 4
        // points.
        t->addSupport(-static_cast<int>(rumourSupportLoss(g, t)));
        t->addSafety(-static_cast<int>(rumourSafetyLoss(g, t)));
        // The clamp keeps a level outside 0 to 4 within the table. A level 2 city has factor 4 and
        // costs the leader 80 prestige; a city with id 60 has factor 2 whatever its level and
        // costs him 40.
        const int factor = kRumourCityFactor[t->getId() > 58 ? 4 : std::clamp(t->dim, 0, 4)];
        if (satrap) {
            satrap->addPrestige(-100);
            // A leader who governs the city himself loses only the 100 above, not both amounts.
            // Without a governor nobody loses prestige.
            if (satrap != l0 && l0)
                l0->addPrestige(-20 * factor);
        }
        reportToPlayer(work, formatText(line, sizeof line, text(8647), t->getName(), fullName(l0)));
        awardAffairExp(23, g, 1.0f);
        d.outcome = 1;
        return;
    }
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    relations->setRelationValue(
        k0, kg, clampRelation(relations->getRelationValue(k0, kg) - static_cast<int>(rumourRelationLoss(g, t))));
    // The governor turns against the leader of the sender and against the sender himself. The 10
    // and 5 in the player's message repeat these amounts and have to follow them.
    if (satrap) {
        if (lg)
            satrap->addRelationWith(lg, -10);
        satrap->addRelationWith(g, -5);
        if (g->isInPlayerCamp()) {
            char toLeader[512];
            char toHim[512];
            formatText(toLeader, sizeof toLeader, text(5132), fullName(satrap), fullName(lg), 10);
            formatText(toHim, sizeof toHim, text(5132), fullName(satrap), fullName(g), 5);
            AwayWorkSteps::report(work, nullptr, work.workClass,
                                  formatText(line, sizeof line, text(5172), toLeader, toHim));
        }
    }
    g->addPrestige(-100);
    if (lg)
        lg->addPrestige(-100);
    reportToPlayer(work, formatText(line, sizeof line, text(8648), fullName(l0)));
    d.outcome = 0;
}

void resolveIncite(CWork& work, TIntrigueData& d)
{
    CGeneral* g = work.general;
    CGeneral* t = d.targetGeneral;
    CCity* city = d.targetCity;
    // An id of 0 means no gift was sent. An id that findItem no longer resolves is treated the
    // same way, with no traits passed to the chance.
    const CGameItem* item = d.itemid != 0 ? CGameItemManager::getInstance()->findItem(d.itemid) : nullptr;
    const ItemTraits traits = item ? ItemTraits{item->getClass(), item->getLevel()} : ItemTraits{};
    const float chance = getInciteChance(g, t, city, item ? &traits : nullptr);
    // The order matters: satrapRebellion comes last, so it is called only after the draw has
    // succeeded, the city is not under siege and the target is not away on work. The city joins
    // the rebel list only if that call returns non-zero.
    const bool success = randomChance(chance) && city->getSiege() == 0 && !t->isAwayOnWork() &&
                         awayservices::rules()->satrapRebellion(city) != 0;
    if (success) {
        d.outcome = 1;
        turnlists::addRebelCity(city);
        return;
    }
    d.outcome = 0;
    char line[512];
    AwayWorkSteps::report(work, nullptr, 5, formatText(line, sizeof line, text(71954), fullName(t)));
}

// Installs the text callback and then opens the picture. The names and the outcome are captured by
// value because the callback can run after this function has returned; the city is captured as a
// pointer, so its validity and owner are looked up when the text is written.
void showIntrigueOutcome(CWork& work, const TIntrigueData& d)
{
    const std::string me = fullName(work.general);
    const std::string target = fullName(d.targetGeneral);
    const int outcome = d.outcome;
    CCity* city = d.targetCity;
    const std::string k0 = campName(d.targetCamp);
    const bool rumour = work.type == 30;
    AwayWorkSteps::setIllustrationText([=](const TIllustrationInfo*, char* buffer, int size) {
        const auto n = static_cast<std::size_t>(size);
        if (!rumour) {
            formatText(buffer, n, text(outcome == 1 ? 9344 : 9345), me, target);
            return;
        }
        const CCamp* owner = CCity::isValid(city) ? city->getCityOwner() : nullptr;
        const CGeneral* leader = owner ? owner->getLeader() : nullptr;
        if (outcome == 1 && leader)
            formatText(buffer, n, text(8842), city->getName(), fullName(leader));
        else
            formatText(buffer, n, text(8843), k0);
    });
    CIllustrationManager::getInstance()->showIllustration(outcome == 1 ? 80 : 81);
}

// A sign of -1 pays and +1 refunds. The expense statistics take the opposite sign: paying 100
// changes the treasury by -100 and the expense by +100, and a refund undoes both.
void payFor(CWork& work, int sign)
{
    CCity* home = work.getCity();
    if (!CCity::isValid(home))
        return;
    home->addCityMoney(sign * work.money, sign < 0 ? 0 : 1);
    home->addCityFood(sign * work.food, sign < 0 ? 0 : 1);
    home->addMoneyExpenseStat(7, -sign * std::abs(work.money));
    home->addFoodExpenseStat(9, -sign * std::abs(work.food));
}

// Follows the target general from city to city; true once the walk has arrived.
bool inciteWalkArrived(CWork& work, TIntrigueData& d)
{
    for (int follows = 0; follows <= kMaxFollows; ++follows) {
        // A step of 0 means the walk is still under way, which ends this day's check.
        if (d.path && d.path->step() == 0)
            return false;
        const CGeneral* t = d.targetGeneral;
        CCity* now = t->getCity();
        // The chase also ends when the target has joined the general's own camp or has no valid
        // city; targetCity then keeps its last value, and resolveIncite works with that.
        if (t->getCamp() == work.general->getCamp() || now == d.targetCity || !CCity::isValid(now))
            return true;
        // The target has moved on, so a new path is built and the loop steps it at once, in the
        // same call. The limit on the loop stops a target who keeps moving from holding it for
        // ever.
        d.targetCity = now;
        d.path = std::make_unique<CWalkPath>();
        d.path->build(&work, now);
    }
    return true;
}

// Shared phase machine of both works: walk out, resolve, linger, show the picture, walk home. The
// phase is set before each fall-through, so a call that returns early resumes at the right step. A
// return of 0 ends the step, kCallAgain asks for another call while a picture is open, and 3
// follows a reset.
int updateIntrigue(CWork& work, TIntrigueData& d)
{
    const bool rumour = work.type == 30;
    switch (work.phase) {
    case 0:
        d.path.reset();
        d.backPath.reset();
        work.state = 1;
        work.posx = d.cityx;
        work.posy = d.cityy;
        d.path = std::make_unique<CWalkPath>();
        d.path->build(&work, d.targetCity);
        work.phase = kWalkOut;
        [[fallthrough]];
    case kWalkOut:
        // The rumour has a fixed city, so its path is simply stepped; an incite follows a person
        // and may change its city on the way.
        if (rumour ? (d.path && d.path->step() == 0) : !inciteWalkArrived(work, d))
            return 0;
        d.path.reset();
        work.state = 2;
        if (rumour) {
            resolveRumour(work, d);
            d.waitday = randomRange(3, 5);
            work.phase = kLinger;
            return 0;
        }
        resolveIncite(work, d);
        work.phase = kIntrigueSetWait;
        [[fallthrough]];
    case kIntrigueSetWait:
        d.waitday = randomRange(3, 5);
        work.phase = kLinger;
        return 0;
    case kLinger:
        // A saved count below 1 shows the outcome at once rather than never.
        if (--d.waitday > 0)
            return 0;
        showIntrigueOutcome(work, d);
        work.phase = kIllustration;
        [[fallthrough]];
    case kIllustration:
        if (!CIllustrationManager::getInstance()->isIllustrationDone())
            return CWork::kCallAgain;
        // Cleared once the picture is done, so this work's text does not stay installed for a
        // later illustration.
        CIllustrationManager::getInstance()->clearTextCallback();
        work.state = 3;
        work.phase = kOrderedHome;
        return 0;
    // Also entered from cancelIntrigue, so the way back is built here from wherever the general
    // stands.
    case kOrderedHome:
        AwayWorkSteps::buildBackPath(work, d);
        work.phase = kWalkHome;
        [[fallthrough]];
    case kWalkHome:
        if (AwayWorkSteps::walkHome(work, d.backPath) == 0)
            return 0;
        return AwayWorkSteps::arriveHome(work);
    default:
        work.reset();
        work.phase = 0;
        return 3;
    }
}

} // namespace

void CWork::startRumour(CCity* target, int amount)
{
    setType(30);
    auto& d = typeData.emplace<TIntrigueData>();
    d.targetCity = target;
    // The owner at the time of the order. resolveRumour compares it with the owner on arrival to
    // see whether the city has changed hands.
    d.targetCamp = CCity::isValid(target) ? target->getCityOwner() : nullptr;
    money = amount;
    food = 0;
    // payFor reads money and food from the work, so both must be set before it.
    payFor(*this, -1);
    AwayWorkSteps::setOut(*this, d.cityx, d.cityy, target);
}

void CWork::startIncite(CGeneral* target, int amount, int itemId)
{
    // Checked before setType and payFor, so a dropped order leaves the current work, the treasury
    // and the gift untouched.
    if (!target || !CCity::isValid(target->getCity())) {
        cocos2d::log("incite: general %d has no city to go to; the order is dropped", target ? target->getId() : 0);
        return;
    }
    setType(37);
    auto& d = typeData.emplace<TIntrigueData>();
    d.targetGeneral = target;
    d.targetCity = target->getCity();
    d.targetCamp = target->getCamp();
    d.targetpersonstate = target->getPersonalState();
    d.itemid = itemId;
    money = amount;
    food = 0;
    // The gift leaves the camp when the order is given, not on arrival; only its id travels with
    // the work.
    if (CCamp* camp = getCamp(); camp && itemId != 0)
        camp->removeItemById(itemId, 1);
    payFor(*this, -1);
    AwayWorkSteps::setOut(*this, d.cityx, d.cityy, d.targetCity);
}

int AwayWorkSteps::updateRumour(CWork& work)
{
    auto* d = work.data<TIntrigueData>();
    if (!d || !work.general || !CCity::isValid(d->targetCity)) {
        work.reset();
        return 3;
    }
    return updateIntrigue(work, *d);
}

int AwayWorkSteps::updateIncite(CWork& work)
{
    auto* d = work.data<TIntrigueData>();
    if (!d || !work.general || !d->targetGeneral || !CCity::isValid(d->targetCity)) {
        work.reset();
        return 3;
    }
    return updateIntrigue(work, *d);
}

// What a cancel does depends on the state. At 0 the general has not set out, so money and food are
// returned and the work ends; at 3 he is already on his way home and nothing changes; otherwise he
// turns back and the cost stays spent.
int AwayWorkSteps::cancelIntrigue(CWork& work)
{
    if (work.state == 0) {
        payFor(work, 1);
        return work.reset();
    }
    if (work.state == 3)
        return 0;
    if (auto* d = work.data<TIntrigueData>(); d && work.type == 37) {
        d->path.reset();
        d->backPath.reset();
    }
    work.state = 3;
    work.phase = kOrderedHome;
    return 0;
}
