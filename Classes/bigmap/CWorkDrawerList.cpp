#include "bigmap/CWorkDrawerList.h"

#include "bigmap/BigMapCodes.h"
#include "bigmap/BigMapView.h"
#include "bigmap/CBattleWorkGeneralDrawer.h"
#include "bigmap/CGeneralCityInWorkDrawer.h"
#include "bigmap/CGeneralCityOutWorkDrawer.h"
#include "bigmap/CMapCitySprite.h"
#include "bigmap/CMapCitySpriteList.h"
#include "bigmap/CNPCWorkDrawer.h"
#include "bigmap/CNULLWorkDrawer.h"
#include "bigmap/CWorkDrawerPool.h"
#include "game/CFightWork.h"
#include "game/CFightWorkPending.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

namespace {

constexpr int kMarchWork = 6;
constexpr int kTrainingWork = 16;
constexpr int kPresentWork = 20;
constexpr int kServesCamp = 3;
constexpr int kNpcVisitWork = 32;
constexpr int kRefugeeWork = 33;

bool isInCityWork(int type)
{
    return (type >= 0 && type <= 5) || type == kTrainingWork;
}

float idKey(const CWork& work)
{
    return static_cast<float>(work.generalId) / 10000.f;
}

// Whether a fight is going on for the work, which its minimap mark shows even out of view.
bool isFighting(const CWork& work)
{
    const TFightData* fight = CFightWork::data(work);
    return fight && fight->pending && fight->pending->autoFight;
}

} // namespace

CWorkDrawerList::CWorkDrawerList() = default;
CWorkDrawerList::~CWorkDrawerList() = default;

CWorkDrawerList* CWorkDrawerList::getInstance()
{
    static CWorkDrawerList* instance = new CWorkDrawerList();
    return instance;
}

void CWorkDrawerList::rebuild(float moveSeconds, float frameSeconds)
{
    m_drawMap.clear();
    m_marches.clear();
    m_portraitList.clear();
    m_moving.clear();
    m_march.restart();
    m_portraits.restart();
    m_outWorks.restart();
    m_npcVisitors.restart();
    m_refugees.restart();
    CWorkDrawerPool::getInstance()->resetCounters();
    const bool paused = CTurnBased::getInstance()->isPaused() != 0;
    for (CGeneral* general : CGeneralManager::getInstance()->getSlots()) {
        if (!general)
            continue;
        CWork* work = general->getWork();
        if (!paused)
            work->animate(moveSeconds);
        scanWork(*work, frameSeconds);
    }
    CCityManager* cities = CCityManager::getInstance();
    for (int id = 1; id <= CCityManager::kMaxCityId; ++id)
        if (CCity* city = cities->findCity(id); city && city->getId() == id)
            scanCitySeats(*city);
    placePlates();
}

void CWorkDrawerList::placePlates()
{
    std::vector<BigMapRect> towns;
    for (const CMapCitySprite* town : CMapCitySpriteList::getInstance()->drawnSprites())
        if (town->detailsShown())
            towns.push_back(town->plateSpan());
    // The drawers are handed out again each frame: a plate's last place goes with its work.
    std::vector<CGeneralSpriteDrawer*> shown;
    std::vector<MovingPlate> plates;
    for (CGeneralSpriteDrawer* drawer : m_moving)
        if (drawer->platesShown()) {
            shown.push_back(drawer);
            const auto last = m_platePlaces.find(drawer->getWork());
            plates.push_back({drawer->detailsSpan({}),
                              last != m_platePlaces.end() ? std::optional<PlatePlace>(last->second) : std::nullopt});
        }
    const std::vector<PlatePlace> places = placeMovingPlates(towns, plates);
    m_platePlaces.clear();
    for (std::size_t index = 0; index < shown.size(); ++index) {
        shown[index]->layDetails(places[index]);
        m_platePlaces[shown[index]->getWork()] = places[index];
    }
}

