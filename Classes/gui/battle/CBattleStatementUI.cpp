/*
 * Presents the outcome of a fight and passes the player's choice to whoever waits for it. The
 * calls go in order: setupButtons stores the result and may draw a reward, setFightWorks fills the
 * columns and corner buttons from those stored values, and showStatement brings the screen up. A
 * click travels through onButton to press, which opens a further screen or ends in report, where
 * the query delegate receives one code. The works are borrowed and are let go in closeStatement.
 */
#include "gui/battle/CBattleStatementUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "game/WarSpoils.h"
#include "game/CCombatStatistics.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "gui/battle/CBattleRewardUI.h"
#include "gui/battle/CBattleResultDetailUI.h"
#include "gui/battle/CBattleStatementUI_1.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/SettingFactor.h"

#include "cocostudio/CCActionTimeline.h"
#include "cocostudio/CSLoader.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <algorithm>
#include <new>
#include <utility>

using namespace cocos2d;

namespace {

CBattleStatementUI* s_statement = nullptr;
// Set from outside and kept apart from the screen, so it outlives destroyInstance. It receives the
// player's work and a callback to run when the captives screen is done.
std::function<void(CWork*, std::function<void()>)> s_captivesOpener;

constexpr int kWonPicture = 39;
constexpr int kLostPicture = 40;
constexpr int kKillFactorKind = 30;

// The pointer is checked with isValid before the camp itself is asked, so a null or no longer
// valid camp simply counts as not the player's.
bool isPlayers(const CCamp* camp)
{
    return camp && CCamp::isValid(camp) && camp->isPlayerCamp();
}

} // namespace

CBattleStatementUI* CBattleStatementUI::getInstance()
{
    return screenSingleton(
        s_statement, [] { return new (std::nothrow) CBattleStatementUI(); },
        [](CBattleStatementUI* screen) { return screen->initScreen(); });
}

CBattleStatementUI* CBattleStatementUI::existing()
{
    return s_statement;
}

void CBattleStatementUI::destroyInstance()
{
    dropScreenSingleton(s_statement);
}

CBattleStatementUI::~CBattleStatementUI() = default;

void CBattleStatementUI::setCaptivesOpener(std::function<void(CWork*, std::function<void()>)> opener)
{
    s_captivesOpener = std::move(opener);
}

// Fails when the banner, one of the three slots, a corner button or a flag holder is missing. The
// other methods count on this and use these nodes unchecked; the texts are optional, and setText
// skips a missing one.
bool CBattleStatementUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    if (!loadDialogLayout(this, kScreenFile, kBackdropTag, m_backdrop, m_panel))
        return false;
    m_banner = dynamic_cast<ui::ImageView*>(m_panel->getChildByTag(kBannerTag));
    for (int i = 0; i < 3; ++i)
        m_slots[i] = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kSlotTags[i]));
    if (!m_banner || !m_slots[0] || !m_slots[1] || !m_slots[2])
        return false;
    // The banner takes the size of whichever picture is put on it, so the two result pictures may
    // differ in size.
    m_banner->ignoreContentAdaptWithSize(true);
    for (int tag : {kDetailsTag, kSackTag, kCaptivesTag, kRewardTag}) {
        ui::Button* b = button(tag);
        if (!b)
            return false;
        // The handler reads the tag when clicked. A slot can therefore be given a new meaning by
        // changing its tag, without a new listener.
        b->addClickEventListener([this](Ref* sender) { onButton(sender); });
    }
    for (ui::Button* b : m_slots)
        b->addClickEventListener([this](Ref* sender) { onButton(sender); });
    if (auto* caption = dynamic_cast<ui::Text*>(button(kDetailsTag)->getChildByTag(0)))
        caption->setString(CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(captionTextId(kDetailsTag))));
    // Hidden until setFightWorks knows whether the player has taken a city.
    button(kSackTag)->setVisible(false);
    const int holders[2] = {kLeftFlagTag, kRightFlagTag};
    for (int i = 0; i < 2; ++i) {
        Node* holder = m_panel->getChildByTag(holders[i]);
        m_flags[i] = CCampFlagIcon::create();
        if (!holder || !m_flags[i])
            return false;
        holder->addChild(m_flags[i]);
    }
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// The slots come first and are matched by their present tag, which applyButtonList replaces with a
// command code. Their layout tags therefore stop working once codes have been assigned.
ui::Button* CBattleStatementUI::button(int tag) const
{
    for (ui::Button* b : m_slots)
        if (b && b->getTag() == tag)
            return b;
    return m_panel ? dynamic_cast<ui::Button*>(m_panel->getChildByTag(tag)) : nullptr;
}

