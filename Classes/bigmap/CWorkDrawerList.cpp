/*
 * Collects each frame what the big map shows of the generals' works and of the officers seated in
 * cities, and draws it in a fixed order. rebuild advances the works, hands each visible one a
 * drawer from the pool of its kind, sorts the drawers by key and last of all arranges the plates.
 * draw then only walks the lists rebuild left, so it has to come after it. The plate places are
 * the one thing carried from frame to frame, and they are kept by work because a drawer may serve
 * another work next time.
 */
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

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

constexpr int kMarchWork = 6;
constexpr int kTrainingWork = 16;
constexpr int kPresentWork = 20;
constexpr int kServesCamp = 3;
constexpr int kNpcVisitWork = 32;
constexpr int kRefugeeWork = 33;

// These works show a portrait at the city instead of a moving figure.
bool isInCityWork(int type)
{
    return (type >= 0 && type <= 5) || type == kTrainingWork;
}

// Separates works standing at the same y without outweighing a whole unit of it: general 1234 adds
// 0.1234, and any id below 10000 adds less than 1.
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

// The lists point to drawers of the previous frame, so they are emptied before the pools start
// handing those out again.
void CWorkDrawerList::rebuild(float moveSeconds, float frameSeconds)
{
    m_drawn.clear();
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
        // A pause stops only the movement; the works are still scanned, so the map stays drawn.
        // Every general in the slots must have a work, since it is used without a test.
        if (!paused)
            work->animate(moveSeconds);
        scanWork(*work, frameSeconds);
    }
    CCityManager* cities = CCityManager::getInstance();
    for (int id = 1; id <= CCityManager::kMaxCityId; ++id)
        if (CCity* city = cities->findCity(id); city && city->getId() == id)
            scanCitySeats(*city);
    // std::sort does not keep equal elements in order, so the running number decides between equal
    // keys; otherwise overlapping sprites could swap from frame to frame.
    std::sort(m_drawn.begin(), m_drawn.end(),
              [](const Drawn& a, const Drawn& b) { return std::tie(a.key, a.order) < std::tie(b.key, b.order); });
    // This needs the complete list of moving drawers, so it follows all the scans.
    placePlates();
}

void CWorkDrawerList::addDrawn(float key, CBigMapSprite* sprite)
{
    m_drawn.push_back({key, static_cast<int>(m_drawn.size()), sprite});
}

// Gathers the plates of the towns drawn and the home spans of the moving plates, lets
// placeMovingPlates choose, and lays the details out at the result. Each plate's place of the last
// frame is passed along, or nothing for a work that had none.
void CWorkDrawerList::placePlates()
{
    std::vector<BigMapRect>& towns = m_towns;
    towns.clear();
    for (const CMapCitySprite* town : CMapCitySpriteList::getInstance()->drawnSprites())
        if (town->detailsShown())
            towns.push_back(town->plateSpan());
    // The drawers are handed out again each frame: a plate's last place goes with its work.
    const std::less<const CWork*> before;
    // The works are ordered by address through std::less, which is defined for unrelated pointers
    // too. Works remembered from the last frame are only compared, never looked into, so one that
    // has gone since does no harm here.
    const auto byWork = [&](const PlateAt& a, const PlateAt& b) { return before(a.work, b.work); };
    std::vector<CGeneralSpriteDrawer*>& shown = m_shown;
    std::vector<MovingPlate>& plates = m_plates;
    shown.clear();
    plates.clear();
    for (CGeneralSpriteDrawer* drawer : m_moving)
        if (drawer->platesShown()) {
            shown.push_back(drawer);
            const PlateAt key{drawer->getWork(), 0, {}};
            // The binary search relies on m_platePlaces being sorted by work, which the end of the
            // previous call sees to.
            const auto last = std::lower_bound(m_platePlaces.begin(), m_platePlaces.end(), key, byWork);
            plates.push_back({drawer->detailsSpan({}), last != m_platePlaces.end() && last->work == key.work
                                                           ? std::optional<PlatePlace>(last->at)
                                                           : std::nullopt});
        }
    const std::vector<PlatePlace> places = placeMovingPlates(towns, plates);
    std::vector<PlateAt>& next = m_nextPlatePlaces;
    next.clear();
    for (std::size_t index = 0; index < shown.size(); ++index) {
        // The places are matched to the drawers by index, so shown and plates have to be filled
        // together.
        shown[index]->layDetails(places[index]);
        next.push_back({shown[index]->getWork(), static_cast<int>(index), places[index]});
    }
    // A work shown twice in a frame keeps the place it was given last.
    std::sort(next.begin(), next.end(), [&](const PlateAt& a, const PlateAt& b) {
        return before(a.work, b.work) || (a.work == b.work && a.order < b.order);
    });
    // Equal works are now neighbours in the order they were shown, and only the last of each run
    // is kept: (A,0), (A,3), (B,1) becomes (A,3), (B,1). kept never passes index, so no entry is
    // overwritten before it is read.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < next.size(); ++index)
        if (index + 1 == next.size() || next[index + 1].work != next[index].work)
            next[kept++] = next[index];
    next.resize(kept);
    // Swapping leaves the old list's storage to be filled again next frame.
    m_platePlaces.swap(next);
}

