/*
 * Bends the time of an inner action along a curve before handing it on. The tweenfunc functions
 * are plain maths on a time from 0 to 1; the ActionEase methods keep the inner action alive and
 * pass start, stop and update through to it. The two macros near the end then write create(),
 * clone(), reverse() and ease() for each concrete class, tying it to one curve and to the class
 * used for its reverse. A new curve needs its function, a declaration in the header and a line in
 * that list.
 */
#include "2d/CCActionEase.h"

#include <cmath>
#include <new>

#include "base/ccMacros.h"

namespace cocos2d {

namespace tweenfunc {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2.f;
constexpr float kTwoPi = kPi * 2.f;
// How far the back curves swing past their ends; a larger value swings further.
constexpr float kOvershoot = 1.70158f;

// Four parabolas of the same steepness, each shifted to its own low point and raised so that
// neighbours meet at 1. The first ends at 7.5625 / (2.75 * 2.75) = 1; the second dips to 0.75, the
// third to 0.9375 and the last to 0.984375. The shifts and the raises belong together: changing
// one alone makes the curve jump.
float bounceTime(float t)
{
    if (t < 1.f / 2.75f) return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
} // namespace

float easeIn(float t, float rate) { return std::pow(t, rate); }
float easeOut(float t, float rate) { return std::pow(t, 1.f / rate); }
float easeInOut(float t, float rate)
{
    // Doubling the time lets each half run a full power curve at half height. With rate 2, a time
    // of 0.25 gives 0.125 and 0.75 gives 0.875.
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1.f - 0.5f * std::pow(2.f - t, rate);
}

float sineEaseIn(float t) { return -1.f * std::cos(t * kHalfPi) + 1.f; }
float sineEaseOut(float t) { return std::sin(t * kHalfPi); }
float sineEaseInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1.f); }

// The power alone would start at 2^-10, about 0.00098, so a time of 0 is answered exactly and
// 0.001 is taken off elsewhere.
float expoEaseIn(float t) { return t == 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f)) - 0.001f; }
// The formula only approaches 1 (1 - 2^-10 is about 0.999), so the end is answered exactly to let
// the inner action finish in full.
float expoEaseOut(float t) { return t == 1.f ? 1.f : -std::pow(2.f, -10.f * t) + 1.f; }
float expoEaseInOut(float t)
{
    // Both ends are returned as they are, because the halves below only come within about 0.0005
    // of them.
    if (t == 0.f || t == 1.f) return t;
    if (t < 0.5f) return 0.5f * std::pow(2.f, 10.f * (t * 2.f - 1.f));
    return 0.5f * (-std::pow(2.f, -10.f * (t * 2.f - 1.f)) + 2.f);
}

// Falls below 0 before it rises: at time 0.5 the result is 0.25 * (1.35079 - 1.70158), about
// -0.088.
float backEaseIn(float t) { return t * t * ((kOvershoot + 1.f) * t - kOvershoot); }
float backEaseOut(float t)
{
    t -= 1.f;
    return t * t * ((kOvershoot + 1.f) * t + kOvershoot) + 1.f;
}
float backEaseInOut(float t)
{
    // Each half is drawn at half height, which would shrink the swing, so the overshoot is
    // enlarged here.
    const float overshoot = kOvershoot * 1.525f;
    t *= 2.f;
    if (t < 1.f) return (t * t * ((overshoot + 1.f) * t - overshoot)) / 2.f;
    t -= 2.f;
    return (t * t * ((overshoot + 1.f) * t + overshoot)) / 2.f + 1.f;
}

// The falling bounce run backwards and turned upside down, so the small bounces come first.
float bounceEaseIn(float t) { return 1.f - bounceTime(1.f - t); }
float bounceEaseOut(float t) { return bounceTime(t); }
float bounceEaseInOut(float t)
{
    // Each half is squeezed into half the time and half the height. At 0.25 this is (1 -
    // bounceTime(0.5)) * 0.5 = (1 - 0.765625) * 0.5, about 0.117.
    if (t < 0.5f) return (1.f - bounceTime(1.f - t * 2.f)) * 0.5f;
    return bounceTime(t * 2.f - 1.f) * 0.5f + 0.5f;
}

