#include "base/CCEventDispatcher.h"

#include <algorithm>

#include "base/CCEventCustom.h"
#include "base/CCEventListenerCustom.h"
#include "base/CCEventListenerKeyboard.h"
#include "base/CCEventListenerMouse.h"
#include "base/CCEventListenerTouch.h"
#include "base/CCEventTouch.h"
#include "base/ccMacros.h"
#include "2d/CCNode.h"

namespace cocos2d {

// The listeners of one id: fixed-priority ones sorted by priority, scene-graph ones by draw order.
struct EventDispatcher::ListenerVector {
    std::vector<EventListener*> fixedListeners;
    std::vector<EventListener*> sceneGraphListeners;
    // Index of the first fixed listener with a priority above 0.
    size_t gt0Index = 0;

    bool empty() const { return fixedListeners.empty() && sceneGraphListeners.empty(); }
    void push_back(EventListener* listener)
    {
        if (listener->getFixedPriority() == 0) {
            sceneGraphListeners.push_back(listener);
        } else {
            fixedListeners.push_back(listener);
        }
    }
};

namespace {

// Keeps the dispatch depth right even when a callback throws.
class DispatchGuard {
public:
    explicit DispatchGuard(int& count) : _count(count) { ++_count; }
    ~DispatchGuard() { --_count; }
    DispatchGuard(const DispatchGuard&) = delete;
    DispatchGuard& operator=(const DispatchGuard&) = delete;

private:
    int& _count;
};

EventListener::ListenerID listenerIdForEvent(const Event* event)
{
    switch (event->getType()) {
    case Event::Type::KEYBOARD:
        return EventListenerKeyboard::LISTENER_ID;
    case Event::Type::MOUSE:
        return EventListenerMouse::LISTENER_ID;
    case Event::Type::CUSTOM:
        return static_cast<const EventCustom*>(event)->getEventName();
    case Event::Type::ACCELERATION:
        return "__cc_acceleration";
    case Event::Type::FOCUS:
        return "__cc_focus_event";
    case Event::Type::GAME_CONTROLLER:
        return "__cc_controller";
    case Event::Type::TOUCH:
        break;
    }
    return {};
}

// Listener ids of the built-in listener types; custom listeners use their event name.
bool listenerIdOfType(EventListener::Type type, EventListener::ListenerID& out)
{
    switch (type) {
    case EventListener::Type::TOUCH_ONE_BY_ONE:
        out = EventListenerTouchOneByOne::LISTENER_ID;
        return true;
    case EventListener::Type::TOUCH_ALL_AT_ONCE:
        out = EventListenerTouchAllAtOnce::LISTENER_ID;
        return true;
    case EventListener::Type::MOUSE:
        out = EventListenerMouse::LISTENER_ID;
        return true;
    case EventListener::Type::KEYBOARD:
        out = EventListenerKeyboard::LISTENER_ID;
        return true;
    case EventListener::Type::ACCELERATION:
        out = "__cc_acceleration";
        return true;
    case EventListener::Type::FOCUS:
        out = "__cc_focus_event";
        return true;
    case EventListener::Type::GAME_CONTROLLER:
        out = "__cc_controller";
        return true;
    default:
        return false;
    }
}

Node* rootOf(Node* node)
{
    while (node->getParent()) {
        node = node->getParent();
    }
    return node;
}

} // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher()
{
    // Nodes may outlive the dispatcher only when nothing dispatches any more; drop every reference we hold.
    _inDispatch = 0;
    removeAllEventListeners();
    updateListeners(nullptr);
    for (auto* listener : _toAddedListeners) {
        listener->release();
    }
    _toAddedListeners.clear();
}

// ---- adding -----------------------------------------------------------------------------------------------

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (!listener || !node) {
        CCLOG("EventDispatcher: a scene-graph listener needs both a listener and a node");
        return;
    }
    if (listener->isRegistered()) {
        CCLOG("EventDispatcher: the listener is registered already; clone it to use it twice");
        return;
    }
    if (!listener->checkAvailable()) {
        return;
    }
    listener->setAssociatedNode(node);
    listener->setFixedPriority(0);
    listener->setRegistered(true);
    addEventListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    if (!listener) {
        CCLOG("EventDispatcher: null listener");
        return;
    }
    if (listener->isRegistered()) {
        CCLOG("EventDispatcher: the listener is registered already; clone it to use it twice");
        return;
    }
    if (fixedPriority == 0) {
        CCLOG("EventDispatcher: fixed priority 0 is kept for scene-graph listeners");
        return;
    }
    if (!listener->checkAvailable()) {
        return;
    }
    listener->setAssociatedNode(nullptr);
    listener->setFixedPriority(fixedPriority);
    listener->setRegistered(true);
    listener->setPaused(false);
    addEventListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback)
{
    auto* listener = EventListenerCustom::create(eventName, callback);
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::addEventListener(EventListener* listener)
{
    listener->retain();
    if (_inDispatch == 0) {
        forceAddEventListener(listener);
    } else {
        _toAddedListeners.push_back(listener);
    }
}

void EventDispatcher::forceAddEventListener(EventListener* listener)
{
    const auto& listenerID = listener->getListenerID();
    auto& slot = _listenerMap[listenerID];
    if (!slot) {
        slot = std::make_unique<ListenerVector>();
    }
    slot->push_back(listener);

    if (listener->getFixedPriority() == 0) {
        Node* node = listener->getAssociatedNode();
        associateNodeAndEventListener(node, listener);
        // A node that is on stage already gets its listener live at once; others wait for onEnter.
        listener->setPaused(!node->isRunning());
    } else {
        _fixedPriorityDirty.insert(listenerID);
    }
}

void EventDispatcher::associateNodeAndEventListener(Node* node, EventListener* listener)
{
    _nodeListenersMap[node].push_back(listener);
}

void EventDispatcher::dissociateNodeAndEventListener(Node* node, EventListener* listener)
{
    auto found = _nodeListenersMap.find(node);
    if (found == _nodeListenersMap.end()) {
        return;
    }
    auto& listeners = found->second;
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
    if (listeners.empty()) {
        _nodeListenersMap.erase(found);
        _nodePriorityMap.erase(node);
    }
}

// ---- removing ---------------------------------------------------------------------------------------------

void EventDispatcher::releaseListener(EventListener* listener)
{
    listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (!listener) {
        return;
    }
    // Not yet joined: drop it from the waiting list.
    auto waiting = std::find(_toAddedListeners.begin(), _toAddedListeners.end(), listener);
    if (waiting != _toAddedListeners.end()) {
        _toAddedListeners.erase(waiting);
        listener->setRegistered(false);
        listener->setAssociatedNode(nullptr);
        releaseListener(listener);
        return;
    }
    if (!listener->isRegistered()) {
        return;
    }
    auto found = _listenerMap.find(listener->getListenerID());
    if (found == _listenerMap.end()) {
        return;
    }
    ListenerVector& vec = *found->second;
    auto& list = listener->getFixedPriority() == 0 ? vec.sceneGraphListeners : vec.fixedListeners;
    auto at = std::find(list.begin(), list.end(), listener);
    if (at == list.end()) {
        return;
    }

    listener->setRegistered(false);
    if (Node* node = listener->getAssociatedNode()) {
        dissociateNodeAndEventListener(node, listener);
        listener->setAssociatedNode(nullptr);
    }
    if (_inDispatch == 0) {
        list.erase(at);
        if (listener->getFixedPriority() != 0) {
            _fixedPriorityDirty.insert(found->first);
        }
        if (vec.empty()) {
            _fixedPriorityDirty.erase(found->first);
            _listenerMap.erase(found);
        }
        releaseListener(listener);
    } else {
        // Deliveries under way hold pointers into the lists: sweep once they are over.
        _toRemovedListeners.push_back(listener);
    }
}

void EventDispatcher::removeWaitingListeners(const std::function<bool(const EventListener*)>& matches)
{
    std::vector<EventListener*> waiting;
    for (auto* listener : _toAddedListeners) {
        if (matches(listener)) {
            waiting.push_back(listener);
        }
    }
    for (auto* listener : waiting) {
        removeEventListener(listener);
    }
}

void EventDispatcher::removeEventListenersForListenerID(const EventListener::ListenerID& listenerID)
{
    auto found = _listenerMap.find(listenerID);
    if (found != _listenerMap.end()) {
        std::vector<EventListener*> all = found->second->fixedListeners;
        all.insert(all.end(), found->second->sceneGraphListeners.begin(), found->second->sceneGraphListeners.end());
        for (auto* listener : all) {
            removeEventListener(listener);
        }
    }
    removeWaitingListeners([&](const EventListener* listener) { return listener->getListenerID() == listenerID; });
}

void EventDispatcher::removeEventListenersForType(EventListener::Type listenerType)
{
    EventListener::ListenerID listenerID;
    if (!listenerIdOfType(listenerType, listenerID)) {
        CCLOG("EventDispatcher: removeEventListenersForType needs a built-in listener type");
        return;
    }
    removeEventListenersForListenerID(listenerID);
}

void EventDispatcher::removeCustomEventListeners(const std::string& customEventName)
{
    removeEventListenersForListenerID(customEventName);
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive)
{
    if (!target) {
        return;
    }
    auto found = _nodeListenersMap.find(target);
    if (found != _nodeListenersMap.end()) {
        std::vector<EventListener*> listeners = found->second;
        for (auto* listener : listeners) {
            removeEventListener(listener);
        }
    }
    removeWaitingListeners([&](const EventListener* listener) { return listener->getAssociatedNode() == target; });
    _nodePriorityMap.erase(target);
    if (recursive) {
        for (auto* child : target->getChildren()) {
            removeEventListenersForTarget(child, true);
        }
    }
}

void EventDispatcher::removeAllEventListeners()
{
    std::vector<EventListener::ListenerID> ids;
    ids.reserve(_listenerMap.size());
    for (const auto& entry : _listenerMap) {
        ids.push_back(entry.first);
    }
    for (const auto& id : ids) {
        removeEventListenersForListenerID(id);
    }
    std::vector<EventListener*> waiting = _toAddedListeners;
    for (auto* listener : waiting) {
        removeEventListener(listener);
    }
}

// ---- pausing ----------------------------------------------------------------------------------------------

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive)
{
    setPausedForTarget(target, true, recursive);
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive)
{
    setPausedForTarget(target, false, recursive);
}

