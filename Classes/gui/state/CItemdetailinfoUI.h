#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>
#include <string>
#include <vector>

class CCampFlagIcon;
class CGameItem;
class CGameListVertical5;
class CGeneralHead;
class MyRichText;

namespace cocos2d {
class Label;
namespace ui {
class ImageView;
class Text;
} // namespace ui
} // namespace cocos2d

// Everything about one item: icon, name, cost and price, type and level, description, its owner as far as
// the player's intelligence reaches, its bonuses and its set, beside the list of the table's items to browse.
// It hands nothing back.
class CItemdetailinfoUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "itemdetailinfo.csb";
    static constexpr int kAbilityRows = 3;
    static constexpr int kChipRows = 2;
    // The attribute panel's groups.
    enum Group { kAbilities = 0, kSkills = 1, kEffects = 2, kItemSet = 3 };

    static CItemdetailinfoUI* getInstance();
    static void destroyInstance();
    // Where the item lists' icons open the details (the window's screens install it; the headless run has
    // none); remove puts back none.
    static void installItemListOpener();
    static void removeItemListOpener();

    // Fills the browse list with the items in the order given, the item chosen, shows its details and opens.
    void showItem(const std::vector<CGameItem*>& items, CGameItem* item);
    void showDetails(CGameItem* item);
    // Sound 0 from the OK button, 1 from the close button and the right mouse button.
    void close(int sound);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;

    CGameItem* shownItem() const { return m_item; }
    CGameListVertical5* browseList() const { return m_browse; }
    cocos2d::ui::ImageView* iconImage() const { return m_icon; }
    cocos2d::ui::Text* nameText() const { return m_name; }
    cocos2d::ui::Text* costText() const { return m_cost; }
    cocos2d::ui::Text* priceText() const { return m_price; }
    cocos2d::ui::Text* ownerCampText() const { return m_ownerCamp; }
    cocos2d::ui::ImageView* gradeBadge() const { return m_badge; }
    // The picture style the badge took at the last showing; -1 while it is hidden.
    int badgeStyle() const { return m_badgeStyle; }
    cocos2d::Label* descriptionLabel() const { return m_description; }
    CGeneralHead* ownerHead() const { return m_head; }
    CCampFlagIcon* ownerFlag() const { return m_flag; }
    cocos2d::ui::Text* ownerNameText() const { return m_ownerName; }
    cocos2d::ui::Text* ownerStandingText() const { return m_standing; }
    cocos2d::ui::Text* typeText() const { return m_type; }
    cocos2d::ui::Text* levelText() const { return m_level; }
    cocos2d::Node* group(int n) const;
    cocos2d::ui::Text* abilityName(int row) const;
    std::string abilityValue(int row) const;
    // The text of row 1 or 2 of the skills, effects or set group.
    cocos2d::ui::Text* chipText(int group, int row) const;
    cocos2d::ui::Text* setNameText() const;

private:
    CItemdetailinfoUI() = default;
    bool initScreen();
    bool findNodes();
    void showOwner(const CGameItem& item);
    void showBonuses(const CGameItem& item);
    void showItemSet(const CGameItem& item);

    CGameItem* m_item = nullptr;
    CGameListVertical5* m_browse = nullptr;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_attributes = nullptr;
    cocos2d::ui::ImageView* m_icon = nullptr;
    cocos2d::ui::Text* m_name = nullptr;
    cocos2d::ui::Text* m_cost = nullptr;
    cocos2d::ui::Text* m_price = nullptr;
    cocos2d::ui::Text* m_ownerCamp = nullptr;
    cocos2d::ui::ImageView* m_badge = nullptr;
    int m_badgeStyle = -1;
    cocos2d::Label* m_description = nullptr;
    CGeneralHead* m_head = nullptr;
    CCampFlagIcon* m_flag = nullptr;
    cocos2d::ui::Text* m_ownerName = nullptr;
    cocos2d::ui::Text* m_standing = nullptr;
    cocos2d::ui::Text* m_type = nullptr;
    cocos2d::ui::Text* m_level = nullptr;
    std::array<MyRichText*, kAbilityRows> m_abilityValues{};
};
