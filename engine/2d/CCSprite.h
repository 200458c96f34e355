#pragma once

#include <functional>
#include <string>

#include "2d/CCNode.h"
#include "base/ccTypes.h"
#include "renderer/CCQuadCommand.h"

namespace cocos2d {

class GLProgramState;
class SpriteFrame;
class Texture2D;

// A textured quad: a whole picture, a rectangle of it, or a sprite frame.
class Sprite : public Node {
public:
    // Gives a texture to show in place of a picture that cannot be loaded (null: none). The engine's own
    // stand-in is a small magenta and black checker board.
    using MissingTextureProvider = std::function<Texture2D*(const std::string& filename)>;
    static void setMissingTextureProvider(MissingTextureProvider provider);
    static Texture2D* getMissingTexture(const std::string& filename);

    static Sprite* create();
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* spriteFrame);
    static Sprite* createWithSpriteFrameName(const std::string& spriteFrameName);

    bool init() override;
    // A picture that cannot be loaded is logged and shows the stand-in at its own size; an empty name fails.
    virtual bool initWithFile(const std::string& filename);
    // Fails (logged) when the picture cannot be loaded.
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* spriteFrame);
    // A frame name that no loaded sheet holds is logged and shows the stand-in.
    virtual bool initWithSpriteFrameName(const std::string& spriteFrameName);

    ~Sprite() override;

    virtual void setTexture(const std::string& filename);
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture; }
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }

    virtual void setSpriteFrame(const std::string& spriteFrameName);
    virtual void setSpriteFrame(SpriteFrame* newFrame);
    // A new frame describing what is shown now.
    virtual SpriteFrame* getSpriteFrame() const;
    virtual bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool flippedX);
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flippedY);
    bool isFlippedY() const { return _flippedY; }

    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // The program state the quad is drawn with (the engine's textured-colour program by default).
    void setGLProgramState(GLProgramState* state);
    GLProgramState* getGLProgramState() const { return _glProgramState; }

    const V3F_C4B_T2F_Quad& getQuad() const { return _quad; }
    const Vec2& getOffsetPosition() const { return _offsetPosition; }

    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override { return _opacityModifyRGB; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Sprite();

    void updateColor() override;
    void setTextureCoords(const Rect& rect);
    void setVertexRect(const Rect& rect) { _rect = rect; }
    void updateVertices();
    void updateBlendFunc();

    Texture2D* _texture = nullptr;
    GLProgramState* _glProgramState = nullptr;
    SpriteFrame* _spriteFrame = nullptr;
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _offsetPosition;
    Vec2 _unflippedOffsetPositionFromCenter;
    V3F_C4B_T2F_Quad _quad{};
    QuadCommand _quadCommand;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    bool _opacityModifyRGB = false;
    bool _flippedX = false;
    bool _flippedY = false;
    std::string _fileName;
};

} // namespace cocos2d
