#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "base/CCRef.h"
#include "base/CCVector.h"

namespace cocos2d {

class Action;
class Node;

// Steps every running action once a frame (the director schedules it first in each scheduler pass).
// It holds a reference to each running action and to each target that has one.
// Targets are stepped in the order they first got an action, each target's actions in the order they started.
// An action started during a pass is first stepped in the next pass.
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeActionsByFlags(unsigned int flags, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    ptrdiff_t getNumberOfRunningActionsInTarget(const Node* target) const;
    ptrdiff_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    // Pauses every target that is running; returns them so that resumeTargets can undo it.
    Vector<Node*> pauseAllRunningActions();
    void resumeTargets(const Vector<Node*>& targetsToResume);

    // Actions whose flags share a bit with these are not stepped: they stand still where they are and go on
    // from there once the bits are cleared (0, the default).
    void setHeldFlags(unsigned int flags) { _heldFlags = flags; }
    unsigned int getHeldFlags() const { return _heldFlags; }

    void update(float dt);

private:
    struct Element;

    Element* findElement(const Node* target) const;
    void removeActionAt(Element* element, size_t index);
    void compact();

    std::vector<std::unique_ptr<Element>> _elements;
    std::unordered_map<const Node*, Element*> _byTarget;
    bool _inPass = false;
    bool _needsCompact = false;
    unsigned int _heldFlags = 0;
};

} // namespace cocos2d
