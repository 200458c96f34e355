/*
 * Limits the drawing of a node's children to the area its stencil covers, using one stencil buffer
 * bit per nesting level. visit only queues commands, in the order onBeforeVisit, the stencil's own
 * drawing, onAfterDrawStencil, the children, onAfterVisit; the GL work happens later, when the
 * renderer runs them. g_layer follows the nesting at that time, and _clipped tells the two later
 * callbacks whether the first one took a bit. The stencil is not a child, so this class passes
 * enter and exit on to it.
 */
#include "2d/CCClippingNode.h"

#include <epoxy/gl.h>

#include "2d/CCSprite.h"
#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "renderer/CCGLBackend.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramCache.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCRenderer.h"

namespace cocos2d {

namespace {
// The stencil buffer has 8 bits; each nested clipping node owns one.
constexpr GLint kMaxLayers = 8;
// Index of the innermost clipping node being drawn, -1 outside all of them; raised in
// onBeforeVisit and lowered in onAfterVisit.
GLint g_layer = -1;
} // namespace

ClippingNode* ClippingNode::create()
{
    auto* node = new ClippingNode();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

ClippingNode* ClippingNode::create(Node* stencil)
{
    auto* node = new ClippingNode();
    if (node->init(stencil)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

ClippingNode::ClippingNode() = default;

ClippingNode::~ClippingNode()
{
    if (_stencil) {
        // Running actions hold a reference to their target, so without this the action manager
        // would keep the stencil alive after the release.
        _stencil->stopAllActions();
        _stencil->release();
    }
}

bool ClippingNode::init()
{
    return init(nullptr);
}

bool ClippingNode::init(Node* stencil)
{
    if (!Node::init())
        return false;
    setStencil(stencil);
    _alphaThreshold = 1.0f;
    _inverted = false;
    return true;
}

void ClippingNode::setStencil(Node* stencil)
{
    if (stencil == _stencil)
        return;
    if (stencil)
        stencil->retain();
    if (_stencil) {
        // While this node runs, the old stencil gets its exit here and the new one its enter
        // below, since neither comes through the child list.
        if (_running)
            _stencil->onExit();
        _stencil->release();
    }
    _stencil = stencil;
    if (_stencil && _running)
        _stencil->onEnter();
}

void ClippingNode::onEnter()
{
    Node::onEnter();
    if (_stencil)
        _stencil->onEnter();
}

void ClippingNode::onExit()
{
    if (_stencil)
        _stencil->onExit();
    Node::onExit();
}

void ClippingNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    if (!_visible || !hasContent())
        return;
    if (!_stencil || !_stencil->isVisible()) {
        // No stencil: nothing is inside it, so only an inverted node shows its children.
        if (_inverted)
            Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    uint32_t flags = processParentFlags(parentTransform, parentFlags);
    _director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    _director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, _modelViewTransform);

    // The group keeps the commands below in a queue of their own, so other nodes' drawing cannot
    // come between the stencil setup and its restoring.
    _groupCommand.init(_globalZOrder);
    renderer->addCommand(&_groupCommand);
    renderer->pushGroup(_groupCommand.getRenderQueueID());

    _beforeVisitCmd.init(_globalZOrder);
    _beforeVisitCmd.func = [this] { onBeforeVisit(); };
    renderer->addCommand(&_beforeVisitCmd);

    if (_alphaThreshold < 1.0f) {
        // A sprite stencil counts only its texels above the threshold.
        if (auto* sprite = dynamic_cast<Sprite*>(_stencil)) {
            GLProgram* program =
                GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST);
            GLProgramState* state = GLProgramState::create(program);
            if (state) {
                state->setUniformFloat(GLProgram::UNIFORM_NAME_ALPHA_TEST_VALUE, _alphaThreshold);
                sprite->setGLProgramState(state);
            }
        }
    }
    _stencil->visit(renderer, _modelViewTransform, flags);

    _afterDrawStencilCmd.init(_globalZOrder);
    _afterDrawStencilCmd.func = [this] { onAfterDrawStencil(); };
    renderer->addCommand(&_afterDrawStencilCmd);

    sortAllChildren();
    const auto& nodes = _children.getStdVector();
    size_t i = 0;
    // Children at negative local z go behind this node's own drawing: with z of -1, 0 and 2, the
    // first is visited before draw and the others after.
    for (; i < nodes.size() && nodes[i]->getLocalZOrder() < 0; ++i)
        nodes[i]->visit(renderer, _modelViewTransform, flags);
    draw(renderer, _modelViewTransform, flags);
    for (; i < nodes.size(); ++i)
        nodes[i]->visit(renderer, _modelViewTransform, flags);

    _afterVisitCmd.init(_globalZOrder);
    _afterVisitCmd.func = [this] { onAfterVisit(); };
    renderer->addCommand(&_afterVisitCmd);

    renderer->popGroup();
    _director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

void ClippingNode::onBeforeVisit()
{
    _clipped = false;
    if (!isOpenGLBackend())
        return;
    // g_layer is 7 inside eight nested nodes, so a ninth gives 8 >= 8 and leaves _clipped false;
    // the other two callbacks then do nothing.
    if (g_layer + 1 >= kMaxLayers) {
        log("ClippingNode: more than %d nested clipping nodes; this one does not clip", int(kMaxLayers));
        return;
    }
    _layer = ++g_layer;
    _clipped = true;
    GLuint maskLayer = 1u << _layer;
    _savedStencilEnabled = glIsEnabled(GL_STENCIL_TEST);
    GLint v;
    glGetIntegerv(GL_STENCIL_WRITEMASK, &v);
    _savedWriteMask = GLuint(v);
    glGetIntegerv(GL_STENCIL_FUNC, &v);
    _savedFunc = GLenum(v);
    glGetIntegerv(GL_STENCIL_REF, &_savedRef);
    glGetIntegerv(GL_STENCIL_VALUE_MASK, &v);
    _savedValueMask = GLuint(v);
    glGetIntegerv(GL_STENCIL_FAIL, &v);
    _savedFail = GLenum(v);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &v);
    _savedDepthFail = GLenum(v);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &v);
    _savedPass = GLenum(v);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &_savedDepthWrite);

