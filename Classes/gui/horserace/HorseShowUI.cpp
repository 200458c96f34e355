/*
 * Runs the horse show: it gathers up to ten mounted generals, lists them, and lets the player join
 * the race or watch a drawn result. initScreen loads the sprite sheets, wires the buttons, then
 * calls buildEntrants and refreshEntrants in that order, since the rows and the join button are
 * filled from m_entrants. Joining passes the list to the selection screen. Watching counts random
 * duels between the entrants, rewards the winner's camp and shows a result panel whose click
 * closes the show. Closing also gives up the screen, so s_show is cleared and the sheets are
 * released by the destructor.
 */
#include "gui/horserace/HorseShowUI.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "game/TournamentRules.h"
#include "game/orders/HorseRace.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CItemRewardTables.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "gui/horserace/HorseRaceTree.h"
#include "gui/horserace/HorseSelectUI.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "platform/CPlatformSdk.h"
#include "platform/Platform.h"
#include "world/CCampManager.h"

#include "2d/CCSpriteFrameCache.h"
#include "base/CCConsole.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <algorithm>
#include <cstdio>

using namespace cocos2d;
using horserace::nodeAt;
using horserace::widgetAt;

namespace {

constexpr const char* kShowScreenFile = "hr_showui.csb";
constexpr int kResultText = 72248;
constexpr int kHelpText = 72291;
constexpr int kTooFewEntrantsText = 72304;
constexpr int kSubstituteHorses = 3;

HorseShowUI* s_show = nullptr;

// A general's chance to beat another by the difference of their ratings; certain from 100 on.
float winChance(int difference)
{
    // Negative differences land here too, so a much weaker general still has an even chance in his
    // own duel.
    if (difference < 20)
        return 0.5f;
    if (difference < 40)
        return 0.6f;
    if (difference < 60)
        return 0.7f;
    if (difference < 80)
        return 0.8f;
    return 0.9f;
}

bool beats(int difference)
{
    // A difference of 45 wins with chance 0.7 and one of 99 with 0.9. From 100 on the left side
    // already decides, so no random number is drawn.
    return difference >= 100 || randomChance(winChance(difference));
}

} // namespace

const char* HorseShowUI::languageSheet(int language)
{
    switch (language) {
    case 6:
        return "res/horserace/plist/Plist_hr_cn.plist";
    case 4:
        return "res/horserace/plist/Plist_hr_kr.plist";
    case 10:
        return "res/horserace/plist/Plist_hr_jp.plist";
    case 7:
        return "res/horserace/plist/Plist_hr_tc.plist";
    // Any language number without its own case falls back to the _en sheet, so the caller gets a
    // path for every number.
    default:
        return "res/horserace/plist/Plist_hr_en.plist";
    }
}

HorseShowUI* HorseShowUI::getInstance()
{
    return screenSingleton(
        s_show, [] { return new (std::nothrow) HorseShowUI(); },
        [](HorseShowUI* screen) { return screen->initScreen(); });
}

HorseShowUI* HorseShowUI::peekInstance()
{
    return s_show;
}

HorseShowUI::~HorseShowUI()
{
    // Releases the same names that initScreen recorded in m_sheets, including the language sheet
    // picked then, so a language change in between cannot unbalance the two.
    auto* cache = SpriteFrameCache::getInstance();
    for (const std::string& sheet : m_sheets)
        cache->removeSpriteFramesFromFile(sheet);
    // closeAndDelete clears s_show before the object dies, and another show may be registered by
    // then; only the own entry may be cleared.
    if (s_show == this)
        s_show = nullptr;
}

