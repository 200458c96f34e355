// The tile grid's lifetime, its lookups and the water surface.
#include "map/CTileManager.h"

#include "common/EffectTextureCache.h"
#include "platform/FileIO.h"
#include "common/GridPathFinder.h"
#include "common/TextureModes.h"
#include "render/CEffectGeometry.h"
#include "render/CEffectShader.h"
#include "render/CEffectTexture.h"
#include "render/CGeometryRegistry.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWaterFrames = 45;
constexpr int kWaterAtlasSide = 8;

CMapTile* unitTile(const CTileManager& grid, const CMapSprite* unit)
{
    return unit ? grid.GetTile(unit->m_column, unit->m_row) : nullptr;
}

} // namespace

CTileManager::CTileManager(IMapLayerQueries* layerQueries) : layer(layerQueries) {}

CTileManager::~CTileManager()
{
    Release();
}

void CTileManager::Release()
{
    pathFinder.reset();
    for (CMapTile& tile : records)
        if (tile.texture)
            CEffectTextureCache::getBattleMapCache()->release(tile.texture);
    records.clear();
    rows.clear();
    width = 0;
    height = 0;
    if (waterGeometry)
        CGeometryRegistry::release(getBattleMapGeometries(), waterGeometry);
    waterGeometry = nullptr;
}

bool CTileManager::HasBackground() const
{
    return layer ? layer->HasBackground() : ownBackground;
}

void CTileManager::InstallEnterCost()
{
    if (pathFinder)
        pathFinder->setCostDelegate(galehold::newDelegate(this, &CTileManager::EnterCost));
}

template <class Match> CMapTile* CTileManager::FirstTile(Match match) const
{
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            if (CMapTile* tile = rows[r] + c; match(*tile))
                return tile;
    return nullptr;
}

int CTileManager::TileDistance(const CMapTile* a, const CMapTile* b)
{
    return std::abs(a->column - b->column) + std::abs(a->row - b->row);
}

int CTileManager::OffsetTileDistance(const CMapTile* a, const CMapTile* b)
{
    const int shiftA = a->kind == kTileKindPassageEnd ? 4 : 0;
    const int shiftB = b->kind == kTileKindPassageEnd ? 4 : 0;
    return std::abs(a->column + shiftA - b->column - shiftB) + std::abs(a->row + shiftA - b->row - shiftB);
}

CMapTile* CTileManager::TileAtPoint(float px, float py) const
{
    CMapTile* best = nullptr;
    double bestDistance = 9999999.0;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            CMapTile* tile = rows[r] + c;
            const double distance = std::hypot(double(px) - tile->centerX, double(py) - tile->centerY);
            // Strictly smaller only: of two equally near centres the first in row order wins.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = tile;
            }
        }
    }
    return best;
}

CMapTile* CTileManager::FindLinkedTile(const CMapTile* tile) const
{
    if (!tile || tile->kind != kTileKindLink || tile->p1 == 0)
        return nullptr;
    return FirstTile([&](const CMapTile& t) { return t.kind == kTileKindPassageEnd && t.p1 == tile->p1; });
}

CMapTile* CTileManager::FindLinkSource(const CMapTile* tile) const
{
    if (!tile || tile->kind != kTileKindPassageEnd || tile->p1 == 0)
        return nullptr;
    return FirstTile([&](const CMapTile& t) { return t.kind == kTileKindLink && t.p1 == tile->p1; });
}

CMapTile* CTileManager::FindPassageSource(const CMapTile* tile) const
{
    if (!tile || tile->kind != kTileKindPassage || tile->p1 == 0)
        return nullptr;
    return FirstTile([&](const CMapTile& t) { return t.kind == kTileKindLink && t.p1 == tile->p1; });
}

