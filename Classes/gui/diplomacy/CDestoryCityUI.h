#pragma once

#include "2d/CCLayer.h"
#include "city/WorldPickSession.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/pages/CComboProtocol.h"

#include <array>
#include <string>
#include <vector>

class CArmyUnit;
class CCity;
class CGeneral;
class CGeneralListVertical;
class MyRichText;
struct RichTextSegment;

namespace cocos2d::ui {
class Button;
}

// The destroying-a-city page (tab page kind 31): an idle officer of the capital, not its satrap, leads 300
// garrison soldiers against a city of another camp picked on the world screen.
class CDestoryCityUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr const char* kScreenFile = "destory_city_ui.csb";
    static constexpr int kPageKind = 31;
    static constexpr int kPickMode = 39;
    static constexpr int kIllustration = 111;
    static constexpr int kNoArmyText = 71899;

    static CDestoryCityUI* getInstance();
    static void registerPage();
    static void unregisterPage();
    static void destroyInstance();

    // The garrison slot a strike from the city takes its soldiers from (the camp AI's raid asks the same).
    static CArmyUnit* findStrikeArmy(CCity* city);
    static int getStrikeSoldiers();

    void showPage(int tabIndex) override;
    void confirmPage(int tabIndex) override;

    void chooseTarget(cocos2d::Ref* sender);
    void onTargetChosen(CCity* city);
    void onWorldClosed();
    void onGeneralSelected(CGeneral* general);
    void refreshList();
    void getRowTexts(void* element, int kind, std::vector<RichTextSegment>& out) const;
    std::string captionText() const;
    std::vector<CCity*> collectTargetCities() const;

    CCity* target() const { return m_target; }
    CGeneral* general() const { return m_general; }
    CGeneralListVertical* list() const { return m_list; }
    cocos2d::ui::Button* targetButton() const { return m_targetButton; }
    const WorldPickSession& session() const { return m_session; }
    std::string panelText(std::initializer_list<int> path) const;
    // The rich lines: 0 agriculture, 1 business, 2 irrigation, 3 relation, 4 chance, 5 soldiers.
    std::string lineText(int line) const;
    bool confirmAllowed() const;

private:
    CDestoryCityUI() = default;
    bool initPage();
    void refreshPanel();
    void updateConfirmButton();
    void setTargetButton(bool enabled);

    CCity* m_target = nullptr;
    CGeneral* m_general = nullptr;
    int m_moneyCost = 0;
    cocos2d::Node* m_root = nullptr;
    CGeneralListVertical* m_list = nullptr;
    cocos2d::ui::Button* m_targetButton = nullptr;
    std::array<MyRichText*, 6> m_lines{};
    WorldPickSession m_session;
};
