/*
 * Lists the missions on offer, shows the selected one's giver, costs, danger and rewards, and
 * starts it when the player accepts. fillMissionList orders the offers and picks the first; a
 * click in the list changes m_selected through selectMission. Details are drawn in two passes,
 * clearDetails putting dashes everywhere and showMissionDetails then overwriting what the mission
 * has, so the first must run before the second. The accept button looks at costs, while onAccept
 * also asks for officers before it starts anything. When the mission ends, a callback refills the
 * list if the screen still exists.
 */
#include "gui/missions/CMissionUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/Delegate.h"
#include "common/ElementColumns.h"
#include "common/SoundManager.h"
#include "game/RewardList.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "gui/lists/CMissionSelectList.h"
#include "gui/pages/PageWidgets.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichText.h"
#include "story/CMission.h"
#include "story/CMissionManager.h"
#include "story/MissionScreens.h"
#include "story/TMissionInfo.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/PlayerCapital.h"
#include "world/CCity.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <new>

using namespace cocos2d;
using pagetext::text;

namespace {

constexpr int kFrameImageTag = 625;
constexpr int kTipTag = 789;
constexpr int kTitleHolderTag = 0;
constexpr int kHeadHolderTag = 1;
constexpr int kGiverNameTag = 2;
constexpr int kPictureTag = 8;
constexpr int kMarkTag = 13;
constexpr int kRequirementCaptionTag = 1510;
constexpr int kItemIconTags[3] = {12, 11, 10}; // reward lists 0, 1, 2
// Holders that receive a rich text in initScreen. A detail written through setRich needs its tag
// here, or richText finds no child to write to.
constexpr int kRichTags[] = {3, 4, 5, 6, 7, 9, 14};
constexpr const char* kNoItemIcon = "res/itemicon/0.jpg";

constexpr int kGiverHeadKind = 4;
constexpr int kDefaultGiver = 9000;
// Giver ids from 1 to this value are used as they are; others fall back to kDefaultGiver.
constexpr int kLastGiver = 9998;

constexpr int kPenaltyCaption = 71336;
constexpr int kCityCaption = 71402;
constexpr int kDangerCaption = 71341;
constexpr int kRewardCaption = 71339;
constexpr int kEveryCityText = 10028;
// Indexed by danger level. Entry 0 also serves levels outside the table.
constexpr int kDangerTexts[4] = {0, 2002, 2003, 2004};

constexpr int kMoneyWarning = 1781;
constexpr int kFoodWarning = 8994;
constexpr int kMoneyShortText = 8395;
constexpr int kFoodShortText = 8396;
constexpr int kNoFreeOfficerText = 8393;
constexpr int kNoAbleOfficerText = 8394;

constexpr int kNotorietyKind = 21;
constexpr int kItemKind = 17;
// The last index of kRewardKindTexts; the two must change together.
constexpr int kLastNamedKind = 16;
// Upper bound for the reward markup in bytes, with the closing tag counted in.
constexpr std::size_t kRewardMarkupBytes = 4096;
// The text of each reward kind 0..16, and of ill repute (kind 21).
constexpr int kRewardKindTexts[17] = {5620, 5621, 5622, 5623, 5624, 5625, 5629, 6510, 6020,
                                      6029, 6030, 6031, 6034, 6032, 6033, 8297, 71399};
constexpr int kNotorietyText = 8801;
// Missions of this class skip the money, food and officer checks in checkMissionStart.
constexpr int kFreeClass = 9;
constexpr int kCityWideKind = 101;

CMissionUI* s_missionUI = nullptr;

// Kinds 98, 99 and 101 and above are the court's own matters: they ask for no payment and no officer.
bool isCourtKind(int kind)
{
    return kind == 98 || kind == 99 || kind >= 101;
}

// The three tests stand for a cost in money alone, in food alone, and in both. Having exactly the
// price is enough: a price of 300 money and no food passes with 300. A mission with neither cost
// gives false here, and the callers let court kinds through by a separate test.
bool canPay(const TMissionInfo& m, int money, int food)
{
    if (m.money > 0 && m.food <= 0 && money >= m.money)
        return true;
    if (m.food != 0 && m.money <= 0 && food >= m.food)
        return true;
    return m.money > 0 && m.food > 0 && money >= m.money && food >= m.food;
}

// Ability columns start at 50, so ability 3 takes its caption from column 53. The buffer starts
// empty, so a call that writes nothing gives an empty caption.
std::string abilityCaption(int ability)
{
    char caption[128] = "";
    getColumnCaption(ability + 50, caption, sizeof caption);
    return caption;
}

// Idle, well and not the camp leader: an officer a mission can send.
int countAvailableOfficers(const CCity& city, const CGeneral* leader)
{
    int count = 0;
    // The cast is there because getOfficerList is not const; the loop changes nothing. Each
    // officer adds 1 or 0, and a null entry stops at the first test.
    for (const CGeneral* officer : const_cast<CCity&>(city).getOfficerList())
        count += officer && officer != leader && officer->isIdle() && officer->getHealthState() == 0;
    return count;
}

bool hasAbleOfficer(const CCity& city, const CGeneral* leader, const TMissionInfo& m)
{
    for (const CGeneral* officer : const_cast<CCity&>(city).getOfficerList()) {
        if (!officer || officer == leader || !officer->isIdle())
            continue;
        // A negative ability means the mission asks for none, so the first idle officer will do.
        // Otherwise meeting the difficulty exactly is enough: 70 passes against 70.
        if (m.ability < 0 || officer->getAbility(m.ability) >= m.difficulty)
            return true;
    }
    return false;
}

// Writes the caption in style 4 and the value, after a space, in the style given.
std::string labelled(int caption, int style, const std::string& value)
{
    return pagetext::formatMarkup("<codelist><code ts=\"4\">%s</code><code ts=\"%d\"> %s</code></codelist>",
                                  text(caption), style, value);
}

} // namespace

