#pragma once

#include "gui/pages/TabPageBase.h"

#include <array>
#include <string>
#include <vector>

class CCommonCellList;
class CGameItem;
class CGeneral;
class MyRichText;

namespace cocos2d::ui {
class Button;
class CheckBox;
class ImageView;
class Text;
} // namespace cocos2d::ui

// The children's tempering page (tab page kind 65, the hall building's second tab): a grown child of the
// player's camp is sent on a three-month job that makes the item of an empty tempering slot from a template,
// or raises the item of a slot by a star in one of two ways, paid from the capital's money.
class CLfg_JiYuanUI : public TabPageBase<CLfg_JiYuanUI> {
public:
    static constexpr const char* kScreenFile = "lfg_jiyuan.csb";
    static constexpr int kPageKind = 65;
    static constexpr int kSlotTypes = 4;
    static constexpr int kMaxStars = 4;
    static constexpr int kFirstChildId = 3000;
    static constexpr int kLastChildId = 7999;
    static constexpr int kGrownAge = 16;
    static constexpr int kFirstHallSkill = 147;

    // A grown child of the player's camp who may still be tempered (not every item at four stars).
    static bool isCandidate(const CGeneral* general);
    // The grown-child test of the hall and the monthly step, without the items' condition.
    static bool isGrownChildOfPlayer(const CGeneral* general);
    // The item of his tempering slot; an id naming no item counts as an empty slot.
    static CGameItem* slotItem(const CGeneral* general, int slotType);
    static bool allItemsMaxed(const CGeneral* general);

    void onGeneralSelected(CGeneral* general);
    void onSlotClicked(int slotType);
    void onBrowseClicked(int step);
    void onOptionClicked(int option);
    void startTempering();

    bool confirmAllowed() const override;
    const std::vector<int>& templates(int slotType) const { return m_templates[static_cast<std::size_t>(slotType)]; }
    CGeneral* selectedGeneral() const { return m_selected; }
    int slotType() const { return m_slotType; }
    int templateId() const;
    int option() const { return m_option; }
    std::vector<CGeneral*> listedGenerals() const;
    std::string templateName() const;
    std::string costWords() const;
    cocos2d::ui::CheckBox* optionBox(int option) const { return m_options[static_cast<std::size_t>(option)]; }
    cocos2d::ui::ImageView* slotIcon(int slotType) const { return m_slots[static_cast<std::size_t>(slotType)].icon; }
    cocos2d::ui::Button* browseButton(int step) const { return step < 0 ? m_previous : m_next; }
    CCommonCellList* list() const { return m_list; }
    std::string illustrationText() const;

protected:
    bool buildPage() override;
    void refreshPage() override;
    void onConfirm() override { startTempering(); }

private:
    friend class TabPageBase<CLfg_JiYuanUI>;
    CLfg_JiYuanUI() = default;

    struct Slot {
        cocos2d::ui::ImageView* icon = nullptr;
        cocos2d::ui::Text* level = nullptr;
        cocos2d::Node* levelBack = nullptr;
        cocos2d::Node* frame = nullptr;
        std::array<cocos2d::Node*, kMaxStars> stars{};
    };

    void buildTemplateLists();
    void fillGeneralList();
    void fillCell(void* element, cocos2d::Node* cell);
    void resetSlots();
    void resetDetail();
    void refreshSlotIcons();
    void showSlot(int slotType);
    void setOptionStates(bool enabled0, bool enabled1, bool enabled2);
    void showItem(const CGameItem& item);

    std::array<std::vector<int>, kSlotTypes> m_templates;
    std::array<Slot, kSlotTypes> m_slots;
    std::array<cocos2d::ui::CheckBox*, 3> m_options{};
    cocos2d::ui::Text* m_templateName = nullptr;
    cocos2d::ui::Button* m_previous = nullptr;
    cocos2d::ui::Button* m_next = nullptr;
    MyRichText* m_cost = nullptr;
    std::string m_costWords;
    cocos2d::ui::Text* m_itemName = nullptr;
    cocos2d::Node* m_detail = nullptr;
    cocos2d::Node* m_cellTemplate = nullptr;
    CCommonCellList* m_list = nullptr;
    CGeneral* m_selected = nullptr;
    CGeneral* m_jobGeneral = nullptr;
    int m_slotType = 0;
    int m_templateIndex = 0;
    int m_option = 0;
};
