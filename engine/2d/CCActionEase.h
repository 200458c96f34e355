/*
 * Declares the easing curves and the actions that apply them. ActionEase owns a reference to an
 * inner action and leaves one question to its subclasses, ease(), which maps the elapsed share of
 * time to the share the inner action sees. Two intermediate classes add a rate or a period, and
 * three macros stamp out the concrete classes. Since an ease is itself an interval action, eases
 * can be nested.
 */
#pragma once

#include "2d/CCActionInterval.h"

namespace cocos2d {

namespace tweenfunc {
// The curves take a time from 0 to 1. This one is time to the power of rate: above 1 it starts
// slowly, at 1 it is a straight line.
float easeIn(float time, float rate);
// Uses the inverse power, so with rate 2 a time of 0.25 already gives 0.5.
float easeOut(float time, float rate);
float easeInOut(float time, float rate);
float sineEaseIn(float time);
float sineEaseOut(float time);
float sineEaseInOut(float time);
float expoEaseIn(float time);
float expoEaseOut(float time);
float expoEaseInOut(float time);
// The back curves go outside 0 to 1 on the way: below 0 for in, above 1 for out, both for in-out.
float backEaseIn(float time);
float backEaseOut(float time);
float backEaseInOut(float time);
float bounceEaseIn(float time);
float bounceEaseOut(float time);
float bounceEaseInOut(float time);
// The period is the length of one swing in the same 0 to 1 time, so a smaller value swings more
// often. It is a divisor and must not be 0 here.
float elasticEaseIn(float time, float period);
float elasticEaseOut(float time, float period);
// Accepts a period of 0 and uses 0.45 in its place.
float elasticEaseInOut(float time, float period);
float quadEaseIn(float time);
float quadEaseOut(float time);
float quadEaseInOut(float time);
float cubicEaseIn(float time);
float cubicEaseOut(float time);
float cubicEaseInOut(float time);
} // namespace tweenfunc

// Runs an inner action with its time bent by a curve.
class ActionEase : public ActionInterval {
public:
    // The ease keeps its reference; a caller that wants the action for longer must retain it.
    ActionInterval* getInnerAction() { return _inner; }
    void startWithTarget(Node* target) override;
    void stop() override;
    // Passes ease(time) on, so the inner action never sees the plain time.
    void update(float time) override;

    ActionEase* clone() const override = 0;
    // Gives nullptr when the inner action has no reverse.
    ActionEase* reverse() const override = 0;

    // Must succeed before the ease is started, because start, stop and update use the inner action
    // without a null check. Returns false for nullptr and otherwise retains the action.
    bool initWithAction(ActionInterval* action);

protected:
    ActionEase() = default;
    // Protected, so code outside cannot delete an ease through this type and has to go through the
    // reference count.
    ~ActionEase() override;
    // The curve itself; const, so it depends only on the time and on the stored rate or period.
    virtual float ease(float time) const = 0;

    // Retained by initWithAction() and released by the destructor.
    ActionInterval* _inner = nullptr;
};

// An ease with a rate (the power of the curve).
class EaseRateAction : public ActionEase {
public:
    // Takes effect at the next update, even in a running action, as the curve reads the rate each
    // time.
    void setRate(float rate) { _rate = rate; }
    float getRate() const { return _rate; }

protected:
    // Replaced by the rate given to create(), which has no default there.
    float _rate = 2.f;
};

// An ease with a period (elastic curves).
class EaseElastic : public ActionEase {
public:
    // Like the rate, read afresh at each update.
    void setPeriod(float period) { _period = period; }
    float getPeriod() const { return _period; }

protected:
    // The same value as the default argument of create() in the elastic macro; keep the two in
    // step.
    float _period = 0.3f;
};

// Each class declared by these macros needs a matching definition line of the same name in the
// .cpp, or the program will not link. This form takes a rate in create().
#define CC_DECLARE_EASE_RATE(NAME)                                                                                   \
    class NAME : public EaseRateAction {                                                                             \
    public:                                                                                                          \
        static NAME* create(ActionInterval* action, float rate);                                                     \
        NAME* clone() const override;                                                                                \
        ActionEase* reverse() const override;                                                                        \
                                                                                                                     \
    protected:                                                                                                       \
        float ease(float time) const override;                                                                       \
    };

// For curves with nothing to set, hence only the inner action in create().
#define CC_DECLARE_EASE(NAME)                                                                                        \
    class NAME : public ActionEase {                                                                                 \
    public:                                                                                                          \
        static NAME* create(ActionInterval* action);                                                                 \
        NAME* clone() const override;                                                                                \
        ActionEase* reverse() const override;                                                                        \
                                                                                                                     \
    protected:                                                                                                       \
        float ease(float time) const override;                                                                       \
    };

// For elastic curves; the period may be left out of create().
#define CC_DECLARE_EASE_ELASTIC(NAME)                                                                                \
    class NAME : public EaseElastic {                                                                                \
    public:                                                                                                          \
        static NAME* create(ActionInterval* action, float period = 0.3f);                                            \
        NAME* clone() const override;                                                                                \
        ActionEase* reverse() const override;                                                                        \
                                                                                                                     \
    protected:                                                                                                       \
        float ease(float time) const override;                                                                       \
    };

// The list of concrete classes. The macros are undefined after it, so they cannot be used by files
// that include this header.
CC_DECLARE_EASE_RATE(EaseIn)
CC_DECLARE_EASE_RATE(EaseOut)
CC_DECLARE_EASE_RATE(EaseInOut)
CC_DECLARE_EASE(EaseSineIn)
CC_DECLARE_EASE(EaseSineOut)
CC_DECLARE_EASE(EaseSineInOut)
CC_DECLARE_EASE(EaseExponentialIn)
CC_DECLARE_EASE(EaseExponentialOut)
CC_DECLARE_EASE(EaseExponentialInOut)
CC_DECLARE_EASE(EaseBackIn)
CC_DECLARE_EASE(EaseBackOut)
CC_DECLARE_EASE(EaseBackInOut)
CC_DECLARE_EASE(EaseBounceIn)
CC_DECLARE_EASE(EaseBounceOut)
CC_DECLARE_EASE(EaseBounceInOut)
CC_DECLARE_EASE(EaseQuadraticActionIn)
CC_DECLARE_EASE(EaseQuadraticActionOut)
CC_DECLARE_EASE(EaseQuadraticActionInOut)
CC_DECLARE_EASE(EaseCubicActionIn)
CC_DECLARE_EASE(EaseCubicActionOut)
CC_DECLARE_EASE(EaseCubicActionInOut)
CC_DECLARE_EASE_ELASTIC(EaseElasticIn)
CC_DECLARE_EASE_ELASTIC(EaseElasticOut)
CC_DECLARE_EASE_ELASTIC(EaseElasticInOut)

#undef CC_DECLARE_EASE_RATE
#undef CC_DECLARE_EASE
#undef CC_DECLARE_EASE_ELASTIC

} // namespace cocos2d
