#pragma once

#include "base/CCRef.h"

namespace cocos2d {

class Node;

// Base of everything the event dispatcher delivers to listeners.
class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, ACCELERATION, MOUSE, FOCUS, GAME_CONTROLLER, CUSTOM };

    explicit Event(Type type);
    ~Event() override;

    Type getType() const { return _type; }

    // Stops the event from reaching any further listener.
    void stopPropagation() { _isStopped = true; }
    bool isStopped() const { return _isStopped; }

    // The node of the scene-graph listener being called, or null for fixed-priority listeners.
    Node* getCurrentTarget() { return _currentTarget; }

protected:
    void setCurrentTarget(Node* target) { _currentTarget = target; }

    Type _type;
    bool _isStopped = false;
    Node* _currentTarget = nullptr;

    friend class EventDispatcher;
};

} // namespace cocos2d
