/*
 * Supplies the shared macros for cleaning up pointers, logging, asserting, generating create
 * functions and accessors, binding callbacks and converting angles. They expand as plain text, so
 * an argument may be evaluated more than once and should have no side effects. The statement-like
 * ones are mostly wrapped in do/while (0), which lets them stand as a single statement before a
 * semicolon.
 */
#pragma once

#include "base/CCConsole.h"

// No null test is needed because deleting a null pointer does nothing. p must be assignable, since
// it is set to null afterwards.
#define CC_SAFE_DELETE(p) do { delete (p); (p) = nullptr; } while (0)
#define CC_SAFE_DELETE_ARRAY(p) do { delete[] (p); (p) = nullptr; } while (0)
#define CC_SAFE_FREE(p) do { if (p) { free(p); (p) = nullptr; } } while (0)
// Leaves p unchanged, so it may dangle afterwards; CC_SAFE_RELEASE_NULL suits pointers that live
// on.
#define CC_SAFE_RELEASE(p) do { if (p) { (p)->release(); } } while (0)
#define CC_SAFE_RELEASE_NULL(p) do { if (p) { (p)->release(); (p) = nullptr; } } while (0)
#define CC_SAFE_RETAIN(p) do { if (p) { (p)->retain(); } } while (0)
// Has no do/while wrapper because the break would then leave the wrapper instead of the caller's
// loop.
#define CC_BREAK_IF(cond) if (cond) break

#define CCLOG(...) cocos2d::log(__VA_ARGS__)
#define CCLOGERROR(...) cocos2d::logWarning(__VA_ARGS__)
#define CCLOGWARN(...) cocos2d::logWarning(__VA_ARGS__)

// Assertions log and carry on in release builds; in debug builds they stop,
// because a broken invariant found late costs far more than one found now.
#ifndef NDEBUG
#define CCASSERT(cond, msg)                                                         \
    do {                                                                            \
        if (!(cond)) {                                                              \
            cocos2d::log("Assert failed: %s (%s:%d)", msg, __FILE__, __LINE__);     \
            cocos2d::assertFailed();                                                \
        }                                                                           \
    } while (0)
#else
// The condition is still evaluated here, so its cost and side effects stay in release builds.
// Execution goes on after a failure, which is why Vector::pushBack tests for null again after its
// assert.
#define CCASSERT(cond, msg)                                                         \
    do {                                                                            \
        if (!(cond)) cocos2d::log("Assert failed: %s (%s:%d)", msg, __FILE__, __LINE__); \
    } while (0)
#endif

// The usual two-step construction: new, then init; autoreleased on success.
#define CREATE_FUNC(__TYPE__)                   \
    static __TYPE__* create()                   \
    {                                           \
        __TYPE__* pRet = new (std::nothrow) __TYPE__(); \
        if (pRet && pRet->init()) {             \
            pRet->autorelease();                \
            return pRet;                        \
        }                                       \
        delete pRet;                            \
        return nullptr;                         \
    }

// Declares a protected field with a virtual getter and setter. The setter is a plain assignment
// and retains nothing. Members written after the macro are public until the next access specifier.
#define CC_SYNTHESIZE(varType, varName, funName)                        \
protected:                                                              \
    varType varName;                                                    \
public:                                                                 \
    virtual varType get##funName(void) const { return varName; }        \
    virtual void set##funName(varType var) { varName = var; }

// Read-only for outside callers; the class and its subclasses can still write the protected field.
#define CC_SYNTHESIZE_READONLY(varType, varName, funName)               \
protected:                                                              \
    varType varName;                                                    \
public:                                                                 \
    virtual varType get##funName(void) const { return varName; }

// The digit counts the arguments left for the caller to supply; extra macro arguments are bound
// after them. A target passed as a pointer is stored as a bare pointer without a retain, so it
// must outlive the callback.
#define CC_CALLBACK_0(__selector__, __target__, ...) std::bind(&__selector__, __target__, ##__VA_ARGS__)
#define CC_CALLBACK_1(__selector__, __target__, ...) std::bind(&__selector__, __target__, std::placeholders::_1, ##__VA_ARGS__)
#define CC_CALLBACK_2(__selector__, __target__, ...) std::bind(&__selector__, __target__, std::placeholders::_1, std::placeholders::_2, ##__VA_ARGS__)
#define CC_CALLBACK_3(__selector__, __target__, ...) std::bind(&__selector__, __target__, std::placeholders::_1, std::placeholders::_2, std::placeholders::_3, ##__VA_ARGS__)

// The factor is pi / 180, so 180 gives about 3.14159.
#define CC_DEGREES_TO_RADIANS(__ANGLE__) ((__ANGLE__) * 0.01745329252f)
#define CC_RADIANS_TO_DEGREES(__ANGLE__) ((__ANGLE__) * 57.29577951f)
#define CC_REPEAT_FOREVER (UINT_MAX - 1)
#define CC_INVALID_INDEX 0xffffffff
#define FLT_EPSILON_CC 1.192092896e-07F
