#pragma once

#include <array>
#include <vector>

class CCity;
struct CNpcInfo;

// Calling visitors to the capital with a token: the six visitor kinds with their NPCs, who may be called,
// who is nearest, and the call itself, which spends a token and the visitor's call money and sends him.
namespace visitorcalls {

constexpr int kKinds = 6;
constexpr int kRowSize = 10;
// A free place of a kind's row: no NPC.
constexpr int kFreePlace = 30;
// The wanderer's and the challenger's tasks: a swordsman busy with either cannot be called away.
constexpr int kWanderTask = 55;
constexpr int kChallengeTask = 56;
constexpr int kSwordsmanKind = 5;
// Distances at or above this are no route at all.
constexpr int kNoDistance = 99999;

using KindRow = std::array<int, kRowSize>;
const std::array<KindRow, kKinds>& kindRows();
// The kind of an NPC id, -1 for none.
int kindOf(int npcId);

// The NPC of a row entry when it names one (0..29) and its record exists; null for a free place.
CNpcInfo* visitorAt(int npcId);
// Free to be called: its token state is -1 (ids outside 0..29 never are).
bool isFree(int npcId);

// Some visitor of the kind is free and away from the capital (a swordsman not on task 55 or 56).
bool hasCallableVisitor(int kind, const CCity* capital);
// Some visitor of any kind is free and away from the capital.
bool anyFreeVisitorAway(const CCity* capital);
// The free visitor of the kind nearest to the capital that is not staying there and has a general, the
// earlier in the row on a tie; null when there is none.
CNpcInfo* findNearestVisitor(int kind, const CCity* capital);

struct CalledVisitor {
    CNpcInfo* npc = nullptr;
    int kind = 0;
    int distance = 0;
};
// The visitors on their way after a call, nearest first (the table order among equal distances).
std::vector<CalledVisitor> calledVisitors(const CCity* capital);

// Why a call cannot go ahead now (kReady when it can).
enum class CallCheck { kReady, kNoKind, kNoToken, kNoVisitor, kNoMoney };
CallCheck checkCall(int kind, const CCity* capital);

// Calls the nearest visitor of the kind to the capital: one token and his call money spent, his token state
// set to "on the way", his general walking there (from the first point of the route he was walking, when he
// was), his city the capital from now. Nothing changes unless checkCall is ready; the called NPC or null.
CNpcInfo* callNearestVisitor(int kind, CCity* capital);

} // namespace visitorcalls
