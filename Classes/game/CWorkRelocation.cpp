/*
 * Moves a general and his party to a new capital, and walks visitors to a city. startRelocation
 * charges the old city and binds the party; until the departure cancelRelocation can undo both.
 * The first updateRelocation call transfers the officers and the camp's offices, later calls
 * advance the walk, and arrival brings the captives over. Both kinds of work keep their details in
 * typeData, which has to stay intact until the last step has read it.
 */
#include "general/CWork.h"

#include "base/CCConsole.h"
#include "common/GameRandom.h"
#include "game/works/CityMoves.h"
#include "game/works/WalkOut.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kWalking = 6;
// Visitors walk one tile a step.
constexpr int kOneTileSteps = 1;

// The call-token visitors, indexed like the camp manager's token states.
constexpr int kCallTokenGenerals[CCampManager::kCallTokenCount] = {
    9038, 9039, 9040, 9041, 9042, 9043, 9044, 9045, 9046, 9047, 9048, 9049, 9050, 9051, 9052,
    9054, 9055, 9063, 9056, 9057, 9058, 9059, 9060, 9061, 9062, 9064, 9065, 9066, 9067, 9068};

// The works of the old capital's officers that cannot follow it: they answer to the capital itself.
bool endsWithOldCapital(int type)
{
    return type == 9 || type == 10 || type == 13 || (type >= 24 && type <= 31) || (type >= 34 && type <= 38);
}

// Parties are stored as ids, so each is looked up again. Ids outside 1 to kPoolSize - 1 give null,
// which callers must test.
CGeneral* partyMember(int id)
{
    return id >= 1 && id < CGeneralManager::kPoolSize ? CGeneralManager::getInstance()->getGeneral(id) : nullptr;
}

} // namespace

void CWork::startRelocation(CCity* target, const std::vector<CGeneral*>& party, int amountMoney, int amountFood)
{
    setType(18);
    auto& d = typeData.emplace<TRelocationData>();
    d.oldCity = getCity();
    d.cityx = posx;
    d.cityy = posy;
    // Shifts the waiting general a little off the city's point. The exact point was saved just
    // above and is restored on departure.
    posx += randomRange(-10, 10);
    posy += randomRange(-10, 10);
    resetMotion();
    d.target = target;
    const std::size_t kept = std::min<std::size_t>(party.size(), TRelocationData::kMaxParty);
    if (party.size() > kept)
        cocos2d::log("relocation of general %d: %zu generals beyond the party's %d stay behind", generalId,
                     party.size() - kept, TRelocationData::kMaxParty);
    for (std::size_t k = 0; k < kept; ++k) {
        CGeneral* member = party[k];
        if (!member || member == general)
            continue;
        member->getWork()->startRelocationFollower(general);
        d.party.push_back(member->getId());
    }
    // Kept in the work as well as charged to the city, so a cancel can return the same sums. 500
    // money lowers the stores by 500 and raises the expense by 500; cancelRelocation reverses
    // both.
    money = amountMoney;
    food = amountFood;
    if (CCity::isValid(d.oldCity)) {
        d.oldCity->addCityMoney(-amountMoney, 0);
        d.oldCity->addCityFood(-amountFood, 0);
        d.oldCity->addMoneyExpenseStat(7, std::abs(amountMoney));
        d.oldCity->addFoodExpenseStat(9, std::abs(amountFood));
    }
}

int CWork::updateRelocation()
{
    auto* d = data<TRelocationData>();
    // A lost target or general ends the followers' works too, or they would stay bound to a work
    // that is gone.
    if (!d || !general || !CCity::isValid(d->target)) {
        resetRelocationParty();
        reset();
        return 0;
    }
    if (phase == 0) {
        d->backPath.reset();
        posx = d->cityx;
        posy = d->cityy;
        state = 3;
        if (CCity* old = general->getCity(); CCity::isValid(old)) {
            // A copy, because cancelling an officer's work may change the city's own list during
            // the loop.
            std::vector<CGeneral*> officers = old->getOfficerList();
            for (CGeneral* officer : officers)
                if (officer && officer != general && endsWithOldCapital(officer->getWork()->type))
                    officer->getWork()->cancel();
        }
        for (int id : d->party)
            if (CGeneral* member = partyMember(id))
                moveOfficerInto(d->target, member);
        // Remembered from before the move, so that the city he leaves can still be given a new
        // satrap below.
        CCity* old = general->getCity();
        moveOfficerInto(d->target, general);
        if (CCamp* camp = general->getCamp(); CCamp::isValid(camp)) {
            camp->setLeader(general);
            d->target->setSatrap(general);
            camp->setCapital(d->target);
            if (camp->isPlayerCamp())
                CCampManager::getInstance()->clearCallTokens();
            // Skipped when old and new capital are the same, where the satrap has just been set.
            if (CCity::isValid(old) && old != d->target)
                old->chooseSatrap(true);
            camp->setDs(nullptr);
            camp->setIm(nullptr);
            camp->setGov(nullptr);
        }
        d->backPath = std::make_unique<CBackWalkPath>();
        d->backPath->build(this);
        // The code runs on into the walk, so the first step is taken in the same call as the
        // departure.
        phase = kWalking;
    }
    if (phase != kWalking) {
        phase = 0;
        return 0;
    }
    if (walkHome(d->backPath) == 0)
        return 0;
    d->backPath.reset();
    // The order matters: the captives' move reads both cities and the party reset reads the ids,
    // all from the data of the work that reset ends.
    moveCaptivesToCapital();
    resetRelocationParty();
    reset();
    phase = 0;
    return 0;
}

