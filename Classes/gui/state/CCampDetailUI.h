#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class CCamp;
class CCampFlagIcon;
class CCampFriendlyList;
class CGameElementList;
class CGameListVertical5;
class CGeneralHead;
class MyRichText;

namespace cocos2d::ui {
class Button;
class CheckBox;
class ImageView;
class Text;
} // namespace cocos2d::ui

// Everything the player may know of one camp: name, flag, leader, officials and figures, its relations and its
// technologies, with the camps to browse on the left and seven lists of what the camp holds. What a camp other
// than the player's shows depends on how well the player knows its capital.
class CCampDetailUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "camp_detailUi.csb";
    static constexpr int kFirstListButton = 1000;
    static constexpr int kListButtons = 7;
    static constexpr int kSummaryCells = 12;
    static constexpr int kEconomyLines = 6;
    static constexpr int kFirstTab = 100;

    static CCampDetailUI* getInstance();
    static void destroyInstance();

    void showCamp(const std::vector<CCamp*>& camps, CCamp* camp);
    void onCampRowSelected(CCamp* camp);
    void selectTab(int tab);
    // A relations header: the same column twice flips the remembered direction.
    void sortRelations(int column);
    void onListButton(int tag);
    void onClose();

    void onMouseEnter(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseLeave(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    CCamp* shownCamp() const { return m_camp; }
    int currentTab() const { return m_tab; }
    cocos2d::ui::Button* listButton(int tag) const;
    cocos2d::ui::Text* summaryText(int n) const;
    cocos2d::ui::Text* headerText(int tag) const;
    std::string economyText(int n) const;
    // The markup a balance line was last given.
    const std::string& economyMarkup(int n) const { return m_economyMarkup[static_cast<std::size_t>(n)]; }
    // The technology widget of an id (null when it has none).
    cocos2d::ui::ImageView* technologyWidget(int id) const;
    CCampFriendlyList* relationsList() const { return m_relations; }
    CGameListVertical5* browseList() const { return m_browse; }
    // The remembered relations column and direction.
    static int rememberedColumn();
    static bool rememberedDirection();

private:
    CCampDetailUI() = default;
    bool initScreen();
    bool initPages();
    void buildTechnologies();
    void fillSummary();
    void fillDetails();
    void fillEconomy();
    void setEconomyLine(int n, const std::string& markup);
    // The answer of a list: the detail screen of the first chosen element.
    void onListAnswer(CGameElementList* table, int button, int* keepOpen);

    CCamp* m_camp = nullptr;
    int m_tab = -1;
    int m_listButton = 0;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_header = nullptr;
    CGameListVertical5* m_browse = nullptr;
    CCampFlagIcon* m_flag = nullptr;
    CGeneralHead* m_leaderHead = nullptr;
    std::array<CGeneralHead*, 3> m_officials{};
    std::array<MyRichText*, kEconomyLines> m_economy{};
    std::array<std::string, kEconomyLines> m_economyMarkup;
    std::array<cocos2d::ui::CheckBox*, 3> m_tabs{};
    std::array<cocos2d::Node*, 3> m_pages{};
    CCampFriendlyList* m_relations = nullptr;
    std::map<int, cocos2d::ui::ImageView*> m_technologies;
    cocos2d::Node* m_tipPanel = nullptr;
};
