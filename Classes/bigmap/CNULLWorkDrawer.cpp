/*
 * Picks the boat or the refugee figure by where the work stands, builds the body for this frame,
 * and registers a hot spot over it only when one was built.
 */
#include "bigmap/CNULLWorkDrawer.h"

#include "bigmap/CBattleWorkGeneralDrawer.h"
#include "bigmap/CBigMapHotspots.h"

namespace {

constexpr int kRefugees = 32;

} // namespace

void CNULLWorkDrawer::updateForWork(float dt)
{
    if (!m_work)
        return;
    m_list = isWorkOnWater(*m_work) ? kOrdinaryBoat : kRefugees;
    if (buildBody(dt))
        addHotSpot(BigMapHotspot::kSpriteSpot, m_bodyRect.left, m_bodyRect.top, m_bodyRect.right, m_bodyRect.bottom, 0);
}
