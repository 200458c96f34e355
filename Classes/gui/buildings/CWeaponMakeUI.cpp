/*
 * Runs a workshop page where a chosen smith forges an item from a recipe, melts three items into
 * one or refines an item. buildPage finds the widgets and wires the clicks, and it has to succeed
 * first because the other methods draw into those widgets. openForNpc or showPage settles the
 * smith, showWithNpc resets the choices, and onTabSelected opens a tab and redraws it. The arrows
 * change m_kind, m_typeIndex or m_level and then refresh, with m_mode telling making (0) from
 * fusion (1). onConfirm asks confirmAllowed again and picks the work by the panel that is visible.
 */
#include "gui/guide/GuideHelp.h"
#include "gui/buildings/CWeaponMakeUI.h"

#include "gui/buildings/WeaponMakeParts.h"

using namespace cocos2d;
using pagetext::text;

const std::vector<int>& CWeaponMakeUI::kindTypes(int kind)
{
    // The empty list is static because the method returns a reference, which must stay valid after
    // the call. A kind out of range therefore yields no types, and selectedType turns that into 0.
    static const std::vector<int> none;
    return kind >= 0 && kind < kKinds ? kMakeTypes[kind] : none;
}

CCamp* CWeaponMakeUI::playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

CCity* CWeaponMakeUI::capital()
{
    // The camp may be missing, so callers must be ready for a null city as well.
    CCamp* camp = playerCamp();
    return camp ? camp->getCapital() : nullptr;
}

int CWeaponMakeUI::recipeCost(const TForgeRule& rule)
{
    // A negative cost counts as free: -1 gives 0, so both the money line and the confirm check see
    // a price of 0.
    return std::max(rule.costMoney, 0);
}

// Tells whether the items collected for this type at the top grade have reached the cap.
// refreshMaking uses it to turn the player away from the last level, and refreshFusion to limit
// the shown range.
bool CWeaponMakeUI::topGradeCapped(int itemType)
{
    std::vector<CGameItem*> tops;
    CGameItemManager::getInstance()->collectTopItems(tops, kMakeTopGrade, itemType);
    return static_cast<int>(tops.size()) >= kMakeTopCapCount;
}

// Works out the lowest and highest grade to show for a fusion. The lowest input level is the
// bottom and the highest plus one is the top: levels 3, 5 and 4 give 3 to 6. Null inputs are
// skipped, but the result means something only with at least one item, so refreshFusion calls this
// only when all three slots are filled.
std::pair<int, int> CWeaponMakeUI::fusionRange(const CGameItem* a, const CGameItem* b, const CGameItem* c,
                                               int itemType, bool capped)
{
    const CGameItem* inputs[3] = {a, b, c};
    // Both start beyond the expected levels, so that the first item replaces them.
    int low = 99;
    int high = 0;
    bool topInput = false;
    for (const CGameItem* item : inputs) {
        if (item == nullptr)
            continue;
        low = std::min(low, item->getLevel());
        high = std::max(high, item->getLevel() + 1);
        // Only a top-grade input of the very type being made lifts the cap; a top-grade item of
        // another type does not.
        topInput = topInput || (item->getLevel() == kMakeTopGrade && item->getType() == itemType);
    }
    // The same cap the fusion applies: no grade above 9 while five unique top items of the type exist.
    if (capped && !topInput) {
        // Both ends are limited, so the range cannot turn upside down. Levels 9, 9 and 8 give 8 to
        // 10 before the cap and 8 to 9 after it.
        low = std::min(low, 9);
        high = std::min(high, 9);
    }
    // Inputs already at the top grade would otherwise show one grade more than exists.
    return {low, std::min(high, kMakeTopGrade)};
}

// Builds one line of rich text for each grade that can come out. The weights are indexed by grade,
// starting at 1, and hold fractions: 0.25 is printed as 25 percent.
std::string CWeaponMakeUI::fusionChanceMarkup(const TFusionWeights& weights)
{
    std::string markup = "<codelist>";
    for (int grade = 1; grade <= kMakeTopGrade; ++grade) {
        const float chance = weights[static_cast<std::size_t>(grade)];
        // Written as a negated test so that a weight that is not a number is skipped along with
        // zero and negative ones.
        if (!(chance > 0))
            continue;
        markup += "<code color=\"0xffffffff\">";
        markup += pagetext::markupText(pagetext::formatTextPlain(9170, grade, static_cast<double>(chance) * 100.0));
        markup += "</code><p/>";
    }
    return markup + "</codelist>";
}

