/*
 * Draws the ranch page from the camp's shared counters and turns the capital's money into ranch
 * experience. The experience gives a level from 1 to 4, and that level decides how many stalls are
 * open. Both invest buttons lead through askInvest, which stores the cost and gain, and
 * onInvestAnswer, which books them once the player agrees and then redraws. Nothing about the
 * ranch is cached here except that pending pair, so refresh reads experience and stalls anew each
 * time. The widgets are looked up by tag, and initPage has to succeed before any drawing.
 */
#include "gui/buildings/CHorseRanchUI.h"

#include "game/orders/Treasury.h"
#include "gui/framework/CPublicLayer.h"
#include "common/Delegate.h"
#include "common/SoundManager.h"
#include "general/CGameItem.h"
#include "general/CItem.h"
#include "general/CItemManager.h"
#include "gui/buildings/CBreedingHourse.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/widgets/MyRichText.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageSingleton.h"
#include "gui/pages/PageWidgets.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UISlider.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cmath>
#include <new>

using namespace cocos2d;

namespace {

// Tags count within their parent, so the same number recurs: 10 is the value line under the bar's
// holder, the first mark under the bar and the first stall under the stalls' node.
constexpr int kBarHolderTag = 1;
constexpr int kBarTag = 1;
constexpr int kValueLineTag = 10;
constexpr int kFirstMarkTag = 10;
constexpr int kStallHolderTag = 2;
constexpr int kFirstStallTag = 10;
constexpr int kPictureTag = 1;
constexpr int kOverlayTag = 0;
constexpr int kLockTag = 2;
constexpr int kStallNameTag = 2;
constexpr int kKindTag = 3;
constexpr int kMonthsTag = 4;
// Experience at which levels 2 and 3 begin, used to place the bar's marks. ranchLevel holds the
// same numbers as literals, so change both together.
constexpr int kLevelStarts[] = {3000, 6000};
constexpr int kRanchFoalKindText = 71662;
constexpr int kKindCaption = 2853;
constexpr int kMonthsCaption = 71776;
constexpr int kMonthsToGrow = 24;
constexpr int kPlainLabelStyle = 4;
constexpr int kCurrentLabelStyle = 5;
// 2 / 0.00505: money m buys experience up to sqrt(e^2 + m x this).
constexpr double kMoneyPerSquaredPoint = 396.0396;

CHorseRanchUI* s_horseRanchUI = nullptr;

} // namespace

CHorseRanchUI* CHorseRanchUI::getInstance()
{
    return screenSingleton(
        s_horseRanchUI, [] { return new (std::nothrow) CHorseRanchUI(); },
        [](CHorseRanchUI* page) { return page->initPage(); });
}

void CHorseRanchUI::registerPage()
{
    registerTabPage<CHorseRanchUI>(true);
}

void CHorseRanchUI::unregisterPage()
{
    registerTabPage<CHorseRanchUI>(false);
}

void CHorseRanchUI::destroyInstance()
{
    dropScreenSingleton(s_horseRanchUI);
}

// Tested from the top down, so the first threshold reached wins: 5999 gives 2, 6000 gives 3, and 4
// needs the full 10000.
int CHorseRanchUI::ranchLevel(int experience)
{
    if (experience >= kMaxExperience)
        return 4;
    if (experience >= 6000)
        return 3;
    return experience >= 3000 ? 2 : 1;
}

int CHorseRanchUI::ranchExperience()
{
    return CCampManager::getInstance()->counters.curexp;
}

// Returns the live entry in the camp manager's counters, so writing to it changes the game. An
// index out of range is clamped: -1 gives stall 0 and 7 gives stall 3.
BreedingHorse& CHorseRanchUI::stall(int index)
{
    return CCampManager::getInstance()->counters.horses[std::clamp(index, 0, kStalls - 1)];
}

int CHorseRanchUI::capitalMoney()
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    CCity* capital = camp ? camp->getCapital() : nullptr;
    return capital ? capital->getMoney() : 0;
}

