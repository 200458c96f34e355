/*
 * Changes a node's position, angle, scale, visibility, opacity or colour over time, and combines
 * such changes one after another, side by side or in rounds. The create functions only store
 * settings; startWithTarget then resets the clock and, where needed, reads the node's present
 * state. After that, step turns summed frame time into progress from 0 to 1 and hands it to
 * update, which computes the node's new state. Sequence, Spawn and Repeat call update on their
 * children directly, so a child's own elapsed time and done flag stand still there, while
 * RepeatForever calls its child's step.
 */
#include "2d/CCActionInterval.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <new>

#include "2d/CCActionInstant.h"
#include "2d/CCActionAutorelease.h"
#include "2d/CCNode.h"
#include "base/ccMacros.h"

namespace cocos2d {

namespace {
// Reads arguments until the first nullptr, so a call without that terminator would read past its
// arguments. A nullptr as first argument gives an empty list, which the create functions answer
// with nullptr.
Vector<FiniteTimeAction*> collect(FiniteTimeAction* first, va_list args)
{
    Vector<FiniteTimeAction*> actions;
    for (FiniteTimeAction* a = first; a != nullptr; a = va_arg(args, FiniteTimeAction*)) actions.pushBack(a);
    return actions;
}

// Copies each child, because an action holds the running state of a single run (target, start
// values, elapsed time) and two containers sharing one child would overwrite it.
template <class T>
Vector<FiniteTimeAction*> cloneAll(const Vector<T>& actions)
{
    Vector<FiniteTimeAction*> copies;
    for (auto* a : actions) copies.pushBack(a->clone());
    return copies;
}

// The cast drops the fraction: from 0 to 255 at t = 0.5 gives 127.5, stored as 127. The arithmetic
// is done on int and float, so a falling value such as 200 to 100 does not wrap.
GLubyte lerpByte(int from, int to, float t) { return static_cast<GLubyte>(from + (to - from) * t); }

// Puts the node at start + offset; whatever else moved the node since the last update shifts the path too.
void moveAlong(Node* target, Vec2& start, Vec2& previous, const Vec2& offset)
{
    // Example: the last update left the node at x = 10 with start 0, and something else has since
    // moved it to 15. Start becomes 5, and an offset of 20 puts the node at 25 instead of 20. This
    // is how two moves running at once add up.
    start += target->getPosition() - previous;
    const Vec2 newPos = start + offset;
    target->setPosition(newPos);
    previous = newPos;
}

// The point at t of the cubic curve through a and d that leans towards b and c.
float cubicAt(float a, float b, float c, float d, float t)
{
    // The four weights sum to 1 for any t. At t = 0 only a counts and at t = 1 only d, so the
    // curve meets both ends exactly but in general only bends towards b and c.
    const float u = 1.f - t;
    return u * u * u * a + 3.f * t * u * u * b + 3.f * t * t * u * c + t * t * t * d;
}
} // namespace

// --- ActionInterval ---

bool ActionInterval::initWithDuration(float d)
{
    // Keeps the divisor in step away from zero. The stored duration is therefore not always the
    // one asked for: 0 is kept as MATH_EPSILON.
    _duration = std::fabs(d) <= MATH_EPSILON ? MATH_EPSILON : d;
    _elapsed = 0.f;
    _firstTick = true;
    _done = false;
    return true;
}

// Clears all progress, so the same object can be run again; Repeat and RepeatForever depend on
// this between rounds.
void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.f;
    _firstTick = true;
    _done = false;
}

void ActionInterval::step(float dt)
{
    if (_firstTick) {
        _firstTick = false;
        // The dt of the first step is dropped. Starting at MATH_EPSILON rather than 0 lets an
        // action created with duration 0 reach progress 1 at once, since its duration is that same
        // value.
        _elapsed = MATH_EPSILON;
    } else {
        _elapsed += dt;
    }
    // A late frame can push the elapsed time past the duration; the clamp keeps update from
    // overshooting, while _elapsed keeps the excess for RepeatForever to carry over.
    float t = std::max(0.f, std::min(1.f, _elapsed / _duration));
    update(t);
    // Set after update, so isDone() still reads false during the final update(1), and
    // Blink::update, which checks it, still acts then.
    _done = _elapsed >= _duration;
}

