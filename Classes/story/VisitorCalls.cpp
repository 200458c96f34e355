/*
 * Lets a camp summon a wandering NPC of a chosen kind to its capital, at the price of one call
 * token of that kind and the NPC's own fee. A fixed table sorts NPC ids into kinds, and the
 * searches walk its rows, passing over NPCs whose token state shows them already called. checkCall
 * gives the reason a call is refused, and callNearestVisitor repeats that check before it changes
 * anything. The shared state lies in CCampManager: the token counts per kind and a state per NPC,
 * where -1 is free and 1 is called.
 */
#include "story/VisitorCalls.h"

#include "general/CWork.h"
#include "general/CGeneral.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>

namespace visitorcalls {

namespace {

constexpr int F = kFreePlace;

// A walking visitor's route is kept in road cells; the walk starts from pixels.
constexpr int kCellPixels = 36;

// A swordsman who is wandering or on his way to a challenge cannot be called away; the other kinds
// are not held back by their task.
bool keptOnTask(int kind, const CNpcInfo& npc)
{
    return kind == kSwordsmanKind && (npc.currentTask == kWanderTask || npc.currentTask == kChallengeTask);
}

} // namespace

const std::array<KindRow, kKinds>& kindRows()
{
    // The row index is the kind and F pads the shorter rows. Ids 0 to 29 each stand in one row,
    // which kindOf relies on when it returns the first match.
    static const std::array<KindRow, kKinds> rows = {{
        {0, 1, 2, 3, 4, 5, 6, F, F, F},
        {7, 8, 9, 10, 11, 12, F, F, F, F},
        {13, 14, 15, F, F, F, F, F, F, F},
        {16, 17, 18, 19, 20, 21, 22, F, F, F},
        {23, 24, 25, F, F, F, F, F, F, F},
        {26, 27, 28, 29, F, F, F, F, F, F},
    }};
    return rows;
}

int kindOf(int npcId)
{
    // Id 17 gives kind 3. The padding value is excluded, so asking for kFreePlace gives -1 instead
    // of the first row with a gap.
    for (int kind = 0; kind < kKinds; ++kind)
        for (int id : kindRows()[static_cast<std::size_t>(kind)])
            if (id == npcId && id != kFreePlace)
                return kind;
    return -1;
}

// The bound is the size of the token table, so an id that yields an NPC here can also index
// calltokenstate, as calledVisitors does.
CNpcInfo* visitorAt(int npcId)
{
    if (npcId < 0 || npcId >= CCampManager::kCallTokenCount)
        return nullptr;
    return CNpcInfoManager::getInstance()->getNpc(npcId);
}

bool isFree(int npcId)
{
    return npcId >= 0 && npcId < CCampManager::kCallTokenCount &&
           CCampManager::getInstance()->calltokenstate[npcId] == -1;
}

bool hasCallableVisitor(int kind, const CCity* capital)
{
    if (kind < 0 || kind >= kKinds)
        return false;
    for (int id : kindRows()[static_cast<std::size_t>(kind)]) {
        const CNpcInfo* npc = visitorAt(id);
        if (npc && isFree(id) && npc->city && npc->city != capital && !keptOnTask(kind, *npc))
            return true;
    }
    return false;
}

// Unlike hasCallableVisitor, this covers all kinds and also counts swordsmen kept on their task,
// so true does not promise that a call would succeed.
bool anyFreeVisitorAway(const CCity* capital)
{
    for (const KindRow& row : kindRows())
        for (int id : row) {
            const CNpcInfo* npc = visitorAt(id);
            if (npc && isFree(id) && npc->city && npc->city != capital)
                return true;
        }
    return false;
}

CNpcInfo* findNearestVisitor(int kind, const CCity* capital)
{
    if (kind < 0 || kind >= kKinds)
        return nullptr;
    CNpcInfo* best = nullptr;
    int bestDistance = kNoDistance;
    for (int id : kindRows()[static_cast<std::size_t>(kind)]) {
        CNpcInfo* npc = visitorAt(id);
        // An NPC in no city has nowhere to set out from.
        if (!npc || !npc->city || !isFree(id) || npc->isPresentIn(capital) || keptOnTask(kind, *npc) ||
            !npc->getGeneral())
            continue;
        const int distance = npc->getDistanceTo(capital);
        // The strict comparison lets the earlier id in the row win a tie, and an NPC whose
        // distance is not below kNoDistance is never chosen.
        if (distance < bestDistance) {
            best = npc;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<CalledVisitor> calledVisitors(const CCity* capital)
{
    std::vector<CalledVisitor> out;
    const CCampManager* camps = CCampManager::getInstance();
    for (int kind = 0; kind < kKinds; ++kind)
        for (int id : kindRows()[static_cast<std::size_t>(kind)]) {
            CNpcInfo* npc = visitorAt(id);
            if (npc && camps->calltokenstate[id] == 1 && npc->getGeneral())
                out.push_back({npc, kind, npc->getDistanceTo(capital)});
        }
    // The stable sort leaves visitors at equal distance in table order, by kind and then by place
    // in the row.
    std::stable_sort(out.begin(), out.end(),
                     [](const CalledVisitor& a, const CalledVisitor& b) { return a.distance < b.distance; });
    return out;
}

// Changes nothing. The tests run in a fixed order and the first failure is reported, so a missing
// token hides a lack of money. A capital holding exactly the fee is enough.
CallCheck checkCall(int kind, const CCity* capital)
{
    if (kind < 0 || kind >= kKinds || capital == nullptr)
        return CallCheck::kNoKind;
    if (CCampManager::getInstance()->calltype[kind] <= 0)
        return CallCheck::kNoToken;
    const CNpcInfo* npc = findNearestVisitor(kind, capital);
    if (npc == nullptr || !hasCallableVisitor(kind, capital))
        return CallCheck::kNoVisitor;
    if (capital->getMoney() < npc->callMoney)
        return CallCheck::kNoMoney;
    return CallCheck::kReady;
}

CNpcInfo* callNearestVisitor(int kind, CCity* capital)
{
    if (checkCall(kind, capital) != CallCheck::kReady)
        return nullptr;
    // The check has just found a visitor and nothing has changed since, so this search finds the
    // same one and the result is not tested for null.
    CNpcInfo* npc = findNearestVisitor(kind, capital);
    CGeneral* general = npc->getGeneral();
    CCampManager* camps = CCampManager::getInstance();
    camps->addCallTypeCount(kind, -1);
    CCity* from = npc->city;
    if (general->isBusy()) {
        // The route is copied before cancelWork, because the path belongs to the work being
        // cancelled.
        CWork::TileList route;
        if (const CWork::TileList* path = general->getWork()->getPath())
            route = *path;
        general->cancelWork();
        std::pair<int, int> start{0, 0};
        // The walk starts at the route's front cell, turned into pixels: cell (10, 4) becomes
        // (360, 144). Without a route he starts from his city's map position.
        if (!route.empty())
            start = {route.front().first * kCellPixels, route.front().second * kCellPixels};
        else if (from)
            start = from->getMapPosition();
        general->startVisitorWorkAt(start.first, start.second, from, capital);
    } else {
        general->startVisitorWork(from, capital);
    }
    // Set at once rather than on arrival, and only after the work has been started with the old
    // city in from. Together with the token state it keeps him out of further calls.
    npc->city = capital;
    camps->setCallTokenState(npc->id, 1);
    capital->addCityMoney(-npc->callMoney, 0);
    return npc;
}

} // namespace visitorcalls
