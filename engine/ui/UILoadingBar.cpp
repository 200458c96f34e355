/*
 * Shows a percentage as the visible part of one Scale9Sprite held as a protected child. Loading a
 * picture, toggling scale-9 and copying from a model all end in onSizeChanged, which stores the
 * full bar length, scales the sprite, then runs placeRenderer and showPercent. A new direction
 * repeats those last two steps, and a new percent only the final one. The setters rely on the
 * sprite that initRenderer creates.
 */
#include "ui/UILoadingBar.h"

#include <algorithm>

#include "ui/UIScale9Sprite.h"
#include "ui/UISpriteLoad.h"

namespace cocos2d::ui {

LoadingBar* LoadingBar::create()
{
    auto* bar = new (std::nothrow) LoadingBar();
    if (bar != nullptr && bar->init()) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

LoadingBar* LoadingBar::create(const std::string& textureName, float percentage)
{
    return create(textureName, TextureResType::LOCAL, percentage);
}

LoadingBar* LoadingBar::create(const std::string& textureName, TextureResType texType, float percentage)
{
    LoadingBar* bar = create();
    if (bar == nullptr) return nullptr;
    bar->loadTexture(textureName, texType);
    bar->setPercent(percentage);
    return bar;
}

bool LoadingBar::init()
{
    return Widget::init();
}

void LoadingBar::initRenderer()
{
    _barRenderer = Scale9Sprite::create();
    _barRenderer->setScale9Enabled(false);
    addProtectedChild(_barRenderer, -1);
    _barRenderer->setAnchorPoint(Vec2(0.f, 0.5f));
}

void LoadingBar::setDirection(Direction direction)
{
    if (_direction == direction) return;
    _direction = direction;
    placeRenderer();
    showPercent();
}

void LoadingBar::loadTexture(const std::string& texture, TextureResType texType)
{
    if (texture.empty()) return;
    loadScale9Into(_barRenderer, texture, texType, _capInsets);
    _barRendererTextureSize = _barRenderer->getOriginalSize();
    // Goes past Widget's own setContentSize; the explicit onSizeChanged call below then rescales
    // and places the sprite for the new picture.
    if (_ignoreSize) ProtectedNode::setContentSize(_barRendererTextureSize);
    onSizeChanged();
}

void LoadingBar::setPercent(float percent)
{
    percent = std::clamp(percent, 0.f, 100.f);
    // Compared after clamping, so asking for 120 on a full bar does no work.
    if (percent == _percent) return;
    _percent = percent;
    showPercent();
}

void LoadingBar::setScale9Enabled(bool enabled)
{
    if (_scale9Enabled == enabled) return;
    _scale9Enabled = enabled;
    _barRenderer->setScale9Enabled(enabled);
    // Calls Widget directly: the override below would drop a true while scale-9 is on, and would
    // overwrite the caller's choice kept in _prevIgnoreSize.
    Widget::ignoreContentAdaptWithSize(adaptionForScale9(enabled, _ignoreSize, _prevIgnoreSize));
    onSizeChanged();
}

void LoadingBar::ignoreContentAdaptWithSize(bool ignore)
{
    if (_scale9Enabled && ignore) return;
    Widget::ignoreContentAdaptWithSize(ignore);
    _prevIgnoreSize = ignore;
}

void LoadingBar::setCapInsets(const Rect& capInsets)
{
    _capInsets = capInsets;
    _barRenderer->setCapInsets(capInsets);
}

Size LoadingBar::getVirtualRendererSize() const
{
    return _barRendererTextureSize;
}

Node* LoadingBar::getVirtualRenderer()
{
    return _barRenderer;
}

void LoadingBar::onSizeChanged()
{
    Widget::onSizeChanged();
    if (_barRenderer == nullptr) return;
    _totalLength = _contentSize.width;
    const Size& picture = _barRendererTextureSize;
    // Scale-9 takes its size from showPercent, so it stays unscaled; an empty picture does too,
    // which avoids dividing by zero.
    if (_scale9Enabled || picture.width <= 0.f || picture.height <= 0.f) {
        _barRenderer->setScale(1.f);
    } else if (!_ignoreSize) {
        // A 200 x 20 picture in a 300 x 40 bar is scaled by 1.5 and 2.
        _barRenderer->setScale(_contentSize.width / picture.width, _contentSize.height / picture.height);
    } else {
        _barRenderer->setScale(1.f);
    }
    placeRenderer();
    showPercent();
}

void LoadingBar::placeRenderer()
{
    bool right = _direction == Direction::RIGHT;
    // The anchor sits on the end that stays put, so a shorter fill pulls in only the opposite end.
    _barRenderer->setAnchorPoint(Vec2(right ? 1.f : 0.f, 0.5f));
    _barRenderer->setPosition(Vec2(right ? _totalLength : 0.f, _contentSize.height / 2.f));
    _barRenderer->setFlippedX(right && !_scale9Enabled);
}

void LoadingBar::showPercent()
{
    // At 25 percent of a 200 long bar, scale-9 makes the sprite 50 wide, while a plain picture is
    // cropped to the fraction 0.25.
    float fraction = _percent / 100.f;
    if (_scale9Enabled) {
        sliceScale9(_barRenderer, Size(_totalLength * fraction, _contentSize.height));
    } else {
        cropScale9(_barRenderer, fraction);
    }
}

Widget* LoadingBar::createCloneInstance()
{
    return LoadingBar::create();
}

void LoadingBar::copySpecialProperties(Widget* model)
{
    auto* bar = dynamic_cast<LoadingBar*>(model);
    if (bar == nullptr) return;
    // Fields are written directly and laid out once by the closing onSizeChanged, which needs all
    // of them in place.
    _scale9Enabled = bar->_scale9Enabled;
    _prevIgnoreSize = bar->_prevIgnoreSize;
    _capInsets = bar->_capInsets;
    copyScale9Look(_barRenderer, bar->_barRenderer);
    _barRendererTextureSize = bar->_barRendererTextureSize;
    _direction = bar->_direction;
    _percent = bar->_percent;
    if (_ignoreSize) ProtectedNode::setContentSize(_barRendererTextureSize);
    onSizeChanged();
}

} // namespace cocos2d::ui
