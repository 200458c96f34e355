/*
 * Runs the player's tournament from the bracket to the champion panel. setEntrants draws the heats
 * and shows the bracket; the opening animation then leads to the lineup, where a skill is picked,
 * and the start button hands the riders to HorseRaceUI. Its result comes back through
 * onRaceFinished, which either sets up the final, so the same path is taken once more, or names
 * the champion. Whether m_finalists is empty tells every step which of the two races is meant, and
 * m_playerInHeatA tells which heat is the player's. Closing the champion panel gives up the
 * screen, so each tournament starts with a new one.
 */
#include "gui/horserace/HorseRankListUI.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "game/TournamentRules.h"
#include "game/orders/HorseRace.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CItem.h"
#include "general/CItemManager.h"
#include "general/CItemRewardTables.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "gui/horserace/HorseRaceTree.h"
#include "gui/horserace/HorseRaceUI.h"
#include "gui/horserace/HorseShowUI.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/widgets/RichMarkup.h"
#include "horserace/CHRSkillMgr.h"
#include "horserace/HRFrameFiles.h"
#include "horserace/HRSkillSupport.h"
#include "platform/Platform.h"
#include "world/CCampManager.h"

#include "2d/CCActionInstant.h"
#include "2d/CCActionInterval.h"
#include "2d/CCAnimation.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrameCache.h"
#include "base/CCConsole.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "ui/UITextBMFont.h"

#include <algorithm>

using namespace cocos2d;
using horserace::nodeAt;
using horserace::widgetAt;

namespace {

constexpr const char* kRankScreenFile = "hr_ranklist.csb";
constexpr const char* kButtonSheet = "horserace/plist/Plist_hr_effect_buttonbg.plist";
constexpr const char* kOpeningSheet = "horserace/plist/Plist_hr_effect_reward1.plist";
constexpr const char* kPlayerSlotFrame = "horserace/img/hr_elemt_6.png";
constexpr const char* kEmptyHeadFrame = "horserace/img/hr_head.png";
constexpr int kWaitText = 72240;
constexpr int kQualifiedText = 72249;
// First of 18 consecutive text ids, one for each entry of m_skillTable: horse kind 2 with its last
// skill reads 72251 + 12 + 5 = 72268.
constexpr int kLineupSkillNameText = 72251;
constexpr int kChampionText = 72289;
constexpr int kManaCostText = 72292;
constexpr int kNoRewardText = 72303;
// While an item with this id is found in CGameItemManager, seedRewards leaves an empty reward pool
// empty.
constexpr int kSeedMarkItem = 92260;
// Serves both as the tag by which a running animation sprite is found again and as its z order in
// the host.
constexpr int kAnimationTag = 99;

// A plain pointer that holds no reference of its own; onCloseClicked and the destructor clear it.
HorseRankListUI* s_rankList = nullptr;

// Compares by id, not by address, and skips null entries. The general looked for must not be null:
// setEntrants tests the player before it calls this.
bool contains(const std::vector<CGeneral*>& list, const CGeneral* general)
{
    return std::any_of(list.begin(), list.end(),
                       [general](const CGeneral* g) { return g != nullptr && g->getId() == general->getId(); });
}

// A null on either side gives false, even when both are null, so an empty place never passes for
// the player's rider.
bool sameGeneral(const CGeneral* a, const CGeneral* b)
{
    return a != nullptr && b != nullptr && a->getId() == b->getId();
}

// Gives an empty string both for an unknown definition and for a definition with name id 0, so
// callers can show the result without a check.
std::string itemName(int definitionId)
{
    const CItem* item = CItemManager::getInstance()->findItem(definitionId);
    if (item == nullptr)
        return "";
    return item->nameId != 0 ? CLanguageManager::getInstance()->getText(item->nameId) : "";
}

// Also sets the visibility: an unknown definition hides the picture instead of leaving the icon it
// showed before.
void showDefinitionIcon(ui::ImageView* image, int definitionId)
{
    const CItem* item = CItemManager::getInstance()->findItem(definitionId);
    if (image == nullptr)
        return;
    image->setVisible(item != nullptr);
    if (item == nullptr)
        return;
    char path[256];
    horserace::showPicture(image, itemIconPath(item->icon, path, sizeof path));
}

// The reward ids that name an item definition, in order; the others are left out and logged (a list from a
// save or an edited table may name items the game does not know).
std::vector<int> definedItems(const std::vector<int>& ids)
{
    // Builds a new list, so the stored pool keeps its unknown ids while the rows and icons shown
    // have no gaps.
    std::vector<int> out;
    for (int id : ids) {
        if (CItemManager::getInstance()->findItem(id) != nullptr)
            out.push_back(id);
        else
            cocos2d::log("horse race: reward item %d has no definition", id);
    }
    return out;
}

// A frame animation of the tournament's sheets: count frames "<folder>/0n.png", "<folder>/nn.png".
Sprite* playSheetAnimation(Node* host, const char* folder, int count, const Vec2& at, float scale, bool loop,
                           std::function<void()> done)
{
    // Without a host nothing is played and done is not run, so a caller can't count on done when
    // the host is missing.
    if (host == nullptr)
        return nullptr;
    char first[128];
    std::snprintf(first, sizeof first, "%s/00.png", folder);
    Sprite* sprite = Sprite::createWithSpriteFrameName(first);
    // If the first frame gives no sprite, an empty one takes its place, so the animation and its
    // done step still have a node to run on.
    if (sprite == nullptr)
        sprite = Sprite::create();
    if (sprite == nullptr)
        return nullptr;
    // Frames are named by number from 00, so a count of 16 asks for 00.png to 15.png. They are
    // looked up by name, which is why callers load the sheet into the frame cache first.
    std::vector<AnchoredFrame> frames;
    for (int i = 0; i < count; ++i) {
        char name[128];
        std::snprintf(name, sizeof name, "%s/%02d.png", folder, i);
        frames.push_back({name, Vec2(0.5f, 0.5f)});
    }
    // The tag is set apart because the second argument of addChild is the z order, not the tag.
    // Both setEntrants and the opening's end look the sprite up by this tag.
    sprite->setTag(kAnimationTag);
    sprite->setPosition(at);
    sprite->setScale(scale);
    host->addChild(sprite, kAnimationTag);
    runRaceAnimation(sprite, makeAnchoredAnimation(frames, 0.05f), loop,
                     done ? CallFunc::create(std::move(done)) : nullptr);
    return sprite;
}

} // namespace

