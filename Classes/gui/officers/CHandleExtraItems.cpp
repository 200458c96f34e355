// The handle page's extra item mode and the holder panel it shares with the equipment mode.
#include "gui/officers/CHandleUI.h"

#include "common/Delegate.h"
#include "common/FormatText.h"
#include "common/ReportLog.h"
#include "common/TextConvert.h"
#include "game/orders/Treasury.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CItem.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageColumns.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdint>

using namespace cocos2d;

namespace {

constexpr int kExtraPanelTag = 79;
constexpr int kExtraListTag = 1;
constexpr int kExtraHolderTag = 2;
constexpr int kExtraHeadTag = 0;
constexpr int kExtraFlagTag = 1;
constexpr int kExtraNameTag = 2;
constexpr int kExtraLineATag = 4;
constexpr int kExtraLineBTag = 5;
constexpr int kExtraRelationTag = 6;
constexpr int kExtraLoyaltyTag = 7;
constexpr int kExtraNoteTag = 319;
constexpr int kExtraFirstSlotTag = 6000;
// As the other modes' lists, it ends below the row of mode boxes, where its filter and table buttons stand.
constexpr int kExtraListShrink = 120;
constexpr int kExtraListLayout = 98;
constexpr int kExtraSortColumn = 508;
constexpr int kExtraTypeColumn = 406;
constexpr int kHolderCaptionText = 8671;
constexpr int kRelationCaptionText = 5177;
constexpr int kLoyaltyColumn = 12;
constexpr int kInfoACaptionText = 6004;
constexpr int kInfoBCaptionText = 1513;
constexpr int kInfoAColumn = 42;
constexpr int kInfoBColumn = 13;
constexpr int kReclaimReportText = 5163;
constexpr int kReclaimLossText = 5132;
constexpr int kReclaimCaptionText = 9116;
constexpr int kExtraReportKind = 2;
constexpr int kExtraNoteMargin = 20;
constexpr const char* kExtraNone = "---";
constexpr const char* kInfoLine = "<codelist><code ts = \"1\">%s </code><code ts=\"2\">%s</code></codelist>";
constexpr const char* kNoFigureLine = "<codelist><code ts=\"1\">%s: %s</code></codelist>";
constexpr const char* kFigureLine =
    "<codelist><code ts=\"1\">%s:  </code><code ts=\"2\">%d %s </code><code ts=\"21\">%d</code></codelist>";

CCamp* extraCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

std::string extraArrow()
{
    char buffer[8] = "";
    return copyArrowSymbol(buffer, sizeof buffer);
}

std::string generalCell(CGeneral* general, int column)
{
    return general ? pagetext::cellText(general, column) : std::string(" ");
}

// The kind comes from the item's definition; a missing item or definition gives 0, which
// showHolderPanel takes as no effect to describe.
int firstEffectKind(const CGameItem* item)
{
    const CItem* definition = item ? item->getDefinition() : nullptr;
    return definition ? definition->effectKind[0] : 0;
}

} // namespace

