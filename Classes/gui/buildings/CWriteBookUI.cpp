/*
 * Runs the page on which a general of the player's camp writes a book with the help of a scholar
 * and up to one stored material per slot. The writer, the category and the slots are the shared
 * selection; every change to them has to be followed by refreshPage, which works out the three
 * outcome chances anew and updates the confirm button. Confirming draws a roll, turns it into an
 * outcome with those same chances, picks a book from that outcome's pool, logs the result and
 * hands an order to the game. Slots whose stock has run out are then emptied. The setters for
 * category and slots do not refresh by themselves, so their callers must.
 */
#include "gui/buildings/CWriteBookUI.h"

#include "game/orders/Treasury.h"
#include "gui/buildings/BuildingPageParts.h"

#include "common/Delegate.h"
#include "common/GameRandom.h"
#include "common/ReportLog.h"
#include "common/SoundManager.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CItem.h"
#include "general/CItemManager.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/PageColumns.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdio>

using namespace cocos2d;
using pagetext::text;

namespace {

constexpr int kBookInfoTag = 3;
constexpr int kBookPanelTag = 100;
constexpr int kBookSlotsTag = 201;
constexpr int kBookLogTag = 702;
constexpr int kBookListTag = 2000;
constexpr int kBookPortraitBase = 6000;
constexpr int kBookAbility = 28;
constexpr int kBookAbilityColumn = 78;
constexpr int kBookWriterLayout = 1019;
constexpr int kBookMaterialLayout = 113;
constexpr int kBookSortColumn = 407;
constexpr int kBookOwnStyle = 76;
constexpr int kBookPlainStyle = 2;
// Indexed by category, so the order here is the order in which the arrows step through the
// categories.
constexpr int kBookCategoryTypes[CWriteBookUI::kCategories] = {20, 22, 23, 24, 25, 54, 55};

CCamp* bookCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

CCity* bookCapital()
{
    CCamp* camp = bookCamp();
    // Null without a player camp, so callers have to allow for a missing capital.
    return camp ? camp->getCapital() : nullptr;
}

void bookSetText(ui::Text* widget, const std::string& words)
{
    if (widget)
        widget->setString(words);
}

std::string bookPercent(float value)
{
    char line[32];
    // Two decimals, so 29.7 reads 29.70%. The display is finer than the whole-number steps the
    // roll is compared with in outcomeFor.
    std::snprintf(line, sizeof line, "%.2f%%", static_cast<double>(value));
    return line;
}

// The result pools: the common books, and the known books of every category.
std::vector<int> commonPool()
{
    std::vector<int> ids;
    // Only the even ids from 582 to 640 belong to the pool, 30 in all.
    for (int id = 582; id <= 640; id += 2)
        ids.push_back(id);
    return ids;
}

std::vector<int> knownPool()
{
    std::vector<int> ids;
    // Both ends of a range are included, so 508 to 508 is a single id and the five ranges give 47.
    // The first pair is spelled out because it fixes the element type for the bare braces after
    // it.
    for (const auto& [first, last] : {std::pair{207, 230}, {233, 236}, {250, 261}, {288, 293}, {508, 508}})
        for (int id = first; id <= last; ++id)
            ids.push_back(id);
    return ids;
}

} // namespace

int CWriteBookUI::categoryType(int index)
{
    // An index outside the categories gives type 0 instead of reading past the table.
    return index >= 0 && index < kCategories ? kBookCategoryTypes[index] : 0;
}

bool CWriteBookUI::allowedInSlot(int slot, int itemId)
{
    // No id appears under two slots, so a material fits one slot only. Slot 2 is the one with a
    // choice: 198 and 202 to 206.
    switch (slot) {
    case 0:
        return itemId == 199;
    case 1:
        return itemId == 201;
    case 2:
        return itemId == 198 || (itemId >= 202 && itemId <= 206);
    case 3:
        return itemId == 200;
    default:
        return false;
    }
}

