#pragma once

#include "city/WorldPickSession.h"
#include "gui/pages/TabPageBase.h"

#include <array>
#include <string>
#include <vector>

class CCamp;
class CCity;
class CGameElementList;
class CGeneral;
class CGeneralHead;
class CGeneralListVertical;
class MyRichText;
struct RichTextSegment;

namespace cocos2d::ui {
class Text;
}

// The resistance union page (tab page kind 34): the player's camp calls at least three neighbours of one of
// the three strongest camps to join against it. The target is picked by its capital on the world map (or
// from a camp table); each invited camp joins with its chance, and three or more joiners form the union.
class CResistanceUnionUI : public TabPageBase<CResistanceUnionUI> {
public:
    static constexpr const char* kScreenFile = "resistanceunion_ui.csb";
    static constexpr int kPageKind = 34;
    static constexpr int kPickMode = 36;
    static constexpr int kMaxLeaders = 6;
    static constexpr int kPeaceText = 71967;
    static constexpr int kRunningText = 71968;
    static constexpr int kNoTargetText = 71970;

    // The camps the caller may call a union against, strongest first; false (and none) while unions are not
    // allowed: the initial peace, a coalition running, or fewer than four camps in play.
    static bool collectTargetCamps(const CCamp* caller, std::vector<CCamp*>& out);
    // Their capitals for the player's camp, in the same order.
    static std::vector<CCity*> collectTargetCapitals();

    void onTargetPortraitClicked();
    void pickTargetOnMap();
    void openTargetTable();
    void onTargetCityPicked(CCity* city);
    void onTargetTableResult(CGameElementList* table, int result, int* keepOpen);
    void onMapPickCancelled();
    void onCandidatesChosen();
    void onFilterChanged();
    void writeCandidateRow(void* element, int kind, std::vector<RichTextSegment>& out) const;
    // Pays, draws each chosen camp's answer and, with three or more joiners, forms the union.
    void formUnion();

    bool confirmAllowed() const override;
    CCamp* target() const { return m_target; }
    CCamp* caller() const { return m_caller; }
    int cost() const { return m_cost; }
    const std::vector<CGeneral*>& chosen() const { return m_chosen; }
    CGeneralListVertical* list() const { return m_list; }
    CGeneralHead* targetHead() const { return m_targetHead; }
    const WorldPickSession& session() const { return m_session; }
    // The words of a panel Text by its path, and of preview line 10..16 by its tag.
    std::string panelText(std::initializer_list<int> path) const;
    std::string lineText(int tag) const;
    // The members of the union formed at the last confirmation (the caller last), or the camps that joined a
    // union that then failed.
    const std::vector<CCamp*>& lastJoiners() const { return m_lastJoiners; }

    static void destroyInstance();

protected:
    bool buildPage() override;
    void refreshPage() override;
    void onConfirm() override;

private:
    friend class TabPageBase<CResistanceUnionUI>;
    CResistanceUnionUI() = default;

    void reset();
    void refreshCandidates();
    void refreshCamps();
    void refreshCosts();
    void setTarget(CCamp* camp);
    void setLine(int tag, const std::string& markup);

    CGeneralListVertical* m_list = nullptr;
    CCamp* m_target = nullptr;
    CCamp* m_caller = nullptr;
    std::vector<CGeneral*> m_chosen;
    std::vector<CCamp*> m_lastJoiners;
    int m_cost = 0;
    CGeneralHead* m_targetHead = nullptr;
    CGeneralHead* m_callerHead = nullptr;
    std::array<MyRichText*, 7> m_lines{};
    WorldPickSession m_session;
};
