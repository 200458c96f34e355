/*
 * Counts references in a plain, non-atomic integer and deletes the object when the last one is
 * released.
 */
#include "base/CCRef.h"

#include "base/CCAutoreleasePool.h"
#include "base/ccMacros.h"

namespace cocos2d {

Ref::Ref() : _referenceCount(1) {}

Ref::~Ref() = default;

void Ref::retain()
{
    CCASSERT(_referenceCount > 0, "retain on a released object");
    ++_referenceCount;
}

void Ref::release()
{
    CCASSERT(_referenceCount > 0, "release on a released object");
    --_referenceCount;
    if (_referenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease()
{
    // The count stays unchanged here; the pool takes over the existing reference.
    PoolManager::getInstance()->getCurrentPool()->addObject(this);
    return this;
}

} // namespace cocos2d