void EventDispatcher::setPausedForTarget(Node* target, bool paused, bool recursive)
{
    if (!target) {
        return;
    }
    auto found = _nodeListenersMap.find(target);
    if (found != _nodeListenersMap.end()) {
        for (auto* listener : found->second) {
            listener->setPaused(paused);
        }
    }
    for (auto* listener : _toAddedListeners) {
        if (listener->getAssociatedNode() == target) {
            listener->setPaused(paused);
        }
    }
    if (recursive) {
        for (auto* child : target->getChildren()) {
            setPausedForTarget(child, paused, true);
        }
    }
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority)
{
    if (!listener || fixedPriority == 0 || listener->getFixedPriority() == 0) {
        CCLOG("EventDispatcher: setPriority is for fixed-priority listeners and a priority other than 0");
        return;
    }
    auto found = _listenerMap.find(listener->getListenerID());
    if (found == _listenerMap.end()) {
        listener->setFixedPriority(fixedPriority);
        return;
    }
    auto& fixed = found->second->fixedListeners;
    if (std::find(fixed.begin(), fixed.end(), listener) != fixed.end() &&
        listener->getFixedPriority() != fixedPriority) {
        listener->setFixedPriority(fixedPriority);
        _fixedPriorityDirty.insert(found->first);
    } else {
        listener->setFixedPriority(fixedPriority);
    }
}

