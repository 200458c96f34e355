#pragma once

#include <string>
#include <vector>

#include "2d/CCNode.h"
#include "base/ccTypes.h"
#include "renderer/CCQuadCommand.h"

namespace cocos2d {
class Sprite;
class SpriteFrame;
class GLProgramState;
namespace ui {

// A picture cut into a three by three grid by its cap insets: the corners keep their size, the edges stretch
// along one axis and the centre along both, so a frame or a panel can take any size without blurring its
// border. The cap insets name the centre rectangle in picture pixels, measured from the top left corner; a
// zero rectangle means the middle third. A size smaller than the two caps shrinks the caps in proportion and
// drops the centre.
class Scale9Sprite : public Node {
public:
    enum class State { NORMAL, GRAY };
    enum class RenderingType { SIMPLE, SLICE };

    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& rect);
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& spriteFrameName,
                                                   const Rect& capInsets = Rect::ZERO);

    ~Scale9Sprite() override;
    bool init() override;
    // A zero rectangle takes the whole picture. False (logged) when the picture cannot be loaded.
    virtual bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
    virtual bool initWithFile(const Rect& capInsets, const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets = Rect::ZERO);
    virtual bool initWithSpriteFrameName(const std::string& spriteFrameName, const Rect& capInsets = Rect::ZERO);
    virtual bool init(Sprite* sprite, const Rect& rect, bool rotated, const Rect& capInsets);
    virtual bool init(Sprite* sprite, const Rect& rect, const Rect& capInsets);
    // Takes the picture of the sprite (its texture, the rectangle of it and whether the sheet turned it); the
    // preferred size becomes the picture's size.
    virtual bool updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Rect& capInsets);
    virtual void setSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets = Rect::ZERO);

    // The sprite holding the texture; null before a picture was given.
    Sprite* getSprite() const { return _sprite; }
    // The picture's own size (zero without a picture).
    Size getOriginalSize() const { return _originalSize; }

    void setPreferredSize(const Size& size);
    Size getPreferredSize() const { return _preferredSize; }
    void setContentSize(const Size& size) override;

    void setCapInsets(const Rect& insets);
    Rect getCapInsets() const { return _capInsets; }
    void setInsetLeft(float inset);
    void setInsetTop(float inset);
    void setInsetRight(float inset);
    void setInsetBottom(float inset);
    float getInsetLeft() const { return _insetLeft; }
    float getInsetTop() const { return _insetTop; }
    float getInsetRight() const { return _insetRight; }
    float getInsetBottom() const { return _insetBottom; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _renderingType == RenderingType::SLICE; }
    void setRenderingType(RenderingType type);
    RenderingType getRenderingType() const { return _renderingType; }

    // Grey draws the picture in shades of grey, as disabled widgets look.
    void setState(State state);
    State getState() const { return _state; }

    void setFlippedX(bool flippedX);
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flippedY);
    bool isFlippedY() const { return _flippedY; }

    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // The quads drawn: one when slicing is off, up to nine (empty slices are left out) when it is on.
    const std::vector<V3F_C4B_T2F_Quad>& getQuads() const { return _quads; }

    void updateDisplayedColor(const Color3B& parentColor) override;
    void updateDisplayedOpacity(GLubyte parentOpacity) override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Scale9Sprite() = default;

    void rebuild();
    void applyInsets(const Rect& capInsets);
    void addQuad(const Rect& vertices, const Rect& picture);
    void colourQuads();

    Sprite* _sprite = nullptr;
    Rect _spriteRect;
    bool _spriteRotated = false;
    Size _originalSize;
    Size _preferredSize;
    Rect _capInsets;
    float _insetLeft = 0.f;
    float _insetTop = 0.f;
    float _insetRight = 0.f;
    float _insetBottom = 0.f;
    RenderingType _renderingType = RenderingType::SLICE;
    State _state = State::NORMAL;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    bool _opacityModifyRGB = true;
    GLProgramState* _programState = nullptr;
    std::vector<V3F_C4B_T2F_Quad> _quads;
    QuadCommand _command;
};

} // namespace ui
} // namespace cocos2d
