/*
 * Runs a two-tab page that binds three officers as sworn brothers or sisters, or two as spouses,
 * at the price of a gift item. A click on a head opens a table of officers who fit those already
 * in the other slots, and a click on the gift opens a table of the camp's items. A pick goes into
 * a slot or into the single gift id both tabs share, then the gains are rolled again and kept in
 * the slots. Confirming sends those stored ability and gain pairs in a bond order, so the numbers
 * on screen are the ones ordered. Showing a tab empties it first, so nothing chosen earlier
 * carries over.
 */
#include "gui/officers/CGeneralContactUI.h"

#include "common/Delegate.h"
#include "common/ElementColumns.h"
#include "common/GameRandom.h"
#include "common/IllustrationManager.h"
#include "common/LanguageId.h"
#include "game/orders/Officers.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementRecords.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/PageCaptions.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace cocos2d;

namespace {

constexpr int kContactBoxGroupTag = 329;
// The tab index is added to this, so the panels are looked up under 200 and 201.
constexpr int kContactFirstPanelTag = 200;
constexpr int kContactSlotsTag = 0;
constexpr int kContactLinesTag = 1;
constexpr int kContactGiftTag = 2;
// The slot number is added: the name of slot 2 has tag 12, while the holder of its head has tag 2
// in the same parent.
constexpr int kContactNameTag = 10;
constexpr int kContactClearBrothersTag = 5000;
constexpr int kContactGiftWidgetTag = 1;
constexpr int kContactClearGiftTag = 2;
constexpr int kContactGiftNameTag = 1;
constexpr int kContactHeadKind = 4;
constexpr int kContactCandidateLayout = 90;
constexpr int kContactGiftLayout = 1000;
constexpr int kBrotherhoodGiftSort = 510;
constexpr int kMarriageGiftSort = 523;
constexpr int kContactAbilityCaption = 50;
constexpr int kContactCharmAbility = 29;
constexpr int kContactAdultAge = 16;
// Bounds the living spouses of an officer of sex 0 only. One of the other sex must have none to be
// offered.
constexpr int kContactMostSpouses = 3;
// Relation level 3 and up: a relation of -100 or more, nobody hostile.
constexpr int kContactFriendlyLevel = 3;
constexpr int kContactNoGiftText = 134;
constexpr int kBrotherhoodText = 8941;
constexpr int kMarriageText = 8939;
constexpr int kContactGiftStyle = 64;
constexpr int kContactGiftStyleLanguage6 = 282;
constexpr const char* kContactNoGiftIcon = "res/itemicon/0.jpg";
constexpr const char* kContactNoGain = "<codelist><code ts=\"4\">---</code></codelist>";
// Takes the ability name first and the whole-number gain second, in the order both refresh methods
// pass them.
constexpr const char* kContactGainLine = "<codelist><code ts=\"4\">%s</code><code ts=\"18\"> +%d</code></codelist>";

struct Weighted {
    int value;
    int weight;
};
using WeightedList = std::array<Weighted, 3>;

// One row per gift level band, each a list of value and weight pairs. The weights of a row add up
// to 100, which rollWeighted relies on, so a changed weight has to be balanced within its row.
constexpr WeightedList kBrotherhoodRolls[3] = {
    {{{1, 25}, {2, 50}, {3, 25}}}, {{{2, 50}, {3, 25}, {4, 25}}}, {{{3, 25}, {4, 25}, {5, 50}}}};
// These rows have only two outcomes, so the third pair is padding with weight 0 and cannot be
// drawn.
constexpr WeightedList kMarriageRolls[3] = {
    {{{1, 60}, {2, 40}, {0, 0}}}, {{{2, 60}, {3, 40}, {0, 0}}}, {{{3, 60}, {4, 40}, {0, 0}}}};

// Turns a gift level into a row of the roll tables: up to 3 gives row 0, 4 and 5 give row 1, 6 and
// above give row 2. Levels below 1 also land in row 0, so the index stays in range for any input.
int levelBand(int level)
{
    return level <= 3 ? 0 : level <= 5 ? 1 : 2;
}

// Draws a value by running total: the first pair whose total reaches the draw wins. With the first
// brotherhood row and a draw of 60, the total is 25 after value 1 and 75 after value 2, so 2 is
// returned.
int rollWeighted(const WeightedList& list)
{
    const int r = randomRange(0, 101);
    int sum = 0;
    for (const Weighted& pair : list) {
        sum += pair.weight;
        if (pair.weight > 0 && sum >= r)
            return pair.value;
    }
    // Reached when the draw is greater than the sum of the weights; the first value of the row
    // stands in, so the result still comes from the table.
    return list.front().value;
}

CCamp* contactCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

// Gathers the officers city by city, skipping null cities and officers. Without a player camp the
// list is empty, which leaves the first pick of either tab with no candidates.
std::vector<CGeneral*> campOfficers()
{
    std::vector<CGeneral*> out;
    if (CCamp* camp = contactCamp())
        for (CCity* city : camp->getCities())
            if (city != nullptr)
                for (CGeneral* officer : city->getOfficerList())
                    if (officer != nullptr)
                        out.push_back(officer);
    return out;
}

bool friendly(int value)
{
    return relationLevel(value) >= kContactFriendlyLevel;
}

// Unlike the spouse test, this demands a recorded relation: an officer who has no entry for the
// other is refused, even though a relation of 0 would count as friendly.
bool likesBack(const CGeneral* g, const CGeneral* other)
{
    bool found = false;
    const int value = g->findRelation(other->getId(), found);
    return found && friendly(value);
}

// The tests a general of p's relation map passes to stand beside p as a sworn brother; the level is tested on
// the value of the map being walked.
bool mayJoin(const CGeneral* g, const CGeneral* p, int value)
{
    // The null test has to come first, because joiningFrom passes on whatever the manager returns
    // for an id. Parentage is checked in both directions, since either of the two may be the
    // parent.
    return g != nullptr && g->getPersonalState() == CGeneral::kServing && g != p->father && g != p->mother &&
           g->father != p && g->mother != p && g->brother.empty() && g->sex == p->sex && g->getCamp() == p->getCamp() &&
           friendly(value);
}

// The relation values come from the map of the first officer, while parentage, sex and camp are
// compared with the second. The two are the same officer except when brotherCandidates checks a
// third member.
std::vector<CGeneral*> joiningFrom(const CGeneral* walked, const CGeneral* tested)
{
    std::vector<CGeneral*> out;
    CGeneralManager* generals = CGeneralManager::getInstance();
    for (const auto& [id, value] : walked->getRelationMap()) {
        CGeneral* g = generals->getGeneral(id);
        if (mayJoin(g, tested, value))
            out.push_back(g);
    }
    return out;
}

int livingSpouses(const CGeneral* g)
{
    return g->countLivingSpouses();
}

// The caption may point into the local buffer, so it is copied into a string before the buffer
// goes out of scope. A null caption becomes an empty name.
std::string abilityName(int index)
{
    char caption[128] = "";
    const char* words = getColumnCaption(kContactAbilityCaption + index, caption, sizeof caption);
    return words ? words : "";
}

} // namespace

