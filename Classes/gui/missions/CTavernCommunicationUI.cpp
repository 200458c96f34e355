/*
 * Runs a visit to a guest at the tavern. openFor resets the state of the visit and shows the page,
 * and each button click then goes through onAction to a drink, a talk, a gift or leaving. Drinks
 * and gifts share openStorePick, whose result delegates pass the chosen item to
 * orders::actInTavern; a drink also adds to m_winChance and runs on into talk. A won talk leads to
 * startContest, and a won duel or card game ends in join. The pick table works on raw pointers
 * into m_rows, so those records must stay alive while it is open.
 */
#include "gui/missions/CTavernCommunicationUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/Delegate.h"
#include "common/ReportLog.h"
#include "game/orders/Service.h"
#include "game/orders/Treasury.h"
#include "game/works/AwayServices.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementRecords.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/WindowFit.h"
#include "gui/pages/PageColumns.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/GeneralSixMap.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <sstream>

using namespace cocos2d;

namespace {

// Text ids of the spoken lines. They go through say with the guest as speaker, except kNoDrink,
// which the player's camp speaks, and kDrinkFirst, which is put as a question.
constexpr int kGreeting = 9202;
constexpr int kNoDrink = 9203;
constexpr int kDrunk = 9204;
constexpr int kTalkedEnough = 9205;
constexpr int kOneGift = 9206;
constexpr int kThanks = 9209;
constexpr int kWon = 9210;
constexpr int kJoins = 9211;
constexpr int kStays = 9212;
constexpr int kUndecided = 9213;
constexpr int kRefuses = 9214;
constexpr int kCold = 9220;
constexpr int kDrinkFirst = 9246;
// Tags of the holders directly under the guest node 4/1, which buildPage fills with the flag, the
// head and the chart.
constexpr int kFlagHolder = 0;
constexpr int kPortraitHolder = 5;
constexpr int kChartHolder = 7;
constexpr int kHeadKind = 4;
// The storehouse rows are holder records: their item-name column (the item table's 405).
constexpr int kStoreSortColumn = 508;
constexpr int kStoreTableLayout = 18;
// Gifts are anything but the classes the storehouse keeps for war and the court.
constexpr int kNoGiftClasses[] = {11, 12, 13};

CCamp* playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

CGeneral* playerLeader()
{
    CCamp* camp = playerCamp();
    return camp ? camp->getLeader() : nullptr;
}

// Follows child tags separated by slashes: "4/1/2" is child 4 of the root, then its child 1, then
// that one's child 2. A null root or a missing step gives null, and a null or empty path gives the
// root itself. Each part must be a number, since std::stoi throws on anything else.
Node* atTagPath(Node* root, const char* path)
{
    std::stringstream parts(path ? path : "");
    std::string part;
    Node* node = root;
    while (node && std::getline(parts, part, '/'))
        node = node->getChildByTag(std::stoi(part));
    return node;
}

// A missing node or one that is not a text is passed over, so a layout without some field does not
// stop the rest of refresh.
void setTextAt(Node* root, const char* path, const std::string& words)
{
    if (auto* text = dynamic_cast<ui::Text*>(atTagPath(root, path)))
        text->setString(words);
}

// The storehouse holds an item of the class, as the pick table will list it.
bool storeHolds(const CCamp* camp, int itemClass)
{
    if (camp == nullptr)
        return false;
    for (const CampItemEntry& entry : camp->getItemList())
        if (entry.item && entry.count > 0 && entry.item->getClass() == itemClass)
            return true;
    return false;
}

// Class 10, the drinks, passes this test, so a drink can be given as a gift as well as poured.
bool giftable(int itemClass)
{
    for (int excluded : kNoGiftClasses)
        if (itemClass == excluded)
            return false;
    return true;
}

} // namespace

