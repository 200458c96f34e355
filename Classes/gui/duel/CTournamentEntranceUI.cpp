/*
 * Puts sixteen chosen generals on an entrance screen and leads from there into a tournament.
 * offerTournament gathers the entrants and showEntrants sorts, stores and shows them; after that
 * m_entrants is the list the other steps read. Taking part goes through onTakePart, with a pick
 * from a list when several generals qualify, to startBracket, which closes this screen before the
 * bracket opens. Deciding at once runs the tournament here, awards the prize, and closes after the
 * result talk. m_decided links that second path to closeEntrance, which writes the autosave only
 * when it is 1.
 */
#include "gui/duel/CTournamentEntranceUI.h"
#include "game/orders/Treasury.h"
#include "gui/duel/TournamentOffer.h"

#include "gui/framework/CPublicLayer.h"
#include "common/Delegate.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "game/CGameSaveTask.h"
#include "game/TournamentRules.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CItemRewardTables.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/duel/CTournamentUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "platform/CPlatformSdk.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <algorithm>

using namespace cocos2d;

namespace {

// Id of the general whose head and name stand on the panel and who speaks the result talk.
constexpr int kAnnouncer = 9052;
constexpr int kRowsTag = 300;
constexpr int kPickLayout = 22;
constexpr int kEntranceAwardText = 71677;
// First of kRulesLines consecutive text ids: the rules are 71724 to 71730, so a line added to them
// needs the next id.
constexpr int kFirstRulesText = 71724;
constexpr int kRulesLines = 7;
constexpr int kEntranceMilestone = 6;
// A row's banner: at the page's 1280 x 720 scale its title reads at the text scale's smallest size.
constexpr float kRowFlagScale = 0.8f;
// Used twice along a row: between the banner and the row's far end, and between the name's room
// and the banner.
constexpr float kRowFlagInset = 6.f;

CTournamentEntranceUI* s_entranceUI = nullptr;

// The text is returned as a string of its own, so it outlives the local buffer. A null general
// gives an empty name, which lets fillRows and the award text take null.
std::string entrantName(const CGeneral* general)
{
    char buffer[256];
    return general != nullptr ? general->getFullName(buffer, sizeof buffer) : "";
}

void fitButton(ui::Button* button)
{
    if (button != nullptr)
        fitNodeToChild(button, 40.0f);
}

} // namespace

CTournamentEntranceUI* CTournamentEntranceUI::getInstance()
{
    return screenSingleton(
        s_entranceUI, [] { return new (std::nothrow) CTournamentEntranceUI(); },
        [](CTournamentEntranceUI* screen) { return screen->initScreen(); });
}

