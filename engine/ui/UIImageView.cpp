#include "ui/UIImageView.h"

#include "2d/CCSprite.h"
#include "ui/UISpriteLoad.h"

namespace cocos2d::ui {

ImageView* ImageView::create()
{
    auto* view = new (std::nothrow) ImageView();
    if (view != nullptr && view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

ImageView* ImageView::create(const std::string& file, TextureResType type)
{
    ImageView* view = create();
    if (view != nullptr) view->loadTexture(file, type);
    return view;
}

bool ImageView::init()
{
    return Widget::init();
}

void ImageView::initRenderer()
{
    _renderer = Sprite::create();
    addProtectedChild(_renderer, -1);
}

void ImageView::loadTexture(const std::string& file, TextureResType type)
{
    if (file.empty()) return;
    _file = file;
    loadSpriteInto(_renderer, file, type);
    Size size = _renderer->getContentSize();
    if (_ignoreSize) {
        ProtectedNode::setContentSize(size);
    }
    onSizeChanged();
}

void ImageView::setScale9Enabled(bool enabled)
{
    _scale9 = enabled;
    if (enabled) Widget::ignoreContentAdaptWithSize(false);
    onSizeChanged();
}

void ImageView::ignoreContentAdaptWithSize(bool ignore)
{
    // A scale-9 picture always takes the size it was given.
    if (_scale9 && ignore) return;
    Widget::ignoreContentAdaptWithSize(ignore);
}

Size ImageView::getVirtualRendererSize() const
{
    return _renderer != nullptr ? _renderer->getContentSize() : Size::ZERO;
}

Node* ImageView::getVirtualRenderer()
{
    return _renderer;
}

void ImageView::onSizeChanged()
{
    Widget::onSizeChanged();
    if (_renderer == nullptr) return;
    fitSprite(_renderer, _contentSize, _ignoreSize);
}

} // namespace cocos2d::ui
