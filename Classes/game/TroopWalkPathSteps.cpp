/*
 * Walks a marching force along its road tile by tile and tells the caller when something stops it.
 * compute lays the road, or takes back the last one if its inputs are the same; step then uses it
 * up, looking first for a reason to stop and moving the force only if there is none. m_collision,
 * m_metCity and m_metWork describe the latest meeting and are reset by the next step or compute.
 * Forces stand in pixels, 36 to a tile, while cities and roads use tiles.
 */
#include "general/works/TroopWalkPath.h"

#include "base/CCConsole.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "world/CampaignInPlay.h"
#include "game/CFightWorkServices.h"
#include "general/CWork.h"
#include "game/WorkStates.h"
#include "general/works/CWalkPath.h"
#include "game/works/WalkTiles.h"
#include "game/works/WorkSaveText.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <cstdlib>

using namespace worksave;

namespace {

constexpr int kTilePixels = 36;
constexpr int kMarchWork = 6;
using workstate::kEngaged;
using workstate::kReturning;
using workstate::kRunning;

bool withinReach(int ax, int ay, int bx, int by, int reach)
{
    return std::abs(ax - bx) <= reach && std::abs(ay - by) <= reach;
}

// A force is saved by the id of its general and found again through that general's work, so the
// general must already have the work when a march is loaded. An id of 0 or below means none.
CWork* savedWork(int id, const char* what)
{
    CGeneral* g = id > 0 ? savedGeneral(id, what) : nullptr;
    return g ? g->getWork() : nullptr;
}

} // namespace

void CTroopsWalkAndCheck::compute(CWork* owner, CCity* targetCity, int targetX, int targetY)
{
    m_owner = owner;
    m_pause = 0;
    m_collision = kNothing;
    m_metCity = nullptr;
    m_metWork = nullptr;
    m_tiles.clear();
    if (!owner)
        return;
    // The road leads around the cities of other camps on the way, which would otherwise stop the march.
    CCity* target = CCity::isValid(targetCity) ? targetCity : nullptr;
    walktiles::marchInputs(m_askedInputs, owner->getCamp(), owner->posx, owner->posy, target, targetX * kTilePixels,
                           targetY * kTilePixels);
    // An empty m_roadInputs means no road has been kept yet. The road is taken back from the copy
    // in m_road, since step removes tiles from the front of m_tiles.
    if (!m_roadInputs.empty() && m_askedInputs == m_roadInputs) {
        m_tiles = m_road;
        return;
    }
    walktiles::fillMarch(m_tiles, owner->getCamp(), owner->posx, owner->posy, target, targetX * kTilePixels,
                         targetY * kTilePixels);
    m_roadInputs.swap(m_askedInputs);
    m_road = m_tiles;
}

CWork* CTroopsWalkAndCheck::findEnemyForce(const CWork* owner)
{
    const CCamp* own = owner->getCamp();
    const std::vector<CWork*>& alerts = campaignInPlay().works;
    // Two passes over the same list, so a force in state kRunning is met before one in kEngaged,
    // whatever their order.
    for (int wanted : {kRunning, kEngaged})
        for (CWork* w : alerts) {
            if (!w || w == owner || w->type != kMarchWork || w->state != wanted || w->released)
                continue;
            const CCamp* camp = w->getCamp();
            if (!CCamp::isValid(camp) || camp == own)
                continue;
            if (withinReach(w->posx, w->posy, owner->posx, owner->posy, kTilePixels))
                return w;
        }
    return nullptr;
}

CCity* CTroopsWalkAndCheck::findEnemyCity(const CWork* owner)
{
    const CCamp* own = owner->getCamp();
    const int tx = owner->posx / kTilePixels;
    const int ty = owner->posy / kTilePixels;
    const CCityManager* cities = CCityManager::getInstance();
    // A besieged city reaches a tile further: the besiegers around it stand in its way. A city that is not
    // besieged is met before any besieged one, each kind in id order; asked on every step of every march, so
    // the cities are walked once, the first besieged one in reach kept for when no other is.
    CCity* besiegedInReach = nullptr;
    for (int id = 1; id <= CCityManager::kMaxCityId; ++id) {
        CCity* city = cities->findCity(id);
        // The reach of 2 is only a first sieve: a city two tiles off that is not besieged fails
        // the test for 1 below.
        if (!city || !withinReach(city->PosX, city->PosY, tx, ty, 2) || !city->isEnabled() ||
            city->getCityOwner() == own)
            continue;
        if (city->isNotBesieged()) {
            if (withinReach(city->PosX, city->PosY, tx, ty, 1))
                return city;
        } else if (!besiegedInReach) {
            besiegedInReach = city;
        }
    }
    return besiegedInReach;
}

