#pragma once

namespace cocos2d {

// Facts of the display the window is on.
class Device {
public:
    // The display's dots per inch; 96 when the system does not tell (no display, an offscreen driver).
    static int getDPI();
};

} // namespace cocos2d
