#pragma once

#include <deque>
#include <functional>
#include <string>

#include "ui/UILayout.h"

namespace cocos2d {
class Vec3;

namespace ui {
class ScrollViewBar;

// A clipping window onto a larger inner container. Children added to the view go into the container, which the
// user drags (with inertia and an optional bounce past the ends) and code scrolls or jumps. Drags that start on
// a child button are taken over once they pass a small distance; the button then sees a cancel, not a click.
// Auto-scrolling runs in update(), so the view must be in a running scene.
class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLL_TO_TOP,
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
        SCROLLING,
        BOUNCE_TOP,
        BOUNCE_BOTTOM,
        BOUNCE_LEFT,
        BOUNCE_RIGHT,
        CONTAINER_MOVED,
        SCROLLING_BEGAN,
        SCROLLING_ENDED,
        AUTOSCROLL_ENDED
    };
    using ccScrollViewCallback = std::function<void(Ref*, EventType)>;

    static ScrollView* create();
    ~ScrollView() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    virtual void setDirection(Direction dir);
    Direction getDirection() const { return _direction; }
    Layout* getInnerContainer() const { return _innerContainer; }

    // The inner container is never smaller than the view; a new size puts its top left at the view's top left.
    virtual void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // Raises CONTAINER_MOVED (and the bounce events when bouncing); a position equal to the current one is ignored.
    virtual void setInnerContainerPosition(const Vec2& pos);
    const Vec2& getInnerContainerPosition() const;

    void stopScroll();
    void stopAutoScroll();
    void stopOverallScroll();
    bool isScrolling() const { return _scrolling; }
    bool isAutoScrolling() const { return _autoScrolling; }

    void scrollToBottom(float timeInSec, bool attenuated);
    void scrollToTop(float timeInSec, bool attenuated);
    void scrollToLeft(float timeInSec, bool attenuated);
    void scrollToRight(float timeInSec, bool attenuated);
    void scrollToTopLeft(float timeInSec, bool attenuated);
    void scrollToTopRight(float timeInSec, bool attenuated);
    void scrollToBottomLeft(float timeInSec, bool attenuated);
    void scrollToBottomRight(float timeInSec, bool attenuated);
    // 0 is the top (vertical) or the left (horizontal) end, 100 the other.
    void scrollToPercentVertical(float percent, float timeInSec, bool attenuated);
    void scrollToPercentHorizontal(float percent, float timeInSec, bool attenuated);
    void scrollToPercentBothDirection(const Vec2& percent, float timeInSec, bool attenuated);

    virtual void jumpToBottom();
    virtual void jumpToTop();
    virtual void jumpToLeft();
    virtual void jumpToRight();
    virtual void jumpToTopLeft();
    virtual void jumpToTopRight();
    virtual void jumpToBottomLeft();
    virtual void jumpToBottomRight();
    virtual void jumpToPercentVertical(float percent);
    virtual void jumpToPercentHorizontal(float percent);
    virtual void jumpToPercentBothDirection(const Vec2& percent);

    // 0 when the content fits the view in that direction.
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;
    Vec2 getScrolledPercentBothDirection() const;

    void addEventListener(const ccScrollViewCallback& callback) { _eventCallback = callback; }

    // Children live in the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void removeChild(Node* child, bool cleanup = true) override;
    Vector<Node*>& getChildren() override;
    const Vector<Node*>& getChildren() const override;
    ptrdiff_t getChildrenCount() const override;
    Node* getChildByTag(int tag) const override;
    Node* getChildByName(const std::string& name) const override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    void setBounceEnabled(bool enabled) { _bounceEnabled = enabled; }
    bool isBounceEnabled() const { return _bounceEnabled; }
    void setInertiaScrollEnabled(bool enabled) { _inertiaScrollEnabled = enabled; }
    bool isInertiaScrollEnabled() const { return _inertiaScrollEnabled; }

    void setScrollBarEnabled(bool enabled);
    bool isScrollBarEnabled() const { return _scrollBarEnabled; }
    ScrollViewBar* getVerticalScrollBar() const { return _verticalScrollBar; }
    ScrollViewBar* getHorizontalScrollBar() const { return _horizontalScrollBar; }
    void setScrollBarPositionFromCorner(const Vec2& positionFromCorner);
    void setScrollBarPositionFromCornerForVertical(const Vec2& positionFromCorner);
    void setScrollBarPositionFromCornerForHorizontal(const Vec2& positionFromCorner);
    void setScrollBarWidth(float width);
    void setScrollBarColor(const Color3B& color);
    void setScrollBarOpacity(GLubyte opacity);
    void setScrollBarAutoHideEnabled(bool enabled);
    void setScrollBarAutoHideTime(float autoHideTime);