// Returns false when the layout lacks the rows' parent, one of the rows tagged 0 to 15, one of the
// three buttons or the rules panel. The title banner, the announcer's places and the close button
// may be absent. The screen joins the public layer only at the end, so a failed build is never
// attached there.
bool CTournamentEntranceUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    ScreenNodes nodes = loadScreenNodes(this, "tournament_entrance_ui.csb");
    if (!nodes.complete())
        return false;
    m_root = nodes.root;
    m_backdrop = nodes.backdrop;
    m_panel = nodes.panel;
    // With true the image view takes its picture's own size instead of the size set in the layout.
    if (auto* banner = frameChild<ui::ImageView>(m_panel, 6))
        banner->ignoreContentAdaptWithSize(true);
    CGeneral* announcer = CGeneralManager::getInstance()->getGeneral(kAnnouncer);
    if (Node* holder = m_panel->getChildByTag(7)) {
        m_announcer = CGeneralHead::createHead(6);
        m_announcer->setTag(0);
        m_announcer->setPosition(holder->getContentSize() / 2);
        m_announcer->setGeneral(announcer, 0);
        m_announcer->setColor(Color3B(166, 166, 166));
        holder->addChild(m_announcer);
    }
    if (auto* name = frameChild<ui::Text>(m_panel, 8))
        name->setString(entrantName(announcer));
    Node* rows = m_panel->getChildByTag(kRowsTag);
    if (rows == nullptr)
        return false;
    for (int i = 0; i < kRows; ++i) {
        Node* node = rows->getChildByTag(i);
        if (node == nullptr)
            return false;
        Row& row = m_rows[i];
        row.portrait = CGeneralHead::createHead(7);
        // The banner's holder looked up below has tag 0 as well. getChildByTag returns the first
        // match in child order, and the portrait is appended behind the children the layout
        // brought, so the holder is found first.
        row.portrait->setTag(0);
        row.portrait->setPosition(Vec2(50, node->getContentSize().height / 2));
        node->addChild(row.portrait);
        row.flag = CCampFlagIcon::create();
        row.flag->setScale(kRowFlagScale);
        // The banner stands inside its row at the far end, as large as its title needs to read, and the name
        // keeps the room between it and the portrait.
        if (Node* holder = node->getChildByTag(0)) {
            // The content size does not include the node's scale, so it is multiplied in. For a
            // row 400 wide and a flag 100 wide the banner is 80 wide and its centre goes to 400 -
            // 6 - 40 = 354, which leaves 6 free at the end.
            const Size banner = row.flag->getFlag()->getContentSize() * kRowFlagScale;
            holder->setPosition(Vec2(node->getContentSize().width - kRowFlagInset - banner.width / 2,
                                     node->getContentSize().height / 2));
            holder->addChild(row.flag);
            holder->setLocalZOrder(500);
        }
        row.playerMarker = frameChild<ui::ImageView>(node, 1);
        // The marker's order of 600 draws it over the banner's holder at 500 where the two
        // overlap.
        if (row.playerMarker != nullptr) {
            row.playerMarker->setVisible(false);
            row.playerMarker->setLocalZOrder(600);
        }
        row.name = frameChild<ui::Text>(node, 2);
    }
    m_hiddenButton = m_panel->getChildByTag(5);
    if (m_hiddenButton != nullptr)
        m_hiddenButton->setVisible(false);
    m_takePart = frameChild<ui::Button>(m_panel, 9);
    m_decide = frameChild<ui::Button>(m_panel, 10);
    auto* rulesButton = frameChild<ui::Button>(m_panel, 11);
    m_rulesPanel = frameChild<ui::Layout>(m_panel, 12);
    if (m_takePart == nullptr || m_decide == nullptr || rulesButton == nullptr || m_rulesPanel == nullptr)
        return false;
    m_takePart->addClickEventListener([this](Ref*) { onTakePart(); });
    m_decide->addClickEventListener([this](Ref*) { decideWithoutPlayer(); });
    rulesButton->addClickEventListener([this](Ref*) { showRules(); });
    fitButton(m_takePart);
    fitButton(m_decide);
    fitButton(rulesButton);
    // Reads the decide button's width, so it has to follow the fitting of that button. With the
    // decide button at 900 and 200 wide, this one goes to 670; the gap is 30 when both have the
    // same width and anchor.
    m_takePart->setPositionX(m_decide->getPositionX() - m_decide->getContentSize().width - 30);
    if (auto* close = frameChild<ui::Button>(m_rulesPanel, 0))
        close->addClickEventListener([this](Ref*) { hideRules(); });
    if (Node* holder = m_rulesPanel->getChildByTag(1)) {
        m_rules = MyRichScrollView2::create(holder->getContentSize());
        m_rules->setFontSize(28);
        m_rules->setAnchorPoint(Vec2(0.5f, 0.5f));
        m_rules->setPositionType(ui::Widget::PositionType::PERCENT);
        m_rules->setPositionPercent(Vec2(0.5f, 0.5f));
        m_rules->setMaxLines(500);
        m_rules->setItemSpacing(8);
        // The rules are filled in once, while the screen is built; showRules and hideRules only
        // switch the panel's visibility.
        for (int i = 0; i < kRulesLines; ++i) {
            std::string runs;
            pagetext::appendCode(runs, -1,
                                 CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(kFirstRulesText + i)));
            m_rules->appendMarkup(pagetext::codelist(runs).c_str());
        }
        m_rules->setScrollBarEnabled(false);
        holder->addChild(m_rules);
    }
    CPublicLayer::getInstance()->addChild(this);
    fitBackdropAndPanel(m_backdrop, m_panel);
    return true;
}

