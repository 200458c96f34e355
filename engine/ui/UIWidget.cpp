#include "ui/UIWidget.h"

#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventListenerTouch.h"
#include "base/CCTouch.h"
#include "ui/UILayout.h"

#include <utility>

namespace cocos2d::ui {

Widget* Widget::create()
{
    auto* widget = new (std::nothrow) Widget();
    if (widget != nullptr && widget->init()) {
        widget->autorelease();
        return widget;
    }
    delete widget;
    return nullptr;
}

Widget::~Widget()
{
    setTouchEnabled(false);
}

bool Widget::init()
{
    if (!ProtectedNode::init()) return false;
    initRenderer();
    setBright(true);
    ignoreContentAdaptWithSize(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void Widget::onEnter()
{
    // Percent placement needs the parent's size, which is known once the widget is in the tree.
    if (_positionType == PositionType::PERCENT || _sizeType == SizeType::PERCENT) updateSizeAndPosition(parentSize());
    ProtectedNode::onEnter();
}

void Widget::setEnabled(bool enabled)
{
    _enabled = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright)
{
    _bright = bright;
    if (_bright) {
        _brightStyle = BrightStyle::NONE;
        setBrightStyle(BrightStyle::NORMAL);
    } else {
        onPressStateChangedToDisabled();
    }
}

void Widget::setBrightStyle(BrightStyle style)
{
    if (_brightStyle == style) return;
    _brightStyle = style;
    if (style == BrightStyle::NORMAL) onPressStateChangedToNormal();
    if (style == BrightStyle::HIGHLIGHT) onPressStateChangedToPressed();
}

void Widget::setHighlighted(bool highlight)
{
    if (highlight == _highlight) return;
    _highlight = highlight;
    if (_bright) {
        setBrightStyle(_highlight ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
    } else {
        onPressStateChangedToDisabled();
    }
}

void Widget::setTouchEnabled(bool enabled)
{
    if (enabled == _touchEnabled) return;
    _touchEnabled = enabled;
    if (_touchEnabled) {
        _touchListener = EventListenerTouchOneByOne::create();
        _touchListener->retain();
        _touchListener->setSwallowTouches(_swallowTouches);
        _touchListener->onTouchBegan = [this](Touch* t, Event* e) {
            _pressTakenWhileOff = false;
            if (onTouchBegan(t, e)) return true;
            _pressTakenWhileOff = coversWhileOff(t->getLocation());
            return _pressTakenWhileOff;
        };
        _touchListener->onTouchMoved = [this](Touch* t, Event* e) {
            if (!_pressTakenWhileOff) onTouchMoved(t, e);
        };
        _touchListener->onTouchEnded = [this](Touch* t, Event* e) {
            if (std::exchange(_pressTakenWhileOff, false)) return;
            onTouchEnded(t, e);
        };
        _touchListener->onTouchCancelled = [this](Touch* t, Event* e) {
            if (std::exchange(_pressTakenWhileOff, false)) return;
            onTouchCancelled(t, e);
        };
        if (_eventDispatcher != nullptr) _eventDispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
    } else if (_touchListener != nullptr) {
        if (_eventDispatcher != nullptr) _eventDispatcher->removeEventListener(_touchListener);
        _touchListener->release();
        _touchListener = nullptr;
    }
}

void Widget::setSwallowTouches(bool swallow)
{
    _swallowTouches = swallow;
    if (_touchListener != nullptr) _touchListener->setSwallowTouches(swallow);
}

bool Widget::isSwallowTouches() const
{
    return _swallowTouches;
}

bool Widget::hitTest(const Vec2& pt, const Camera*, Vec3*) const
{
    Vec2 local = convertToNodeSpace(pt);
    return Rect(0.f, 0.f, _contentSize.width, _contentSize.height).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& pt) const
{
    for (const Node* node = getParent(); node != nullptr; node = node->getParent()) {
        const auto* layout = dynamic_cast<const Layout*>(node);
        if (layout != nullptr && layout->isClippingEnabled() && !layout->hitTest(pt)) return false;
    }
    return true;
}

bool Widget::isAncestorsEnabled() const
{
    for (Widget* parent = getWidgetParent(); parent != nullptr; parent = parent->getWidgetParent()) {
        if (!parent->isEnabled()) return false;
    }
    return true;
}

bool Widget::isAncestorsVisible() const
{
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool Widget::coversWhileOff(const Vec2& pt) const
{
    // A control switched off is still drawn over what lies beneath it: the press stops at it, as it would at
    // any control drawn there, and nothing happens. One that lets presses through lets them through here too.
    if (!_swallowTouches || (isEnabled() && isAncestorsEnabled())) return false;
    return isAncestorsVisible() && hitTest(pt) && isClippingParentContainsPoint(pt);
}

bool Widget::onTouchBegan(Touch* touch, Event*)
{
    _hitted = false;
    if (isEnabled() && isAncestorsEnabled() && isAncestorsVisible()) {
        _touchBeganPosition = touch->getLocation();
        _hitted = hitTest(_touchBeganPosition) && isClippingParentContainsPoint(_touchBeganPosition);
    }
    if (!_hitted) return false;
    setHighlighted(true);
    if (_propagateTouchEvents) propagateTouchEvent(TouchEventType::BEGAN, this, touch);
    pushDownEvent();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*)
{
    _touchMovePosition = touch->getLocation();
    setHighlighted(hitTest(_touchMovePosition) && isClippingParentContainsPoint(_touchMovePosition));
    if (_propagateTouchEvents) propagateTouchEvent(TouchEventType::MOVED, this, touch);
    moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event*)
{
    _touchEndPosition = touch->getLocation();
    if (_propagateTouchEvents) propagateTouchEvent(TouchEventType::ENDED, this, touch);
    bool highlight = _highlight;
    setHighlighted(false);
    if (highlight) {
        releaseUpEvent();
    } else {
        cancelUpEvent();
    }
}

void Widget::onTouchCancelled(Touch* touch, Event*)
{
    setHighlighted(false);
    cancelUpEvent();
}

void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch)
{
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(event, sender, touch);
}

void Widget::propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch)
{
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(event, sender, touch);
}

void Widget::pushDownEvent()
{
    retain();
    if (_touchEventCallback) _touchEventCallback(this, TouchEventType::BEGAN);
    release();
}

void Widget::moveEvent()
{
    retain();
    if (_touchEventCallback) _touchEventCallback(this, TouchEventType::MOVED);
    release();
}

void Widget::releaseUpEvent()
{
    // A callback may remove this widget from its screen; it lives until both callbacks returned.
    retain();
    if (_touchEventCallback) _touchEventCallback(this, TouchEventType::ENDED);
    if (_clickEventListener) _clickEventListener(this);
    release();
}

void Widget::cancelUpEvent()
{
    retain();
    if (_touchEventCallback) _touchEventCallback(this, TouchEventType::CANCELED);
    release();
}

Widget* Widget::getWidgetParent() const
{
    return dynamic_cast<Widget*>(const_cast<Node*>(getParent()));
}

Size Widget::parentSize() const
{
    const Node* parent = getParent();
    if (parent == nullptr) return Size::ZERO;
    // A scroll view's children sit in its inner container, whose parent is the scroll view.
    return parent->getContentSize();
}

void Widget::setPosition(const Vec2& pos)
{
    Size ps = parentSize();
    if (ps.width > 0.f && ps.height > 0.f) {
        _positionPercent = Vec2(pos.x / ps.width, pos.y / ps.height);
    } else {
        _positionPercent = Vec2::ZERO;
    }
    ProtectedNode::setPosition(pos);
}

void Widget::setPositionPercent(const Vec2& percent)
{
    _positionPercent = percent;
    Size ps = parentSize();
    ProtectedNode::setPosition(Vec2(ps.width * percent.x, ps.height * percent.y));
}

void Widget::setPositionType(PositionType type)
{
    _positionType = type;
    if (type == PositionType::PERCENT) setPositionPercent(_positionPercent);
}

void Widget::setContentSize(const Size& size)
{
    _customSize = size;
    Size shown = _ignoreSize ? getVirtualRendererSize() : size;
    Size ps = parentSize();
    _sizePercent = Vec2(ps.width > 0.f ? _customSize.width / ps.width : 0.f,
                        ps.height > 0.f ? _customSize.height / ps.height : 0.f);
    ProtectedNode::setContentSize(shown);
    onSizeChanged();
}

void Widget::setSizePercent(const Vec2& percent)
{
    _sizePercent = percent;
    Size ps = parentSize();
    Size size(ps.width * percent.x, ps.height * percent.y);
    _customSize = size;
    ProtectedNode::setContentSize(_ignoreSize ? getVirtualRendererSize() : size);
    onSizeChanged();
}

void Widget::setSizeType(SizeType type)
{
    _sizeType = type;
    if (type == SizeType::PERCENT) setSizePercent(_sizePercent);
}

void Widget::ignoreContentAdaptWithSize(bool ignore)
{
    _ignoreSize = ignore;
    ProtectedNode::setContentSize(ignore ? getVirtualRendererSize() : _customSize);
    onSizeChanged();
}

void Widget::updateSizeAndPosition(const Size& ps)
{
    if (_sizeType == SizeType::PERCENT) {
        Size size(ps.width * _sizePercent.x, ps.height * _sizePercent.y);
        _customSize = size;
        ProtectedNode::setContentSize(_ignoreSize ? getVirtualRendererSize() : size);
        onSizeChanged();
    }
    if (_positionType == PositionType::PERCENT)
        ProtectedNode::setPosition(Vec2(ps.width * _positionPercent.x, ps.height * _positionPercent.y));
}

void Widget::onSizeChanged()
{
    for (Node* child : _children) {
        if (auto* widget = dynamic_cast<Widget*>(child)) widget->updateSizeAndPosition(_contentSize);
    }
}

float Widget::getLeftBoundary() const
{
    return getPosition().x - getAnchorPoint().x * _contentSize.width * getScaleX();
}

float Widget::getBottomBoundary() const
{
    return getPosition().y - getAnchorPoint().y * _contentSize.height * getScaleY();
}

float Widget::getRightBoundary() const
{
    return getLeftBoundary() + _contentSize.width * getScaleX();
}

float Widget::getTopBoundary() const
{
    return getBottomBoundary() + _contentSize.height * getScaleY();
}

Widget* Widget::clone()
{
    Widget* copy = createCloneInstance();
    if (copy == nullptr) return nullptr;
    copy->copyProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

Widget* Widget::createCloneInstance()
{
    return Widget::create();
}

void Widget::copyProperties(Widget* model)
{
    setEnabled(model->isEnabled());
    setVisible(model->isVisible());
    setBright(model->isBright());
    setTouchEnabled(model->isTouchEnabled());
    setSwallowTouches(model->isSwallowTouches());
    _propagateTouchEvents = model->_propagateTouchEvents;
    setLocalZOrder(model->getLocalZOrder());
    setTag(model->getTag());
    setName(model->getName());
    setCallbackName(model->getCallbackName());
    _ignoreSize = model->_ignoreSize;
    setContentSize(model->_customSize);
    _sizeType = model->_sizeType;
    _sizePercent = model->_sizePercent;
    _positionType = model->_positionType;
    setAnchorPoint(model->getAnchorPoint());
    setPosition(model->getPosition());
    _positionPercent = model->_positionPercent;
    setScaleX(model->getScaleX());
    setScaleY(model->getScaleY());
    setRotation(model->getRotation());
    setColor(model->getColor());
    setOpacity(model->getOpacity());
    _touchEventCallback = model->_touchEventCallback;
    _clickEventListener = model->_clickEventListener;
    copySpecialProperties(model);
}

void Widget::copyClonedWidgetChildren(Widget* model)
{
    for (Node* child : model->getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child)) {
            if (Widget* copy = widget->clone()) addChild(copy);
        }
    }
}

} // namespace cocos2d::ui