// Takes a positive amount and books it negated. Without a player camp or a capital nothing is
// booked.
void CHorseRanchUI::payFromCapital(int money)
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    if (CCity* capital = camp ? camp->getCapital() : nullptr)
        orders::bookPayment({capital, -money});
}

// Shifts four consecutive ids onto four others, so 100093 becomes 100074. Any other id comes back
// unchanged.
int CHorseRanchUI::grownHorseId(int foalId)
{
    // The four young forms of the quality-10 foals.
    constexpr int kFirstYoung = 100091;
    constexpr int kFirstGrown = 100072;
    if (foalId >= kFirstYoung && foalId < kFirstYoung + 4)
        return foalId - kFirstYoung + kFirstGrown;
    return foalId;
}

int CHorseRanchUI::experienceCost(int from, int to)
{
    // The price per point rises evenly, so the sum is the mean of both ends times the distance.
    // From 3000 to 3100: 6100 x 0.00505 x 100 x 0.5 = 1540.25, charged as 1541. The floor of 1
    // matters when from equals to, where the product is 0.
    const double cost = std::ceil(static_cast<double>(from + to) * 0.00505 * static_cast<double>(to - from) * 0.5);
    return std::max(1, static_cast<int>(cost));
}

bool CHorseRanchUI::initPage()
{
    if (!Layer::init())
        return false;
    m_root = loadScreenLayout(this, kScreenFile);
    Node* stalls = m_root ? m_root->getChildByTag(kStallHolderTag) : nullptr;
    // A null root also ends here, since stalls is then null. The button checks let the listeners
    // below be attached without testing again.
    if (stalls == nullptr || button(kBuyHundredTag) == nullptr || button(kInvestTag) == nullptr)
        return false;
    setupBar();
    if (m_bar == nullptr)
        return false;
    // Each stall must have its picture, because showStall uses it unchecked. The listener copies
    // k, as the loop variable is gone by the time of a click.
    for (int k = 0; k < kStalls; ++k) {
        m_stalls[static_cast<std::size_t>(k)] = stalls->getChildByTag(kFirstStallTag + k);
        ui::ImageView* picture = stallPicture(k);
        if (picture == nullptr)
            return false;
        picture->addClickEventListener([this, k](Ref*) { onStallClicked(k); });
    }
    for (int tag : {kBuyHundredTag, kInvestTag})
        button(tag)->addClickEventListener([this, tag](Ref*) { onInvestClicked(tag); });
    // Attached last, so a page that failed a check above never joins the public layer. It starts
    // hidden.
    CPublicLayer::getInstance()->addChild(this);
    setVisible(false);
    return true;
}

void CHorseRanchUI::setupBar()
{
    Node* holder = m_root->getChildByTag(kBarHolderTag);
    m_bar = holder ? dynamic_cast<ui::Slider*>(holder->getChildByTag(kBarTag)) : nullptr;
    if (m_bar == nullptr)
        return;
    // With the maximum at 10000 the slider's percent is the experience itself, and refresh can
    // pass it without scaling.
    m_bar->setMaxPercent(kMaxExperience);
    const Size size = m_bar->getContentSize();
    for (int k = 0; k < 4; ++k)
        m_levelLabels[static_cast<std::size_t>(k)] = dynamic_cast<ui::Text*>(m_bar->getChildByTag(k));
    // Puts the labels of levels 2 and 3 and their marks at 30% and 60% of the bar's width. The
    // labels of levels 1 and 4 stay where the layout has them.
    for (int k = 0; k < 2; ++k) {
        const float x = size.width * static_cast<float>(kLevelStarts[k]) / kMaxExperience;
        if (ui::Text* label = m_levelLabels[static_cast<std::size_t>(k + 1)])
            label->setPositionX(x);
        if (Node* mark = m_bar->getChildByTag(kFirstMarkTag + k))
            mark->setPosition(Vec2(x, size.height / 2));
    }
    if (auto* line = dynamic_cast<ui::Text*>(holder->getChildByTag(kValueLineTag))) {
        // Blanks the layout's own words, since the rich text made next shows the value instead.
        line->setString(" ");
        m_valueLine = addPageRichText(line, 2, 1, 24, Color4B(255, 255, 255, 255), Vec2(0, 0));
    }
}

