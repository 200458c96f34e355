/*
 * Keeps the running actions grouped by target and steps them once per update. Each target has one
 * Element, owned by _elements and found through _byTarget, and the two must list the same
 * elements. Removal only empties a slot in the element's list; compact then erases the empty
 * slots, drops elements left without actions and releases their targets. While update runs,
 * _inPass puts compact off to the end of the pass, so a step may add and remove actions.
 */
#include "2d/CCActionManager.h"

#include <algorithm>

#include "2d/CCAction.h"
#include "2d/CCNode.h"
#include "base/ccMacros.h"

namespace cocos2d {

// Held through unique_ptr, so the pointers in _byTarget and in update stay valid when _elements
// grows.
struct ActionManager::Element {
    Node* target = nullptr;
    // Removed actions leave a null slot until the next compaction, so a pass never sees its list move.
    std::vector<Action*> actions;
    bool paused = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Element* ActionManager::findElement(const Node* target) const
{
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

// The paused argument counts only when the target has no element yet. A target already listed
// keeps its own state, so adding with paused = false to a paused target leaves the new action
// waiting.
void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    CCASSERT(action != nullptr && target != nullptr, "an action and a target are needed");
    if (action == nullptr || target == nullptr) return;
    Element* element = findElement(target);
    if (element == nullptr) {
        auto created = std::make_unique<Element>();
        created->target = target;
        created->paused = paused;
        // One reference per element, however many actions the target gets; compact gives it back.
        target->retain();
        element = created.get();
        _elements.push_back(std::move(created));
        _byTarget.emplace(target, element);
    }
    if (std::find(element->actions.begin(), element->actions.end(), action) != element->actions.end()) {
        CCASSERT(false, "the action is already running on this target");
        return;
    }
    action->retain();
    // Listed before it starts, so code run by startWithTarget can already find or remove it
    // through this manager.
    element->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeActionAt(Element* element, size_t index)
{
    Action* action = element->actions[index];
    // Emptied before the release: if the action dies and its destructor calls back here, it is no
    // longer listed.
    element->actions[index] = nullptr;
    _needsCompact = true;
    action->release();
}

void ActionManager::removeAllActions()
{
    for (auto& element : _elements) {
        for (size_t i = 0; i < element->actions.size(); ++i) {
            if (element->actions[i] != nullptr) removeActionAt(element.get(), i);
        }
    }
    if (!_inPass) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    Element* element = findElement(target);
    if (element == nullptr) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] != nullptr) removeActionAt(element, i);
    }
    if (!_inPass) compact();
}

void ActionManager::removeAction(Action* action)
{
    if (action == nullptr) return;
    Element* element = findElement(action->getOriginalTarget());
    if (element == nullptr) return;
    auto it = std::find(element->actions.begin(), element->actions.end(), action);
    if (it == element->actions.end()) return;
    removeActionAt(element, static_cast<size_t>(it - element->actions.begin()));
    if (!_inPass) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    Element* element = findElement(target);
    if (element == nullptr) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        Action* action = element->actions[i];
        if (action != nullptr && action->getTag() == tag) {
            removeActionAt(element, i);
            // Only the first match in start order goes; later actions with the same tag keep
            // running.
            break;
        }
    }
    if (!_inPass) compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    Element* element = findElement(target);
    if (element == nullptr) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        Action* action = element->actions[i];
        if (action != nullptr && action->getTag() == tag) removeActionAt(element, i);
    }
    if (!_inPass) compact();
}

void ActionManager::removeActionsByFlags(unsigned int flags, Node* target)
{
    if (flags == 0) return;
    Element* element = findElement(target);
    if (element == nullptr) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        Action* action = element->actions[i];
        // One shared bit is enough: flags 6 removes an action with flags 2, but not one with flags
        // 1.
        if (action != nullptr && (action->getFlags() & flags) != 0) removeActionAt(element, i);
    }
    if (!_inPass) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    Element* element = findElement(target);
    if (element == nullptr) return nullptr;
    for (Action* action : element->actions) {
        if (action != nullptr && action->getTag() == tag) return action;
    }
    return nullptr;
}

ptrdiff_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    Element* element = findElement(target);
    if (element == nullptr) return 0;
    return std::count_if(element->actions.begin(), element->actions.end(), [](Action* a) { return a != nullptr; });
}

ptrdiff_t ActionManager::getNumberOfRunningActions() const
{
    ptrdiff_t count = 0;
    for (const auto& element : _elements) count += getNumberOfRunningActionsInTarget(element->target);
    return count;
}

void ActionManager::pauseTarget(Node* target)
{
    if (Element* element = findElement(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    if (Element* element = findElement(target)) element->paused = false;
}

Vector<Node*> ActionManager::pauseAllRunningActions()
{
    Vector<Node*> paused;
    for (auto& element : _elements) {
        // Targets that were already paused are left out of the result, so resumeTargets does not
        // wake them.
        if (!element->paused) {
            element->paused = true;
            paused.pushBack(element->target);
        }
    }
    return paused;
}

void ActionManager::resumeTargets(const Vector<Node*>& targetsToResume)
{
    for (Node* node : targetsToResume) resumeTarget(node);
}

void ActionManager::update(float dt)
{
    _inPass = true;
    size_t elementCount = _elements.size();
    for (size_t i = 0; i < elementCount; ++i) {
        Element* element = _elements[i].get();
        size_t actionCount = element->actions.size();
        // paused is read again before each action, so a step that pauses its own target also holds
        // back the target's remaining actions in this pass.
        for (size_t j = 0; j < actionCount && !element->paused; ++j) {
            Action* action = element->actions[j];
            if (action == nullptr || (action->getFlags() & _heldFlags) != 0) continue;
            // The step may remove the action (or its whole target); keep it alive until we are done with it.
            action->retain();
            action->step(dt);
            // Indexed afresh, since a step that adds an action may have moved the vector's
            // storage. A null slot means the step removed the action, and stop is then skipped.
            if (element->actions[j] == action && action->isDone()) {
                action->stop();
                // stop may itself remove the action; checking again avoids giving back the
                // manager's reference twice.
                if (element->actions[j] == action) removeActionAt(element, j);
            }
            action->release();
        }
    }
    _inPass = false;
    compact();
}

void ActionManager::compact()
{
    if (!_needsCompact) return;
    // Cleared first, so a compact called from a dying target's destructor returns at once unless
    // more slots were emptied.
    _needsCompact = false;
    std::vector<Node*> released;
    for (auto& element : _elements) std::erase(element->actions, nullptr);
    std::erase_if(_elements, [this, &released](const std::unique_ptr<Element>& element) {
        if (!element->actions.empty()) return false;
        // The map entry goes along with its element, which erase_if destroys; otherwise
        // findElement would return a dangling pointer.
        _byTarget.erase(element->target);
        released.push_back(element->target);
        return true;
    });
    // Last: a target may die here, and its destructor asks this manager to stop its actions.
    for (Node* target : released) target->release();
}

} // namespace cocos2d
