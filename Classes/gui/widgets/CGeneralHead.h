#pragma once

#include <functional>

#include "ui/UIWidget.h"

namespace cocos2d {
class Sprite;
class Texture2D;
namespace ui {
class ImageView;
class Layout;
} // namespace ui
} // namespace cocos2d

class CGeneral;

// A general's portrait in a square frame, in one of ten size kinds; clickable, dimmable, or showing a
// placeholder when there is nobody to show. Draws nothing itself: frame, portrait and overlay are its children.
class CGeneralHead : public cocos2d::ui::Widget {
public:
    static constexpr int kFrameTag = 99901;
    static constexpr int kPortraitTag = 99902;
    static constexpr int kOverlayTag = 99905;
    static constexpr int kKindCount = 10;

    using ClickCallback = std::function<void(cocos2d::Ref*)>;
    using TouchCallback = std::function<void(cocos2d::Ref*, cocos2d::ui::Widget::TouchEventType)>;
    // Turns a portrait icon id into its texture (null when there is none).
    using PortraitLookup = std::function<cocos2d::Texture2D*(int iconId)>;

    // A head of the kind, clamped to 0..9; null when the widget cannot be built.
    static CGeneralHead* createHead(int kind);
    // A bare head without children: what a clone starts from.
    static CGeneralHead* create();

    // Replaces how icon ids become textures, for the whole run; an empty function restores the default, which
    // reads "res/generalicon/<id>.jpg" and falls back to icon 0's picture.
    static void setPortraitLookup(PortraitLookup lookup);
    static cocos2d::Texture2D* portraitTexture(int iconId);
    // Frame and portrait sides of a kind (clamped to 0..9).
    static void getSizeKindSides(int kind, float& frameSide, float& portraitSide);

    virtual bool initWithSizeKind(int kind);

    // The general's portrait (generic portraits for created and inactive generals); without a general mode 1
    // shows portrait 3000 and any other mode the empty portrait 0.
    void setGeneral(const CGeneral* general, int mode);
    void setPortrait(int iconId);
    // The picture file's texture; an unreadable file leaves the portrait as it was.
    void setPortraitFile(const std::string& path);
    // 0 and 1 show the frame with its first or second picture; any other style hides it.
    void setFrameStyle(int style);
    // The placeholder (frame style 1 and the unknown portrait) on, or frame style 0 and portrait 0.
    void setUnknownShown(bool on);
    void setClickCallback(const ClickCallback& callback);
    void setTouchCallback(const TouchCallback& callback);
    void setOverlayShown(bool shown);
    // Kept for the callers' sake; heads show no name.
    void setNameStyle(int style, const cocos2d::Color4B& colour) {}

    int getSizeKind() const { return _kind; }
    cocos2d::Size getFrameSize() const;
    cocos2d::ui::ImageView* getFrame() const { return _frame; }
    cocos2d::Sprite* getPortraitSprite() const { return _portrait; }
    cocos2d::ui::Layout* getOverlay() const { return _overlay; }
    float getPortraitSize() const;

protected:
    CGeneralHead() = default;
    ~CGeneralHead() override = default;
    bool init() override;
    cocos2d::ui::Widget* createCloneInstance() override;
    void copySpecialProperties(cocos2d::ui::Widget* model) override;
    void copyClonedWidgetChildren(cocos2d::ui::Widget* model) override;

private:
    void addPortraitSprite();
    void showTexture(cocos2d::Texture2D* texture);
    void onFrameClicked(cocos2d::Ref* sender);
    void onFrameTouched(cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type);

    int _kind = 0;
    cocos2d::ui::ImageView* _frame = nullptr;
    cocos2d::Sprite* _portrait = nullptr;
    cocos2d::ui::Layout* _overlay = nullptr;
    ClickCallback _clickCallback;
    TouchCallback _touchCallback;
};
