// The appointment page's official ranks: a rank changes hands at once, and the ranks as they stood when the
// mode was entered (or last confirmed) are recorded so that leaving without a confirm puts them back.
#include "gui/officers/CAppointmentUI.h"

#include "common/IllustrationManager.h"
#include "common/OfficialManager.h"
#include "common/SoundManager.h"
#include "general/CGeneral.h"
#include "gui/officers/AppointmentLists.h"
#include "gui/elements/CGameElementList.h"
#include "gui/officers/COfficialPositionSelectList.h"
#include "gui/elements/GeneralCellTextList.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/pages/PageCaptions.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageWidgets.h"
#include "ui/UIButton.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/OfficeRequirements.h"

#include <iterator>

using namespace cocos2d;

namespace {

// The sort buttons' columns; the last button sorts nothing.
constexpr int kSortColumns[] = {540, 542, 549, 545, 546};
// One more than there are sort columns: all six buttons are wired, and onSortClicked turns the
// extra one away.
constexpr int kSortButtons = 6;
constexpr int kHolderTableLayout = 48;
constexpr int kHolderSortColumn = 127;
constexpr int kPromotionText = 8471;
constexpr int kMorePromotedText = 8472;
// Rank marks the pick table shows: the candidate's own rank below or above the one given.
constexpr int kRankBelow = 1;
constexpr int kRankAbove = 2;

// Both tests are needed, since an officer can have no office record or the one with ID 0, which
// stands for none.
bool hasOffice(const CGeneral* officer)
{
    const COfficial* office = officer->getOfficial();
    return office != nullptr && office->ID > 0;
}

} // namespace

// Wires the rank mode and then the reward mode, so its result covers both. The button check also
// proves the mode node exists, because rankButton returns null without it; the addChild further
// down depends on that.
bool CAppointmentUI::initRankModes()
{
    Node* ranks = m_modeNodes[kRankMode];
    for (int tag : {kAutoAssignTag, kDismissAllTag})
        if (rankButton(tag) == nullptr)
            return false;
    rankButton(kAutoAssignTag)->addClickEventListener([this](Ref*) { onAutoAssignOfficesClicked(); });
    rankButton(kDismissAllTag)->addClickEventListener([this](Ref*) { onDismissAllClicked(); });
    const Rect rect = getAppointmentListRect();
    auto* positions = COfficialPositionSelectList::create(
        static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y), static_cast<int>(rect.size.width),
        static_cast<int>(rect.size.height), nullptr);
    if (positions == nullptr)
        return false;
    positions->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void* office) { pickPositionHolder(office); }));
    ranks->addChild(positions, 1);
    m_positions = positions;
    for (int k = 0; k < kSortButtons; ++k) {
        // The tag is copied into the handler, so each button keeps its own number after the loop.
        // A sort button missing from the layout is skipped, unlike the two required above.
        const int tag = kFirstSortTag + k;
        if (ui::Button* button = rankButton(tag))
            button->addClickEventListener([this, tag](Ref*) { onSortClicked(tag); });
    }
    return initRewardMode();
}

ui::Button* CAppointmentUI::rankButton(int tag) const
{
    Node* ranks = m_modeNodes[kRankMode];
    return ranks ? dynamic_cast<ui::Button*>(ranks->getChildByTag(tag)) : nullptr;
}

// Offers the offices whose ID runs from 1 up to the leader's own: a leader with office 5 can hand
// out offices 1 to 5 and nothing beyond. The marked ones are collected separately for the list.
void CAppointmentUI::fillOfficialPositions()
{
    CCamp* camp = playerCamp();
    const CGeneral* leader = camp ? camp->getLeader() : nullptr;
    const COfficial* ruler = leader ? leader->getOfficial() : nullptr;
    static_cast<COfficialPositionSelectList*>(m_positions)->setCamp(camp);
    std::vector<void*> offices;
    std::vector<void*> marked;
    // Office 0 stands for none: a leader without an office gives no list.
    if (ruler != nullptr && ruler->ID > 0) {
        COfficialManager* table = COfficialManager::getInstance();
        // Walks the office table from its end, so the list starts with the last entry.
        for (int index = table->count() - 1; index >= 0; --index) {
            COfficial* office = table->getOfficial(index);
            if (office == nullptr || office->ID <= 0 || office->ID > ruler->ID)
                continue;
            offices.push_back(office);
            if (COfficialPositionSelectList::isOfficeMarked(office, camp))
                marked.push_back(office);
        }
    }
    CGameListVertical2::fillGameList(m_positions, &offices, 1, nullptr, &marked, false);
}

