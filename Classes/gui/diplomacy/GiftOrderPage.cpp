/*
 * Lets the player pair a target general from the page's list with an agent from the capital's
 * officers and a gift from the camp's items, then starts the work on confirm. The choices live in
 * m_target, m_agent and m_gift, and the click and answer handlers change them and then redraw. The
 * redraw runs refreshPanel before updateConfirmButton, because refreshPanel works out m_cost and
 * the button's test compares the capital's money with it. What differs from page to page comes
 * from m_traits and from calls such as collectTargets, startWork, captionText and
 * refreshExtraLines.
 */
#include "gui/diplomacy/GiftOrderPage.h"

#include "2d/CCLabel.h"
#include "common/Delegate.h"
#include "common/SoundManager.h"
#include "game/DiplomacyChances.h"
#include "general/RelationRules.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/elements/GeneralCellTextList.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/widgets/MyRichText.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageColumns.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageSortKeys.h"
#include "gui/pages/PageWidgets.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/pages/TabFrameMenus.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>

using namespace cocos2d;

namespace {

// Child tags in the screen layout, followed step by step from the root: {2, 1, 0} leads to the
// gift picture. A tag is unique only below its own parent, so the same number can stand for
// different nodes.
constexpr int kListHolderTag = 0;
constexpr int kOrderTag = 2;
constexpr int kAgentTag = 0;
constexpr int kGiftTag = 1;
constexpr int kCostTag = 2;
constexpr int kHeadHolderTag = 0;
// The agent's four texts have tags 10 to 13 and the gift's five have 10 to 14. kChanceTag is 14 as
// well but hangs below kCostTag, so the two do not meet.
constexpr int kFirstTextTag = 10;
constexpr int kChanceTag = 14;
constexpr int kAgentHintTag = 30;
constexpr int kClearTag = 1;
constexpr int kPictureTag = 0;
constexpr int kTipPanelTag = 789;
constexpr int kListX = 225;
constexpr int kListY = 88;
constexpr int kListWidth = 768;
// Its filter and table buttons stand above its top, which must leave them clear of the frame's tab strip.
constexpr int kListHeight = 750;
// A row's lines end short of its right edge: the scroll marks stand there, not over the middle of the last line.
constexpr float kListArrowsAcross = 0.92f;
constexpr int kSortColumns[] = {12, 36, 42};
constexpr int kExpandLayout = 94;
constexpr int kAgentLayout = 92;
constexpr int kGiftLayout = 1000;
constexpr int kInterestColumn = 523;
// The order matters: these two columns fill agent texts 1 and 2, and the four gift columns fill
// gift texts 1 to 4. Text 0 of each group is the name.
constexpr int kAgentColumns[] = {76, 63};
constexpr int kGiftColumns[] = {406, 414, 415, 407};
constexpr int kLoyaltyColumn = 12;
constexpr int kCityColumn = 13;
constexpr int kRelationCaption = 5177;
constexpr int kDaysText = 1609;
constexpr int kGiftMedicineClass = 9;
constexpr const char* kMissing = "---";
constexpr const char* kGiftPlainLine = "<codelist><code ts=\"2\">%s</code></codelist>";
// The two cost lines take the same three arguments and differ in the style of the last: 2 when the
// money suffices, 21 when it falls short. setLine(0, ...) in refreshPanel picks between them.
constexpr const char* kCostEnough =
    "<codelist><code ts=\"21\">-%d</code><code ts=\"2\">%s</code><code ts=\"2\">%s</code></codelist>";
constexpr const char* kCostShort =
    "<codelist><code ts=\"21\">-%d</code><code ts=\"2\">%s</code><code ts=\"21\">%s</code></codelist>";

// A missing node anywhere along the path makes the rest of the walk null instead of crashing, and
// a null root is accepted too. An empty path gives the root itself.
Node* childAt(Node* root, std::initializer_list<int> path)
{
    Node* node = root;
    for (int tag : path)
        node = node ? node->getChildByTag(tag) : nullptr;
    return node;
}

// A node that exists but is of another widget type gives null, just like a missing one, so callers
// need a single test.
template <class T> T* widgetAt(Node* root, std::initializer_list<int> path)
{
    return dynamic_cast<T*>(childAt(root, path));
}

} // namespace

CCamp* CGiftOrderPage::playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

// Null without a player camp. Callers that read from the capital test it first.
CCity* CGiftOrderPage::playerCapital()
{
    CCamp* camp = playerCamp();
    return camp ? camp->getCapital() : nullptr;
}