// Builds the list by hand from the page's list rectangle and then fills the holder panel. The
// head, flag, name and note are tested before the first widget is attached, and one failure makes
// buildPage fail, so showHolderPanel uses the widgets without null checks.
bool CHandleUI::buildExtraItemMode()
{
    Node* root = pageRoot();
    Node* listHolder = pageNodeAt(root, {kExtraPanelTag, kExtraListTag});
    Node* panel = pageNodeAt(root, {kExtraPanelTag, kExtraHolderTag});
    if (listHolder == nullptr || panel == nullptr)
        return false;
    const Rect rect = getPageListRect(0);
    // Only the height shrinks: a rectangle 700 high gives a list of 580.
    m_holderList = CItemListVertical::create(static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y),
                                             static_cast<int>(rect.size.width),
                                             static_cast<int>(rect.size.height) - kExtraListShrink, this, listHolder);
    Node* headHolder = panel->getChildByTag(kExtraHeadTag);
    Node* flagHolder = panel->getChildByTag(kExtraFlagTag);
    m_holderName = dynamic_cast<ui::Text*>(panel->getChildByTag(kExtraNameTag));
    m_holderHead = CGeneralHead::createHead(4);
    m_holderFlag = CCampFlagIcon::create();
    // The note's text is looked up only through the note, so the test of m_effectText below covers
    // m_effectNote too, which showHolderPanel uses untested.
    m_effectNote = panel->getChildByTag(kExtraNoteTag);
    m_effectText = m_effectNote ? dynamic_cast<ui::Text*>(m_effectNote->getChildByTag(0)) : nullptr;
    if (m_holderList == nullptr || headHolder == nullptr || flagHolder == nullptr || m_holderName == nullptr ||
        m_holderHead == nullptr || m_holderFlag == nullptr || m_effectText == nullptr)
        return false;
    headHolder->addChild(m_holderHead);
    flagHolder->addChild(m_holderFlag);
    const Color4B ink(243, 225, 182, 255);
    const int infoTags[2] = {kExtraLineATag, kExtraLineBTag};
    const int lineTags[2] = {kExtraRelationTag, kExtraLoyaltyTag};
    for (int n = 0; n < 2; ++n) {
        m_holderInfo[static_cast<std::size_t>(n)] =
            addPageRichText(panel->getChildByTag(infoTags[n]), 0, 1, 24, ink, Vec2(0, 0));
        m_holderLines[static_cast<std::size_t>(n)] =
            addPageRichText(panel->getChildByTag(lineTags[n]), 0, 1, 24, ink, Vec2(0, 0));
        if (m_holderInfo[static_cast<std::size_t>(n)] == nullptr ||
            m_holderLines[static_cast<std::size_t>(n)] == nullptr)
            return false;
        m_holderLines[static_cast<std::size_t>(n)]->setTag(0);
    }
    // These slots get no click listener here: the panel only shows what the holder wears, while
    // the equipment mode's slots take marks.
    for (int k = 0; k < 6; ++k)
        if ((m_holderSlots[static_cast<std::size_t>(k)] =
                 dynamic_cast<ui::ImageView*>(panel->getChildByTag(kExtraFirstSlotTag + k))) == nullptr)
            return false;
    m_holderList->tableLayoutKind = kExtraListLayout;
    m_holderList->addSortOption(pagetext::columnCaption(kExtraSortColumn), kExtraSortColumn);
    m_holderList->resetFilters();
    m_holderList->setFilterDelegate(new galehold::CFunctionDelegate<int, void*>([this](int, void*) {
        fillHolderList();
        showHolderPanel();
    }));
    m_holderList->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>(
        [this](void* element) { selectHolder(static_cast<const TItemHolderRecord*>(element)); }));
    m_holderList->rowTextProvider = [this](void* element, int kind, std::vector<RichTextSegment>& out) {
        writeHolderRow(element, kind, out);
    };
    listHolder->addChild(m_holderList);
    return true;
}

// Only officers of the player's cities are looked at, not captives, and only their first extra
// item counts. Type 0 stands for all types. The condition turns a null officer into a null item,
// so one test covers both.
std::vector<CGeneral*> CHandleUI::holderCandidates(int type) const
{
    std::vector<CGeneral*> out;
    CCamp* camp = extraCamp();
    if (camp == nullptr)
        return out;
    for (CCity* city : camp->getCities())
        if (city != nullptr)
            for (CGeneral* officer : city->getOfficerList())
                if (const CGameItem* item = officer ? officer->getExtItem(0) : nullptr;
                    item != nullptr && (type == 0 || item->getType() == type))
                    out.push_back(officer);
    return out;
}

// Fills the list with one entry per officer who holds a fitting item. Rows point into
// m_holderEntries, so the rows are cleared before the entries; the other way round they would for
// a moment point at destroyed entries.
void CHandleUI::fillHolderList()
{
    m_holderList->clearItems();
    m_holderEntries.clear();
    const int type = m_holderList->getFilterIndex() == 0 ? 0 : static_cast<int>(m_holderList->getFilterValue());
    // Every type held adds its filter entry, the filtered ones as well, so the filter can be changed back.
    for (CGeneral* officer : holderCandidates(0)) {
        char name[128] = "";
        const CGameItem* item = officer->getExtItem(0);
        m_holderList->addFilterOption(item->getTypeName(name, sizeof name),
                                      static_cast<std::uint64_t>(item->getType()));
    }
    std::vector<void*> listed;
    for (CGeneral* officer : holderCandidates(type)) {
        // The list gets the address of each entry while more are still added, so m_holderEntries
        // has to be a container that leaves its elements in place on push_back.
        m_holderEntries.push_back(TItemHolderRecord{officer->getExtItem(0), 0, officer, nullptr});
        listed.push_back(&m_holderEntries.back());
    }
    CGameListVertical2::fillGameList(m_holderList, &listed, 1, nullptr, nullptr, false);
    // The last selection pointed at an entry cleared above, so it has to go before confirmAllowed
    // or showHolderPanel looks at it.
    m_selectedHolder = nullptr;
    updateConfirmButton();
    showHolderPanel();
}