std::vector<int> CWriteBookUI::pendingBooks(const CGeneral* writer, int type)
{
    // A negative entry in the writer's list is a book still to be written, stored as its id with
    // the sign turned: -300 means item 300. Zero and positive entries are passed over. A negative
    // type takes books of every type. Ids without a definition are dropped, and showBookList
    // relies on that.
    std::vector<int> ids;
    if (writer == nullptr)
        return ids;
    const CItemManager* definitions = CItemManager::getInstance();
    for (int entry : writer->book) {
        if (entry >= 0)
            continue;
        const CItem* definition = definitions->findItem(-entry);
        if (definition && (type < 0 || definition->type == type))
            ids.push_back(-entry);
    }
    return ids;
}

WriteBookChances CWriteBookUI::computeChances(const CGeneral* writer, int materialLevels, bool anyMaterial,
                                              bool pendingOfCategory)
{
    WriteBookChances c;
    if (writer == nullptr)
        return c;
    // Ability counts up to 100, which holds common and known together at 90 or less. Materials can
    // add at most 10 more to either known or own, so the total does not pass 100.
    const float ability = static_cast<float>(std::min(100, writer->getAbility(kBookAbility)));
    // Each material level is worth a quarter point and the bonus stops at 10, reached with 40
    // levels.
    const float f = std::max(0.0f, std::min(10.0f, static_cast<float>(materialLevels) * 0.25f));
    c.common = ability * 0.6f;
    c.known = ability * 0.3f;
    // Ability 80 with 20 material levels gives a bonus of 5, so common is 48, known 24 and own 6,
    // together 78.
    c.own = std::min(10.0f, f + 1.0f);
    if (!anyMaterial) {
        // Without any material nothing can succeed, whatever the writer's ability.
        c.common = c.known = c.own = 0;
    } else if (!pendingOfCategory) {
        // With no pending book of the category the own outcome has nothing to give, so the bonus
        // moves to known. In the example above known becomes 29, own 0 and the total 77.
        c.known += f;
        c.own = 0;
    }
    c.total = c.common + c.known + c.own;
    return c;
}

int CWriteBookUI::outcomeFor(const WriteBookChances& chances, int roll)
{
    // The running sum is an int: each step truncates, so 59.4, 29.7 and 1.0 reach 59, 88 and 89.
    int sum = 0;
    const float parts[3] = {chances.common, chances.known, chances.own};
    // The outcomes lie end to end on the roll. With limits of 59, 88 and 89, a roll of 58 gives
    // outcome 0, 59 gives 1, 88 gives 2, and 89 or more gives -1, the failure. A chance of 0 does
    // not move the limit, so that outcome cannot be reached.
    for (int j = 0; j < 3; ++j) {
        sum = static_cast<int>(static_cast<float>(sum) + parts[j]);
        if (roll < sum)
            return j;
    }
    return -1;
}

