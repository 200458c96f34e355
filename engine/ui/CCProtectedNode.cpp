/*
 * Keeps a node's protected children in step with the node: they enter, exit, clean up and draw
 * when it does. Adding and removing replay the lifecycle calls that a running node's child would
 * otherwise miss. Drawing merges the protected list with the ordinary children by local z-order,
 * around the node's own draw.
 */
#include "ui/CCProtectedNode.h"

#include <algorithm>

#include "base/CCDirector.h"

namespace cocos2d {

ProtectedNode* ProtectedNode::create()
{
    auto* node = new (std::nothrow) ProtectedNode();
    if (node != nullptr && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

// A child can outlive this node if something else retains it, so its parent pointer is cleared
// rather than left dangling.
ProtectedNode::~ProtectedNode()
{
    for (Node* child : _protectedChildren) child->setParent(nullptr);
}

void ProtectedNode::addProtectedChild(Node* child, int localZOrder, int tag)
{
    // A child that already has a parent is ignored, not moved; it must be removed from that parent
    // first.
    if (child == nullptr || child->getParent() != nullptr) return;
    child->setLocalZOrder(localZOrder);
    if (tag != INVALID_TAG) child->setTag(tag);
    _protectedChildren.pushBack(child);
    child->setParent(this);
    child->updateOrderOfArrival();
    // The node's own onEnter has already passed, so a late child is brought up to the same stage
    // here.
    if (_running) {
        child->onEnter();
        if (_isTransitionFinished) child->onEnterTransitionDidFinish();
    }
}

Node* ProtectedNode::getProtectedChildByTag(int tag) const
{
    for (Node* child : _protectedChildren) {
        if (child->getTag() == tag) return child;
    }
    return nullptr;
}

void ProtectedNode::removeProtectedChild(Node* child, bool doCleanup)
{
    if (child == nullptr || !_protectedChildren.contains(child)) return;
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (doCleanup) child->cleanup();
    child->setParent(nullptr);
    // Erasing comes last because it can release the final reference, and child is used up to this
    // point.
    _protectedChildren.eraseObject(child);
}

void ProtectedNode::removeAllProtectedChildren()
{
    while (!_protectedChildren.empty()) removeProtectedChild(_protectedChildren.back(), true);
}

void ProtectedNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    if (!_visible) return;
    uint32_t flags = processParentFlags(parentTransform, parentFlags);
    _director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    _director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, _modelViewTransform);
    // The loops below stop at the first z-order that is not negative, so both lists must be sorted
    // by then.
    sortAllChildren();
    auto byOrder = [](const Node* a, const Node* b) {
        if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    };
    // Sorting a copy leaves _protectedChildren in the order of adding.
    std::vector<Node*> own(_protectedChildren.begin(), _protectedChildren.end());
    std::stable_sort(own.begin(), own.end(), byOrder);
    const auto& nodes = _children.getStdVector();
    // Both indices carry on from one loop to the next, so each node is visited once. With own
    // parts at -2 and 1 and children at -1 and 0, the order is own -2, child -1, draw, own 1,
    // child 0.
    size_t i = 0, j = 0;
    // Own parts below zero, then children below zero, the node itself, own parts, then the other children.
    for (; j < own.size() && own[j]->getLocalZOrder() < 0; ++j) own[j]->visit(renderer, _modelViewTransform, flags);
    for (; i < nodes.size() && nodes[i]->getLocalZOrder() < 0; ++i)
        nodes[i]->visit(renderer, _modelViewTransform, flags);
    draw(renderer, _modelViewTransform, flags);
    for (; j < own.size(); ++j) own[j]->visit(renderer, _modelViewTransform, flags);
    for (; i < nodes.size(); ++i) nodes[i]->visit(renderer, _modelViewTransform, flags);
    _director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

void ProtectedNode::onEnter()
{
    Node::onEnter();
    // Runs over a copied list, so a child that adds or removes protected children in onEnter does
    // not invalidate the iteration.
    for (Node* child : std::vector<Node*>(_protectedChildren.begin(), _protectedChildren.end())) child->onEnter();
}

void ProtectedNode::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    for (Node* child : std::vector<Node*>(_protectedChildren.begin(), _protectedChildren.end()))
        child->onEnterTransitionDidFinish();
}

void ProtectedNode::onExit()
{
    Node::onExit();
    for (Node* child : std::vector<Node*>(_protectedChildren.begin(), _protectedChildren.end())) child->onExit();
}

void ProtectedNode::cleanup()
{
    Node::cleanup();
    for (Node* child : std::vector<Node*>(_protectedChildren.begin(), _protectedChildren.end())) child->cleanup();
}

} // namespace cocos2d