void CWork::moveCaptivesToCapital()
{
    const auto* d = data<TRelocationData>();
    if (!d || !CCity::isValid(d->oldCity) || !CCity::isValid(d->target))
        return;
    if (d->oldCity != d->target) {
        const std::vector<CGeneral*> captives = d->oldCity->getCaptiveList();
        for (CGeneral* captive : captives) {
            if (!captive)
                continue;
            // Read before removeGeneral, which may change it.
            const bool field = captive->getPersonalState() == CGeneral::kCaptiveInField;
            d->oldCity->removeGeneral(captive, true);
            // Taken in the field, he keeps that state in his new prison.
            if (field)
                d->target->placeCaptive(captive);
            else
                d->target->addCaptive(captive);
        }
    }
    // The leader pays 300 prestige even if old and new capital are one city, but nothing when
    // either city is invalid.
    if (const CCamp* camp = general ? general->getCamp() : nullptr; CCamp::isValid(camp))
        if (CGeneral* leader = camp->getLeader())
            leader->addPrestige(-300);
}

void CWork::resetRelocationParty()
{
    const auto* d = data<TRelocationData>();
    if (!d)
        return;
    for (int id : d->party) {
        CGeneral* member = partyMember(id);
        CWork* w = member ? member->getWork() : nullptr;
        // A member who has since taken up other work, or follows someone else, is left alone.
        if (w && w->type == 22 && w->getMasterWork() == this)
            w->reset();
    }
}

int CWork::cancelRelocation()
{
    // Once the departure has set state 3 the move can no longer be called off.
    if (state != 0)
        return 0;
    if (const auto* d = data<TRelocationData>(); d && CCity::isValid(getCity())) {
        CCity* city = getCity();
        city->addCityMoney(money, 1);
        city->addCityFood(food, 1);
        city->addMoneyExpenseStat(7, -std::abs(money));
        city->addFoodExpenseStat(9, -std::abs(food));
    }
    resetRelocationParty();
    return reset();
}

void CWork::startVisitorWalk(CCity* start, CCity* target)
{
    // Without a valid start city the walk begins where the general stands.
    const auto at = CCity::isValid(start) ? start->getMapPosition() : std::pair<int, int>{posx, posy};
    startVisitorWalkAt(at.first, at.second, start, target);
}

void CWork::startVisitorWalkAt(int x, int y, CCity* start, CCity* target)
{
    setType(32);
    posx = x;
    posy = y;
    resetMotion();
    auto& d = typeData.emplace<TTripData>();
    d.startCity = start;
    d.target = target;
}

int CWork::updateVisitorWalk()
{
    auto* d = data<TTripData>();
    if (!d || !CCity::isValid(d->target)) {
        reset();
        phase = 0;
        return 0;
    }
    if (walkout::step(*this, d->path, d->target, kOneTileSteps, kWalking) != walkout::kArrived)
        return 0;
    CCampManager* camps = CCampManager::getInstance();
    for (int i = 0; i < CCampManager::kCallTokenCount; ++i) {
        // The position in the table is the token's index: visitor 9040 sits at 2 and so turns
        // token 2 from 1 to -1. Visitors not listed change nothing.
        if (kCallTokenGenerals[i] == generalId && camps->calltokenstate[i] == 1) {
            camps->setCallTokenState(i, -1);
            break;
        }
    }
    reset();
    phase = 0;
    return 0;
}
