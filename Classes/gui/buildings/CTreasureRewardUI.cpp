/*
 * Runs a page with two lists, where the player picks a general, then an item, and sees what the
 * gift would change before confirming. attachPage sets the mode, buildPage wires the widgets,
 * refreshPage clears the choice and fills both lists, and resetPage empties them. Choosing a
 * general leads through afterGeneralChosen to a new item list for him; choosing an item sets the
 * count, with a number pad for stacks. The methods share m_selectedGeneral, m_selectedItem and
 * m_giveCount, and after a change to them the confirm button and the preview have to be renewed.
 * The item rows are plain pointers into m_records, which owns them.
 */
#include "gui/buildings/CTreasureRewardUI.h"

#include "gui/buildings/TreasurePageParts.h"

using namespace cocos2d;

void CTreasureRewardUI::registerPages(bool on)
{
    registerTabPage<CTreasureRewardUI>(on);
    // The same page class answers for a second page kind. Switching off has to clear that getter
    // too, which the null does.
    registerTabPageGetter(kSecondPageKind, on ? &tabPageGetter<CTreasureRewardUI> : nullptr);
}

int CTreasureRewardUI::weaponGroup(int type)
{
    return weaponKind(type);
}

// Class and type must both match. The answer decides whether a number is asked for and whether the
// item stays chosen after a gift.
bool CTreasureRewardUI::isStackableConsumable(const CGameItem* item)
{
    return item != nullptr && item->getClass() == kTreasureStackClass && item->getType() == kTreasureStackType;
}

bool CTreasureRewardUI::isSummonCard(const CGameItem* item)
{
    return item != nullptr && isSummonCardItem(item->id);
}

// The class is tested as well as the type: an item of the extra class is no treasure even when its
// type is on the gift list.
bool CTreasureRewardUI::isTreasure(const CGameItem* item)
{
    return item != nullptr && item->getClass() != kTreasureExtraClass &&
           std::find(std::begin(kTreasureGiftTypes), std::end(kTreasureGiftTypes), item->getType()) != std::end(kTreasureGiftTypes);
}

bool CTreasureRewardUI::isOncePerGiftEffect(int kind)
{
    return kind == kTreasureEffectTraining || kind == kTreasureEffectJoin || kind == kTreasureEffectChild;
}

// Decides what a confirm leads to without changing anything. The first matching test wins, so a
// weapon of another group for a general who already wears a weapon yields AskReplace, and
// onReplaceAnswer has to test the group again.
CTreasureRewardUI::GiveStep CTreasureRewardUI::confirmStep(const CGeneral* general, const CGameItem* item)
{
    if (general == nullptr || item == nullptr)
        return GiveStep::Nothing;
    const int slot = item->getEquipSlot();
    // Items with a negative slot, or one above kTreasureLastSlot, replace nothing and go on to the
    // later tests.
    if (slot >= 0 && slot <= kTreasureLastSlot && general->getEquippedItem(slot) != nullptr)
        return GiveStep::AskReplace;
    if (slot == kTreasureWeaponSlot && !sameWeaponGroup(item->getType(), general->itemmainweapontype))
        return GiveStep::AskOutsideGroup;
    if (isSummonCard(item) && !treasureIsPlayerLeader(general))
        return GiveStep::RefuseCard;
    return GiveStep::Give;
}