bool EventDispatcher::hasEventListener(const EventListener::ListenerID& listenerID) const
{
    return findListeners(listenerID) != nullptr;
}

EventDispatcher::ListenerVector* EventDispatcher::findListeners(const EventListener::ListenerID& listenerID) const
{
    auto found = _listenerMap.find(listenerID);
    return found == _listenerMap.end() ? nullptr : found->second.get();
}

// ---- sorting ----------------------------------------------------------------------------------------------

void EventDispatcher::sortEventListeners(const EventListener::ListenerID& listenerID)
{
    ListenerVector* listeners = findListeners(listenerID);
    if (!listeners) {
        return;
    }
    if (_fixedPriorityDirty.erase(listenerID) > 0) {
        sortEventListenersOfFixedPriority(*listeners);
    }
    // The draw order can change without any call reaching us (a sibling's z-order, a reparenting), so the
    // scene-graph order is taken afresh for every delivery; the walk is cheap next to one frame.
    if (!listeners->sceneGraphListeners.empty()) {
        sortEventListenersOfSceneGraphPriority(*listeners);
    }
}

void EventDispatcher::sortEventListenersOfFixedPriority(ListenerVector& listeners)
{
    auto& fixed = listeners.fixedListeners;
    std::stable_sort(fixed.begin(), fixed.end(), [](const EventListener* a, const EventListener* b) {
        return a->getFixedPriority() < b->getFixedPriority();
    });
    size_t index = 0;
    while (index < fixed.size() && fixed[index]->getFixedPriority() < 0) {
        ++index;
    }
    listeners.gt0Index = index;
}

