#pragma once

#include "2d/CCLayer.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/framework/CMouseProtocol.h"
#include "game/orders/Court.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CCamp;
class CCity;
class CCityListVertical;
class CGameElementList;
class CGameListVertical2;
class CGeneral;
class CGeneralHead;
class CGeneralListVertical;
class CItemListVertical;
class COfficial;
class MyRichText;
struct RichTextSegment;
struct TItemHolderRecord;

namespace cocos2d::ui {
class Button;
class CheckBox;
class ImageView;
class Text;
} // namespace cocos2d::ui

// The appointment page (tab page kind 26), in four modes by tab: the satraps of the camp's cities; the holders
// of the camp's ds, im and gov offices, chosen among the capital's officers; the official ranks of the camp's
// officers, which change at once and are only recorded (and put back unless confirmed); and rewards, an item
// of the storehouse given to an officer.
class CAppointmentUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr const char* kScreenFile = "appointment_ui.csb";
    static constexpr int kPageKind = 26;
    static constexpr int kModes = 4;
    static constexpr int kSatrapMode = 0;
    static constexpr int kCampOfficerMode = 1;
    static constexpr int kRankMode = 2;
    static constexpr int kRewardMode = 3;
    static constexpr int kAnnouncement = 28;
    static constexpr int kCaptionText = 2828;
    static constexpr int kPromotion = 67;
    static constexpr int kLeaveQueryText = 8659;
    static constexpr int kSlots = 3;
    static constexpr int kAutoAssignTag = 20;
    static constexpr int kDismissAllTag = 21;
    static constexpr int kFirstSortTag = 10;
    static constexpr int kEmptyRewardsTag = 839;

    // What a camp officer held when the ranks were last recorded, to put him back.
    using OfficeRecord = orders::TRankRecord;

    static CAppointmentUI* getInstance();
    static void registerPage();
    static void unregisterPage();
    static void destroyInstance();

    // Opens in the mode (0..3) with empty choices.
    void open(int mode);
    // A tab: asks first whether unconfirmed rank changes may go.
    void selectMode(int mode, bool silent);

    void showPage(int tabIndex) override { open(0); }
    void hidePage() override { m_records.clear(); }
    void resetPage() override { m_records.clear(); }
    void confirmPage(int tabIndex) override;
    void closePage(cocos2d::Ref* sender, int tabIndex) override { discardChanges(); }

    // Satraps.
    void onSatrapCityChosen(void* city);
    void onSatrapGeneralChosen(void* general);
    // Camp officers.
    void onOfficeHeadClicked(cocos2d::Ref* head);
    void onOfficeClearClicked(cocos2d::Ref* button);
    void onOfficeChosen(CGameElementList* table, int answer, int* keepOpen);
    // Ranks.
    void pickPositionHolder(void* office);
    void onPositionHolderChosen(CGameElementList* table, int answer, int* keepOpen);
    void onAutoAssignOfficesClicked();
    void onDismissAllClicked();
    void onSortClicked(int tag);
    void onLeaveAnswer(int answer);
    // Rewards.
    void onRewardItemChosen(void* element);
    void onRewardGeneralChosen(void* general);

    int mode() const { return m_mode; }
    // Slot 0 ds, 1 im, 2 gov.
    CGeneral* chosenHolder(int slot) const { return m_chosen[static_cast<std::size_t>(slot)]; }
    cocos2d::Node* modeNode(int mode) const { return m_modeNodes[static_cast<std::size_t>(mode)]; }
    cocos2d::ui::CheckBox* modeTab(int mode) const { return m_tabs[static_cast<std::size_t>(mode)]; }
    cocos2d::ui::Text* holderName(int slot) const { return m_names[static_cast<std::size_t>(slot)]; }
    CGeneralHead* head(int slot) const { return m_heads[static_cast<std::size_t>(slot)]; }
    cocos2d::ui::Button* clearButton(int slot) const { return m_clears[static_cast<std::size_t>(slot)]; }
    MyRichText* bonusLine(int slot, int line) const
    {
        return m_bonuses[static_cast<std::size_t>(slot)][static_cast<std::size_t>(line)];
    }
    CCityListVertical* satrapCities() const { return m_satrapCities; }
    CGeneralListVertical* satrapGenerals() const { return m_satrapGenerals; }
    CGameListVertical2* positionList() const { return m_positions; }
    CItemListVertical* rewardItems() const { return m_rewardItems; }
    CGeneralListVertical* rewardGenerals() const { return m_rewardGenerals; }
    cocos2d::ui::Button* rankButton(int tag) const;
    bool changesPending() const { return m_changesPending; }
    const std::vector<OfficeRecord>& officeRecords() const { return m_records; }
    // The caption of the announcement for the choices as they stand against the camp's holders.
    std::string campOfficerCaption() const;
    std::string satrapCaption() const;
    std::string promotionCaption() const;
    // The officers of the player's camp whose rank rose against the records (all ranked ones without records).
    std::vector<CGeneral*> promotedOfficers() const;

    // The mode-0 and mode-3 row texts, by line.
    void writeCityRowText(void* city, int line, std::vector<RichTextSegment>& out) const;
    void writeSatrapRowText(void* general, int line, std::vector<RichTextSegment>& out) const;
    void writeItemRowText(void* element, int line, std::vector<RichTextSegment>& out) const;
    void writeRewardGeneralRowText(void* general, int line, std::vector<RichTextSegment>& out) const;