// Works out what a gift would change and leaves general and item untouched. The new item's
// relation, loyalty and effects count once per piece, while the old item's share is taken off
// once. With relation 50, a gain of 5, 2 pieces and 3 lost with the old item, the result is 50 +
// 10 - 3 = 57.
CTreasureRewardUI::Preview CTreasureRewardUI::previewOf(const CGeneral* general, const CGameItem* item, int count)
{
    Preview preview;
    if (general == nullptr || item == nullptr)
        return preview;
    const CGameItem* old = treasureOldItemFor(general, item);
    const int oldRelation = old ? itemRelationGain(itemTraitsOf(old), general) : 0;
    const int oldLoyalty = old ? itemLoyaltyGain(itemTraitsOf(old), general) : 0;
    preview.relationNow = general->getRelationWithLeader();
    preview.relationAfter = preview.relationNow + itemRelationGain(itemTraitsOf(item), general) * count - oldRelation;
    preview.loyaltyNow = std::min(general->getLoyalty(), 100);
    // The sum starts from the uncapped loyalty and is cut to 100 only at the end. A stored 104
    // with 3 gained and 10 lost gives 97; starting from the capped 100 would give 93.
    preview.loyaltyAfter =
        std::min(general->getLoyalty() + itemLoyaltyGain(itemTraitsOf(item), general) * count - oldLoyalty, 100);
    for (int row = 0; row < 3; ++row)
        if (item->ability[row] >= 0)
            preview.abilities.emplace(item->ability[row], item->getAbilityBonus(row));
    // A missing ability starts at 0, so one that only the old item has ends up negative. Old +4
    // against new +6 gives 2; old +4 alone gives -4.
    for (int row = 0; old != nullptr && row < 3; ++row)
        if (old->ability[row] >= 0)
            preview.abilities[old->ability[row]] -= old->getAbilityBonus(row);
    // The skill states are 0 for lost, 1 for gained and 2 for kept. The old item's skills must go
    // in first as lost, because the next loop recognises a kept skill by finding it there.
    for (int row = 0; old != nullptr && row < 2; ++row)
        if (old->skill[row] >= 0)
            preview.skills[old->skill[row]] = 0;
    for (int row = 0; row < 2; ++row)
        if (item->skill[row] >= 0) {
            auto found = preview.skills.find(item->skill[row]);
            if (found == preview.skills.end())
                preview.skills.emplace(item->skill[row], 1);
            else
                found->second = 2;
        }
    for (int row = 0; old != nullptr && row < 2; ++row)
        if (treasureEffectKind(old, row) > 0)
            preview.effects[treasureEffectKind(old, row)] -= treasureEffectValue(old, row);
    // A kind both items carry shows what changes, as the ability rows do, not only what is lost.
    for (int row = 0; row < 2; ++row)
        if (treasureEffectKind(item, row) > 0)
            preview.effects[treasureEffectKind(item, row)] += treasureEffectValue(item, row) * count;
    return preview;
}

// Looks up the layout's nodes, makes the texts and lists and connects the handlers. It returns
// false at the first missing part; the other methods rely on this and use the panel, the rows and
// the summary mostly without checks.
bool CTreasureRewardUI::buildPage()
{
    Node* root = pageRoot();
    Node* generalHolder = pageNodeAt(root, {kTreasureGeneralHolderTag});
    Node* itemHolder = pageNodeAt(root, {kTreasureItemHolderTag});
    m_panel = pageNodeAt(root, {kTreasurePanelTag});
    m_panelButton = pageWidgetAt<ui::Button>(root, {kTreasurePanelButtonTag});
    // These two are found by name instead of by tag. The cast gives null for a node that is no
    // button, so the check below treats it as missing.
    m_autoAward = dynamic_cast<ui::Button*>(root->getChildByName(kTreasureAutoAwardName));
    m_autoSuit = dynamic_cast<ui::Button*>(root->getChildByName(kTreasureAutoSuitName));
    m_countLabel = pageWidgetAt<ui::Text>(root, {kTreasurePanelTag, kTreasureCountTag});
    if (generalHolder == nullptr || itemHolder == nullptr || m_panel == nullptr || m_panelButton == nullptr ||
        m_autoAward == nullptr || m_autoSuit == nullptr || m_countLabel == nullptr)
        return false;
    m_panel->setVisible(false);
    const Color4B ink(243, 225, 182, 255);
    m_summary = addPageRichText(pageNodeAt(root, {kTreasureSummaryHolderTag}), 0, 1, 18, ink, Vec2(0, 0));
    if (m_summary == nullptr)
        return false;
    for (int i = 0; i < 8; ++i) {
        m_textRows[static_cast<std::size_t>(i)] = addPageRichText(m_panel->getChildByTag(i), 0, 1, 18, ink, Vec2(0, 0));
        if (m_textRows[static_cast<std::size_t>(i)] == nullptr)
            return false;
    }
    for (int slot = 0; slot < kPreviewRows; ++slot) {
        // The preview has 8 text slots, 4 skill slots, and effect slots from 12 on. Slot 5 has tag
        // 5, slot 9 is kTreasureFirstSkillRow + 1 and slot 14 is kTreasureFirstEffectRow + 2.
        const int tag = slot < 8 ? slot : slot < 12 ? kTreasureFirstSkillRow + slot - 8 : kTreasureFirstEffectRow + slot - 12;
        Node* node = m_panel->getChildByTag(tag);
        if (node == nullptr)
            return false;
        m_rowNodes[static_cast<std::size_t>(slot)] = node;
        // The layout's heights are kept because refreshPreview moves rows up to close gaps; later
        // positions must come from these values, not from where a row was last put.
        m_rowY[static_cast<std::size_t>(slot)] = node->getPositionY();
    }

    m_generalList = createPageGeneralList(0, 0, this, generalHolder, {kTreasureLoyaltyColumn, kTreasureSecondSortColumn});
    if (m_generalList == nullptr)
        return false;
    m_generalList->setDefaultSortDirection(0);
    // The delegate's arguments are not needed, since rebuildGeneralList asks the list for its
    // current filter.
    m_generalList->setFilterDelegate(
        new galehold::CFunctionDelegate<int, void*>([this](int, void*) { rebuildGeneralList(); }));
    m_generalList->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void* g) { onGeneralSelected(static_cast<CGeneral*>(g)); }));
    m_generalList->tableLayoutKind = 17;
    m_generalList->setRowButtonsShown(true);
    generalHolder->addChild(m_generalList);

    const Rect right = getPageListRect(1);
    m_itemList = CItemListVertical::create(static_cast<int>(right.origin.x), static_cast<int>(right.origin.y),
                                           static_cast<int>(right.size.width), static_cast<int>(right.size.height), this,
                                           itemHolder);
    if (m_itemList == nullptr)
        return false;
    for (int column : kTreasureItemSortColumns)
        m_itemList->addSortOption(pagetext::columnCaption(column), column);
    m_itemList->tableLayoutKind = 1000;
    // The row's detail button would sit over its grade; the preview tells what the item does.
    m_itemList->setRowButtonsShown(false);
    m_itemList->resetFilters();
    m_itemList->setFilterDelegate(new galehold::CFunctionDelegate<int, void*>([this](int, void*) {
        // Without this, rebuildItemList would find a chosen item still in stock, only renew the
        // counts and leave the rows unfiltered.
        m_selectedItem = nullptr;
        rebuildItemList(false);
    }));
    // The list hands back the untyped pointer that rebuildItemList put in, so the cast holds only
    // while the rows are TItemHolderRecord objects.
    m_itemList->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>(
        [this](void* r) { onItemSelected(static_cast<TItemHolderRecord*>(r)); }));
    itemHolder->addChild(m_itemList);

    m_autoAward->addClickEventListener([this](Ref*) { onAutoAwardClicked(); });
    fitPanelToChild(m_autoAward, 160, 30);
    m_autoSuit->addClickEventListener([this](Ref*) { onAutoSuitClicked(); });
    m_panelButton->addClickEventListener([this](Ref*) { onPanelToggle(); });
    m_selectedGeneral = nullptr;
    m_selectedItem = nullptr;
    return true;
}

