#include "bigmap/CBigMapBackground.h"

#include "bigmap/BigMapView.h"
#include "common/EffectTextureCache.h"
#include "platform/FileIO.h"
#include "common/ScrambledImage.h"
#include "common/TextureModes.h"
#include "common/XMLDocment.h"
#include "render/CBigMapShader.h"
#include "render/CEffectTexture.h"
#include "render/CGeometryRegistry.h"
#include "system/SetInfo.h"
#include "world/CCampManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr float kWaterRepeat = 0.0078125f; // one repeat of the water sheet per 128 map pixels

CEffectTexture*& waterTexture()
{
    // Shared with the battle map's water and kept for the run.
    static CEffectTexture* texture = nullptr;
    return texture;
}

// Up to three numbers of "a,b,c"; a component not read (or not finite) keeps its value.
void scanTriple(const char* text, float& a, float& b, float& c)
{
    if (!text)
        return;
    float v[3] = {a, b, c};
    const int n = std::sscanf(text, "%f,%f,%f", &v[0], &v[1], &v[2]);
    float* out[3] = {&a, &b, &c};
    for (int k = 0; k < n && k < 3; ++k)
        if (std::isfinite(v[k]))
            *out[k] = v[k];
}

} // namespace

CBigMapBackground* CBigMapBackground::getInstance()
{
    static CBigMapBackground* instance = new CBigMapBackground();
    return instance;
}

BigMapTile bigMapTileRect(int i)
{
    BigMapTile tile;
    const int column = (i - 1) % CBigMapBackground::kColumns;
    const int row = (i - 1) / CBigMapBackground::kColumns;
    tile.x0 = static_cast<float>(column) * CBigMapBackground::kTileSize;
    tile.x1 = tile.x0 + CBigMapBackground::kTileSize;
    tile.y0 = static_cast<float>(row) * CBigMapBackground::kTileSize;
    tile.y1 = tile.y0 + CBigMapBackground::kTileSize;
    return tile;
}

std::string bigMapTilePath(int i, bool upgraded)
{
    char path[512];
    if (upgraded)
        std::snprintf(path, sizeof path, "%s/bigmapBK00_%d.qmx", "worldmap/bigmapbk2_1", i);
    else
        std::snprintf(path, sizeof path, "%s/bigmapBK00_%d.jpg", "worldmap/bigmapbk2", i);
    return path;
}

bool bigMapUpgradedPictures()
{
    return CCampManager::getInstance()->isDlcEnabled(4) && theSetInfo().DLCBigMap == 1;
}

void buildBigMapTileMesh(const BigMapTile& tile, TEffectVertex out[256])
{
    // One strip of the 8 x 8 cells, so each cell's four corners also join it to the next: the rows snake
    // (the first from right to left, the next from left to right, ...) and every cell starts on the edge the
    // last one ended on, so the triangles between two cells have no area. Laid out cell after cell in plain
    // order, the joining triangles covered each cell a second time: twice the pixels of the map to shade.
    int n = 0;
    for (int j = 0; j < 8; ++j)
        for (int step = 0; step < 8; ++step) {
            const bool leftward = j % 2 == 0;
            const int k = leftward ? 7 - step : step;
            // The cell's near edge (where the strip comes from), top then bottom, then its far edge.
            const int nearColumn = leftward ? k + 1 : k;
            const int farColumn = leftward ? k : k + 1;
            const int columns[4] = {nearColumn, nearColumn, farColumn, farColumn};
            const int rows[4] = {j, j + 1, j, j + 1};
            for (int c = 0; c < 4; ++c) {
                TEffectVertex& v = out[n++];
                v = TEffectVertex{};
                v.x = tile.x0 + 128.f * static_cast<float>(columns[c]);
                v.y = tile.y0 + 128.f * static_cast<float>(rows[c]);
                v.u = static_cast<float>(columns[c]) / 8;
                v.v = static_cast<float>(rows[c]) / 8;
            }
        }
}

int bigMapWaterFrame(float clock)
{
    if (!(clock >= 0))
        return 0;
    return static_cast<int>(std::fmod(clock, static_cast<float>(CBigMapBackground::kWaterFrames)));
}

bool readBigMapWater(const std::string& text, std::vector<TEffectVertex>& out)
{
    out.clear();
    CXMLDocment doc(text.c_str(), 0, CBigMapBackground::kWaterFile);
    if (!doc.loaded())
        return false;
    CXMLNode water = doc.firstElement("water");
    if (!water)
        return false;
    (void)water.attributeFloat("speed", 0); // written by the map tools, not used
    TEffectVertex v;
    v.r = v.g = v.b = v.a = 0;
    for (CXMLNode vert = water.firstChild("vert"); vert; vert = vert.nextSibling()) {
        if (out.size() >= CBigMapBackground::kMaxWaterVertices) {
            out.clear();
            return false;
        }
        scanTriple(vert.attribute("v"), v.x, v.y, v.z);
        scanTriple(vert.attribute("c"), v.r, v.g, v.b);
        const float a = vert.attributeFloat("a", 0);
        v.a = std::isfinite(a) ? a : 0;
        v.u = v.x * kWaterRepeat;
        v.v = v.y * kWaterRepeat;
        out.push_back(v);
    }
    return !out.empty();
}

