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
class CGeneralListVertical;
class MyRichText;
struct RichTextSegment;

namespace cocos2d::ui {
class Button;
}

// The rumour page (tab page kind 30): an idle officer of the capital goes to spread rumours in a city of
// another camp, picked on the world map or from a city table, paid from the capital; illustration 111
// announces it. The main screen's command goes straight to the pick.
class CRumourUI : public TabPageBase<CRumourUI> {
public:
    static constexpr const char* kScreenFile = "rumour_ui.csb";
    static constexpr int kPageKind = 30;
    static constexpr int kPickMode = 39;
    static constexpr int kWorkType = 30;
    static constexpr int kIllustration = 111;
    static constexpr int kReportKind = 5;
    static constexpr int kNoTargetText = 8766;
    static constexpr int kAllUnderWayText = 25076;
    static constexpr int kCaptionText = 8603;
    static constexpr int kReportText = 8646;
    static constexpr std::size_t kCaptionSize = 2048;
    static constexpr std::size_t kReportSize = 512;

    // The cities a rumour may go to; true when a valid camp was left out because a rumour against it runs.
    static bool collectTargetCities(std::vector<CCity*>& out);
    // No officer of the player's capital spreads a rumour against the camp (and both camps are valid).
    static bool canRumourAgainst(const CCamp* player, const CCamp* camp);

    // The main screen's command: the pick on the world map, or the talk box when no city can be a target.
    void pickTarget();
    void pickTargetOnMap();
    void openTargetTable();
    void onTargetCityPicked(CCity* city);
    void onTargetTableResult(CGameElementList* table, int result, int* keepOpen);
    void onMapPickCancelled();
    void onAgentSelected(CGeneral* general);
    void refreshAgents();
    void writeAgentRow(void* element, int kind, std::vector<RichTextSegment>& out) const;
    // The illustration's caption (bounded by size); the report line goes to the log as it is written.
    std::string writeRumourText(std::size_t size) const;

    bool confirmAllowed() const override;
    CCity* target() const { return m_target; }
    CGeneral* agent() const { return m_agent; }
    int cost() const { return m_cost; }
    CGeneralListVertical* list() const { return m_list; }
    cocos2d::ui::Button* targetButton() const { return m_targetButton; }
    const WorldPickSession& session() const { return m_session; }
    std::string panelText(std::initializer_list<int> path) const;
    // The words of preview line 10..14 by its tag.
    std::string lineText(int tag) const;

    static void destroyInstance();

protected:
    bool buildPage() override;
    void refreshPage() override;
    void onConfirm() override;

private:
    friend class TabPageBase<CRumourUI>;
    CRumourUI() = default;

    void refreshTarget();
    void refreshCosts();
    void clearAgent();
    void setLine(int tag, const std::string& markup);

    CGeneralListVertical* m_list = nullptr;
    CCity* m_target = nullptr;
    CGeneral* m_agent = nullptr;
    int m_cost = 0;
    cocos2d::ui::Button* m_targetButton = nullptr;
    std::array<MyRichText*, 5> m_lines{};
    WorldPickSession m_session;
};
