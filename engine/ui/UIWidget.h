#pragma once

#include <functional>
#include <string>

#include "ui/CCProtectedNode.h"

namespace cocos2d {
class Touch;
class Event;
class Camera;
class EventListenerTouchOneByOne;
class Vec3;

namespace ui {

// The base of every widget: touch handling with hit testing, swallowing and propagation to the parents'
// interceptTouchEvent, bright and highlight states, and percent positions and sizes.
class Widget : public ProtectedNode {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    enum class BrightStyle { NONE, NORMAL, HIGHLIGHT };
    enum class TextureResType { LOCAL = 0, PLIST = 1 };
    enum class PositionType { ABSOLUTE, PERCENT };
    enum class SizeType { ABSOLUTE, PERCENT };

    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ccWidgetClickCallback = std::function<void(Ref*)>;

    static Widget* create();
    ~Widget() override;
    bool init() override;

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    void setBright(bool bright);
    bool isBright() const { return _bright; }
    virtual void setHighlighted(bool highlight);
    bool isHighlighted() const { return _highlight; }
    void setBrightStyle(BrightStyle style);
    BrightStyle getBrightStyle() const { return _brightStyle; }

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;
    void setPropagateTouchEvents(bool propagate) { _propagateTouchEvents = propagate; }
    bool isPropagateTouchEvents() const { return _propagateTouchEvents; }

    void addTouchEventListener(const ccWidgetTouchCallback& callback) { _touchEventCallback = callback; }
    void addClickEventListener(const ccWidgetClickCallback& callback) { _clickEventListener = callback; }

    // Point in world coordinates; the camera and the hit point are accepted for the engine's signature.
    virtual bool hitTest(const Vec2& pt, const Camera* camera = nullptr, Vec3* p = nullptr) const;
    // False when a clipping layout above this widget cuts the point away.
    bool isClippingParentContainsPoint(const Vec2& pt) const;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A child's touch passed up to its parents; containers (scroll views) take drags over from children here.
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);
    void propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch);

    const Vec2& getTouchBeganPosition() const { return _touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return _touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return _touchEndPosition; }

    void setPosition(const Vec2& pos) override;
    using Node::setPosition;
    void setPositionPercent(const Vec2& percent);
    const Vec2& getPositionPercent() const { return _positionPercent; }
    void setPositionType(PositionType type);
    PositionType getPositionType() const { return _positionType; }

    void setContentSize(const Size& size) override;
    virtual void setSizePercent(const Vec2& percent);
    const Vec2& getSizePercent() const { return _sizePercent; }
    void setSizeType(SizeType type);
    SizeType getSizeType() const { return _sizeType; }
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return _ignoreSize; }
    const Size& getCustomSize() const { return _customSize; }
    virtual Size getVirtualRendererSize() const { return _contentSize; }
    virtual Node* getVirtualRenderer() { return this; }
    // Lays percent-placed children out again after this widget's size changed.
    void updateSizeAndPosition(const Size& parentSize);

    float getLeftBoundary() const;
    float getBottomBoundary() const;
    float getRightBoundary() const;
    float getTopBoundary() const;

    Widget* getWidgetParent() const;
    void setCallbackName(const std::string& name) { _callbackName = name; }
    const std::string& getCallbackName() const { return _callbackName; }

    void onEnter() override;

    // A copy of this widget with its widget children: placement, size, state and listeners, plus what each
    // widget type adds in copySpecialProperties.
    Widget* clone();

protected:
    Widget() = default;
    virtual Widget* createCloneInstance();
    virtual void copyProperties(Widget* model);
    virtual void copySpecialProperties(Widget* model) {}
    virtual void copyClonedWidgetChildren(Widget* model);
    virtual void initRenderer() {}
    virtual void onSizeChanged();
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    void pushDownEvent();
    void moveEvent();
    // Check boxes toggle here, after the touch and click listeners heard the release.
    virtual void releaseUpEvent();
    void cancelUpEvent();
    bool isAncestorsEnabled() const;
    bool isAncestorsVisible() const;
    // A shown widget that is off (it or a widget above it disabled) and swallows presses holds the point.
    bool coversWhileOff(const Vec2& pt) const;
    Size parentSize() const;

    bool _enabled = true;
    bool _bright = true;
    bool _touchEnabled = false;
    bool _highlight = false;
    bool _hitted = false;
    // The press under way was stopped here while the widget was off: its move and release do nothing.
    bool _pressTakenWhileOff = false;
    bool _propagateTouchEvents = true;
    bool _swallowTouches = true;
    bool _ignoreSize = false;
    BrightStyle _brightStyle = BrightStyle::NONE;
    PositionType _positionType = PositionType::ABSOLUTE;
    SizeType _sizeType = SizeType::ABSOLUTE;
    Vec2 _positionPercent;
    Vec2 _sizePercent;
    Size _customSize;
    Vec2 _touchBeganPosition;
    Vec2 _touchMovePosition;
    Vec2 _touchEndPosition;
    EventListenerTouchOneByOne* _touchListener = nullptr;
    ccWidgetTouchCallback _touchEventCallback;
    ccWidgetClickCallback _clickEventListener;
    std::string _callbackName;
};

} // namespace ui
} // namespace cocos2d
