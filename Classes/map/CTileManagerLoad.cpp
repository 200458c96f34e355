// Reading a battle map file into the tile lattice, and the geometry set-up derives from it.
#include "map/CTileManager.h"

#include "map/CMapItemList.h"

#include "base/CCConsole.h"
#include "common/EffectTextureCache.h"
#include "platform/FileIO.h"
#include "common/GridPathFinder.h"
#include "common/MapFilePath.h"
#include "common/TextureModes.h"
#include "common/XMLDocment.h"
#include "render/CEffectGeometry.h"
#include "render/CGeometryRegistry.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// Corner points and item positions lie within this many pixels of the origin; elevations within these
// steps. Larger values would overflow the screen arithmetic and are no map's.
constexpr long long kMaxCoordinate = 1000000;
constexpr long long kMaxElevation = 1000;
// A 24 x 24 map's water is a few thousand vertices at most.
constexpr int kMaxWaterVertices = 65536;
constexpr float kMaxVertexValue = 1.0e6f;

// Reads a decimal attribute; a missing one gives the default, a non-numeric one 0 (as everywhere in the
// game's XML). False when the number lies outside lo..hi.
bool readInt(const CXMLNode& node, const char* name, long long lo, long long hi, int defaultValue, int& out,
             const char* sourceName)
{
    const char* text = node.attribute(name);
    if (!text) {
        out = defaultValue;
        return true;
    }
    errno = 0;
    const long long value = std::strtoll(text, nullptr, 10);
    if (errno == ERANGE || value < lo || value > hi) {
        cocos2d::log("%s: \"%s\" of %s is outside %lld to %lld", sourceName, text, name, lo, hi);
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool readAnyInt(const CXMLNode& node, const char* name, int& out, const char* sourceName)
{
    return readInt(node, name, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0, out, sourceName);
}

bool readBorder(const CXMLNode& node, std::uint32_t& out, const char* sourceName)
{
    const char* text = node.attribute("border");
    out = 0;
    if (!text)
        return true;
    errno = 0;
    const unsigned long long value = std::strtoull(text, nullptr, 16);
    if (errno == ERANGE || value > 0xFFFFFFFFull || text[0] == '-') {
        cocos2d::log("%s: border \"%s\" is more than eight hexadecimal digits", sourceName, text);
        return false;
    }
    out = static_cast<std::uint32_t>(value);
    return true;
}

void readTrap(const CXMLNode& node, int (&trap)[6])
{
    const char* text = node.attribute("trap");
    for (int i = 0; i < 6; ++i)
        trap[i] = 0;
    if (!text)
        return;
    for (int i = 0; i < 6 && text[i] != '\0'; ++i)
        trap[i] = text[i] == '1' ? 1 : 0;
}

bool finite3(const float (&v)[3])
{
    for (float f : v)
        if (!std::isfinite(f) || std::fabs(f) > kMaxVertexValue)
            return false;
    return true;
}

// "%f,%f,%f"; fields that do not parse stay 0.
void readTriple(const CXMLNode& node, const char* name, float (&out)[3])
{
    out[0] = out[1] = out[2] = 0;
    if (const char* text = node.attribute(name))
        std::sscanf(text, "%f,%f,%f", &out[0], &out[1], &out[2]);
}

} // namespace

bool CTileManager::LoadMap(const char* fileName, CMapItemList* mapItems)
{
    std::string path;
    if (!buildMapFilePath("battlemaps", fileName ? fileName : "", "battle map name", path))
        return false;
    const std::string text = readResourceText(path.c_str());
    if (text.empty()) {
        cocos2d::logWarning("%s: the battle map is missing or empty", path.c_str());
        Release();
        return false;
    }
    return LoadMapFromText(text, path.c_str(), mapItems);
}

bool CTileManager::LoadMapFromText(const std::string& text, const char* sourceName, CMapItemList* mapItems)
{
    Release();
    CXMLDocment document(text.c_str());
    CXMLNode map = document.firstElement("Map");
    if (!document.loaded() || map.isNull()) {
        cocos2d::log("%s: not a battle map (no \"Map\" element)", sourceName);
        return false;
    }
    if (!ReadMap(map, sourceName, mapItems)) {
        Release();
        return false;
    }
    return true;
}

bool CTileManager::ReadMap(const CXMLNode& map, const char* sourceName, CMapItemList* mapItems)
{
    int columns = 0;
    int rowCount = 0;
    // The lattice, the set-up's vertex scratch and the deployment layouts are all sized for 24 x 24.
    if (!readInt(map, "width", 1, kBattleMapSide, 0, columns, sourceName) ||
        !readInt(map, "height", 1, kBattleMapSide, 0, rowCount, sourceName))
        return false;
    if (columns == 0 || rowCount == 0) {
        cocos2d::log("%s: width and height must be 1 to %d", sourceName, kBattleMapSide);
        return false;
    }
    AllocateLattice(columns, rowCount);

    int offsetX = 0;
    int offsetY = 0;
    CXMLNode background = map.firstChild("BK");
    if (!background.isNull()) {
        if (layer)
            layer->SetHasBackground(true);
        ownBackground = true;
        if (!readInt(background, "offsetX", -kMaxCoordinate, kMaxCoordinate, 0, offsetX, sourceName) ||
            !readInt(background, "offsetY", -kMaxCoordinate, kMaxCoordinate, 0, offsetY, sourceName))
            return false;
    }
    if (!ReadTiles(map, sourceName, HasBackground()) || !ReadItems(map, sourceName, mapItems))
        return false;
    if (!ReadWater(map, offsetX, offsetY)) {
        cocos2d::log("%s: a water vertex is out of range, or there are more than %d", sourceName, kMaxWaterVertices);
        return false;
    }
    pathFinder = std::make_unique<CGridPathFinder>();
    pathFinder->init(width, height, 4);
    InstallEnterCost();
    return true;
}

void CTileManager::AllocateLattice(int columns, int rowCount)
{
    width = columns;
    height = rowCount;
    records.assign(static_cast<std::size_t>(columns + 1) * (rowCount + 1), CMapTile());
    rows.resize(rowCount + 1);
    for (int r = 0; r <= rowCount; ++r) {
        rows[r] = records.data() + static_cast<std::size_t>(r) * (columns + 1);
        // The indices are what set-up derives too; every lookup and spread needs them from the start.
        for (int c = 0; c <= columns; ++c) {
            rows[r][c].column = c;
            rows[r][c].row = r;
        }
    }
}

bool CTileManager::ReadTiles(const CXMLNode& map, const char* sourceName, bool background)
{
    CXMLNode tiles = map.firstChild("Tiles");
    CXMLNode node = tiles.isNull() ? CXMLNode() : tiles.firstChild("Tile");
    // Fewer elements than records leave the rest at their start values.
    for (std::size_t i = 0; i < records.size() && !node.isNull(); ++i, node = node.nextSibling()) {
        CMapTile& tile = records[i];
        int blockValue = 0;
        if (!readInt(node, "x", -kMaxCoordinate, kMaxCoordinate, 0, tile.x, sourceName) ||
            !readInt(node, "y", -kMaxCoordinate, kMaxCoordinate, 0, tile.y, sourceName) ||
            !readInt(node, "height", -kMaxElevation, kMaxElevation, 0, tile.height, sourceName) ||
            !readBorder(node, tile.border, sourceName) || !readAnyInt(node, "direct", tile.direct, sourceName) ||
            !readAnyInt(node, "block", blockValue, sourceName) ||
            // The terrain indexes the cost table.
            !readInt(node, "btt", 0, kTerrainCount - 1, 0, tile.terrain, sourceName) ||
            !readAnyInt(node, "ba", tile.kind, sourceName) || !readAnyInt(node, "but", tile.role, sourceName) ||
            !readAnyInt(node, "p0", tile.p0, sourceName) || !readAnyInt(node, "p1", tile.p1, sourceName))
            return false;
        tile.block = blockValue == 1 ? 1 : 0;
        readTrap(node, tile.trap);
        const char* name = node.attribute("texture");
        std::string picture;
        if (!buildMapFilePath("tile", name && *name ? name : "0.png", sourceName, picture))
            return false;
        if (!background)
            tile.texture = CEffectTextureCache::getBattleMapCache()->acquire(picture.c_str(), texturemode::kNearest,
                                                                             texturemode::kClampToEdge);
    }
    return true;
}

bool CTileManager::ReadItems(const CXMLNode& map, const char* sourceName, CMapItemList* mapItems)
{
    CXMLNode items = map.firstChild("Items");
    if (items.isNull())
        return true;
    const int count = items.childCount();
    CXMLNode node = items.firstChild("Item");
    for (int i = 0; i < count && !node.isNull(); ++i, node = node.nextSibling()) {
        int x = 0, y = 0, ground = 0, id = 0;
        if (!readInt(node, "x", -kMaxCoordinate, kMaxCoordinate, 0, x, sourceName) ||
            !readInt(node, "y", -kMaxCoordinate, kMaxCoordinate, 0, y, sourceName) ||
            !readAnyInt(node, "bk", ground, sourceName) || !readAnyInt(node, "id", id, sourceName))
            return false;
        const char* name = node.attribute("name");
        if (!name || !*name) {
            // Nothing to show; the rest of the map is sound.
            cocos2d::log("%s: item %d names no picture; left out", sourceName, i);
            continue;
        }
        std::string picture;
        if (!buildMapFilePath("mapitem", name, sourceName, picture))
            return false;
        if (mapItems)
            mapItems->AddItem(picture, id, ground, x, y);
    }
    return true;
}

bool CTileManager::ReadWater(const CXMLNode& map, int offsetX, int offsetY)
{
    CXMLNode water = map.firstChild("water");
    if (water.isNull())
        return true;
    std::vector<TEffectVertex> vertices;
    for (CXMLNode node = water.firstChild("vert"); !node.isNull(); node = node.nextSibling()) {
        float position[3], colour[3];
        readTriple(node, "v", position);
        readTriple(node, "c", colour);
        const float alpha = node.attributeFloat("a", 0.0f);
        if (!finite3(position) || !finite3(colour) || !std::isfinite(alpha) ||
            static_cast<int>(vertices.size()) >= kMaxWaterVertices)
            return false;
        TEffectVertex v;
        v.x = position[0] + static_cast<float>(offsetX);
        v.y = position[1] + static_cast<float>(offsetY);
        v.z = position[2];
        v.r = colour[0];
        v.g = colour[1];
        v.b = colour[2];
        v.a = alpha;
        v.u = v.x / 128 + 20;
        v.v = v.y / 128 + 20;
        vertices.push_back(v);
    }
    if (vertices.empty())
        return true;
    waterGeometry = createRegisteredGeometry(getBattleMapGeometries());
    if (waterGeometry)
        waterGeometry->setVertices(vertices.data(), static_cast<int>(vertices.size()));
    return true;
}

CMapTile* CTileManager::LatticeRecord(int column, int row) const
{
    if (column < 0 || row < 0 || column > width || row > height || rows.empty())
        return nullptr;
    return rows[row] + column;
}

void CTileManager::DeriveTileGeometry()
{
    for (int r = 0; r <= height; ++r) {
        for (int c = 0; c <= width; ++c) {
            CMapTile& t = *LatticeRecord(c, r);
            const int nc = std::min(c + 1, width);
            const int nr = std::min(r + 1, height);
            const CMapTile& n = *LatticeRecord(nc, r);
            const CMapTile& d = *LatticeRecord(nc, nr);
            const CMapTile& b = *LatticeRecord(c, nr);
            auto sy = [](const CMapTile& p) { return p.y + p.height * 30; };
            t.column = c;
            t.row = r;
            t.shade = std::clamp(1.0f - static_cast<float>((t.height - n.height) * 30) / 10.0f, 0.7f, 1.3f);
            t.corners[0] = {t.x, sy(t)};
            t.corners[1] = {n.x, sy(n)};
            t.corners[2] = {d.x, sy(d)};
            t.corners[3] = {b.x, sy(b)};
            t.centerX = static_cast<float>(d.x + (t.x - d.x) / 2);
            t.centerY = static_cast<float>(sy(t) + (sy(d) - sy(t)) / 2);
            t.worldX = static_cast<float>(c) * 112.75f;
            t.worldY = static_cast<float>(r) * 112.75f;
            t.worldZ = static_cast<float>(t.height + d.height) * 0.5f * -30.0f;
            t.combatHeight = t.kind == kTileKindPassageEnd ? -4 : t.height;
        }
    }
}
