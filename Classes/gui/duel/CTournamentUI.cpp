/*
 * Runs a knockout bracket from seeding to prize-giving. showTournament clears the screen, previews
 * the prizes, shows the layer and queues a CTournamentTask, whose constructor seeds slots 0 to 15.
 * The task's Update then drives the show: it reads a match's two generals from the screen's slots,
 * settles the match and writes the winner into the parent slot, so the slots carry the results
 * from round to round. The screen's m_running is the brake: the open prize list sets it to 0 and
 * the task checks it between steps. After the final the task awards the prizes, saves and closes
 * the screen.
 */
#include "gui/duel/CTournamentUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/Delegate.h"
#include "common/FormatText.h"
#include "common/GlobalNode.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "common/TaskManager.h"
#include "common/TextConvert.h"
#include "cocostudio/CSLoader.h"
#include "duel/DuelRound.h"
#include "game/CGameSaveTask.h"
#include "game/TournamentRules.h"
#include "game/orders/Treasury.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CGameItemManager.h"
#include "general/CItem.h"
#include "general/CItemManager.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/duel/CSoloReadyUI.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "platform/CPlatformSdk.h"
#include "platform/Platform.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <cstdio>

using namespace cocos2d;

namespace {

constexpr int kAnnouncerHolderTag = 1;
constexpr int kPrizeIconsTag = 6;
constexpr int kLogHolderTag = 278;
constexpr int kSlotsTag = 8;
constexpr int kLinesTag = 7;
constexpr int kMarkersTag = 9;
constexpr int kPrizeButtonTag = 2390;
constexpr int kPrizePanelTag = 10;
// The flag holder and the player marker are siblings under a slot's node, so 500 against
// kMarkerZOrder's 99 draws the flag over the marker, and both over the portrait, which is added at
// the default order.
constexpr int kFlagZOrder = 500;
// A banner as large as its title needs to read at 1280 x 720. An entrant's stands on his portrait, under the
// line that joins him to his rival, its foot over the portrait's top edge; a winner's stands beside his portrait
// over his name, where the bracket leaves room.
constexpr float kFlagScale = 0.75f;
constexpr int kEntrantSlots = 16;
constexpr float kEntrantFlagRise = 21.f;
const Vec2 kWinnerFlagAt(131.f, 62.f);
constexpr int kMarkerZOrder = 99;
constexpr int kMatchLogText = 71692;
constexpr int kFinalLogText = 71693;
constexpr int kAwardText = 71677;
constexpr int kMilestoneChampion = 6;
// A match is named by the lower of its two slots, so m_match is even: 0, 2, 4 and so on. Slots 28
// and 29 hold the finalists, which makes 28 the final.
constexpr int kLastMatch = 28;
const Color3B kWhite(255, 255, 255);
const Color3B kRed(255, 0, 0);

CTournamentUI* s_tournamentUI = nullptr;

// A null general gives an empty name, which blanks the label of an undecided slot. The text is
// returned as a std::string, so nothing refers to the local buffer once it is gone.
std::string fullName(const CGeneral* general)
{
    char buffer[256];
    return general != nullptr ? general->getFullName(buffer, sizeof buffer) : "";
}

// A line's picture takes the colour: the widget's own colour does not reach the renderer it draws with.
void tint(Node* node, const Color3B& colour)
{
    node->setColor(colour);
    if (auto* widget = dynamic_cast<ui::Widget*>(node))
        if (Node* renderer = widget->getVirtualRenderer())
            renderer->setColor(colour);
    for (Node* child : node->getChildren())
        tint(child, colour);
}

// White leaves a picture's own colours as they are, so tinting with it undoes the red that the
// player's path left on the line in an earlier tournament.
void resetLine(Node* line)
{
    if (line == nullptr)
        return;
    line->setVisible(false);
    tint(line, kWhite);
}

void colourLine(Node* line, const Color3B& colour)
{
    if (line != nullptr)
        tint(line, colour);
}

// Icons the layout lacks are stored as null, and this check lets callers pass them without
// testing.
void itemIcon(ui::ImageView* icon, int picture)
{
    if (icon == nullptr)
        return;
    char path[256];
    icon->loadTexture(itemIconPath(picture, path, sizeof path));
}

// A nonzero nameId takes the name from the language table; with 0 the item's own text is used.
std::string itemDefinitionName(const CItem* item)
{
    if (item->nameId != 0)
        return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(item->nameId));
    return item->name;
}

} // namespace