// Finds the widgets by tag, adds the click handlers and creates the views that the layout does not
// contain. False means that a needed part is absent and the page must not be used; handlers added
// before that point stay in place.
bool CWeaponMakeUI::buildPage()
{
    Node* root = pageRoot();
    Node* bar = root->getChildByTag(kMakeTabBarTag);
    for (int i = 0; i < kTabs; ++i) {
        auto* box = bar ? dynamic_cast<ui::CheckBox*>(bar->getChildByTag(i)) : nullptr;
        Node* panel = root->getChildByTag(kMakeFirstPanelTag + i);
        if (box == nullptr || panel == nullptr)
            return false;
        m_tabs[static_cast<std::size_t>(i)] = box;
        m_panels[static_cast<std::size_t>(i)] = panel;
        // A click on the tab that is already open unticks its box, so the event is not SELECTED.
        // onTabSelected still runs, without the sound, and ticks the box again.
        box->addEventListener([this, i](Ref*, ui::CheckBox::EventType event) {
            onTabSelected(i, event == ui::CheckBox::EventType::SELECTED);
        });
    }
    m_chanceButton = dynamic_cast<ui::Button*>(root->getChildByTag(kMakeChanceButtonTag));
    m_chancePopup = dynamic_cast<ui::Layout*>(root->getChildByTag(kMakeChancePopupTag));
    Node* chanceHolder = m_chancePopup ? m_chancePopup->getChildByTag(0) : nullptr;
    Node* logHolder = root->getChildByTag(kMakeLogTag);
    m_selectorBlock = root->getChildByTag(kMakeSelectorTag);
    if (!m_chanceButton || !chanceHolder || !logHolder || !m_selectorBlock)
        return false;
    m_chanceButton->addClickEventListener([this](Ref*) { showFusionChances(); });
    // A cocos2d layout takes no touches by default, so without this the pop-up could not be closed
    // by a click.
    m_chancePopup->setTouchEnabled(true);
    m_chancePopup->addClickEventListener([this](Ref*) {
        SoundManager::getInstance()->playUISound(0);
        hideFusionChances();
        // hideFusionChances leaves the button alone, so the handler brings it back itself.
        m_chanceButton->setVisible(true);
    });

    m_chanceView = MyRichScrollView2::create(chanceHolder->getContentSize());
    m_logView = addBuildingPageLog(logHolder);
    if (!m_chanceView || !m_logView)
        return false;
    m_chanceView->setScrollBarEnabled(false);
    // Clicks fall through the list to the pop-up, which closes on any of them.
    m_chanceView->setTouchEnabled(false);
    m_chanceView->setFontSize(24);
    m_chanceView->setAnchorPoint(Vec2(0, 0));
    chanceHolder->addChild(m_chanceView);
    if (Node* hidden = root->getChildByTag(kMakeHiddenTag))
        hidden->setVisible(false);

    // The selector block: the smith and the kind and type arrows.
    Node* block = m_selectorBlock->getChildByTag(kMakeBlockTag);
    Node* headHolder = block ? block->getChildByTag(0) : nullptr;
    m_smithHead = headHolder ? CGeneralHead::createHead(4) : nullptr;
    if (m_smithHead == nullptr)
        return false;
    m_smithHead->setTag(0);
    headHolder->addChild(m_smithHead);
    m_smithTitle = pageWidgetAt<ui::Text>(block, {1});
    m_smithName = pageWidgetAt<ui::Text>(block, {3});
    m_kindLabel = pageWidgetAt<ui::Text>(block, {10, 0});
    m_kindPrev = pageWidgetAt<ui::Button>(block, {10, 1});
    m_kindNext = pageWidgetAt<ui::Button>(block, {10, 2});
    m_kindName = pageWidgetAt<ui::Text>(block, {10, 3});
    m_typeLabel = pageWidgetAt<ui::Text>(block, {11, 0});
    m_typePrev = pageWidgetAt<ui::Button>(block, {11, 1});
    m_typeNext = pageWidgetAt<ui::Button>(block, {11, 2});
    m_typeIcon = pageWidgetAt<ui::ImageView>(block, {11, 3});
    // Only widgets that the code uses directly are tested here. The labels are handed to
    // makeSetTextOf instead, so a label that gets a direct call later has to join this test.
    if (!m_kindPrev || !m_kindNext || !m_typePrev || !m_typeNext || !m_typeIcon)
        return false;
    m_kindPrev->addClickEventListener([this](Ref*) { onKindButton(1); });
    m_kindNext->addClickEventListener([this](Ref*) { onKindButton(2); });
    m_typePrev->addClickEventListener([this](Ref*) { onTypeButton(1); });
    m_typeNext->addClickEventListener([this](Ref*) { onTypeButton(2); });
    makeSetTextOf(m_kindLabel, text(5184));

    // The making tab.
    Node* making = m_panels[0];
    m_levelLabel = pageWidgetAt<ui::Text>(making, {100, 0, 0});
    m_levelPrev = pageWidgetAt<ui::Button>(making, {100, 0, 1});
    m_levelNext = pageWidgetAt<ui::Button>(making, {100, 0, 2});
    m_levelName = pageWidgetAt<ui::Text>(making, {100, 0, 3, 0});
    m_materialsLabel = pageWidgetAt<ui::Text>(making, {100, 1, 0});
    m_material1 = pageWidgetAt<ui::Text>(making, {100, 1, 1, 0});
    m_material2 = pageWidgetAt<ui::Text>(making, {100, 1, 1, 1});
    m_moneyLabel = pageWidgetAt<ui::Text>(making, {100, 2, 0});
    auto* moneyHolder = pageWidgetAt<ui::Text>(making, {100, 2, 1, 0});
    m_chanceLabel = pageWidgetAt<ui::Text>(making, {100, 3, 0});
    m_chanceText = pageWidgetAt<ui::Text>(making, {100, 3, 1, 0});
    m_resultLabel = pageWidgetAt<ui::Text>(making, {101, 0, 0});
    m_rangeText = pageWidgetAt<ui::Text>(making, {101, 0, 1, 0});
    for (int r = 0; r < 3; ++r) {
        auto& row = m_extraRows[static_cast<std::size_t>(r)];
        // Row tag 0 belongs to the result range above, so the three extra rows use tags 1 to 3.
        // Column 0 is the label, columns 1 and 2 the two values.
        row[0] = pageWidgetAt<ui::Text>(making, {101, r + 1, 0});
        row[1] = pageWidgetAt<ui::Text>(making, {101, r + 1, 1, 0});
        row[2] = pageWidgetAt<ui::Text>(making, {101, r + 1, 2, 0});
    }
    if (!m_levelPrev || !m_levelNext || !m_material1 || !m_material2 || !moneyHolder)
        return false;
    m_levelPrev->addClickEventListener([this](Ref*) { onLevelButton(1); });
    m_levelNext->addClickEventListener([this](Ref*) { onLevelButton(2); });
    makeSetTextOf(m_levelLabel, text(5186));
    // The money line is a rich text over its laid-out text, right and middle aligned at the text's size.
    m_moneyText = addPageRichText(moneyHolder, 2, 1, static_cast<int>(moneyHolder->getFontSize()),
                                  Color4B(255, 255, 255, 255), Vec2(1, 0));
    // The width is read before the text is emptied below, since the size of a text widget can
    // depend on its string.
    if (m_moneyText)
        m_moneyText->setPositionX(moneyHolder->getContentSize().width);
    moneyHolder->setString("");

    // The fusion tab.
    Node* fusion = m_panels[1];
    for (int n = 0; n < kFusionSlots; ++n) {
        auto* icon = pageWidgetAt<ui::ImageView>(fusion, {100, n, 0});
        if (icon == nullptr)
            return false;
        // Image views ignore touches by default. Each of the slots opens the same table, because
        // all three inputs are chosen together.
        icon->setTouchEnabled(true);
        icon->addClickEventListener([this](Ref*) { openFusionMaterials(); });
        m_slotIcons[static_cast<std::size_t>(n)] = icon;
        m_slotCaptions[static_cast<std::size_t>(n)] = pageWidgetAt<ui::Text>(fusion, {100, n, 2, 0});
    }
    m_fusionChanceLabel = pageWidgetAt<ui::Text>(fusion, {100, 3, 0});
    m_fusionChanceText = pageWidgetAt<ui::Text>(fusion, {100, 3, 1, 0});
    m_fusionRangeLabel = pageWidgetAt<ui::Text>(fusion, {101, 0, 0});
    m_fusionRangeText = pageWidgetAt<ui::Text>(fusion, {101, 0, 1, 0});
    return buildRefinePanel();
}

