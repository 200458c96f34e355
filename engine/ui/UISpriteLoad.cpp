#include "ui/UISpriteLoad.h"

#include "2d/CCSprite.h"
#include "2d/CCSpriteFrameCache.h"
#include "base/CCConsole.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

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

} // namespace cocos2d::ui