bool HorseShowUI::initScreen()
{
    if (!Layer::init())
        return false;
    auto* cache = SpriteFrameCache::getInstance();
    // Six numbered sheets, one common sheet and one language sheet make the eight of kSheets.
    for (int n = 1; n <= 6; ++n) {
        char sheet[64];
        std::snprintf(sheet, sizeof sheet, "res/horserace/plist/Plist_hr_common_%d.plist", n);
        m_sheets.emplace_back(sheet);
    }
    m_sheets.emplace_back("res/horserace/plist/Plist_common_2.plist");
    m_sheets.emplace_back(languageSheet(CPlatformSdk::getInstance()->getLanguageId()));
    // The frames go into the cache before the layout is loaded, so that pictures the layout takes
    // from these sheets can be found. The names are already in m_sheets, so a failure further down
    // still has them removed by the destructor.
    for (const std::string& sheet : m_sheets)
        cache->addSpriteFramesWithFile(sheet);
    setVisible(false);
    ScreenNodes nodes = loadScreenNodes(this, kShowScreenFile);
    if (!nodes.complete())
        return false;
    centerOnScreen(nodes.backdrop, true);
    centerOnScreen(nodes.panel, false);
    Node* panel = nodes.panel;
    m_helpPanels[0] = panel->getChildByTag(301);
    m_helpPanels[1] = panel->getChildByTag(300);
    m_result = panel->getChildByTag(429);
    m_join = widgetAt<ui::Button>(panel, {653});
    auto* watch = widgetAt<ui::Button>(panel, {655});
    auto* help = widgetAt<ui::Button>(panel, {657});
    auto* helpClose = widgetAt<ui::Button>(m_helpPanels[0], {282});
    auto* result = dynamic_cast<ui::Widget*>(m_result);
    // The close button is looked up under m_helpPanels[0], so its check covers that panel as well.
    // The handlers use these nodes without further checks, which is why a layout lacking one of
    // them fails here.
    if (m_helpPanels[1] == nullptr || result == nullptr || m_join == nullptr || watch == nullptr || help == nullptr ||
        helpClose == nullptr)
        return false;
    for (Node* node : {m_helpPanels[0], m_helpPanels[1], m_result})
        node->setVisible(false);
    // The result panel itself acts as the button that ends the show, so it has to accept touches.
    result->setTouchEnabled(true);
    result->addClickEventListener([this](Ref*) { onResultClicked(); });
    m_join->addClickEventListener([this](Ref*) { onJoinClicked(); });
    watch->addClickEventListener([this](Ref*) { onWatchClicked(); });
    help->addClickEventListener([this](Ref*) { onHelpClicked(); });
    helpClose->addClickEventListener([this](Ref*) { onHelpCloseClicked(); });
    for (int n = 0; n < kRows; ++n) {
        Node* row = nodeAt(panel, {660, n});
        m_rows[n].portrait = widgetAt<ui::ImageView>(row, {0});
        m_rows[n].flagHolder = nodeAt(row, {1});
        m_rows[n].name = widgetAt<ui::Text>(row, {3});
    }
    CPublicLayer::getInstance()->addChild(this);
    CItemRewardTables::getInstance();
    // The help text is built on the first help click, and null marks it as not built yet.
    m_help = nullptr;
    buildEntrants();
    refreshEntrants();
    return true;
}

void HorseShowUI::open()
{
    CCampManager::getInstance()->counters.isopenhorserace = 0;
    showScreen(this, this);
}

void HorseShowUI::closeScreen()
{
    if (s_show != nullptr)
        s_show->closeAndDelete();
}

// The leading :: is needed because the class has its own static closeScreen, which would hide the
// framework function of that name. With one reference from new and one from the parent, retain
// makes three, removeFromParent and release leave one, and the pool drops that one later.
void HorseShowUI::closeAndDelete()
{
    ::closeScreen(this);
    // Called from the screen's own handlers and the tournament's: the getter forgets the show at once and the
    // last reference goes with the frame's pool, after the handler has returned.
    if (s_show == this)
        s_show = nullptr;
    retain();
    autorelease();
    removeFromParent();
    release();
}

CGameItem* HorseShowUI::grantRaceReward(CGeneral* general, int rank)
{
    // System units get no item, so callers must be ready for null even with a valid rank.
    if (general == nullptr || general->isSystemUnit())
        return nullptr;
    return CCampManager::getInstance()->grantHrItem(rank, general->getCamp());
}

void HorseShowUI::buildEntrants()
{
    m_entrants.clear();
    std::vector<CGeneral*> generals;
    selectHorseRaceEntrants(generals);
    for (CGeneral* general : generals) {
        // The limit counts accepted entrants, not candidates: a general left out for want of a
        // horse frees his place for the next one.
        if (general == nullptr || static_cast<int>(m_entrants.size()) >= kRows)
            continue;
        // The sample data keeps item instances 1 to 3 as the substitute horses; a world without the drawn one
        // leaves the general out rather than racing him on nothing. The horse counts in his race: a game draw.
        const int substitute =
            general->getEquippedItem(CGameItem::slotOfType(CGameItem::kHorseType)) != nullptr ? 0 : randomBelow(kSubstituteHorses) + 1;
        // The number is 0 for a general with a horse equipped, otherwise 1 to 3. The draw happens
        // only when the slot is empty, so mounted generals use up no random number.
        if (!orders::mountRaceHorse(general, substitute)) {
            cocos2d::log("horse show: no substitute horse %d, %d stays out", substitute, general->getId());
            continue;
        }
        m_entrants.push_back(general);
    }
}

