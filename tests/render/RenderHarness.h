#pragma once

#include <string>

#include "base/ccTypes.h"

namespace cocos2d {
class Image;
class Node;
class Scene;
} // namespace cocos2d
class CGameListVertical2;

// One offscreen GL window (320 x 240, design size equal) shared by every render test of the process.
namespace renderharness {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// Shows the scene for one frame, saves the frame as <screenshot dir>/<name>.png and returns it read back
// (the caller releases it); null when capturing failed.
cocos2d::Image* renderScene(cocos2d::Scene* scene, const std::string& name);

// Draws one more frame of whatever runs, saves it as <screenshot dir>/<name>.png and returns it read back (the
// caller releases it); null when capturing failed.
cocos2d::Image* captureFrame(const std::string& name);

// The pixel at scene coordinates (origin bottom left).
cocos2d::Color4B pixelAt(cocos2d::Image* image, int x, int y);

// Whether every channel is within `tolerance` of the expected colour.
bool near(const cocos2d::Color4B& actual, const cocos2d::Color4B& expected, int tolerance = 8);

std::string describe(const cocos2d::Color4B& c);

// Pixels of the shot (every second one each way) that are not near the colour at its corner: what a screen
// drew over its backdrop.
int drawnOverCorner(cocos2d::Image* shot);

// The shown row of the item index clicked as the player clicks it; false when it is not shown.
bool clickShownRow(CGameListVertical2* list, int index);

// Renders the scene as <name>.png and checks that a page drew over a good part of it.
void expectPageDrawn(cocos2d::Scene* scene, const std::string& name);

// The colour of the screens' frame panel.
extern const cocos2d::Color4B kFrameColour;
// Pixels of the box (x0..x1, y0..y1) that differ clearly from the frame colour: what a screen drew on it.
int drawnOverFrame(cocos2d::Image* image, int x0, int y0, int x1, int y1);

// The picture elements/a1/<from>.png of the loaded sheet under a second name too, for names the sheet lacks.
void borrowElementFrame(const std::string& name, const std::string& from);

// The shared window at the game's own window size (1280 x 720, design size equal) while it lives: for shots a
// person checks as the player sees them. The small size comes back afterwards.
class GameSizedWindow {
public:
    GameSizedWindow();
    ~GameSizedWindow();
    GameSizedWindow(const GameSizedWindow&) = delete;
    GameSizedWindow& operator=(const GameSizedWindow&) = delete;
};

// The shared window at another size (design size equal) while it lives; the small size comes back afterwards.
class SizedWindow {
public:
    SizedWindow(int width, int height);
    ~SizedWindow();
    SizedWindow(const SizedWindow&) = delete;
    SizedWindow& operator=(const SizedWindow&) = delete;
};

// Closes the shared window so that a test can open the game's own (one window holds the GL context at a time),
// and opens it again afterwards.
void closeSharedView();
void reopenSharedView();

// What every screen test starts from: English, the shared sheet of the screens' pictures, the shipped style
// tables and an empty open-screen stack.
void prepareScreens();

// The screens prepared, the start-up tables read and the sample stage started as a new game, the first camp
// in play the player's (as a player who takes it on the camp selection); false when the stage cannot start.
bool startSampleCampaign();

// Compares the shot with its stored picture tests/render/reference/<name>.png: at most allowedShare of the
// pixels may differ by more than the tolerance. VARKELM_UPDATE_REFERENCES=1 stores the new shot instead.
void compareWithReference(cocos2d::Image* shot, const std::string& name, int tolerance, double allowedShare);

// A node's box in window coordinates, whichever way its parents turn or flip it.
cocos2d::Rect worldBox(const cocos2d::Node* node);

// A scratch file path for pictures and sheets a test writes.
std::string assetPath(const std::string& name);

} // namespace renderharness
