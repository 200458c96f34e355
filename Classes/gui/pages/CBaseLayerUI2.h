#pragma once

#include "gui/pages/CTabFrameBase.h"

#include <vector>

class CCity;
struct TabPageDescriptor;

namespace cocos2d {
namespace ui {
class ImageView;
class Text;
} // namespace ui
} // namespace cocos2d

// The building frame: the tabs of a menu row over a home page (the building, tab 0) and sub pages shown in a
// panel above it. Its close first returns from a sub page to the home page. A singleton screen
// ("BaseLayer2.csb") in the public layer.
class CBaseLayerUI2 : public CTabFrameBase {
public:
    // The dispatch page needs optional content 5.
    static constexpr int kDispatchPage = 63;

    static CBaseLayerUI2* getInstance();
    static void destroyInstance();

    bool init() override;
    void openPages(int frameValue, int titlePicture, int titleText, const std::vector<TabPageDescriptor*>& list,
                   int tabIndex, CCity* city, int value2);
    void onTabEvent(cocos2d::Ref* tab, cocos2d::ui::CheckBox::EventType type);
    void selectPage(int index);
    void confirmFrame(cocos2d::Ref* sender);
    void closeFrame(cocos2d::Ref* sender);
    // Back to the home page from a sub page; from the home page, closes the frame.
    void backOrClose();
    void setTabVisible(int tab, bool visible);
    void addToHolder(cocos2d::Node* node);

    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override { closeFrame(nullptr); }

    bool showsSubPage() const;

private:
    CBaseLayerUI2() = default;

    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_holder = nullptr;
    cocos2d::Node* m_subPanel = nullptr;
    cocos2d::Node* m_subBackdrop = nullptr;
    cocos2d::Node* m_homeContent = nullptr;
    cocos2d::Node* m_subContent = nullptr;
    cocos2d::Node* m_subNodes[2] = {nullptr, nullptr};
    cocos2d::ui::Text* m_subTitle = nullptr;
    cocos2d::ui::Text* m_frameTitle = nullptr;
    cocos2d::ui::ImageView* m_titlePicture = nullptr;
    unsigned char m_subPanelOpacity = 255;
    // The sub page's framed panel picture, taken off while the building's own page fills the frame.
    std::string m_subPanelPicture;
};