void CWeaponMakeUI::refreshPage()
{
    // The frame's tab went through showPage, which picks the smith; nothing more to read here.
}

// Opens the workshop for a given smith by leaving him in m_nextSmith for showPage, which the frame
// calls with a tab index only. Without a page or a capital nothing happens.
void CWeaponMakeUI::openForNpc(CNpcInfo* npc)
{
    CWeaponMakeUI* page = getInstance();
    CCity* city = capital();
    if (page == nullptr || city == nullptr)
        return;
    page->m_nextSmith = npc;
    // The flag is separate from the pointer so that a null npc also counts as given: showPage then
    // reports that there is no smith instead of picking one at random.
    page->m_smithGiven = true;
    openBaseFrame2Menu(kMakeWorkshopRow, city, 0, kMakeWorkshopTab);
    // A frame that did not show the page leaves the smith to no one.
    page->m_smithGiven = false;
    page->m_nextSmith = nullptr;
}

void CWeaponMakeUI::showPage(int)
{
    if (m_smithGiven) {
        // Cleared before the page is shown, so that the next ordinary opening picks a smith again.
        m_smithGiven = false;
        showWithNpc(m_nextSmith);
        m_nextSmith = nullptr;
        return;
    }
    std::vector<CNpcInfo*> smiths;
    CNpcInfoManager::getInstance()->getWorkshopNpcs(smiths, capital());
    // The random pick is made only when the list has entries; an empty list passes null on, which
    // showWithNpc answers with a talk.
    CNpcInfo* npc = smiths.empty() ? nullptr
                                   : smiths[static_cast<std::size_t>(randomBelow(static_cast<int>(smiths.size())))];
    showWithNpc(npc);
}