// The constructor and initScreen are private. Lambdas written inside this member may call them,
// while the helper that receives them could not do so itself.
CTournamentUI* CTournamentUI::getInstance()
{
    return screenSingleton(
        s_tournamentUI, [] { return new (std::nothrow) CTournamentUI(); },
        [](CTournamentUI* screen) { return screen->initScreen(); });
}

CTournamentUI::~CTournamentUI()
{
    if (m_cellTemplate != nullptr)
        m_cellTemplate->release();
}

// Finds the layout's parts by tag and fills the slots. The announcer, the prize icons and the
// prize button may be missing, since their users test for null. The log, slots, lines, markers and
// prize panel are used without such tests, so the lack of one ends the setup with false.
bool CTournamentUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    ScreenNodes nodes = loadScreenNodes(this, "tournamentui.csb");
    if (!nodes.complete())
        return false;
    m_root = nodes.root;
    m_backdrop = nodes.backdrop;
    m_panel = nodes.panel;
    if (Node* holder = m_panel->getChildByTag(kAnnouncerHolderTag)) {
        m_announcer = CGeneralHead::createHead(6);
        m_announcer->setTag(0);
        m_announcer->setPosition(holder->getContentSize() / 2);
        holder->addChild(m_announcer);
        m_announcer->setGeneral(CGeneralManager::getInstance()->getGeneral(kAnnouncer), 0);
    }
    Node* icons = m_panel->getChildByTag(kPrizeIconsTag);
    for (int i = 0; i < 3; ++i)
        m_prizeIcons[i] = icons ? frameChild<ui::ImageView>(icons->getChildByTag(i), 0) : nullptr;
    Node* logHolder = m_panel->getChildByTag(kLogHolderTag);
    if (logHolder == nullptr)
        return false;
    m_log = MyRichScrollView2::create(logHolder->getContentSize());
    m_log->setFontSize(28);
    m_log->setMaxLines(500);
    m_log->setItemSpacing(8);
    m_log->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_log->setPositionType(ui::Widget::PositionType::PERCENT);
    m_log->setPositionPercent(Vec2(0.5f, 0.5f));
    logHolder->addChild(m_log);
    Node* slots = m_panel->getChildByTag(kSlotsTag);
    Node* lines = m_panel->getChildByTag(kLinesTag);
    // The lines hang one level deeper than the slots and markers, under the container's child 0.
    lines = lines ? lines->getChildByTag(0) : nullptr;
    Node* markers = m_panel->getChildByTag(kMarkersTag);
    if (slots == nullptr || lines == nullptr || markers == nullptr)
        return false;
    // Tags go by tens. Slot 5 has its node at 50, its departure line at 51, its arrival line at 52
    // and its marker at 53; each is looked up in its own container.
    for (int k = 0; k < kSlots; ++k) {
        Slot& slot = m_slots[k];
        Node* node = slots->getChildByTag(10 * k);
        if (node == nullptr)
            return false;
        slot.portrait = CGeneralHead::createHead(k == kChampionSlot ? 6 : 7);
        slot.portrait->setPosition(node->getContentSize() / 2);
        node->addChild(slot.portrait);
        slot.flag = CCampFlagIcon::create();
        slot.flag->setScale(kFlagScale);
        if (Node* flagHolder = node->getChildByTag(0)) {
            const Size box = node->getContentSize();
            // Entrants' flags are centred above the box: with a node of 100 by 120 the holder goes
            // to (50, 141). Slots 16 and up take the fixed place instead.
            flagHolder->setPosition(k < kEntrantSlots ? Vec2(box.width / 2, box.height + kEntrantFlagRise)
                                                      : kWinnerFlagAt);
            flagHolder->addChild(slot.flag);
            flagHolder->setLocalZOrder(kFlagZOrder);
        }
        slot.name = frameChild<ui::Text>(node, 1);
        slot.playerMarker = frameChild<ui::ImageView>(node, 2);
        if (slot.playerMarker != nullptr)
            slot.playerMarker->setLocalZOrder(kMarkerZOrder);
        // A line or marker the layout lacks stays null. The code that uses these three checks for
        // that, so the bracket plays on without the missing picture.
        slot.departure = lines->getChildByTag(10 * k + 1);
        slot.arrival = lines->getChildByTag(10 * k + 2);
        slot.marker = markers->getChildByTag(10 * k + 3);
        // Neighbours share a parent: 0 and 1 give 16, 14 and 15 give 23, 16 and 17 give 24, 28 and
        // 29 give 30. A parent's index is always above its children's, so playing the pairs in
        // rising order fills a slot before its own match comes up. Slot 30 gets 31, which lies
        // outside m_slots, so the champion's parent must not be followed.
        slot.parent = k / 2 + 16;
    }
    m_prizeButton = m_panel->getChildByTag(kPrizeButtonTag);
    if (auto* button = dynamic_cast<ui::Button*>(m_prizeButton))
        button->addClickEventListener([this](Ref*) { onPrizeListClicked(); });
    m_prizePanel = frameChild<ui::Layout>(m_panel, kPrizePanelTag);
    // initPrizeList reads m_prizePanel, so the panel has to be found first.
    if (m_prizePanel == nullptr || !initPrizeList())
        return false;
    // Joining the public layer comes after the last step that can fail, so a half-built screen is
    // not attached.
    CPublicLayer::getInstance()->addChild(this);
    fitBackdropAndPanel(m_backdrop, m_panel);
    return true;
}