// --- Sequence ---

Sequence* Sequence::create(FiniteTimeAction* action1, ...)
{
    va_list args;
    va_start(args, action1);
    Vector<FiniteTimeAction*> actions = collect(action1, args);
    va_end(args);
    return create(actions);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* actionOne, FiniteTimeAction* actionTwo)
{
    // With a null actionTwo the result is a sequence of one; with a null actionOne the list is
    // empty and the result is nullptr.
    return create(actionOne, actionTwo, nullptr);
}

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& arrayOfActions)
{
    auto* seq = new (std::nothrow) Sequence();
    // An empty list makes initWithActions fail; the unused object is then deleted and the caller
    // gets nullptr.
    if (seq != nullptr && seq->initWithActions(arrayOfActions)) return autoreleased(seq);
    delete seq;
    return nullptr;
}

bool Sequence::initWithActions(const Vector<FiniteTimeAction*>& actions)
{
    if (actions.empty()) return false;
    _actions = actions;
    float total = 0.f;
    _ends.clear();
    // Stores each child's end in seconds from the start of the sequence: durations 1, 2 and 0.5
    // give ends 1, 3 and 3.5. An instant child has the same end as the one before it.
    for (auto* a : _actions) {
        total += a->getDuration();
        _ends.push_back(total);
    }
    initWithDuration(total);
    // The summed ends must meet the duration exactly, or update(1) would leave the last child unfinished.
    _ends.back() = std::min(_ends.back(), _duration);
    return true;
}

Sequence* Sequence::clone() const { return create(cloneAll(_actions)); }

// Reverses both the order and each child. One child that has no reverse, such as a MoveTo, makes
// the whole result nullptr.
Sequence* Sequence::reverse() const
{
    Vector<FiniteTimeAction*> reversed;
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        if (r == nullptr) return nullptr;
        reversed.pushBack(r);
    }
    return create(reversed);
}

// Starts no child yet. Each is started by update when its turn comes, so that it reads the node as
// the previous child left it; a MoveTo, for instance, needs the position at that moment.
void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _finished = 0;
    _started = -1;
}

void Sequence::stop()
{
    // Only a child that was started and has not finished is stopped here; update has already
    // stopped the finished ones, and later ones never started.
    if (_started >= 0 && _started >= _finished && _started < _actions.size()) _actions.at(_started)->stop();
    _started = -1;
    ActionInterval::stop();
}

// Example: children of 1 and 2 seconds, t = 0.5, so now = 1.5. The first child gets update(1) and
// stop, then the second is started and gets (1.5 - 1) / 2 = 0.25. One large jump can thus run
// several children in a single call, in order. The loop ends early if a child's work leaves
// _target null.
void Sequence::update(float t)
{
    float now = t * _duration;
    // Every child whose end has passed gets its final update before the next one starts.
    while (_finished < _actions.size() && _target != nullptr) {
        FiniteTimeAction* child = _actions.at(_finished);
        if (_started != _finished) {
            child->startWithTarget(_target);
            _started = _finished;
        }
        float end = _ends[static_cast<size_t>(_finished)];
        // An instant child passes this test as soon as its turn comes, because its end equals the
        // previous one, so it runs once and the loop goes straight on to the next child.
        if (now >= end) {
            child->update(1.f);
            child->stop();
            ++_finished;
            continue;
        }
        float begin = end - child->getDuration();
        // The test for a zero duration guards the division.
        child->update(child->getDuration() > 0.f ? (now - begin) / child->getDuration() : 1.f);
        break;
    }
}

