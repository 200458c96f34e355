#include "ui/UITextField.h"

#include "2d/CCLabel.h"
#include "base/CCConsole.h"
#include "base/CCIMEDelegate.h"
#include "base/ccUTF8.h"

namespace cocos2d::ui {

// The field's link to the input method: the dispatcher talks to this, it passes everything to the field.
class TextField::Ime : public IMEDelegate {
public:
    explicit Ime(TextField* owner) : _owner(owner) {}
    bool attached = false;

protected:
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
    void didAttachWithIME() override
    {
        attached = true;
        _owner->dispatchEvent(EventType::ATTACH_WITH_IME);
    }
    void didDetachWithIME() override
    {
        attached = false;
        _owner->dispatchEvent(EventType::DETACH_WITH_IME);
    }
    void insertText(const char* text, size_t len) override { _owner->insertText(text, len); }
    void deleteBackward() override { _owner->deleteBackward(); }
    const std::string& getContentText() override { return _owner->_text; }

private:
    TextField* _owner;
};

namespace {

bool isTtf(const std::string& name)
{
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".ttf") == 0;
}

// The first `count` characters of well-formed UTF-8 text.
std::string firstCharacters(const std::u32string& chars, size_t count)
{
    std::string out;
    StringUtils::UTF32ToUTF8(chars.substr(0, count), out);
    return out;
}

} // namespace

TextField::TextField() : _ime(std::make_unique<Ime>(this)) {}

TextField::~TextField() = default;

TextField* TextField::create()
{
    auto* field = new (std::nothrow) TextField();
    if (field != nullptr && field->init()) {
        field->autorelease();
        return field;
    }
    delete field;
    return nullptr;
}

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, int fontSize)
{
    TextField* field = create();
    if (field == nullptr) return nullptr;
    field->_fontSize = fontSize;
    field->setFontName(fontName);
    field->setPlaceHolder(placeholder);
    return field;
}

bool TextField::init()
{
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void TextField::initRenderer()
{
    _textFieldRenderer = Label::create();
    addProtectedChild(_textFieldRenderer, -1);
}

void TextField::setPlaceHolder(const std::string& value)
{
    _placeHolder = value;
    refresh();
}

void TextField::setPlaceHolderColor(const Color3B& color)
{
    setPlaceHolderColor(Color4B(color));
}

void TextField::setPlaceHolderColor(const Color4B& color)
{
    _placeHolderColor = color;
    refresh();
}

void TextField::setTextColor(const Color4B& textColor)
{
    _textColor = textColor;
    refresh();
}

void TextField::setFontSize(int size)
{
    _fontSize = size;
    setFontName(_fontName);
}

void TextField::setFontName(const std::string& name)
{
    _fontName = name;
    bool ttf = false;
    if (isTtf(name)) {
        TTFConfig config = _textFieldRenderer->getTTFConfig();
        config.fontFilePath = name;
        config.fontSize = float(_fontSize);
        ttf = _textFieldRenderer->setTTFConfig(config);
    }
    if (!ttf) {
        _textFieldRenderer->setSystemFontName(name);
        _textFieldRenderer->setSystemFontSize(float(_fontSize));
    }
    refresh();
}

void TextField::setString(const std::string& text)
{
    std::u32string chars;
    if (_maxLengthEnabled && StringUtils::UTF8ToUTF32(text, chars) && chars.size() > size_t(_maxLength)) {
        _text = firstCharacters(chars, size_t(_maxLength));
    } else {
        _text = text;
    }
    refresh();
}

int TextField::getStringLength() const
{
    return int(StringUtils::getCharacterCountInUTF8String(_text));
}

void TextField::setMaxLengthEnabled(bool enable)
{
    _maxLengthEnabled = enable;
    setString(_text);
}

void TextField::setMaxLength(int length)
{
    _maxLength = length < 0 ? 0 : length;
    setString(_text);
}

void TextField::setPasswordEnabled(bool enable)
{
    _passwordEnabled = enable;
    refresh();
}

void TextField::setPasswordStyleText(const char* styleText)
{
    // One printable ASCII character, so the shown text stays one glyph per character typed.
    if (styleText == nullptr || styleText[0] < 33 || styleText[0] > 126 || styleText[1] != '\0') return;
    _passwordStyleText = styleText;
    refresh();
}

void TextField::setTextAreaSize(const Size& size)
{
    setContentSize(size);
}

void TextField::setTextHorizontalAlignment(TextHAlignment alignment)
{
    _textFieldRenderer->setHorizontalAlignment(alignment);
}

void TextField::setTextVerticalAlignment(TextVAlignment alignment)
{
    _textFieldRenderer->setVerticalAlignment(alignment);
}

void TextField::attachWithIME()
{
    _ime->attachWithIME();
}

void TextField::didNotSelectSelf()
{
    _ime->detachWithIME();
}

bool TextField::isAttachedWithIME() const
{
    return _ime->attached;
}

bool TextField::onTouchBegan(Touch* touch, Event* event)
{
    bool pass = Widget::onTouchBegan(touch, event);
    if (_hitted) {
        attachWithIME();
    } else {
        didNotSelectSelf();
    }
    return pass;
}

void TextField::insertText(const char* text, size_t len)
{
    retain();
    std::string input(text, len);
    size_t lineBreak = input.find('\n');
    std::string typed = input.substr(0, lineBreak);
    std::u32string chars;
    if (!StringUtils::UTF8ToUTF32(typed, chars)) {
        log("TextField: typed text is not UTF-8; refused");
        typed.clear();
    }
    if (_maxLengthEnabled && !typed.empty()) {
        long have = StringUtils::getCharacterCountInUTF8String(_text);
        long room = long(_maxLength) - have;
        if (room <= 0) {
            typed.clear();
        } else if (long(chars.size()) > room) {
            typed = firstCharacters(chars, size_t(room));
        }
    }
    if (!typed.empty()) {
        _text += typed;
        refresh();
        dispatchEvent(EventType::INSERT_TEXT);
    }
    // A line break ends the input.
    if (lineBreak != std::string::npos) _ime->detachWithIME();
    release();
}

void TextField::deleteBackward()
{
    if (_text.empty()) return;
    size_t cut = _text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(_text[cut]) & 0xC0) == 0x80) --cut;
    _text.erase(cut);
    refresh();
    dispatchEvent(EventType::DELETE_BACKWARD);
}

