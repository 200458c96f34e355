#pragma once

#include "bigmap/BigMapQuads.h"
#include "render/CEffectGeometry.h"

#include <string>
#include <vector>

class CBigMapShader;
class CEffectTexture;

// One square of the map's ground picture with its mesh of 8 x 8 cells.
struct BigMapTile {
    CEffectTexture* texture = nullptr;
    CEffectGeometry* geometry = nullptr;
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

// The big map's ground, 84 tiles of 1024 x 1024 map pixels in 12 columns and 7 rows, and over it the water:
// a triangle list tinted per vertex and textured with an animated sheet of 8 x 8 frames, 45 of them shown.
class CBigMapBackground {
public:
    static constexpr int kColumns = 12;
    static constexpr int kRows = 7;
    static constexpr int kTiles = kColumns * kRows;
    static constexpr float kTileSize = 1024.f;
    static constexpr int kWaterFrames = 45;
    static constexpr float kWaterFramesPerSecond = 20.f;
    static constexpr const char* kWaterFile = "worldmap/water/watergeometry.xml";
    static constexpr const char* kWaterPicture = "worldmap/water/Water.jpg";
    // More water than any map needs is refused rather than drawn.
    static constexpr std::size_t kMaxWaterVertices = 300000;

    static CBigMapBackground* getInstance();

    // Builds the 84 tiles and reads the water; expects an empty background.
    void loadTiles();
    void loadWater();
    void advance(float dt);
    // The tiles in view, then the water when any of it lies in view; returns the number of tiles drawn.
    int draw(CBigMapShader* shader);
    // Whether a triangle of the water overlaps the view (touching counts, as for the tiles).
    bool waterInView() const;
    void release();
    // Gives the process-wide water picture back to its cache; the next load takes it again (a new display
    // context; tests that bring their own picture).
    static void releaseWaterTexture();

    const std::vector<BigMapTile>& tiles() const { return m_tiles; }
    float waterClock() const { return m_waterClock; }
    void setWaterClock(float clock) { m_waterClock = clock; }
    const CEffectGeometry* waterGeometry() const { return m_water; }

private:
    CBigMapBackground() = default;

    std::vector<BigMapTile> m_tiles;
    float m_waterClock = 0;
    CEffectGeometry* m_water = nullptr;
    // The rectangle round each whole triangle of the water.
    std::vector<BigMapRect> m_waterReach;
};

// Tile i (1..84): its column, row and rectangle.
BigMapTile bigMapTileRect(int i);
// The picture of tile i: the upgraded scrambled set when upgraded, else the plain set.
std::string bigMapTilePath(int i, bool upgraded);
// Whether the campaign and the settings ask for the upgraded map pictures.
bool bigMapUpgradedPictures();
// The 256 vertices of a tile's strip: its 8 x 8 cells, each pixel of the tile covered once.
void buildBigMapTileMesh(const BigMapTile& tile, TEffectVertex out[256]);
// The water frame (0..44) shown at a clock of elapsed frames.
int bigMapWaterFrame(float clock);
// Reads the water file's text: one vertex per `vert` after the first, in file order; false when there is no
// water (no document, no `water` element, no `vert`).
bool readBigMapWater(const std::string& text, std::vector<TEffectVertex>& out);
