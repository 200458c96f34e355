// The appointment page's rewards: a treasure of the storehouse given to an officer whose extra slot is free.
#include "gui/officers/CAppointmentUI.h"

#include "common/GameRandom.h"
#include "game/orders/Court.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/elements/ElementRecords.h"
#include "gui/officers/AppointmentLists.h"
#include "gui/widgets/MyRichText.h"
#include "gui/pages/PageColumns.h"
#include "gui/framework/PageMarkup.h"
#include "ui/UIImageView.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <utility>

using namespace cocos2d;

namespace {

constexpr int kGeneralHolderTag = 327;
constexpr int kItemHolderTag = 326;
constexpr int kGeneralSortColumns[] = {12, 13, 50, 51, 52};
constexpr int kItemSortColumn = 508;
constexpr int kItemFilterColumn = 406;
constexpr int kTreasureClass = 11;
constexpr int kHolderText = 8671;
constexpr int kLeaderThanks = 1724;
constexpr int kFirstThanks = 2843;
constexpr int kLeaderVoice = 5;
constexpr int kFirstVoice = 22;
constexpr int kRelationReport = 5136;
constexpr int kRewardReport = 5146;

// The special attribute a treasure's first effect names, for the order of its candidates.
constexpr std::pair<int, int> kEffectAttributes[] = {
    {26, 284}, {22, 285}, {17, 286}, {18, 287}, {23, 288}, {14, 289}, {15, 290}, {21, 291},
    {19, 292}, {24, 293}, {16, 294}, {20, 295}, {25, 296}, {28, 376}, {27, 377},
};

// Filter index 0 lets all items through; with any other index the item's type must equal the value
// of the chosen option.
bool passesFilter(const CGameItem* item, int filter, std::uint64_t value)
{
    return filter == 0 || static_cast<std::uint64_t>(item->getType()) == value;
}

} // namespace

// Looks the effect up in the pairs above, so 26 gives 284. An effect that is not listed gives 0.
int rewardSpecialAttribute(int effectValue)
{
    for (const auto& [effect, attribute] : kEffectAttributes)
        if (effect == effectValue)
            return attribute;
    return 0;
}

// Puts the officers whom the treasure suits best first. The 100000 outweighs ordinary ability
// values, so an officer with the attribute and ability 60 (100060) comes before one without it at
// 95. Equal keys are settled by the higher id, which keeps the order the same on each refill.
void rewardCandidateOrder(std::vector<CGeneral*>& candidates, int specialAttribute, int ability)
{
    auto key = [specialAttribute, ability](const CGeneral* g) {
        return g->getAbility(ability) + (g->hasSpecialAttribute(specialAttribute) ? 100000 : 0);
    };
    std::stable_sort(candidates.begin(), candidates.end(), [&key](const CGeneral* a, const CGeneral* b) {
        const int ka = key(a);
        const int kb = key(b);
        return ka != kb ? ka > kb : a->id > b->id;
    });
}

// Builds the two lists and connects them. Both lists are required, while the note for an empty
// storehouse may be absent.
bool CAppointmentUI::initRewardMode()
{
    Node* node = m_modeNodes[kRewardMode];
    m_rewardGenerals = createAppointmentList<CGeneralListVertical>(1, node, kGeneralHolderTag);
    m_rewardItems = createAppointmentList<CItemListVertical>(0, node, kItemHolderTag);
    m_emptyRewards = dynamic_cast<ui::ImageView*>(node->getChildByTag(kEmptyRewardsTag));
    if (m_rewardGenerals == nullptr || m_rewardItems == nullptr)
        return false;
    for (int column : kGeneralSortColumns)
        m_rewardGenerals->addSortOption(pagetext::columnCaption(column), column);
    m_rewardGenerals->resetFilters();
    m_rewardGenerals->setFilterDelegate(
        new galehold::CFunctionDelegate<int, void*>([this](int, void*) { fillRewardGenerals(); }));
    m_rewardGenerals->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void* general) { onRewardGeneralChosen(general); }));
    m_rewardItems->addSortOption(pagetext::columnCaption(kItemSortColumn), kItemSortColumn);
    m_rewardItems->resetFilters();
    // The handler ignores its arguments, since fillRewardItems reads the filter's index and value
    // back from the list.
    m_rewardItems->setFilterDelegate(
        new galehold::CFunctionDelegate<int, void*>([this](int, void*) { fillRewardItems(); }));
    m_rewardItems->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void* element) { onRewardItemChosen(element); }));
    m_rewardItem = nullptr;
    m_rewardGeneral = nullptr;
    return true;
}