// Returns 1 when the march cannot simply go on; for a force turning back m_collision then stays
// kNothing. The position reached by a move is not tested in the same call, so an enemy beside it,
// or the end of the road, shows on the next one.
int CTroopsWalkAndCheck::step()
{
    m_metCity = nullptr;
    m_metWork = nullptr;
    m_collision = kNothing;
    if (!m_owner)
        return 0;
    if (m_owner->state == kReturning)
        return 1;
    if (m_owner->state == kEngaged)
        return 0;
    if (m_owner->troops.units[0].soldiers <= 0) {
        m_owner->state = kReturning;
        return 1;
    }
    IFightWorkServices* services = fightworkservices::get();
    const int tx = m_owner->posx / kTilePixels;
    const int ty = m_owner->posy / kTilePixels;
    int fieldCity = -1;
    const bool onField = services->battlefieldAt(tx, ty, fieldCity);
    // Forces meet only on a battlefield; elsewhere they pass each other.
    if (CWork* enemy = onField ? findEnemyForce(m_owner) : nullptr) {
        const CCity* city = CCityManager::getInstance()->findCity(fieldCity);
        m_collision = city && city->getCityOwner() == enemy->getCamp() ? kEnemyForceAtHome : kEnemyForce;
        m_metWork = enemy;
        return 1;
    }
    if (CCity* city = findEnemyCity(m_owner)) {
        m_metCity = city;
        m_collision = kEnemyCity;
        return 1;
    }
    if (m_tiles.empty()) {
        m_collision = kEndOfPath;
        return 1;
    }
    // A pause holds back only the move; meetings and the end of the road are still reported while
    // it lasts.
    if (m_pause)
        return 0;
    // Each call that gets this far uses up one day: with 2 left, two calls pass without a move and
    // the third moves.
    if (auto* d = m_owner->data<TFightData>(); d && d->victoryWaitDays > 0) {
        --d->victoryWaitDays;
        return 0;
    }
    move();
    return 0;
}

void CTroopsWalkAndCheck::move()
{
    auto* d = m_owner->data<TFightData>();
    if (d)
        d->fastMarch = 0;
    IFightWorkServices* services = fightworkservices::get();
    int fieldCity = -1;
    bool own = false;
    if (services->battlefieldAt(m_owner->posx / kTilePixels, m_owner->posy / kTilePixels, fieldCity) && fieldCity > 0) {
        const CCity* city = CCityManager::getInstance()->findCity(fieldCity);
        own = city && city->getCityOwner() == m_owner->getCamp();
    }
    // In its own territory a march covers two tiles a day, though the figure steps onto the first of them.
    const Tile taken = m_tiles.front();
    // With tiles A, B and C left on own ground, A and B are both removed but the figure is put on
    // A, so the next move goes to C. A single remaining tile is taken alone.
    if (own && m_tiles.size() > 1) {
        m_tiles.pop_front();
        if (d)
            d->fastMarch = 1;
    }
    m_tiles.pop_front();
    m_owner->setPosition(taken.first * kTilePixels, taken.second * kTilePixels);
}

bool CTroopsWalkAndCheck::load(const CXMLNode& element, CWork* owner)
{
    // The owner comes from the caller, not from the saved fightwork attribute. The attribute names
    // must match those in save letter for letter, collsiondetection included.
    m_owner = owner;
    const int city = intAttribute(element, "enemycity", -1);
    m_metCity = city < 0 ? nullptr : savedCity(city, "a march's met city");
    m_metWork = savedWork(intAttribute(element, "enemybattlework", -1), "a march's met force");
    if (m_metWork == owner)
        m_metWork = nullptr; // a march never meets itself
    m_pause = intAttribute(element, "pause");
    m_collision = intAttribute(element, "collsiondetection");
    return walktiles::load(element, m_tiles, CWalkPath::kMaxTiles);
}

void CTroopsWalkAndCheck::save(CTextBuffer& out) const
{
    appendf(out,
            "      <troopswalkandcheck enemycity=\"%d\"enemybattlework=\"%d\"pause=\"%d\"fightwork=\"%d\""
            "collsiondetection=\"%d\">\n",
            CCity::isValid(m_metCity) ? m_metCity->getId() : -1, m_metWork ? m_metWork->getGeneralId() : -1, m_pause,
            m_owner ? m_owner->getGeneralId() : -1, m_collision);
    walktiles::save(out, m_tiles);
    out.appendText("      </troopswalkandcheck>\n");
}
