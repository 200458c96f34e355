/*
 * Draws a rectangle of one colour as a strip of four vertices. setContentSize writes their
 * positions and updateColor their colours, so the vertices are up to date before draw is called.
 * draw only queues a command; the GL calls are made in onDraw when the renderer runs that command.
 * The init functions all end in the three-argument initWithColor, which has to succeed before
 * anything can be drawn.
 */
#include "2d/CCLayerColor.h"

#include <epoxy/gl.h>

#include "base/CCDirector.h"
#include "renderer/CCGLBackend.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCVertexDraw.h"
#include "renderer/ccGLStateCache.h"

namespace cocos2d {

LayerColor* LayerColor::create()
{
    auto* layer = new LayerColor();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, GLfloat width, GLfloat height)
{
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color)
{
    auto* layer = new LayerColor();
    if (layer->initWithColor(color)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerColor::LayerColor() = default;

LayerColor::~LayerColor()
{
    if (_programState)
        _programState->release();
}

bool LayerColor::init()
{
    Size size = Director::getInstance()->getWinSize();
    // The default layer is window-sized and fully transparent, so it shows nothing until it is
    // given an opacity.
    return initWithColor(Color4B(0, 0, 0, 0), size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color)
{
    Size size = Director::getInstance()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, GLfloat width, GLfloat height)
{
    // Layer::init calls the virtual setContentSize with the window size; the call further down
    // replaces that with the size asked for.
    if (!Layer::init())
        return false;
    _displayedColor = _realColor = Color3B(color.r, color.g, color.b);
    _displayedOpacity = _realOpacity = color.a;
    GLProgramState* state =
        GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR);
    // The new state is retained before the old one is released, because a second init may get the
    // same object back.
    if (state)
        state->retain();
    if (_programState)
        _programState->release();
    _programState = state;
    setContentSize(Size(width, height));
    updateColor();
    return true;
}

void LayerColor::changeWidth(GLfloat width)
{
    setContentSize(Size(width, _contentSize.height));
}

void LayerColor::changeHeight(GLfloat height)
{
    setContentSize(Size(_contentSize.width, height));
}

void LayerColor::changeWidthAndHeight(GLfloat width, GLfloat height)
{
    setContentSize(Size(width, height));
}

void LayerColor::setContentSize(const Size& size)
{
    // The corners are written before the base call, which returns early when the size is
    // unchanged.
    _vertices[0].vertices = Vec2(0, 0);
    _vertices[1].vertices = Vec2(size.width, 0);
    _vertices[2].vertices = Vec2(0, size.height);
    _vertices[3].vertices = Vec2(size.width, size.height);
    Layer::setContentSize(size);
}

void LayerColor::updateColor()
{
    Color4B color(_displayedColor.r, _displayedColor.g, _displayedColor.b, _displayedOpacity);
    for (V2F_C4B_T2F& v : _vertices)
        v.colors = color;
}

void LayerColor::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    _customCommand.init(_globalZOrder, transform, flags);
    // The key is folded from the bytes of the vertices and the blend function, so it follows the
    // size, the colour and the blending.
    uint64_t key = foldContentKey(kContentKeySeed, _vertices, sizeof _vertices);
    _customCommand.setContentKey(foldContentKey(key, &_blendFunc, sizeof _blendFunc));
    // The function runs after draw has returned: it copies the transform but holds a bare this, so
    // the layer must still be alive then.
    _customCommand.func = [this, renderer, transform, flags] {
        renderer->addDrawnBatches(1);
        renderer->addDrawnVertices(4);
        onDraw(transform, flags);
    };
    renderer->addCommand(&_customCommand);
}

void LayerColor::onDraw(const Mat4& transform, uint32_t flags)
{
    // Without an OpenGL backend or a program state there is nothing to draw with.
    if (!isOpenGLBackend() || !_programState)
        return;
    _programState->apply(transform);
    GL::blendFunc(_blendFunc.src, _blendFunc.dst);
    drawColouredVertices(_vertices, 4, GL_TRIANGLE_STRIP);
}

} // namespace cocos2d