void CAppointmentUI::clearRewardChoice()
{
    m_rewardItem = nullptr;
    m_rewardGeneral = nullptr;
    // The lists are emptied before the records are freed, because their rows point into
    // m_rewardElements. The chosen item points there as well, so it is dropped first.
    if (m_rewardItems)
        m_rewardItems->clearItems();
    if (m_rewardGenerals)
        m_rewardGenerals->clearItems();
    m_rewardElements.clear();
    updateConfirmButton();
}

// Lists the treasures still in the storehouse and then those officers already hold. Each record
// stands for a single piece and carries its holder, null for a free one, which giveReward later
// checks.
void CAppointmentUI::fillRewardItems()
{
    CCamp* camp = playerCamp();
    const int filter = m_rewardItems->getFilterIndex();
    const std::uint64_t value = m_rewardItems->getFilterValue();
    // The new records are gathered in a local vector so that the old ones stay valid while the
    // list still shows them.
    std::vector<std::unique_ptr<TItemHolderRecord>> elements;
    std::vector<void*> listed;
    std::vector<void*> held;
    auto add = [&](CGameItem* item, CGeneral* holder) {
        auto record = std::make_unique<TItemHolderRecord>();
        record->item = item;
        record->count = 1;
        record->holder = holder;
        listed.push_back(record.get());
        if (holder != nullptr)
            held.push_back(record.get());
        m_rewardItems->addFilterOption(pagetext::cellText(item, kItemFilterColumn),
                                       static_cast<std::uint64_t>(item->getType()));
        elements.push_back(std::move(record));
    };
    if (camp != nullptr) {
        for (const CampItemEntry& entry : camp->getItemList()) {
            CGameItem* item = entry.item;
            if (item == nullptr || item->getClass() != kTreasureClass || !passesFilter(item, filter, value))
                continue;
            // A treasure in the storehouse belongs to no one, so an owner left on the item is
            // cleared before it is listed.
            item->setOwner(nullptr);
            // A stack is spread out: an entry with count 3 becomes three rows of one piece each.
            for (int piece = 0; piece < entry.count; ++piece)
                add(item, nullptr);
        }
        forEachCampOfficer(camp, [&](CGeneral* officer) {
            if (CGameItem* item = officer->getExtItem(0); item && passesFilter(item, filter, value))
                add(item, officer);
        });
    }
    m_rewardItems->rowTextProvider = [this](void* element, int line, std::vector<RichTextSegment>& out) {
        writeItemRowText(element, line, out);
    };
    CGameListVertical2::fillGameList(m_rewardItems, &listed, 1, nullptr, &held, false);
    // The list now holds the new records only: the earlier ones can go.
    m_rewardElements = std::move(elements);
    // The chosen item pointed into the records just replaced. It must be null before
    // fillRewardGenerals runs, because that method reads through it.
    m_rewardItem = nullptr;
    fillRewardGenerals();
    updateConfirmButton();
    if (m_emptyRewards)
        m_emptyRewards->setVisible(listed.empty());
}

void CAppointmentUI::writeItemRowText(void* element, int line, std::vector<RichTextSegment>& out) const
{
    auto* record = static_cast<TItemHolderRecord*>(element);
    if (record == nullptr || line != 0)
        return;
    const bool held = record->holder != nullptr;
    out.push_back(
        RichTextSegment{pagetext::formatMarkup("<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s</code></codelist>",
                                               held ? pagetext::text(kHolderText) : " ",
                                               held ? pagetext::fullName(record->holder) : std::string(" ")),
                        0, true});
}