// The table holds three rows of six skills, one row per horse kind, and is filled so that each
// entry equals its index. Readers go through kind * 6 + position: kind 1 and position 2 give entry
// 8.
HorseRankListUI::HorseRankListUI()
{
    for (int i = 0; i < 18; ++i)
        m_skillTable[i] = i;
}

HorseRankListUI* HorseRankListUI::getInstance()
{
    return screenSingleton(
        s_rankList, [] { return new (std::nothrow) HorseRankListUI(); },
        [](HorseRankListUI* screen) { return screen->initScreen(); });
}

HorseRankListUI* HorseRankListUI::peekInstance()
{
    return s_rankList;
}

HorseRankListUI::~HorseRankListUI()
{
    // A closed screen is destroyed later than the moment it is forgotten, and a new one may exist
    // by then. The test keeps the old screen's end from clearing the pointer to the new one.
    if (s_rankList == this)
        s_rankList = nullptr;
}

bool HorseRankListUI::initScreen()
{
    if (!Layer::init())
        return false;
    // Hidden from the start, because the screen has nothing to show until setEntrants has accepted
    // a list and calls showScreen.
    setVisible(false);
    ScreenNodes nodes = loadScreenNodes(this, kRankScreenFile);
    if (!nodes.complete())
        return false;
    centerOnScreen(nodes.backdrop, true);
    centerOnScreen(nodes.panel, false);
    Node* panel = nodes.panel;
    m_bracket = panel->getChildByTag(276);
    m_lineup = panel->getChildByTag(277);
    m_rewards = panel->getChildByTag(301);
    m_championPanel = panel->getChildByTag(396);
    m_waitNotice = panel->getChildByTag(500);
    // These four panels are used later without a null check, so the screen refuses to open without
    // them. The wait notice is optional, and every use of it is guarded.
    if (m_bracket == nullptr || m_lineup == nullptr || m_rewards == nullptr || m_championPanel == nullptr)
        return false;
    for (int i = 0; i < kSlots; ++i)
        m_slots[i] = nodeAt(m_bracket, {660, i});
    for (int i = 0; i < 3; ++i)
        m_rewardIcons[i] = widgetAt<ui::ImageView>(m_bracket, {949 + i});
    for (int i = 0; i < kSkills; ++i) {
        m_skillBoxes[i] = widgetAt<ui::CheckBox>(m_lineup, {6, i + 1});
        if (m_skillBoxes[i] == nullptr)
            return false;
        // Captured by value, so each box keeps its own number from 1 to 6. Only SELECTED is
        // handled, since onSkillChecked itself clears the other boxes.
        const int tag = i + 1;
        m_skillBoxes[i]->addEventListener([this, tag](Ref*, ui::CheckBox::EventType type) {
            if (type == ui::CheckBox::EventType::SELECTED)
                onSkillChecked(tag);
        });
    }
    for (Node* node : {m_lineup, m_rewards, m_championPanel, m_waitNotice})
        if (node != nullptr)
            node->setVisible(false);
    if (auto* banner = nodeAt(m_bracket, {1}))
        banner->setVisible(false);
    auto* opening = widgetAt<ui::Widget>(m_bracket, {947});
    auto* rewards = widgetAt<ui::Widget>(m_bracket, {730});
    auto* start = widgetAt<ui::Widget>(m_lineup, {945});
    auto* close = widgetAt<ui::Widget>(m_championPanel, {401});
    auto* rewardsPanel = dynamic_cast<ui::Widget*>(m_rewards);
    if (opening == nullptr || rewards == nullptr || start == nullptr || close == nullptr || rewardsPanel == nullptr)
        return false;
    opening->setTouchEnabled(true);
    opening->addTouchEventListener([this](Ref*, ui::Widget::TouchEventType type) {
        if (type == ui::Widget::TouchEventType::BEGAN)
            SoundManager::getInstance()->playEffect("sound/solo/lqm.ogg");
        else if (type == ui::Widget::TouchEventType::ENDED)
            onOpeningTouchEnded();
    });
    rewards->addClickEventListener([this](Ref*) { onRewardsClicked(); });
    rewardsPanel->setTouchEnabled(true);
    // The rewards panel is its own close button: a click on it hides it again.
    rewardsPanel->addClickEventListener([this](Ref*) { m_rewards->setVisible(false); });
    start->addClickEventListener([this](Ref*) { onStartClicked(); });
    close->addClickEventListener([this](Ref*) { onCloseClicked(); });
    m_openingHost = nodeAt(m_bracket, {352});
    m_buttonHost = nodeAt(m_bracket, {356});
    m_openingAllowed = 1;
    m_rewardsFilled = false;
    // Joins the public layer as the last step, so a screen that failed one of the checks above is
    // never attached to it.
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// A rider without a horse counts as kind 0, and other types are clamped to 0 to 2. That keeps kind
// * 6 + 5 at 17 or less, within m_skillTable.
int HorseRankListUI::horseKind(const CGeneral* general) const
{
    if (general == nullptr || general->raceHorse == nullptr)
        return 0;
    return std::clamp(general->raceHorse->getHorseType(), 0, 2);
}

void HorseRankListUI::fillBracketSlot(int i, CGeneral* general, bool hideHead)
{
    Node* slot = m_slots[i];
    if (slot == nullptr)
        return;
    // Shown again here because setEntrants hides the flag and the name of the four final slots
    // until the finalists are known.
    for (int child : {0, 1, 3})
        if (Node* node = slot->getChildByTag(child))
            node->setVisible(true);
    horserace::setText(widgetAt<ui::Text>(slot, {3}), horserace::fullName(general));
    horserace::showPortrait(widgetAt<ui::ImageView>(slot, {0}), general);
    horserace::showCampFlag(nodeAt(slot, {1}), general != nullptr ? general->getCamp() : nullptr, 0.4f);
    // Despite its name the flag leaves the portrait alone: it gives the slot's own picture the
    // frame that marks the player's rider.
    if (hideHead)
        horserace::showFrame(dynamic_cast<ui::ImageView*>(slot), kPlayerSlotFrame);
}

bool HorseRankListUI::setEntrants(const std::vector<CGeneral*>& entrants, CGeneral* player)
{
    // The heats index five and five: a shorter list would read past them.
    if (static_cast<int>(entrants.size()) != kEntrants || player == nullptr || !contains(entrants, player))
        return false;
    m_playerInHeatA = 0;
    m_player = player;
    // The draw works on a copy, so the caller's list keeps its order. The first five drawn become
    // heat A, the rest heat B.
    std::vector<CGeneral*> drawn = entrants;
    drawHorseRaceOrder(drawn);
    m_heatA.assign(drawn.begin(), drawn.begin() + kHeat);
    m_heatB.assign(drawn.begin() + kHeat, drawn.end());
    // An empty list of finalists is what makes the lineup, the start and the result handler treat
    // the next race as a heat.
    m_finalists.clear();
    m_playerInHeatA = contains(m_heatA, player) ? 1 : 0;
    for (int i = 0; i < kEntrants; ++i)
        fillBracketSlot(i, drawn[static_cast<std::size_t>(i)], sameGeneral(drawn[static_cast<std::size_t>(i)], player));
    // Slots 10 to 13 belong to the final. They show an empty head without flag or name until
    // showFinal fills them.
    for (int i = kEntrants; i < kSlots; ++i) {
        Node* slot = m_slots[i];
        if (slot == nullptr)
            continue;
        horserace::showFrame(widgetAt<ui::ImageView>(slot, {0}), kEmptyHeadFrame);
        for (int child : {1, 3})
            if (Node* node = slot->getChildByTag(child))
                node->setVisible(false);
    }
    showRewardIcons();
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string("res/") + kButtonSheet);
    // The tag test keeps a second looping sprite from being stacked on the button when one is
    // already there.
    if (m_buttonHost != nullptr && m_buttonHost->getChildByTag(kAnimationTag) == nullptr)
        playSheetAnimation(m_buttonHost, "horserace/effect/buttonbg", 29, Vec2(0, 50), 1.72f, true, nullptr);
    showScreen(this, this);
    return true;
}

