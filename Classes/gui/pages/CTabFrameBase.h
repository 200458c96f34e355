#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"
#include "ui/UICheckBox.h"

#include <functional>
#include <vector>

class CCity;
struct TabPageDescriptor;

namespace cocos2d {
namespace ui {
class Button;
} // namespace ui
} // namespace cocos2d

// A tab's look by its state, its caption shrunk to stay inside the tab when the words are wider.
void applyTabStyle(cocos2d::ui::CheckBox* tab);

// What the two tab frames share: a row of seven tabs over the pages of a menu row, the standard buttons, the
// tip picture and the bookkeeping of the page shown.
class CTabFrameBase : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kTabs = 7;

    void setTabEnabled(int tab, bool enable);
    cocos2d::ui::Button* getButton(int index) const;

    void onMouseEnter(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseLeave(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;

    int currentIndex() const { return m_current; }
    const std::vector<TabPageDescriptor*>& pageList() const { return m_pages; }
    cocos2d::ui::CheckBox* tab(int index) const { return index >= 0 && index < kTabs ? m_tabs[index] : nullptr; }
    int frameValue() const { return m_frameValue; }

protected:
    using TabListener = std::function<void(cocos2d::Ref*, cocos2d::ui::CheckBox::EventType)>;

    // Tabs are the children tagged 1..7 of the row.
    void bindTabRow(cocos2d::Node* tabRow, const TabListener& listener);
    // The tip layer (tag 789 under root) lets touches through; its picture shows the tips.
    void bindTipLayer(cocos2d::Node* root);
    // Keeps the opening's arguments, forgets the page shown and shows one enabled tab per page of the list.
    void takePages(const std::vector<TabPageDescriptor*>& list, CCity* city, int frameValue, int value2);
    // Selects tab n (1-based) alone among the pages' tabs.
    void selectTabsFor(int n);
    // Hides the page shown, telling it so.
    void hideShownPage();
    // Resets and detaches every attached page; the frame shows none then.
    void dropPages(bool cleanup);
    bool hasCurrentPage() const { return m_current >= 0 && m_current < static_cast<int>(m_pages.size()); }

    cocos2d::ui::Button* m_buttons[3] = {nullptr, nullptr, nullptr};
    cocos2d::ui::CheckBox* m_tabs[kTabs] = {};
    cocos2d::Node* m_tipImage = nullptr;
    std::vector<TabPageDescriptor*> m_pages;
    int m_current = -1;
    CCity* m_city = nullptr;
    int m_frameValue = 0;
    int m_value2 = 0;
};
