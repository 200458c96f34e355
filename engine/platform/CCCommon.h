#pragma once

namespace cocos2d {

// Shows a modal message over the game window, or writes it to stderr when no window is open.
void MessageBox(const char* msg, const char* title);

} // namespace cocos2d
