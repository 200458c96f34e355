#pragma once

#include "2d/CCLayer.h"
#include "city/WorldPickSession.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/pages/CComboProtocol.h"

#include <array>
#include <string>
#include <vector>

class CCamp;
class CCity;
class CGameElementList;
class CGameItem;
class CGeneralHead;
class CNumberInputdlgUI;
struct CampItemEntry;

namespace cocos2d::ui {
class Button;
class ImageView;
class Slider;
class Text;
} // namespace cocos2d::ui

// The intrusion page (tab page kind 29): the camp of one of the special cities 108..114 paid in money, food
// and a stored item to raid a city next to its seat with up to six army units.
class CIntrusionUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr const char* kScreenFile = "intrusion_ui.csb";
    static constexpr int kPageKind = 29;
    static constexpr int kPickMode = 39;
    static constexpr int kSuccessText = 72069;
    static constexpr int kFailureText = 72070;

    static CIntrusionUI* getInstance();
    static void registerPage();
    static void unregisterPage();
    static void destroyInstance();

    void showPage(int tabIndex) override;
    void confirmPage(int tabIndex) override;

    // Mode 0 picks the intruder, mode 1 the target city.
    void pickOnMap(int mode);
    void onMapCityChosen(CCity* city);
    void onMapCancelled();
    void onMoneyEntered(int value);
    void onFoodEntered(int value);
    void onItemChosen(CGameElementList* table, int answer, int* keepOpen);
    void openMoneyInput();
    void openFoodInput();
    // The number pad from 0 to `most` (none below 0), starting at `current`, its answer to `entered`.
    void openAmountInput(int most, int current, int padKind, void (CIntrusionUI::*entered)(int));
    void openItemTable();
    std::vector<CCity*> collectPickCities(int mode) const;
    void setOffer(int money, int food, CampItemEntry* item);
    void setIntruder(CCamp* intruder) { m_intruder = intruder; }
    void setTarget(CCity* target) { m_target = target; }
    void refresh();
    float chance() const;

    CCamp* intruder() const { return m_intruder; }
    CCity* target() const { return m_target; }
    int money() const { return m_money; }
    int food() const { return m_food; }
    bool confirmAllowed() const;
    const WorldPickSession& session() const { return m_session; }
    cocos2d::ui::Button* targetButton() const { return m_targetButton; }
    // A Text of the right panel by its path below the panel.
    std::string rightText(std::initializer_list<int> path) const;

private:
    CIntrusionUI() = default;
    bool initPage();
    void reset();
    void updateConfirmButton();
    const CGameItem* item() const;

    CCamp* m_intruder = nullptr;
    CCity* m_target = nullptr;
    int m_money = 0;
    int m_food = 0;
    CampItemEntry* m_item = nullptr;
    int m_pickMode = 0;
    cocos2d::Node* m_root = nullptr;
    cocos2d::Node* m_left = nullptr;
    cocos2d::Node* m_right = nullptr;
    std::array<CGeneralHead*, 2> m_heads{};
    cocos2d::ui::Button* m_targetButton = nullptr;
    cocos2d::ui::ImageView* m_itemSlot = nullptr;
    cocos2d::ui::Slider* m_slider = nullptr;
    WorldPickSession m_session;
};
