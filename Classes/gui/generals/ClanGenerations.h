#pragma once

#include <functional>
#include <map>
#include <vector>

class CGeneral;

// The clan's generations as the family tree numbers them: the founder 0, each pass down the child links one
// more. A member the walk never reaches is kUnreached.
namespace clan {

inline constexpr int kUnreached = 10000;

// One person of the walk: his id, whether his children count (a man, or a woman of the founder's clan), and
// his children's ids.
struct TWalkPerson {
    bool passesOn = false;
    std::vector<int> children;
};

// The generation of every id reached from the founder (last pass wins). Stage and save data may hold a cycle
// in the child links, so the walk stops once the pass number exceeds the count of distinct people recorded so
// far: acyclic data never gets that far, as each pass of it records at least one new person.
std::map<int, int> walkGenerations(int founderId, const std::function<const TWalkPerson*(int id)>& personOf);

// Works out the generations of the founder's clan and writes them where the general tables read them (the
// list value of every member, kUnreached for those the walk misses). Nothing without a founder.
void assignClanGenerations(CGeneral* founder);

} // namespace clan
