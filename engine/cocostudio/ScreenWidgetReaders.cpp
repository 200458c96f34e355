/*
 * Makes buttons, image views, texts and layouts and fills them from the fields of a screen file.
 * Apart from an outline's colour, each property is optional: an absent key skips its setter, so
 * the widget keeps the value it was created with. Named choices come back as their index in the
 * list, which is cast to the engine's enum, so the lists must keep the enum's order.
 * readLayoutProperties works on a layout it is given, so makers of widgets derived from Layout can
 * use it as makeLayout does.
 */
#include "cocostudio/ScreenWidgetReaders.h"

#include "cocostudio/ScreenFields.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"

namespace cocostudio::screenfile {

namespace {

// Shared ceiling for button titles and texts; both also ask for at least 1.
constexpr float kMaxFontSize = 512.f;

} // namespace

cocos2d::Node* makeButton(const Fields& f, NodeLoader&)
{
    auto* button = cocos2d::ui::Button::create();
    if (auto v = f.boolean("scale9"))
        button->setScale9Enabled(*v);
    if (auto v = f.rect("capInsets"))
        button->setCapInsets(*v);
    if (auto t = f.texture("normal"))
        button->loadTextureNormal(t->name, t->type);
    if (auto t = f.texture("pressed"))
        button->loadTexturePressed(t->name, t->type);
    if (auto t = f.texture("disabled"))
        button->loadTextureDisabled(t->name, t->type);
    if (auto v = f.string("titleFont"))
        button->setTitleFontName(*v);
    if (auto v = f.number("titleSize", 1.f, kMaxFontSize))
        button->setTitleFontSize(*v);
    if (auto v = f.color3("titleColor"))
        button->setTitleColor(*v);
    if (auto v = f.string("title"))
        button->setTitleText(*v);
    if (auto v = f.boolean("zoomOnPress"))
        button->setPressedActionEnabled(*v);
    // The zoom is added to the button's scale while it is pressed: at scale 1, a value of 0.1
    // shows it at 1.1 and -0.2 at 0.8. It shows only when the press action is enabled.
    if (auto v = f.number("zoomScale", -1.f, 1.f))
        button->setZoomScale(*v);
    return button;
}

cocos2d::Node* makeImageView(const Fields& f, NodeLoader&)
{
    auto* image = cocos2d::ui::ImageView::create();
    if (auto v = f.boolean("scale9"))
        image->setScale9Enabled(*v);
    if (auto v = f.rect("capInsets"))
        image->setCapInsets(*v);
    if (auto t = f.texture("image"))
        image->loadTexture(t->name, t->type);
    return image;
}

cocos2d::Node* makeText(const Fields& f, NodeLoader&)
{
    auto* text = cocos2d::ui::Text::create();
    if (auto v = f.string("font"))
        text->setFontName(*v);
    if (auto v = f.number("fontSize", 1.f, kMaxFontSize))
        text->setFontSize(*v);
    if (auto v = f.color4("textColor"))
        text->setTextColor(*v);
    // The names stand at 0, 1 and 2, the values of LEFT, CENTER and RIGHT; a name added in the
    // middle would shift the ones after it.
    if (auto v = f.choice("hAlign", {"left", "center", "right"}))
        text->setTextHorizontalAlignment(static_cast<cocos2d::TextHAlignment>(*v));
    if (auto v = f.choice("vAlign", {"top", "center", "bottom"}))
        text->setTextVerticalAlignment(static_cast<cocos2d::TextVAlignment>(*v));
    if (auto v = f.size("areaSize"))
        text->setTextAreaSize(*v);
    if (const auto* outline = f.object("outline")) {
        // The nested object gets its own Fields, and the path goes one level down while it is
        // read, so that a fault inside names the outline. The pop must match the push, or later
        // faults would carry a wrong place.
        f.path().push("outline");
        Fields o(*outline, f.path());
        auto colour = o.color4("color");
        // An outline without a colour is a fault, while one without a size is 1 wide.
        if (!colour)
            o.fail("color", "missing");
        text->enableOutline(*colour, o.integer("size", 1, 32).value_or(1));
        f.path().pop();
    }
    if (auto v = f.string("text"))
        text->setString(*v);
    return text;
}

void readLayoutProperties(cocos2d::ui::Layout* layout, const Fields& f)
{
    using cocos2d::ui::Layout;
    // "vertical" is at index 1, the value of Layout::Type::VERTICAL.
    if (auto v = f.choice("layoutType", {"absolute", "vertical", "horizontal", "relative"}))
        layout->setLayoutType(static_cast<Layout::Type>(*v));
    if (auto v = f.boolean("clipping"))
        layout->setClippingEnabled(*v);
    if (auto v = f.choice("backgroundColorType", {"none", "solid", "gradient"}))
        layout->setBackGroundColorType(static_cast<Layout::BackGroundColorType>(*v));
    if (auto v = f.color3("backgroundColor"))
        layout->setBackGroundColor(*v);
    if (auto v = f.integer("backgroundOpacity", 0, 255))
        layout->setBackGroundColorOpacity(static_cast<GLubyte>(*v));
    if (auto v = f.boolean("backgroundScale9"))
        layout->setBackGroundImageScale9Enabled(*v);
    if (auto v = f.rect("backgroundCapInsets"))
        layout->setBackGroundImageCapInsets(*v);
    if (auto t = f.texture("backgroundImage"))
        layout->setBackGroundImage(t->name, t->type);
}

cocos2d::Node* makeLayout(const Fields& f, NodeLoader&)
{
    auto* layout = cocos2d::ui::Layout::create();
    readLayoutProperties(layout, f);
    return layout;
}

} // namespace cocostudio::screenfile