bool CWriteBookUI::buildPage()
{
    Node* root = pageRoot();
    Node* info = pageNodeAt(root, {kBookInfoTag, kBookPanelTag});
    Node* slots = pageNodeAt(root, {kBookSlotsTag, 100});
    Node* outcomes = pageNodeAt(root, {kBookSlotsTag, 101});
    Node* logHolder = root->getChildByTag(kBookLogTag);
    m_bookList = dynamic_cast<ui::Layout*>(root->getChildByTag(kBookListTag));
    if (!info || !slots || !outcomes || !logHolder || !m_bookList)
        return false;
    Node* scholarHolder = info->getChildByTag(0);
    Node* writerHolder = info->getChildByTag(603);
    m_scholarHead = scholarHolder ? CGeneralHead::createHead(4) : nullptr;
    m_writerHead = writerHolder ? CGeneralHead::createHead(4) : nullptr;
    if (!m_scholarHead || !m_writerHead)
        return false;
    m_scholarHead->setTag(0);
    scholarHolder->addChild(m_scholarHead);
    m_writerHead->setTag(0);
    // Only the writer's portrait opens a picker; the scholar is drawn by showPage and cannot be
    // changed here.
    m_writerHead->setClickCallback([this](Ref*) { openWriterPicker(); });
    writerHolder->addChild(m_writerHead);
    m_label = pageWidgetAt<ui::Text>(info, {1});
    m_scholarName = pageWidgetAt<ui::Text>(info, {3});
    m_writerName = pageWidgetAt<ui::Text>(info, {604});
    m_abilityLine = pageWidgetAt<ui::Text>(info, {605});
    m_prev = pageWidgetAt<ui::Button>(info, {10, 1});
    m_next = pageWidgetAt<ui::Button>(info, {10, 2});
    m_categoryName = pageWidgetAt<ui::Text>(info, {10, 3});
    m_listButton = pageWidgetAt<ui::Button>(info, {10, 10});
    if (!m_prev || !m_next || !m_listButton)
        return false;
    m_prev->addClickEventListener([this](Ref*) { onCategoryButton(1); });
    m_next->addClickEventListener([this](Ref*) { onCategoryButton(2); });
    m_listButton->addClickEventListener([this](Ref*) {
        SoundManager::getInstance()->playUISound(0);
        showBookList(true);
    });
    m_bookList->setTouchEnabled(true);
    // The list is its own close button: a tap on it hides it again.
    m_bookList->addClickEventListener([this](Ref*) {
        SoundManager::getInstance()->playUISound(0);
        showBookList(false);
    });
    for (int i = 0; i < 8; ++i)
        m_bookLines[static_cast<std::size_t>(i)] = pageWidgetAt<ui::Text>(m_bookList, {0, i});
    for (int k = 0; k < kSlots; ++k) {
        auto* icon = pageWidgetAt<ui::ImageView>(slots, {k, 0});
        if (icon == nullptr)
            return false;
        icon->setTouchEnabled(true);
        icon->addClickEventListener([this](Ref* sender) {
            // The slot number is the tag of the icon's parent, since the icon was found under the
            // path {k, 0}. An icon moved to another parent would open the wrong slot's picker.
            openMaterialPicker(static_cast<Node*>(sender)->getParent()->getTag());
        });
        m_slotIcons[static_cast<std::size_t>(k)] = icon;
    }
    m_total = pageWidgetAt<ui::Text>(slots, {10, 1, 0});
    for (int j = 0; j < 3; ++j)
        m_outcomeTexts[static_cast<std::size_t>(j)] = pageWidgetAt<ui::Text>(outcomes, {j, 0});
    m_logView = addBuildingPageLog(logHolder);
    if (m_logView == nullptr)
        return false;
    m_bookList->setVisible(false);
    return true;
}

void CWriteBookUI::showPage(int)
{
    std::vector<CNpcInfo*> scholars;
    CNpcInfoManager::getInstance()->getAcademyNpcs(scholars, bookCapital());
    // With no scholar at the capital the officer's talk replaces the page, which is neither raised
    // nor reset. The test also keeps the random pick below from indexing an empty list.
    if (scholars.empty()) {
        talkAsCampOfficer(pagetext::formatTextPlain(5202, 0), nullptr);
        return;
    }
    m_scholar = scholars[static_cast<std::size_t>(randomBelow(static_cast<int>(scholars.size())))];
    // Each opening starts with an empty selection, while the log is kept. The refresh at the end
    // is needed because clearing does not recompute the chances.
    clearSelection();
    raisePage(this);
    setVisible(true);
    refreshPage();
}

void CWriteBookUI::clearSelection()
{
    m_writer = nullptr;
    setCategory(0);
    for (int k = 0; k < kSlots; ++k)
        setMaterialSlot(k, -1);
    showBookList(false);
}

void CWriteBookUI::clearLog()
{
    m_log.clear();
    if (m_logView)
        m_logView->clearRows();
}

void CWriteBookUI::setCategory(int index)
{
    m_category = index;
    bookSetText(m_categoryName, buildingTypeName(categoryType(index)));
}

void CWriteBookUI::setWriter(CGeneral* writer)
{
    m_writer = writer;
    refreshPage();
}

