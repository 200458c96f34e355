/*
 * Holds the way home of a work: the tiles are laid from the work, stepped along, and saved and
 * loaded with it. The tile handling itself is left to walktiles, which the outward walk uses too.
 */
#include "general/works/CBackWalkPath.h"

#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CWork.h"
#include "general/works/CWalkPath.h"
#include "game/works/WalkTiles.h"
#include "game/works/WorkSaveText.h"


using namespace worksave;

void CBackWalkPath::build(CWork* work)
{
    m_work = work;
    m_tiles.clear();
    if (work)
        walktiles::fillHome(m_tiles, *work);
}

int CBackWalkPath::step()
{
    return walktiles::step(m_tiles, m_work, true);
}

bool CBackWalkPath::hasArrived() const
{
    return m_work && walktiles::isAtHome(*m_work);
}

bool CBackWalkPath::load(const CXMLNode& element, CWork* owner)
{
    // Set before the check, so an element that belongs to another work leaves this path owned but
    // empty.
    m_work = owner;
    m_tiles.clear();
    if (!walkBelongsTo(element, "workid", owner, "backwalkdata"))
        return false;
    return walktiles::load(element, m_tiles, CWalkPath::kMaxTiles);
}

void CBackWalkPath::save(CTextBuffer& out) const
{
    appendf(out, "      <backwalkdata workid=\"%d\">\n", m_work ? m_work->getGeneralId() : 0);
    walktiles::save(out, m_tiles);
    out.appendText("      </backwalkdata>\n");
}

int stepBackPath(CBackWalkPath* path)
{
    // A missing path must not answer 0, which means still walking.
    return path ? path->step() : 1;
}
