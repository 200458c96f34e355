// Relations and family of a general.
#include "general/CGeneral.h"

#include "general/CGeneralManager.h"
#include "general/GeneralLinks.h"

#include <algorithm>
#include <deque>

namespace {

// Two generals at relation 0 reach 500 through one bond, the first value of level 5.
constexpr int kBondRelationGain = 500;
constexpr int kWifeWaitMonths = 12;
// Counts generals taken off the queue, not generations.
constexpr int kDescendantSearchLimit = 100;

bool contains(const std::vector<CGeneral*>& list, const CGeneral* other)
{
    // A null other is never found, even if the list holds a null entry.
    return other && std::find(list.begin(), list.end(), other) != list.end();
}

int clampGeneralRelation(int value)
{
    return std::clamp(value, CGeneral::kMinRelation, CGeneral::kMaxRelation);
}

// Not of one clan: either has no founder, or the founders differ.
bool outsideClan(const CGeneral* a, const CGeneral* b)
{
    return a->ancestors == nullptr || a->ancestors != b->ancestors;
}

// Walks the relation map in ascending id order, handing every general in play to the test.
template <class Test> void collect(const CGeneral& self, std::vector<CGeneral*>& out, Test test)
{
    CGeneralManager* manager = CGeneralManager::getInstance();
    for (const auto& [otherId, value] : self.getRelationMap()) {
        // Generals out of play are skipped, but their entries stay in the map. Ids 12 and 10,011
        // both name general 12, so a map with both would list him twice.
        CGeneral* other = manager->getGeneral(otherId);
        if (other && test(other, relationLevel(value)))
            out.push_back(other);
    }
}

// Whether collect with the same test would list other, without building the list: an alias id in the map also
// names other.
template <class Test> bool anyRelated(const CGeneral& self, const CGeneral* other, Test test)
{
    if (!other)
        return false;
    CGeneralManager* manager = CGeneralManager::getInstance();
    for (const auto& [otherId, value] : self.getRelationMap())
        if (manager->getGeneral(otherId) == other && test(other, relationLevel(value)))
            return true;
    return false;
}

bool isMortalEnemyLevel(const CGeneral*, int level)
{
    return level == 0;
}

bool isEnemyOf(const CGeneral& self, const CGeneral* other, int level)
{
    return level == 1 && outsideClan(&self, other);
}

bool isBrotherCandidateOf(const CGeneral& self, const CGeneral* other, int level)
{
    return level == 6 && other->personalstate != CGeneral::kSystem && outsideClan(&self, other) &&
           !self.isSwornBrother(other);
}

} // namespace

// Turns a relation value into a level 0..6. The lower end of each band belongs to it: 499 is level
// 4 and 500 is level 5, -100 is level 3 and -101 is level 2. Level 0 starts below -1,000.
int relationLevel(int value)
{
    if (value >= 800)
        return 6;
    if (value >= 500)
        return 5;
    if (value >= 200)
        return 4;
    if (value >= -100)
        return 3;
    if (value >= -500)
        return 2;
    if (value >= -1000)
        return 1;
    return 0;
}

int CGeneral::addRelationById(int otherId, int delta)
{
    // An id not yet in the map starts at 0, and the entry stays even when delta is 0.
    int& entry = cof[otherId];
    entry = clampGeneralRelation(entry + delta);
    return entry;
}

void CGeneral::addRelationWith(const CGeneral* other, int delta)
{
    if (other && other != this)
        addRelationById(other->id, delta);
}

// Overwrites the old value, where addRelationWith adds to it. Both ignore null and the general
// himself.
void CGeneral::setRelationWith(const CGeneral* other, int value)
{
    if (other && other != this)
        cof[other->id] = clampGeneralRelation(value);
}

void CGeneral::raiseRelationTo(const CGeneral* other, int value)
{
    if (!other || other == this)
        return;
    int& entry = cof[other->id];
    // A positive value can only raise the entry, while zero or less replaces it outright. From
    // 300, a value of 200 leaves 300 and a value of -50 gives -50.
    entry = clampGeneralRelation(value <= 0 ? value : std::max(entry, value));
}

