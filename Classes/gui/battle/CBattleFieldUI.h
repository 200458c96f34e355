#pragma once

// The campaign's battle screen: the battle display over the battle map of a campaign fight. Opening a battle
// makes the battle-field manager that builds the corps and runs the map; the screen shows the battle days with
// the day's weather and wind and the five-day forecast, and its buttons end the battle or quit to the title.
// Made once and kept for the rest of the run.

#include "gui/battle/CBattleAllUiManager.h"

#include <functional>
#include <string>

class CBattleFieldManager;
class CCity;
class CCombatStatistics;
class CWork;

class CBattleFieldUI : public CBattleAllUiManager {
public:
    static constexpr int kDayText = 202;
    static constexpr int kQuitText = 8191;

    // Null when the display cannot be built (its screen file is missing or lacks a widget).
    static CBattleFieldUI* getInstance();

    // The weather picture of condition a (0..5) and the wind picture of condition b (0..8); null outside.
    static const char* weatherPicture(int a);
    static const char* windPicture(int b);

    // Opens a campaign battle after the caller has set resultDelegate; sideFlag 1 gives the player the first
    // work. The result reaches resultDelegate after the battle layer's step, never within this call.
    void openBattle(int mapIndex, int sideFlag, CWork* first, CWork* second, const std::string& fileName,
                    const std::string& battleName, int defence, int weatherArea, int fieldBattle, int cityLevel,
                    CCity* city, CCombatStatistics* statistics);
    void bringToFront();
    // 1 hides the screen; anything else shows it on top.
    void setHidden(int flag);
    // Text 202 with the day, the battle map's day step, and the day's two pictures.
    void setDay(int day);
    // Hides the screen and tears the battle down (every corps written back).
    void closeBattle();
    void hide();
    void setPanelShown(int flag);
    // Non-zero lets the battle's turn go on; 0 holds it while the campaign plays its part.
    void setTurnStop(int flag);
    int isTouchBlocked() const { return 0; }

    virtual void showForecast();
    virtual void hideForecast();
    virtual void requestEnd();
    virtual void closeInfoPanel();
    virtual void askQuitToTitle();

    void onWeatherClicked() override { showForecast(); }
    void onForecastClicked() override { hideForecast(); }

    CBattleFieldManager* manager = nullptr;
    std::function<void(int)> resultDelegate;
    int day = 0;
    int hiddenFlag = 0;
    // Rows the last forecast showed.
    int forecastShown = 0;

private:
    CBattleFieldUI() = default;
    void showConditions(cocos2d::Node* row, int forDay) const;
};