CMapTile* CTileManager::FindPassageTarget(const CMapTile* tile) const
{
    if (!tile || tile->kind != kTileKindPassage || tile->p1 == 0)
        return nullptr;
    return FirstTile([&](const CMapTile& t) { return t.kind == kTileKindPassageEnd && t.p1 == tile->p1; });
}

CMapTile* CTileManager::FindPairedTile(const CMapTile* tile) const
{
    if (!tile)
        return nullptr;
    if (tile->kind == kTileKindPairSecond)
        return FirstTile([&](const CMapTile& t) { return t.kind == kTileKindPairFirst && t.p0 == tile->p0; });
    if (tile->kind != kTileKindPairFirst)
        return nullptr;
    const CMapTile* partner =
        FirstTile([&](const CMapTile& t) { return t.kind == kTileKindPairSecond && t.p0 == tile->p0; });
    // The pair's way through lies one row below the partner; outside the grid there is none.
    return partner ? GetTile(partner->column, partner->row + 1) : nullptr;
}

CMapTile* CTileManager::FindNearestFreeKind6(const CMapTile* tile) const
{
    CMapTile* best = nullptr;
    int bestDistance = 9999999;
    for (int r = 0; r < height && tile; ++r) {
        for (int c = 0; c < width; ++c) {
            CMapTile* t = rows[r] + c;
            if (t->kind != kTileKindPassageEnd || t->unit)
                continue;
            const int distance = TileDistance(tile, t);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = t;
            }
        }
    }
    return best;
}

CMapTile* CTileManager::FindNearestExit(const CMapSprite* unit) const
{
    const CMapTile* from = unitTile(*this, unit);
    if (!from)
        return nullptr;
    // The wall top and the ground are two areas: a fleeing unit only heads for an exit of its own. Of those it
    // takes one it can walk to: on a siege map the city's own exits lie beyond the wall, the passages and the
    // gate, and a besieger heading there would stand at the wall for the rest of the battle. Only when no exit
    // can be walked to does the nearest of its area count.
    const bool onWall = from->kind == kTileKindPassageEnd;
    const std::vector<char> walkable = WalkableArea(unit);
    for (const bool reachableOnly : {true, false}) {
        CMapTile* best = nullptr;
        int bestDistance = 100000000;
        for (int r = 0; r < height; ++r) {
            for (int c = 0; c < width; ++c) {
                CMapTile* t = rows[r] + c;
                if (!IsExitTile(t) || t->block || (t->kind == kTileKindPassageEnd) != onWall)
                    continue;
                if (reachableOnly && !walkable[static_cast<size_t>(r * width + c)])
                    continue;
                const int distance = TileDistance(from, t);
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = t;
                }
            }
        }
        if (best)
            return best;
    }
    return nullptr;
}

std::vector<char> CTileManager::WalkableArea(const CMapSprite* unit) const
{
    const CMapTile* from = unitTile(*this, unit);
    const std::vector<int> steps =
        from ? StepsOverOpenGround(from, unit, from->kind == kTileKindPassageEnd)
             : std::vector<int>(static_cast<size_t>(width > 0 && height > 0 ? width * height : 0), -1);
    std::vector<char> area(steps.size(), 0);
    for (size_t i = 0; i < steps.size(); ++i)
        area[i] = steps[i] >= 0 ? 1 : 0;
    return area;
}

std::vector<int> CTileManager::WalkingSteps(const CMapSprite* unit, const CMapTile* goal) const
{
    const CMapTile* from = unitTile(*this, unit);
    if (!from || TileIndex(goal) < 0)
        return std::vector<int>(static_cast<size_t>(width > 0 && height > 0 ? width * height : 0), -1);
    return StepsOverOpenGround(goal, unit, from->kind == kTileKindPassageEnd);
}

int CTileManager::TileIndex(const CMapTile* tile) const
{
    if (!tile || tile->column < 0 || tile->row < 0 || tile->column >= width || tile->row >= height ||
        GetTile(tile->column, tile->row) != tile)
        return -1;
    return tile->row * width + tile->column;
}

