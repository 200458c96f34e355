/*
 * Draws nodes into a texture through a frame buffer and shows that texture with a sprite of its
 * own. begin(), clear(), end() and saveToFile() do no GL work themselves: they queue commands
 * whose callbacks do it when the renderer runs them. What is to be drawn must therefore be visited
 * between begin() and end(), and the object must live until the queue has run. onBegin() saves the
 * viewport and frame buffer binding that onEnd() puts back.
 */
#include "2d/CCRenderTexture.h"

#include <epoxy/gl.h>

#include <cstring>
#include <vector>

#include "2d/CCSprite.h"
#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"
#include "renderer/CCCaptureScreen.h"
#include "renderer/CCGLBackend.h"
#include "renderer/CCRenderer.h"
#include "renderer/ccGLStateCache.h"

namespace cocos2d {

RenderTexture* RenderTexture::create(int w, int h, Texture2D::PixelFormat format, GLuint depthStencilFormat)
{
    auto* rt = new RenderTexture();
    if (rt->initWithWidthAndHeight(w, h, format, depthStencilFormat)) {
        rt->autorelease();
        return rt;
    }
    // The destructor also handles an object whose init stopped halfway, releasing whatever had
    // been created by then.
    delete rt;
    return nullptr;
}

RenderTexture::~RenderTexture()
{
    if (_sprite)
        _sprite->release();
    if (_texture)
        _texture->release();
    if (isOpenGLBackend()) {
        if (_fbo)
            glDeleteFramebuffers(1, &_fbo);
        if (_depthStencil)
            glDeleteRenderbuffers(1, &_depthStencil);
    }
}

bool RenderTexture::initWithWidthAndHeight(int w, int h, Texture2D::PixelFormat format, GLuint depthStencilFormat)
{
    if (!Node::init())
        return false;
    // Any format other than these two silently becomes RGBA8888.
    if (format != Texture2D::PixelFormat::RGBA8888 && format != Texture2D::PixelFormat::RGB888)
        format = Texture2D::PixelFormat::RGBA8888;
    _texture = new Texture2D();
    if (!_texture->initWithData(nullptr, 0, format, w, h, Size(float(w), float(h)))) {
        log("RenderTexture: no %d x %d texture", w, h);
        return false;
    }
    _texture->setPremultipliedAlpha(true);
    _width = w;
    _height = h;
    if (isOpenGLBackend()) {
        // The caller's binding is put back before the completeness result is acted on, so failure
        // leaves it intact as well.
        GLint old = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &old);
        glGenFramebuffers(1, &_fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->getName(), 0);
        if (depthStencilFormat) {
            glGenRenderbuffers(1, &_depthStencil);
            glBindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
            glRenderbufferStorage(GL_RENDERBUFFER, depthStencilFormat, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
            // Only this packed format carries stencil bits, so the same buffer then serves both
            // attachment points.
            if (depthStencilFormat == GL_DEPTH24_STENCIL8)
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
        }
        bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(old));
        if (!complete) {
            log("RenderTexture: the frame buffer of %d x %d is incomplete", w, h);
            return false;
        }
    }
    _sprite = Sprite::createWithTexture(_texture);
    // createWithTexture() returns an autoreleased sprite; without this reference it would be gone
    // once the pool drains.
    _sprite->retain();
    // GL fills the texture bottom row first.
    _sprite->setFlippedY(true);
    // Matches the premultiplied flag set on the texture. Ordinary alpha blending would apply alpha
    // a second time and darken translucent parts.
    _sprite->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    return true;
}

void RenderTexture::begin()
{
    Renderer* renderer = Director::getInstance()->getRenderer();
    _groupCommand.init(_globalZOrder);
    // Goes into the current queue before the group is pushed, which marks where the group's
    // content runs; later commands, starting with _beginCommand, land in the group.
    renderer->addCommand(&_groupCommand);
    renderer->pushGroup(_groupCommand.getRenderQueueID());
    _beginCommand.init(_globalZOrder);
    _beginCommand.func = [this] { onBegin(); };
    renderer->addCommand(&_beginCommand);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    begin();
    clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    // Kept in members because onClear() reads them later; another clear() before then replaces the
    // colour.
    _clearColor[0] = r;
    _clearColor[1] = g;
    _clearColor[2] = b;
    _clearColor[3] = a;
    _clearCommand.init(_globalZOrder);
    _clearCommand.func = [this] { onClear(); };
    Director::getInstance()->getRenderer()->addCommand(&_clearCommand);
}

