/*
 * Actions that do their whole work in one update(): show, hide or remove the target node, or call
 * a function. Each create() returns an autoreleased object, and each update() runs the base
 * class's part before its own effect.
 */
#include "2d/CCActionInstant.h"

#include "2d/CCActionAutorelease.h"
#include "2d/CCNode.h"
#include "base/ccMacros.h"

namespace cocos2d {

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    // Clears the mark left by an earlier run, so the same action can be run again.
    _done = false;
}

Show* Show::create() { return autoreleased(new Show()); }

void Show::update(float time)
{
    ActionInstant::update(time);
    if (_target != nullptr) _target->setVisible(true);
}

ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return autoreleased(new Hide()); }

void Hide::update(float time)
{
    ActionInstant::update(time);
    if (_target != nullptr) _target->setVisible(false);
}

ActionInstant* Hide::reverse() const { return Show::create(); }

RemoveSelf* RemoveSelf::create(bool isNeedCleanUp)
{
    auto* a = new RemoveSelf();
    a->_isNeedCleanUp = isNeedCleanUp;
    return autoreleased(a);
}

void RemoveSelf::update(float time)
{
    ActionInstant::update(time);
    // Comes last, since with cleanup the removal also stops the node's actions, this one among
    // them.
    if (_target != nullptr) _target->removeFromParentAndCleanup(_isNeedCleanUp);
}

CallFunc* CallFunc::create(const std::function<void()>& func)
{
    auto* a = new CallFunc();
    a->_function = func;
    return autoreleased(a);
}

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector)
{
    auto* a = new CallFunc();
    a->_selectorTarget = target;
    a->_callFunc = selector;
    // Keeps the object alive until this action is destroyed; a null target is skipped. The
    // function form holds only what the function itself captured.
    CC_SAFE_RETAIN(target);
    return autoreleased(a);
}

CallFunc::~CallFunc() { CC_SAFE_RELEASE(_selectorTarget); }

CallFunc* CallFunc::clone() const
{
    // Going through create() gives the copy its own reference to the target, matching the release
    // in its destructor.
    if (_selectorTarget != nullptr) return create(_selectorTarget, _callFunc);
    return create(_function);
}

void CallFunc::update(float time)
{
    ActionInstant::update(time);
    execute();
}

void CallFunc::execute()
{
    // The function wins over the selector; with neither set, nothing happens.
    if (_function) {
        _function();
    } else if (_selectorTarget != nullptr && _callFunc != nullptr) {
        (_selectorTarget->*_callFunc)();
    }
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func)
{
    auto* a = new CallFuncN();
    a->_functionN = func;
    return autoreleased(a);
}

// Copies _functionN, which the base class's clone() would leave out.
CallFuncN* CallFuncN::clone() const { return create(_functionN); }

void CallFuncN::execute()
{
    // Passes the node the action is running on at the moment of the call.
    if (_functionN) _functionN(_target);
}

} // namespace cocos2d