// Returns the mode to nothing selected and nothing listed, again with the rows cleared before the
// entries they point at. It does not refill the list; enterMode does that right after when this
// mode is the one entered.
void CHandleUI::resetExtraItemMode()
{
    m_selectedHolder = nullptr;
    if (m_holderList != nullptr)
        m_holderList->clearItems();
    m_holderEntries.clear();
    if (m_holderSlots[0] != nullptr)
        showEquipmentSlots(m_holderSlots, nullptr, {});
}

// Kind 0 names the holder, and kind 1 yields a line with a single space, as does kind 0 for an
// entry without a holder. Other kinds add nothing.
void CHandleUI::writeHolderRow(void* element, int kind, std::vector<RichTextSegment>& out) const
{
    const auto* entry = static_cast<const TItemHolderRecord*>(element);
    if (entry == nullptr)
        return;
    if (kind == 0 && entry->holder != nullptr)
        out.push_back(RichTextSegment{
            pagetext::formatMarkup("<codelist><code ts=\"13\">%s </code><code ts=\"5\">%s</code></codelist>",
                                   pagetext::text(kHolderCaptionText), pagetext::fullName(entry->holder)),
            0, true});
    else if (kind == 0 || kind == 1)
        out.push_back(
            RichTextSegment{pagetext::formatMarkup("<codelist><code ts=\"13\">%s</code></codelist>", " "), 0, true});
}

// The entry is kept as a pointer into m_holderEntries and stays good only until the next
// fillHolderList or resetExtraItemMode. Null is allowed and empties the panel.
void CHandleUI::selectHolder(const TItemHolderRecord* entry)
{
    m_selectedHolder = entry;
    updateConfirmButton();
    showHolderPanel();
}

// Draws the six slots for both modes: child 0 of a slot is the picture, child 1 the mark. With a
// null general the slots show their empty pictures, take no touch and have no mark. In the
// equipment mode the marks set here are the state slotMarked reads, so a call with empty marks
// also unmarks the items.
void CHandleUI::showEquipmentSlots(const std::array<ui::ImageView*, 6>& slots, const CGeneral* general,
                                   const std::array<bool, 6>& marks)
{
    for (int k = 0; k < 6; ++k) {
        ui::ImageView* slot = slots[static_cast<std::size_t>(k)];
        auto* picture = dynamic_cast<ui::ImageView*>(slot->getChildByTag(0));
        Node* mark = slot->getChildByTag(1);
        if (picture == nullptr || mark == nullptr)
            continue;
        // A negative order draws the picture before the slot's own image, so the slot's image lies
        // over it.
        picture->setLocalZOrder(-1);
        picture->setVisible(true);
        const CGameItem* item = general ? general->getEquippedItem(k) : nullptr;
        slot->setTouchEnabled(item != nullptr);
        char icon[256] = "";
        picture->loadTexture(item ? std::string(item->getIconPath(icon, sizeof icon))
                                  : std::string(emptySlotIconPath(k)));
        // A mark asked for on an empty slot stays hidden, which lets markAllSlots ask for all six.
        mark->setVisible(item != nullptr && marks[static_cast<std::size_t>(k)]);
    }
}

// Serves both modes. Without a general the captions stay and their values become a space, so old
// figures do not linger.
void CHandleUI::showGeneralInfo(ui::Text* name, MyRichText* lineA, MyRichText* lineB, CGeneral* general)
{
    name->setString(general ? pagetext::cellText(general, 1) : kExtraNone);
    setPageMarkup(lineA, pagetext::formatMarkup(kInfoLine, pagetext::text(kInfoACaptionText),
                                                general ? generalCell(general, kInfoAColumn) : std::string(" ")));
    setPageMarkup(lineB, pagetext::formatMarkup(kInfoLine, pagetext::text(kInfoBCaptionText),
                                                general ? generalCell(general, kInfoBColumn) : std::string(" ")));
}