private:
    CAppointmentUI();
    ~CAppointmentUI() override;
    bool initPage();
    bool initOfficePanel(int slot, cocos2d::Node* panel);
    bool initSatrapMode();
    bool initRankModes();
    bool initRewardMode();
    void applyMode(int mode);
    void enterMode(int mode);
    bool canLeaveMode();
    void discardChanges();
    void loadCampOfficers();
    void refreshCampOfficers();
    void refreshOfficeBonuses();
    // Carries out a change of ranks and shows the ranks anew, waiting for the confirm.
    void postRanks(const orders::TAppointmentOrder& order);
    void updateConfirmButton();
    void confirmCampOfficers();
    void confirmSatrap();
    void confirmRanks();
    void confirmReward();
    void fillSatrapCities();
    void fillSatrapCandidates();
    void clearSatrapChoice();
    void fillOfficialPositions();
    void clearPositionChoice();
    void recordOffices();
    void revertOffices();
    void clearRewardChoice();
    void fillRewardItems();
    void fillRewardGenerals();
    void giveReward();
    static CCamp* playerCamp();
    static CGeneral* campHolder(const CCamp* camp, int slot);

    int m_mode = 0;
    int m_pendingTab = -1;
    int m_currentSlot = 0;
    cocos2d::Node* m_root = nullptr;
    std::array<cocos2d::Node*, kModes> m_modeNodes{};
    std::array<cocos2d::ui::CheckBox*, kModes> m_tabs{};
    // Camp officers.
    std::array<CGeneral*, kSlots> m_chosen{};
    std::array<CGeneral*, kSlots> m_initial{};
    std::array<CGeneralHead*, kSlots> m_heads{};
    std::array<cocos2d::ui::Text*, kSlots> m_names{};
    std::array<std::array<cocos2d::ui::Text*, 3>, kSlots> m_columns{};
    std::array<std::array<MyRichText*, 3>, kSlots> m_bonuses{};
    std::array<cocos2d::ui::Button*, kSlots> m_clears{};
    // Satraps.
    CCityListVertical* m_satrapCities = nullptr;
    CGeneralListVertical* m_satrapGenerals = nullptr;
    CCity* m_satrapCity = nullptr;
    CGeneral* m_satrapGeneral = nullptr;
    // Ranks.
    CGameListVertical2* m_positions = nullptr;
    COfficial* m_position = nullptr;
    bool m_changesPending = false;
    int m_lastSortTag = -1;
    bool m_sortAscending = true;
    std::vector<OfficeRecord> m_records;
    // Rewards.
    CItemListVertical* m_rewardItems = nullptr;
    CGeneralListVertical* m_rewardGenerals = nullptr;
    cocos2d::ui::ImageView* m_emptyRewards = nullptr;
    std::vector<std::unique_ptr<TItemHolderRecord>> m_rewardElements;
    TItemHolderRecord* m_rewardItem = nullptr;
    CGeneral* m_rewardGeneral = nullptr;
};

// The order of reward candidates for an item: the ability the item's type names, lifted above every other by
// the special attribute its first effect names; higher first, equal keys by higher id, stable.
void rewardCandidateOrder(std::vector<CGeneral*>& candidates, int specialAttribute, int ability);
// The special attribute an item's first effect value names (0 for a value outside the table).
int rewardSpecialAttribute(int effectValue);
