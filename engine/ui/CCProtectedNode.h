#pragma once

#include "2d/CCNode.h"

namespace cocos2d {

// A node with a second list of children that belong to the node itself (its pictures, a widget's inner
// parts): they draw and live with it but stay out of getChildren and the by-tag and by-name lookups.
class ProtectedNode : public Node {
public:
    static ProtectedNode* create();
    ~ProtectedNode() override;

    virtual void addProtectedChild(Node* child, int localZOrder = 0, int tag = INVALID_TAG);
    virtual Node* getProtectedChildByTag(int tag) const;
    virtual void removeProtectedChild(Node* child, bool cleanup = true);
    virtual void removeAllProtectedChildren();
    const Vector<Node*>& getProtectedChildren() const { return _protectedChildren; }

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void cleanup() override;

protected:
    ProtectedNode() = default;
    Vector<Node*> _protectedChildren;
};

} // namespace cocos2d
