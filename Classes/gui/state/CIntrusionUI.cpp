/*
 * Collects an offer on one page and turns it into a single intrusion order. The map, the number
 * pad and the item table each hand their answer to a handler that stores it in the page's fields
 * and calls refresh, which redraws the panels, the chance slider and the confirm button from those
 * fields. Map picks run through the pick session the page holds, and the mode stored before it
 * starts decides whether the chosen city names the intruder or the target. Confirming builds the
 * order from the same fields.
 */
#include "gui/state/CIntrusionUI.h"

#include "city/MilitaryLinks.h"
#include "common/Delegate.h"
#include "common/SoundManager.h"
#include "game/orders/Intrusion.h"
#include "general/CGameItem.h"
#include "game/TroopBuilding.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/pages/PageColumns.h"
#include "gui/pages/PageSingleton.h"
#include "gui/pages/PageWidgets.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/CGeneralHead.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UISlider.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/PlayerCapital.h"

#include <algorithm>
#include <new>

using namespace cocos2d;

namespace {

CIntrusionUI* s_intrusionUI = nullptr;

// Tags are unique only below one parent, so equal numbers do not clash: 10 is the left panel under
// the root, the player's name under the left panel and the money button under the right panel.
constexpr int kLeftTag = 10;
constexpr int kRightTag = 20;
constexpr int kPlayerHeadTag = 100;
constexpr int kIntruderHeadTag = 101;
constexpr int kPlayerNameTag = 10;
constexpr int kIntruderNameTag = 11;
constexpr int kIntruderHintTag = 32;
constexpr int kMoneyRowTag = 20;
constexpr int kFoodRowTag = 21;
constexpr int kMoneyButtonTag = 10;
constexpr int kFoodButtonTag = 11;
constexpr int kItemTag = 12;
constexpr int kSliderTag = 22;
constexpr int kTargetHolderTag = 23;
constexpr int kFirstInfoRow = 100;
constexpr int kInfoTextTag = 2;
constexpr int kInfoColumns[] = {173, 174, 179, 192};
constexpr int kFirstSpecial = 108;
constexpr int kLastSpecial = 114;
constexpr int kNonOfferClass = 11;
constexpr int kIntrusionItemLayout = 18;
constexpr int kNoItemText = 8299;
constexpr int kCampNameColumn = 285;
constexpr int kSpeakerOffice = 0;
constexpr const char* kNoItemPicture = "res/itemicon/0.jpg";
constexpr const char* kIntrusionMissing = "---";

CCamp* intrusionPlayerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

// A city whose officers march out to fight or hold a siege is in a fight and cannot be bought.
bool isInFight(const CCity* city)
{
    // One officer with work type 6 or 7 is enough to rule the city out. Empty officer places are
    // skipped, and a city without officers counts as not in a fight.
    for (const CGeneral* officer : city->officers)
        if (officer && (officer->getWork()->getType() == 6 || officer->getWork()->getType() == 7))
            return true;
    return false;
}

std::string intrusionNumber(int value)
{
    return pagetext::formatPlain("%d", value);
}

} // namespace

CIntrusionUI* CIntrusionUI::getInstance()
{
    return screenSingleton(
        s_intrusionUI, [] { return new (std::nothrow) CIntrusionUI(); }, [](CIntrusionUI* page) { return page->initPage(); });
}

void CIntrusionUI::registerPage()
{
    registerTabPage<CIntrusionUI>(true);
}

void CIntrusionUI::unregisterPage()
{
    registerTabPage<CIntrusionUI>(false);
}

void CIntrusionUI::destroyInstance()
{
    // The session's callbacks capture this page, so the session is ended while the page still
    // exists.
    if (s_intrusionUI)
        s_intrusionUI->m_session.end();
    dropScreenSingleton(s_intrusionUI);
}

