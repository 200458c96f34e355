/*
 * Walks a force home along a tile list that runs from its position to its general's city. compute
 * or load has to run first, since they set the owner and the tiles the rest works on. walkHome
 * then takes one day's walk, two tiles at a time, and routes again when the list runs out short of
 * home.
 */
#include "general/works/TroopWalkPathBack.h"

#include "base/CCConsole.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CWork.h"
#include "general/works/CWalkPath.h"
#include "game/works/WalkHome.h"
#include "game/works/WalkTiles.h"
#include "game/works/WorkSaveText.h"


using namespace worksave;

void CTroopsWalkBack::compute(CWork* owner)
{
    m_owner = owner;
    m_tiles.clear();
    if (owner)
        walktiles::fillHome(m_tiles, *owner);
}

int CTroopsWalkBack::step()
{
    return walktiles::step(m_tiles, m_owner, true);
}

bool CTroopsWalkBack::isHome() const
{
    return m_owner && walktiles::isAtHome(*m_owner);
}

int CTroopsWalkBack::walkHome()
{
    if (!m_owner)
        return 1;
    for (int recomputes = 0; recomputes <= kMaxRecomputes; ++recomputes) {
        // The step onto the city tile still answers 0; arrival is told by the next call, which
        // finds the list empty.
        if (step() == 0)
            return 0;
        if (isHome())
            return 1;
        // With a valid city the new list holds at least the goal tile, so the next step moves;
        // without one it stays empty and the bound ends the loop.
        compute(m_owner);
    }
    cocos2d::log("work of general %d: no road leads the force home; set down in its city", m_owner->getGeneralId());
    walkhome::placeAtHome(*m_owner);
    return 1;
}

bool CTroopsWalkBack::load(const CXMLNode& element, CWork* owner)
{
    m_owner = owner;
    if (!walkBelongsTo(element, "fightworkid", owner, "troopswalkback")) {
        m_tiles.clear();
        return false;
    }
    return walktiles::load(element, m_tiles, CWalkPath::kMaxTiles);
}

void CTroopsWalkBack::save(CTextBuffer& out) const
{
    appendf(out, "      <troopswalkback fightworkid=\"%d\">\n", m_owner ? m_owner->getGeneralId() : -1);
    walktiles::save(out, m_tiles);
    out.appendText("      </troopswalkback>\n");
}
