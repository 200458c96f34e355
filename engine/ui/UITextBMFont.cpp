#include "ui/UITextBMFont.h"

#include "2d/CCLabelBMFont.h"

namespace cocos2d::ui {

TextBMFont* TextBMFont::create()
{
    auto* text = new (std::nothrow) TextBMFont();
    if (text != nullptr && text->init()) {
        text->autorelease();
        return text;
    }
    delete text;
    return nullptr;
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& filename)
{
    TextBMFont* widget = create();
    if (widget == nullptr) return nullptr;
    widget->setFntFile(filename);
    widget->setString(text);
    return widget;
}

bool TextBMFont::init()
{
    return Widget::init();
}

void TextBMFont::initRenderer()
{
    _labelBMFontRenderer = LabelBMFont::create();
    addProtectedChild(_labelBMFontRenderer, -1);
}

void TextBMFont::setFntFile(const std::string& fileName)
{
    if (fileName.empty() || !_labelBMFontRenderer->setFntFile(fileName)) return;
    _labelBMFontRenderer->setString(_stringValue);
    refit();
}

const std::string& TextBMFont::getFntFile() const
{
    return _labelBMFontRenderer->getFntFile();
}

void TextBMFont::setString(const std::string& value)
{
    _stringValue = value;
    _labelBMFontRenderer->setString(value);
    refit();
}

ssize_t TextBMFont::getStringLength() const
{
    return _labelBMFontRenderer->getStringLength();
}

Size TextBMFont::getVirtualRendererSize() const
{
    return _labelBMFontRenderer->getContentSize();
}

Node* TextBMFont::getVirtualRenderer()
{
    return _labelBMFontRenderer;
}

void TextBMFont::refit()
{
    if (_ignoreSize) ProtectedNode::setContentSize(getVirtualRendererSize());
    onSizeChanged();
}

void TextBMFont::onSizeChanged()
{
    Widget::onSizeChanged();
    if (_labelBMFontRenderer == nullptr) return;
    const Size& own = _labelBMFontRenderer->getContentSize();
    _labelBMFontRenderer->setPosition(Vec2(_contentSize.width / 2.f, _contentSize.height / 2.f));
    // Unless the widget adapts to its text, the text stretches to the widget's size.
    if (_ignoreSize || own.width <= 0.f || own.height <= 0.f) {
        _labelBMFontRenderer->setScale(1.f);
    } else {
        _labelBMFontRenderer->setScale(_contentSize.width / own.width, _contentSize.height / own.height);
    }
}

Widget* TextBMFont::createCloneInstance()
{
    return TextBMFont::create();
}

void TextBMFont::copySpecialProperties(Widget* model)
{
    auto* text = dynamic_cast<TextBMFont*>(model);
    if (text == nullptr) return;
    setFntFile(text->getFntFile());
    setString(text->_stringValue);
}

} // namespace cocos2d::ui
