#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

namespace cocos2d {
class Ref;
namespace ui {
class Button;
class ImageView;
} // namespace ui
} // namespace cocos2d

// The title menu: a slowly scrolling background, the version text and a column of buttons (load, new game,
// settings and the other screens, the editor tools and quitting). Created anew on every entry of the title
// menu and owned by its scene.
class CLaunchUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kBackground = "res/elements/a1/new_login_08.png";
    static constexpr float kScrollSeconds = 0.03f;
    static constexpr float kScrollStep = 2.f;

    static CLaunchUI* create();

    bool init() override;
    // Prepares the menu for showing: buttons, no campaign, the user id, and the tutorial question when there
    // is no save and no tutorial level.
    void refresh();

    void resetBackground();
    void scrollBackground(float dt = 0.f);

    void onLoadGame(cocos2d::Ref* sender);
    void onNewGame(cocos2d::Ref* sender);
    // The settings screen with the tabs of the title menu.
    void onSettings(cocos2d::Ref* sender);
    void onExitGame(cocos2d::Ref* sender);
    void onExitAnswer(int answer);
    void onTools(cocos2d::Ref* sender);
    void onCloseTools(cocos2d::Ref* sender);
    // A tool of the tools panel: 1 the general editor, 2 the face editor, others only the sound.
    void onToolButton(int tag);
    // Closes the tools panel when it is open: off the open-screen stack and out of the public layer.
    void closeToolsPanel();

    cocos2d::ui::ImageView* backgroundPicture(int index) const { return m_pictures[index]; }
    cocos2d::Node* toolsPanel() const { return m_tools; }
    cocos2d::ui::Button* button(int tag) const;

protected:
    CLaunchUI() = default;

private:
    void bindButtons();
    void updateButtonVisibility();
    void playTitleMusic();

    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_backgroundPanel = nullptr;
    cocos2d::Node* m_buttonPanel = nullptr;
    cocos2d::ui::ImageView* m_pictures[2] = {nullptr, nullptr};
    cocos2d::Node* m_tools = nullptr;
};
