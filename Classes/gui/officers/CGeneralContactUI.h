#pragma once

#include "gui/elements/ElementRecords.h"
#include "gui/pages/TabPageBase.h"

#include <array>
#include <string>
#include <vector>

class CGameElementList;
class CGameItem;
class CGeneral;
class CGeneralHead;
class MyRichText;

namespace cocos2d::ui {
class Button;
class CheckBox;
class ImageView;
class Text;
class Widget;
} // namespace cocos2d::ui

// The contact page (tab page kind 20): three generals of one sex swear brotherhood, or a man and a woman marry,
// for one piece of a gift from the storehouse. Each gains, in the best abilities of the others, amounts rolled
// from the gift's level and shown before the frame's OK; the OK applies exactly those.
class CGeneralContactUI : public TabPageBase<CGeneralContactUI> {
public:
    static constexpr const char* kScreenFile = "generalcontactui.csb";
    static constexpr int kPageKind = 20;
    static constexpr int kBrotherhoodTab = 0;
    static constexpr int kMarriageTab = 1;
    static constexpr int kBrotherSlots = 3;
    static constexpr int kSpouseSlots = 2;
    static constexpr int kBrotherhoodLines = 6;
    static constexpr int kBrothersIllustration = 84;
    static constexpr int kSistersIllustration = 88;
    static constexpr int kMarriageIllustration = 85;
    static constexpr int kBrotherhoodGiftClass = 10;
    static constexpr int kMarriageGiftClass = 5;
    static constexpr int kMarriageGiftType = 29;

    struct Slot {
        CGeneral* general = nullptr;
        CGeneralHead* head = nullptr;
        cocos2d::ui::Text* name = nullptr;
        int ability[2] = {0, 0};
        int gain[2] = {0, 0};
    };

    // The desk's command 504 and every showing: the brotherhood tab, emptied.
    void selectBrotherhoodTab();
    void selectTab(int tab, bool clicked);
    int shownTab() const;

    // Who may fill a slot beside the generals already chosen in the tab's other slots (in slot order).
    static std::vector<CGeneral*> brotherCandidates(const std::vector<CGeneral*>& chosen);
    static std::vector<CGeneral*> spouseCandidates(const std::vector<CGeneral*>& chosen);
    // One roll of the gift level's weighted list: the brotherhood gain, or the marriage value before the charm.
    static int rollBrotherhoodValue(int giftLevel);
    static int rollMarriageValue(int giftLevel);
    // The marriage gain's factor by the couple's summed charm: 1 up to 120, toward 2 above.
    static float charmFactor(int charmSum);

    // A portrait of the tab clicked: the candidates' table opens.
    void onHeadClicked(int tab, int slot);
    // The candidates' table answered (result 1: closed).
    void onGeneralPicked(CGameElementList* table, int result);
    void openGiftTable(int tab);
    void onGiftPicked(CGameElementList* table, int result, int tab);
    void setGift(int itemId, int tab);
    void clearBrothers();
    void applyContact(int giftId);

    bool confirmAllowed() const override;
    const Slot& slot(int tab, int k) const;
    int clickedSlot() const { return m_clickedSlot; }
    int giftId() const { return m_giftId; }
    CGameItem* gift() const;
    std::string giftName(int tab) const;
    std::string lineWords(int tab, int line) const;
    cocos2d::ui::CheckBox* tabBox(int tab) const { return m_boxes[static_cast<std::size_t>(tab)]; }
    cocos2d::Node* tabPanel(int tab) const { return m_panels[static_cast<std::size_t>(tab)]; }
    CGeneralHead* head(int tab, int k) const { return slot(tab, k).head; }
    cocos2d::ui::Widget* giftWidget(int tab) const { return m_giftWidgets[static_cast<std::size_t>(tab)]; }
    cocos2d::ui::Button* clearGiftButton(int tab) const { return m_clearGift[static_cast<std::size_t>(tab)]; }
    cocos2d::ui::Button* clearBrothersButton() const { return m_clearBrothers; }
    // The caption of the contact's illustration: the brothers' or the couple's names.
    std::string brotherhoodCaption() const;
    std::string marriageCaption() const;

protected:
    CGeneralContactUI() = default;
    bool buildPage() override;
    void refreshPage() override;
    void onConfirm() override;

private:
    friend class TabPageBase<CGeneralContactUI>;

    bool buildTab(int tab);
    Slot* slots(int tab);
    int slotCount(int tab) const { return tab == kBrotherhoodTab ? kBrotherSlots : kSpouseSlots; }
    std::vector<CGeneral*> othersThan(int tab, int slot) const;
    void setSlotGeneral(int tab, int k, CGeneral* general);
    void resetTab(int tab);
    void refreshGains(int tab);
    void refreshBrotherhoodGains();
    void refreshMarriageGains();
    int rollBrotherhoodGain() const;
    int rollMarriageGain() const;

    std::array<Slot, kBrotherSlots> m_brothers{};
    std::array<Slot, kSpouseSlots> m_spouses{};
    std::array<MyRichText*, kBrotherhoodLines> m_brotherLines{};
    std::array<MyRichText*, kSpouseSlots> m_spouseLines{};
    std::array<cocos2d::ui::CheckBox*, 2> m_boxes{};
    std::array<cocos2d::Node*, 2> m_panels{};
    std::array<cocos2d::ui::Widget*, 2> m_giftWidgets{};
    std::array<cocos2d::ui::Text*, 2> m_giftNames{};
    std::array<cocos2d::ui::Button*, 2> m_clearGift{};
    cocos2d::ui::ImageView* m_giftIcon = nullptr;
    cocos2d::ui::Button* m_clearBrothers = nullptr;
    int m_clickedSlot = 0;
    int m_pickTab = kBrotherhoodTab;
    int m_giftId = -1;
    std::vector<TItemHolderRecord> m_giftRecords;
};