float elasticEaseIn(float t, float period)
{
    // The decaying wave is not exactly 0 at the start, so the end points bypass it.
    if (t == 0.f || t == 1.f) return t;
    // A quarter period of shift puts the sine at -1 when the shifted time is 0, which makes the
    // curve arrive at exactly 1.
    float s = period / 4.f;
    t -= 1.f;
    return -std::pow(2.f, 10.f * t) * std::sin((t - s) * kTwoPi / period);
}

float elasticEaseOut(float t, float period)
{
    if (t == 0.f || t == 1.f) return t;
    float s = period / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * kTwoPi / period) + 1.f;
}

float elasticEaseInOut(float t, float period)
{
    if (t == 0.f || t == 1.f) return t;
    t *= 2.f;
    // The period is a divisor below, so 0 is replaced by 0.45.
    if (period == 0.f) period = 0.3f * 1.5f;
    float s = period / 4.f;
    t -= 1.f;
    if (t < 0.f) return -0.5f * std::pow(2.f, 10.f * t) * std::sin((t - s) * kTwoPi / period);
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * kTwoPi / period) * 0.5f + 1.f;
}

float quadEaseIn(float t) { return t * t; }
float quadEaseOut(float t) { return -1.f * t * (t - 2.f); }
float quadEaseInOut(float t)
{
    t *= 2.f;
    if (t < 1.f) return 0.5f * t * t;
    // The second half continues from 0.5 with the curve flipped: 0.75 becomes 1.5, then 0.5, and
    // yields 0.875.
    t -= 1.f;
    return -0.5f * (t * (t - 2.f) - 1.f);
}

float cubicEaseIn(float t) { return t * t * t; }
float cubicEaseOut(float t)
{
    t -= 1.f;
    return t * t * t + 1.f;
}
float cubicEaseInOut(float t)
{
    t *= 2.f;
    if (t < 1.f) return 0.5f * t * t * t;
    // Measured back from the end, the shifted time runs from -1 to 0, so the cube climbs from -1
    // to 0 and the result from 0.5 to 1.
    t -= 2.f;
    return 0.5f * (t * t * t + 2.f);
}

} // namespace tweenfunc

ActionEase::~ActionEase() { CC_SAFE_RELEASE(_inner); }

bool ActionEase::initWithAction(ActionInterval* action)
{
    if (action == nullptr) return false;
    // The ease lasts as long as its inner action; the duration is copied here once.
    initWithDuration(action->getDuration());
    _inner = action;
    action->retain();
    return true;
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The inner action needs its own target, since it is driven only through update() and nothing
    // else here starts it.
    _inner->startWithTarget(target);
}

void ActionEase::stop()
{
    // Stopped first, so the inner action can undo or finish its work while both still have their
    // target.
    _inner->stop();
    ActionInterval::stop();
}

// Back and elastic curves leave the 0 to 1 range, so the inner action must cope with a time such
// as -0.088.
void ActionEase::update(float time) { _inner->update(ease(time)); }

