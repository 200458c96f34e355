#pragma once

#include "2d/CCLayer.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>
#include <string>

class CCity;
class CGameElementList;
class CGeneral;
class CGeneralHead;
class MyRichText;
struct TIllustrationInfo;

namespace cocos2d::ui {
class Button;
class ImageView;
class Text;
} // namespace cocos2d::ui

// One development order of the government page: an officer, a level 0..2 and its cost.
struct AffairsPanel {
    int order = 0;
    CGeneral* general = nullptr;
    int cost = 0;
    int level = 0;

    CGeneralHead* head = nullptr;
    cocos2d::ui::Text* ability = nullptr;
    cocos2d::ui::Text* name = nullptr;
    MyRichText* valueLine = nullptr;
    MyRichText* gainLine = nullptr;
    cocos2d::ui::Button* clear = nullptr;
    std::array<cocos2d::ui::Button*, 3> levels{};
    std::array<cocos2d::ui::Text*, 3> costs{};
    std::array<cocos2d::ui::ImageView*, 3> markers{};

    // The chosen level's button and marker stand out, the other two recede.
    void applyLevelStyles();
};

// The government page (tab page kind 0): the officers of one city on its five development orders
// (agriculture, business, irrigation, safety, defence), a level each, the costs against the city's money,
// and on confirm the persistent development works.
class CGovernmentAffairsUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr const char* kScreenFile = "internal_affairs.csb";
    static constexpr int kPageKind = 0;
    static constexpr int kOrders = 5;
    static constexpr int kAutoAssignTag = 7;
    static constexpr int kClearTag = 12;
    static constexpr int kAnnouncement = 90;

    static CGovernmentAffairsUI* getInstance();
    static void registerPage();
    static void unregisterPage();
    static void destroyInstance();

    // Rebuilds the panels from the city's running development works (the player's capital when the page
    // has no city) and raises the page.
    void open();

    void attachPage(int frameValue, CCity* city, int value2) override;
    void showPage(int tabIndex) override { open(); }
    void confirmPage(int tabIndex) override;
    void onMouseEnter(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseLeave(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;

    void onAutoAssignClicked(cocos2d::Ref* sender);
    void onGeneralHeadClicked(cocos2d::Ref* head);
    void onLevelClicked(cocos2d::Ref* button);
    void onClearClicked(cocos2d::Ref* button);
    void onGeneralChosen(CGameElementList* table, int answer, int* keepOpen);

    // The announcement's caption: text 9115 with the names of the panels' officers.
    std::string illustrationCaption() const;

    CCity* city() const { return m_city; }
    const AffairsPanel& panel(int order) const { return m_panels[static_cast<std::size_t>(order)]; }
    MyRichText* moneyLine() const { return m_moneyLine; }
    cocos2d::ui::Button* autoAssignButton() const { return m_autoAssign; }
    int currentOrder() const { return m_currentOrder; }
    // The sum of every panel's cost.
    int totalCost() const;

private:
    CGovernmentAffairsUI() = default;
    bool initPage();
    bool initPanel(int order);
    void refreshPanel(int order);
    void refreshPanels();
    void refreshMoneyLine();
    void refreshLevelCosts();
    void recordInitialAssignments();
    void updateConfirmButton();
    void setPanel(int order, CGeneral* general, int level);

    CCity* m_city = nullptr;
    int m_currentOrder = 0;
    std::array<AffairsPanel, kOrders> m_panels{};
    struct Assignment {
        CGeneral* general = nullptr;
        int money = 0;
    };
    std::array<Assignment, kOrders> m_initial{};
    cocos2d::Node* m_root = nullptr;
    cocos2d::ui::Button* m_autoAssign = nullptr;
    MyRichText* m_moneyLine = nullptr;
    cocos2d::ui::ImageView* m_tip = nullptr;
};
