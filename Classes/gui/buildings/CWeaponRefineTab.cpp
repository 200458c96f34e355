// The forge page's refinement tab: a set piece raised by a star for the capital's money and materials.
#include "gui/buildings/CWeaponMakeUI.h"

#include "gui/buildings/WeaponMakeParts.h"

using namespace cocos2d;
using pagetext::text;

// ---- refinement

bool CWeaponMakeUI::buildRefinePanel()
{
    // Each brace list is a path of child tags walked down from the panel, so {0, 2, 1} is child 0,
    // its child 2, then that one's child 1. The numbers must match the tags in the screen file; a
    // changed layout shows up here as a null widget.
    Node* panel = m_panels[kMakeRefineTab];
    Node* headHolder = pageNodeAt(panel, {0, 0});
    m_refineHead = headHolder ? CGeneralHead::createHead(4) : nullptr;
    // A missing holder and a failed head both leave the pointer null, so one test covers both and
    // the build stops before anything is attached.
    if (m_refineHead == nullptr)
        return false;
    m_refineHead->setTag(0);
    headHolder->addChild(m_refineHead);
    m_refineSmith = pageWidgetAt<ui::Text>(panel, {0, 1});
    m_filterName = pageWidgetAt<ui::Text>(panel, {0, 2, 2});
    auto* filterPrev = pageWidgetAt<ui::Button>(panel, {0, 2, 0});
    auto* filterNext = pageWidgetAt<ui::Button>(panel, {0, 2, 1});
    auto* picker = pageWidgetAt<ui::ImageView>(panel, {0, 3, 646});
    m_refineIcon = pageWidgetAt<ui::ImageView>(panel, {0, 3, 0});
    m_refineName = pageWidgetAt<ui::Text>(panel, {0, 3, 2});
    if (!filterPrev || !filterNext || !picker || !m_refineIcon)
        return false;
    filterPrev->addClickEventListener([this](Ref*) { onRefineFilterButton(0); });
    filterNext->addClickEventListener([this](Ref*) { onRefineFilterButton(1); });
    picker->setTouchEnabled(true);
    picker->addClickEventListener([this](Ref*) { openRefineItems(); });
    for (int k = 0; k < 3; ++k) {
        const auto n = static_cast<std::size_t>(k);
        m_stars[n] = pageWidgetAt<ui::ImageView>(panel, {0, 4, k});
        m_materialIcons[n] = pageWidgetAt<ui::ImageView>(panel, {2, 0, k, 0});
        m_materialCounts[n] = pageWidgetAt<ui::Text>(panel, {2, 0, k, 1});
        m_materialNames[n] = pageWidgetAt<ui::Text>(panel, {2, 0, k, 2});
        m_abilityNames[n] = pageWidgetAt<ui::Text>(panel, {3, k + 1, 1});
        m_abilityValues[n] = pageWidgetAt<ui::Text>(panel, {3, k + 1, 0});
        m_skillTitles[n] = pageWidgetAt<ui::Text>(panel, {3, 4, 0, 0, k + 1});
        m_badges[n] = m_skillTitles[n] ? dynamic_cast<ui::ImageView*>(m_skillTitles[n]->getChildByTag(0)) : nullptr;
        m_skillDescs[n] = m_badges[n] ? dynamic_cast<ui::Text*>(m_badges[n]->getChildByTag(0)) : nullptr;
        // The badge is looked up under the skill title, and the description under the badge. A
        // badge that was found therefore proves its title exists too, which is why the title needs
        // no test of its own.
        if (!m_stars[n] || !m_materialIcons[n] || !m_badges[n])
            return false;
    }
    m_refineMoney = pageWidgetAt<ui::Text>(panel, {2, 0, 3, 0});
    m_refineChance = pageWidgetAt<ui::Text>(panel, {2, 0, 4, 0});
    m_starText = pageWidgetAt<ui::Text>(panel, {3, 0, 0});
    m_skillPanel = pageNodeAt(panel, {3, 4});
    m_skillName = pageWidgetAt<ui::Text>(panel, {3, 4, 0, 0, 0, 0});
    return m_skillPanel != nullptr;
}

