/*
 * Declares a container that keeps its layout, background and clipping settings beside the nodes
 * and render commands that carry them out. Stacking waits for the next visit through
 * _doLayoutDirty, while background setters act when called. A derived container can replace the
 * stacking by overriding doLayout.
 */
#pragma once

#include "renderer/CCCustomCommand.h"
#include "ui/UIWidget.h"

namespace cocos2d {
class LayerColor;
class Sprite;

namespace ui {
class Scale9Sprite;

// A container widget: an optional background colour or picture, clipping of its children to its own
// rectangle, and a simple layout that stacks the children vertically or horizontally.
class Layout : public Widget {
public:
    // Only VERTICAL and HORIZONTAL move children in doLayout; the other two leave positions alone.
    enum class Type { ABSOLUTE, VERTICAL, HORIZONTAL, RELATIVE };
    enum class BackGroundColorType { NONE, SOLID, GRADIENT };
    enum class ClippingType { STENCIL, SCISSOR };

    static Layout* create();
    bool init() override;

    void setLayoutType(Type type);
    Type getLayoutType() const { return _layoutType; }
    // Stacks the children now (the engine defers it to the next visit; asking for it is enough here).
    void requestDoLayout() { _doLayoutDirty = true; }
    // Places the children at once and clears the dirty flag; visit calls it only while that flag
    // is set.
    virtual void doLayout();

    void setBackGroundColorType(BackGroundColorType type);
    BackGroundColorType getBackGroundColorType() const { return _colorType; }
    void setBackGroundColor(const Color3B& color);
    const Color3B& getBackGroundColor() const { return _bgColor; }
    void setBackGroundColorOpacity(GLubyte opacity);
    GLubyte getBackGroundColorOpacity() const { return _bgOpacity; }
    void setBackGroundImage(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getBackGroundImageFile() const { return _bgImageFile; }
    TextureResType getBackGroundImageTextureType() const { return _bgImageType; }
    void setBackGroundImageScale9Enabled(bool enabled);
    bool isBackGroundImageScale9Enabled() const { return _bgScale9; }
    void setBackGroundImageCapInsets(const Rect& insets);
    const Rect& getBackGroundImageCapInsets() const { return _bgCapInsets; }

    // The flag is read at each visit, so a change takes effect the next time the layout is drawn.
    virtual void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }
    bool isClippingEnabled() const { return _clippingEnabled; }
    void setClippingType(ClippingType type) { _clippingType = type; }
    ClippingType getClippingType() const { return _clippingType; }

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    Layout() = default;
    void onSizeChanged() override;
    void updateBackground();
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    Type _layoutType = Type::ABSOLUTE;
    // Starts true so that the first visit of a visible layout runs doLayout.
    bool _doLayoutDirty = true;
    BackGroundColorType _colorType = BackGroundColorType::NONE;
    Color3B _bgColor = Color3B::WHITE;
    GLubyte _bgOpacity = 255;
    std::string _bgImageFile;
    TextureResType _bgImageType = TextureResType::LOCAL;
    bool _bgScale9 = false;
    Rect _bgCapInsets;
    bool _clippingEnabled = false;
    ClippingType _clippingType = ClippingType::SCISSOR;
    // Null while the colour type is NONE; updateBackground creates and removes it.
    LayerColor* _colorRender = nullptr;
    Scale9Sprite* _bgImage = nullptr;
    // Both commands are members because the renderer is given their addresses and runs them after
    // visit has returned.
    CustomCommand _beforeClip;
    CustomCommand _afterClip;
    // Written by the callback of _beforeClip and read by that of _afterClip, so the two must run
    // in that order.
    bool _scissorWasOn = false;
    Rect _scissorBefore;
};

} // namespace ui
} // namespace cocos2d