bool CIntrusionUI::initPage()
{
    if (!Layer::init())
        return false;
    m_root = loadScreenLayout(this, kScreenFile);
    m_left = pageNodeAt(m_root, {kLeftTag});
    m_right = pageNodeAt(m_root, {kRightTag});
    m_targetButton = pageWidgetAt<ui::Button>(m_right, {kTargetHolderTag, 0});
    m_itemSlot = pageWidgetAt<ui::ImageView>(m_right, {kItemTag});
    m_slider = pageWidgetAt<ui::Slider>(m_right, {kSliderTag});
    // The later code relies on these parts, so a missing one fails the start. The slider may be
    // absent, as each use of it is guarded.
    if (m_root == nullptr || m_left == nullptr || m_right == nullptr || m_targetButton == nullptr ||
        m_itemSlot == nullptr)
        return false;
    // The order fixes the meaning of m_heads: index 0 is the player's leader and index 1 the
    // intruder's, which refresh and the click callback below rely on.
    const int holders[] = {kPlayerHeadTag, kIntruderHeadTag};
    for (std::size_t n = 0; n < m_heads.size(); ++n) {
        CGeneralHead* head = CGeneralHead::createHead(5);
        Node* holder = pageNodeAt(m_left, {holders[n]});
        if (head == nullptr || holder == nullptr)
            return false;
        head->setPosition(Vec2(0, 0));
        holder->addChild(head);
        m_heads[n] = head;
    }
    m_heads[1]->setClickCallback([this](Ref*) { pickOnMap(0); });
    if (auto* button = pageWidgetAt<ui::Button>(m_right, {kMoneyButtonTag}))
        button->addClickEventListener([this](Ref*) { openMoneyInput(); });
    if (auto* button = pageWidgetAt<ui::Button>(m_right, {kFoodButtonTag}))
        button->addClickEventListener([this](Ref*) { openFoodInput(); });
    m_itemSlot->setTouchEnabled(true);
    m_itemSlot->addClickEventListener([this](Ref*) { openItemTable(); });
    m_targetButton->addClickEventListener([this](Ref*) { pickOnMap(1); });
    // The slider only displays the chance that refresh computes; if it took touches, the player
    // could drag it away from the real value.
    if (m_slider)
        m_slider->setTouchEnabled(false);
    reset();
    return true;
}

// Clears the choices but not the widgets, so a page on display needs a refresh afterwards. The
// pick mode may stay, since pickOnMap sets it anew before each session.
void CIntrusionUI::reset()
{
    m_intruder = nullptr;
    m_target = nullptr;
    m_money = 0;
    m_food = 0;
    m_item = nullptr;
}

void CIntrusionUI::showPage(int)
{
    reset();
    refresh();
    raisePage(this);
}

// The page remembers the camp's store entry rather than the item, so that the item table can mark
// the same entry again. This unwraps it and gives null when nothing is offered.
const CGameItem* CIntrusionUI::item() const
{
    return m_item ? m_item->item : nullptr;
}

float CIntrusionUI::chance() const
{
    return intrusionChance(m_intruder, m_money, m_food, item());
}

void CIntrusionUI::setOffer(int money, int food, CampItemEntry* entry)
{
    m_money = money;
    m_food = food;
    m_item = entry;
}

// Rebuilds the whole page from the fields instead of patching single widgets, so a handler can
// change its field and call this without knowing what depends on it. Without a player capital the
// stocks read 0.
void CIntrusionUI::refresh()
{
    CCamp* player = intrusionPlayerCamp();
    CCity* capital = playerCapital();
    CGeneral* leader = player ? player->getLeader() : nullptr;
    m_heads[0]->setGeneral(leader, 0);
    setPageText(pageWidgetAt<ui::Text>(m_left, {kPlayerNameTag}), leader ? pagetext::fullName(leader) : kIntrusionMissing);
    setPageText(pageWidgetAt<ui::Text>(m_right, {kMoneyRowTag, 0}), intrusionNumber(m_money));
    setPageText(pageWidgetAt<ui::Text>(m_right, {kMoneyRowTag, 1}), intrusionNumber(capital ? capital->getEffectiveMoney() : 0));
    setPageText(pageWidgetAt<ui::Text>(m_right, {kFoodRowTag, 0}), intrusionNumber(m_food));
    setPageText(pageWidgetAt<ui::Text>(m_right, {kFoodRowTag, 1}), intrusionNumber(capital ? capital->getEffectiveFood() : 0));
    const CGameItem* offered = item();
    char buffer[512] = "";
    setPageText(pageWidgetAt<ui::Text>(m_itemSlot, {0}),
                offered ? std::string(offered->getName(buffer, sizeof buffer)) : pagetext::text(kNoItemText));
    m_itemSlot->loadTexture(offered ? offered->getIconPath(buffer, sizeof buffer) : kNoItemPicture);
    // The chance is a fraction and the slider takes whole percent; the cast cuts the rest off, so
    // 0.758 shows as 75.
    if (m_slider)
        m_slider->setPercent(static_cast<int>(chance() * 100.f));
    auto* targetName = pageWidgetAt<ui::Text>(m_targetButton, {0});
    setPageText(targetName, pagetext::text(kNoItemText));
    // An intruder whose seat is gone cannot be paid: it shows as none.
    CCity* seat = intrusionSeat(m_intruder);
    CGeneral* intruderLeader = seat ? m_intruder->getLeader() : nullptr;
    m_heads[1]->setGeneral(intruderLeader, 0);
    setPageText(pageWidgetAt<ui::Text>(m_left, {kIntruderNameTag}), intruderLeader ? pagetext::fullName(intruderLeader) : "");
    // The hint asks for an intruder: once the portrait shows one it would ask for what is done.
    if (Node* hint = m_left->getChildByTag(kIntruderHintTag))
        hint->setVisible(intruderLeader == nullptr);
    m_targetButton->setEnabled(seat != nullptr);
    for (int n = 0; n < 4; ++n)
        setPageText(pageWidgetAt<ui::Text>(m_right, {kFirstInfoRow + n, kInfoTextTag}),
                    m_target && seat ? pagetext::cellText(m_target, kInfoColumns[n]) : "");
    if (m_target && seat)
        setPageText(targetName, m_target->getName());
    // Six armies of the seat's cap each: a cap of 5000 shows 30000. The next row shows the six
    // itself, so the two have to be changed together.
    setPageText(pageWidgetAt<ui::Text>(m_right, {kFirstInfoRow + 4, kInfoTextTag}),
                seat ? intrusionNumber(6 * getSpecialCitySoldierCap(seat->getId())) : kIntrusionMissing);
    setPageText(pageWidgetAt<ui::Text>(m_right, {kFirstInfoRow + 5, kInfoTextTag}), seat ? "6" : kIntrusionMissing);
    updateConfirmButton();
}