void HorseShowUI::refreshEntrants()
{
    bool playerEntrant = false;
    // setEntrants accepts a list of any length, so the loop is bounded by the row count as well as
    // by the list.
    for (std::size_t i = 0; i < m_entrants.size() && i < kRows; ++i) {
        CGeneral* general = m_entrants[i];
        Row& row = m_rows[i];
        horserace::setText(row.name, horserace::fullName(general));
        horserace::showPortrait(row.portrait, general);
        horserace::showCampFlag(row.flagHolder, general->getCamp());
        playerEntrant = playerEntrant || general->isInPlayerCamp();
    }
    if (m_join != nullptr) {
        // One entrant of the player's camp is enough to enable joining. setEnabled governs the
        // clicks and setBright the look, so the two are set together.
        m_join->setEnabled(playerEntrant);
        m_join->setBright(playerEntrant);
    }
}

void HorseShowUI::onJoinClicked()
{
    SoundManager::getInstance()->playUISound(0);
    if (static_cast<int>(m_entrants.size()) < kTournamentEntrants) {
        // Two heats of five need ten riders: a world short of fill-in generals can only watch.
        if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
            talk->setSpeakerById(std::to_string(CCommonTalkUI::kDefaultSpeaker).c_str(), 0);
            talk->setText(CLanguageManager::getInstance()->getText(kTooFewEntrantsText));
            talk->show(nullptr, true);
        }
        return;
    }
    if (HorseSelectUI* select = HorseSelectUI::getInstance())
        select->showEntrants(m_entrants);
}

void HorseShowUI::onWatchClicked()
{
    SoundManager::getInstance()->playUISound(0);
    if (m_entrants.empty())
        return;
    m_result->setVisible(true);
    std::vector<CGeneral*> best;
    // Starting at -1 lets even a general with no wins open the list, so best holds at least one
    // general when its front is taken.
    int bestWins = -1;
    for (CGeneral* a : m_entrants) {
        const int rating = horserace::entrantRating(a);
        int wins = 0;
        // Each general meets the whole list, himself included at a difference of 0. Every pair is
        // drawn twice, once from each side, so both may win or both lose. With ratings 150, 60 and
        // 50, the first beats the third for certain, the second with chance 0.9 and himself with
        // 0.5, which makes one to three wins.
        for (auto b = m_entrants.rbegin(); b != m_entrants.rend(); ++b)
            if (beats(rating - horserace::entrantRating(*b)))
                ++wins;
        // A higher count restarts the list and an equal one extends it: wins of 4, 6 and 6 leave
        // the second and third general.
        if (wins > bestWins) {
            bestWins = wins;
            best.clear();
        }
        if (wins == bestWins)
            best.push_back(a);
    }
    // The tied generals go through the draw before the front is read, so the call must stay ahead
    // of the next line.
    drawHorseRaceOrder(best);
    m_winner = best.front();
    m_reward = grantRaceReward(m_winner, 1);

    const std::string horse = m_reward != nullptr && m_winner->raceHorse != nullptr
                                  ? [this] {
                                        char buffer[256] = "";
                                        m_winner->raceHorse->getName(buffer, sizeof buffer);
                                        return std::string(buffer);
                                    }()
                                  : horserace::horseName(m_winner->raceHorse);
    char line[512];
    formatText(line, sizeof line, CLanguageManager::getInstance()->getText(kResultText),
               horserace::fullName(m_winner).c_str(), horse.c_str());
    horserace::setText(widgetAt<ui::Text>(m_result, {440}), line);
    auto* icon = widgetAt<ui::ImageView>(m_result, {1, 0});
    // A null reward is a normal outcome: the winner is still announced, and the item icon is
    // hidden.
    if (m_reward != nullptr) {
        char name[256] = "";
        m_reward->getName(name, sizeof name);
        horserace::setText(widgetAt<ui::Text>(m_result, {1, 1}), name);
        horserace::showItemIcon(icon, m_reward);
        if (icon != nullptr)
            icon->setVisible(true);
    } else if (icon != nullptr) {
        icon->setVisible(false);
    }
}

void HorseShowUI::onResultClicked()
{
    closeAndDelete();
}

void HorseShowUI::onHelpClicked()
{
    SoundManager::getInstance()->playUISound(0);
    m_helpPanels[0]->setVisible(true);
    m_helpPanels[1]->setVisible(true);
    // Later clicks only show the panels again; the text built the first time stays a child of its
    // host.
    if (m_help != nullptr)
        return;
    Node* host = nodeAt(m_helpPanels[0], {786});
    if (host == nullptr)
        return;
    m_help = MyRichScrollView2::createPanelText(host->getContentSize(), 32);
    if (m_help == nullptr)
        return;
    std::string text = CLanguageManager::getInstance()->getText(kHelpText);
    if (text.size() > 4095)
        text.resize(4095);
    m_help->appendMarkup(text.c_str());
    host->addChild(m_help);
}

void HorseShowUI::onHelpCloseClicked()
{
    SoundManager::getInstance()->playUISound(1);
    m_helpPanels[0]->setVisible(false);
    m_helpPanels[1]->setVisible(false);
}