// Walks the set item ids in their given order and keeps the pieces that have a growth entry and a
// class matching the filter. An id with no item behind it is skipped, and an item reached through
// two ids is listed once. The star level is not tested, so a piece already at three stars is
// offered as well.
std::vector<CGameItem*> CWeaponMakeUI::refineCandidates(int filter)
{
    CGameItemManager* items = CGameItemManager::getInstance();
    std::vector<CGameItem*> out;
    for (int id : items->getSetItemIds()) {
        CGameItem* item = items->findItem(id);
        // Ownership is not asked: any such piece of the world is offered.
        if (item && item->getSetId() != 0 && items->getAttrGrowth(id) && classMatchesFilter(item->getClass(), filter) &&
            std::find(out.begin(), out.end(), item) == out.end())
            out.push_back(item);
    }
    return out;
}

void CWeaponMakeUI::onRefineFilterButton(int tag)
{
    SoundManager::getInstance()->playUISound(0);
    clearRefinePanel();
    // Four filters run in a ring. Going back adds 3 instead of taking 1 away, which keeps the left
    // side of the remainder from going negative: from 0 back gives 3, from 3 on gives 0. The
    // chosen piece was dropped just before, since it may not belong to the new filter.
    m_filter = tag == 0 ? (m_filter + 3) % 4 : (m_filter + 1) % 4;
    makeSetTextOf(m_filterName, text(kMakeFilterNames[m_filter]));
    updateConfirmButton();
}

void CWeaponMakeUI::clearRefinePanel()
{
    // The state is reset before the widget test, so a call made while the icon does not exist yet
    // still forgets the item and its badges.
    m_refineItem = nullptr;
    m_badgeActive = {};
    if (m_refineIcon == nullptr)
        return;
    m_refineIcon->setVisible(false);
    for (int k = 0; k < 3; ++k) {
        const auto n = static_cast<std::size_t>(k);
        m_stars[n]->setVisible(false);
        m_materialIcons[n]->setVisible(false);
        makeSetTextOf(m_abilityNames[n], "");
        makeSetTextOf(m_abilityValues[n], "");
        makeSetTextOf(m_materialCounts[n], "");
    }
    m_skillPanel->setVisible(false);
    makeSetTextOf(m_refineName, "");
    makeSetTextOf(m_starText, "");
    makeSetTextOf(m_refineMoney, "");
    makeSetTextOf(m_refineChance, "");
}

void CWeaponMakeUI::openRefineItems()
{
    CGameElementList* table = CGameElementList::getEquipList();
    if (table == nullptr)
        return;
    std::vector<void*> candidates;
    for (CGameItem* item : refineCandidates(m_filter))
        candidates.push_back(item);
    // The piece now on the panel is handed over as the list's preselection, so reopening the list
    // starts from the current choice.
    std::vector<void*> preselected;
    if (m_refineItem)
        preselected.push_back(m_refineItem);
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int answer, int*) {
            // Any answer other than a confirmation leaves the panel and its item as they were.
            if (answer == CGameElementList::kConfirm)
                onRefineItemChosen(list);
        }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kMakeRefineLayout, groups);
    CGameElementList::sortElements(candidates, kMakeRefineSortColumn, true);
    table->openList(candidates, groups, 1, &preselected, nullptr, 0, true, false, 0);
}

void CWeaponMakeUI::onRefineItemChosen(CGameElementList* table)
{
    // An empty selection changes nothing; the item chosen earlier stays.
    if (table && table->getSelectedCount() > 0)
        if (auto* item = static_cast<CGameItem*>(table->getSelected(0)))
            chooseRefineItem(item);
}

void CWeaponMakeUI::chooseRefineItem(CGameItem* item)
{
    m_refineItem = item;
    refreshRefine();
}

