#pragma once

// The troop panel of the battle screen: for the fighting unit under the mouse its two generals, soldiers,
// army type and class, its five combat values as the damage formulas compute them, morale, energy,
// experience, weapon and boat, up to nine buff pictures, the general skills its generals can use and the main
// general's special skill. The player expands and collapses it; every battle starts collapsed.

#include "map/IBattlePanels.h"

#include <array>

class CGeneralHead;
class CMapSprite;

namespace cocos2d {
class Node;
namespace ui {
class Button;
class ImageView;
class Text;
} // namespace ui
} // namespace cocos2d

class CTroopsComplexInfo : public IBattleTroopPanel {
public:
    static constexpr int kBadges = 19;
    static constexpr int kBuffIcons = 9;
    static constexpr float kBadgeRowWidth = 1570.0f;
    static constexpr float kBadgeRowDrop = 65.0f;
    static constexpr float kBadgeGap = 12.0f;

    // Clears the player's choice: the panel starts collapsed.
    CTroopsComplexInfo();

    void Init() override;
    void ShowTile(const CMapTile* tile) override;
    void SetSideEmblems(const std::string& pictureA, const std::string& pictureB) override;
    bool IsShown() const override { return detailsShown != 0; }

    // The player's choice to show the troop panel; the expand and collapse buttons set it.
    static bool PanelExpanded();
    void SetExpanded(bool expanded);

    // The buff picture of a buff type ("" none), for the troop panel or the weapon panel.
    static const char* BuffPicture(int buffType, bool weaponPanel);
    // Whether a unit is shown on the troop panel at all (side, hiding, class and type).
    static bool ShowsUnit(const CMapSprite& unit);
    // The five values as shown: short attack, short defence, destroy, long attack, long defence.
    static std::array<int, 5> CombatValues(const CMapSprite& unit);

    cocos2d::Node* panel = nullptr;
    cocos2d::ui::Button* expandButton = nullptr;
    cocos2d::ui::Button* collapseButton = nullptr;
    CGeneralHead* mainHead = nullptr;
    CGeneralHead* viceHead = nullptr;
    cocos2d::ui::ImageView* classIcon = nullptr;
    cocos2d::Node* appointMark = nullptr;
    cocos2d::ui::Text* mainName = nullptr;
    cocos2d::ui::Text* viceName = nullptr;
    cocos2d::ui::Text* typeName = nullptr;
    std::array<cocos2d::ui::Text*, 5> values{};
    cocos2d::ui::Text* moraleText = nullptr;
    cocos2d::ui::Text* energyText = nullptr;
    cocos2d::ui::Text* experienceText = nullptr;
    cocos2d::ui::Text* weaponText = nullptr;
    cocos2d::ui::Text* boatText = nullptr;
    cocos2d::ui::Text* soldiersText = nullptr;
    std::array<cocos2d::ui::ImageView*, kBadges> badges{};
    std::array<cocos2d::ui::Text*, kBadges> badgeTexts{};
    cocos2d::ui::ImageView* specialBadge = nullptr;
    cocos2d::ui::Text* specialText = nullptr;
    cocos2d::Node* spareBadge = nullptr;
    std::array<cocos2d::ui::ImageView*, kBuffIcons> buffIcons{};
    cocos2d::ui::ImageView* sideEmblemA = nullptr;
    cocos2d::ui::ImageView* sideEmblemB = nullptr;
    cocos2d::Node* sameClanMark = nullptr;
    cocos2d::Node* mark238 = nullptr;
    int detailsShown = 0;

protected:
    // Fills the icons with the pictures of the unit's buffs in list order; the number shown.
    int ShowBuffIcons(const CMapSprite& unit, bool weaponPanel);
    // The army type's name and the class picture left of it.
    void ShowTypeName(const CMapSprite& unit, const char* classPicture);
    void LayoutBadges(const CMapSprite& unit);
    void Hide();
};
