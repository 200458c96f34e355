// Coalitions: the record of a running coalition (its target, its members) and its month, after which the
// target is safe from a new one for 36 months.
#include "world/CCampManager.h"

namespace {

constexpr int kProtectionMonths = 36;

} // namespace

CCamp* CCampManager::getUnionTarget() const
{
    if (unionmonth < 0)
        return nullptr;
    for (const CCamp* camp : m_campsInPlay)
        if (camp->uniontargetid >= 0)
            return findCampById(camp->uniontargetid);
    return nullptr;
}

bool CCampManager::inSameCoalition(const CCamp* a, const CCamp* b) const
{
    return a != b && CCamp::isValid(a) && CCamp::isValid(b) && a->uniontargetid >= 0 &&
           a->uniontargetid == b->uniontargetid;
}

void CCampManager::addCoalitionMember(CCamp* camp)
{
    if (CCamp::isValid(camp))
        m_coalitionMembers.push_back(camp);
}

void CCampManager::stepCoalitionMonth()
{
    for (CCamp* camp : m_campsInPlay)
        if (camp->protectunioncount > 0)
            --camp->protectunioncount;
    auto endCoalition = [this] {
        m_coalitionMembers.clear();
        for (CCamp* camp : m_campsInPlay)
            camp->uniontargetid = -1;
    };
    CCamp* target = getUnionTarget();
    if (unionmonth < 0 || !target || !target->active) {
        unionmonth = 0;
        endCoalition();
        return;
    }
    if (unionmonth == 0)
        return;
    if (--unionmonth == 0) {
        target->protectunioncount = kProtectionMonths;
        endCoalition();
    }
}
