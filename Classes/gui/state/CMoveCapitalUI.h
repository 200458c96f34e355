#pragma once

#include "2d/CCLayer.h"
#include "city/WorldPickSession.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/pages/CComboProtocol.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class CCamp;
class CCity;
class CGameElementList;
class CGeneral;
class MyRichText;

// The moving-the-capital page (tab page kind 1): a town of the camp reached by road, the idle officers who go
// along, what moves, and the cost the leader's relocation pays at once.
class CMoveCapitalUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr const char* kScreenFile = "move_capital.csb";
    static constexpr int kPageKind = 1;
    static constexpr int kPickMode = 40;
    static constexpr int kMaxOfficers = 100;
    static constexpr int kNoLeaderText = 8874;
    static constexpr int kAwayText = 8874;
    static constexpr int kBusyText = 8875;
    static constexpr int kOneTownText = 8209;
    static constexpr int kShortOfMoneyText = 8210;

    static CMoveCapitalUI* getInstance();
    static void registerPage();
    static void unregisterPage();
    static void destroyInstance();

    // trunc((steps / 100 + 1) x towns x 1000) in single precision.
    static int relocationCost(int steps, int towns);
    // The refusal text of a move for the camp now (0: none): no leader, the leader away or busy, one town.
    static int leaderRefusal(const CCamp* camp);

    void showPage(int tabIndex) override;
    void confirmPage(int tabIndex) override;
    void onMouseEnter(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseLeave(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;

    // Opens with the town as the target (the desk's command 500 after its pick).
    void openForCity(CCity* town);
    void onChooseTargetClicked();
    void onTargetCityClicked(CCity* town);
    void onWorldClosed();
    void onChooseOfficersClicked();
    void onOfficersChosen(CGameElementList* table, int answer, int* keepOpen);
    void onShowCaptivesClicked();
    void onShowItemsClicked();
    void onRelocateAnswer(int answer);

    CCity* target() const { return m_target; }
    int cost() const { return m_cost; }
    const std::vector<CGeneral*>& chosenOfficers() const { return m_officers; }
    const std::vector<std::pair<CCity*, int>>& candidates() const { return m_candidates; }
    std::vector<CCity*> eligibleTowns() const;
    const WorldPickSession& session() const { return m_session; }
    std::string panelText(std::initializer_list<int> path) const;
    // The rich lines of the what-moves panel by holder tag (7, 9, 11, 15, 17, 19, 3).
    std::string lineText(int holder) const;

private:
    CMoveCapitalUI() = default;
    bool initPage();
    void open(CCity* town);
    void refreshPanels();
    void refreshCapitalPanel();
    void refreshCountPanel();
    void refreshMovePanel();
    void refuse(int textId);
    int targetSteps() const;

    std::vector<std::pair<CCity*, int>> m_candidates;
    CCity* m_target = nullptr;
    std::vector<CGeneral*> m_officers;
    int m_cost = 0;
    cocos2d::Node* m_root = nullptr;
    std::array<MyRichText*, 7> m_lines{};
    cocos2d::Node* m_tip = nullptr;
    WorldPickSession m_session;
};
