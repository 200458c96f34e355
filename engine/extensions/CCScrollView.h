#pragma once

#include "2d/CCLayer.h"
#include "renderer/CCCustomCommand.h"

namespace cocos2d {
class Action;
class EventListenerTouchOneByOne;
class Touch;
class Event;

namespace extension {
class ScrollView;

// Told when the content of a scroll view moved or changed its zoom.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
    virtual void scrollViewDidZoom(ScrollView* view) {}
};

// A viewport of a fixed view size onto a container node that the user drags. The content offset is the
// container's position; the content size is the container's size. Past the ends the content may bounce back;
// drawing is clipped to the view.
class ScrollView : public Layer {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL, BOTH };

    // A null container gets an empty layer.
    static ScrollView* create(Size size, Node* container = nullptr);
    static ScrollView* create();
    ~ScrollView() override;
    bool init() override;
    bool initWithViewSize(Size size, Node* container = nullptr);

    // Without bounce the offset is kept between minContainerOffset and maxContainerOffset.
    void setContentOffset(Vec2 offset, bool animated = false);
    Vec2 getContentOffset();
    // Moves the content there in dt seconds, telling the delegate each frame.
    void setContentOffsetInDuration(Vec2 offset, float dt);
    void stopAnimatedContentOffset();

    // The zoom is kept between the minimum and maximum scale and keeps the view's centre in place.
    void setZoomScale(float s);
    float getZoomScale();
    void setMinScale(float minScale) { _minScale = minScale; }
    void setMaxScale(float maxScale) { _maxScale = maxScale; }

    // The offsets that put the content's far end and its near end (left, bottom) at the view's edge.
    Vec2 minContainerOffset();
    Vec2 maxContainerOffset();

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchListener != nullptr; }
    void setSwallowTouches(bool needSwallow);
    bool isDragging() const { return _dragging; }
    bool isTouchMoved() const { return _touchMoved; }
    bool isBounceable() const { return _bounceable; }
    void setBounceable(bool bounceable) { _bounceable = bounceable; }

    Size getViewSize() const { return _viewSize; }
    void setViewSize(Size size);
    Node* getContainer() { return _container; }
    void setContainer(Node* container);
    Direction getDirection() const { return _direction; }
    virtual void setDirection(Direction direction) { _direction = direction; }
    ScrollViewDelegate* getDelegate() { return _delegate; }
    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    // Recomputes how far the content may be pulled past its ends.
    void updateInset();
    bool isClippingToBounds() { return _clippingToBounds; }
    void setClippingToBounds(bool clippingToBounds) { _clippingToBounds = clippingToBounds; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // The content size is the container's.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const override;

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
    bool hasVisibleParents() const;

protected:
    ScrollView() = default;
    void relocateContainer(bool animated);
    void deaccelerateScrolling(float dt);
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll(Node* node);
    // The view's rectangle in world space: what the content is clipped to and where touches are taken.
    Rect getViewRect();
    // The scissor for the content: the view's rectangle, cut by the scissor already on (empty when they miss).
    Rect clippingRect(const Rect* parentScissor);
    // An offset kept within the ends; content smaller than the view sits at its left and top.
    Vec2 clampedOffset(const Vec2& offset, bool horizontal, bool vertical);
    void onBeforeDraw();
    void onAfterDraw();

    ScrollViewDelegate* _delegate = nullptr;
    Direction _direction = Direction::BOTH;
    bool _dragging = false;
    Node* _container = nullptr;
    bool _touchMoved = false;
    Vec2 _scrollDistance;
    Vec2 _touchPoint;
    Touch* _touch = nullptr;
    Size _viewSize;
    float _minScale = 1.f;
    float _maxScale = 1.f;
    Vec2 _minInset;
    Vec2 _maxInset;
    bool _bounceable = true;
    bool _clippingToBounds = true;
    EventListenerTouchOneByOne* _touchListener = nullptr;
    Action* _animatedScroll = nullptr;
    CustomCommand _beforeDrawCommand;
    CustomCommand _afterDrawCommand;
    bool _scissorRestored = false;
    Rect _parentScissorRect;
};

} // namespace extension
} // namespace cocos2d