void EventDispatcher::sortEventListenersOfSceneGraphPriority(ListenerVector& listeners)
{
    std::vector<Node*> roots;
    for (auto* listener : listeners.sceneGraphListeners) {
        Node* node = listener->getAssociatedNode();
        if (!node) {
            continue;
        }
        Node* root = rootOf(node);
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) {
            roots.push_back(root);
        }
    }
    _drawOrder.clear();
    for (Node* root : roots) {
        visitTarget(root);
    }
    // Nodes with a higher global z-order are drawn later, whatever their place in the tree.
    std::stable_sort(_drawOrder.begin(), _drawOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    _nodePriorityMap.clear();
    int index = 0;
    for (const auto& entry : _drawOrder) {
        _nodePriorityMap[entry.second] = ++index;
    }

    auto& scene = listeners.sceneGraphListeners;
    _sortScratch.clear();
    for (auto* listener : scene) {
        auto found = _nodePriorityMap.find(listener->getAssociatedNode());
        _sortScratch.emplace_back(found == _nodePriorityMap.end() ? 0 : found->second, listener);
    }
    std::stable_sort(_sortScratch.begin(), _sortScratch.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < scene.size(); ++i) {
        scene[i] = _sortScratch[i].second;
    }
}

// Walks in draw order (children below 0, the node, the other children) and lists the nodes that have listeners.
void EventDispatcher::visitTarget(Node* node)
{
    node->sortAllChildren();
    const auto& children = node->getChildren();
    const size_t count = children.size();
    size_t i = 0;
    for (; i < count; ++i) {
        Node* child = children.at(i);
        if (!child || child->getLocalZOrder() >= 0) {
            break;
        }
        visitTarget(child);
    }
    if (_nodeListenersMap.count(node)) {
        _drawOrder.emplace_back(node->getGlobalZOrder(), node);
    }
    for (; i < count; ++i) {
        if (Node* child = children.at(i)) {
            visitTarget(child);
        }
    }
}

// ---- delivering -------------------------------------------------------------------------------------------