bool CGiftOrderPage::initPage()
{
    if (!Layer::init())
        return false;
    m_root = loadScreenLayout(this, m_traits.screenFile);
    Node* headHolder = childAt(m_root, {kOrderTag, kAgentTag, kHeadHolderTag});
    m_giftPicture = widgetAt<ui::ImageView>(m_root, {kOrderTag, kGiftTag, kPictureTag});
    m_clearButton = widgetAt<ui::Button>(m_root, {kOrderTag, kGiftTag, kClearTag});
    // These four nodes are used later without further tests, so the page refuses to load without
    // them. The root can be tested after the lookups because childAt takes a null root.
    if (m_root == nullptr || headHolder == nullptr || m_giftPicture == nullptr || m_clearButton == nullptr)
        return false;
    m_list = CGeneralListVertical::create(kListX, kListY, kListWidth, kListHeight, this,
                                          m_root->getChildByTag(kListHolderTag));
    if (m_list == nullptr)
        return false;
    for (int column : kSortColumns)
        m_list->addSortOption(pagetext::columnCaption(column), column);
    m_list->resetFilters();
    m_list->setDefaultSortDirection(0);
    m_list->setFilterDelegate(new galehold::CFunctionDelegate<int, void*>([this](int, void*) { onFilterChanged(); }));
    // The cast holds because fillTargetList puts nothing but CGeneral pointers in this list.
    m_list->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void* g) { onTargetChosen(static_cast<CGeneral*>(g)); }));
    m_list->rowTextProvider = [this](void* g, int line, std::vector<RichTextSegment>& out) {
        writeTargetCell(g, line, out);
    };
    m_list->tableLayoutKind = kExpandLayout;
    m_list->setShowItemIcons(false);
    m_list->setArrowHintsAcross(kListArrowsAcross);
    m_root->getChildByTag(kListHolderTag)->addChild(m_list);
    m_head = CGeneralHead::createHead(4);
    if (m_head == nullptr)
        return false;
    m_head->setPosition(Vec2(0, 0));
    m_head->setClickCallback([this](Ref*) { onAgentHeadClicked(); });
    headHolder->addChild(m_head);
    for (int n = 0; n < 4; ++n)
        m_agentTexts[static_cast<std::size_t>(n)] =
            widgetAt<ui::Text>(m_root, {kOrderTag, kAgentTag, kFirstTextTag + n});
    m_chanceText = widgetAt<ui::Text>(m_root, {kOrderTag, kCostTag, kChanceTag});
    m_agentHint = childAt(m_root, {kOrderTag, kAgentTag, kAgentHintTag});
    for (int n = 0; n < 5; ++n)
        m_giftTexts[static_cast<std::size_t>(n)] = widgetAt<ui::Text>(m_root, {kOrderTag, kGiftTag, kFirstTextTag + n});
    m_giftPicture->setTouchEnabled(true);
    m_giftPicture->addClickEventListener([this](Ref*) { onGiftClicked(); });
    m_clearButton->addClickEventListener([this](Ref*) { onClearGiftClicked(); });
    // m_lines has three places, so a larger richLines is cut off at three. With richLines at 2 the
    // texts go to the nodes with tags 10 and 11; a text that cannot be made fails the whole page.
    for (int n = 0; n < m_traits.richLines && n < 3; ++n) {
        m_lines[static_cast<std::size_t>(n)] = addPageRichText(childAt(m_root, {kOrderTag, kCostTag, 10 + n}), 1, 1, 18,
                                                               Color4B(243, 225, 182, 255), Vec2(0, 0));
        if (m_lines[static_cast<std::size_t>(n)] == nullptr)
            return false;
    }
    m_tipPanel = widgetAt<ui::Layout>(m_root, {kTipPanelTag});
    resetChoice();
    updateConfirmButton();
    return true;
}

// Clears the choices without redrawing; the caller must refresh the panel and the button
// afterwards. A gift of -1 means none.
void CGiftOrderPage::resetChoice()
{
    m_gift = -1;
    m_cost = 0;
    m_target = nullptr;
    m_agent = nullptr;
}

// The choices go first, so that the refilled list preselects nobody, and the filters are reset
// before fillTargetList reads them.
void CGiftOrderPage::showPage(int)
{
    resetChoice();
    m_list->resetFilters();
    fillTargetList();
    refreshPanel();
    updateConfirmButton();
    raisePage(this);
}

