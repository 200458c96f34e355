/*
 * Lets the player send officers of the capital to search the map's areas, one slot to an area.
 * refresh reads the searches under way into each slot as both running and chosen, and copies the
 * choices into m_snapshot. Picking from the officer table or clearing a slot changes only chosen,
 * through choose, which redraws that slot. confirmPage then compares chosen with running, cancels
 * and starts work accordingly, and calls refresh to take the new state as the base for later
 * changes.
 */
#include "gui/buildings/CSearchUI.h"
#include "common/LanguageId.h"

#include "common/Delegate.h"
#include "common/GuideMode.h"
#include "common/LanguageManager.h"
#include "general/CWork.h"
#include "general/works/WorkTypeData.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementCellText.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageColumns.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <map>

using namespace cocos2d;

namespace {

constexpr int kSlotContainerTag = 0;
constexpr int kHeadHolderTag = 744;
constexpr int kNameTag = 2;
constexpr int kAreaPictureTag = 1;
constexpr int kAbilityHolderTags[2] = {12, 116};
constexpr int kFreeMarkerTag = 16;
constexpr int kUnknownMarkerTag = 13;
constexpr int kCaptionTag = 750;
constexpr int kListHolderTag = 14;
constexpr int kListScrollTag = 850;
constexpr float kCityListArrowsAcross = 0.92f;
constexpr int kSlotClearTag = 6;
constexpr int kSearchHeadKind = 5;
constexpr int kSearchWork = 13;
constexpr int kReturningState = 3;
constexpr int kTooIllState = 7;
constexpr int kCityOrderColumn = 270;
constexpr int kSearcherColumns[2] = {74, 75};
constexpr int kSearchTableLayout = 11;
constexpr int kDefaultCaptionText = 8714;
constexpr int kAreaNameText = 2302;
constexpr int kOneSearcherText = 2838;
constexpr int kSearchersText = 2830;
constexpr int kMoreSearchersText = 2837;
// Indexed by area number, so the order here decides which picture each slot shows.
constexpr const char* kAreaPictures[CSearchUI::kAreaCount] = {"new_personnel_03_2.png", "new_personnel_03.png",
                                                               "new_personnel_03_1.png", "new_personnel_03_3.png",
                                                               "new_personnel_03_5.png", "new_personnel_03_4.png"};
constexpr const char* kCityLine = "<codelist><code ts=\"1\">%s </code><code ts=\"2\">%d%%</code></codelist>";
constexpr const char* kAbilityLine = "<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s</code></codelist>";

CCity* searchCapital()
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    return camp ? camp->getCapital() : nullptr;
}

// Work that carries no search data gives -1, which refresh drops with its range test.
int searchAreaOf(const CGeneral* general)
{
    const TSearchData* data = general->getWork()->data<TSearchData>();
    return data ? data->workarea : -1;
}

} // namespace

// A name from the stage's own table wins. If the area has no entry there, or an empty one, the
// default text is used: area 2 reads text 8716.
std::string CSearchUI::areaCaption(int area)
{
    const std::map<int, std::string>& staged = CLanguageManager::getInstance()->stageNameTable(CLanguageManager::kAreaNames);
    if (const auto it = staged.find(area); it != staged.end() && !it->second.empty())
        return it->second;
    return pagetext::text(kDefaultCaptionText + area);
}