std::string CBattleStatementUI::text(int tag) const
{
    auto* t = m_panel ? dynamic_cast<ui::Text*>(m_panel->getChildByTag(tag)) : nullptr;
    return t ? t->getString() : "";
}

void CBattleStatementUI::setText(int tag, const std::string& value)
{
    if (auto* t = dynamic_cast<ui::Text*>(m_panel->getChildByTag(tag)))
        t->setString(value);
}

void CBattleStatementUI::setNumber(int tag, int value)
{
    char buffer[kIntTextSize];
    setText(tag, intToText(value, buffer));
}

// Takes ownership of the delegate and drops an earlier one that was not answered.
void CBattleStatementUI::setQueryDelegate(galehold::IDelegate1<int>* delegate)
{
    m_queryDelegate.reset(delegate);
}

// Gives the codes in slot order; results other than 3 and 2 give no buttons. A siege with result 3
// and a marching viewer gives 100, 101, 105, while the same siege with result 2 leaves only 101.
// extraCityFoe matters only in a siege, where it reduces the choice to 101.
std::vector<int> CBattleStatementUI::commandCodes(int manual, int isSiege, int fightResult, int extraCityFoe,
                                                  int marching)
{
    if (fightResult != 3 && fightResult != 2)
        return {};
    const bool won = fightResult == 3;
    if (!isSiege) {
        if (!won)
            return {101};
        if (manual)
            return marching ? std::vector<int>{105, 101, 102} : std::vector<int>{101, 105};
        return marching ? std::vector<int>{102, 101, 105} : std::vector<int>{101};
    }
    if (extraCityFoe)
        return {101};
    if (!won)
        return marching ? std::vector<int>{101} : std::vector<int>{104};
    if (marching)
        return {100, 101, 105};
    return manual ? std::vector<int>{103} : std::vector<int>{105, 103};
}

// The 103 returned by default is a text id and not the button code 103, whose caption is text 374.
int CBattleStatementUI::captionTextId(int code)
{
    switch (code) {
    case 100:
        return 53;
    case 101:
        return 51;
    case 102:
        return 54;
    case 103:
        return 374;
    case 104:
        return 1026;
    case 105:
        return 117;
    case kDetailsTag:
        return 676;
    default:
        return 103;
    }
}

// Translates a button code into the answer the delegate expects; 101 and 104 both become 8. The -1
// marks a tag that is no answer, and press then reports nothing.
int CBattleStatementUI::reportedCode(int code)
{
    switch (code) {
    case 100:
        return 7;
    case 101:
    case 104:
        return 8;
    case 102:
        return 9;
    case 103:
        return 10;
    case 105:
        return 14;
    default:
        return -1;
    }
}

// Codes after the third are ignored, and slots beyond the end of the list are left as they were.
// That is why setupButtons hides all three first: with 101 and 105 the third slot must stay
// hidden.
void CBattleStatementUI::applyButtonList(const std::vector<int>& codes)
{
    for (std::size_t i = 0; i < codes.size() && i < 3; ++i) {
        ui::Button* b = m_slots[i];
        b->setTag(codes[i]);
        b->setVisible(true);
        if (auto* caption = dynamic_cast<ui::Text*>(b->getChildByTag(0)))
            caption->setString(
                CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(captionTextId(codes[i]))));
    }
}