    // Two animated arrows over a vertical list whose content is taller than the view: one at the top while
    // content lies above, one at the bottom while content lies below. On from construction; the first drag
    // turns them off for good, and only setArrowHintsEnabled(true) brings them back.
    void setArrowHintsEnabled(bool enabled);
    bool isArrowHintsEnabled() const { return _arrowHintsEnabled; }
    void updateArrowHints();
    Node* getTopArrow() const { return _topArrow; }
    Node* getBottomArrow() const { return _bottomArrow; }
    // Where across the view the two arrows stand, as a share of its width: the middle unless told otherwise.
    // A narrow list of short rows sets them near its right edge, clear of the rows' words.
    void setArrowHintsAcross(float share);

protected:
    enum class MoveDirection { TOP, BOTTOM, LEFT, RIGHT };

    ScrollView();
    void initRenderer() override;
    void onSizeChanged() override;
    void doLayout() override;

    virtual void initScrollBar();
    virtual void removeScrollBar();

    Vec2 flattenVectorByDirection(const Vec2& vector) const;
    // How far the container would have to move to be back inside the view; `addition` tests a move first.
    virtual Vec2 getHowMuchOutOfBoundary(const Vec2& addition = Vec2::ZERO);
    bool isOutOfBoundary(MoveDirection dir);
    bool isOutOfBoundary();

    virtual void moveInnerContainer(const Vec2& deltaMove, bool canStartBounceBack);
    // The touch's current and previous points in the view's plane (world space).
    bool calculateCurrAndPrevTouchPoints(Touch* touch, Vec3* currPt, Vec3* prevPt);
    void gatherTouchMove(const Vec2& delta);
    Vec2 calculateTouchMoveVelocity() const;

    virtual void startAttenuatingAutoScroll(const Vec2& deltaMove, const Vec2& initialVelocity);
    void startAutoScroll(const Vec2& deltaMove, float timeInSec, bool attenuated);
    void startAutoScrollToDestination(const Vec2& destination, float timeInSec, bool attenuated);
    bool isNecessaryAutoScrollBrake();
    void processAutoScrolling(float deltaTime);
    virtual float getAutoScrollStopEpsilon() const;
    void startInertiaScroll(const Vec2& touchMoveVelocity);
    bool startBounceBackIfNeeded();
    void jumpToDestination(const Vec2& destination);

    virtual void scrollChildren(const Vec2& deltaMove);
    virtual void handlePressLogic(Touch* touch);
    virtual void handleMoveLogic(Touch* touch);
    virtual void handleReleaseLogic(Touch* touch);
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;

    void processScrollEvent(MoveDirection dir, bool bounce);
    void processScrollingEvent();
    void processScrollingEndedEvent();
    void dispatchEvent(EventType eventType);
    void updateScrollBar(const Vec2& outOfBoundary);
    // Gives the arrow node a fresh animated sprite (tag 99); which is 0 for the top arrow, 1 for the bottom.
    void attachArrowAnimation(Node* arrow, int which);
    void placeArrowHints();
    void switchArrowHintsOff();

    Layout* _innerContainer = nullptr;
    Direction _direction = Direction::VERTICAL;
    float _topBoundary = 0.f;
    float _bottomBoundary = 0.f;
    float _leftBoundary = 0.f;
    float _rightBoundary = 0.f;

    bool _bePressed = false;
    bool _isInterceptTouch = false;
    // Set once an intercepted drag passed the cancel distance: the child stays unpressed for the rest of it,
    // even if the finger comes back to where it started.
    bool _childTouchTaken = false;
    float _childFocusCancelOffsetInInch;

    // Recent drag steps and their durations, for the release speed. Times come from the view's own clock,
    // advanced by update(), so a replayed drag gives the same inertia.
    std::deque<Vec2> _touchMoveDisplacements;
    std::deque<float> _touchMoveTimeDeltas;
    double _clock = 0.0;
    double _touchMovePreviousTimestamp = 0.0;
    float _touchTotalTimeThreshold = 0.5f;

    bool _scrolling = false;
    bool _autoScrolling = false;
    bool _autoScrollAttenuate = true;
    Vec2 _autoScrollStartPosition;
    Vec2 _autoScrollTargetDelta;
    float _autoScrollTotalTime = 0.f;
    float _autoScrollAccumulatedTime = 0.f;
    bool _autoScrollCurrentlyOutOfBoundary = false;
    bool _autoScrollBraking = false;
    Vec2 _autoScrollBrakingStartPosition;

    bool _inertiaScrollEnabled = true;
    bool _bounceEnabled = false;
    Vec2 _outOfBoundaryAmount;
    bool _outOfBoundaryAmountDirty = true;

    bool _scrollBarEnabled = true;
    ScrollViewBar* _verticalScrollBar = nullptr;
    ScrollViewBar* _horizontalScrollBar = nullptr;

    ccScrollViewCallback _eventCallback;

    Node* _topArrow = nullptr;
    Node* _bottomArrow = nullptr;
    bool _arrowHintsEnabled = true;
    float _arrowHintsAcross = 0.5f;
};

} // namespace ui
} // namespace cocos2d