CMissionUI* CMissionUI::getInstance()
{
    return screenSingleton(
        s_missionUI, [] { return new (std::nothrow) CMissionUI(); },
        [](CMissionUI* screen) { return screen->initScreen(); });
}

// Does not create the screen, so the answer can be null; getInstance is the call that builds it.
CMissionUI* CMissionUI::existing()
{
    return s_missionUI;
}

void CMissionUI::destroyInstance()
{
    dropScreenSingleton(s_missionUI);
}

bool CMissionUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    const ScreenNodes nodes = loadScreenNodes(this, kScreenFile);
    // The backdrop and panel are required, as are the list, its holder and the details node below.
    // The close and accept buttons, the frame and the head may be missing, so their uses are
    // guarded.
    if (!nodes.complete())
        return false;
    m_backdrop = nodes.backdrop;
    m_panel = nodes.panel;
    if (auto* frame = dynamic_cast<ui::Widget*>(m_panel->getChildByTag(kFrameImageTag)))
        frame->ignoreContentAdaptWithSize(true);
    if (auto* close = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kCloseTag)))
        close->addClickEventListener([this](Ref*) { closeScreen(); });
    m_accept = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kAcceptTag));
    if (m_accept)
        m_accept->addClickEventListener([this](Ref*) { onAccept(); });
    Node* holder = m_panel->getChildByTag(kListHolderTag);
    m_list = CMissionSelectList::create(104, 65, 780, 841, this);
    if (holder == nullptr || m_list == nullptr)
        return false;
    // The elements are the TMissionInfo pointers that fillMissionList put in, which is why the
    // cast back holds.
    m_list->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>(
        [this](void* element) { selectMission(static_cast<TMissionInfo*>(element)); }));
    m_list->setScrollBarShown(false);
    holder->addChild(m_list);
    m_details = m_panel->getChildByTag(kDetailsTag);
    if (m_details == nullptr)
        return false;
    m_head = CGeneralHead::createHead(kGiverHeadKind);
    if (Node* headHolder = m_details->getChildByTag(kHeadHolderTag); headHolder && m_head) {
        m_head->setTag(0);
        headHolder->addChild(m_head);
    }
    // richText later looks for child 0 of these holders.
    for (int tag : kRichTags)
        addPageRichText(m_details->getChildByTag(tag), 0, 1, 24, Color4B(243, 225, 182, 255), Vec2::ZERO);
    // Hangs from the root of the layout, not from the panel like the other nodes.
    m_tip = nodes.root->getChildByTag(kTipTag);
    CPublicLayer::getInstance()->addChild(this);
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_panel, false);
    return true;
}

// ---- the rules the screen shows