// The sort is stable: targets that officerTargetBefore ranks equal keep the order in which
// collectTargets gave them.
void CGiftOrderPage::collectSortedTargets(std::vector<CGeneral*>& out) const
{
    collectTargets(out);
    std::stable_sort(out.begin(), out.end(), officerTargetBefore);
}

void CGiftOrderPage::fillTargetList()
{
    const int filter = m_list->getFilterIndex();
    const auto value = static_cast<int>(m_list->getFilterValue());
    std::vector<CGeneral*> targets;
    collectSortedTargets(targets);
    CCity* capital = playerCapital();
    std::vector<void*> listed;
    std::vector<void*> preselected;
    for (CGeneral* g : targets) {
        // Filter 0 keeps every target and stores the capital's id, or -1 without a capital, as its
        // list value. Any other filter keeps the generals whose personal state equals the filter's
        // value: with value 3, states 3, 1, 3 leave two rows.
        if (filter == 0)
            setGeneralListValue(g, capital ? capital->getId() : -1);
        else if (g->getPersonalState() != value)
            continue;
        listed.push_back(g);
        if (g == m_target)
            preselected.push_back(g);
    }
    addFilterEntries();
    CGameListVertical2::fillGameList(m_list, &listed, 1, &preselected, nullptr, false);
}

void CGiftOrderPage::writeTargetCell(void* element, int line, std::vector<RichTextSegment>& out) const
{
    auto* g = static_cast<CGeneral*>(element);
    if (g == nullptr || (line != 1 && line != 4))
        return;
    std::string markup;
    if (line == 1) {
        markup = pagetext::formatMarkup(
            "<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s  </code><code ts=\"1\">%s </code><code "
            "ts=\"2\">%d</code></codelist>",
            pagetext::columnCaption(kLoyaltyColumn), pagetext::cellText(g, kLoyaltyColumn),
            pagetext::text(kRelationCaption), g->getRelationWithPlayerLeader());
    } else {
        // The road table knows only the roads between neighbours: a farther city (and the capital itself) has
        // the no-road mark, which would show as a distance; such a city is named without days.
        const int steps = CCityManager::getInstance()->getDistance(g->getCity(), playerCapital());
        // Below kNoRoute the distance is halved in whole numbers for the days text: 7 steps give
        // 3, and 1 step gives 0.
        if (steps >= CCityManager::kNoRoute)
            markup = pagetext::formatMarkup("<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s</code></codelist>",
                                            pagetext::columnCaption(kCityColumn), pagetext::cellText(g, kCityColumn));
        else
            markup = pagetext::formatMarkup(
                "<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s(%s)</code></codelist>",
                pagetext::columnCaption(kCityColumn), pagetext::cellText(g, kCityColumn),
                pagetext::formatTextPlain(kDaysText, steps / 2));
    }
    out.push_back(RichTextSegment{markup, 0, true});
}

// A null general leaves the page without a target, and the panel then falls back to "---" for the
// relation, chance and cost.
void CGiftOrderPage::onTargetChosen(CGeneral* general)
{
    m_target = general;
    refreshPanel();
    updateConfirmButton();
}

void CGiftOrderPage::onFilterChanged()
{
    fillTargetList();
    refreshPanel();
    updateConfirmButton();
}

void CGiftOrderPage::onAgentHeadClicked()
{
    SoundManager::getInstance()->playUISound(0);
    CCity* capital = playerCapital();
    CGameElementList* table = CGameElementList::getMain();
    if (capital == nullptr || table == nullptr)
        return;
    std::vector<void*> agents;
    std::vector<void*> preselected;
    // Busy officers are left out, so the table offers those free to go; the present agent is
    // marked as preselected.
    for (CGeneral* officer : capital->getOfficerList()) {
        if (officer == nullptr || officer->isBusy())
            continue;
        agents.push_back(officer);
        if (officer == m_agent)
            preselected.push_back(officer);
    }
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int answer, int* keepOpen) { onAgentChosen(list, answer, keepOpen); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kAgentLayout, groups);
    CGameElementList::sortElements(agents, m_traits.agentSortColumn, false);
    table->openList(agents, groups, 1, &preselected, nullptr, 0, true, true, m_traits.rowSound);
}