// --- Repeat ---

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times)
{
    if (action == nullptr) return nullptr;
    auto* repeat = new (std::nothrow) Repeat();
    if (repeat == nullptr) return nullptr;
    // An instant action has duration 0, so the whole repeat lasts MATH_EPSILON and runs all its
    // rounds in the first update.
    repeat->initWithDuration(action->getDuration() * times);
    repeat->_times = times;
    repeat->_innerAction = action;
    // Keeps the inner action alive for the life of the repeat; the destructor gives this reference
    // back.
    action->retain();
    repeat->_actionInstant = dynamic_cast<ActionInstant*>(action) != nullptr;
    return autoreleased(repeat);
}

Repeat::~Repeat() { CC_SAFE_RELEASE(_innerAction); }

// The inner action is cloned too, so the copy can run alongside the original without sharing its
// state.
Repeat* Repeat::clone() const { return create(_innerAction->clone(), _times); }

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* r = _innerAction->reverse();
    return r != nullptr ? create(r, _times) : nullptr;
}

void Repeat::startWithTarget(Node* target)
{
    _total = 0;
    // Progress at which the first round ends: an inner action of 2 seconds run 4 times lasts 8, so
    // 2 / 8 = 0.25.
    _nextDt = _innerAction->getDuration() / _duration;
    ActionInterval::startWithTarget(target);
    _innerAction->startWithTarget(target);
}

// The inner action may already have been stopped by update, so its stop has to bear being called
// more than once.
void Repeat::stop()
{
    _innerAction->stop();
    ActionInterval::stop();
}

void Repeat::update(float dt)
{
    if (_target == nullptr) return;
    if (dt >= _nextDt) {
        // Completes every round whose end has passed. With four rounds, a jump from 0 to 0.6
        // finishes two of them and leaves _nextDt at 0.75. The count also caps the loop for
        // instant actions, whose _nextDt stays 0.
        while (dt >= _nextDt && _total < _times) {
            _innerAction->update(1.f);
            ++_total;
            _innerAction->stop();
            // The inner action's work may have stopped this repeat, for example by removing the
            // node; without a target there is nothing to start the next round on.
            if (_target == nullptr) return;
            _innerAction->startWithTarget(_target);
            _nextDt = _innerAction->getDuration() / _duration * static_cast<float>(_total + 1);
        }
        // The last round must end on exactly 1 even when float sums fall short.
        if (std::fabs(dt - 1.f) < FLT_EPSILON_CC && _total < _times) {
            _innerAction->update(1.f);
            ++_total;
        }
        // Instant actions are left out because each update does their work again, which would add
        // a run beyond the counted ones.
        if (!_actionInstant) {
            if (_total == _times) {
                // The loop above starts the inner action again after each round, the last
                // included; this ends that extra start.
                _innerAction->stop();
            } else {
                _innerAction->update(dt - (_nextDt - _innerAction->getDuration() / _duration));
            }
        }
    } else {
        // Progress within the current round: with four rounds, dt = 0.65 gives 2.6, and the
        // fraction 0.6 is passed on.
        _innerAction->update(std::fmod(dt * static_cast<float>(_times), 1.f));
    }
}

// --- RepeatForever ---

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    if (action == nullptr) return nullptr;
    auto* repeat = new (std::nothrow) RepeatForever();
    if (repeat == nullptr) return nullptr;
    repeat->initWithDuration(action->getDuration());
    repeat->_innerAction = action;
    action->retain();
    return autoreleased(repeat);
}

RepeatForever::~RepeatForever() { CC_SAFE_RELEASE(_innerAction); }

RepeatForever* RepeatForever::clone() const { return create(_innerAction->clone()); }

RepeatForever* RepeatForever::reverse() const
{
    ActionInterval* r = _innerAction->reverse();
    return r != nullptr ? create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _innerAction->startWithTarget(target);
}

