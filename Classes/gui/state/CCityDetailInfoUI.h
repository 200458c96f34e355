#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>
#include <string>
#include <vector>

class CCampFlagIcon;
class CCity;
class CCityFeatureList;
class CGameListVertical5;
class CGeneralHead;
class MyRichText;

namespace cocos2d {
class Label;
namespace ui {
class Button;
class CheckBox;
class ImageView;
class Layout;
class Text;
} // namespace ui
} // namespace cocos2d

// Everything the player knows of one city, with a list of cities to browse on the left. What the city's
// information level does not reveal shows "***": the columns of the element table decide it, the screen
// never computes a hidden value itself.
class CCityDetailInfoUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "citydetailinfo.csb";
    static constexpr int kValueLines = 20;
    static constexpr int kPeopleButtonTag = 709;
    static constexpr int kUnitsButtonTag = 486;
    static constexpr int kBackTag = 2;
    static constexpr int kCloseTag = 3;
    static constexpr int kPopupTag = 742;
    static constexpr int kFirstBreakdownTag = 725;

    static CCityDetailInfoUI* getInstance();
    static void destroyInstance();

    // Fills the browse list with the cities, shows the city on tab 0 and opens the screen on top.
    void showCity(const std::vector<CCity*>& cities, CCity* city);
    void fillCity(CCity* city);
    void selectTab(int tab);
    // The breakdown of button 725..728 (money revenue and expense, food revenue and expense).
    void showBreakdown(CCity* city, cocos2d::ui::Button* button);
    void close();

    void onMouseEnter(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseLeave(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    CCity* currentCity() const { return m_city; }
    MyRichText* valueLine(int n) const { return m_lines[static_cast<std::size_t>(n)]; }
    cocos2d::ui::Text* headerText(int tag) const;
    cocos2d::ui::Button* panelButton(int tag) const;
    cocos2d::Node* page(int tab) const { return m_pages[static_cast<std::size_t>(tab)]; }
    cocos2d::Node* featureNotice() const { return m_featureNotice; }
    cocos2d::ui::Layout* popup() const { return m_popup; }
    CGameListVertical5* browseList() const { return m_browse; }
    // The words of a value line's runs.
    std::string lineText(int n) const;

private:
    CCityDetailInfoUI() = default;
    bool initScreen();
    bool initHeader();
    bool initPages();
    void fillHeader(CCity* city, int level);
    void fillValueLines(CCity* city, int level);
    void onPeopleButton();
    void onUnitsButton();

    CCity* m_city = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_header = nullptr;
    CGameListVertical5* m_browse = nullptr;
    CCampFlagIcon* m_flag = nullptr;
    CGeneralHead* m_satrap = nullptr;
    std::array<MyRichText*, kValueLines> m_lines{};
    std::array<cocos2d::ui::CheckBox*, 3> m_tabs{};
    std::array<cocos2d::Node*, 3> m_pages{};
    cocos2d::ui::Layout* m_popup = nullptr;
    cocos2d::Node* m_featureNotice = nullptr;
    CCityFeatureList* m_features = nullptr;
    cocos2d::Label* m_description = nullptr;
    cocos2d::Node* m_tipPanel = nullptr;
};