// Answer 0 with a selection takes the new agent; any other answer keeps the old one.
void CGiftOrderPage::onAgentChosen(CGameElementList* table, int answer, int*)
{
    if (answer == 0 && table && table->getSelectedCount() > 0) {
        m_agent = static_cast<CGeneral*>(table->getSelected(0));
        // The old cost belonged to the former agent. refreshPanel computes the new one if a target
        // is chosen, otherwise it stays 0.
        m_cost = 0;
    }
    refreshPanel();
    updateConfirmButton();
}

// Needs a target first: each record carries it, and the medicine test asks whether this target can
// use the item.
void CGiftOrderPage::onGiftClicked()
{
    SoundManager::getInstance()->playUISound(0);
    CCamp* camp = playerCamp();
    CGameElementList* table = CGameElementList::getItemList();
    if (m_target == nullptr || camp == nullptr || table == nullptr)
        return;
    // The table gets pointers into m_giftRecords, so the records are all added before the second
    // loop takes their addresses. They are kept in a member because onGiftChosen reads the
    // selected one after this method has returned; do not change the container while the table is
    // open.
    m_giftRecords.clear();
    for (const CampItemEntry& entry : camp->getItemList()) {
        // Both ends of the excluded range count: with 5 and 7 as its limits, classes 5, 6 and 7
        // are left out while 4 and 8 are listed. Entries without an item are skipped as well.
        const int itemClass = entry.item ? entry.item->getClass() : -1;
        if (entry.item == nullptr ||
            (itemClass >= m_traits.firstNonGiftClass && itemClass <= m_traits.lastNonGiftClass))
            continue;
        m_giftRecords.push_back(TItemHolderRecord{entry.item, entry.count, nullptr, m_target});
    }
    std::vector<void*> gifts;
    std::vector<void*> marked;
    for (TItemHolderRecord& record : m_giftRecords) {
        gifts.push_back(&record);
        // A medicine the target has no use for cannot win him: it is listed, marked and cannot be chosen.
        if (record.item->getClass() == kGiftMedicineClass && !m_target->canUseMedicine(record.item))
            marked.push_back(&record);
    }
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int answer, int* keepOpen) { onGiftChosen(list, answer, keepOpen); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kGiftLayout, groups);
    CGameElementList::sortElements(gifts, kInterestColumn, false);
    table->openList(gifts, groups, 1, nullptr, &marked, 0, true, false, m_traits.rowSound);
}

// Stores the item's id, not the record, so the choice outlasts the next rebuild of m_giftRecords.
// A cancelled table, an empty selection or the same item again changes nothing.
void CGiftOrderPage::onGiftChosen(CGameElementList* table, int answer, int*)
{
    if (answer != 0 || table == nullptr || table->getSelectedCount() == 0)
        return;
    const auto* record = static_cast<const TItemHolderRecord*>(table->getSelected(0));
    if (record && record->item && record->item->id != m_gift) {
        m_gift = record->item->id;
        refreshPanel();
        updateConfirmButton();
    }
}

void CGiftOrderPage::onClearGiftClicked()
{
    SoundManager::getInstance()->playUISound(m_traits.clearSound);
    // The click sounds even with no gift chosen, but then there is nothing to redraw.
    if (m_gift == -1)
        return;
    m_gift = -1;
    refreshPanel();
    updateConfirmButton();
}

// Looks the item up by id on each call. Ids of 0 and below count as no gift, the same limit
// confirmAllowed uses, and callers must expect null.
const CGameItem* CGiftOrderPage::giftItem() const
{
    return m_gift > 0 ? CGameItemManager::getInstance()->findItem(m_gift) : nullptr;
}

// Fills out and returns true when a gift is found; on false out is left as it was, so the caller
// must check the result.
bool CGiftOrderPage::giftTraits(ItemTraits& out) const
{
    const CGameItem* item = giftItem();
    if (item == nullptr)
        return false;
    out = ItemTraits{item->getClass(), item->getLevel()};
    return true;
}

// Line numbers outside 0 to 2 are ignored.
void CGiftOrderPage::setLine(int line, const std::string& markup)
{
    if (line >= 0 && line < 3)
        setPageMarkup(m_lines[static_cast<std::size_t>(line)], markup);
}