bool CTournamentUI::initPrizeList()
{
    // Two buttons close the list, and a missing one is skipped.
    for (int tag : {2, 1})
        if (auto* button = frameChild<ui::Button>(m_prizePanel, tag))
            button->addClickEventListener([this](Ref*) { onPrizeListClosed(); });
    char path[512];
    m_cellTemplate = CSLoader::createNode(layerFilePath("tournament_reward_list.csb", path, sizeof path));
    if (m_cellTemplate == nullptr || m_cellTemplate->getChildByTag(0) == nullptr)
        return false;
    applyExtensionStyles(m_cellTemplate);
    // The template is not added to the scene, so no parent holds it. Without this reference the
    // autorelease pool would free it, and createPrizeCell would clone from a dead node.
    m_cellTemplate->retain();
    const Rect rect = getWideListRect();
    m_prizeList = CCommonCellList::create(static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y),
                                          static_cast<int>(rect.size.width), static_cast<int>(rect.size.height), this,
                                          m_cellTemplate->getChildByTag(0)->getContentSize());
    if (m_prizeList == nullptr)
        return false;
    // The list works in two steps: the builder clones the template's widgets into an empty cell,
    // and the filler writes one prize into them. The styler and the toggle handler do nothing, so
    // picking a prize has no effect here.
    m_prizeList->cellBuilder = [this](Node* cell) { createPrizeCell(cell); };
    m_prizeList->cellFiller = [this](void* element, Node* cell, int) { fillPrizeCell(element, cell); };
    m_prizeList->cellStyler = [](Node*, int) {};
    m_prizeList->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>([](void*) {}));
    m_prizeList->setColumns(3);
    Node* holder = m_prizePanel->getChildByTag(3);
    if (holder == nullptr)
        return false;
    holder->addChild(m_prizeList, 77);
    return true;
}

