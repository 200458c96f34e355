#pragma once

#include "2d/CCLayer.h"
#include "common/Delegate.h"
#include "gui/framework/CMouseProtocol.h"

#include <functional>
#include <string>
#include <vector>

namespace cocos2d::ui {
class Button;
class ImageView;
class Text;
} // namespace cocos2d::ui

class CCampFlagIcon;
class CWork;

// What one side's column of the statement reads.
struct StatementColumn {
    int start = 0;
    int now = 0;
    int lost = 0;
    int killed = 0;
    int captured = 0;
};

// After a fight of a side the player commands: both sides' figures, the result banner, up to three command
// buttons that answer the fight work, and the doors to the details, the captives, the reward and (after a won
// siege) the loot and sack. Driven by its buttons alone: it never goes on the open-screen stack, so the screens
// it opens stand over it. The asking affairs install the query delegate before each showing; their callback
// closes the statement before the fight work goes on.
class CBattleStatementUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr const char* kScreenFile = "battlestatement.csb";
    static constexpr int kBannerTag = 10;
    static constexpr int kDetailsTag = 38;
    static constexpr int kSlotTags[3] = {100, 102, 101};
    static constexpr int kSackTag = 106;
    static constexpr int kCaptivesTag = 315;
    static constexpr int kRewardTag = 789;
    static constexpr int kLeftFlagTag = 200;
    static constexpr int kRightFlagTag = 300;
    static constexpr int kLeftTextBase = 200;
    static constexpr int kRightTextBase = 300;
    static constexpr int kRewardTextOffset = 7;
    static constexpr int kRewardButtonShift = 120;
    static constexpr const char* kLightFile = "res/cityscene/rotate.csb";
    static constexpr int kLightTag = 4242;

    static CBattleStatementUI* getInstance();
    static CBattleStatementUI* existing();
    static void destroyInstance();
    ~CBattleStatementUI() override;

    // The command codes of the slots for the mode (1 the player's own affairs, 0 a deputy's), in slot order;
    // empty for a result other than 3 or 2.
    static std::vector<int> commandCodes(int manual, int isSiege, int fightResult, int extraCityFoe, int marching);
    // The caption text id of a button code; 103 for an unknown code.
    static int captionTextId(int code);
    // The query code a command button reports; -1 for none.
    static int reportedCode(int code);
    // One side's figures: the left side (the attacker) starts with its troops now when there was no defender.
    static StatementColumn columnFor(const CWork* work, bool left, bool hasDefender, bool extraCityFoe);

    // Owned; replaced (the old one deleted first) by the asking affairs before each showing.
    void setQueryDelegate(galehold::IDelegate1<int>* delegate);
    bool hasQueryDelegate() const { return !m_queryDelegate.empty(); }

    void setupButtons(int viewerMarching, int isSiege, int fightResult, int manualMode, int unused, int drawReward,
                      int extraCityFoe);
    void setFightWorks(CWork* attackerWork, CWork* defenderWork, int isSiege);
    void showStatement();
    // Hidden; the details it opened go with it, and it lets go of the works, which the fight may delete next.
    void closeStatement();
    // The first of the two works whose camp is the player's, or null.
    CWork* getPlayerFightWork() const;
    void setRewardCountText(int n);

    void onButton(cocos2d::Ref* sender);
    // What a click on the button with the tag does.
    void press(int tag);
    // Reports the query code through the delegate (nothing without one); the second statement answers so.
    void answer(int code) { report(code); }

    // Opens the captives screen for the player's fight work and calls onClosed when it closes. The window
    // installs it; without it the captives button does nothing.
    static void setCaptivesOpener(std::function<void(CWork*, std::function<void()>)> opener);

    cocos2d::Node* panel() const { return m_panel; }
    cocos2d::ui::Button* button(int tag) const;
    cocos2d::ui::Button* slot(int index) const { return m_slots[index]; }
    std::string text(int tag) const;
    CWork* attackerWork() const { return m_attacker; }
    CWork* defenderWork() const { return m_defender; }
    int rewardIndex() const { return m_rewardIndex; }
    bool rewardOpened() const { return m_rewardOpened; }
    bool rewardLightShown() const;
    int fightResult() const { return m_fightResult; }
    int viewerMarching() const { return m_viewerMarching; }
    int isSiege() const { return m_isSiege; }
    int extraCityFoe() const { return m_extraCityFoe; }
    bool isShowing() const { return isVisible(); }

private:
    CBattleStatementUI() = default;
    bool initScreen();
    void applyButtonList(const std::vector<int>& codes);
    void report(int code);
    void fillColumns();
    void placeCornerButtons();
    void setText(int tag, const std::string& value);
    void setNumber(int tag, int value);
    void openSecond(int panel);

    galehold::COwnedDelegate<int> m_queryDelegate;
    CWork* m_attacker = nullptr;
    CWork* m_defender = nullptr;
    int m_isSiege = 0;
    int m_fightResult = 0;
    int m_viewerMarching = 0;
    int m_extraCityFoe = 0;
    int m_rewardIndex = -1;
    bool m_rewardOpened = false;
    cocos2d::Node* m_backdrop = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::ui::ImageView* m_banner = nullptr;
    cocos2d::ui::Button* m_slots[3] = {};
    CCampFlagIcon* m_flags[2] = {};
};