void CWriteBookUI::setMaterialSlot(int slot, int itemId)
{
    // A slot number out of range is ignored. An id of 0 or less empties the slot. An id that finds
    // no item is still stored, yet it is drawn as empty, and the chances and the confirm test look
    // the item up again and do not count it.
    if (slot < 0 || slot >= kSlots)
        return;
    m_slotIds[static_cast<std::size_t>(slot)] = itemId;
    ui::ImageView* icon = m_slotIcons[static_cast<std::size_t>(slot)];
    const CGameItem* item = itemId > 0 ? CGameItemManager::getInstance()->findItem(itemId) : nullptr;
    std::string& picture = m_slotPictures[static_cast<std::size_t>(slot)];
    picture = showSlotItem(icon, item);
}

void CWriteBookUI::onCategoryButton(int tag)
{
    SoundManager::getInstance()->playUISound(0);
    // Adding kCategories before taking 1 away keeps the value from going negative, so going back
    // from the first category lands on the last.
    setCategory(tag == 1 ? (m_category + kCategories - 1) % kCategories : (m_category + 1) % kCategories);
    refreshPage();
}

void CWriteBookUI::refreshInfo()
{
    const CGeneral* scholar = m_scholar ? m_scholar->getGeneral() : nullptr;
    if (scholar) {
        // Portrait numbers are the scholar's general id less 6000, so id 6012 shows portrait 12.
        m_scholarHead->setPortrait(scholar->getId() - kBookPortraitBase);
        bookSetText(m_scholarName, pagetext::fullName(scholar));
    }
    bookSetText(m_label, text(5662));
    m_writerHead->setGeneral(m_writer, 0);
    if (m_writer) {
        bookSetText(m_writerName, pagetext::fullName(m_writer));
        bookSetText(m_abilityLine, pagetext::formatPlain("%s %d", pagetext::columnCaption(kBookAbilityColumn),
                                                         m_writer->getAbility(kBookAbility)));
    } else {
        bookSetText(m_writerName, text(134));
        bookSetText(m_abilityLine, "");
    }
}

WriteBookChances CWriteBookUI::chances() const
{
    int levels = 0;
    // Kept apart from the level sum because a material of level 0 adds nothing to the sum but
    // still counts as a material.
    bool any = false;
    for (int id : m_slotIds) {
        const CGameItem* item = id > 0 ? CGameItemManager::getInstance()->findItem(id) : nullptr;
        if (item) {
            levels += item->getLevel();
            any = true;
        }
    }
    // Pending books are asked for the category now shown, so switching category can turn the own
    // chance on or off.
    return computeChances(m_writer, levels, any, !pendingBooks(m_writer, categoryType(m_category)).empty());
}

void CWriteBookUI::refreshPage()
{
    refreshInfo();
    // writeBook calls the same chances(), so the percentages shown are those of the current
    // selection that the next roll is tested against.
    const WriteBookChances c = chances();
    const float parts[3] = {c.common, c.known, c.own};
    for (int j = 0; j < 3; ++j)
        bookSetText(m_outcomeTexts[static_cast<std::size_t>(j)], bookPercent(parts[j]));
    bookSetText(m_total, bookPercent(c.total));
    // The own outcome gets its special style only while it can happen.
    if (m_outcomeTexts[2])
        applyTextStyle(m_outcomeTexts[2], c.own > 0 ? kBookOwnStyle : kBookPlainStyle);
    updateConfirmButton();
}

std::string CWriteBookUI::chanceText(int outcome) const
{
    const ui::Text* t = outcome >= 0 && outcome < 3 ? m_outcomeTexts[static_cast<std::size_t>(outcome)] : nullptr;
    return t ? t->getString() : "";
}

std::string CWriteBookUI::totalText() const
{
    return m_total ? m_total->getString() : "";
}

bool CWriteBookUI::confirmAllowed() const
{
    // Asks for a writer and at least one slot whose item can be found. These are also the
    // conditions without which computeChances has nothing but failure to offer.
    return m_writer != nullptr && std::any_of(m_slotIds.begin(), m_slotIds.end(), [](int id) {
               return id > 0 && CGameItemManager::getInstance()->findItem(id) != nullptr;
           });
}