void TextField::dispatchEvent(EventType type)
{
    retain();
    if (_eventCallback) _eventCallback(this, type);
    release();
}

void TextField::refresh()
{
    if (_textFieldRenderer == nullptr) return;
    if (_text.empty()) {
        _textFieldRenderer->setString(_placeHolder);
        _textFieldRenderer->setTextColor(_placeHolderColor);
    } else if (_passwordEnabled) {
        std::string shown;
        for (long i = StringUtils::getCharacterCountInUTF8String(_text); i > 0; --i) shown += _passwordStyleText;
        _textFieldRenderer->setString(shown);
        _textFieldRenderer->setTextColor(_textColor);
    } else {
        _textFieldRenderer->setString(_text);
        _textFieldRenderer->setTextColor(_textColor);
    }
    if (_ignoreSize) ProtectedNode::setContentSize(getVirtualRendererSize());
    onSizeChanged();
}

Size TextField::getAutoRenderSize() const
{
    return _textFieldRenderer->getContentSize();
}

Size TextField::getVirtualRendererSize() const
{
    return _textFieldRenderer != nullptr ? _textFieldRenderer->getContentSize() : Size::ZERO;
}

Node* TextField::getVirtualRenderer()
{
    return _textFieldRenderer;
}

void TextField::onSizeChanged()
{
    Widget::onSizeChanged();
    if (_textFieldRenderer == nullptr) return;
    if (!_ignoreSize) _textFieldRenderer->setDimensions(_contentSize.width, _contentSize.height);
    _textFieldRenderer->setAnchorPoint(Vec2(0.5f, 0.5f));
    _textFieldRenderer->setPosition(Vec2(_contentSize.width / 2.f, _contentSize.height / 2.f));
}

Widget* TextField::createCloneInstance()
{
    return TextField::create();
}

void TextField::copySpecialProperties(Widget* model)
{
    auto* field = dynamic_cast<TextField*>(model);
    if (field == nullptr) return;
    _fontSize = field->_fontSize;
    setFontName(field->_fontName);
    _placeHolder = field->_placeHolder;
    _placeHolderColor = field->_placeHolderColor;
    _textColor = field->_textColor;
    _maxLengthEnabled = field->_maxLengthEnabled;
    _maxLength = field->_maxLength;
    _passwordEnabled = field->_passwordEnabled;
    _passwordStyleText = field->_passwordStyleText;
    _textFieldRenderer->setHorizontalAlignment(field->_textFieldRenderer->getHorizontalAlignment());
    _textFieldRenderer->setVerticalAlignment(field->_textFieldRenderer->getVerticalAlignment());
    _eventCallback = field->_eventCallback;
    setString(field->_text);
}

} // namespace cocos2d::ui
