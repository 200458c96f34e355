#pragma once

// The battle screen's information panel: both sides' camp flags, commanders, money, food and the rounds it
// lasts, units, generals and soldiers, a second commanding general of each side in its side box, the tile
// under the mouse, and the battle log with its show and hide buttons. It binds the widgets of the current
// display; the display makes one for every battle it opens.

#include "map/IBattlePanels.h"

#include <array>

class CCampFlagIcon;
class CGeneral;
class CGeneralHead;
class CMapLayer;
class MyRichScrollView2;

namespace cocos2d {
class Node;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace cocos2d

class CBattleComplexInfo : public IBattleInfoPanel {
public:
    // A side keeps three commander slots (the corps' commander and up to two marching generals); the first
    // two show.
    static constexpr int kSlots = 3;
    struct TSlot {
        const CGeneral* general = nullptr;
        int money = 0;
        int food = 0;
        float consumption = 1.0f;
        int soldiers = 0;
        int units = 0;
        int generals = 0;
    };
    struct TSide {
        std::array<TSlot, kSlots> slots;
        int count = 1;
    };

    // Binds the widgets of the current display; false when it has none.
    bool BindWidgets();

    void Refresh() override;
    void ShowTileInfo(const CMapTile* tile) override;
    void AppendMarkup(const std::string& markup) override;
    void AppendText(const std::string& text) override;
    void ClearLog() override;

    // The slots of both sides as the layer's units give them (what Refresh shows).
    void CollectSides(const CMapLayer& layer, std::array<TSide, 2>& sides) const;
    // The text of a tile's name and its height value.
    static int TileNameText(const CMapTile& tile);
    static int TileValue(const CMapTile& tile);
    // "food(rounds)" of a slot.
    static std::string FoodText(int food, float consumption);

    MyRichScrollView2* LogView() const { return logView; }

    cocos2d::ui::Text* titleText = nullptr;
    CCampFlagIcon* flagA = nullptr;
    CCampFlagIcon* flagB = nullptr;
    CGeneralHead* headA = nullptr;
    CGeneralHead* headB = nullptr;
    cocos2d::ui::Text* nameA = nullptr;
    cocos2d::ui::Text* nameB = nullptr;
    cocos2d::ui::Text* soldiersA = nullptr;
    cocos2d::ui::Text* soldiersB = nullptr;
    cocos2d::ui::Text* foodA = nullptr;
    cocos2d::ui::Text* foodB = nullptr;
    cocos2d::ui::Text* moneyA = nullptr;
    cocos2d::ui::Text* moneyB = nullptr;
    cocos2d::ui::Text* generalsA = nullptr;
    cocos2d::ui::Text* generalsB = nullptr;
    cocos2d::ui::Text* unitsA = nullptr;
    cocos2d::ui::Text* unitsB = nullptr;
    cocos2d::ui::Text* tileNameText = nullptr;
    cocos2d::ui::Text* tileValueText = nullptr;
    cocos2d::Node* logPanel = nullptr;
    MyRichScrollView2* logView = nullptr;
    cocos2d::ui::Button* closeLogButton = nullptr;
    cocos2d::ui::Button* openLogButton = nullptr;
    cocos2d::Node* boxA = nullptr;
    cocos2d::Node* boxB = nullptr;
    CGeneralHead* boxHeadA = nullptr;
    CGeneralHead* boxHeadB = nullptr;
    cocos2d::ui::Text* boxNameA = nullptr;
    cocos2d::ui::Text* boxNameB = nullptr;
    cocos2d::ui::Text* boxFoodA = nullptr;
    cocos2d::ui::Text* boxFoodB = nullptr;
    cocos2d::ui::Text* boxSoldiersA = nullptr;
    cocos2d::ui::Text* boxSoldiersB = nullptr;
    cocos2d::ui::Text* boxGeneralsA = nullptr;
    cocos2d::ui::Text* boxGeneralsB = nullptr;
    cocos2d::ui::Text* boxUnitsA = nullptr;
    cocos2d::ui::Text* boxUnitsB = nullptr;
    int shownOnce = 0;

private:
    void ShowLog(bool shown);
    void ShowSide(int side, const TSide& figures);
};
