/*
 * Makes a plain, autoreleased component; a failed allocation or init gives null, and deleting a
 * null pointer there does nothing.
 */
#include "2d/CCComponent.h"

#include <new>

namespace cocos2d {

Component* Component::create()
{
    auto* component = new (std::nothrow) Component();
    if (component != nullptr && component->init()) {
        component->autorelease();
        return component;
    }
    delete component;
    return nullptr;
}

Component::~Component() = default;

bool Component::init() { return true; }

} // namespace cocos2d