void EventDispatcher::dispatchEventToListeners(ListenerVector* listeners,
                                               const std::function<bool(EventListener*)>& onEvent)
{
    // A callback may add, remove or re-sort listeners (a nested delivery sorts too): walk a copy. Removed
    // listeners stay alive until the outermost delivery ends.
    const std::vector<EventListener*> fixed = listeners->fixedListeners;
    const std::vector<EventListener*> scene = listeners->sceneGraphListeners;
    const size_t gt0 = std::min(listeners->gt0Index, fixed.size());

    auto deliver = [&onEvent](EventListener* listener) {
        return listener->isEnabled() && !listener->isPaused() && listener->isRegistered() && onEvent(listener);
    };
    for (size_t i = 0; i < gt0; ++i) {
        if (deliver(fixed[i])) {
            return;
        }
    }
    for (auto* listener : scene) {
        if (deliver(listener)) {
            return;
        }
    }
    for (size_t i = gt0; i < fixed.size(); ++i) {
        if (deliver(fixed[i])) {
            return;
        }
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* optionalUserData)
{
    EventCustom event(eventName);
    event.setUserData(optionalUserData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (!_isEnabled || !event) {
        return;
    }
    if (_inDispatch > 0 && !_toAddedListeners.empty()) {
        // An event delivered while another is (a frame loop run inside a callback, as a box that waits for its
        // answer): the listeners added since join now, or the controls that callback showed would hear nothing
        // until the box is gone. The outer delivery walks its own copy of the lists and is not disturbed.
        joinWaitingListeners();
    }
    {
        DispatchGuard guard(_inDispatch);
        if (event->getType() == Event::Type::TOUCH) {
            dispatchTouchEvent(static_cast<EventTouch*>(event));
        } else {
            const auto listenerID = listenerIdForEvent(event);
            sortEventListeners(listenerID);
            if (ListenerVector* listeners = findListeners(listenerID)) {
                dispatchEventToListeners(listeners, [event](EventListener* listener) {
                    event->setCurrentTarget(listener->getAssociatedNode());
                    listener->_onEvent(event);
                    return event->isStopped();
                });
            }
        }
    }
    updateListeners(event);
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event)
{
    sortEventListeners(EventListenerTouchOneByOne::LISTENER_ID);
    sortEventListeners(EventListenerTouchAllAtOnce::LISTENER_ID);
    ListenerVector* oneByOne = findListeners(EventListenerTouchOneByOne::LISTENER_ID);
    ListenerVector* allAtOnce = findListeners(EventListenerTouchAllAtOnce::LISTENER_ID);
    if (!oneByOne && !allAtOnce) {
        return;
    }

    const std::vector<Touch*> originalTouches = event->getTouches();
    std::vector<Touch*> remaining = originalTouches;
    const auto code = event->getEventCode();

    if (oneByOne) {
        for (Touch* touch : originalTouches) {
            bool swallowed = false;
            dispatchEventToListeners(oneByOne, [&](EventListener* base) {
                auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
                event->setCurrentTarget(listener->getAssociatedNode());
                auto& claimed = listener->_claimedTouches;
                auto claimedAt = std::find(claimed.begin(), claimed.end(), touch);
                bool isClaimed = false;
                if (code == EventTouch::EventCode::BEGAN) {
                    if (listener->onTouchBegan) {
                        isClaimed = listener->onTouchBegan(touch, event);
                        if (isClaimed && listener->isRegistered()) {
                            listener->_claimedTouches.push_back(touch);
                        }
                    }
                } else if (claimedAt != claimed.end()) {
                    isClaimed = true;
                    if (code == EventTouch::EventCode::MOVED) {
                        if (listener->onTouchMoved) {
                            listener->onTouchMoved(touch, event);
                        }
                    } else {
                        // Forget the touch before the callback, which may start a new one.
                        claimed.erase(claimedAt);
                        auto& callback = code == EventTouch::EventCode::ENDED ? listener->onTouchEnded
                                                                              : listener->onTouchCancelled;
                        if (callback) {
                            callback(touch, event);
                        }
                    }
                }
                if (event->isStopped()) {
                    return true;
                }
                if (isClaimed && listener->isRegistered() && listener->isSwallowTouches()) {
                    swallowed = true;
                    return true;
                }
                return false;
            });
            if (event->isStopped()) {
                return;
            }
            if (swallowed) {
                remaining.erase(std::find(remaining.begin(), remaining.end(), touch));
            }
        }
    }

    if (allAtOnce && !remaining.empty()) {
        dispatchEventToListeners(allAtOnce, [&](EventListener* base) {
            auto* listener = static_cast<EventListenerTouchAllAtOnce*>(base);
            event->setCurrentTarget(listener->getAssociatedNode());
            const EventListenerTouchAllAtOnce::ccTouchesCallback* callback = nullptr;
            switch (code) {
            case EventTouch::EventCode::BEGAN:
                callback = &listener->onTouchesBegan;
                break;
            case EventTouch::EventCode::MOVED:
                callback = &listener->onTouchesMoved;
                break;
            case EventTouch::EventCode::ENDED:
                callback = &listener->onTouchesEnded;
                break;
            case EventTouch::EventCode::CANCELLED:
                callback = &listener->onTouchesCancelled;
                break;
            }
            if (*callback) {
                (*callback)(remaining, event);
            }
            return event->isStopped();
        });
    }
}

void EventDispatcher::updateListeners(Event* /*event*/)
{
    if (_inDispatch > 0) {
        return;
    }
    cleanToRemovedListeners();
    joinWaitingListeners();
}

void EventDispatcher::joinWaitingListeners()
{
    std::vector<EventListener*> joining;
    joining.swap(_toAddedListeners);
    for (auto* listener : joining) {
        forceAddEventListener(listener);
    }
}

void EventDispatcher::cleanToRemovedListeners()
{
    if (_toRemovedListeners.empty()) {
        return;
    }
    std::vector<EventListener*> removed;
    removed.swap(_toRemovedListeners);
    for (auto* listener : removed) {
        auto found = _listenerMap.find(listener->getListenerID());
        if (found == _listenerMap.end()) {
            continue;
        }
        ListenerVector& vec = *found->second;
        for (auto* list : {&vec.sceneGraphListeners, &vec.fixedListeners}) {
            auto at = std::find(list->begin(), list->end(), listener);
            if (at != list->end()) {
                list->erase(at);
                _fixedPriorityDirty.insert(found->first);
                releaseListener(listener);
                break;
            }
        }
        if (vec.empty()) {
            _fixedPriorityDirty.erase(found->first);
            _listenerMap.erase(found);
        }
    }
}

} // namespace cocos2d
