#pragma once

#include "2d/CCLabel.h"
#include "base/CCIMEDelegate.h"

#include <functional>
#include <string>

namespace cocos2d {
class Sprite;
}

// The one-line name entry of the input dialog: a label that takes typed text from the input method, shows a
// placeholder while empty and a blinking bar after the text, and holds at most a number of UTF-8 bytes.
class CMyInputText : public cocos2d::Label, public cocos2d::IMEDelegate {
public:
    static constexpr int kDefaultMaxLength = 18;
    // Pointer hits are answered over this width whatever the text.
    static constexpr float kHitWidth = 827.f;

    // Returned with one reference, not autoreleased: the owner adds it to its panel and releases it.
    static CMyInputText* create(const std::string& placeholder, const std::string& fontFile, float fontSize);
    virtual bool initWithPlaceHolder(const std::string& placeholder, const std::string& fontFile, float fontSize);

    cocos2d::Rect getBoundingBox() const override;

    void open();
    void close();
    void clear();
    void setPlaceholder(const std::string& text);
    // Also empties what was typed.
    void setMaxLength(int bytes);
    int getMaxLength() const { return m_maxLength; }
    void setText(const std::string& text);
    const std::string& getInputText() const { return m_inputText; }
    const std::string& getPlaceholder() const { return m_placeholder; }
    void notifyChange();
    cocos2d::Sprite* getCursor() const { return m_cursor; }

    bool attachWithIME() override;
    bool detachWithIME() override;

    // Called with 1 after text was added, -1 after a character was removed.
    std::function<void(int)> changeCallback;

protected:
    CMyInputText() = default;
    ~CMyInputText() override = default;

    bool canAttachWithIME() override;
    void didAttachWithIME() override {}
    bool canDetachWithIME() override;
    void didDetachWithIME() override {}
    void insertText(const char* text, size_t len) override;
    void deleteBackward() override;
    void controlKey(cocos2d::EventKeyboard::KeyCode) override {}
    const std::string& getContentText() override { return m_inputText; }

private:
    void showInput();
    void showPlaceholder();
    void placeCursor();

    std::string m_placeholder;
    std::string m_inputText;
    cocos2d::Sprite* m_cursor = nullptr;
    int m_maxLength = kDefaultMaxLength;
};
