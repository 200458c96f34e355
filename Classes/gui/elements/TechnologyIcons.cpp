/*
 * Adds or removes the technology sheet's frames in cocos2d's shared sprite frame cache and builds
 * the name of a single icon, so technology 12 gives "technologicon/12.png".
 */
#include "gui/elements/TechnologyIcons.h"

#include "2d/CCSpriteFrameCache.h"
#include "common/FormatText.h"

namespace {
constexpr const char* kTechnologySheet = "technologicon/technologimg.plist";
}

void loadTechnologyIcons(bool load)
{
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    if (load)
        cache->addSpriteFramesWithFile(kTechnologySheet);
    else
        cache->removeSpriteFramesFromFile(kTechnologySheet);
}

const char* technologyIconPath(char* buffer, std::size_t size, int technology)
{
    return formatText(buffer, size, "technologicon/%d.png", technology);
}
