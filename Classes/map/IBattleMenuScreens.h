#pragma once

// The screens the battle's command menu opens, which live above the battle map: the element tables, the
// query box, the settings, the details screens and the talk-bubble switch of the battle display. The screens
// install the real ones at start-up; without them the menu's lists and questions open nothing.

#include <functional>
#include <string>
#include <vector>

namespace cocos2d::ui {
class Button;
}

class CMapSprite;

class IBattleMenuScreens {
public:
    using Closed = std::function<void(int)>;
    virtual ~IBattleMenuScreens() = default;

    // A menu button's look: style 109 for an entry that acts, 110 for one that opens a page.
    virtual void StyleMenuButton(cocos2d::ui::Button* button, int style) = 0;
    // The generals of the battle in the main element table; a row opens the general's details.
    virtual void ShowGeneralList(const std::vector<int>& generalIds, Closed closed) = 0;
    // A troop of the table: the unit and the camp and city its side's general marches for (-1 for none).
    struct TroopRow {
        CMapSprite* unit = nullptr;
        int campId = -1;
        int cityId = -1;
    };
    // The units' troops in the unit table.
    virtual void ShowTroopTable(const std::vector<TroopRow>& troops, Closed closed) = 0;
    // The army types in the army type table; a row opens the type's details.
    virtual void ShowArmyTypeList(const std::vector<int>& armyTypes) = 0;
    virtual void ShowSettings(int tabMask, Closed closed) = 0;
    // The query box with the general's portrait; answered tells 1 for yes. shown tells the box's visibility.
    virtual void ShowQuery(int generalId, const std::string& text, std::function<void(int)> answered, Closed shown) = 0;
    virtual void CloseQuery() = 0;
    // Flips the talk-bubble switch and tells whether bubbles are now shown.
    virtual bool ToggleTalkBubbles() = 0;
};

IBattleMenuScreens* battleMenuScreens();
IBattleMenuScreens* setBattleMenuScreens(IBattleMenuScreens* screens);
