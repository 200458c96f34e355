#pragma once

#include <string>

#include "base/ccTypes.h"
#include "common/CampPalette.h"
#include "ui/UIWidget.h"

namespace cocos2d::ui {
class ImageView;
class Text;
} // namespace cocos2d::ui

class CCamp;

// Tints an image with its picture (the widget's colour alone does not reach it).
void tintImageView(cocos2d::ui::ImageView* image, const cocos2d::Color3B& colour);

// A camp's banner: the flag picture, a layer tinted with the camp colour and the camp's title on it.
class CCampFlagIcon : public cocos2d::ui::Widget {
public:
    static CCampFlagIcon* create();

    // A valid camp shows its colour and title; any other (null, neutral, inactive) an untinted flag, no title.
    void setCamp(const CCamp* camp);
    // An index below 0 means no camp: the layer stays white and the title keeps its colour. Indices past the
    // palette show its last entry.
    void setFlag(int colourIndex, const std::string& title);
    // Scales the banner to `scale`, or larger where its title would read under the text scale's smallest size
    // on the window: a banner on a map drawn small grows rather than carry a title nobody can read. Asks its
    // parents' scales, so it is called once the banner stands where it is drawn; a page that places its banners
    // by their drawn size calls it, every other banner grows the same way when it is drawn.
    void scaleToRead(float scale);

    // The scale the page gave: the banner draws at it, or larger where its title needs it (scaleToRead).
    using cocos2d::ui::Widget::setScale;
    void setScale(float scale) override;
    float placedScale() const { return _placedScale; }
    void visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) override;

    cocos2d::ui::ImageView* getFlag() const { return _flag; }
    cocos2d::ui::ImageView* getColourLayer() const { return _colourLayer; }
    cocos2d::ui::Text* getTitle() const { return _title; }

protected:
    CCampFlagIcon() = default;
    ~CCampFlagIcon() override = default;
    bool init() override;
    cocos2d::ui::Widget* createCloneInstance() override;
    void copySpecialProperties(cocos2d::ui::Widget* model) override;

private:
    // Grows the banner from the page's scale until its title reads at the smallest size where it now stands.
    void growToRead();

    float _placedScale = 1.f;
    cocos2d::ui::ImageView* _flag = nullptr;
    cocos2d::ui::ImageView* _colourLayer = nullptr;
    cocos2d::ui::Text* _title = nullptr;
};

// A text like the flag's title, for screens that place their own flag picture.
cocos2d::ui::Text* createCampTitleText();