// Offers only officers whose extra slot 0 is empty. They stay in city and list order until an item
// is chosen, and with fewer than two there is nothing to sort.
void CAppointmentUI::fillRewardGenerals()
{
    CCamp* camp = playerCamp();
    std::vector<CGeneral*> candidates;
    forEachCampOfficer(camp, [&](CGeneral* officer) {
        if (officer->getExtItem(0) == nullptr)
            candidates.push_back(officer);
    });
    m_rewardGenerals->rowTextProvider = [this](void* general, int line, std::vector<RichTextSegment>& out) {
        writeRewardGeneralRowText(general, line, out);
    };
    m_rewardGenerals->setShowItemIcons(false);
    if (m_rewardItem != nullptr && candidates.size() >= 2) {
        const CGameItem* item = m_rewardItem->item;
        const int type = item->getType();
        // The item's first effect picks the special attribute to favour, and its type picks the
        // ability: 44 uses ability 0, 45 uses ability 1, and the rest use 2.
        rewardCandidateOrder(candidates, rewardSpecialAttribute(item->effect[0]), type == 44 ? 0 : type == 45 ? 1 : 2);
    }
    std::vector<void*> listed(candidates.begin(), candidates.end());
    CGameListVertical2::fillGameList(m_rewardGenerals, &listed, 1, nullptr, nullptr, false);
    // Each refill drops the chosen officer, so after picking another treasure the player must
    // choose the receiver again.
    m_rewardGeneral = nullptr;
    updateConfirmButton();
}

void CAppointmentUI::writeRewardGeneralRowText(void* element, int line, std::vector<RichTextSegment>& out) const
{
    if (element == nullptr)
        return;
    std::string markup;
    switch (line) {
    case 0:
        markup = pagetext::formatMarkup("<codelist><code ts=\"13\">%s  </code><code ts=\"5\">%s</code></codelist>",
                                        pagetext::columnCaption(13), pagetext::cellText(element, 13));
        break;
    case 1:
        markup = pagetext::columnPairs(element, {50, 51, 52});
        break;
    case 4:
        markup = pagetext::columnPairs(element, {12});
        break;
    default:
        return;
    }
    out.push_back(RichTextSegment{markup, 0, true});
}

// The order of the candidates depends on the item, so the officers are listed again on each
// choice.
void CAppointmentUI::onRewardItemChosen(void* element)
{
    m_rewardItem = static_cast<TItemHolderRecord*>(element);
    fillRewardGenerals();
    updateConfirmButton();
}

void CAppointmentUI::onRewardGeneralChosen(void* general)
{
    m_rewardGeneral = static_cast<CGeneral*>(general);
    updateConfirmButton();
}

// Has the receiver speak, carries out the order and then writes the report. Without a camp, a
// receiver or a free treasure nothing happens at all, not even the thanks.
void CAppointmentUI::giveReward()
{
    CCamp* camp = playerCamp();
    // A treasure an officer already holds changes no hands, so nothing is said or gained for it.
    if (camp == nullptr || m_rewardGeneral == nullptr || m_rewardItem == nullptr || m_rewardItem->holder != nullptr)
        return;
    CGeneral* receiver = m_rewardGeneral;
    // The leader has one fixed line and voice of his own. Other officers draw theirs, so a draw of
    // 2 gives text 2845, and a voice draw of 2 gives voice 24.
    const bool leader = receiver == camp->getLeader();
    const int text = leader ? kLeaderThanks : kFirstThanks + randomBelow(4);
    const int voice = leader ? kLeaderVoice : kFirstVoice + randomBelow(3);
    if (CCommonTalkUI* box = CCommonTalkUI::getInstance()) {
        box->setSpeaker(receiver);
        box->setText(pagetext::formatTextPlain(text, 0).c_str());
        box->show(nullptr, true);
    }
    receiver->playVoice(voice);
    // The order returns the general whose relation with the receiver grows, and the report needs
    // his name, so it is written after the order.
    CGeneral* head = orders::rewardOfficer({camp, m_rewardItem->item, receiver});
    // The relation text is made first because it is inserted whole into the reward report.
    const std::string gain = pagetext::formatTextPlain(kRelationReport, pagetext::fullName(receiver),
                                                       pagetext::fullName(head), orders::kRewardRegard);
    const std::string line = pagetext::formatTextPlain(kRewardReport, pagetext::fullName(receiver), gain);
    CReportLog::getInstance()->addReport(receiver->getCity(), 2, line.c_str(), false);
}

// The reward comes first, since it needs the choices that the next call clears. The lists are then
// built again from the camp, so the treasure shows under its new holder and the receiver, his slot
// now taken, is no longer offered.
void CAppointmentUI::confirmReward()
{
    giveReward();
    clearRewardChoice();
    fillRewardItems();
    fillRewardGenerals();
    updateConfirmButton();
}