// Replaces the base step, so this action's own elapsed time does not advance; the inner action
// keeps the time of each round.
void RepeatForever::step(float dt)
{
    _innerAction->step(dt);
    if (_innerAction->isDone() && _innerAction->getDuration() > 0.f && _target != nullptr) {
        // Carry the time past the end into the next round, so rounds do not drift.
        float diff = _innerAction->getElapsed() - _innerAction->getDuration();
        // After a long stall whole missed rounds are skipped, not replayed: with a duration of 1
        // and 2.4 seconds over, the next round begins at 0.4.
        if (diff > _innerAction->getDuration()) diff = std::fmod(diff, _innerAction->getDuration());
        _innerAction->startWithTarget(_target);
        // Uses up the first step after a start, which ignores its dt; without it the carried time
        // in the next call would be lost.
        _innerAction->step(0.f);
        _innerAction->step(diff);
    }
}

// --- Spawn ---

Spawn* Spawn::create(FiniteTimeAction* action1, ...)
{
    va_list args;
    va_start(args, action1);
    Vector<FiniteTimeAction*> actions = collect(action1, args);
    va_end(args);
    return create(actions);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* action1, FiniteTimeAction* action2)
{
    return create(action1, action2, nullptr);
}

Spawn* Spawn::create(const Vector<FiniteTimeAction*>& arrayOfActions)
{
    auto* spawn = new (std::nothrow) Spawn();
    if (spawn != nullptr && spawn->initWithActions(arrayOfActions)) return autoreleased(spawn);
    delete spawn;
    return nullptr;
}

bool Spawn::initWithActions(const Vector<FiniteTimeAction*>& actions)
{
    if (actions.empty()) return false;
    _actions = actions;
    float longest = 0.f;
    // The longest child sets the duration, and a spawn of instant actions only ends up with
    // MATH_EPSILON.
    for (auto* a : _actions) longest = std::max(longest, a->getDuration());
    initWithDuration(longest);
    return true;
}

Spawn* Spawn::clone() const { return create(cloneAll(_actions)); }

// The reversed children also start together: a 1 second child beside a 4 second one runs backwards
// during the first second, not the last. A child without a reverse makes the result nullptr.
Spawn* Spawn::reverse() const
{
    Vector<FiniteTimeAction*> reversed;
    for (auto* a : _actions) {
        FiniteTimeAction* r = a->reverse();
        if (r == nullptr) return nullptr;
        reversed.pushBack(r);
    }
    return create(reversed);
}

// Starts all children at once, unlike Sequence, so each reads the node as it is before any of them
// has changed it.
void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // One flag for each child, sized here because update and stop index it by the child's
    // position.
    _childDone.assign(static_cast<size_t>(_actions.size()), false);
    for (auto* a : _actions) a->startWithTarget(target);
}

void Spawn::stop()
{
    for (ptrdiff_t i = 0; i < _actions.size(); ++i) {
        // Finished children were stopped by update when they ended, so only the ones still running
        // are stopped.
        if (!_childDone[static_cast<size_t>(i)]) _actions.at(i)->stop();
    }
    ActionInterval::stop();
}

// Example: children of 1 and 4 seconds at time 0.5, so now = 2. The first gets update(1), is
// stopped and then skipped from there on; the second gets 2 / 4 = 0.5. Instant children get 1 on
// the first update.
void Spawn::update(float time)
{
    float now = time * _duration;
    for (ptrdiff_t i = 0; i < _actions.size() && _target != nullptr; ++i) {
        if (_childDone[static_cast<size_t>(i)]) continue;
        FiniteTimeAction* child = _actions.at(i);
        float d = child->getDuration();
        float local = (d > 0.f && now < d) ? now / d : 1.f;
        // Guards against rounding in now / d, which could leave the longest child just short of
        // its end.
        if (time >= 1.f) local = 1.f;
        child->update(local);
        if (local >= 1.f) {
            child->stop();
            _childDone[static_cast<size_t>(i)] = true;
        }
    }
}

// --- rotation ---

RotateTo* RotateTo::create(float duration, float dstAngle)
{
    auto* a = new RotateTo();
    a->initWithDuration(duration);
    a->_dstAngle = dstAngle;
    return autoreleased(a);
}