// Has to run before refreshPage, since the mode decides which generals and items are listed and
// how the page is titled.
void CTreasureRewardUI::attachPage(int frameValue, CCity*, int)
{
    m_treatmentMode = frameValue == kTreatmentRow;
}

// Ends a visit to the page. The preselection goes too, so the next opening starts with the full
// lists unless it is set again.
void CTreasureRewardUI::resetPage()
{
    m_presetGeneral = nullptr;
    m_presetSlot = -1;
    if (m_generalList) {
        m_generalList->clearItems();
        m_generalList->setVisible(false);
    }
    if (m_itemList) {
        m_itemList->clearItems();
        m_itemList->setVisible(false);
    }
    // Cleared after the item list, whose rows point into these records.
    m_records.clear();
    setVisible(false);
}

// Narrows the page to one general and one equipment slot. Both lists are filtered only if slot is
// 0 or more. An earlier callback is dropped here and again in refreshPage, so m_onGiven has to be
// set after the page was refreshed.
void CTreasureRewardUI::setPreselection(CGeneral* general, int slot)
{
    m_onGiven = nullptr;
    m_presetSlot = slot;
    m_presetGeneral = general;
}

void CTreasureRewardUI::showDirect(int mode)
{
    CCity* capital = nullptr;
    if (CCamp* player = camp())
        capital = player->getCapital();
    if (capital == nullptr)
        return;
    // The frame gives the page its confirm button; opened without one nothing could ever be handed over. It
    // stays open after a gift, as a page without a frame would, so that the chosen item can go on to the next.
    openMapFrameMenu(mode != 0 ? kTreatmentRow : kRewardRow, capital, 0);
    if (CBaseLayerMapUI* frame = CBaseLayerMapUI::getInstance())
        frame->setCloseOnConfirm(false);
}

CCamp* CTreasureRewardUI::camp() const
{
    return CCampManager::getInstance()->getPlayerCamp();
}

// Searches the stock at each call instead of remembering the entry, so an item that has been used
// up counts as not chosen. The pointer leads into the camp's list and should not be kept across a
// change of it.
const CampItemEntry* CTreasureRewardUI::selectedEntry() const
{
    const CCamp* player = camp();
    if (player == nullptr || m_selectedItem == nullptr)
        return nullptr;
    for (const CampItemEntry& entry : player->getItemList())
        if (entry.item == m_selectedItem && entry.count > 0)
            return &entry;
    return nullptr;
}