// Must run before setFightWorks, which reads the fields stored here. It should run once per fight,
// because each call that passes the reward checks draws another reward. The unnamed parameter is
// ignored.
void CBattleStatementUI::setupButtons(int viewerMarching, int isSiege, int fightResult, int manualMode, int,
                                      int drawReward, int extraCityFoe)
{
    for (ui::Button* b : m_slots)
        b->setVisible(false);
    m_extraCityFoe = extraCityFoe;
    m_fightResult = fightResult;
    m_viewerMarching = viewerMarching;
    if (fightResult == 3)
        applyPictureStyle(m_banner, kWonPicture);
    else if (fightResult == 2)
        applyPictureStyle(m_banner, kLostPicture);
    // Any other result has no picture of its own, so the banner is hidden rather than left with
    // the one from the previous fight.
    m_banner->setVisible(fightResult == 3 || fightResult == 2);
    applyButtonList(commandCodes(manualMode, isSiege, fightResult, extraCityFoe, viewerMarching));

    // Reset before the early returns below, so a reward from the previous statement cannot show up
    // in this one.
    m_rewardIndex = -1;
    m_rewardOpened = false;
    ui::Button* reward = button(kRewardTag);
    // The turning light of the last statement goes; the caption stays.
    reward->removeChildByTag(kLightTag);
    if (!drawReward) {
        reward->setVisible(false);
        return;
    }
    if (!battlespoils::rewardPossible(viewerMarching, fightResult))
        return;
    // A foe ruling from an extra city gives no reward: the columns show none and the button stays hidden, so a
    // reward drawn here would be granted unseen.
    if (extraCityFoe) {
        reward->setVisible(false);
        return;
    }
    m_rewardIndex = battlespoils::drawBattleReward(CCampManager::getInstance()->getPlayerCamp());
    reward->setVisible(m_rewardIndex >= 0);
}

StatementColumn CBattleStatementUI::columnFor(const CWork* work, bool left, bool hasDefender, bool extraCityFoe)
{
    StatementColumn c;
    if (!work)
        return c;
    CCombatStatistics::TArmyInfo sum;
    battlespoils::lastCombatStatistics().sumArmyInfo(work, sum);
    c.now = work->troops.getSoldierTotal();
    const float f = getSettingFactor(kKillFactorKind, 1);
    // An attacker who met no defending work starts with what he has now, so his losses come out as
    // 0.
    c.start = left && !hasDefender ? c.now : sum.origin;
    c.killed = std::min(static_cast<int>(static_cast<float>(sum.kill) * (1 - f)), c.start);
    c.lost = c.start - c.now;
    c.captured = extraCityFoe ? 0 : sum.prison;
    return c;
}

// Writes each side's texts at its base tag plus 1 to 6. It needs the works and the values from
// setupButtons to be in place.
void CBattleStatementUI::fillColumns()
{
    CWork* works[2] = {m_attacker, m_defender};
    const int bases[2] = {kLeftTextBase, kRightTextBase};
    StatementColumn columns[2];
    for (int side = 0; side < 2; ++side)
        columns[side] = columnFor(works[side], side == 0, m_defender != nullptr, m_extraCityFoe != 0);
    // A capture is counted against the beaten unit, so the generals a side captured are the ones the other lost.
    std::swap(columns[0].captured, columns[1].captured);
    for (int side = 0; side < 2; ++side) {
        CWork* w = works[side];
        const StatementColumn& c = columns[side];
        char name[128] = "";
        const CGeneral* leader = w ? w->troops.getLeader() : nullptr;
        if (!leader && w)
            leader = w->getGeneral();
        // A side without any leader shows "---" on the left but nothing on the right, where there
        // may have been no defender at all.
        setText(bases[side] + 1, leader ? leader->getFullName(name, sizeof name) : (side == 0 ? "---" : ""));
        setNumber(bases[side] + 2, c.start);
        setNumber(bases[side] + 3, c.now);
        setNumber(bases[side] + 4, c.lost);
        setNumber(bases[side] + 5, c.killed);
        setNumber(bases[side] + 6, c.captured);
    }
    m_flags[0]->setCamp(m_attacker ? m_attacker->getCamp() : nullptr);
    const CCamp* right = m_defender ? m_defender->getCamp() : nullptr;
    // Without a defending work the flag still needs a camp: first the enemy camp noted on the
    // attacker, then the owner of the city he marched on.
    if (!m_defender && m_attacker) {
        right = m_attacker->tmpenemycamp;
        if (!right && m_attacker->targetCity)
            right = m_attacker->targetCity->getCityOwner();
    }
    m_flags[1]->setCamp(right);

    // Rewards obtained: "1" in the player's column when the reward was drawn for this statement.
    setText(kLeftTextBase + kRewardTextOffset, "0");
    setText(kRightTextBase + kRewardTextOffset, "0");
    if (m_rewardIndex >= 0 && !m_extraCityFoe && battlespoils::rewardPossible(m_viewerMarching, m_fightResult))
        setRewardCountText(1);
}