ui::Button* CHorseRanchUI::button(int tag) const
{
    return m_root ? dynamic_cast<ui::Button*>(m_root->getChildByTag(tag)) : nullptr;
}

ui::Text* CHorseRanchUI::stallText(int index, int tag) const
{
    Node* stallNode = m_stalls[static_cast<std::size_t>(std::clamp(index, 0, kStalls - 1))];
    return stallNode ? dynamic_cast<ui::Text*>(stallNode->getChildByTag(tag)) : nullptr;
}

ui::ImageView* CHorseRanchUI::stallPicture(int index) const
{
    Node* stallNode = m_stalls[static_cast<std::size_t>(std::clamp(index, 0, kStalls - 1))];
    return stallNode ? dynamic_cast<ui::ImageView*>(stallNode->getChildByTag(kPictureTag)) : nullptr;
}

// Answers from the overlay as last drawn, not from the experience, so it follows a change only
// after refreshStalls. A missing picture or overlay counts as unlocked.
bool CHorseRanchUI::stallLocked(int index) const
{
    ui::ImageView* picture = stallPicture(index);
    Node* overlay = picture ? picture->getChildByTag(kOverlayTag) : nullptr;
    return overlay != nullptr && overlay->isVisible();
}

void CHorseRanchUI::refresh()
{
    const int experience = ranchExperience();
    m_bar->setPercent(experience);
    setPageMarkup(m_valueLine,
                  pagetext::formatMarkup("<codelist><code ts=\"5\">%d</code><code ts=\"4\">%s%d</code></codelist>",
                                         experience, "/", kMaxExperience));
    const int level = ranchLevel(experience);
    for (int j = 1; j <= 4; ++j)
        if (ui::Text* label = m_levelLabels[static_cast<std::size_t>(j - 1)])
            applyTextStyle(label, j == level ? kCurrentLabelStyle : kPlainLabelStyle);
    refreshStalls();
    for (int tag : {kBuyHundredTag, kInvestTag})
        button(tag)->setEnabled(experience < kMaxExperience);
    setFrameButton(0, 0);
}

void CHorseRanchUI::refreshStalls()
{
    const int level = ranchLevel(ranchExperience());
    for (int k = 0; k < kStalls; ++k)
        showStall(k, level);
}

void CHorseRanchUI::showStall(int index, int level)
{
    ui::ImageView* picture = stallPicture(index);
    // Touch goes off first and comes back on just for an open, empty stall, so a stall that has
    // since been filled or locked stops taking clicks.
    picture->setTouchEnabled(false);
    Node* overlay = picture->getChildByTag(kOverlayTag);
    Node* lock = picture->getChildByTag(kLockTag);
    // Stalls count from 0 and levels from 1: level 2 opens stalls 0 and 1.
    const bool locked = index >= level;
    if (overlay)
        overlay->setVisible(locked);
    if (lock)
        lock->setVisible(locked);
    const BreedingHorse& horse = stall(index);
    std::string name = "---", kind = "---", months = "---";
    // A modeid below 1 means an empty stall. Locked comes first, so a closed stall keeps the
    // dashes whatever it holds.
    if (locked || horse.modeid < 1) {
        picture->loadTexture(kStallPicture, ui::Widget::TextureResType::PLIST);
        if (!locked) {
            name = pagetext::text(kFreeStallText);
            picture->setTouchEnabled(true);
        }
    } else {
        // Icon and name come from the grown form, while the stall itself keeps the foal's id.
        const int grown = grownHorseId(horse.modeid);
        char path[256] = "";
        const CItem* definition = CItemManager::getInstance()->findItem(grown);
        picture->loadTexture(itemIconPath(definition ? definition->icon : 0, path, sizeof path));
        char buffer[256] = "";
        name = itemNameById(0, grown, buffer, sizeof buffer);
        kind = pagetext::formatPlain("%s  %s", pagetext::text(kKindCaption), pagetext::text(kRanchFoalKindText + horse.type));
        months = pagetext::formatPlain("%s  %d/%d", pagetext::text(kMonthsCaption), horse.time, kMonthsToGrow);
    }
    setPageText(stallText(index, kStallNameTag), name);
    setPageText(stallText(index, kKindTag), kind);
    setPageText(stallText(index, kMonthsTag), months);
}