int CTreasureRewardUI::selectedCount() const
{
    const CampItemEntry* entry = selectedEntry();
    return entry ? entry->count : 0;
}

// The same three conditions that confirmGive checks again before it acts.
bool CTreasureRewardUI::confirmAllowed() const
{
    return m_selectedGeneral != nullptr && selectedEntry() != nullptr && m_giveCount > 0;
}

void CTreasureRewardUI::refreshPage()
{
    const bool narrow = m_presetGeneral != nullptr || m_treatmentMode;
    m_generalList->setRowButtonsShown(!narrow);
    m_autoAward->setEnabled(!m_treatmentMode);
    // The frame names the page by its reward caption; treatment lists so much less that, titled so, its two
    // lists would look broken.
    if (m_treatmentMode)
        if (CBaseLayerMapUI* frame = CBaseLayerMapUI::getInstance(); frame && frame->currentDescriptor())
            frame->setTitle(kTreatmentTitleText);
    m_generalList->setVisible(true);
    m_itemList->setVisible(true);
    // The choice must be empty before the lists are built; with an item still chosen,
    // rebuildItemList would keep the old rows.
    m_selectedGeneral = nullptr;
    m_selectedItem = nullptr;
    m_giveCount = 0;
    m_onGiven = nullptr;
    m_panel->setVisible(false);
    applyButtonStyle(m_panelButton, kTreasurePanelHiddenStyle);
    m_generalList->resetFilters();
    m_itemList->resetFilters();
    // The generals come first, because a preselected one is chosen there and the item list depends
    // on who is chosen.
    rebuildGeneralList();
    rebuildItemList(false);
    refreshPreview();
}

// Fills the list from the officers of the player's cities and is used when the page opens or the
// filter changes. After a gift refreshGeneralList is used instead, which keeps the rows that are
// there.
void CTreasureRewardUI::rebuildGeneralList()
{
    const int filter = m_generalList->getFilterIndex();
    const auto value = static_cast<int>(m_generalList->getFilterValue());
    std::vector<CGeneral*> listed;
    const bool preset = m_presetGeneral != nullptr && m_presetSlot >= 0;
    if (CCamp* player = camp())
        for (CCity* city : player->getCities())
            for (CGeneral* officer : city ? city->getOfficerList() : std::vector<CGeneral*>{}) {
                // States above 12 are left out in both modes. Treatment also skips state 0, so it
                // lists states 1 to 12.
                if (officer == nullptr || officer->getHealthState() > 12)
                    continue;
                if (m_treatmentMode && officer->getHealthState() == 0)
                    continue;
                if (preset && officer != m_presetGeneral)
                    continue;
                // Filter index 0 means that no filter is set; otherwise the value is the weapon
                // type to keep.
                if (filter != 0 && officer->itemmainweapontype != value)
                    continue;
                listed.push_back(officer);
            }
    for (CGeneral* officer : listed)
        if (officer->itemmainweapontype != 0)
            m_generalList->addFilterOption(pagetext::cellText(officer, kTreasureWeaponColumn),
                                           static_cast<std::uint64_t>(officer->itemmainweapontype));
    // A preselected general is chosen without a click. Any other choice lasts only while the
    // general is still listed.
    if (preset)
        m_selectedGeneral = m_presetGeneral;
    else if (std::find(listed.begin(), listed.end(), m_selectedGeneral) == listed.end())
        m_selectedGeneral = nullptr;
    fillGenerals(listed, true);
}

// Starts from the generals shown now, so the filter's result and the row order survive a gift. It
// can only remove rows: in treatment, those whose health state has become 0.
void CTreasureRewardUI::refreshGeneralList()
{
    std::vector<CGeneral*> listed = listedGenerals();
    if (m_treatmentMode)
        std::erase_if(listed, [](const CGeneral* g) { return g->getHealthState() == 0; });
    if (std::find(listed.begin(), listed.end(), m_selectedGeneral) == listed.end())
        m_selectedGeneral = nullptr;
    fillGenerals(listed, false);
}

void CTreasureRewardUI::fillGenerals(const std::vector<CGeneral*>& listed, bool sort)
{
    m_generalList->rowTextProvider = [this](void* g, int line, std::vector<RichTextSegment>& out) {
        writeGeneralRow(g, line, out);
    };
    m_generalList->setShowItemIcons(true);
    std::vector<void*> items(listed.begin(), listed.end());
    std::vector<void*> chosen;
    if (m_selectedGeneral)
        chosen.push_back(m_selectedGeneral);
    CGameListVertical2::fillGameList(m_generalList, &items, 1, &chosen, nullptr, sort);
    // Items, preview and button follow the chosen general from here. No loop can arise, since
    // afterGeneralChosen rebuilds the items and not the generals.
    if (m_selectedGeneral)
        afterGeneralChosen();
}