void CAppointmentUI::clearPositionChoice()
{
    m_position = nullptr;
    // No button has tag -1, so the next sort click counts as a first click whichever button it is.
    m_lastSortTag = -1;
    m_sortAscending = true;
    if (m_positions)
        m_positions->clearItems();
}

void CAppointmentUI::onSortClicked(int tag)
{
    SoundManager::getInstance()->playUISound(0);
    const int k = tag - kFirstSortTag;
    // The sixth button gives k = 5, past the five columns, so it plays the sound and leaves the
    // sort state untouched.
    if (k < 0 || k >= static_cast<int>(std::size(kSortColumns)))
        return;
    // A second click on the same button turns the order round, and another button starts afresh:
    // clicking A, A, B gives true, false, true. sortItems receives the negated value, so a first
    // click passes false.
    m_sortAscending = tag == m_lastSortTag ? !m_sortAscending : true;
    m_lastSortTag = tag;
    m_positions->sortItems(kSortColumns[k], !m_sortAscending);
}

// Offers the officers who can take the office. The office is kept in m_position because the
// table's answer names only a general.
void CAppointmentUI::pickPositionHolder(void* element)
{
    auto* position = static_cast<COfficial*>(element);
    CCamp* camp = playerCamp();
    if (position == nullptr || camp == nullptr)
        return;
    m_position = position;
    std::vector<void*> candidates;
    std::vector<void*> holders;
    forEachCampOfficer(camp, [&](CGeneral* officer) {
        const COfficial* own = officer->getOfficial();
        // For an office of Level 5, an officer at Level 3 gets kRankBelow, one at Level 7 gets
        // kRankAbove, and an equal Level gives 0. Officers without an office keep 0, and hasOffice
        // also guards the reads through own.
        int mark = 0;
        if (hasOffice(officer))
            mark = own->Level < position->Level ? kRankBelow : own->Level > position->Level ? kRankAbove : 0;
        // Written before the early return and for officers who do not qualify, so no one carries a
        // mark over from an earlier pick.
        setGeneralListValue(officer, mark);
        if (officer == camp->getLeader())
            return;
        // The present holder is listed without a test of the requirements, so he can be kept in
        // the office even if he would not meet them now.
        if (own == position) {
            candidates.push_back(officer);
            holders.push_back(officer);
        } else if (meetsOfficeRequirements(officer, position, false)) {
            candidates.push_back(officer);
        }
    });
    openPagePickTable(candidates, kHolderTableLayout, kHolderSortColumn, true, &holders, 0,
                      [this](CGameElementList* table, int answer, int* keepOpen) {
                          onPositionHolderChosen(table, answer, keepOpen);
                      });
}

// A confirm with nothing selected is not a cancel: it sends an order with the office and a null
// general.
void CAppointmentUI::onPositionHolderChosen(CGameElementList* table, int answer, int*)
{
    CCamp* camp = playerCamp();
    if (answer == CGameElementList::kCancel || table == nullptr || camp == nullptr || m_position == nullptr)
        return;
    orders::TAppointmentOrder order;
    order.camp = camp;
    order.office = m_position;
    order.general = table->getSelectedCount() > 0 ? static_cast<CGeneral*>(table->getSelected(0)) : nullptr;
    postRanks(order);
}