// Returns 0 both for an unknown id and for a stored 0. Callers that must tell them apart use
// findRelation.
int CGeneral::getRelation(int otherId) const
{
    bool found = false;
    return findRelation(otherId, found);
}

int CGeneral::findRelation(int otherId, bool& found) const
{
    // Looks up with find, so asking about a stranger adds no entry to the map.
    auto it = cof.find(otherId);
    found = it != cof.end();
    return found ? it->second : 0;
}

int CGeneral::getRelationWithLeader() const
{
    if (!generalLinks().isValidCamp(camp))
        return 0;
    CGeneral* leader = generalLinks().leaderOf(camp);
    // The leader himself gets 0, as does a general without a valid camp.
    return leader && leader != this ? getRelation(leader->id) : 0;
}

void CGeneral::addRelationWithLeader(int delta)
{
    if (!generalLinks().isValidCamp(camp))
        return;
    CGeneral* leader = generalLinks().leaderOf(camp);
    if (leader && leader != this)
        addRelationById(leader->id, delta);
}

int CGeneral::getRelationWithPlayerLeader() const
{
    CCamp* player = generalLinks().playerCamp();
    CGeneral* leader = player ? generalLinks().leaderOf(player) : nullptr;
    return leader ? getRelation(leader->id) : 0;
}

// The first match wins, so the order is the priority: a child who is also an enemy gives 1, not 5.
// Kind 2 is the answer for everybody else, including null and a mortal enemy with no other tie,
// since isEnemy accepts level 1 only.
int CGeneral::getRelationKind(const CGeneral* other) const
{
    if (isEnemy(other))
        return 1;
    if (isBrotherCandidate(other))
        return 3;
    if (isSwornBrother(other))
        return 4;
    if (isChild(other))
        return 5;
    if (isSpouse(other))
        return 6;
    if (other && other == mother)
        return 7;
    if (other && other == father)
        return 8;
    if (other == this)
        return 9;
    return 2;
}

void CGeneral::collectMortalEnemies(std::vector<CGeneral*>& out) const
{
    // The collectors append to out and don't clear it, so a caller can join several lists or must
    // pass an empty one.
    collect(*this, out, isMortalEnemyLevel);
}

void CGeneral::collectEnemies(std::vector<CGeneral*>& out) const
{
    collect(*this, out, [this](const CGeneral* other, int level) { return isEnemyOf(*this, other, level); });
}

void CGeneral::collectBrotherCandidates(std::vector<CGeneral*>& out) const
{
    collect(*this, out, [this](const CGeneral* other, int level) { return isBrotherCandidateOf(*this, other, level); });
}

void CGeneral::collectFriendlyLeaders(std::vector<CGeneral*>& out) const
{
    // Level 4 and up means a relation of 200 or more.
    collect(*this, out, [](const CGeneral* other, int level) { return level >= 4 && other->isCampLeader(); });
}

void CGeneral::collectClanMembers(std::vector<CGeneral*>& out) const
{
    if (!ancestors)
        return;
    CGeneralManager* manager = CGeneralManager::getInstance();
    // Clan links are not in the relation map, so every direct id is tried. The founder is matched
    // by address as well, because his own ancestors link may still be empty. The general himself
    // is listed too.
    for (int i = 1; i < CGeneralManager::kPoolSize; ++i) {
        CGeneral* other = manager->getGeneral(i);
        if (other && other->personalstate != kNotAppeared && (other->ancestors == ancestors || other == ancestors))
            out.push_back(other);
    }
}

bool CGeneral::isMortalEnemy(const CGeneral* other) const
{
    // Uses the same test as collectMortalEnemies, so the yes/no answer and the list agree.
    return anyRelated(*this, other, isMortalEnemyLevel);
}

bool CGeneral::isEnemy(const CGeneral* other) const
{
    return anyRelated(*this, other, [this](const CGeneral* o, int level) { return isEnemyOf(*this, o, level); });
}

