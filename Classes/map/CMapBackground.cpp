/*
 * Reads where the background lies and which folder holds its pictures, then builds twelve pieces,
 * each a texture with two triangles per sub-quad. ReadBackgroundInfo has to run before
 * BuildBackground, because the offset goes into the vertices and the folder into the picture
 * paths. The geometries live in the battle-map registry and are released by the destructor.
 */
#include "map/CMapBackground.h"

#include "common/ScrambledImage.h"
#include "common/XMLDocment.h"
#include "map/BattleTextures.h"
#include "render/CEffectGeometry.h"
#include "render/CGeometryRegistry.h"
#include "system/SetInfo.h"
#include "world/CCampManager.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int kPackedBackgroundPack = 4;

// A folder name from the map file must stay one folder below the pictures.
bool isPlainFolder(const std::string& dir)
{
    if (dir.empty() || dir.find("..") != std::string::npos)
        return false;
    // Separators and the drive colon would lead out of the picture folder. The cast keeps bytes
    // above 0x7F, negative where char is signed, from being taken for control characters.
    for (char c : dir)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20)
            return false;
    return true;
}

} // namespace

CMapBackground::CMapBackground(float pieceWidth, float pieceHeight, int subdivisions)
    : m_pieceWidth(pieceWidth), m_pieceHeight(pieceHeight), m_subdivisions(subdivisions)
{
}

CMapBackground::~CMapBackground()
{
    for (Piece& piece : m_pieces)
        CGeometryRegistry::release(getBattleMapGeometries(), piece.geometry);
    m_pieces.clear();
}

bool CMapBackground::ReadBackgroundInfo(const std::string& mapText)
{
    CXMLDocment document(mapText.c_str());
    CXMLNode background = document.firstElement("Map").firstChild("BK");
    // A text without a usable element leaves the offset and folder as they were.
    if (!document.loaded() || background.isNull())
        return false;
    m_offsetX = background.attributeInt("offsetX", 0);
    m_offsetY = background.attributeInt("offsetY", 0);
    const char* dir = background.attribute("dir");
    m_dir = dir ? dir : "";
    if (!isPlainFolder(m_dir)) {
        // The pictures are then not found: the pieces show the cache's stand-in.
        m_dir.clear();
        // The offset read above stays set although the answer is false.
        return false;
    }
    return true;
}

bool CMapBackground::UsePackedPictures()
{
    const CCampManager* camps = CCampManager::getInstance();
    return camps && camps->isDlcEnabled(kPackedBackgroundPack) && theSetInfo().DLCBigMap == 1;
}

std::string CMapBackground::PicturePath(int row, int column, bool packed) const
{
    char path[512];
    // Row 1, column 2 of folder "x" gives mapitem/map/x/map_01_02.jpg, or
    // mapitem/map_1/x/map_01_02.qmx when packed.
    std::snprintf(path, sizeof path, packed ? "%s/map_1/%s/map_%02d_%02d.qmx" : "%s/map/%s/map_%02d_%02d.jpg",
                  "mapitem", m_dir.c_str(), row, column);
    return path;
}

void CMapBackground::BuildBackground()
{
    // This also keeps the divisions by the square root below from dividing by zero.
    if (m_subdivisions < 1)
        return;
    // The root is the number of sub-quads along a side: 16 gives a = 4, s = 4 and d = 0.25. Only a
    // square number makes a and s agree; with 5, s is 2 while the widths are divided by about
    // 2.24, and the grid no longer fits the piece.
    const float a = std::sqrt(static_cast<float>(m_subdivisions));
    const int s = std::max(1, static_cast<int>(a));
    const float w = m_pieceWidth / a;
    const float h = m_pieceHeight / a;
    const float d = 1.0f / a;
    const bool packed = UsePackedPictures();
    // The packed pictures are scrambled; the switch is put back after them, so no other picture of the
    // process is read as a scrambled one.
    const bool scrambled = scrambledImagesEnabled();
    if (packed)
        setScrambledImagesEnabled(true);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const float originX = static_cast<float>(m_offsetX) + static_cast<float>(c) * m_pieceWidth;
            const float originY = static_cast<float>(m_offsetY) + static_cast<float>(r) * m_pieceHeight;
            std::vector<TEffectVertex> vertices;
            vertices.reserve(static_cast<std::size_t>(m_subdivisions) * 6);
            for (int k = 0; k < m_subdivisions; ++k) {
                // With 16 sub-quads, k = 6 lies in column 2 of sub-row 1, so its texture corner is
                // (0.5, 0.25).
                const int column = k % s;
                const int subRow = k / s;
                const float x0 = originX + static_cast<float>(column) * w;
                const float y0 = originY + static_cast<float>(subRow) * h;
                const float tu = static_cast<float>(column) * d;
                const float tv = static_cast<float>(subRow) * d;
                // Two triangles split along the diagonal from top left to bottom right; the two
                // corners on it are listed twice because the vertices are not indexed.
                const float corners[6][4] = {{x0, y0, tu, tv},
                                             {x0 + w, y0, tu + d, tv},
                                             {x0 + w, y0 + h, tu + d, tv + d},
                                             {x0 + w, y0 + h, tu + d, tv + d},
                                             {x0, y0 + h, tu, tv + d},
                                             {x0, y0, tu, tv}};
                for (const auto& corner : corners) {
                    TEffectVertex v;
                    v.x = corner[0];
                    v.y = corner[1];
                    v.u = corner[2];
                    v.v = corner[3];
                    vertices.push_back(v);
                }
            }
            Piece piece;
            piece.texture = acquireBattleTexture(PicturePath(r, c, packed));
            piece.geometry = createRegisteredGeometry(getBattleMapGeometries());
            if (piece.geometry)
                piece.geometry->setVertices(vertices.data(), static_cast<int>(vertices.size()));
            // A piece is added even without a geometry, so after one build the piece of row r and
            // column c sits at r * 4 + c.
            m_pieces.push_back(piece);
        }
    }
    setScrambledImagesEnabled(scrambled);
}