// Draws from the current choices and works with none, some or all of them made.
void CGiftOrderPage::refreshPanel()
{
    m_head->setGeneral(m_agent, 0);
    const bool both = m_agent != nullptr && m_target != nullptr;
    // Every value beside the caption of what it is, "---" before there is one; a value that already names
    // itself (an item's grade reads "Grade 4") stands alone.
    auto captioned = [](const std::string& caption, const std::string& value) {
        // A value that begins with its caption is returned alone, otherwise the caption is put in
        // front: "Grade" with "---" gives "Grade ---". An empty caption would match the start of
        // any value, hence the first test.
        if (!caption.empty() && value.compare(0, caption.size(), caption) == 0)
            return value;
        return pagetext::formatPlain("%s %s", caption.c_str(), value.c_str());
    };
    setPageText(m_agentTexts[0], m_agent ? pagetext::fullName(m_agent) : kMissing);
    // The hint asks for an agent: once the portrait shows one it would ask for what is done.
    if (m_agentHint)
        m_agentHint->setVisible(m_agent == nullptr);
    for (int n = 0; n < 2; ++n)
        setPageText(m_agentTexts[static_cast<std::size_t>(n + 1)],
                    captioned(pagetext::columnCaption(kAgentColumns[n]),
                              m_agent ? pagetext::cellText(m_agent, kAgentColumns[n]) : kMissing));
    setPageText(m_agentTexts[3], captioned(pagetext::text(kRelationCaption),
                                           both ? pagetext::formatPlain("%d", m_agent->getRelation(m_target->getId()))
                                                : kMissing));
    // The chance is a fraction: 0.375 shows as "37.5%". It is asked for only once both agent and
    // target are chosen.
    setPageText(m_chanceText, both ? pagetext::formatPlain("%.1f%%", chance() * 100.0f) : kMissing);
    const CGameItem* item = giftItem();
    char path[512] = "";
    m_giftPicture->loadTexture(item ? item->getIconPath(path, sizeof path) : kNoGiftPicture);
    char name[256] = "";
    setPageText(m_giftTexts[0], item ? item->getName(name, sizeof name) : kMissing);
    for (int n = 0; n < 4; ++n)
        setPageText(m_giftTexts[static_cast<std::size_t>(n + 1)],
                    captioned(pagetext::columnCaption(kGiftColumns[n]),
                              item ? pagetext::cellText(const_cast<CGameItem*>(item), kGiftColumns[n]) : kMissing));
    CCity* capital = playerCapital();
    if (both) {
        // Without both choices m_cost keeps its last value; that does no harm, since
        // confirmAllowed then refuses for the missing choice.
        m_cost = intrigueMoneyCost(m_agent);
        // Having exactly the cost is enough: a cost of 300 passes with 300 and is short with 299.
        // A missing capital counts as short. confirmAllowed draws the same line, so the colour and
        // the button agree.
        const bool shortOf = capital == nullptr || capital->getEffectiveMoney() < m_cost;
        setLine(0, pagetext::formatMarkup(shortOf ? kCostShort : kCostEnough, m_cost, "/",
                                          capital ? pagetext::cellText(capital, 176) : kMissing));
    } else {
        setLine(0, pagetext::formatMarkup(kGiftPlainLine, kMissing));
    }
    refreshExtraLines();
}

bool CGiftOrderPage::confirmAllowed() const
{
    const CCity* capital = playerCapital();
    return m_target != nullptr && m_agent != nullptr && capital != nullptr && capital->getEffectiveMoney() >= m_cost &&
           m_gift > 0;
}

void CGiftOrderPage::updateConfirmButton()
{
    setFrameButton(0, confirmAllowed() ? 1 : 0);
}

// startWork and captionText must run before resetChoice, which wipes the choices the work is
// about. The list is then filled anew, so the targets are collected again after the work has
// started.
void CGiftOrderPage::confirmPage(int)
{
    if (m_target == nullptr || m_agent == nullptr)
        return;
    SoundManager::getInstance()->playUISound(0);
    startWork();
    const std::string caption = captionText();
    // The caption is captured by value, so the illustration can ask for it after the choices are
    // gone.
    showPageIllustration(kIllustration, [caption](const TIllustrationInfo&) { return caption; });
    resetChoice();
    fillTargetList();
    refreshPanel();
    updateConfirmButton();
}

// A path that leads nowhere, or to a node that is not a text, gives an empty string.
std::string CGiftOrderPage::panelText(std::initializer_list<int> path) const
{
    auto* text = widgetAt<ui::Text>(m_root, path);
    return text ? text->getString() : "";
}

// Gives the words of a cost line without markup; a number outside 0 to 2 gives an empty string.
std::string CGiftOrderPage::lineText(int line) const
{
    return line >= 0 && line < 3 ? richTextWords(m_lines[static_cast<std::size_t>(line)]) : "";
}
