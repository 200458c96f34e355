#include "ui/UISpriteLoad.h"

#include <algorithm>

#include "2d/CCSprite.h"
#include "2d/CCSpriteFrameCache.h"
#include "base/CCConsole.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"
#include "ui/UIScale9Sprite.h"

namespace cocos2d::ui {

bool loadSpriteInto(Sprite* sprite, const std::string& file, Widget::TextureResType type)
{
    if (sprite == nullptr || file.empty()) return false;
    if (type == Widget::TextureResType::PLIST) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(file);
        if (frame == nullptr) {
            log("ui: no sprite frame \"%s\"", file.c_str());
            return false;
        }
        sprite->setSpriteFrame(frame);
        return true;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) texture = Sprite::getMissingTexture(file);
    if (texture == nullptr) {
        log("ui: no picture \"%s\"", file.c_str());
        return false;
    }
    sprite->setTexture(texture);
    Size s = texture->getContentSize();
    sprite->setTextureRect(Rect(0.f, 0.f, s.width, s.height));
    return true;
}

void fitSprite(Sprite* sprite, const Size& size, bool adapt)
{
    sprite->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
    const Size& s = sprite->getContentSize();
    if (adapt || s.width <= 0.f || s.height <= 0.f) {
        sprite->setScale(1.f);
    } else {
        sprite->setScale(size.width / s.width, size.height / s.height);
    }
}

bool loadScale9Into(Scale9Sprite* sprite, const std::string& file, Widget::TextureResType type,
                    const Rect& capInsets)
{
    if (sprite == nullptr || file.empty()) return false;
    if (type == Widget::TextureResType::PLIST) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(file);
        if (frame == nullptr) {
            log("ui: no sprite frame \"%s\"", file.c_str());
            return false;
        }
        sprite->setSpriteFrame(frame, capInsets);
        return true;
    }
    Sprite* picture = Sprite::create();
    if (picture == nullptr || !loadSpriteInto(picture, file, type)) return false;
    return sprite->updateWithSprite(picture, picture->getTextureRect(), false, capInsets);
}

void fitScale9(Scale9Sprite* sprite, const Size& size, bool adapt, bool scale9)
{
    sprite->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
    if (scale9) {
        sprite->setScale(1.f);
        sprite->setPreferredSize(size);
        return;
    }
    sprite->setPreferredSize(sprite->getOriginalSize());
    const Size& s = sprite->getOriginalSize();
    if (adapt || s.width <= 0.f || s.height <= 0.f) {
        sprite->setScale(1.f);
    } else {
        sprite->setScale(size.width / s.width, size.height / s.height);
    }
}

void cropScale9(Scale9Sprite* sprite, float fraction)
{
    Sprite* picture = sprite != nullptr ? sprite->getSprite() : nullptr;
    if (picture == nullptr) return;
    Rect whole = picture->getTextureRect();
    whole.size.width *= std::clamp(fraction, 0.f, 1.f);
    sprite->updateWithSprite(picture, whole, picture->isTextureRectRotated(), sprite->getCapInsets());
}

void sliceScale9(Scale9Sprite* sprite, const Size& size)
{
    if (sprite == nullptr) return;
    // Slices come from the whole picture, which an earlier plain look may have cut short.
    cropScale9(sprite, 1.f);
    sprite->setPreferredSize(size);
}

bool adaptionForScale9(bool scale9, bool adaptingNow, bool& before)
{
    if (!scale9) return before;
    before = adaptingNow;
    return false;
}

void copySpriteLook(Sprite* to, const Sprite* from)
{
    if (to == nullptr || from == nullptr || from->getTexture() == nullptr) return;
    to->setSpriteFrame(from->getSpriteFrame());
}

void copyScale9Look(Scale9Sprite* to, const Scale9Sprite* from)
{
    Sprite* picture = from != nullptr ? from->getSprite() : nullptr;
    if (to == nullptr || picture == nullptr) return;
    to->setScale9Enabled(from->isScale9Enabled());
    to->updateWithSprite(picture, picture->getTextureRect(), picture->isTextureRectRotated(), from->getCapInsets());
}

} // namespace cocos2d::ui