RotateTo* RotateTo::clone() const { return create(_duration, _dstAngle); }

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Full turns are dropped, so a node at 710 degrees continues from 350, which looks the same.
    _startAngle = std::fmod(target->getRotation(), 360.f);
    _diffAngle = _dstAngle - _startAngle;
    // From 350 to 10 the raw difference is -340, which becomes 20; the node turns on to 370 rather
    // than back through 340 degrees.
    if (_diffAngle > 180.f) _diffAngle -= 360.f;
    if (_diffAngle < -180.f) _diffAngle += 360.f;
}

void RotateTo::update(float time)
{
    if (_target != nullptr) _target->setRotation(_startAngle + _diffAngle * time);
}

RotateBy* RotateBy::create(float duration, float deltaAngle)
{
    auto* a = new RotateBy();
    a->initWithDuration(duration);
    a->_deltaAngle = deltaAngle;
    return autoreleased(a);
}

RotateBy* RotateBy::clone() const { return create(_duration, _deltaAngle); }
RotateBy* RotateBy::reverse() const { return create(_duration, -_deltaAngle); }

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Kept as it is, with no reduction to one turn, and the delta is not shortened either: 720
    // makes two full turns. The angle is set from this start value, so rotation applied by others
    // during the run is overwritten.
    _startAngle = target->getRotation();
}

void RotateBy::update(float time)
{
    if (_target != nullptr) _target->setRotation(_startAngle + _deltaAngle * time);
}

// --- movement ---

MoveBy* MoveBy::create(float duration, const Vec2& deltaPosition)
{
    auto* a = new MoveBy();
    a->initWithDuration(duration);
    a->_positionDelta = deltaPosition;
    return autoreleased(a);
}

MoveBy* MoveBy::clone() const { return create(_duration, _positionDelta); }
MoveBy* MoveBy::reverse() const { return create(_duration, -_positionDelta); }

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Both must begin at the node's position, or the first update would take the difference for an
    // outside movement.
    _previousPosition = _startPosition = target->getPosition();
}

void MoveBy::update(float t)
{
    // The offset is worked out from the start, not from the last frame, so no per-frame delta has
    // to be summed up.
    if (_target != nullptr) moveAlong(_target, _startPosition, _previousPosition, _positionDelta * t);
}

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    auto* a = new MoveTo();
    a->initWithDuration(duration);
    a->_endPosition = position;
    return autoreleased(a);
}

MoveTo* MoveTo::clone() const { return create(_duration, _endPosition); }

// Turns the destination into an offset and leaves the rest to MoveBy::update. The node therefore
// ends on _endPosition only if nothing else moves it meanwhile.
void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    _positionDelta = _endPosition - target->getPosition();
}

// --- curved movement ---

BezierBy* BezierBy::create(float duration, const ccBezierConfig& config)
{
    auto* a = new BezierBy();
    a->initWithDuration(duration);
    a->_config = config;
    return autoreleased(a);
}

BezierBy* BezierBy::clone() const { return create(_duration, _config); }

BezierBy* BezierBy::reverse() const
{
    // Seen from the end, the start lies at -end and the control points swap places.
    ccBezierConfig back;
    // Example: end (10, 0) with control points (2, 5) and (8, 5) becomes end (-10, 0) with control
    // points (-2, 5) and (-8, 5).
    back.endPosition = -_config.endPosition;
    back.controlPoint_1 = _config.controlPoint_2 - _config.endPosition;
    back.controlPoint_2 = _config.controlPoint_1 - _config.endPosition;
    return create(_duration, back);
}

void BezierBy::update(float t)
{
    if (_target == nullptr) return;
    // The curve begins at 0 because all points are offsets from the start. The _positionDelta
    // inherited from MoveBy plays no part here.
    const Vec2 offset(cubicAt(0.f, _config.controlPoint_1.x, _config.controlPoint_2.x, _config.endPosition.x, t),
                      cubicAt(0.f, _config.controlPoint_1.y, _config.controlPoint_2.y, _config.endPosition.y, t));
    moveAlong(_target, _startPosition, _previousPosition, offset);
}

