#pragma once

#include "2d/CCLayer.h"
#include "game/GarrisonDismissal.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>
#include <string>
#include <vector>

class CArmyListVertical;
class CArmyUnit;
class CCity;
class CNumberInputdlgUI;
class MyRichText;
struct RichTextSegment;

namespace cocos2d::ui {
class Button;
class Text;
} // namespace cocos2d::ui

// The military integration page (tab page kind 6): soldiers of one garrison unit of the city go home to its
// people, the wounded first; the camp's leader loses a point of prestige for every 500 men.
class CIntegrationUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr const char* kScreenFile = "military_integration.csb";
    static constexpr int kPageKind = 6;
    static constexpr int kWholeUnitTag = 7;
    static constexpr int kNumberTag = 8;
    static constexpr int kBackdropTag = 1000;
    static constexpr int kQueryText = 8813;

    static CIntegrationUI* getInstance();
    static void registerPage();
    static void unregisterPage();
    static void destroyInstance();

    // The same steps as showPage, for the city the page holds (the player's capital when it holds none).
    void open();

    void attachPage(int frameValue, CCity* city, int value2) override;
    void showPage(int tabIndex) override { open(); }
    void confirmPage(int tabIndex) override;

    void onUnitSelected(void* unit);
    void onButtonClicked(cocos2d::Ref* button);
    void onAmountEntered(CNumberInputdlgUI* pad, int n);
    void onConfirmAnswered(int answer);
    void writeRowText(void* unit, int line, std::vector<RichTextSegment>& out) const;

    CCity* city() const { return m_city; }
    CArmyUnit* unit() const { return m_unit; }
    int amount() const { return m_amount; }
    // Units, soldiers and wounded the chosen amount would take.
    const GarrisonDismissal& preview() const { return m_preview; }
    int previewUnits() const { return m_previewUnits; }
    CArmyListVertical* list() const { return m_list; }
    cocos2d::ui::Button* button(int tag) const;
    std::string valueLineText(int node) const;

private:
    CIntegrationUI() = default;
    bool initPage();
    void fillUnitList();
    void previewAmount(int n);
    void refreshPanel();

    CCity* m_city = nullptr;
    CArmyUnit* m_unit = nullptr;
    int m_amount = 0;
    GarrisonDismissal m_preview;
    int m_previewUnits = 0;
    CArmyListVertical* m_list = nullptr;
    cocos2d::Node* m_root = nullptr;
    cocos2d::ui::Text* m_typeName = nullptr;
    std::array<MyRichText*, 5> m_lines{};
};
