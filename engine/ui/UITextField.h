#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/ccTypes.h"
#include "ui/UIWidget.h"

namespace cocos2d {
class Label;
enum class TextHAlignment;
enum class TextVAlignment;
namespace ui {

// A field the player types into. A touch on it attaches it to the input method (a touch elsewhere detaches
// it); typed text is appended, backspace removes the last character, and a line break ends the input. The
// placeholder shows while the field is empty. With the maximum length enabled, the text never grows past that
// many characters: typed text is cut at a character boundary. Text that is not well-formed UTF-8 is refused.
class TextField : public Widget {
public:
    enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
    using ccTextFieldCallback = std::function<void(Ref*, EventType)>;

    static TextField* create();
    static TextField* create(const std::string& placeholder, const std::string& fontName, int fontSize);
    ~TextField() override;
    bool init() override;

    void setPlaceHolder(const std::string& value);
    const std::string& getPlaceHolder() const { return _placeHolder; }
    void setPlaceHolderColor(const Color3B& color);
    void setPlaceHolderColor(const Color4B& color);
    const Color4B& getPlaceHolderColor() const { return _placeHolderColor; }
    void setTextColor(const Color4B& textColor);
    const Color4B& getTextColor() const { return _textColor; }

    void setFontSize(int size);
    int getFontSize() const { return _fontSize; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return _fontName; }

    // Cut to the maximum length when that is enabled; not checked for input rules otherwise.
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // In characters.
    int getStringLength() const;

    void setMaxLengthEnabled(bool enable);
    bool isMaxLengthEnabled() const { return _maxLengthEnabled; }
    // Takes effect once enabled; the current text is cut to it then.
    void setMaxLength(int length);
    int getMaxLength() const { return _maxLength; }

    void setPasswordEnabled(bool enable);
    bool isPasswordEnabled() const { return _passwordEnabled; }
    // Only the first character of `styleText` is used; it stands for every character of the text.
    void setPasswordStyleText(const char* styleText);
    const char* getPasswordStyleText() const { return _passwordStyleText.c_str(); }

    void setTextAreaSize(const Size& size);
    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment);

    void attachWithIME();
    // Detaches when attached.
    void didNotSelectSelf();
    bool isAttachedWithIME() const;

    void addEventListener(const ccTextFieldCallback& callback) { _eventCallback = callback; }

    // What the field shows: the text, its password form or the placeholder.
    Label* getRenderer() const { return _textFieldRenderer; }
    bool onTouchBegan(Touch* touch, Event* event) override;
    Size getAutoRenderSize() const;
    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override;

protected:
    class Ime;
    friend class Ime;

    TextField();
    void initRenderer() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void onSizeChanged() override;
    void insertText(const char* text, size_t len);
    void deleteBackward();
    void dispatchEvent(EventType type);
    void refresh();

    Label* _textFieldRenderer = nullptr;
    std::unique_ptr<Ime> _ime;
    std::string _text;
    std::string _placeHolder;
    Color4B _placeHolderColor = Color4B::GRAY;
    Color4B _textColor = Color4B::WHITE;
    std::string _fontName;
    int _fontSize = 10;
    bool _maxLengthEnabled = false;
    int _maxLength = 0;
    bool _passwordEnabled = false;
    std::string _passwordStyleText = "*";
    ccTextFieldCallback _eventCallback;
};

} // namespace ui
} // namespace cocos2d