// Needs a seat, a target and at least one kind of payment: 0 money, 500 food and no item passes,
// while an empty offer does not.
bool CIntrusionUI::confirmAllowed() const
{
    return intrusionSeat(m_intruder) != nullptr && m_target != nullptr &&
           (m_money != 0 || m_food != 0 || m_item != nullptr);
}

void CIntrusionUI::updateConfirmButton()
{
    setFrameButton(0, confirmAllowed() ? 1 : 0);
}

void CIntrusionUI::openMoneyInput()
{
    CCity* capital = playerCapital();
    openAmountInput(capital ? capital->getEffectiveMoney() : 0, m_money, 1, &CIntrusionUI::onMoneyEntered);
}

void CIntrusionUI::openFoodInput()
{
    CCity* capital = playerCapital();
    openAmountInput(capital ? capital->getEffectiveFood() : 0, m_food, 2, &CIntrusionUI::onFoodEntered);
}

void CIntrusionUI::openAmountInput(int most, int current, int padKind, void (CIntrusionUI::*entered)(int))
{
    SoundManager::getInstance()->playUISound(0);
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    if (playerCapital() == nullptr || pad == nullptr)
        return;
    pad->setResultDelegate(new galehold::CFunctionDelegate<CNumberInputdlgUI*, int>(
        [this, entered](CNumberInputdlgUI*, int value) { (this->*entered)(value); }));
    // The pad is one shared instance, so a cancel handler left by an earlier user could otherwise
    // still be attached to it.
    pad->clearCancelDelegate();
    // A negative stock is raised to 0: with -200 the range is 0 to 0.
    pad->showNumberInput(0, std::max(0, most), current, padKind, 0);
}

void CIntrusionUI::onMoneyEntered(int value)
{
    m_money = value;
    refresh();
}

void CIntrusionUI::onFoodEntered(int value)
{
    m_food = value;
    refresh();
}

void CIntrusionUI::openItemTable()
{
    SoundManager::getInstance()->playUISound(0);
    CCamp* camp = intrusionPlayerCamp();
    CGameElementList* table = CGameElementList::getEquipList();
    if (camp == nullptr || table == nullptr)
        return;
    std::vector<void*> items;
    std::vector<void*> preselected;
    // The loop takes references because m_item is compared by address; a copy of an entry would
    // not match, and the offered item would open unmarked.
    for (CampItemEntry& entry : camp->getItemList()) {
        if (entry.item == nullptr || entry.item->getClass() == kNonOfferClass)
            continue;
        items.push_back(entry.item);
        if (&entry == m_item)
            preselected.push_back(entry.item);
    }
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int answer, int* keep) { onItemChosen(list, answer, keep); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kIntrusionItemLayout, groups);
    table->openList(items, groups, 1, &preselected, nullptr, 0, true, true, 0);
}