// Clears what the previous opening left behind, then sorts, fills and shows. When the count is
// refused, the open-tournament counter, the stored entrants and the rows all stay as they were.
bool CTournamentEntranceUI::showEntrants(const std::vector<CGeneral*>& entrants)
{
    // The rows hold sixteen and the bracket needs sixteen: any other count opens nothing.
    if (entrants.size() != static_cast<std::size_t>(kRows))
        return false;
    CCampManager::getInstance()->counters.isopentournament = 0;
    m_rulesPanel->setVisible(false);
    // Without this reset a tournament decided in an earlier opening would make closeEntrance
    // autosave after this one too.
    m_decided = 0;
    // A copy, so sorting and seat drawing leave the caller's list alone.
    m_entrants = entrants;
    // The player's generals come first by rising id; the others compare equal, and the stable sort
    // keeps them in their given order. Ids 30 (player), 12, 7 (player), 5 become 7, 30, 12, 5. A
    // null entry counts as not the player's, so its id is never read.
    std::stable_sort(m_entrants.begin(), m_entrants.end(), [](const CGeneral* a, const CGeneral* b) {
        const bool mineA = a != nullptr && a->isInPlayerCamp();
        const bool mineB = b != nullptr && b->isInPlayerCamp();
        if (mineA != mineB)
            return mineA;
        return mineA && a->getId() < b->getId();
    });
    fillRows(m_entrants);
    showScreen(this, this);
    return true;
}

// Fills from the first row on and ignores generals beyond the sixteenth; with a shorter list the
// remaining rows keep their former content.
void CTournamentEntranceUI::fillRows(const std::vector<CGeneral*>& generals)
{
    const std::size_t count = std::min<std::size_t>(generals.size(), kRows);
    for (std::size_t i = 0; i < count; ++i) {
        Row& row = m_rows[i];
        CGeneral* general = generals[i];
        row.portrait->setGeneral(general, 0);
        row.flag->setCamp(general != nullptr ? general->getCamp() : nullptr);
        if (row.playerMarker != nullptr)
            row.playerMarker->setVisible(general != nullptr && general->isInPlayerCamp());
        if (row.name != nullptr) {
            row.name->setString(entrantName(general));
            Node* holder = row.flag->getParent();
            // Left edge of the banner as initScreen placed it. With the holder at 354 and a flag
            // 100 wide it is 354 - 40 = 314, and a name starting at 90 gets 314 - 6 - 90 = 218.
            // The fit follows setString because it depends on the new text.
            const float bannerLeft =
                holder->getPositionX() - row.flag->getFlag()->getContentSize().width * kRowFlagScale / 2;
            fitTextToWidth(row.name, bannerLeft - kRowFlagInset - row.name->getPositionX());
        }
    }
}

// Both ways out of the screen pass through here. The save comes after the prize has been awarded,
// so it includes the result of a tournament decided at once; on the way to the bracket nothing is
// saved here.
void CTournamentEntranceUI::closeEntrance()
{
    if (m_decided == 1)
        CGameSaveTask::writeAutoSave();
    closeScreen(this);
}

// A null playerGeneral is passed on as it is: it stands for no general of the player's on the
// bracket.
void CTournamentEntranceUI::startBracket(CGeneral* playerGeneral)
{
    closeEntrance();
    if (CTournamentUI* bracket = CTournamentUI::getInstance())
        bracket->showTournament(m_entrants, playerGeneral);
}