void CTreasureRewardUI::writeGeneralRow(void* element, int line, std::vector<RichTextSegment>& out) const
{
    auto* general = static_cast<CGeneral*>(element);
    if (general == nullptr)
        return;
    std::string markup;
    // The health column's caption, not the word of the healthy state, which the value already shows.
    if (line == 0)
        markup = pagetext::formatMarkup("<codelist><code ts=\"13\">%s: </code><code ts=\"5\">%s</code></codelist>",
                                        pagetext::columnCaption(kTreasureNameColumn),
                                        pagetext::cellText(general, kTreasureNameColumn));
    else if (line == 1)
        markup = pagetext::formatMarkup("<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s    </code><code "
                                        "ts=\"1\">%s </code><code ts=\"2\">%d</code></codelist>",
                                        pagetext::columnCaption(kTreasureLoyaltyColumn), pagetext::cellText(general, kTreasureLoyaltyColumn),
                                        pagetext::text(5177), general->getRelationWithPlayerLeader());
    else if (line == 4)
        markup = pagetext::formatMarkup("<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s</code></codelist>",
                                        pagetext::text(8466), pagetext::cellText(general, kTreasureWeaponColumn));
    else
        return;
    out.push_back(RichTextSegment{markup, 0, true});
}

void CTreasureRewardUI::onGeneralSelected(CGeneral* general)
{
    m_selectedGeneral = general;
    if (general == nullptr)
        return;
    afterGeneralChosen();
}

// Needs a chosen general, because his sex is read without a check; both callers make sure of that.
void CTreasureRewardUI::afterGeneralChosen()
{
    refreshPreview();
    updateConfirmButton();
    m_itemList->setGeneral(m_selectedGeneral);
    // The item must be let go before the rebuild, which would otherwise keep it chosen as long as
    // it is in stock.
    if (m_selectedItem && m_selectedItem->id == kTreasureWomenOnlyItem && m_selectedGeneral->sex == 0)
        m_selectedItem = nullptr;
    rebuildItemList(true);
}

