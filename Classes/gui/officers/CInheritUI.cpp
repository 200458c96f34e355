/*
 * Lets the player name the heirs of the camp's leader, one officer per slot, on a working copy
 * that the camp does not see until the page is applied. loadFromCamp fills that copy, m_heirs,
 * from the camp; picks from the officer table, the clear buttons and the auto-fill button then
 * edit it, and refreshSlot redraws a slot from it. Edits end in markChanged, which updates the
 * confirm button. applyOrder sends the copy as an heir order and loads again. buildPage has to
 * succeed first, because refreshSlot uses the heads and rich text lines it stores.
 */
#include "gui/officers/CInheritUI.h"

#include "common/Delegate.h"
#include "game/orders/Officers.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/GeneralEvaluation.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageColumns.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>

using namespace cocos2d;

namespace {

// Child tags of the page layout. Slots have no constant of their own: a slot's index is also its
// node's tag under the slot panel.
constexpr int kAutoFillTag = 226;
constexpr int kSlotPanelTag = 202;
constexpr int kTitleTag = 0;
constexpr int kHeadHolderTag = 1;
constexpr int kHeirNameTag = 3;
constexpr int kKinshipTag = 4;
constexpr int kExpTag = 5;
// First of six consecutive tags, 10 to 15, paired in refreshSlot with the six columns from 134 to
// 139; the two runs must stay in step.
constexpr int kFirstAptitudeTag = 10;
constexpr int kHeirClearTag = 20;
constexpr int kEstimatesTag = 21;
constexpr int kEstimateHolders[2] = {2, 4};
constexpr int kHeirHeadKind = 5;
constexpr int kKinshipColumn = 140;
constexpr int kExpColumn = 41;
constexpr int kFirstAptitudeColumn = 134;
// Used to sort the pick table, while the kinship shown in a slot comes from column 140.
constexpr int kKinshipRankColumn = 144;
constexpr int kHeirTableLayout = 91;
constexpr int kEstimateCaptions[2] = {8490, 9119};
constexpr const char* kEstimateLine = "<codelist><code ts=\"1\">%s: </code><code ts=\"22\">%s</code></codelist>";

// Looked up on each use instead of being kept in a member, so the page holds no camp pointer
// between calls.
CCamp* heirCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

// The kinship column has no caption of its own in the table; the line borrows the pages' kinship caption.
constexpr int kKinshipCaption = 71930;

// Gives "caption: value" for one table column, or "caption: ---" when the slot is empty.
std::string columnLine(CGeneral* g, int column)
{
    std::string caption = pagetext::columnCaption(column);
    if (caption.empty() && column == kKinshipColumn)
        caption = pagetext::text(kKinshipCaption);
    return pagetext::formatPlain("%s: %s", caption, g ? pagetext::cellText(g, column) : "---");
}

} // namespace

// Returns false when a node the page depends on is missing: the auto-fill button, the slot panel,
// a head holder, a head or a rich text line. A missing title or clear button is tolerated and
// skipped.
bool CInheritUI::buildPage()
{
    Node* root = pageRoot();
    auto* autoFill = dynamic_cast<ui::Button*>(root->getChildByTag(kAutoFillTag));
    Node* panel = root->getChildByTag(kSlotPanelTag);
    if (autoFill == nullptr || panel == nullptr)
        return false;
    autoFill->addClickEventListener([this](Ref*) { onAutoFillClicked(); });
    for (int i = 0; i < kSlotCount; ++i) {
        Node* slotNode = panel->getChildByTag(i);
        Node* holder = slotNode ? slotNode->getChildByTag(kHeadHolderTag) : nullptr;
        CGeneralHead* head = CGeneralHead::createHead(kHeirHeadKind);
        if (holder == nullptr || head == nullptr)
            return false;
        // The words are centred after the background is fitted, from the height it has then: a
        // height of 40 puts them at 18.
        if (auto* title = dynamic_cast<ui::ImageView*>(slotNode->getChildByTag(kTitleTag))) {
            fitLabelBackground(title);
            if (Node* words = title->getChildByTag(0))
                words->setPositionY(title->getContentSize().height / 2 - 2);
        }
        head->setTag(0);
        // The slot index is captured by value, since the loop variable is gone by the time a click
        // arrives.
        head->setClickCallback([this, i](Ref*) { onHeadClicked(i); });
        holder->addChild(head);
        m_heads[static_cast<std::size_t>(i)] = head;
        if (auto* clear = dynamic_cast<ui::Button*>(slotNode->getChildByTag(kHeirClearTag)))
            clear->addClickEventListener([this, i](Ref*) { onClearClicked(i); });
        for (int line = 0; line < 2; ++line) {
            Node* lineHolder = pageNodeAt(slotNode, {kEstimatesTag, kEstimateHolders[line]});
            // The layout's own text is blanked so that it does not show along with the rich text
            // added to the same node.
            setPageText(dynamic_cast<ui::Text*>(lineHolder), "");
            MyRichText* rich = addPageRichText(lineHolder, 0, 1, 22, Color4B(243, 225, 182, 255), Vec2(0, 0.5f));
            if (rich == nullptr)
                return false;
            rich->setTag(0);
            m_lines[static_cast<std::size_t>(i)][static_cast<std::size_t>(line)] = rich;
        }
    }
    return true;
}

