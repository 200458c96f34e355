#pragma once

#include <string>
#include <vector>

class CEffectGeometry;
class CEffectTexture;

// The large picture a battle map with a "BK" element shows in place of its tiles: 3 rows of 4 square pieces
// from the map file's offset, each one textured geometry made of sub-quads.
class CMapBackground {
public:
    static constexpr int kRows = 3;
    static constexpr int kColumns = 4;

    struct Piece {
        CEffectTexture* texture = nullptr;
        CEffectGeometry* geometry = nullptr; // in the battle-map geometry registry
    };

    // subdivisions: sub-quads per piece, a square number.
    CMapBackground(float pieceWidth, float pieceHeight, int subdivisions);
    ~CMapBackground();
    CMapBackground(const CMapBackground&) = delete;
    CMapBackground& operator=(const CMapBackground&) = delete;

    // Reads the offset and the picture folder of the map text's "BK"; false when the text has none.
    bool ReadBackgroundInfo(const std::string& mapText);
    // Loads the twelve pictures and builds their geometries; a missing picture gets the cache's stand-in.
    void BuildBackground();
    // The picture of a piece: the packed variant when the content pack and the setting ask for it.
    std::string PicturePath(int row, int column, bool packed) const;
    // Whether the packed ("qmx") pictures are used: content pack 4 on and the setting DLCBigMap 1.
    static bool UsePackedPictures();

    const std::vector<Piece>& Pieces() const { return m_pieces; }
    int OffsetX() const { return m_offsetX; }
    int OffsetY() const { return m_offsetY; }
    const std::string& Folder() const { return m_dir; }

private:
    int m_offsetX = 0;
    int m_offsetY = 0;
    std::string m_dir;
    float m_pieceWidth;
    float m_pieceHeight;
    int m_subdivisions;
    std::vector<Piece> m_pieces;
};