// Fails when the backdrop, the panel or the guest node is missing. The flag, head and chart may be
// absent, and refresh tests each before using it. The page joins the public layer only at the end,
// so a failed build is not attached.
bool CTavernCommunicationUI::buildPage()
{
    Node* root = pageRoot();
    Node* backdrop = root->getChildByTag(kBackdropTag);
    Node* frame = root->getChildByTag(kFrameTag);
    m_panel = frame ? frame->getChildByTag(kPanelTag) : nullptr;
    if (backdrop == nullptr || m_panel == nullptr)
        return false;
    centerOnScreen(backdrop, true);
    centerOnScreen(frame, false);
    // Relies on the Action values being consecutive and equal to the button tags: the handler
    // reads the tag back from the sender and uses it as the action.
    for (int action = kDrink; action <= kLeave; ++action)
        if (auto* button = dynamic_cast<ui::Button*>(actionButton(action)))
            button->addClickEventListener([this](Ref* sender) { onAction(static_cast<Node*>(sender)->getTag()); });
    Node* guest = atTagPath(m_panel, "4/1");
    if (guest == nullptr)
        return false;
    m_flag = CCampFlagIcon::create();
    if (Node* holder = guest->getChildByTag(kFlagHolder); holder && m_flag)
        holder->addChild(m_flag);
    m_head = CGeneralHead::createHead(kHeadKind);
    if (Node* holder = guest->getChildByTag(kPortraitHolder); holder && m_head)
        holder->addChild(m_head);
    m_chart = loadGeneralSixMap(guest->getChildByTag(kChartHolder));
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

Node* CTavernCommunicationUI::actionButton(int action) const
{
    Node* actions = m_panel ? m_panel->getChildByTag(kActionsTag) : nullptr;
    return actions ? actions->getChildByTag(action) : nullptr;
}

std::string CTavernCommunicationUI::panelText(const char* path) const
{
    auto* text = dynamic_cast<ui::Text*>(atTagPath(m_panel, path));
    return text ? text->getString() : std::string();
}

void CTavernCommunicationUI::openFor(CGeneral* general)
{
    // Set before refresh and say, which both read the guest from this field.
    m_general = general;
    // The gift mark and the chance belong to one visit, so opening the page again starts at 0.1
    // with a gift allowed, even for the same guest.
    m_giftGiven = 0;
    m_winChance = kFirstChance;
    refresh();
    ::showScreen(this, this);
    say(kGreeting);
}

// Rereads everything from the guest and the leader. Talks, gifts and contest results end with this
// call because they can change the regard or the guest's camp.
void CTavernCommunicationUI::refresh()
{
    if (m_general == nullptr)
        return;
    if (m_chart)
        drawGeneralSixMap(m_chart, m_general, true, true);
    // A free guest serves no camp and flies no flag.
    if (m_flag) {
        m_flag->setCamp(m_general->getCamp());
        m_flag->setVisible(m_general->getCamp() != nullptr);
    }
    if (m_head)
        m_head->setGeneral(m_general, 0);
    // The regard column reads the leader's value toward this guest.
    CGameElementList::referenceGeneral = m_general;
    setTextAt(m_panel, "4/1/2",
              pagetext::formatPlain("%s    %s", pagetext::cellText(m_general, 1), pagetext::cellText(m_general, 4)));
    // Must come after referenceGeneral is set: the cell is read on the leader, and that static is
    // the only thing that tells it which guest is meant.
    setTextAt(m_panel, "4/1/10/1", pagetext::cellText(playerLeader(), 149));
    setTextAt(m_panel, "4/1/11/1", pagetext::cellText(m_general, 12));
    // Row k shows column kTasteColumns[k], so row 2 fills path 4/2/2/1 from column 34. The order
    // of that array is the order on screen.
    for (int row = 0; row < 9; ++row)
        setTextAt(m_panel, pagetext::formatPlain("4/2/%d/1", row).c_str(),
                  pagetext::cellText(m_general, kTasteColumns[row]));
}

void CTavernCommunicationUI::say(int textId, std::function<void()> onClose)
{
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    // With no talk box the callback runs at once, so a step that waits for the line to close, such
    // as the contest after a won talk, still takes place.
    if (box == nullptr) {
        if (onClose)
            onClose();
        return;
    }
    box->setSpeaker(m_general);
    box->setText(pagetext::text(textId));
    box->show(onClose ? new galehold::CFunctionDelegate<>(std::move(onClose)) : nullptr, !onClose);
}

void CTavernCommunicationUI::onAction(int action)
{
    SoundManager::getInstance()->playUISound(0);
    switch (action) {
    case kDrink:
        offerDrink();
        break;
    // A talk starts with the question about a drink where that applies; talk itself is reached
    // from there or after a drink is picked.
    case kTalk:
        askForDrink();
        break;
    case kGift:
        giveGift();
        break;
    case kLeave:
        leave(true);
        break;
    default:
        break;
    }
}

// The storehouse is checked before the guest's state, so with no drink in store the player hears
// that even when the guest is drunk already.
void CTavernCommunicationUI::offerDrink()
{
    CCamp* camp = playerCamp();
    if (!storeHolds(camp, kDrinkClass)) {
        // The box is used directly because say would make the guest the speaker, and this line
        // belongs to the player's own side.
        if (CCommonTalkUI* box = CCommonTalkUI::getInstance()) {
            box->setSpeakerByOffice(camp, 0);
            box->setText(pagetext::text(kNoDrink));
            box->show(nullptr, true);
        }
        return;
    }
    if (m_general && m_general->getDrunkState() != 0) {
        say(kDrunk);
        return;
    }
    openStorePick(true);
}

// Asks about a drink only while the guest's communicationsign is 0 and the storehouse holds one;
// otherwise the talk begins straight away.
void CTavernCommunicationUI::askForDrink()
{
    CCamp* camp = playerCamp();
    if (m_general == nullptr)
        return;
    if (m_general->communicationsign != 0 || !storeHolds(camp, kDrinkClass)) {
        talk();
        return;
    }
    // Answer 1 opens the drink table and any other answer goes on to the talk. If that table is
    // then closed without a confirm, no talk follows.
    awayservices::screens()->askQuestion(nullptr, reportLineMarkup(pagetext::text(kDrinkFirst)), [this](int answer) {
        if (answer == 1) {
            // A drink asked for here is poured whatever he has had already.
            openStorePick(true);
            return;
        }
        SoundManager::getInstance()->playUISound(1);
        talk();
    });
}

// One table serves both uses: drinks lists class 10 alone, and gifts list each item that giftable
// accepts.
void CTavernCommunicationUI::openStorePick(bool drinks)
{
    CGameElementList* table = CGameElementList::getEquipList();
    CCamp* camp = playerCamp();
    if (table == nullptr || camp == nullptr)
        return;
    // The table is handed plain pointers to these records, so they live in a member and not in a
    // local. Each record is allocated on its own, which keeps its address fixed while the vector
    // grows.
    m_rows.clear();
    std::vector<void*> items;
    for (const CampItemEntry& entry : camp->getItemList()) {
        if (entry.item == nullptr)
            continue;
        const int itemClass = entry.item->getClass();
        if (drinks ? itemClass != kDrinkClass : !giftable(itemClass))
            continue;
        m_rows.push_back(std::make_unique<TItemHolderRecord>());
        m_rows.back()->item = entry.item;
        m_rows.back()->count = entry.count;
        items.push_back(m_rows.back().get());
    }
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kStoreTableLayout, groups);
    CGameElementList::sortElements(items, kStoreSortColumn, true);
    if (drinks) {
        table->openList(items, groups, 1, nullptr, nullptr, 0, false, true, 2);
        table->setResultDelegate(new galehold::CMethodDelegate<CTavernCommunicationUI, CGameElementList*, int, int*>(
            this, &CTavernCommunicationUI::onDrinkPicked));
    } else {
        table->openList(items, groups, 1, nullptr, nullptr, 0, true, true, 0);
        table->setResultDelegate(new galehold::CMethodDelegate<CTavernCommunicationUI, CGameElementList*, int, int*>(
            this, &CTavernCommunicationUI::onGiftPicked));
    }
}

