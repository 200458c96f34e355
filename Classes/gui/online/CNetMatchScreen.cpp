/*
 * Runs the cycle the match screens share: load the layout, show, ask for an opponent, wait with a
 * running timer, then leave or hand over to a game. initMatchScreen must succeed before anything
 * else is called, because the later methods use the bound controls unchecked. Server replies enter
 * at onServerMessage, which handles leaving, waiting and cancelling by the codes in m_hall and
 * passes other codes to the derived screen. The second half adds the choice of a general, kept as
 * an id in m_general and cleared at each showing. The games to start are reached through one
 * replaceable set of callbacks.
 */
#include "gui/online/CNetMatchScreen.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/PresenceConnection.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/PortraitPaths.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/online/CNetPlayerProfileUI.h"
#include "gui/widgets/CGeneralHead.h"

#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <utility>

using namespace cocos2d;

namespace {

constexpr const char* kTimerKey = "netMatchTimer";
constexpr const char* kEmptyItemIcon = "res/itemicon/0.jpg";
constexpr const char* kNoValue = "---";

// A null parent or a child of another type gives null, so lookups can be chained and checked
// together at the end.
template <class T> T* taggedChild(Node* parent, int tag)
{
    return parent != nullptr ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
}

// The value must suit the format's second placeholder: text for "%s %s", an int for "%s %d".
// Returning std::string copies the line out before the local buffer ends.
template <class Value> std::string abilityLine(int captionText, const char* format, const Value& value)
{
    char line[256];
    return formatText(line, sizeof line, format, CLanguageManager::getInstance()->getText(captionText), value);
}

TNetMatchStarts& starts()
{
    // Built at the first call, so the order in which other static objects are set up does not
    // matter.
    static TNetMatchStarts current;
    return current;
}

} // namespace

TNetMatchStarts setNetMatchStarts(TNetMatchStarts replacement)
{
    return std::exchange(starts(), std::move(replacement));
}

const TNetMatchStarts& netMatchStarts()
{
    return starts();
}