// Has two paths. While the chosen item is still in stock, the rows stay and only their counts and
// viewer are renewed. Otherwise the choice is dropped and the list is built anew; sortByInterest
// matters only then.
void CTreasureRewardUI::rebuildItemList(bool sortByInterest)
{
    CCamp* player = camp();
    if (m_selectedItem != nullptr && selectedEntry() != nullptr) {
        // A chosen item is only checked again: a stack asks its count anew, anything else is ready for one more.
        if (isStackableConsumable(m_selectedItem)) {
            m_selectedItem = nullptr;
            m_itemList->clearSelection();
        }
        // A stack let go just above gets 0 here, so the confirm stays barred until the player
        // picks it again and its count is set.
        m_giveCount = m_selectedGeneral && m_selectedItem ? 1 : 0;
        if (m_selectedGeneral == nullptr)
            m_itemList->clearSelection();
        for (const auto& record : m_records) {
            // player is not null on this path, because selectedEntry has found the item in his
            // stock. An item that is gone keeps its row with a count of 0.
            const auto line = std::find_if(player->getItemList().begin(), player->getItemList().end(),
                                           [&record](const CampItemEntry& e) { return e.item == record->item; });
            record->count = line == player->getItemList().end() ? 0 : line->count;
            record->viewer = m_selectedGeneral;
        }
        updateConfirmButton();
        refreshPreview();
        m_itemList->refreshRows();
        return;
    }
    m_selectedItem = nullptr;
    // The filter is read before resetFilters, because the options are collected again from the
    // rows below.
    const int filter = m_itemList->getFilterIndex();
    const auto value = static_cast<int>(m_itemList->getFilterValue());
    m_itemList->resetFilters();
    // The list may still hold its old rows, which now point to deleted records. Nothing before
    // fillGameList may read them.
    m_records.clear();
    std::vector<void*> listed;
    std::vector<void*> marked;
    const bool preset = m_presetGeneral != nullptr && m_presetSlot >= 0;
    for (const CampItemEntry& entry : player ? player->getItemList() : std::vector<CampItemEntry>{}) {
        CGameItem* item = entry.item;
        if (item == nullptr || entry.count <= 0)
            continue;
        const int itemClass = item->getClass();
        if (m_treatmentMode && itemClass != kTreasureMedicineClass)
            continue;
        if (isSummonCard(item))
            continue;
        if (!m_treatmentMode && (itemClass == kTreasureExtraClass || itemClass == kTreasurePlainClass))
            continue;
        // Treatment shows only medicine the chosen general can use, so the list is empty until one
        // is chosen.
        if (m_treatmentMode && (m_selectedGeneral == nullptr || !m_selectedGeneral->canUseMedicine(item)))
            continue;
        if (item->id == kTreasureWomenOnlyItem && m_selectedGeneral && m_selectedGeneral->sex == 0)
            continue;
        if (preset && item->getEquipSlot() != m_presetSlot)
            continue;
        if (filter != 0 && item->getType() != value)
            continue;
        auto record = std::make_unique<TItemHolderRecord>();
        record->item = item;
        record->count = entry.count;
        record->viewer = m_selectedGeneral;
        m_itemList->addFilterOption(pagetext::cellText(item, kTreasureItemTypeColumn),
                                    static_cast<std::uint64_t>(item->getType()));
        // Outside treatment, medicine the general cannot use stays listed but is marked, as is the
        // seal item for anyone who is not a camp leader.
        if (m_selectedGeneral && ((itemClass == kTreasureMedicineClass && !m_selectedGeneral->canUseMedicine(item)) ||
                                  (item->id == kTreasureSealItem && !m_selectedGeneral->isCampLeader())))
            marked.push_back(record.get());
        listed.push_back(record.get());
        // Moving the pointer into m_records does not move the record itself, so the plain pointers
        // in listed and marked stay valid, even when the vector grows.
        m_records.push_back(std::move(record));
    }
    const bool byInterest = sortByInterest && m_selectedGeneral != nullptr;
    if (byInterest) {
        CGeneral* general = m_selectedGeneral;
        auto interestOf = [general](const void* r) {
            const int slot = getEquipSlotOfItemType(static_cast<const TItemHolderRecord*>(r)->item->getClass());
            // Only slots 0 to 8 have an interest value. Other items get -1 and sort behind an
            // interest of 0 or more.
            return slot >= 0 && slot < 9 ? static_cast<int>(general->interest[slot]) : -1;
        };
        // The stable sort keeps the stock's order among equal interests: items with 3, 1 and 3
        // come out as first, third, second.
        std::stable_sort(listed.begin(), listed.end(),
                         [&interestOf](const void* a, const void* b) { return interestOf(a) > interestOf(b); });
    }
    m_itemList->rowTextProvider = [this](void* r, int line, std::vector<RichTextSegment>& out) {
        writeItemRow(r, line, out);
    };
    // The list's own sorting is switched off after a sort by interest, which it would otherwise
    // undo.
    CGameListVertical2::fillGameList(m_itemList, &listed, 1, nullptr, &marked, !byInterest);
    if (m_selectedGeneral) {
        m_giveCount = 0;
        updateConfirmButton();
        refreshPreview();
    } else {
        m_itemList->clearSelection();
    }
}

void CTreasureRewardUI::writeItemRow(void* element, int line, std::vector<RichTextSegment>& out) const
{
    auto* record = static_cast<TItemHolderRecord*>(element);
    if (record == nullptr || record->item == nullptr)
        return;
    const CGameItem* item = record->item;
    std::string markup;
    if (line == 0) {
        markup = pagetext::formatMarkup("<codelist><code ts=\"13\">%s:</code><code ts=\"5\">%d </code></codelist>",
                                        pagetext::text(351), record->count);
    } else if (line == 1) {
        std::string runs;
        int shown = 0;
        for (int row = 0; row < 3; ++row) {
            if (item->ability[row] < 0)
                continue;
            // The gap goes inside the caption's run: the markup drops whatever lies between two runs.
            runs += pagetext::formatMarkup("<code ts = \"1\">%s%s </code><code ts=\"22\">+%d</code>", shown > 0 ? "    " : "",
                                           pagetext::columnCaption(kTreasureAbilityColumn + item->ability[row]),
                                           item->getAbilityBonus(row));
            ++shown;
        }
        // An item without ability bonuses still gets a segment, holding a single blank.
        markup = shown == 0 ? std::string(" ") : "<codelist>" + runs + "</codelist>";
    } else if (line == 4) {
        char type[256] = "";
        markup = pagetext::formatMarkup("<codelist><code ts = \"1\">%s: </code><code ts=\"2\">%s</code></codelist>",
                                        pagetext::text(2853), item->getTypeName(type, sizeof type));
    } else {
        return;
    }
    out.push_back(RichTextSegment{markup, 0, true});
}