std::vector<int> CTileManager::StepsOverOpenGround(const CMapTile* start, const CMapSprite* unit, bool onWall) const
{
    std::vector<int> steps(static_cast<size_t>(width > 0 && height > 0 ? width * height : 0), -1);
    // What bars the way: the blocked ground, the passages (climbed, never walked), the other level, and the
    // pieces that never move out of the way: another side's gate and machines, and the unpassable.
    auto open = [&](const CMapTile& t) {
        if (t.block || t.kind == kTileKindPassage || (t.kind == kTileKindPassageEnd) != onWall)
            return false;
        const CMapSprite* holder = t.unit;
        if (holder == nullptr || holder == unit)
            return true;
        if (holder->m_armyType == kArmyTypeUnpassable || holder->m_side == kSideNeutral)
            return false;
        return !(holder->m_side != unit->m_side && holder->m_armyType >= 42 && holder->m_armyType <= 44);
    };
    if (TileIndex(start) < 0)
        return steps;
    std::vector<const CMapTile*> frontier{start};
    steps[static_cast<size_t>(TileIndex(start))] = 0;
    for (size_t i = 0; i < frontier.size(); ++i) {
        const CMapTile* t = frontier[i];
        const int around[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        for (const auto& step : around) {
            const CMapTile* next = GetTile(t->column + step[0], t->row + step[1]);
            if (!next)
                continue;
            int& seen = steps[static_cast<size_t>(next->row * width + next->column)];
            if (seen >= 0 || !open(*next))
                continue;
            seen = steps[static_cast<size_t>(t->row * width + t->column)] + 1;
            frontier.push_back(next);
        }
    }
    return steps;
}

bool CTileManager::IsGateWayOpen(int selector, int ignoreGate) const
{
    const CMapTile* way = selector != 0 ? GetTile(11, 8) : GetTile(12, 8);
    if (!way || way->unit)
        return false;
    if (ignoreGate == 0 && layer) {
        const CMapTile* gate = layer->GateTile();
        if (gate && gate->unit && gate->unit->m_armyType == kArmyTypeCityGate)
            return false;
    }
    return true;
}

bool CTileManager::IsStepOntoKind6(const CMapTile* from, const CMapTile* to)
{
    return from && to && from->kind != kTileKindPassageEnd && to->kind == kTileKindPassageEnd;
}

bool CTileManager::IsStepOffKind6(const CMapTile* from, const CMapTile* to)
{
    return from && to && from->kind == kTileKindPassageEnd && to->kind != kTileKindPassageEnd;
}

void CTileManager::WaterAtlasCell(float time, int& cellColumn, int& cellRow)
{
    const int frame = static_cast<int>(std::fmod(std::floor(time), float(kWaterFrames)));
    const int safeFrame = frame < 0 ? frame + kWaterFrames : frame;
    cellColumn = safeFrame % kWaterAtlasSide;
    cellRow = safeFrame / kWaterAtlasSide;
}

void CTileManager::DrawWater(CEffectShader* shader)
{
    if (!waterGeometry || !shader)
        return;
    // The water picture outlives battles: it is loaded on the first draw of the run.
    static CEffectTexture* picture = nullptr;
    static bool looked = false;
    if (!looked) {
        looked = true;
        if (resourceFileExists("worldmap/water/watergeometry.xml"))
            picture = CEffectTextureCache::getSharedCache()->acquire("worldmap/water/Water.jpg", texturemode::kNearest,
                                                                     texturemode::kRepeat);
    }
    // The effect shader draws the whole picture: it has no atlas sub-rectangle yet, so the frame
    // (WaterAtlasCell) is not selected.
    shader->setTexture(picture ? picture->texture() : nullptr);
    shader->use();
    waterGeometry->bindAttributes(shader);
    waterGeometry->draw(CEffectGeometry::kTriangles);
    waterGeometry->endDraw();
}
