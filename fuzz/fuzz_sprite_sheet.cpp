#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "2d/CCSpriteFrameCache.h"
#include "renderer/CCTexture2D.h"

// Sprite sheets are plain text files beside their pictures; a broken one must add nothing or valid frames.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static cocos2d::Texture2D* texture = [] {
        auto* t = new cocos2d::Texture2D();
        std::vector<unsigned char> pixels(16 * 16 * 4, 0);
        t->initWithData(pixels.data(), ssize_t(pixels.size()), cocos2d::Texture2D::PixelFormat::RGBA8888, 16, 16,
                        cocos2d::Size(16, 16));
        return t;
    }();
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFileContent(std::string(reinterpret_cast<const char*>(data), size), texture);
    cache->removeSpriteFrames();
    return 0;
}
