/*
 * Holds a work's way to a target city, from the work's position to the city's place on the map.
 * build or load has to come first, since step relies on the work and tiles they set.
 */
#include "general/works/CWalkPath.h"

#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CWork.h"
#include "game/works/WalkTiles.h"
#include "game/works/WorkSaveText.h"
#include "world/CCity.h"

using namespace worksave;

void CWalkPath::build(CWork* work, CCity* target)
{
    m_work = work;
    m_target = target;
    // Cleared before the test, so an invalid target leaves no tiles of an earlier walk.
    m_tiles.clear();
    if (!work || !CCity::isValid(target))
        return;
    const auto goal = target->getMapPosition();
    walktiles::fill(m_tiles, work->posx, work->posy, goal.first, goal.second);
}

int CWalkPath::step()
{
    return walktiles::step(m_tiles, m_work, m_stepMode != 1);
}

bool CWalkPath::load(const CXMLNode& element, CWork* owner)
{
    m_work = owner;
    // The step mode is not saved; a loaded path gets 2, which step treats like any mode but 1.
    m_stepMode = 2;
    m_tiles.clear();
    if (!walkBelongsTo(element, "workid", owner, "walkdata"))
        return false;
    m_target = savedCity(intAttribute(element, "targetcity"), "a walk path");
    if (!m_target)
        return false;
    return walktiles::load(element, m_tiles, kMaxTiles);
}

void CWalkPath::save(CTextBuffer& out) const
{
    appendf(out, "      <walkdata workid=\"%d\"targetcity=\"%d\">\n", m_work ? m_work->getGeneralId() : 0,
            cityId(m_target));
    walktiles::save(out, m_tiles);
    out.appendText("      </walkdata>\n");
}