bool CSearchUI::buildPage()
{
    Node* container = pageRoot()->getChildByTag(kSlotContainerTag);
    if (container == nullptr)
        return false;
    // The slot number is at once the row's child tag, the index into m_slots and the area number
    // passed to the city manager and the search work, so these must stay the same numbering.
    for (int n = 0; n < kAreaCount; ++n) {
        Slot& s = m_slots[static_cast<std::size_t>(n)];
        s.row = container->getChildByTag(n);
        Node* holder = s.row ? s.row->getChildByTag(kHeadHolderTag) : nullptr;
        s.name = s.row ? dynamic_cast<ui::Text*>(s.row->getChildByTag(kNameTag)) : nullptr;
        auto* scroll = s.row ? dynamic_cast<ui::ScrollView*>(pageNodeAt(s.row, {kListHolderTag, kListScrollTag})) : nullptr;
        s.head = CGeneralHead::createHead(kSearchHeadKind);
        if (holder == nullptr || s.name == nullptr || scroll == nullptr || s.head == nullptr)
            return false;
        // A city's line ("Nysford 100%") ends well short of the list's right edge: the scroll marks stand
        // there, not over the share of the middle rows.
        scroll->setArrowHintsAcross(kCityListArrowsAcross);
        s.head->setTag(n);
        // The slot number is captured by value, so each head keeps its own n after the loop has
        // moved on.
        s.head->setClickCallback([this, n](Ref*) { onPickSearcher(n); });
        holder->addChild(s.head);
        setPageText(s.name, "---");
        if (auto* picture = dynamic_cast<ui::ImageView*>(s.row->getChildByTag(kAreaPictureTag)))
            picture->loadTexture(pagetext::formatPlain("elements/a1/%s", kAreaPictures[n]), ui::Widget::TextureResType::PLIST);
        const Color4B ink(243, 225, 182, 255);
        for (int line = 0; line < 2; ++line) {
            s.abilities[static_cast<std::size_t>(line)] =
                addPageRichText(s.row->getChildByTag(kAbilityHolderTags[line]), 0, 1, 22, ink, Vec2(0, 0.5f));
            if (s.abilities[static_cast<std::size_t>(line)] == nullptr)
                return false;
        }
        if (auto* caption = dynamic_cast<ui::ImageView*>(s.row->getChildByTag(kCaptionTag))) {
            // The caption gets its words first, and only then is the background fitted to them.
            setPageText(dynamic_cast<ui::Text*>(caption->getChildByTag(0)), areaCaption(n));
            fitLabelBackground(caption);
        }
        scroll->setScrollBarEnabled(true);
        scroll->setBounceEnabled(true);
        Node* rows = scroll->getChildByTag(0);
        for (int r = 0; r < kCityRows; ++r) {
            s.cityTexts[static_cast<std::size_t>(r)] =
                addPageRichText(rows ? rows->getChildByTag(r) : nullptr, 0, 1, 22, ink, Vec2(0, 0.5f));
            if (s.cityTexts[static_cast<std::size_t>(r)] == nullptr)
                return false;
        }
        if (auto* clear = dynamic_cast<ui::Button*>(s.row->getChildByTag(kSlotClearTag)))
            clear->addClickEventListener([this, n](Ref*) { onClearSearcher(n); });
        if (Node* marker = s.row->getChildByTag(kUnknownMarkerTag))
            marker->setLocalZOrder(2);
    }
    return true;
}

// Rebuilds all slots from the officers' present work, so picks that were not confirmed are lost.
void CSearchUI::refresh()
{
    for (Slot& s : m_slots)
        s.running = s.chosen = nullptr;
    if (CCity* capital = searchCapital())
        for (CGeneral* officer : capital->getOfficerList()) {
            // Officers on their way back no longer hold an area, so their slot shows as free.
            if (officer == nullptr || officer->getWork()->type != kSearchWork || officer->getWork()->state == kReturningState)
                continue;
            const int area = searchAreaOf(officer);
            // The first officer found for an area holds its slot. If two in the list search area
            // 3, the later one is passed over, as is any officer whose area lies outside the six
            // slots.
            if (area < 0 || area >= kAreaCount || m_slots[static_cast<std::size_t>(area)].running != nullptr)
                continue;
            m_slots[static_cast<std::size_t>(area)].running = officer;
            m_slots[static_cast<std::size_t>(area)].chosen = officer;
        }
    // The snapshot must be complete before the slots are redrawn: refreshSlot ends by updating the
    // confirm button, and confirmAllowed compares with the snapshot.
    for (int n = 0; n < kAreaCount; ++n)
        m_snapshot[static_cast<std::size_t>(n)] = m_slots[static_cast<std::size_t>(n)].chosen;
    for (int n = 0; n < kAreaCount; ++n)
        refreshSlot(n);
    setFrameButton(0, 0);
}

// One city with any intelligence at all makes the whole area known; an area without cities counts
// as unknown. The test decides whether a searcher may be picked for the area and whether an empty
// slot shows its unknown marker.
bool CSearchUI::areaKnown(int area)
{
    for (CCity* city : CCityManager::getInstance()->getAreaCities(area))
        if (city != nullptr && city->getIntelLevel() > 0)
            return true;
    return false;
}

