#pragma once

#include "render/CEffectGeometry.h"

#include <vector>

class CEffectMaterial;
class CEffectTexture;
struct PlistFrame;

namespace cocos2d {
class Texture2D;
}

namespace kiwa::mebattle {

// The field's design pixels: 9 x 5 cells of 123 x 129 from x = 120, y = 0, y growing downwards.
inline constexpr int kGridColumns = 9;
inline constexpr int kGridRows = 5;
inline constexpr float kCellWidth = 123.0f;
inline constexpr float kCellHeight = 129.0f;
inline constexpr float kGridLeft = 120.0f;

inline bool isGridCell(int column, int row)
{
    return column >= 0 && column < kGridColumns && row >= 0 && row < kGridRows;
}
inline float cellCentreX(int column)
{
    return static_cast<float>(column) * kCellWidth + kGridLeft + kCellWidth / 2;
}
inline float cellCentreY(int row)
{
    return static_cast<float>(row) * kCellHeight + kCellHeight / 2;
}

// The colour of the soldier digits and the soldier icon.
inline constexpr float kDigitColour[4] = {0.953f, 0.8823f, 0.7137255f, 1.0f};

// A quad of the rectangle with the frame's texture rectangle (none: all texture coordinates 0).
void rectQuad(float left, float top, float right, float bottom, float z, const float (&colour)[4],
              const PlistFrame* frame, TEffectVertex out[6]);
// An effect's picture: the frame at twice its pixel size around the point, white, depth 0.
void effectQuad(float x, float y, const PlistFrame* frame, TEffectVertex out[6]);
// Moves every vertex of the geometry by (dx, dy).
void shiftGeometry(CEffectGeometry& geometry, float dx, float dy);
// Keeps the quad's place and size and gives it the frame's texture rectangle.
void retextureQuad(CEffectGeometry& geometry, const PlistFrame& frame);

// The digits of n, one quad each of w x h centred at (x, y), in the digit colour: flag-atlas frame d, or d + 20 in
// the loss style. Any character that is not a digit shows as 0.
void buildNumberQuads(float x, float y, float w, float h, int lossStyle, int n, std::vector<TEffectVertex>& out);
// The same places for the quads already in the list (vertices / 6 of them); their texture rectangles stay.
void placeNumberQuads(float x, float y, float w, float h, std::vector<TEffectVertex>& vertices);

// One geometry drawn as triangles with the texture bound to the material's shader; nothing without a material.
void drawGeometry(CEffectMaterial* material, const CEffectTexture* texture, const CEffectGeometry* geometry);
void drawGeometry(CEffectMaterial* material, cocos2d::Texture2D* texture, const CEffectGeometry* geometry);
// A geometry of the auto-battle registry, and its release (null is ignored).
CEffectGeometry* newAutoBattleGeometry();
void releaseAutoBattleGeometry(CEffectGeometry*& geometry);

} // namespace kiwa::mebattle
