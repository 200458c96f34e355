/*
 * Shows one of three scale-9 sprites at a time and lays an optional title over them. Loading
 * records whether each picture is there, and the press-state methods use those flags to pick a
 * sprite, a zoom and a tint, which show applies. The title label is made on first need by its
 * setters and built again when the font name changes. Size changes refit the pictures and centre
 * the title again.
 */
#include "ui/UIButton.h"

#include "2d/CCLabel.h"
#include "ui/UIScale9Sprite.h"
#include "ui/UISpriteLoad.h"

namespace cocos2d::ui {

Button* Button::create()
{
    auto* button = new (std::nothrow) Button();
    if (button != nullptr && button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

Button* Button::create(const std::string& normal, const std::string& selected, const std::string& disabled,
                       TextureResType type)
{
    Button* button = create();
    if (button != nullptr) button->loadTextures(normal, selected, disabled, type);
    return button;
}

bool Button::init()
{
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void Button::initRenderer()
{
    _normal = Scale9Sprite::create();
    _pressed = Scale9Sprite::create();
    _disabled = Scale9Sprite::create();
    for (Scale9Sprite* sprite : {_normal, _pressed, _disabled}) sprite->setScale9Enabled(false);
    // The pictures lie at -2 and the title at -1, so the title is drawn over whichever picture is
    // visible.
    addProtectedChild(_normal, -2);
    addProtectedChild(_pressed, -2);
    addProtectedChild(_disabled, -2);
    _pressed->setVisible(false);
    _disabled->setVisible(false);
}

void Button::loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                          TextureResType type)
{
    loadTextureNormal(normal, type);
    loadTexturePressed(selected, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& file, TextureResType type)
{
    // The flag takes the loader's result on every call, so a later load can change which look the
    // press-state methods choose.
    _normalLoaded = loadScale9Into(_normal, file, type, _capInsets);
    // Only the normal picture can set the button's size; the pressed and disabled ones are fitted
    // to it.
    if (_ignoreSize) ProtectedNode::setContentSize(getVirtualRendererSize());
    onSizeChanged();
}

void Button::loadTexturePressed(const std::string& file, TextureResType type)
{
    _pressedLoaded = loadScale9Into(_pressed, file, type, _capInsets);
    onSizeChanged();
}

void Button::loadTextureDisabled(const std::string& file, TextureResType type)
{
    _disabledLoaded = loadScale9Into(_disabled, file, type, _capInsets);
    onSizeChanged();
}

// Does nothing once a title exists, so each setter can call it freely. The kind of label follows
// _titleFontName: empty means a system font, otherwise a TTF file.
void Button::createTitle()
{
    if (_title != nullptr) return;
    _title = _titleFontName.empty() ? Label::createWithSystemFont("", "", _titleFontSize)
                                    : Label::createWithTTF("", _titleFontName, _titleFontSize);
    // Creation can fail, for example on a font that does not load. _title then stays null, which
    // is why the setters test it again after calling this.
    if (_title == nullptr) return;
    addProtectedChild(_title, -1);
    _title->setPosition(Vec2(_contentSize.width / 2.f, _contentSize.height / 2.f));
}

void Button::setTitleText(const std::string& text)
{
    // Clearing a title that was never made does not create a label.
    if (text.empty() && _title == nullptr) return;
    createTitle();
    if (_title != nullptr) _title->setString(text);
}

std::string Button::getTitleText() const
{
    return _title != nullptr ? _title->getString() : std::string();
}

void Button::setTitleColor(const Color3B& color)
{
    createTitle();
    if (_title != nullptr) _title->setTextColor(Color4B(color));
}

Color3B Button::getTitleColor() const
{
    // White stands for the colour while there is no label to ask.
    return _title != nullptr ? Color3B(_title->getTextColor()) : Color3B::WHITE;
}

void Button::setTitleFontSize(float size)
{
    _titleFontSize = size;
    createTitle();
    if (_title == nullptr) return;
    // Each kind of label takes its size in a different way, so this test must match the choice
    // made in createTitle.
    if (_titleFontName.empty()) {
        _title->setSystemFontSize(size);
    } else {
        TTFConfig config = _title->getTTFConfig();
        config.fontSize = size;
        _title->setTTFConfig(config);
    }
}

void Button::setTitleFontName(const std::string& name)
{
    if (name == _titleFontName) return;
    // A label is built for one kind of font, so a new name means a new label. Text and colour are
    // read first because removal may destroy the old one.
    std::string text = getTitleText();
    Color3B color = getTitleColor();
    _titleFontName = name;
    if (_title != nullptr) {
        removeProtectedChild(_title);
        _title = nullptr;
    }
    createTitle();
    setTitleText(text);
    setTitleColor(color);
}

void Button::setScale9Enabled(bool enabled)
{
    _scale9 = enabled;
    for (Scale9Sprite* sprite : {_normal, _pressed, _disabled}) sprite->setScale9Enabled(enabled);
    // Nine slices are meant to fill a given size, so the button stops following its picture's
    // size. Turning scale-9 off does not switch that back on.
    if (enabled) Widget::ignoreContentAdaptWithSize(false);
    onSizeChanged();
}

void Button::setCapInsets(const Rect& insets)
{
    _capInsets = insets;
    for (Scale9Sprite* sprite : {_normal, _pressed, _disabled}) sprite->setCapInsets(insets);
}

void Button::ignoreContentAdaptWithSize(bool ignore)
{
    // While scale-9 is on, a request to follow the picture's size is refused.
    if (_scale9 && ignore) return;
    Widget::ignoreContentAdaptWithSize(ignore);
}

// The picture wins over the title: a loaded picture of 120 by 40 gives that size however long the
// text is. Without one the title's size is used, and with neither the size is zero.
Size Button::getVirtualRendererSize() const
{
    if (_normal != nullptr && _normalLoaded) return _normal->getOriginalSize();
    if (_title != nullptr) return _title->getContentSize();
    return Size::ZERO;
}

Node* Button::getVirtualRenderer()
{
    if (!_bright) return _disabled;
    return _brightStyle == BrightStyle::HIGHLIGHT ? _pressed : _normal;
}

void Button::onSizeChanged()
{
    Widget::onSizeChanged();
    for (Scale9Sprite* sprite : {_normal, _pressed, _disabled}) {
        if (sprite != nullptr) fitScale9(sprite, _contentSize, _ignoreSize, _scale9);
    }
    // The title stays in the middle: a button of 200 by 60 puts it at (100, 30).
    if (_title != nullptr) _title->setPosition(Vec2(_contentSize.width / 2.f, _contentSize.height / 2.f));
}

void Button::show(Scale9Sprite* which, float zoom)
{
    for (Scale9Sprite* sprite : {_normal, _pressed, _disabled}) {
        if (sprite != nullptr) sprite->setVisible(sprite == which);
    }
    _zoom = zoom;
    if (which != nullptr) {
        // Fitting comes first so that the zoom multiplies the fitted scale: fitted at 2, a zoom of
        // 1.1 gives 2.2. The title has no fitted scale and takes the zoom directly.
        fitScale9(which, _contentSize, _ignoreSize, _scale9);
        which->setScale(which->getScaleX() * zoom, which->getScaleY() * zoom);
    }
    if (_title != nullptr) _title->setScale(zoom);
}

void Button::onPressStateChangedToNormal()
{
    show(_normal, 1.f);
    // Undo the grey that a disabled button without its own picture wears.
    if (_normal != nullptr) _normal->setColor(Color3B::WHITE);
}

void Button::onPressStateChangedToPressed()
{
    if (_pressedLoaded) {
        // With its own pressed picture the button zooms only if _pressedActionEnabled is set;
        // without one it always does, as nothing else would show the press.
        show(_pressed, _pressedActionEnabled ? 1.f + _zoomScale : 1.f);
    } else {
        show(_normal, 1.f + _zoomScale);
    }
}

void Button::onPressStateChangedToDisabled()
{
    if (_disabledLoaded) {
        show(_disabled, 1.f);
    } else {
        show(_normal, 1.f);
        // The tint multiplies the picture, so 128 of 255 roughly halves its brightness. The return
        // keeps the reset to white below from undoing it.
        if (_normal != nullptr) _normal->setColor(Color3B(128, 128, 128));
        return;
    }
    if (_normal != nullptr) _normal->setColor(Color3B::WHITE);
}

Widget* Button::createCloneInstance()
{
    return Button::create();
}

void Button::copySpecialProperties(Widget* model)
{
    auto* button = dynamic_cast<Button*>(model);
    if (button == nullptr) return;
    _scale9 = button->_scale9;
    _capInsets = button->_capInsets;
    copyScale9Look(_normal, button->_normal);
    copyScale9Look(_pressed, button->_pressed);
    copyScale9Look(_disabled, button->_disabled);
    _normalLoaded = button->_normalLoaded;
    _pressedLoaded = button->_pressedLoaded;
    _disabledLoaded = button->_disabledLoaded;
    _pressedActionEnabled = button->_pressedActionEnabled;
    _zoomScale = button->_zoomScale;
    // Set before the title is rebuilt, because setTitleFontName may create the label at this size.
    _titleFontSize = button->_titleFontSize;
    // A model without a title leaves this button without a new label. The font comes before the
    // text and colour, since changing it replaces the label.
    if (button->_title != nullptr) {
        setTitleFontName(button->_titleFontName);
        setTitleFontSize(button->_titleFontSize);
        setTitleText(button->getTitleText());
        setTitleColor(button->getTitleColor());
    }
    // Waits for the pictures, flags and title, as the size is computed from them.
    if (_ignoreSize) ProtectedNode::setContentSize(getVirtualRendererSize());
    onSizeChanged();
    setBright(_bright);
}

} // namespace cocos2d::ui
