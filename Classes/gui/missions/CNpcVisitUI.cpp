/*
 * Runs a tabbed page that lists the idle NPCs staying in the player's capital and acts on the
 * chosen one when the frame confirms. showPage() turns the menu row and tab into a group,
 * fillList() lists and preselects for that group, and showNpc() records the choice in m_selected,
 * which onConfirm() reads. In the task groups confirming starts the NPC's task; in the card group
 * it leads to a card match whose callbacks book money and hand out items. The card visitor does
 * not come from the NPC table but is the member m_visitor, told apart by its address or general
 * id.
 */
#include "gui/missions/CNpcVisitUI.h"

#include "2d/CCLabel.h"
#include "common/Delegate.h"
#include "common/ElementColumns.h"
#include "common/GameRandom.h"
#include "common/ReportLog.h"
#include "game/orders/Treasury.h"
#include "game/works/AwayServices.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CItemRewardTables.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "gui/lists/CNpcTaskSelectList.h"
#include "story/CMission.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "story/MissionScreens.h"
#include "story/TMissionInfo.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <iterator>

using namespace cocos2d;
using pagetext::text;

namespace {

constexpr int kListHolderTag = 10;
constexpr int kNameHolderTag = 2;
constexpr int kTaskTag = 20;
constexpr int kTaskPictureTag = 1;
constexpr int kWordsTag = 4;
constexpr int kTemplateTag = 0;
constexpr int kRewardTag = 2;
constexpr int kDescriptionFont = 20;
constexpr int kDescriptionStyle = 4;
constexpr float kNameX = 36.f;
constexpr float kNameMargin = 20.f;
// NPC table slots of the card players. The order matters: fillList() preselects the first of them
// that qualifies, yet lists them in reverse.
constexpr int kCardPlayers[] = {13, 14, 15};

constexpr int kVisitorName = 72233;
constexpr int kVisitorReward = 72239;
constexpr int kVisitorWords = 72235;
constexpr int kVisitorQuestion = 72234;
constexpr int kPlayerName = 72227;
constexpr int kPlayerReward = 72229;
constexpr int kPlayerWords = 72228;
constexpr int kVisitorPicture = 310;
constexpr int kPlayerPicture = 212;
constexpr int kTaskRewardCaption = 71339;
constexpr int kMoneyShort = 8395;
constexpr int kVisitorMoneyShort = 9036;
constexpr int kVisitorWon = 72238;
constexpr int kVisitorLost = 72237;
constexpr int kVisitorItem = 72236;
constexpr int kNpcWonItem = 72213;
constexpr int kNpcLostDraw = 72232;
constexpr int kNpcLostPrize = 72212;
constexpr int kConsolationItem = 510;
// Exclusive upper limit for the card players' prizes: id 89999 stays in the draw, 90000 is
// dropped. The visitor's draw does not apply it.
constexpr int kLastTableId = 90000;

CCity* visitCapital()
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    return camp ? camp->getCapital() : nullptr;
}

// Accepts null for either argument and answers false, so callers can pass a failed lookup straight
// in. A busy general is left out even when he stays in the capital.
bool qualifies(const CNpcInfo* npc, const CCity* capital)
{
    const CGeneral* general = npc ? npc->getGeneral() : nullptr;
    return general && capital && npc->isStayingIn(capital) && !general->isBusy();
}

// A shuffle by the game's own generator, so a seeded game draws the same prizes.
void shuffle(std::vector<int>& ids)
{
    // Walks down from the last place, swapping each with a random place at or below it: with three
    // ids, place 2 swaps with 0 to 2, then place 1 with 0 or 1. The index stays in range only
    // because randomRange() leaves out its upper bound.
    for (int i = static_cast<int>(ids.size()) - 1; i > 0; --i)
        std::swap(ids[static_cast<std::size_t>(i)], ids[static_cast<std::size_t>(randomRange(0, i + 1))]);
}

// The item of a reward id given to the player's camp; null (nothing given) for an id the items do not know.
CGameItem* grantItem(int id)
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    CGameItem* item = camp ? CGameItemManager::getInstance()->createItemFromDefinition(id) : nullptr;
    if (item)
        orders::storeItem({camp, item, 1});
    return item;
}

std::string itemName(const CGameItem* item)
{
    char name[256] = "";
    return item ? item->getName(name, sizeof name) : "";
}

} // namespace

