#pragma once

namespace cocos2d {

// Base of every engine object that is shared by reference counting.
// A new object starts with one reference owned by its creator.
class Ref {
public:
    void retain();
    void release();
    // Hands the creator's reference to the current autorelease pool, which
    // releases it at the end of the frame.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }

    virtual ~Ref();

protected:
    Ref();

private:
    unsigned int _referenceCount;
};

using SEL_SCHEDULE = void (Ref::*)(float);
using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(class Node*);
#define CC_SCHEDULE_SELECTOR(_SELECTOR) static_cast<cocos2d::SEL_SCHEDULE>(&_SELECTOR)
#define CC_CALLFUNC_SELECTOR(_SELECTOR) static_cast<cocos2d::SEL_CallFunc>(&_SELECTOR)

} // namespace cocos2d
