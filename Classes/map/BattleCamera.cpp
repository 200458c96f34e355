#include "map/BattleCamera.h"

#include "math/Mat4.h"

#include <algorithm>

namespace {

constexpr float kViewLeft = 1920.0f;
constexpr float kViewAboveTop = 300.0f;
constexpr float kViewRight = 2880.0f;
constexpr float kViewBottom = 2500.0f;

} // namespace

TBattleCamera& battleCamera()
{
    static TBattleCamera camera;
    return camera;
}

TMapPoint ScreenToMap(float screenX, float screenY)
{
    const TBattleCamera& c = battleCamera();
    return {(c.x + (screenX - c.visibleWidth / 2) * c.zoom) / c.scale,
            (c.y + (c.visibleHeight / 2 - screenY) * c.zoom) / c.scale};
}

TScreenPoint MapToScreen(float mapX, float mapY)
{
    const TBattleCamera& c = battleCamera();
    const float x = (c.scale * mapX - (c.x - c.zoom * c.visibleWidth / 2)) / c.zoom;
    const float y = (c.visibleHeight * c.zoom - (c.scale * mapY - (c.y - c.visibleHeight * c.zoom / 2))) / c.zoom;
    return {static_cast<int>(x), static_cast<int>(y)};
}

void ClampCamera()
{
    TBattleCamera& c = battleCamera();
    c.zoom = std::min(std::max(c.zoom, 0.75f), 1.5f);
    // To the right the view reaches past the maps' last column (24 of 112 pixels end at 2688) by more than the
    // side buttons' width (145), so that a unit on it can be brought out from under them, where the player can
    // click it. A window wider than the bounds pins the centre to the right one.
    c.x = std::min(c.scale * kViewRight - c.zoom * c.visibleWidth / 2,
                   std::max(c.x, c.zoom * c.visibleWidth / 2 - c.scale * kViewLeft));
    // Above the map the view reaches far enough that a unit on the top row stands whole, its flag too, below
    // the battle screen's top panel (130 high); below it, far enough that the bottom rows rise clear of the
    // screen's lower panels (buttons, minimap, the deployment's unit rows), where the player must click them.
    c.y = std::min(c.scale * kViewBottom - c.zoom * c.visibleHeight / 2,
                   std::max(c.y, c.zoom * c.visibleHeight / 2 - c.scale * kViewAboveTop));
}

cocos2d::Mat4 BattleMapProjection()
{
    using cocos2d::Mat4;
    const TBattleCamera& c = battleCamera();
    Mat4 projection;
    Mat4::createOrthographicOffCenter(c.x - c.visibleWidth / 2 * c.zoom, c.x + c.visibleWidth / 2 * c.zoom,
                                      c.y + c.visibleHeight / 2 * c.zoom, c.y - c.visibleHeight / 2 * c.zoom, -2000,
                                      2000, &projection);
    Mat4 scale;
    Mat4::createScale(c.scale, c.scale, 1, &scale);
    return projection * scale;
}
