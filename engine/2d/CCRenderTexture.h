#pragma once

#include <functional>
#include <string>

#include "2d/CCNode.h"
#include "renderer/CCCustomCommand.h"
#include "renderer/CCGroupCommand.h"
#include "renderer/CCTexture2D.h"

namespace cocos2d {

class Image;
class Sprite;

// A texture that nodes can be drawn into: what is visited between begin() and end() goes into the texture
// (origin bottom left, one point per pixel) when the frame is drawn; the node itself shows the texture through
// its sprite, centred on its position.
class RenderTexture : public Node {
public:
    // depthStencilFormat: 0 for none, or GL_DEPTH24_STENCIL8 for clipping inside the texture.
    static RenderTexture* create(int w, int h, Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888,
                                 GLuint depthStencilFormat = 0);
    bool initWithWidthAndHeight(int w, int h, Texture2D::PixelFormat format, GLuint depthStencilFormat);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Clears the texture now (within begin/end of its own).
    void clear(float r, float g, float b, float a);

    Sprite* getSprite() const { return _sprite; }
    // The texture's pixels as a picture, top row first (the caller releases it); null on the null backend.
    Image* newImage(bool flipImage = true);
    // Written at the end of the next drawn frame; a relative name goes under the writable folder.
    bool saveToFile(const std::string& filename, bool isRGBA = true,
                    std::function<void(RenderTexture*, const std::string&)> callback = nullptr);

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    RenderTexture() = default;
    ~RenderTexture() override;

    void onBegin();
    void onEnd();
    void onClear();

    int _width = 0;
    int _height = 0;
    GLuint _fbo = 0;
    GLuint _depthStencil = 0;
    GLint _oldFbo = 0;
    GLint _oldViewport[4] = {};
    Texture2D* _texture = nullptr;
    Sprite* _sprite = nullptr;
    bool _clearOnBegin = false;
    float _clearColor[4] = {};
    GroupCommand _groupCommand;
    CustomCommand _beginCommand;
    CustomCommand _endCommand;
    CustomCommand _clearCommand;
    CustomCommand _saveCommand;
};

} // namespace cocos2d