// ---- the rules behind the tables and the rolls

std::vector<CGeneral*> CGeneralContactUI::brotherCandidates(const std::vector<CGeneral*>& chosen)
{
    // The rules tighten with the number already chosen. With nobody chosen, any officer of the
    // player's cities without sworn brothers will do; after that, candidates come from relation
    // maps and the liking must be mutual.
    std::vector<CGeneral*> out;
    if (chosen.empty()) {
        for (CGeneral* officer : campOfficers())
            if (officer->brother.empty())
                out.push_back(officer);
        return out;
    }
    if (chosen.size() == 1) {
        const CGeneral* p = chosen[0];
        for (CGeneral* g : joiningFrom(p, p))
            if (!p->isSameFamily(g) && likesBack(g, p))
                out.push_back(g);
        return out;
    }
    // For the last place a candidate must be on friendly terms in the maps of both chosen officers
    // and like both back. The result keeps the order of the first officer's map, as the second
    // list is only searched.
    const CGeneral* q = chosen[0];
    const CGeneral* r = chosen[1];
    const std::vector<CGeneral*> underR = joiningFrom(r, q);
    for (CGeneral* g : joiningFrom(q, q))
        if (std::find(underR.begin(), underR.end(), g) != underR.end() && !q->isSameFamily(g) && !r->isSameFamily(g) &&
            likesBack(g, q) && likesBack(g, r))
            out.push_back(g);
    return out;
}