// The table returns items while the page stores entries, so the chosen item is looked up again in
// the camp's list. Cancelling keeps the earlier offer; confirming with nothing selected clears it.
void CIntrusionUI::onItemChosen(CGameElementList* table, int answer, int* keepOpen)
{
    if (keepOpen)
        *keepOpen = 0;
    if (answer == CGameElementList::kCancel || table == nullptr)
        return;
    const auto* chosen = table->getSelectedCount() > 0 ? static_cast<const CGameItem*>(table->getSelected(0)) : nullptr;
    m_item = nullptr;
    if (CCamp* camp = intrusionPlayerCamp(); camp && chosen)
        for (CampItemEntry& entry : camp->getItemList())
            if (entry.item == chosen)
                m_item = &entry;
    refresh();
}

// Mode 0 walks the special city ids from 108 to 114, both included, and drops cities that are not
// found, are empty or are in a fight. Any other mode gives foreign cities around the intruder's
// seat, and an empty list when there is no seat.
std::vector<CCity*> CIntrusionUI::collectPickCities(int mode) const
{
    std::vector<CCity*> cities;
    CCityManager* manager = CCityManager::getInstance();
    if (mode == 0) {
        for (int id = kFirstSpecial; id <= kLastSpecial; ++id)
            if (CCity* city = manager->findCity(id); city && !city->isEmptySpecialCity() && !isInFight(city))
                cities.push_back(city);
        return cities;
    }
    const CCity* seat = intrusionSeat(m_intruder);
    if (seat == nullptr)
        return cities;
    std::vector<CCity*> neighbours;
    CCity::collectForeignNeighbours(seat, neighbours);
    const CCamp* player = intrusionPlayerCamp();
    for (CCity* city : neighbours) {
        const CCamp* owner = city ? city->getCityOwner() : nullptr;
        if (CCamp::isValid(owner) && owner != player && !owner->isSpecialCamp())
            cities.push_back(city);
    }
    return cities;
}

void CIntrusionUI::pickOnMap(int mode)
{
    SoundManager::getInstance()->playUISound(0);
    if (mode == 1 && intrusionSeat(m_intruder) == nullptr)
        return;
    // The map hands back only a city, so the mode is kept for onMapCityChosen to tell what that
    // city stands for.
    m_pickMode = mode;
    militaryui::worldPicks().clearSelection();
    WorldPickSession::PickRequest request;
    request.mode = kPickMode;
    request.stepHint = 3;
    request.eligible = collectPickCities(mode);
    request.onCity = [this](CCity* city) { onMapCityChosen(city); };
    request.onClose = [this] { onMapCancelled(); };
    m_session.begin(std::move(request));
}

void CIntrusionUI::onMapCityChosen(CCity* city)
{
    if (!CCity::isValid(city) || !CCamp::isValid(city->getCityOwner()))
        return;
    if (m_pickMode == 1) {
        m_target = city;
    } else {
        // A target belongs to the neighbourhood of one seat, so another intruder voids it, while
        // picking the same one again keeps it. The test has to come before the assignment below,
        // or it would not see a difference.
        if (city->getCityOwner() != m_intruder)
            m_target = nullptr;
        m_intruder = city->getCityOwner();
    }
    refresh();
    m_session.end();
    setVisible(true);
}

void CIntrusionUI::onMapCancelled()
{
    m_session.end();
    setVisible(true);
}

void CIntrusionUI::confirmPage(int)
{
    if (!confirmAllowed() || intrusionSeat(m_intruder) == nullptr)
        return;
    CCamp* player = intrusionPlayerCamp();
    TIntrusionOrder order;
    order.payer = player;
    order.purse = playerCapital();
    order.intruder = m_intruder;
    order.target = m_target;
    order.money = m_money;
    order.food = m_food;
    order.item = item();
    // The order already holds the item, so the entry pointer is dropped before the intrusion runs
    // and may change the camp's list.
    m_item = nullptr;
    const bool raided = carryOutIntrusion(order);
    // A success whose seat fields nobody is no raid: the player hears of a failure.
    const int textId = raided ? kSuccessText : kFailureText;
    // Composed before reset, which sets the intruder and the target read here to null.
    const std::string words =
        pagetext::formatTextMarkup(textId, pagetext::cellText(m_intruder, kCampNameColumn), m_target->getName());
    if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
        if (player)
            talk->setSpeakerByOffice(player, kSpeakerOffice);
        talk->setMarkup(words.c_str());
        talk->show(nullptr, true);
    }
    // A success clears the page. A failure keeps the intruder and the target for another try, but
    // the offer is gone: the item was dropped above and the amounts go back to 0, so the confirm
    // button stays off until something new is offered.
    if (raided) {
        reset();
    } else {
        m_money = 0;
        m_food = 0;
    }
    refresh();
}

std::string CIntrusionUI::rightText(std::initializer_list<int> path) const
{
    auto* text = pageWidgetAt<ui::Text>(m_right, path);
    return text ? text->getString() : "";
}
