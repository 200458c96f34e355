#pragma once

#include <array>
#include <functional>
#include <vector>

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

class CAbilityListVertical;
class CCampFlagIcon;
class CGameItem;
class CGameListVertical5;
class CGenaralFeatureList;
class CGeneral;
class CGeneralHead;
class CSkillListVertical;
class MyRichText;

namespace cocos2d::ui {
class Button;
class CheckBox;
class ImageView;
class ScrollView;
class Text;
class Widget;
} // namespace cocos2d::ui

// The one inspector of a general for the whole game (intelligence_gernaldetails.csb): a list of generals to
// browse on the left, a header (name, six-attribute chart, flag, portrait head), an information block and
// eight pages by tabs: attributes, skills, features, (the file's own page), portrait and equipment, profile
// and family, relations, biography. Built once; every opening rebuilds its content from the general shown.
class CGernalDetailsUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "res/layers/intelligence_gernaldetails.csb";
    static constexpr int kPages = 8;
    static constexpr int kEquipSlots = 6;

    // Built on first use; a screen file without one of its nodes stops the program, so this is never null.
    static CGernalDetailsUI* getInstance();

    // The screens this one hands over to, installed by them: the family tree (opened on the general after his
    // clan was numbered) and the treasure page's equipment change (general, slot, and what to call when it is
    // done). Without one the button does nothing more.
    static std::function<void(CGeneral*)> familyTreeOpener;
    static std::function<void(CGeneral*, int slot, std::function<void()> done)> equipmentChangeOpener;

    // Opens on the general, the browse list given (read only); allowChange lets the equipment page offer its
    // change buttons for the player's generals.
    void showGeneral(const std::vector<CGeneral*>& generals, CGeneral* general, bool allowChange);
    void onGeneralSelected(void* general);
    void refreshAll();
    void refreshHeader();
    void refreshPages();
    void selectPage(int n);
    void showAttributeGroup(int n);
    void showSkillGroup(int n);
    void onCloseButton(cocos2d::Ref* sender);
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override;
    void close();

    // ---- profile, family, relations
    // The layout of the platform's language, set when the screen is built.
    void applyPlatformLanguage(int language);
    void onFamilyButton(cocos2d::Ref* sender);
    void onRelationButton(cocos2d::Ref* sender);
    // ---- equipment
    void onEquipSlotClicked(cocos2d::Ref* icon);
    void onChangeEquipment(cocos2d::Ref* button);
    void onToggleEquipSlots(cocos2d::Ref* sender);
    void showItemDetails(CGeneral* general, CGameItem* item, int slot);
    // ---- portrait
    void onPortraitVariant(int variant);
    void showPortraitOverlay();
    void hidePortraitOverlay();

    // The treasure page sets this after opening the screen: closing after a change started here goes back to
    // the capital's city frame.
    void setReturnToTreasure(bool on) { m_returnToTreasure = on; }

    // ---- what tests and the render checks read
    CGeneral* getGeneral() const { return m_general; }
    int shownPage() const;
    bool changeAllowed() const { return m_changeAllowed; }
    bool changePossible() const { return m_changePossible; }
    int chosenVariant() const { return m_variant; }
    cocos2d::Node* pageNode(int n) const { return m_pages[std::size_t(n)]; }
    cocos2d::ui::CheckBox* pageTab(int n) const { return m_tabs[std::size_t(n)]; }
    cocos2d::ui::CheckBox* attributeTab(int n) const { return m_attributeTabs[std::size_t(n)]; }
    cocos2d::ui::CheckBox* skillTab(int n) const { return m_skillTabs[std::size_t(n)]; }
    const std::vector<int>& attributeRows() const { return m_attributeRows; }
    const std::vector<int>& skillRows() const { return m_skillRows; }
    CGameListVertical5* generalList() const { return m_list; }
    CAbilityListVertical* abilityList() const { return m_abilities; }
    CSkillListVertical* skillList() const { return m_skills; }
    // 4: the corner's cross; 5: the "Close" button.
    cocos2d::ui::Button* closeButton(int tag) const;
    cocos2d::ui::Text* nameText() const { return m_name; }
    cocos2d::ui::Text* infoText(int child) const;
    CGeneralHead* familyHead(int slot) const { return m_familyHeads[std::size_t(slot)]; }
    cocos2d::ui::Text* familyName(int slot) const { return m_familyNames[std::size_t(slot)]; }
    cocos2d::Node* familySlot(int slot) const { return m_familySlots[std::size_t(slot)]; }
    cocos2d::Node* familyButton(int tag) const;
    cocos2d::Node* equipSlot(int slot) const { return m_slots[std::size_t(slot)].node; }
    cocos2d::ui::ImageView* slotIcon(int slot) const { return m_slots[std::size_t(slot)].icon; }
    cocos2d::ui::ImageView* slotMarker(int slot) const { return m_slots[std::size_t(slot)].marker; }
    cocos2d::ui::Button* changeButton(int slot) const { return m_slots[std::size_t(slot)].change; }
    cocos2d::Node* setBlock() const { return m_setBlock; }
    cocos2d::Node* setBonusRow(int row) const { return m_setRows[std::size_t(row)]; }
    cocos2d::Node* equipSkillBlock() const { return m_equipSkillBlock; }
    cocos2d::Node* equipLevelRow(int k) const { return m_levelRows[std::size_t(k)]; }
    cocos2d::ui::Text* itemName() const { return m_itemName; }
    cocos2d::Node* upgradedPanel() const { return m_upgraded; }
    cocos2d::Node* standardPortrait() const { return m_portrait; }
    cocos2d::ui::ImageView* upgradedPicture() const { return m_mainPicture; }
    cocos2d::ui::CheckBox* variantBox(int v) const { return m_variantBoxes[std::size_t(v)]; }
    cocos2d::Node* enlargeButton() const { return m_enlarge; }
    cocos2d::Node* portraitOverlay() const { return m_overlay; }