std::vector<CGeneral*> CGeneralContactUI::spouseCandidates(const std::vector<CGeneral*>& chosen)
{
    std::vector<CGeneral*> out;
    // Only the first entry counts, since a marriage has one other partner. With nobody chosen,
    // just officers of sex 0 with fewer than three living spouses are offered, so a marriage is
    // started from that side.
    const CGeneral* q = chosen.empty() ? nullptr : chosen[0];
    for (CGeneral* g : campOfficers()) {
        if (g->getAge() < kContactAdultAge)
            continue;
        if (q == nullptr) {
            if (g->sex == 0 && livingSpouses(g) < kContactMostSpouses)
                out.push_back(g);
            continue;
        }
        bool found = false;
        // A missing relation counts as 0, which is friendly enough.
        const int toward = g->findRelation(q->getId(), found);
        const int back = q->findRelation(g->getId(), found);
        // The limit depends on whom the candidate would marry. If the chosen officer has sex 0,
        // the candidate must have no living spouse; otherwise the candidate is of sex 0 and may
        // have up to two, leaving room for a third.
        const bool free = q->sex == 0 ? livingSpouses(g) == 0 : livingSpouses(g) <= kContactMostSpouses - 1;
        if ((g->sex == 0) != (q->sex == 0) && !isLinealRelative(q, g) && !q->isSameFamily(g) && friendly(toward) &&
            friendly(back) && free)
            out.push_back(g);
    }
    return out;
}

int CGeneralContactUI::rollBrotherhoodValue(int giftLevel)
{
    return rollWeighted(kBrotherhoodRolls[levelBand(giftLevel)]);
}

int CGeneralContactUI::rollMarriageValue(int giftLevel)
{
    return rollWeighted(kMarriageRolls[levelBand(giftLevel)]);
}

// Scales a marriage gain by the couple's summed ability. Up to a sum of 120 the tanh term is zero
// or negative and the factor is held at 1; above that it climbs towards 2. A sum of 170 gives 1 +
// tanh(1), about 1.76.
float CGeneralContactUI::charmFactor(int charmSum)
{
    const float e = static_cast<float>(charmSum);
    return std::max(1.f, 1.f + std::tanh((e - 20.f) / 50.f - 2.f));
}

// ---- the page