// Opens the page with this smith on the making tab. An npc that is null or has no general gets
// only the officer's talk, and the page is neither reset nor raised.
void CWeaponMakeUI::showWithNpc(CNpcInfo* npc)
{
    m_npc = npc;
    if (npc == nullptr || npc->getGeneral() == nullptr) {
        // smithName reads the general through m_npc without a further test, so an npc that has
        // none must not stay stored.
        m_npc = nullptr;
        talkAsCampOfficer(pagetext::formatTextPlain(kNoSmithText, 0), nullptr);
        return;
    }
    resetAll();
    const CGeneral* smith = npc->getGeneral();
    m_smithHead->setPortrait(smith->getId() - kMakePortraitBase);
    makeSetTextOf(m_smithName, pagetext::fullName(smith));
    makeSetTextOf(m_smithTitle, text(5664));
    if (m_refineHead)
        m_refineHead->setPortrait(smith->getId() - kMakePortraitBase);
    makeSetTextOf(m_refineSmith, pagetext::fullName(smith));
    raisePage(this);
    setVisible(true);
    // Comes last because it draws the first tab from the choices that resetAll has just cleared.
    // False keeps it silent, as no one clicked the tab.
    onTabSelected(0, false);
}

// Drops the stored lines together with the rows on screen, so that the two stay in step.
void CWeaponMakeUI::clearLog()
{
    m_log.clear();
    if (m_logView)
        m_logView->clearRows();
}

// Puts the choices of all three tabs back to their start, so that nothing picked with an earlier
// smith is carried over. It does not redraw the making tab; showWithNpc does that through
// onTabSelected.
void CWeaponMakeUI::resetAll()
{
    for (int n = 0; n < kFusionSlots; ++n)
        setFusionSlot(n, -1);
    m_kind = 0;
    m_typeIndex = 0;
    m_mode = 0;
    m_level = 0;
    m_chanceButton->setVisible(false);
    hideFusionChances();
    m_filter = 0;
    makeSetTextOf(m_filterName, text(kMakeFilterNames[0]));
    clearRefinePanel();
}

std::string CWeaponMakeUI::smithName() const
{
    return m_npc ? pagetext::fullName(m_npc->getGeneral()) : "";
}

// The visibility of the panels is the only record of the open tab. confirmAllowed and onConfirm
// both depend on it, so exactly one panel should be shown at a time. The result is -1 when none
// is.
int CWeaponMakeUI::visibleTab() const
{
    for (int i = 0; i < kTabs; ++i)
        if (m_panels[static_cast<std::size_t>(i)] && m_panels[static_cast<std::size_t>(i)]->isVisible())
            return i;
    return -1;
}

// Turns the index within the current kind into an item type, or 0 when the index fits no type of
// that kind.
int CWeaponMakeUI::selectedType() const
{
    const std::vector<int>& types = kindTypes(m_kind);
    return m_typeIndex >= 0 && m_typeIndex < static_cast<int>(types.size())
               ? types[static_cast<std::size_t>(m_typeIndex)]
               : 0;
}

// Switches to a tab and starts it afresh: the kind and type return to the first, and the level or
// the fusion slots are cleared. Choosing the open tab again therefore also drops what was picked
// on it.
void CWeaponMakeUI::onTabSelected(int tab, bool withSound)
{
    if (withSound)
        SoundManager::getInstance()->playUISound(0);
    // Without the equipment content the refinement tab stays as it was: the talk says why.
    if (tab == kMakeRefineTab && !CCampManager::getInstance()->isDlcEnabled(kRefineContent)) {
        // The click has already changed the tick of a box, so the boxes are set back to match the
        // panel that is still shown.
        for (int i = 0; i < kTabs; ++i)
            m_tabs[static_cast<std::size_t>(i)]->setSelected(m_panels[static_cast<std::size_t>(i)]->isVisible());
        talkAsCampOfficer(pagetext::formatTextPlain(kNoRefineText), nullptr);
        return;
    }
    for (int i = 0; i < kTabs; ++i) {
        m_tabs[static_cast<std::size_t>(i)]->setSelected(i == tab);
        m_panels[static_cast<std::size_t>(i)]->setVisible(i == tab);
    }
    // The making and fusion tabs have a guide each; the refinement tab none.
    constexpr int kTabGuides[2] = {67, 68};
    if (tab >= 0 && tab < 2) {
        bindHelpButton(pageRoot(), kTabGuides[tab]);
        startFirstVisitGuide(pageRoot(), kTabGuides[tab]);
    }
    // The kind and type arrows serve making and fusion only; refinement works on a chosen item.
    m_selectorBlock->setVisible(tab != kMakeRefineTab);
    if (tab == kMakeRefineTab) {
        m_chanceButton->setVisible(false);
        hideFusionChances();
        m_filter = 0;
        makeSetTextOf(m_filterName, text(kMakeFilterNames[0]));
        clearRefinePanel();
        refreshRefine();
        updateConfirmButton();
        return;
    }
    m_kind = 0;
    m_typeIndex = 0;
    if (tab == 0) {
        makeSetTextOf(m_typeLabel, text(5185));
        // The arrow handlers read m_mode to decide which tab to redraw, so it must match the tab
        // being opened.
        m_mode = 0;
        m_level = 0;
        m_chanceButton->setVisible(false);
        hideFusionChances();
        refreshSelector();
        refreshMaking();
    } else {
        makeSetTextOf(m_typeLabel, text(5192));
        for (int n = 0; n < kFusionSlots; ++n)
            setFusionSlot(n, -1);
        m_chanceButton->setVisible(true);
        hideFusionChances();
        m_mode = 1;
        refreshSelector();
        refreshFusion();
    }
    updateConfirmButton();
}

