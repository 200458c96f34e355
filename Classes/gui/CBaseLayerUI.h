#pragma once

#include "2d/CCLayer.h"
#include "gui/CMouseProtocol.h"
#include "ui/UICheckBox.h"

#include <vector>

class CCity;
struct TabPageDescriptor;

namespace cocos2d {
namespace ui {
class Button;
class ImageView;
} // namespace ui
} // namespace cocos2d

// The tab frame: a title picture, up to seven tabs over the pages of a menu row, confirm and close buttons.
// A singleton screen ("BaseLayer.csb") in the public layer.
class CBaseLayerUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kTabs = 7;

    static CBaseLayerUI* getInstance();
    static void destroyInstance();

    bool init() override;
    void openPages(int frameValue, int titlePicture, const std::vector<TabPageDescriptor*>& list, int tabIndex,
                   CCity* city, int value2);
    // The tabs' event callback; SELECTED is the player's click, which plays the confirm sound.
    void selectTab(cocos2d::Ref* tab, cocos2d::ui::CheckBox::EventType type);
    void confirmFrame(cocos2d::Ref* sender);
    // The extra and close buttons; with no page current nothing happens at all.
    void closeFrame(cocos2d::Ref* sender);
    void setTabEnabled(int tab, bool enable);
    cocos2d::ui::Button* getButton(int index) const;

    void onMouseEnter(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseLeave(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    int currentIndex() const { return m_current; }
    const std::vector<TabPageDescriptor*>& pageList() const { return m_pages; }
    cocos2d::ui::CheckBox* tab(int index) const { return index >= 0 && index < kTabs ? m_tabs[index] : nullptr; }
    int frameValue() const { return m_frameValue; }

private:
    CBaseLayerUI() = default;

    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_content = nullptr;
    cocos2d::ui::ImageView* m_titlePicture = nullptr;
    cocos2d::ui::Button* m_buttons[3] = {nullptr, nullptr, nullptr};
    cocos2d::ui::CheckBox* m_tabs[kTabs] = {};
    cocos2d::Node* m_tipImage = nullptr;
    std::vector<TabPageDescriptor*> m_pages;
    int m_current = -1;
    CCity* m_city = nullptr;
    int m_frameValue = 0;
    int m_value2 = 0;
};
