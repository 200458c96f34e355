#pragma once

#include "city/MainScreenLinks.h"
#include "game/TurnServices.h"

#include "2d/CCLayer.h"

namespace cocos2d {
namespace ui {
class Button;
class ImageView;
class Text;
} // namespace ui
} // namespace cocos2d
namespace cocostudio::timeline {
class ActionTimeline;
}

class CCampFlagIcon;
class CCamp;
class CCity;

// The campaign's controls over the big map: the turn button with its continue marker, the day-length button,
// the day dial and the date, the status panel of the acting camp or the day, and the satrap panel. The turn
// loop and the main screen call it through their links; it is kept for the run once made.
class CBigMapUI : public cocos2d::Layer, public IBigMapCalls, public mainscreen::IBigMap {
public:
    static constexpr const char* kScreenFile = "res/layers/maxmapui.csb";
    static constexpr int kMarkerTag = 99;

    // Null when the screen file cannot be read; the next call tries again.
    static CBigMapUI* getInstance();
    static CBigMapUI* existing();
    static void destroyInstance();

    bool init() override;

    // A loaded game: the date listener (once), the day length back to step 1.
    void loadMapResources();
    void releaseMapResources();
    bool resourcesLoaded() const { return m_loaded != 0; }

    // mainscreen::IBigMap
    void openMapUI() override;
    void closeMapUI() override;
    void enableBackButtonOnFirstDay() override;
    void setSatrapPanel(CCity* city) override;
    void setSatrapPanelLockBack(CCity* city) override;
    void disableBackButton();

    // IBigMapCalls
    void showCampTurn(CCamp* camp) override { focusCamp(camp); }
    void setContinueMarker(bool shown) override;
    void refreshContinueControl() override { showStatusText(); }
    void setTurnButtonEnabled(bool enabled) override;
    void clearSatrapPanel() override { setSatrapPanel(nullptr); }
    void setCityAreaBlink(CCity*, bool) override {}
    void markEventCity(CCity* city) override;
    void clearCityMarks() override;

    void focusCamp(CCamp* camp);
    void showStatusText();
    void setDate(unsigned year, unsigned month, unsigned day) override;
    void onTurnDay(unsigned year, unsigned month, unsigned day);

    // Handlers; a null sender is a call from the program (no sound where the sound belongs to the click).
    void onTurnButton(cocos2d::Ref* sender);
    void onSpeedButton(cocos2d::Ref* sender);
    void onBackButton(cocos2d::Ref* sender);

    int speedStep() const { return m_speedStep; }
    cocos2d::ui::Button* turnButton() const { return m_turnButton; }
    cocos2d::ui::Button* backButton() const { return m_backButton; }
    cocos2d::ui::ImageView* speedPicture() const { return m_speedPicture; }
    cocos2d::Node* markerHost() const { return m_markerHost; }
    cocos2d::Node* dayDial() const { return m_dayDial; }
    cocostudio::timeline::ActionTimeline* dialTimeline() const { return m_dialTimeline; }
    cocos2d::ui::Text* dateText() const { return m_dateText; }
    cocos2d::ui::Text* dayText() const { return m_dayText; }
    cocos2d::ui::Text* statusText() const { return m_statusText; }
    cocos2d::ui::Text* prestigeText() const { return m_prestige; }
    CCampFlagIcon* statusFlag() const { return m_statusFlag; }

private:
    CBigMapUI() = default;
    ~CBigMapUI() override;

    void bindTurnArea(cocos2d::Node* panel);
    void bindStatusPanel(cocos2d::Node* panel);
    void bindSatrapPanel(cocos2d::Node* panel);
    void hideStatusParts();

    cocos2d::Node* m_root = nullptr;
    cocos2d::ui::Button* m_backButton = nullptr;
    cocos2d::ui::Text* m_dateText = nullptr;
    CCampFlagIcon* m_satrapFlag = nullptr;
    cocos2d::ui::Text* m_prestige = nullptr;
    cocos2d::ui::Text* m_notoriety = nullptr;
    cocos2d::ui::Button* m_turnButton = nullptr;
    cocos2d::ui::Button* m_speedButton = nullptr;
    int m_speedStep = 0;
    cocos2d::ui::ImageView* m_speedPicture = nullptr;
    cocos2d::Node* m_markerHost = nullptr;
    cocos2d::Node* m_dayDial = nullptr;
    cocostudio::timeline::ActionTimeline* m_dialTimeline = nullptr;
    CCampFlagIcon* m_statusFlag = nullptr;
    cocos2d::ui::Text* m_statusText = nullptr;
    cocos2d::ui::Text* m_dayText = nullptr;
    CCamp* m_focusedCamp = nullptr;
    int m_loaded = 0;
};
