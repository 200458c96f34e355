#pragma once

// Which part of the battle map the screen shows and at what zoom. The values are process-wide: the battle
// map and the battle screens read the same camera, and each battle's set-up overwrites them.

namespace cocos2d {
class Mat4;
}

struct TBattleCamera {
    float zoom = 1.0f; // map pixels per screen pixel, kept in 0.75..1.5
    float x = 0.0f;    // the point at the centre of the screen, in map pixels times scale
    float y = 0.0f;
    float visibleWidth = 1920.0f;
    float visibleHeight = 1080.0f;
    float scale = 1.0f; // the larger of the window's two scales against the design size
};

TBattleCamera& battleCamera();
// The projection the battle map draws with under the camera: map pixels (times the scale) onto the screen.
cocos2d::Mat4 BattleMapProjection();

struct TMapPoint {
    float x = 0.0f;
    float y = 0.0f;
};
struct TScreenPoint {
    int x = 0;
    int y = 0;
};

// Screen y grows downwards (pointer coordinates); map y as the map file gives it.
TMapPoint ScreenToMap(float screenX, float screenY);
// Truncates towards zero, so a round trip may lose up to one pixel.
TScreenPoint MapToScreen(float mapX, float mapY);
// Zoom into 0.75..1.5, then the view into map x -1920..2880 and y -300..2500 (times the scale). The bounds
// are fixed whatever the map's size.
void ClampCamera();