void CHorseRanchUI::onStallClicked(int index)
{
    // Checks the current state again, because the picture's touch setting dates from the last
    // redraw. Testing the level first also keeps stall from clamping a high index onto another
    // stall.
    if (index >= ranchLevel(ranchExperience()) || stall(index).modeid >= 1)
        return;
    SoundManager::getInstance()->playUISound(0);
    if (CBreedingHourse* screen = CBreedingHourse::getInstance())
        screen->show();
}

void CHorseRanchUI::onInvestClicked(int tag)
{
    SoundManager::getInstance()->playUISound(0);
    const int experience = ranchExperience();
    // At the maximum there is nothing left to gain, yet experienceCost would still give 1.
    if (experience >= kMaxExperience)
        return;
    if (tag == kBuyHundredTag) {
        // Near the top fewer than a hundred points are sold: from 9950 the target is 10000, so 50
        // points for 2519.
        const int target = std::min(kMaxExperience, experience + 100);
        askInvest(experienceCost(experience, target), target - experience);
        return;
    }
    // The pad's upper bound is the smaller of what the capital has and what the remaining
    // experience costs, so the entry can't exceed either.
    const int most = std::min(capitalMoney(), experienceCost(experience, kMaxExperience));
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    if (pad == nullptr)
        return;
    pad->setResultDelegate(new galehold::CFunctionDelegate<CNumberInputdlgUI*, int>(
        [this](CNumberInputdlgUI* from, int money) { onAmountEntered(from, money); }));
    pad->clearCancelDelegate();
    // With an empty capital both bounds become 0, and onAmountEntered drops that amount.
    const int least = std::min(most, 1);
    pad->showNumberInput(least, most, least, 1, 0);
}

void CHorseRanchUI::onAmountEntered(CNumberInputdlgUI*, int money)
{
    if (money <= 0)
        return;
    const double e = ranchExperience();
    // The inverse of experienceCost, solved for the experience reached. At 3000, 1000 money gives
    // the root of 9396039.6, about 3065.3, rounded up to 3066: a gain of 66. Rounding up means
    // that below the maximum even 1 money gains at least a point.
    const int reached = static_cast<int>(std::ceil(std::sqrt(e * e + money * kMoneyPerSquaredPoint)));
    askInvest(money, std::min(kMaxExperience, reached) - static_cast<int>(e));
}

void CHorseRanchUI::askInvest(int cost, int gain)
{
    // Kept in members because the answer arrives later through a callback that carries just the
    // button's number.
    m_cost = cost;
    m_gain = gain;
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    if (box == nullptr)
        return;
    box->showQuery();
    box->setQueryMarkup(nullptr, pagetext::formatTextMarkup(kInvestQueryText, cost, gain).c_str(), 1);
    box->setResultCallback([this](int answer) { onInvestAnswer(answer); });
    // The hundred-point price isn't limited by the capital's money, so the question may ask for
    // more than there is. It still appears, with OK disabled.
    if (capitalMoney() < cost)
        box->setOkEnabled(false);
}

void CHorseRanchUI::onInvestAnswer(int answer)
{
    // The box closes on any answer; 1 is the one that buys.
    if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
        box->closeQuery();
    if (answer != 1)
        return;
    // A reference into the counters, so the assignment below changes the camp's experience
    // directly. The redraw comes last to show the new level, newly opened stalls and button
    // states.
    int& experience = CCampManager::getInstance()->counters.curexp;
    experience = std::min(kMaxExperience, experience + m_gain);
    payFromCapital(m_cost);
    refresh();
}
