#include "launch/CLogo.h"

#include "launch/CLogoUI.h"

#include "2d/CCSpriteFrameCache.h"
#include "base/CCDirector.h"

namespace {

// The sheets the logos and the first screens take their frames from; the sample world keeps its shared
// interface pictures in the last one.
const char* const kLogoSheets[] = {"res/elements/plist/Plist016.plist", "res/elements/plist/Plist018.plist",
                                   "res/elements/plist/Plist031.plist", "res/elements/a1.plist"};

} // namespace

void CLogo::enter()
{
    auto* frames = cocos2d::SpriteFrameCache::getInstance();
    for (const char* sheet : kLogoSheets)
        frames->addSpriteFramesWithFile(sheet);
    cocos2d::Director::getInstance()->replaceScene(CLogoUI::createScene());
}