void CNpcVisitUI::registerPages(bool on)
{
    for (int kind : kPageKinds)
        registerTabPageGetter(kind, on ? &tabPageGetter<CNpcVisitUI> : nullptr);
}

// The row is tested before the tab, so in the academy's row even tab 5 gives group 1 and not the
// card group. In other rows tabs without a case of their own, such as 0, 1 and 4, give group 3.
int CNpcVisitUI::groupOf(int menuRow, int tab)
{
    if (menuRow == kAcademyRow)
        return 1;
    switch (tab) {
    case 2:
        return 5;
    case 3:
        return 2;
    case 5:
        return kCardGroup;
    default:
        return 3;
    }
}

bool CNpcVisitUI::buildPage()
{
    Node* root = pageRoot();
    Node* holder = root->getChildByTag(kListHolderTag);
    Node* nameHolder = root->getChildByTag(kNameHolderTag);
    Node* task = root->getChildByTag(kTaskTag);
    Node* words = task ? task->getChildByTag(kWordsTag) : nullptr;
    auto* descriptionTemplate = words ? dynamic_cast<ui::Text*>(words->getChildByTag(kTemplateTag)) : nullptr;
    m_list = CNpcTaskSelectList::create(180, 90, 785, 826, this);
    m_name = nameHolder ? dynamic_cast<ui::Text*>(nameHolder->getChildByTag(0)) : nullptr;
    m_picture = task ? dynamic_cast<ui::ImageView*>(task->getChildByTag(kTaskPictureTag)) : nullptr;
    m_reward = words ? dynamic_cast<ui::Text*>(words->getChildByTag(kRewardTag)) : nullptr;
    // The lookups above turn a missing parent into null instead of stopping, so this one test
    // covers the whole chain. Later methods use these widgets without checking them again.
    if (!holder || !m_list || !m_name || !m_picture || !descriptionTemplate || !m_reward)
        return false;
    m_list->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void* npc) { showNpc(static_cast<CNpcInfo*>(npc)); }));
    m_list->setScrollBarShown(false);
    holder->addChild(m_list);
    // The template text serves only as a layout model: it is emptied, and a label made at run time
    // takes over its width, anchor and position under the same parent.
    descriptionTemplate->setString("");
    m_descriptionLabel = createGameLabel(static_cast<int>(descriptionTemplate->getContentSize().width),
                                         kDescriptionFont);
    if (m_descriptionLabel == nullptr)
        return false;
    applyTextStyle(m_descriptionLabel, kDescriptionStyle);
    m_descriptionLabel->setAnchorPoint(descriptionTemplate->getAnchorPoint());
    m_descriptionLabel->setPosition(descriptionTemplate->getPosition());
    words->addChild(m_descriptionLabel);
    return true;
}

// Only stores the row; showPage() needs it together with the tab to find the group, so it has to
// be set before the page is shown.
void CNpcVisitUI::attachPage(int frameValue, CCity*, int)
{
    m_menuRow = frameValue;
    m_selected = nullptr;
}

void CNpcVisitUI::showPage(int tab)
{
    m_tab = tab;
    m_group = groupOf(m_menuRow, tab);
    m_selected = nullptr;
    // The visitor is reset in place on each showing. Its address does not change, so list rows and
    // m_selected may point at it as long as the page lives.
    m_visitor = CNpcInfo{};
    m_visitor.generalId = kVisitorGeneral;
    m_visitor.icon = kVisitorIcon;
    raisePage(this);
    setVisible(true);
    fillList();
}

void CNpcVisitUI::hidePage()
{
    missionscreens::screens()->refreshTaskMarkers();
}