// Writes only for a marching viewer with result 3 or a non-marching one with result 2; in other
// cases both columns keep their text. In the first case the count goes left if the attacker is the
// player's and right otherwise; the second case tests the defender and mirrors this.
void CBattleStatementUI::setRewardCountText(int n)
{
    char buffer[kIntTextSize];
    intToText(n, buffer);
    if (m_viewerMarching == 1 && m_fightResult == 3) {
        const bool attackerPlayers = m_attacker && isPlayers(m_attacker->getCamp());
        setText((attackerPlayers ? kLeftTextBase : kRightTextBase) + kRewardTextOffset, buffer);
    } else if (m_viewerMarching == 0 && m_fightResult == 2) {
        const bool defenderPlayers = m_defender && isPlayers(m_defender->getCamp());
        setText((defenderPlayers ? kRightTextBase : kLeftTextBase) + kRewardTextOffset, buffer);
    }
}

// The reward button stands kRewardButtonShift to the left of the captives button, or takes its
// place when that one is hidden. The position is worked out from the captives button each time, so
// repeated calls do not make it drift.
void CBattleStatementUI::placeCornerButtons()
{
    ui::Button* captives = button(kCaptivesTag);
    ui::Button* reward = button(kRewardTag);
    if (m_extraCityFoe) {
        captives->setVisible(false);
        reward->setVisible(false);
        return;
    }
    const CWork* own = getPlayerFightWork();
    captives->setVisible(own && !own->capturedNow.empty());
    reward->setVisible(m_rewardIndex >= 0);
    const float x = captives->getPositionX() - (captives->isVisible() ? kRewardButtonShift : 0.f);
    reward->setPosition(Vec2(x, captives->getPositionY()));
    // The light is added only once, and not again after the reward has been looked at.
    if (!reward->isVisible() || m_rewardOpened || reward->getChildByTag(kLightTag))
        return;
    if (Node* light = CSLoader::createNode(kLightFile)) {
        light->setTag(kLightTag);
        light->setPosition(Vec2(reward->getContentSize().width / 2, reward->getContentSize().height / 2));
        reward->addChild(light, -1);
        if (auto* spin = CSLoader::createTimeline(kLightFile)) {
            light->runAction(spin);
            // The last argument makes the animation loop until the light is removed.
            spin->gotoFrameAndPlay(0, spin->getDuration(), true);
        }
    }
}

bool CBattleStatementUI::rewardLightShown() const
{
    const ui::Button* reward = button(kRewardTag);
    return reward && reward->getChildByTag(kLightTag) != nullptr;
}

// Expects setupButtons to have run for the same fight, since result, foe and reward index are
// taken from there.
void CBattleStatementUI::setFightWorks(CWork* attackerWork, CWork* defenderWork, int isSiege)
{
    m_attacker = attackerWork;
    m_defender = defenderWork;
    m_isSiege = isSiege;
    // Sacking is offered only when the player's own attacking work won a siege and the foe does
    // not rule from an extra city.
    button(kSackTag)->setVisible(m_fightResult == 3 && isSiege == 1 && attackerWork &&
                                 isPlayers(attackerWork->getCamp()) && m_extraCityFoe == 0);
    if (m_extraCityFoe) {
        // The attacker's work is used if it has captives, otherwise the defender's, which may be
        // null. They are settled here because the captives button stays hidden for such a foe.
        CWork* capturing = attackerWork && !attackerWork->capturedNow.empty() ? attackerWork : defenderWork;
        battlespoils::settleExtraCityCaptives(capturing);
    }
    fillColumns();
    placeCornerButtons();
}

