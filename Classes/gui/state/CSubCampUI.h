#pragma once

#include "city/WorldPickSession.h"
#include "gui/elements/RecordCellText.h"
#include "gui/pages/TabPageBase.h"
#include "world/CSubcamp.h"

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

class CCamp;
class CCampFlagIcon;
class CCity;
class CGameElementList;
class CGeneral;
class CGeneralHead;
class MySlider;

namespace cocos2d::ui {
class Button;
class CheckBox;
class ScrollView;
class Text;
class Widget;
} // namespace cocos2d::ui

// The sub-camps of the player's camp (tab page kind 3): tab 0 forms a new sub-camp from cities of the main
// sub-camp picked on the world map, with a seat and four posts; tab 1 edits the six sub-camps' leaders,
// officers and cities, or dissolves them; tab 2 sets one sub-camp's policy, a preset kind or its own orders.
// Nothing reaches the camp before the frame's confirm.
class CSubCampUI : public TabPageBase<CSubCampUI> {
    friend class TabPageBase<CSubCampUI>;

public:
    static constexpr const char* kScreenFile = "subcampui.csb";
    static constexpr int kPageKind = 3;
    static constexpr int kSlots = 6;
    static constexpr int kNewPickMode = 64;
    static constexpr int kSlotPickMode = 37;
    static constexpr int kCustomKind = 4;

    // One sub-camp as tab 1 edits it: slot i is sub-camp i + 1, set while it has a seat.
    struct Slot {
        CCity* seat = nullptr;
        std::vector<CCity*> cities;
        std::array<CGeneral*, 4> officers{};
        cocos2d::Node* item = nullptr;
        CGeneralHead* head = nullptr;
        CCampFlagIcon* flag = nullptr;
    };

    static void destroyInstance();
    // The main screen's command: the page reset and on tab 0.
    void open();

    bool confirmAllowed() const override;
    void applyChanges();
    void selectTab(int tab);
    int currentTab() const { return m_tab; }

    // ---- tab 0
    void onCreateClicked();
    void onSeatButtonClicked();
    void onNewPostClicked(int post);
    void setNewCities(const std::vector<CCity*>& cities);
    void onNewCityClicked(CCity* city);
    void onNewPickFinished(int code);
    void onPickCancelled();
    // The player's cities of the main sub-camp other than the capital.
    static std::vector<CCity*> newSubcampCandidates();
    // One name, two names, or two names and the count's text.
    static std::string formatCityList(const std::vector<CCity*>& cities);
    CCity* newSeat() const { return m_newSeat; }
    CGeneral* newPost(int post) const { return post >= 1 && post <= 4 ? m_newPosts[post - 1] : nullptr; }
    const std::vector<CCity*>& newCities() const { return m_newCities; }
    void setNewSeat(CCity* city);
    void setNewPost(int post, CGeneral* general);

    // ---- tab 1
    void loadSlots();
    void refreshSlots();
    void onSlotLeaderClicked(int slot);
    void onSlotOfficerClicked(int slot, int officer);
    void onSlotCitiesClicked(int slot);
    void onSlotCityClicked(CCity* city);
    void onSlotPickFinished(int code);
    void setSlotCities(const std::vector<CCity*>& cities);
    void onDissolveClicked(int slot);
    const Slot& slot(int n) const { return m_slots[static_cast<std::size_t>(n)]; }
    Slot& slot(int n) { return m_slots[static_cast<std::size_t>(n)]; }