bool CGeneralContactUI::buildPage()
{
    // Binds the layout's nodes and returns false as soon as a needed one is missing, because the
    // other methods use these pointers without testing them.
    Node* root = pageRoot();
    for (int tab = 0; tab < 2; ++tab) {
        m_boxes[static_cast<std::size_t>(tab)] = pageWidgetAt<ui::CheckBox>(root, {kContactBoxGroupTag, tab + 1});
        m_panels[static_cast<std::size_t>(tab)] = pageNodeAt(root, {kContactFirstPanelTag + tab});
        if (m_boxes[static_cast<std::size_t>(tab)] == nullptr || m_panels[static_cast<std::size_t>(tab)] == nullptr ||
            !buildTab(tab))
            return false;
        // Clicking the box that is already selected unselects it and arrives here with false.
        // selectTab then selects it again without the sound, so the two boxes act as radio
        // buttons, but the tab is emptied all the same.
        m_boxes[static_cast<std::size_t>(tab)]->addEventListener([this, tab](Ref*, ui::CheckBox::EventType type) {
            selectTab(tab, type == ui::CheckBox::EventType::SELECTED);
        });
    }
    m_clearBrothers = pageWidgetAt<ui::Button>(m_panels[0], {kContactSlotsTag, kContactClearBrothersTag});
    // Must follow the loop, as buildTab fills m_giftWidgets. The marriage gift has to be an image
    // view because setGift loads the item's icon into it; the brotherhood gift gets a button style
    // instead.
    m_giftIcon = dynamic_cast<ui::ImageView*>(m_giftWidgets[kMarriageTab]);
    if (m_clearBrothers == nullptr || m_giftIcon == nullptr)
        return false;
    m_clearBrothers->addClickEventListener([this](Ref*) {
        SoundManager::getInstance()->playUISound(0);
        clearBrothers();
    });
    applyButtonStyle(m_giftWidgets[kBrotherhoodTab],
                     languageId() == 6 ? kContactGiftStyleLanguage6 : kContactGiftStyle);
    return true;
}

// Sets up one panel from its three child groups: slots, gain lines and gift. The member arrays are
// indexed by tab, and the click handlers capture the tab and slot by value, so one routine serves
// both panels.
bool CGeneralContactUI::buildTab(int tab)
{
    Node* panel = m_panels[static_cast<std::size_t>(tab)];
    Node* slotNodes = panel->getChildByTag(kContactSlotsTag);
    Node* lineNodes = panel->getChildByTag(kContactLinesTag);
    Node* giftNodes = panel->getChildByTag(kContactGiftTag);
    if (slotNodes == nullptr || lineNodes == nullptr || giftNodes == nullptr)
        return false;
    Slot* tabSlots = slots(tab);
    for (int k = 0; k < slotCount(tab); ++k) {
        Slot& s = tabSlots[k];
        Node* holder = slotNodes->getChildByTag(k);
        s.name = dynamic_cast<ui::Text*>(slotNodes->getChildByTag(kContactNameTag + k));
        s.head = CGeneralHead::createHead(kContactHeadKind);
        if (holder == nullptr || s.name == nullptr || s.head == nullptr)
            return false;
        s.head->setTag(k);
        s.head->setClickCallback([this, tab, k](Ref*) { onHeadClicked(tab, k); });
        holder->addChild(s.head, 1);
    }
    // The brotherhood has two gain lines for each member, the marriage one for each spouse.
    const int lines = tab == kBrotherhoodTab ? kBrotherhoodLines : kSpouseSlots;
    for (int n = 0; n < lines; ++n) {
        MyRichText* line =
            addPageRichText(lineNodes->getChildByTag(n), 1, 1, 24, Color4B(243, 225, 182, 255), Vec2(0, 0));
        if (line == nullptr)
            return false;
        (tab == kBrotherhoodTab ? m_brotherLines[static_cast<std::size_t>(n)]
                                : m_spouseLines[static_cast<std::size_t>(n)]) = line;
    }
    auto* giftWidget = dynamic_cast<ui::Widget*>(giftNodes->getChildByTag(kContactGiftWidgetTag));
    auto* clear = dynamic_cast<ui::Button*>(giftNodes->getChildByTag(kContactClearGiftTag));
    auto* giftName = giftWidget ? dynamic_cast<ui::Text*>(giftWidget->getChildByTag(kContactGiftNameTag)) : nullptr;
    if (giftWidget == nullptr || clear == nullptr || giftName == nullptr)
        return false;
    m_giftWidgets[static_cast<std::size_t>(tab)] = giftWidget;
    m_giftNames[static_cast<std::size_t>(tab)] = giftName;
    m_clearGift[static_cast<std::size_t>(tab)] = clear;
    // An image view does not take touches by default, so without this the marriage gift could not
    // be clicked.
    giftWidget->setTouchEnabled(true);
    giftWidget->addClickEventListener([this, tab](Ref*) {
        SoundManager::getInstance()->playUISound(0);
        openGiftTable(tab);
    });
    clear->addClickEventListener([this, tab](Ref*) {
        SoundManager::getInstance()->playUISound(1);
        // setGift rewrites the name and gains but leaves the confirm button alone, so each caller
        // has to update it afterwards.
        setGift(-1, tab);
        updateConfirmButton();
    });
    return true;
}