const TUpgradeCostGroup* CWeaponMakeUI::refineCost() const
{
    if (m_refineItem == nullptr)
        return nullptr;
    const int star = m_refineItem->equiplevel;
    // Cost rows are looked up by the star being aimed at: a piece with no star reads row 1, one
    // with two stars row 3. At three stars the row stays 3, so the panel still has a price to
    // show.
    const TEquipUpgradeCost* row = CGameItemManager::getInstance()->getUpgradeCost(star < 3 ? star + 1 : 3);
    const int group = costGroupOf(m_refineItem->getClass());
    // The result points into the table row and is null when the row is missing or the item's class
    // has no cost group, so callers must test it.
    return row && group >= 0 ? &row->groups[group] : nullptr;
}

bool CWeaponMakeUI::hasRefineMaterials(int which) const
{
    if (m_refineItem == nullptr)
        return false;
    const TUpgradeCostGroup* cost = refineCost();
    const CCamp* camp = playerCamp();
    for (int k = 0; k < 3; ++k) {
        // With 0 every material is tested; with 2, for example, only the entry at k = 1 is. An
        // entry that needs nothing passes even without a camp, while one that needs something
        // fails without a camp.
        if (which != 0 && which != k + 1)
            continue;
        const int id = cost ? cost->materialItem[k + kMakeFirstMaterialEntry] : 0;
        const int count = cost ? cost->materialCount[k + kMakeFirstMaterialEntry] : 0;
        if (count > 0 && (camp == nullptr || camp->getItemCount(id) < count))
            return false;
    }
    return true;
}

void CWeaponMakeUI::refreshRefine()
{
    // Redraws the whole panel from the chosen piece, both after a choice and after a refinement.
    // Without a piece it leaves the widgets alone; emptying them is the work of clearRefinePanel.
    if (m_refineItem == nullptr)
        return;
    CGameItemManager* items = CGameItemManager::getInstance();
    CGameItem* item = m_refineItem;
    const int star = item->equiplevel;
    const TUpgradeCostGroup* cost = refineCost();
    const TEquipAttrGrowth* growth = items->getAttrGrowth(item->id);
    char path[256] = "";
    m_refineIcon->loadTexture(item->getIconPath(path, sizeof path));
    m_refineIcon->setVisible(true);
    makeSetTextOf(m_refineName, buildingItemName(item));
    for (int k = 0; k < 3; ++k) {
        ui::ImageView* mark = m_stars[static_cast<std::size_t>(k)];
        mark->setVisible(k < star);
        // Each star count has its own row of positions, so two stars sit differently from three.
        // The row index is star - 1, and the test k < star keeps a piece without stars from
        // reading row -1.
        if (k < star)
            mark->setPosition(Vec2(kMakeStarX[star - 1][k], kMakeStarY));
        ui::ImageView* icon = m_materialIcons[static_cast<std::size_t>(k)];
        icon->setVisible(true);
        const std::string picture = item->getUpgradeMaterialIcon(k + kMakeFirstMaterialEntry, path, sizeof path);
        // The placeholder is a frame of a loaded sprite sheet and needs the PLIST type, whereas
        // the item pictures are loaded as files of their own.
        if (picture.empty())
            icon->loadTexture(kEmptySlotPicture, ui::Widget::TextureResType::PLIST);
        else
            icon->loadTexture(picture);
    }
    const CCity* city = capital();
    // Without a cost group the price counts as 0, and the money text and material counts are not
    // rewritten.
    const int money = cost ? cost->currencyAmount : 0;
    if (cost) {
        for (int k = 0; k < 3; ++k) {
            const int entry = k + kMakeFirstMaterialEntry;
            const CItem* definition = CItemManager::getInstance()->findItem(cost->materialItem[entry]);
            makeSetTextOf(m_materialCounts[static_cast<std::size_t>(k)],
                          pagetext::formatPlain("x%d", cost->materialCount[entry]));
            makeSetTextOf(m_materialNames[static_cast<std::size_t>(k)], definition ? text(definition->nameId) : "");
        }
        makeSetTextOf(m_refineMoney, pagetext::formatPlain("%d/%d", money, city ? city->getEffectiveMoney() : 0));
    }
    m_refineChance->setVisible(true);
    makeSetTextOf(m_refineChance, "100%");
    // A piece with one star reads 1>>>2; from three stars on there is no next step to show.
    makeSetTextOf(m_starText, star >= 3 ? std::string("---") : pagetext::formatPlain("%d>>>%d", star, star + 1));
    for (int j = 0; j < 3 && growth; ++j) {
        const int ability = growth->abilities[0][j];
        // A negative ability number marks an unused entry and must be skipped before it is used to
        // work out a caption.
        if (ability < 0)
            continue;
        makeSetTextOf(m_abilityNames[static_cast<std::size_t>(j)], pagetext::columnCaption(50 + ability));
        const int bonus = item->getAbilityBonus(j);
        // The growth row is indexed by the present star and holds the gain of the next one: a
        // bonus of 10 with a growth of 5 reads 10>>>15. From three stars on the row is not read at
        // all.
        makeSetTextOf(m_abilityValues[static_cast<std::size_t>(j)],
                      star >= 3 ? std::string("---")
                                : pagetext::formatPlain("%d>>>%d", bonus, bonus + growth->values[star][j]));
    }
    applyTextStyle(m_refineMoney, city && city->getMoney() >= money ? kMakeEnoughStyle : kMakeMissingStyle);
    // The index is shifted by one because 0 would ask hasRefineMaterials for all three materials
    // at once and tint every count alike.
    for (int k = 0; k < 3; ++k)
        applyTextStyle(m_materialCounts[static_cast<std::size_t>(k)],
                       hasRefineMaterials(k + 1) ? kMakeEnoughStyle : kMakeMissingStyle);

    TEquipSkillInfo skill;
    items->findEquipSkillByItem(item->id, skill);
    m_skillPanel->setVisible(true);
    makeSetTextOf(m_skillName, text(skill.name));
    for (int n = 1; n <= 3; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        makeSetTextOf(m_skillTitles[i], pagetext::formatTextPlain(kMakeStarTitles[i],
                                                                   items->countUpgradedSetItems(item->id, n)));
        makeSetTextOf(m_skillDescs[i], text(skill.starDesc[i]));
        // The first badge asks for the whole set, the other two for at least four pieces counted
        // at their star. Three pieces at star 2 leave the second badge grey, a fourth lights it.
        m_badgeActive[i] = n == 1 ? items->isWholeSetUpgraded(item->id) : items->countUpgradedSetItems(item->id, n) > 3;
        // An active badge is drawn in full colour, a sleeping one greyed.
        m_badges[i]->setColor(m_badgeActive[i] ? Color3B::WHITE : Color3B(110, 110, 110));
        fitPanelToChild(m_badges[i], 200, 14);
    }
    updateConfirmButton();
}

