#pragma once

#include "2d/CCNode.h"
#include "renderer/CCCustomCommand.h"
#include "renderer/CCGroupCommand.h"

namespace cocos2d {

// Draws its children only where its stencil node draws (or, inverted, only where it does not), through the
// stencil buffer; clipping nodes nest up to eight deep.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    bool init() override;
    virtual bool init(Node* stencil);

    Node* getStencil() const { return _stencil; }
    void setStencil(Node* stencil);
    bool hasContent() const { return !_children.empty(); }
    // Pixels of a sprite stencil with alpha at or below the threshold do not count (1 keeps them all).
    GLfloat getAlphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(GLfloat alphaThreshold) { _alphaThreshold = alphaThreshold; }
    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    ClippingNode();
    ~ClippingNode() override;

    void onBeforeVisit();
    void onAfterDrawStencil();
    void onAfterVisit();

    Node* _stencil = nullptr;
    GLfloat _alphaThreshold = 1.0f;
    bool _inverted = false;

    GroupCommand _groupCommand;
    CustomCommand _beforeVisitCmd;
    CustomCommand _afterDrawStencilCmd;
    CustomCommand _afterVisitCmd;

    // The stencil state found before this node, restored after it.
    bool _savedStencilEnabled = false;
    GLuint _savedWriteMask = 0;
    GLenum _savedFunc = 0;
    GLint _savedRef = 0;
    GLuint _savedValueMask = 0;
    GLenum _savedFail = 0, _savedDepthFail = 0, _savedPass = 0;
    GLboolean _savedDepthWrite = 1;
    GLint _layer = -1;
    bool _clipped = false;
};

} // namespace cocos2d