// Shows the current kind, type picture and level. It indexes the tables without a range check, so
// whoever changes m_kind must first bring m_typeIndex back into the range of the new kind.
void CWeaponMakeUI::refreshSelector()
{
    makeSetTextOf(m_kindName, text(kMakeKindNames[m_kind]));
    const std::vector<int>& pictures = kMakeTypePictures[m_kind];
    char path[64];
    std::snprintf(path, sizeof path, "res/itemicon/%d.jpg", pictures[static_cast<std::size_t>(m_typeIndex)]);
    m_typeIcon->loadTexture(path);
    makeSetTextOf(m_levelName, text(kMakeLevelNames[m_level]));
}

void CWeaponMakeUI::onKindButton(int tag)
{
    SoundManager::getInstance()->playUISound(0);
    m_kind = makeWrapStep(m_kind, kKinds, tag);
    // Kinds can differ in their number of types, so the old index might not exist in the new kind.
    // This has to come before refreshSelector.
    m_typeIndex = 0;
    refreshSelector();
    if (m_mode == 1) {
        // The materials offered depend on the kind, so items picked for the old kind cannot stay
        // in the slots.
        for (int n = 0; n < kFusionSlots; ++n)
            setFusionSlot(n, -1);
        refreshFusion();
    } else {
        refreshMaking();
    }
}

void CWeaponMakeUI::onTypeButton(int tag)
{
    SoundManager::getInstance()->playUISound(0);
    // The fusion slots are kept here: the type sets what is to come out, while the materials are
    // filtered by kind alone.
    m_typeIndex = makeWrapStep(m_typeIndex, static_cast<int>(kindTypes(m_kind).size()), tag);
    refreshSelector();
    m_mode == 1 ? refreshFusion() : refreshMaking();
}

void CWeaponMakeUI::onLevelButton(int tag)
{
    SoundManager::getInstance()->playUISound(0);
    m_level = makeWrapStep(m_level, kLevels, tag);
    refreshSelector();
    m_mode == 1 ? refreshFusion() : refreshMaking();
}

// Looks for a single stock entry that holds at least n. Counts of separate entries are not added
// up: two entries of 2 do not meet a need of 3.
bool CWeaponMakeUI::campHasItem(int id, int n) const
{
    const CCamp* camp = playerCamp();
    if (camp == nullptr)
        return false;
    for (const CampItemEntry& entry : camp->getItemList())
        if (entry.item && entry.item->id == id && entry.count >= n)
            return true;
    return false;
}

// The test behind the confirm button. A recipe whose second id matches no item then depends on the
// first material and the money alone.
bool CWeaponMakeUI::materialHeld(int id, int n) const
{
    // A material no item stands for asks for nothing.
    return CGameItemManager::getInstance()->findItem(id) == nullptr || campHasItem(id, n);
}

std::string CWeaponMakeUI::material1() const
{
    return makeTextOf(m_material1);
}

std::string CWeaponMakeUI::material2() const
{
    return makeTextOf(m_material2);
}

std::string CWeaponMakeUI::rangeText() const
{
    return makeTextOf(m_rangeText);
}