namespace {
// Builds an ease in the current autorelease pool; the caller must retain it or run it to keep it.
// A null inner action makes initWithAction() fail, and the half-made ease is deleted and nullptr
// returned.
template <class T>
T* makeEase(ActionInterval* action)
{
    auto* ease = new (std::nothrow) T();
    if (ease != nullptr && ease->initWithAction(action)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}
} // namespace

// NAME's curve is EXPR (of time and, where it has one, _rate or _period); its reverse is REVERSE on the
// reversed inner action (with REVERSE_ARG where the class takes a second argument).
#define CC_DEFINE_EASE(NAME, REVERSE, EXPR)                                                                          \
    NAME* NAME::create(ActionInterval* action) { return makeEase<NAME>(action); }                                    \
    NAME* NAME::clone() const { return create(_inner->clone()); }                                                    \
    ActionEase* NAME::reverse() const                                                                                \
    {                                                                                                                \
        ActionInterval* r = _inner->reverse();                                                                       \
        return r != nullptr ? REVERSE::create(r) : nullptr;                                                          \
    }                                                                                                                \
    float NAME::ease(float time) const { return EXPR; }

// The variant for classes with a number of their own; FIELD names the member that holds it, _rate
// or _period. The number is stored after makeEase() succeeds, and clone() passes on the current
// value, so a later setRate() or setPeriod() carries over to the copy.
#define CC_DEFINE_EASE_ARG(NAME, FIELD, REVERSE, REVERSE_ARG, EXPR)                                                  \
    NAME* NAME::create(ActionInterval* action, float value)                                                          \
    {                                                                                                                \
        NAME* ease = makeEase<NAME>(action);                                                                         \
        if (ease != nullptr) ease->FIELD = value;                                                                    \
        return ease;                                                                                                 \
    }                                                                                                                \
    NAME* NAME::clone() const { return create(_inner->clone(), FIELD); }                                             \
    ActionEase* NAME::reverse() const                                                                                \
    {                                                                                                                \
        ActionInterval* r = _inner->reverse();                                                                       \
        return r != nullptr ? REVERSE::create(r, REVERSE_ARG) : nullptr;                                             \
    }                                                                                                                \
    float NAME::ease(float time) const { return EXPR; }

// EaseIn and EaseOut reverse into their own class with the inverse rate, so rate 2 becomes 0.5.
// Further down, the other in and out classes swap with each other, while every in-out curve is its
// own reverse and keeps its number.
CC_DEFINE_EASE_ARG(EaseIn, _rate, EaseIn, 1.f / _rate, tweenfunc::easeIn(time, _rate))
CC_DEFINE_EASE_ARG(EaseOut, _rate, EaseOut, 1.f / _rate, tweenfunc::easeOut(time, _rate))
CC_DEFINE_EASE_ARG(EaseInOut, _rate, EaseInOut, _rate, tweenfunc::easeInOut(time, _rate))
CC_DEFINE_EASE(EaseSineIn, EaseSineOut, tweenfunc::sineEaseIn(time))
CC_DEFINE_EASE(EaseSineOut, EaseSineIn, tweenfunc::sineEaseOut(time))
CC_DEFINE_EASE(EaseSineInOut, EaseSineInOut, tweenfunc::sineEaseInOut(time))
CC_DEFINE_EASE(EaseExponentialIn, EaseExponentialOut, tweenfunc::expoEaseIn(time))
CC_DEFINE_EASE(EaseExponentialOut, EaseExponentialIn, tweenfunc::expoEaseOut(time))
CC_DEFINE_EASE(EaseExponentialInOut, EaseExponentialInOut, tweenfunc::expoEaseInOut(time))
CC_DEFINE_EASE(EaseBackIn, EaseBackOut, tweenfunc::backEaseIn(time))
CC_DEFINE_EASE(EaseBackOut, EaseBackIn, tweenfunc::backEaseOut(time))
CC_DEFINE_EASE(EaseBackInOut, EaseBackInOut, tweenfunc::backEaseInOut(time))
CC_DEFINE_EASE(EaseBounceIn, EaseBounceOut, tweenfunc::bounceEaseIn(time))
CC_DEFINE_EASE(EaseBounceOut, EaseBounceIn, tweenfunc::bounceEaseOut(time))
CC_DEFINE_EASE(EaseBounceInOut, EaseBounceInOut, tweenfunc::bounceEaseInOut(time))
CC_DEFINE_EASE(EaseQuadraticActionIn, EaseQuadraticActionOut, tweenfunc::quadEaseIn(time))
CC_DEFINE_EASE(EaseQuadraticActionOut, EaseQuadraticActionIn, tweenfunc::quadEaseOut(time))
CC_DEFINE_EASE(EaseQuadraticActionInOut, EaseQuadraticActionInOut, tweenfunc::quadEaseInOut(time))
CC_DEFINE_EASE(EaseCubicActionIn, EaseCubicActionOut, tweenfunc::cubicEaseIn(time))
CC_DEFINE_EASE(EaseCubicActionOut, EaseCubicActionIn, tweenfunc::cubicEaseOut(time))
CC_DEFINE_EASE(EaseCubicActionInOut, EaseCubicActionInOut, tweenfunc::cubicEaseInOut(time))
CC_DEFINE_EASE_ARG(EaseElasticIn, _period, EaseElasticOut, _period, tweenfunc::elasticEaseIn(time, _period))
CC_DEFINE_EASE_ARG(EaseElasticOut, _period, EaseElasticIn, _period, tweenfunc::elasticEaseOut(time, _period))
CC_DEFINE_EASE_ARG(EaseElasticInOut, _period, EaseElasticInOut, _period, tweenfunc::elasticEaseInOut(time, _period))

#undef CC_DEFINE_EASE
#undef CC_DEFINE_EASE_ARG

} // namespace cocos2d
