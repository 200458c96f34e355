/*
 * Covers the start-up's picture and window failures. Two providers given to the engine answer for
 * missing frames and textures, a separate check decodes the stand-by picture they lean on, and the
 * window opener falls back from full screen to a window while keeping the platform's full-screen
 * flag in step with the result.
 */
#include "common/MissingPictureFallbacks.h"

#include "2d/CCSprite.h"
#include "2d/CCSpriteFrameCache.h"
#include "math/CCGeometry.h"
#include "platform/Platform.h"
#include "platform/CCGLViewImpl.h"
#include "platform/CCImage.h"
#include "renderer/CCTextureCache.h"

void installMissingPictureFallbacks()
{
    auto* frames = cocos2d::SpriteFrameCache::getInstance();
    // The cache answers names with an alias itself; this is asked only for names without one.
    frames->setMissingFrameProvider([frames](const std::string& name) -> cocos2d::SpriteFrame* {
        // The lookup below comes back to this provider when the stand-by frame itself is absent;
        // without this test it would recurse without end.
        if (name == kStandByFrameName)
            return nullptr;
        return frames->getSpriteFrameByName(kStandByFrameName);
    });
    cocos2d::Sprite::setMissingTextureProvider(
        [](const std::string&) { return cocos2d::TextureCache::getInstance()->addImage(kStandByPicture); });
}

std::string standByPictureProblem(const char* path)
{
    auto* picture = new cocos2d::Image;
    const bool decoded = picture->initWithImageFile(path);
    // The image was created with one reference held here, so it is released whether or not
    // decoding worked.
    picture->release();
    if (decoded)
        return std::string();
    return std::string("A game data file is damaged: \"") + path + "\" is not a picture the game can read.";
}

cocos2d::GLView* openGameWindow(const std::string& title, bool fullScreen, int width, int height,
                                FullScreenOpener fullScreenOpener, WindowOpener windowOpener)
{
    if (!fullScreenOpener)
        fullScreenOpener = [](const std::string& t, int w, int h) -> cocos2d::GLView* {
            return cocos2d::GLViewImpl::createWithFullScreenSize(t, w, h);
        };
    if (!windowOpener)
        windowOpener = [](const std::string& t, const cocos2d::Rect& r) -> cocos2d::GLView* {
            return cocos2d::GLViewImpl::createWithRect(t, r, 1.0f, false);
        };
    // The input boxes ask in the game's own screens only when a full-screen view really opened.
    platform::setFullScreenFlag(false);
    if (!fullScreen)
        return windowOpener(title, cocos2d::Rect(0, 0, width, height));
    if (cocos2d::GLView* view = fullScreenOpener(title, width, height)) {
        platform::setFullScreenFlag(true);
        return view;
    }
    // A null from this last attempt goes to the caller unchanged, with the full-screen flag still
    // false.
    return windowOpener(title, cocos2d::Rect(0, 0, 800, 600));
}
