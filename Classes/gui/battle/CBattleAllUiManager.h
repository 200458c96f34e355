#pragma once

// The battle screen's heads-up display: it loads "battlefield.csb", keeps its groups and widgets, makes the
// widgets the file only reserves room for (camp flags, portraits, the battle log view, the talk-bubble texts)
// and binds the display's buttons. The campaign's battle screen and the battle test screen derive from it and
// supply the weather, forecast and end-phase actions.

#include "2d/CCLayer.h"
#include "map/IBattleHud.h"

#include <array>
#include <memory>
#include <string>

class CBattleComplexInfo;
class CTroopsComplexInfo;
class CWeaponTroopsComplexInfo;
class MyRichScrollView2;
class MyRichText;

namespace cocos2d {
namespace ui {
class Button;
class ImageView;
class Text;
class Widget;
} // namespace ui
} // namespace cocos2d

class CBattleAllUiManager : public cocos2d::Layer, public IBattleHud {
public:
    static constexpr const char* kScreenFile = "battlefield.csb";
    static constexpr int kBubbleRows = 20;
    static constexpr int kForecastRows = 5;
    static constexpr int kLogRows = 6;

    // The display made last; a new one takes the place at construction.
    static CBattleAllUiManager* getCurrent();
    // Makes this display the one the battle layer binds to (a new one takes the place at construction).
    void makeCurrent();

    // Whether the talk bubbles are shown (the battle's talk switch is clear); the options menu's third entry
    // switches it.
    static bool talkBubblesShown();
    static void setTalkBubblesShown(bool shown);

    // Loads the screen and binds it; false (with a log line naming the screen file and the first missing tag)
    // when the file cannot be loaded or lacks a widget the battle code looks up. Hidden at its end.
    bool BuildUI();
    // The same from a screen file given by its path.
    bool BuildUIFrom(const char* screenPath);

    virtual void onOptionsClicked();
    virtual void onOrdersClicked();
    virtual void onAppointClicked();
    virtual void onWeatherClicked() {}
    virtual void onForecastClicked() {}
    virtual void onEndPhaseClicked() {}

    // IBattleHud.
    cocos2d::Node* InfoGroup() const override { return infoGroup; }
    cocos2d::Node* ButtonGroup() const override { return buttonGroup; }
    cocos2d::Node* TroopGroup() const override { return troopGroup; }
    cocos2d::Node* EndGroup() const override { return endGroup; }
    cocos2d::Node* LogGroup() const override { return logGroup; }
    cocos2d::Node* ForecastGroup() const override { return forecastGroup; }
    cocos2d::Node* BubbleGroup() const override { return bubbleGroup; }
    float WindowCoverScale() const override;
    void SetResultMarkup(const char* markup) override;
    void CloseQueryBox() override;
    bool MenuOpen() const override { return menuOpen == 1; }
    void SetMenuOpen(bool open) override { menuOpen = open ? 1 : 0; }
    void OpenBattlePanels() override;
    IBattleInfoPanel* InfoPanel() const override;
    IBattleTroopPanel* TroopPanel() const override;
    IBattleTroopPanel* WeaponPanel() const override;
    void SetBubbleText(int row, const std::string& text) override;
    float BubbleTextRight(int row) const override;
    CBattleComplexInfo* ComplexInfo() const { return m_info.get(); }
    CTroopsComplexInfo* TroopsInfo() const { return m_troops.get(); }
    CWeaponTroopsComplexInfo* WeaponInfo() const { return m_weapons.get(); }

    cocos2d::Node* root = nullptr;
    cocos2d::Node* group0 = nullptr;
    cocos2d::Node* group1 = nullptr;
    cocos2d::Node* infoGroup = nullptr;
    cocos2d::Node* buttonGroup = nullptr;
    cocos2d::Node* troopGroup = nullptr;
    cocos2d::Node* endGroup = nullptr;
    cocos2d::Node* logGroup = nullptr;
    cocos2d::Node* forecastGroup = nullptr;
    cocos2d::Node* bubbleGroup = nullptr;
    cocos2d::Node* sideBoxA = nullptr;
    cocos2d::Node* sideBoxB = nullptr;
    cocos2d::Node* mapHolder = nullptr;
    cocos2d::Node* infoPanel = nullptr;
    cocos2d::ui::Text* roundText = nullptr;
    cocos2d::ui::ImageView* currentWeatherIcon = nullptr;
    cocos2d::ui::ImageView* currentWindIcon = nullptr;
    cocos2d::Node* panel10000 = nullptr;
    cocos2d::ui::Widget* forecastPanel = nullptr;
    std::array<cocos2d::Node*, kForecastRows> forecastRows{};
    cocos2d::ui::Button* endPhaseButton = nullptr;
    MyRichText* extraText = nullptr;
    int menuOpen = 0;
    MyRichScrollView2* logView = nullptr;
    std::array<MyRichText*, kBubbleRows> bubbleTexts{};

protected:
    CBattleAllUiManager();
    ~CBattleAllUiManager() override;

private:
    std::unique_ptr<CBattleComplexInfo> m_info;
    std::unique_ptr<CTroopsComplexInfo> m_troops;
    std::unique_ptr<CWeaponTroopsComplexInfo> m_weapons;

    void dropPanels();
    bool takeGroups();
    void bindButtons();
    void makeWidgets();
    void openMenu(int group, const std::array<int, 3>& texts);
};