// The one place where a slot's general changes, which keeps portrait, name and flag in step with
// it. Lines and markers are left alone; the task handles those.
void CTournamentUI::setSlotGeneral(int index, CGeneral* general)
{
    Slot& slot = m_slots[index];
    slot.general = general;
    slot.portrait->setGeneral(general, 0);
    if (slot.name != nullptr)
        slot.name->setString(fullName(general));
    // A slot not yet decided shows no banner: a blank white cloth beside it read as a placeholder.
    const CCamp* camp = general != nullptr ? general->getCamp() : nullptr;
    slot.flag->setCamp(camp);
    slot.flag->setVisible(CCamp::isValid(camp));
}

void CTournamentUI::resetBracket()
{
    m_log->clearRows();
    // Matches must not start paused because the prize list was left open last time, so the brake
    // is released together with hiding the panel.
    m_running = 1;
    m_prizePanel->setVisible(false);
    m_entrants.clear();
    for (int k = 0; k < kSlots; ++k) {
        setSlotGeneral(k, nullptr);
        Slot& slot = m_slots[k];
        if (slot.playerMarker != nullptr)
            slot.playerMarker->setVisible(false);
        resetLine(slot.departure);
        resetLine(slot.arrival);
        if (slot.marker != nullptr)
            slot.marker->setVisible(false);
    }
    for (ui::ImageView* icon : m_prizeIcons)
        itemIcon(icon, 0);
}

// The order counts. resetBracket clears m_entrants and sets the icons to picture 0, so it runs
// before the preview and the assignment. The size check comes first of all, so a refused call
// leaves the screen as it was.
bool CTournamentUI::showTournament(const std::vector<CGeneral*>& entrants, CGeneral* playerGeneral)
{
    if (entrants.size() != static_cast<std::size_t>(kEntrants))
        return false;
    resetBracket();
    showPrizePreview();
    m_entrants = entrants;
    m_playerGeneral = playerGeneral;
    showScreen(this, this);
    // The task is built before it is queued, so the bracket is already seeded at its first Update.
    CTaskManager::getInstance()->addTask(new CTournamentTask(this, m_entrants, playerGeneral));
    return true;
}

void CTournamentUI::showPrizePreview()
{
    drawTournamentPrizeOrder();
    const std::vector<int>& prizes = CCampManager::getInstance()->counters.tournamentitems;
    // At most three prizes have an icon. With two prizes, or with an id that findItem does not
    // know, the icon concerned keeps picture 0 from resetBracket.
    const std::size_t shown = std::min<std::size_t>(prizes.size(), 3);
    for (std::size_t i = 0; i < shown; ++i)
        if (const CItem* item = CItemManager::getInstance()->findItem(prizes[i]))
            itemIcon(m_prizeIcons[i], item->icon);
}

void CTournamentUI::onPrizeListClicked()
{
    SoundManager::getInstance()->playUISound(0);
    m_prizePanel->setVisible(true);
    // The rows were built from pointers in m_prizeItems, so they are cleared before that vector is
    // emptied and refilled.
    m_prizeList->clearRows();
    m_prizeItems.clear();
    for (int id : CCampManager::getInstance()->counters.tournamentitems)
        if (CItem* item = CItemManager::getInstance()->findItem(id))
            m_prizeItems.push_back(item);
    const std::vector<void*> none;
    TGameListItems items;
    // The list is given the address of the member vector, which outlives this call. Sorting is
    // off, so the prizes appear in the order of tournamentitems.
    items.items = &m_prizeItems;
    items.limit = 1;
    items.preselected = &none;
    items.marked = &none;
    items.sort = false;
    m_prizeList->setItems(items);
    // Holds the task at its next pause check. A wait already under way runs out, but the step
    // after it does not begin until the list closes.
    m_running = 0;
}

void CTournamentUI::onPrizeListClosed()
{
    SoundManager::getInstance()->playUISound(0);
    m_prizePanel->setVisible(false);
    m_running = 1;
}

// Only widgets have clone(), so other nodes in the template are left out. The first clone becomes
// child 0 of the cell, which fillPrizeCell takes as its root.
void CTournamentUI::createPrizeCell(Node* cell)
{
    for (Node* child : m_cellTemplate->getChildren())
        if (auto* widget = dynamic_cast<ui::Widget*>(child))
            cell->addChild(widget->clone());
}

