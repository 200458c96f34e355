#include "ui/UIText.h"

#include "2d/CCLabel.h"

namespace cocos2d::ui {

Text* Text::create()
{
    auto* text = new (std::nothrow) Text();
    if (text != nullptr && text->init()) {
        text->autorelease();
        return text;
    }
    delete text;
    return nullptr;
}

Text* Text::create(const std::string& string, const std::string& fontName, float fontSize)
{
    Text* text = create();
    if (text == nullptr) return nullptr;
    text->_fontSize = fontSize;
    text->setFontName(fontName);
    text->setString(string);
    return text;
}

bool Text::init()
{
    return Widget::init();
}

void Text::initRenderer()
{
    _label = Label::create();
    addProtectedChild(_label, -1);
}

void Text::setString(const std::string& text)
{
    _label->setString(text);
    refit();
}

const std::string& Text::getString() const
{
    return _label->getString();
}

void Text::setFontSize(float size)
{
    _fontSize = size;
    if (_type == Type::TTF) {
        TTFConfig config = _label->getTTFConfig();
        config.fontSize = size;
        _label->setTTFConfig(config);
    } else {
        _label->setSystemFontSize(size);
    }
    refit();
}

void Text::setFontName(const std::string& name)
{
    _fontName = name;
    bool ttf = name.size() > 4 && name.compare(name.size() - 4, 4, ".ttf") == 0;
    if (ttf) {
        TTFConfig config = _label->getTTFConfig();
        config.fontFilePath = name;
        config.fontSize = _fontSize;
        _type = _label->setTTFConfig(config) ? Type::TTF : Type::SYSTEM;
    } else {
        _type = Type::SYSTEM;
    }
    if (_type == Type::SYSTEM) {
        _label->setSystemFontName(name);
        _label->setSystemFontSize(_fontSize);
    }
    refit();
}

void Text::setTextColor(const Color4B& color)
{
    _label->setTextColor(color);
}

const Color4B& Text::getTextColor() const
{
    return _label->getTextColor();
}

void Text::setTextAreaSize(const Size& size)
{
    _label->setDimensions(size.width, size.height);
    refit();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment)
{
    _label->setHorizontalAlignment(alignment);
}

void Text::setTextVerticalAlignment(TextVAlignment alignment)
{
    _label->setVerticalAlignment(alignment);
}

void Text::enableOutline(const Color4B& color, int size)
{
    _label->enableOutline(color, size);
}

Size Text::getVirtualRendererSize() const
{
    return _label->getContentSize();
}

Node* Text::getVirtualRenderer()
{
    return _label;
}

void Text::refit()
{
    if (_ignoreSize) ProtectedNode::setContentSize(getVirtualRendererSize());
    onSizeChanged();
}

void Text::onSizeChanged()
{
    Widget::onSizeChanged();
    if (_label == nullptr) return;
    _label->setAnchorPoint(Vec2(0.5f, 0.5f));
    _label->setPosition(Vec2(_contentSize.width / 2.f, _contentSize.height / 2.f));
}

Widget* Text::createCloneInstance()
{
    return Text::create();
}

// A clone reads as its model: font, size, colour, text area, alignment and the text itself.
void Text::copySpecialProperties(Widget* model)
{
    auto* text = dynamic_cast<Text*>(model);
    if (text == nullptr) return;
    _fontSize = text->_fontSize;
    setFontName(text->_fontName);
    setTextColor(text->getTextColor());
    const Size& area = text->_label->getDimensions();
    if (area.width > 0.f || area.height > 0.f) setTextAreaSize(area);
    setTextHorizontalAlignment(text->_label->getHorizontalAlignment());
    setTextVerticalAlignment(text->_label->getVerticalAlignment());
    setString(text->getString());
}

} // namespace cocos2d::ui