int CMissionUI::checkMissionStart(const TMissionInfo* mission)
{
    // These missions start without any check. A null mission passes too, so onAccept has to turn
    // null away before asking.
    if (mission == nullptr || mission->missionClass == kFreeClass || isCourtKind(mission->type))
        return kStartAllowed;
    // Without a capital there are no officers to send, so the answer is the same as for having
    // none free.
    const CCity* capital = playerCapital();
    if (capital == nullptr)
        return kNoFreeOfficer;
    // Money is tested before food, so a capital short of both reports money. With a price of 500
    // money and 300 food against 400 and 100, the result is kMoneyShort.
    if (capital->getEffectiveMoney() < mission->money)
        return kMoneyShort;
    if (capital->getEffectiveFood() < mission->food)
        return kFoodShort;
    const CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    // With no camp the leader is null, and then no officer is left out on that account.
    const CGeneral* leader = camp ? camp->getLeader() : nullptr;
    // Asked before the ability test, so the player hears that nobody is free and not that nobody
    // is able.
    if (countAvailableOfficers(*capital, leader) <= 0)
        return kNoFreeOfficer;
    if (!hasAbleOfficer(*capital, leader, *mission))
        return kNoAbleOfficer;
    return kStartAllowed;
}

// Turns a result of checkMissionStart into words that begin from the mission's name; kStartAllowed
// and unknown values give an empty string.
std::string CMissionUI::startCheckMessage(const TMissionInfo* mission, int check)
{
    const std::string name = CMissionSelectList::missionName(mission);
    switch (check) {
    case kMoneyShort:
        return pagetext::formatTextPlain(kMoneyShortText, name, mission->money);
    case kFoodShort:
        return pagetext::formatTextPlain(kFoodShortText, name, mission->food);
    case kNoFreeOfficer:
        return pagetext::formatTextPlain(kNoFreeOfficerText, name);
    // Reached with an ability of 0 or more: a negative one is met by any idle officer, and the
    // count before it has already found one.
    case kNoAbleOfficer:
        return pagetext::formatTextPlain(kNoAbleOfficerText, name, abilityCaption(mission->ability),
                                         mission->difficulty);
    default:
        return "";
    }
}

// Looks at costs and court kinds but not at officers, so the button can be enabled for a mission
// that onAccept still refuses with a message.
bool CMissionUI::acceptAllowed(const TMissionInfo* mission, int money, int food)
{
    if (mission == nullptr)
        return false;
    return canPay(*mission, money, food) || isCourtKind(mission->type);
}

// Level 2 gives 2003, while 4 or -1 falls back to entry 0.
int CMissionUI::dangerTextId(int level)
{
    return level >= 0 && level < static_cast<int>(std::size(kDangerTexts)) ? kDangerTexts[level] : kDangerTexts[0];
}

// Zero means there is nothing to warn about. Once the price cannot be met, a mission that costs
// money gets the money warning, and the food warning is for those that cost food alone.
int CMissionUI::selectionWarningId(const TMissionInfo* mission, int money, int food)
{
    if (mission == nullptr || canPay(*mission, money, food) || isCourtKind(mission->type))
        return 0;
    if (mission->money > 0)
        return kMoneyWarning;
    return mission->food > 0 ? kFoodWarning : 0;
}

std::string CMissionUI::rewardMarkup(const TMissionInfo* mission)
{
    std::string markup = "<codelist>";
    markup += pagetext::formatMarkup("<code ts=\"4\">%s: </code>", text(kRewardCaption));
    // A null mission leaves the caption standing alone. Only the first success list is put into
    // words; item rewards, kind 17, add no text here and appear as icons in showMissionDetails.
    if (mission)
        for (const TRewardEntry& entry : mission->success[0]) {
            const int kind = missionValueIndex(static_cast<std::uint32_t>(entry.key));
            // Kinds 0 to 16 index the text table and are marked with a plus; ill repute gets a
            // minus in another style. Other kinds add nothing.
            if (kind >= 0 && kind <= kLastNamedKind)
                markup += pagetext::formatMarkup("<code ts=\"4\">%s</code><code ts=\"18\">+ </code>",
                                                 text(kRewardKindTexts[kind]));
            else if (kind == kNotorietyKind)
                markup += pagetext::formatMarkup("<code ts=\"4\">%s</code><code ts=\"21\">- </code>",
                                                 text(kNotorietyText));
        }
    // A long list is cut between whole runs, so the markup stays closed.
    const std::string close = "</codelist>";
    if (markup.size() + close.size() >= kRewardMarkupBytes) {
        // Leaves room for the 11 bytes of the closing tag and one more, so the text is first cut
        // to 4084 bytes and the result stays at 4095 or less.
        markup.resize(kRewardMarkupBytes - close.size() - 1);
        // The cut may fall inside a run, so the text goes back to the end of the last complete
        // one; 7 is the length of its closing tag.
        markup.resize(markup.rfind("</code>") + 7);
    }
    return markup + close;
}