void HorseRankListUI::seedRewards()
{
    // Taken by reference, so the fill goes straight into the camp manager's counters and later
    // calls find the pool filled.
    std::vector<int>& pool = CCampManager::getInstance()->counters.hritemidlist;
    if (pool.empty() && CGameItemManager::getInstance()->findItem(kSeedMarkItem) == nullptr)
        CItemRewardTables::getInstance()->fillHorseRaceRewards(pool);
}

void HorseRankListUI::showRewardIcons()
{
    seedRewards();
    const std::vector<int> pool = definedItems(CCampManager::getInstance()->counters.hritemidlist);
    for (std::size_t i = 0; i < 3; ++i) {
        if (m_rewardIcons[i] == nullptr)
            continue;
        if (i < pool.size())
            showDefinitionIcon(m_rewardIcons[i], pool[i]);
        else
            m_rewardIcons[i]->setVisible(false);
    }
}

void HorseRankListUI::onRewardsClicked()
{
    SoundManager::getInstance()->playUISound(0);
    m_rewards->setVisible(true);
    if (m_rewardsFilled)
        return;
    // The rows are built once per screen. Later clicks just show the panel again, so the shuffled
    // order stays the same for the whole tournament.
    m_rewardsFilled = true;
    seedRewards();
    const std::vector<int> common = definedItems(CItemRewardTables::getInstance()->horseRaceIds2);
    std::vector<int> first = definedItems(CCampManager::getInstance()->counters.hritemidlist);
    // With no usable id in the pool, the first row shows the common list instead of staying blank;
    // it is copied before the shuffle and so keeps the table's order.
    if (first.empty())
        first = common;
    std::vector<int> second = common;
    // The shown order of the common row decides nothing: the prize is drawn on its own.
    for (std::size_t i = second.size(); i > 1; --i)
        std::swap(second[i - 1], second[static_cast<std::size_t>(platform::crtRand()) % i]);
    auto fillRow = [this](const std::vector<int>& ids, int firstTag) {
        // Each row has eight places, tags 1 to 8 and 9 to 16. Ids past the eighth are not shown,
        // and places without an id are hidden.
        for (int k = 0; k < 8; ++k) {
            auto* icon = widgetAt<ui::ImageView>(m_rewards, {firstTag + k});
            if (icon == nullptr)
                continue;
            const bool used = k < static_cast<int>(ids.size());
            icon->setVisible(used);
            if (!used)
                continue;
            showDefinitionIcon(icon, ids[static_cast<std::size_t>(k)]);
            horserace::setText(widgetAt<ui::Text>(icon, {0}), itemName(ids[static_cast<std::size_t>(k)]));
        }
    };
    fillRow(first, 1);
    fillRow(second, 9);
}

