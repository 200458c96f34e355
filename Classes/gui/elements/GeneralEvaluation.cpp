/*
 * Scores how generals stand toward one another. getGeneralAffinity is the one-way score of a
 * toward b; getOfficerSupport averages it over g's fellow officers, and getSuccessionClaim instead
 * adds up experience, kinship and standing against the leader. The functions keep no state, and a
 * null general gives 0, or code 5 from getKinshipCode.
 */
#include "gui/elements/GeneralEvaluation.h"

#include <algorithm>
#include <vector>

#include "general/RelationRules.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

constexpr int kCloseRelation = 550;
constexpr int kMatureExp = 50000;

int clampedThousands(int value, int low, int high)
{
    // The division drops the remainder toward zero before the clamp, so -999..999 all give 0.
    return std::clamp(value / 1000, low, high);
}

// Young officers count less: nothing from kMatureExp experience on.
int inexperience(const CGeneral* g, int step)
{
    // One point is lost per full step of missing experience: 15000 experience with step 3500 gives
    // -35000 / 3500 = -10.
    return std::min(0, (g->getExp() - kMatureExp) / step);
}

bool livesInTheWorld(const CGeneral* g)
{
    int state = g->getPersonalState();
    return state > 1 && state != 6;
}

// The eldest living son of the leader (the first listed among equals).
const CGeneral* eldestSon(const CGeneral* leader)
{
    const CGeneral* eldest = nullptr;
    for (const CGeneral* c : leader->child)
        if (c != nullptr && c->sex != 0 && livesInTheWorld(c) &&
            (eldest == nullptr || c->getBirthYear() < eldest->getBirthYear()))
            eldest = c;
    return eldest;
}

int kinshipClaim(const CGeneral* g, const CGeneral* leader)
{
    // Has to come before the father test, which would give the eldest son the 0 of his brothers.
    if (eldestSon(leader) == g)
        return 5;
    if (g->father == leader)
        return 0;
    if (leader->isSpouse(g))
        return -5;
    if (leader->isParent(g))
        return -10;
    if (g->isSameClan(leader))
        return -15;
    return -25;
}

} // namespace

float getGeneralAffinity(const CGeneral* a, const CGeneral* b)
{
    if (a == nullptr || b == nullptr)
        return 0.0f;
    int relation = a->getRelation(b->getId());
    // Levels off at both ends: 549 / 50 already gives the top value 10, and -2000 / 50 = -40 is
    // raised to -30.
    float closeness = relation >= kCloseRelation ? 10.0f : float(std::max(-30, relation / 50));
    float compatibility = -float(compatibilityDistance(a, b)) / 5.0f;
    // Notoriety weighs three times as much as prestige: 20000 prestige and 2000 notoriety leave
    // 4000, which is 4 points.
    float fame = float(clampedThousands(b->getPrestige() - 3 * b->getNotoriety() - 10000, -15, 10));
    return closeness + compatibility + fame;
}

float getOfficerSupport(const CGeneral* g)
{
    if (g == nullptr)
        return 0.0f;
    const CCamp* camp = g->getCamp();
    float sum = 0.0f;
    int count = 0;
    if (camp != nullptr) {
        for (const CCity* city : camp->getCities()) {
            if (city == nullptr)
                continue;
            for (const CGeneral* officer : const_cast<CCity*>(city)->getOfficerList()) {
                if (officer == nullptr || officer == g || officer == camp->getLeader())
                    continue;
                sum += getGeneralAffinity(officer, g);
                ++count;
            }
        }
    }
    // The divisor is at least 1, so a general with no fellow officers gets 0 for the mean instead
    // of a division by zero; the experience penalty still applies.
    return sum / float(count < 2 ? 1 : count) + float(inexperience(g, 3500));
}

float getSuccessionClaim(const CGeneral* g)
{
    const CGeneral* leader = g != nullptr && g->getCamp() != nullptr ? g->getCamp()->getLeader() : nullptr;
    if (leader == nullptr)
        return 0.0f;
    // Compares prestige less notoriety on both sides: 12000 for g against 8000 for the leader
    // gives 4.
    int standing = clampedThousands(
        leader->getNotoriety() + g->getPrestige() - leader->getPrestige() - g->getNotoriety(), -15, 10);
    return float(inexperience(g, 2500) + kinshipClaim(g, leader) + standing);
}

int getKinshipCode(const CGeneral* a, const CGeneral* b)
{
    if (a == nullptr || b == nullptr)
        return 5;
    // The first match wins, so a clan member who is also a sworn brother gives 4, not 1.
    if (a->isChild(b))
        return 3;
    if (a->isParent(b))
        return 2;
    if (a->isSpouse(b))
        return 0;
    if (a->isSameClan(b))
        return 4;
    if (a->isSwornBrother(b))
        return 1;
    return 5;
}