void CSearchUI::refreshSlot(int n)
{
    Slot& s = m_slots[static_cast<std::size_t>(n)];
    // All rows are hidden first and shown again one by one as they are filled, so an area with
    // five cities leaves the other nine rows out of sight.
    for (int r = 0; r < kCityRows; ++r)
        if (Node* holder = s.cityTexts[static_cast<std::size_t>(r)]->getParent())
            holder->setVisible(false);
    s.cityIds.clear();
    std::vector<void*> listed;
    // Minor sites are left out of the list, although areaKnown counts them, so a known area need
    // not show a city with intelligence.
    for (CCity* city : CCityManager::getInstance()->getAreaCities(n))
        if (city != nullptr && !city->isMinorSite())
            listed.push_back(city);
    CGameElementList::sortElements(listed, kCityOrderColumn, false);
    // The slot has fourteen rows; a larger area shows its first fourteen in that order.
    for (std::size_t r = 0; r < listed.size() && r < static_cast<std::size_t>(kCityRows); ++r) {
        auto* city = static_cast<CCity*>(listed[r]);
        MyRichText* text = s.cityTexts[r];
        text->getParent()->setVisible(true);
        setPageMarkup(text, pagetext::formatMarkup(kCityLine, city->getName(), city->getIntelPercent()));
        // The ids are added in step with the rows, so cityIds[r] belongs to the city in row r.
        s.cityIds.push_back(city->id);
    }
    Node* freeMarker = s.row->getChildByTag(kFreeMarkerTag);
    Node* unknownMarker = s.row->getChildByTag(kUnknownMarkerTag);
    if (s.chosen != nullptr) {
        s.head->setGeneral(s.chosen, 0);
        setPageText(s.name, pagetext::fullName(s.chosen));
        freeMarker->setVisible(false);
        unknownMarker->setVisible(false);
        for (int line = 0; line < 2; ++line) {
            char value[128] = "";
            setPageMarkup(s.abilities[static_cast<std::size_t>(line)],
                          pagetext::formatMarkup(kAbilityLine, pagetext::columnCaption(kSearcherColumns[line]),
                                                 getGeneralCellText(s.chosen, kSearcherColumns[line], value, sizeof value)));
        }
    } else {
        s.head->setGeneral(nullptr, 0);
        setPageText(s.name, "---");
        freeMarker->setVisible(true);
        for (int line = 0; line < 2; ++line)
            setPageMarkup(s.abilities[static_cast<std::size_t>(line)],
                          pagetext::formatMarkup(kAbilityLine, pagetext::columnCaption(kSearcherColumns[line]), "---"));
        // Only an empty slot can show this marker, and it stands for the same condition under
        // which onPickSearcher ignores a click.
        unknownMarker->setVisible(!areaKnown(n));
    }
    updateConfirmButton();
}

// True as soon as one slot differs from the state at the last refresh. Picking an officer for an
// empty slot and clearing it again makes both sides null, so nothing is left to confirm.
bool CSearchUI::confirmAllowed() const
{
    for (int n = 0; n < kAreaCount; ++n)
        if (m_slots[static_cast<std::size_t>(n)].chosen != m_snapshot[static_cast<std::size_t>(n)])
            return true;
    return false;
}

std::vector<CGeneral*> CSearchUI::candidates() const
{
    std::vector<CGeneral*> out;
    CCity* capital = searchCapital();
    if (capital == nullptr)
        return out;
    for (CGeneral* officer : capital->getOfficerList()) {
        // An illness state of 6 still qualifies, 7 and above does not.
        if (officer == nullptr || !officer->isIdle() || officer->getHealthState() >= kTooIllState)
            continue;
        // An officer picked but not yet confirmed is still idle, so only this test keeps him from
        // being put into a second slot. Checking running as well holds back an officer whose slot
        // was cleared until the change is confirmed.
        const bool inSlot = std::any_of(m_slots.begin(), m_slots.end(), [officer](const Slot& s) {
            return s.running == officer || s.chosen == officer;
        });
        if (!inSlot)
            out.push_back(officer);
    }
    return out;
}

void CSearchUI::onPickSearcher(int n)
{
    SoundManager::getInstance()->playUISound(0);
    if (n < 0 || n >= kAreaCount || !areaKnown(n))
        return;
    CGameElementList* table = CGameElementList::getMain();
    if (table == nullptr)
        return;
    std::vector<void*> elements;
    for (CGeneral* g : candidates())
        elements.push_back(g);
    // The table opens sorted by the first of the two columns that the slot itself shows for its
    // searcher.
    CGameElementList::sortElements(elements, kSearcherColumns[0], false);
    // The table's result carries no slot number, so it is remembered here for onSearcherPicked.
    m_pickingSlot = n;
    table->setResultDelegate(galehold::newDelegate(this, &CSearchUI::onSearcherPicked));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kSearchTableLayout, groups);
    const std::vector<void*> none;
    table->openList(elements, groups, 1, &none, &none, 0, true, true, 2);
}