void CTournamentUI::fillPrizeCell(void* element, Node* cell)
{
    if (element == nullptr || cell->getChildrenCount() == 0)
        return;
    // The elements went into m_prizeItems as CItem pointers turned into void pointers, so the cast
    // back is valid only while onPrizeListClicked stores that very type.
    const auto* item = static_cast<const CItem*>(element);
    Node* root = cell->getChildren().at(0);
    if (auto* name = frameChild<ui::Text>(root, 0))
        name->setString(itemDefinitionName(item).c_str());
    auto* levelCaption = frameChild<ui::Text>(root, 4);
    if (auto* level = frameChild<ui::Text>(root, 1)) {
        level->setString(std::to_string(item->level));
        if (levelCaption != nullptr)
            level->setPositionX(levelCaption->getPositionX() + levelCaption->getContentSize().width + 10);
    }
    auto* typeCaption = frameChild<ui::Text>(root, 5);
    if (auto* type = frameChild<ui::Text>(root, 2)) {
        char words[128];
        type->setString(itemTypeName(item->type, words, sizeof words));
        if (typeCaption != nullptr)
            type->setPositionX(typeCaption->getPositionX() + typeCaption->getContentSize().width + 10);
    }
    itemIcon(frameChild<ui::ImageView>(root, 3), item->icon);
}

void CTournamentUI::appendLog(const char* markup)
{
    m_log->appendMarkup(markup);
    m_log->scrollToEnd();
}

void CTournamentUI::closeTournament()
{
    closeScreen(this);
}

// The seats are drawn on the task's own copy, which leaves the screen's entrants in the order they
// were given. This must come before seedBracket, which takes index k as slot k.
CTournamentTask::CTournamentTask(CTournamentUI* screen, const std::vector<CGeneral*>& entrants,
                                 CGeneral* playerGeneral)
    : m_screen(screen), m_entrants(entrants), m_playerGeneral(playerGeneral)
{
    drawTournamentSeats(m_entrants);
    seedBracket();
}

// Needs sixteen entrants, as showTournament has checked, because slots 0 to 15 index the vector
// directly. Slots 16 to 30 are emptied to await winners.
void CTournamentTask::seedBracket()
{
    for (int k = 0; k < CTournamentUI::kSlots; ++k) {
        CTournamentUI::Slot& slot = m_screen->slot(k);
        m_screen->setSlotGeneral(k, k < CTournamentUI::kEntrants ? m_entrants[static_cast<std::size_t>(k)] : nullptr);
        if (slot.playerMarker != nullptr)
            slot.playerMarker->setVisible(k < CTournamentUI::kEntrants && slot.general != nullptr &&
                                          slot.general == m_playerGeneral);
        resetLine(slot.departure);
        resetLine(slot.arrival);
        if (slot.marker != nullptr)
            slot.marker->setVisible(false);
    }
    m_match = 0;
    m_winner = m_loser = nullptr;
}

