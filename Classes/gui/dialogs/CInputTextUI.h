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
} // namespace ui
} // namespace cocos2d

class CMyInputText;
struct TInputBoxInfo;

// The in-game single-line text input (input_text_ui.csb): a prompt, an input-method field, OK and cancel.
// Enter confirms, Ctrl+V pastes. Only a non-empty text can be confirmed.
class CInputTextUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kFrameTag = 1;
    static constexpr int kOkTag = 2;
    static constexpr int kCancelTag = 3;
    static constexpr int kFieldHolderTag = 4;
    static constexpr int kPromptTag = 5;
    static constexpr int kClickAreaTag = 1002;
    static constexpr int kDefaultSpeaker = 9000;

    using ClipboardReader = std::function<std::string()>;

    static CInputTextUI* getInstance();

    void showInputBox(const TInputBoxInfo& request);
    void confirmInput();
    // Closes without any callback.
    void closeInput();
    // Tells the player in the talk box, as general 9000, that a text was refused.
    static void showWarning(int textId);
    void onKeyPressed(cocos2d::EventKeyboard::KeyCode key);
    void onKeyReleased(cocos2d::EventKeyboard::KeyCode key);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;
    // Where Ctrl+V reads the clipboard; the default asks the window.
    static void setClipboardReader(ClipboardReader reader);

    CMyInputText* field() const { return m_field; }
    cocos2d::ui::Button* okButton() const { return m_ok; }
    cocos2d::ui::Text* promptLabel() const { return m_prompt; }
    cocos2d::EventListenerKeyboard* keyboardListener() const { return m_keyboard; }

    // Copied from the request by the platform layer after showing.
    std::function<void(const std::string&)> resultCallback;

private:
    CInputTextUI() = default;
    ~CInputTextUI() override = default;
    bool initDialog();
    void updateOk();
    void paste();
    void close();

    CMyInputText* m_field = nullptr;
    int m_maxLength = 12;
    cocos2d::ui::Button* m_ok = nullptr;
    cocos2d::ui::Button* m_cancel = nullptr;
    cocos2d::ui::Text* m_prompt = nullptr;
    bool m_ctrl = false;
    cocos2d::EventListenerKeyboard* m_keyboard = nullptr;
};

// Whether the text is free of banned words. Only in simplified Chinese (language 6) is it searched; the text
// with every hit masked goes to masked.
bool isTextAllowed(std::string text, std::string& masked);