void CHandleUI::showHolderPanel()
{
    // Hidden first, so that the early return and an item without an effect both leave no old note
    // behind.
    m_effectNote->setVisible(false);
    CGeneral* holder = m_selectedHolder ? m_selectedHolder->holder : nullptr;
    m_holderHead->setGeneral(holder, 0);
    m_holderFlag->setCamp(holder ? holder->getCamp() : nullptr);
    m_holderFlag->setVisible(holder != nullptr);
    showGeneralInfo(m_holderName, m_holderInfo[0], m_holderInfo[1], holder);
    showEquipmentSlots(m_holderSlots, holder, {});
    for (MyRichText* line : m_holderLines)
        line->getParent()->setVisible(holder != nullptr);
    if (holder == nullptr)
        return;
    const CGameItem* item = m_selectedHolder->item;
    const std::string loyaltyCaption = pagetext::columnCaption(kLoyaltyColumn);
    // A camp leader has no figures here: both lines show dashes in place of a change.
    if (holder->isCampLeader()) {
        setPageMarkup(m_holderLines[0],
                      pagetext::formatMarkup(kNoFigureLine, pagetext::text(kRelationCaptionText), kExtraNone));
        setPageMarkup(m_holderLines[1], pagetext::formatMarkup(kNoFigureLine, loyaltyCaption, kExtraNone));
    } else {
        // The figures the reclaim will leave: the relation loss by the item's class, the loyalty kept in 0..100.
        const int relation = holder->getRelationWithLeader();
        // The cap on the left is for display only, the loss is taken from the real figure: loyalty
        // 104 with a loss of 5 would read 100 to 99, and 3 would end at 0. The relation is not
        // clamped.
        const int loyalty = holder->getLoyalty();
        setPageMarkup(m_holderLines[0],
                      pagetext::formatMarkup(kFigureLine, pagetext::text(kRelationCaptionText), relation, extraArrow(),
                                             relation - CGeneral::returnedExtRelationLoss(item)));
        setPageMarkup(m_holderLines[1],
                      pagetext::formatMarkup(kFigureLine, loyaltyCaption, std::min(loyalty, 100), extraArrow(),
                                             std::clamp(loyalty - CGeneral::returnedExtLoyaltyLoss(), 0, 100)));
    }
    // The note is sized round its text, so the text has to be set before fitNodeToChild, and the
    // note appears only once it fits.
    if (firstEffectKind(item) > 0) {
        char effect[256] = "";
        m_effectText->setString(item->getEffectText(0, effect, sizeof effect));
        fitNodeToChild(m_effectNote, kExtraNoteMargin);
        m_effectNote->setVisible(true);
    }
}

std::string CHandleUI::holderLine(int line) const
{
    return line >= 0 && line < 2 ? richTextWords(m_holderLines[static_cast<std::size_t>(line)]) : "";
}

bool CHandleUI::effectNoteShown() const
{
    return m_effectNote && m_effectNote->isVisible();
}

std::string CHandleUI::holderName() const
{
    return m_holderName ? m_holderName->getString() : "";
}

// Takes the selected holder's extra item back, reports the loss and shows the illustration. The
// order is given the holder alone; the item is only tested, so a record without one does nothing.
void CHandleUI::reclaimExtraItem()
{
    CGeneral* holder = m_selectedHolder ? m_selectedHolder->holder : nullptr;
    const CGameItem* item = m_selectedHolder ? m_selectedHolder->item : nullptr;
    if (holder == nullptr || item == nullptr)
        return;
    // Who leads the camp is read before the order runs, so the report speaks of the holder as he
    // stood before it.
    const bool leads = holder->isCampLeader();
    CCamp* camp = holder->getCamp();
    CGeneral* hisLeader = CCamp::isValid(camp) ? camp->getLeader() : nullptr;
    const int loss = orders::reclaimKeepsake(holder);
    if (!leads) {
        // The report names the loss the reclaim made, which an item of the prized class makes larger.
        char lossLine[512] = "";
        formatText(lossLine, sizeof lossLine, pagetext::text(kReclaimLossText), pagetext::fullName(holder),
                   pagetext::fullName(hisLeader), loss);
        char line[1024] = "";
        formatText(line, sizeof line, pagetext::text(kReclaimReportText), pagetext::fullName(holder), lossLine);
        CReportLog::getInstance()->addReport(nullptr, kExtraReportKind, line, false);
    }
    // The callback may run after this method has returned, so it keeps its own copy of the name.
    const std::string name = pagetext::fullName(holder);
    showPageIllustration(kReclaimIllustration, [name](const TIllustrationInfo&) {
        return pagetext::formatTextPlain(kReclaimCaptionText, name);
    });
    // Entering the mode again, without the click sound, rebuilds the entries, so the officer drops
    // out unless he still has an extra item; the old m_selectedHolder is gone after this call.
    onModeBox(modeBox(kExtraItemMode), 1);
}