void HorseRankListUI::onOpeningTouchEnded()
{
    if (m_openingAllowed == 0)
        return;
    // Closed while the animation plays, so more touches can't start a second one; the end of the
    // animation opens it again, because the final is entered through the same button.
    m_openingAllowed = 0;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string("res/") + kOpeningSheet);
    playSheetAnimation(m_openingHost, "horserace/effect/reward1", 16, Vec2::ZERO, 5.0f, false, [this] {
        m_openingAllowed = 1;
        SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(std::string("res/") + kOpeningSheet);
        if (m_openingHost != nullptr)
            if (Node* sprite = m_openingHost->getChildByTag(kAnimationTag))
                sprite->removeFromParent();
        showLineup();
    });
}

void HorseRankListUI::fillLineupSlot(Node* slot, CGeneral* general)
{
    if (slot == nullptr || general == nullptr)
        return;
    slot->setVisible(true);
    horserace::showPortrait(widgetAt<ui::ImageView>(slot, {1, 1}), general);
    horserace::setText(widgetAt<ui::Text>(slot, {1, 2}), horserace::fullName(general));
    horserace::showCampFlag(nodeAt(slot, {1, 3}), general->getCamp(), 0.4f);
    horserace::showItemIcon(widgetAt<ui::ImageView>(slot, {2, 1}), general->raceHorse);
    horserace::setText(widgetAt<ui::Text>(slot, {2, 2}), horserace::horseName(general->raceHorse));
    // Takes the tag path inside the slot, so the lines below differ just in row and value.
    auto number = [slot](std::initializer_list<int> tags, int value) {
        horserace::setAnyText(nodeAt(slot, tags), std::to_string(value));
    };
    number({3, 2}, general->getAbility(10));
    // The rows with tags 4, 5 and 6 take horse values 1, 3 and 2, in that order. Without a horse
    // these three texts are left as they were.
    if (CGameItem* horse = general->raceHorse) {
        number({4, 2}, horse->getHorseValue(1));
        number({5, 2}, horse->getHorseValue(3));
        number({6, 2}, horse->getHorseValue(2));
    }
}

