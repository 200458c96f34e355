#pragma once

#include "2d/CCLayer.h"
#include "gui/flow/TitleInfoScreens.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>
#include <string>
#include <vector>

namespace cocos2d::ui {
class Button;
class ImageView;
class Layout;
class Text;
} // namespace cocos2d::ui

// A title with its lines: a tab of the contact page, or a block of its information list.
struct TContactEntry {
    int title = 0;
    std::vector<int> lines;
};

// The contact page of the title: tab 0 the contact rows and link buttons, laid out once by the language the
// game runs in, tab 1 a scrolling list of titled blocks. A link opens its address (a text of the language
// table named by the link's custom property) a moment after the click, so a burst of clicks opens one.
class CGameContactUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "gamecontact.csb";
    static constexpr int kLinkButtons = 5;
    static constexpr int kFirstLinkButton = 5;
    static constexpr float kLinkDelay = 0.1f;

    static CGameContactUI* getInstance();
    static void destroyInstance();

    void show();
    void selectTab(int index);
    void showSelectedPage();
    void onTabClicked(cocos2d::Ref* sender);
    void onLinkClicked(cocos2d::Ref* sender);
    void onInfoRowClicked(cocos2d::Ref* sender);
    void onCloseClicked(cocos2d::Ref* sender);
    void openPendingLink();
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;
    void onMouseScroll(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;

    int selectedTab() const { return m_selected; }
    const std::string& pendingLink() const { return m_pendingLink; }
    cocos2d::ui::Layout* tab(int index) const;
    cocos2d::ui::Text* captionText() const { return m_nodes.caption; }
    cocos2d::Node* page(int index) const;
    // A node of page 0 by its tag: the link rows 0 and 1, the icon rows 2 to 4, the buttons 5 to 9, label 20.
    cocos2d::Node* pageNode(int tag) const;
    cocos2d::ui::Layout* linkButton(int tag) const;

private:
    CGameContactUI() = default;
    ~CGameContactUI() override = default;
    bool initScreen();
    bool buildTabs();
    bool buildPages();
    void buildInfoList();
    void placeLinkButtons(int language);
    void beginOpenLink();
    void setLinkButtonsTouchable(bool on);
    static std::vector<TContactEntry> collectInfoEntries();
    static void layoutLinkRow(cocos2d::Node* row);
    static void layoutIconRow(cocos2d::Node* row);

    TitleInfoNodes m_nodes;
    int m_selected = -1;
    std::vector<TContactEntry> m_tabEntries;
    std::array<cocos2d::ui::Layout*, kLinkButtons> m_linkButtons{};
    std::string m_pendingLink;
    cocos2d::ui::ImageView* m_picture = nullptr;
};