private:
    // The portrait and equipment page, which the portrait part and the treasure part both fill.
    static constexpr int kEquipPage = 4;

    struct TSlot {
        cocos2d::Node* node = nullptr;
        cocos2d::ui::ImageView* icon = nullptr;
        cocos2d::ui::Text* level = nullptr;
        cocos2d::ui::ImageView* marker = nullptr;
        cocos2d::Node* frame = nullptr;
        cocos2d::ui::Button* change = nullptr;
        std::array<cocos2d::Node*, 3> stars{};
    };

    CGernalDetailsUI() = default;
    bool init() override;
    void findHeader();
    void findPages();
    void buildRowLists();
    void buildFamilyPages();
    void buildRelationSlots();
    void buildEquipmentSlots();
    void buildItemPanel();
    void buildPortrait();
    void createGeneralList();
    void refreshInformation();
    void refreshProfile();
    void refreshFamily();
    void refreshRelations();
    void refreshBiography();
    void refreshEquipment(CGeneral* general);
    void refreshPortrait();
    void showStandardPortrait();
    void showUpgradedPortrait();
    void selectSlot(int slot);
    void fillItemRows(const CGameItem* item);
    void fillItemSet(CGeneral* general, const CGameItem* item);
    void fillEquipSkill(CGeneral* general, const CGameItem* item);
    void showRelativeHead(CGeneral* general, int slot);
    void clearRelativeSlot(int slot);
    void showRelativesTable(const std::vector<CGeneral*>& generals);
    void setTabs(const std::vector<cocos2d::ui::CheckBox*>& tabs, int n);

    CGeneral* m_general = nullptr;
    bool m_changeAllowed = false;
    bool m_changePossible = false;
    bool m_returnToTreasure = false;
    bool m_changeStarted = false;
    int m_variant = 0;

    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    CGameListVertical5* m_list = nullptr;
    CCampFlagIcon* m_flag = nullptr;
    CGeneralHead* m_head = nullptr;
    cocos2d::Node* m_chart = nullptr;
    cocos2d::ui::Text* m_name = nullptr;
    cocos2d::Node* m_info = nullptr;
    std::array<cocos2d::ui::CheckBox*, kPages> m_tabs{};
    std::array<cocos2d::Node*, kPages> m_pages{};
    std::vector<cocos2d::ui::CheckBox*> m_attributeTabs;
    std::vector<cocos2d::ui::CheckBox*> m_skillTabs;
    cocos2d::ui::Text* m_attributeCaption = nullptr;
    cocos2d::ui::Text* m_skillCaption = nullptr;
    cocos2d::ui::ScrollView* m_attributeScroll = nullptr;
    cocos2d::ui::ScrollView* m_skillScroll = nullptr;
    CAbilityListVertical* m_abilities = nullptr;
    CSkillListVertical* m_skills = nullptr;
    std::vector<int> m_attributeRows;
    std::vector<int> m_skillRows;

    CGenaralFeatureList* m_features = nullptr;
    cocos2d::Node* m_profileInner = nullptr;
    cocos2d::Node* m_relationInner = nullptr;
    // Slots 0..2 spouses, 3..7 children, 8..20 friends, enemies and mortal enemies, 21..22 sworn brothers.
    static constexpr int kRelativeSlots = 23;
    std::array<cocos2d::Node*, kRelativeSlots> m_familySlots{};
    std::array<CGeneralHead*, kRelativeSlots> m_familyHeads{};
    std::array<cocos2d::ui::Text*, kRelativeSlots> m_familyNames{};
    std::array<cocos2d::ui::Widget*, 3> m_biography{};

    std::array<TSlot, kEquipSlots> m_slots{};
    cocos2d::ui::ScrollView* m_itemPanel = nullptr;
    cocos2d::ui::ImageView* m_itemFrame = nullptr;
    cocos2d::ui::Text* m_itemName = nullptr;
    cocos2d::ui::ImageView* m_slotFrame = nullptr;
    std::array<cocos2d::ui::Text*, 3> m_bonusNames{};
    std::array<MyRichText*, 3> m_bonusValues{};
    std::array<cocos2d::ui::ImageView*, 2> m_skillRowImages{};
    std::array<cocos2d::ui::ImageView*, 2> m_effectRowImages{};
    cocos2d::Node* m_setBlock = nullptr;
    cocos2d::ui::Text* m_setName = nullptr;
    std::array<cocos2d::Node*, 2> m_setRows{};
    cocos2d::Node* m_equipSkillBlock = nullptr;
    cocos2d::ui::Text* m_equipSkillName = nullptr;
    std::array<cocos2d::Node*, 3> m_levelRows{};

    cocos2d::Node* m_portrait = nullptr;
    cocos2d::Node* m_upgraded = nullptr;
    cocos2d::ui::ImageView* m_mainPicture = nullptr;
    cocos2d::ui::ImageView* m_background = nullptr;
    std::array<cocos2d::ui::CheckBox*, 4> m_variantBoxes{};
    cocos2d::Node* m_enlarge = nullptr;
    cocos2d::Node* m_overlay = nullptr;
    cocos2d::ui::ImageView* m_bigPicture = nullptr;
    cocos2d::ui::ImageView* m_namePicture = nullptr;
};