// Row runs from 0 to 2; column 0 is the label and 1 and 2 are the values. Neither is checked, so
// the caller must stay within them.
std::string CWeaponMakeUI::extraText(int row, int column) const
{
    return makeTextOf(m_extraRows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
}

std::string CWeaponMakeUI::fusionRangeText() const
{
    return makeTextOf(m_fusionRangeText);
}

bool CWeaponMakeUI::chancePopupShown() const
{
    return m_chancePopup && m_chancePopup->isVisible();
}

// Looks up the recipe for the current kind, type and level and draws its materials, price and
// possible results. It also stores the recipe in m_recipe, which confirmAllowed and makeWeapon
// use, so it must run after every change of those choices.
void CWeaponMakeUI::refreshMaking()
{
    makeSetTextOf(m_materialsLabel, text(5187));
    makeSetTextOf(m_moneyLabel, text(5188));
    makeSetTextOf(m_chanceLabel, text(2852));
    CGameItemManager* items = CGameItemManager::getInstance();
    // The rules count classes and levels from 1 while the page counts from 0: the first kind at
    // the first level asks for class 1, level 1.
    m_recipe = items->findForgeRule(m_kind + 1, selectedType(), m_level + 1);
    if (m_recipe == nullptr) {
        // With no recipe confirmAllowed refuses the making tab, so the button has to be updated
        // before leaving.
        updateConfirmButton();
        return;
    }
    const TForgeRule& rule = *m_recipe;
    const CGameItem* first = items->findItem(rule.material1);
    const CGameItem* second = items->findItem(rule.material2);
    if (first) {
        m_material1->setString(
            pagetext::formatPlain(second ? "%s x%d," : "%s x%d", buildingItemName(first), rule.materialCount1));
        applyTextStyle(m_material1,
                       campHasItem(rule.material1, rule.materialCount1) ? kMakeStockStyle : kMakeShortStyle);
    } else {
        m_material1->setString("");
    }
    if (second) {
        m_material2->setString(pagetext::formatPlain("%s x%d", buildingItemName(second), rule.materialCount2));
        applyTextStyle(m_material2,
                       campHasItem(rule.material2, rule.materialCount2) ? kMakeStockStyle : kMakeShortStyle);
    } else {
        m_material2->setString("");
    }
    // The two read as one line that ends where the second text ends.
    const int gap = second ? 5 : 0;
    // Needs both strings to be set already, because it measures the second one. With that text at
    // x 300 and 120 wide, the first goes to 300 - 120 - 5 = 175; with no second material the gap
    // is 0.
    m_material1->setPositionX(static_cast<float>(static_cast<int>(m_material2->getPositionX()) -
                                                 static_cast<int>(m_material2->getContentSize().width) - gap));

    const int cost = recipeCost(rule);
    const CCity* city = capital();
    // Without a capital the money counts as 0, so any recipe with a price is shown as too dear.
    const int money = city ? city->getMoney() : 0;
    char markup[256];
    // Only the price changes its style when money is short: with a cost of 500 and 300 in hand,
    // "500/" gets style 21 and "300" keeps style 4.
    if (money >= cost)
        std::snprintf(markup, sizeof markup, "<codelist><code ts=\"4\" >%d/%d</code></codelist>", cost, money);
    else
        std::snprintf(markup, sizeof markup, "<codelist><code ts=\"21\">%d/</code><code ts=\"4\">%d</code></codelist>",
                      cost, money);
    m_moneyMarkup = markup;
    setPageMarkup(m_moneyText, m_moneyMarkup);

    makeSetTextOf(m_chanceText, "85%");
    makeSetTextOf(m_resultLabel, text(5193));
    for (int r = 0; r < 3; ++r)
        makeSetTextOf(m_extraRows[static_cast<std::size_t>(r)][0], text(kMakeExtraLabels[r]));

    std::vector<const TForgeTemplate*> templates;
    items->collectForgeTemplates(templates, rule);
    int low = 99;
    int high = 0;
    bool filled[3][2] = {};
    for (const TForgeTemplate* t : templates) {
        // The range spans all templates the recipe can lead to: 10 to 20 and 15 to 30 are shown as
        // 10 --- 30.
        low = std::min(low, t->abilities[0].low);
        high = std::max(high, t->abilities[0].high);
        for (int k = 0; k < 2; ++k) {
            filled[0][k] = filled[0][k] || !t->abilities[k + 1].candidates.empty();
            filled[1][k] = filled[1][k] || !t->skillCandidates[k].empty();
            filled[2][k] = filled[2][k] || !t->effects[k].candidates.empty();
        }
    }
    if (m_kind == 2)
        makeSetTextOf(m_rangeText, "---");
    else
        makeSetTextOf(m_rangeText, pagetext::formatPlain("%s  %d --- %d ", text(m_kind == 0 ? 6020 : 6023), low, high));
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 2; ++k)
            makeSetTextOf(m_extraRows[static_cast<std::size_t>(r)][static_cast<std::size_t>(k + 1)],
                      filled[r][k] ? "???" : "---");
    updateConfirmButton();

    // Runs after the page is drawn, and also after each forging, since makeWeapon calls this
    // method. An item that fills the cap therefore brings up the talk at once.
    if (m_level == kLevels - 1 && topGradeCapped(rule.itemType))
        talkAsCampOfficer(text(kTopCapText), [this] { onTopCapClosed(); });
}

// Takes the same step as the next-level arrow once the talk is closed, so that the page does not
// stay on the capped level. The recipe belongs to the level, so making is refreshed too.
void CWeaponMakeUI::onTopCapClosed()
{
    m_level = makeWrapStep(m_level, kLevels, 2);
    refreshSelector();
    refreshMaking();
}

// Decides whether the open tab has all it needs. It reads the stock, the money and the choices
// anew each time and changes nothing, so it can be called at any moment.
bool CWeaponMakeUI::confirmAllowed() const
{
    switch (visibleTab()) {
    case 0: {
        if (m_recipe == nullptr)
            return false;
        const CCity* city = capital();
        return materialHeld(m_recipe->material1, m_recipe->materialCount1) &&
               materialHeld(m_recipe->material2, m_recipe->materialCount2) && city &&
               city->getMoney() >= recipeCost(*m_recipe);
    }
    case 1:
        // Slots hold 0 or -1 when empty, so one empty slot is enough to refuse.
        return std::all_of(m_slotIds.begin(), m_slotIds.end(), [](int id) { return id > 0; });
    case kMakeRefineTab: {
        const TUpgradeCostGroup* cost = refineCost();
        const CCity* city = capital();
        // The item is tested before its level is read. An item at level 3 or above is refused, and
        // a missing cost entry counts as a price of 0.
        return m_refineItem && m_refineItem->equiplevel < 3 && city &&
               city->getMoney() >= (cost ? cost->currencyAmount : 0) && hasRefineMaterials(0);
    }
    default:
        return false;
    }
}