BezierTo* BezierTo::create(float duration, const ccBezierConfig& config)
{
    auto* a = new BezierTo();
    a->initWithDuration(duration);
    a->_toConfig = config;
    return autoreleased(a);
}

BezierTo* BezierTo::clone() const { return create(_duration, _toConfig); }

// The base call has to come first, as it sets _startPosition. The places in _toConfig stay
// untouched, so a restart or a clone works from the original values and not from offsets of an
// earlier run.
void BezierTo::startWithTarget(Node* target)
{
    BezierBy::startWithTarget(target);
    _config.endPosition = _toConfig.endPosition - _startPosition;
    _config.controlPoint_1 = _toConfig.controlPoint_1 - _startPosition;
    _config.controlPoint_2 = _toConfig.controlPoint_2 - _startPosition;
}

// --- scale ---

ScaleTo* ScaleTo::create(float duration, float s) { return create(duration, s, s); }

ScaleTo* ScaleTo::create(float duration, float sx, float sy)
{
    auto* a = new ScaleTo();
    a->initWithDuration(duration);
    a->_endScaleX = sx;
    a->_endScaleY = sy;
    return autoreleased(a);
}

ScaleTo* ScaleTo::clone() const { return create(_duration, _endScaleX, _endScaleY); }

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startScaleX = target->getScaleX();
    _startScaleY = target->getScaleY();
    _deltaX = _endScaleX - _startScaleX;
    _deltaY = _endScaleY - _startScaleY;
}

void ScaleTo::update(float time)
{
    if (_target != nullptr) _target->setScale(_startScaleX + _deltaX * time, _startScaleY + _deltaY * time);
}

ScaleBy* ScaleBy::create(float duration, float s) { return create(duration, s, s); }

ScaleBy* ScaleBy::create(float duration, float sx, float sy)
{
    auto* a = new ScaleBy();
    a->initWithDuration(duration);
    a->_endScaleX = sx;
    a->_endScaleY = sy;
    return autoreleased(a);
}

ScaleBy* ScaleBy::clone() const { return create(_duration, _endScaleX, _endScaleY); }
// Factor 2 becomes 0.5, so a scale of 3 goes to 6 and back to 3.
ScaleBy* ScaleBy::reverse() const { return create(_duration, 1.f / _endScaleX, 1.f / _endScaleY); }

// Here the inherited _endScaleX and _endScaleY hold factors, so the deltas the base call computes
// are replaced: start 2 with factor 1.5 gives a delta of 1 and ends at 3.
void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    _deltaX = _startScaleX * _endScaleX - _startScaleX;
    _deltaY = _startScaleY * _endScaleY - _startScaleY;
}

// --- blink ---

Blink* Blink::create(float duration, int blinks)
{
    auto* a = new Blink();
    a->initWithDuration(duration);
    // At least one blink, which also keeps update from dividing by zero.
    a->_times = std::max(blinks, 1);
    return autoreleased(a);
}

Blink* Blink::clone() const { return create(_duration, _times); }
Blink* Blink::reverse() const { return create(_duration, _times); }

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _originalState = target->isVisible();
}

void Blink::stop()
{
    // Done before the base stop, while _target is still at hand. It also covers a blink cut short
    // while the node is hidden.
    if (_target != nullptr) _target->setVisible(_originalState);
    ActionInterval::stop();
}

// Each slice hides the node in its first half and shows it in its second. With 2 blinks a slice is
// 0.5: time 0.1 hides, 0.3 shows, 0.6 hides again. At time 1 the remainder is 0, which hides the
// node until stop restores it.
void Blink::update(float time)
{
    if (_target == nullptr || isDone()) return;
    float slice = 1.f / static_cast<float>(_times);
    float m = std::fmod(time, slice);
    _target->setVisible(m > slice / 2);
}

// --- opacity ---