// Lets the table close on any answer, unlike onGiftPicked, which can hold it open.
void CTavernCommunicationUI::onDrinkPicked(CGameElementList* table, int answer, int* keepOpen)
{
    if (keepOpen)
        *keepOpen = 0;
    if (answer != CGameElementList::kConfirm || table == nullptr)
        return;
    const auto* row = static_cast<const TItemHolderRecord*>(table->getSelected(0));
    CGeneral* leader = playerLeader();
    if (row && row->item && m_general && leader) {
        const orders::TTavernOutcome poured =
            orders::actInTavern({orders::TavernAct::kDrink, playerCamp(), leader, m_general, row->item, 0.f});
        // Drinks add up over the visit at 0.05 for each point of regard gained: a drink worth 2
        // raises the first chance from 0.1 to 0.2.
        m_winChance += static_cast<float>(poured.regard) * kChancePerDrinkLevel;
    }
    // Reached on a confirm with no row selected too, so the talk follows even when nothing was
    // poured.
    talk();
}

void CTavernCommunicationUI::giveGift()
{
    if (m_giftGiven != 0) {
        say(kOneGift);
        return;
    }
    openStorePick(false);
}

// A cancel closes the table, a confirm without a usable choice keeps it open, and a gift made
// closes it. keepOpen may be null, so each write is guarded.
void CTavernCommunicationUI::onGiftPicked(CGameElementList* table, int answer, int* keepOpen)
{
    if (answer != CGameElementList::kConfirm || table == nullptr) {
        if (keepOpen)
            *keepOpen = 0;
        return;
    }
    const auto* row = static_cast<const TItemHolderRecord*>(table->getSelected(0));
    CGeneral* leader = playerLeader();
    if (row == nullptr || row->item == nullptr || m_general == nullptr || leader == nullptr) {
        // Confirmed with nothing chosen: the table stays for a choice.
        if (keepOpen)
            *keepOpen = 1;
        return;
    }
    orders::actInTavern({orders::TavernAct::kGift, playerCamp(), leader, m_general, row->item, 0.f});
    // One gift a visit: the thanks say so, and the next offer is answered with that.
    m_giftGiven = 1;
    say(kThanks);
    refresh();
    if (keepOpen)
        *keepOpen = 0;
}