// The common end of a single appointment, the automatic assignment and the dismissal. The order
// takes effect here, before any confirm, and m_changesPending records that. Clearing m_position
// makes onPositionHolderChosen ignore a further answer until an office is picked again.
void CAppointmentUI::postRanks(const orders::TAppointmentOrder& order)
{
    orders::appoint(order);
    m_position = nullptr;
    m_positions->refreshRows();
    m_changesPending = true;
    updateConfirmButton();
}

void CAppointmentUI::onAutoAssignOfficesClicked()
{
    SoundManager::getInstance()->playUISound(0);
    orders::TAppointmentOrder order;
    order.kind = orders::AppointmentKind::kAutoRanks;
    order.camp = playerCamp();
    postRanks(order);
}

void CAppointmentUI::onDismissAllClicked()
{
    SoundManager::getInstance()->playUISound(0);
    orders::TAppointmentOrder order;
    order.kind = orders::AppointmentKind::kRedoRanks;
    order.camp = playerCamp();
    postRanks(order);
}

// Takes the state that revertOffices puts back. Loyalty and the relation to the leader are kept
// along with the office, so that an undone appointment can restore them too. Officers without an
// office get no record, and the relation is 0 when the camp has no leader.
void CAppointmentUI::recordOffices()
{
    m_records.clear();
    CCamp* camp = playerCamp();
    const CGeneral* leader = camp ? camp->getLeader() : nullptr;
    forEachCampOfficer(camp, [&](CGeneral* officer) {
        if (!hasOffice(officer))
            return;
        bool found = false;
        const int relation = leader ? officer->findRelation(leader->id, found) : 0;
        m_records.push_back({officer, officer->getOfficial(), officer->getLoyalty(), relation});
    });
}

void CAppointmentUI::revertOffices()
{
    orders::TAppointmentOrder order;
    order.kind = orders::AppointmentKind::kRestoreRanks;
    order.camp = playerCamp();
    // The records move into the order, and the clear gives the vector a definite empty state
    // afterwards. A second call therefore does nothing until recordOffices has run again.
    order.restore = std::move(m_records);
    m_records.clear();
    if (!order.restore.empty())
        orders::appoint(order);
}

// Compares each recorded officer's old Level with his present one: from 3 to 5 counts as promoted,
// while 3 to 3 or 3 to 2 does not. With no records at all, each officer holding an office counts.
std::vector<CGeneral*> CAppointmentUI::promotedOfficers() const
{
    std::vector<CGeneral*> promoted;
    forEachCampOfficer(playerCamp(), [&](CGeneral* officer) {
        if (!hasOffice(officer))
            return;
        if (m_records.empty()) {
            promoted.push_back(officer);
            return;
        }
        for (const OfficeRecord& record : m_records)
            if (record.officer == officer && record.office && record.office->Level < officer->getOfficial()->Level) {
                promoted.push_back(officer);
                return;
            }
    });
    return promoted;
}

std::string CAppointmentUI::promotionCaption() const
{
    const std::vector<CGeneral*> promoted = promotedOfficers();
    const int n = static_cast<int>(promoted.size());
    if (n == 0)
        return std::string();
    std::string phrase = n == 1 ? pagetext::fullName(promoted[0]) : pagetext::firstTwoNames(promoted.data(), 2);
    // From three on, the phrase has the first two names and then the full count: five promoted
    // officers give two names and the number 5, not the 3 left over.
    if (n >= 3)
        phrase += pagetext::formatTextPlain(kMorePromotedText, n);
    return pagetext::formatTextMarkup(kPromotionText, phrase);
}

void CAppointmentUI::confirmRanks()
{
    // Has to come before recordOffices, because fresh records hold the present Levels and no one
    // would appear promoted. The caption is built first and copied into the callback, so it does
    // not depend on when the illustration asks for it.
    if (!promotedOfficers().empty()) {
        const std::string caption = promotionCaption();
        showPageIllustration(kPromotion, [caption](const TIllustrationInfo&) { return caption; });
    }
    recordOffices();
    m_changesPending = false;
    updateConfirmButton();
}
