#include "map/CProjectileEffects.h"

#include "common/ProjectileMath.h"
#include "common/SpriteRes.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "render/CEffectGeometry.h"

#include <cmath>
#include <cstring>

using cocos2d::Vec3;

namespace {

constexpr float kTileUnitsPerSecond = 1000.0f;
// The stone's 45 frames turn three times over a flight.
constexpr int kStoneFrames = 45;
constexpr float kStoneTurns = 3.0f;

Vec3 tilePoint(const CMapTile& tile)
{
    return Vec3(tile.worldX, tile.worldY, tile.worldZ);
}

bool named(const char* file, const char* name)
{
    return file && std::strcmp(file, name) == 0;
}

} // namespace

void CParabloaobjectManager::Reset()
{
    CMapEffectSprite::Reset();
    m_launchHeight = 0;
    m_arcRatio = 0.1f;
}

Vec3 CParabloaobjectManager::Project(const Vec3& point) const
{
    if (!m_mapView)
        return projectDirection(m_projection, point);
    Vec3 out;
    m_projection.transformPoint(point, &out);
    return out;
}

namespace {

// A tile's screen point without its elevation (the tile's third coordinate is the elevation, negated).
cocos2d::Vec2 flatPoint(const CMapTile& tile)
{
    return cocos2d::Vec2(tile.centerX, tile.centerY + tile.worldZ);
}

} // namespace

bool CParabloaobjectManager::FitMapView()
{
    // The fixed view turns the tile space by 45 degrees and tilts it by 60: a map laid out that way projects
    // the same through its own tiles. Maps laid out otherwise (the sample world's fields are a straight grid)
    // are drawn right only through their own layout: tile space to pixels as their first tiles place it.
    const CMapTile* origin = m_tileManager ? m_tileManager->GetTile(0, 0) : nullptr;
    const CMapTile* right = m_tileManager ? m_tileManager->GetTile(1, 0) : nullptr;
    const CMapTile* down = m_tileManager ? m_tileManager->GetTile(0, 1) : nullptr;
    if (!origin || !right || !down || right->worldX == origin->worldX || down->worldY == origin->worldY)
        return false;
    const cocos2d::Vec2 o = flatPoint(*origin);
    const cocos2d::Vec2 ex = (flatPoint(*right) - o) / (right->worldX - origin->worldX);
    const cocos2d::Vec2 ey = (flatPoint(*down) - o) / (down->worldY - origin->worldY);
    const cocos2d::Vec2 at = o - ex * origin->worldX - ey * origin->worldY;
    // Column by column: tile x, tile y, height (up is towards the top of the screen), the origin; depth 0.
    const float m[16] = {ex.x, ex.y, 0, 0, ey.x, ey.y, 0, 0, 0, -1, 0, 0, at.x, at.y, 0, 1};
    m_projection.set(m);
    return true;
}

void CParabloaobjectManager::Launch(const char* file, int startColumn, int startRow, int targetColumn, int targetRow)
{
    LaunchParameters(file);
    m_mapView = FitMapView();
    if (!m_mapView)
        projectileViewMatrix(&m_projection);
    const CMapTile* start = m_tileManager ? m_tileManager->GetTile(startColumn, startRow) : nullptr;
    const CMapTile* target = m_tileManager ? m_tileManager->GetTile(targetColumn, targetRow) : nullptr;
    m_flightPos = start ? tilePoint(*start) : Vec3::ZERO;
    m_flightPos.z += m_launchHeight;
    m_targetPos = target ? tilePoint(*target) : m_flightPos;
    m_sideDir = Vec3(-(m_targetPos.y - m_flightPos.y), m_targetPos.x - m_flightPos.x, 0);
    if (m_sideDir.lengthSquared() > 0)
        m_sideDir.normalize();
    m_lastDrawnPos = m_flightPos;
    m_x = m_flightPos.x;
    m_y = m_flightPos.y;
    m_drawnZ = m_flightPos.z;
    const Vec3 d = m_targetPos - m_flightPos;
    m_remainingSq = d.lengthSquared();
    m_flightLength = std::sqrt(m_remainingSq);
    // A target on the start tile (or an unknown tile) has no way to go: the flight arrives at its first update.
    if (start == target || start == nullptr || target == nullptr)
        m_flightLength = 0;
    m_flightDir = m_flightLength > 0 ? d / m_flightLength : Vec3::ZERO;
    parabolaCoefficients(m_flightLength, m_arcRatio, &m_arcA, &m_arcB, &m_arcC);
    Play(file, start ? start->centerX : 0.0f, start ? start->centerY : 0.0f, 0, 0);
    m_x = m_flightPos.x;
    m_y = m_flightPos.y;
    m_geometry->setVertices(nullptr, 0); // nothing drawn before the first step places it
}