CGeneralContactUI::Slot* CGeneralContactUI::slots(int tab)
{
    return tab == kBrotherhoodTab ? m_brothers.data() : m_spouses.data();
}

const CGeneralContactUI::Slot& CGeneralContactUI::slot(int tab, int k) const
{
    return tab == kBrotherhoodTab ? m_brothers[static_cast<std::size_t>(k)] : m_spouses[static_cast<std::size_t>(k)];
}

void CGeneralContactUI::refreshPage()
{
    selectBrotherhoodTab();
}

void CGeneralContactUI::selectBrotherhoodTab()
{
    selectTab(kBrotherhoodTab, false);
}

// An index other than the two tabs is ignored. The sound depends on the flag, so opening the page
// through refreshPage is silent.
void CGeneralContactUI::selectTab(int tab, bool clicked)
{
    if (tab != kBrotherhoodTab && tab != kMarriageTab)
        return;
    if (clicked)
        SoundManager::getInstance()->playUISound(0);
    for (int i = 0; i < 2; ++i) {
        m_boxes[static_cast<std::size_t>(i)]->setSelected(i == tab);
        applyWidgetStyle(m_boxes[static_cast<std::size_t>(i)]);
    }
    // Only the tab being shown is reset. The hidden one keeps its officers until it is shown
    // again, but the shared gift id is cleared here, so a gift chosen on one tab cannot be used on
    // the other.
    resetTab(tab);
    for (int i = 0; i < 2; ++i)
        m_panels[static_cast<std::size_t>(i)]->setVisible(i == tab);
    // Has to come after the panels switch, because confirmAllowed learns the current tab from
    // panel visibility through shownTab.
    updateConfirmButton();
}

int CGeneralContactUI::shownTab() const
{
    return m_panels[kMarriageTab]->isVisible() ? kMarriageTab : kBrotherhoodTab;
}

void CGeneralContactUI::resetTab(int tab)
{
    for (int k = 0; k < slotCount(tab); ++k) {
        Slot& s = slots(tab)[k];
        // Drops the officer, abilities and gains but carries over the head and name widgets, which
        // buildTab creates or finds only once.
        s = Slot{nullptr, s.head, s.name, {0, 0}, {0, 0}};
        s.head->setGeneral(nullptr, 0);
        s.name->setString("---");
    }
    // Comes after the slots are emptied: setGift refreshes the gains, and with empty slots that
    // writes the dashes. Done first on a full tab, it would leave lines reading +0.
    setGift(-1, tab);
}

void CGeneralContactUI::clearBrothers()
{
    resetTab(kBrotherhoodTab);
    updateConfirmButton();
}

// Collects the officers the new pick must suit, in slot order. The clicked slot is left out, so
// its present officer does not restrict who may replace him.
std::vector<CGeneral*> CGeneralContactUI::othersThan(int tab, int slotIndex) const
{
    std::vector<CGeneral*> out;
    for (int k = 0; k < slotCount(tab); ++k)
        if (k != slotIndex && slot(tab, k).general != nullptr)
            out.push_back(slot(tab, k).general);
    return out;
}