void HorseRankListUI::showLineup()
{
    m_bracket->setVisible(false);
    m_lineup->setVisible(true);
    // The player goes first and the others follow without him, since he is also in the heat or
    // finalist list this reads from.
    std::vector<CGeneral*> riders{m_player};
    const std::vector<CGeneral*>& others =
        !m_finalists.empty() ? m_finalists : (m_playerInHeatA != 0 ? m_heatA : m_heatB);
    for (CGeneral* general : others)
        if (!sameGeneral(general, m_player))
            riders.push_back(general);
    const int n = static_cast<int>(riders.size());
    // Walks the list backwards, so the player comes last and takes slot 5, and the others fill the
    // slots from 1 up. With five riders, riders[4] goes to slot 1 and riders[1] to slot 4.
    for (int j = 0; j < n; ++j) {
        CGeneral* rider = riders[static_cast<std::size_t>(n - 1 - j)];
        fillLineupSlot(m_lineup->getChildByTag(sameGeneral(rider, m_player) ? 5 : j + 1), rider);
    }
    // The final has four riders: three others in slots 1 to 3 and the player in slot 5. Slot 4
    // still shows a rider of the heat and must be hidden.
    if (n == 4)
        if (Node* slot = m_lineup->getChildByTag(4))
            slot->setVisible(false);
    const int base = m_skillTable[horseKind(m_player) * 6];
    for (int k = 0; k < kSkills; ++k)
        horserace::setText(widgetAt<ui::Text>(m_skillBoxes[k], {1, 1}),
                           CLanguageManager::getInstance()->getText(kLineupSkillNameText + base + k));
    // Each lineup starts with the first skill chosen, so m_chosenSkill fits the player's horse
    // even if no box is touched.
    onSkillChecked(1);
}