// Takes a click on an item row. Without a general the click is undone, because preview and gift
// both need a receiver.
void CTreasureRewardUI::onItemSelected(TItemHolderRecord* record)
{
    if (m_selectedGeneral == nullptr) {
        m_itemList->clearSelection();
        return;
    }
    // Set before the number pad opens, so closing the pad without a number leaves one piece
    // chosen.
    m_giveCount = 1;
    m_selectedItem = record ? record->item : nullptr;
    const CampItemEntry* entry = selectedEntry();
    // The training, the summoned general and the child come once per gift: more of them would be lost.
    if (entry && isStackableConsumable(entry->item) && entry->count >= 2 && !isOncePerGiftEffect(treasureEffectKind(entry->item, 0))) {
        if (CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance()) {
            // The pad is a shared instance, so a cancel handler left by an earlier user is removed
            // first.
            pad->clearCancelDelegate();
            pad->setResultDelegate(new galehold::CFunctionDelegate<CNumberInputdlgUI*, int>(
                [this](CNumberInputdlgUI*, int n) { onCountEntered(n); }));
            pad->showNumberInput(1, entry->count, 1, 3, 0);
        }
    }
    // Covers a null record as well as an item that is no longer in stock; the confirm then stays
    // barred.
    if (entry == nullptr)
        m_giveCount = 0;
    updateConfirmButton();
    refreshPreview();
}

void CTreasureRewardUI::onCountEntered(int count)
{
    const int most = selectedCount();
    // The stock is read again, since the pad answers later. With 5 left, 7 becomes 5 and 0 becomes
    // 1. With none left the lower bound drops to 0 as well, because clamp needs a lower bound no
    // greater than the upper one.
    m_giveCount = std::clamp(count, most > 0 ? 1 : 0, most);
    updateConfirmButton();
    refreshPreview();
}

// Only visibility and button style change. The rows are kept up to date while the panel is hidden,
// so nothing has to be refreshed on showing it.
void CTreasureRewardUI::onPanelToggle()
{
    SoundManager::getInstance()->playUISound(0);
    const bool show = !m_panel->isVisible();
    m_panel->setVisible(show);
    applyButtonStyle(m_panelButton, show ? kTreasurePanelShownStyle : kTreasurePanelHiddenStyle);
}

