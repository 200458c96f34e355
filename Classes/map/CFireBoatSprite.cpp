#include "map/CFireBoatSprite.h"

#include "common/GameRandom.h"
#include "common/SpriteRes.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/StepToward.h"

namespace {

constexpr int kActionStand = 0;
constexpr int kActionSail = 1;
constexpr int kActionRam = 8;
constexpr int kSailing = 1;
constexpr int kAtEnd = 7;

} // namespace

void CFireBoatSprite::Reset()
{
    CMapEffectSprite::Reset();
    m_path.clear();
    m_dirX = m_dirY = 0;
    m_speed = 100.0f;
    m_legX = m_legY = m_legDistSq = 0;
    m_column = m_row = m_legColumn = m_legRow = 0;
    m_sailState = 0;
    m_lastTile = nullptr;
    m_arrived = 0;
}

int CFireBoatSprite::StopChance(const CMapTile& reference, const CMapTile& tile)
{
    if (reference.p1 == tile.p1)
        return 0;
    return (reference.p1 + tile.p1) % 2 != 0 ? 10 : 20;
}

std::vector<CMapTile*> CFireBoatSprite::PlanRoute(CTileManager* tiles, CMapTile* start, CMapTile* goal)
{
    std::vector<CMapTile*> route;
    std::vector<CMapTile*> path;
    if (tiles == nullptr || start == nullptr || goal == nullptr)
        return route;
    tiles->FindWaterPath(start, goal, path);
    const CMapTile* reference = start;
    for (CMapTile* tile : path) {
        if (!route.empty()) {
            if (randomBelow(100) < StopChance(*reference, *tile))
                break;
            reference = tile;
        }
        route.push_back(tile);
        if (tile->unit)
            break;
    }
    return route;
}

int CFireBoatSprite::Launch(int fromColumn, int fromRow, int toColumn, int toRow)
{
    m_column = fromColumn;
    m_row = fromRow;
    m_path.clear();
    m_lastTile = nullptr;
    m_arrived = 0;
    CMapTile* start = m_tileManager ? m_tileManager->GetTile(fromColumn, fromRow) : nullptr;
    CMapTile* goal = m_tileManager ? m_tileManager->GetTile(toColumn, toRow) : nullptr;
    m_path = PlanRoute(m_tileManager, start, goal);
    if (!m_path.empty())
        m_lastTile = m_path.back();
    Play("boat_fire.txt", start ? start->centerX : 0.0f, start ? start->centerY : 0.0f, kActionStand, 0);
    return NextLeg();
}

int CFireBoatSprite::NextLeg()
{
    if (m_path.empty()) {
        m_sailState = kAtEnd;
        SetAction(m_lastTile && m_lastTile->unit ? kActionRam : kActionStand);
        return 0;
    }
    const CMapTile* tile = m_path.front();
    m_path.erase(m_path.begin());
    m_legColumn = tile->column;
    m_legRow = tile->row;
    m_legX = tile->centerX;
    m_legY = tile->centerY;
    const TStepToward leg = StepToward(m_x, m_y, m_legX, m_legY);
    m_legDistSq = leg.distSq;
    m_dirX = leg.dirX;
    m_dirY = leg.dirY;
    m_sailState = kSailing;
    SetAction(kActionSail);
    SetDirection(CMapSprite::DirectionToward(m_column, m_row, m_legColumn, m_legRow));
    return 1;
}

bool CFireBoatSprite::Update(float dt)
{
    if (m_sailState == kSailing) {
        m_x += m_speed * m_dirX * dt;
        m_y += m_speed * m_dirY * dt;
        const float dx = m_legX - m_x;
        const float dy = m_legY - m_y;
        const float distSq = dx * dx + dy * dy;
        if (distSq >= m_legDistSq) {
            m_column = m_legColumn;
            m_row = m_legRow;
            m_sailState = kAtEnd;
            NextLeg();
        } else {
            m_legDistSq = distSq;
        }
    }
    const float rate = m_action ? m_action->speed : 0.0f;
    m_clock += rate * dt;
    if (m_clock >= m_frameCount) {
        m_clock = 0;
        if (m_sailState == kAtEnd) {
            m_arrived = 1;
            m_visible = false;
        }
    }
    m_frameIndex = static_cast<int>(m_clock);
    ShowFrame();
    BuildQuad();
    return m_alive != 0;
}