std::vector<TMissionInfo*> CMissionUI::orderOffers(const std::vector<TMissionInfo*>& offered)
{
    // The lines below take the first element and step past it, which needs at least one offer.
    if (offered.empty())
        return {};
    // The first offer keeps its place and the rest are sorted: important ones first, then higher
    // ids. Offers 5, 2, 9 and 7 with 9 important become 5, 9, 7, 2.
    std::vector<TMissionInfo*> rest(offered.begin() + 1, offered.end());
    std::stable_sort(rest.begin(), rest.end(), [](const TMissionInfo* a, const TMissionInfo* b) {
        if (a->important != b->important)
            return a->important > b->important;
        return a->id > b->id;
    });
    rest.insert(rest.begin(), offered.front());
    return rest;
}

// ---- showing

void CMissionUI::showScreen()
{
    // Dashes go in first, then the list picks a mission and its details cover them. With no offers
    // m_selected stays null, so the dashes remain and the accept button is disabled.
    m_selected = nullptr;
    clearDetails();
    fillMissionList();
    showMissionDetails();
    refreshAcceptButton();
    ::showScreen(this, this);
}

// Leaves quietly after refreshing the main screen for the capital and the task markers;
// closeScreen adds the sound for the player's own closing.
void CMissionUI::hideScreen()
{
    setVisible(false);
    missionscreens::screens()->refreshMainForCity(playerCapital());
    missionscreens::screens()->refreshTaskMarkers();
    ::closeScreen(this);
}

void CMissionUI::closeScreen()
{
    SoundManager::getInstance()->playUISound(1);
    hideScreen();
}

void CMissionUI::fillMissionList()
{
    std::vector<TMissionInfo*> offered;
    CMissionManager::getInstance()->collectOfferedMissions(offered);
    const std::vector<TMissionInfo*> ordered = orderOffers(offered);
    // The first offer in order is selected from the start, so the details have something to show
    // before any click.
    m_selected = ordered.empty() ? nullptr : ordered.front();
    const std::vector<void*> items(ordered.begin(), ordered.end());
    std::vector<void*> preselected;
    if (m_selected)
        preselected.push_back(m_selected);
    TGameListItems record;
    // The record points at local vectors, so both must live until setItems returns.
    record.items = &items;
    record.limit = 1;
    record.preselected = &preselected;
    m_list->setItems(record);
}

// Gives null before the details node is set, or when the holder or its rich text is absent.
MyRichText* CMissionUI::richText(int tag) const
{
    Node* holder = m_details ? m_details->getChildByTag(tag) : nullptr;
    return holder ? dynamic_cast<MyRichText*>(holder->getChildByTag(0)) : nullptr;
}

void CMissionUI::setRich(int tag, const std::string& markup)
{
    setPageMarkup(richText(tag), markup);
}

std::string CMissionUI::detailWords(int tag) const
{
    return richTextWords(richText(tag));
}

std::string CMissionUI::missionTitle() const
{
    Node* holder = m_details ? m_details->getChildByTag(kTitleHolderTag) : nullptr;
    auto* name = holder ? dynamic_cast<ui::Text*>(holder->getChildByTag(0)) : nullptr;
    return name ? name->getString() : std::string();
}

std::string CMissionUI::giverName() const
{
    auto* name = m_details ? dynamic_cast<ui::Text*>(m_details->getChildByTag(kGiverNameTag)) : nullptr;
    return name ? name->getString() : std::string();
}

// Puts the requirement 6 units past the caption's width: a caption at 100 that is 80 wide gives
// 186. It moves horizontally only.
void CMissionUI::placeRequirement()
{
    Node* caption = m_details->getChildByTag(kRequirementCaptionTag);
    Node* requirement = m_details->getChildByTag(kRequirementTag);
    if (caption && requirement)
        requirement->setPositionX(caption->getPositionX() + caption->getContentSize().width + 6.f);
}

