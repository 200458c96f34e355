#pragma once

#include <functional>
#include <string>

#include "2d/CCLayer.h"
#include "base/CCEventKeyboard.h"
#include "gui/framework/CMouseProtocol.h"

namespace cocos2d {
class EventListenerKeyboard;
namespace ui {
class Button;
class Text;
class TextField;
} // namespace ui
} // namespace cocos2d

struct TInputBoxInfo;

// The in-game multi-line text input (input_text_ui_2.csb): a title, a hint, a text field, OK and cancel.
// Enter confirms, Ctrl+V pastes. Only a non-empty text can be confirmed.
class CInputTextUI2 : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kFrameTag = 1;
    static constexpr int kOkTag = 2;
    static constexpr int kCancelTag = 3;
    static constexpr int kTitleTag = 5;
    static constexpr int kHintTag = 10;
    static constexpr int kFieldTag = 100;
    static constexpr int kTitleTextId = 8907;
    static constexpr int kHintTextId = 9034;

    static CInputTextUI2* getInstance();

    void showInputBox(const TInputBoxInfo& request);
    // The OK button: with the OK sound.
    void confirmInput();
    // The cancel button: with the cancel sound, no callback.
    void cancelInput();
    // Closes without sound or callback.
    void closeInput();
    void onKeyPressed(cocos2d::EventKeyboard::KeyCode key);
    void onKeyReleased(cocos2d::EventKeyboard::KeyCode key);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    cocos2d::ui::TextField* field() const { return m_field; }
    cocos2d::ui::Button* okButton() const { return m_ok; }
    cocos2d::ui::Text* titleLabel() const { return m_title; }
    cocos2d::ui::Text* hintLabel() const { return m_hint; }
    cocos2d::EventListenerKeyboard* keyboardListener() const { return m_keyboard; }

    // Copied from the request by the platform layer after showing.
    std::function<void(const std::string&)> resultCallback;

private:
    CInputTextUI2() = default;
    ~CInputTextUI2() override = default;
    bool initDialog();
    void updateOk();
    void confirm();
    void paste();
    void close();

    int m_maxLength = 12;
    cocos2d::ui::Button* m_ok = nullptr;
    cocos2d::ui::Button* m_cancel = nullptr;
    cocos2d::ui::Text* m_title = nullptr;
    cocos2d::ui::Text* m_hint = nullptr;
    cocos2d::ui::TextField* m_field = nullptr;
    bool m_ctrl = false;
    cocos2d::EventListenerKeyboard* m_keyboard = nullptr;
};