// The number of the player's generals in a valid camp decides the way: none starts the bracket
// with null, one starts it with that general, and two or more open the list, whose answer starts
// it later.
void CTournamentEntranceUI::onTakePart()
{
    std::vector<void*> eligible;
    for (CGeneral* general : m_entrants)
        if (general != nullptr && general->getCamp() != nullptr && CCamp::isValid(general->getCamp()) &&
            general->isInPlayerCamp())
            eligible.push_back(general);
    if (eligible.size() < 2) {
        startBracket(eligible.empty() ? nullptr : static_cast<CGeneral*>(eligible.front()));
        return;
    }
    CGameElementList* table = CGameElementList::getMain();
    if (table == nullptr) {
        // When there is no list, the first eligible general is taken, which after the sort in
        // showEntrants is the one with the lowest id.
        startBracket(static_cast<CGeneral*>(eligible.front()));
        return;
    }
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int answer, int* keepOpen) { onEntrantPicked(list, answer, keepOpen); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kPickLayout, groups);
    table->openList(eligible, groups, 1, nullptr, nullptr, 1, true, true, 0);
    // The entrance is still open behind the list and the bracket starts only from the list's
    // answer, so the player is held to a choice.
    table->setCancelable(false);
}

void CTournamentEntranceUI::onEntrantPicked(CGameElementList* list, int, int*)
{
    // The answer code is ignored and the selection alone counts. The entries went in as CGeneral
    // pointers turned into void pointers, so they must be cast back to exactly that type.
    CGeneral* picked = list != nullptr && list->getSelectedCount() > 0 ? static_cast<CGeneral*>(list->getSelected(0))
                                                                        : nullptr;
    startBracket(picked);
}

// Runs the whole tournament in one call, then announces champion and prize. m_decided is set first
// so that the closing after the talk, or directly when there is no talk screen, writes the
// autosave.
void CTournamentEntranceUI::decideWithoutPlayer()
{
    m_decided = 1;
    drawTournamentSeats(m_entrants);
    // The tournament works on a copy, so m_entrants still holds all the entrants when
    // onResultTalkClosed fills the rows again.
    std::vector<CGeneral*> bracket = m_entrants;
    CGeneral* champion = runTournament(bracket);
    m_champion = champion;
    if (champion != nullptr && champion->isInPlayerCamp())
        CPlatformSdk::getInstance()->reportMilestone(kEntranceMilestone);
    CGameItem* prize = orders::awardEntrancePrize(champion);
    // These dashes stand in the announcement when no prize was given.
    char prizeName[256] = "---";
    if (prize != nullptr)
        prize->getName(prizeName, sizeof prizeName);
    char words[1024];
    formatTextBlankMissing(words, sizeof words, CLanguageManager::getInstance()->getText(kEntranceAwardText),
                           entrantName(champion), std::string(prizeName));
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    if (talk == nullptr) {
        onResultTalkClosed();
        return;
    }
    std::string runs;
    pagetext::appendCode(runs, -1, words);
    talk->setSpeaker(CGeneralManager::getInstance()->getGeneral(kAnnouncer));
    talk->setMarkup(pagetext::codelist(runs).c_str());
    talk->show(new galehold::CFunctionDelegate<>([this] { onResultTalkClosed(); }), true);
}

// Shows the rows in the order in which the seat drawing left m_entrants, then closes and saves.
void CTournamentEntranceUI::onResultTalkClosed()
{
    fillRows(m_entrants);
    closeEntrance();
}

void CTournamentEntranceUI::showRules()
{
    m_rulesPanel->setVisible(true);
}

void CTournamentEntranceUI::hideRules()
{
    m_rulesPanel->setVisible(false);
}

// A right click closes the rules panel at most, never the entrance itself, which is left through
// its two choices.
void CTournamentEntranceUI::onMouseRightUp(EventMouse*, int)
{
    if (m_rulesPanel->isVisible())
        hideRules();
}

// True means the entrance is now showing. Both the returned count and the list's size must be
// sixteen, and this is checked before getInstance, so a refused offer does not build the screen.
bool offerTournament()
{
    std::vector<CGeneral*> entrants;
    if (selectTournamentEntrants(entrants) != CTournamentEntranceUI::kRows ||
        entrants.size() != static_cast<std::size_t>(CTournamentEntranceUI::kRows))
        return false;
    CTournamentEntranceUI* entrance = CTournamentEntranceUI::getInstance();
    return entrance != nullptr && entrance->showEntrants(entrants);
}