void CWriteBookUI::onConfirm()
{
    // The roll is passed in, so the same roll with the same selection gives the same outcome;
    // which book of the pool comes out is still drawn at random inside.
    writeBook(randomRange(0, 100));
}

int CWriteBookUI::pickResultItem(int outcome, int type) const
{
    CGameItemManager* items = CGameItemManager::getInstance();
    std::vector<int> pool;
    // Narrows a list of ids to the items the manager can find and, when asked, to those of the
    // chosen type.
    const auto held = [&](const std::vector<int>& ids, bool ofType) {
        std::vector<int> out;
        for (int id : ids)
            if (const CGameItem* item = items->findItem(id))
                if (!ofType || item->getType() == type)
                    out.push_back(id);
        return out;
    };
    if (outcome == 0) {
        pool = held(commonPool(), false);
    } else if (outcome == 1) {
        pool = held(knownPool(), true);
        // When no known book fits the category, a common one of any type is given instead. The
        // outcome stays 1, so the report keeps the wording for a known book.
        if (pool.empty())
            pool = held(commonPool(), false);
    } else if (outcome == 2) {
        // Own books come from the writer's pending list and are filtered by type there, not by
        // held().
        pool = pendingBooks(m_writer, type);
    }
    // An empty pool gives -1, which writeBook treats like a failed attempt.
    if (pool.empty())
        return -1;
    return pool[static_cast<std::size_t>(randomRange(0, static_cast<int>(pool.size())))];
}

void CWriteBookUI::writeBook(int roll)
{
    CCamp* camp = bookCamp();
    if (m_writer == nullptr || camp == nullptr)
        return;
    const int type = categoryType(m_category);
    const int outcome = outcomeFor(chances(), roll);
    CGameItem* item = nullptr;
    if (outcome >= 0) {
        const int id = pickResultItem(outcome, type);
        // The item stays null both when the roll failed and when the pool had nothing to give, and
        // both end in the failure text below.
        item = id > 0 ? CGameItemManager::getInstance()->getItem(id) : nullptr;
    }
    const std::string writer = pagetext::fullName(m_writer);
    std::string line;
    // The slot ids are copied as they stand, empty slots included, before the loop further down
    // clears any of them.
    const orders::TBookOrder order{camp, m_writer, item, outcome == 2, {m_slotIds.begin(), m_slotIds.end()}};
    if (item) {
        const CGeneral* scholar = m_scholar ? m_scholar->getGeneral() : nullptr;
        // Only an own book names the scholar as well; the two other outcomes have their own texts
        // with writer and book alone.
        line = outcome == 2
                   ? pagetext::formatTextPlain(71646, writer, buildingItemName(item), pagetext::fullName(scholar))
                   : pagetext::formatTextPlain(outcome == 0 ? 71644 : 71645, writer, buildingItemName(item));
        CReportLog::getInstance()->addReport(bookCapital(), kReportKind, line.c_str(), false);
    } else {
        line = pagetext::formatTextPlain(kFailText, writer);
        CReportLog::getInstance()->addReport(bookCapital(), kReportKind, line.c_str(), false);
    }
    appendBuildingPageLog(m_logView, m_log, line);
    // The order is carried out after a failure too, then with a null item.
    orders::writeBook(order);
    // A slot whose stock ran out is emptied.
    for (int k = 0; k < kSlots; ++k) {
        const int id = m_slotIds[static_cast<std::size_t>(k)];
        // A slot with stock left keeps its material, so the same attempt can be repeated with
        // another confirmation.
        if (id > 0 && camp->getItemCount(id) <= 0)
            setMaterialSlot(k, -1);
    }
    // Emptied slots lower the material bonus or remove it, so the chances and the confirm button
    // have to be worked out again.
    refreshPage();
}

