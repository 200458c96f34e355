#pragma once

#include "base/CCRef.h"

namespace cocos2d {

class Node;

// Something that changes a node over time; run it with Node::runAction.
class Action : public Ref {
public:
    static const int INVALID_TAG = -1;

    virtual Action* clone() const = 0;
    // The action that undoes this one; nullptr where there is none.
    virtual Action* reverse() const = 0;

    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    // Called once the action is done or removed; the action forgets its target.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt);
    // time runs from 0 to 1 over the action's course.
    virtual void update(float time);

    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    void setOriginalTarget(Node* originalTarget) { _originalTarget = originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    unsigned int getFlags() const { return _flags; }
    void setFlags(unsigned int flags) { _flags = flags; }
    // The flag of an endless animation that only draws the eye (a list's arrows): the action manager holds
    // such actions still while told to (ActionManager::setHeldFlags).
    static constexpr unsigned int kEyeCatcherFlag = 1u << 31;

protected:
    Action() = default;

    Node* _originalTarget = nullptr;
    Node* _target = nullptr;
    int _tag = INVALID_TAG;
    unsigned int _flags = 0;
};

// An action with a known duration.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    FiniteTimeAction() = default;

    float _duration = 0.f;
};

} // namespace cocos2d
