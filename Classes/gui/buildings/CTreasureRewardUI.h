#pragma once

#include "gui/pages/TabPageBase.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CCamp;
class CGameItem;
class CGeneral;
class CGeneralListVertical;
class CItemListVertical;
class MyRichText;
struct CampItemEntry;
struct RichTextSegment;
struct TItemHolderRecord;

namespace cocos2d::ui {
class Button;
class Text;
} // namespace cocos2d::ui

// The treasure page (tab page kinds 22 and 23): the player hands storehouse items to the camp's officers
// with a preview of what the gift changes, and lets two buttons award treasures and suits on their own. Menu
// row 21 opens it in treatment mode, where only the ill and the medicines that cure them are listed.
class CTreasureRewardUI : public TabPageBase<CTreasureRewardUI> {
public:
    static constexpr const char* kScreenFile = "treasure_reward.csb";
    static constexpr int kPageKind = 22;
    static constexpr int kSecondPageKind = 23;
    static constexpr int kPersonnelRow = 14;
    static constexpr int kTreatmentRow = 21;
    static constexpr int kDetailsRow = 32;
    static constexpr int kRewardRow = 33;
    static constexpr int kPreviewRows = 16;

    // What the confirm button leads to for a general and an item.
    enum class GiveStep {
        Nothing,         // no general or no item
        AskReplace,      // the slot is taken: equip, keep in the bag or cancel
        AskOutsideGroup, // a weapon he does not fight with into a free slot: hand it over unequipped?
        RefuseCard,      // a summoning card for anybody but the ruler
        Give,            // handed over and equipped or used
    };
    // Both kinds give this page; the second is its caption in the single-page frame of row 33.
    static void registerPages(bool on);

    static GiveStep confirmStep(const CGeneral* general, const CGameItem* item);
    // Weapon types that fight alike share a group.
    static int weaponGroup(int type);
    static bool sameWeaponGroup(int a, int b) { return weaponGroup(a) == weaponGroup(b); }
    static bool isStackableConsumable(const CGameItem* item);
    static bool isSummonCard(const CGameItem* item);
    static bool isTreasure(const CGameItem* item);
    // Effects the page applies once per gift, whatever the count.
    static bool isOncePerGiftEffect(int kind);

    // The preview's maps for a general, the item and how many of it: ability index to change, skill to state
    // (0 lost, 1 gained, 2 kept), effect kind to value; and the relation and loyalty rows.
    struct Preview {
        std::map<int, int> abilities;
        std::map<int, int> skills;
        std::map<int, int> effects;
        int relationNow = 0;
        int relationAfter = 0;
        int loyaltyNow = 0;
        int loyaltyAfter = 0;
    };
    static Preview previewOf(const CGeneral* general, const CGameItem* item, int count);

    // Another screen (the general details) chooses the officer and the slot before opening the page.
    void setPreselection(CGeneral* general, int slot);
    // Opened by a desk command in the single-page frame: reward mode on row 33, treatment on row 21.
    void showDirect(int mode);
    void setOnGiven(std::function<void(CGeneral*)> callback) { m_onGiven = std::move(callback); }

    void attachPage(int frameValue, CCity* city, int value2) override;
    void resetPage() override;
    bool confirmAllowed() const override;

    // The steps the lists, buttons and boxes call, public for the journeys and tests.
    void onGeneralSelected(CGeneral* general);
    void onItemSelected(TItemHolderRecord* record);
    void onCountEntered(int count);
    void onReplaceAnswer(int answer);
    void onOutsideGroupAnswer(int answer);
    void onAutoAwardClicked();
    void onAutoSuitClicked();
    void onAutoAwardAnswer(int answer);
    void onAutoSuitAnswer(int answer);
    void onPanelToggle();
    void confirmGive();
    void giveItem(bool equip);
    bool hasAutoAwardCandidates() const;
    bool hasSuitCandidates() const;

    bool treatmentMode() const { return m_treatmentMode; }
    CGeneral* selectedGeneral() const { return m_selectedGeneral; }
    CGameItem* selectedItem() const { return m_selectedItem; }
    int selectedCount() const;
    int giveCount() const { return m_giveCount; }
    CGeneralListVertical* generalList() const { return m_generalList; }
    CItemListVertical* itemList() const { return m_itemList; }
    cocos2d::ui::Button* autoAwardButton() const { return m_autoAward; }
    cocos2d::ui::Button* autoSuitButton() const { return m_autoSuit; }
    cocos2d::ui::Button* panelButton() const { return m_panelButton; }
    cocos2d::Node* previewPanel() const { return m_panel; }
    // The words preview row 0..15 shows ("" for a hidden row), the summary and the count text.
    std::string previewRowText(int row) const;
    bool previewRowShown(int row) const;
    std::string summaryText() const;
    std::string countText() const;
    // The officers and the item records listed now, in list order.
    std::vector<CGeneral*> listedGenerals() const;
    std::vector<TItemHolderRecord*> listedItems() const;
    TItemHolderRecord* listedRecordOf(const CGameItem* item) const;

protected:
    bool buildPage() override;
    void refreshPage() override;
    void onConfirm() override { confirmGive(); }

private:
    friend class TabPageBase<CTreasureRewardUI>;
    CTreasureRewardUI() = default;

    CCamp* camp() const;
    const CampItemEntry* selectedEntry() const;
    void rebuildGeneralList();
    void refreshGeneralList();
    void fillGenerals(const std::vector<CGeneral*>& listed, bool sort);
    void afterGeneralChosen();
    void rebuildItemList(bool sortByInterest);
    void refreshPreview();
    void writeGeneralRow(void* element, int line, std::vector<RichTextSegment>& out) const;
    void writeItemRow(void* element, int line, std::vector<RichTextSegment>& out) const;
    void speak(const CGeneral* speaker, int generalId, const std::string& words) const;
    void afterAutoHandOut();

    CGeneralListVertical* m_generalList = nullptr;
    CItemListVertical* m_itemList = nullptr;
    cocos2d::ui::Button* m_autoAward = nullptr;
    cocos2d::ui::Button* m_autoSuit = nullptr;
    cocos2d::ui::Button* m_panelButton = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::ui::Text* m_countLabel = nullptr;
    MyRichText* m_summary = nullptr;
    std::array<MyRichText*, 8> m_textRows{};
    std::array<cocos2d::Node*, kPreviewRows> m_rowNodes{};
    std::array<float, kPreviewRows> m_rowY{};
    std::array<std::string, kPreviewRows> m_rowWords{};
    std::string m_summaryWords;

    CGeneral* m_selectedGeneral = nullptr;
    // The chosen item, not its storehouse line: a gift that returns an old item adds a line and may move the
    // others, while the item itself stays where the item manager keeps it.
    CGameItem* m_selectedItem = nullptr;
    int m_giveCount = 0;
    CGeneral* m_presetGeneral = nullptr;
    int m_presetSlot = -1;
    bool m_treatmentMode = false;
    std::function<void(CGeneral*)> m_onGiven;
    std::vector<std::unique_ptr<TItemHolderRecord>> m_records;
};