void CSearchUI::onSearcherPicked(CGameElementList* table, int result, int* keepOpen)
{
    // Written before any early return, so that a cancelled or empty pick sets it to 0 as well.
    if (keepOpen != nullptr)
        *keepOpen = 0;
    // A cancel leaves its selection in the table: only a confirmed pick assigns.
    if (result != CGameElementList::kConfirm || table == nullptr || m_pickingSlot < 0 || table->getSelectedCount() <= 0)
        return;
    auto* general = static_cast<CGeneral*>(table->getSelected(0));
    if (general == nullptr)
        return;
    choose(m_pickingSlot, general);
}

// Changes the plan only: no work starts or stops until confirmPage. A null general empties the
// slot, while running keeps the officer who is really out there.
void CSearchUI::choose(int n, CGeneral* general)
{
    if (n < 0 || n >= kAreaCount)
        return;
    m_slots[static_cast<std::size_t>(n)].chosen = general;
    refreshSlot(n);
}

void CSearchUI::onClearSearcher(int n)
{
    SoundManager::getInstance()->playUISound(0);
    choose(n, nullptr);
}

std::string CSearchUI::formatStartText() const
{
    std::vector<std::pair<int, CGeneral*>> fresh;
    for (int n = 0; n < kAreaCount; ++n) {
        const Slot& s = m_slots[static_cast<std::size_t>(n)];
        // Only newly assigned officers count: a slot that was cleared, or whose searcher stays,
        // adds nothing to the text.
        if (s.chosen != nullptr && s.chosen != s.running)
            fresh.emplace_back(n, s.chosen);
    }
    if (fresh.empty())
        return "";
    if (fresh.size() == 1)
        // The searcher's own area: an earlier slot that was only cleared changed too.
        return pagetext::formatTextPlain(kOneSearcherText, pagetext::fullName(fresh[0].second),
                                         pagetext::text(kAreaNameText + fresh[0].first));
    // At most two names are written out, and from three searchers on the total is added: with five
    // the text gives two names and the number 5.
    const std::string names = pagetext::fullName(fresh[0].second) + listSeparator() + pagetext::fullName(fresh[1].second);
    std::string text = pagetext::formatTextPlain(kSearchersText, names);
    if (fresh.size() >= 3)
        text += pagetext::formatTextPlain(kMoreSearchersText, static_cast<int>(fresh.size()));
    return text;
}

void CSearchUI::confirmPage(int)
{
    SoundManager::getInstance()->playUISound(0);
    // The announcement is worded before the slots change: the window asks for its caption later.
    const std::string announcement = formatStartText();
    int started = 0;
    for (int n = 0; n < kAreaCount; ++n) {
        Slot& s = m_slots[static_cast<std::size_t>(n)];
        // Unchanged slots are skipped, so a search under way is not cancelled and started anew.
        if (s.chosen == s.running)
            continue;
        // If A is running and B is chosen, A's work is cancelled first and then B starts. A slot
        // that was only cleared ends with the cancel and leaves started as it was.
        if (s.running != nullptr)
            s.running->getWork()->cancel();
        // The officer's state is tested again at this point, so one who is no longer idle since
        // the pick is not sent.
        if (s.chosen != nullptr && s.chosen->isIdle()) {
            s.chosen->startPersonnelSearchWork(n);
            ++started;
        }
    }
    // Clearing slots alone shows no picture, and neither does a start while the guide is running.
    if (started > 0 && !guideRunning)
        showPageIllustration(kStartIllustration, [announcement](const TIllustrationInfo&) { return announcement; });
    // Reading the slots back from the officers drops a choice that could not start, and the new
    // snapshot leaves nothing open to confirm.
    refresh();
}

void CSearchUI::onMouseRightUp(EventMouse*, int)
{
    SoundManager::getInstance()->playUISound(1);
}

// Hidden rows may still hold the words of an earlier fill, so visibility decides whether a row has
// text.
std::string CSearchUI::cityRowWords(int n, int row) const
{
    const Slot& s = slot(n);
    if (row < 0 || row >= kCityRows || !s.cityTexts[static_cast<std::size_t>(row)]->getParent()->isVisible())
        return "";
    return richTextWords(s.cityTexts[static_cast<std::size_t>(row)]);
}

std::string CSearchUI::abilityWords(int n, int line) const
{
    return richTextWords(slot(n).abilities[static_cast<std::size_t>(line & 1)]);
}