bool CParabloaobjectManager::Update(float dt)
{
    if (m_flightLength <= 0)
        return false;
    m_lastDrawnPos = Vec3(m_x, m_y, m_drawnZ);
    m_flightPos += m_flightDir * (kTileUnitsPerSecond * BattleSpeed() * dt);
    const float m = (m_targetPos - m_flightPos).lengthSquared();
    if (m >= m_remainingSq)
        return false; // reached or passed: the last drawn position stays the one before
    m_x = m_flightPos.x;
    m_y = m_flightPos.y;
    m_remainingSq = m;
    const float g = std::sqrt(m);
    m_drawnZ = m_arcA * g * g + m_arcB * g + m_arcC + m_flightPos.z;
    FlightFrame(g);
    ShowFrame();
    BuildQuad();
    return true;
}

void CArrowSprite::Reset()
{
    // The launch values stay: every arrow launch sets them.
    CMapEffectSprite::Reset();
}

void CArrowSprite::LaunchParameters(const char* file)
{
    m_launchHeight = named(file, "arrow_chuanglu.txt") ? 60.0f : 100.0f;
    m_arcRatio = 0.2f;
}

void CArrowSprite::FlightFrame(float)
{
    m_frameIndex = 0;
}

void CArrowSprite::BuildQuad()
{
    if (m_geometry == nullptr || m_frame == nullptr || m_sequence == nullptr)
        return;
    const Vec3 p(m_x, m_y, m_drawnZ);
    Vec3 r = p - m_lastDrawnPos;
    if (r.lengthSquared() > 0)
        r.normalize();
    const Vec3& s = m_sideDir;
    const float ax = m_sequence->anchorX, ay = m_sequence->anchorY;
    const float w = m_sequence->width, h = m_sequence->height;
    const Vec3 corners[4] = {p + r * ay + s * ax, p + r * ay - s * (w - ax), p - r * (h - ay) - s * (w - ax),
                             p - r * (h - ay) + s * ax};
    const SpriteFrame& f = *m_frame;
    const float uv[4][2] = {{f.l, f.t}, {f.r, f.t}, {f.r, f.b}, {f.l, f.b}};
    TEffectVertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vec3 q = Project(corners[i]);
        v[i] = {q.x, q.y, q.z, 1, 1, 1, m_alpha, uv[i][0], uv[i][1]};
    }
    const TEffectVertex quad[6] = {v[0], v[1], v[2], v[2], v[3], v[0]};
    m_geometry->setVertices(quad, 6);
}

void CStoneEffect::LaunchParameters(const char* file)
{
    if (named(file, "toushiji_stone.txt")) {
        m_launchHeight = 200.0f;
        m_arcRatio = 0.3f;
    } else if (named(file, "piliche_stone.txt")) {
        m_launchHeight = 50.0f;
        m_arcRatio = 0.1f;
    }
    // Any other file (the fire bottle) flies with the values Reset gave.
}

void CStoneEffect::FlightFrame(float g)
{
    const float step = m_flightLength / (kStoneFrames * kStoneTurns);
    m_frameIndex = step > 0 ? static_cast<int>((m_flightLength - g) / step) % kStoneFrames : 0;
}

void CStoneEffect::BuildQuad()
{
    if (m_geometry == nullptr || m_frame == nullptr || m_sequence == nullptr)
        return;
    const Vec3 q = Project(Vec3(m_x, m_y, m_drawnZ));
    const float ax = m_sequence->anchorX, ay = m_sequence->anchorY;
    const float left = q.x - ax, right = q.x + m_sequence->width - ax;
    const float top = q.y - ay, bottom = q.y + m_sequence->height - ay;
    const SpriteFrame& f = *m_frame;
    TEffectVertex quad[6];
    buildEffectQuad({left, top, right, bottom, q.z, 1, 1, 1, m_alpha, f.l, f.t, f.r, f.b}, quad);
    m_geometry->setVertices(quad, 6);
}
