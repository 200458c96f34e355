#include "general/works/CBackWalkPath.h"

#include "base/CCConsole.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CWork.h"
#include "general/works/CWalkPath.h"
#include "game/works/WalkTiles.h"
#include "game/works/WorkSaveText.h"
#include "world/CCity.h"

#include <cstdlib>

using namespace worksave;

void CBackWalkPath::build(CWork* work)
{
    m_work = work;
    m_tiles.clear();
    const CCity* home = work ? work->getCity() : nullptr;
    if (!CCity::isValid(home))
        return;
    const auto goal = home->getMapPosition();
    walktiles::fill(m_tiles, work->posx, work->posy, goal.first, goal.second);
}

int CBackWalkPath::step()
{
    return walktiles::step(m_tiles, m_work, true);
}

bool CBackWalkPath::hasArrived() const
{
    const CCity* home = m_work ? m_work->getCity() : nullptr;
    if (!CCity::isValid(home))
        return false;
    const auto at = home->getMapPosition();
    return std::abs(m_work->posx - at.first) <= 10 && std::abs(m_work->posy - at.second) <= 10;
}

bool CBackWalkPath::load(const CXMLNode& element, CWork* owner)
{
    m_work = owner;
    m_tiles.clear();
    const int workid = intAttribute(element, "workid");
    if (!owner || workid != owner->getGeneralId()) {
        cocos2d::log("work save: backwalkdata of work %d found in the work of general %d; dropped", workid,
                     owner ? owner->getGeneralId() : 0);
        return false;
    }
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
    return path ? path->step() : 1;
}
