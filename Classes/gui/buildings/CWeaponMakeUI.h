#pragma once

#include "general/ForgeTables.h"
#include "gui/pages/TabPageBase.h"

#include <array>
#include <string>
#include <vector>

class CCamp;
class CCity;
class CGameElementList;
class CGameItem;
class CGeneralHead;
struct CNpcInfo;
class MyRichScrollView2;
class MyRichText;

namespace cocos2d::ui {
class Button;
class CheckBox;
class ImageView;
class Layout;
class Text;
} // namespace cocos2d::ui

// The workshop's smith page (tab page kind 44): making an item from a recipe, melting three stored items
// into one, and (with content switch 5) the set refinement tab. Results are immediate: money comes from the
// capital of the player's camp, materials from its storehouse, and made items go there.
class CWeaponMakeUI : public TabPageBase<CWeaponMakeUI> {
public:
    static constexpr const char* kScreenFile = "weaponmakeui.csb";
    static constexpr int kPageKind = 44;
    static constexpr int kTabs = 3;
    static constexpr int kKinds = 3;
    static constexpr int kLevels = 4;
    static constexpr int kFusionSlots = 3;
    static constexpr int kReportKind = 6;
    static constexpr int kRefineContent = 5;
    static constexpr int kNoSmithText = 5202;
    static constexpr int kTopCapText = 71615;
    static constexpr int kNoRefineText = 81104;
    static constexpr const char* kEmptySlotPicture = "elements/a1/new_public_48.png";

    // The item types of a kind, in arrow order (empty outside 0..2).
    static const std::vector<int>& kindTypes(int kind);

    // ---- the page's entries
    // The frame's tab: a workshop NPC of the capital at random serves, else the no-smith talk.
    void showPage(int tabIndex) override;
    // A mission's entry with its own smith (null: the no-smith talk).
    void showWithNpc(CNpcInfo* npc);
    // A mission's smith: the workshop frame opens on this page for the capital, served by him.
    static void openForNpc(CNpcInfo* npc);
    void clearLog();

    // ---- widget events (the arrows tell the direction by tag: 1 back, else on)
    void onTabSelected(int tab, bool withSound);
    void onKindButton(int tag);
    void onTypeButton(int tag);
    void onLevelButton(int tag);
    void openFusionMaterials();
    void onFusionMaterialsChosen(CGameElementList* table);
    void showFusionChances();
    void hideFusionChances();
    // The refinement tab (arrows: tag 0 back, else on).
    void onRefineFilterButton(int tag);
    void openRefineItems();
    void onRefineItemChosen(CGameElementList* table);
    void chooseRefineItem(CGameItem* item);
    // The items the refinement table offers for the filter, in the set tables' order.
    static std::vector<CGameItem*> refineCandidates(int filter);
    // Which 0: all three materials held; 1..3: that one alone.
    bool hasRefineMaterials(int which) const;

    // ---- state
    int visibleTab() const;
    int kind() const { return m_kind; }
    int typeIndex() const { return m_typeIndex; }
    int selectedType() const;
    int level() const { return m_level; }
    int mode() const { return m_mode; }
    CNpcInfo* npc() const { return m_npc; }
    const TForgeRule* recipe() const { return m_recipe; }
    int fusionSlot(int n) const { return m_slotIds[static_cast<std::size_t>(n)]; }
    void setFusionSlot(int n, int itemId);

    bool confirmAllowed() const override;

    // ---- what the tabs show
    std::string material1() const;
    std::string material2() const;
    std::string moneyMarkup() const { return m_moneyMarkup; }
    std::string rangeText() const;
    std::string extraText(int row, int column) const;
    std::string fusionRangeText() const;
    std::string chanceMarkup() const { return m_chanceMarkup; }
    int refineFilter() const { return m_filter; }
    CGameItem* refineItem() const { return m_refineItem; }
    std::string refineStarText() const;
    std::string refineAbilityValue(int row) const;
    std::string refineMoneyText() const;
    std::string refineCountText(int k) const;
    bool refineBadgeActive(int star) const { return m_badgeActive[static_cast<std::size_t>(star - 1)]; }
    int shownStars() const;
    std::vector<std::string> logLines() const { return m_log; }
    bool chancePopupShown() const;
    cocos2d::Node* root() const { return pageRoot(); }
    cocos2d::ui::CheckBox* tab(int n) const { return m_tabs[static_cast<std::size_t>(n)]; }
    cocos2d::ui::Button* kindButton(int tag) const { return tag == 1 ? m_kindPrev : m_kindNext; }
    cocos2d::ui::Button* typeButton(int tag) const { return tag == 1 ? m_typePrev : m_typeNext; }
    cocos2d::ui::Button* levelButton(int tag) const { return tag == 1 ? m_levelPrev : m_levelNext; }
    cocos2d::ui::ImageView* slotIcon(int n) const { return m_slotIcons[static_cast<std::size_t>(n)]; }
    cocos2d::ui::Button* chanceButton() const { return m_chanceButton; }
    cocos2d::ui::Layout* chancePopup() const { return m_chancePopup; }

    // The money a recipe costs: below 1 counts as nothing.
    static int recipeCost(const TForgeRule& rule);
    // The grade range the fusion tab shows for three inputs of a type (low, high), as the fusion's cap rule
    // lowers it; the capped flag tells whether five unique grade-10 items of the type already exist.
    static std::pair<int, int> fusionRange(const CGameItem* a, const CGameItem* b, const CGameItem* c, int itemType,
                                           bool capped);
    // Whether five or more unique grade-10 items of the type exist.
    static bool topGradeCapped(int itemType);
    // The grade chances of the pop-up, one line of text 9170 per grade above 0.
    static std::string fusionChanceMarkup(const TFusionWeights& weights);

protected:
    bool buildPage() override;
    void refreshPage() override;
    void onConfirm() override;

private:
    friend class TabPageBase<CWeaponMakeUI>;
    CWeaponMakeUI() = default;