void CGeneralContactUI::onHeadClicked(int tab, int slotIndex)
{
    SoundManager::getInstance()->playUISound(0);
    CGameElementList* table = CGameElementList::getMain();
    if (table == nullptr || slotIndex < 0 || slotIndex >= slotCount(tab))
        return;
    // The choice arrives later through the delegate, so the slot and tab are remembered for
    // onGeneralPicked.
    m_clickedSlot = slotIndex;
    m_pickTab = tab;
    const std::vector<CGeneral*> others = othersThan(tab, slotIndex);
    const std::vector<CGeneral*> candidates =
        tab == kBrotherhoodTab ? brotherCandidates(others) : spouseCandidates(others);
    // The brotherhood's second pick and every spouse's sound their rows differently.
    const int rowSound = tab == kMarriageTab || others.size() == 1 ? 2 : 0;
    std::vector<void*> elements(candidates.begin(), candidates.end());
    std::vector<void*> preselected;
    if (CGeneral* current = slot(tab, slotIndex).general)
        preselected.push_back(current);
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int result, int*) { onGeneralPicked(list, result); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kContactCandidateLayout, groups);
    table->openList(elements, groups, 1, &preselected, nullptr, 0, true, true, rowSound);
}

void CGeneralContactUI::onGeneralPicked(CGameElementList* table, int result)
{
    if (table == nullptr || result == CGameElementList::kCancel || table->getSelectedCount() == 0)
        return;
    // The officer is read before the selection is cleared, since afterwards the table no longer
    // holds the pick. Cancelling or choosing nobody leaves the slot as it was.
    auto* general = static_cast<CGeneral*>(table->getSelected(0));
    table->clearSelection();
    setSlotGeneral(m_pickTab, m_clickedSlot, general);
    // Any change of officer rolls the gains of the whole tab again, not just those of the changed
    // slot.
    refreshGains(m_pickTab);
    updateConfirmButton();
}

void CGeneralContactUI::setSlotGeneral(int tab, int k, CGeneral* general)
{
    Slot& s = slots(tab)[k];
    s.general = general;
    s.head->setGeneral(general, 0);
    s.name->setString(pagetext::fullName(general));
}

CGameItem* CGeneralContactUI::gift() const
{
    // A negative id means no gift and is answered without asking the item manager.
    return m_giftId < 0 ? nullptr : CGameItemManager::getInstance()->findItem(m_giftId);
}

std::string CGeneralContactUI::giftName(int tab) const
{
    return m_giftNames[static_cast<std::size_t>(tab)]->getString();
}

void CGeneralContactUI::openGiftTable(int tab)
{
    CCamp* camp = contactCamp();
    CGameElementList* table = CGameElementList::getItemList();
    if (camp == nullptr || table == nullptr)
        return;
    // The records are a member because the table works with pointers to them, and onGiftPicked
    // reads one after this method has returned. They stay valid until the next opening clears the
    // vector.
    m_giftRecords.clear();
    for (const CampItemEntry& entry : camp->getItemList()) {
        const CGameItem* item = entry.item;
        const bool fits = item != nullptr && (tab == kBrotherhoodTab ? item->getClass() == kBrotherhoodGiftClass
                                                                     : item->getClass() == kMarriageGiftClass &&
                                                                           item->getType() == kMarriageGiftType);
        if (fits && entry.count > 0)
            m_giftRecords.push_back(TItemHolderRecord{entry.item, entry.count, nullptr, nullptr});
    }
    std::vector<void*> gifts;
    std::vector<void*> preselected;
    // The pointers are taken in a second loop, once the vector has stopped growing; a push_back
    // that reallocated would leave earlier ones dangling.
    for (TItemHolderRecord& record : m_giftRecords) {
        gifts.push_back(&record);
        if (record.item->id == m_giftId)
            preselected.push_back(&record);
    }
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this, tab](CGameElementList* list, int result, int*) { onGiftPicked(list, result, tab); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kContactGiftLayout, groups);
    CGameElementList::sortElements(gifts, tab == kBrotherhoodTab ? kBrotherhoodGiftSort : kMarriageGiftSort, false);
    table->openList(gifts, groups, 1, &preselected, nullptr, 0, true, false, 0);
}

void CGeneralContactUI::onGiftPicked(CGameElementList* table, int result, int tab)
{
    if (table == nullptr || result == CGameElementList::kCancel || table->getSelectedCount() == 0)
        return;
    const auto* record = static_cast<const TItemHolderRecord*>(table->getSelected(0));
    if (record == nullptr || record->item == nullptr)
        return;
    setGift(record->item->id, tab);
    updateConfirmButton();
}

