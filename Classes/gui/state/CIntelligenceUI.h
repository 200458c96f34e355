#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/pages/CComboProtocol.h"

#include <array>
#include <string>

class CCity;
class CGameElementList;
class CGeneral;
class CGeneralHead;

namespace cocos2d::ui {
class Button;
class Text;
} // namespace cocos2d::ui

// The intelligence page (tab page kind 9): the camp's one standing intelligence order, an officer of the
// capital and 100..400 money a month, with the world map borrowed into the page and its city clicks taken
// over (a click labels the city with its information percent and opens its details).
class CIntelligenceUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr const char* kScreenFile = "intelligenceui.csb";
    static constexpr int kHelpGuide = 16;
    static constexpr int kPageKind = 9;
    static constexpr int kWorkType = 10;
    static constexpr int kIllustration = 113;
    static constexpr int kOptions = 4;

    static CIntelligenceUI* getInstance();
    static void registerPage();
    static void unregisterPage();
    static void destroyInstance();

    // Shows the page on the standing order; a second open while open keeps the world screen's delegates.
    void open();
    // Gives the delegates and the map back and hides the intelligence bars (nothing when not open).
    void close();

    void showPage(int tabIndex) override { open(); }
    // Another tab, or the frame's own page after the close button, gives the map back as a close does.
    void hidePage() override { close(); }
    void resetPage() override { close(); }
    void confirmPage(int tabIndex) override;

    void onCityChanged(CCity* city);
    void onCityClicked(CCity* city);
    void onGeneralHeadClicked();
    void onGeneralChosen(CGameElementList* table, int answer, int* keepOpen);
    void onClearClicked();
    void onOptionClicked(cocos2d::Ref* button);
    void selectGeneral(CGeneral* general);
    void selectOption(int option);
    std::string captionText() const;

    bool isOpen() const { return m_holding; }
    CGeneral* chosenOfficer() const { return m_officer; }
    int option() const { return m_option; }
    int amount() const { return (m_option + 1) * 100; }
    int intelGain() const { return m_gain; }
    bool confirmAllowed() const;
    cocos2d::Node* mapHolder() const { return m_mapHolder; }
    cocos2d::ui::Text* cityLabel() const { return m_label; }
    cocos2d::ui::Button* optionButton(int n) const { return m_options[static_cast<std::size_t>(n)]; }
    std::string panelText(int tag) const;

private:
    CIntelligenceUI() = default;
    bool initPage();
    void clipMapHolder();
    void refreshGain();
    void updateConfirmButton();
    CGeneral* runningOfficer() const;

    CGeneral* m_officer = nullptr;
    CGeneral* m_openedOfficer = nullptr;
    int m_openedMoney = 0;
    int m_option = 0;
    int m_gain = 0;
    bool m_holding = false;
    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_mapHolder = nullptr;
    // Shows the borrowed map only inside the page's map window.
    cocos2d::Node* m_mapView = nullptr;
    cocos2d::ui::Text* m_label = nullptr;
    CGeneralHead* m_head = nullptr;
    std::array<cocos2d::ui::Button*, kOptions> m_options{};
};