    // ---- tab 2
    void onChooseSubcampClicked();
    void choosePolicySubcamp(CSubcamp* subcamp);
    void onPolicyKindClicked(int kind);
    void onAttackBoxClicked(int tag);
    void onAttackCampPicked(CCamp* camp);
    void onDevelopSliderChanged(int k, int step);
    void onArmsSliderChanged(int k, int step);
    void onTransportSliderChanged(int k, int step);
    void onAutoUpgradeClicked();
    void onFirstSoldierClicked(int tag, bool checked);
    void onTransportBoxClicked(int tag);
    void onTransportSubcampPicked(CSubcamp* target);
    void onEmployClicked();
    bool isPolicyChanged() const;
    void refreshPolicyTab();
    CSubcamp* editedSubcamp() const { return m_edited; }
    const CSubcampPolicy& workingPolicy() const { return m_policy; }
    // The sub-camps the transport table lists: the player's, main first, without the edited one.
    std::vector<CSubcamp*> transportTargets() const;

    // ---- widgets, for tests and journeys
    cocos2d::ui::CheckBox* tabBox(int tab) const { return m_tabBoxes[static_cast<std::size_t>(tab)]; }
    cocos2d::Node* panel(int tab) const { return m_panels[static_cast<std::size_t>(tab)]; }
    std::string textAt(std::initializer_list<int> path) const;
    cocos2d::ui::Button* buttonAt(std::initializer_list<int> path) const;
    // The policy tab's check box and slider by section (101, 0..4) and tag or row.
    cocos2d::ui::CheckBox* policyBox(int section, int tag) const;
    MySlider* policySlider(int section, int row) const;
    std::string policyText(std::initializer_list<int> path) const;
    // The new tab's rows, cell by cell.
    std::vector<std::string> newRowTexts() const;
    const WorldPickSession& session() const { return m_session; }
    const std::map<int, CCity*>& selection() const { return m_selection; }

protected:
    bool buildPage() override;
    void refreshPage() override;
    void onConfirm() override { applyChanges(); }

private:
    CSubCampUI() = default;

    bool buildSlots();
    bool buildPolicy();
    void clearPage();
    void clearNewTab();
    void refreshNewTab();
    void clearSlots();
    void refreshSlot(int n);
    void clearSlotView(int n);
    void updateSlotButtons();
    void clearPolicyTab();
    void loadPolicy(const CSubcamp* subcamp);
    void showPolicyControls();
    void showPolicyFigures();
    void applyNewTab();
    void applySlotsTab();
    void applyPolicyTab();
    void confirmTalk(int textId);
    void beginPick(int mode, int number, std::vector<CCity*> candidates, bool newPick);
    void tintSlotCities();
    void tintSelection(int number);
    void showHint(int number, int count);
    std::vector<CCity*> selectedInIdOrder() const;
    void rebuildSlotSelection();
    int slotFixedCount() const;
    CSubcamp* findPlayerSubcamp(int id) const;
    void openSubcampTable(const std::vector<CSubcamp*>& list, CSubcamp* preselected, bool transport);
    void setKind(int kind) { m_policy.subcamppolicytype = kind; }
    // Step k of the `count` fields from field `first`; with ownOrders a change makes the policy the player's own.
    void setPolicyStep(int first, int count, int k, int step, bool ownOrders);

    int m_tab = 0;
    std::map<int, CCity*> m_selection;
    std::array<cocos2d::ui::CheckBox*, 3> m_tabBoxes{};
    std::array<cocos2d::Node*, 3> m_panels{};
    cocos2d::ui::ScrollView* m_rows = nullptr;
    cocos2d::ui::ScrollView* m_slotView = nullptr;
    cocos2d::ui::ScrollView* m_policyView = nullptr;
    int m_currentSlot = 0;
    int m_pickNumber = 0;
    CCity* m_newSeat = nullptr;
    std::array<CGeneral*, 4> m_newPosts{};
    std::vector<CCity*> m_newCities;
    std::array<Slot, kSlots> m_slots;
    CSubcamp* m_edited = nullptr;
    CSubcampPolicy m_policy;
    bool m_kindChanged = false;
    std::array<std::array<MySlider*, 5>, 3> m_sliders{};
    // The sub-camp table's rows live here while it is open.
    std::deque<TSubcampRecord> m_records;
    WorldPickSession m_session;
};