bool CGeneral::isBrotherCandidate(const CGeneral* other) const
{
    return anyRelated(*this, other,
                      [this](const CGeneral* o, int level) { return isBrotherCandidateOf(*this, o, level); });
}

bool CGeneral::isSameClan(const CGeneral* other) const
{
    // Two generals without a founder are not of one clan: the link must be set before it is
    // compared.
    return other && ancestors && ancestors == other->ancestors;
}

bool CGeneral::isSameFamily(const CGeneral* other) const
{
    // Marriage changes ancestors but not configancestors, so a spouse who took the other clan
    // still counts as family of the birth clan here.
    return isSameClan(other) || (other && configancestors && configancestors == other->configancestors);
}

bool CGeneral::isSwornBrother(const CGeneral* other) const
{
    return contains(brother, other);
}

bool CGeneral::isChild(const CGeneral* other) const
{
    return contains(child, other);
}

bool CGeneral::isSpouse(const CGeneral* other) const
{
    return contains(wife, other);
}

bool CGeneral::isParent(const CGeneral* other) const
{
    return other && (other == father || other == mother);
}

bool CGeneral::hasSameFather(const CGeneral* other) const
{
    // The father must be known, or all fatherless generals would pass as siblings.
    return other && father && father == other->father;
}

int CGeneral::countLivingSpouses() const
{
    return static_cast<int>(std::count_if(wife.begin(), wife.end(), [](const CGeneral* spouse) {
        return spouse && spouse->personalstate != kDead && spouse->personalstate != kNotInPlay;
    }));
}

bool findInDescendants(const CGeneral* from, const CGeneral* other)
{
    if (!from || !other)
        return false;
    // The walk goes breadth first and starts with from himself, so a general counts as his own
    // descendant.
    std::deque<const CGeneral*> queue{from};
    // A bounded walk: a damaged family (a child listed as his own ancestor) must not loop for ever.
    for (int taken = 0; !queue.empty() && taken < kDescendantSearchLimit; ++taken) {
        const CGeneral* current = queue.front();
        queue.pop_front();
        if (current == other)
            return true;
        for (const CGeneral* kid : current->child)
            if (kid && kid != current)
                queue.push_back(kid);
    }
    return false;
}

bool isLinealRelative(const CGeneral* a, const CGeneral* b)
{
    // Tries both directions, so the order of a and b doesn't matter. Siblings are not lineal
    // relatives, since neither is below the other.
    return findInDescendants(a, b) || findInDescendants(b, a);
}

void makeSwornBrothers(CGeneral* a, CGeneral* b, CGeneral* c)
{
    if (!a || !b || !c)
        return;
    // Assignment replaces the whole list, so each of the three ends with exactly the other two.
    a->brother = {b, c};
    b->brother = {a, c};
    c->brother = {a, b};
    CGeneral* trio[] = {a, b, c};
    // Pairs of a general with himself are dropped by addRelationWith, which leaves six gains, one
    // each way for each pair.
    for (CGeneral* x : trio)
        for (CGeneral* y : trio)
            x->addRelationWith(y, kBondRelationGain);
}

void marryGenerals(CGeneral* a, CGeneral* b)
{
    if (!a || !b || a == b)
        return;
    // Appends, so earlier spouses stay in both lists.
    a->wife.push_back(b);
    b->wife.push_back(a);
    a->addRelationWith(b, kBondRelationGain);
    b->addRelationWith(a, kBondRelationGain);
    // The general whose sex is 0 takes the founder of the other one, whichever way round the two
    // are passed.
    if (a->sex != 0)
        b->ancestors = a->ancestors;
    else
        a->ancestors = b->ancestors;
    int monthsElapsed = generalLinks().monthsElapsed();
    for (CGeneral* spouse : {a, b}) {
        // marrytc has two meanings: for a nonzero sex it is the month count at the wedding, for
        // sex 0 a wait in months. The wait is raised to 12 but never shortened: 5 becomes 12, 20
        // stays 20.
        if (spouse->sex != 0)
            spouse->marrytc = monthsElapsed;
        else
            spouse->marrytc = std::max(spouse->marrytc, kWifeWaitMonths);
    }
}
