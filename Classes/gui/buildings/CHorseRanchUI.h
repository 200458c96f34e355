#pragma once

#include "2d/CCLayer.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/framework/CMouseProtocol.h"

#include <array>

class CNumberInputdlgUI;
class MyRichText;
struct BreedingHorse;

namespace cocos2d::ui {
class Button;
class ImageView;
class Slider;
class Text;
} // namespace cocos2d::ui

// The horse ranch (tab page kind 52): the camp's ranch experience, bought with the capital's money, sets how
// many of the four breeding stalls can be used; a free usable stall opens the breeding screen.
class CHorseRanchUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr const char* kScreenFile = "horseranch_ui.csb";
    static constexpr int kPageKind = 52;
    static constexpr int kMaxExperience = 10000;
    static constexpr int kStalls = 4;
    static constexpr int kBuyHundredTag = 100;
    static constexpr int kInvestTag = 101;
    static constexpr int kFreeStallText = 71654;
    static constexpr int kInvestQueryText = 71676;
    static constexpr const char* kStallPicture = "elements/a1/public_42.png";

    static CHorseRanchUI* getInstance();
    static void registerPage();
    static void unregisterPage();
    static void destroyInstance();

    // Ranch level 1..4 for the experience: 3,000, 6,000 and 10,000 open the next stalls.
    static int ranchLevel(int experience);
    static int ranchExperience();
    static BreedingHorse& stall(int index);
    // The capital's money of the player's camp (0 without one); paying takes it from there.
    static int capitalMoney();
    static void payFromCapital(int money);
    // A young foal shows as the horse it grows into.
    static int grownHorseId(int foalId);
    // Money for the experience from e to target: each point at x costs 0.00505 x x, rounded up, at least 1.
    static int experienceCost(int from, int to);

    void showPage(int tabIndex) override { refresh(); }
    void refresh();
    void refreshStalls();
    void onInvestClicked(int tag);
    void onAmountEntered(CNumberInputdlgUI* pad, int money);
    void onInvestAnswer(int answer);
    void onStallClicked(int index);

    cocos2d::ui::Button* button(int tag) const;
    cocos2d::ui::Text* stallText(int index, int tag) const;
    cocos2d::ui::ImageView* stallPicture(int index) const;
    bool stallLocked(int index) const;
    int pendingCost() const { return m_cost; }
    int pendingGain() const { return m_gain; }

private:
    CHorseRanchUI() = default;
    bool initPage();
    void setupBar();
    void showStall(int index, int level);
    void askInvest(int cost, int gain);

    cocos2d::Node* m_root = nullptr;
    cocos2d::ui::Slider* m_bar = nullptr;
    std::array<cocos2d::ui::Text*, 4> m_levelLabels{};
    MyRichText* m_valueLine = nullptr;
    std::array<cocos2d::Node*, kStalls> m_stalls{};
    int m_cost = 0;
    int m_gain = 0;
};