void CWeaponMakeUI::refineItemNow()
{
    CCamp* camp = playerCamp();
    CCity* city = capital();
    if (m_refineItem == nullptr || camp == nullptr || city == nullptr)
        return;
    orders::TRefineOrder order;
    order.camp = camp;
    order.city = city;
    order.item = m_refineItem;
    // The cost is read before the order runs because refineCost goes by the item's present star;
    // read afterwards, it could give the price of the following step.
    order.cost = refineCost();
    orders::refineItem(order);
    // Redrawn from the item itself, so the stars, the price and the ability steps follow whatever
    // the order left behind.
    refreshRefine();
    updateConfirmButton();
}

std::string CWeaponMakeUI::refineStarText() const
{
    // This and the next three getters read the text back from the widget, so they tell what is
    // drawn, not what the item holds.
    return makeTextOf(m_starText);
}

std::string CWeaponMakeUI::refineAbilityValue(int row) const
{
    return makeTextOf(m_abilityValues[static_cast<std::size_t>(row)]);
}

std::string CWeaponMakeUI::refineMoneyText() const
{
    return makeTextOf(m_refineMoney);
}

std::string CWeaponMakeUI::refineCountText(int k) const
{
    return makeTextOf(m_materialCounts[static_cast<std::size_t>(k)]);
}

int CWeaponMakeUI::shownStars() const
{
    int n = 0;
    // Counts the marks that are visible, each adding 0 or 1, and passes over a mark that does not
    // exist.
    for (const ui::ImageView* mark : m_stars)
        n += mark && mark->isVisible();
    return n;
}