void HorseRankListUI::onSkillChecked(int tag)
{
    if (tag < 1 || tag > kSkills)
        return;
    for (int k = 0; k < kSkills; ++k) {
        ui::CheckBox* box = m_skillBoxes[k];
        const bool chosen = k == tag - 1;
        box->setSelected(chosen);
        // The chosen box takes no touches, so it can't be unchecked and exactly one skill stays
        // selected. setSelected sends no event, so this loop does not call the handler again.
        box->setTouchEnabled(!chosen);
        if (Node* mark = box->getChildByTag(2))
            mark->setVisible(chosen);
    }
    // Tags count from 1, the table from 0: kind 2 with tag 3 gives entry 2 * 6 + 3 - 1 = 14.
    m_chosenSkill = m_skillTable[horseKind(m_player) * 6 + tag - 1];
    Node* host = nodeAt(m_lineup, {6, 7});
    // The text view is made on first use and kept as a child of the host. Later choices clear its
    // rows, or the descriptions would pile up.
    if (host != nullptr && m_skillText == nullptr) {
        m_skillText = MyRichScrollView2::createPanelText(host->getContentSize(), 32);
        if (m_skillText != nullptr)
            host->addChild(m_skillText);
    } else if (m_skillText != nullptr) {
        m_skillText->clearRows();
    }
    if (m_skillText != nullptr) {
        char description[CHRSkillMgr::kDescriptionSize] = "";
        CHRSkillMgr::DescribeSkill(description, m_chosenSkill, m_player != nullptr ? m_player->getAbility(10) : 0);
        m_skillText->appendText(description);
    }
    char cost[256];
    formatText(cost, sizeof cost, CLanguageManager::getInstance()->getText(kManaCostText),
               raceSkillCost(m_chosenSkill));
    horserace::setText(widgetAt<ui::Text>(m_lineup, {6, 698}), cost);
}

void HorseRankListUI::onStartClicked()
{
    SoundManager::getInstance()->playUISound(0);
    m_lineup->setVisible(false);
    // The list is a member because the delayed step below reads it after this method has returned.
    // The player is its first entry.
    m_raceList.clear();
    m_raceList.push_back(m_player);
    orders::setRaceSkill(m_player, m_chosenSkill);
    const std::vector<CGeneral*>& riders =
        !m_finalists.empty() ? m_finalists : (m_playerInHeatA != 0 ? m_heatA : m_heatB);
    for (CGeneral* general : riders) {
        if (sameGeneral(general, m_player))
            continue;
        // A computer rider's skill decides his race: a draw of the game generator.
        orders::setRaceSkill(general, m_skillTable[horseKind(general) * 6 + randomBelow(6)]);
        m_raceList.push_back(general);
    }
    if (m_waitNotice != nullptr) {
        horserace::setText(widgetAt<ui::Text>(m_waitNotice, {1}), CLanguageManager::getInstance()->getText(kWaitText));
        m_waitNotice->setVisible(true);
    }
    // Between 1 and 3 seconds, in whole seconds. The sheets are loaded while the notice is up.
    const float wait = static_cast<float>(platform::crtRand() % 3 + 1);
    HorseRaceUI* race = HorseRaceUI::getInstance();
    if (race == nullptr)
        return;
    race->preloadRace(m_raceList);
    runAction(Sequence::create(DelayTime::create(wait), CallFunc::create([this] {
                                   if (m_waitNotice != nullptr)
                                       m_waitNotice->setVisible(false);
                                   // Asks for the existing screen, not for a new one, because one
                                   // made here would not have been through preloadRace.
                                   if (HorseRaceUI* screen = HorseRaceUI::peekInstance())
                                       screen->startRace(m_raceList);
                               }),
                               nullptr));
    // Set after the delayed action is queued, yet in time: the action waits at least a second
    // before it calls startRace.
    race->setResultCallback([this](CGeneral* first, CGeneral* second) { onRaceFinished(first, second); });
}

void HorseRankListUI::onRaceFinished(CGeneral* first, CGeneral* second)
{
    // showLineup hid the bracket, so it returns before any branch, including the one that leaves
    // without a result.
    m_bracket->setVisible(true);
    if (first == nullptr || second == nullptr)
        return;
    // Finalists are already known, so this was the final: its first two are the champion and the
    // runner-up.
    if (!m_finalists.empty()) {
        showChampion(first, second);
        return;
    }
    if (sameGeneral(first, m_player) || sameGeneral(second, m_player)) {
        m_finalists = {first, second};
        showFinal(first, second);
        return;
    }
    // The player is out and no final is raced. The champion is drawn from seven: the five of the
    // other heat and the two who came in first here. There is no runner-up, so no second prize is
    // given.
    std::vector<CGeneral*> candidates = m_playerInHeatA != 0 ? m_heatB : m_heatA;
    candidates.push_back(first);
    candidates.push_back(second);
    showChampion(candidates[static_cast<std::size_t>(randomBelow(static_cast<int>(candidates.size())))], nullptr);
}

