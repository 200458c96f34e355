#pragma once

namespace cocos2d {
class GLView;
}

// Where a window of outer size (width, height) stands centred on a work area whose right and bottom edges are
// given: the halves of the free space, rounded toward zero.
void centredWindowPosition(int areaRight, int areaBottom, int width, int height, int& x, int& y);

// Moves the view's window to the centre of the primary display's work area; nothing for a view without one.
void centreWindowOnWorkArea(cocos2d::GLView* view);