void CInheritUI::loadFromCamp()
{
    // Emptying the slots first means a camp with fewer heirs, or no camp at all, leaves no old
    // names behind. Heirs beyond the last slot are not shown.
    m_heirs.fill(nullptr);
    if (CCamp* camp = heirCamp()) {
        std::vector<CGeneral*> heirs;
        camp->getHeirs(heirs);
        for (std::size_t i = 0; i < heirs.size() && i < static_cast<std::size_t>(kSlotCount); ++i)
            m_heirs[i] = heirs[i];
    }
    for (int i = 0; i < kSlotCount; ++i)
        refreshSlot(i);
    // Cleared before the button is updated, as the page now matches the camp again.
    m_changed = false;
    updateConfirmButton();
}

void CInheritUI::refreshSlot(int i)
{
    Node* slotNode = pageNodeAt(pageRoot(), {kSlotPanelTag, i});
    if (slotNode == nullptr)
        return;
    CGeneral* g = m_heirs[static_cast<std::size_t>(i)];
    for (int k = 0; k < 6; ++k)
        setPageText(dynamic_cast<ui::Text*>(slotNode->getChildByTag(kFirstAptitudeTag + k)),
                    columnLine(g, kFirstAptitudeColumn + k));
    setPageText(dynamic_cast<ui::Text*>(slotNode->getChildByTag(kExpTag)), columnLine(g, kExpColumn));
    setPageText(dynamic_cast<ui::Text*>(slotNode->getChildByTag(kKinshipTag)), columnLine(g, kKinshipColumn));
    m_heads[static_cast<std::size_t>(i)]->setGeneral(g, 0);
    setPageText(dynamic_cast<ui::Text*>(slotNode->getChildByTag(kHeirNameTag)), g ? pagetext::fullName(g) : "---");
    // The cast to int cuts any fraction instead of rounding, so 62.9 would read 62%.
    const std::string values[2] = {
        g ? pagetext::formatPlain("%d%%", static_cast<int>(getOfficerSupport(g))) : "---",
        g ? pagetext::formatPlain("%d%%", static_cast<int>(getSuccessionClaim(g))) : "---"};
    for (int line = 0; line < 2; ++line)
        setPageMarkup(m_lines[static_cast<std::size_t>(i)][static_cast<std::size_t>(line)],
                      pagetext::formatMarkup(kEstimateLine, pagetext::text(kEstimateCaptions[line]), values[line]));
}

// Officers of the camp's cities who may go into slot i, without the leader and without those
// already named in another slot. The index is not checked here; onHeadClicked does that before
// calling.
std::vector<CGeneral*> CInheritUI::candidatesFor(int i) const
{
    std::vector<CGeneral*> out;
    CCamp* camp = heirCamp();
    if (camp == nullptr)
        return out;
    CGeneral* own = m_heirs[static_cast<std::size_t>(i)];
    for (CCity* city : camp->getCities())
        for (CGeneral* officer : city->getOfficerList()) {
            if (officer == nullptr || officer == camp->getLeader())
                continue;
            bool elsewhere = false;
            // The slot's own heir is exempt, so he stays in the list and can be preselected. With
            // A in slot 0 and B in slot 1, slot 0 is offered A but not B.
            for (int j = 0; j < kSlotCount; ++j)
                elsewhere = elsewhere || (m_heirs[static_cast<std::size_t>(j)] == officer && officer != own);
            if (!elsewhere)
                out.push_back(officer);
        }
    return out;
}