    glEnable(GL_STENCIL_TEST);
    // Our bit starts set everywhere for an inverted node (the stencil clears it), clear otherwise.
    glStencilMask(maskLayer);
    // The write mask limits the clear to this node's bit, so the bits of outer nodes survive.
    glClearStencil(_inverted ? 0xFF : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // The stencil's own drawing only writes our bit, never colour or depth.
    glStencilFunc(GL_NEVER, GLint(maskLayer), maskLayer);
    // Every fragment fails GL_NEVER, so the first operation applies wherever the stencil draws: it
    // sets the bit, or zeroes it when inverted.
    glStencilOp(_inverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
}

void ClippingNode::onAfterDrawStencil()
{
    if (!_clipped)
        return;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(_savedDepthWrite);
    // Draw where our bit and every outer clipping node's bit are set.
    GLuint maskLayer = 1u << _layer;
    // On layer 2, maskLayer is 4 and maskLayerLE is 4 | 3 = 7, so a pixel passes only with bits 0,
    // 1 and 2 set.
    GLuint maskLayerLE = maskLayer | (maskLayer - 1);
    glStencilFunc(GL_EQUAL, GLint(maskLayerLE), maskLayerLE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void ClippingNode::onAfterVisit()
{
    if (!_clipped)
        return;
    glStencilFunc(_savedFunc, _savedRef, _savedValueMask);
    glStencilOp(_savedFail, _savedDepthFail, _savedPass);
    glStencilMask(_savedWriteMask);
    // An outer clipping node had the test on and still needs it for its remaining children.
    if (!_savedStencilEnabled)
        glDisable(GL_STENCIL_TEST);
    --g_layer;
    _clipped = false;
}

} // namespace cocos2d