void HorseRankListUI::showFinal(CGeneral* first, CGeneral* second)
{
    // A copy again, so the draw leaves the heat's own order alone. Its first two after the draw
    // join the final; a heat of five has enough for that.
    std::vector<CGeneral*> other = m_playerInHeatA != 0 ? m_heatB : m_heatA;
    drawHorseRaceOrder(other);
    m_finalists = {first, second, other[0], other[1]};
    // Slots 10 and 11 belong to heat A's pair, 12 and 13 to heat B's, so the player's pair moves
    // with his heat. m_finalists keeps the race's own first two in front either way.
    const std::vector<CGeneral*> shown = m_playerInHeatA != 0 ? std::vector<CGeneral*>{first, second, other[0], other[1]}
                                                              : std::vector<CGeneral*>{other[0], other[1], first, second};
    for (int i = 0; i < 4; ++i)
        fillBracketSlot(kEntrants + i, shown[static_cast<std::size_t>(i)],
                        sameGeneral(shown[static_cast<std::size_t>(i)], m_player));
    if (auto* banner = widgetAt<ui::Text>(m_bracket, {1})) {
        char text[512];
        formatText(text, sizeof text, CLanguageManager::getInstance()->getText(kQualifiedText),
                   horserace::fullName(m_player).c_str(), horserace::horseName(m_player->raceHorse).c_str());
        banner->setString(text);
        banner->setVisible(true);
    }
}

void HorseRankListUI::showChampion(CGeneral* champion, CGeneral* runnerUp)
{
    m_championPanel->setVisible(true);
    m_champion = champion;
    // The reward is granted as the panel opens, not when it is closed. It may be null, and then
    // the text names just the rider and the horse, and the icon and mark are hidden.
    m_championReward = HorseShowUI::grantRaceReward(champion, 1);
    char text[1024];
    auto* icon = widgetAt<ui::ImageView>(m_championPanel, {400});
    Node* mark = nodeAt(m_championPanel, {409});
    if (m_championReward != nullptr) {
        char horse[256] = "";
        if (champion->raceHorse != nullptr)
            champion->raceHorse->getName(horse, sizeof horse);
        char reward[256] = "";
        m_championReward->getName(reward, sizeof reward);
        formatText(text, sizeof text, CLanguageManager::getInstance()->getText(kChampionText),
                   horserace::fullName(champion).c_str(), horse, reward);
        horserace::showItemIcon(icon, m_championReward);
    } else {
        formatText(text, sizeof text, CLanguageManager::getInstance()->getText(kNoRewardText),
                   horserace::fullName(champion).c_str(), horserace::horseName(champion->raceHorse).c_str());
    }
    if (icon != nullptr)
        icon->setVisible(m_championReward != nullptr);
    if (mark != nullptr)
        mark->setVisible(m_championReward != nullptr);
    if (runnerUp != nullptr)
        HorseShowUI::grantRaceReward(runnerUp, 2);
    if (Node* host = nodeAt(m_championPanel, {411})) {
        host->removeAllChildren();
        if (MyRichScrollView2* view = MyRichScrollView2::createPanelText(Size(1150, 200), 42)) {
            // The names go into markup, so they are escaped first; otherwise a character such as
            // an angle bracket in a name would be read as part of a tag.
            const std::string markup = "<codelist><code>" + escapeMarkupText(text) + "</code></codelist>";
            view->appendMarkup(markup.c_str());
            host->addChild(view);
        }
        host->setVisible(true);
    }
}

void HorseRankListUI::onCloseClicked()
{
    SoundManager::getInstance()->playUISound(0);
    m_championPanel->setVisible(false);
    // Takes the same path as the load in setEntrants, since the cache finds the frames to drop by
    // reading that file.
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(std::string("res/") + kButtonSheet);
    closeScreen(this);
    // The handler runs inside this screen's button: the getter forgets the screen at once and its last
    // reference goes with the frame's pool.
    if (s_rankList == this)
        s_rankList = nullptr;
    autorelease();
    removeFromParent();
    // Comes last and uses no member of this screen, which is already off its parent and waits for
    // the pool.
    HorseShowUI::closeScreen();
}

void HorseRankListUI::closeQuietly()
{
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(std::string("res/") + kButtonSheet);
    setVisible(false);
}