void CInheritUI::onHeadClicked(int i)
{
    SoundManager::getInstance()->playUISound(0);
    CGameElementList* table = CGameElementList::getMain();
    if (table == nullptr || i < 0 || i >= kSlotCount)
        return;
    // The result callback is not told which slot was clicked, so the index is remembered here
    // before the table opens.
    m_pickSlot = i;
    std::vector<void*> elements;
    std::vector<void*> preselected;
    for (CGeneral* g : candidatesFor(i)) {
        elements.push_back(g);
        if (g == m_heirs[static_cast<std::size_t>(i)])
            preselected.push_back(g);
    }
    table->setResultDelegate(galehold::newDelegate(this, &CInheritUI::onPickResult));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kHeirTableLayout, groups);
    CGameElementList::sortElements(elements, kKinshipRankColumn, false);
    const std::vector<void*> none;
    table->openList(elements, groups, 1, &preselected, &none, 0, true, true, 2);
}

void CInheritUI::onPickResult(CGameElementList* table, int result, int* keepOpen)
{
    // Written ahead of the early return, so a cancelled pick reports 0 as well.
    if (keepOpen != nullptr)
        *keepOpen = 0;
    if (result == CGameElementList::kCancel || table == nullptr || m_pickSlot < 0)
        return;
    // Confirming with nothing selected yields null, which empties the slot. The entries were
    // stored from CGeneral pointers, so the cast back is exact.
    auto* chosen = table->getSelectedCount() > 0 ? static_cast<CGeneral*>(table->getSelected(0)) : nullptr;
    // Picking the same heir again changes nothing and leaves the page unmarked.
    if (chosen != m_heirs[static_cast<std::size_t>(m_pickSlot)])
        setSlot(m_pickSlot, chosen);
}

// Accepts null to empty a slot and ignores an index out of range. It does not look for the same
// officer in other slots; candidatesFor keeps such duplicates out of the table.
void CInheritUI::setSlot(int i, CGeneral* general)
{
    if (i < 0 || i >= kSlotCount)
        return;
    m_heirs[static_cast<std::size_t>(i)] = general;
    refreshSlot(i);
    markChanged();
}

void CInheritUI::markChanged()
{
    m_changed = true;
    updateConfirmButton();
}

void CInheritUI::onClearClicked(int i)
{
    SoundManager::getInstance()->playUISound(0);
    if (i >= 0 && i < kSlotCount && m_heirs[static_cast<std::size_t>(i)] != nullptr)
        setSlot(i, nullptr);
}

void CInheritUI::onAutoFillClicked()
{
    SoundManager::getInstance()->playUISound(0);
    CCamp* camp = heirCamp();
    if (camp == nullptr)
        return;
    std::vector<CGeneral*> ranked;
    camp->rankSuccessors(ranked);
    // The leader cannot succeed himself, so he is taken out before slots are handed out and the
    // next in rank moves up.
    ranked.erase(std::remove(ranked.begin(), ranked.end(), camp->getLeader()), ranked.end());
    for (int i = 0; i < kSlotCount; ++i) {
        // Overwrites the slots in rank order, including those filled by hand. If two officers are
        // left, slots 0 and 1 get them and any later slot is emptied.
        m_heirs[static_cast<std::size_t>(i)] = i < static_cast<int>(ranked.size()) ? ranked[static_cast<std::size_t>(i)] : nullptr;
        refreshSlot(i);
    }
    // Called once after the loop, which is why the slots are written directly and not through
    // setSlot.
    markChanged();
}

void CInheritUI::applyOrder()
{
    orders::THeirOrder order;
    order.camp = heirCamp();
    std::copy_n(m_heirs.begin(), order.heirs.size(), order.heirs.begin());
    orders::setHeirOrder(order);
    // Reading the heirs back shows what the camp now holds and resets the changed mark.
    loadFromCamp();
}

// Reads the label on the page, not m_heirs: an empty slot gives "---", and a missing label gives
// an empty string.
std::string CInheritUI::nameText(int i) const
{
    auto* text = dynamic_cast<ui::Text*>(pageNodeAt(pageRoot(), {kSlotPanelTag, i, kHeirNameTag}));
    return text ? text->getString() : "";
}

std::string CInheritUI::lineWords(int i, int line) const
{
    return richTextWords(m_lines[static_cast<std::size_t>(i)][static_cast<std::size_t>(line & 1)]);
}