void CBigMapBackground::loadTiles()
{
    release();
    const bool upgraded = bigMapUpgradedPictures();
    CEffectTextureCache* cache = CEffectTextureCache::getBigMapCache();
    TEffectVertex mesh[256];
    m_tiles.reserve(kTiles);
    for (int i = 1; i <= kTiles; ++i) {
        if (upgraded)
            setScrambledImagesEnabled(true);
        BigMapTile tile = bigMapTileRect(i);
        tile.texture =
            cache->acquire(bigMapTilePath(i, upgraded).c_str(), texturemode::kNearest, texturemode::kClampToEdge);
        tile.geometry = createRegisteredGeometry(getBigMapGeometries());
        buildBigMapTileMesh(tile, mesh);
        if (tile.geometry)
            tile.geometry->setVertices(mesh, 256);
        m_tiles.push_back(tile);
    }
    m_waterClock = 0;
    if (!waterTexture() && resourceFileExists(kWaterFile))
        waterTexture() =
            CEffectTextureCache::getSharedCache()->acquire(kWaterPicture, texturemode::kNearest, texturemode::kRepeat);
    loadWater();
}

void CBigMapBackground::loadWater()
{
    std::vector<TEffectVertex> vertices;
    if (!readBigMapWater(readResourceText(kWaterFile), vertices))
        return;
    if (!m_water)
        m_water = createRegisteredGeometry(getBigMapGeometries());
    if (m_water)
        m_water->setVertices(vertices.data(), static_cast<int>(vertices.size()));
    m_waterReach.clear();
    for (std::size_t k = 0; k + 2 < vertices.size(); k += 3) {
        const TEffectVertex* t = &vertices[k];
        m_waterReach.push_back({std::min({t[0].x, t[1].x, t[2].x}), std::min({t[0].y, t[1].y, t[2].y}),
                                std::max({t[0].x, t[1].x, t[2].x}), std::max({t[0].y, t[1].y, t[2].y})});
    }
}

bool CBigMapBackground::waterInView() const
{
    for (const BigMapRect& reach : m_waterReach)
        if (isRectInBigMapView(reach.left, reach.top, reach.right, reach.bottom))
            return true;
    return false;
}

void CBigMapBackground::advance(float dt)
{
    m_waterClock += kWaterFramesPerSecond * dt;
}

int CBigMapBackground::draw(CBigMapShader* shader)
{
    if (!shader)
        return 0;
    int drawn = 0;
    for (const BigMapTile& tile : m_tiles) {
        if (!isRectInBigMapView(tile.x0, tile.y0, tile.x1, tile.y1) || !tile.geometry)
            continue;
        shader->setTexture(tile.texture ? tile.texture->texture() : nullptr);
        shader->use();
        tile.geometry->bindAttributes(shader);
        tile.geometry->draw(CEffectGeometry::kTriangleStrip);
        tile.geometry->endDraw();
        ++drawn;
    }
    // The sheet's frame changes twenty times a second: water that lies wholly out of view would make every frame
    // a new picture to draw, though not one pixel of it shows.
    if (m_water && waterInView()) {
        const int frame = bigMapWaterFrame(m_waterClock);
        shader->setSubSize(0.125f, 0.125f);
        shader->setSubOffset(static_cast<float>(frame % 8), static_cast<float>(frame / 8));
        CEffectTexture* water = waterTexture();
        shader->setTexture(water ? water->texture() : nullptr);
        shader->use();
        m_water->bindAttributes(shader);
        m_water->draw(CEffectGeometry::kTriangles);
        m_water->endDraw();
        shader->setSubSize(1, 1);
        shader->setSubOffset(0, 0);
    }
    return drawn;
}

void CBigMapBackground::release()
{
    CGeometryRegistry::release(getBigMapGeometries(), m_water);
    m_water = nullptr;
    m_waterReach.clear();
    for (BigMapTile& tile : m_tiles)
        CGeometryRegistry::release(getBigMapGeometries(), tile.geometry);
    m_tiles.clear();
}

void CBigMapBackground::releaseWaterTexture()
{
    if (waterTexture())
        CEffectTextureCache::getSharedCache()->release(waterTexture());
    waterTexture() = nullptr;
}