// Sorts a work by type to the drawer that shows it; a type matching no branch is not shown.
// Marches are handled before the visibility test ends the rest, because a march out of view still
// counts in m_marches and may need its minimap mark.
void CWorkDrawerList::scanWork(CWork& work, float dt)
{
    const float x = work.curposx, y = work.curposy;
    const bool visible = isRectInBigMapView(x - 50, y - 50, x + 50, y + 50);
    if (isInCityWork(work.type)) {
        if (!visible)
            return;
        CGeneralCityInWorkDrawer* drawer = m_portraits.take();
        drawer->bindWork(&work);
        // The negated key puts portraits before the moving figures wherever y is positive: at y
        // 300, general 1200 gets -300.12 here and 300.12 as a traveller. Among themselves the
        // portraits run from large y to small.
        addDrawn(-y - idKey(work), drawer);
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
    // A drawer that already has this work is not bound again, which spares reloading what binding
    // caches.
    if (drawer->getWork() != &work)
        drawer->bindWork(&work);
    drawer->updateForWork(dt);
    addDrawn(work.curposy + idKey(work), drawer);
    m_moving.push_back(drawer);
}

// A march takes at most one drawer: if the fight already took one for the minimap mark, the
// visible figure uses the same. Out of view, that drawer is updated for the mark but never enters
// the draw list. Garrisoned marches are left out altogether.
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
    // An engaged army is drawn after the ones on the road: at y 300 its key is 30000, against
    // about 300 for a marching one.
    const float key = work.state == bigmapcode::kEngaged ? work.curposy * 100 : work.curposy + idKey(work);
    addDrawn(key, drawer);
}

void CWorkDrawerList::scanCitySeats(CCity& city)
{
    if (!city.isEnabled() || !CCamp::isValid(city.getCityOwner()) || city.getSeatList().empty())
        return;
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    // In the player's own cities the seats are not shown at the capital, nor in a city with
    // subcampid 1 whose depute policy is set.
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
        // Only officers who are idle or on work 20 stay at their seat; the others are left to
        // scanWork.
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
    // The seated officers are drawn first, in the order they were found, so everything in the
    // sorted list comes over them.
    for (CGeneralCityInWorkDrawer* portrait : m_portraitList)
        portrait->draw(shader);
    for (const Drawn& entry : m_drawn)
        entry.sprite->draw(shader);
}

std::vector<CBigMapSprite*> CWorkDrawerList::drawOrder() const
{
    std::vector<CBigMapSprite*> order;
    for (const Drawn& entry : m_drawn)
        order.push_back(entry.sprite);
    return order;
}

// Drops the remembered plate places as well, since they are keyed by address and a later work at
// the same address would take over an old place.
void CWorkDrawerList::clear()
{
    m_drawn.clear();
    m_marches.clear();
    m_portraitList.clear();
    m_moving.clear();
    m_march.clear();
    m_portraits.clear();
    m_outWorks.clear();
    m_npcVisitors.clear();
    m_refugees.clear();
    m_platePlaces.clear();
    m_nextPlatePlaces.clear();
}
