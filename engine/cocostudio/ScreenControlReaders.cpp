#include "cocostudio/ScreenFields.h"
#include "cocostudio/ScreenWidgetReaders.h"
#include "ui/UICheckBox.h"
#include "ui/UILoadingBar.h"
#include "ui/UISlider.h"
#include "ui/UITextBMFont.h"
#include "ui/UITextField.h"

namespace cocostudio::screenfile {

namespace {

constexpr int kMaxFontSize = 512;
constexpr int kMaxPercent = 100000;

} // namespace

cocos2d::Node* makeCheckBox(const Fields& f, NodeLoader&)
{
    auto* box = cocos2d::ui::CheckBox::create();
    if (auto t = f.texture("background"))
        box->loadTextureBackGround(t->name, t->type);
    if (auto t = f.texture("backgroundSelected"))
        box->loadTextureBackGroundSelected(t->name, t->type);
    if (auto t = f.texture("cross"))
        box->loadTextureFrontCross(t->name, t->type);
    if (auto t = f.texture("backgroundDisabled"))
        box->loadTextureBackGroundDisabled(t->name, t->type);
    if (auto t = f.texture("crossDisabled"))
        box->loadTextureFrontCrossDisabled(t->name, t->type);
    if (auto v = f.boolean("selected"))
        box->setSelected(*v);
    if (auto v = f.number("zoomScale", -1.f, 1.f))
        box->setZoomScale(*v);
    return box;
}

cocos2d::Node* makeSlider(const Fields& f, NodeLoader&)
{
    auto* slider = cocos2d::ui::Slider::create();
    if (auto v = f.boolean("scale9"))
        slider->setScale9Enabled(*v);
    if (auto v = f.rect("capInsets"))
        slider->setCapInsets(*v);
    if (auto t = f.texture("bar"))
        slider->loadBarTexture(t->name, t->type);
    if (auto t = f.texture("progressBar"))
        slider->loadProgressBarTexture(t->name, t->type);
    if (auto t = f.texture("ballNormal"))
        slider->loadSlidBallTextureNormal(t->name, t->type);
    if (auto t = f.texture("ballPressed"))
        slider->loadSlidBallTexturePressed(t->name, t->type);
    if (auto t = f.texture("ballDisabled"))
        slider->loadSlidBallTextureDisabled(t->name, t->type);
    if (auto v = f.integer("maxPercent", 1, kMaxPercent))
        slider->setMaxPercent(*v);
    if (auto v = f.integer("percent", 0, kMaxPercent))
        slider->setPercent(*v);
    return slider;
}

cocos2d::Node* makeLoadingBar(const Fields& f, NodeLoader&)
{
    auto* bar = cocos2d::ui::LoadingBar::create();
    if (auto v = f.boolean("scale9"))
        bar->setScale9Enabled(*v);
    if (auto v = f.rect("capInsets"))
        bar->setCapInsets(*v);
    if (auto t = f.texture("image"))
        bar->loadTexture(t->name, t->type);
    if (auto v = f.choice("direction", {"left", "right"}))
        bar->setDirection(static_cast<cocos2d::ui::LoadingBar::Direction>(*v));
    if (auto v = f.number("percent", 0.f, 100.f))
        bar->setPercent(*v);
    return bar;
}

cocos2d::Node* makeTextField(const Fields& f, NodeLoader&)
{
    auto* field = cocos2d::ui::TextField::create();
    if (auto v = f.string("font"))
        field->setFontName(*v);
    if (auto v = f.integer("fontSize", 1, kMaxFontSize))
        field->setFontSize(*v);
    if (auto v = f.color4("textColor"))
        field->setTextColor(*v);
    if (auto v = f.color4("placeholderColor"))
        field->setPlaceHolderColor(*v);
    if (auto v = f.string("placeholder"))
        field->setPlaceHolder(*v);
    if (auto v = f.integer("maxLength", 1, 0x7fffffff)) {
        field->setMaxLengthEnabled(true);
        field->setMaxLength(*v);
    }
    if (auto v = f.boolean("password"))
        field->setPasswordEnabled(*v);
    if (auto v = f.size("areaSize"))
        field->setTextAreaSize(*v);
    if (auto v = f.choice("hAlign", {"left", "center", "right"}))
        field->setTextHorizontalAlignment(static_cast<cocos2d::TextHAlignment>(*v));
    if (auto v = f.choice("vAlign", {"top", "center", "bottom"}))
        field->setTextVerticalAlignment(static_cast<cocos2d::TextVAlignment>(*v));
    if (auto v = f.string("text"))
        field->setString(*v);
    return field;
}

cocos2d::Node* makeTextBMFont(const Fields& f, NodeLoader&)
{
    auto* text = cocos2d::ui::TextBMFont::create();
    if (auto v = f.dataPath("fnt"))
        text->setFntFile(*v);
    if (auto v = f.string("text"))
        text->setString(*v);
    return text;
}

} // namespace cocostudio::screenfile