bool CNetMatchScreen::initMatchScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* backdrop = nullptr;
    Node* panel = nullptr;
    if (!loadDialogLayout(this, m_hall.layout, kBackdropTag, kPanelTag, backdrop, panel))
        return false;
    auto* leave = taggedChild<ui::Button>(panel, kLeaveTag);
    Node* inner = panel->getChildByTag(kInnerTag);
    m_match = taggedChild<ui::Button>(inner, m_hall.matchButtonTag);
    m_playerPortrait = taggedChild<ui::ImageView>(inner, m_hall.playerPortraitTag);
    m_playerName = taggedChild<ui::Text>(inner, m_hall.playerNameTag);
    m_waiting = inner != nullptr ? inner->getChildByTag(kWaitingTag) : nullptr;
    m_waitingButton = taggedChild<ui::Button>(m_waiting, kWaitingButtonTag);
    m_timerText = taggedChild<ui::Text>(m_waiting, kTimerTag);
    // bindContents stands last on purpose: with no inner panel m_match is already null, so the
    // test stops before passing on a null node.
    if (leave == nullptr || m_match == nullptr || m_playerPortrait == nullptr || m_playerName == nullptr ||
        m_waitingButton == nullptr || m_timerText == nullptr || !bindContents(inner))
        return false;
    leave->addClickEventListener([this](Ref*) { onLeaveClicked(); });
    // The waiting panel's button sends the same command as the leave button: it asks to leave the
    // hall, not merely to end the wait.
    m_waitingButton->addClickEventListener([this](Ref*) { onLeaveClicked(); });
    m_match->addClickEventListener([this](Ref*) { onMatchClicked(); });
    m_waiting->setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CNetMatchScreen::show()
{
    // Runs at every showing, so a choice made last time does not carry over.
    refreshContents();
    stopWaiting();
    setText(m_playerName, netPlayerProfile().name);
    const std::string portrait = getPortraitPathOf(netPlayerProfile().icon);
    // With no path for the icon, the texture already on the image stays.
    if (!portrait.empty())
        m_playerPortrait->loadTexture(portrait);
    registerHandlers();
    // cocos2d does not allow adding a node that already has a parent, and initMatchScreen has
    // added this one once.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CNetMatchScreen::close()
{
    // The timer goes first so that no tick runs on a closed screen; show starts from the same
    // stopped state.
    stopWaiting();
    removeHandlers();
    closeScreen(this);
}

void CNetMatchScreen::leaveScreen()
{
    if (m_hall.keepsHandlersOnClose) {
        // The duel's moves come after the match, while the duel preparation is open: they reach it through
        // this screen's handler, which the next showing replaces.
        stopWaiting();
        closeScreen(this);
        return;
    }
    close();
}

void CNetMatchScreen::registerHandlers()
{
    CHttpConnect* connection = presenceConnection();
    if (connection == nullptr)
        return;
    // A kind that keeps its handlers may still be registered from the last showing. Without this
    // removal a second showing would add them again and each message would be handled twice.
    if (m_hall.keepsHandlersOnClose)
        removeHandlers();
    connection->addConnectListener(galehold::newDelegate(this, &CNetMatchScreen::onConnected));
    connection->addMessageListener(galehold::newDelegate(this, &CNetMatchScreen::onServerMessage));
    connection->addDisconnectListener(galehold::newDelegate(this, &CNetMatchScreen::onDisconnected));
}

void CNetMatchScreen::removeHandlers()
{
    CHttpConnect* connection = presenceConnection();
    if (connection == nullptr)
        return;
    // Removal names the same object and method as registerHandlers. The two lists must stay in
    // step: a listener added there but not removed here would outlast the screen.
    connection->removeConnectListener(galehold::CMethodDelegate0<CNetMatchScreen>(this, &CNetMatchScreen::onConnected));
    connection->removeMessageListener(galehold::CMethodDelegate2<CNetMatchScreen, int, const rapidjson::Value&>(
        this, &CNetMatchScreen::onServerMessage));
    connection->removeDisconnectListener(
        galehold::CMethodDelegate0<CNetMatchScreen>(this, &CNetMatchScreen::onDisconnected));
}

void CNetMatchScreen::resetTimer()
{
    m_timer.reset();
    m_timerText->setString(m_timer.text());
}

void CNetMatchScreen::onTimerTick(float)
{
    // The elapsed time passed in is ignored: each call counts as one tick, so the display relies
    // on the kTickSeconds interval.
    m_timer.tick();
    m_timerText->setString(m_timer.text());
}

bool CNetMatchScreen::isWaiting() const
{
    return m_waiting->isVisible();
}

void CNetMatchScreen::startWaiting()
{
    resetTimer();
    // Keeps the player from sending a second request while one is pending; stopWaiting enables the
    // button again.
    m_match->setEnabled(false);
    m_waiting->setVisible(true);
    // Scheduling under a key in use would keep the running timer, so it is removed first. A
    // repeated wait code thus begins again with a full interval and a reset display.
    unschedule(kTimerKey);
    schedule([this](float dt) { onTimerTick(dt); }, kTickSeconds, kTimerKey);
}

void CNetMatchScreen::stopWaiting()
{
    // Removing a key that is not scheduled does nothing, so show and close can call this whether
    // or not a wait is on.
    unschedule(kTimerKey);
    resetTimer();
    m_waiting->setVisible(false);
    m_match->setEnabled(true);
}

void CNetMatchScreen::onServerMessage(int code, const rapidjson::Value& reply)
{
    // For the duel hall 4002 leaves, 4004 starts the wait and 4011 ends it, while 4006 and 4009
    // fall through to onKindMessage.
    if (code == m_hall.leftCode)
        leaveScreen();
    else if (code == m_hall.waitCode)
        startWaiting();
    else if (code == m_hall.cancelCode)
        stopWaiting();
    else
        onKindMessage(code, reply);
}

void CNetMatchScreen::onConnected()
{
    m_match->setEnabled(true);
}

void CNetMatchScreen::onLeaveClicked()
{
    // The screen stays open here; it closes when the server answers with the hall's leftCode.
    queueCommand(m_hall.leaveCommand, {});
}

void CNetMatchScreen::queueCommand(const char* name, std::initializer_list<std::pair<const char*, std::string>> fields)
{
    CHttpConnect* connection = presenceConnection();
    if (connection == nullptr)
        return;
    // For the battlefield match with side B chosen the list becomes pid, then corpsid "1".
    std::vector<std::pair<const char*, std::string>> all{{"pid", connection->playerId()}};
    all.insert(all.end(), fields.begin(), fields.end());
    // The temporary string behind c_str lasts until queueRequest returns.
    connection->queueRequest(name, matchParameters(all).c_str());
}

CGeneralHead* CNetMatchScreen::addHead(Node* holder, int sizeKind, std::function<void()> onClick)
{
    CGeneralHead* head = CGeneralHead::createHead(sizeKind);
    if (head == nullptr || holder == nullptr)
        return nullptr;
    head->setGeneral(nullptr, 0);
    // Centres by the holder's content size: a holder of 100 by 80 puts the head at (50, 40).
    head->setPosition(Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
    // An empty callback sets none, which leaves the caller free to install its own on the returned
    // head.
    if (onClick)
        head->setClickCallback([onClick = std::move(onClick)](Ref*) { onClick(); });
    holder->addChild(head);
    return head;
}

std::string CNetMatchScreen::fullName(const CGeneral* general)
{
    char buffer[256] = "";
    // The result is copied into a string, since the buffer ends with this call; no general gives
    // an empty name.
    return general != nullptr ? general->getFullName(buffer, sizeof buffer) : "";
}

bool CNetMatchScreen::isGeneral(int id)
{
    return CGeneralManager::getInstance()->getGeneral(id) != nullptr;
}

void CNetMatchScreen::setText(ui::Text* text, const std::string& value)
{
    if (text != nullptr)
        text->setString(value);
}

bool CNetGeneralMatchScreen::bindContents(Node* inner)
{
    Node* holder = inner->getChildByTag(kGeneralHolderTag);
    m_generalName = taggedChild<ui::Text>(inner, kGeneralNameTag);
    Node* panel = inner->getChildByTag(kAbilityPanelTag);
    if (holder == nullptr || m_generalName == nullptr || panel == nullptr)
        return false;
    // Texts are stored in the order of m_pick.abilities, so index i means the same ability here,
    // in refreshContents and in chooseGeneral.
    for (std::size_t i = 0; i < m_pick.abilities.size(); ++i) {
        m_abilities.push_back(taggedChild<ui::Text>(panel->getChildByTag(static_cast<int>(i)), 0));
        if (m_abilities.back() == nullptr)
            return false;
    }
    for (int i = 0; i < m_pick.itemSlots; ++i) {
        // Slot images follow kFirstItemTag: four slots are looked up under tags 10 to 13, each
        // image being child 0 of its holder.
        m_items.push_back(taggedChild<ui::ImageView>(panel->getChildByTag(kFirstItemTag + i), 0));
        if (m_items.back() == nullptr)
            return false;
    }
    m_head = addHead(holder, kHeadSizeKind, [this] { onPickGeneral(); });
    return m_head != nullptr;
}

void CNetGeneralMatchScreen::refreshContents()
{
    m_head->setGeneral(nullptr, 0);
    m_generalName->setString(kNoValue);
    // Zero stands for no choice; candidates start at id 1, so it cannot be a picked general.
    m_general = 0;
    for (std::size_t i = 0; i < m_abilities.size(); ++i)
        m_abilities[i]->setString(abilityLine(m_pick.abilities[i].captionText, "%s %s", kNoValue));
    for (ui::ImageView* item : m_items)
        item->loadTexture(kEmptyItemIcon);
}

void CNetGeneralMatchScreen::onPickGeneral()
{
    CGameElementList* table = CGameElementList::getMain();
    if (table == nullptr)
        return;
    std::vector<void*> candidates;
    CGeneralManager* generals = CGeneralManager::getInstance();
    // Ids without a general are skipped, so gaps in the numbering are harmless.
    for (int id = kFirstCandidate; id <= kLastCandidate; ++id)
        if (CGeneral* general = generals->getGeneral(id))
            candidates.push_back(general);
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int, int*) { onGeneralPicked(list); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(m_pick.tableKind, groups);
    CGameElementList::sortElements(candidates, m_pick.sortColumn, true);
    table->openList(candidates, groups, 1, nullptr, nullptr, 0, true, true, 1);
}

void CNetGeneralMatchScreen::onGeneralPicked(CGameElementList* table)
{
    // The table hands back untyped pointers. The cast holds because onPickGeneral fills the list
    // with CGeneral pointers only.
    if (table != nullptr && table->getSelectedCount() > 0)
        chooseGeneral(static_cast<CGeneral*>(table->getSelected(0)));
}

void CNetGeneralMatchScreen::chooseGeneral(CGeneral* general)
{
    // A null general keeps the earlier choice and its display.
    if (general == nullptr)
        return;
    m_head->setGeneral(general, 0);
    m_general = general->getId();
    m_generalName->setString(fullName(general));
    for (std::size_t i = 0; i < m_abilities.size(); ++i)
        m_abilities[i]->setString(
            abilityLine(m_pick.abilities[i].captionText, "%s %d", general->getAbility(m_pick.abilities[i].ability)));
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        char path[256] = "";
        const CGameItem* item = general->getEquippedItem(static_cast<int>(i));
        // An empty slot gets the blank icon, or the item of the general chosen before would stay
        // visible.
        m_items[i]->loadTexture(item != nullptr ? item->getIconPath(path, sizeof path) : kEmptyItemIcon);
    }
}

bool CNetGeneralMatchScreen::readMatch(int code, const rapidjson::Value& reply, CGeneral*& self, CGeneral*& enemy) const
{
    TMatchedGenerals generals;
    // On failure self and enemy are left untouched, so callers must test the result before using
    // them.
    if (!readMatchedGenerals(code, reply, isGeneral, generals))
        return false;
    self = CGeneralManager::getInstance()->getGeneral(generals.self);
    enemy = CGeneralManager::getInstance()->getGeneral(generals.enemy);
    return true;
}
