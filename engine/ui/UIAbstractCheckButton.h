#pragma once

#include "ui/UIWidget.h"

namespace cocos2d {
class Sprite;
namespace ui {

// A two-state button drawn from a background, a background shown while pressed, a cross (the check mark)
// shown while selected, and disabled forms of the background and the cross. Without its own pressed picture
// it zooms while held; without both disabled pictures it turns grey when disabled.
class AbstractCheckButton : public Widget {
public:
    void loadTextures(const std::string& background, const std::string& backgroundSelected, const std::string& cross,
                      const std::string& backgroundDisabled, const std::string& frontCrossDisabled,
                      TextureResType texType = TextureResType::LOCAL);
    void loadTextureBackGround(const std::string& backGround, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundSelected(const std::string& backGroundSelected,
                                       TextureResType texType = TextureResType::LOCAL);
    void loadTextureFrontCross(const std::string& crossTextureName, TextureResType texType = TextureResType::LOCAL);
    void loadTextureBackGroundDisabled(const std::string& backGroundDisabled,
                                       TextureResType texType = TextureResType::LOCAL);
    void loadTextureFrontCrossDisabled(const std::string& frontCrossDisabled,
                                       TextureResType texType = TextureResType::LOCAL);

    bool isSelected() const { return _isSelected; }
    // Changes the look only; no select event is sent.
    void setSelected(bool selected);

    void setZoomScale(float scale) { _zoomScale = scale; }
    float getZoomScale() const { return _zoomScale; }

    Sprite* getRendererBackground() const { return _backGroundBoxRenderer; }
    Sprite* getRendererBackgroundSelected() const { return _backGroundSelectedBoxRenderer; }
    Sprite* getRendererFrontCross() const { return _frontCrossRenderer; }
    Sprite* getRendererBackgroundDisabled() const { return _backGroundBoxDisabledRenderer; }
    Sprite* getRendererFrontCrossDisabled() const { return _frontCrossDisabledRenderer; }

    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override;
    // The box, and the words it carries as its own shown texts: a press on its caption presses the box.
    bool hitTest(const Vec2& pt, const Camera* camera = nullptr, Vec3* p = nullptr) const override;
    bool init() override;
    virtual bool init(const std::string& backGround, const std::string& backGroundSelected, const std::string& cross,
                      const std::string& backGroundDisabled, const std::string& frontCrossDisabled,
                      TextureResType texType = TextureResType::LOCAL);

protected:
    AbstractCheckButton() = default;
    void initRenderer() override;
    void copySpecialProperties(Widget* model) override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void onSizeChanged() override;
    virtual void dispatchSelectChangedEvent(bool selected) = 0;
    void refit(float zoom);
    void showCross();

    Sprite* _backGroundBoxRenderer = nullptr;
    Sprite* _backGroundSelectedBoxRenderer = nullptr;
    Sprite* _frontCrossRenderer = nullptr;
    Sprite* _backGroundBoxDisabledRenderer = nullptr;
    Sprite* _frontCrossDisabledRenderer = nullptr;
    bool _isSelected = false;
    bool _isBackgroundLoaded = false;
    bool _isBackgroundSelectedTextureLoaded = false;
    bool _isBackgroundDisabledTextureLoaded = false;
    bool _isFrontCrossDisabledTextureLoaded = false;
    float _zoomScale = 0.1f;
};

} // namespace ui
} // namespace cocos2d
