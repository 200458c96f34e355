/*
 * Moves a transport along a march route to its target city and reports what stops it. compute or
 * load sets the owner and the tiles; step then uses up the tiles and answers 0 while the walk goes
 * on or is paused. An answer of 1 means that m_collision holds the reason: an enemy force on the
 * same spot, or a used-up route that ended at home or elsewhere.
 */
#include "general/works/TroopWalkPathTransport.h"

#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "world/CampaignInPlay.h"
#include "general/CWork.h"
#include "game/WorkStates.h"
#include "general/works/CWalkPath.h"
#include "game/works/WalkTiles.h"
#include "game/works/WorkSaveText.h"
#include "general/CGeneral.h"
#include "world/CCity.h"

#include <cstdlib>

using namespace worksave;

namespace {

// The marches a transport keeps clear of.
constexpr int kMarchToAvoid = 6;

} // namespace

void CTransportWalk::compute(CWork* owner, CCity* targetCity)
{
    m_owner = owner;
    m_pause = 0;
    m_collision = kNothing;
    m_metWork = nullptr;
    // All state is cleared before the arguments are checked, so a refused target leaves an empty
    // walk instead of the old route.
    m_tiles.clear();
    if (!owner || !CCity::isValid(targetCity))
        return;
    const auto at = targetCity->getMapPosition();
    walktiles::fillMarch(m_tiles, owner->getCamp(), owner->posx, owner->posy, targetCity, at.first, at.second);
}

// Needs a set m_owner, which step checks first. Both coordinates must match exactly.
CWork* CTransportWalk::findEnemyOnPosition() const
{
    for (CWork* w : campaignInPlay().works)
        if (w && w != m_owner && w->type == kMarchToAvoid && w->state == workstate::kRunning &&
            w->getCamp() != m_owner->getCamp() && w->posx == m_owner->posx && w->posy == m_owner->posy)
            return w;
    return nullptr;
}

int CTransportWalk::step()
{
    m_collision = kNothing;
    if (m_pause || !m_owner)
        return 0;
    if (CWork* enemy = findEnemyOnPosition()) {
        m_collision = kEnemyForce;
        m_metWork = enemy;
        // The transport still takes its next tile, if one is left, and so leaves the shared spot.
        walktiles::step(m_tiles, m_owner, false);
        return 1;
    }
    if (!m_tiles.empty()) {
        walktiles::step(m_tiles, m_owner, false);
        // Drops a tile after the move, but not the last, so the walk ends on the goal. Tiles A B C
        // D E are walked as A, C, E over three calls; the fourth reports the end.
        if (m_tiles.size() > 1)
            m_tiles.pop_front();
        return 0;
    }
    const CCity* home = m_owner->getCity();
    // Without a valid city the comparison point is one that a force at coordinates of zero or more
    // is not within 10 of, so the result is kElsewhere.
    const auto at = CCity::isValid(home) ? home->getMapPosition() : std::pair<int, int>{-100, -100};
    const bool atHome = std::abs(m_owner->posx - at.first) <= 10 && std::abs(m_owner->posy - at.second) <= 10;
    m_collision = atHome ? kAtHome : kElsewhere;
    return 1;
}

bool CTransportWalk::load(const CXMLNode& element, CWork* owner)
{
    m_owner = owner;
    const int met = intAttribute(element, "enemybattlework");
    // A saved -1 means no force was met; it skips the lookup and its log line.
    CGeneral* g = met > 0 ? savedGeneral(met, "a transport's met force") : nullptr;
    m_metWork = g ? g->getWork() : nullptr;
    m_pause = intAttribute(element, "pause");
    m_collision = intAttribute(element, "collsiondetection");
    return walktiles::load(element, m_tiles, CWalkPath::kMaxTiles);
}

void CTransportWalk::save(CTextBuffer& out) const
{
    appendf(out,
            "      <transportwork enemybattlework=\"%d\"pause=\"%d\"transportwork=\"%d\"collsiondetection=\"%d\">\n",
            m_metWork ? m_metWork->getGeneralId() : -1, m_pause, m_owner ? m_owner->getGeneralId() : -1, m_collision);
    walktiles::save(out, m_tiles);
    out.appendText("      </transportwork>\n");
}
