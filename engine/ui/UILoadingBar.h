#pragma once

#include "ui/UIWidget.h"

namespace cocos2d::ui {
class Scale9Sprite;

// A bar filled to a percent, growing from its left end or, for Direction::RIGHT, from its right end (the
// picture is then mirrored, unless scale-9 is on). Without scale-9 the unfilled part of the picture is cut
// away; with it the bar's nine slices shrink to the filled length.
class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& textureName, float percentage = 0.f);
    static LoadingBar* create(const std::string& textureName, TextureResType texType, float percentage = 0.f);
    bool init() override;

    void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }
    void loadTexture(const std::string& texture, TextureResType texType = TextureResType::LOCAL);
    // Clamped to 0 .. 100.
    void setPercent(float percent);
    float getPercent() const { return _percent; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9Enabled; }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return _capInsets; }

    void ignoreContentAdaptWithSize(bool ignore) override;
    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override;

protected:
    LoadingBar() = default;
    void initRenderer() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void onSizeChanged() override;
    void placeRenderer();
    void showPercent();

    Direction _direction = Direction::LEFT;
    float _percent = 100.f;
    float _totalLength = 0.f;
    Scale9Sprite* _barRenderer = nullptr;
    Size _barRendererTextureSize;
    bool _scale9Enabled = false;
    bool _prevIgnoreSize = true;
    Rect _capInsets;
};

} // namespace cocos2d::ui