// A state machine that does one small step per call and never blocks. A match shows its lines,
// lights the marker for 2000 ms, leaves a gap of 200 ms, is fought, and rests for 1000 ms. The two
// slots of the match are m_match and m_match + 1.
int CTournamentTask::Update(float)
{
    const int64_t now = elapsedMilliseconds();
    switch (m_state) {
    case 0:
    case kNextMatch: {
        if (paused())
            return 0;
        for (int k : {m_match, m_match + 1}) {
            CTournamentUI::Slot& slot = m_screen->slot(k);
            if (slot.departure != nullptr)
                slot.departure->setVisible(true);
            if (slot.general != nullptr && slot.general == m_playerGeneral) {
                colourLine(slot.departure, kRed);
                if (slot.playerMarker != nullptr)
                    slot.playerMarker->setVisible(true);
            }
        }
        // The marker belongs to the slot the winner will enter, so match 0 lights the one of slot
        // 16. It is kept in m_marker so that the later state turns off the same one.
        m_marker = m_screen->slot(m_screen->slot(m_match).parent).marker;
        m_state = kMarkerOn;
        return 1;
    }
    case kMarkerOn:
    case kMarkerOn + 1:
        if (paused())
            return 0;
        if (m_marker != nullptr)
            m_marker->setVisible(true);
        m_wakeTime = now + 2000;
        m_state = kMarkerWait;
        return 0;
    case kMarkerWait:
        // The waits compare clock times and ignore the pause. If the prize list opens here, the
        // time runs out and kMarkerOff holds, leaving the marker lit until the list closes.
        if (now >= m_wakeTime)
            m_state = kMarkerOff;
        return 0;
    case kMarkerOff:
        if (paused())
            return 0;
        if (m_marker != nullptr)
            m_marker->setVisible(false);
        m_wakeTime = now + 200;
        m_state = kGapWait;
        return 0;
    case kGapWait:
        if (now >= m_wakeTime)
            m_state = kFight;
        return 0;
    case kFight: {
        if (paused())
            return 0;
        // The player's general is sought in the slots rather than among the entrants, so once he
        // is beaten the remaining matches play themselves. With a null player general all of them
        // do.
        const bool player = m_playerGeneral != nullptr && (m_screen->slot(m_match).general == m_playerGeneral ||
                                                           m_screen->slot(m_match + 1).general == m_playerGeneral);
        if (player) {
            m_state = kPlayerDuel;
            startPlayerMatch();
        } else {
            playAutoMatch();
            m_state = kPause;
        }
        return 0;
    }
    case kPlayerDuel:
        // onPlayerMatchResult clears m_waiting. If the result came at once, it is already 0 and
        // the next call moves on.
        if (m_waiting == 1)
            return 0;
        m_state = kPause;
        return 0;
    case kPause:
        if (paused())
            return 0;
        m_wakeTime = now + 1000;
        m_state = kPauseWait;
        return 0;
    case kPauseWait:
        if (now < m_wakeTime)
            return 0;
        // The next pair starts two slots on. After the final, 28 + 2 gives 30, the champion's
        // slot, which has no rival, so the prizes follow instead of another match.
        m_match += 2;
        if (m_match == CTournamentUI::kChampionSlot) {
            awardPrizes();
            m_state = kAward;
        } else {
            m_state = kNextMatch;
        }
        return 0;
    case kAward:
        if (m_awardClosed != 1)
            return 0;
        m_state = 0;
        return TASK_FINISHED;
    default:
        m_state = 0;
        return TASK_FINISHED;
    }
}

void CTournamentTask::playAutoMatch()
{
    CGeneral* first = m_screen->slot(m_match).general;
    CGeneral* second = m_screen->slot(m_match + 1).general;
    const bool firstWins = simulateDuel(first, second);
    m_winner = firstWins ? first : second;
    m_loser = firstWins ? second : first;
    advanceWinner();
}

// m_waiting is raised before anything else because the path without a preparation screen delivers
// its result inside this call. Raising it later would overwrite the cleared flag, and kPlayerDuel
// would wait forever.
void CTournamentTask::startPlayerMatch()
{
    m_waiting = 1;
    CGeneral* a = m_screen->slot(m_match).general;
    CGeneral* b = m_screen->slot(m_match + 1).general;
    CGeneral* opponent = a == m_playerGeneral ? b : a;
    CSoloReadyUI* ready = CSoloReadyUI::getInstance();
    if (ready == nullptr) {
        onPlayerMatchResult(duelByMartial(m_playerGeneral, opponent));
        return;
    }
    ready->showDuelReady(tournamentDuelRequest(m_playerGeneral, opponent));
    // The callback holds this task's pointer. The task stays in kPlayerDuel while m_waiting is 1,
    // so it does not finish before the result arrives.
    ready->setResultCallback([this](int result) { onPlayerMatchResult(result); });
}

