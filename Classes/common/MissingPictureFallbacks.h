#pragma once

#include <functional>
#include <string>

namespace cocos2d {
class GLView;
class Rect;
} // namespace cocos2d

// Keeps screens usable when data is incomplete: a frame name no sheet holds shows the stand-by frame, and a
// picture file that cannot be loaded shows the stand-by picture at that picture's own size.
inline constexpr const char* kStandByFrameName = "elements/a1/information_button_1_n.png";
inline constexpr const char* kStandByPicture = "res/elements/000000.png";

// Installs both stand-ins into the engine's frame cache and sprites (the launch step calls it once).
void installMissingPictureFallbacks();

// Empty when the stand-by picture decodes, else what is wrong with it, naming the file. It stands in for every
// picture that is missing, so the start stops when it is not whole.
std::string standByPictureProblem(const char* path = kStandByPicture);

// The window of the start-up at the chosen size; when full screen is asked for and cannot be had (no display,
// no context), a window of 800 x 600. The openers default to the engine's; tests give their own.
using FullScreenOpener = std::function<cocos2d::GLView*(const std::string& title, int width, int height)>;
using WindowOpener = std::function<cocos2d::GLView*(const std::string& title, const cocos2d::Rect& rect)>;
cocos2d::GLView* openGameWindow(const std::string& title, bool fullScreen, int width, int height,
                                FullScreenOpener fullScreenOpener = nullptr, WindowOpener windowOpener = nullptr);
