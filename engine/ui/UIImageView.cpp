/*
 * Shows one picture through a Scale9Sprite child and keeps that sprite fitted to the widget's
 * size. Loading, switching scale-9 and copying from a model all end in onSizeChanged, which hands
 * the size and both mode flags to fitScale9. The sprite comes from initRenderer, so the setters
 * that use it untested need that to have run.
 */
#include "ui/UIImageView.h"

#include "ui/UIScale9Sprite.h"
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
    _renderer = Scale9Sprite::create();
    // Slicing starts off to agree with _scale9, which starts false.
    _renderer->setScale9Enabled(false);
    addProtectedChild(_renderer, -1);
}

void ImageView::loadTexture(const std::string& file, TextureResType type)
{
    // An empty name keeps the current picture and file name.
    if (file.empty()) return;
    _file = file;
    loadScale9Into(_renderer, file, type, _capInsets);
    Size size = _renderer->getOriginalSize();
    if (_ignoreSize) {
        ProtectedNode::setContentSize(size);
    }
    onSizeChanged();
}

void ImageView::setScale9Enabled(bool enabled)
{
    _scale9 = enabled;
    _renderer->setScale9Enabled(enabled);
    // Turning scale-9 on also ends content adaption; turning it off does not bring adaption back.
    if (enabled) Widget::ignoreContentAdaptWithSize(false);
    onSizeChanged();
}

void ImageView::setCapInsets(const Rect& insets)
{
    _capInsets = insets;
    _renderer->setCapInsets(insets);
}

void ImageView::ignoreContentAdaptWithSize(bool ignore)
{
    // A scale-9 picture always takes the size it was given.
    if (_scale9 && ignore) return;
    Widget::ignoreContentAdaptWithSize(ignore);
}

Size ImageView::getVirtualRendererSize() const
{
    return _renderer != nullptr ? _renderer->getOriginalSize() : Size::ZERO;
}

Node* ImageView::getVirtualRenderer()
{
    return _renderer;
}

void ImageView::onSizeChanged()
{
    Widget::onSizeChanged();
    // The pointer is null until initRenderer has made the sprite.
    if (_renderer == nullptr) return;
    fitScale9(_renderer, _contentSize, _ignoreSize, _scale9);
}

Widget* ImageView::createCloneInstance()
{
    return ImageView::create();
}

void ImageView::copySpecialProperties(Widget* model)
{
    auto* view = dynamic_cast<ImageView*>(model);
    if (view == nullptr) return;
    _file = view->_file;
    _scale9 = view->_scale9;
    _capInsets = view->_capInsets;
    copyScale9Look(_renderer, view->_renderer);
    // With adaption on, the size comes from the sprite, so this has to follow the copying of its
    // look.
    if (_ignoreSize) ProtectedNode::setContentSize(getVirtualRendererSize());
    onSizeChanged();
}

} // namespace cocos2d::ui
