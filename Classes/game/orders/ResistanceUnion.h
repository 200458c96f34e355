#pragma once

#include <vector>

class CCamp;
class CCity;

// A union the caller's camp calls against one of the strongest camps, as the resistance union page confirms it.
struct TUnionOrder {
    CCamp* caller = nullptr;
    CCamp* target = nullptr;
    CCity* payer = nullptr; // the caller's capital, which pays the cost
    int cost = 0;
    // The camps asked to join, in the order their answers are drawn.
    std::vector<CCamp*> invited;
};

namespace resistanceunion {
// Fewer joiners form no union (and fewer rivals make no target).
constexpr int kMinJoiners = 3;
// How long the members stay allied.
constexpr int kMonths = 24;
} // namespace resistanceunion

// The chance that the camp joins a union against the target, before it is capped at 1.
float unionJoinChance(const CCamp* camp, const CCamp* target);

// Pays, draws each invited camp's answer and, with enough joiners, forms the union; the target turns on every
// joiner and the caller either way. Returns the members of the union formed (the caller last), or the camps that
// joined a union that then failed.
std::vector<CCamp*> formResistanceUnion(const TUnionOrder& order);
