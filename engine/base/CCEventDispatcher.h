#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/CCEventListener.h"
#include "base/CCRef.h"

namespace cocos2d {

class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;

// Delivers events to listeners. Each kind of event goes to the listeners of its id in this order: fixed
// priorities below 0 (lowest first), then the scene-graph listeners (the node drawn last first), then fixed
// priorities above 0 (lowest first). Listeners added while an event is being delivered join after that
// delivery; listeners removed during it get nothing more.
class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    // The listener follows the node: paused while the node is not running, removed with the node's cleanup.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // fixedPriority must not be 0, which is kept for scene-graph listeners.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // Adds a listener for custom events of this name at fixed priority 1 and returns it.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForType(EventListener::Type listenerType);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeCustomEventListeners(const std::string& customEventName);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);

    // Changes the priority of a fixed-priority listener.
    void setPriority(EventListener* listener, int fixedPriority);

    // A disabled dispatcher delivers nothing.
    void setEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    bool isEnabled() const { return _isEnabled; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* optionalUserData = nullptr);

    bool hasEventListener(const EventListener::ListenerID& listenerID) const;

protected:
    // Nodes may call this when their draw order changes. Nothing to do: the scene-graph order is taken afresh at
    // every delivery, so no change can be missed.
    void setDirtyForNode(Node* /*node*/) {}

    friend class Node;

private:
    struct ListenerVector;

    void forceAddEventListener(EventListener* listener);
    void addEventListener(EventListener* listener);
    void associateNodeAndEventListener(Node* node, EventListener* listener);
    void dissociateNodeAndEventListener(Node* node, EventListener* listener);
    ListenerVector* findListeners(const EventListener::ListenerID& listenerID) const;
    void removeEventListenersForListenerID(const EventListener::ListenerID& listenerID);
    // Drops the listeners still waiting to join that match.
    void removeWaitingListeners(const std::function<bool(const EventListener*)>& matches);
    void releaseListener(EventListener* listener);
    void setPausedForTarget(Node* target, bool paused, bool recursive);

    void sortEventListeners(const EventListener::ListenerID& listenerID);
    void sortEventListenersOfSceneGraphPriority(ListenerVector& listeners);
    void sortEventListenersOfFixedPriority(ListenerVector& listeners);
    void visitTarget(Node* node);

    void dispatchEventToListeners(ListenerVector* listeners, const std::function<bool(EventListener*)>& onEvent);
    void dispatchTouchEvent(EventTouch* event);
    void updateListeners(Event* event);
    void cleanToRemovedListeners();
    void joinWaitingListeners();

    std::unordered_map<EventListener::ListenerID, std::unique_ptr<ListenerVector>> _listenerMap;
    // Ids whose fixed-priority listeners need sorting.
    std::unordered_set<EventListener::ListenerID> _fixedPriorityDirty;
    std::unordered_map<Node*, std::vector<EventListener*>> _nodeListenersMap;
    std::unordered_map<Node*, int> _nodePriorityMap;
    // Scratch space of the scene-graph sort, kept to save allocations on every delivery.
    std::vector<std::pair<float, Node*>> _drawOrder;
    std::vector<std::pair<int, EventListener*>> _sortScratch;
    std::vector<EventListener*> _toAddedListeners;
    std::vector<EventListener*> _toRemovedListeners;
    int _inDispatch = 0;
    bool _isEnabled = true;
};

} // namespace cocos2d
