/*
 * Manages a keyboard listener with two holders: its owner, from createRetained to releaseFrom, and
 * the event dispatcher while it is registered.
 */
#include "gui/framework/StandingKeyListener.h"

#include "2d/CCNode.h"
#include "base/CCEventDispatcher.h"

#include <new>

StandingKeyListener* StandingKeyListener::createRetained()
{
    auto* listener = new (std::nothrow) StandingKeyListener();
    if (listener != nullptr && !listener->init()) {
        delete listener;
        return nullptr;
    }
    return listener;
}

void StandingKeyListener::attachTo(cocos2d::Node* node)
{
    // Adding a registered listener again is an error in cocos2d-x, so repeated calls do nothing.
    if (node != nullptr && !isRegistered())
        node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(this, node);
}

void StandingKeyListener::releaseFrom(cocos2d::Node* node)
{
    if (node != nullptr && isRegistered())
        node->getEventDispatcher()->removeEventListener(this);
    // Comes after the unregistering, which still needs the object, and runs even for a null node.
    // The listener may be gone afterwards.
    release();
}