void CWeaponMakeUI::onConfirm()
{
    // The button state is read again, so a choice that changed since it was drawn cannot slip through.
    updateConfirmButton();
    if (!confirmAllowed())
        return;
    if (visibleTab() == 0)
        makeWeapon();
    else if (visibleTab() == 1)
        fuseWeapons();
    else if (visibleTab() == kMakeRefineTab)
        refineItemNow();
}

// Adds the line to the game's report log under the capital, while appendLog writes to the log on
// this page. Both results of making and fusing go to both.
void CWeaponMakeUI::report(const std::string& line)
{
    CReportLog::getInstance()->addReport(capital(), kReportKind, line.c_str(), false);
}

void CWeaponMakeUI::appendLog(const std::string& line)
{
    appendBuildingPageLog(m_logView, m_log, line);
}

// Forges the item of the current recipe, reports success or failure and redraws the tab. onConfirm
// has checked materials and money beforehand; here only the camp, city and recipe are tested.
void CWeaponMakeUI::makeWeapon()
{
    CCamp* camp = playerCamp();
    CCity* city = capital();
    if (camp == nullptr || city == nullptr || m_recipe == nullptr)
        return;
    // A copy, so the lines after the order do not depend on m_recipe, which refreshMaking sets
    // anew at the end.
    const TForgeRule rule = *m_recipe;
    CGameItemManager* items = CGameItemManager::getInstance();
    orders::TForgeOrder order;
    order.camp = camp;
    order.city = city;
    order.rule = rule;
    order.itemClass = m_kind + 1;
    order.forgeLevel = m_level + 1;
    CGameItem* made = orders::forgeItem(order);
    std::string line;
    if (made) {
        line = pagetext::formatTextPlain(5203, smithName(), buildingItemName(made));
        report(line);
        appendLog(line);
        std::vector<const TForgeTemplate*> templates;
        items->collectForgeTemplates(templates, rule);
        int topStored = 0;
        // Counts stock entries, not units: a stack of several equal items adds one. An entry
        // counts when its item comes from a top-grade template of this recipe.
        for (const CampItemEntry& entry : camp->getItemList())
            if (entry.item && std::any_of(templates.begin(), templates.end(), [&](const TForgeTemplate* t) {
                    return t->level == kMakeTopGrade && t->modeItem == entry.item->modeid;
                }))
                ++topStored;
        // The report is sent on every success that leaves ten or more such entries in stock, not
        // just on the tenth.
        if (topStored >= 10)
            CPlatformSdk::getInstance()->reportMilestone(kMakeMilestoneTopItems);
    } else {
        line = pagetext::formatTextPlain(5205, smithName(), buildingTypeName(rule.itemType));
        report(line);
        appendLog(line);
    }
    // The order can change the stock and the money, so the colours and the price line are drawn
    // again.
    refreshMaking();
    updateConfirmButton();
}

// ---- fusion

void CWeaponMakeUI::setFusionSlot(int n, int itemId)
{
    if (n < 0 || n >= kFusionSlots)
        return;
    m_slotIds[static_cast<std::size_t>(n)] = itemId;
    ui::ImageView* icon = m_slotIcons[static_cast<std::size_t>(n)];
    const CGameItem* item = itemId > 0 ? CGameItemManager::getInstance()->findItem(itemId) : nullptr;
    showSlotItem(icon, item);
    makeSetTextOf(m_slotCaptions[static_cast<std::size_t>(n)], item ? text(kMakeSlotCaptionBase + n) : "---");
}

// Offers the camp's items that fit the current kind, with the ones already in the slots marked.
// The slots change only when the player confirms, so closing the table another way leaves them as
// they are.
void CWeaponMakeUI::openFusionMaterials()
{
    SoundManager::getInstance()->playUISound(0);
    CCamp* camp = playerCamp();
    CGameElementList* table = CGameElementList::getEquipList();
    if (camp == nullptr || table == nullptr)
        return;
    std::vector<int> chosen;
    for (int id : m_slotIds)
        if (id > 0)
            chosen.push_back(id);
    // The kind serves as the equipment slot to look for, except that kind 2 stands for slot 3.
    const int targetSlot = m_kind == 2 ? 3 : m_kind;
    std::vector<void*> preselected;
    std::vector<void*> candidates;
    for (const CampItemEntry& entry : camp->getItemList()) {
        if (entry.item == nullptr || entry.count < 1)
            continue;
        // A stack is listed once per unit, up to the three that a fusion can take. A stack of 5
        // gives three rows, so the same item can fill several slots.
        for (int unit = 0; unit < std::min(entry.count, 3); ++unit) {
            auto at = std::find(chosen.begin(), chosen.end(), entry.item->id);
            if (at != chosen.end()) {
                // Each chosen id is used up by one unit. An item held in two slots thus marks two
                // rows, and the third row of its stack stays unmarked.
                chosen.erase(at);
                preselected.push_back(entry.item);
            }
            if (entry.item->getEquipSlot() == targetSlot)
                candidates.push_back(entry.item);
        }
    }
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int answer, int*) {
            if (answer == CGameElementList::kConfirm)
                onFusionMaterialsChosen(list);
        }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(2, groups);
    CGameElementList::sortElements(candidates, 407, true);
    table->openList(candidates, groups, 3, &preselected, nullptr, 0, true, false, 0);
}