// Rebuilds the rows and the selection from the current state of the NPCs, so any earlier choice is
// lost. When nobody can be selected, showNpc() gets null and writes dashes, and confirmAllowed()
// answers false.
void CNpcVisitUI::fillList()
{
    const CCity* capital = visitCapital();
    CNpcInfoManager* npcs = CNpcInfoManager::getInstance();
    std::vector<void*> items;
    std::vector<void*> marked;
    m_selected = nullptr;
    if (m_group == kCardGroup) {
        for (int slot : kCardPlayers) {
            CNpcInfo* npc = npcs->getNpc(slot);
            if (!qualifies(npc, capital))
                continue;
            // Inserting at the front reverses the players: if slots 13, 14 and 15 all qualify, the
            // rows become visitor, 15, 14, 13, with 13 selected. The visitor is selected only when
            // no player qualifies.
            items.insert(items.begin(), npc);
            if (m_selected == nullptr)
                m_selected = npc;
        }
        items.insert(items.begin(), &m_visitor);
        if (m_selected == nullptr)
            m_selected = &m_visitor;
    } else if (m_group >= 0 && m_group < CNpcTaskSelectList::kGroupCount) {
        // The rows come in three parts: the selected NPC, the others with a task, then those
        // without one, who are also passed as marked. If A, B, C and D qualify in table order and
        // only B has no task, the rows are A, D, C, B.
        std::vector<void*> open;
        for (int slot : CNpcTaskSelectList::kGroups[m_group]) {
            if (slot == CNpcTaskSelectList::kGroupEnd)
                break;
            CNpcInfo* npc = slot <= CNpcTaskSelectList::kLastNpc ? npcs->getNpc(slot) : nullptr;
            if (!qualifies(npc, capital))
                continue;
            if (!npc->hasOpenTask()) {
                marked.push_back(npc);
            } else if (m_selected == nullptr) {
                m_selected = npc;
            } else {
                // Each later NPC with a task goes in front of those before it.
                open.insert(open.begin(), npc);
            }
        }
        if (m_selected)
            items.push_back(m_selected);
        items.insert(items.end(), open.begin(), open.end());
        items.insert(items.end(), marked.begin(), marked.end());
    }
    std::vector<void*> preselected;
    if (m_selected)
        preselected.push_back(m_selected);
    // The record holds the addresses of local vectors, so they must be completely filled before
    // setItems() and are gone when this method returns.
    TGameListItems record;
    record.items = &items;
    record.limit = 1;
    record.preselected = &preselected;
    record.marked = &marked;
    m_list->setItems(record);
    showNpc(m_selected);
    updateConfirmButton();
}

TMissionInfo* CNpcVisitUI::taskOf(const CNpcInfo* npc)
{
    return npc ? CNpcTaskManager::getInstance()->getTask(npc->currentTask) : nullptr;
}

// Called both by the list's delegate and by fillList(). A null NPC only blanks the texts and hides
// the picture, leaving m_selected as it was.
void CNpcVisitUI::showNpc(CNpcInfo* npc)
{
    updateConfirmButton();
    auto placeName = [this](const std::string& words) {
        m_name->setString(words);
        // The x position is set again after the fit, so the name starts at kNameX whatever fitting
        // the parent did to it.
        m_name->setPositionX(kNameX);
        fitNodeToChild(m_name->getParent(), kNameMargin);
        m_name->setPositionX(kNameX);
    };
    if (npc == nullptr) {
        placeName("---");
        m_picture->setVisible(false);
        m_descriptionLabel->setString("---");
        m_reward->setString("---");
        return;
    }
    m_selected = npc;
    if (m_group == kCardGroup) {
        const bool visitor = npc->generalId == kVisitorGeneral;
        placeName(text(visitor ? kVisitorName : kPlayerName));
        m_picture->setVisible(true);
        applyPictureStyle(m_picture, visitor ? kVisitorPicture : kPlayerPicture);
        describeNpc(npc);
        m_reward->setString(text(visitor ? kVisitorReward : kPlayerReward));
    } else {
        const TMissionInfo* task = taskOf(npc);
        placeName(task ? text(task->taskname) : "---");
        m_picture->setVisible(true);
        if (task)
            applyPictureStyle(m_picture, task->picid);
        describeNpc(npc);
        m_reward->setString(pagetext::formatPlain("%s: %s", text(kTaskRewardCaption), task ? text(task->rewords) : "---"));
    }
    updateConfirmButton();
}

// Task ids differ in which value they read and in the offset that turns it into a column: with a
// value of 3, task 8 reads values[0] and gives column 83, while task 25 reads values[1] and gives
// 53. Other ids return no words, which makes describeNpc() format with the name alone.
std::string CNpcVisitUI::describeArgument(const CNpcInfo* npc, int taskId)
{
    if (npc == nullptr)
        return "";
    int column = -1;
    switch (taskId) {
    case 8:
    case 23:
        column = npc->values[0] + 80;
        break;
    case 7:
    case 13:
    case 22:
        column = npc->values[0] + 50;
        break;
    case 25:
    case 27:
        column = npc->values[1] + 50;
        break;
    case 26:
        column = npc->values[1] + 80;
        break;
    default:
        return "";
    }
    char caption[128] = "";
    getColumnCaption(column, caption, sizeof caption);
    return caption;
}