void CBattleStatementUI::showStatement()
{
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    // A fresh order on each showing puts the statement above screens opened earlier.
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    setVisible(true);
}

// Closes the two screens that can lie over the statement before hiding it. They are reached
// through existing, so closing does not build them.
void CBattleStatementUI::closeStatement()
{
    if (CBattleResultDetailUI* details = CBattleResultDetailUI::existing())
        details->closeDetails();
    if (CBattleRewardUI* reward = CBattleRewardUI::existing())
        reward->hideReward();
    CTurnBased::getInstance()->refreshBigMapMusic();
    setVisible(false);
    // The works belong to others and may not outlive the fight, so no pointer to them is kept.
    m_attacker = nullptr;
    m_defender = nullptr;
}

// The attacker is tried first. The result is null when neither side is the player's, and also
// after closeStatement.
CWork* CBattleStatementUI::getPlayerFightWork() const
{
    for (CWork* w : {m_attacker, m_defender})
        if (w && isPlayers(w->getCamp()))
            return w;
    return nullptr;
}

void CBattleStatementUI::report(int code)
{
    // One answer per asking: the delegate is let go before it runs, so a statement its answer opens (the next
    // fight's) installs its own without deleting the one still running.
    std::unique_ptr<galehold::IDelegate1<int>> answer = m_queryDelegate.take();
    // A second press finds no delegate and does nothing, so one fight is not answered twice.
    if (answer)
        answer->invoke(code);
}

// The statement hides itself only after the second screen is shown; if that screen cannot be made,
// the player still has this one in front of him.
void CBattleStatementUI::openSecond(int panel)
{
    CBattleStatementUI_1* second = CBattleStatementUI_1::getInstance();
    if (!second)
        return;
    second->setFightWorks(m_attacker, m_defender, m_isSiege, this);
    second->showStatement(panel);
    setVisible(false);
}

void CBattleStatementUI::onButton(Ref* sender)
{
    if (auto* node = dynamic_cast<Node*>(sender))
        press(node->getTag());
}

void CBattleStatementUI::press(int tag)
{
    SoundManager::getInstance()->playUISound(0);
    switch (tag) {
    case kDetailsTag:
        if (CBattleResultDetailUI* details = CBattleResultDetailUI::getInstance())
            details->showDetails(m_attacker, m_defender, m_isSiege);
        return;
    case 101:
        // After a won siege, 101 does not answer at once but leads to the second screen with panel
        // 0. In a field battle, or against an extra-city foe, it reports 8 directly.
        if (m_fightResult == 3 && m_isSiege == 1 && m_extraCityFoe == 0) {
            openSecond(0);
            return;
        }
        report(8);
        return;
    case kSackTag:
        openSecond(1);
        return;
    case kCaptivesTag: {
        CWork* own = getPlayerFightWork();
        // Checked before hiding, because without an opener nothing would call back to show the
        // statement again.
        if (!own || !s_captivesOpener)
            return;
        setVisible(false);
        s_captivesOpener(own, [this] { setVisible(true); });
        return;
    }
    case kRewardTag:
        if (CBattleRewardUI* reward = CBattleRewardUI::getInstance())
            reward->showReward(m_rewardIndex);
        // Keeps placeCornerButtons from putting the light back on a reward already seen.
        m_rewardOpened = true;
        if (ui::Button* b = button(kRewardTag))
            b->removeChildByTag(kLightTag);
        return;
    // The remaining slot codes end here: 102, for instance, is reported as 9.
    default:
        if (const int code = reportedCode(tag); code >= 0)
            report(code);
        return;
    }
}