// Resets what the previous mission may have left, because showMissionDetails skips fields the new
// one does not use.
void CMissionUI::clearDetails()
{
    Node* holder = m_details->getChildByTag(kTitleHolderTag);
    setPageText(holder ? dynamic_cast<ui::Text*>(holder->getChildByTag(0)) : nullptr, "---");
    setPageText(dynamic_cast<ui::Text*>(m_details->getChildByTag(kGiverNameTag)), "---");
    if (m_head)
        m_head->setGeneral(nullptr, 0);
    for (int tag : {kRequirementTag, kMoneyTag, kFoodTag})
        setRich(tag, "<codelist><code ts=\"4\">---</code></codelist>");
    placeRequirement();
    const std::pair<int, int> captions[] = {
        {kPenaltyTag, kPenaltyCaption}, {kCityTag, kCityCaption}, {kDangerTag, kDangerCaption},
        {kRewardsTag, kRewardCaption}};
    // These four keep their caption in front of the dashes, unlike the requirement and the costs
    // above.
    for (const auto& [tag, caption] : captions)
        setRich(tag, pagetext::formatMarkup("<codelist><code ts=\"4\">%s ---</code></codelist>", text(caption)));
    if (Node* picture = m_details->getChildByTag(kPictureTag))
        picture->setVisible(false);
    for (int tag : kItemIconTags)
        if (auto* icon = dynamic_cast<ui::ImageView*>(m_details->getChildByTag(tag))) {
            icon->loadTexture(kNoItemIcon);
            // The icon's user data points at the item it showed, so it is dropped along with the
            // picture.
            icon->setUserData(nullptr);
        }
    // showMissionDetails does not bring this mark back.
    if (Node* mark = m_details->getChildByTag(kMarkTag))
        mark->setVisible(false);
}

void CMissionUI::showMissionDetails()
{
    const TMissionInfo* m = m_selected;
    if (m == nullptr)
        return;
    Node* holder = m_details->getChildByTag(kTitleHolderTag);
    setPageText(holder ? dynamic_cast<ui::Text*>(holder->getChildByTag(0)) : nullptr,
                CMissionSelectList::missionName(m));
    // An id of 9998 is used as it is; 0, negative ids and 9999 become 9000.
    const int giverId = m->npcid >= 1 && m->npcid <= kLastGiver ? m->npcid : kDefaultGiver;
    const CGeneral* giver = CGeneralManager::getInstance()->getGeneral(giverId);
    if (m_head)
        m_head->setGeneral(giver, 0);
    setPageText(dynamic_cast<ui::Text*>(m_details->getChildByTag(kGiverNameTag)), pagetext::fullName(giver));
    // A mission that asks for no ability keeps the dashes from clearDetails.
    if (m->ability >= 0) {
        setRich(kRequirementTag,
                pagetext::formatMarkup("<codelist><code ts=\"4\">%s</code><code ts=\"18\"> %d+</code></codelist>",
                                       abilityCaption(m->ability), m->difficulty));
        placeRequirement();
    }
    // The price is stored as a positive number and shown as a loss, so 300 reads -300.
    if (m->money > 0)
        setRich(kMoneyTag, pagetext::formatMarkup("<codelist><code ts=\"21\"> -%d</code></codelist>", m->money));
    if (m->food > 0)
        setRich(kFoodTag, pagetext::formatMarkup("<codelist><code ts=\"21\"> -%d</code></codelist>", m->food));
    // One "---" says the mission costs nothing; beside a cost it would stand for nothing at all.
    if (m->money > 0 && m->food <= 0)
        setRich(kFoodTag, "<codelist></codelist>");
    if (m->food > 0 && m->money <= 0)
        setRich(kMoneyTag, "<codelist></codelist>");
    // Ill repute is the one penalty shown, and its value is printed without an added sign. If it
    // occurs more than once, the last entry stays.
    for (const TRewardEntry& entry : m->failure)
        if (missionValueIndex(static_cast<std::uint32_t>(entry.key)) == kNotorietyKind)
            setRich(kPenaltyTag,
                    pagetext::formatMarkup("<codelist><code ts=\"4\">%s</code><code ts=\"21\"> %d</code></codelist>",
                                           text(kPenaltyCaption), entry.value));
    setRich(kDangerTag, labelled(kDangerCaption, 6, text(dangerTextId(m->danger))));
    // A mission without a city of its own is shown at the capital. Kind 101 names every city
    // instead, and with no city at all the name is dashes.
    const CCity* city = m->city ? m->city : playerCapital();
    const std::string cityName = m->type == kCityWideKind ? text(kEveryCityText) : (city ? city->getName() : "---");
    setRich(kCityTag, labelled(kCityCaption, 6, cityName));
    if (auto* picture = dynamic_cast<ui::ImageView*>(m_details->getChildByTag(kPictureTag))) {
        picture->setVisible(true);
        applyPictureStyle(picture, m->picid);
        // Comes after the style is applied, so nine-slice scaling ends up off whatever the style
        // set.
        picture->setScale9Enabled(false);
    }
    setRich(kRewardsTag, rewardMarkup(m));
    // Kinds from 101 up show no reward items; their icons keep the blank picture from
    // clearDetails.
    if (m->type >= kCityWideKind)
        return;
    // Icon n stands for success list n. When a list holds several known items, the last one is
    // what the icon shows.
    for (std::size_t list = 0; list < 3; ++list) {
        auto* icon = dynamic_cast<ui::ImageView*>(m_details->getChildByTag(kItemIconTags[list]));
        if (icon == nullptr)
            continue;
        icon->setUserData(nullptr);
        for (const TRewardEntry& entry : m->success[list]) {
            if (missionValueIndex(static_cast<std::uint32_t>(entry.key)) != kItemKind)
                continue;
            // An item the item tables do not know keeps what the icon showed.
            CGameItem* item = CGameItemManager::getInstance()->findItem(entry.value);
            if (item == nullptr)
                continue;
            char path[512] = "";
            icon->loadTexture(item->getIconPath(path, sizeof path));
            // The icon keeps a plain pointer; setUserData neither retains nor frees the item.
            icon->setUserData(item);
        }
    }
}

