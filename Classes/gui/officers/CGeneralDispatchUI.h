#pragma once

#include "gui/pages/TabPageBase.h"

#include <array>
#include <string>
#include <vector>

class CGameElementList;
class CGeneral;
class CGeneralHead;
class CWork;
class MyRichText;
struct TDispatchTaskInfo;
struct TDispatchTriple;

namespace cocos2d::ui {
class Button;
class ImageView;
class Layout;
class ListView;
class ScrollView;
class Text;
class Widget;
} // namespace cocos2d::ui

// The dispatch page (tab page kind 63): troops of up to five generals go out on the tasks of six map areas,
// at most one troop for each unlocked troop slot, and bring their rewards home when the player collects them.
// The overview shows the areas and the slots; an area's view lists its tasks, the chosen task's requirements
// and rewards and the troop that is to go.
class CGeneralDispatchUI : public TabPageBase<CGeneralDispatchUI> {
public:
    static constexpr const char* kScreenFile = "dispatch_ui.csb";
    static constexpr int kPageKind = 63;
    static constexpr int kAreas = 6;
    static constexpr int kSlots = 6;
    static constexpr int kTroopSize = 5;
    static constexpr int kNoArea = 7;
    static constexpr int kIllustration = 26;
    static constexpr int kLeaderWork = 38;

    void resetOverview();
    void refreshOverview();
    void onAreaClicked(int area);
    void onCollectRewards(int taskId);
    void onRewardPanelClicked();
    void refreshAreaTasks(int area);
    void onTaskClicked(int taskId);
    void clearTaskDetail();
    void onTroopHeadClicked();
    void onTroopPicked(CGameElementList* table, int result, int* keepOpen);
    bool isRequirementMet(int kind, int param) const;
    bool isExtraPointMet(int kind, int param) const;
    void confirmDispatch();
    // The announcement of a dispatch: the first two names, then how many went.
    std::string dispatchText() const;

    // The troop's size a task asks: its first requirement's number, within the five places of a troop.
    static int troopSizeOf(const TDispatchTaskInfo& task);
    // The candidates of a troop: the officers of the camp's cities who are not away on a work.
    std::vector<CGeneral*> troopCandidates() const;
    // The troops out in the collected order, and the slot each sits in (-1: none).
    std::vector<CWork*> troopsOut() const;
    int slotOfTroop(int troop) const;

    bool confirmAllowed() const override { return m_confirmAllowed; }

    cocos2d::Node* overview() const { return m_overview; }
    cocos2d::Node* areaPanel() const { return m_areaPanel; }
    cocos2d::ui::ImageView* areaPicture(int area) const { return m_areas[static_cast<std::size_t>(area)].picture; }
    cocos2d::ui::ListView* slotList() const { return m_slotList; }
    cocos2d::Node* slotRow(int slot) const;
    cocos2d::ui::Layout* rewardPanel() const { return m_rewardPanel; }
    cocos2d::ui::ListView* rewardList(int k) const { return m_rewardLists[static_cast<std::size_t>(k)]; }
    cocos2d::Node* taskContainer() const { return m_taskContainer; }
    cocos2d::Node* taskEntry(int taskId) const;
    CGeneralHead* troopHead(int k) const { return m_heads[static_cast<std::size_t>(k)]; }
    cocos2d::Node* requirementCheck(int k) const;
    std::string countText() const;
    int selectedTask() const { return m_selectedTask; }
    int selectedArea() const { return m_selectedArea; }
    const std::vector<CGeneral*>& chosenGenerals() const { return m_chosen; }

protected:
    bool buildPage() override;
    void refreshPage() override;
    void onConfirm() override { confirmDispatch(); }

private:
    friend class TabPageBase<CGeneralDispatchUI>;
    CGeneralDispatchUI() = default;

    struct Area {
        cocos2d::ui::ImageView* picture = nullptr;
        cocos2d::Node* lock = nullptr;
        cocos2d::ui::Text* name = nullptr;
        cocos2d::Node* badge = nullptr;
        cocos2d::ui::Text* badgeText = nullptr;
        bool bound = false;
    };

    void setConfirm(bool allowed);
    static void refreshDesk();
    void fillSlot(cocos2d::Node* row, int slot, CWork* troop);
    void addReward(int list, int itemOrKind, int amount, bool currency);
    void showRequirementChecks();
    const TDispatchTaskInfo* selectedRecord() const;

    cocos2d::Node* m_overview = nullptr;
    cocos2d::Node* m_areaPanel = nullptr;
    cocos2d::ui::Widget* m_slotTemplate = nullptr;
    cocos2d::ui::Widget* m_rewardTemplate = nullptr;
    cocos2d::ui::Widget* m_taskTemplate = nullptr;
    cocos2d::ui::Text* m_count = nullptr;
    cocos2d::ui::ListView* m_slotList = nullptr;
    cocos2d::ui::Layout* m_rewardPanel = nullptr;
    std::array<cocos2d::ui::ListView*, 3> m_rewardLists{};
    std::array<Area, kAreas> m_areas{};
    MyRichText* m_refresh = nullptr;
    cocos2d::ui::Text* m_areaName = nullptr;
    cocos2d::Node* m_taskContainer = nullptr;
    cocos2d::Node* m_detail = nullptr;
    std::array<MyRichText*, 4> m_reqNames{};
    std::array<MyRichText*, 4> m_reqValues{};
    std::array<MyRichText*, 2> m_extraTexts{};
    std::array<CGeneralHead*, kTroopSize> m_heads{};
    int m_selectedTask = 0;
    int m_selectedArea = kNoArea;
    std::vector<CGeneral*> m_chosen;
    bool m_confirmAllowed = false;
};
