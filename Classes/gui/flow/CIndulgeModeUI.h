#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <string>

class CAntiAddictionSystem;

namespace cocos2d::ui {
class Button;
class ImageView;
class Text;
} // namespace cocos2d::ui

// The play-time limit's parent mode: whether it is on, a switch behind the parent code, and a link to the
// regulator's page on the rules of play time. It shows and switches the play-time system of the shared top
// layer; without one parent mode reads off and the switch is disabled. Nothing opens it yet.
class CIndulgeModeUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "mode_control_ui.csb";
    // The regulator's page on the rules of play time.
    static constexpr const char* kRulesAddress = "https://www.varkelm.example/play-time-rules";

    static CIndulgeModeUI* getInstance();
    static void destroyInstance();

    void show();
    void refresh();
    void onToggleClicked(cocos2d::Ref* sender);
    void onRulesLinkClicked(cocos2d::Ref* sender);
    void onCloseClicked(cocos2d::Ref* sender);
    void onCodeEntered(const std::string& code);
    void onMessageAnswer(int answer);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    // The text id of the last message the screen gave; 0 before any.
    int lastMessage() const { return m_lastMessage; }
    cocos2d::ui::Text* statusText() const { return m_status; }
    cocos2d::ui::Button* modeButton() const { return m_modeButton; }
    cocos2d::ui::Text* modeCaption() const { return m_modeCaption; }
    cocos2d::ui::ImageView* parentModeMark() const { return m_mark; }

private:
    CIndulgeModeUI() = default;
    ~CIndulgeModeUI() override = default;
    bool initScreen();
    static CAntiAddictionSystem* playTime();
    void say(int textId);

    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::ui::Button* m_close = nullptr;
    cocos2d::ui::Button* m_modeButton = nullptr;
    cocos2d::ui::Text* m_status = nullptr;
    cocos2d::ui::Text* m_modeCaption = nullptr;
    cocos2d::ui::ImageView* m_mark = nullptr;
    int m_lastMessage = 0;
};
