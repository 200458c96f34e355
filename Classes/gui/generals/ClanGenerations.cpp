/*
 * Numbers a clan's generations by walking the child links breadth first from the founder, then
 * writes each number into the general's list value. The walk knows only ids and asks a callback
 * for each person, so it does not depend on CGeneral; assignClanGenerations supplies that callback
 * and maps the ids back to generals.
 */
#include "gui/generals/ClanGenerations.h"

#include "general/CGeneral.h"
#include "gui/elements/GeneralCellTextList.h"

#include <set>

namespace clan {

std::map<int, int> walkGenerations(int founderId, const std::function<const TWalkPerson*(int id)>& personOf)
{
    std::map<int, int> generation;
    std::vector<int> frontier{founderId};
    for (int g = 0; !frontier.empty(); ++g) {
        // With a cycle 1 to 2 to 1, passes 0, 1 and 2 record 1, 2 and 1 again; pass 3 exceeds the
        // two people known and stops, leaving 1 at generation 2.
        if (g > static_cast<int>(generation.size()))
            break;
        // A child named twice in one pass gets the same number either way; keeping him once holds the
        // frontier to the people known, however the links repeat.
        std::vector<int> next;
        std::set<int> inNext;
        for (int id : frontier) {
            generation[id] = g;
            const TWalkPerson* person = personOf(id);
            if (person == nullptr || !person->passesOn)
                continue;
            for (int child : person->children)
                if (inNext.insert(child).second)
                    next.push_back(child);
        }
        frontier = std::move(next);
    }
    return generation;
}

void assignClanGenerations(CGeneral* founder)
{
    if (founder == nullptr)
        return;
    std::vector<CGeneral*> members;
    founder->collectClanMembers(members);
    std::map<int, CGeneral*> byId;
    std::map<int, TWalkPerson> people;
    auto personOf = [&](int id) -> const TWalkPerson* {
        auto known = people.find(id);
        if (known != people.end())
            return &known->second;
        CGeneral* g = byId.count(id) != 0 ? byId[id] : nullptr;
        if (g == nullptr && id == founder->getId())
            g = founder;
        if (g == nullptr)
            return nullptr;
        // Map elements do not move on later inserts, so the returned pointer stays valid for the
        // walk.
        TWalkPerson& p = people[id];
        p.passesOn = g->sex != 0 || g->isSameClan(founder);
        for (CGeneral* child : g->child) {
            if (child == nullptr)
                continue;
            byId[child->getId()] = child;
            p.children.push_back(child->getId());
        }
        return &p;
    };
    byId[founder->getId()] = founder;
    const std::map<int, int> reached = walkGenerations(founder->getId(), personOf);
    // Each reached id is the founder's or was entered in byId beside its child link, so the lookup
    // finds a general.
    for (const auto& [id, g] : reached)
        setGeneralListValue(byId[id], g);
    for (CGeneral* member : members)
        if (reached.count(member->getId()) == 0)
            setGeneralListValue(member, kUnreached);
}

} // namespace clan
