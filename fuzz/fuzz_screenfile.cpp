// Screen files can come from stage folders: any bytes must give a node tree and an animation, or null with a
// log line, without a crash, a leak or a hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "2d/CCNode.h"
#include "base/CCAutoreleasePool.h"
#include "cocostudio/CCActionTimeline.h"
#include "cocostudio/ScreenLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (cocos2d::Node* root = cocostudio::screenfile::nodeFromText(text, "fuzz.csb")) {
        if (auto* timeline = cocostudio::screenfile::timelineFromText(text, "fuzz.csb")) {
            root->runAction(timeline);
            timeline->gotoFrameAndPlay(0, true);
            for (int i = 0; i < 4; ++i)
                timeline->step(0.25f);
        }
        root->cleanup();
    }
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    return 0;
}
