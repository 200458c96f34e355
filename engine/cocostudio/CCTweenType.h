#pragma once

namespace cocos2d::tweenfunc {

// How a key frame moves towards the next one. Screen animations only ever ease linearly.
enum TweenType { CUSTOM_EASING = -1, Linear = 0 };

} // namespace cocos2d::tweenfunc
