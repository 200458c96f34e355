#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <vector>

namespace cocos2d {
class Label;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace cocos2d

// The help page about custom scenarios (scriptHelp_ui.csb): a title and three paragraphs, one under the other.
// Built once, kept in the public layer, shown and hidden.
class CScriptHelpUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kTitleTag = 2;
    static constexpr int kParagraphsTag = 10;
    static constexpr int kCloseTag = 20;
    static constexpr int kParagraphWidth = 1500;
    static constexpr int kParagraphGap = 30;

    // Null when the screen file cannot be loaded (a later call tries again).
    static CScriptHelpUI* getInstance();
    static void destroyInstance();

    void open();
    void onCloseClicked(cocos2d::Ref* sender);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    cocos2d::ui::Text* title() const { return m_title; }
    cocos2d::ui::Button* closeButton() const { return m_close; }
    const std::vector<cocos2d::Label*>& paragraphs() const { return m_paragraphs; }

private:
    CScriptHelpUI() = default;
    bool initScreen();
    void fillHelpTexts();

    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_container = nullptr;
    cocos2d::ui::Text* m_title = nullptr;
    cocos2d::ui::Button* m_close = nullptr;
    std::vector<cocos2d::Label*> m_paragraphs;
};
