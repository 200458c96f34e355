#pragma once

#include "ui/UIWidget.h"

namespace cocos2d {
namespace ui {
class Scale9Sprite;

// A picture from a file or a sheet frame. With content adaption off it stretches to the size it was given;
// with scale-9 on it is cut by the cap insets and its nine slices fill that size.
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& file, TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureFile() const { return _file; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9; }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return _capInsets; }
    void ignoreContentAdaptWithSize(bool ignore) override;
    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override;

protected:
    ImageView() = default;
    void initRenderer() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void onSizeChanged() override;

    Scale9Sprite* _renderer = nullptr;
    std::string _file;
    bool _scale9 = false;
    Rect _capInsets;
};

} // namespace ui
} // namespace cocos2d