    void resetAll();
    void refreshSelector();
    void refreshMaking();
    void refreshFusion();
    void makeWeapon();
    void fuseWeapons();
    void refineItemNow();
    void clearRefinePanel();
    void refreshRefine();
    const struct TUpgradeCostGroup* refineCost() const;
    bool buildRefinePanel();
    void appendLog(const std::string& line);
    void report(const std::string& line);
    bool campHasItem(int id, int n) const;
    bool materialHeld(int id, int n) const;
    void onTopCapClosed();
    static CCamp* playerCamp();
    static CCity* capital();
    std::string smithName() const;

    std::array<cocos2d::ui::CheckBox*, kTabs> m_tabs{};
    std::array<cocos2d::Node*, kTabs> m_panels{};
    cocos2d::Node* m_selectorBlock = nullptr;
    MyRichScrollView2* m_logView = nullptr;
    MyRichScrollView2* m_chanceView = nullptr;
    cocos2d::ui::Button* m_chanceButton = nullptr;
    cocos2d::ui::Layout* m_chancePopup = nullptr;
    CNpcInfo* m_npc = nullptr;
    CNpcInfo* m_nextSmith = nullptr;
    bool m_smithGiven = false;

    // The selector block.
    CGeneralHead* m_smithHead = nullptr;
    cocos2d::ui::Text* m_smithTitle = nullptr;
    cocos2d::ui::Text* m_smithName = nullptr;
    cocos2d::ui::Text* m_kindLabel = nullptr;
    cocos2d::ui::Button* m_kindPrev = nullptr;
    cocos2d::ui::Button* m_kindNext = nullptr;
    cocos2d::ui::Text* m_kindName = nullptr;
    cocos2d::ui::Text* m_typeLabel = nullptr;
    cocos2d::ui::Button* m_typePrev = nullptr;
    cocos2d::ui::Button* m_typeNext = nullptr;
    cocos2d::ui::ImageView* m_typeIcon = nullptr;
    int m_kind = 0;
    int m_typeIndex = 0;
    int m_mode = 0;

    // The making tab.
    cocos2d::ui::Text* m_levelLabel = nullptr;
    cocos2d::ui::Text* m_levelName = nullptr;
    cocos2d::ui::Button* m_levelPrev = nullptr;
    cocos2d::ui::Button* m_levelNext = nullptr;
    cocos2d::ui::Text* m_materialsLabel = nullptr;
    cocos2d::ui::Text* m_material1 = nullptr;
    cocos2d::ui::Text* m_material2 = nullptr;
    cocos2d::ui::Text* m_moneyLabel = nullptr;
    MyRichText* m_moneyText = nullptr;
    cocos2d::ui::Text* m_chanceLabel = nullptr;
    cocos2d::ui::Text* m_chanceText = nullptr;
    cocos2d::ui::Text* m_resultLabel = nullptr;
    cocos2d::ui::Text* m_rangeText = nullptr;
    std::array<std::array<cocos2d::ui::Text*, 3>, 3> m_extraRows{};
    int m_level = 0;
    const TForgeRule* m_recipe = nullptr;
    std::string m_moneyMarkup;

    // The fusion tab.
    std::array<cocos2d::ui::ImageView*, kFusionSlots> m_slotIcons{};
    std::array<cocos2d::ui::Text*, kFusionSlots> m_slotCaptions{};
    std::array<int, kFusionSlots> m_slotIds{-1, -1, -1};
    cocos2d::ui::Text* m_fusionChanceLabel = nullptr;
    cocos2d::ui::Text* m_fusionChanceText = nullptr;
    cocos2d::ui::Text* m_fusionRangeLabel = nullptr;
    cocos2d::ui::Text* m_fusionRangeText = nullptr;
    std::string m_chanceMarkup;

    // The refinement tab.
    CGeneralHead* m_refineHead = nullptr;
    cocos2d::ui::Text* m_refineSmith = nullptr;
    cocos2d::ui::Text* m_filterName = nullptr;
    cocos2d::ui::ImageView* m_refineIcon = nullptr;
    cocos2d::ui::Text* m_refineName = nullptr;
    std::array<cocos2d::ui::ImageView*, 3> m_stars{};
    std::array<cocos2d::ui::ImageView*, 3> m_materialIcons{};
    std::array<cocos2d::ui::Text*, 3> m_materialCounts{};
    std::array<cocos2d::ui::Text*, 3> m_materialNames{};
    cocos2d::ui::Text* m_refineMoney = nullptr;
    cocos2d::ui::Text* m_refineChance = nullptr;
    cocos2d::ui::Text* m_starText = nullptr;
    std::array<cocos2d::ui::Text*, 3> m_abilityNames{};
    std::array<cocos2d::ui::Text*, 3> m_abilityValues{};
    cocos2d::Node* m_skillPanel = nullptr;
    cocos2d::ui::Text* m_skillName = nullptr;
    std::array<cocos2d::ui::Text*, 3> m_skillTitles{};
    std::array<cocos2d::ui::ImageView*, 3> m_badges{};
    std::array<cocos2d::ui::Text*, 3> m_skillDescs{};
    std::array<bool, 3> m_badgeActive{};
    CGameItem* m_refineItem = nullptr;
    int m_filter = 0;

    std::vector<std::string> m_log;
};
