#pragma once

#include <functional>

#include "2d/CCAction.h"

namespace cocos2d {

// An action that takes no time: it does its work on its first step and is done.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override { update(1.f); }
    void update(float time) override { _done = true; }

protected:
    bool _done = false;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float time) override;
    ActionInstant* reverse() const override;
    Show* clone() const override { return create(); }
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float time) override;
    ActionInstant* reverse() const override;
    Hide* clone() const override { return create(); }
};

// Removes the node from its parent (with cleanup unless asked otherwise).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool isNeedCleanUp = true);
    void update(float time) override;
    RemoveSelf* reverse() const override { return create(_isNeedCleanUp); }
    RemoveSelf* clone() const override { return create(_isNeedCleanUp); }

protected:
    bool _isNeedCleanUp = true;
};

// Calls a function.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& func);
    // Calls the member function on the target, which it retains.
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    ~CallFunc() override;

    virtual void execute();
    void update(float time) override;
    CallFunc* reverse() const override { return clone(); }
    CallFunc* clone() const override;

protected:
    std::function<void()> _function;
    Ref* _selectorTarget = nullptr;
    SEL_CallFunc _callFunc = nullptr;
};

// Calls a function with the action's target.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(const std::function<void(Node*)>& func);

    void execute() override;
    CallFuncN* clone() const override;

protected:
    std::function<void(Node*)> _functionN;
};

} // namespace cocos2d