// Hides and clears everything first, so that a return without general or item leaves an empty
// preview and no words from the last one.
void CTreasureRewardUI::refreshPreview()
{
    for (Node* node : m_rowNodes)
        node->setVisible(false);
    m_rowWords.fill("");
    m_summaryWords.clear();
    m_summary->setVisible(false);
    m_countLabel->setString("");
    const CampItemEntry* entry = selectedEntry();
    if (m_selectedGeneral == nullptr || entry == nullptr)
        return;
    CGeneral* general = m_selectedGeneral;
    m_countLabel->setString(pagetext::formatPlain("%s  %d", pagetext::text(5753), m_giveCount));
    const Preview preview = previewOf(general, entry->item, m_giveCount);
    const std::string to = treasureArrow();
    const bool leader = treasureIsPlayerLeader(general);
    int shown = 0;
    // Puts a row at the next free height, whatever its slot. After text slots 0 and 1, a skill in
    // slot 8 is the third row shown and takes the height of slot 2.
    auto place = [this, &shown](int slot) {
        Node* node = m_rowNodes[static_cast<std::size_t>(slot)];
        node->setPositionY(m_rowY[static_cast<std::size_t>(shown)]);
        node->setVisible(true);
        ++shown;
    };
    auto textRow = [&](int slot, const std::string& markup) {
        setPageMarkup(m_textRows[static_cast<std::size_t>(slot)], markup);
        m_rowWords[static_cast<std::size_t>(slot)] = richTextWords(m_textRows[static_cast<std::size_t>(slot)]);
        place(slot);
    };
    // For the player's own leader the relation and loyalty rows show a placeholder, and the
    // summary stays hidden.
    if (leader) {
        textRow(0, pagetext::formatMarkup(kTreasurePlainRow, kTreasureNone));
        textRow(1, pagetext::formatMarkup(kTreasurePlainRow, kTreasureNone));
    } else {
        textRow(0, pagetext::formatMarkup(kTreasureChangeRow, pagetext::columnCaption(kTreasureRelationColumn), preview.relationNow, to,
                                          preview.relationAfter));
        textRow(1, pagetext::formatMarkup(kTreasureChangeRow, pagetext::columnCaption(kTreasureLoyaltyColumn), preview.loyaltyNow, to,
                                          preview.loyaltyAfter));
        setPageMarkup(m_summary, pagetext::formatMarkup(kTreasureSummaryRow, pagetext::columnCaption(kTreasureRelationColumn),
                                                        preview.relationNow, to, preview.relationAfter,
                                                        pagetext::columnCaption(kTreasureLoyaltyColumn), preview.loyaltyNow, to,
                                                        preview.loyaltyAfter));
        m_summaryWords = richTextWords(m_summary);
        m_summary->setVisible(true);
    }
    // Slots 2 to 7 leave room for six abilities; further ones are not shown.
    int textSlot = 2;
    for (const auto& [ability, delta] : preview.abilities) {
        if (textSlot >= 8)
            break;
        const int now = general->getAbility(ability);
        textRow(textSlot++, pagetext::formatMarkup(kTreasureChangeRow, pagetext::columnCaption(kTreasureAbilityColumn + ability), now, to,
                                                   now + delta));
    }
    int skillSlot = 8;
    for (const auto& [skill, state] : preview.skills) {
        if (skillSlot >= 12)
            break;
        Node* row = m_rowNodes[static_cast<std::size_t>(skillSlot)];
        const std::string name = pagetext::columnCaption(kTreasureSkillColumn + skill);
        for (int image = 0; image < 2; ++image) {
            Node* tag = row->getChildByTag(image);
            treasureSetTagText(tag, name);
            // The first tag shows the state before the gift, the second the state after it. A
            // gained skill (1) is inactive then active, a lost one (0) active then inactive, and a
            // kept one (2) active in both.
            const bool active = image == 0 ? state != 1 : state != 0;
            treasureSetTagLook(tag, active ? kTreasureActivePicture : kTreasureInactivePicture, active ? 4 : 49);
        }
        m_rowWords[static_cast<std::size_t>(skillSlot)] = name + (state == 0 ? " -" : state == 1 ? " +" : "");
        place(skillSlot++);
    }
    int effectSlot = 12;
    for (const auto& [kind, value] : preview.effects) {
        if (effectSlot >= kPreviewRows)
            break;
        Node* row = m_rowNodes[static_cast<std::size_t>(effectSlot)];
        char words[256] = "";
        // The text gets the amount without its sign; picture and stored words carry the direction.
        // A value of -5 is written as 5, with the inactive picture and a leading minus in
        // m_rowWords.
        effectText(kind, std::abs(value), words, sizeof words);
        treasureSetTagText(row, words);
        treasureSetTagLook(row, value >= 0 ? kTreasureGainPicture : kTreasureInactivePicture, value >= 0 ? 4 : 49);
        fitNodeToChild(row, 20);
        m_rowWords[static_cast<std::size_t>(effectSlot)] = std::string(value >= 0 ? "+" : "-") + words;
        place(effectSlot++);
    }
}

// A row number outside the preview gives an empty text, and so does a hidden row, since
// refreshPreview clears the words of rows it does not fill.
std::string CTreasureRewardUI::previewRowText(int row) const
{
    return row >= 0 && row < kPreviewRows ? m_rowWords[static_cast<std::size_t>(row)] : "";
}

bool CTreasureRewardUI::previewRowShown(int row) const
{
    return row >= 0 && row < kPreviewRows && m_rowNodes[static_cast<std::size_t>(row)]->isVisible();
}

// Empty while the summary is hidden, as it is for the player's leader or without a full choice.
std::string CTreasureRewardUI::summaryText() const
{
    return m_summary && m_summary->isVisible() ? m_summaryWords : "";
}

std::string CTreasureRewardUI::countText() const
{
    return m_countLabel ? m_countLabel->getString() : "";
}

// Returns the generals in the order of the rows, or nothing before the list exists. The cast
// relies on fillGenerals having put CGeneral pointers in.
std::vector<CGeneral*> CTreasureRewardUI::listedGenerals() const
{
    std::vector<CGeneral*> out;
    for (int i = 0; m_generalList && i < m_generalList->getItemCount(); ++i)
        out.push_back(static_cast<CGeneral*>(m_generalList->getItem(i)));
    return out;
}

// The records belong to m_records and are deleted by the next full rebuild or by resetPage, so
// callers must not keep them.
std::vector<TItemHolderRecord*> CTreasureRewardUI::listedItems() const
{
    std::vector<TItemHolderRecord*> out;
    for (int i = 0; m_itemList && i < m_itemList->getItemCount(); ++i)
        out.push_back(static_cast<TItemHolderRecord*>(m_itemList->getItem(i)));
    return out;
}

// Compares the item object itself, not its id. Null means that the item has no row at the moment,
// perhaps because of a filter.
TItemHolderRecord* CTreasureRewardUI::listedRecordOf(const CGameItem* item) const
{
    for (TItemHolderRecord* record : listedItems())
        if (record->item == item)
            return record;
    return nullptr;
}
