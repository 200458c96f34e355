#include "bigmap/CWorkDrawerList.h"

#include "bigmap/BigMapView.h"
#include "bigmap/CBattleWorkGeneralDrawer.h"
#include "bigmap/CWorkDrawerPool.h"
#include "game/CTurnBased.h"
#include "game/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"

namespace {

constexpr int kMarchWork = 6;
constexpr int kTransportWork = 11;
constexpr int kEngaged = 2;

} // namespace

CWorkDrawerList* CWorkDrawerList::getInstance()
{
    static CWorkDrawerList* instance = new CWorkDrawerList();
    return instance;
}

CBattleWorkGeneralDrawer* CWorkDrawerList::acquireMarchDrawer()
{
    if (m_marchInUse == static_cast<int>(m_marchDrawers.size()))
        m_marchDrawers.push_back(std::make_unique<CBattleWorkGeneralDrawer>());
    return m_marchDrawers[static_cast<std::size_t>(m_marchInUse++)].get();
}

void CWorkDrawerList::rebuild(float dt)
{
    m_drawMap.clear();
    m_marches.clear();
    m_marchInUse = 0;
    CWorkDrawerPool::getInstance()->resetCounters();
    const bool paused = CTurnBased::getInstance()->isPaused() != 0;
    for (CGeneral* general : CGeneralManager::getInstance()->getSlots()) {
        if (!general)
            continue;
        CWork* work = general->getWork();
        if (!paused)
            work->animate(dt);
        if (work->type != kMarchWork && work->type != kTransportWork)
            continue;
        if (work->garrisoned)
            continue;
        m_marches.push_back(work);
        const float x = work->curposx, y = work->curposy;
        if (!isRectInBigMapView(x - 50, y - 50, x + 50, y + 50))
            continue;
        CBattleWorkGeneralDrawer* drawer = acquireMarchDrawer();
        if (drawer->getWork() != work)
            drawer->bindWork(work);
        drawer->updateForWork(dt);
        const float key = work->state == kEngaged ? y * 100 : y + static_cast<float>(work->generalId) / 10000.f;
        m_drawMap.emplace(key, drawer);
    }
}

void CWorkDrawerList::draw(CBigMapShader* shader) const
{
    for (const auto& entry : m_drawMap)
        entry.second->draw(shader);
}

void CWorkDrawerList::clear()
{
    m_drawMap.clear();
    m_marches.clear();
    m_marchDrawers.clear();
    m_marchInUse = 0;
}