void CMissionUI::refreshAcceptButton()
{
    const CCity* capital = playerCapital();
    // Without a capital there is nothing to pay from, so the button is disabled.
    const bool enabled = capital && acceptAllowed(m_selected, capital->getEffectiveMoney(), capital->getEffectiveFood());
    if (m_accept) {
        // setEnabled stops the presses and setBright changes the look, so the two are set
        // together.
        m_accept->setEnabled(enabled);
        m_accept->setBright(enabled);
    }
}

void CMissionUI::selectMission(TMissionInfo* mission)
{
    // A null element leaves the current selection and its details as they are.
    if (mission == nullptr)
        return;
    m_selected = mission;
    const CCity* capital = playerCapital();
    const int warning =
        capital ? selectionWarningId(mission, capital->getEffectiveMoney(), capital->getEffectiveFood()) : 0;
    // A warning other than 0 implies a capital, since without one it was set to 0, so the speaker
    // can be taken from it unchecked. The warning does not block the selection, which is drawn
    // below either way.
    if (warning != 0)
        if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
            talk->setSpeakerByOffice(capital->getCityOwner(), 0);
            talk->setText(text(warning));
            talk->show(nullptr, true);
        }
    clearDetails();
    showMissionDetails();
    refreshAcceptButton();
}

void CMissionUI::onAccept()
{
    SoundManager::getInstance()->playUISound(0);
    if (m_selected == nullptr)
        return;
    // Asked again at the click because the button's state covers costs alone; this also looks for
    // a free and able officer.
    const int check = checkMissionStart(m_selected);
    if (check != kStartAllowed) {
        if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
            talk->setSpeakerByOffice(CCampManager::getInstance()->getPlayerCamp(), 0);
            // The language texts are plain words, not codelist markup.
            talk->setText(startCheckMessage(m_selected, check).c_str());
            talk->show(nullptr, true);
        }
        return;
    }
    // The running mission is asked for after the start, since it is the one the finish callback
    // belongs to. If there is none, no callback is set.
    CMissionManager* missions = CMissionManager::getInstance();
    missions->startMission(m_selected, nullptr);
    // The screen may be gone by the time a long script ends; the delegate asks for it then.
    if (CMission* running = missions->getCurrentMission())
        running->setFinishCallback(new galehold::CFunctionDelegate<int>([](int flag) {
            if (s_missionUI)
                s_missionUI->onMissionEnded(flag);
        }));
}

void CMissionUI::onMissionEnded(int flag)
{
    // A flag of 0 leaves the list and the details untouched.
    if (flag == 0)
        return;
    // The ended mission is let go before the list is rebuilt, and the refresh with no selection
    // disables the accept button meanwhile.
    m_selected = nullptr;
    refreshAcceptButton();
    m_list->clearSelection();
    clearDetails();
    fillMissionList();
    showMissionDetails();
    // fillMissionList has chosen the first of the new offers, so the button is worked out once
    // more for that one.
    refreshAcceptButton();
}

void CMissionUI::onMouseUp()
{
}

void CMissionUI::onMouseRightUp(EventMouse*, int)
{
    // A right click while the screen is hidden must not play the closing sound or run the
    // refreshes in hideScreen.
    if (isVisible())
        closeScreen();
}