void CTournamentTask::onPlayerMatchResult(int result)
{
    CGeneral* a = m_screen->slot(m_match).general;
    CGeneral* b = m_screen->slot(m_match + 1).general;
    CGeneral* opponent = a == m_playerGeneral ? b : a;
    // The reward call is made whether the player won or lost, before the result is looked at.
    orders::rewardTournamentMatch(m_playerGeneral, opponent);
    // The player loses on 1 and on values outside 0 to 3; 0, 2 and 3 let him advance. The unsigned
    // cast covers negatives too: -1 becomes a huge number and counts as a loss.
    const bool lost = result == 1 || static_cast<unsigned>(result) > 3u;
    m_winner = lost ? opponent : m_playerGeneral;
    m_loser = lost ? m_playerGeneral : opponent;
    advanceWinner();
    m_waiting = 0;
}

// Expects m_winner and m_loser to be set. The loser's departure line disappears, leaving the
// winner's path joined to the parent slot, and the result is logged.
void CTournamentTask::advanceWinner()
{
    for (int k : {m_match, m_match + 1}) {
        CTournamentUI::Slot& slot = m_screen->slot(k);
        if (slot.general == m_loser && slot.departure != nullptr)
            slot.departure->setVisible(false);
    }
    const int parent = m_screen->slot(m_match).parent;
    CTournamentUI::Slot& up = m_screen->slot(parent);
    m_screen->setSlotGeneral(parent, m_winner);
    if (up.arrival != nullptr)
        up.arrival->setVisible(true);
    if (m_winner != nullptr && m_winner == m_playerGeneral) {
        colourLine(up.arrival, kRed);
        if (up.playerMarker != nullptr)
            up.playerMarker->setVisible(true);
    }
    char line[1024];
    const char* format = CLanguageManager::getInstance()->getText(m_match == kLastMatch ? kFinalLogText : kMatchLogText);
    formatTextBlankMissing(line, sizeof line, format, fullName(m_winner), fullName(m_loser));
    std::string runs;
    pagetext::appendCode(runs, -1, line);
    m_screen->appendLog(pagetext::codelist(runs).c_str());
}

// Runs after the final, when m_winner and m_loser still hold the two finalists, as nothing resets
// them between matches.
void CTournamentTask::awardPrizes()
{
    CGeneral* speaker = CGeneralManager::getInstance()->getGeneral(CTournamentUI::kAnnouncer);
    CGeneral* champion = m_winner;
    CGameItem* prize = orders::awardTournamentPrizes(champion, m_loser);
    // The milestone counts for a champion of the player's camp, even if he is not the general the
    // player entered.
    if (champion != nullptr && champion->isInPlayerCamp())
        CPlatformSdk::getInstance()->reportMilestone(kMilestoneChampion);
    char prizeName[256] = "---";
    if (prize != nullptr)
        prize->getName(prizeName, sizeof prizeName);
    m_prizeName = prizeName;
    char words[1024];
    formatTextBlankMissing(words, sizeof words, CLanguageManager::getInstance()->getText(kAwardText),
                           fullName(champion), std::string(prizeName));
    // Cleared before the talk opens, since onAwardTalkClosed sets it, and without a talk screen
    // that happens before this method returns.
    m_awardClosed = 0;
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    if (talk == nullptr) {
        onAwardTalkClosed();
        return;
    }
    std::string runs;
    pagetext::appendCode(runs, -1, words);
    talk->setSpeaker(speaker);
    talk->setMarkup(pagetext::codelist(runs).c_str());
    talk->show(new galehold::CFunctionDelegate<>([this] { onAwardTalkClosed(); }), true);
}

// The save comes after awardPrizes has handed out the prizes, so it includes them. The flag is set
// last: it lets Update finish the task, which must not happen while this method still needs
// m_screen.
void CTournamentTask::onAwardTalkClosed()
{
    CGameSaveTask::writeAutoSave();
    m_screen->closeTournament();
    m_awardClosed = 1;
}