void CWriteBookUI::openWriterPicker()
{
    SoundManager::getInstance()->playUISound(0);
    CCamp* camp = bookCamp();
    if (camp == nullptr)
        return;
    std::vector<void*> candidates;
    std::vector<void*> preselected;
    // Officers of every city of the camp are offered, not just those in the capital, and the
    // present writer comes up already marked.
    for (CCity* city : camp->getCities())
        if (city)
            for (CGeneral* officer : city->getOfficerList())
                if (officer) {
                    candidates.push_back(officer);
                    if (officer == m_writer)
                        preselected.push_back(officer);
                }
    openPagePickTable(candidates, kBookWriterLayout, kBookAbilityColumn, false, &preselected, 0,
                      [this](CGameElementList* table, int answer, int*) { onWriterPicked(table, answer); });
}

void CWriteBookUI::onWriterPicked(CGameElementList* table, int answer)
{
    // Unlike the material picker, this one takes a choice only when it was confirmed.
    if (answer != CGameElementList::kConfirm || table == nullptr || table->getSelectedCount() < 1)
        return;
    auto* chosen = static_cast<CGeneral*>(table->getSelected(0));
    // Choosing the present writer again needs no refresh, since nothing on the page depends on the
    // picker itself.
    if (chosen != nullptr && chosen != m_writer)
        setWriter(chosen);
}

void CWriteBookUI::openMaterialPicker(int slot)
{
    SoundManager::getInstance()->playUISound(0);
    CCamp* camp = bookCamp();
    CGameElementList* table = CGameElementList::getEquipList();
    if (camp == nullptr || table == nullptr || slot < 0 || slot >= kSlots)
        return;
    // The choice arrives later through the delegate, which is not told the slot, so the slot is
    // remembered here for onMaterialPicked. It is set only after the range test, so it can serve
    // as an index.
    m_openSlot = slot;
    std::vector<void*> candidates;
    std::vector<void*> preselected;
    for (const CampItemEntry& entry : camp->getItemList())
        if (entry.item && entry.count > 0 && allowedInSlot(slot, entry.item->id)) {
            candidates.push_back(entry.item);
            if (entry.item->id == m_slotIds[static_cast<std::size_t>(slot)])
                preselected.push_back(entry.item);
        }
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int, int*) { onMaterialPicked(list); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kBookMaterialLayout, groups);
    CGameElementList::sortElements(candidates, kBookSortColumn, false);
    table->openList(candidates, groups, 1, &preselected, nullptr, 0, true, true, 0);
}

void CWriteBookUI::onMaterialPicked(CGameElementList* table)
{
    // Confirmed or cancelled, a row chosen is taken.
    if (table && table->getSelectedCount() > 0)
        if (const auto* item = static_cast<const CGameItem*>(table->getSelected(0))) {
            setMaterialSlot(m_openSlot, item->id);
            refreshPage();
        }
}

void CWriteBookUI::showBookList(bool shown)
{
    if (m_bookList == nullptr)
        return;
    // Without a writer there are no pending books, so a request to show the list hides it instead.
    m_bookList->setVisible(shown && m_writer != nullptr);
    if (!m_bookList->isVisible())
        return;
    // All lines are emptied first; otherwise a writer with fewer books than the last one would
    // still show the other's titles at the bottom.
    for (ui::Text* line : m_bookLines)
        bookSetText(line, "");
    const std::vector<int> books = pendingBooks(m_writer, -1);
    const CItemManager* definitions = CItemManager::getInstance();
    // Books beyond the number of lines are left out without notice.
    for (std::size_t i = 0; i < books.size() && i < m_bookLines.size(); ++i) {
        const CItem* definition = definitions->findItem(books[i]);
        // The definition is used without a test because pendingBooks returns only ids that have
        // one. The line is the type name followed directly by the title set into text 71649.
        bookSetText(m_bookLines[i], pagetext::formatPlain("%s%s", buildingTypeName(definition->type),
                                                          pagetext::formatTextPlain(71649, text(definition->nameId))));
    }
}

bool CWriteBookUI::bookListShown() const
{
    return m_bookList && m_bookList->isVisible();
}

std::string CWriteBookUI::bookLine(int line) const
{
    // A line number outside 0 to 7 gives an empty string, as does a line whose widget was not
    // found.
    const ui::Text* t = line >= 0 && line < 8 ? m_bookLines[static_cast<std::size_t>(line)] : nullptr;
    return t ? t->getString() : "";
}