// Needs a non-null NPC, which showNpc() ensures by returning early. In a task group the text's
// placeholders must match the arguments: the general's name first, then the column caption for the
// task ids that describeArgument() knows.
void CNpcVisitUI::describeNpc(const CNpcInfo* npc)
{
    if (m_group == kCardGroup) {
        m_descriptionLabel->setString(text(npc->generalId == kVisitorGeneral ? kVisitorWords : kPlayerWords));
        return;
    }
    const TMissionInfo* task = taskOf(npc);
    const std::string name = pagetext::fullName(npc->getGeneral());
    const std::string argument = describeArgument(npc, npc->currentTask);
    const char* format = task ? text(task->describe) : "";
    m_descriptionLabel->setString(argument.empty() ? pagetext::formatPlain(format, name)
                                                   : pagetext::formatPlain(format, name, argument));
}

std::string CNpcVisitUI::taskName() const
{
    return m_name ? m_name->getString() : "";
}

std::string CNpcVisitUI::description() const
{
    return m_descriptionLabel ? m_descriptionLabel->getString() : "";
}

std::string CNpcVisitUI::reward() const
{
    return m_reward ? m_reward->getString() : "";
}

// The speaker and words are set before the box is shown. Without a talk box the message is dropped
// silently, so callers must not rely on it having appeared.
void CNpcVisitUI::say(int speakerId, const std::string& words, bool markup)
{
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    if (box == nullptr)
        return;
    box->setSpeaker(CGeneralManager::getInstance()->getGeneral(speakerId));
    if (markup)
        box->setMarkup(words.c_str());
    else
        box->setText(words.c_str());
    box->show(nullptr, true);
}

void CNpcVisitUI::onConfirm()
{
    CNpcInfo* npc = m_selected;
    if (npc == nullptr)
        return;
    IAwayScreens* away = awayservices::screens();
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    if (m_group != kCardGroup) {
        const TMissionInfo* task = taskOf(npc);
        CCity* capital = visitCapital();
        // Compares only and takes no money. With a cost of 500, a capital holding 499 is refused
        // and one holding 500 goes on; a cost of 0 or less skips the check.
        if (task && task->money > 0 && capital && capital->getEffectiveMoney() < task->money) {
            if (CCommonTalkUI* box = CCommonTalkUI::getInstance()) {
                box->setSpeakerByOffice(camp, 0);
                box->setText(pagetext::formatTextPlain(kMoneyShort, text(task->taskname), task->money).c_str());
                box->show(nullptr, true);
            }
            return;
        }
        // The task's script takes what it costs.
        npc->startTask();
        // Asked for after startTask(), because the running mission is the one that call may have
        // begun. The callback looks the page up anew instead of capturing it, since the page may
        // be gone when the mission ends. Flag 0 leaves the page alone; any other flag drops the
        // selection and refills the list.
        if (CMission* running = CNpcTaskManager::getInstance()->getRunningMission())
            running->setFinishCallback(new galehold::CFunctionDelegate<int>([](int flag) {
                CNpcVisitUI* page = existingInstance();
                if (flag == 0 || page == nullptr)
                    return;
                page->m_selected = nullptr;
                page->updateConfirmButton();
                page->fillList();
            }));
        return;
    }
    // Compared by address, since the visitor is this page's own member. He asks his question first
    // and the match waits for the answer, while a card player's match starts at once and without a
    // fee.
    if (npc == &m_visitor) {
        away->askQuestion(CGeneralManager::getInstance()->getGeneral(kVisitorGeneral), reportLineMarkup(text(kVisitorQuestion)),
                          [this](int answer) { onVisitorAnswer(answer); });
        return;
    }
    // This match reports through the last callback, which also carries an amount of money; the
    // visitor's match uses the one before it, with the result alone.
    away->startCardMatch(camp ? camp->getLeader() : nullptr, npc->getGeneral(), nullptr,
                         [this](int result, int moneyWon) { onNpcGameResult(result, moneyWon); });
}