// Moves the selection into the slots. Two chosen items fill the first two and empty the third with
// 0; confirming with nothing chosen keeps the old slots.
void CWeaponMakeUI::onFusionMaterialsChosen(CGameElementList* table)
{
    const int n = table ? table->getSelectedCount() : 0;
    if (n > 0)
        for (int i = 0; i < kFusionSlots; ++i) {
            const auto* item = i < std::min(n, 3) ? static_cast<const CGameItem*>(table->getSelected(i)) : nullptr;
            setFusionSlot(i, item ? item->id : 0);
        }
    refreshFusion();
}

// Draws the fusion tab from the slot ids. The range appears only when all three items are found;
// otherwise it is "---".
void CWeaponMakeUI::refreshFusion()
{
    makeSetTextOf(m_fusionChanceLabel, text(2852));
    makeSetTextOf(m_fusionChanceText, "85%");
    makeSetTextOf(m_fusionRangeLabel, text(5197));
    CGameItemManager* items = CGameItemManager::getInstance();
    const CGameItem* inputs[3] = {};
    bool all = true;
    for (int n = 0; n < kFusionSlots; ++n) {
        const int id = m_slotIds[static_cast<std::size_t>(n)];
        inputs[n] = id > 0 ? items->findItem(id) : nullptr;
        all = all && inputs[n] != nullptr;
    }
    if (!all) {
        makeSetTextOf(m_fusionRangeText, "---");
    } else {
        const auto [low, high] =
            fusionRange(inputs[0], inputs[1], inputs[2], selectedType(), topGradeCapped(selectedType()));
        makeSetTextOf(m_fusionRangeText, pagetext::formatPlain("%d --- %d ", low, high));
    }
    updateConfirmButton();
}

// Melts the three chosen items into one of the selected type and empties the slots. It gives up
// without any message if the camp or one of the items is not found.
void CWeaponMakeUI::fuseWeapons()
{
    CCamp* camp = playerCamp();
    CGameItemManager* items = CGameItemManager::getInstance();
    CGameItem* inputs[3] = {};
    for (int n = 0; n < kFusionSlots; ++n)
        inputs[n] = items->findItem(m_slotIds[static_cast<std::size_t>(n)]);
    if (camp == nullptr || !inputs[0] || !inputs[1] || !inputs[2])
        return;
    const int type = selectedType();
    // The pooled table may still list the inputs it offered: it lets them go before the melted ones are freed.
    if (CGameElementList* table = CGameElementList::getEquipList()) {
        // Only a closed table is emptied; one that is open is left as it is.
        if (!table->isOpen()) {
            table->clearSelection();
            table->getInnerList()->clearItems();
        }
    }
    orders::TFusionOrder order;
    order.camp = camp;
    order.itemClass = m_kind + 1;
    order.itemType = type;
    std::copy(std::begin(inputs), std::end(inputs), std::begin(order.inputs));
    // The inputs may be freed by this call, so they must not be read after it.
    CGameItem* made = orders::fuseItems(order);
    // On failure there is no item to name, so the line names the type that was tried.
    const std::string line = made ? pagetext::formatTextPlain(5204, smithName(), buildingItemName(made))
                                  : pagetext::formatTextPlain(5206, smithName(), buildingTypeName(type));
    report(line);
    appendLog(line);
    // The slot ids refer to items that have just been melted, so they are cleared before the tab
    // is redrawn.
    for (int n = 0; n < kFusionSlots; ++n)
        setFusionSlot(n, -1);
    refreshFusion();
    updateConfirmButton();
}

// Lists the chance of each grade for the three chosen items. With a slot empty only the click
// sound is heard and the pop-up stays closed.
void CWeaponMakeUI::showFusionChances()
{
    SoundManager::getInstance()->playUISound(0);
    CGameItemManager* items = CGameItemManager::getInstance();
    const CGameItem* inputs[3] = {};
    for (int n = 0; n < kFusionSlots; ++n) {
        inputs[n] = m_slotIds[static_cast<std::size_t>(n)] > 0
                        ? items->findItem(m_slotIds[static_cast<std::size_t>(n)])
                        : nullptr;
        if (inputs[n] == nullptr)
            return;
    }
    const TFusionWeights weights =
        items->getFusionLevelWeights(m_kind + 1, selectedType(), inputs[0], inputs[1], inputs[2]);
    m_chanceMarkup = fusionChanceMarkup(weights);
    // Rows are appended, so without this the chances from an earlier opening would stay above the
    // new ones.
    m_chanceView->clearRows();
    m_chanceView->appendMarkup(m_chanceMarkup.c_str());
    m_chancePopup->setVisible(true);
    // The table opens over its button: the button is shown again when the table is closed by a click.
    m_chanceButton->setVisible(false);
}

// Hides the pop-up only. Whether its button returns is up to the caller: the fusion tab shows it,
// the other two keep it hidden.
void CWeaponMakeUI::hideFusionChances()
{
    if (m_chancePopup)
        m_chancePopup->setVisible(false);
}