void RenderTexture::end()
{
    Renderer* renderer = Director::getInstance()->getRenderer();
    _endCommand.init(_globalZOrder);
    _endCommand.func = [this] { onEnd(); };
    // Added before popGroup() so that it still belongs to the group and restores the state there,
    // not in the outer queue.
    renderer->addCommand(&_endCommand);
    renderer->popGroup();
}

void RenderTexture::onBegin()
{
    Director* director = Director::getInstance();
    // Done before the backend check, as is the pop in onEnd(), so the matrix stack stays balanced
    // on every backend.
    director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
    Mat4 ortho;
    // One unit is one pixel with the origin at the bottom left: at width 256, x = 128 falls in the
    // middle.
    Mat4::createOrthographicOffCenter(0, float(_width), 0, float(_height), -1024, 1024, &ortho);
    director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, ortho);
    if (!isOpenGLBackend())
        return;
    glGetIntegerv(GL_VIEWPORT, _oldViewport);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_oldFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, _width, _height);
}

void RenderTexture::onClear()
{
    if (!isOpenGLBackend())
        return;
    // Acts on whichever frame buffer is bound, so it has to run between onBegin() and onEnd().
    glClearColor(_clearColor[0], _clearColor[1], _clearColor[2], _clearColor[3]);
    glClear(GL_COLOR_BUFFER_BIT | (_depthStencil ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

void RenderTexture::onEnd()
{
    Director::getInstance()->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
    if (!isOpenGLBackend())
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(_oldFbo));
    glViewport(_oldViewport[0], _oldViewport[1], _oldViewport[2], _oldViewport[3]);
}

Image* RenderTexture::newImage(bool flipImage)
{
    // Reads the pixels at once, so the drawing commands must already have run. The caller owns the
    // returned image and must release it.
    if (!isOpenGLBackend() || !_fbo)
        return nullptr;
    std::vector<unsigned char> pixels(size_t(_width) * _height * 4);
    GLint old = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &old);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    // Rules out row padding, for which the buffer has no room: a row of 3 pixels is 12 bytes, but
    // an alignment of 8 would make it 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(old));
    if (flipImage)
        utils::flipRows(pixels.data(), _width, _height);
    auto* image = new Image();
    if (!image->initWithRawData(pixels.data(), ssize_t(pixels.size()), _width, _height, 8, true)) {
        image->release();
        return nullptr;
    }
    return image;
}

bool RenderTexture::saveToFile(const std::string& filename, bool isRGBA,
                               std::function<void(RenderTexture*, const std::string&)> callback)
{
    std::string path = filename;
    if (!FileUtils::getInstance()->isAbsolutePath(path))
        path = FileUtils::getInstance()->getWritablePath() + path;
    _saveCommand.init(_globalZOrder);
    // Path and callback are captured by value because this runs after saveToFile() has returned.
    // That function's true therefore means only that the save is queued, and the callback is
    // called whether or not writing succeeds.
    _saveCommand.func = [this, path, isRGBA, callback] {
        Image* image = newImage(true);
        bool ok = image && image->saveToFile(path, !isRGBA);
        if (image)
            image->release();
        if (!ok)
            log("RenderTexture: cannot save \"%s\"", path.c_str());
        if (callback)
            callback(this, path);
    };
    Director::getInstance()->getRenderer()->addCommand(&_saveCommand);
    return true;
}

void RenderTexture::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    if (!_visible || !_sprite)
        return;
    uint32_t flags = processParentFlags(parentTransform, parentFlags);
    _director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    _director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, _modelViewTransform);
    // The sprite was never added as a child, so it is visited by hand with this node's transform.
    _sprite->visit(renderer, _modelViewTransform, flags);
    _director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

} // namespace cocos2d
