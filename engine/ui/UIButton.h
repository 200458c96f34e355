/*
 * Declares a button whose look is picked from three sprites by its press state and by which
 * pictures were loaded. The sprites and the title are protected children, so they stay out of the
 * ordinary child list. Settings are plain fields that take effect when a picture is next shown or
 * fitted, except where a setter passes them on at once.
 */
#pragma once

#include "ui/UIWidget.h"

namespace cocos2d {
class Label;
namespace ui {
class Scale9Sprite;

// A pressable picture with normal, pressed and disabled looks and an optional title. Without a pressed
// picture it zooms the normal one while held. With scale-9 on, the pictures are cut by the cap insets and
// their nine slices fill the button's size.
class Button : public Widget {
public:
    static Button* create();
    // Returns null if the button cannot be created. Empty names are handed to the loaders like any
    // other.
    static Button* create(const std::string& normal, const std::string& selected = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled = "",
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    // Creates the label if there is none, even before a text is set.
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return _titleFontSize; }
    void setTitleFontName(const std::string& name);
    const std::string& getTitleFontName() const { return _titleFontName; }
    // Null until a title setter makes the label. Do not hold on to it: setTitleFontName replaces
    // the label.
    Label* getTitleRenderer() const { return _title; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9; }
    // For all three pictures.
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return _capInsets; }
    // Matters only when a pressed picture is loaded; without one the button zooms in any case.
    void setPressedActionEnabled(bool enabled) { _pressedActionEnabled = enabled; }
    bool isPressedActionEnabled() const { return _pressedActionEnabled; }
    // The growth added to 1 while pressed: 0.1 draws at 1.1 times the fitted size. A change shows
    // at the next press.
    void setZoomScale(float scale) { _zoomScale = scale; }
    float getZoomScale() const { return _zoomScale; }

    Scale9Sprite* getRendererNormal() const { return _normal; }
    Scale9Sprite* getRendererClicked() const { return _pressed; }
    Scale9Sprite* getRendererDisabled() const { return _disabled; }
    bool isPressedTextureLoaded() const { return _pressedLoaded; }
    bool isDisabledTextureLoaded() const { return _disabledLoaded; }

    void ignoreContentAdaptWithSize(bool ignore) override;
    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override;

protected:
    Button() = default;
    void initRenderer() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void onSizeChanged() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    // Makes which the only visible picture; the zoom applies to it and to the title.
    void show(Scale9Sprite* which, float zoom);
    void createTitle();

    // Plain pointers, null until initRenderer; the protected child list holds the references that
    // keep the sprites alive.
    Scale9Sprite* _normal = nullptr;
    Scale9Sprite* _pressed = nullptr;
    Scale9Sprite* _disabled = nullptr;
    Label* _title = nullptr;
    bool _normalLoaded = false;
    bool _pressedLoaded = false;
    bool _disabledLoaded = false;
    bool _scale9 = false;
    Rect _capInsets;
    bool _pressedActionEnabled = false;
    float _zoomScale = 0.1f;
    float _titleFontSize = 14.f;
    // Empty selects the system font.
    std::string _titleFontName;
    float _zoom = 1.f;
};

} // namespace ui
} // namespace cocos2d
