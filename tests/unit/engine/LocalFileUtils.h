#pragma once

#include "platform/CCFileUtils.h"

// A FileUtils of the test's own, so the shared instance keeps its search paths.
class LocalFileUtils : public cocos2d::FileUtils {
public:
    LocalFileUtils() { init(); }
};