FadeTo* FadeTo::create(float duration, GLubyte opacity)
{
    auto* a = new FadeTo();
    a->initWithDuration(duration);
    a->_toOpacity = opacity;
    return autoreleased(a);
}

FadeTo* FadeTo::clone() const { return create(_duration, _toOpacity); }

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _fromOpacity = target->getOpacity();
}

void FadeTo::update(float time)
{
    if (_target != nullptr) _target->setOpacity(lerpByte(_fromOpacity, _toOpacity, time));
}

FadeIn* FadeIn::create(float d)
{
    auto* a = new FadeIn();
    a->initWithDuration(d);
    a->_toOpacity = 255;
    return autoreleased(a);
}

// Needed so that a copy stays a FadeIn; the clone of FadeTo would return an action whose reverse
// is nullptr.
FadeIn* FadeIn::clone() const { return create(_duration); }
// Fades to 0, not to the opacity the node had before the fade in.
FadeTo* FadeIn::reverse() const { return FadeOut::create(_duration); }

FadeOut* FadeOut::create(float d)
{
    auto* a = new FadeOut();
    a->initWithDuration(d);
    a->_toOpacity = 0;
    return autoreleased(a);
}

FadeOut* FadeOut::clone() const { return create(_duration); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(_duration); }

// --- tint ---

TintTo* TintTo::create(float duration, GLubyte red, GLubyte green, GLubyte blue)
{
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color)
{
    auto* a = new TintTo();
    a->initWithDuration(duration);
    a->_to = color;
    return autoreleased(a);
}

TintTo* TintTo::clone() const { return create(_duration, _to); }

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float time)
{
    if (_target == nullptr) return;
    _target->setColor(
        Color3B(lerpByte(_from.r, _to.r, time), lerpByte(_from.g, _to.g, time), lerpByte(_from.b, _to.b, time)));
}

TintBy* TintBy::create(float duration, short deltaRed, short deltaGreen, short deltaBlue)
{
    auto* a = new TintBy();
    a->initWithDuration(duration);
    a->_deltaR = deltaRed;
    a->_deltaG = deltaGreen;
    a->_deltaB = deltaBlue;
    return autoreleased(a);
}

TintBy* TintBy::clone() const { return create(_duration, _deltaR, _deltaG, _deltaB); }
// Negation promotes a short to int, hence the casts. Where a channel was clamped, the reverse does
// not lead back: 200 + 100 stops at 255, and -100 then gives 155.
TintBy* TintBy::reverse() const
{
    return create(_duration, static_cast<short>(-_deltaR), static_cast<short>(-_deltaG), static_cast<short>(-_deltaB));
}

// The start colour goes into shorts so that it can be added to negative deltas without wrapping.
void TintBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    const Color3B& color = target->getColor();
    _fromR = color.r;
    _fromG = color.g;
    _fromB = color.b;
}

void TintBy::update(float time)
{
    if (_target == nullptr) return;
    // Clamped: a delta past either end of a channel stops at 0 or 255 instead of wrapping round.
    auto channel = [time](short from, short delta) {
        // Example: from 200 with delta 100 gives 250 at time 0.5 and 300 at time 1, which is
        // stored as 255.
        float v = static_cast<float>(from) + static_cast<float>(delta) * time;
        return static_cast<GLubyte>(std::clamp(v, 0.f, 255.f));
    };
    _target->setColor(Color3B(channel(_fromR, _deltaR), channel(_fromG, _deltaG), channel(_fromB, _deltaB)));
}

// --- delay ---

DelayTime* DelayTime::create(float d)
{
    // Only the duration matters, since update does nothing: inside a Sequence it pushes back the
    // ends of the children that follow, and its reverse is simply the same wait.
    auto* a = new DelayTime();
    a->initWithDuration(d);
    return autoreleased(a);
}

DelayTime* DelayTime::clone() const { return create(_duration); }
DelayTime* DelayTime::reverse() const { return create(_duration); }

} // namespace cocos2d
