#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <vector>

namespace cocos2d::ui {
class CheckBox;
class ImageView;
} // namespace cocos2d::ui

class CGameItem;
class CGeneral;
class MyRichScrollView2;

// The player's horse-race tournament: ten entrants drawn into two heats of five; the player's heat is raced,
// its first two ride the final with two of the other heat, or, when the player's rider is not among them, the
// champion is drawn. Rewards go to the camps; closing the champion panel ends the tournament and the show.
class HorseRankListUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr int kEntrants = 10;
    static constexpr int kHeat = 5;
    static constexpr int kSlots = 14;
    static constexpr int kSkills = 6;

    static HorseRankListUI* getInstance();
    static HorseRankListUI* peekInstance();

    // Ten entrants, the player's rider among them; fewer are refused (nothing is drawn, the screen stays hidden).
    bool setEntrants(const std::vector<CGeneral*>& entrants, CGeneral* player);
    void onRaceFinished(CGeneral* first, CGeneral* second);
    void onOpeningTouchEnded();
    void onRewardsClicked();
    void onSkillChecked(int tag);
    void onStartClicked();
    void onCloseClicked();
    void showLineup();
    void showFinal(CGeneral* first, CGeneral* second);
    void showChampion(CGeneral* champion, CGeneral* runnerUp);
    // Nothing calls it: the tournament always ends through the champion panel.
    void closeQuietly();

    const std::vector<CGeneral*>& heatA() const { return m_heatA; }
    const std::vector<CGeneral*>& heatB() const { return m_heatB; }
    const std::vector<CGeneral*>& finalists() const { return m_finalists; }
    const std::vector<CGeneral*>& raceList() const { return m_raceList; }
    bool playerInHeatA() const { return m_playerInHeatA != 0; }
    CGeneral* player() const { return m_player; }
    CGeneral* champion() const { return m_champion; }
    CGameItem* championReward() const { return m_championReward; }
    int chosenSkill() const { return m_chosenSkill; }
    cocos2d::Node* bracketPanel() const { return m_bracket; }
    cocos2d::Node* lineupPanel() const { return m_lineup; }
    cocos2d::Node* championPanel() const { return m_championPanel; }
    cocos2d::Node* slot(int i) const { return m_slots[i]; }

private:
    HorseRankListUI();
    ~HorseRankListUI() override;
    bool initScreen();
    void showRewardIcons();
    void seedRewards();
    void fillLineupSlot(cocos2d::Node* slot, CGeneral* general);
    void fillBracketSlot(int i, CGeneral* general, bool hideHead);
    int horseKind(const CGeneral* general) const;

    cocos2d::Node* m_slots[kSlots] = {};
    cocos2d::ui::ImageView* m_rewardIcons[3] = {};
    cocos2d::ui::CheckBox* m_skillBoxes[kSkills] = {};
    cocos2d::Node* m_bracket = nullptr;
    cocos2d::Node* m_lineup = nullptr;
    cocos2d::Node* m_rewards = nullptr;
    cocos2d::Node* m_championPanel = nullptr;
    cocos2d::Node* m_waitNotice = nullptr;
    bool m_rewardsFilled = false;
    CGeneral* m_player = nullptr;
    MyRichScrollView2* m_skillText = nullptr;
    int m_chosenSkill = 0;
    int m_skillTable[18] = {};
    cocos2d::Node* m_openingHost = nullptr;
    cocos2d::Node* m_buttonHost = nullptr;
    std::vector<CGeneral*> m_heatA;
    std::vector<CGeneral*> m_heatB;
    std::vector<CGeneral*> m_finalists;
    std::vector<CGeneral*> m_raceList;
    int m_playerInHeatA = 0;
    int m_openingAllowed = 1;
    CGeneral* m_champion = nullptr;
    CGameItem* m_championReward = nullptr;
};
