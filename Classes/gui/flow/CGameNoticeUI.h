#pragma once

#include "2d/CCLayer.h"
#include "gui/flow/TitleInfoScreens.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>
#include <functional>

class MyRichScrollView2;

namespace cocos2d::ui {
class Button;
class ImageView;
class Layout;
class Text;
} // namespace cocos2d::ui

// The notice board: up to five notices of the notice server, one tab each; the selected one shows its caption
// over a scrolling body. It reads the notice client's list, so it shows whatever the last reply brought.
class CGameNoticeUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "gamenotice.csb";
    static constexpr int kTabs = 5;

    static CGameNoticeUI* getInstance();
    static void destroyInstance();
    // Has each notice reply refresh the board, creating it when needed.
    static void listenToNoticeReplies();

    // Opens on the first notice, asking for the list when it is empty.
    void show();
    // After a reply: the first notice again.
    void refreshNotices();
    void selectTab(int index);
    void onTabClicked(cocos2d::Ref* sender);
    void onCloseClicked(cocos2d::Ref* sender);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    int selectedTab() const { return m_selected; }
    cocos2d::ui::Layout* tab(int index) const;
    cocos2d::ui::Text* tabText(int index) const;
    cocos2d::Node* tabMark(int index) const;
    cocos2d::ui::Text* captionText() const { return m_nodes.caption; }
    MyRichScrollView2* body() const { return m_body; }
    cocos2d::ui::Button* closeButton() const { return m_nodes.close; }

    std::function<void()> onCloseCallback;

private:
    CGameNoticeUI() = default;
    ~CGameNoticeUI() override = default;
    bool initScreen();
    bool buildTabs();

    TitleInfoNodes m_nodes;
    int m_selected = -1;
    MyRichScrollView2* m_body = nullptr;
    cocos2d::ui::ImageView* m_picture = nullptr;
};
