/*
 * Decides which persons may fill a relation of p and writes the outcome into the person records.
 * collect walks the registered ids, skips those listedFor refuses, finds the present holders
 * through holds and sends the others, plus some holders, through unavailable, which picks one rule
 * function per kind. Its marks are written on the shared records, so a later call overwrites them.
 * applyChoice and removeAt edit the links themselves and repeat neither the rules nor
 * selectionLimit, so a choice has to come from what collect listed.
 */
#include "editor/RelationPickRules.h"

#include "editor/CPeopleDatabase.h"

#include <algorithm>
#include <cstdlib>

namespace relation_pick {

namespace {

constexpr int kMaxChildren = 12;
constexpr int kMaxBrothers = 2;
constexpr int kMaxWives = 3;
constexpr int kParentGap = 20;
constexpr int kSpouseGap = 20;
constexpr int kLastPickedId = 2999;

using List = CPeopleRecord::PersonList;

bool in(const List& list, const CPeopleRecord* p)
{
    return std::find(list.begin(), list.end(), p) != list.end();
}

void drop(List& list, const CPeopleRecord* p)
{
    list.erase(std::remove(list.begin(), list.end(), p), list.end());
}

bool male(const CPeopleRecord& p)
{
    return p.sex != 0;
}

bool friendEitherWay(const CPeopleRecord& p, const CPeopleRecord& c)
{
    return in(p.friend_, &c) || in(c.friend_, &p);
}

bool hatedEitherWay(const CPeopleRecord& p, const CPeopleRecord& c)
{
    return in(p.hategeneral, &c) || in(c.hategeneral, &p);
}

// A missing clan never matches: two persons whose ancestors are both null do not count as kin
// here.
bool sameClanRef(const CPeopleRecord* a, const CPeopleRecord* b)
{
    return a != nullptr && a->ancestors != nullptr && b != nullptr && a->ancestors == b->ancestors;
}

// The clan of c matches the clan of a parent of one of p's spouses.
bool clanOfSpouseParent(const CPeopleRecord& p, const CPeopleRecord& c)
{
    for (const CPeopleRecord* s : p.wife)
        if (s != nullptr && (sameClanRef(&c, s->father) || sameClanRef(&c, s->mother)))
            return true;
    return false;
}

bool parentUnavailable(const CPeopleRecord& p, const CPeopleRecord& c, const CPeopleRecord* otherParent, bool mother)
{
    // A parent must be born more than 20 years before p: with p born in 180, 159 passes and 160 is
    // refused.
    if (static_cast<int>(c.child.size()) >= kMaxChildren || c.birth >= p.birth - kParentGap)
        return true;
    if ((mother && in(p.wife, &c)) || in(p.brother, &c) || friendEitherWay(p, c) || hatedEitherWay(p, c) ||
        p.enemy == &c)
        return true;
    // With the other parent known, only that parent's spouses qualify, and the clan test below is
    // not reached.
    if (otherParent != nullptr)
        return !in(otherParent->wife, &c);
    return clanOfSpouseParent(p, c);
}

// Compares the fathers of parents only. Called for both of p's parents, it covers the four
// pairings of paternal and maternal grandfathers.
bool grandfatherShared(const CPeopleRecord* parent, const CPeopleRecord& c)
{
    const CPeopleRecord* grandfather = parent == nullptr ? nullptr : parent->father;
    if (grandfather == nullptr)
        return false;
    return (c.father != nullptr && c.father->father == grandfather) ||
           (c.mother != nullptr && c.mother->father == grandfather);
}

bool spouseUnavailable(const CPeopleRecord& p, const CPeopleRecord& c)
{
    // A birth of 0 or less is refused outright; otherwise the gap may be up to 20 years either
    // way, so for p born in 180 the years 160 to 200 pass.
    if (c.birth <= 0 || std::abs(c.birth - p.birth) > kSpouseGap)
        return true;
    // A woman is refused if her first listed husband is someone else; a man is refused once he has
    // three wives, unless p is one of them.
    if (male(p) ? (!c.wife.empty() && c.wife.front() != &p)
                : (static_cast<int>(c.wife.size()) >= kMaxWives && !in(c.wife, &p)))
        return true;
    if (in(p.child, &c))
        return true;
    const CPeopleRecord* clan = c.ancestors;
    if ((clan != nullptr && clan == p.ancestors) || (p.mother != nullptr && sameClanRef(p.mother, &c)) ||
        (p.father != nullptr && sameClanRef(p.father, &c)) || grandfatherShared(p.father, c) ||
        grandfatherShared(p.mother, c))
        return true;
    return in(p.brother, &c) || friendEitherWay(p, c) || hatedEitherWay(p, c) || p.enemy == &c;
}

bool childUnavailable(const CPeopleRecord& p, const CPeopleRecord& c)
{
    // Mirrors the parent rule: for p born in 180, a child of 200 is refused and one of 201 passes.
    if (c.birth <= p.birth + kParentGap)
        return true;
    // Only the parent on p's side matters, so a child with a known mother can still gain a father.
    // A link to a record whose id is 0 or less counts as vacant.
    const CPeopleRecord* sameSideParent = male(p) ? c.father : c.mother;
    if (sameSideParent != nullptr && sameSideParent->id > 0 && sameSideParent != &p)
        return true;
    return in(p.wife, &c) || in(p.brother, &c) || friendEitherWay(p, c) || hatedEitherWay(p, c) || p.enemy == &c;
}

bool brotherUnavailable(const CPeopleRecord& p, const CPeopleRecord& c)
{
    if (static_cast<int>(c.brother.size()) >= kMaxBrothers && !in(c.brother, &p))
        return true;
    return p.father == &c || p.mother == &c || in(p.wife, &c) || in(p.child, &c) || in(p.friend_, &c) ||
           in(p.hategeneral, &c) || p.enemy == &c || male(c) != male(p);
}

bool isParentOf(const CPeopleRecord& p, const CPeopleRecord& c)
{
    return c.father == &p || c.mother == &p;
}

bool friendUnavailable(const CPeopleRecord& p, const CPeopleRecord& c)
{
    return isParentOf(p, c) || in(p.wife, &c) || in(p.child, &c) || in(p.brother, &c) || p.isSameClan(&c) ||
           hatedEitherWay(p, c) || p.enemy == &c;
}

// c already hating p is no obstacle, so hatred can be mutual.
bool hatedUnavailable(const CPeopleRecord& p, const CPeopleRecord& c)
{
    return isParentOf(p, c) || in(p.wife, &c) || in(p.child, &c) || in(p.brother, &c) || in(p.friend_, &c) ||
           in(c.friend_, &p) || p.enemy == &c;
}

bool enemyUnavailable(const CPeopleRecord& p, const CPeopleRecord& c)
{
    return isParentOf(p, c) || in(c.wife, &p) || in(c.child, &p) || in(c.brother, &p) || friendEitherWay(p, c) ||
           hatedEitherWay(p, c);
}

bool listedFor(Kind kind, const CPeopleRecord& p, const CPeopleRecord& c)
{
    switch (kind) {
    case Kind::Father:
        return male(c);
    case Kind::Mother:
        return !male(c);
    case Kind::Spouse:
        // A man's daughters and a woman's sons are left out of the list altogether instead of
        // being shown as unavailable.
        return male(p) ? (!male(c) && c.father != &p) : (male(c) && c.mother != &p);
    default:
        return true;
    }
}

bool holds(Kind kind, const CPeopleRecord& p, const CPeopleRecord& c)
{
    switch (kind) {
    case Kind::Father:
        return p.father == &c;
    case Kind::Mother:
        return p.mother == &c;
    case Kind::Spouse:
        return in(p.wife, &c);
    case Kind::Child:
        return in(p.child, &c);
    case Kind::Brother:
        return in(p.brother, &c);
    case Kind::Friend:
        return in(p.friend_, &c);
    case Kind::Hated:
        return in(p.hategeneral, &c);
    case Kind::Enemy:
        return p.enemy == &c;
    }
    return false;
}

// Whether a chosen one is judged again: parents, children and a man's wives stand as they are.
bool rulesApplyToChosen(Kind kind, const CPeopleRecord& p)
{
    // A father who already has 12 children including p would fail the child limit in
    // parentUnavailable, so present holders of these kinds skip the rules.
    switch (kind) {
    case Kind::Father:
    case Kind::Mother:
    case Kind::Child:
        return false;
    case Kind::Spouse:
        return !male(p);
    default:
        return true;
    }
}

bool unavailable(Kind kind, const CPeopleRecord& p, const CPeopleRecord& c)
{
    switch (kind) {
    case Kind::Father:
        return parentUnavailable(p, c, p.mother, false);
    case Kind::Mother:
        return parentUnavailable(p, c, p.father, true);
    case Kind::Spouse:
        return spouseUnavailable(p, c);
    case Kind::Child:
        return childUnavailable(p, c);
    case Kind::Brother:
        return brotherUnavailable(p, c);
    case Kind::Friend:
        return friendUnavailable(p, c);
    case Kind::Hated:
        return hatedUnavailable(p, c);
    case Kind::Enemy:
        return enemyUnavailable(p, c);
    }
    return false;
}

// Goes by id, starting at 1 and passing over ids for which getPerson gives null. Since no relation
// list is being iterated, f may erase from those lists during the walk.
template <class F> void eachRegistered(const CPeopleDatabase& db, F f)
{
    for (int id = 1; id <= kLastPickedId; ++id)
        if (CPeopleRecord* c = db.getPerson(id))
            f(*c);
}

// link is p's own father or mother field, passed by reference. The old parent loses p before the
// new one gains it, so choosing the same parent again leaves a single entry; a null parent just
// detaches p.
void setParent(CPeopleRecord& p, CPeopleRecord*& link, CPeopleRecord* parent)
{
    if (link != nullptr)
        drop(link->child, &p);
    link = parent;
    if (parent != nullptr)
        parent->child.push_back(&p);
}

} // namespace

int selectionLimit(Kind kind, const CPeopleRecord& person)
{
    switch (kind) {
    case Kind::Spouse:
        return male(person) ? kMaxWives : 1;
    case Kind::Child:
        return kMaxChildren;
    case Kind::Brother:
        return kMaxBrothers;
    case Kind::Friend:
    case Kind::Hated:
        return 8;
    default:
        return 1;
    }
}

Candidates collect(Kind kind, CPeopleRecord& person, const CPeopleDatabase& db)
{
    Candidates out;
    eachRegistered(db, [&](CPeopleRecord& c) {
        if (&c == &person || !listedFor(kind, person, c))
            return;
        // Persons that are not listed keep whatever mark they had. A listed one starts at 1, drops
        // to 0 if chosen, and ends at 2 if the rules are applied and refuse it.
        c.mark = 1;
        out.listed.push_back(&c);
        const bool chosen = holds(kind, person, c);
        if (chosen) {
            out.preselected.push_back(&c);
            c.mark = 0;
            if (!rulesApplyToChosen(kind, person))
                return;
        }
        if (unavailable(kind, person, c)) {
            out.marked.push_back(&c);
            c.mark = 2;
        }
    });
    return out;
}

void applyChoice(Kind kind, CPeopleRecord& p, const std::vector<CPeopleRecord*>& chosen, const CPeopleDatabase& db)
{
    if (chosen.empty() || chosen.front() == nullptr)
        return;
    switch (kind) {
    case Kind::Father:
        setParent(p, p.father, chosen.front());
        return;
    case Kind::Mother:
        setParent(p, p.mother, chosen.front());
        return;
    case Kind::Spouse:
        // p must leave each old spouse's list before p.wife is cleared, since that list is the way
        // to reach them.
        for (CPeopleRecord* s : p.wife)
            if (s != nullptr)
                drop(s->wife, &p);
        p.wife.clear();
        for (CPeopleRecord* s : chosen) {
            p.wife.push_back(s);
            s->wife.push_back(&p);
        }
        return;
    case Kind::Child:
        // Scans the registered persons instead of p.child, so a parent link to p is cleared even
        // where the child list lacks that person.
        eachRegistered(db, [&](CPeopleRecord& c) {
            CPeopleRecord*& link = male(p) ? c.father : c.mother;
            if (link == &p)
                link = nullptr;
            drop(p.child, &c);
        });
        for (CPeopleRecord* c : chosen) {
            p.child.push_back(c);
            (male(p) ? c->father : c->mother) = &p;
            c->updateClan();
        }
        return;
    case Kind::Brother:
        // Entries for persons outside the walked ids stay. The new ties run between p and each
        // chosen one only: choosing two persons does not make them brothers of each other.
        eachRegistered(db, [&](CPeopleRecord& c) {
            if (in(p.brother, &c)) {
                drop(p.brother, &c);
                drop(c.brother, &p);
            }
        });
        for (CPeopleRecord* b : chosen) {
            p.brother.push_back(b);
            b->brother.push_back(&p);
        }
        return;
    case Kind::Friend:
    case Kind::Hated: {
        List& list = kind == Kind::Friend ? p.friend_ : p.hategeneral;
        // Old entries go before the chosen ones are appended, so a person kept from before appears
        // once. The other person's own list is untouched.
        eachRegistered(db, [&](CPeopleRecord& c) { drop(list, &c); });
        list.insert(list.end(), chosen.begin(), chosen.end());
        return;
    }
    case Kind::Enemy:
        p.enemy = chosen.front();
        return;
    }
}

bool removeAt(Kind kind, CPeopleRecord& p, int index)
{
    // Gives null for an index outside the list, which makes the cases below return false without
    // changes.
    auto at = [index](List& list) -> CPeopleRecord* {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
    };
    switch (kind) {
    case Kind::Father:
    case Kind::Mother: {
        CPeopleRecord*& link = kind == Kind::Father ? p.father : p.mother;
        const bool had = link != nullptr;
        setParent(p, link, nullptr);
        return had;
    }
    case Kind::Enemy: {
        const bool had = p.enemy != nullptr;
        p.enemy = nullptr;
        return had;
    }
    case Kind::Spouse:
    case Kind::Brother: {
        List& list = kind == Kind::Spouse ? p.wife : p.brother;
        CPeopleRecord* other = at(list);
        if (other == nullptr)
            return false;
        list.erase(list.begin() + index);
        drop(kind == Kind::Spouse ? other->wife : other->brother, &p);
        return true;
    }
    case Kind::Child: {
        CPeopleRecord* c = at(p.child);
        if (c == nullptr)
            return false;
        p.child.erase(p.child.begin() + index);
        CPeopleRecord*& link = male(p) ? c->father : c->mother;
        // The child's link is cleared only while it still names p; another parent recorded there
        // stays.
        if (link == &p)
            link = nullptr;
        return true;
    }
    case Kind::Friend:
    case Kind::Hated: {
        List& list = kind == Kind::Friend ? p.friend_ : p.hategeneral;
        if (at(list) == nullptr)
            return false;
        list.erase(list.begin() + index);
        return true;
    }
    }
    return false;
}

} // namespace relation_pick
