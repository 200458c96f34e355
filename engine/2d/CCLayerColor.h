/*
 * Declares a layer that keeps its own vertices, blend function and render command, so that drawing
 * it needs no texture or child node. Size changes go through setContentSize, which the change
 * functions call as well.
 */
#pragma once

#include "2d/CCLayer.h"
#include "base/ccTypes.h"
#include "renderer/CCCustomCommand.h"

namespace cocos2d {

class GLProgramState;

// A layer filled with one colour (its opacity included), covering its content size.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color, GLfloat width, GLfloat height);
    static LayerColor* create(const Color4B& color);

    bool init() override;
    bool initWithColor(const Color4B& color, GLfloat width, GLfloat height);
    bool initWithColor(const Color4B& color);

    void changeWidth(GLfloat width);
    void changeHeight(GLfloat height);
    void changeWidthAndHeight(GLfloat width, GLfloat height);
    // Overridden to move the vertices along with the size.
    void setContentSize(const Size& size) override;

    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    LayerColor();
    ~LayerColor() override;

    // Called by Node whenever the displayed colour or opacity has been worked out anew.
    void updateColor() override;
    void onDraw(const Mat4& transform, uint32_t flags);

    // Two triangles: bottom-left, bottom-right, top-left, top-right as a strip.
    V2F_C4B_T2F _vertices[4] = {};
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    CustomCommand _customCommand;
    // Owned reference, null until initWithColor has found the program.
    GLProgramState* _programState = nullptr;
};

} // namespace cocos2d