void CGeneralContactUI::setGift(int itemId, int tab)
{
    // Stored first, since gift() below and the gain rolls at the end both look the item up by this
    // id. An id of -1 shows the no-gift text and, on the marriage tab, the default icon.
    m_giftId = itemId;
    const CGameItem* item = gift();
    char name[128] = "";
    const char* words = item ? item->getName(name, sizeof name) : nullptr;
    m_giftNames[static_cast<std::size_t>(tab)]->setString(words ? words : pagetext::text(kContactNoGiftText));
    if (tab == kMarriageTab) {
        char icon[256] = "";
        const char* path = item ? item->getIconPath(icon, sizeof icon) : nullptr;
        m_giftIcon->loadTexture(path && *path ? path : kContactNoGiftIcon);
    }
    refreshGains(tab);
}

void CGeneralContactUI::refreshGains(int tab)
{
    if (tab == kBrotherhoodTab)
        refreshBrotherhoodGains();
    else
        refreshMarriageGains();
}

// Rolls afresh at each call, so the result has to be stored by the caller to stay the same.
// Without a gift it is 0.
int CGeneralContactUI::rollBrotherhoodGain() const
{
    const CGameItem* item = gift();
    return item ? rollBrotherhoodValue(item->getLevel()) : 0;
}

int CGeneralContactUI::rollMarriageGain() const
{
    const CGameItem* item = gift();
    if (item == nullptr)
        return 0;
    const int value = rollMarriageValue(item->getLevel());
    // While a spouse is missing the sum stays 0, for which the factor is exactly 1.
    int charm = 0;
    if (m_spouses[0].general != nullptr && m_spouses[1].general != nullptr)
        charm = m_spouses[0].general->getAbility(kContactCharmAbility) +
                m_spouses[1].general->getAbility(kContactCharmAbility);
    // The fraction is cut off, not rounded: a roll of 3 with abilities adding up to 170 gives
    // about 5.28 and so a gain of 5.
    return static_cast<int>(static_cast<float>(value) * charmFactor(charm));
}

void CGeneralContactUI::refreshBrotherhoodGains()
{
    // Nothing is rolled until all the places are taken, as each member's gains depend on the best
    // abilities of the other two.
    const bool full =
        std::all_of(m_brothers.begin(), m_brothers.end(), [](const Slot& s) { return s.general != nullptr; });
    if (!full) {
        for (MyRichText* line : m_brotherLines)
            setPageMarkup(line, kContactNoGain);
        return;
    }
    int best[kBrotherSlots];
    for (int k = 0; k < kBrotherSlots; ++k)
        best[k] = m_brothers[static_cast<std::size_t>(k)].general->getBestAbilityIndex();
    for (int k = 0; k < kBrotherSlots; ++k) {
        Slot& s = m_brothers[static_cast<std::size_t>(k)];
        // Each learns from the other two: slot 0 from 1 and 2, slot 1 from 2 and 0, slot 2 from 0 and 1.
        s.ability[0] = best[(k + 1) % kBrotherSlots];
        s.ability[1] = best[(k + 2) % kBrotherSlots];
        for (int n = 0; n < 2; ++n) {
            s.gain[n] = rollBrotherhoodGain();
            setPageMarkup(m_brotherLines[static_cast<std::size_t>(2 * k + n)],
                          pagetext::formatMarkup(kContactGainLine, abilityName(s.ability[n]), s.gain[n]));
        }
    }
}

