/*
 * A layer that shows a movable, zoomable container through a clipped window. The scroll offset is
 * the container's own position; drags, glides and zooms go through setContentOffset, while timed
 * scrolls move the container by an action. A drag runs from onTouchBegan through onTouchMoved to
 * onTouchEnded, which starts deaccelerateScrolling; unless a new touch cuts that short, it ends in
 * relocateContainer, which brings the content back inside its limits. The insets are cached, so a
 * change of scale, view size or content size must be followed by updateInset. visit puts scissor
 * commands around the children's drawing.
 */
#include "extensions/CCScrollView.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "2d/CCActionInstant.h"
#include "2d/CCActionInterval.h"
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventListenerTouch.h"
#include "base/CCTouch.h"
#include "platform/CCGLView.h"
#include "renderer/CCGLBackend.h"
#include "renderer/CCRenderer.h"

namespace cocos2d::extension {

namespace {

// Share of its speed a glide keeps on each tick; kDeaccelDistance is the step at which it counts
// as over. A last drag step of 20 points falls below 1 after 59 ticks, having carried the content
// about 380 points if no limit stops it.
constexpr float kDeaccelRate = 0.95f;
constexpr float kDeaccelDistance = 1.0f;
constexpr float kBounceDuration = 0.15f;
// How far past an end (as a share of the view) a flick may carry the content before it stops.
constexpr float kInsetRatio = 0.2f;
// A drag must pass about 7 points on a common screen before the content follows it.
constexpr float kMoveInch = 7.0f / 160.0f;
constexpr float kPointsPerInch = 160.0f;

float pointsToInches(float points)
{
    GLView* view = Director::getInstance()->getOpenGLView();
    float factor = view != nullptr ? (view->getScaleX() + view->getScaleY()) / 2.f : 1.f;
    return points * factor / kPointsPerInch;
}

} // namespace

ScrollView* ScrollView::create(Size size, Node* container)
{
    auto* view = new (std::nothrow) ScrollView();
    if (view != nullptr && view->initWithViewSize(size, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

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

ScrollView::~ScrollView()
{
    // Takes the listener off the dispatcher, since its callbacks hold a plain pointer to this
    // view.
    setTouchEnabled(false);
    CC_SAFE_RELEASE(_animatedScroll);
}

bool ScrollView::init()
{
    return initWithViewSize(Size(200.f, 200.f), nullptr);
}

bool ScrollView::initWithViewSize(Size size, Node* container)
{
    if (!Layer::init())
        return false;
    _container = container;
    if (_container == nullptr) {
        _container = Layer::create();
        _container->setIgnoreAnchorPointForPosition(false);
        _container->setAnchorPoint(Vec2::ZERO);
    }
    setViewSize(size);
    setTouchEnabled(true);
    _container->setPosition(Vec2::ZERO);
    addChild(_container);
    updateInset();
    return true;
}

// --- offsets ---

Vec2 ScrollView::maxContainerOffset()
{
    // The result is the offset at which the content's left and bottom edges meet the view's. A
    // container that ignores its anchor is positioned by its corner, so the anchor counts as zero.
    // With an anchor of 0.5 and a scaled width of 400, x is 200.
    Vec2 ap = _container->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : _container->getAnchorPoint();
    float w = _container->getContentSize().width * _container->getScaleX();
    float h = _container->getContentSize().height * _container->getScaleY();
    return Vec2(ap.x * w, ap.y * h);
}

Vec2 ScrollView::minContainerOffset()
{
    Vec2 ap = _container->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : _container->getAnchorPoint();
    float w = _container->getContentSize().width * _container->getScaleX();
    float h = _container->getContentSize().height * _container->getScaleY();
    // The offset at which the right and top edges meet the view's: content 500 wide in a view of
    // 200, anchor 0, gives -300. For content smaller than the view this lies above
    // maxContainerOffset.
    return Vec2(_viewSize.width - (1.f - ap.x) * w, _viewSize.height - (1.f - ap.y) * h);
}

Vec2 ScrollView::clampedOffset(const Vec2& offset, bool horizontal, bool vertical)
{
    Vec2 lo = minContainerOffset();
    Vec2 hi = maxContainerOffset();
    Vec2 result = offset;
    // The two axes nest min and max differently, which matters when the content is smaller than
    // the view and lo exceeds hi. Then x settles on hi and y on lo: content of 100 by 100 in a
    // view of 200 by 200, anchor 0, goes to (0, 100), the top left corner.
    if (horizontal)
        result.x = std::min(std::max(result.x, lo.x), hi.x);
    if (vertical)
        result.y = std::max(std::min(result.y, hi.y), lo.y);
    return result;
}

void ScrollView::setContentOffset(Vec2 offset, bool animated)
{
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    if (!_bounceable)
        offset = clampedOffset(offset, true, true);
    _container->setPosition(offset);
    if (_delegate != nullptr)
        _delegate->scrollViewDidScroll(this);
}

Vec2 ScrollView::getContentOffset()
{
    return _container->getPosition();
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float dt)
{
    // An earlier timed scroll has to go first, or two moves would pull at the container and the
    // handle to the first would be lost.
    stopAnimatedContentOffset();
    auto* move = MoveTo::create(dt, offset);
    auto* done = CallFuncN::create([this](Node* node) { stoppedAnimatedScroll(node); });
    _animatedScroll = _container->runAction(Sequence::createWithTwoActions(move, done));
    CC_SAFE_RETAIN(_animatedScroll);
    schedule(CC_SCHEDULE_SELECTOR(ScrollView::performedAnimatedScroll));
}

void ScrollView::stopAnimatedContentOffset()
{
    unschedule(CC_SCHEDULE_SELECTOR(ScrollView::performedAnimatedScroll));
    if (_animatedScroll == nullptr)
        return;
    // The move runs on the container, so that is where it is stopped.
    _container->stopAction(_animatedScroll);
    // A stopped sequence does not reach its closing callback, so the reference taken for the
    // handle is dropped here.
    _animatedScroll->release();
    _animatedScroll = nullptr;
}

void ScrollView::performedAnimatedScroll(float)
{
    if (_dragging) {
        unschedule(CC_SCHEDULE_SELECTOR(ScrollView::performedAnimatedScroll));
        return;
    }
    // The action moves the container without setContentOffset, so this tick is what tells the
    // delegate.
    if (_delegate != nullptr)
        _delegate->scrollViewDidScroll(this);
}

void ScrollView::stoppedAnimatedScroll(Node*)
{
    unschedule(CC_SCHEDULE_SELECTOR(ScrollView::performedAnimatedScroll));
    CC_SAFE_RELEASE_NULL(_animatedScroll);
    if (_delegate != nullptr)
        _delegate->scrollViewDidScroll(this);
}

void ScrollView::relocateContainer(bool animated)
{
    Vec2 old = _container->getPosition();
    // Only the axes the direction allows are brought back. Content already inside its limits
    // starts no animation and sends no notice.
    bool horizontal = _direction == Direction::BOTH || _direction == Direction::HORIZONTAL;
    bool vertical = _direction == Direction::BOTH || _direction == Direction::VERTICAL;
    Vec2 fitted = clampedOffset(old, horizontal, vertical);
    if (fitted != old)
        setContentOffset(fitted, animated);
}

void ScrollView::updateInset()
{
    if (_container == nullptr)
        return;
    _maxInset = maxContainerOffset() + Vec2(_viewSize.width * kInsetRatio, _viewSize.height * kInsetRatio);
    _minInset = minContainerOffset() - Vec2(_viewSize.width * kInsetRatio, _viewSize.height * kInsetRatio);
}

void ScrollView::deaccelerateScrolling(float)
{
    if (_dragging) {
        unschedule(CC_SCHEDULE_SELECTOR(ScrollView::deaccelerateScrolling));
        return;
    }
    // Without bouncing, setContentOffset clamps to the bare limits, so the position cannot pass
    // them; the tests below include equality so that arriving there ends the glide.
    Vec2 maxInset = _bounceable ? _maxInset : maxContainerOffset();
    Vec2 minInset = _bounceable ? _minInset : minContainerOffset();
    Vec2 pos = _container->getPosition() + _scrollDistance;
    _scrollDistance = _scrollDistance * kDeaccelRate;
    setContentOffset(pos);
    pos = _container->getPosition();
    bool horizontal = _direction == Direction::BOTH || _direction == Direction::HORIZONTAL;
    bool vertical = _direction == Direction::BOTH || _direction == Direction::VERTICAL;
    bool slow = std::abs(_scrollDistance.x) <= kDeaccelDistance && std::abs(_scrollDistance.y) <= kDeaccelDistance;
    bool pastY = vertical && (pos.y >= maxInset.y || pos.y <= minInset.y);
    bool pastX = horizontal && (pos.x >= maxInset.x || pos.x <= minInset.x);
    if (slow || pastX || pastY) {
        unschedule(CC_SCHEDULE_SELECTOR(ScrollView::deaccelerateScrolling));
        relocateContainer(true);
    }
}

// --- zoom ---

void ScrollView::setZoomScale(float s)
{
    // The two limits are sorted first, as std::clamp needs a lower bound that does not exceed the
    // upper one.
    float scale = std::clamp(s, std::min(_minScale, _maxScale), std::max(_minScale, _maxScale));
    if (_container->getScale() == scale)
        return;
    // The point of the content at the view's centre stays there.
    Vec2 centre(_viewSize.width / 2.f, _viewSize.height / 2.f);
    // Taken before the scale changes and turned back after it; the difference is the shift. In a
    // view 200 wide with the container at 0 and anchor 0, going from scale 1 to 2 moves content
    // point 100 from 100 to 200, so the container goes to -100.
    Vec2 inContent = _container->convertToNodeSpace(convertToWorldSpace(centre));
    _container->setScale(scale);
    Vec2 moved = convertToNodeSpace(_container->convertToWorldSpace(inContent));
    updateInset();
    if (_delegate != nullptr)
        _delegate->scrollViewDidZoom(this);
    // The insets are up to date by now. Without bouncing the clamp has the last word, so near an
    // edge the centre point can still move.
    setContentOffset(_container->getPosition() + (centre - moved));
}

float ScrollView::getZoomScale()
{
    return _container->getScale();
}

// --- sizes and container ---

void ScrollView::setViewSize(Size size)
{
    _viewSize = size;
    // Named in full because this class's own setContentSize sizes the container instead.
    Node::setContentSize(size);
    updateInset();
}

void ScrollView::setContainer(Node* container)
{
    if (container == nullptr || container == _container)
        return;
    // Must come while _container is still the old one: the action runs on it, and the removal
    // below may destroy it.
    stopAnimatedContentOffset();
    removeAllChildrenWithCleanup(true);
    _container = container;
    _container->setIgnoreAnchorPointForPosition(false);
    _container->setAnchorPoint(Vec2::ZERO);
    addChild(_container);
    setViewSize(_viewSize);
}

void ScrollView::setContentSize(const Size& size)
{
    if (_container == nullptr)
        return;
    _container->setContentSize(size);
    updateInset();
}

const Size& ScrollView::getContentSize() const
{
    return _container != nullptr ? _container->getContentSize() : _contentSize;
}

// --- touches ---

void ScrollView::setTouchEnabled(bool enabled)
{
    if (enabled == isTouchEnabled())
        return;
    if (!enabled) {
        _eventDispatcher->removeEventListener(_touchListener);
        _touchListener->release();
        _touchListener = nullptr;
        // No end event will come for a touch in progress, and a leftover _touch would make
        // onTouchBegan refuse the later ones.
        _dragging = false;
        _touchMoved = false;
        _touch = nullptr;
        return;
    }
    _touchListener = EventListenerTouchOneByOne::create();
    // The view holds the listener too, so the pointer stays good for setSwallowTouches and for the
    // removal above.
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    _touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    _touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    _touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    _eventDispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

void ScrollView::setSwallowTouches(bool needSwallow)
{
    if (_touchListener != nullptr)
        _touchListener->setSwallowTouches(needSwallow);
}

bool ScrollView::hasVisibleParents() const
{
    // isVisible tells a node's own flag, so a hidden ancestor has to be looked for.
    for (const Node* p = getParent(); p != nullptr; p = p->getParent()) {
        if (!p->isVisible())
            return false;
    }
    return true;
}

bool ScrollView::onTouchBegan(Touch* touch, Event*)
{
    if (!isVisible() || !hasVisibleParents())
        return false;
    // The dispatcher knows nothing of the clipping: a touch outside the view is not ours.
    if (_touch != nullptr || !getViewRect().containsPoint(touch->getLocation()))
        return false;
    _touch = touch;
    _touchPoint = convertToNodeSpace(touch->getLocation());
    _touchMoved = false;
    _dragging = true;
    // Takes the speed out of a running glide. Should the touch begin and end before the next tick,
    // the glide still finds a zero step and stops.
    _scrollDistance = Vec2::ZERO;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*)
{
    if (!isVisible() || touch != _touch || !_dragging)
        return;
    Vec2 newPoint = convertToNodeSpace(touch->getLocation());
    Vec2 move = newPoint - _touchPoint;
    float distance = _direction == Direction::VERTICAL     ? move.y
                     : _direction == Direction::HORIZONTAL ? move.x
                                                           : move.length();
    // _touchPoint stays at the start until the threshold is passed, so slow movement adds up
    // instead of being dropped step by step.
    if (!_touchMoved && std::abs(pointsToInches(distance)) < kMoveInch)
        return;
    // The first step past the threshold only starts the drag, so the content does not jump by it.
    if (!_touchMoved)
        move = Vec2::ZERO;
    _touchPoint = newPoint;
    _touchMoved = true;
    if (_direction == Direction::VERTICAL)
        move.x = 0.f;
    if (_direction == Direction::HORIZONTAL)
        move.y = 0.f;
    if (_direction == Direction::NONE)
        move = Vec2::ZERO;
    // The last step of the drag becomes the first step of the glide.
    _scrollDistance = move;
    setContentOffset(_container->getPosition() + move);
}

void ScrollView::onTouchEnded(Touch* touch, Event*)
{
    if (touch != _touch)
        return;
    // A tap starts no glide. _dragging is cleared before the first tick comes, or that tick would
    // end the glide at once.
    if (_touchMoved)
        schedule(CC_SCHEDULE_SELECTOR(ScrollView::deaccelerateScrolling));
    _touch = nullptr;
    _dragging = false;
    _touchMoved = false;
}

void ScrollView::onTouchCancelled(Touch* touch, Event*)
{
    if (touch != _touch)
        return;
    _touch = nullptr;
    _dragging = false;
    _touchMoved = false;
}

// --- clipping ---

Rect ScrollView::getViewRect()
{
    Vec2 screenPos = convertToWorldSpace(Vec2::ZERO);
    float sx = getScaleX(), sy = getScaleY();
    for (const Node* p = getParent(); p != nullptr; p = p->getParent()) {
        sx *= p->getScaleX();
        sy *= p->getScaleY();
    }
    // A mirrored view still covers a rectangle; its origin is then its other corner.
    if (sx < 0.f) {
        // With an x scale of -1, a width of 200 and the corner at 300, the origin moves to 100 and
        // the width stays 200.
        screenPos.x += _viewSize.width * sx;
        sx = -sx;
    }
    if (sy < 0.f) {
        screenPos.y += _viewSize.height * sy;
        sy = -sy;
    }
    return Rect(screenPos.x, screenPos.y, _viewSize.width * sx, _viewSize.height * sy);
}

Rect ScrollView::clippingRect(const Rect* parentScissor)
{
    Rect frame = getViewRect();
    if (parentScissor == nullptr)
        return frame;
    float x0 = std::max(frame.getMinX(), parentScissor->getMinX());
    float y0 = std::max(frame.getMinY(), parentScissor->getMinY());
    float x1 = std::min(frame.getMaxX(), parentScissor->getMaxX());
    float y1 = std::min(frame.getMaxY(), parentScissor->getMaxY());
    // Outside the parent's scissor nothing of the content may show.
    if (x1 <= x0 || y1 <= y0)
        return Rect(x0, y0, 0.f, 0.f);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void ScrollView::onBeforeDraw()
{
    GLView* view = Director::getInstance()->getOpenGLView();
    if (view == nullptr)
        return;
    // This runs when the renderer executes the command, not during visit. A scissor already on
    // belongs to something around this view: its rectangle is kept to narrow our own and to be put
    // back, and the flag tells onAfterDraw whether to restore it or switch the test off.
    _scissorRestored = view->isScissorEnabled();
    Rect clip;
    if (_scissorRestored) {
        _parentScissorRect = view->getScissorRect();
        clip = clippingRect(&_parentScissorRect);
    } else {
        clip = clippingRect(nullptr);
        glEnable(GL_SCISSOR_TEST);
    }
    view->setScissorInPoints(clip.origin.x, clip.origin.y, clip.size.width, clip.size.height);
}

void ScrollView::onAfterDraw()
{
    GLView* view = Director::getInstance()->getOpenGLView();
    if (_scissorRestored && view != nullptr) {
        view->setScissorInPoints(_parentScissorRect.origin.x, _parentScissorRect.origin.y,
                                 _parentScissorRect.size.width, _parentScissorRect.size.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void ScrollView::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    if (!_visible)
        return;
    // The scissor test is switched by direct OpenGL calls, so under another backend neither
    // command is added.
    bool clip = _clippingToBounds && isOpenGLBackend();
    if (clip) {
        // The commands are members because the renderer keeps their address until it draws. Both
        // carry the view's global Z order, by which the renderer sorts, so children with another
        // value are drawn outside the pair.
        _beforeDrawCommand.init(_globalZOrder);
        // The scissor is the view's rectangle on screen cut by the one around it, which its own clipper keys.
        const Rect frame = getViewRect();
        _beforeDrawCommand.setContentKey(foldContentKey(kContentKeySeed, &frame, sizeof frame));
        _beforeDrawCommand.func = [this] { onBeforeDraw(); };
        renderer->addCommand(&_beforeDrawCommand);
    }
    Layer::visit(renderer, parentTransform, parentFlags);
    if (clip) {
        _afterDrawCommand.init(_globalZOrder);
        _afterDrawCommand.setContentKey(0);
        _afterDrawCommand.func = [this] { onAfterDraw(); };
        renderer->addCommand(&_afterDrawCommand);
    }
}

} // namespace cocos2d::extension
