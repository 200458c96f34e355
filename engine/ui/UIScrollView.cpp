/*
 * Scrolls an inner container behind a clipping view, by finger, by timed auto-scroll or by direct
 * jump. Children added to the view land in the container, and touches arrive either through the
 * view's own handlers or, when a child widget was hit, through interceptTouchEvent; both feed the
 * same press, move and release logic. A release may start a bounce back or an inertia scroll,
 * which update then advances frame by frame. Position changes pass through
 * setInnerContainerPosition, which marks the cached out-of-boundary amount as stale, reports the
 * move and refreshes the arrow hints. Container y runs from view height minus content height, with
 * the content's top showing, up to 0, with its bottom showing.
 */
#include "ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "2d/CCActionAnimate.h"
#include "2d/CCActionInterval.h"
#include "2d/CCAnimation.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"
#include "base/CCDirector.h"
#include "base/CCTouch.h"
#include "math/Vec3.h"
#include "platform/CCGLView.h"
#include "ui/UIScrollViewBar.h"

namespace cocos2d::ui {

namespace {

// The release speed is averaged over at most this many recent touch moves.
constexpr size_t kGatheredTouchesForSpeed = 5;
// While the content is pulled past an end, an auto-scroll runs this much faster so that it stops quickly.
constexpr float kOutOfBoundaryBrakingFactor = 0.05f;
// Seconds for the content to return to its end after being pulled past it.
constexpr float kBounceBackDuration = 1.0f;
// A drag over a child of about 7 points on a common screen takes the touch from it.
constexpr float kChildFocusCancelInch = 7.0f / 160.0f;
constexpr float kPointsPerInch = 160.0f;

// The list-arrow hints: protected children above the container and the bars, 30 points in from each end.
constexpr int kArrowZOrder = 99999;
// Marks the arrow sprite, so that attachArrowAnimation can find and replace an earlier one; the
// running action gets the same number.
constexpr int kArrowTag = 99;
constexpr int kArrowSpriteZOrder = 100;
constexpr float kArrowInset = 30.0f;
constexpr int kArrowFrameCount = 6;
// Six frames of 0.2 seconds make a loop of 1.2 seconds.
constexpr float kArrowFrameTime = 0.2f;
constexpr const char* kArrowSheet = "cityscene/effectplist/Plist1.plist";

// Applies the view's scale per axis and divides by a fixed 160 per inch. At a scale of 1, a 7
// point drag gives 7 / 160; at a scale of 2, 3.5 points give the same. Without a GL view the scale
// counts as 1.
float pointsToInches(const Vec2& distance)
{
    GLView* view = Director::getInstance()->getOpenGLView();
    float sx = view != nullptr ? view->getScaleX() : 1.f;
    float sy = view != nullptr ? view->getScaleY() : 1.f;
    return Vec2(distance.x * sx / kPointsPerInch, distance.y * sy / kPointsPerInch).length();
}

// The tolerance absorbs float rounding, so a container resting at its end isn't taken for one
// pulled past it.
bool isZero(const Vec2& v)
{
    constexpr float eps = 1e-4f;
    return std::abs(v.x) < eps && std::abs(v.y) < eps;
}

// The time an inertia scroll takes for a release speed (points per second): slow releases stop soon.
float autoScrollTimeForSpeed(float initialSpeed)
{
    // This is the fourth root of speed / 5: a speed of 5 gives 1 second, 80 gives 2 and 405 gives
    // 3.
    return std::sqrt(std::sqrt(initialSpeed / 5.f));
}

// Runs f on each bar the view has.
template <typename F> void forEachBar(ScrollViewBar* vertical, ScrollViewBar* horizontal, F f)
{
    if (vertical != nullptr)
        f(vertical);
    if (horizontal != nullptr)
        f(horizontal);
}

} // namespace

ScrollView::ScrollView() : _childFocusCancelOffsetInInch(kChildFocusCancelInch)
{
    _propagateTouchEvents = false;
}

ScrollView::~ScrollView() = default;

ScrollView* ScrollView::create()
{
    auto* view = new (std::nothrow) ScrollView();
    if (view != nullptr && view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

// Layout::init has to come first, because the container used below is created in initRenderer
// during that call.
bool ScrollView::init()
{
    if (!Layout::init())
        return false;
    setTouchEnabled(true);
    setClippingEnabled(true);
    // The container covers the view's content, so it must not take the touches meant for the view.
    _innerContainer->setTouchEnabled(false);
    if (_scrollBarEnabled) {
        initScrollBar();
        // The arrows are created here and nowhere else, for a vertical view whose bars are enabled
        // at this moment. Later calls to setDirection or setScrollBarEnabled neither add nor
        // remove them, which is why other methods test _topArrow for null.
        if (_direction == Direction::VERTICAL && _topArrow == nullptr) {
            _topArrow = Node::create();
            _bottomArrow = Node::create();
            addProtectedChild(_topArrow, kArrowZOrder);
            addProtectedChild(_bottomArrow, kArrowZOrder);
            attachArrowAnimation(_topArrow, 0);
            attachArrowAnimation(_bottomArrow, 1);
        }
    }
    return true;
}

// The container goes in as a protected child because addChild is redirected to the container
// itself. Its z-order of 1 puts it below the bars at 2 and the arrows.
void ScrollView::initRenderer()
{
    Layout::initRenderer();
    _innerContainer = Layout::create();
    _innerContainer->setCascadeColorEnabled(true);
    _innerContainer->setCascadeOpacityEnabled(true);
    addProtectedChild(_innerContainer, 1, 1);
}

// Scheduling here makes update run while the view is on stage; without it, neither the auto-scroll
// nor _clock would advance.
void ScrollView::onEnter()
{
    Layout::onEnter();
    scheduleUpdate();
    if (_topArrow == nullptr)
        return;
    updateArrowHints();
    if (_arrowHintsEnabled) {
        // attachArrowAnimation removes the previous sprite first, so entering repeatedly doesn't
        // pile up arrows.
        attachArrowAnimation(_topArrow, 0);
        attachArrowAnimation(_bottomArrow, 1);
    }
}

// Drops the scroll and touch state without sending SCROLLING_ENDED, so a view that enters again
// starts at rest where it was left.
void ScrollView::onExit()
{
    Layout::onExit();
    stopOverallScroll();
}

void ScrollView::update(float dt)
{
    // This clock is the time base for touch speed. It moves once per frame, so several touch moves
    // within one frame are recorded with a time of zero between them.
    _clock += dt;
    if (_autoScrolling)
        processAutoScrolling(dt);
    forEachBar(_verticalScrollBar, _horizontalScrollBar, [&](ScrollViewBar* bar) { bar->update(dt); });
}

// Refits boundaries, container, bars and arrows to the new view size. The container may grow to
// fill the view but isn't shrunk, and the content returns to its top left corner whatever the
// scroll position was.
void ScrollView::onSizeChanged()
{
    Layout::onSizeChanged();
    // The size can change before initRenderer has built the container.
    if (_innerContainer == nullptr)
        return;
    _topBoundary = _contentSize.height;
    _rightBoundary = _contentSize.width;
    const Size& inner = _innerContainer->getContentSize();
    _innerContainer->setContentSize(
        Size(std::max(inner.width, _contentSize.width), std::max(inner.height, _contentSize.height)));
    // With a view height of 300 and a content height of 1000, the container goes to y = -700,
    // which lines up the two top edges.
    setInnerContainerPosition(Vec2(0.f, _contentSize.height - _innerContainer->getContentSize().height));
    // setInnerContainerPosition returns early when the position is unchanged, yet the boundaries
    // have just moved, so the cached amount must be marked stale here as well.
    _outOfBoundaryAmountDirty = true;
    updateScrollBar(getHowMuchOutOfBoundary());
    if (_topArrow != nullptr) {
        placeArrowHints();
        updateArrowHints();
    }
}

// Callers check _topArrow first; the two arrows are created together, so one test covers both.
void ScrollView::placeArrowHints()
{
    _topArrow->setPosition(Vec2(_contentSize.width * _arrowHintsAcross, _contentSize.height - kArrowInset));
    _bottomArrow->setPosition(Vec2(_contentSize.width * _arrowHintsAcross, kArrowInset));
}

// The share is a fraction of the view's width, with 0 at the left edge and 1 at the right. It is
// kept even without arrows.
void ScrollView::setArrowHintsAcross(float share)
{
    _arrowHintsAcross = std::clamp(share, 0.f, 1.f);
    if (_topArrow != nullptr)
        placeArrowHints();
}

void ScrollView::doLayout()
{
    // The view's own children are all in the inner container, which lays itself out.
    _doLayoutDirty = false;
}

// The bars are replaced by new ones, so width, colour or position set on the old bars has to be
// set again by the caller.
void ScrollView::setDirection(Direction dir)
{
    _direction = dir;
    if (_scrollBarEnabled) {
        removeScrollBar();
        initScrollBar();
    }
}

// Sets the scrollable area, but never smaller than the view: 200 requested in a view 300 high
// becomes 300. An axis whose left or top edge no longer meets the view's edge is lined up again,
// so the scroll position on it is lost.
void ScrollView::setInnerContainerSize(const Size& size)
{
    Size fitted(std::max(size.width, _contentSize.width), std::max(size.height, _contentSize.height));
    _innerContainer->setContentSize(fitted);
    Vec2 pos = _innerContainer->getPosition();
    const Vec2& ap = _innerContainer->getAnchorPoint();
    if (_innerContainer->getLeftBoundary() != 0.f)
        pos.x = ap.x * fitted.width;
    // With the anchor at the bottom, a view height of 300 and a content height of 1000, this gives
    // y = 300 - 1000 = -700.
    if (_innerContainer->getTopBoundary() != _contentSize.height)
        pos.y = _contentSize.height - (1.f - ap.y) * fitted.height;
    // The size changed even if the position didn't, and the early return in
    // setInnerContainerPosition would then leave the old amount in the cache.
    _outOfBoundaryAmountDirty = true;
    setInnerContainerPosition(pos);
    updateScrollBar(Vec2::ZERO);
    // Needed for that same early return: the arrows depend on the content height too.
    updateArrowHints();
}

const Size& ScrollView::getInnerContainerSize() const
{
    return _innerContainer->getContentSize();
}

// The single place where scrolling code writes the container's position. Listeners first get a
// BOUNCE event for each end the content lies past, if bouncing is on, and then CONTAINER_MOVED. An
// unchanged position sends nothing.
void ScrollView::setInnerContainerPosition(const Vec2& pos)
{
    if (pos == _innerContainer->getPosition())
        return;
    _innerContainer->setPosition(pos);
    _outOfBoundaryAmountDirty = true;
    if (_bounceEnabled) {
        for (MoveDirection dir :
             {MoveDirection::TOP, MoveDirection::BOTTOM, MoveDirection::LEFT, MoveDirection::RIGHT}) {
            if (isOutOfBoundary(dir))
                processScrollEvent(dir, true);
        }
    }
    dispatchEvent(EventType::CONTAINER_MOVED);
    updateArrowHints();
}

const Vec2& ScrollView::getInnerContainerPosition() const
{
    return _innerContainer->getPosition();
}

// --- children go to the inner container ---

void ScrollView::addChild(Node* child)
{
    _innerContainer->addChild(child);
}

void ScrollView::addChild(Node* child, int localZOrder)
{
    _innerContainer->addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag)
{
    _innerContainer->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name)
{
    _innerContainer->addChild(child, localZOrder, name);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup)
{
    _innerContainer->removeAllChildrenWithCleanup(cleanup);
}

void ScrollView::removeChild(Node* child, bool cleanup)
{
    _innerContainer->removeChild(child, cleanup);
}

// The list returned is the container's, so the container itself, the bars and the arrows don't
// appear in it.
Vector<Node*>& ScrollView::getChildren()
{
    return _innerContainer->getChildren();
}

const Vector<Node*>& ScrollView::getChildren() const
{
    // The cast to const Layout selects the const overload of getChildren.
    return static_cast<const Layout*>(_innerContainer)->getChildren();
}

ptrdiff_t ScrollView::getChildrenCount() const
{
    return _innerContainer->getChildrenCount();
}

Node* ScrollView::getChildByTag(int tag) const
{
    return _innerContainer->getChildByTag(tag);
}

Node* ScrollView::getChildByName(const std::string& name) const
{
    return _innerContainer->getChildByName(name);
}

// --- boundaries ---

Vec2 ScrollView::flattenVectorByDirection(const Vec2& vector) const
{
    // Drops movement across the scroll axis; with BOTH or NONE the vector passes unchanged.
    Vec2 result = vector;
    if (_direction == Direction::VERTICAL)
        result.x = 0.f;
    if (_direction == Direction::HORIZONTAL)
        result.y = 0.f;
    return result;
}

// Returns the move that would bring the content back inside, not the distance past the end: with a
// view 300 high and the content's top at 280, y is +20. A nonzero `addition` asks the same
// question for a position not yet taken, and zero on both axes means the content is within its
// ends.
Vec2 ScrollView::getHowMuchOutOfBoundary(const Vec2& addition)
{
    if (addition == Vec2::ZERO && !_outOfBoundaryAmountDirty)
        return _outOfBoundaryAmount;
    Vec2 amount;
    float left = _innerContainer->getLeftBoundary() + addition.x;
    float right = _innerContainer->getRightBoundary() + addition.x;
    float top = _innerContainer->getTopBoundary() + addition.y;
    float bottom = _innerContainer->getBottomBoundary() + addition.y;
    if (left > _leftBoundary) {
        amount.x = _leftBoundary - left;
    } else if (right < _rightBoundary) {
        amount.x = _rightBoundary - right;
    }
    if (top < _topBoundary) {
        amount.y = _topBoundary - top;
    } else if (bottom > _bottomBoundary) {
        amount.y = _bottomBoundary - bottom;
    }
    // Answers for hypothetical positions aren't cached, because the cache describes the present
    // position.
    if (addition == Vec2::ZERO) {
        _outOfBoundaryAmount = amount;
        _outOfBoundaryAmountDirty = false;
    }
    return amount;
}

// The signs follow the correction: TOP is true when the content's top hangs below the view's top
// and has to go up, so y is positive.
bool ScrollView::isOutOfBoundary(MoveDirection dir)
{
    Vec2 amount = getHowMuchOutOfBoundary();
    switch (dir) {
    case MoveDirection::TOP:
        return amount.y > 0.f;
    case MoveDirection::BOTTOM:
        return amount.y < 0.f;
    case MoveDirection::LEFT:
        return amount.x < 0.f;
    case MoveDirection::RIGHT:
        return amount.x > 0.f;
    }
    return false;
}

bool ScrollView::isOutOfBoundary()
{
    return !isZero(getHowMuchOutOfBoundary());
}

// Moves by a delta along the scroll axis and then updates the bars. `canStartBounceBack` is false
// while a finger drags, since a bounce back would fight the finger.
void ScrollView::moveInnerContainer(const Vec2& deltaMove, bool canStartBounceBack)
{
    setInnerContainerPosition(getInnerContainerPosition() + flattenVectorByDirection(deltaMove));
    updateScrollBar(getHowMuchOutOfBoundary());
    if (_bounceEnabled && canStartBounceBack)
        startBounceBackIfNeeded();
}

void ScrollView::updateScrollBar(const Vec2& outOfBoundary)
{
    forEachBar(_verticalScrollBar, _horizontalScrollBar, [&](ScrollViewBar* bar) { bar->onScrolled(outOfBoundary); });
}

// --- auto-scrolling ---

void ScrollView::startAttenuatingAutoScroll(const Vec2& deltaMove, const Vec2& initialVelocity)
{
    // The distance and the time are independent inputs: the delta sets how far the content goes,
    // and only the length of the velocity sets how long it takes.
    startAutoScroll(deltaMove, autoScrollTimeForSpeed(initialVelocity.length()), true);
}

// Records where the scroll starts, how far it goes and how long it takes; processAutoScrolling
// computes later positions from these. A scroll already running is overwritten.
void ScrollView::startAutoScroll(const Vec2& deltaMove, float timeInSec, bool attenuated)
{
    Vec2 delta = flattenVectorByDirection(deltaMove);
    _autoScrolling = true;
    _autoScrollTargetDelta = delta;
    _autoScrollAttenuate = attenuated;
    _autoScrollStartPosition = _innerContainer->getPosition();
    _autoScrollTotalTime = timeInSec;
    _autoScrollAccumulatedTime = 0.f;
    _autoScrollBraking = false;
    _autoScrollBrakingStartPosition = Vec2::ZERO;
    _autoScrollCurrentlyOutOfBoundary = false;
    // Already past an end and still past the same end afterwards: brake from the start.
    Vec2 now = getHowMuchOutOfBoundary();
    if (!isZero(now)) {
        _autoScrollCurrentlyOutOfBoundary = true;
        Vec2 after = getHowMuchOutOfBoundary(delta);
        // A positive product means both amounts point the same way. With 20 now and 5 after the
        // move, the content stays past the same end, so it brakes. A bounce back ends at 0, the
        // product is 0, and it runs at normal speed.
        if (now.x * after.x > 0.f || now.y * after.y > 0.f) {
            _autoScrollBraking = true;
            _autoScrollBrakingStartPosition = _autoScrollStartPosition;
        }
    }
}

void ScrollView::startAutoScrollToDestination(const Vec2& destination, float timeInSec, bool attenuated)
{
    startAutoScroll(destination - _innerContainer->getPosition(), timeInSec, attenuated);
}

// Braking starts when the scroll first crosses an end and then lasts until that scroll is over. A
// scroll that began outside without braking, such as a bounce back, has to come inside first
// before another crossing can trigger it.
bool ScrollView::isNecessaryAutoScrollBrake()
{
    if (_autoScrollBraking)
        return true;
    if (isOutOfBoundary()) {
        if (!_autoScrollCurrentlyOutOfBoundary) {
            _autoScrollCurrentlyOutOfBoundary = true;
            _autoScrollBraking = true;
            // This crossing point is the origin from which processAutoScrolling scales the
            // overshoot.
            _autoScrollBrakingStartPosition = getInnerContainerPosition();
            return true;
        }
    } else {
        _autoScrollCurrentlyOutOfBoundary = false;
    }
    return false;
}

float ScrollView::getAutoScrollStopEpsilon() const
{
    return 1e-4f;
}

// Advances the running scroll by one frame: accumulated time becomes a share of the path, the
// share becomes a position, and the position is adjusted at the ends before the container moves.
void ScrollView::processAutoScrolling(float deltaTime)
{
    float brakingFactor = isNecessaryAutoScrollBrake() ? kOutOfBoundaryBrakingFactor : 1.f;
    // While braking, time runs 20 times faster: a frame of 1/60 second counts as 1/3 second.
    _autoScrollAccumulatedTime += deltaTime / brakingFactor;
    // A total time of zero counts as finished, so such a scroll arrives in its first frame and
    // there is no division by zero.
    float percentage =
        _autoScrollTotalTime > 0.f ? std::min(1.f, _autoScrollAccumulatedTime / _autoScrollTotalTime) : 1.f;
    if (_autoScrollAttenuate) {
        // Quintic ease-out.
        float p = percentage - 1.f;
        // Halfway through the time, p is -0.5 and its fifth power -0.03125, so about 97 % of the
        // distance is already covered.
        percentage = p * p * p * p * p + 1.f;
    }
    Vec2 newPosition = _autoScrollStartPosition + _autoScrollTargetDelta * percentage;
    bool reachedEnd = std::abs(percentage - 1.f) <= getAutoScrollStopEpsilon();
    // Uses the exact target, so that rounding in the easing doesn't leave the content slightly
    // off.
    if (reachedEnd)
        newPosition = _autoScrollStartPosition + _autoScrollTargetDelta;

    if (_bounceEnabled) {
        // Shrinks the overshoot to a twentieth: 100 points past the crossing point become 5. With
        // a factor of 1 the braking start cancels out and the position stays as computed.
        newPosition = _autoScrollBrakingStartPosition + (newPosition - _autoScrollBrakingStartPosition) * brakingFactor;
    } else {
        // Without bouncing, the content stops exactly at the end, and the scroll finishes there
        // even if time remains.
        Vec2 outOfBoundary = getHowMuchOutOfBoundary(newPosition - getInnerContainerPosition());
        if (!isZero(outOfBoundary)) {
            newPosition += outOfBoundary;
            reachedEnd = true;
        }
    }
    // Must be cleared before the move, because moveInnerContainer may start a bounce back that
    // sets it again.
    if (reachedEnd)
        _autoScrolling = false;
    moveInnerContainer(newPosition - getInnerContainerPosition(), reachedEnd);
    if (reachedEnd) {
        dispatchEvent(EventType::AUTOSCROLL_ENDED);
        // If a bounce back or a listener has started another scroll, SCROLLING_ENDED waits until
        // that one finishes.
        if (!_autoScrolling)
            processScrollingEndedEvent();
    }
}

// The content travels 0.7 times the release speed. At 1000 points per second that is 700 points,
// taking the fourth root of 200, about 3.8 seconds.
void ScrollView::startInertiaScroll(const Vec2& touchMoveVelocity)
{
    constexpr float kMovementFactor = 0.7f;
    startAttenuatingAutoScroll(touchMoveVelocity * kMovementFactor, touchMoveVelocity);
}

// The out-of-boundary amount is already the correction needed, so it serves directly as the
// scroll's delta. The result tells the release logic whether inertia should be skipped.
bool ScrollView::startBounceBackIfNeeded()
{
    if (!_bounceEnabled)
        return false;
    Vec2 amount = getHowMuchOutOfBoundary();
    if (isZero(amount))
        return false;
    startAutoScroll(amount, kBounceBackDuration, true);
    return true;
}

void ScrollView::stopScroll()
{
    stopAutoScroll();
}

// Freezes the content where it is: no event is sent and no bounce back starts.
void ScrollView::stopAutoScroll()
{
    _autoScrolling = false;
    _autoScrollAttenuate = true;
    _autoScrollTotalTime = 0.f;
    _autoScrollAccumulatedTime = 0.f;
}

void ScrollView::stopOverallScroll()
{
    stopAutoScroll();
    _bePressed = false;
    _isInterceptTouch = false;
    _childTouchTaken = false;
    _scrolling = false;
}

// --- jumps and scrolls ---

void ScrollView::jumpToDestination(const Vec2& destination)
{
    // Both ends are kept: a destination past either one would leave the content outside the view.
    Vec2 pos = destination;
    // The lower limits are at most zero because the container is kept at least as large as the
    // view, which std::clamp relies on. With a view of 300 and content of 1000, a requested y of
    // -900 becomes -700.
    float minX = _contentSize.width - _innerContainer->getContentSize().width;
    float minY = _contentSize.height - _innerContainer->getContentSize().height;
    if (_direction == Direction::HORIZONTAL || _direction == Direction::BOTH)
        pos.x = std::clamp(pos.x, minX, 0.f);
    if (_direction == Direction::VERTICAL || _direction == Direction::BOTH)
        pos.y = std::clamp(pos.y, minY, 0.f);
    // A scroll left running would overwrite the jump in the next frame.
    stopAutoScroll();
    setInnerContainerPosition(pos);
    updateScrollBar(getHowMuchOutOfBoundary());
}

// The bottom is y = 0, where the lower edges of content and view meet.
void ScrollView::scrollToBottom(float timeInSec, bool attenuated)
{
    startAutoScrollToDestination(Vec2(_innerContainer->getPosition().x, 0.f), timeInSec, attenuated);
}

void ScrollView::scrollToTop(float timeInSec, bool attenuated)
{
    float top = _contentSize.height - _innerContainer->getContentSize().height;
    startAutoScrollToDestination(Vec2(_innerContainer->getPosition().x, top), timeInSec, attenuated);
}

void ScrollView::scrollToLeft(float timeInSec, bool attenuated)
{
    startAutoScrollToDestination(Vec2(0.f, _innerContainer->getPosition().y), timeInSec, attenuated);
}

void ScrollView::scrollToRight(float timeInSec, bool attenuated)
{
    float right = _contentSize.width - _innerContainer->getContentSize().width;
    startAutoScrollToDestination(Vec2(right, _innerContainer->getPosition().y), timeInSec, attenuated);
}

// The corner scrolls use percentages for both axes, so they do nothing unless the direction is
// BOTH.
void ScrollView::scrollToTopLeft(float timeInSec, bool attenuated)
{
    scrollToPercentBothDirection(Vec2(0.f, 0.f), timeInSec, attenuated);
}

void ScrollView::scrollToTopRight(float timeInSec, bool attenuated)
{
    scrollToPercentBothDirection(Vec2(100.f, 0.f), timeInSec, attenuated);
}

void ScrollView::scrollToBottomLeft(float timeInSec, bool attenuated)
{
    scrollToPercentBothDirection(Vec2(0.f, 100.f), timeInSec, attenuated);
}

void ScrollView::scrollToBottomRight(float timeInSec, bool attenuated)
{
    scrollToPercentBothDirection(Vec2(100.f, 100.f), timeInSec, attenuated);
}

namespace {

// The container position for a percentage: 0 % is the top or left end, 100 % the bottom or right end.
float verticalPositionFor(float percent, float viewHeight, float innerHeight)
{
    // With a view of 300 and content of 1000, minY is -700: 0 % gives -700, 25 % gives -525 and
    // 100 % gives 0.
    float minY = viewHeight - innerHeight;
    return minY - percent * minY / 100.f;
}

float horizontalPositionFor(float percent, float viewWidth, float innerWidth)
{
    // x runs the other way, from 0 at the left end: with the same sizes, 25 % gives -175 and 100 %
    // gives -700.
    return -(percent * (innerWidth - viewWidth) / 100.f);
}

} // namespace

// The percentage isn't limited here. Above 100 the target lies past the bottom, and
// processAutoScrolling brakes or stops the content there.
void ScrollView::scrollToPercentVertical(float percent, float timeInSec, bool attenuated)
{
    float y = verticalPositionFor(percent, _contentSize.height, _innerContainer->getContentSize().height);
    startAutoScrollToDestination(Vec2(_innerContainer->getPosition().x, y), timeInSec, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float timeInSec, bool attenuated)
{
    float x = horizontalPositionFor(percent, _contentSize.width, _innerContainer->getContentSize().width);
    startAutoScrollToDestination(Vec2(x, _innerContainer->getPosition().y), timeInSec, attenuated);
}

void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float timeInSec, bool attenuated)
{
    if (_direction != Direction::BOTH)
        return;
    const Size& inner = _innerContainer->getContentSize();
    Vec2 dest(horizontalPositionFor(percent.x, _contentSize.width, inner.width),
              verticalPositionFor(percent.y, _contentSize.height, inner.height));
    startAutoScrollToDestination(dest, timeInSec, attenuated);
}

void ScrollView::jumpToBottom()
{
    jumpToDestination(Vec2(_innerContainer->getPosition().x, 0.f));
}

void ScrollView::jumpToTop()
{
    jumpToDestination(
        Vec2(_innerContainer->getPosition().x, _contentSize.height - _innerContainer->getContentSize().height));
}

void ScrollView::jumpToLeft()
{
    jumpToDestination(Vec2(0.f, _innerContainer->getPosition().y));
}

void ScrollView::jumpToRight()
{
    jumpToDestination(
        Vec2(_contentSize.width - _innerContainer->getContentSize().width, _innerContainer->getPosition().y));
}

void ScrollView::jumpToTopLeft()
{
    jumpToPercentBothDirection(Vec2(0.f, 0.f));
}

void ScrollView::jumpToTopRight()
{
    jumpToPercentBothDirection(Vec2(100.f, 0.f));
}

void ScrollView::jumpToBottomLeft()
{
    jumpToPercentBothDirection(Vec2(0.f, 100.f));
}

void ScrollView::jumpToBottomRight()
{
    jumpToPercentBothDirection(Vec2(100.f, 100.f));
}

// Unlike the timed scroll, a percentage outside 0 to 100 is brought back to the nearer end on the
// scroll axis by jumpToDestination.
void ScrollView::jumpToPercentVertical(float percent)
{
    float y = verticalPositionFor(percent, _contentSize.height, _innerContainer->getContentSize().height);
    jumpToDestination(Vec2(_innerContainer->getPosition().x, y));
}

void ScrollView::jumpToPercentHorizontal(float percent)
{
    float x = horizontalPositionFor(percent, _contentSize.width, _innerContainer->getContentSize().width);
    jumpToDestination(Vec2(x, _innerContainer->getPosition().y));
}

void ScrollView::jumpToPercentBothDirection(const Vec2& percent)
{
    if (_direction != Direction::BOTH)
        return;
    const Size& inner = _innerContainer->getContentSize();
    jumpToDestination(Vec2(horizontalPositionFor(percent.x, _contentSize.width, inner.width),
                           verticalPositionFor(percent.y, _contentSize.height, inner.height)));
}

// Inverse of verticalPositionFor: with minY = -700, a y of -525 gives 175 / 700, or 25 %. While
// the content is pulled past an end, the result falls below 0 or rises above 100.
float ScrollView::getScrolledPercentVertical() const
{
    float minY = _contentSize.height - getInnerContainerSize().height;
    // Content no taller than the view has nothing to scroll, and returning here also avoids
    // dividing by zero.
    if (minY >= 0.f)
        return 0.f;
    return (getInnerContainerPosition().y - minY) / -minY * 100.f;
}

float ScrollView::getScrolledPercentHorizontal() const
{
    float minX = _contentSize.width - getInnerContainerSize().width;
    if (minX >= 0.f)
        return 0.f;
    // Both values are zero or negative inside the ends, so -175 / -700 gives 25 %.
    return getInnerContainerPosition().x / minX * 100.f;
}

Vec2 ScrollView::getScrolledPercentBothDirection() const
{
    return Vec2(getScrolledPercentHorizontal(), getScrolledPercentVertical());
}

// --- touches ---

bool ScrollView::calculateCurrAndPrevTouchPoints(Touch* touch, Vec3* currPt, Vec3* prevPt)
{
    // A false result tells the caller that the output points were not written.
    if (touch == nullptr || currPt == nullptr || prevPt == nullptr)
        return false;
    Vec2 curr = touch->getLocation();
    Vec2 prev = touch->getPreviousLocation();
    currPt->set(curr.x, curr.y, 0.f);
    prevPt->set(prev.x, prev.y, 0.f);
    return true;
}

// Keeps a sliding window of moves and the time each took. The two queues are pushed and popped
// together, so their entries stay paired.
void ScrollView::gatherTouchMove(const Vec2& delta)
{
    while (_touchMoveDisplacements.size() >= kGatheredTouchesForSpeed) {
        _touchMoveDisplacements.pop_front();
        _touchMoveTimeDeltas.pop_front();
    }
    _touchMoveDisplacements.push_back(delta);
    _touchMoveTimeDeltas.push_back(static_cast<float>(_clock - _touchMovePreviousTimestamp));
    _touchMovePreviousTimestamp = _clock;
}

Vec2 ScrollView::calculateTouchMoveVelocity() const
{
    float totalTime = 0.f;
    for (float t : _touchMoveTimeDeltas)
        totalTime += t;
    // Zero time means the moves fell within one frame and give no usable speed. A total at or
    // above the threshold means a slow or paused drag. Both return zero, so the release starts no
    // inertia.
    if (totalTime <= 0.f || totalTime >= _touchTotalTimeThreshold)
        return Vec2::ZERO;
    Vec2 total;
    for (const Vec2& d : _touchMoveDisplacements)
        total += d;
    // Five moves of 10 points within 0.08 seconds give 50 / 0.08 = 625 points per second.
    return total / totalTime;
}

// Applies one finger move. It first fits the move to the ends, then notes which ends it reaches,
// moves the container, and sends the events last, so listeners see the new position.
void ScrollView::scrollChildren(const Vec2& deltaMove)
{
    Vec2 realMove = flattenVectorByDirection(deltaMove);
    if (_bounceEnabled) {
        // Pulled past an end, the content follows the finger at half speed.
        Vec2 outOfBoundary = getHowMuchOutOfBoundary();
        realMove.x *= outOfBoundary.x == 0.f ? 1.f : 0.5f;
        realMove.y *= outOfBoundary.y == 0.f ? 1.f : 0.5f;
    } else {
        // Cuts the move so that it stops at the end: with the content's bottom at -4 and a move of
        // +10, the correction is -6 and 4 remain.
        realMove += getHowMuchOutOfBoundary(realMove);
    }
    // These tests add the move to the present boundaries, so they have to run before the container
    // moves; afterwards the move would count twice.
    bool toTop = false, toBottom = false, toLeft = false, toRight = false;
    if (realMove.y > 0.f && _innerContainer->getBottomBoundary() + realMove.y >= _bottomBoundary)
        toBottom = true;
    if (realMove.y < 0.f && _innerContainer->getTopBoundary() + realMove.y <= _topBoundary)
        toTop = true;
    if (realMove.x < 0.f && _innerContainer->getRightBoundary() + realMove.x <= _rightBoundary)
        toRight = true;
    if (realMove.x > 0.f && _innerContainer->getLeftBoundary() + realMove.x >= _leftBoundary)
        toLeft = true;
    moveInnerContainer(realMove, false);
    if (realMove.x != 0.f || realMove.y != 0.f)
        processScrollingEvent();
    if (toBottom)
        processScrollEvent(MoveDirection::BOTTOM, false);
    if (toTop)
        processScrollEvent(MoveDirection::TOP, false);
    if (toLeft)
        processScrollEvent(MoveDirection::LEFT, false);
    if (toRight)
        processScrollEvent(MoveDirection::RIGHT, false);
}

// A press catches a running auto-scroll where it is, without an event, and empties the speed
// samples so that an earlier drag can't affect this release.
void ScrollView::handlePressLogic(Touch*)
{
    _bePressed = true;
    _autoScrolling = false;
    _touchMovePreviousTimestamp = _clock;
    _touchMoveDisplacements.clear();
    _touchMoveTimeDeltas.clear();
    forEachBar(_verticalScrollBar, _horizontalScrollBar, [](ScrollViewBar* bar) { bar->onTouchBegan(); });
}

void ScrollView::handleMoveLogic(Touch* touch)
{
    Vec3 curr, prev;
    if (!calculateCurrAndPrevTouchPoints(touch, &curr, &prev))
        return;
    Vec2 delta(curr.x - prev.x, curr.y - prev.y);
    // SCROLLING_BEGAN is sent once per scroll. _scrolling stays set through inertia and bounce
    // back, so catching the moving content and dragging on doesn't send it again.
    if (!_scrolling) {
        _scrolling = true;
        dispatchEvent(EventType::SCROLLING_BEGAN);
    }
    scrollChildren(delta);
    gatherTouchMove(delta);
}

// Decides what follows the finger: a bounce back if the content is past an end, otherwise inertia
// if it is enabled and there was speed. If neither starts, the scroll ends here; if one does,
// processAutoScrolling reports the end.
void ScrollView::handleReleaseLogic(Touch* touch)
{
    Vec3 curr, prev;
    if (calculateCurrAndPrevTouchPoints(touch, &curr, &prev))
        gatherTouchMove(Vec2(curr.x - prev.x, curr.y - prev.y));
    _bePressed = false;
    bool bounceBackStarted = startBounceBackIfNeeded();
    if (!bounceBackStarted && _inertiaScrollEnabled) {
        Vec2 velocity = flattenVectorByDirection(calculateTouchMoveVelocity());
        if (!isZero(velocity))
            startInertiaScroll(velocity);
    }
    if (!_autoScrolling)
        processScrollingEndedEvent();
    forEachBar(_verticalScrollBar, _horizontalScrollBar, [](ScrollViewBar* bar) { bar->onTouchEnded(); });
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event)
{
    bool pass = Layout::onTouchBegan(touch, event);
    // While a child's touch is driving the view through interceptTouchEvent, the view's own
    // handlers leave the scroll logic alone, so one finger move isn't applied twice.
    if (!_isInterceptTouch && _hitted)
        handlePressLogic(touch);
    return pass;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event)
{
    Layout::onTouchMoved(touch, event);
    if (!_isInterceptTouch)
        handleMoveLogic(touch);
    // The user has found out that the list moves, so the arrows stay hidden until
    // setArrowHintsEnabled turns them on again.
    switchArrowHintsOff();
}

void ScrollView::onTouchEnded(Touch* touch, Event* event)
{
    Layout::onTouchEnded(touch, event);
    if (!_isInterceptTouch)
        handleReleaseLogic(touch);
    // Cleared after the release test above, so that the next touch can drive the view directly.
    _isInterceptTouch = false;
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event)
{
    Layout::onTouchCancelled(touch, event);
    if (!_isInterceptTouch)
        handleReleaseLogic(touch);
    _isInterceptTouch = false;
}

// Lets a drag that began on a child scroll the view. Small movements stay with the child; once the
// drag along the scroll axis passes the threshold, the view takes the touch and keeps it until
// release.
void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch)
{
    if (!_touchEnabled) {
        Layout::interceptTouchEvent(event, sender, touch);
        return;
    }
    if (_direction == Direction::NONE)
        return;
    Vec2 point = touch->getLocation();
    switch (event) {
    case TouchEventType::BEGAN:
        _isInterceptTouch = true;
        _childTouchTaken = false;
        _touchBeganPosition = point;
        // The press is handled even though the child may keep the touch, so touching a child also
        // stops a running scroll.
        handlePressLogic(touch);
        break;
    case TouchEventType::MOVED: {
        _touchMovePosition = point;
        // Measured from where the child was first touched, not from the last move, so a slow drag
        // reaches the threshold too. Movement across the scroll axis doesn't count.
        Vec2 offset = sender->getTouchBeganPosition() - point;
        if (_direction == Direction::HORIZONTAL)
            offset.y = 0.f;
        if (_direction == Direction::VERTICAL)
            offset.x = 0.f;
        // The flag makes the takeover last: moving the finger back near its start doesn't return
        // the touch to the child.
        if (_childTouchTaken || pointsToInches(offset) > _childFocusCancelOffsetInInch) {
            _childTouchTaken = true;
            sender->setHighlighted(false);
            handleMoveLogic(touch);
            switchArrowHintsOff();
        }
        break;
    }
    case TouchEventType::CANCELED:
    case TouchEventType::ENDED:
        _touchEndPosition = point;
        // The child decides between click and cancel from its highlight right after this call.
        if (_childTouchTaken)
            sender->setHighlighted(false);
        _childTouchTaken = false;
        // Runs for plain taps as well, because a press may have stopped the content past an end,
        // from where it still has to bounce back.
        handleReleaseLogic(touch);
        // When the child swallows touches, the view's own onTouchEnded doesn't follow to clear the
        // flag, so it is cleared here.
        if (sender->isSwallowTouches())
            _isInterceptTouch = false;
        break;
    }
}

// --- list-arrow hints ---

void ScrollView::setArrowHintsEnabled(bool enabled)
{
    _arrowHintsEnabled = enabled;
    updateArrowHints();
}

void ScrollView::switchArrowHintsOff()
{
    _arrowHintsEnabled = false;
    updateArrowHints();
}

// Both arrows start hidden and are shown again only where content lies beyond that edge. With a
// view of 300 and content of 1000, y = -700 shows the bottom arrow, y = -300 shows both and y = 0
// shows the top one.
void ScrollView::updateArrowHints()
{
    if (_topArrow == nullptr || _innerContainer == nullptr)
        return;
    _topArrow->setVisible(false);
    _bottomArrow->setVisible(false);
    if (!_arrowHintsEnabled)
        return;
    const float inner = _innerContainer->getContentSize().height;
    const float view = _contentSize.height;
    const float y = _innerContainer->getPosition().y;
    // Whole points only: a list a fraction taller than its view has nothing hidden worth pointing at.
    if (static_cast<int>(inner) <= static_cast<int>(view))
        return;
    // y runs from view - inner (content top at the view's top) up to 0 (content bottom at the view's bottom).
    if (y != 0.f)
        _bottomArrow->setVisible(true);
    if (static_cast<int>(view - inner) < static_cast<int>(y))
        _topArrow->setVisible(true);
}

// Gives an arrow node a fresh looping sprite in place of the one it had. Frames missing from the
// cache are skipped, and with none found the sprite stays without an animation.
void ScrollView::attachArrowAnimation(Node* arrow, int which)
{
    if (arrow == nullptr)
        return;
    arrow->removeChildByTag(kArrowTag, true);
    auto* sprite = Sprite::create();
    sprite->setTag(kArrowTag);
    arrow->addChild(sprite, kArrowSpriteZOrder);
    auto* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kArrowSheet);
    Vector<SpriteFrame*> list;
    for (int i = 1; i <= kArrowFrameCount; ++i)
        if (SpriteFrame* frame = frames->getSpriteFrameByName("cityscene/listarrow/" + std::to_string(i) + ".png"))
            list.pushBack(frame);
    if (!list.empty()) {
        auto* animation = Animation::createWithSpriteFrames(list, kArrowFrameTime);
        animation->setRestoreOriginalFrame(true);
        auto* forever = RepeatForever::create(Animate::create(animation));
        forever->setTag(kArrowTag);
        forever->setFlags(Action::kEyeCatcherFlag);
        sprite->runAction(forever);
    }
    // Both arrows use the same images; the top one is turned by half a circle to point the other
    // way.
    if (which == 0)
        sprite->setRotation(-180.f);
}

// --- events ---

void ScrollView::processScrollEvent(MoveDirection dir, bool bounce)
{
    switch (dir) {
    case MoveDirection::TOP:
        dispatchEvent(bounce ? EventType::BOUNCE_TOP : EventType::SCROLL_TO_TOP);
        break;
    case MoveDirection::BOTTOM:
        dispatchEvent(bounce ? EventType::BOUNCE_BOTTOM : EventType::SCROLL_TO_BOTTOM);
        break;
    case MoveDirection::LEFT:
        dispatchEvent(bounce ? EventType::BOUNCE_LEFT : EventType::SCROLL_TO_LEFT);
        break;
    case MoveDirection::RIGHT:
        dispatchEvent(bounce ? EventType::BOUNCE_RIGHT : EventType::SCROLL_TO_RIGHT);
        break;
    }
}

void ScrollView::processScrollingEvent()
{
    dispatchEvent(EventType::SCROLLING);
}

// The guard pairs this event with SCROLLING_BEGAN: scrolls started by code, without a drag, don't
// send it.
void ScrollView::processScrollingEndedEvent()
{
    if (!_scrolling)
        return;
    _scrolling = false;
    dispatchEvent(EventType::SCROLLING_ENDED);
}

void ScrollView::dispatchEvent(EventType eventType)
{
    // A listener may take the view off its screen; it lives until the listener returned.
    retain();
    if (_eventCallback)
        _eventCallback(this, eventType);
    release();
}

// --- scroll bars ---

void ScrollView::initScrollBar()
{
    // Each test excludes the one direction that has no use for that bar, so BOTH gets two. A bar
    // that already exists is kept, so calling this again adds no duplicates.
    if (_direction != Direction::HORIZONTAL && _verticalScrollBar == nullptr) {
        _verticalScrollBar = ScrollViewBar::create(this, Direction::VERTICAL);
        addProtectedChild(_verticalScrollBar, 2);
    }
    if (_direction != Direction::VERTICAL && _horizontalScrollBar == nullptr) {
        _horizontalScrollBar = ScrollViewBar::create(this, Direction::HORIZONTAL);
        addProtectedChild(_horizontalScrollBar, 2);
    }
    Vec2 outOfBoundary = getHowMuchOutOfBoundary();
    forEachBar(_verticalScrollBar, _horizontalScrollBar, [&](ScrollViewBar* bar) { bar->place(outOfBoundary); });
}

// The pointers are cleared along with the removal, because forEachBar and initScrollBar treat a
// non-null pointer as a live bar.
void ScrollView::removeScrollBar()
{
    if (_verticalScrollBar != nullptr) {
        removeProtectedChild(_verticalScrollBar);
        _verticalScrollBar = nullptr;
    }
    if (_horizontalScrollBar != nullptr) {
        removeProtectedChild(_horizontalScrollBar);
        _horizontalScrollBar = nullptr;
    }
}

void ScrollView::setScrollBarEnabled(bool enabled)
{
    if (_scrollBarEnabled == enabled)
        return;
    // Tests the old value: the bars are removed when switching off, and the flag changes
    // afterwards.
    if (_scrollBarEnabled)
        removeScrollBar();
    _scrollBarEnabled = enabled;
    if (_scrollBarEnabled)
        initScrollBar();
}

// This and the bar setters below act on the bars that exist now. The view doesn't store the
// values, so a call made while the bars are disabled has no effect later.
void ScrollView::setScrollBarPositionFromCorner(const Vec2& positionFromCorner)
{
    setScrollBarPositionFromCornerForVertical(positionFromCorner);
    setScrollBarPositionFromCornerForHorizontal(positionFromCorner);
}

void ScrollView::setScrollBarPositionFromCornerForVertical(const Vec2& positionFromCorner)
{
    if (_verticalScrollBar != nullptr)
        _verticalScrollBar->setPositionFromCorner(positionFromCorner);
}

void ScrollView::setScrollBarPositionFromCornerForHorizontal(const Vec2& positionFromCorner)
{
    if (_horizontalScrollBar != nullptr)
        _horizontalScrollBar->setPositionFromCorner(positionFromCorner);
}

void ScrollView::setScrollBarWidth(float width)
{
    forEachBar(_verticalScrollBar, _horizontalScrollBar, [&](ScrollViewBar* bar) { bar->setWidth(width); });
}

void ScrollView::setScrollBarColor(const Color3B& color)
{
    forEachBar(_verticalScrollBar, _horizontalScrollBar, [&](ScrollViewBar* bar) { bar->setColor(color); });
}

void ScrollView::setScrollBarOpacity(GLubyte opacity)
{
    forEachBar(_verticalScrollBar, _horizontalScrollBar, [&](ScrollViewBar* bar) { bar->setOpacity(opacity); });
}

void ScrollView::setScrollBarAutoHideEnabled(bool enabled)
{
    forEachBar(_verticalScrollBar, _horizontalScrollBar, [&](ScrollViewBar* bar) { bar->setAutoHideEnabled(enabled); });
}

void ScrollView::setScrollBarAutoHideTime(float autoHideTime)
{
    forEachBar(_verticalScrollBar, _horizontalScrollBar,
               [&](ScrollViewBar* bar) { bar->setAutoHideTime(autoHideTime); });
}

} // namespace cocos2d::ui
