/*
 * Keeps the scene tree: a parent owns its children by reference, while a child points back without
 * one. The geometry setters store a value and raise dirty flags; matrices are rebuilt when
 * something asks for them or at the next visit, which walks the tree in sorted order, hands the
 * flags down and calls draw. Entering the stage resumes a node's timers, actions and listeners,
 * leaving it pauses them, and cleanup drops timers and actions for good. Colour and opacity are
 * kept twice, as set and as shown, and the shown value runs down from parent to child.
 */
#include "2d/CCNode.h"

#include <algorithm>
#include <cmath>

#include "2d/CCAction.h"
#include "2d/CCActionManager.h"
#include "2d/CCComponent.h"
#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/ccMacros.h"

namespace cocos2d {

namespace {
// Shared by all nodes. Each add or reorder takes the next number, which sortAllChildren uses to
// order siblings of equal z.
unsigned int s_globalOrderOfArrival = 0;

// Holds a reference to each node for the length of a walk, so callbacks that remove nodes cannot pull the
// list out from under it.
class ChildSnapshot {
public:
    // The list is copied, so children added during a walk are not part of it. Children removed
    // meanwhile still are, which is why the walks check _parent before each call.
    explicit ChildSnapshot(const Vector<Node*>& children) : _nodes(children.begin(), children.end())
    {
        for (Node* n : _nodes) n->retain();
    }
    ~ChildSnapshot()
    {
        for (Node* n : _nodes) n->release();
    }
    const std::vector<Node*>& nodes() const { return _nodes; }

private:
    std::vector<Node*> _nodes;
};
} // namespace

Node::Node()
{
    _director = Director::getInstance();
    // The action manager and the scheduler are used without a null test from here on, so the
    // director must have both; the event dispatcher may be null.
    _actionManager = _director->getActionManager();
    _actionManager->retain();
    _scheduler = _director->getScheduler();
    _scheduler->retain();
    _eventDispatcher = _director->getEventDispatcher();
    CC_SAFE_RETAIN(_eventDispatcher);
}

Node::~Node()
{
    CC_SAFE_RELEASE_NULL(_userObject);
    // A child that someone else still holds outlives this node, and its parent pointer would
    // dangle.
    for (Node* child : _children) child->_parent = nullptr;
    removeAllComponents();
    stopAllActions();
    // A node destroyed without cleanup must not leave callbacks that point at it.
    _scheduler->unscheduleAllForTarget(this);
    if (_eventDispatcher != nullptr) _eventDispatcher->removeEventListenersForTarget(this);
    // The managers are released last, since the calls above still go through them.
    CC_SAFE_RELEASE_NULL(_eventDispatcher);
    CC_SAFE_RELEASE_NULL(_actionManager);
    CC_SAFE_RELEASE_NULL(_scheduler);
}

Node* Node::create()
{
    auto* node = new (std::nothrow) Node();
    if (node != nullptr && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool Node::init() { return true; }

void Node::markTransformDirty()
{
    // _transformDirty and _inverseDirty make the cached matrices be rebuilt on demand.
    // _transformUpdated makes the next visit recompute the model-view matrix here and in the
    // children it visits.
    _transformUpdated = _transformDirty = _inverseDirty = true;
}

void Node::setLocalZOrder(int localZOrder)
{
    if (_localZOrder == localZOrder) return;
    _localZOrder = localZOrder;
    // The parent also gives the node a new arrival number, so it ends up above the siblings that
    // already have this z.
    if (_parent != nullptr) _parent->reorderChild(this, localZOrder);
    // Touch order follows drawing order.
    if (_eventDispatcher != nullptr) _eventDispatcher->setDirtyForNode(this);
}

void Node::setGlobalZOrder(float globalZOrder)
{
    // The global order plays no part in sorting siblings, so the parent need not be told.
    if (_globalZOrder == globalZOrder) return;
    _globalZOrder = globalZOrder;
    if (_eventDispatcher != nullptr) _eventDispatcher->setDirtyForNode(this);
}

void Node::updateOrderOfArrival() { _orderOfArrival = ++s_globalOrderOfArrival; }

void Node::setPosition(const Vec2& position)
{
    // The same position must still pass when a normalized one is in use, because this call also
    // switches that off.
    if (_position == position && !_usingNormalizedPosition) return;
    _position = position;
    _usingNormalizedPosition = false;
    markTransformDirty();
}

void Node::getPosition(float* x, float* y) const
{
    *x = _position.x;
    *y = _position.y;
}

void Node::setNormalizedPosition(const Vec2& position)
{
    // Only noted here: _position is worked out from the parent's size at the next visit and keeps
    // its old value until then.
    _normalizedPosition = position;
    _usingNormalizedPosition = true;
    _normalizedPositionDirty = true;
    markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY)
{
    if (_scaleX == scaleX && _scaleY == scaleY) return;
    _scaleX = scaleX;
    _scaleY = scaleY;
    markTransformDirty();
}

float Node::getScale() const
{
    CCASSERT(_scaleX == _scaleY, "getScale needs equal x and y scales");
    return _scaleX;
}

void Node::setScaleX(float scaleX) { setScale(scaleX, _scaleY); }
void Node::setScaleY(float scaleY) { setScale(_scaleX, scaleY); }

void Node::setRotation(float rotation)
{
    if (_rotation == rotation) return;
    _rotation = rotation;
    markTransformDirty();
}

void Node::setSkewX(float skewX)
{
    if (_skewX == skewX) return;
    _skewX = skewX;
    markTransformDirty();
}

void Node::setSkewY(float skewY)
{
    if (_skewY == skewY) return;
    _skewY = skewY;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& point)
{
    if (point == _anchorPoint) return;
    _anchorPoint = point;
    // The anchor in points depends on both the anchor and the size, so both setters compute it:
    // (0.5, 0.5) of 200 by 100 gives (100, 50).
    _anchorPointInPoints.set(_contentSize.width * _anchorPoint.x, _contentSize.height * _anchorPoint.y);
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    if (ignore == _ignoreAnchorPointForPosition) return;
    _ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size)
{
    if (size == _contentSize) return;
    _contentSize = size;
    _anchorPointInPoints.set(_contentSize.width * _anchorPoint.x, _contentSize.height * _anchorPoint.y);
    markTransformDirty();
    // The next visit reports this to the subtree as FLAGS_CONTENT_SIZE_DIRTY and clears it.
    _contentSizeDirty = true;
}

Rect Node::getBoundingBox() const
{
    // The result is in the parent's space and upright even when the node is rotated. It covers the
    // node's own size, not its children.
    Rect rect(0.f, 0.f, _contentSize.width, _contentSize.height);
    return RectApplyAffineTransform(rect, getNodeToParentAffineTransform());
}

void Node::setVisible(bool visible)
{
    if (visible == _visible) return;
    _visible = visible;
    // A hidden node is not visited and so misses the dirty flags of its parent; marking it makes
    // the next visit compute its matrix afresh.
    if (_visible) markTransformDirty();
}

// --- colour ---

void Node::setOpacity(GLubyte opacity)
{
    // _realOpacity is what was asked for; the displayed value set here is at once replaced by one
    // that takes the parent into account.
    _displayedOpacity = _realOpacity = opacity;
    updateCascadeOpacity();
}

void Node::updateDisplayedOpacity(GLubyte parentOpacity)
{
    // The fraction is cut off: 128 under a parent at 128 gives 64.25, stored as 64.
    _displayedOpacity = static_cast<GLubyte>(_realOpacity * parentOpacity / 255.0);
    // The hook through which a subclass such as LayerColor copies the new value into its vertices;
    // it runs before the children are updated.
    updateColor();
    if (_cascadeOpacityEnabled) {
        for (Node* child : _children) child->updateDisplayedOpacity(_displayedOpacity);
    }
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    if (_cascadeOpacityEnabled == enabled) return;
    _cascadeOpacityEnabled = enabled;
    if (enabled) {
        updateCascadeOpacity();
    } else {
        disableCascadeOpacity();
    }
}

void Node::updateCascadeOpacity()
{
    // 255 leaves the node's own opacity as it is, which is right for a root or under a parent that
    // does not cascade.
    GLubyte parentOpacity = 255;
    if (_parent != nullptr && _parent->isCascadeOpacityEnabled()) parentOpacity = _parent->getDisplayedOpacity();
    updateDisplayedOpacity(parentOpacity);
}

void Node::disableCascadeOpacity()
{
    _displayedOpacity = _realOpacity;
    // Passing 255 gives each child its own opacity back. Children that cascade themselves carry it
    // further down.
    for (Node* child : _children) child->updateDisplayedOpacity(255);
}

void Node::setColor(const Color3B& color)
{
    _displayedColor = _realColor = color;
    updateCascadeColor();
}

void Node::updateDisplayedColor(const Color3B& parentColor)
{
    // Each channel is scaled on its own: 200 under a parent channel of 100 gives 78.4, stored as
    // 78.
    _displayedColor.r = static_cast<GLubyte>(_realColor.r * parentColor.r / 255.0);
    _displayedColor.g = static_cast<GLubyte>(_realColor.g * parentColor.g / 255.0);
    _displayedColor.b = static_cast<GLubyte>(_realColor.b * parentColor.b / 255.0);
    updateColor();
    if (_cascadeColorEnabled) {
        for (Node* child : _children) child->updateDisplayedColor(_displayedColor);
    }
}

void Node::setCascadeColorEnabled(bool enabled)
{
    if (_cascadeColorEnabled == enabled) return;
    _cascadeColorEnabled = enabled;
    if (enabled) {
        updateCascadeColor();
    } else {
        disableCascadeColor();
    }
}

void Node::updateCascadeColor()
{
    // White is the neutral parent colour, as 255 is for opacity.
    Color3B parentColor = Color3B::WHITE;
    if (_parent != nullptr && _parent->isCascadeColorEnabled()) parentColor = _parent->getDisplayedColor();
    updateDisplayedColor(parentColor);
}

void Node::disableCascadeColor()
{
    for (Node* child : _children) child->updateDisplayedColor(Color3B::WHITE);
}

// --- children ---

void Node::addChild(Node* child, int localZOrder, int tag) { addChildHelper(child, localZOrder, tag, "", true); }

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    addChildHelper(child, localZOrder, INVALID_TAG, name, false);
}

void Node::addChild(Node* child, int localZOrder)
{
    // Null goes straight to the helper, which logs and refuses it; the line below would read the
    // child's name.
    if (child == nullptr) {
        addChildHelper(child, localZOrder, INVALID_TAG, "", false);
        return;
    }
    addChild(child, localZOrder, child->_name);
}

void Node::addChild(Node* child)
{
    if (child == nullptr) {
        addChildHelper(child, 0, INVALID_TAG, "", false);
        return;
    }
    // Keeps the z order and the name the child already has.
    addChild(child, child->_localZOrder, child->_name);
}

// The shared end of the addChild overloads. setTag decides whether the tag or the name is written;
// the other one stays as it was on the child.
void Node::addChildHelper(Node* child, int localZOrder, int tag, const std::string& name, bool setTag)
{
    if (child == nullptr || child->_parent != nullptr || child == this) {
        // Adding twice would leave two parents owning one child; refuse rather than corrupt the tree.
        log("Node::addChild refused: %s", child == nullptr ? "null child" : "child already has a parent");
        return;
    }
    if (_children.empty()) childrenAlloc();
    insertChild(child, localZOrder);
    if (setTag) {
        child->setTag(tag);
    } else {
        child->setName(name);
    }
    // The parent is set before onEnter, so the child can reach its parent and its scene from
    // there.
    child->setParent(this);
    child->updateOrderOfArrival();
    // On a node that is not running the child just waits: onEnter reaches it later through this
    // node's own walk.
    if (_running) {
        child->onEnter();
        // A child added inside onEnter gets onEnterTransitionDidFinish from its parent's walk, not twice.
        if (_isTransitionFinished) child->onEnterTransitionDidFinish();
    }
    // Recomputed from this node down, so the new child takes on the inherited colour and opacity.
    if (_cascadeColorEnabled) updateCascadeColor();
    if (_cascadeOpacityEnabled) updateCascadeOpacity();
}

void Node::insertChild(Node* child, int z)
{
    // Makes the next visit hand a dirty transform down, so the new child gets a matrix under this
    // parent.
    _transformUpdated = true;
    _reorderChildDirty = true;
    // The child is appended and the list sorted only at the next visit, so adding many children
    // costs one sort. pushBack takes the parent's reference.
    _children.pushBack(child);
    // Written directly: setLocalZOrder would go through the parent, which is not set yet.
    child->_localZOrder = z;
}

Node* Node::getChildByTag(int tag) const
{
    // Looks at direct children only and returns the first match in the current list order, which
    // changes when the children are sorted.
    for (Node* child : _children) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    // An empty name would otherwise match the first child without a name.
    if (name.empty()) return nullptr;
    for (Node* child : _children) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

void Node::setParent(Node* parent)
{
    // No reference is taken: parent and child holding each other would never be freed.
    _parent = parent;
    markTransformDirty();
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    // The parent may hold the last reference, so the node can be gone when this returns.
    if (_parent != nullptr) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (child == nullptr || _children.empty()) return;
    ptrdiff_t index = _children.getIndex(child);
    if (index >= 0) detachChild(child, index, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    ChildSnapshot snapshot(_children);
    for (Node* child : snapshot.nodes()) {
        // A callback of an earlier child may have removed this one or moved it to another parent.
        if (child->_parent != this) continue;
        if (_running) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->setParent(nullptr);
    }
    // Children added by the callbacks still have this node as parent and stay in the list. The raw
    // vector does not count references, so the parent's reference is released by hand.
    std::erase_if(_children.getStdVector(), [this](Node* c) {
        if (c->_parent == this) return false;
        c->release();
        return true;
    });
}

void Node::detachChild(Node* child, ptrdiff_t index, bool doCleanup)
{
    // Keeps the child alive through its callbacks and through eraseObject, which drops the
    // parent's reference.
    child->retain();
    // The exit calls and the cleanup run while the parent is still set, so the child can still
    // reach the tree from them.
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (doCleanup) child->cleanup();
    child->setParent(nullptr);
    // onExit may have moved the child in the list; erase it where it is now.
    _children.eraseObject(child);
    child->release();
}

void Node::reorderChild(Node* child, int zOrder)
{
    if (child == nullptr) return;
    // Nothing moves yet; the next visit sorts. The new arrival number puts the child last among
    // equals even when its z has not changed.
    _reorderChildDirty = true;
    child->updateOrderOfArrival();
    child->_localZOrder = zOrder;
}

void Node::sortAllChildren()
{
    if (!_reorderChildDirty) return;
    auto& nodes = _children.getStdVector();
    // std::sort does not keep equal elements in order, so the arrival number settles ties: z 1
    // arrival 7, z 0 arrival 9 and z 1 arrival 3 end up as 9, 3, 7.
    std::sort(nodes.begin(), nodes.end(), [](const Node* a, const Node* b) {
        if (a->_localZOrder != b->_localZOrder) return a->_localZOrder < b->_localZOrder;
        return a->_orderOfArrival < b->_orderOfArrival;
    });
    _reorderChildDirty = false;
}

void Node::setUserObject(Ref* userObject)
{
    // Retained before the old one is released, so that setting the same object again cannot
    // destroy it.
    CC_SAFE_RETAIN(userObject);
    CC_SAFE_RELEASE(_userObject);
    _userObject = userObject;
}

// --- components ---

Component* Node::getComponent(const std::string& name)
{
    for (Component* c : _components) {
        if (c->getName() == name) return c;
    }
    return nullptr;
}

bool Node::addComponent(Component* component)
{
    // A component needs a name that is unique on this node, since it is looked up by name, and
    // must not belong to a node already.
    if (component == nullptr || component->getName().empty() || component->getOwner() != nullptr ||
        getComponent(component->getName()) != nullptr) {
        log("Node::addComponent refused: %s", component == nullptr ? "null component" : component->getName().c_str());
        return false;
    }
    component->retain();
    _components.push_back(component);
    // The owner is set before onAdd, so the component can use its node from there.
    component->setOwner(this);
    component->onAdd();
    // Components are stepped by the node's update.
    scheduleUpdate();
    if (_running) component->onEnter();
    return true;
}

bool Node::removeComponent(const std::string& name)
{
    // An unknown name gives null here, for which the other overload returns false.
    return removeComponent(getComponent(name));
}

bool Node::removeComponent(Component* component)
{
    // The search compares pointers without following them, so null or a component of another node
    // is harmless here.
    auto it = std::find(_components.begin(), _components.end(), component);
    if (component == nullptr || it == _components.end()) return false;
    // Taken off the list before the callbacks, so they no longer find it by name. The reference
    // from addComponent keeps it alive until the release at the end.
    _components.erase(it);
    if (_running) component->onExit();
    component->onRemove();
    component->setOwner(nullptr);
    component->release();
    return true;
}

void Node::removeAllComponents()
{
    while (!_components.empty()) removeComponent(_components.back());
}

// --- life cycle ---

void Node::onEnter()
{
    _isTransitionFinished = false;
    {
        // Children enter before their parent resumes and counts as running; the components come
        // last.
        ChildSnapshot snapshot(_children);
        for (Node* child : snapshot.nodes()) {
            if (child->_parent == this) child->onEnter();
        }
    }
    resume();
    _running = true;
    // Walks a copy, because onEnter may add or remove components.
    for (Component* c : std::vector<Component*>(_components)) c->onEnter();
}

void Node::onEnterTransitionDidFinish()
{
    // From now on addChildHelper also sends this call to children that are added late.
    _isTransitionFinished = true;
    ChildSnapshot snapshot(_children);
    for (Node* child : snapshot.nodes()) {
        if (child->_parent == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart()
{
    ChildSnapshot snapshot(_children);
    for (Node* child : snapshot.nodes()) {
        if (child->_parent == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit()
{
    // The reverse of onEnter: the node stops first, then its components and then its children.
    pause();
    _running = false;
    for (Component* c : std::vector<Component*>(_components)) c->onExit();
    ChildSnapshot snapshot(_children);
    for (Node* child : snapshot.nodes()) {
        if (child->_parent == this) child->onExit();
    }
}

void Node::cleanup()
{
    // The listeners stay (paused since onExit) until the node itself goes: a screen that lives for the whole
    // run is taken out of a frame or a scene with cleanup and put back later, and its buttons must answer again.
    stopAllActions();
    // onExit only pauses scheduled calls; here they are removed, so returning to the stage does
    // not bring them back.
    unscheduleAllCallbacks();
    ChildSnapshot snapshot(_children);
    for (Node* child : snapshot.nodes()) {
        if (child->_parent == this) child->cleanup();
    }
}

// --- drawing ---

uint32_t Node::processParentFlags(const Mat4& parentTransform, uint32_t parentFlags)
{
    // Worked out at each visit, so the node follows its parent's size: (0.5, 0.25) in 480 by 320
    // gives (240, 80).
    if (_usingNormalizedPosition && _parent != nullptr) {
        const Size& s = _parent->getContentSize();
        _position.set(_normalizedPosition.x * s.width, _normalizedPosition.y * s.height);
        _transformUpdated = _transformDirty = _inverseDirty = true;
        _normalizedPositionDirty = false;
    }
    // A parent's dirty flags are passed on, because a child's model-view matrix is built from the
    // parent's. With no flag set the matrix of the last visit is reused.
    uint32_t flags = parentFlags;
    flags |= (_contentSizeDirty ? FLAGS_CONTENT_SIZE_DIRTY : 0);
    flags |= (_transformUpdated ? FLAGS_TRANSFORM_DIRTY : 0);
    if (flags & FLAGS_DIRTY_MASK) _modelViewTransform = transform(parentTransform);
    // Cleared only after they have gone into flags, so each change is reported for one visit.
    _transformUpdated = false;
    _contentSizeDirty = false;
    return flags;
}

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    // Hides the whole subtree. The node's own dirty flags are not used up and wait until it is
    // shown.
    if (!_visible) return;
    uint32_t flags = processParentFlags(parentTransform, parentFlags);
    _director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    _director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, _modelViewTransform);
    if (!_children.empty()) {
        sortAllChildren();
        const auto& nodes = _children.getStdVector();
        // What a covering child hides would cost a full draw for nothing (on a software renderer most of the frame).
        size_t i = nodes.size();
        while (i > 0 && !(nodes[i - 1]->_visible && nodes[i - 1]->coversWindow())) --i;
        // The loop stops just past the topmost visible child that covers the window, or at 0 when
        // there is none; one step back gives the first child to draw.
        const bool covered = i > 0;
        i = covered ? i - 1 : 0;
        // The node draws above children with negative z. A covering child at z 1 therefore hides
        // it, while one at z -1 lies behind it and the node must still draw.
        const bool drawSelf = !covered || nodes[i]->_localZOrder < 0;
        // Children below zero first, then the node itself, then the rest.
        for (; i < nodes.size() && nodes[i]->_localZOrder < 0; ++i) nodes[i]->visit(renderer, _modelViewTransform, flags);
        if (drawSelf) draw(renderer, _modelViewTransform, flags);
        for (; i < nodes.size(); ++i) nodes[i]->visit(renderer, _modelViewTransform, flags);
    } else {
        draw(renderer, _modelViewTransform, flags);
    }
    _director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

Scene* Node::getScene() const
{
    const Node* node = this;
    while (node->_parent != nullptr) node = node->_parent;
    // The root need not be a scene; for a loose subtree the cast gives null.
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// --- transforms ---

const Mat4& Node::getNodeToParentTransform() const
{
    // The setters only mark the matrix, so several changes in a row cost one rebuild, done here on
    // first use.
    if (!_transformDirty) return _transform;

    float x = _position.x;
    float y = _position.y;
    // Cancels the anchor shift made at the end. For 480 by 320 with a centre anchor at (0, 0), x
    // is 240 and 240 - 240 = 0 puts the left edge on the position; at scale 2 it is 240 - 480 =
    // -240, so the node grows about its centre.
    if (_ignoreAnchorPointForPosition) {
        x += _anchorPointInPoints.x;
        y += _anchorPointInPoints.y;
    }
    // Rotation is clockwise on screen, so the matrix turns by minus the angle.
    float radians = -CC_DEGREES_TO_RADIANS(_rotation);
    float c = _rotation == 0.f ? 1.f : std::cos(radians);
    float s = _rotation == 0.f ? 0.f : std::sin(radians);

    // translation * rotation * scale * skew, then the anchor moved to the origin.
    float m0 = c * _scaleX, m1 = s * _scaleX;
    float m4 = -s * _scaleY, m5 = c * _scaleY;
    if (_skewX != 0.f || _skewY != 0.f) {
        float tx = std::tan(CC_DEGREES_TO_RADIANS(_skewX));
        float ty = std::tan(CC_DEGREES_TO_RADIANS(_skewY));
        // The new values go into temporaries because each one needs the old ones. With skewX at 45
        // degrees and nothing else set, tx is 1 and the point (0, 1) moves to (1, 1).
        float n0 = m0 + m4 * ty, n1 = m1 + m5 * ty;
        float n4 = m0 * tx + m4, n5 = m1 * tx + m5;
        m0 = n0, m1 = n1, m4 = n4, m5 = n5;
    }
    Mat4& t = _transform;
    t.setIdentity();
    t.m[0] = m0;
    t.m[1] = m1;
    t.m[4] = m4;
    t.m[5] = m5;
    // Chosen so that the anchor lands on (x, y). At position (100, 50), size 40 by 20, centre
    // anchor and scale 2, this gives 100 - 2 * 20 = 60 and 50 - 2 * 10 = 30.
    t.m[12] = x - (m0 * _anchorPointInPoints.x + m4 * _anchorPointInPoints.y);
    t.m[13] = y - (m1 * _anchorPointInPoints.x + m5 * _anchorPointInPoints.y);
    _transformDirty = false;
    return _transform;
}

void Node::setNodeToParentTransform(const Mat4& transform)
{
    // The matrix stands until the next setter marks it dirty; it is then rebuilt from position,
    // scale and the rest, and this one is lost.
    _transform = transform;
    _transformDirty = false;
    _transformUpdated = true;
    _inverseDirty = true;
}

AffineTransform Node::getNodeToParentAffineTransform() const
{
    AffineTransform ret;
    GLToCGAffine(getNodeToParentTransform().m, &ret);
    return ret;
}

Mat4 Node::getNodeToParentTransform(Node* ancestor) const
{
    Mat4 t(getNodeToParentTransform());
    // Each parent is multiplied on the left, so the node's own matrix applies first. The
    // ancestor's matrix is left out, giving a result in its space; with null, or a node that is
    // not above this one, the walk goes to the root.
    for (Node* p = _parent; p != nullptr && p != ancestor; p = p->getParent()) t = p->getNodeToParentTransform() * t;
    return t;
}

const Mat4& Node::getParentToNodeTransform() const
{
    if (_inverseDirty || _transformDirty) {
        // Fetching the forward matrix also rebuilds it if needed, which clears _transformDirty.
        _inverse = getNodeToParentTransform().getInversed();
        _inverseDirty = false;
    }
    return _inverse;
}

AffineTransform Node::getParentToNodeAffineTransform() const
{
    AffineTransform ret;
    GLToCGAffine(getParentToNodeTransform().m, &ret);
    return ret;
}

Mat4 Node::getNodeToWorldTransform() const { return getNodeToParentTransform(nullptr); }

AffineTransform Node::getNodeToWorldAffineTransform() const
{
    AffineTransform ret;
    GLToCGAffine(getNodeToWorldTransform().m, &ret);
    return ret;
}

// Not cached: each call walks to the root and inverts the product, so keep the result when
// converting many points.
Mat4 Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().getInversed(); }

AffineTransform Node::getWorldToNodeAffineTransform() const
{
    AffineTransform ret;
    GLToCGAffine(getWorldToNodeTransform().m, &ret);
    return ret;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return PointApplyTransform(worldPoint, getWorldToNodeTransform());
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return PointApplyTransform(nodePoint, getNodeToWorldTransform());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    // Measures from the anchor instead of the bottom-left corner: for a 40 by 20 node with a
    // centre anchor, the local point (20, 10) becomes (0, 0).
    return convertToNodeSpace(worldPoint) - _anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + _anchorPointInPoints);
}

// --- actions ---

void Node::setActionManager(ActionManager* actionManager)
{
    if (actionManager == _actionManager || actionManager == nullptr) return;
    // Running actions belong to the old manager and are stopped, not moved over.
    stopAllActions();
    actionManager->retain();
    _actionManager->release();
    _actionManager = actionManager;
}

Action* Node::runAction(Action* action)
{
    CCASSERT(action != nullptr, "runAction needs an action");
    if (action == nullptr) return nullptr;
    // On a node that is not running the action is added paused and starts when onEnter resumes the
    // node.
    _actionManager->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() { _actionManager->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { _actionManager->removeAction(action); }
void Node::stopActionByTag(int tag) { _actionManager->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { _actionManager->removeAllActionsByTag(tag, this); }
void Node::stopActionsByFlags(unsigned int flags) { _actionManager->removeActionsByFlags(flags, this); }
Action* Node::getActionByTag(int tag) { return _actionManager->getActionByTag(tag, this); }
ptrdiff_t Node::getNumberOfRunningActions() const { return _actionManager->getNumberOfRunningActionsInTarget(this); }

// --- scheduling ---

void Node::setScheduler(Scheduler* scheduler)
{
    if (scheduler == _scheduler || scheduler == nullptr) return;
    // As with the action manager, what was scheduled is dropped and has to be scheduled again on
    // the new one.
    unscheduleAllCallbacks();
    scheduler->retain();
    _scheduler->release();
    _scheduler = scheduler;
}

bool Node::isScheduled(SEL_SCHEDULE selector) const { return _scheduler->isScheduled(selector, this); }
bool Node::isScheduled(const std::string& key) const { return _scheduler->isScheduled(key, this); }

// The last argument adds the update paused while the node is off stage; the schedule functions
// below do the same.
void Node::scheduleUpdateWithPriority(int priority) { _scheduler->scheduleUpdate(this, priority, !_running); }
void Node::unscheduleUpdate() { _scheduler->unscheduleUpdate(this); }

void Node::schedule(SEL_SCHEDULE selector) { schedule(selector, 0.f, CC_REPEAT_FOREVER, 0.f); }
void Node::schedule(SEL_SCHEDULE selector, float interval) { schedule(selector, interval, CC_REPEAT_FOREVER, 0.f); }

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay)
{
    _scheduler->schedule(selector, this, interval, repeat, delay, !_running);
}

// A repeat count of 0 means a single call, made after the delay.
void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.f, 0, delay); }

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key)
{
    // A callback has no identity of its own, so the key is what isScheduled and unschedule find it
    // by.
    _scheduler->schedule(callback, this, 0.f, 0, delay, !_running, key);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key)
{
    _scheduler->schedule(callback, this, 0.f, !_running, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key)
{
    _scheduler->schedule(callback, this, interval, !_running, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key)
{
    _scheduler->schedule(callback, this, interval, repeat, delay, !_running, key);
}

void Node::unschedule(SEL_SCHEDULE selector) { _scheduler->unschedule(selector, this); }
void Node::unschedule(const std::string& key) { _scheduler->unschedule(key, this); }
void Node::unscheduleAllCallbacks() { _scheduler->unscheduleAllForTarget(this); }

void Node::resume()
{
    // Timers, actions and listeners are switched together, for this node alone; children are
    // reached by the onEnter and onExit walks.
    _scheduler->resumeTarget(this);
    _actionManager->resumeTarget(this);
    if (_eventDispatcher != nullptr) _eventDispatcher->resumeEventListenersForTarget(this);
}

void Node::pause()
{
    _scheduler->pauseTarget(this);
    _actionManager->pauseTarget(this);
    if (_eventDispatcher != nullptr) _eventDispatcher->pauseEventListenersForTarget(this);
}

void Node::update(float delta)
{
    // Goes by index and reads the size each time, because an update may add components and so
    // reallocate the vector.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        if (c->isEnabled()) c->update(delta);
    }
}

void Node::setEventDispatcher(EventDispatcher* dispatcher)
{
    if (dispatcher == _eventDispatcher) return;
    // Listeners are removed from the old dispatcher and not carried over. A null dispatcher is
    // accepted and leaves the node without events.
    if (_eventDispatcher != nullptr) _eventDispatcher->removeEventListenersForTarget(this);
    CC_SAFE_RETAIN(dispatcher);
    CC_SAFE_RELEASE(_eventDispatcher);
    _eventDispatcher = dispatcher;
}

} // namespace cocos2d
