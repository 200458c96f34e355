#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <string>

namespace cocos2d::ui {
class Button;
class Text;
} // namespace cocos2d::ui

// A message box with a title, a message and one close button. The right button does not close it: the player
// has to acknowledge the message.
class CGameErrorUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "game_error_ui.csb";
    static constexpr int kTitleTag = 10;
    static constexpr int kMessageTag = 11;
    static constexpr int kCloseTag = 20;
    // It stands above the screens shown with it.
    static constexpr int kRaise = 100;

    static CGameErrorUI* getInstance();
    static void destroyInstance();

    // A second show while it is open replaces both texts and raises it again.
    void show(const std::string& message, const std::string& title);
    void onClose();

    cocos2d::ui::Text* titleText() const { return m_title; }
    cocos2d::ui::Text* messageText() const { return m_message; }
    cocos2d::ui::Button* closeButton() const { return m_close; }

private:
    CGameErrorUI() = default;
    ~CGameErrorUI() override = default;
    bool initBox();

    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::ui::Text* m_title = nullptr;
    cocos2d::ui::Text* m_message = nullptr;
    cocos2d::ui::Button* m_close = nullptr;
};