void CWorkDrawerList::scanWork(CWork& work, float dt)
{
    const float x = work.curposx, y = work.curposy;
    const bool visible = isRectInBigMapView(x - 50, y - 50, x + 50, y + 50);
    if (isInCityWork(work.type)) {
        if (!visible)
            return;
        CGeneralCityInWorkDrawer* drawer = m_portraits.take();
        drawer->bindWork(&work);
        m_drawMap.emplace(-y - idKey(work), drawer);
    } else if (work.type == kMarchWork || work.type == bigmapcode::kTransportWork) {
        scanMarch(work, dt, visible);
    } else if (!visible) {
        return;
    } else if (work.type == kNpcVisitWork) {
        insertMoving(m_npcVisitors.take(), work, dt);
    } else if (work.type == kRefugeeWork) {
        insertMoving(m_refugees.take(), work, dt);
    } else if (isOutOfCityWork(work.type)) {
        insertMoving(m_outWorks.take(), work, dt);
    }
}

void CWorkDrawerList::insertMoving(CGeneralSpriteDrawer* drawer, CWork& work, float dt)
{
    if (drawer->getWork() != &work)
        drawer->bindWork(&work);
    drawer->updateForWork(dt);
    m_drawMap.emplace(work.curposy + idKey(work), drawer);
    m_moving.push_back(drawer);
}

void CWorkDrawerList::scanMarch(CWork& work, float dt, bool visible)
{
    if (work.garrisoned)
        return;
    m_marches.push_back(&work);
    CBattleWorkGeneralDrawer* drawer = nullptr;
    if (isFighting(work)) {
        drawer = m_march.take();
        if (drawer->getWork() != &work)
            drawer->bindWork(&work);
        drawer->updateMiniMapMark(dt);
    }
    if (!visible)
        return;
    if (!drawer) {
        drawer = m_march.take();
        if (drawer->getWork() != &work)
            drawer->bindWork(&work);
    }
    drawer->updateForWork(dt);
    m_moving.push_back(drawer);
    const float key = work.state == bigmapcode::kEngaged ? work.curposy * 100 : work.curposy + idKey(work);
    m_drawMap.emplace(key, drawer);
}

void CWorkDrawerList::scanCitySeats(CCity& city)
{
    if (!city.isEnabled() || !CCamp::isValid(city.getCityOwner()) || city.getSeatList().empty())
        return;
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    if (city.isPlayerCity() &&
        ((player && player->getCapital() == &city) || (city.subcampid == 1 && city.getPolicy().depute != 0)))
        return;
    const auto at = city.getMapPosition();
    const float x = static_cast<float>(at.first), y = static_cast<float>(at.second);
    if (!isRectInBigMapView(x - 50, y - 50, x + 50, y + 50))
        return;
    for (const auto& [general, seat] : city.getSeatList()) {
        // An officer who has since left the city or taken up a work is not shown at his old seat.
        if (!general || general->getPersonalState() != kServesCamp || general->getCity() != &city)
            continue;
        const int type = general->getWork()->type;
        if (type != CWork::kIdle && type != kPresentWork)
            continue;
        CGeneralCityInWorkDrawer* drawer = m_portraits.take();
        drawer->bindSeat(general, city, seat);
        m_portraitList.push_back(drawer);
    }
}

void CWorkDrawerList::draw(CBigMapShader* shader) const
{
    for (CGeneralCityInWorkDrawer* portrait : m_portraitList)
        portrait->draw(shader);
    for (const auto& entry : m_drawMap)
        entry.second->draw(shader);
}

std::vector<CBigMapSprite*> CWorkDrawerList::drawOrder() const
{
    std::vector<CBigMapSprite*> order;
    for (const auto& entry : m_drawMap)
        order.push_back(entry.second);
    return order;
}

void CWorkDrawerList::clear()
{
    m_drawMap.clear();
    m_marches.clear();
    m_portraitList.clear();
    m_moving.clear();
    m_march.clear();
    m_portraits.clear();
    m_outWorks.clear();
    m_npcVisitors.clear();
    m_refugees.clear();
    m_platePlaces.clear();
}