void CTavernCommunicationUI::talk()
{
    CGeneral* leader = playerLeader();
    if (m_general == nullptr || leader == nullptr)
        return;
    const int level = relationLevel(leader->getRelation(m_general->getId()));
    // At level 1 or below the guest answers coldly and no talk order is given, so the chance built
    // up by drinks plays no part.
    if (level <= 1) {
        say(kCold);
    } else if (const orders::TTavernOutcome talked =
                   orders::actInTavern({orders::TavernAct::kTalk, playerCamp(), leader, m_general, nullptr, m_winChance});
               talked.won) {
        // The contest starts from the close callback, so the player sees the guest's answer before
        // the next screen.
        say(kWon, [this] { startContest(); });
    } else {
        say(talked.talkedBefore ? kTalkedEnough : kRefuses);
    }
    refresh();
}

// Checks guest and leader again because it can run later than the talk, when the box closes.
// Office class 1 fights a duel, and the others play cards.
void CTavernCommunicationUI::startContest()
{
    CGeneral* leader = playerLeader();
    if (m_general == nullptr || leader == nullptr)
        return;
    IAwayScreens* screens = awayservices::screens();
    if (m_general->getOfficeClass() == 1) {
        // The duel is reported to actInTavern before its screen opens; the card branch reports
        // nothing there.
        orders::actInTavern({orders::TavernAct::kDuel, playerCamp(), leader, m_general, nullptr, 0.f});
        screens->showDuelReady(leader, m_general, [this](int result) { onDuelResult(result); });
        return;
    }
    screens->startCardGame(screens->flowerCardGame(), leader, m_general, 0,
                           [this](int won) { onCardResult(won); });
}

// Results 3 and 5 win the guest, 2 and 4 leave him where he is, and any other value, such as 1,
// counts as undecided.
void CTavernCommunicationUI::onDuelResult(int result)
{
    if (result == 3 || result == 5) {
        say(kJoins);
        join();
    } else {
        say(result == 2 || result == 4 ? kStays : kUndecided);
    }
    refresh();
}

void CTavernCommunicationUI::onCardResult(int result)
{
    // A game left before its end (-1) is no win, as for the works that read the same codes.
    const bool won = result >= 1 && result <= 3;
    // There is no undecided outcome here: 1 to 3 win, while 0 or 4 gets the same refusal as a game
    // that was left.
    say(won ? kJoins : kStays);
    if (won)
        join();
    refresh();
}

// Without a capital there is no post to give, and no order is sent.
void CTavernCommunicationUI::join()
{
    CCamp* camp = playerCamp();
    CCity* capital = camp ? camp->getCapital() : nullptr;
    if (m_general == nullptr || capital == nullptr)
        return;
    // He drinks in the capital's tavern: he takes his post there without a walk.
    orders::TServiceOrder order;
    order.general = m_general;
    order.city = capital;
    orders::enterService(order);
}

void CTavernCommunicationUI::leave(bool withSound)
{
    if (withSound)
        SoundManager::getInstance()->playUISound(1);
    // The listener is told before the page closes; it may be unset.
    if (onLeft)
        onLeft();
    ::closeScreen(this);
}

// A right click leaves without the sound that the button makes. The visibility test keeps a hidden
// page from closing on clicks meant for other screens.
void CTavernCommunicationUI::onMouseRightUp(EventMouse*, int)
{
    if (isVisible())
        leave(false);
}