void CGeneralContactUI::refreshMarriageGains()
{
    if (m_spouses[0].general == nullptr || m_spouses[1].general == nullptr) {
        for (MyRichText* line : m_spouseLines)
            setPageMarkup(line, kContactNoGain);
        return;
    }
    for (int k = 0; k < kSpouseSlots; ++k) {
        Slot& s = m_spouses[static_cast<std::size_t>(k)];
        // Each spouse gains in the other's best ability: 1 - k turns slot 0 into 1 and 1 into 0.
        // The second pair is zeroed because a marriage gives one gain only.
        s.ability[0] = m_spouses[static_cast<std::size_t>(1 - k)].general->getBestAbilityIndex();
        s.ability[1] = 0;
        s.gain[1] = 0;
        // Rolled once per spouse, so the two gains may differ although gift and charm sum are the
        // same.
        s.gain[0] = rollMarriageGain();
        setPageMarkup(m_spouseLines[static_cast<std::size_t>(k)],
                      pagetext::formatMarkup(kContactGainLine, abilityName(s.ability[0]), s.gain[0]));
    }
}

std::string CGeneralContactUI::lineWords(int tab, int line) const
{
    if (tab == kBrotherhoodTab)
        return line >= 0 && line < kBrotherhoodLines ? richTextWords(m_brotherLines[static_cast<std::size_t>(line)])
                                                     : "";
    return line >= 0 && line < kSpouseSlots ? richTextWords(m_spouseLines[static_cast<std::size_t>(line)]) : "";
}

// Requires a gift and an officer in each slot of the shown tab. applyContact reads the slots
// without testing them, so it depends on this condition holding.
bool CGeneralContactUI::confirmAllowed() const
{
    if (gift() == nullptr)
        return false;
    const int tab = shownTab();
    for (int k = 0; k < slotCount(tab); ++k)
        if (slot(tab, k).general == nullptr)
            return false;
    return true;
}

void CGeneralContactUI::onConfirm()
{
    applyContact(m_giftId);
}

std::string CGeneralContactUI::brotherhoodCaption() const
{
    return pagetext::formatTextPlain(kBrotherhoodText, pagetext::fullName(m_brothers[0].general),
                                     pagetext::fullName(m_brothers[1].general),
                                     pagetext::fullName(m_brothers[2].general));
}

std::string CGeneralContactUI::marriageCaption() const
{
    return pagetext::formatTextPlain(kMarriageText, pagetext::fullName(m_spouses[0].general),
                                     pagetext::fullName(m_spouses[1].general));
}

// Sends the bond for whichever panel is visible. The gift id is taken as a parameter and stored,
// and without a player camp nothing is sent and the slots stay filled.
void CGeneralContactUI::applyContact(int giftId)
{
    m_giftId = giftId;
    CCamp* camp = contactCamp();
    if (camp == nullptr)
        return;
    if (m_panels[kBrotherhoodTab]->isVisible()) {
        // Built before the reset empties the slots and captured by value, so the illustration's
        // callback does not depend on the slots or on this local.
        const std::string caption = brotherhoodCaption();
        showPageIllustration(m_brothers[0].general->sex == 0 ? kBrothersIllustration : kSistersIllustration,
                             [caption](const TIllustrationInfo&) { return caption; });
        orders::TBondOrder order{orders::BondKind::kSwornBrothers, camp, giftId, {}};
        // Copies the gains already rolled for display instead of rolling anew, and must run before
        // resetTab wipes them.
        for (const Slot& s : m_brothers)
            order.generals.push_back({s.general, {{s.ability[0], s.gain[0]}, {s.ability[1], s.gain[1]}}});
        orders::makeBond(order);
        resetTab(kBrotherhoodTab);
    } else if (m_panels[kMarriageTab]->isVisible()) {
        const std::string caption = marriageCaption();
        showPageIllustration(kMarriageIllustration, [caption](const TIllustrationInfo&) { return caption; });
        orders::TBondOrder order{orders::BondKind::kMarriage, camp, giftId, {}};
        for (const Slot& s : m_spouses)
            order.generals.push_back({s.general, {{s.ability[0], s.gain[0]}}});
        orders::makeBond(order);
        resetTab(kMarriageTab);
    }
    // The reset has cleared the gift and the slots, so confirmAllowed is false again and the same
    // bond cannot be confirmed twice from this state.
    updateConfirmButton();
}