void CNpcVisitUI::onVisitorAnswer(int answer)
{
    if (answer != 1)
        return;
    // Capital and money are read when the answer arrives, not when the question was asked, as
    // either may have changed in between.
    CCity* capital = visitCapital();
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    if (capital == nullptr || camp == nullptr)
        return;
    if (capital->getEffectiveMoney() < kVisitorFee) {
        say(kVisitorGeneral, text(kVisitorMoneyShort), false);
        return;
    }
    // The fee is booked before the match starts, so no result has to collect it later. A capital
    // with 999 is refused above; one with 1000 pays and plays, going down to 0.
    orders::bookPayment({capital, -kVisitorFee});
    missionscreens::screens()->refreshMainForCity(capital);
    awayservices::screens()->startCardMatch(camp->getLeader(), m_visitor.getGeneral(),
                                            [this](int result) { onVisitorGameResult(result); }, nullptr);
}

// Types count from 1 while the table counts from 0, so type 3 reads index 2. A type outside the
// table gives an empty list, which the draws treat as no prize.
std::vector<int> CNpcVisitUI::rewardRows(int type)
{
    const CItemRewardTables* tables = CItemRewardTables::getInstance();
    if (type < 1 || type > static_cast<int>(tables->flowerCardIds.size()))
        return {};
    return tables->flowerCardIds[static_cast<std::size_t>(type - 1)];
}

// Result 0 brings only a message, the fee being already paid. Results 1 and 3 both book the prize,
// so the capital ends 1000 up after the fee of 1000 and prize of 2000; result 3 also draws an
// item. Other results do nothing.
void CNpcVisitUI::onVisitorGameResult(int result)
{
    CCity* capital = visitCapital();
    if (result == 0) {
        say(kVisitorGeneral, text(kVisitorWon), false);
        return;
    }
    if ((result != 1 && result != 3) || capital == nullptr)
        return;
    orders::bookPayment({capital, kVisitorPrize});
    missionscreens::screens()->refreshMainForCity(capital);
    if (result == 1) {
        say(kVisitorGeneral, text(kVisitorLost), false);
        return;
    }
    // The ids are tried in random order until one passes its rate and can be granted, so at most
    // one item is given. If none does, the draw ends without a message, and the money booked above
    // stays.
    std::vector<int> ids = rewardRows(3);
    shuffle(ids);
    const std::map<int, int>& rates = CItemRewardTables::getInstance()->flowerCardRate;
    for (int id : ids) {
        const auto rate = rates.find(id);
        if (rate == rates.end())
            continue;
        // The draw runs from 0 to 100 and passes when it is not above the rate: a rate of 30
        // passes on 0 to 30, and a rate of 100 always passes.
        if (rate->second < randomRange(0, 101))
            continue;
        // An id the item tables do not know gives nothing; the next one is drawn.
        if (CGameItem* item = grantItem(id)) {
            say(kVisitorGeneral, pagetext::formatPlain(text(kVisitorItem), itemName(item)), false);
            return;
        }
    }
}

void CNpcVisitUI::onNpcGameResult(int result, int)
{
    // The speaker is whoever is selected when the result arrives; with no selection, id 0 is
    // looked up instead.
    const int speaker = m_selected ? m_selected->generalId : 0;
    if (result == 0) {
        // Result 0 still gives something, one fixed item, and the message appears only if the item
        // could be made.
        if (CGameItem* item = grantItem(kConsolationItem))
            say(speaker, pagetext::formatPlain(text(kNpcWonItem), itemName(item)), false);
        return;
    }
    if (result != 1 && result != 3)
        return;
    std::vector<int> ids;
    for (int id : rewardRows(1))
        if (id < kLastTableId)
            ids.push_back(id);
    if (ids.empty())
        return;
    shuffle(ids);
    const std::map<int, int>& rates = CItemRewardTables::getInstance()->flowerCardRate;
    for (int id : ids) {
        // Only result 1 has to pass the rate, so it may end with nothing. Result 3 skips the rates
        // and takes the first shuffled id that grantItem() can turn into an item.
        if (result == 1) {
            const auto rate = rates.find(id);
            if (rate == rates.end() || rate->second < randomRange(0, 101))
                continue;
        }
        if (CGameItem* item = grantItem(id)) {
            say(speaker, pagetext::formatPlain(text(result == 1 ? kNpcLostDraw : kNpcLostPrize), itemName(item)), false);
            return;
        }
    }
}
