/*
 * Draws a container's background, stacks its children and clips them to its rectangle. Background
 * setters store a value and refresh the nodes at once, while layout changes only mark
 * _doLayoutDirty, which visit acts on before drawing. With clipping on under OpenGL, visit puts
 * the widget's drawing between two render commands: the first saves the scissor and narrows it,
 * the second restores it. Their callbacks use this layout when the renderer runs them, so it must
 * still exist then.
 */
#include "ui/UILayout.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "2d/CCLayerColor.h"
#include "2d/CCSprite.h"
#include "base/CCDirector.h"
#include "platform/CCGLView.h"
#include "renderer/CCGLBackend.h"
#include "renderer/CCRenderer.h"
#include "ui/UIScale9Sprite.h"
#include "ui/UISpriteLoad.h"

namespace cocos2d::ui {

Layout* Layout::create()
{
    auto* layout = new (std::nothrow) Layout();
    if (layout != nullptr && layout->init()) {
        layout->autorelease();
        return layout;
    }
    delete layout;
    return nullptr;
}

bool Layout::init()
{
    if (!Widget::init()) return false;
    // With adaption off, the layout keeps the size it is given.
    ignoreContentAdaptWithSize(false);
    setContentSize(Size::ZERO);
    setAnchorPoint(Vec2::ZERO);
    return true;
}

void Layout::setLayoutType(Type type)
{
    _layoutType = type;
    _doLayoutDirty = true;
}

void Layout::doLayout()
{
    // Cleared before the early return, so an ABSOLUTE or RELATIVE layout does not come back here
    // on every visit.
    _doLayoutDirty = false;
    if (_layoutType != Type::VERTICAL && _layoutType != Type::HORIZONTAL) return;
    // A vertical stack starts at the top because y grows upward. In a layout 100 high, two
    // unscaled children 30 high with anchor y 0.5 move the cursor to 70 and 40 and get y 85 and
    // 55.
    float cursor = _layoutType == Type::VERTICAL ? _contentSize.height : 0.f;
    for (Node* child : _children) {
        auto* widget = dynamic_cast<Widget*>(child);
        // Hidden widgets take up no room in the stack, and children that are not widgets keep
        // their own positions.
        if (widget == nullptr || !widget->isVisible()) continue;
        const Size& s = widget->getContentSize();
        const Vec2& ap = widget->getAnchorPoint();
        float sx = widget->getScaleX(), sy = widget->getScaleY();
        if (_layoutType == Type::VERTICAL) {
            cursor -= s.height * sy;
            widget->setPosition(Vec2(ap.x * s.width * sx, cursor + ap.y * s.height * sy));
        } else {
            // Children in a row line up along the top edge: with height 100, an unscaled child 40
            // high with anchor y 0.25 gets y 70.
            widget->setPosition(Vec2(cursor + ap.x * s.width * sx, _contentSize.height - (1.f - ap.y) * s.height * sy));
            cursor += s.width * sx;
        }
    }
}

void Layout::setBackGroundColorType(BackGroundColorType type)
{
    _colorType = type;
    updateBackground();
}

void Layout::setBackGroundColor(const Color3B& color)
{
    _bgColor = color;
    updateBackground();
}

void Layout::setBackGroundColorOpacity(GLubyte opacity)
{
    _bgOpacity = opacity;
    updateBackground();
}

void Layout::setBackGroundImage(const std::string& file, TextureResType type)
{
    _bgImageFile = file;
    _bgImageType = type;
    if (_bgImage != nullptr) {
        removeProtectedChild(_bgImage);
        _bgImage = nullptr;
    }
    // An empty name just removes the picture, which has already happened above.
    if (file.empty()) return;
    auto* picture = Scale9Sprite::create();
    // The sprite becomes a child only after it has loaded, so _bgImage is either null or a loaded
    // picture.
    if (picture == nullptr || !loadScale9Into(picture, file, type, _bgCapInsets)) return;
    _bgImage = picture;
    _bgImage->setScale9Enabled(_bgScale9);
    addProtectedChild(_bgImage, -1);
    updateBackground();
}

void Layout::setBackGroundImageScale9Enabled(bool enabled)
{
    _bgScale9 = enabled;
    if (_bgImage != nullptr) _bgImage->setScale9Enabled(enabled);
    updateBackground();
}

void Layout::setBackGroundImageCapInsets(const Rect& insets)
{
    _bgCapInsets = insets;
    if (_bgImage != nullptr) _bgImage->setCapInsets(insets);
    updateBackground();
}

void Layout::updateBackground()
{
    if (_colorType == BackGroundColorType::NONE) {
        if (_colorRender != nullptr) {
            removeProtectedChild(_colorRender);
            _colorRender = nullptr;
        }
    } else {
        if (_colorRender == nullptr) {
            // The colour layer is made on first need, at z-order -2 so that it lies behind the
            // picture at -1.
            _colorRender = LayerColor::create();
            addProtectedChild(_colorRender, -2);
        }
        _colorRender->setContentSize(_contentSize);
        _colorRender->setColor(_bgColor);
        _colorRender->setOpacity(_bgOpacity);
    }
    // A scale-9 picture is sliced to the layout's size (its corners and edges keep their pixels); any other
    // sits in the middle at its own size.
    if (_bgImage != nullptr) fitScale9(_bgImage, _contentSize, !_bgScale9, _bgScale9);
}

void Layout::onSizeChanged()
{
    Widget::onSizeChanged();
    updateBackground();
    // A column starts at the layout's height and a row hangs from it, so a new size makes the old
    // positions stale.
    _doLayoutDirty = true;
}

void Layout::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    if (!_visible) return;
    // Children are placed before they are drawn, so a pending layout shows in this same pass.
    if (_doLayoutDirty) doLayout();
    // The callbacks below make GL calls directly, so that path is taken only on the OpenGL
    // backend.
    if (!_clippingEnabled || !isOpenGLBackend()) {
        Widget::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // Scissor clipping: the rectangle in world space, cut by any scissor already on (a clipping parent).
    _beforeClip.init(_globalZOrder);
    // The scissor follows the layout's corners on screen; the one it cuts into is keyed by the layouts around.
    const Vec2 corners[2] = {convertToWorldSpace(Vec2::ZERO),
                             convertToWorldSpace(Vec2(_contentSize.width, _contentSize.height))};
    _beforeClip.setContentKey(foldContentKey(kContentKeySeed, corners, sizeof corners));
    _beforeClip.func = [this] {
        GLView* view = Director::getInstance()->getOpenGLView();
        if (view == nullptr) return;
        // The scissor is saved when the command runs, not during visit, because a clipping parent
        // sets its own scissor from a command queued earlier.
        _scissorWasOn = view->isScissorEnabled();
        _scissorBefore = view->getScissorRect();
        Vec2 origin = convertToWorldSpace(Vec2::ZERO);
        Vec2 corner = convertToWorldSpace(Vec2(_contentSize.width, _contentSize.height));
        // The minimum and the absolute difference keep the size positive when a negative scale
        // swaps the corners: (300, 200) and (100, 50) give origin (100, 50) and size 200 by 150.
        Rect clip(std::min(origin.x, corner.x), std::min(origin.y, corner.y), std::abs(corner.x - origin.x),
                  std::abs(corner.y - origin.y));
        if (_scissorWasOn) {
            float x0 = std::max(clip.getMinX(), _scissorBefore.getMinX());
            float y0 = std::max(clip.getMinY(), _scissorBefore.getMinY());
            float x1 = std::min(clip.getMaxX(), _scissorBefore.getMaxX());
            float y1 = std::min(clip.getMaxY(), _scissorBefore.getMaxY());
            // Rectangles that do not overlap give an empty clip, not a negative size: x from 0 to
            // 100 against 150 to 250 would give width -50, which becomes 0.
            clip = Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
        }
        glEnable(GL_SCISSOR_TEST);
        view->setScissorInPoints(clip.origin.x, clip.origin.y, clip.size.width, clip.size.height);
    };
    renderer->addCommand(&_beforeClip);
    Widget::visit(renderer, parentTransform, parentFlags);
    _afterClip.init(_globalZOrder);
    // It only puts back what the matching one found.
    _afterClip.setContentKey(0);
    _afterClip.func = [this] {
        GLView* view = Director::getInstance()->getOpenGLView();
        // A nested layout hands the parent's rectangle back; one that found no scissor on turns
        // the test off.
        if (_scissorWasOn && view != nullptr) {
            view->setScissorInPoints(_scissorBefore.origin.x, _scissorBefore.origin.y, _scissorBefore.size.width,
                                     _scissorBefore.size.height);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
    };
    renderer->addCommand(&_afterClip);
}

Widget* Layout::createCloneInstance()
{
    return Layout::create();
}

void Layout::copySpecialProperties(Widget* model)
{
    auto* layout = dynamic_cast<Layout*>(model);
    if (layout == nullptr) return;
    // Scale-9 and the cap insets are copied first because setBackGroundImage reads both when it
    // builds the new sprite.
    setBackGroundImageScale9Enabled(layout->_bgScale9);
    setBackGroundImageCapInsets(layout->_bgCapInsets);
    if (!layout->_bgImageFile.empty()) setBackGroundImage(layout->_bgImageFile, layout->_bgImageType);
    // The colour fields are assigned directly, so a single updateBackground applies all three.
    _colorType = layout->_colorType;
    _bgColor = layout->_bgColor;
    _bgOpacity = layout->_bgOpacity;
    updateBackground();
    setClippingEnabled(layout->_clippingEnabled);
    setClippingType(layout->_clippingType);
    setLayoutType(layout->_layoutType);
}

} // namespace cocos2d::ui
